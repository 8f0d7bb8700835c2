/*
 * Builds the about dialog in code and handles its two ways out: the licence link and a typed
 * access code. The constructor lays out every label and prepares a first link, and the setters
 * later replace texts, logo and link. Key presses collect in a buffer that a timer empties; once
 * its tail equals the code, the branding dialog opens for the first selected device, if that
 * device qualifies. That dialog is made on first use, kept for later calls and deleted with this
 * one, and its upload signal is passed on as a signal of this class.
 */
#include "helpabout.h"

#include "accesscodes.h"
#include "clabelcontextmenu.h"
#include "neutralsetdialog.h"
#include "titlebar.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Both pages start with a slash because they are appended directly to a folder that has none at
// its end.
const char *const kEnglishPage = "/Agreement/LicenseAgreement.html";
const char *const kChinesePage = "/Agreement/LicenseAgreement-Ch.html";
const char *const kCopyright = "Copyright © Orinfield. All rights reserved.";

// The object name lets a style sheet or findChild pick out the label; the parent owns it.
QLabel *namedLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

QString helpAbout::licenceUrl(const QString &folder, const QString &page)
{
    return QUrl::fromLocalFile(folder + page).toString(QUrl::FullyEncoded);
}

// Both values go in through one two-argument arg(), which does not scan inserted text again, so
// percent codes in the address cannot be taken for place markers. Escaping turns an "&" in the
// folder into "&amp;" and keeps a "<" in the caption from starting a tag.
QString helpAbout::licenceLinkText(const QString &folder, const QString &page, const QString &caption)
{
    return QStringLiteral("<a style='color:rgb(66,145,240);font-size:14px;margin:0px 50px 0px 0px;' href=\"%1\">%2</a>")
        .arg(licenceUrl(folder, page).toHtmlEscaped(), caption.toHtmlEscaped());
}

