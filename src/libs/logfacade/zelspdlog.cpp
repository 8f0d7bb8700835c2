/*
 * Turns printf-style messages and byte dumps into single-line log records and hands them to the
 * shared spdlog logger. A set-up call reads and checks the settings, attaches the sinks and only
 * then marks the object ready; entries that arrive earlier are dropped. Each accepted entry is
 * formatted, escaped and tagged with its function and line, then passes a per-call-site limiter
 * unless it is a debug entry. The limiter's own thread later writes a count of what was held back.
 * Qt's messages reach the same logger through a handler, and the release step writes pending
 * counts before the logger is shut down.
 */
#include "zelspdlog.h"

#include "logconfiginfo.h"
#include "spdlogapplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

const char *const PATTERN_NORMAL_CONSOLE = "%H:%M:%S.%e [%t] [%l] %v";
// Differs from the console pattern by the month and day, which a file kept over several days
// needs.
const char *const PATTERN_NORMAL_FILE = "%m-%d %H:%M:%S.%e [%t] [%l] %v";
const char *const kLogGroup = "LogCFG";
// The numeric value of spdlog's "off" level; a sink set to it takes nothing.
constexpr int kSpdlogLevelOff = 6;

spdlog::level::level_enum toSpdlogLevel(em_LOG_LEVEL level)
{
    switch (level) {
    case LOGLEVEL_DEBUG:
        return spdlog::level::debug;
    case LOGLEVEL_INFO:
        return spdlog::level::info;
    case LOGLEVEL_WARN:
        return spdlog::level::warn;
    // LOGLEVEL_ERROR and any value outside the enumeration end up here, so an odd level is shown
    // as an error.
    default:
        return spdlog::level::err;
    }
}

// The text is passed as an argument and not as the format, so percent signs in a path stay as they
// are. Because it goes through Qt, the report reaches the log too once qtMessageHandler is
// installed.
void critical(const QString &text)
{
    qCritical("%s", text.toLocal8Bit().constData());
}

void warning(const QString &text)
{
    qWarning("%s", text.toLocal8Bit().constData());
}

// Reads the settings' boolean form: "0", "false" in any case and empty text are false.
bool readBoolText(const QString &text)
{
    return !(text.isEmpty() || text == QLatin1String("0") || text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
}

} // namespace

namespace {

// The code point of the UTF-8 sequence at `text[i]` when it is one a viewer acts on
// rather than shows (a C1 control, a line or paragraph separator, a bidirectional mark,
// embedding, override or isolate), with its length; 0 otherwise.
char32_t layoutControlAt(const unsigned char *text, std::size_t length, std::size_t i, std::size_t &size)
{
    // Requires i < length; the lengths tested below are measured from i, so no byte past the end
    // is read.
    const std::size_t left = length - i;
    // For C1 controls the second UTF-8 byte equals the code point: c2 85 is U+0085.
    if (left >= 2 && text[i] == 0xc2 && text[i + 1] >= 0x80 && text[i + 1] <= 0x9f) {
        size = 2;
        return char32_t(text[i + 1]);
    }
    if (left >= 2 && text[i] == 0xd8 && text[i + 1] == 0x9c) {
        size = 2;
        return U'\u061c';
    }
    if (left >= 3 && text[i] == 0xe2 && (text[i + 1] == 0x80 || text[i + 1] == 0x81)) {
        // Rebuilds the code point from the low six bits of the last two bytes: e2 80 ae gives
        // 0x2000 + 0 + 0x2e = U+202E, and e2 81 a6 gives 0x2000 + 0x40 + 0x26 = U+2066.
        const char32_t c = 0x2000 + (char32_t(text[i + 1] & 0x3f) << 6) + (text[i + 2] & 0x3f);
        if ((text[i + 2] & 0xc0) == 0x80
            && (c == 0x200e || c == 0x200f || (c >= 0x2028 && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069))) {
            size = 3;
            return c;
        }
    }
    return 0;
}

} // namespace

namespace {

// The length of the well-formed UTF-8 sequence at `text[i]` (a lead byte of 0x80 or
// more), 0 when it is none: a stray continuation byte, an overlong form, a surrogate,
// a code point past U+10FFFF or a sequence cut short.
std::size_t utf8SequenceAt(const unsigned char *text, std::size_t length, std::size_t i)
{
    // Only the second byte has a range that depends on the lead; low and high hold that range, and
    // later bytes need just the 10xxxxxx form.
    const unsigned char lead = text[i];
    std::size_t size = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    // The leads 0xc0 and 0xc1 are left out because they could only begin overlong forms.
    if (lead >= 0xc2 && lead <= 0xdf) {
        size = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        size = 3;
        // After e0 a second byte below a0 would be overlong; after ed one above 9f would encode a
        // surrogate.
        if (lead == 0xe0)
            low = 0xa0;
        else if (lead == 0xed)
            high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        size = 4;
        // After f0 a second byte below 90 would be overlong; after f4 one above 8f would lie past
        // U+10FFFF.
        if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xf4)
            high = 0x8f;
    } else {
        return 0;
    }
    // The length test comes first, so a lead byte at the very end never causes a read of the byte
    // after it.
    if (length - i < size || text[i + 1] < low || text[i + 1] > high)
        return 0;
    for (std::size_t k = 2; k < size; ++k) {
        if ((text[i + k] & 0xc0) != 0x80)
            return 0;
    }
    return size;
}

} // namespace

