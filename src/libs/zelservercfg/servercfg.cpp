/*
 * Reads the server's ini file into one process-wide object, checks the values and can later
 * rewrite a single switch in the file. loadCfg parses the file, reads it section by section
 * through SectionReader, starts the log, builds the server key and ends with checkValueVaild.
 * Negative numbers do not stop the reading: they are collected in m_negativeKeys and refused
 * together at the end. Failures go through fail(), which keeps the text for lastError().
 * setHLHTEnabled works on the path remembered by loadCfg, so loadCfg has to come first.
 */
#include "servercfg.h"

#include "devicechangemsgdata.h"
#include "snowflake_id.h"
#include "spdlogapplication.h"
#include "zel_tools.h"
#include "zellog.h"
#include "zelspdlog.h"

#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_generators.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace pt = boost::property_tree;

namespace {

// Lines for the console beside the log: written only as far as the console takes them at
// once, so that a console nobody reads holds up neither the caller nor the exit.
void consoleLine(const std::string &text)
{
    TZ::writeIfTaken(STDOUT_FILENO, text.data(), text.size());
}

// Section and key are shared by loadCfg and setHLHTEnabled, so the switch is written to the place
// it is read from.
const char *const kSharingSection = "InterConnect_InterWorkCFG";
const char *const kSharingKey = "IsSharedDeviceInfo";
// Milliseconds; the lower limit for the three port poll intervals and for the wait for a remote
// server's broadcast.
constexpr uint64_t kLeastPollInterval = 3000;
constexpr uint64_t kMaxPort = 65535;
// The byte defaults below are 1 GiB here, then 64 MiB, 1 MiB, 128 MiB and 256 MiB. They apply when
// a key is absent or unreadable. Since numbers are read as signed 32-bit values, the file can set
// 2147483647 at most; a larger number falls back to the default.
constexpr uint64_t kDefaultMaxTransferBytes = 1073741824;
constexpr uint64_t kDefaultMaxClientConnections = 64;
constexpr uint64_t kDefaultLoginTimeOut = 10000;
constexpr uint64_t kDefaultMaxPreLoginConnectionsPerPeer = 8;
constexpr uint64_t kDefaultMaxPendingCallBytes = 67108864;
constexpr uint64_t kDefaultMaxPreLoginConnections = 16;
constexpr uint64_t kDefaultMinCallReceiveRate = 1048576;
constexpr uint64_t kDefaultMaxQueuedBytesPerClient = 134217728;
constexpr uint64_t kDefaultMaxQueuedBytes = 268435456;

// Also removes a carriage return, so lines that end in CRLF compare like the others. Text made
// only of blanks becomes empty.
std::string trimmed(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Decimal text of a signed 32-bit number, and nothing else.
bool parseInt32(const std::string &text, int64_t &value)
{
    const std::string t = trimmed(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negative = t[i] == '-';
        ++i;
    }
    // Ten digits are enough for any 32-bit number and keep the 64-bit sum below from overflowing.
    // A lone sign is refused here, and so is a number padded with zeros beyond ten digits.
    if (i >= t.size() || t.size() - i > 10)
        return false;
    int64_t number = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return false;
        number = number * 10 + (t[i] - '0');
    }
    if (negative)
        number = -number;
    // Tested after the sign is applied, because the range is not symmetric: -2147483648 is
    // accepted, 2147483648 is not. Until this point value is untouched.
    if (number < INT32_MIN || number > INT32_MAX)
        return false;
    value = number;
    return true;
}

// Reads the keys of one section as the ini format of the server defines them.
class SectionReader
{
public:
    // Keeps references to the tree node and to the list of negative keys, so both must outlive the
    // reader. Throws when the section is missing from the file.
    SectionReader(const pt::ptree &tree, const std::set<std::string> &headers, const std::string &section,
                  std::vector<std::string> &negativeKeys)
        : m_section(section)
        , m_node(findSection(tree, headers, section))
        , m_negativeKeys(negativeKeys)
    {
    }

