/*
 * Declares a page that sits between the property panel and a set of editing controls. Values come
 * in through the setters and operator edits go out through the signals, so the page never changes
 * the canvas item itself. The window rectangle, the mask and the cut each have their own editor of
 * one shared class, while the ratio combo box works together with the window rectangle editor.
 * Because those two influence each other, the links between them are held as connection handles
 * and can be paused and restored one by one. The current item kind, the ratio limits, the original
 * mask rectangles and the two text colours are kept as plain members.
 */
#pragma once

#include "stagedesk_global.h"

#include <clanguagetranslateframe.h>

#include <QColor>
#include <QMetaObject>
#include <QRect>
#include <QStringList>

// The controls appear here only as pointers, so their names are enough. A source file that calls
// into a control it got from an accessor has to include that control's own header.
class ComboBoxEx;
class GatherWidget;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RadioButtonEx;
class SliderWithSpinWidget;
class SpinBoxEx;

// The "Layout" page of the property panel: position, size and aspect ratio of the
// selected canvas item, the window's mask and input cut, the transparency of OSD
// pictures and the look of a text OSD. It only shows what the panel gives it and
// reports every operator edit as a signal; setters called by the panel never report.
// GUI thread only.
class STAGEDESK_EXPORT LayoutPropertyWidget : public CLanguageTranslateFrame
{
    Q_OBJECT

public:
    // The values are written out and the underlying type is int, so a kind can pass through an int
    // and back unchanged: 2 is LAYOUT_TYPE_DEVICE. Inserting a kind in the middle would shift the
    // meaning of numbers held elsewhere; append instead.
    enum em_LayoutPropertyWidgetType : int {
        LAYOUT_TYPE_WINDOW = 0,
        LAYOUT_TYPE_OSD = 1,
        LAYOUT_TYPE_DEVICE = 2,
        LAYOUT_TYPE_NONE = 3,
    };
    // Registers the enumerator names with the meta-object, so QMetaEnum and qDebug can give a kind
    // as text. It has to follow the enum and needs Q_OBJECT in the class.
    Q_ENUM(em_LayoutPropertyWidgetType)

    explicit LayoutPropertyWidget(QWidget *parent = nullptr);

    void reTranslateUI() override;

    // Kinds of item and capabilities
    void setControlType(em_LayoutPropertyWidgetType type);
    em_LayoutPropertyWidgetType controlType() const { return m_iControlType; }
    void updateControlsVisible();
    void updateLimitXYWidthHeight();

    // Ratio list
    void setAspectRadioCombox(QStringList list);
    void setAspectRadioIndex(int index);
    void setAspectRadioIndexNoSigal(int index);
    int getAspectRadioIndex() const;
    void setCustomAspectRadio(int) {}
    void setCustomAspectRadioNoSigal(int) {}
    void setCustomAspectRadioRange(double, double) {}

    // Item rectangle
    void setWindowRect(QRect rect);
    void setWindowSize(QRect rect);
    void setOsdRect(QRect rect);
    void setWindowIsCombine(bool on);
    QRect getWindowRect() const;
    // Limits travel as QRect, so build them from x, y, width and height. The constructor taking
    // two corner points counts both corners in: (0,0) and (1920,1080) give a size of 1921 by 1081.
    void setWindowMaxRect(QRect r);
    void setWindowMinRect(QRect r);
    QRect getWindowMaxRect() const;
    QRect getWindowMinRect() const;
    void setMaxScale(int w, int h);
    void setMinScale(int w, int h);
    QString maxScale() const { return m_maxScale; }
    QString minScale() const { return m_minScale; }
    float getCombineAspectRate() const;
    void setLimitedValue(int pixels);
    void setIsLimitedWH(bool on);
    void enableWindowSize(bool enabled);
    void setEnableWithBKGState(bool enabled);
    void setWidthHeightScaleVisable(bool visible);
    void setWindowItemUI();
    void setOSDItemUI();