// Builds a one-line form of the text: printable characters pass through, the rest become backslash
// sequences. A newline turns into the two characters \n and byte 1b into \x1b. The backslash
// itself is left alone, so applying this to its own output changes nothing. The length is
// explicit, so an embedded zero byte is written as \x00 and does not end the text.
std::string ZelSpdLog::escapeControls(const char *text, std::size_t length)
{
    static const char digits[] = "0123456789abcdef";
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    std::string out;
    out.reserve(length);
    auto escapeByte = [&](unsigned char c) {
        out.push_back('\\');
        out.push_back('x');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 0x0f]);
    };
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = bytes[i];
        if (c >= 0x80) {
            // A byte that begins no character is written as the byte it is: a viewer
            // might otherwise take it, alone or with what follows, for a control.
            const std::size_t sequence = utf8SequenceAt(bytes, length, i);
            // Only this one byte is consumed; the next round tries again at the following byte, so
            // a valid character after a broken one survives.
            if (sequence == 0) {
                escapeByte(c);
                continue;
            }
            std::size_t size = 0;
            const char32_t code = layoutControlAt(bytes, length, i, size);
            if (code == 0) {
                out.append(text + i, sequence);
                // The loop's own increment supplies the last step, hence the minus one.
                i += sequence - 1;
                continue;
            }
            out.append("\\u");
            for (int shift = 12; shift >= 0; shift -= 4)
                out.push_back(digits[(code >> shift) & 0x0f]);
            i += size - 1;
            continue;
        }
        if (c >= 0x20 && c != 0x7f) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        switch (c) {
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default: escapeByte(c);
        }
    }
    return out;
}

namespace {

// Lines of one call site: at most kLinesPerSecond in a second. The rest are left out and
// counted; once that second is over, the last of them is written with the count and the
// subjects (user names, peers) of those the site named, the rarest first, so that a
// flood cannot wash the kept logs away nor hide the one line of another subject in it.
class SiteLimiter
{
public:
    static constexpr int kLinesPerSecond = 10;
    // Bounds the memory per site: further subjects are still counted, but without their names.
    static constexpr std::size_t kTrackedSubjects = 16;
    static constexpr std::size_t kNamedSubjects = 4;
    // Longer subjects are cut, so two that share their first 64 bytes are counted as one. A
    // character split by the cut shows up as \x bytes when the name is escaped.
    static constexpr std::size_t kSubjectBytes = 64;

    // A finished record, collected under the lock and written after it is released.
    struct Line
    {
        spdlog::level::level_enum level;
        std::string text;
    };

    // False when the entry is to be left out (it is kept for its site's count line).
    // `due` gets the count line of the site's second before, when this entry begins the
    // next second before the writer had written it.
    bool admit(const char *function, int line, spdlog::level::level_enum level, const std::string &entry,
               const std::string *subject, std::vector<Line> &due)
    {
        // The steady clock keeps the one-second windows right when the system time is changed.
        const auto now = std::chrono::steady_clock::now();
        bool wake = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The key compares the function pointer, not the text behind it, and the map keeps
            // that pointer. The caller must pass a string that lives as long as the program, which
            // __PRETTY_FUNCTION__ does.
            Site &site = m_sites[{function, line}];
            if (now - site.windowStart >= std::chrono::seconds(1)) {
                // The window ended before the writer got to it; the caller receives the line and
                // writes it ahead of its own entry.
                if (site.left > 0)
                    due.push_back(countLine(site));
                site.windowStart = now;
                site.written = 0;
            }
            // The first ten entries of a window return here; the eleventh is the first to be left
            // out.
            if (site.written < kLinesPerSecond) {
                ++site.written;
                return true;
            }
            // Only the first line left out in a window sets a deadline, the end of that window.
            // The writer needs waking only when this is earlier than the one it already waits for.
            if (site.left++ == 0) {
                const auto at = site.windowStart + std::chrono::seconds(1);
                wake = at < m_nextDue;
                m_nextDue = std::min(m_nextDue, at);
            }
            // The line left out last is written with the count, and the count names
            // the others: the line it replaces as the last is counted now.
            if (site.left > 1 && site.lastHasSubject)
                site.count(site.lastSubject);
            // The newest entry replaces the one kept before, together with its level and subject,
            // so the count line carries the most recent text.
            site.level = level;
            site.last = entry;
            site.lastHasSubject = subject != nullptr;
            site.lastSubject = subject ? subject->substr(0, kSubjectBytes) : std::string();
            // The writer thread is started on first need, so a program that never exceeds the
            // limit has none. While stop() is running no new one may start, since stop() collects
            // the remaining counts itself.
            if (!m_writer.joinable() && !m_stop)
                m_writer = std::thread([this] { writeDue(); });
        }
        // Notified after the lock is released, so the woken writer does not run straight into a
        // held mutex.
        if (wake)
            m_changed.notify_all();
        return false;
    }