    // The default stands in only for a missing key; a key present without a value gives empty
    // text.
    std::string text(const char *key, const std::string &whenAbsent = std::string()) const
    {
        const auto value = m_node.get_optional<std::string>(key);
        return value ? *value : whenAbsent;
    }

    // Case matters, and any other spelling, such as "True" or "yes", gives the default without an
    // error.
    bool flag(const char *key, bool whenAbsent) const
    {
        const auto value = m_node.get_optional<std::string>(key);
        if (!value)
            return whenAbsent;
        const std::string t = trimmed(*value);
        if (t == "true" || t == "1")
            return true;
        if (t == "false" || t == "0")
            return false;
        return whenAbsent;
    }

    // A 32-bit number held in 64 bits. Negative numbers are refused by the validation.
    uint64_t number(const char *key, uint64_t whenAbsent) const
    {
        const auto value = m_node.get_optional<std::string>(key);
        int64_t parsed = 0;
        // Malformed text and numbers outside 32 bits are treated like a missing key, without a
        // message.
        if (!value || !parseInt32(*value, parsed))
            return whenAbsent;
        // Recorded as "section.key" while reading goes on, so that checkValueVaild can name all
        // negative entries in one message.
        if (parsed < 0) {
            m_negativeKeys.push_back(m_section + "." + key);
            return whenAbsent;
        }
        return static_cast<uint64_t>(parsed);
    }

    uint16_t number16(const char *key, uint16_t whenAbsent) const
    {
        const auto value = m_node.get_optional<std::string>(key);
        int64_t parsed = 0;
        if (!value || !parseInt32(*value, parsed))
            return whenAbsent;
        if (parsed < 0) {
            m_negativeKeys.push_back(m_section + "." + key);
            return whenAbsent;
        }
        // A value over 65535 takes the default and is not refused: BroadCastPort=70000 gives 3800.
        // Ports read with number(), such as ListenPort, keep the large value and are refused in
        // checkValueVaild.
        return parsed > 0xFFFF ? whenAbsent : static_cast<uint16_t>(parsed);
    }

    std::vector<uint64_t> list(const char *key) const
    {
        return ZEL_TOOLS::split_to_number(text(key), "|");
    }

    // Hexadecimal pieces, each kept as its low 16 bits; a piece that is not
    // hexadecimal stops the load.
    std::vector<uint16_t> hexList(const char *key) const
    {
        std::vector<uint16_t> ids;
        for (const std::string &piece : ZEL_TOOLS::split(text(key), "|")) {
            uint32_t value = 0;
            for (char c : piece) {
                int digit = -1;
                if (c >= '0' && c <= '9')
                    digit = c - '0';
                else if (c >= 'a' && c <= 'f')
                    digit = c - 'a' + 10;
                else if (c >= 'A' && c <= 'F')
                    digit = c - 'A' + 10;
                // A prefix is not allowed either: "0x1A" fails at the x. The exception ends
                // loadCfg through its catch block, which puts this text into the error.
                if (digit < 0)
                    throw std::invalid_argument(m_section + "." + key + ": " + piece + " is not hexadecimal");
                // Masking at each digit keeps long pieces from overflowing: "1A" gives 26, and
                // "12345" ends as 0x2345.
                value = ((value << 4) | static_cast<uint32_t>(digit)) & 0xFFFFu;
            }
            ids.push_back(static_cast<uint16_t>(value));
        }
        return ids;
    }

private:
    // The ini reader leaves out sections without keys; such a section is still there.
    static const pt::ptree &findSection(const pt::ptree &tree, const std::set<std::string> &headers,
                                        const std::string &section)
    {
        // Static, because m_node keeps a reference to it after this function has returned.
        static const pt::ptree empty;
        if (const auto node = tree.get_child_optional(section))
            return *node;
        // A header without keys means that all its entries take their defaults; a section with no
        // header at all stops the load.
        if (headers.count(section))
            return empty;
        throw std::runtime_error("No such node (" + section + ")");
    }

