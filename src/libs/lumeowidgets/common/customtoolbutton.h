#pragma once

#include "clanguagetranslateframe.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Ui_CustomToolButton;

// Dresses a host push button as a large icon button: a 34 x 34 icon label (drawn by
// the style sheet for a property the owner names) above a caption. Its own pressed,
// released and clicked signals are forwarded to the host, so owners connect to the
// host. Lives as the host's child.
class LUMEOWIDGETS_EXPORT CustomToolButton : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    static constexpr int kCaptionLimit = 100;

    explicit CustomToolButton(QPushButton *host);
    ~CustomToolButton() override;

    void Init(QString text);
    void initStyleUrl(QString url, QString text);
    void initStyleUrlbySevenfold(QString u1, QString u2, QString u3, QString u4, QString u5, QString u6, QString text);
    void setLabelText(QString text);
    void setLabelLenth(int n);
    void setCustomButtonStyleSheet();
    void setIsPressed(bool pressed);
    void setButtonProperty(const char *name);
    QLabel *getIconLabel() const;
    QLabel *captionLabel() const;
    QString caption() const { return m_caption; }

    void reTranslateUI() override;

signals:
    void pressed();
    void released();
    void clicked(bool checked = false);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void sizeToCaption(const QString &text);
    void showCaptionCentred();

    QPushButton *m_host;
    Ui_CustomToolButton *ui;
    QHBoxLayout *m_iconRow = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    bool m_mouseDown = false;
    bool m_pressed = false;
    QString m_styleUrls[6];
    QString m_caption;
};