    // A new set-up of the log starts with no lines counted; the count lines still due
    // are written first.
    void reset()
    {
        // Must come before the clearing, which would otherwise discard counts not yet written. It
        // takes the mutex itself, so it is called without holding it.
        stop();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sites.clear();
    }

    // Writes every count line still due and ends the writer.
    void stop()
    {
        // The thread object is moved out under the lock, so of several callers only one joins it.
        // The join happens without the lock, because the writer needs the mutex to leave its wait
        // and see m_stop.
        std::thread writer;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
            writer = std::move(m_writer);
        }
        m_changed.notify_all();
        if (writer.joinable())
            writer.join();
        std::vector<Line> due;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Takes windows that are not over yet as well, unlike writeDue.
            for (auto &entry : m_sites) {
                if (entry.second.left > 0)
                    due.push_back(countLine(entry.second));
            }
            // Nothing is pending any more. With m_stop cleared again, a later flood can start a
            // new writer.
            m_nextDue = std::chrono::steady_clock::time_point::max();
            m_stop = false;
        }
        write(due);
    }

    // Call it without holding m_mutex, so that slow sinks do not block other threads in admit.
    // Without a logger the lines are dropped.
    static void write(const std::vector<Line> &lines)
    {
        if (lines.empty())
            return;
        if (auto logger = TZ::SpdlogApplication::instance()->logger()) {
            // The text goes in as an argument to "{}", so braces inside it are not read as a
            // format.
            for (const Line &line : lines)
                logger->log(line.level, "{}", line.text);
        }
    }

private:
    struct Subject
    {
        std::string name;
        std::uint64_t lines = 0;
    };
    // The state of one call site: its current window, the last line left out and the tally of
    // those before it.
    struct Site
    {
        std::chrono::steady_clock::time_point windowStart{};
        int written = 0;
        // Includes the line kept in last, which is why the count line reports one less.
        std::uint64_t left = 0;
        spdlog::level::level_enum level = spdlog::level::info;
        std::string last;
        bool lastHasSubject = false;
        std::string lastSubject;
        // The subjects of the lines left out but the last.
        std::vector<Subject> subjects;
        // Lines whose subject found no free slot among the tracked ones.
        std::uint64_t untracked = 0;

        // A linear search is enough here, as the list never exceeds kTrackedSubjects. Once it is
        // full, known subjects keep their own count and new ones share untracked.
        void count(const std::string &name)
        {
            for (Subject &subject : subjects) {
                if (subject.name == name) {
                    ++subject.lines;
                    return;
                }
            }
            if (subjects.size() < kTrackedSubjects)
                subjects.push_back(Subject{name, 1});
            else
                ++untracked;
        }
    };

    // The site's last left-out line with the count of the others; the site starts counting afresh.
    static Line countLine(Site &site)
    {
        // Suppose eleven lines were left out: nine of "a", one of "b", then one of "a". The last
        // is written in full, followed by (10 more such lines left out since the last such line,
        // of "b" 1, "a" 9).
        Line line{site.level, site.last};
        if (site.left > 1) {
            line.text.append(" (").append(std::to_string(site.left - 1)).append(" more such lines left out since the last such line");
            // Ascending by count; equal counts keep the order in which the subjects first
            // appeared.
            std::stable_sort(site.subjects.begin(), site.subjects.end(),
                             [](const Subject &a, const Subject &b) { return a.lines < b.lines; });
            // Collects the untracked lines and those of subjects after the fourth. Lines logged
            // without a subject appear only in the total, so the parts may add up to less than it.
            std::uint64_t others = site.untracked;
            for (std::size_t i = 0; i < site.subjects.size(); ++i) {
                const Subject &subject = site.subjects[i];
                if (i >= kNamedSubjects) {
                    others += subject.lines;
                    continue;
                }
                line.text.append(i == 0 ? ", of \"" : ", \"")
                    .append(ZelSpdLog::escapeControls(subject.name.data(), subject.name.size()))
                    .append("\" ")
                    .append(std::to_string(subject.lines));
            }
            if (others > 0)
                line.text.append(", of others ").append(std::to_string(others));
            line.text.append(")");
        }
        // Only the tally is cleared. windowStart and written stay, so writing a count line does
        // not grant the site another ten lines in the same second.
        site.left = 0;
        site.last.clear();
        site.lastHasSubject = false;
        site.lastSubject.clear();
        site.subjects.clear();
        site.untracked = 0;
        return line;
    }

    // The body of the writer thread. It holds the mutex except while waiting and while writing.
    void writeDue()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            const auto now = std::chrono::steady_clock::now();
            // After any wake-up the loop starts over and tests m_stop and the deadline afresh, so
            // spurious wake-ups and earlier deadlines need no special handling.
            if (now < m_nextDue) {
                // With nothing pending it waits without a deadline, which keeps the maximum time
                // point out of the arithmetic of a timed wait.
                if (m_nextDue == std::chrono::steady_clock::time_point::max())
                    m_changed.wait(lock);
                else
                    m_changed.wait_until(lock, m_nextDue);
                continue;
            }
            std::vector<Line> due;
            // The next deadline is worked out anew from the sites whose window is still open.
            auto next = std::chrono::steady_clock::time_point::max();
            for (auto &entry : m_sites) {
                Site &site = entry.second;
                if (site.left == 0)
                    continue;
                const auto at = site.windowStart + std::chrono::seconds(1);
                if (at <= now)
                    due.push_back(countLine(site));
                else
                    next = std::min(next, at);
            }
            // Has to be stored before the unlock: an admit() that runs during the write lowers it
            // further, and storing it later would lose that deadline.
            m_nextDue = next;
            lock.unlock();
            write(due);
            lock.lock();
        }
    }

    // Guards all the members below, including the contents of each Site.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::pair<const char *, int>, Site> m_sites;
    // The earliest end of a window with lines left out; the maximum means none is pending.
    std::chrono::steady_clock::time_point m_nextDue = std::chrono::steady_clock::time_point::max();
    bool m_stop = false;
    std::thread m_writer;
};

