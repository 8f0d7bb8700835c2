/*
 * Declares one button class that covers two layouts, chosen once by the constructor's type. Calls
 * meant for the other layout are accepted and leave its missing labels alone, so callers need not
 * check the type, but the label getters can return null. Colours go into a style sheet as they are
 * set, while the caption width limits wait for the next setStrDownText.
 */
#pragma once

#include <QColor>
#include <QToolButton>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// A tool button with a picture and a caption, either a picture above a caption
// (top-to-bottom) or two pictures side by side (left-to-right), styled from a few
// colours. Internal to the picture tool. GUI thread only.
class BxToolButton : public QToolButton
{
    Q_OBJECT
public:
    // The constructor compares the type with each value, so a new value gets no labels or layout
    // until it has a build method of its own.
    enum ToolButtonType { TopToBottom = 0, LeftToRight = 1 };

    BxToolButton(QWidget *parent, ToolButtonType type);

    // Hides QToolButton's: the shown text is elided to the button's width.
    void setText(const QString &text);
    // Gives the full text. QToolButton::text(), as reached through a base class pointer, gives the
    // elided one, because neither function is virtual.
    QString text() const { return m_text; }

    void setStrDownText(QString text);
    // Ends in "..." when the caption was too wide, as the full caption is not kept.
    QString strDownText() const { return m_strDownText; }
    void setUpLabelImg(QString normal, QString disabled);
    void setBtnEnabled(bool enabled);
    void setLeftLabelImg(QString address);
    void setRightLabelImg(QString address);
    void setLabelRightIsVisible(bool visible);
    QLabel *getLabelRight() const { return m_rightLabel; }
    QLabel *upLabel() const { return m_upLabel; }
    QLabel *downLabel() const { return m_downLabel; }

    void setUpLabelSize(int w, int h);
    void setDownLabelSize(int w, int h);
    void setDownLabelHeight(int h);
    void setTopToBottomBtnVlayoutSpace(int space);
    void setTopToBottomBtnVlayoutMargins(int left, int top, int right, int bottom);
    // These three only store their value; call them before setStrDownText, which computes the
    // button's width from them.
    void setTopToBottomBtnMaxWidth(int w) { m_captionMaxWidth = w; }
    void setTopToBottomBtnMinWidth(int w) { m_captionMinWidth = w; }
    void setTopToBottomBtnBorderWidth(int w) { m_sidePadding = w; }

    QColor downLabelTextColor() const { return m_captionColor; }
    void setDownLabelTextColor(QColor c);
    QColor topToBottomNormalBtnColor() const { return m_normalBg; }
    void setTopToBottomNormalBtnColor(QColor c);
    QColor topToBottomHoverBtnColor() const { return m_hoverBg; }
    void setTopToBottomHoverBtnColor(QColor c);
    QColor topToBottomPressedBtnColor() const { return m_pressedBg; }
    void setTopToBottomPressedBtnColor(QColor c);
    QColor topToBottomDisabledBtnColor() const { return m_disabledBg; }
    void setTopToBottomDisabledBtnColor(QColor c);
    int topToBottomBorderRadius() const { return m_radius; }
    void setTopToBottomBorderRadius(int r);
    QColor topToBottomHoverBtnBorderColor() const { return m_hoverBorder; }
    void setTopToBottomHoverBtnBorderColor(QColor c);
    QColor topToBottomPressedBtnBorderColor() const { return m_pressedBorder; }
    void setTopToBottomPressedBtnBorderColor(QColor c);

    static QString fromColorToStr(QColor c);

private:
    void buildTopToBottom();
    void buildLeftToRight();
    void applyTopToBottomStyle();

    ToolButtonType m_type;
    // These colours are invalid until buildTopToBottom assigns them, so a left-to-right button
    // returns invalid colours from its getters unless they were set.
    QColor m_captionColor;
    QColor m_disabledCaptionColor;
    QColor m_normalBg;
    QColor m_hoverBg;
    QColor m_pressedBg;
    QColor m_disabledBg;
    int m_radius = 0;
    int m_styleBorderWidth = 0;
    QColor m_hoverBorder;
    QColor m_pressedBorder;
    // Created as children of the button, which deletes them; null on a left-to-right button.
    QLabel *m_upLabel = nullptr;
    QLabel *m_downLabel = nullptr;
    QString m_strDownText;
    QVBoxLayout *m_vLayout = nullptr;
    // The last pair given to setUpLabelImg, so that a change of the enabled state can pick again.
    QString m_normalImg;
    QString m_disabledImg;
    QColor m_lrNormalBg;
    QColor m_lrHoverBg;
    QColor m_lrPressedBg;
    QColor m_lrDisabledBg;
    int m_lrRadius = 0;
    // Both are null on a top-to-bottom button.
    QLabel *m_rightLabel = nullptr;
    QLabel *m_leftLabel = nullptr;
    QHBoxLayout *m_hLayout = nullptr;
    // The sizes down to m_pictureHeight are read once, while the top-to-bottom layout is built;
    // changing them later has no effect.
    int m_minWidth = 50;
    int m_minHeight = 70;
    int m_captionHeight = 18;
    int m_pictureWidth = 30;
    int m_pictureHeight = 30;
    // Limits of the caption's own width in pixels. The padding is added on each side, so the
    // defaults give buttons from 60 to 94 wide.
    int m_captionMaxWidth = 84;
    int m_captionMinWidth = 50;
    int m_sidePadding = 5;
    QString m_text;
};
