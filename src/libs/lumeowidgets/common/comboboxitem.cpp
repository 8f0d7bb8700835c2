#include "comboboxitem.h"

#include <QVariant>

#include "internal/widgetsupport.h"
#include "labelex.h"

#include <QHBoxLayout>
#include <QLabel>

ComboboxItem::ComboboxItem(QWidget *parent, QPixmap pixmap, QString text, int index)
    : QWidget(parent)
{
    pictureLabel = new QLabel(this);
    m_pixMap = pixmap;
    pictureLabel->setPixmap(pixmap);
    pictureLabel->setFixedSize(pixmap.size());
    pictureLabel->setAttribute(Qt::WA_TranslucentBackground);

    // Elided against the label's size before any layout, as the rows are shown.
    textLabel = new LabelEx(this);
    textLabel->setText(text);

    m_fontColor = QColor(230, 230, 230);
    setTextStyle();
    textLabel->setAttribute(Qt::WA_TranslucentBackground);

    rowLayout = new QHBoxLayout;
    rowLayout->addWidget(pictureLabel);
    rowLayout->addWidget(textLabel);
    rowLayout->setSpacing(5);
    rowLayout->setContentsMargins(5, 5, 5, 5);
    setLayout(rowLayout);

    m_index = index;
    m_text = text;
}

ComboboxItem::~ComboboxItem() = default;

QString ComboboxItem::fromColorToStr(const QColor &color)
{
    return LumeoWidgetsInternal::colorText(color);
}

void ComboboxItem::setText(const QString &text)
{
    m_text = text;
    textLabel->setText(text);
}

QString ComboboxItem::shownText() const
{
    return textLabel->text();
}

void ComboboxItem::setFontColor(const QColor &color)
{
    m_fontColor = color;
    setTextStyle();
}

void ComboboxItem::setTextStyle()
{
    textLabel->setStyleSheet(QStringLiteral("color:") + fromColorToStr(m_fontColor) + QStringLiteral(";"));
}

void ComboboxItem::mousePressEvent(QMouseEvent *)
{
    pressed = true;
}

void ComboboxItem::mouseReleaseEvent(QMouseEvent *)
{
    if (!pressed)
        return;
    emit showContent(m_pixMap, textLabel->text(), m_index);
    pressed = false;
}
