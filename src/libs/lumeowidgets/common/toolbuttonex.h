/*
 * Declares a tool button that Qt drives through event overrides and callers drive through a wide
 * set of properties. The kind goes in through the constructor and is what isCabinetKind() tests
 * later. Callers then supply texts, colours, border widths and cabinet data; the setters written
 * inline only store their value, so they neither restyle nor repaint. Results leave through three
 * signals, two carrying a StructCabinet and one carrying single values. setChecked() hides a base
 * function that is not virtual, so a call through a QAbstractButton pointer, or Qt's own toggling
 * on a click, runs the base version and skips this one.
 */
#pragma once

#include "lumeowidgets_global.h"
#include "structcabinet.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QToolButton>
#include <QVariant>

// QLabel and QMimeData are used here only through pointers, so their names are enough; code that
// dereferences upLabel() or a returned QMimeData must include the Qt header itself. QColor, QPoint
// and StructCabinet are held by value and need their full definitions.
class QHBoxLayout;
class QLabel;
class QMimeData;
class QVBoxLayout;

// Tool button whose kind, fixed at construction, decides its inner labels, its
// generated style sheet and its mouse behaviour (confirm and cancel buttons, label
// buttons, cabinet buttons with a painted thumbnail and drag). A button can also be a
// sender button whose press-and-move starts a text drag. GUI thread only.
class LUMEOWIDGETS_EXPORT ToolButtonEx : public QToolButton
{
    Q_OBJECT
public:
    // Any int is a kind: values not listed are Normal_Button.
    enum ButtonType : int {
        // The fixed underlying type makes a cast such as ButtonType(42) well defined, so
        // buttonType() may return a number with no enumerator. A switch over it needs a default
        // branch that treats such a value as Normal_Button.
        LeftToRight_Button = 0,
        TopToBottom_Button = 1,
        Cabinet_Button = 2,
        CompactCabinet_Button = 3,
        AddCabinet_Button = 4,
        Activated_Button = 5,
        NoActivated_Button = 6,
        Normal_Button = 7,
    };
    // Two sides at this limit multiply to 4294967296, which does not fit in a 32-bit int, so an
    // area needs 64-bit arithmetic. Before C++17, passing the constant by reference, as qMin()
    // does, also requires a definition outside the class.
    static constexpr int kMaxCabinetSide = 65536;

    // The kind has no default although m_type starts as Normal_Button, so each caller has to
    // choose one. A non-null parent owns the button and deletes it, as with any QWidget.
    ToolButtonEx(QWidget *parent, ButtonType type, QString upText = QString(), QString downText = QString());

    ButtonType buttonType() const { return m_type; }
    void setButtonType(const ButtonType &type);

    // Hides QAbstractButton::setChecked; restyles for the checked state.
    virtual void setChecked(bool on);

    void createButtonByType(ButtonType type);
    void createLeftLabel();
    void createRightLabel();
    void createHBoxLayout();
    void createUpLabel();
    void createDownLabel();
    void createVBoxLayout();

    void setCombinFromLeftToRightStyle();
    void setCombineFromTopToBottomStyle();
    void setCanbinetStyle();
    void setActivatedStyle();
    void setNoActivatedStyle();
    void setUpLabelStyle();
    void setDownLabelStyle();
    void setRightLabelStyle();
    void setLeftLabelStyle(QString normalPath, QString pressedPath);
    // Empty on purpose of its signature: calling it leaves the style sheet as it was, so a look
    // for AddCabinet_Button has to come from some other call.
    void setAddCabinetStyle() {}

    void initLeftToBottomParam();
    void initTopToBottomParam();
    void initCanbinetParam();
    void initActivatedButtonParam();
    void initNoActivatedButtonParam();

    void setCabinetToAddModel();
    // Static, so it sees no button's members and can be called without a button.
    static QString fromColorToStr(const QColor &color);

