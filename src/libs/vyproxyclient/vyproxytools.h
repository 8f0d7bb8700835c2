#pragma once

#include "vyproxyclient_global.h"

#include <QString>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

// Static helpers of the relay client: the server process (find, path, start), the
// server's version (read, compare, accept), networking (free port, connection key,
// thread text) and small conversions. No state; every function may run on any thread.
class VYPROXYCLIENT_EXPORT VyProxyTools
{
public:
    static constexpr const char SERVERPROCESSNAME[] = "ZelServerMaster";
    static constexpr const char MinimumServerVersion[] = "4.1.43.0";

    // "<ip>_<port>"; empty for an empty address or port 0.
    static std::string createServerConnectionKey(const std::string &ip, std::uint16_t port);
    // Unique among the threads running at once, stable for a thread's life.
    static std::string getThreadIdOfString(std::thread::id id = std::this_thread::get_id());
    // Probes a free TCP port on 127.0.0.1; true when one was found and the probe closed.
    static bool getAvailableListenPort(std::uint16_t &port);
    static std::int64_t getCurMillisecond();
    // A live process whose executable is named exactly `name`; its pid into `pid`.
    static bool checkProcessRunning(const QString &name, unsigned long long &pid);
    static QString getProcessFullPath(unsigned long long pid);
    // The server of this user that runs the executable of the bundle at `bundlePath`
    // (the lowest pid into `pid`). A server of another user or another program tree
    // is not ours, whatever its name.
    static bool checkOwnServerRunning(const QString &bundlePath, unsigned long long &pid);
    // The servers running that are not ours (see checkOwnServerRunning).
    static std::vector<unsigned long long> otherServers(const QString &bundlePath);
    // "<application folder>/ZelServer/ZelServerMaster.app".
    static QString getDefaultServerPath();
    // Starts the bundle's executable detached (no shell, no arguments), then pauses
    // `pauseMs`. False at once when nothing exists at the path.
    static bool startProcess(const QString &path, int pauseMs = 2000);
    // CFBundleVersion of the bundle around a running executable, or empty.
    static QString getFileVertion(const QString &executablePath);
    static std::vector<std::string> split(const std::string &text, const std::string &delimiter);
    // 1 when a is newer, -1 older, 0 equal, 2 when the numbers of "." fields differ. A
    // longer field is greater, fields of one length compare byte by byte (so "01" > "1").
    static int compareVersion(const std::string &a, const std::string &b);
    // False only for an empty version and one older than the minimum with as many fields.
    static bool isVaildServerVersion(const QString &version);
    static std::string ConvertQStringToChar(const QString &text);
    static void enableDebugPriv() {}
};
