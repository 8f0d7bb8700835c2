#include "comboboxex.h"

#include <QVariant>

#include "comboboxitem.h"
#include "internal/widgetsupport.h"
#include "scrollbarex.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyleFactory>

namespace {

// One "windows" style shared by every combo box and owned by the application, so it
// outlives the boxes that use it and is freed once.
QStyle *sharedWindowsStyle()
{
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("windows"));
        if (style && QCoreApplication::instance())
            style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace

ComboBoxEx::ComboBoxEx(QWidget *parent, QString normalArrow, QString downArrow, QString disabledArrow,
                       bool outerStyleArg, bool splitDropDownArg)
    : QComboBox(parent)
    , bgCurrentItemColor(31, 31, 31)
    , bgHoverItemColor(31, 31, 31)
    , bgPressedItemColor(31, 31, 31)
    , bgListViewItemColor(31, 31, 31)
    , selectionBgColor(226, 100, 12)
    , borderNormalColor(11, 11, 11)
    , borderHoverColor(153, 153, 153)
    , borderPressedColor(226, 100, 12)
    , disabledBorderColor(29, 29, 32)
    , disabledBgColor(43, 43, 43)
    , normalFontColor(230, 230, 230)
    , hoverFontColor(255, 255, 255)
    , pressedFontColor(255, 255, 255)
    , disabledFontColor(86, 86, 86)
    , fontColor(230, 230, 230)
    , normalArrowImage(QStringLiteral(":/Resource/Images/globalResource/combBox/combBox_normal.png"))
    , downArrowImage(QStringLiteral(":/Resource/Images/globalResource/combBox/combBox_down.png"))
    , disabledArrowImage(QStringLiteral(":/Resource/Images/globalResource/combBox/combBox_disabled.png"))
{
    if (!normalArrow.isNull())
        normalArrowImage = normalArrow;
    if (!downArrow.isNull())
        downArrowImage = downArrow;
    if (!disabledArrow.isNull())
        disabledArrowImage = disabledArrow;
    outerStyle = outerStyleArg;
    splitDropDown = splitDropDownArg;
    setEditable(false);
    if (QStyle *style = sharedWindowsStyle())
        setStyle(style);
    setControlStyleSheet();
    setView(new QListView);
    connect(this, SIGNAL(currentIndexChanged(const QString &)), this, SLOT(slot_showTooltip(const QString &)));
    setVerticalScrollBarStyle();
}

ComboBoxEx::~ComboBoxEx()
{
    if (pListWidget) {
        for (QListWidgetItem *item : qAsConst(widgetItemList))
            delete pListWidget->itemWidget(item);
    }
    widgetItemList.clear();
}

QString ComboBoxEx::fromColorToStr(const QColor &color)
{
    return LumeoWidgetsInternal::colorText(color);
}

QString ComboBoxEx::normalSheet(bool split) const
{
    const auto c = [](const QColor &color) { return fromColorToStr(color); };
    const auto n = [](int v) { return QString::number(v); };
    QString s;
    s += (split ? QStringLiteral("QComboBox{combobox-popup: 0;border:") : QStringLiteral("QComboBox{border:"))
        + n(borderWidth) + QStringLiteral("px solid ") + c(borderNormalColor) + QStringLiteral(";border-radius:")
        + n(borderRadius) + QStringLiteral("px;background:") + c(bgCurrentItemColor)
        + QStringLiteral(";padding-left: 8px;color:") + c(normalFontColor) + QStringLiteral(";}");
    s += QStringLiteral("QComboBox:hover{border:") + n(borderHoverWidth) + QStringLiteral("px solid ")
        + c(borderHoverColor) + QStringLiteral(";background:") + c(bgHoverItemColor)
        + QStringLiteral(";padding-left: 8px;color:") + c(hoverFontColor) + QStringLiteral(";}");
    s += QStringLiteral("QComboBox:checked{border:") + n(borderPressedWidth) + QStringLiteral("px solid ")
        + c(borderPressedColor) + QStringLiteral(";background:") + c(bgPressedItemColor)
        + QStringLiteral(";padding-left: 8px;color:") + c(pressedFontColor) + QStringLiteral(";}");
    s += QStringLiteral("QComboBox:disabled{border:") + n(borderWidth) + QStringLiteral("px solid ")
        + c(disabledBorderColor) + QStringLiteral(";background:") + c(disabledBgColor) + QStringLiteral(";color:")
        + c(disabledFontColor) + QStringLiteral(";}");
    s += QStringLiteral("QComboBox QAbstractItemView{background:") + c(bgListViewItemColor)
        + QStringLiteral(";border:1px solid") + c(borderHoverColor) + QStringLiteral(";outline:none;}");
    s += QStringLiteral("QComboBox QAbstractItemView::item{height:") + n(itemHeight)
        + QStringLiteral("px;padding-left: 6px;selection-background-color:") + c(selectionBgColor)
        + QStringLiteral(";}");
    s += QStringLiteral("QComboBox::down-arrow{image:url(") + normalArrowImage
        + QStringLiteral(");subcontrol-position:right;subcontrol-origin: padding;}");
    s += QStringLiteral("QComboBox::down-arrow:disabled{image:url(") + disabledArrowImage + QStringLiteral(");}");
    s += QStringLiteral("QComboBox::down-arrow:on{image:url(") + downArrowImage + QStringLiteral(");}");
    if (split) {
        s += QStringLiteral("QComboBox::drop-down:disabled{border-left:1px solid rgb(29,29,32);width:22px;}"
                            "QComboBox::drop-down{border-left:1px solid black;width:22px;}");
        s += QStringLiteral("QListView{min-width:") + n(listViewWidth) + QStringLiteral("px;}");
    } else {
        s += QStringLiteral("QComboBox::drop-down{border:0px;min-width: ") + n(itemWidth) + QStringLiteral("px;}");
        s += QStringLiteral("QListView{min-width:") + n(listViewWidth) + QStringLiteral("px;border:none;}");
    }
    s += QStringLiteral("QListView::item{background:") + c(bgListViewItemColor) + QStringLiteral(";}");
    s += QStringLiteral("QListView::item:hover{background:") + c(selectionBgColor) + QStringLiteral(";}");
    s += QStringLiteral("QListView::item:disabled{color:#565656}");
    return s;
}

void ComboBoxEx::setControlStyleSheet()
{
    const QString sheet = normalSheet(splitDropDown);
    if (outerStyle) {
        setStyleSheet(QStringLiteral("QListView{min-width:") + QString::number(listViewWidth) + QStringLiteral("px;}"));
        return;
    }
    setStyleSheet(sheet);
    splitDropDown = false;
}

void ComboBoxEx::setVerticalScrollBarStyle()
{
    ScrollBarEx styler(view()->verticalScrollBar(), true);
    styler.setVerticalStyle();
}

void ComboBoxEx::setIsChangeImg(bool on)
{
    isChangeImg = on;
    update();
}

void ComboBoxEx::setDefaultPixMap(QPixmap pixmap, int x, int y)
{
    defaultPixMap = pixmap;
    defaultPixMapX = x;
    defaultPixMapY = y;
    update();
}

void ComboBoxEx::chooseDefaultPixMap()
{
    defaultPixMap = isEnabled() ? normalPixMap : disabledPixMap;
    update();
}

void ComboBoxEx::setNormalAndDisabledPixMap(QPixmap normal, QPixmap disabled)
{
    normalPixMap = normal;
    disabledPixMap = disabled;
    chooseDefaultPixMap();
}

void ComboBoxEx::setComboxEnabled(bool enabled)
{
    setEnabled(enabled);
    chooseDefaultPixMap();
}

void ComboBoxEx::addImageItem(QString picturePath, QString text)
{
    if (!pListWidget) {
        pListWidget = new QListWidget(this);
        setModel(pListWidget->model());
        setView(pListWidget);
    }
    QPixmap pixmap(picturePath);
    if (!outerStyle)
        pixmap = pixmap.scaled(30, 18, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    itemHeight = pixmap.height() + 3;

    auto *row = new ComboboxItem(this, pixmap, text, pListWidget->count());
    row->setFontColor(fontColor);
    connect(row, SIGNAL(showContent(QPixmap, QString, int)), this, SLOT(onShowContent(QPixmap, QString, int)));

    auto *entry = new QListWidgetItem(pListWidget);
    widgetItemList.append(entry);
    pListWidget->setItemWidget(entry, row);

    imageItemMode = !isChangeImg;
    setControlStyleSheet();
}

QString ComboBoxEx::getItemText(int index) const
{
    if (!pListWidget || index < 0 || index >= widgetItemList.size())
        return QString();
    auto *row = qobject_cast<ComboboxItem *>(pListWidget->itemWidget(widgetItemList.at(index)));
    return row ? row->text() : QString();
}

QString ComboBoxEx::getText() const
{
    return m_currentText;
}

void ComboBoxEx::setCurrentIndex(int index)
{
    QComboBox::setCurrentIndex(index);
    if (!pListWidget)
        return;
    if (pListWidget->count() > 0 && index >= 0 && index < widgetItemList.size()) {
        if (auto *row = qobject_cast<ComboboxItem *>(pListWidget->itemWidget(widgetItemList.at(index)))) {
            currentPixMap = row->pixMap();
            m_currentText = row->text();
        }
    }
    emit signal_clickedItem(index);
    hidePopup();
}

void ComboBoxEx::clear()
{
    while (!widgetItemList.isEmpty())
        delete widgetItemList.takeFirst();
    QComboBox::clear();
}

void ComboBoxEx::removeItem(int index)
{
    // The list widget deletes the entry of a removed row; forget it first.
    if (pListWidget && index >= 0 && index < widgetItemList.size())
        widgetItemList.removeAt(index);
    QComboBox::removeItem(index);
}

void ComboBoxEx::onShowContent(QPixmap pixmap, QString text, int index)
{
    currentPixMap = pixmap;
    // The row reports the text as it shows it, elided where it did not fit.
    m_currentText = text;
    emit signal_clickedItem(index);
    hidePopup();
}

void ComboBoxEx::slot_showTooltip(const QString &strData)
{
    if (imageItemMode)
        return;
    const int textWidth = QFontMetrics(font()).horizontalAdvance(strData);
    setToolTip(textWidth > width() - 20 ? strData : QString());
}

void ComboBoxEx::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit editingFinished(QComboBox::currentText());
    QComboBox::keyPressEvent(event);
}

void ComboBoxEx::focusOutEvent(QFocusEvent *event)
{
    emit editingFinished(QComboBox::currentText());
    QComboBox::focusOutEvent(event);
}

void ComboBoxEx::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    QPainter painter(this);
    if (isChangeImg) {
        painter.drawPixmap(QRect(defaultPixMapX, defaultPixMapY, defaultPixMap.width() / 2, defaultPixMap.height() / 2),
                           defaultPixMap);
        return;
    }
    if (!imageItemMode)
        return;
    painter.drawPixmap(9, (height() - currentPixMap.height()) / 2 + 1, currentPixMap);
    if (isDrawText) {
        const int fontHeight = QFontMetrics(font()).height();
        painter.drawText(currentPixMap.width() + 8, (height() + fontHeight) / 2 - 4, m_currentText);
    }
}