    std::string m_section;
    const pt::ptree &m_node;
    std::vector<std::string> &m_negativeKeys;
};

// The names of the section headers of an ini text.
std::set<std::string> sectionHeaders(const std::string &path)
{
    std::set<std::string> headers;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::string t = trimmed(line);
        // The length is tested first because front() and back() need a non-empty string.
        if (t.size() >= 2 && t.front() == '[' && t.back() == ']')
            headers.insert(trimmed(t.substr(1, t.size() - 2)));
    }
    return headers;
}

// content is replaced only on success; on failure error names the path.
bool readWholeFile(const std::string &path, std::string &content, std::string &error)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream data;
    data << file.rdbuf();
    if (file.bad()) {
        error = path + ": read error";
        return false;
    }
    content = data.str();
    return true;
}

// Sets key=value in section, leaving every other line as it is; a missing key is
// added right after the section's header.
bool replaceIniValue(std::string &content, const std::string &section, const std::string &key,
                     const std::string &value)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The text after the last newline becomes a piece of its own, possibly empty. Joining the
    // pieces with newlines then restores the file's ending exactly: "a\n" splits into "a" and an
    // empty piece and comes back as "a\n".
    while (true) {
        const std::size_t end = content.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(content.substr(start));
            break;
        }
        lines.push_back(content.substr(start, end - start));
        start = end + 1;
    }
    bool inSection = false;
    // The number of lines serves as the mark for "section not found".
    std::size_t headerLine = lines.size();
    bool replaced = false;
    for (std::size_t i = 0; i < lines.size() && !replaced; ++i) {
        const std::string line = trimmed(lines[i]);
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            inSection = trimmed(line.substr(1, line.size() - 2)) == section;
            if (inSection)
                headerLine = i;
            continue;
        }
        if (!inSection || line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        const std::size_t equals = lines[i].find('=');
        if (equals == std::string::npos || trimmed(lines[i].substr(0, equals)) != key)
            continue;
        // Blanks after the equals sign are kept, and everything from there to the line's end is
        // replaced: "IsSharedDeviceInfo = false" becomes "IsSharedDeviceInfo = true".
        std::size_t valueStart = equals + 1;
        while (valueStart < lines[i].size() && (lines[i][valueStart] == ' ' || lines[i][valueStart] == '\t'))
            ++valueStart;
        // Splitting at '\n' leaves the '\r' of a CRLF line in the piece; it is put back so that
        // the line ending does not change.
        const bool carriageReturn = !lines[i].empty() && lines[i].back() == '\r';
        lines[i] = lines[i].substr(0, valueStart) + value + (carriageReturn ? "\r" : "");
        replaced = true;
    }
    if (!replaced) {
        // Without the section nothing is added and content stays as it was.
        if (headerLine == lines.size())
            return false;
        // The new line takes over the line ending of its header.
        const bool carriageReturn = !lines[headerLine].empty() && lines[headerLine].back() == '\r';
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(headerLine) + 1,
                     key + "=" + value + (carriageReturn ? "\r" : ""));
    }
    std::string result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result += '\n';
        result += lines[i];
    }
    content = result;
    return true;
}

