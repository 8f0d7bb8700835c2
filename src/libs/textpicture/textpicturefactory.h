#pragma once

#include "textpicture_global.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QSize>
#include <QWidget>

class Config;
#include <customwindowbase.h>
class ExportTextImage;

// The entry of the text-to-picture editor.
class TEXTPICTURE_EXPORT ITextPictureFactory : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void setCnavasSize(QSize size) = 0;

signals:
    // The picture belongs to the editor and lives only while the signal is delivered:
    // receivers connect directly (the default within the GUI thread) and copy it.
    void signal_exportTextImage(QImage *image, QColor colour, QFont font, QString text);
};

// Builds the editor and shows it at once in a frameless, window-modal window. One
// editor exists in the process at a time: a new factory deletes the window and editor
// of the previous one. Each factory owns its editor and window and deletes only those
// still there. The
// settings are read (and the recent files updated) while the constructor runs only.
class TEXTPICTURE_EXPORT TextPictureFactory : public ITextPictureFactory
{
    Q_OBJECT
public:
    // The canvas of single-line texts, which the picture's width does not limit.
    static constexpr int kUnlimitedCanvas = 999999;

    TextPictureFactory(QWidget *parent, QString title, bool singleLine, Config *settings);
    ~TextPictureFactory() override;

    void setCnavasSize(QSize size) override;
    void setTotalPixel(int pixels);
    void setTextInfo(QString text, QFont font, QColor colour);
    void setIsSendARGBimage(bool argb);
    void setOSDtextScreenSize(QSize size);

    ExportTextImage *editor() const { return m_editor; }
    CustomWindowBase *window() const { return m_window; }

private:
    QPointer<ExportTextImage> m_editor;
    QPointer<CustomWindowBase> m_window;
};
