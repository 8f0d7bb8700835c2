// Files a client names for a transfer: opened once, never by way of a link, and what
// was opened stays what the transfer reads whatever the name stands for later.
#include "clientfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// Returns the path as bytes in the file system's own encoding, ready for ::mkdir, ::symlink and
// ClientFile. The QFile is closed by its destructor on return, so the bytes are on file before a
// caller asks for the size.
std::string write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return QFile::encodeName(path).toStdString();
}

} // namespace

TEST(ClientFile, OnlyRegularFilesNamedWithoutDetoursWithinTheLimit)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The temporary directory may itself be reached through a link, and a link among the parent
    // directories gets a path refused (see the "/linked/new.bin" row). Without the canonical form
    // the rows that expect success could fail.
    const std::string root = QFile::encodeName(QFileInfo(dir.path()).canonicalFilePath()).toStdString();
    const std::string file = write(QString::fromStdString(root + "/file.bin"), QByteArray(100, 'a'));
    ASSERT_EQ(::mkdir((root + "/sub").c_str(), 0755), 0);
    ASSERT_EQ(::symlink(file.c_str(), (root + "/link.bin").c_str()), 0);
    ASSERT_EQ(::symlink((root + "/sub").c_str(), (root + "/linked").c_str()), 0);
    ASSERT_EQ(::mkfifo((root + "/pipe").c_str(), 0644), 0);
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    // The master end stays open until the end of the test, since the name given by ptsname stands
    // for a device that exists only as long as it does.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    ASSERT_EQ(::symlink(::ptsname(terminal), (root + "/terminal").c_str()), 0);
    // The rows run in order against the same directory. "/new.bin" is opened as a target and
    // released before it is asked for as a source, where it must still be refused.
    struct
    {
        std::string path;
        bool source;
        bool opens;
    } const cases[] = {
        {file, true, true},
        {file, false, true},
        {root + "/new.bin", false, true},
        {root + "/new.bin", true, false},
        {root + "/link.bin", true, false},
        {root + "/link.bin", false, false},
        {root + "/linked/new.bin", false, false},
        {root + "/pipe", true, false},
        {root + "/pipe", false, false},
        {root + "/terminal", true, false},
        {"/dev/null", true, false},
        {root + "/sub", false, false},
        {root + "/sub/../file.bin", true, false},
        {root + "//file.bin", true, false},
        {root + "/new\nline.bin", false, false},
        {"file.bin", true, false},
        {root + "/missing/new.bin", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path + (c.source ? " to send" : " to read into"));
        std::string reason;
        const auto opened = c.source ? ClientFile::openSource(c.path, 100, reason) : ClientFile::openTarget(c.path, reason);
        EXPECT_EQ(opened != nullptr, c.opens) << reason;
        EXPECT_EQ(reason.empty(), c.opens) << reason;
    }
    // The limit is inclusive: the 100 byte file opened with a limit of 100 in the table and is
    // refused with 99.
    std::string reason;
    EXPECT_FALSE(ClientFile::openSource(file, 99, reason));
    EXPECT_EQ(reason, "100 bytes exceed the transfer limit of 99 bytes");
    ::close(terminal);
}

TEST(ClientFile, WhatWasOpenedStaysWhatIsReadAndOpenFilesAreBounded)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const std::string path = write(root + "/file.bin", "checked");
    std::string reason;
    const auto source = ClientFile::openSource(path, 1024, reason);
    ASSERT_TRUE(source) << reason;
    // A FIFO takes the name, then the file grows: the descriptor still reads the file as
    // it is, and its size stays the one checked.
    const std::string aside = QFile::encodeName(root).toStdString() + "/pipe";
    // mkfifo fails on a name that exists, so the FIFO is made beside the file and renamed over it.
    ASSERT_EQ(::mkfifo(aside.c_str(), 0644), 0);
    ASSERT_EQ(::rename(aside.c_str(), path.c_str()), 0);
    EXPECT_EQ(source->size(), 7u);
    // Zeroed and longer than the 7 bytes expected, so the text is terminated when it is turned
    // into a std::string.
    char bytes[16] = {};
    EXPECT_EQ(::pread(source->descriptor(), bytes, sizeof bytes, 0), 7);
    EXPECT_EQ(std::string(bytes), "checked");

    // The source above is still held, so the count to return to is this one and not zero.
    const int before = ClientFile::openCount();
    std::vector<std::shared_ptr<ClientFile>> open;
    const std::string other = write(root + "/other.bin", "x");
    while (ClientFile::openCount() < ClientFile::kMostOpen) {
        auto file = ClientFile::openSource(other, 1, reason);
        ASSERT_TRUE(file) << reason;
        open.push_back(std::move(file));
    }
    EXPECT_FALSE(ClientFile::openSource(other, 1, reason));
    EXPECT_FALSE(ClientFile::openTarget(other, reason));
    // Sources and targets share one bound: giving up one source makes room for a target. That
    // target is a temporary, released at the end of its statement, so it does not disturb the
    // final count.
    open.pop_back();
    EXPECT_TRUE(ClientFile::openTarget(other, reason)) << reason;
    open.clear();
    EXPECT_EQ(ClientFile::openCount(), before);
}
