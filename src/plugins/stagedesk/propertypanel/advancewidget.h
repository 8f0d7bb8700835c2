/*
 * Declares a property page that gathers the border, shape, shadow, matting, flip and clone
 * controls of a window behind one interface. Values come in through the setters, and changes go
 * out as signals that carry plain values or enum types, so a receiver needs no access to the
 * controls. The colours, the clone entries and the icon lists are kept as members beside the
 * control pointers. Those pointers start as null and the accessors hand them out as they are, so a
 * caller can get null until the controls have been built.
 */
#pragma once

#include "stagedesk_global.h"

#include <clanguagetranslateframe.h>
#include <inputinfo.h>

#include <QColor>
#include <QList>
#include <QPair>
#include <QStringList>

// Pointers are all this class holds of these types, so forward declarations are enough here and
// users of the header do not pull in the control headers. QFrame is used below without being
// listed, so it has to arrive through the included headers.
class CheckBoxEx;
class ComboBoxEx;
class DoubleSpinBoxEx;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class RadioButtonEx;
class SliderWithSpinWidget;
class SpinBoxEx;
class ToolButtonCombine;

// The "Advance" page of the property panel: border, shape, background use, shadow,
// matting (crosshair point, line colour, thresholds), flip and clone of the selected
// window. It keeps no window state; the panel fills it and turns its signals into
// changes of the window item. Sections show by the capabilities of the first selected
// device. GUI thread only.
class STAGEDESK_EXPORT AdvanceWidget : public CLanguageTranslateFrame
{
    Q_OBJECT

public:
    enum em_LayoutPropertyWidgetType : int { LAYOUT_TYPE_WINDOW = 0, LAYOUT_TYPE_DEVICE = 1 };
    using CloneEntry = QPair<QString, CommonType::EM_WINDOW_CLONE_TYPE>;
    // One below Qt::UserRole (256). QStandardItem stores the flags of an entry under this role, so
    // an entry of a combo box with a standard model can be enabled or disabled by writing the role
    // through setItemData.
    static constexpr int kItemFlagsRole = 255;
    static constexpr int kShapeCount = 6;

    explicit AdvanceWidget(QWidget *parent = nullptr);

    void initControls();
    void reTranslateUI() override;
    void setControlType(em_LayoutPropertyWidgetType type);
    void updateControlsVisible();

    // Border
    void setIsShowBorder(bool on);
    bool getIsShowBorder() const;
    void setIsShowOutBorder(bool outer);
    void setWidthValue(int width);
    int getWidthValue() const;
    // The border has a single thickness. The height setter drops its argument and the height
    // getter answers with the width, so a caller that sets only the height changes nothing.
    void setHeightValue(int) {}
    int getHeightValue() const { return getWidthValue(); }
    void setBorderColor(QColor color);
    // Gives 0 whatever colour is set. Callers that need the colour in use have to ask
    // getCurrentColor(), which returns the stored member.
    int getBorderColor() const { return 0; }
    QColor getCurrentColor() const { return m_borderColor; }

    // Shape and background use
    void setPolygon(int shape);
    int getPolygon() const;
    void setShapeWindowCanSetting(bool locked);
    void setEnableBkg(bool on);
    void enableBkgUseOrForbiddenUI(bool enabled);
    void setBorderAndShadowIsEnable(bool enabled);
    void clearDisabledStatus();

    // Shadow (kept on the page)
    void setIsShowShadow(bool on);
    bool getIsShowShadow() const;
    void setShadowXValue(int v);
    void setShadowYValue(int v);
    void setShadowScaleValue(int v);
    void setShadowOpacity(int v);
    void setShadowBlurWidth(int v);
    void setShadowColor(QColor color);
    int getShadowXValue() const;
    int getShadowYValue() const;
    int getShadowScaleValue() const;
    int getShadowOpacity() const;
    int getShadowBlurWidth() const;
    QColor getShadowColor() const { return m_shadowColor; }
    void setShadowXYValueRange(double maxX, double maxY);

    // Matting cut
    void setCutEnable(bool on);
    bool getCutEnable() const;
    void setCutXValue(int v);
    void setCutYValue(int v);
    void setMaxXValue(int max);
    void setMaxYValue(int max);
    void setLineColor(QColor color);
    void setLineClose();
    int getCutLineColorIndex() const;
    // The thresholds come in as whole numbers here, are bounded by float limits in setBkgRange()
    // and setForeBkgRange(), and go out as double in their signals. Mind the three types when
    // passing a value on.
    void setBkgValue(int v);
    void setForeBkgValue(int v);
    void setBkgRange(float low, float high);
    void setForeBkgRange(float low, float high);
    void setPointRGB(QString rgb);

