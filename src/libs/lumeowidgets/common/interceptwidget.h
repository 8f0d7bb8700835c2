#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QFrame>
#include <QMetaObject>
#include <QRect>

class CheckBoxEx;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class SliderWithSpinWidget;

// The crop editor: the twin of GatherWidget built from four slider rows. It reacts to
// every value a row reports (already snapped to the row's step). Also used as a
// generic editor of four linked values. GUI thread only.
class LUMEOWIDGETS_EXPORT InterceptWidget : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kLockMinimum = 64;

    InterceptWidget(QWidget *parent, int spacing);

    void initControls(int mode);

    void setXValue(int v, bool quiet = false);
    void setYValue(int v, bool quiet = false);
    void setWidthValue(int v, bool quiet = false);
    void setHeightValue(int v, bool quiet = false);
    int getXValue() const;
    int getYValue() const;
    int getWidthValue() const;
    int getHeightValue() const;
    QRect getCurRect() const;
    QRect getMaxRect() const;
    QRect getMinRect() const;
    int getXMaxValue() const;
    int getXMinValue() const;
    int getYMaxValue() const;
    int getYMinValue() const;
    int getWidthMaxValue() const;
    int getWidthMinValue() const;
    int getHeightMaxValue() const;
    int getHeightMinValue() const;

    void setXValueRange(int min, int max);
    void setYValueRange(int min, int max);
    void setWidthValueRange(int min, int max);
    void setHeightValueRange(int min, int max);
    void setXMinValue(float v, bool quiet = false);
    void setYMinValue(float v, bool quiet = false);
    void setXMaxValue(float v, bool quiet = false);
    void setYMaxValue(float v, bool quiet = false);
    void setWidthMinValue(float v, bool quiet = false);
    void setWidthMaxValue(float v, bool quiet = false);
    void setHeightMinValue(float v, bool quiet = false);
    void setHeightMaxValue(float v, bool quiet = false);
    void setMaxWindowRect(QRect r);
    void setMinWindowRect(QRect r);
    void setDefaultRect(QRect r, bool quiet = false);
    void setDefaultSize(QRect r);
    QRect defaultRect() const { return m_defaultRect; }
    void setStep(QRect s);

    void updateCombineWidthHeightRange();
    void updateCombineWidthHeightRangeNoLimitXY();
    void setIsWHLimitXY(bool on) { m_whLimitXY = on; }
    bool getIsWHLimitXY() const { return m_whLimitXY; }
    void setIsSendRectChangSignal(bool on) { m_sendRect = on; }
    void setFirstCombineOthers(bool on) { m_firstDrivesAll = on; }
    void setCombineButtonStatus(bool on);
    void setIsCombineScale(bool on);
    bool getIsCombineScale() const { return m_locked; }
    void setWidthHeightScale(double ratio);
    float getCombineAspectRate() const { return m_ratio; }
    void setCheckboxValue(bool checked);
    bool getCheckboxValue() const;
    void clearData();

    void setLabelText(const QString &text);
    void setCheckboxText(const QString &text);
    void setResetButtonText(const QString &text);
    void setCombineButtonText(const QString &text);
    void setXText(const QString &text);
    void setYText(const QString &text);
    void setWidthText(const QString &text);
    void setHeightText(const QString &text);
    QString getXText() const;
    QString getYText() const;
    void setLabelLength(int n);
    void setMaxLenth();
    void setLabelMaxLength(int n);
    void updateAllLayoutForLabel();
    void setSliderExLength(int width);
    void setSliderWithSpinWidgetSheet(QString &sheet);
    void setIsSliderRealTimeEffect(bool realTime);
    void setXValueColor(const QColor &c);
    void setYValueColor(const QColor &c);
    void setWidthValueColor(const QColor &c);
    void setHeightValueColor(const QColor &c);
    void setXProperty(const char *name);
    void setYProperty(const char *name);
    void setWidthProperty(const char *name);
    void setHeightProperty(const char *name);
    void setAddProperty(const char *name);
    void setLabelVisible(bool visible);
    void setCheckboxVisible(bool visible);
    void setResetButtonVisible(bool visible);
    void setResetFrameVisible(bool visible);
    void setXVisible(bool visible);
    void setYVisible(bool visible);
    void setWidthVisible(bool visible);
    void setHeightVisible(bool visible);
    void setCombineButtonVisible(bool visible);
    void setHideWandH(bool visible);
    void setOtherThreeLabelHide();
    void setXEnable(bool enabled);
    void setYEnable(bool enabled);
    void setWidthEnable(bool enabled);
    void setHeightEnable(bool enabled);
    void setBtnResetStyleSheet(QString &sheet);
    QVBoxLayout *getDownLayout() const { return m_downLayout; }
    void hidePercentageLabel() {}

    virtual void reTranslateUI();

    SliderWithSpinWidget *xRow() const { return m_xRow; }
    SliderWithSpinWidget *yRow() const { return m_yRow; }
    SliderWithSpinWidget *widthRow() const { return m_wRow; }
    SliderWithSpinWidget *heightRow() const { return m_hRow; }
    QToolButton *combineButton() const { return m_combineButton; }
    QPushButton *resetButton() const { return m_resetButton; }
    QFrame *spacerFrame() const { return m_spacer; }
    QFrame *headerFrame() const { return m_headerFrame; }