    // Mask
    void setMaskRect(QRect r, bool on);
    QRect getMaskRect() const;
    bool getIsShowMask() const;
    void setMaskIsEnable(bool enabled);
    // Takes a size only, unlike the window and cut maxima, so the caller passes no limit for the
    // position.
    void setMaskMaxRect(QSize s);
    void setMaskMinRect(QRect);
    QRect getOriMaskRect() const { return m_oriMaskRect; }
    QRect getOriMaskWindowRect() const { return m_oriMaskWindowRect; }
    // These two setters only store. No control is refreshed, no signal goes out, and setting one
    // rectangle leaves the other as it was, so a caller that needs a matching pair must set both.
    void setOriMaskRect(QRect r) { m_oriMaskRect = r; }
    void setOriMaskWindowRect(QRect r) { m_oriMaskWindowRect = r; }

    // Cut
    void setCutRect(QRect rect, QRect def);
    void setIsCut(bool on);
    QRect getCutRect() const;
    bool getIsCut() const;
    void setCutMaxRect(QRect r);
    void setCutMinRect(QRect r);
    QRect getCutMaxRect() const;
    void setCutStepValue(QRect r);
    void setSignalCutIsDisable(bool disabled);

    // OSD text and transparency
    void setTextWidgetVisible(bool visible);
    void setOSDTransparentValue(int v);
    void setOSDTextSpeedValueValue(int v);
    void setOSDTextDirectionValue(int direction);
    void setOSDTextSizeValue(int v);
    void setOSDTextRoeDistanceValue(double v);
    void setOSDTextColorValue(QColor c);
    void setOSDBackgroundColor(QColor c);
    void setOSDTextOpacityValue(int v);
    void setOSDBackgroundOpacity(int v);
    QColor textColor() const { return m_textColor; }
    QColor backgroundColor() const { return m_backgroundColor; }

    // Ratio helpers
    static QString scaleSimple(int a, int b);
    // Static, so it works only on the list and index passed in, not on the page's own ratio list.
    // The result leaves through the references w and h.
    static void getScale(const QStringList &list, int index, int &w, int &h);
    void changeWHOnScale(float r);

