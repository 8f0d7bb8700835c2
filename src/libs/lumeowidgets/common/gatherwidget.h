/*
 * Declares the interface and state of a rectangle editor whose four boxes share one set of limits,
 * flags and an aspect ratio. The inline setters store a flag or number and return, so a changed
 * option affects a box when code that reads the option next runs. Size limits are kept twice:
 * m_minW to m_maxH as configured, and the m_lock fields as the bounds for a locked ratio. The
 * widget pointers start out null, so an accessor such as xBox() gives null until its box has been
 * created.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QFrame>
#include <QMetaObject>
#include <QRect>

// Forward declarations are enough here because these types appear as pointers alone. A caller that
// uses what xBox() or checkBox() returns must include the full header of that type itself.
class CheckBoxEx;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class SpinBoxEx;

// Edits one rectangle (X, Y, Width, Height) in four spin boxes, with an optional
// header (caption, "Cut" check box, Reset), an aspect-ratio lock, per-field ranges and
// steps, and two limits: size bounded by the room right of and below the position, and
// a maximum pixel count. Edits are reported per field and as the whole rectangle;
// setting values from code never re-enters a handler. GUI thread only.
class LUMEOWIDGETS_EXPORT GatherWidget : public QFrame
{
    Q_OBJECT
public:
    // Smallest side in pixels that both lower locked bounds start from; m_lockMinW and m_lockMinH
    // are initialised with it.
    static constexpr int kLockMinimum = 64;

    GatherWidget(QWidget *parent, int spacing);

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

    void setDefaultRect(QRect r, bool quiet = false);
    void setDefaultSize(QRect r);
    QRect defaultRect() const { return m_defaultRect; }

    void setXValueRange(int min, int max);
    void setYValueRange(int min, int max);
    void setWidthValueRange(int min, int max);
    void setHeightValueRange(int min, int max);
    // The limits arrive as float, which holds whole numbers exactly up to 16777216; beyond that
    // neighbouring pixel values can merge.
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
    void setStep(QRect s);

    void updateCombineWidthHeightRange();
    void updateCombineWidthHeightRangeNoLimitXY();
    // Stores the flag without touching a box. Call updateCombineWidthHeightRange() or its
    // NoLimitXY counterpart afterwards when the ranges must follow at once.
    void setIsWHLimitXY(bool on) { m_whLimitXY = on; }
    bool getIsWHLimitXY() const { return m_whLimitXY; }
    void setIsLimitedWH(bool on) { m_areaLimited = on; }
    // Independent of setIsLimitedWH(): the number can be set before or after the switch, and
    // setting it does not turn the limit on.
    void setLimitedValue(int pixels) { m_areaLimit = pixels; }
    void setIsSendRectChangSignal(bool on) { m_sendRect = on; }
    void setFirstCombineOthers(bool on) { m_firstDrivesAll = on; }
    void setCombineButtonStatus(bool on);
    void setIsCombineScale(bool on);
    bool getIsCombineScale() const { return m_locked; }
    void setWidthHeightScale(double ratio);
    // Hands out m_ratio as stored, without passing it through safeRatio(), so check it before
    // dividing by it.
    float getCombineAspectRate() const { return m_ratio; }
    void setCombineEnable(bool enabled);
    void setCheckboxValue(bool checked);
    bool getCheckboxValue() const;
    void clearData();
    // Packs four bounds into a QRect that is not a rectangle on screen: x() is the minimum width,
    // y() the minimum height, width() the maximum width and height() the maximum height. The field
    // initialisers give (64, 64, 1920, 1080). Do not use right(), contains() or similar on it.
    QRect lockBounds() const { return QRect(m_lockMinW, m_lockMinH, m_lockMaxW, m_lockMaxH); }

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
    int getMaxLengthLabelText();
    void updateAllLayoutForLabel();
    void setLabelVisible(bool visible);
    void setCheckboxVisible(bool visible);
    void setResetButtonVisible(bool visible);
    void setResetFrameVisible(bool visible);
    void setXVisible(bool visible);
    void setYVisible(bool visible);
    void setWidthVisible(bool visible);
    void setHeightVisible(bool visible);
    void setHideWandH(bool visible);
    void setCombineButtonVisible(bool visible);
    void setXEnable(bool enabled);
    void setYEnable(bool enabled);
    void setWidthEnable(bool enabled);
    void setHeightEnable(bool enabled);
    // Takes a non-const reference, so the sheet has to be a named QString; a literal or temporary
    // does not compile.
    void setBtnResetStyleSheet(QString &sheet);
    QHBoxLayout *getDownLayout() const { return m_downLayout; }
    // Deliberately does nothing: callers may invoke it, and no state changes.
    void hidePercentageLabel() {}

    virtual void reTranslateUI();

    SpinBoxEx *xBox() const { return m_xBox; }
    SpinBoxEx *yBox() const { return m_yBox; }
    SpinBoxEx *widthBox() const { return m_wBox; }
    SpinBoxEx *heightBox() const { return m_hBox; }
    QToolButton *combineButton() const { return m_combineButton; }
    QPushButton *resetButton() const { return m_resetButton; }
    QFrame *headerFrame() const { return m_headerFrame; }
    CheckBoxEx *checkBox() const { return m_checkBox; }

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // These value slots take no argument, so a handler has to read the new number from its box,
    // not from the signal.
    void slot_OnCombineWidthChanged();
    void slot_OnCombineHeightChanged();
    void slot_OnwidthValueChanged();
    void slot_OnheightValueChanged();
    void slot_OnxValueChanged();
    void slot_OnyValueChanged();
    void slot_OnCombineButtonClicked();
    void slot_OnResetButtonClicked(bool);

private:
    // Nested so that it may reach the private m_quiet flag without a friend declaration.
    class QuietScope;
    void connectSizeBoxes();
    void disconnectSizeBoxes();
    void applyLock(bool on, bool withToolTip);
    void setCombineStyle(bool on);
    void runDerivation();
    void updateHeaderVisibility();
    void fixCaptionWidths(int width);
    float safeRatio() const;
    // The locked ranges for the room left, set on the width and height boxes.
    void setLockedRange(int availW, int availH);
    // Static, so it sees its two arguments and none of the editor's state.
    static int snap(int v, int step);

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
    bool m_areaLimited = false;
    int m_areaLimit = 0;
    // The configured limits begin at 0 to 100, while the locked bounds below begin at 64 to 1920
    // by 1080. They are separate fields, so writing one set leaves the other as it was.
    int m_maxW = 100, m_maxH = 100, m_minW = 0, m_minH = 0;
    int m_minX = 0, m_minY = 0;
    int m_lockMaxW = 1920, m_lockMaxH = 1080, m_lockMinW = kLockMinimum, m_lockMinH = kLockMinimum;
    int m_stepX = 1, m_stepY = 1, m_stepW = 1, m_stepH = 1;
    int m_captionLength = 0;
    int m_fixedCaptionWidth = 0; // the width users gave the captions, 0 while none

    QFrame *m_headerFrame = nullptr;
    QLabel *m_caption = nullptr;
    CheckBoxEx *m_checkBox = nullptr;
    QPushButton *m_resetButton = nullptr;
    QToolButton *m_combineButton = nullptr;
    QLabel *m_xLabel = nullptr, *m_yLabel = nullptr, *m_wLabel = nullptr, *m_hLabel = nullptr;
    SpinBoxEx *m_xBox = nullptr, *m_yBox = nullptr, *m_wBox = nullptr, *m_hBox = nullptr;
    QHBoxLayout *m_downLayout = nullptr;
    // Handles that let one exact connection be dropped without disturbing others on the same box.
    // Disconnecting an empty handle just returns false.
    QMetaObject::Connection m_wConnection, m_hConnection;
};