    // The inline setters from here down to setData() only assign a member. A new sheet or colour
    // therefore shows up only once later code reads the member and applies it.
    QString getNormaolUnpressdStytle() const { return m_uncheckedSheet; }
    void setNormaolUnpressdStytle(const QString &sheet) { m_uncheckedSheet = sheet; }
    // Pressed and unpressed in these names stand for the checked and unchecked states: this getter
    // reads m_checkedBg, and the unpressed one reads m_uncheckedBg. Neither follows m_pressed, the
    // mouse flag.
    QColor getNormalPressedBackgroundColor() const { return m_checkedBg; }
    void setNormalPressedBackgroundColor(const QColor &c) { m_checkedBg = c; }
    QColor getNormalUnpressedBackgroundColor() const { return m_uncheckedBg; }
    void setNormalUnpressedBackgroundColor(const QColor &c) { m_uncheckedBg = c; }
    int getControlNo() const { return m_controlNo; }
    void setControlNo(int no) { m_controlNo = no; }
    void setIsChangeMouseStyle(bool on) { m_changeMouseStyle = on; }
    // Gives a copy. Until setData() is called the QVariant is invalid, so isValid() tells an unset
    // value from a stored zero or empty string.
    QVariant data() const { return m_data; }
    void setData(QVariant data) { m_data = data; }

    QString strUpText() const { return m_strUpText; }
    void setStrUpText(const QString &text);
    // The whole text; the label shows it shortened to the button's width.
    QString strDownText() const { return m_strDownText; }
    // Use strDownText() to compare or save the text. Two long texts with the same beginning can
    // look alike once shortened, so this result does not identify the value that was set.
    QString shownDownText() const;
    void setStrDownText(const QString &text);
    QString strUpStyle() const { return m_strUpStyle; }
    void setStrUpStyle(const QString &path);
    // No member keeps the down style, so this cannot simply return a field the way strUpStyle()
    // returns m_strUpStyle.
    QString strDownStyle() const;
    void setStrDownStyle(const QString &sheet);

    QString strLeftImgPathNormal() const { return m_leftImgNormal; }
    void setStrLeftImgPathNormal(const QString &path);
    QString strLeftImgPathPressed() const { return m_leftImgPressed; }
    void setStrLeftImgPathPressed(const QString &path);
    QString strRightText() const { return m_strRightText; }
    void setStrRightText(const QString &text);
    void setStrRightBottomText(const QString &text);
    QLabel *pLabelLeft() const { return m_labelLeft; }
    // Swaps the pointer only. The earlier label is neither deleted nor hidden, and the new one is
    // neither reparented nor put in a layout, so the caller must place it and keep it alive while
    // the button uses it. setPLabelRight() works the same way.
    void setPLabelLeft(QLabel *label) { m_labelLeft = label; }
    QLabel *pLabelRight() const { return m_labelRight; }
    void setPLabelRight(QLabel *label) { m_labelRight = label; }
    void setRightBottomLableVisible(bool visible);
    // Null as long as no label has been created for this role, so test the result before using it;
    // the same goes for downLabel().
    QLabel *upLabel() const { return m_upLabel; }
    QLabel *downLabel() const { return m_downLabel; }

