#pragma once

#include "lumeowidgets_global.h"

#include <QDialog>
#include <QPixmap>
#include <QPoint>

class QFrame;
class QLabel;
class QPushButton;

// The frameless, dark, application-modal message dialog: a caption, an icon beside the
// text, and OK, Cancel and Apply at the right (results 1, 0 and 2). Deletes itself when
// closed. GUI thread only.
class LUMEOWIDGETS_EXPORT CustomMessageBox : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kOverflowStep = 300;
    static constexpr int kWideGrowth = 280;

    CustomMessageBox(QWidget *parent, bool useStyleSheet);

    void setBoxInformation(QString title, QString text, QPixmap icon, bool applyKeepsOpen, bool hideOk,
                           bool hideCancel, bool hideApply, QString applyText, QString okText, QString cancelText);
    bool isUseStyleSheet() const { return m_useStyleSheet; }
    void setIsUseStyleSheet(bool on) { m_useStyleSheet = on; }
    void moveWindow(QWidget *parent);

    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *applyButton() const { return m_applyButton; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *textLabel() const { return m_textLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }

public slots:
    void on_handleOkClicked();
    void on_handleCancelClicked();
    void on_handleApplyClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void createControls();

    QPushButton *m_applyButton = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QFrame *m_contentFrame = nullptr;
    QFrame *m_buttonFrame = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
    bool m_applyKeepsOpen = false;
    QWidget *m_parent;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_topLine = nullptr;
    QLabel *m_bottomLine = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
    bool m_useStyleSheet;
};