// A temporary file in the same folder, renamed over the old one only when complete.
bool writeFileAtomically(const std::string &path, const std::string &content, std::string &error)
{
    // In the same folder because rename() cannot cross file systems. mkstemp replaces the six X
    // with a unique suffix.
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(&temp[0]);
    if (fd < 0) {
        error = "cannot create a temporary file beside " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat original {};
    // mkstemp creates the file for its owner alone; without this step the replaced ini file would
    // lose the permission bits it had.
    if (stat(path.c_str(), &original) == 0)
        fchmod(fd, original.st_mode & 07777);
    const char *data = content.data();
    std::size_t left = content.size();
    bool ok = true;
    // write() may take fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // from where the last call stopped.
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // The data is forced to disk before the rename, so that a crash does not leave the ini name
    // pointing at content that was never stored.
    if (ok && fsync(fd) != 0)
        ok = false;
    // The text is made here because close() below may change errno.
    if (ok)
        error = std::string();
    else
        error = std::string("write failed: ") + std::strerror(errno);
    // close() stands first in the condition, so the descriptor is also closed after a failed
    // write, while the earlier error text is kept.
    if (close(fd) != 0 && ok) {
        ok = false;
        error = std::string("close failed: ") + std::strerror(errno);
    }
    if (ok && rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = std::string("rename failed: ") + std::strerror(errno);
    }
    // The old ini file is still in place then; only the temporary one has to go.
    if (!ok)
        unlink(temp.c_str());
    return ok;
}

} // namespace

ServerCfg::ServerCfg() = default;

ServerCfg *ServerCfg::instance()
{
    // Never destroyed: server threads may read it while the process ends.
    static ServerCfg *const cfg = new ServerCfg;
    return cfg;
}

// Returns false so that a caller can record the reason and leave in one statement.
bool ServerCfg::fail(const std::string &message)
{
    m_strLastError = message;
    return false;
}

std::string ServerCfg::lastError() const
{
    return m_strLastError;
}

