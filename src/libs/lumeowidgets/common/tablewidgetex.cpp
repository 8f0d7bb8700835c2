/*
 * Builds the look of a tab widget from its colour and size fields as one style sheet, and
 * optionally gives it closable tabs and an add button in the corner. Clicks on these only become
 * signals; the owner answers by calling addTable or removing the tab. Pages go through addTab,
 * which puts them in a scroll area first when that flag is on.
 */
#include "tablewidgetex.h"

#include <QVariant>

#include "internal/widgetsupport.h"
#include "scrollbarex.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

TableWidgetEx::TableWidgetEx(QWidget *parent, TableWidgetType type, QString title)
    : QTabWidget(parent)
    , m_titleText(std::move(title))
{
    initStyle();
    setIsLoadCornerWidget(type == TableWidget_AddTab);
}

// removeTab takes a page out without deleting it. The add button was made without a parent and is
// deleted here; the pointer is null, and the delete harmless, if no corner widget was loaded.
TableWidgetEx::~TableWidgetEx()
{
    while (count() > 0)
        removeTab(0);
    delete m_addButton;
}

QString TableWidgetEx::fromColorToStr(const QColor &color)
{
    return LumeoWidgetsInternal::colorText(color);
}

// Writes the fields directly instead of using the setters, so the sheet is built once. A later
// call puts back these defaults over any colours and sizes set since.
void TableWidgetEx::initStyle()
{
    m_tabWorkSpaceColor = QColor(69, 69, 69);
    m_fontColor = QColor(210, 210, 210);
    m_fontHoverColor = QColor(210, 210, 210);
    m_fontPressedColor = QColor(210, 210, 210);
    m_tabNomalColor = QColor(52, 52, 52);
    m_tabHoverColor = QColor(69, 69, 69);
    m_tabSelectedColor = QColor(79, 79, 79);
    m_tabPanelWidth = 100;
    m_tabPanelHeight = 30;
    m_leftMargin = 1;
    m_topMargin = 0;
    setTableWidgetStyle();
}

// Rebuilds the whole sheet from the fields. The order of the pieces matters: the tab, hover and
// selected rules are left open, and each following piece starts with the brace that closes the one
// before. Disabled tabs get zero width and height, so they take no room in the bar.
void TableWidgetEx::setTableWidgetStyle()
{
    QString sheet;
    sheet += QStringLiteral("QTabWidget::pane{border:none;background-color:") + fromColorToStr(m_tabWorkSpaceColor)
        + QStringLiteral(";}");
    sheet += QStringLiteral("QTabWidget::tab-bar{left:0px;}QTabBar::tab{background-color:")
        + fromColorToStr(m_tabNomalColor) + QStringLiteral(";color:") + fromColorToStr(m_fontColor)
        + QStringLiteral(";font: SimSun Arial;width:") + QString::number(m_tabPanelWidth) + QStringLiteral("px;height:")
        + QString::number(m_tabPanelHeight) + QStringLiteral("px;margin-left: ") + QString::number(m_leftMargin)
        + QStringLiteral(";margin-top: ") + QString::number(m_topMargin) + QStringLiteral(";");
    sheet += QStringLiteral("}QTabBar::tab:hover{border-color: white;background-color:")
        + fromColorToStr(m_tabHoverColor) + QStringLiteral(";color:") + fromColorToStr(m_fontHoverColor);
    sheet += QStringLiteral(";}QTabBar::tab:selected{border-color: white;background-color:")
        + fromColorToStr(m_tabSelectedColor) + QStringLiteral(";color:") + fromColorToStr(m_fontPressedColor);
    sheet += QStringLiteral(
        ";}QTabBar::tab:!enabled{width:0px; height:0px;}QTabBar::close-button {image: "
        "url(:/Resource/Images/globalResource/tabwidget/tab_closed_normal.png);} QTabBar::close-button:hover {image: "
        "url(:/Resource/Images/globalResource/tabwidget/tab_closed_hover.png);}QTabBar::close-button:pressed {image: "
        "url(:/Resource/Images/globalResource/tabwidget/tab_closed_pressed.png);}QTabBar QToolButton{border:none;}"
        "QTabBar QToolButton::right-arrow {background-color: rgba(0,0,0,1);border-image: "
        "url(:/Resource/Images/globalResource/tabwidget/tab_right_normal.png);}QTabBar QToolButton::left-arrow "
        "{background-color: rgba(0,0,0,1);border-image: "
        "url(:/Resource/Images/globalResource/tabwidget/tab_left_normal.png);}QTabBar::tear{background:transparent;}");
    setStyleSheet(sheet);
}