    QColor upLabelTextColor() const { return m_upLabelTextColor; }
    void setUpLabelTextColor(const QColor &value);
    QColor downLabelTextColor() const { return m_downLabelTextColor; }
    void setDownLabelTextColor(const QColor &value);
    QColor topToBottomNormalBgColor() const { return m_topToBottomNormalBgColor; }
    void setTopToBottomNormalBgColor(const QColor &value);
    QColor topToBottomPressedBgColor() const { return m_topToBottomPressedBgColor; }
    void setTopToBottomPressedBgColor(const QColor &value);
    int topToBottomBorderRadius() const { return m_topToBottomBorderRadius; }
    void setTopToBottomBorderRadius(int value);
    QColor rightLabelTextNormalColor() const { return m_rightLabelTextNormalColor; }
    void setRightLabelTextNormalColor(const QColor &value);
    QColor rightLabelTextPressedColor() const { return m_rightLabelTextPressedColor; }
    void setRightLabelTextPressedColor(const QColor &value);
    QColor leftToRightNormalBgColor() const { return m_leftToRightNormalBgColor; }
    void setLeftToRightNormalBgColor(const QColor &value);
    QColor leftToRightPressedBgColor() const { return m_leftToRightPressedBgColor; }
    void setLeftToRightPressedBgColor(const QColor &value);
    int leftToRightBorderRadius() const { return m_leftToRightBorderRadius; }
    void setLeftToRightBorderRadius(int value);
    QColor cabinetNormalBgColor() const { return m_cabinetNormalBgColor; }
    void setCabinetNormalBgColor(const QColor &value);
    QColor cabinetHoverBgColor() const { return m_cabinetHoverBgColor; }
    void setCabinetHoverBgColor(const QColor &value);
    QColor cabinetPressedBgColor() const { return m_cabinetPressedBgColor; }
    void setCabinetPressedBgColor(const QColor &value);
    QColor cabinetNormalFontColor() const { return m_cabinetNormalFontColor; }
    void setCabinetNormalFontColor(const QColor &value);
    QColor cabinetHoverFontColor() const { return m_cabinetHoverFontColor; }
    void setCabinetHoverFontColor(const QColor &value);
    QColor cabinetPressedFontColor() const { return m_cabinetPressedFontColor; }
    void setCabinetPressedFontColor(const QColor &value);
    // Border colours exist for hover and pressed only. The normal state has a width,
    // canbinetNormalBorder(), but no border colour of its own among these properties.
    QColor cabinetHoverBorderColor() const { return m_cabinetHoverBorderColor; }
    void setCabinetHoverBorderColor(const QColor &value);
    QColor cabinetPressedBorderColor() const { return m_cabinetPressedBorderColor; }
    void setCabinetPressedBorderColor(const QColor &value);
    int canbinetNormalBorder() const { return m_canbinetNormalBorder; }
    void setCanbinetNormalBorder(int value);
    int canbinetHoverBorder() const { return m_canbinetHoverBorder; }
    void setCanbinetHoverBorder(int value);
    int canbinetPressedBorder() const { return m_canbinetPressedBorder; }
    void setCanbinetPressedBorder(int value);
    // The activated and not-activated groups have a fourth state, disabled, which the cabinet
    // group lacks. Code that walks over the states cannot treat the three groups alike.
    QColor activatedNormalBgColor() const { return m_activatedNormalBgColor; }
    void setActivatedNormalBgColor(const QColor &value);
    QColor activatedHoverBgColor() const { return m_activatedHoverBgColor; }
    void setActivatedHoverBgColor(const QColor &value);
    QColor activatedPressedBgColor() const { return m_activatedPressedBgColor; }
    void setActivatedPressedBgColor(const QColor &value);
    QColor activatedDisabledBgColor() const { return m_activatedDisabledBgColor; }
    void setActivatedDisabledBgColor(const QColor &value);
    QColor activatedNormalFontColor() const { return m_activatedNormalFontColor; }
    void setActivatedNormalFontColor(const QColor &value);
    QColor activatedHoverFontColor() const { return m_activatedHoverFontColor; }
    void setActivatedHoverFontColor(const QColor &value);
    QColor activatedPressedFontColor() const { return m_activatedPressedFontColor; }
    void setActivatedPressedFontColor(const QColor &value);
    QColor activatedDisabledFontColor() const { return m_activatedDisabledFontColor; }
    void setActivatedDisabledFontColor(const QColor &value);
    int activatedBorderRadius() const { return m_activatedBorderRadius; }
    void setActivatedBorderRadius(int value);
    QColor noActivatedNormalBgColor() const { return m_noActivatedNormalBgColor; }
    void setNoActivatedNormalBgColor(const QColor &value);
    QColor noActivatedHoverBgColor() const { return m_noActivatedHoverBgColor; }
    void setNoActivatedHoverBgColor(const QColor &value);
    QColor noActivatedPressedBgColor() const { return m_noActivatedPressedBgColor; }
    void setNoActivatedPressedBgColor(const QColor &value);
    QColor noActivatedDisabledBgColor() const { return m_noActivatedDisabledBgColor; }
    void setNoActivatedDisabledBgColor(const QColor &value);
    QColor noActivatedNormalFontColor() const { return m_noActivatedNormalFontColor; }
    void setNoActivatedNormalFontColor(const QColor &value);
    QColor noActivatedHoverFontColor() const { return m_noActivatedHoverFontColor; }
    void setNoActivatedHoverFontColor(const QColor &value);
    QColor noActivatedPressedFontColor() const { return m_noActivatedPressedFontColor; }
    void setNoActivatedPressedFontColor(const QColor &value);
    QColor noActivatedDisabledFontColor() const { return m_noActivatedDisabledFontColor; }
    void setNoActivatedDisabledFontColor(const QColor &value);
    int noActivatedBorderRadius() const { return m_noActivatedBorderRadius; }
    void setNoActivatedBorderRadius(int value);
    int getNoActivatedLeftPadding() const { return m_noActivatedLeftPadding; }
    void setNoActivatedLeftPadding(int value);