signals:
    void signal_OnCheckboxValueChanged(bool checked);
    void signal_OnWidthValueChanged(int value);
    void signal_OnHeightValueChanged(int value);
    void signal_OnXValueChanged(int value);
    void signal_OnYValueChanged(int value);
    void signal_OnRectValueChanged(QRect rect);
    void signal_OnResetButtonClicked();
    void signal_OnbtnCombine(bool locked);

public slots:
    void slot_OnRectValueChanged(QRect rt);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void slot_OnCombineWidthChanged(int iValue);
    void slot_OnCombineHeightChanged(int iValue);
    void slot_OnwidthValueChanged(int iValue);
    void slot_OnheightValueChanged(int iValue);
    void slot_OnxValueChanged(int iValue);
    void slot_OnyValueChanged(int iValue);
    void slot_OnCombineButtonClicked();
    void slot_OnResetButtonClicked(bool);

private:
    class QuietScope;
    void connectSizeRows();
    void setRowSilently(SliderWithSpinWidget *row, int v);
    void setRowMaximum(SliderWithSpinWidget *row, int v);
    void setRowMinimum(SliderWithSpinWidget *row, int v);
    void applyLock(bool on, bool withToolTip);
    void runDerivation();
    void updateHeaderVisibility();
    float safeRatio() const;
    // The locked ranges for the room left, set on the width and height boxes.
    void setLockedRange(int availW, int availH);
    QList<SliderWithSpinWidget *> rows() const;

    int m_spacing;
    int m_mode = 0;
    QRect m_defaultRect;
    bool m_firstSet = true;
    float m_ratio = 1.0f;
    bool m_sendRect = true;
    bool m_locked = false;
    bool m_quiet = false;
    bool m_firstDrivesAll = false;
    bool m_fanOut = false;
    bool m_whLimitXY = false;
    int m_maxW = 100, m_maxH = 100, m_minW = 0, m_minH = 0;
    int m_minX = 0, m_minY = 0;
    int m_lockMaxW = 1920, m_lockMaxH = 1080, m_lockMinW = kLockMinimum, m_lockMinH = kLockMinimum;
    int m_captionLength = 0;

    QFrame *m_headerFrame = nullptr;
    QLabel *m_caption = nullptr;
    CheckBoxEx *m_checkBox = nullptr;
    QPushButton *m_resetButton = nullptr;
    QToolButton *m_combineButton = nullptr;
    QFrame *m_spacer = nullptr;
    SliderWithSpinWidget *m_xRow = nullptr, *m_yRow = nullptr, *m_wRow = nullptr, *m_hRow = nullptr;
    QVBoxLayout *m_downLayout = nullptr;
    QMetaObject::Connection m_wConnection, m_hConnection;
};