bool ServerCfg::loadCfg(const char *path)
{
    m_strLastError.clear();
    // Keys left over from an earlier load would otherwise make this one fail.
    m_negativeKeys.clear();
    m_strServerVersion = kExternalServerVersion;
    m_nInterServerVersion = kInterServerVersion;
    // Kept because setHLHTEnabled reads and rewrites the file at this path.
    m_strIniPath = path ? path : "";

    pt::ptree tree;
    try {
        pt::ini_parser::read_ini(m_strIniPath, tree);
    } catch (const std::exception &e) {
        // The log is configured further down from values in this file, so until then errors go to
        // the console.
        consoleLine(std::string("boost read ini file error !!!  errMsg: ") + e.what() + " \n");
        return fail(std::string("boost read ini file error !!!  errMsg: ") + e.what());
    }

    const std::set<std::string> headers = sectionHeaders(m_strIniPath);
    // The first missing section or bad hexadecimal piece ends the reading. Members assigned up to
    // then keep their new values, so after a failed load the object holds a mixture.
    try {
        {
            SectionReader s(tree, headers, "GeneralCFG", m_negativeKeys);
            m_strProgramName = s.text("ProgramName", "MyProgram");
            m_strCompanyName = s.text("CompanyName", "Orinfield");
            m_bIsStartPellServerGuard = s.flag("IsStartPellServerGuard", false);
            m_strCopyright = s.text("Copyright");
            m_strWebSite = s.text("WebSite");
            m_strSupport = s.text("Support");
        }
        {
            SectionReader s(tree, headers, "DumpCFG", m_negativeKeys);
            m_nRetentionDumpDays = s.number("RetentionDumpDays", 30);
        }
        {
            SectionReader s(tree, headers, "ClientCommunicationCFG", m_negativeKeys);
            // The default 0 is refused by checkValueVaild, which makes this key mandatory;
            // BoradCastInterval below works the same way.
            m_nListenPort = s.number("ListenPort", 0);
            m_strListenAddress = s.text("ListenAddress");
            m_strLoginUser = s.text("LoginUser");
            m_strLoginPasswordHash = s.text("LoginPasswordHash");
            m_strLoginPasswordSalt = s.text("LoginPasswordSalt");
            m_nMaxTransferBytes = s.number("MaxTransferBytes", kDefaultMaxTransferBytes);
            m_nMaxClientConnections = s.number("MaxClientConnections", kDefaultMaxClientConnections);
            m_nLoginTimeOut = s.number("LoginTimeOut", kDefaultLoginTimeOut);
            m_nMaxPreLoginConnectionsPerPeer =
                s.number("MaxPreLoginConnectionsPerPeer", kDefaultMaxPreLoginConnectionsPerPeer);
            m_nMaxPendingCallBytes = s.number("MaxPendingCallBytes", kDefaultMaxPendingCallBytes);
            m_nMaxPreLoginConnections = s.number("MaxPreLoginConnections", kDefaultMaxPreLoginConnections);
            m_nMinCallReceiveRate = s.number("MinCallReceiveRate", kDefaultMinCallReceiveRate);
            m_nMaxQueuedBytesPerClient = s.number("MaxQueuedBytesPerClient", kDefaultMaxQueuedBytesPerClient);
            m_nMaxQueuedBytes = s.number("MaxQueuedBytes", kDefaultMaxQueuedBytes);
        }
        {
            SectionReader s(tree, headers, "LocalDeviceHeartBeatCFG", m_negativeKeys);
            m_bIsConnectCheckAliveOn = s.flag("IsConnectCheckAliveOn", true);
            m_nTryCheckConnectCount = s.number("TryCheckConnectCount", 1);
            m_nOnLineCheckInterval = s.number("OnLineCheckInterval", 5000);
        }
        {
            SectionReader s(tree, headers, "LocalClientHeartBeatCFG", m_negativeKeys);
            m_bIsConnectCheckClientAliveOn = s.flag("IsConnectCheckClientAliveOn", true);
            m_nTryCheckClientConnectCount = s.number("TryCheckClientConnectCount", 1);
            m_nOnLineCheckClientInterval = s.number("OnLineCheckClientInterval", 20000);
        }
        {
            SectionReader s(tree, headers, "LinkDeviceModeCFG", m_negativeKeys);
            m_vecSupportLinkMode = s.list("SupportLinkMode");
            // checkValueVaild insists on exactly four entries.
            m_vecReconnectDeviceTimeOut = s.list("ReconnnectDeviceTimeOut");
            const std::vector<uint64_t> poll = s.list("Poll_Port_InterVal");
            // The order in the file is LAN, USB, COM. With fewer than three entries the members
            // keep their previous values, and entries after the third are ignored.
            if (poll.size() >= 3) {
                m_nLANPortPollInterVal = poll[0];
                m_nUSBPortPollInterVal = poll[1];
                m_nCOMPortPollInterVal = poll[2];
            }
            m_nWaitRemoteServerBroadcastMaxTime = s.number("WaitRemoteServerBroadcastMaxTime", 5000);
        }
        {
            SectionReader s(tree, headers, "FunctionCardCFG", m_negativeKeys);
            m_vecFuncCardModelId = s.hexList("FunctionCardModelId");
            m_nFuncCardMaxDataLength = s.number16("FunctionCardMaxDataLength", 256);
            m_vecReadDeviceNameModelId = s.list("ReadDeviceNameModelIdTypeArray");
        }
        {
            SectionReader s(tree, headers, "DeviceAutoReport", m_negativeKeys);
            m_bAutoReportAccepter = s.flag("AutoReportAccepter", false);
            m_nDeviceAutoReportPort = s.number16("DeviceAutoReportPort", 5300);
        }
        {
            SectionReader s(tree, headers, kSharingSection, m_negativeKeys);
            m_bIsSharedDeviceInfo = s.flag(kSharingKey, false);
            m_bIsConnectDeviceOfRemoteZelServer = s.flag("IsConnectDeviceOfRemoteZelServer", false);
            m_bIsBoradCastDeviceList = s.flag("IsBoradCastDeviceList", false);
            m_nBoradCastInterval = s.number("BoradCastInterval", 0);
            m_nBoradCastLocalServerInfoType = s.number("nBoradCastLocalServerInfoType", 1);
            m_nRemoteServerOverTimeInterval = s.number("RemoteDeviceOverTimeInterval", 5000);
            m_bIsCheckRemoteServerConnection = s.flag("IsCheckRemoteServerConnection", false);
            m_nBoradCastLocalServerInfoPort = s.number("BroadCastLocalServerInfoPort", 9999);
            m_vecSupportLinkModeHLHT = s.list("SupportLinkMode_HLHT");
        }
        {
            SectionReader s(tree, headers, "DeviceCommunicationPort", m_negativeKeys);
            m_nBroadCastPort = s.number16("BroadCastPort", 3800);
            m_nConnectToDevicePort = s.number16("ConnectToDevicePort", 5200);
            m_strSerialDeviceFolder = s.text("SerialDeviceFolder", "/dev");
            m_strSerialDeviceNamePattern = s.text("SerialDeviceNamePattern", "tty.SLAB*");
        }
    } catch (const std::exception &e) {
        consoleLine(std::string("load cfg file error -") + e.what() + "!\n");
        return fail(std::string("load cfg file error -") + e.what() + "!");
    }

    try {
        // Comes after the sections because it needs the program and company names, and before the
        // two calls below because they write to the log.
        if (!ZelSpdLog::getLoger()->initAppLogConfig(m_strIniPath, m_strProgramName, m_strProgramName + ".log",
                                                     m_strCompanyName)) {
            consoleLine("init log fail\n");
            return fail("init log fail");
        }
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("init log error -%s!", e.what());
        return fail(std::string("init log error -") + e.what() + "!");
    }

    // The key is built before the check, since the check starts by logging it.
    createServerKeyAndServerDesc();
    return checkValueVaild();
}