helpAbout::helpAbout(QWidget *parent)
    : FramelessDialog(parent)
{
    setFixedSize(500, 400);
    setObjectName(QStringLiteral("HelpAbout"));
    m_btnOk->hide();
    m_btnCancel->hide();
    m_titleBar->setFixedHeight(25);
    m_titleBar->setTitleButtonVisible(Bx::Widgets::TitleBar::MenuButton, false);
    m_titleBar->setObjectName(QStringLiteral("TitleBar"));
    m_closeButton = m_titleBar->titleButton(Bx::Widgets::TitleBar::CloseButton);
    if (m_btnCancel)
        m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(10, 0, 0, 0);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;

    const QString folder = QCoreApplication::applicationDirPath();
    // The layouts are created without a parent. Each gets its owner when it is added to an outer
    // one, and setLayout at the end ties the whole tree to the dialog.
    auto *main = new QVBoxLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    QLabel *line = namedLabel(this, "LineLabel");
    line->setFixedHeight(2);
    main->addWidget(line);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(20, 10, 20, 2);
    body->setSpacing(0);
    auto *headerBox = new QVBoxLayout;
    headerBox->setContentsMargins(0, 0, 0, 5);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    m_logoLabel = namedLabel(this, "AppLogoLabel");
    m_logoLabel->setFixedSize(56, 56);
    // Quoted, so a folder with parentheses or spaces still names the file.
    m_logoLabel->setStyleSheet(QStringLiteral("border-image:url(\"%1\");")
                                   .arg(QString(folder + QStringLiteral("/loading/lumeo.ico"))
                                            .replace(QLatin1Char('\\'), QLatin1Char('/'))
                                            .replace(QLatin1Char('"'), QStringLiteral("\\\""))));
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(20, 0, 0, 0);
    texts->setSpacing(0);
    m_nameLabel = namedLabel(this, "AppNameLabel");
    m_nameLabel->setText(QStringLiteral("Lumeo"));
    QFont nameFont(QStringLiteral("Microsoft YaHei"), 25);
    nameFont.setBold(true);
    m_nameLabel->setFont(nameFont);
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_nameLabel->setFixedSize(300, 36);
    m_versionLabel = namedLabel(this, "AppVersionLabel");
    m_versionLabel->setText(QStringLiteral("3.0.0.1"));
    QFont versionFont(QStringLiteral("Microsoft YaHei"), 12);
    versionFont.setBold(true);
    m_versionLabel->setFont(versionFont);
    m_versionLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_versionLabel->setFixedSize(300, 20);
    m_versionLabel->setProperty("isLumeo", true);
    m_versionLabel->setProperty("isWhiteLabel", true);
    texts->addWidget(m_nameLabel);
    texts->addWidget(m_versionLabel);
    header->addWidget(m_logoLabel);
    header->addLayout(texts);
    header->addStretch();
    headerBox->addLayout(header);
    body->addLayout(headerBox);
    QLabel *top = namedLabel(this, "TopHLineLabel");
    top->setFixedHeight(2);
    body->addWidget(top);
    m_contentLabel = namedLabel(this, "ContentLabel");
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft);
    m_contentLabel->setFixedSize(400, 250);
    body->addWidget(m_contentLabel);
    auto *linkRow = new QHBoxLayout;
    linkRow->setContentsMargins(0, 0, 0, 0);
    m_linkLabel = new CLabelContextMenu(this);
    m_linkLabel->setObjectName(QStringLiteral("LinkLabel"));
    // Start with the English page, so a link exists before setContent is called. The text is kept
    // in a member because setContent shows it again for a language it has no page for.
    m_linkText = licenceLinkText(folder, QString::fromLatin1(kEnglishPage), tr("查看许可协议"));
    m_linkLabel->setText(m_linkText);
    // Opened here, not by the label: a computer without a program for the page is told so.
    m_linkLabel->setOpenExternalLinks(false);
    // These flags make the link react to mouse and keyboard without making the label's text
    // selectable.
    m_linkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(m_linkLabel, &QLabel::linkActivated, this, &helpAbout::openLink);
    m_linkLabel->setFixedHeight(25);
    m_linkLabel->setAlignment(Qt::AlignLeft);
    linkRow->addWidget(m_linkLabel);
    linkRow->addStretch();
    body->addLayout(linkRow);
    QLabel *bottom = namedLabel(this, "BoomtHLineLabel");
    bottom->setFixedHeight(2);
    body->addWidget(bottom);
    auto *copyrightRow = new QHBoxLayout;
    copyrightRow->setContentsMargins(0, 10, 0, 10);
    m_copyrightLabel = namedLabel(this, "CopyringLabel");
    m_copyrightLabel->setProperty("isLumeo", true);
    m_copyrightLabel->setProperty("isWhiteLabel", true);
    m_copyrightLabel->setText(QString::fromUtf8(kCopyright));
    copyrightRow->addWidget(m_copyrightLabel);
    body->addLayout(copyrightRow);
    main->addLayout(body);
    setLayout(main);

    // The interval is given at each start in keyPressEvent. The timer is not single-shot, so once
    // started it goes on emptying the buffer at every interval.
    m_keyTimer = new QTimer(this);
    connect(m_keyTimer, &QTimer::timeout, this, [this] { m_keyBuffer.clear(); });
}

// If the branding dialog was never opened the pointer is still null, and the delete does nothing.
helpAbout::~helpAbout()
{
    // Top-level without a parent; it goes with the about dialog that made it.
    delete m_neutralDialog;
}

void helpAbout::setCloseButtonIcon(QIcon icon)
{
    if (m_closeButton)
        m_closeButton->setIcon(icon);
}

void helpAbout::setAppNameVersions(QString name, QString version)
{
    m_appName = name;
    m_appVersion = version;
    m_nameLabel->setText(name);
    m_versionLabel->setText(version);
}

void helpAbout::setAppLogoPixmap(QPixmap logo)
{
    m_logoLabel->setPixmap(logo);
}

