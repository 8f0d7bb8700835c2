#pragma once

#include "picturecut_global.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <customwindowbase.h>
class PictureCutDLL;

// The entry the tool plug-in uses to cut a picture.
class PICTURECUT_EXPORT IPictureCutFactory : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void setCutApplyImage(QSize const &targetSize, QImage const &image, bool const &applyMode) = 0;

signals:
    void signal_getCutImage(QImage image);
};

// An interface class of the library that nothing derives from.
class PICTURECUT_EXPORT IPictureCutDLL : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Opens the cut panel in a frameless, application-modal window with a title, centred
// over the parent's window, and relays its result. One panel is open in the process
// at a time: a new factory closes the previous window. Each factory owns its panel and
// window and deletes only those.
class PICTURECUT_EXPORT PictureCutFactory : public IPictureCutFactory
{
    Q_OBJECT
public:
    PictureCutFactory(QWidget *parent, QString title);
    ~PictureCutFactory() override;

    void setCutApplyImage(QSize const &targetSize, QImage const &image, bool const &applyMode) override;

    PictureCutDLL *panel() const { return m_panel; }
    CustomWindowBase *window() const { return m_window; }

private:
    QPointer<PictureCutDLL> m_panel;
    QPointer<CustomWindowBase> m_window;
};