void TableWidgetEx::setIsLoadCornerWidget(bool load)
{
    // Passing false does not remove a corner widget that is already there.
    if (!load)
        return;
    connect(this, &QTabWidget::tabCloseRequested, this, &TableWidgetEx::on_removeTable);
    setUsesScrollButtons(true);
    setTabsClosable(true);
    m_addButton = new QToolButton;
    m_addButton->setFixedSize(20, 20);
    m_addButton->setProperty("isLumeo", true);
    m_addButton->setProperty("isAddPicture", true);
    connect(m_addButton, &QToolButton::clicked, this, &TableWidgetEx::on_addTable);
    setCornerWidget(m_addButton, Qt::TopRightCorner);
}

void TableWidgetEx::initCornerWidget(TableWidgetType type)
{
    setIsLoadCornerWidget(type == TableWidget_AddTab);
}

void TableWidgetEx::setIsShowAddButton(bool show)
{
    if (m_addButton)
        m_addButton->setVisible(show);
}

int TableWidgetEx::addTab(QWidget *page, const QString &label)
{
    if (!m_bNeedScrollBar)
        return QTabWidget::addTab(page, label);

    // The page must come without a layout of its own, as a widget can hold only one. Callers fill
    // the page through mainLayout().
    m_mainLayout = new QVBoxLayout(page);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);

    // The container becomes the tab's page, so widget(i) returns it and not the page passed in.
    auto *container = new QWidget;
    m_scrollArea = new QScrollArea(container);
    m_scrollArea->setBackgroundRole(QPalette::Base);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidget(page);
    m_scrollArea->setWidgetResizable(true);
    connect(m_scrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this, &TableWidgetEx::on_rangeChanged);
    auto *layout = new QVBoxLayout(container);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scrollArea);
    setScrollStyle();
    return QTabWidget::addTab(container, label);
}

// Needs m_scrollArea to be set, so addTab calls it only after making the area.
void TableWidgetEx::setScrollStyle()
{
    ScrollBarEx vertical(m_scrollArea->verticalScrollBar(), true);
    vertical.setScrollWidth(12);
    vertical.setScrollBarWidth(6);
    vertical.setBorderRadius(3);
    vertical.setVerticalStyle();
    vertical.setScrollColor(QColor(69, 69, 69));

    ScrollBarEx horizontal(m_scrollArea->horizontalScrollBar(), true);
    horizontal.setScrollHeight(12);
    horizontal.setScrollBarHeight(6);
    horizontal.setBorderRadius(3);
    horizontal.setHorizontalStyle();
    horizontal.setScrollColor(QColor(69, 69, 69));
}

int TableWidgetEx::customAddTab(const QString &label)
{
    return addTab(new QWidget, label);
}

// Adds an empty page and selects it. With the title "Page" and m_index 3 the label is "Page 4" and
// m_index becomes 4; first forces the number 1. Closing a tab does not lower m_index, so numbers
// are not handed out again.
void TableWidgetEx::addTable(bool first)
{
    const QString label = m_titleText + QStringLiteral(" ") + QString::number(first ? 1 : m_index + 1);
    addTab(new QWidget, label);
    setCurrentIndex(count() - 1);
    ++m_index;
}

// Does nothing while there are no tabs, so the owner has to add the first one without waiting for
// this signal.
void TableWidgetEx::on_addTable()
{
    if (count() > 0)
        emit notifyAddTable(m_index);
}

void TableWidgetEx::on_removeTable(int index)
{
    emit signals_removeTable(index);
}

// Sets the value to the new maximum, so content added at the bottom scrolls into view.
void TableWidgetEx::on_rangeChanged(int, int max)
{
    if (m_scrollArea)
        m_scrollArea->verticalScrollBar()->setValue(max);
}

void TableWidgetEx::paintEvent(QPaintEvent *event)
{
    QTabWidget::paintEvent(event);
    if (!m_bMovedCornerButton || !m_addButton)
        return;
    // Three tabs with margin 1 and width 100 give x = 3 * 101 + 6 = 309. If the button would not
    // fit there, it keeps its current x. For y, a 30 high bar and a 20 high button give 5.
    int x = count() * (m_leftMargin + m_tabPanelWidth) + 6;
    if (x > width() - m_addButton->width())
        x = m_addButton->x();
    const int y = (m_tabPanelHeight - m_addButton->height()) / 2;
    if (QWidget *corner = cornerWidget(Qt::TopRightCorner))
        corner->move(x, y);
}
