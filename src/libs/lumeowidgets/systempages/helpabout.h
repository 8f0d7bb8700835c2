#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QString>

class CLabelContextMenu;
class NeutralSetDialog;
class QLabel;
class QTimer;
class QToolButton;

// The about dialog: logo, name, version, a text from the caller, the licence link and
// the copyright line. Typing the access code opens the device branding dialog.
class LUMEOWIDGETS_EXPORT helpAbout : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    static constexpr int kCodeWindowMs = 20000;

    explicit helpAbout(QWidget *parent = nullptr);
    ~helpAbout() override;

    void setCloseButtonIcon(QIcon icon);
    void setAppNameVersions(QString name, QString version);
    void setAppLogoPixmap(QPixmap logo);
    void setContent(QString content, QString linkCaption, QString language, QString copyright);

    // The licence link for a program folder and page, fully encoded and escaped.
    static QString licenceUrl(const QString &folder, const QString &page);
    static QString licenceLinkText(const QString &folder, const QString &page, const QString &caption);

    QString linkText() const { return m_linkText; }
    CLabelContextMenu *linkLabel() const { return m_linkLabel; }
    NeutralSetDialog *neutralDialog() const { return m_neutralDialog; }
    QTimer *keyTimer() const { return m_keyTimer; }
    QLabel *logoLabel() const { return m_logoLabel; }

signals:
    void signal_uploadCustomHelp(QString imagePath, QByteArray modelName);

public slots:
    void slot_btnNeutral();
    // Opens the licence link with the program this computer has for it, or says there is none.
    void openLink(const QString &link);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_appName = QStringLiteral("Lumeo");
    QString m_appVersion = QStringLiteral("V3.0.0.0");
    QString m_linkText;
    QToolButton *m_closeButton = nullptr;
    NeutralSetDialog *m_neutralDialog = nullptr;
    QString m_keyBuffer;
    QTimer *m_keyTimer = nullptr;
    QLabel *m_logoLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    CLabelContextMenu *m_linkLabel = nullptr;
    QLabel *m_copyrightLabel = nullptr;
};