// loadCfg puts both fields back to the built-in versions, so a call made before it has no lasting
// effect. The server description and key keep the version they were built with.
bool ServerCfg::setServerVersion(int interVersion, const std::string &externalVersion)
{
    if (interVersion <= 0 || externalVersion.empty()) {
        consoleLine("serverVersion  is error value or is empty !\n");
        return false;
    }
    m_nInterServerVersion = interVersion;
    m_strServerVersion = externalVersion;
    return true;
}

// With host "alpha" and version 3 the description is "Mac_alpha_3", and the key is that text
// followed by "_" and an identifier. The identifier is new on each load, so the key changes with
// every load while the description stays the same for the same host and version.
void ServerCfg::createServerKeyAndServerDesc()
{
    std::string hostName;
    std::vector<std::string> addresses;
    ZEL_TOOLS::getLocalPCInfo(hostName, addresses);

    std::string identifier;
    try {
        boost::uuids::random_generator generator;
        identifier = boost::uuids::to_string(generator());
    } catch (const std::exception &e) {
        // Only when the random generator throws is the identifier made from a snowflake number,
        // with a machine id that depends on the local addresses.
        ZEL_LOG_ERROR("boost::uuids::random_generator create guid failed!,errMsg:%s", e.what());
        snowflake_id snowflake;
        snowflake.epoch = 1367505795100LL;
        // Unsigned, so that adding several addresses may wrap without undefined behaviour.
        uint32_t sum = 0;
        for (const std::string &address : addresses)
            sum += static_cast<uint32_t>(inet_addr(address.c_str()));
        // Without any address the low 32 bits of the current time take the place of the sum.
        if (addresses.empty())
            sum = static_cast<uint32_t>(ZEL_TOOLS::getCurMillisecond());
        snowflake.machineId = static_cast<int32_t>(sum);
        identifier = std::to_string(snowflake.generate());
    }
    m_strDevicePortServerDesc = "Mac_" + hostName + "_" + std::to_string(m_nInterServerVersion);
    m_strServerKey = m_strDevicePortServerDesc + "_" + identifier;
    DeviceChangeMsgData::setServerPortDesc(m_strDevicePortServerDesc);
}

