// One holder per key and temporary folder; a later start reaches the holder.
#include "singleinstancelock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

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
