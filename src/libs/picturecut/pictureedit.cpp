/*
 * Shows a picture in a label inside a scroll area and lays a PhotoShotDialog over that label for
 * the cut rectangle. setScaledPix stores the picture and the flag, and reLoadPicture rebuilds the
 * label and the overlay from them. There is no overlay before the first reload or while the
 * picture is shown alone, so the rectangle methods test the pointer first. Rectangle changes made
 * in the overlay leave through CutWindowsChangedEvent.
 */
#include "pictureedit.h"

#include "cutdialog.h"
#include "photoshotdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariant>

pictureedit::pictureedit(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("pictureedit"));
    setWindowTitle(tr("Frame"));
    resize(622, 432);
    m_layout = new QGridLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    auto *content = new QWidget();
    m_label = new QLabel(content);
    m_scrollArea->setWidget(content);
    m_layout->addWidget(m_scrollArea);
}

pictureedit::~pictureedit() = default;

void pictureedit::setScaledPix(QImage const &image, bool const &noRectangle)
{
    m_picture = image;
    m_noRectangle = noRectangle;
    reLoadPicture();
}

void pictureedit::loadPicture()
{
    // A null picture leaves the label's earlier pixmap and size as they were.
    if (m_picture.isNull())
        return;
    m_label->resize(m_picture.size());
    m_label->move(0, 0);
    m_label->setPixmap(QPixmap::fromImage(m_picture));
    // The scroll area resizes its content to the viewport, so this minimum is what makes a larger
    // picture scroll instead of being cut off.
    if (QWidget *content = m_scrollArea->widget())
        content->setMinimumSize(m_picture.size());
}

void pictureedit::reLoadPicture()
{
    loadPicture();
    if (m_overlay) {
        m_overlay->close();
        delete m_overlay;
        // Reset before the early return below, which would otherwise leave a dangling pointer for
        // the rectangle methods.
        m_overlay = nullptr;
    }
    if (m_noRectangle)
        return;
    m_overlay = new PhotoShotDialog(m_label);
    connect(m_overlay, &PhotoShotDialog::CutWindowsChanged, this, &pictureedit::om_WindowsChanged);
    m_overlay->show();
}

bool pictureedit::setCutRect(QRect rect)
{
    if (!m_overlay)
        return false;
    m_overlay->cutDialog()->setGeometry(rect);
    m_overlay->update();
    return true;
}

void pictureedit::setCutMinRect(QRect rect)
{
    // No copy of the limit is kept here, so a call made without an overlay has no effect on a
    // later one.
    if (m_overlay)
        m_overlay->setCutMinRect(rect);
}

void pictureedit::setCutMaxRect(QRect rect)
{
    if (m_overlay)
        m_overlay->setCutMaxRect(rect);
}

QRect pictureedit::GetCutRect()
{
    if (m_picture.isNull() || !m_overlay)
        return QRect(QPoint(0, 0), QPoint(0, 0));
    return m_overlay->cutDialog()->geometry();
}

void pictureedit::setWindowsStyle()
{
    for (QScrollBar *bar : {m_scrollArea->horizontalScrollBar(), m_scrollArea->verticalScrollBar()}) {
        bar->setProperty("isLumeo", true);
        bar->setProperty("isLoadImg", true);
    }
}

void pictureedit::om_WindowsChanged(QRect rect) { emit CutWindowsChangedEvent(rect); }
