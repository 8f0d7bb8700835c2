/*
 * Builds a frameless main window and places its parts by hand instead of through QMainWindow's own
 * areas. updataUiLayout() is the centre: the constructor, setCustomCentralWidget() and the two bar
 * setters end in it, and it derives the window size from the user's widget. The title bar's
 * signals lead to the slots for minimising, restoring, maximising and closing, which work on plain
 * geometry rather than Qt's maximised state. An event filter turns the closing of the user's
 * widget into the closing of the window.
 */
#include "customwindowbase.h"

#include <QVariant>

#include "internal/widgetsupport.h"
#include "lumeoresource.h"
#include "mytitlebar.h"

#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

CustomWindowBase::CustomWindowBase(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    m_titleBar = new MyTitleBar(this);
    m_titleBar->move(1, 1);
    // Equal limits fix the height, which updataUiLayout() reads to find the top of the content.
    m_titleBar->setMinimumHeight(MyTitleBar::kHeight);
    m_titleBar->setMaximumHeight(MyTitleBar::kHeight);
    connect(m_titleBar, &MyTitleBar::signalButtonMinClicked, this, &CustomWindowBase::onButtonMinClicked);
    connect(m_titleBar, &MyTitleBar::signalButtonRestoreClicked, this, &CustomWindowBase::onButtonRestoreClicked);
    connect(m_titleBar, &MyTitleBar::signalButtonMaxClicked, this, &CustomWindowBase::onButtonMaxClicked);
    connect(m_titleBar, &MyTitleBar::signalButtonCloseClicked, this, &CustomWindowBase::onButtonCloseClicked);

    m_line = new QLabel(this);
    m_line->setObjectName(QStringLiteral("titleBottomLine"));
    m_line->setText(QString());
    m_line->hide();
    m_menuBar = new QMenuBar(this);
    m_menuBar->hide();
    m_statusBar = new QStatusBar(this);
    m_statusBar->setSizeGripEnabled(false);
    m_statusBar->hide();
    connect(m_statusBar, &QStatusBar::messageChanged, this, &CustomWindowBase::on_messageChanged);
    m_CustomCentralWidget = new QWidget(this);
    m_gridLayout = new QGridLayout(m_CustomCentralWidget);
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    // Runs after the children exist because it uses the title bar, line and container without null
    // checks.
    updataUiLayout();
    installEventFilter(this);
}

// The widget must not be null. It becomes a child of the container, and its current size decides
// the size of the window.
void CustomWindowBase::setCustomCentralWidget(QWidget *widget)
{
    m_userWidget = widget;
    widget->setParent(m_CustomCentralWidget);
    widget->installEventFilter(this);
    // Deleting a layout item frees the wrapper, not the widget it held.
    while (QLayoutItem *item = m_gridLayout->takeAt(0))
        delete item;
    m_gridLayout->addWidget(widget, 0, 0, 1, 1);
    updataUiLayout();
}

// A different, non-null bar deletes the old one; null just drops the old one from the layout. The
// bar is not reparented here, so its position fits only if it is already a child of this window.
void CustomWindowBase::setCustomMenuBar(QMenuBar *bar)
{
    if (m_menuBar && bar && m_menuBar != bar)
        delete m_menuBar;
    m_menuBar = bar;
    updataUiLayout();
}

void CustomWindowBase::setCustomStatusBar(QStatusBar *bar)
{
    if (m_statusBar && bar && m_statusBar != bar)
        delete m_statusBar;
    m_statusBar = bar;
    updataUiLayout();
}

void CustomWindowBase::updataUiLayout()
{
    qCDebug(lcLumeoWidgets) << "******this" << this;
    qCDebug(lcLumeoWidgets) << "******m_userWidget" << m_userWidget;
    qCDebug(lcLumeoWidgets) << "******m_CustomCentralWidget" << m_CustomCentralWidget;
    // isHidden() and not isVisible(): before the window is shown its children are not visible, yet
    // a bar that was asked to show must already get its space.
    const int menuHeight = m_menuBar && !m_menuBar->isHidden() ? m_menuBar->height() : 0;
    const int statusHeight = m_statusBar && !m_statusBar->isHidden() ? m_statusBar->height() : 0;
    const int top = m_titleBar->height() + 1;
    // With a title bar 40 high, no bars and a user widget of 400 x 300, top is 41, the window
    // becomes 402 x 343 and the container gets 400 x 300 at (1, 41).
    if (m_userWidget && m_CustomCentralWidget) {
        // The window size follows from the user widget directly: growing by differences
        // would start from Qt's 640 x 480 default size of an unshown window.
        resize(m_userWidget->width() + 2 * kBorder, top + menuHeight + m_userWidget->height() + statusHeight + 2);
    }
    if (parentWidget())
        move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    else if (const QScreen *screen = QGuiApplication::primaryScreen())
        move((screen->availableGeometry().width() - width()) / 2, (screen->availableGeometry().height() - height()) / 2);
    m_titleBar->resize(width() - 2, m_titleBar->height());
    if (!m_line->isHidden())
        m_line->setGeometry(0, m_titleBar->height(), width(), 1);
    int y = top;
    if (m_menuBar) {
        m_menuBar->move(0, y);
        y += menuHeight;
    }
    if (m_statusBar)
        m_statusBar->move(0, height() - statusHeight);
    m_CustomCentralWidget->setGeometry(1, y, width() - 2, height() - y - statusHeight - 2);
}