    // The controls, for the panel's tests and screenshots.
    ComboBoxEx *aspectRatioCombo() const { return m_pAspectRatioCombo; }
    QLabel *aspectRatioLabel() const { return m_pAspectRatioLabel; }
    GatherWidget *windowRectEditor() const { return m_pWindowRectEditor; }
    GatherWidget *maskEditor() const { return m_pMaskEditor; }
    GatherWidget *cutEditor() const { return m_pCutEditor; }
    QLabel *aspectLine() const { return m_pAspectLine; }
    QLabel *maskLine() const { return m_pMaskLine; }
    QLabel *cutLine() const { return m_pCutLine; }
    QFrame *textFrame() const { return m_pTextFrame; }
    SliderWithSpinWidget *transparentSlider() const { return m_pTransparentSlider; }
    SliderWithSpinWidget *textSpeedSlider() const { return m_pTextSpeedSlider; }
    SliderWithSpinWidget *textOpacitySlider() const { return m_pTextOpacitySlider; }
    SliderWithSpinWidget *backgroundOpacitySlider() const { return m_pBackgroundOpacitySlider; }
    SpinBoxEx *textSizeSpin() const { return m_pTextSizeSpin; }
    ComboBoxEx *rowDistanceCombo() const { return m_pRowDistanceCombo; }
    QPushButton *textColorButton() const { return m_pTextColorButton; }
    QPushButton *backgroundColorButton() const { return m_pBackgroundColorButton; }
    QLabel *textColorSwatch() const { return m_pTextColorSwatch; }
    QLabel *backgroundColorSwatch() const { return m_pBackgroundColorSwatch; }
    QPushButton *textApplyButton() const { return m_pTextApplyButton; }
    // Unlike the accessors around it, which return one member each, this one selects among the
    // four direction buttons by number.
    RadioButtonEx *directionButton(int direction) const;
    SpinBoxEx *osdXSpin() const { return m_pOsdXSpin; }
    SpinBoxEx *osdYSpin() const { return m_pOsdYSpin; }

signals:
    // Arguments go by value, so a receiver owns its copy. A receiver may write the accepted value
    // back through a setter while handling the signal; this ends there only because setters do not
    // report. A setter that began to emit would turn that into a loop.
    void signal_OnWindowRectValueChanged(QRect rect);
    void signal_OnAspectRadioComboxChanged(int index);
    void signal_OnbtnCombine(bool on);
    void signal_OnCustomAspectRadioChanged(int value);
    void signal_OnCustomAspectRadioFChanged(double value);
    void signal_OnMaskRectValueChanged(QRect rect);
    void signal_OnMaskCheckdValueChanged(bool on);
    void signal_OnMaskRectValueReseted();
    void signal_OnCutRectValueChanged(QRect rect);
    void signal_OnCutCheckdValueChanged(bool on);
    void signal_OnWindowCutDefautData();
    void signal_OnOSDlogoTransparentValueChanged(int value);
    void signal_OnTextSizeChanged(int size);
    void signal_OnTextRowDistanceChanged(double distance);
    void signal_OnTextColorChanged(QColor color);
    void signal_OnTextOpacityChanged(int opacity);
    void signal_OnBackgroundColorChanged(QColor color);
    void signal_OnBackgroundOpacityChanged(int opacity);
    void signal_OnTextSpeedValueChanged(int speed);
    void signal_OnTextDirectionValueChanged(int direction);
    void signal_OnTextApply();

public slots:
    void slot_OnAspectRadioFChanged(double r);

private slots:
    void slot_OnAspectRadioComboxChanged(int index);
    void slot_OnInputValue(QString text);
    void slot_onWidthOrHeightChange(QRect rect);
    void slot_OnOSDValueChanged(int value);
    void slot_OnMaskRectValueChanged(QRect rect);
    void slot_OnMaskRectValueReseted();
    void slot_OnTextDirectionChanged(bool);
    void slot_OnTextSizeChanged(int size);
    // Receives a position in the combo box, while signal_OnTextRowDistanceChanged carries a
    // distance as a double. The index must be translated before it is reported and must not be
    // passed on as the distance.
    void slot_OnTextRowDistanceChanged(int index);
    void slot_OnTextColorClicked();
    void slot_OnBackgroundColorClicked();
    void slot_OnTextOpacityChanged(int opacity);
    void slot_OnBackgroundOpacityChanged(int opacity);
    void slot_OnTextApply();

protected:
    // Qt calls this only for objects on which the page was installed as a filter. Returning true
    // swallows the event before the watched object sees it, so events that are not handled here
    // must go on to the base class.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitAspectCaption();
    void initControls();
    void initOSDTextUI();
    void createConnect();
    QLabel *makeLine();
    GatherWidget *makeEditor();

    // Pauses: the aspect connections (a) index, (b) activated, (c) typed text and
    // (d) the editor's rectangle to the free size handler.
    void pauseAspect();
    void pauseSizeHandler();
    // Qt does not merge repeated connections by default. Connecting again while the earlier link
    // is still alive would run the handler twice for one edit, so a pause has to come before a
    // reconnect.
    void scaleConnect();
    void connectAspectOnly();

    bool showRatioMatching(float r, const QString &fallback);
    void selectReducedEntry(const QString &reduced);
    void restoreAspectText();
    static bool entryRatio(const QString &entry, int &w, int &h);
    static float ratioOf(const QString &text);
    QWidget *messageParent();
    // The colour is passed by reference and can be overwritten, so hand in a copy where the old
    // colour must survive.
    bool pickColor(QColor &color);
    static void paintSwatch(QLabel *swatch, const QColor &color);

