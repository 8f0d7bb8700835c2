// The translation catalogues: complete, showing no identifier texts, present in both
// languages, and up to date with their sources.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Both paths start at the source directory set at build time, so the .ts files of the source tree
// are read, not compiled catalogues.
const QString kCatalogues = QStringLiteral(LUMEO_SOURCE_DIR "/src/platform/lumeoresource/translations");
const QString kScript = QStringLiteral(LUMEO_SOURCE_DIR "/scripts/update-translations.sh");
const QStringList kLanguages{QStringLiteral("en"), QStringLiteral("zh_CN")};

// One message element of a .ts file. Context, source and comment together identify it; type and
// translation tell its state.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString type;        // the translation's type attribute: "unfinished", "vanished", ...
    QString translation; // every numerus form joined
};

// Reads the file as a stream, keeping the element that is open and the message being filled. A
// file that cannot be opened gives an empty list.
QList<Message> readCatalogue(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    QString element;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            // The element just opened decides which field the following text goes to. A message
            // copies the current context when it starts, so the context's name has to precede its
            // messages, as it does in a .ts file.
            element = xml.name().toString();
            if (element == QLatin1String("message"))
                m = Message{context, {}, {}, {}, {}};
            else if (element == QLatin1String("translation"))
                m.type = xml.attributes().value(QStringLiteral("type")).toString();
        } else if (xml.isCharacters()) {
            // The reader may deliver one text in several pieces, so every field is appended to and
            // not assigned.
            if (element == QLatin1String("name"))
                context += xml.text();
            else if (element == QLatin1String("source"))
                m.source += xml.text();
            else if (element == QLatin1String("comment"))
                m.comment += xml.text();
            else if (element == QLatin1String("translation") || element == QLatin1String("numerusform"))
                m.translation += xml.text();
        } else if (xml.isEndElement()) {
            // The message is complete only at its end tag. The context name is built by appending,
            // so it is emptied with its element; otherwise the next context would carry both
            // names.
            if (xml.name() == QLatin1String("message"))
                messages.append(m);
            else if (xml.name() == QLatin1String("context"))
                context.clear();
            // With no element set, the line breaks and indentation between tags are dropped
            // instead of being added to the text that just ended.
            element.clear();
        }
    }
    return messages;
}

bool isIdentifier(const QString &text)
{
    // "curselect_linkport" is an identifier; "devcount" has no underscore and is not, and neither
    // is a text that holds a space.
    return !text.contains(QLatin1Char(' ')) && text.contains(QLatin1Char('_'));
}

QStringList catalogueFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
}

QString describe(const QString &file, const Message &m, const char *why)
{
    return QStringLiteral("%1: [%2] \"%3\": %4").arg(file, m.context, m.source, QString::fromLatin1(why));
}

::testing::AssertionResult noneListed(const QStringList &faults)
{
    // The tests collect their faults and hand them over here, so one run lists them all, one per
    // line.
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.size() << " fault(s):\n" << faults.join(QLatin1Char('\n')).toStdString();
}

QString runScript(const QStringList &arguments, int *exitCode)
{
    QProcess script;
    // Error output is merged into the normal output, so the returned text also explains a failure.
    // The script path is bash's first argument; the others reach the script itself. A crash is
    // reported as exit code -1.
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), QStringList{kScript} + arguments);
    script.waitForFinished(180000);
    *exitCode = script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    return QString::fromLocal8Bit(script.readAll());
}

} // namespace

TEST(Catalogues, EveryMessageIsTranslatedAndNoneReadsAsAnIdentifier)
{
    const QStringList files = catalogueFiles(kCatalogues);
    ASSERT_FALSE(files.isEmpty());
    QStringList faults;
    for (const QString &file : files) {
        for (const Message &m : readCatalogue(QDir(kCatalogues).filePath(file))) {
            // A finished translation carries no type attribute, so any type at all is a fault and
            // is printed as the reason.
            if (!m.type.isEmpty())
                faults << describe(file, m, qPrintable(m.type));
            else if (m.translation.trimmed().isEmpty() && !m.source.trimmed().isEmpty())
                faults << describe(file, m, "empty translation");
            // A key-like source is fine as long as no catalogue shows it: its translation
            // must read as words.
            if (isIdentifier(m.source) && (m.translation == m.source || isIdentifier(m.translation)))
                faults << describe(file, m, "an identifier source without a worded translation");
        }
    }
    EXPECT_TRUE(noneListed(faults));
}

TEST(Catalogues, EveryCatalogueExistsInBothLanguagesAndIsMaintained)
{
    int code = 0;
    const QStringList names = runScript({QStringLiteral("--list")}, &code).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(code, 0);
    // Two known names must be listed, so output that is not the table of catalogues stops the test
    // before the comparison.
    ASSERT_TRUE(names.contains(QStringLiteral("Lumeo")) && names.contains(QStringLiteral("lumeocore")));
    QStringList faults;
    QSet<QString> expected;
    for (const QString &name : names) {
        for (const QString &language : kLanguages) {
            const QString file = name + QLatin1Char('_') + language + QStringLiteral(".ts");
            // Each name gives one file per language: "Lumeo" gives Lumeo_en.ts and Lumeo_zh_CN.ts.
            // The set serves the reverse check below.
            expected.insert(file);
            if (!QFileInfo::exists(QDir(kCatalogues).filePath(file)))
                faults << file + QStringLiteral(": missing");
        }
    }
    // A catalogue outside the table is built and loaded but never brought up to date.
    for (const QString &file : catalogueFiles(kCatalogues)) {
        if (!expected.contains(file))
            faults << file + QStringLiteral(": not in the table of scripts/update-translations.sh");
    }
    EXPECT_TRUE(noneListed(faults));
}

TEST(Catalogues, EachCatalogueHoldsEveryMessageOfItsSources)
{
    QTemporaryDir copy;
    ASSERT_TRUE(copy.isValid());
    int code = 0;
    // The script writes its catalogues into a temporary folder, which is removed with the object,
    // and these are compared with the ones in the source tree.
    const QString output = runScript({QStringLiteral("--into"), copy.path()}, &code);
    ASSERT_EQ(code, 0) << output.toStdString();
    QStringList faults;
    for (const QString &file : catalogueFiles(copy.path())) {
        QSet<QString> have;
        // The null character keeps the three parts apart: context "A" with source "BC" and context
        // "AB" with source "C" give different keys.
        for (const Message &m : readCatalogue(QDir(kCatalogues).filePath(file)))
            have.insert(m.context + QChar(0) + m.source + QChar(0) + m.comment);
        for (const Message &m : readCatalogue(QDir(copy.path()).filePath(file))) {
            // Only this direction is compared: a message in the stored catalogue that the fresh
            // one lacks is no fault here.
            if (!have.contains(m.context + QChar(0) + m.source + QChar(0) + m.comment))
                faults << describe(file, m, "in the sources, not in the catalogue (run scripts/update-translations.sh)");
        }
    }
    EXPECT_TRUE(noneListed(faults));
}