    // Clone and flip
    void setCloneWindowType(CommonType::EM_WINDOW_CLONE_TYPE type);
    void setCloneWindowX(int x);
    void setCloneWindowXRange(double low, double high);
    void clearCloneWindowData();
    void setCloneRightEnable(bool on);
    void setCloneLeftEnabel(bool on);
    void setWindowFlipStatus(CommonType::EM_WINDOW_WHIRL_TYPE type);
    // Transparency has no state on this page: the setter drops its argument and the getter answers
    // false, so setting true and reading back still gives false.
    void setIsEnableTransparency(bool) {}
    bool getIsEnableTransparency() const { return false; }
    // Returns a list by value. QList shares its data until one side changes it, so the call is
    // cheap, and later changes to the page's own list do not reach the caller's copy.
    QList<CloneEntry> cloneEntries() const { return m_cloneEntries; }

    // The controls, for the panel and its tests.
    CheckBoxEx *borderCheck() const { return m_pBorderCheck; }
    QPushButton *borderResetButton() const { return m_pBorderResetButton; }
    RadioButtonEx *outerRadio() const { return m_pOuterRadio; }
    RadioButtonEx *innerRadio() const { return m_pInnerRadio; }
    SpinBoxEx *borderWidthSpin() const { return m_pBorderWidthSpin; }
    QPushButton *borderColorButton() const { return m_pBorderColorButton; }
    ComboBoxEx *shapeCombo() const { return m_pShapeCombo; }
    QLabel *polygonLabel() const { return m_pPolygonLabel; }
    CheckBoxEx *bkgCheck() const { return m_pBkgCheck; }
    CheckBoxEx *cutCheck() const { return m_pCutCheck; }
    SpinBoxEx *cutXSpin() const { return m_pCutXSpin; }
    SpinBoxEx *cutYSpin() const { return m_pCutYSpin; }
    ComboBoxEx *lineColorCombo() const { return m_pLineColorCombo; }
    QLabel *swatch() const { return m_pSwatch; }
    QLineEdit *rgbEdit() const { return m_pRgbEdit; }
    QPushButton *pickButton() const { return m_pPickButton; }
    DoubleSpinBoxEx *bkgThresholdSpin() const { return m_pBkgThresholdSpin; }
    DoubleSpinBoxEx *foreThresholdSpin() const { return m_pForeThresholdSpin; }
    ToolButtonCombine *advanceToggle() const { return m_pAdvanceToggle; }
    QFrame *borderFrame() const { return m_pBorderFrame; }
    QFrame *polygonFrame() const { return m_pPolygonFrame; }
    QFrame *cutFrame() const { return m_pCutFrame; }
    QFrame *shadowFrame() const { return m_pShadowFrame; }
    QFrame *flipFrame() const { return m_pFlipFrame; }
    QFrame *cloneFrame() const { return m_pCloneFrame; }
    // Counts from 1 although the array counts from 0: separator(1) is m_lines[0] and separator(5)
    // is m_lines[4]. The index is not checked, so n has to stay within 1 to 5.
    QLabel *separator(int n) const { return m_lines[n - 1]; }
    CheckBoxEx *flipHorizontal() const { return m_pFlipHorizontal; }
    CheckBoxEx *flipVertical() const { return m_pFlipVertical; }
    ComboBoxEx *cloneCombo() const { return m_pCloneCombo; }
    SliderWithSpinWidget *cloneXSlider() const { return m_pCloneXSlider; }
    CheckBoxEx *shadowCheck() const { return m_pShadowCheck; }

signals:
    void signal_OnShowBorderChanged(bool on);
    void signal_OnResetBorder();
    void signal_OnShowOutBorder(bool on);
    void signal_OnShowInBorder(bool on);
    void signal_OnHeightValueChanged(int height);
    void signal_OnWidthValueChanged(int width);
    void signal_OnBorderColorChanged(QColor color);
    void signal_OnPolygonChanged(int index);
    void signal_OnEnableTransparencyChanged(bool on);
    void signal_OnCurrentColorChanged(QColor color);
    void signal_onShowShadowChanged(bool on);
    void signal_onShadowXValueChanged(int v);
    void signal_onShadowYValueChanged(int v);
    void signal_onShadowScaleChanged(int v);
    void signal_onShadowOpacityChanged(int v);
    void signal_onShadowBlurChanged(int v);
    void signal_onShadowColorChanged(QColor color);
    void signal_OnEnableBkgChanged(bool on);
    // Sends the clone type as a plain int, while setCloneWindowType() takes the enum, so a
    // receiver has to convert before it hands the value back to this page.
    void signal_onCloneWindowTypeChanged(int type);
    void signal_onCloneWindowXChanged(int x);
    void signal_OnFlipChanged(CommonType::EM_WINDOW_WHIRL_TYPE type);
    void signal_onEnableCut(bool on);
    void signal_onLineColorChanged(QColor color);
    // Carries no colour: switching the line off is a message of its own, and receivers need no
    // special colour value in signal_onLineColorChanged() to stand for it. setLineClose() is the
    // matching call in the other direction.
    void signal_onCloseLine();
    void signal_onGetColor();
    void signal_onLineXValueChange(int x);
    void signal_onLineYValueChange(int y);
    void signal_onBkgValueChange(double v);
    void signal_onForeBkgValueChange(double v);

public slots:
    void slot_onLineColorChange(int index);

private slots:
    void slot_onEnableBorder(bool on);
    void slot_onResetBorder();
    void slot_OnColorButtonClicked(bool);
    void slot_onShadowColorButtonClicked(bool);
    void slot_onCloneWindowTypeChange(int index);
    void slot_OnFlipButtonClicked(bool);
    void slot_onAdvanceButtonClicked();
    void slot_onEnableCut(bool on);
    void slot_onGetColor();

protected:
    // Qt calls this for objects on which the page was installed as an event filter. A result of
    // true stops the event before the watched object sees it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Works together with m_cloneCaption. Once the label shows a shortened text, the full wording
    // cannot be recovered from the label, so a wider label has to be filled from the member.
    void fitCloneCaption();
    void initBorder();
    void initPolygon();
    void initCut();
    void initShadow();
    void initFlip();
    void initClone();
    QLabel *makeSeparator();
    QLabel *makeLabel(QWidget *parent);
    void updateCloneWindowCombox();
    void paintBorderButton(const QColor &color);
    void paintShadowButton();
    void setAdvanceImage(bool expanded);
    bool pickColor(QColor &color);

