// One holder per key and temporary folder; a later start reaches the holder.
#include "singleinstancelock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <unistd.h>

TEST(SingleInstance, FirstClaimHoldsTheKeyAndReceivesMessagesOfLaterOnes)
{
    QTemporaryDir tmp;
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    {
        SingleInstanceLock first(QStringLiteral("ZelServer"));
        SingleInstanceLock later(QStringLiteral("ZelServer"));
        SingleInstanceLock otherKey(QStringLiteral("Lumeo"));
        EXPECT_FALSE(first.isRunning());
        EXPECT_TRUE(later.isRunning());
        EXPECT_FALSE(otherKey.isRunning());

        QSignalSpy received(&first, &SingleInstanceLock::messageReceived);
        EXPECT_FALSE(first.sendMessage(QStringLiteral("to myself")));
        EXPECT_TRUE(later.sendMessage(QStringLiteral("raise_window_noop")));
        ASSERT_TRUE(received.wait(5000));
        EXPECT_EQ(received.first().first().toString(), QStringLiteral("raise_window_noop"));
    }
    // Released with its holder.
    SingleInstanceLock again(QStringLiteral("ZelServer"));
    EXPECT_FALSE(again.isRunning());
    qputenv("TMPDIR", previous);
}

// A lock file whose holder is gone never blocks a claim, whatever it names: a pid that
// now belongs to this very process (pids are reused, in PID namespaces soon), another
// host name (the machine was renamed), or nothing readable at all.
TEST(SingleInstance, ALockFileLeftByAHolderThatIsGoneBlocksNoClaim)
{
    QTemporaryDir tmp;
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    const QString path = tmp.path() + "/ZelServer-" + QString::number(::getuid()) + ".lock";
    const QByteArray self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit();
    const QByteArray contents[] = {
        QByteArray::number(qint64(::getpid())) + "\n" + self + "\n" + QSysInfo::machineHostName().toLocal8Bit() + "\n",
        "4242\nZelServerMaster\nanother-host\n",
        "garbage",
    };
    for (const QByteArray &content : contents) {
        SCOPED_TRACE(content.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        SingleInstanceLock claim(QStringLiteral("ZelServer"));
        EXPECT_FALSE(claim.isRunning());
        SingleInstanceLock later(QStringLiteral("ZelServer"));
        EXPECT_TRUE(later.isRunning());
    }
    qputenv("TMPDIR", previous);
}
