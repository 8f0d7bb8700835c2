#include "picturecutfactory.h"

#include "picturecutdll.h"

#include <customwindowbase.h>
#include <mytitlebar.h>

#include <QGuiApplication>
#include <QScreen>

namespace {
// The window of the panel open in the process, if any.
QPointer<CustomWindowBase> g_cutWindow;
} // namespace

PictureCutFactory::PictureCutFactory(QWidget *parent, QString title)
    : IPictureCutFactory(nullptr)
{
    if (g_cutWindow)
        g_cutWindow->close();
    m_panel = new PictureCutDLL(parent);
    connect(m_panel, &PictureCutDLL::applyCutImage, this, &IPictureCutFactory::signal_getCutImage);
    m_window = CustomWindow::CreateCustomWindow(nullptr, m_panel, title, QString(), false);
    g_cutWindow = m_window;
    if (!m_window)
        return;
    m_window->m_titleBar->setWindowTitleIsMid(true);
    m_window->setWindowModality(Qt::ApplicationModal);
    m_window->showNormal();
    // Centred over the parent's window on the screen, or over the screen without one.
    QRect area;
    if (parent)
        area = QRect(parent->window()->mapToGlobal(QPoint(0, 0)), parent->window()->size());
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    m_window->move(area.x() + (area.width() - m_window->width()) / 2, area.y() + (area.height() - m_window->height()) / 2);
}

PictureCutFactory::~PictureCutFactory()
{
    // The window holds the panel as its content.
    if (m_window)
        delete m_window.data();
    else if (m_panel)
        delete m_panel.data();
}

void PictureCutFactory::setCutApplyImage(QSize const &targetSize, QImage const &image, bool const &applyMode)
{
    if (m_panel)
        m_panel->setCutApplyImage(targetSize, image, applyMode);
}