    // The null defaults mean that code running before a control is created finds a null pointer
    // and not an undefined one.
    QVBoxLayout *m_pPageLayout = nullptr;
    QLabel *m_pAspectRatioLabel = nullptr;
    ComboBoxEx *m_pAspectRatioCombo = nullptr;
    GatherWidget *m_pWindowRectEditor = nullptr;
    GatherWidget *m_pCutEditor = nullptr;
    GatherWidget *m_pMaskEditor = nullptr;
    QLabel *m_pAspectLine = nullptr;
    QLabel *m_pMaskLine = nullptr;
    QLabel *m_pCutLine = nullptr;
    QStringList m_listAspectRatio;
    em_LayoutPropertyWidgetType m_iControlType = LAYOUT_TYPE_WINDOW;
    SliderWithSpinWidget *m_pTransparentSlider = nullptr;
    SliderWithSpinWidget *m_pTextSpeedSlider = nullptr;
    QLabel *m_pTextDirectionLabel = nullptr;
    QLabel *m_pTextDirectionLabel2 = nullptr;
    RadioButtonEx *m_pFromRightButton = nullptr;
    RadioButtonEx *m_pFromLeftButton = nullptr;
    RadioButtonEx *m_pFromTopButton = nullptr;
    RadioButtonEx *m_pFromBottomButton = nullptr;
    QFrame *m_pTextFrame = nullptr;
    QLabel *m_pOsdXLabel = nullptr;
    SpinBoxEx *m_pOsdXSpin = nullptr;
    QLabel *m_pOsdYLabel = nullptr;
    SpinBoxEx *m_pOsdYSpin = nullptr;
    QLabel *m_pTextTitleLabel = nullptr;
    SpinBoxEx *m_pTextSizeSpin = nullptr;
    ComboBoxEx *m_pRowDistanceCombo = nullptr;
    QLabel *m_pTextColorLabel = nullptr;
    QPushButton *m_pTextColorButton = nullptr;
    QLabel *m_pTextColorSwatch = nullptr;
    SliderWithSpinWidget *m_pTextOpacitySlider = nullptr;
    QLabel *m_pBackgroundColorLabel = nullptr;
    QPushButton *m_pBackgroundColorButton = nullptr;
    QLabel *m_pBackgroundColorSwatch = nullptr;
    SliderWithSpinWidget *m_pBackgroundOpacitySlider = nullptr;
    QPushButton *m_pTextApplyButton = nullptr;
    QLabel *m_pTextLine1 = nullptr;
    QLabel *m_pTextLine2 = nullptr;
    QLabel *m_pTextLine3 = nullptr;
    // Both start as null rectangles with width and height 0, which is what their getters return
    // until a setter has stored something.
    QRect m_oriMaskRect;
    QRect m_oriMaskWindowRect;
    QString m_currentAspectText;
    // Limits are kept as "width:height" text. Read as width divided by height, the defaults run
    // from 64 / 1080, about 0.06, up to 1920 / 64 = 30.
    QString m_maxScale = QStringLiteral("1920:64");
    QString m_minScale = QStringLiteral("64:1080");
    // A QColor built from three numbers is fully opaque (alpha 255). Opacity is set and reported
    // on its own, through separate setters and signals.
    QColor m_textColor = QColor(255, 0, 0);
    QColor m_backgroundColor = QColor(50, 50, 50);

    // Each handle lets one link be cut without touching other connections of the same control. A
    // reconnect must store the new handle here, or the next pause would act on the dead one and
    // leave the live link running.
    QMetaObject::Connection m_aspectIndex;     // (a)
    QMetaObject::Connection m_aspectActivated; // (b)
    QMetaObject::Connection m_aspectTyped;     // (c)
    QMetaObject::Connection m_sizeHandler;     // (d)
};