    int cabinetWidth() const { return m_cabinetWidth; }
    void setCabinetWidth(int w);
    int cabinetHeight() const { return m_cabinetHeight; }
    void setCabinetHeight(int h);
    // Takes both sides in one call. Going from 500 x 500 to 960 x 540 with the two single setters
    // would leave the caller with 960 x 500 in between, a shape that was never wanted.
    void setCabinetSize(int w, int h);
    int cabinetCount() const { return m_cabinetCount; }
    void setCabinetCount(int n);
    bool isDrawCabinetCount() const { return m_drawCount; }
    // Stores the flag without calling update(), so a caller that wants the change on screen at
    // once has to request the repaint.
    void setIsDrawCabinetCount(bool on) { m_drawCount = on; }
    int getCabinetInitCount() const { return m_initCount; }
    void setCabinetInitCount(int n) { m_initCount = n; }
    // Reads the same member as makerName(), so the two cannot disagree; the two cabinet name
    // getters are paired in the same way.
    QString getMakerName() const { return m_makerName; }
    QString makerName() const { return m_makerName; }
    void setMakerName(const QString &name) { m_makerName = name; }
    QString getCabinetName() const { return m_cabinetName; }
    QString cabinetName() const { return m_cabinetName; }
    void setCabinetName(const QString &name) { m_cabinetName = name; }
    int getCabinetuisize() const { return m_uiSize; }
    void setCabinetuisize(int v) { m_uiSize = v; }
    int getCabinetuiHsize() const { return m_uiHSize; }
    void setCabinetuiHsize(int v) { m_uiHSize = v; }
    int getCabinetweight() const { return m_weight; }
    void setCabinetweight(int v) { m_weight = v; }
    float getCabinetpower() const { return m_power; }
    void setCabinetpower(float v) { m_power = v; }
    int getCabinetPointspace() const { return m_pointSpace; }
    void setCabinetPointspace(int v) { m_pointSpace = v; }
    // Returns a copy, so editing the result changes nothing until it goes back through
    // setCabnetInfo(). The single-value setters above, such as setMakerName() and
    // setCabinetuisize(), do not touch this struct, so the two sets of values can differ.
    StructCabinet getCabnetInfo() const { return m_cabinet; }
    void setCabnetInfo(const StructCabinet &info);

    // The sender settings are independent: setVsenderText() stores a text but does not make the
    // button a sender, and both flags start false. A caller has to set each one it needs.
    void setBIsVsender(bool on) { m_isSender = on; }
    void setVsenderText(const QString &text) { m_senderText = text; }
    bool getIsHasData() const { return m_hasData; }
    void setIsHasData(bool on) { m_hasData = on; }
    void setBVsenderDrag(bool on) { m_senderDrag = on; }
    // This is the class's own flag, separate from QAbstractButton::isDown(); changing one does not
    // change the other.
    bool isPressedFlag() const { return m_pressed; }

    // The drag payloads, built apart from the drag so they can be checked directly.
    QMimeData *createCabinetMimeData() const;
    // The caller owns the result until it passes it to QDrag::setMimeData(), which takes
    // ownership. A caller that only inspects the payload must delete it.
    QMimeData *createSenderMimeData() const;
    QPixmap senderDragPixmap() const;
    // The thumbnail rectangle for the current sizes; null while the size is unset.
    QRect thumbnailRect() const;

signals:
    // The order of arguments matters: uiSize, uiHSize and weight are three neighbouring ints, so a
    // swapped pair still compiles and delivers wrong values.
    void notifyAddCabineModel(QSize size, QString maker, QString name, int uiSize, int uiHSize, int weight,
                              float power, int pointSpace);
    // The struct travels by value, so a receiver can keep it after the button is gone. A queued
    // connection additionally needs StructCabinet registered with Qt's meta-type system.
    void signal_notifyAddBeenTakenCabinetModel(StructCabinet info);
    void signal_notifyChangedPortInfo(StructCabinet info);

protected:
    // QAbstractButton produces pressed(), released() and clicked() in its own press and release
    // handlers, so a path that does not forward the event to the base class emits none of them.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Without mouse tracking, Qt delivers moves only while a mouse button is held; with tracking
    // on, plain hovering arrives here too.
    void mouseMoveEvent(QMouseEvent *event) override;
    // The QEvent parameter is the Qt 5 signature. Qt 6 passes a QEnterEvent, and there the
    // override keyword turns the mismatch into a compile error instead of a handler that is
    // silently not called.
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    // The base paintEvent() draws the style sheet's background and border, so extra painting has
    // to follow it or it ends up underneath.
    void paintEvent(QPaintEvent *event) override;
    // The shortened down text depends on the button's width, so a new width makes the shown text
    // out of date.
    void resizeEvent(QResizeEvent *event) override;

private:
    // Covers kinds 2 and 3 only; AddCabinet_Button, kind 4, gives false despite its name. A new
    // cabinet kind has to be added here as well as to the enum.
    bool isCabinetKind() const { return m_type == Cabinet_Button || m_type == CompactCabinet_Button; }
    void applyRightLabelStyle(bool pressedColour);
    // Shortening has to start from m_strDownText, not from what the label shows: characters
    // already cut could not come back when the button grows wider.
    void showDownText();

