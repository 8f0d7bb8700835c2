#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

class LabelEx;
class QHBoxLayout;
class QLabel;

// One picture row of a ComboBoxEx list: a picture beside an eliding text label. A press
// followed by a release reports the row through showContent.
class LUMEOWIDGETS_EXPORT ComboboxItem : public QWidget
{
    Q_OBJECT
public:
    ComboboxItem(QWidget *parent, QPixmap pixmap, QString text, int index);
    ~ComboboxItem() override;

    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    QString text() const { return m_text; }
    void setText(const QString &text);
    QPixmap pixMap() const { return m_pixMap; }
    void setPixMap(const QPixmap &pixmap) { m_pixMap = pixmap; }
    QColor fontColor() const { return m_fontColor; }
    void setFontColor(const QColor &color);
    // The text the row shows, elided when it did not fit.
    QString shownText() const;

    static QString fromColorToStr(const QColor &color);

signals:
    void showContent(QPixmap pixmap, QString text, int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setTextStyle();

    QLabel *pictureLabel = nullptr;
    LabelEx *textLabel = nullptr;
    QHBoxLayout *rowLayout = nullptr;
    bool pressed = false;
    QPixmap m_pixMap;
    int m_index = 0;
    QString m_text;
    QColor m_fontColor;
};
