/*
 * Prepares the user settings, the interface language, the splash text and the log of a desktop
 * start, and takes the log down again at the end. prepareUserSettings decides by the absence of
 * the ini file, so it has to run before chooseLanguage, whose stored pick brings that file into
 * being. chooseLanguage puts its pick at the head of the list that loadTranslation then walks in
 * order. initSpdlogApp routes Qt's messages into the logger and prepares the line crashCallback
 * writes; shutdownLog undoes both and leaves a handler that writes to standard error.
 */
#include "startup.h"

#include "lumeocommon.h"

#include <crashlogline.h>
#include <fileutils.h>
#include <spdlogapplication.h>

#include <spdlog/spdlog.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>
#include <QVariant>

#include <iostream>

#include <unistd.h>

namespace LumeoCommon {
QString getApplicationPath()
{
    return QDir(QCoreApplication::applicationDirPath()).path();
}
} // namespace LumeoCommon

CustonSplashScreen::~CustonSplashScreen() = default;

// QSplashScreen's own handler hides the window on a press, so the base class is deliberately not
// called here.
void CustonSplashScreen::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

namespace LumeoStartup {

namespace {
const char kOverrideLanguage[] = "General/OverrideLanguage";
}

QSettings *createUserSettings()
{
    return new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orinfield"), QStringLiteral("Lumeo"));
}

// The target must not exist yet, while its parent folder must: QFile::copy refuses to overwrite
// and mkdir creates a single level. The first failure ends the whole copy and leaves what was
// already copied in place.
bool copyRecursively(const QString &source, const QString &target)
{
    const QFileInfo info(source);
    if (!info.isDir())
        return QFile::copy(source, target);
    QDir parent = QFileInfo(target).dir();
    if (!parent.mkdir(Bx::Utils::FileName::fromString(target).fileName(0)))
        return false;
    const QDir dir(source);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : entries) {
        if (!copyRecursively(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

void prepareUserSettings(QSettings *&settings, bool logPath)
{
    const QFileInfo file(settings->fileName());
    const QString folder = file.absolutePath();
    if (logPath)
        qDebug() << "setting user path == " << folder;
    // An existing ini file means this is not a first run; the caller's settings object then stays
    // as it is.
    if (file.exists())
        return;
    // The folder has to exist before the comparison below, since canonicalPath gives an empty
    // string for a path that is not there.
    QDir().mkpath(folder);
    const QString older = QDir(QFileInfo(folder).absolutePath()).filePath(QStringLiteral("Orinfield"));
    // When the settings folder is itself named "Orinfield", the sibling path leads back to it;
    // comparing canonical paths, which also resolve links, keeps the folder from being copied onto
    // itself.
    if (!QFileInfo(older).isDir() || QDir(older).canonicalPath() == QDir(folder).canonicalPath())
        return;
    const QDir source(older);
    for (const QString &name : source.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // The folder name "lumeo" is matched by exact case, the file prefixes without regard to
        // case, so "Lumeo.ini" and "ToolChains.xml.bak" are both taken. Copy results are not
        // looked at: one failed entry does not stop the rest, and a file already present in the
        // new folder is kept.
        const QString lower = name.toLower();
        const QString from = source.filePath(name);
        const QString to = QDir(folder).filePath(name);
        if (name == QLatin1String("lumeo"))
            copyRecursively(from, to);
        else if (lower.startsWith(QLatin1String("toolchains.xml")) || lower.startsWith(QLatin1String("lumeo")))
            QFile::copy(from, to);
    }
    // The old object was built before the files arrived, so a new one is made to read them. The
    // pointer is passed by reference and the caller sees the new object; any other copy of the old
    // pointer dangles from here on.
    delete settings;
    settings = createUserSettings();
}

QString languageFilePath()
{
    // Two layouts lead to the file. "/x/Lumeo" becomes "/x/Orinfield" and gives
    // "/x/Orinfield/Lumeo.ini", whereas "/x/Orin Field/Lumeo" loses its last part and gives
    // "/x/Orin Field/Lumeo.ini". Both calls act on every occurrence in the path, not just on the
    // last folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!folder.contains(QLatin1String("Orin Field")))
        folder.replace(QLatin1String("Lumeo"), QLatin1String("Orinfield"));
    else
        folder.remove(QLatin1String("/Lumeo"));
    return folder + QStringLiteral("/Lumeo.ini");
}

bool isKnownLanguage(const QString &code)
{
    static const QStringList known = {"zh_CN", "en", "fr", "de", "es", "ru", "pt", "fa"};
    return known.contains(code);
}

QString readLanguageFile()
{
    QByteArray content;
    QFile file(languageFilePath());
    // ReadWrite creates a missing file when its folder exists, so a first read can leave an empty
    // file behind; that counts as no choice, just like a failed open.
    if (file.open(QIODevice::ReadWrite)) {
        content = file.readAll();
        file.close();
    }
    if (content.isEmpty())
        return {};
    // The first line after "=", trimmed; anything but a known code is no choice.
    const int zero = content.indexOf('\0');
    // Traced: "lang=fr\r\nrest" is cut to "lang=fr\r", then to "fr\r" after the equals sign, and
    // trimming drops the carriage return to leave "fr". A first line without an equals sign is
    // taken whole, so a bare "de" works too.
    QString text = QString::fromLatin1(zero >= 0 ? content.left(zero) : content);
    text = text.section(QLatin1Char('\n'), 0, 0);
    const int eq = text.indexOf(QLatin1Char('='));
    if (eq >= 0)
        text = text.mid(eq + 1);
    text = text.trimmed();
    return isKnownLanguage(text) ? text : QString();
}

// The language file wins. Otherwise the first system UI language decides, after QLocale has turned
// it into the form language_TERRITORY. Chinese and US English need an exact match, Spanish,
// Portuguese and Persian match with any territory: es_MX gives "es", zh_TW ends at the final "en".
QString getLanguageTypeFromConfig()
{
    const QString fromFile = readLanguageFile();
    if (!fromFile.isEmpty())
        return fromFile;
    const QStringList ui = QLocale::system().uiLanguages();
    const QString name = QLocale(ui.isEmpty() ? QString() : ui.first()).name();
    if (name == QLatin1String("zh_CN"))
        return QStringLiteral("zh_CN");
    if (name == QLatin1String("en_US"))
        return QStringLiteral("en");
    if (name.contains(QLatin1String("es_")))
        return QStringLiteral("es");
    if (name.contains(QLatin1String("pt_")))
        return QStringLiteral("pt");
    if (name.contains(QLatin1String("fa_")))
        return QStringLiteral("fa");
    return QStringLiteral("en");
}

QString chooseLanguage(int argc, char **argv, QSettings *settings, QStringList &uiLanguages)
{
    QString language;
    // An argument overrides and also replaces the stored choice, so later starts without one keep
    // it. Anything but "0" selects English, even a code such as "fr".
    if (argc > 1 && argv[1]) {
        const QString arg = QString::fromLocal8Bit(argv[1]);
        language = arg == QLatin1String("0") ? QStringLiteral("zh_CN") : QStringLiteral("en");
        qDebug() << "argv[1]=====================" << arg << "type=====================" << arg;
        qDebug() << "overrideLanguage=====================" << language;
        settings->setValue(QLatin1String(kOverrideLanguage), language);
    } else {
        language = settings->value(QLatin1String(kOverrideLanguage)).toString();
        // The file and the system are asked just while nothing is stored; once the result is
        // saved, later changes to them no longer affect the start.
        if (language.isEmpty()) {
            language = getLanguageTypeFromConfig();
            settings->setValue(QLatin1String(kOverrideLanguage), language);
        }
    }
    uiLanguages.prepend(language);
    // The property is set only when the application object exists, so code that reads it needs
    // this call to come after that object's construction.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->setProperty("language_locale", language);
    return language;
}

// The order of uiLanguages is the priority, and the first file that loads ends the search. The
// language argument serves the log line alone. Qt keeps a pointer to the installed translator, so
// the object must outlive its use by the application.
bool loadTranslation(QTranslator &translator, const QStringList &uiLanguages, const QString &language,
                     const QString &folder)
{
    qDebug() << QString::fromUtf8("程序启动，配置文件语言类型") + language + QStringLiteral("\nLumeo_")
                    + QLocale(language).name() + QStringLiteral("\n") + folder;
    for (const QString &entry : uiLanguages) {
        // QLocale completes a bare code, "fr" becoming "fr_FR"; QTranslator::load then also tries
        // shorter names cut at the underscore, so a file for "Lumeo_fr" is found as well.
        if (translator.load(QStringLiteral("Lumeo_") + QLocale(entry).name(), folder)) {
            QCoreApplication::installTranslator(&translator);
            return true;
        }
    }
    if (translator.load(QStringLiteral("Lumeo_") + QLocale(QStringLiteral("en")).name(), folder)) {
        QCoreApplication::installTranslator(&translator);
        return true;
    }
    return false;
}

QString splashMessage(const QString &programDir)
{
    static QString productLine;
    static QString copyrightLine;
    static bool read = false;
    // The ini file is read on the first call only. A later call with another programDir still gets
    // the first lines. With name "Lumeo", major 3 and minor 2 the product line ends in "Lumeo
    // V3.2".
    if (!read) {
        read = true;
        QSettings ini(programDir + QStringLiteral("/shared/config.ini"), QSettings::IniFormat);
        productLine = QStringLiteral("  ") + ini.value(QStringLiteral("/Lumeo/product_name")).toString()
                      + QStringLiteral("  V") + ini.value(QStringLiteral("/Lumeo/version_major")).toString()
                      + QLatin1Char('.') + ini.value(QStringLiteral("/Lumeo/version_minor")).toString();
        copyrightLine = QString::fromUtf8("Copyright© ") + ini.value(QStringLiteral("/Lumeo/copyRight")).toString();
    }
    const QString style = QStringLiteral(
        "<style>font{ font-size:27px;color:rgb(210,210,210);font:Helvetica PingFangSC-Regular;word-spacing:4px;}"
        "#f{font-size:16px; color:rgb(210,210,210);font:Helvetica PingFangSC-Regular;}"
        "#g{font-size:17px; color:rgb(210,210,210);font:Helvetica PingFangSC-Regular;font-weight:bold}</style>");
    const QString body = QStringLiteral("<br>").repeated(15) + QStringLiteral("&nbsp;&nbsp;<font>%1</font>")
                         + QStringLiteral("<br>").repeated(3) + QStringLiteral("&nbsp;&nbsp;<font id=\"f\">%2</font>")
                         + QStringLiteral("&nbsp;").repeated(32) + QStringLiteral("<font id=\"g\">%3</font>")
                         + QStringLiteral("<br>").repeated(2);
    // The three-argument form of arg() fills all places in one pass, so a "%2" inside the product
    // name is not taken for a place marker.
    return (style + body).arg(productLine, copyrightLine, QStringLiteral("Loading..."));
}

QString logFolderFor(const QString &appDataFolder)
{
    // Only a last folder named exactly "Lumeo" is cut: a name that merely contains it stays.
    QString base = QDir::cleanPath(appDataFolder);
    // "/u/share/Lumeo" gives "/u/share/Orinfield/Lumeo/log/", while "/u/share/LumeoX" gives
    // "/u/share/LumeoX/Orinfield/Lumeo/log/". cleanPath has removed a trailing slash before this,
    // without which fileName() would be empty.
    if (QFileInfo(base).fileName() == QLatin1String("Lumeo"))
        base = QFileInfo(base).path();
    const QString sep = QDir::separator();
    if (!base.endsWith(sep))
        base += sep;
    return QDir::toNativeSeparators(base + QStringLiteral("Orinfield") + sep + QStringLiteral("Lumeo") + sep
                                    + QStringLiteral("log") + sep);
}

namespace {
void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    spdlog::level::level_enum level = spdlog::level::trace;
    switch (type) {
    case QtDebugMsg: level = spdlog::level::debug; break;
    case QtWarningMsg: level = spdlog::level::warn; break;
    case QtCriticalMsg: level = spdlog::level::err; break;
    case QtFatalMsg: level = spdlog::level::critical; break;
    case QtInfoMsg: level = spdlog::level::info; break;
    }
    // The local shared pointer keeps the logger alive for the length of this call, even if another
    // thread shuts the log down meanwhile. With no logger the message is dropped.
    std::shared_ptr<spdlog::logger> logger = TZ::SpdlogApplication::instance()->logger();
    if (!logger)
        return;
    const QByteArray bytes = text.toLocal8Bit();
    // Handed over as a plain message, never as a format string.
    logger->log(level, spdlog::string_view_t(bytes.constData(), static_cast<size_t>(bytes.size())));
    // Qt aborts the program once the handler returns from a fatal message, so this is the last
    // chance to get the buffered lines out.
    if (type == QtFatalMsg)
        logger->flush();
}

// Once the log is shut the close still tears down threads that report as they end; their
// lines go to standard error only as far as it takes them at once, so that a console
// nobody reads cannot hold up the joins of the exit.
void lateMessageHandler(QtMsgType, const QMessageLogContext &, const QString &text)
{
    const QByteArray line = text.toLocal8Bit() + '\n';
    TZ::writeIfTaken(STDERR_FILENO, line.constData(), std::size_t(line.size()));
}
} // namespace

void initSpdlogApp()
{
    const QString folder = logFolderFor(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QDir().mkpath(folder);
    TZ::SpdlogBase *log = TZ::SpdlogApplication::instance();
    // A sink that cannot be set up does not stop the start. The error goes to standard output
    // because no logger exists yet, and setupLogger still runs with whatever was appended before
    // the failure.
    try {
        log->appendConsoleSink(0, "%H:%M:%S.%e [%t] [%l] [%n] %v");
        log->appendRotatingFileSink(0, "%Y-%m-%d %H:%M:%S.%e [%t] [%l] [%n] %v",
                                    (folder + QStringLiteral("Lumeo.log")).toUtf8().toStdString(), 52428800, 10);
    } catch (const std::exception &e) {
        std::cout << "Log init failed: " << e.what() << std::endl;
    } catch (...) {
        std::cout << "Log init failed: unknow" << std::endl;
    }
    log->setupLogger();
    if (std::shared_ptr<spdlog::logger> logger = log->logger())
    {
        logger->set_level(spdlog::level::trace);
        // Flushing from the lowest level up puts each line on disk at once; crashCallback counts
        // on this, as it does not flush the logger.
        logger->flush_on(spdlog::level::trace);
    }
    qInstallMessageHandler(messageHandler);
    // The crash line cannot go through the logger (it locks and allocates): it is
    // prepared now, in the form a critical message of the file sink has.
    CrashDump::CrashLogLine::prepare(folder + QStringLiteral("Lumeo.log"), "ERROR", TZ::SpdlogBase::loggerName(),
                                     "program crash !");
}

void shutdownLog()
{
    CrashDump::CrashLogLine::release();
    // The handler is swapped before the logger goes, so that threads still reporting are led to
    // standard error instead of a logger being taken down.
    qInstallMessageHandler(lateMessageHandler);
    TZ::SpdlogApplication::instance()->shutdownLogger();
    spdlog::drop_all();
}

void crashCallback()
{
    // Runs inside the crash signal handler: nothing here may lock or allocate, so the
    // logger's own shut-down (locks, frees) is left out. The log sink flushes every
    // message, so all before the crash is on disk; the crash line is appended and
    // synced through the descriptor opened at start.
    CrashDump::CrashLogLine::writeAndClose();
}

} // namespace LumeoStartup
