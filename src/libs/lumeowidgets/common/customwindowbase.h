#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QMainWindow>

class MyTitleBar;
class QGridLayout;
class QLabel;
class QMenuBar;
class QStatusBar;

// The frameless, dark tool window: title bar, optional separator line and menu bar, the
// user's widget and an optional status bar, a 1-pixel border, maximising to its own
// screen's work area. Closing hides it unless the caller asked for deletion.
class LUMEOWIDGETS_EXPORT CustomWindowBase : public QMainWindow
{
    Q_OBJECT
public:
    static constexpr int kBorder = 1;
    static constexpr int kMaximiseGrowth = 3;

    explicit CustomWindowBase(QWidget *parent = nullptr);

    void setCustomCentralWidget(QWidget *widget);
    QWidget *CustomCentralWidget() const { return m_userWidget; }
    void setCustomMenuBar(QMenuBar *bar);
    void setCustomStatusBar(QStatusBar *bar);
    QMenuBar *CustomMenuBar() const { return m_menuBar; }
    QStatusBar *CustomStatusBar() const { return m_statusBar; }
    void updataUiLayout();
    void updateUi() { updataUiLayout(); }
    void setCustomWindowsTitle(QString title);
    void setCustomWindowsIcon(QString path);
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    void setLineVisible(bool visible);
    void loadStyleSheet(const QString &name);

    QWidget *container() const { return m_CustomCentralWidget; }
    QLabel *separatorLine() const { return m_line; }

    MyTitleBar *m_titleBar = nullptr;

signals:
    void signal_closeWindow();

public slots:
    void onButtonMinClicked();
    void onButtonRestoreClicked();
    void onButtonMaxClicked();
    void onButtonCloseClicked();
    void on_messageChanged(QString msg);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_CustomCentralWidget = nullptr;
    QLabel *m_line = nullptr;
    QMenuBar *m_menuBar = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QGridLayout *m_gridLayout = nullptr;
    QWidget *m_userWidget = nullptr;
    QColor m_backgroundColor = QColor(69, 69, 69);
};

// Wraps a widget in a new frameless window and returns it; the caller shows it.
class LUMEOWIDGETS_EXPORT CustomWindow
{
public:
    static CustomWindowBase *CreateCustomWindow(QWidget *parent, QWidget *widget, QString title, QString unused,
                                                bool withMaximise);
};