SiteLimiter &siteLimiter()
{
    static SiteLimiter *limiter = new SiteLimiter; // outlives every thread that logs
    return *limiter;
}

} // namespace

namespace spdlog {

// The per-user log file: <generic data folder>/<company>/<program>/log/<file>.
// Kept in this namespace because its users look for it there; it is not part of spdlog.
static QString getLogDirForQt(const QString &programName, const QString &logFileName, const QString &companyName)
{
    // Qt appends the organisation and the application name to this location when they are set. One
    // trailing component is removed for each, so <data>/Org/App becomes <data> before the given
    // names are added.
    QString base = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!QCoreApplication::applicationName().isEmpty())
        base = QFileInfo(base).path();
    if (!QCoreApplication::organizationName().isEmpty())
        base = QFileInfo(base).path();
    base = QDir::toNativeSeparators(QDir::cleanPath(base));
    const QString sep = QDir::separator();
    const QString folder = base + sep + companyName + sep + programName + sep + QStringLiteral("log") + sep;
    // Creates the whole chain of folders, because the result names a file in it. The return value
    // is that file's path, not the folder.
    QDir().mkpath(folder);
    return folder + logFileName;
}

// Forwards Qt's messages to the shared logger, escaped like other entries but without function,
// line or per-site limit.
static void qtMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QByteArray raw = message.toLocal8Bit();
    const std::string text = ZelSpdLog::escapeControls(raw.constData(), static_cast<std::size_t>(raw.size()));
    auto logger = TZ::SpdlogApplication::instance()->logger();
    if (!logger) {
        // No logger (before the set-up, after the shut-down): a console that takes
        // nothing must not hold up the thread that reports.
        const std::string line = text + '\n';
        TZ::writeIfTaken(STDERR_FILENO, line.data(), line.size());
        return;
    }
    level::level_enum level = level::trace;
    switch (type) {
    case QtDebugMsg:
        level = level::debug;
        break;
    case QtInfoMsg:
        level = level::info;
        break;
    case QtWarningMsg:
        level = level::warn;
        break;
    case QtCriticalMsg:
        level = level::err;
        break;
    case QtFatalMsg:
        level = level::critical;
        break;
    }
    logger->log(level, "{}", text);
    // Qt aborts the process once the handler returns from a fatal message, so buffered output has
    // to go out now.
    if (type == QtFatalMsg)
        logger->flush();
}

} // namespace spdlog

struct ZelSpdLog::Private
{
    QString logPath;
    QString logName;
    // No key gives these; the values below let a file that leaves a key out still work.
    bool isWriteLog = true;
    int logLevel = LOGLEVEL_INFO;
    int oneLogMaxSizeMB = 10;
    bool isPrintScreen = true;
    // Counts the terminating zero, so 4096 leaves room for 4095 bytes of message.
    int rowLogMaxLen = 4096;
    int retentionLogDays = 7;
    bool isUseThreadWrite = false;
    int maxLogFileCount = 5;
    // The position of a name is its level value, so the order must match em_LOG_LEVEL.
    QStringList levelNames;
    // Set once the sinks are there; entries before that are dropped.
    std::atomic<bool> ready{false};
};