    ButtonType m_type = Normal_Button;
    QString m_uncheckedSheet;
    QColor m_checkedBg;
    QColor m_uncheckedBg;
    int m_controlNo = 0;
    bool m_changeMouseStyle = false;
    QVariant m_data;

    QString m_strUpText;
    QString m_strDownText;
    QString m_strUpStyle;
    QString m_leftImgNormal;
    QString m_leftImgPressed;
    QString m_strRightText;
    QString m_strRightBottomText;
    // A default-made QColor is invalid, yet its name() is "#000000". A colour that was not set can
    // thus turn up in a style sheet as black rather than as an error; isValid() tells the two
    // apart.
    QColor m_upLabelTextColor;
    QColor m_downLabelTextColor;
    QColor m_topToBottomNormalBgColor;
    QColor m_topToBottomPressedBgColor;
    int m_topToBottomBorderRadius = 0;
    QColor m_rightLabelTextNormalColor;
    QColor m_rightLabelTextPressedColor;
    QColor m_leftToRightNormalBgColor;
    QColor m_leftToRightPressedBgColor;
    int m_leftToRightBorderRadius = 0;
    QColor m_cabinetNormalBgColor;
    QColor m_cabinetHoverBgColor;
    QColor m_cabinetPressedBgColor;
    QColor m_cabinetNormalFontColor;
    QColor m_cabinetHoverFontColor;
    QColor m_cabinetPressedFontColor;
    QColor m_cabinetHoverBorderColor;
    QColor m_cabinetPressedBorderColor;
    int m_canbinetNormalBorder = 0;
    int m_canbinetHoverBorder = 0;
    int m_canbinetPressedBorder = 0;
    QColor m_activatedNormalBgColor;
    QColor m_activatedHoverBgColor;
    QColor m_activatedPressedBgColor;
    QColor m_activatedDisabledBgColor;
    QColor m_activatedNormalFontColor;
    QColor m_activatedHoverFontColor;
    QColor m_activatedPressedFontColor;
    QColor m_activatedDisabledFontColor;
    int m_activatedBorderRadius = 0;
    QColor m_noActivatedNormalBgColor;
    QColor m_noActivatedHoverBgColor;
    QColor m_noActivatedPressedBgColor;
    QColor m_noActivatedDisabledBgColor;
    QColor m_noActivatedNormalFontColor;
    QColor m_noActivatedHoverFontColor;
    QColor m_noActivatedPressedFontColor;
    QColor m_noActivatedDisabledFontColor;
    int m_noActivatedBorderRadius = 0;
    int m_noActivatedLeftPadding = 0;

    // Zero stands for a size not yet set, so code that divides by a side, for instance to get a
    // ratio, must rule out 0 first.
    int m_cabinetWidth = 0;
    int m_cabinetHeight = 0;
    int m_cabinetCount = 0;
    bool m_drawCount = false;
    // Starts at -1, which no real count can be, so an unset initial count differs from a count of
    // 0; m_cabinetCount starts at 0 and cannot show that difference.
    int m_initCount = -1;
    QString m_makerName;
    QString m_cabinetName;
    int m_uiSize = 50;
    int m_uiHSize = 50;
    int m_weight = 5;
    // As a float this is not equal to the double 0.01, so compare it with another float or with a
    // tolerance.
    float m_power = 0.01f;
    int m_pointSpace = 1;
    StructCabinet m_cabinet;

    bool m_isSender = false;
    QString m_senderText;
    bool m_hasData = false;
    bool m_senderDrag = false;

    bool m_pressed = false;
    // The default (0, 0) is also a real position, the button's top left corner, so this value
    // alone cannot show whether a press took place.
    QPoint m_pressPos;

    // The class declares no destructor and nothing here deletes these labels, so each needs a Qt
    // parent to free it. All five start null, and a button may have only some of them.
    QLabel *m_labelLeft = nullptr;
    QLabel *m_labelRight = nullptr;
    QLabel *m_labelRightBottom = nullptr;
    QLabel *m_upLabel = nullptr;
    QLabel *m_downLabel = nullptr;
};