void CustomWindowBase::setCustomWindowsTitle(QString title)
{
    m_titleBar->setTitleContent(title);
}

void CustomWindowBase::setCustomWindowsIcon(QString path)
{
    m_titleBar->setTitleIcon(path);
    setWindowIcon(QIcon(path));
}

// Does not lay out again, so a newly shown line gets its geometry at the next updataUiLayout().
void CustomWindowBase::setLineVisible(bool visible)
{
    m_line->setVisible(visible);
}

void CustomWindowBase::loadStyleSheet(const QString &name)
{
    const QString sheet =
        LumeoResource::readStyleResource(QStringLiteral(":/Resources/") + name + QStringLiteral(".css"));
    // Appends to the present sheet, so loading a name twice repeats its rules; a null text changes
    // nothing.
    if (!sheet.isNull())
        setStyleSheet(styleSheet() + sheet);
}

void CustomWindowBase::onButtonMinClicked()
{
    // Qt::Tool is made of several bits that Qt::Dialog partly shares, so the whole mask has to
    // match.
    if ((windowFlags() & Qt::Tool) == Qt::Tool)
        hide();
    else
        showMinimized();
}

void CustomWindowBase::onButtonRestoreClicked()
{
    QPoint pos;
    QSize size;
    m_titleBar->getRestoreInfo(pos, size);
    setGeometry(QRect(pos, size));
}

void CustomWindowBase::onButtonMaxClicked()
{
    // Saved before the geometry changes, or onButtonRestoreClicked() would return to the maximised
    // size.
    m_titleBar->saveRestoreInfo(pos(), size());
    // The window's own screen: maximising must not jump to the primary monitor.
    QScreen *own = windowHandle() ? windowHandle()->screen() : screen();
    if (!own)
        own = QGuiApplication::primaryScreen();
    if (!own)
        return;
    // Each edge goes 3 pixels past the work area: 1920 x 1040 at (0, 0) becomes 1926 x 1046 at
    // (-3, -3).
    const int g = kMaximiseGrowth;
    setGeometry(own->availableGeometry().adjusted(-g, -g, g, g));
}

void CustomWindowBase::onButtonCloseClicked()
{
    emit signal_closeWindow();
    close();
}

void CustomWindowBase::on_messageChanged(QString)
{
}

bool CustomWindowBase::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close:
        // A user widget that closes itself closes its window.
        emit signal_closeWindow();
        close();
        break;
    case QEvent::Resize:
        qCDebug(lcLumeoWidgets) << "eventFilter this" << this;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CustomWindowBase::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(8, 7, 12), 1));
    // A 1-pixel pen paints one column and row beyond the given size, hence the minus 1.
    painter.drawRect(0, 0, width() - 1, height() - 1);
    QMainWindow::paintEvent(event);
}

CustomWindowBase *CustomWindow::CreateCustomWindow(QWidget *parent, QWidget *widget, QString title, QString,
                                                   bool withMaximise)
{
    auto *window = new CustomWindowBase(parent);
    window->m_titleBar->setTitleContent(title);
    // Must precede setCustomCentralWidget(), whose layout pass skips a hidden line.
    window->setLineVisible(true);
    window->m_titleBar->setButtonType(withMaximise ? MyTitleBar::MIN_MAX_BUTTON : MyTitleBar::ONLY_CLOSE_BUTTON);
    // The Qt::Dialog type makes this a top-level window even with a parent; the constructor's
    // flags carry no window type.
    window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    window->setWindowModality(Qt::WindowModal);
    window->resize(widget->width(), widget->height() + window->m_titleBar->height());
    qCDebug(lcLumeoWidgets) << "******step1";
    window->setCustomCentralWidget(widget);
    return window;
}