// The lowest level that gets written. One above LOGLEVEL_ERROR means none, which holds until
// initSpdlogApp sets the configured level.
std::atomic<int> ZelSpdLog::s_lowestWritten{LOGLEVEL_ERROR + 1};

namespace {
// Serialises creation and deletion; the common path of getLoger reads g_instance without it.
std::mutex g_instanceMutex;
std::atomic<ZelSpdLog *> g_instance{nullptr};
} // namespace

ZelSpdLog::ZelSpdLog()
    : d(new Private)
{
}

ZelSpdLog::~ZelSpdLog()
{
    delete d;
}

ZelSpdLog *ZelSpdLog::getLoger()
{
    // Pairs with the release store below: a thread that sees the pointer also sees the fully
    // constructed object.
    ZelSpdLog *log = g_instance.load(std::memory_order_acquire);
    if (log)
        return log;
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    // Another thread may have created the object while this one waited for the mutex, so the
    // pointer is read again.
    log = g_instance.load(std::memory_order_relaxed);
    if (!log) {
        log = new ZelSpdLog;
        g_instance.store(log, std::memory_order_release);
    }
    return log;
}

// The pointer is cleared before the teardown, so the mutex makes later callers of getLoger wait
// and then get a new object, which drops entries until it is set up. No thread may still be using
// the old pointer. Joining the limiter's writer under this mutex cannot deadlock, as that thread
// never calls getLoger.
void ZelSpdLog::deleteInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    ZelSpdLog *log = g_instance.exchange(nullptr);
    if (log) {
        releaseApplicationLog();
        delete log;
    }
}

void ZelSpdLog::flush_log()
{
    if (auto logger = TZ::SpdlogApplication::instance()->logger())
        logger->flush();
    // Clears spdlog's registry only; a logger that is still referenced elsewhere lives on.
    spdlog::drop_all();
}

void ZelSpdLog::releaseApplicationLog()
{
    // The counts of lines left out are written while the sinks are still there.
    siteLimiter().stop();
    TZ::SpdlogApplication::instance()->shutdownLogger();
    if (auto logger = TZ::SpdlogApplication::instance()->logger())
        logger->flush();
    spdlog::drop_all();
}

// The folder from the settings only has to pass the check. It is then replaced by the per-user
// file path, which must be in place before initSpdlogApp opens the sink.
bool ZelSpdLog::initAppLogConfig(const std::string &cfgFilePath, const std::string &programName,
                                 const std::string &logFileName, const std::string &companyName)
{
    if (!getLogCfg(cfgFilePath.c_str()))
        return false;
    d->logPath = spdlog::getLogDirForQt(QString::fromStdString(programName), QString::fromStdString(logFileName),
                                        QString::fromStdString(companyName));
    initSpdlogApp();
    return true;
}

bool ZelSpdLog::initLogInfo(const LOG_CONFIG_INFO &info, const QString &programName, const QString &logFileName,
                            const QString &companyName)
{
    // An empty folder falls back to the program's own, so the folder test in checkLogCfgCheck
    // concerns only the name here.
    const QString folder = info.logFolder.isEmpty() ? QCoreApplication::applicationDirPath() : info.logFolder;
    d->logPath = QDir::toNativeSeparators(folder) + QDir::separator();
    d->logName = info.logName;
    d->isWriteLog = info.isWriteLog;
    d->logLevel = info.logLevel;
    d->oneLogMaxSizeMB = info.oneLogMaxSizeMB;
    d->isPrintScreen = info.isPrintScreen;
    d->rowLogMaxLen = info.rowLogMaxLen;
    d->retentionLogDays = info.retentionLogDays;
    d->isUseThreadWrite = info.isUseThreadWrite;
    d->maxLogFileCount = info.maxLogFileCount;
    // On refusal the new values stay in d, but no sink is attached and the ready flag is not
    // touched.
    if (!checkLogCfgCheck())
        return false;
    d->logPath = spdlog::getLogDirForQt(programName, logFileName, companyName);
    initSpdlogApp();
    return true;
}

