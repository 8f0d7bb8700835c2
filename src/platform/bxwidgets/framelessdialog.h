#pragma once

#include "bxwidgets_global.h"

#include <QColor>
#include <QDialog>

class QFrame;
class QPushButton;

namespace Bx {
namespace Widgets {

class TitleBar;

// A frameless dialog: a title bar on top, the caller's content area, a horizontal line
// and a bottom area with OK and Cancel at the right. The OK and Cancel buttons are left
// unconnected for the subclass to wire; the title bar's close button closes the dialog
// (its close event follows).
// GUI thread only.
class BXWIDGETS_EXPORT FramelessDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FramelessDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Re-sets translated texts; empty here.
    virtual void reTranslateUI();

    // Also shown in the title bar. Hides QWidget's setter.
    void setWindowTitle(const QString &title);
    // Sets the layout of the content area (not of the whole dialog). Hides QWidget's setter.
    void setLayout(QLayout *layout);

    void setDialogResizable(bool resizable);
    bool isDialogResizable() const;
    void setDialogtMovable(bool movable);
    bool isDialogMovable() const;
    // Height of the line between content and bottom area; 0 hides it.
    void setHorizontalLineHeight(int height);

    QWidget *contentWidget() const;

    void setOKButtonVisible(bool visible);
    void setCancelButtonVisible(bool visible);
    // Apply sits right of Cancel and stays hidden until asked for.
    void setApplyButtonVisible(bool visible);

    // The background every frameless dialog paints with; a dialog sets it as it is built,
    // to the normal or special colour or one of its own.
    static QColor m_defaultBackgroundColor;
    static QColor m_defaultSpecialBackgroungColor;
    static QColor m_defaultNormalBackgroungColor;

protected:
    // A language change re-sets the dialog's texts through reTranslateUI().
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

    TitleBar *m_titleBar = nullptr;
    QPushButton *m_btnOk = nullptr;
    QPushButton *m_btnCancel = nullptr;
    QWidget *m_bottomWidget = nullptr;
    QPushButton *m_btnApply = nullptr;

private:
    // An OK button nobody else listens to closes the dialog.
    void closeOnUnconnectedOk();
    // The buttons' own texts in the language now loaded; a text a dialog gave a button
    // itself is left to that dialog's reTranslateUI().
    void translateButtons();

    static constexpr int kResizeMargin = 6;

    QWidget *m_contentWidget = nullptr;
    QFrame *m_horizontalLine = nullptr;
    QString m_okText, m_cancelText, m_applyText;
    bool m_resizable = false;
    bool m_resizing = false;
    QPoint m_resizeOrigin;
    QSize m_resizeStartSize;
};

} // namespace Widgets
} // namespace Bx