// The first rule that is broken decides the message; later ones are not looked at.
bool ServerCfg::checkValueVaild()
{
    // Printed before the checks, so the log also shows the values of a file that is then refused.
    prinftMemberLog();
    auto refuse = [this](const std::string &message) {
        ZEL_LOG_ERROR("%s", message.c_str());
        return fail(message);
    };

    if (m_strProgramName.empty() || m_strCompanyName.empty() || m_strCopyright.empty() || m_strWebSite.empty() ||
        m_strSupport.empty() || m_vecSupportLinkMode.empty() || m_vecReconnectDeviceTimeOut.size() != 4)
        return refuse("cfg file string item has error!");
    // Tested before the zero checks, because a negative entry has already been replaced by its
    // default. ListenPort=-1 leaves 0 and would otherwise be reported without its name.
    if (!m_negativeKeys.empty()) {
        std::string keys;
        for (const std::string &key : m_negativeKeys)
            keys += (keys.empty() ? "" : ",") + key;
        return refuse("cfg file int item has error-negative value:" + keys + "!");
    }
    // Only ListenPort needs an upper limit here; the other two ports are 16-bit values.
    if (m_nTryCheckConnectCount == 0 || m_nBoradCastInterval == 0 || m_nRetentionDumpDays == 0 ||
        m_nOnLineCheckInterval == 0 || m_nListenPort == 0 || m_nListenPort > kMaxPort || m_nBroadCastPort == 0 ||
        m_nConnectToDevicePort == 0)
        return refuse("cfg file int item has error!");
    // 3000 passes, 2999 is refused.
    if (m_nLANPortPollInterVal < kLeastPollInterval || m_nUSBPortPollInterVal < kLeastPollInterval ||
        m_nCOMPortPollInterVal < kLeastPollInterval)
        return refuse("cfg file  Poll_Port_InterVal has error\xEF\xBC\x8CportPollInterVal is less 3000ms!");
    if (m_nWaitRemoteServerBroadcastMaxTime < kLeastPollInterval)
        return refuse("cfg file  waitRemoteServerBroadcastMaxTime has error\xEF\xBC\x8C"
                      "m_nWaitRemoteServerBroadcastMaxTime is less 3000ms!");
    if (m_bAutoReportAccepter && m_nDeviceAutoReportPort == 0)
        return refuse("cfg file int item has error-DeviceAutoReport!");
    // Checked with sharing off too: the switch can be turned on at run time.
    if (m_nBoradCastLocalServerInfoPort > kMaxPort)
        return refuse("cfg file int item has error-InterConnect_InterWorkCFG!");

    // The rules below concern sharing only, so a file with sharing off loads even when its list of
    // shared link modes is empty.
    if (!m_bIsSharedDeviceInfo)
        return true;
    if (m_vecSupportLinkModeHLHT.empty() || m_nBoradCastLocalServerInfoPort == 0)
        return refuse("cfg file int item has error-InterConnect_InterWorkCFG!");
    // The type matters only while the device list is broadcast; with that switch off any value
    // passes.
    if (m_bIsBoradCastDeviceList && m_nBoradCastLocalServerInfoType != 0 && m_nBoradCastLocalServerInfoType != 1)
        return refuse("cfg file int item has error-m_nBoradCastLocalServerInfoType isn't 0 and isn't 1!");
    // A timeout shorter than the broadcast interval would run out between two broadcasts. With an
    // interval of 5000, a timeout of 4000 is refused and 5000 passes.
    if (m_bIsCheckRemoteServerConnection &&
        (m_nRemoteServerOverTimeInterval == 0 || m_nRemoteServerOverTimeInterval < m_nBoradCastInterval))
        return refuse("cfg file int item has error-InterConnect_InterWorkCFG::CheckRemoteServerConnection!");
    return true;
}