    QStringList m_shapeNormal;
    QStringList m_shapeHover;
    QStringList m_lineIcons;
    // Red is what getCurrentColor() answers until another colour is set. The line colour starts
    // with the same red and the shadow colour with black.
    QColor m_borderColor = QColor(255, 0, 0);
    QColor m_lineColor = QColor(255, 0, 0);
    QList<QColor> m_lineColors;
    CheckBoxEx *m_pBkgCheck = nullptr;
    QVBoxLayout *m_pMainLayout = nullptr;

    CheckBoxEx *m_pBorderCheck = nullptr;
    QPushButton *m_pBorderResetButton = nullptr;
    QLabel *m_pTypeLabel = nullptr;
    RadioButtonEx *m_pOuterRadio = nullptr;
    RadioButtonEx *m_pInnerRadio = nullptr;
    SpinBoxEx *m_pBorderWidthSpin = nullptr;
    QLabel *m_pWidthLabel = nullptr;
    QPushButton *m_pBorderColorButton = nullptr;
    QLabel *m_pColorLabel = nullptr;

    ComboBoxEx *m_pShapeCombo = nullptr;
    QLabel *m_pPolygonLabel = nullptr;

    CheckBoxEx *m_pCutCheck = nullptr;
    QLabel *m_pPointLabel = nullptr;
    QLabel *m_pCutXLabel = nullptr;
    SpinBoxEx *m_pCutXSpin = nullptr;
    QLabel *m_pCutYLabel = nullptr;
    SpinBoxEx *m_pCutYSpin = nullptr;
    QLabel *m_pCrosshairLabel = nullptr;
    ComboBoxEx *m_pLineColorCombo = nullptr;
    QLabel *m_pRgbLabel = nullptr;
    QLabel *m_pSwatch = nullptr;
    QLineEdit *m_pRgbEdit = nullptr;
    QPushButton *m_pPickButton = nullptr;
    ToolButtonCombine *m_pAdvanceToggle = nullptr;
    QLabel *m_pAdvanceLabel = nullptr;
    QLabel *m_pBkgThresholdLabel = nullptr;
    DoubleSpinBoxEx *m_pBkgThresholdSpin = nullptr;
    QLabel *m_pForeThresholdLabel = nullptr;
    DoubleSpinBoxEx *m_pForeThresholdSpin = nullptr;

    // One frame for each section lets a section be shown or hidden by a single call, without
    // touching the controls inside it.
    QFrame *m_pBorderFrame = nullptr;
    QFrame *m_pPolygonFrame = nullptr;
    QFrame *m_pCutFrame = nullptr;
    // The five thin lines between the sections. Code outside the class reaches them through
    // separator(), with numbers one higher than the indices here.
    QLabel *m_lines[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QFrame *m_pShadowFrame = nullptr;
    QFrame *m_pFlipFrame = nullptr;
    QLabel *m_pFlipLabel = nullptr;
    CheckBoxEx *m_pFlipHorizontal = nullptr;
    CheckBoxEx *m_pFlipVertical = nullptr;

    CheckBoxEx *m_pShadowCheck = nullptr;
    SliderWithSpinWidget *m_pShadowX = nullptr;
    SliderWithSpinWidget *m_pShadowY = nullptr;
    SliderWithSpinWidget *m_pShadowSize = nullptr;
    SliderWithSpinWidget *m_pShadowOpacity = nullptr;
    SliderWithSpinWidget *m_pShadowBlur = nullptr;
    QLabel *m_pShadowColorLabel = nullptr;
    QToolButton *m_pShadowColorButton = nullptr;
    QColor m_shadowColor = QColor(0, 0, 0);

    QFrame *m_pCloneFrame = nullptr;
    QLabel *m_pCloneLabel = nullptr;
    QString m_cloneCaption; // the caption's whole text, shown cut short when it does not fit
    ComboBoxEx *m_pCloneCombo = nullptr;
    SliderWithSpinWidget *m_pCloneXSlider = nullptr;
    QList<CloneEntry> m_cloneEntries;
};
