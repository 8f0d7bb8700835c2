#include "textpicturefactory.h"

#include "exporttextimage.h"

#include <customwindowbase.h>
#include <mytitlebar.h>

#include <QDebug>
#include <QGuiApplication>
#include <QScreen>

namespace {
// The window of the editor open in the process, if any.
QPointer<CustomWindowBase> g_customWidget;
QPointer<ExportTextImage> g_wdtExportText;

// The canvas leaves room for the window's frame and title.
constexpr int kCanvasMarginX = 20;
constexpr int kCanvasMarginY = 50;
} // namespace

TextPictureFactory::TextPictureFactory(QWidget *parent, QString title, bool singleLine, Config *settings)
    : ITextPictureFactory(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // One editor in the process: the previous one is deleted with its window, not only
    // closed, so opening editors one after another does not pile them up.
    if (g_customWidget)
        delete g_customWidget.data();
    else if (g_wdtExportText)
        delete g_wdtExportText.data();
    g_wdtExportText = nullptr;

    m_editor = new ExportTextImage(settings, singleLine, parent);
    g_wdtExportText = m_editor;
    connect(m_editor, &ExportTextImage::exportTextImage, this, &ITextPictureFactory::signal_exportTextImage);
    if (singleLine) {
        m_editor->setCnavasSize(QSize(kUnlimitedCanvas, kUnlimitedCanvas));
    } else {
        QSize area(1920, 1080);
        if (parent)
            area = parent->size();
        else if (QScreen *screen = QGuiApplication::primaryScreen())
            area = screen->availableSize();
        m_editor->setCnavasSize(QSize(area.width() - kCanvasMarginX, area.height() - kCanvasMarginY));
    }
    m_editor->setFixedSize(600, 350);
    qDebug() << "******start";
    m_window = CustomWindow::CreateCustomWindow(nullptr, m_editor, title, QString(), false);
    g_customWidget = m_window;
    if (m_window) {
        m_window->m_titleBar->setWindowTitleIsMid(true);
        qDebug() << "******step2";
        m_window->updataUiLayout();
        m_window->showNormal();
    }
}

TextPictureFactory::~TextPictureFactory()
{
    // The window holds the editor as its content.
    if (m_window)
        delete m_window.data();
    else if (m_editor)
        delete m_editor.data();
}

void TextPictureFactory::setCnavasSize(QSize size)
{
    if (m_editor)
        m_editor->setCnavasSize(size);
}

void TextPictureFactory::setTotalPixel(int pixels)
{
    if (m_editor)
        m_editor->setTotalPixel(pixels);
}

void TextPictureFactory::setTextInfo(QString text, QFont font, QColor colour)
{
    if (m_editor)
        m_editor->setTextInfo(text, font, colour);
}

void TextPictureFactory::setIsSendARGBimage(bool argb)
{
    if (m_editor)
        m_editor->setIsSendARGBimage(argb);
}

void TextPictureFactory::setOSDtextScreenSize(QSize size)
{
    if (m_editor)
        m_editor->setScreenSize(size);
}
