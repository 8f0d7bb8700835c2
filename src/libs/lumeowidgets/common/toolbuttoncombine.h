#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QToolButton>

class QLabel;

// Tab button of the tool strip: a square picture label beside a caption that sizes
// itself between a minimum and a maximum text width. Four looks (normal, hover, press,
// disable); a picture string is a resource path or one of the icon keys "OSD",
// "System", "Setup", which the application style sheet draws by property.
class LUMEOWIDGETS_EXPORT ToolButtonCombine : public QToolButton
{
    Q_OBJECT
public:
    // Any other value gives the plain form without labels.
    enum ToolButtonCombineType : int { ImageInLeft = 0, ImageInRight = 1 };
    // Text widths until the owner sets its own (every owner sets both first).
    static constexpr int kDefaultMinTextWidth = 0;
    static constexpr int kDefaultMaxTextWidth = 200;

    ToolButtonCombine(QWidget *parent, ToolButtonCombineType type, int imageSize);

    void buildUI();
    void buildImageInLeftUI();
    void buildImageInRightUI();

    // These hide QWidget's setters of the same names.
    void setFixedSize(int w, int h);
    void setFixedHeight(int h);
    void setMinimumWidth(int w);
    void setMaximumWidth(int w);
    void setFixImageSize(int size) { m_imageSize = size; }

    QLabel *getLeftImageLabel() const { return m_leftImageLabel; }
    QLabel *getRightImageLabel() const { return m_rightImageLabel; }
    QLabel *getLeftTextLabel() const { return m_leftTextLabel; }
    QLabel *getRightTextLabel() const { return m_rightTextLabel; }

    // Hides QAbstractButton::setText.
    void setText(const QString &text);
    QString text() const { return m_text; }
    void setNormalImageStr(QString str) { m_normalImage = str; }
    void setHoverImageStr(QString str) { m_hoverImage = str; }
    void setPressedImageStr(QString str) { m_pressedImage = str; }
    void setNormalTextColor(QColor c) { m_normalTextColor = c; }
    void setHoverTextColor(QColor c) { m_hoverTextColor = c; }
    void setPressedTextColor(QColor c) { m_pressedTextColor = c; }
    void setIsDisable(bool disabled);
    void setIsPressed(bool pressed);
    bool isPressedLook() const { return m_pressed; }
    bool isDisabledLook() const { return m_disabled; }
    int minimumTextWidth() const { return m_minTextWidth; }
    int maximumTextWidth() const { return m_maxTextWidth; }

    static QString fromColorToStr(const QColor &color);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    bool hasLabels() const { return captionLabel() != nullptr; }
    QLabel *captionLabel() const;
    QLabel *pictureLabel() const;
    void applyLook(const QString &state, const QString &picture);

    QLabel *m_leftImageLabel = nullptr;
    QLabel *m_rightTextLabel = nullptr;
    QLabel *m_leftTextLabel = nullptr;
    QLabel *m_rightImageLabel = nullptr;
    int m_type;
    QString m_text;
    bool m_pressed = false;
    bool m_disabled = false;
    QString m_normalImage;
    QString m_hoverImage;
    QString m_pressedImage;
    QColor m_normalTextColor;
    QColor m_hoverTextColor;
    QColor m_pressedTextColor;
    int m_imageSize;
    int m_spacing = 10;
    int m_maxTextWidth = kDefaultMaxTextWidth;
    int m_minTextWidth = kDefaultMinTextWidth;
};
