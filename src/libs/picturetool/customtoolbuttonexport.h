#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A frame laid over a push button showing an icon and an elided caption; its mouse
// gestures are re-emitted as the button's pressed, released and clicked. The frame's
// Qt parent is the button. Internal to the picture tool. GUI thread only.
class CustomToolButtonExport : public QFrame
{
    Q_OBJECT
public:
    explicit CustomToolButtonExport(QPushButton *button);

    void Init(QString text);
    void initStyleUrl(QString address, QString text);
    void initStyleUrlbySevenfold(QString iconAddress, QString a2, QString a3, QString a4, QString a5, QString a6,
                                 QString text);
    void setCustomButtonStyleSheet();
    QLabel *getIconLabel() const { return m_iconLabel; }
    QLabel *textLabel() const { return m_textLabel; }
    void setLabelText(QString text);
    void setIsPressed(bool pressed);
    void setButtonProperty(const char *name);
    virtual void reTranslateUI();

    QString caption() const { return m_caption; }
    int hoverState() const { return m_hoverState; }

signals:
    void pressed();
    void released();
    void clicked(bool checked);
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyCaptionWidth(const QString &text);
    void handlePress();
    void handleRelease();

    int m_hoverState = 0;
    QLabel *m_textLabel = nullptr;
    QLabel *m_iconLabel = nullptr;
    bool m_isPressed = false;
    bool m_pressMark = false;
    QString m_iconStyle;
    QString m_addresses[5];
    QString m_caption;
    QHBoxLayout *m_iconRow = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QPushButton *m_button = nullptr;
};