// The language must match exactly: "zh-CN" and "zh_CN" select the Chinese page, "en" the English
// one. Any other string, such as "en_US", leaves the link as it was, does not use linkCaption and
// empties the copy text.
void helpAbout::setContent(QString content, QString linkCaption, QString language, QString copyright)
{
    m_contentLabel->setText(content);
    const QString folder = QCoreApplication::applicationDirPath();
    QString copyText;
    QString page;
    if (language == QLatin1String("zh-CN") || language == QLatin1String("zh_CN"))
        page = QString::fromLatin1(kChinesePage);
    else if (language == QLatin1String("en"))
        page = QString::fromLatin1(kEnglishPage);
    if (!page.isEmpty()) {
        m_linkText = licenceLinkText(folder, page, linkCaption);
        copyText = licenceUrl(folder, page);
    }
    // The copy text is the bare address, while the label gets the whole anchor element.
    m_linkLabel->setCopyContentText(copyText);
    m_linkLabel->setText(m_linkText);
    m_copyrightLabel->setText(copyright);
}

// Receives the href of the activated link, already free of HTML escapes, so the percent-encoded
// address parses back into the same URL.
void helpAbout::openLink(const QString &link)
{
    const QUrl url(link);
    if (!QDesktopServices::openUrl(url))
        qDebug() << "helpAbout: no program opened" << url.toString();
}

// Follows the typed letters and opens the branding dialog when the latest ones spell the code.
// Only the tail of the buffer is compared, so with a code of "abc" typing "aabc" matches too. A
// key whose letter is not in the code, or that is no letter at all, discards what was typed so
// far.
void helpAbout::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Caps Lock leaves before the buffer is touched; otherwise switching it in the middle of the
    // code would discard the letters typed before.
    if (key == Qt::Key_CapsLock)
        return;
    const QString code = AccessCodes::code(AccessCodes::About).toLower();
    QChar letter;
    // Key codes for letters are the same with or without Shift, so the result is lower case in any
    // event: Key_C lies 2 above Key_A and gives 'c'. This is why the code is lowered too.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        letter = QChar(QLatin1Char(char('a' + (key - Qt::Key_A))));
    if (!letter.isNull() && code.contains(letter)) {
        m_keyBuffer.append(letter);
        // Each press of the code's first letter restarts the time window, so the rest has
        // kCodeWindowMs from there before the buffer is emptied.
        if (!code.isEmpty() && letter == code.at(0))
            m_keyTimer->start(kCodeWindowMs);
    } else {
        m_keyBuffer.clear();
    }
    // The check for an empty code matters: right(0) is an empty string and would equal it on every
    // key press.
    if (!code.isEmpty() && m_keyBuffer.right(code.size()).toLower() == code) {
        // Emptied before the call, so the letters that have just matched cannot count towards a
        // second match.
        m_keyBuffer.clear();
        slot_btnNeutral();
    }
    // No key of the about dialog closes it.
}

// Only the first selected device counts. Nothing happens when none is selected, when it has no
// control data or when it does not support customizing.
void helpAbout::slot_btnNeutral()
{
    auto *book = StateModel::DeviceBookModel::getInstance();
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return;
    const StateModel::DeviceBaseInfo device = devices.first();
    if (!StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)
        || !book->isSupportCustom(device))
        return;
    // Creating and connecting once keeps a single connection; connecting on each call would
    // forward every upload several times.
    if (!m_neutralDialog) {
        m_neutralDialog = new NeutralSetDialog(nullptr);
        connect(m_neutralDialog, &NeutralSetDialog::signal_uploadCustom, this, &helpAbout::signal_uploadCustomHelp);
    }
    // Set on every call, since the kept dialog may last have been used for another device.
    m_neutralDialog->m_deviceName = device.getDeviceName();
    m_neutralDialog->showNeutralDialog();
    m_neutralDialog->slot_customClicked();
}