bool ZelSpdLog::getLogCfg(const char *cfgFilePath)
{
    // A null path becomes an empty one, which the file test below refuses.
    const QString path = QString::fromLocal8Bit(cfgFilePath ? cfgFilePath : "");
    if (!QFileInfo(path).isFile()) {
        critical(QStringLiteral("get log's cfgfile path failed!,path:") + path);
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    // Has to be set before any value is read, or text outside ASCII would be decoded with another
    // codec.
    settings.setIniCodec("GB2312");
    settings.beginGroup(QLatin1String(kLogGroup));

    const QString logName = settings.value(QStringLiteral("LogName")).toString();
    if (logName.isEmpty()) {
        critical(QStringLiteral("program filename is empty!") + logName + path);
        return false;
    }
    d->logName = logName;

    const QString logPath = settings.value(QStringLiteral("LogPath")).toString();
    if (logPath.isEmpty()) {
        critical(QStringLiteral("program LogPath is empty!") + logPath);
        return false;
    }
    d->logPath = getCfgLogFullPath(logPath);

    // A missing or empty key keeps the present value; readBoolText alone would turn it into false.
    auto readBool = [&settings](const char *key, bool &setting) {
        const QString text = settings.value(QLatin1String(key)).toString();
        if (!text.isEmpty())
            setting = readBoolText(text);
    };
    readBool("IsWriteLog", d->isWriteLog);
    readBool("IsPrintScreen", d->isPrintScreen);
    readBool("IsUseThreadWrite", d->isUseThreadWrite);

    d->levelNames << QStringLiteral("DEBUG") << QStringLiteral("INFO") << QStringLiteral("WARN")
                  << QStringLiteral("ERR");
    // The match is exact and case-sensitive: "WARN" gives 2, while "warn" is not found and leaves
    // the level as it was. Names appended again by a second call do no harm, since the first match
    // counts.
    const int levelIndex = d->levelNames.indexOf(settings.value(QStringLiteral("LogLevel")).toString());
    if (levelIndex >= 0)
        d->logLevel = levelIndex;

    auto readPositive = [&settings](const char *key, int &setting) {
        bool ok = false;
        const uint value = settings.value(QLatin1String(key)).toString().trimmed().toUInt(&ok);
        // Text that is no number, a negative number and 0 all keep the present value. So does
        // 3000000000, which fits an unsigned int but turns negative as an int.
        if (ok && static_cast<int>(value) > 0)
            setting = static_cast<int>(value);
    };
    readPositive("OneLogMaxSizeMB", d->oneLogMaxSizeMB);
    readPositive("RowLogMaxLen", d->rowLogMaxLen);
    readPositive("RetentionLogDays", d->retentionLogDays);
    readPositive("MaxLogFileCount", d->maxLogFileCount);

    return checkLogCfgCheck();
}

// Decides whether the settings can be used. Switched-off file or screen output only produces a
// warning; empty names, a level outside the enumeration, a row length above the maximum and zero
// limits refuse the set-up.
bool ZelSpdLog::checkLogCfgCheck() const
{
    if (d->logPath.isEmpty() || d->logName.isEmpty()) {
        critical(QStringLiteral("m_strLogPath or m_strLogName is Empty!"));
        return false;
    }
    if (!d->isWriteLog)
        warning(QStringLiteral("logger will not write log!"));
    if (d->logLevel < LOGLEVEL_DEBUG || d->logLevel > LOGLEVEL_ERROR)
        return false;
    if (!d->isPrintScreen)
        warning(QStringLiteral("logger will not print in terminal !"));
    if (d->rowLogMaxLen > kMaxRowLogLen) {
        critical(QStringLiteral("logger one RowLogMaxLen can't > ") + QString::number(kMaxRowLogLen));
        return false;
    }
    return d->rowLogMaxLen != 0 && d->oneLogMaxSizeMB != 0 && d->retentionLogDays != 0 && d->maxLogFileCount != 0;
}

// Resolves a folder setting that may begin with a placeholder in braces. "{temp}/logs" splits into
// the base for temp and the rest "/logs"; the doubled slash from joining them is removed by
// cleanPath.
QString ZelSpdLog::getCfgLogFullPath(const QString &logPath) const
{
    const QString value = logPath.trimmed();
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (value.isEmpty())
        return QDir::toNativeSeparators(QFileInfo(programFolder).absoluteFilePath());

    QString base = programFolder;
    QString rest = value;
    const int close = value.indexOf(QLatin1Char('}'));
    if (value.startsWith(QLatin1Char('{')) && close > 0) {
        // Blanks and case are ignored, so "{ Temp }" works too. An unknown placeholder is dropped
        // and the program folder stays the base.
        const QString placeholder = value.mid(1, close - 1).trimmed().toLower();
        rest = value.mid(close + 1);
        if (placeholder == QLatin1String("app"))
            base = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        else if (placeholder == QLatin1String("doc"))
            base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        else if (placeholder == QLatin1String("temp"))
            base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        else if (placeholder == QLatin1String("desktop"))
            base = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        else if (placeholder == QLatin1String("appdata"))
            base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        else if (placeholder == QLatin1String("home"))
            base = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    }
    const QString folder = QDir::cleanPath(QFileInfo(base + QLatin1Char('/') + rest).absoluteFilePath());
    // cleanPath strips a trailing slash, so it is put back to mark the result as a folder.
    return QDir::toNativeSeparators(folder + QLatin1Char('/'));
}

void ZelSpdLog::initSpdlogApp()
{
    TZ::SpdlogBase *base = TZ::SpdlogApplication::instance();
    // spdlog counts from trace = 0, which puts its debug at 1, one above the level index used
    // here: "INFO" has index 1 and becomes 2, spdlog's info.
    const int sinkLevel = d->isWriteLog ? d->logLevel + 1 : kSpdlogLevelOff;
    // A sink that fails is reported on standard output, as the logger is not ready yet, and the
    // set-up goes on. The console sink is added first, so it is already in place if the file
    // cannot be opened.
    try {
        if (d->isPrintScreen)
            base->appendConsoleSink(sinkLevel, PATTERN_NORMAL_CONSOLE);
        // The cast comes before the multiplication: 10 MB gives 10485760 bytes, and from 2048 MB
        // on the product would no longer fit an int.
        base->appendRotatingFileSink(sinkLevel, PATTERN_NORMAL_FILE, d->logPath.toUtf8().toStdString(),
                                     static_cast<std::size_t>(d->oneLogMaxSizeMB) * 1048576u,
                                     static_cast<std::size_t>(d->maxLogFileCount));
    } catch (const spdlog::spdlog_ex &e) {
        std::cout << "Log init failed: " << e.what() << std::endl;
    } catch (const std::exception &e) {
        std::cout << "Log init failed: " << e.what() << std::endl;
    } catch (...) {
        std::cout << "Log init failed: unknow" << std::endl;
    }
    // Follows the sinks, since it builds the logger from what was appended.
    base->setupLogger();
    siteLimiter().reset();
    qInstallMessageHandler(spdlog::qtMessageHandler);
    // Comes after the settings and the logger: a thread that reads true with acquire order also
    // sees everything written before it.
    d->ready.store(true, std::memory_order_release);
    // The threshold is static and shared, so only the instance that getLoger returns may change
    // it.
    if (g_instance.load(std::memory_order_acquire) == this)
        s_lowestWritten.store(d->isWriteLog ? d->logLevel : LOGLEVEL_ERROR + 1, std::memory_order_relaxed);
}

LOG_CONFIG_INFO ZelSpdLog::logConfigInfo() const
{
    LOG_CONFIG_INFO info;
    // After a successful set-up this is the full path of the log file, because both set-up calls
    // store that in logPath.
    info.logFolder = d->logPath;
    info.logName = d->logName;
    info.isWriteLog = d->isWriteLog;
    info.logLevel = d->logLevel;
    info.oneLogMaxSizeMB = d->oneLogMaxSizeMB;
    info.isPrintScreen = d->isPrintScreen;
    info.rowLogMaxLen = d->rowLogMaxLen;
    info.retentionLogDays = d->retentionLogDays;
    info.isUseThreadWrite = d->isUseThreadWrite;
    info.maxLogFileCount = d->maxLogFileCount;
    return info;
}

// Formats into shortBuffer, which must hold kShortEntryLen bytes, and turns to longer only when
// the text does not fit. On success text points into one of the two, so both must outlive its use.
bool ZelSpdLog::formatEntry(em_LOG_LEVEL level, char *shortBuffer, std::string &longer, const char *format,
                            va_list args, const char *&text, std::size_t &length)
{
    if (!d->ready.load(std::memory_order_acquire) || level > LOGLEVEL_ERROR || level < d->logLevel || !format)
        return false;
    // Most entries are short. Formatting every one into a buffer of the row length would
    // have each thread that logs touch that much stack (page by page), and the server
    // runs several threads per device.
    const std::size_t rowLength = static_cast<std::size_t>(d->rowLogMaxLen);
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy; each path below
    // reaches the matching va_end.
    va_copy(again, args);
    shortBuffer[0] = '\0';
    const int ret = std::vsnprintf(shortBuffer, std::min(rowLength, kShortEntryLen), format, args);
    // vsnprintf returns the length the full text needs, even when it was cut. With a row length of
    // 4096, a text of 5000 bytes that overflows the short buffer gets a 4096-byte one and keeps
    // 4095. If the row length is no larger than the short buffer, the cut text there is already
    // final.
    if (ret >= 0 && static_cast<std::size_t>(ret) >= kShortEntryLen && rowLength > kShortEntryLen) {
        longer.assign(std::min(static_cast<std::size_t>(ret) + 1, rowLength), '\0');
        std::vsnprintf(&longer[0], longer.size(), format, again);
        text = longer.c_str();
    } else {
        text = shortBuffer;
    }
    va_end(again);
    if (ret < 0) {
        // This goes to Qt's handler and from there straight to the logger, so it cannot recurse
        // into this method.
        critical(QStringLiteral(" vsnprintf error,ret = %1").arg(ret));
        return false;
    }
    // Measured again because ret is the uncut length.
    length = std::strlen(text);
    if (length == 0) {
        critical(QStringLiteral("error m_szTmpFmt is empty!"));
        return false;
    }
    return true;
}

void ZelSpdLog::addLogtoZelSpdLog(em_LOG_LEVEL level, const char *function, int line, const char *format, ...)
{
    char buffer[kShortEntryLen];
    std::string longer;
    const char *text = nullptr;
    std::size_t length = 0;
    va_list args;
    va_start(args, format);
    const bool formatted = formatEntry(level, buffer, longer, format, args, text, length);
    va_end(args);
    // Nothing is released before writeEntry returns, as text may point into buffer or longer.
    if (formatted)
        writeEntry(level, function, line, text, length);
}

void ZelSpdLog::addSubjectLogtoZelSpdLog(em_LOG_LEVEL level, const char *function, int line,
                                         const std::string &subject, const char *format, ...)
{
    char buffer[kShortEntryLen];
    std::string longer;
    const char *text = nullptr;
    std::size_t length = 0;
    va_list args;
    va_start(args, format);
    const bool formatted = formatEntry(level, buffer, longer, format, args, text, length);
    va_end(args);
    // The subject is passed by address and used only during the call; the limiter keeps its own
    // shortened copy.
    if (formatted)
        writeEntry(level, function, line, text, length, &subject);
}

void ZelSpdLog::add16StrLogtoList(em_LOG_LEVEL level, const char *function, int line, const std::string &bytes)
{
    // The cap keeps the cast to int in range. A string that reaches it is then refused by the
    // overload's length test, so an oversized dump is left out whole.
    add16StrLogtoList(level, function, line, bytes.data(), static_cast<int>(std::min<std::size_t>(bytes.size(), kMaxRowLogLen)));
}

void ZelSpdLog::add16StrLogtoList(em_LOG_LEVEL level, const char *function, int line, const char *data, int length)
{
    // Each byte takes two digits, so the limit is tested on twice the length.
    if (!data || length <= 0 || 2 * length >= kMaxRowLogLen - 1)
        return;
    if (!d->ready.load(std::memory_order_acquire) || level > LOGLEVEL_ERROR || level < d->logLevel)
        return;
    static const char digits[] = "0123456789abcdef";
    std::string buffer(2 * static_cast<std::size_t>(length), '\0');
    std::size_t out = 0;
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        // High half first: the bytes 0a ff become "0aff".
        buffer[out++] = digits[byte >> 4];
        buffer[out++] = digits[byte & 0x0f];
    }
    // The dump is cut like any other entry, to the row length less one.
    const std::size_t cut = static_cast<std::size_t>(d->rowLogMaxLen - 1);
    writeEntry(level, function, line, buffer.data(), std::min(out, cut));
}