// The casts match %llu whatever type uint64_t is on the platform, and the atomic switch is loaded
// first because an atomic cannot be passed through variable arguments. Each new format item needs
// its argument at the same position.
void ServerCfg::prinftMemberLog() const
{
    ZEL_LOG_INFO("m_strServerKey:%s, m_strDevicePortServerDesc:%s, m_strServerVersion:%s, m_nLANPortPollInterVal:%llu, "
                 "m_nUSBPortPollInterVal:%llu, m_nCOMPortPollInterVal:%llu, m_nWaitRemoteServerBroadcastMaxTime:%llu, "
                 "[, m_bIsSharedDeviceInfo:%d, m_bIsConnectDeviceOfRemoteZelServer:%d, m_bIsBoradCastDeviceList:%d, "
                 "m_nBoradCastInterval:%llu, m_nBoradCastLocalServerInfoType:%llu, "
                 "m_bIsCheckRemoteServerConnection:%d, m_nRemoteServerOverTimeInterval:%llu, "
                 "m_nBoradCastLocalServerInfoPort:%llu, ]",
                 m_strServerKey.c_str(), m_strDevicePortServerDesc.c_str(), m_strServerVersion.c_str(),
                 static_cast<unsigned long long>(m_nLANPortPollInterVal),
                 static_cast<unsigned long long>(m_nUSBPortPollInterVal),
                 static_cast<unsigned long long>(m_nCOMPortPollInterVal),
                 static_cast<unsigned long long>(m_nWaitRemoteServerBroadcastMaxTime),
                 m_bIsSharedDeviceInfo.load() ? 1 : 0, m_bIsConnectDeviceOfRemoteZelServer ? 1 : 0,
                 m_bIsBoradCastDeviceList ? 1 : 0, static_cast<unsigned long long>(m_nBoradCastInterval),
                 static_cast<unsigned long long>(m_nBoradCastLocalServerInfoType),
                 m_bIsCheckRemoteServerConnection ? 1 : 0,
                 static_cast<unsigned long long>(m_nRemoteServerOverTimeInterval),
                 static_cast<unsigned long long>(m_nBoradCastLocalServerInfoPort));
}

// Changes the file first and the member last, so after a failure both still hold the old setting.
// The member is atomic because other threads read it without this lock.
bool ServerCfg::setHLHTEnabled(bool on)
{
    // Clients switch sharing from their own connection threads.
    static std::mutex writeMutex;
    std::lock_guard<std::mutex> lock(writeMutex);

    std::string sectionText;
    std::string error;
    try {
        pt::ptree tree;
        pt::ini_parser::read_ini(m_strIniPath, tree);
        // Throws when the section is not in the tree, so a file that cannot be parsed or lacks the
        // section is left unwritten.
        const pt::ptree section = tree.get_child(kSharingSection);
        // Collected before the change, so the debug line at the end shows the previous entries.
        for (const auto &entry : section)
            sectionText += "[" + entry.first + "=" + entry.second.get_value<std::string>() + "],";
    } catch (const std::exception &e) {
        ZEL_LOG_ERROR("boost write ini file error !!!  errMsg: %s ", e.what());
        return fail(std::string("boost write ini file error !!!  errMsg: ") + e.what());
    }

    std::string content;
    // Each step runs only if the one before it succeeded, so the file is written only with
    // completely edited text.
    if (!readWholeFile(m_strIniPath, content, error) ||
        !replaceIniValue(content, kSharingSection, kSharingKey, on ? "true" : "false") ||
        !writeFileAtomically(m_strIniPath, content, error)) {
        // replaceIniValue gives no error text, so an empty error means that it was the step that
        // failed.
        if (error.empty())
            error = std::string("section ") + kSharingSection + " not found";
        ZEL_LOG_ERROR("boost write ini file error !!!  errMsg: %s ", error.c_str());
        return fail("boost write ini file error !!!  errMsg: " + error);
    }
    // Reached only after the rename, when the file already holds the new value.
    m_bIsSharedDeviceInfo = on;
    m_strLastError.clear();
    ZEL_LOG_DEBUG("cur InterConnect_InterWorkCFG: %s", sectionText.c_str());
    return true;
}

// The path is asked of the logger that loadCfg configures; no copy is kept here.
std::string ServerCfg::getLogPath() const
{
    std::string path;
    ZelSpdLog::getLoger()->getLogPath(path);
    return path;
}
