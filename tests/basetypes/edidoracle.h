#pragma once

// Runs the independent EDID decoder (Debian's edid-decode) on a block the helpers
// wrote, so the tests check the layout against a decoder that is not ours.
#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace EdidOracle {

inline QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("edid-decode"));
}

// Fails under CI, where the decoder is installed; skips elsewhere.
#define REQUIRE_EDID_DECODE()                                                                   \
    do {                                                                                        \
        if (EdidOracle::program().isEmpty()) {                                                  \
            if (qEnvironmentVariableIsSet("CI"))                                                \
                FAIL() << "edid-decode is not installed";                                       \
            GTEST_SKIP() << "edid-decode is not installed";                                     \
        }                                                                                       \
    } while (0)

inline QString run(const QStringList &arguments)
{
    QProcess process;
    process.start(program(), arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

inline QString decode(const QByteArray &edid)
{
    QTemporaryFile file;
    if (!file.open())
        return QString();
    file.write(edid);
    file.flush();
    return run({file.fileName()});
}

// The numbers of "<key> <n>" in a decoder listing, e.g. "Hfront   88".
inline int field(const QString &text, const QString &key)
{
    const QRegularExpression re(key + QStringLiteral("\\s+(\\d+)"));
    const auto match = re.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace EdidOracle