void ZelSpdLog::printfJson(em_LOG_LEVEL, const char *, int, const std::string &text)
{
    // Goes through Qt's debug channel, so the level, function and line arguments have no effect
    // and the per-site limit does not apply.
    qDebug("%s", text.c_str());
}

void ZelSpdLog::writeEntry(em_LOG_LEVEL level, const char *function, int line, const char *message,
                           std::size_t length, const std::string *subject)
{
    auto logger = TZ::SpdlogApplication::instance()->logger();
    if (!logger)
        return;
    std::string name = function ? function : "";
    // Reduces the signature to the qualified name: "bool A::f(int)" loses everything from the
    // parenthesis, then everything up to the last blank, leaving "A::f".
    const std::size_t paren = name.find('(');
    if (paren != std::string::npos) {
        name.erase(paren);
        const std::size_t blank = name.rfind(' ');
        if (blank != std::string::npos)
            name.erase(0, blank + 1);
    }
    char lineText[16];
    // Left-aligned to four columns so that short line numbers keep the entries in step; 16 bytes
    // hold any int with its sign and the closing zero.
    std::snprintf(lineText, sizeof lineText, "%-4d", line);
    std::string entry;
    entry.reserve(length + name.size() + 24);
    entry.append("[").append(lineText).append("]  [").append(name).append("]   [");
    // Texts from outside (names, keys, paths) are in many entries: none may break a line
    // or forge one.
    entry.append(escapeControls(message, length)).append("]");
    // At debug level the operator asked for every line.
    std::vector<SiteLimiter::Line> due;
    // The exemption goes by the entry's own level: an info entry is limited even when debug output
    // is on. The limiter gets the finished, escaped entry because it may write it later in a count
    // line.
    const bool admitted =
        level == LOGLEVEL_DEBUG || siteLimiter().admit(function, line, toSpdlogLevel(level), entry, subject, due);
    // Written first and whether or not this entry is admitted, so the count of the past second
    // stands before the entry that opens the next.
    SiteLimiter::write(due);
    if (admitted)
        logger->log(toSpdlogLevel(level), "{}", entry);
}

void ZelSpdLog::getLogPath(std::string &path) const
{
    path = d->logPath.toLocal8Bit().toStdString();
}

QString ZelSpdLog::getUserDocumentPath() const
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Creates the folder when it is missing, so a caller can write there at once.
    QDir().mkpath(path);
    return path;
}
