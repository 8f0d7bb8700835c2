// lumeo-devemu: one emulated device on loopback, for demos and hand tests of the
// server. Prints what it bound ("tcp-port N", "pty PATH", "pty-link PATH",
// "discovery-port N", then "ready") and runs until SIGINT or SIGTERM.

#include "emulateddevice.h"
#include "presetstore.h"
#include "webservice.h"

#include <arpa/inet.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Goes to standard output for --help, and to standard error ahead of the message about an unknown
// option.
const char kUsage[] =
    "usage: lumeo-devemu [options]\n"
    "  --bind ADDR             address of every socket (default 127.0.0.1)\n"
    "  --tcp-port N            TCP port of the device link (default 5200, 0 = any free)\n"
    "  --no-tcp                no TCP link\n"
    "  --pty                   also offer the device on a pseudo-terminal\n"
    "  --pty-dir DIR           folder for the pseudo-terminal's link name (implies --pty)\n"
    "  --pty-link NAME         link name in that folder, e.g. tty.SLABemu0 (implies --pty)\n"
    "  --baud N                answer on the pseudo-terminal only at this line speed\n"
    "  --discovery-port N      UDP port of LAN discovery (default 3800, 0 = any free)\n"
    "  --no-discovery          no discovery responder\n"
    "  --profile NAME          register image of a populated device: 1.1, 2.0, 2.6, 3.0 or none\n"
    "                          (its model id and protocol version replace the options below)\n"
    "  --model NAME            a shipped model, answering like its capability file: a model\n"
    "                          name (WG9: its lowest protocol version), a name and version\n"
    "                          (WG9_V2.0) or a file name without .xml (W3570_V2.4_0x621A)\n"
    "  --devices-dir DIR       folder of the capability files --model reads (default: the\n"
    "                          built program's)\n"
    "  --list-models           prints the models that have a profile, one a line, and ends\n"
    "  --web-port N            with --model: the device's web service (backup, logs, restore) on\n"
    "                          this port of the bind address, which the device then reports as its\n"
    "                          IP address (0 = any free port; prints \"web-port N\")\n"
    "  --model-id N            model id (decimal or 0x hex)\n"
    "  --protocol-version N    protocol version\n"
    "  --max-packet N          largest packet length announced\n"
    "  --sn HEX16              serial number of the first sending card (16 hex digits)\n"
    "  --mac HEX12             MAC address (12 hex digits)\n"
    "  --cascade N             devices in the chain (1 to 129)\n"
    "  --nak-absent            refuse requests for absent devices instead of staying silent\n"
    "  --commands              read commands on standard input, one a line:\n"
    "                          poke ADDR HEX  writes the bytes at register ADDR (hex) of the first\n"
    "                          device, as its front panel would; answers \"poked\"\n"
    "                          peek ADDR LEN  answers \"peeked ADDR HEX\": the LEN bytes held there\n"
    "                          scene N KIND   answers \"scene N KIND HEX\": the windows of the stored\n"
    "                          scene (N, KIND) of the preset store, laid out as the window table\n"
    "                          (nothing after KIND when there is none)\n"
    "                          scenes         answers \"scenes HEX\": the scene list the device gives\n"
    "                          for a read of 0x13511000 (count, then number and kind of each)\n"
    "                          refuse ADDR    the device refuses (NAK) every request naming\n"
    "                          register ADDR (hex) until \"accept\"; answers \"refusing ADDR\"\n"
    "                          accept         takes every request again; answers \"accepting\"\n"
    "                          delay ADDR MS  the next request naming register ADDR (hex) is\n"
    "                          answered MS ms late; answers \"delaying ADDR\"\n"
    "                          restores ADDR HEX  from now on a file restored through the web\n"
    "                          service puts the bytes at register ADDR (hex) and into the current\n"
    "                          scenes, as a file carrying them would; answers \"restoring ADDR\"\n"
    "  --state FILE            what the device keeps while switched off: its memory and its\n"
    "                          preset and file stores are taken from FILE at start (when it\n"
    "                          exists) and written to it when the program stops\n"
    "  --watch ADDR            print \"mem ADDR BYTES\" each time the byte at ADDR (of the first\n"
    "                          device) changes; may be given several times\n";

// Reads the whole text as a number from 0 to max, in the base its prefix names: "16" and "0x10"
// both give 16, and "010" gives 8. Null, empty, trailing or overflowing text gives nullopt.
std::optional<unsigned long> number(const char *text, unsigned long max)
{
    if (text == nullptr || *text == '\0')
        return std::nullopt;
    char *end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 0);
    // strtoul accepts a leading minus and negates the result as unsigned, so the sign is tested on
    // the text itself.
    if (errno != 0 || *end != '\0' || value > max || text[0] == '-')
        return std::nullopt;
    return value;
}

// Fills `out` from exactly 2 * N hex digits, so "0A1B" with N = 2 gives 0x0A, 0x1B. On failure
// `out` may be partly overwritten; the callers then end the program.
template<std::size_t N>
bool hexBytes(const char *text, std::array<std::uint8_t, N> &out)
{
    if (text == nullptr || std::strlen(text) != 2 * N)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        const char pair[3] = {text[2 * i], text[2 * i + 1], '\0'};
        char *end = nullptr;
        const unsigned long v = std::strtoul(pair, &end, 16);
        // strtoul would take a sign or a space in first place and read "+5" as 5, so the first
        // character must be a digit itself. The end pointer covers the second.
        if (*end != '\0' || !std::isxdigit(static_cast<unsigned char>(pair[0])))
            return false;
        out[i] = static_cast<std::uint8_t>(v);
    }
    return true;
}

// Returns the exit status, so that main can report and leave in one statement.
int fail(const std::string &text)
{
    std::cerr << "lumeo-devemu: " << text << "\n";
    return 2;
}

} // namespace

// Works in a fixed order: options, model, signal mask, saved state, links, web service, "ready",
// then the watch loop until a stop signal. A failed step on the way ends the program with status
// 2.
int main(int argc, char **argv)
{
    devemu::DeviceConfig config;
    // Held as unsigned long so that `take` can fill them; they are narrowed only after its range
    // check.
    unsigned long tcpPort = devemu::EmulatedDevice::kDefaultTcpPort;
    unsigned long discoveryPort = devemu::EmulatedDevice::kDefaultDiscoveryPort;
    unsigned long baud = 0;
    bool tcp = true;
    bool discovery = true;
    bool pty = false;
    bool commands = false;
    std::string ptyDir;
    std::string ptyLink;
    std::string stateFile;
    std::vector<std::uint32_t> watched;
    std::string model;
    std::string devicesDir = devemu::defaultDevicesDir();
    bool listModels = false;
    bool web = false;
    unsigned long webPort = 0;

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Null at the last argument. Options that test it in their condition then fall through to
        // the "unknown or incomplete" branch.
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        // Parses the value of a numeric option and steps over it only on success. On failure `out`
        // and i stay as they were and the caller ends the program.
        auto take = [&](unsigned long max, unsigned long &out) {
            const auto v = number(value, max);
            if (!v)
                return false;
            out = *v;
            ++i;
            return true;
        };
        // Scratch for options whose target is narrower than unsigned long.
        unsigned long v = 0;
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--bind" && value) {
            config.bindAddress = value;
            ++i;
        } else if (arg == "--tcp-port") {
            if (!take(65535, tcpPort))
                return fail("--tcp-port needs a port number");
        } else if (arg == "--no-tcp") {
            tcp = false;
        } else if (arg == "--pty") {
            pty = true;
        } else if (arg == "--pty-dir" && value) {
            ptyDir = value;
            pty = true;
            ++i;
        } else if (arg == "--pty-link" && value) {
            ptyLink = value;
            pty = true;
            ++i;
        } else if (arg == "--baud") {
            if (!take(0xFFFFFFFFul, baud))
                return fail("--baud needs a line speed");
        } else if (arg == "--discovery-port") {
            if (!take(65535, discoveryPort))
                return fail("--discovery-port needs a port number");
        } else if (arg == "--no-discovery") {
            discovery = false;
        } else if (arg == "--profile") {
            // The name is looked up only when there is one, so a missing value and an unknown name
            // end in the same message.
            const auto profile = value ? devemu::profileFromName(value) : std::nullopt;
            if (!profile)
                return fail("--profile needs one of 1.1, 2.0, 2.6, 3.0, none");
            config.profile = *profile;
            ++i;
        } else if (arg == "--model" && value) {
            model = value;
            ++i;
        } else if (arg == "--devices-dir" && value) {
            devicesDir = value;
            ++i;
        } else if (arg == "--web-port") {
            if (!take(65535, webPort))
                return fail("--web-port needs a port number");
            // A separate flag, because port 0 is a valid choice and cannot mean "no web service".
            web = true;
        } else if (arg == "--list-models") {
            listModels = true;
        } else if (arg == "--model-id") {
            if (!take(0xFFFF, v))
                return fail("--model-id needs a 16-bit number");
            config.identity.modelId = static_cast<std::uint16_t>(v);
        } else if (arg == "--protocol-version") {
            if (!take(0xFFFF, v))
                return fail("--protocol-version needs a 16-bit number");
            config.identity.protocolVersion = static_cast<std::uint16_t>(v);
        } else if (arg == "--max-packet") {
            if (!take(0xFFFF, v))
                return fail("--max-packet needs a 16-bit number");
            config.identity.maxPacketLength = static_cast<std::uint16_t>(v);
        } else if (arg == "--sn") {
            // hexBytes copes with a null value but does not advance i, so the step over the value
            // follows here.
            if (!hexBytes(value, config.identity.firstSenderSn))
                return fail("--sn needs 16 hexadecimal digits");
            ++i;
        } else if (arg == "--mac") {
            if (!hexBytes(value, config.identity.mac))
                return fail("--mac needs 12 hexadecimal digits");
            ++i;
        } else if (arg == "--cascade") {
            // `take` checks the upper bound only, so 0 is refused separately.
            if (!take(129, v) || v == 0)
                return fail("--cascade needs 1 to 129");
            config.cascadeCount = static_cast<std::uint8_t>(v);
        } else if (arg == "--commands") {
            commands = true;
        } else if (arg == "--nak-absent") {
            config.nakAbsentDevices = true;
        } else if (arg == "--state" && value) {
            stateFile = value;
            ++i;
        } else if (arg == "--watch") {
            unsigned long address = 0;
            if (!take(0xFFFFFFFFul, address))
                return fail("--watch needs a register address");
            watched.push_back(static_cast<std::uint32_t>(address));
        } else {
            std::cerr << kUsage;
            return fail("unknown or incomplete option " + arg);
        }
    }
    // True when exactly one of the two is set. Plain --pty leaves both empty and passes.
    if (pty && (ptyDir.empty() != ptyLink.empty()))
        return fail("--pty-dir and --pty-link go together");
    // Handled after the loop, so that a --devices-dir given later on the command line still
    // counts.
    if (listModels) {
        for (const devemu::ModelProfile &m : devemu::modelProfiles(devicesDir))
            std::cout << m.fileName.substr(0, m.fileName.size() - 4) << "\n";
        return 0;
    }
    if (!model.empty()) {
        std::string error;
        // Also resolved after the loop, so the order of --model and --devices-dir does not matter.
        auto profile = devemu::findModelProfile(devicesDir, model, &error);
        if (!profile)
            return fail(error);
        if (web) {
            // The desktop reaches the web service at the address the device reports.
            in_addr address{};
            if (::inet_pton(AF_INET, config.bindAddress.c_str(), &address) != 1)
                return fail("--bind needs an IPv4 address");
            const auto *octets = reinterpret_cast<const std::uint8_t *>(&address.s_addr);
            profile->facts.ip = {{octets[0], octets[1], octets[2], octets[3]}};
        }
        // The profile becomes const here, so the address had to be set before this point.
        config.model = std::make_shared<const devemu::ModelProfile>(std::move(*profile));
    }
    // Reached only with no model given, since a model that was not found has already ended the
    // program.
    if (web && !config.model)
        return fail("--web-port needs --model (the answers are the model's)");

    // Block the stop signals before any link thread starts, so that only sigwait
    // below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of the thread that starts them, which is why it is set this early.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    devemu::EmulatedDevice device(config);
    // Loaded before any link starts, so no request meets the device without its kept state. A file
    // that cannot be opened is skipped, as on a first run; one that opens but does not load ends
    // the program.
    if (!stateFile.empty() && std::ifstream(stateFile).good() && !device.loadState(stateFile))
        return fail(device.lastError());
    device.setRequiredBaudRate(static_cast<std::uint32_t>(baud));
    if (tcp) {
        if (!device.startTcp(static_cast<std::uint16_t>(tcpPort)))
            return fail("TCP link: " + device.lastError());
        // Prints the port the device reports, not the option's value, because 0 asks for any free
        // one.
        std::cout << "tcp-port " << device.tcpPort() << "\n";
    }
    if (pty) {
        if (!device.startPty(ptyDir, ptyLink))
            return fail("pseudo-terminal: " + device.lastError());
        std::cout << "pty " << device.ptyPath() << "\n";
        if (!device.ptyLinkPath().empty())
            std::cout << "pty-link " << device.ptyLinkPath() << "\n";
    }
    if (discovery) {
        if (!device.startDiscovery(static_cast<std::uint16_t>(discoveryPort)))
            return fail("discovery: " + device.lastError());
        std::cout << "discovery-port " << device.discoveryPort() << "\n";
    }
    // Declared after the device and so destroyed before it; the restore handler set further down
    // holds a reference to the device.
    devemu::WebService webService;
    if (web) {
        // Answers and label are in place before start opens the port, so the first web request
        // already finds them.
        for (const auto &answer : devemu::webAnswers(*config.model))
            webService.setAnswer(answer.first, answer.second);
        webService.setModelLabel(config.model->label());
        if (!webService.start(config.bindAddress, static_cast<std::uint16_t>(webPort)))
            return fail(webService.lastError());
        std::cout << "web-port " << webService.port() << "\n";
    }
    if (config.model)
        std::cout << "model " << config.model->label() << "\n";
    // endl also flushes. When output goes to a pipe, the lines above may sit in the buffer until
    // here, and a reader waiting for "ready" then gets them all.
    std::cout << "ready" << std::endl;
    // The command reader and the watch loop both print; whole lines only.
    static std::mutex outputLock;
    // The reader runs one command at a time under this lock; the stop takes it for good, so
    // no command reaches the device while it goes away. Never destroyed: the reader may
    // still wait for it as the process ends.
    static std::mutex &commandLock = *new std::mutex;
    // The detached reader refers to `device` and `webService`, which are locals of main;
    // commandLock is what keeps it off them once the stop has begun.
    if (commands) {
        // Ends with the input; the process ends on the stop signals as before.
        std::thread([&device, &webService] {
            std::string line;
            // The wait for input happens outside commandLock, so an idle reader does not hold up
            // the stop.
            while (std::getline(std::cin, line)) {
                std::lock_guard<std::mutex> running(commandLock);
                std::istringstream in(line);
                // A command is at most three words. The names fit poke; for scene they hold N and
                // KIND, and for delay and peek the third is a number. Missing words stay empty and
                // further ones are ignored.
                std::string verb, address, hex;
                in >> verb >> address >> hex;
                if (verb == "scenes") {
                    // One count byte and two bytes for each of up to 255 scenes, 511 in all.
                    constexpr std::size_t kWholeList = 1 + 2 * 255;
                    std::optional<devemu::Bytes> list;
                    // `list` stays empty if the callback is not run or the store declines the
                    // read.
                    device.withPort<devemu::PresetStore>([&](devemu::PresetStore &store) {
                        list = store.read(devemu::RegisterSpace{0, 0, 0, 0}, devemu::PresetStore::kListRegister,
                                          kWholeList);
                    });
                    std::lock_guard<std::mutex> lock(outputLock);
                    std::cout << "scenes ";
                    // Without a list a single zero count is printed, as "scenes 00".
                    const devemu::Bytes bytes = list.value_or(devemu::Bytes{0});
                    // Prints no more than the count covers: a count of 3 gives 7 bytes. The size
                    // test comes first, so bytes[0] is not read from an empty list.
                    for (std::size_t i = 0; i < bytes.size() && i < 1 + 2 * std::size_t(bytes[0]); ++i) {
                        static const char digits[] = "0123456789ABCDEF";
                        // High half first, so 0x3C prints as "3C".
                        std::cout << digits[bytes[i] >> 4] << digits[bytes[i] & 15];
                    }
                    std::cout << std::endl;
                    continue;
                }
                if (verb == "scene") {
                    // scene N KIND: the stored scene's windows, as "scene N KIND HEX".
                    const std::optional<unsigned long> sceneNo = number(address.c_str(), 255);
                    // The third word is KIND here and, like N, is decimal unless prefixed with 0x.
                    const std::optional<unsigned long> sceneKind = number(hex.c_str(), 255);
                    std::optional<devemu::Bytes> windows;
                    // The store is asked only when both numbers parsed; the error line follows
                    // once the output lock is held.
                    if (sceneNo && sceneKind)
                        device.withPort<devemu::PresetStore>([&](devemu::PresetStore &store) {
                            windows = store.sceneWindows(devemu::RegisterSpace{0, 0, 0, 0}, std::uint8_t(*sceneNo),
                                                         std::uint8_t(*sceneKind));
                        });
                    std::lock_guard<std::mutex> lock(outputLock);
                    if (!sceneNo || !sceneKind) {
                        std::cout << "error: scene N KIND" << std::endl;
                        continue;
                    }
                    std::cout << "scene " << *sceneNo << " " << *sceneKind << " ";
                    // A scene that is not stored prints nothing after KIND, which sets it apart
                    // from a malformed command.
                    for (std::uint8_t b : windows.value_or(devemu::Bytes{})) {
                        static const char digits[] = "0123456789ABCDEF";
                        std::cout << digits[b >> 4] << digits[b & 15];
                    }
                    std::cout << std::endl;
                    continue;
                }
                if (verb == "refuse" || verb == "accept") {
                    // The prefix makes bare digits hexadecimal: "13511000" becomes 0x13511000. An
                    // address typed with its own 0x is rejected, because the doubled prefix does
                    // not parse.
                    const std::optional<unsigned long> at =
                        verb == "refuse" ? number(("0x" + address).c_str(), 0xFFFFFFFFul) : std::nullopt;
                    std::lock_guard<std::mutex> lock(outputLock);
                    if (verb == "refuse" && (address.empty() || !at)) {
                        std::cout << "error: refuse ADDR" << std::endl;
                        continue;
                    }
                    // `at` has a value only for refuse, so accept takes the other branch. A word
                    // after accept has no effect.
                    if (at) {
                        // A standing fault stays after a match, so the refusal holds for each
                        // request naming the address until it is cleared.
                        device.injectStandingFaultAtAddress(static_cast<std::uint32_t>(*at), devemu::Fault::nak());
                        std::cout << "refusing " << address << std::endl;
                    } else {
                        device.clearFaults();
                        std::cout << "accepting" << std::endl;
                    }
                    continue;
                }
                if (verb == "delay") {
                    // An omitted ADDR leaves just "0x", which number rejects, so it needs no test
                    // of its own.
                    const std::optional<unsigned long> at = number(("0x" + address).c_str(), 0xFFFFFFFFul);
                    // At most 600000 ms, ten minutes, which also fits the cast to int below.
                    const std::optional<unsigned long> ms = number(hex.c_str(), 600000);
                    std::lock_guard<std::mutex> lock(outputLock);
                    if (!at || !ms) {
                        std::cout << "error: delay ADDR MS" << std::endl;
                        continue;
                    }
                    // Unlike the standing fault of refuse, this one is used up by the next request
                    // naming the address.
                    device.injectFaultAtAddress(static_cast<std::uint32_t>(*at), devemu::Fault::delay(int(*ms)));
                    std::cout << "delaying " << address << std::endl;
                    continue;
                }
                if (verb == "restores") {
                    const std::optional<unsigned long> at = number(("0x" + address).c_str(), 0xFFFFFFFFul);
                    devemu::Bytes bytes;
                    // At least one byte is required. The even length guarantees that i + 1 in the
                    // loop stays inside the text.
                    bool ok = at && !hex.empty() && hex.size() % 2 == 0;
                    for (std::size_t i = 0; ok && i < hex.size(); i += 2) {
                        // Both characters are checked before std::stoi, which throws when it finds
                        // no digit; an exception leaving this thread would end the process.
                        ok = std::isxdigit(static_cast<unsigned char>(hex[i])) && std::isxdigit(static_cast<unsigned char>(hex[i + 1]));
                        if (ok)
                            bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
                    }
                    std::lock_guard<std::mutex> lock(outputLock);
                    if (!ok) {
                        std::cout << "error: restores ADDR HEX" << std::endl;
                        continue;
                    }
                    const auto where = static_cast<std::uint32_t>(*at);
                    // `where` and `bytes` are captured by value, because the handler runs long
                    // after this command's variables are gone. The file content passed in is not
                    // looked at.
                    webService.setOnRestore([&device, where, bytes](const std::string &) {
                        device.writeMemory(devemu::RegisterSpace{0, 0, 0, 0}, where, bytes);
                        // The second half of a restore: the memory write above covers the register
                        // bytes, this one hands the same bytes to the preset store for the current
                        // scenes.
                        device.withPort<devemu::PresetStore>(
                            [&](devemu::PresetStore &store) { store.write(devemu::RegisterSpace{0, 0, 0, 0}, where, bytes); });
                        return true;
                    });
                    std::cout << "restoring " << address << std::endl;
                    continue;
                }
                if (verb == "peek") {
                    // peek ADDR LEN: what the device holds there, as "peeked ADDR HEX".
                    const std::optional<unsigned long> at = number(("0x" + address).c_str(), 0xFFFFFFFFul);
                    // LEN is decimal unless prefixed while ADDR is always hexadecimal, so "peek 10
                    // 10" reads 10 bytes at 0x10. The cap of 4096 bounds the length of the answer
                    // line.
                    const std::optional<unsigned long> length = number(hex.c_str(), 4096);
                    std::lock_guard<std::mutex> lock(outputLock);
                    if (!at || !length) {
                        std::cout << "error: peek ADDR LEN" << std::endl;
                        continue;
                    }
                    const devemu::Bytes held =
                        device.readMemory(devemu::RegisterSpace{0, 0, 0, 0}, static_cast<std::uint32_t>(*at), *length);
                    std::cout << "peeked " << address << " ";
                    for (std::uint8_t b : held) {
                        static const char digits[] = "0123456789ABCDEF";
                        std::cout << digits[b >> 4] << digits[b & 15];
                    }
                    std::cout << std::endl;
                    continue;
                }
                devemu::Bytes bytes;
                // Whatever verb is left is tried as poke, so an unknown verb or an empty line ends
                // in the poke error below.
                bool ok = verb == "poke" && !address.empty() && hex.size() % 2 == 0;
                for (std::size_t i = 0; ok && i < hex.size(); i += 2) {
                    // -1 marks a character that is not a hex digit and keeps std::stoi from
                    // throwing on it.
                    const int hi = std::isxdigit(static_cast<unsigned char>(hex[i])) ? std::stoi(hex.substr(i, 1), nullptr, 16) : -1;
                    const int lo = std::isxdigit(static_cast<unsigned char>(hex[i + 1])) ? std::stoi(hex.substr(i + 1, 1), nullptr, 16) : -1;
                    ok = hi >= 0 && lo >= 0;
                    // "3C" gives 3 * 16 + 12 = 60. A bad pair also adds a byte here, but `ok` is
                    // then false and the whole list is dropped unused.
                    bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
                }
                // Bad digits and a bad address both leave `at` empty, so the single test below
                // covers the two.
                const std::optional<unsigned long> at = ok ? number(("0x" + address).c_str(), 0xFFFFFFFFul) : std::nullopt;
                if (!at) {
                    std::lock_guard<std::mutex> lock(outputLock);
                    std::cout << "error: poke ADDR HEX" << std::endl;
                    continue;
                }
                // Written before the answer is printed, so whoever reads "poked" can rely on the
                // bytes being there.
                device.writeMemory(devemu::RegisterSpace{0, 0, 0, 0}, static_cast<std::uint32_t>(*at), bytes);
                std::lock_guard<std::mutex> lock(outputLock);
                std::cout << "poked" << std::endl;
            }
        }).detach();
    }

    // Watched bytes are polled between the waits for a stop signal; a test reads the
    // device's side of its writes from these lines.
    std::vector<int> last(watched.size(), -1);
    // 50 ms between rounds, so a byte that changes and changes back within one wait goes
    // unreported.
    const timespec poll{0, 50 * 1000 * 1000};
    for (;;) {
        for (std::size_t n = 0; n < watched.size(); ++n) {
            const devemu::Bytes now = device.readMemory(devemu::RegisterSpace{}, watched[n], 1);
            const int value = now.empty() ? -1 : now[0];
            // The start value of -1 equals no byte, so the first round prints the current value of
            // each watched address that can be read.
            if (value != last[n]) {
                last[n] = value;
                char line[64];
                std::snprintf(line, sizeof line, "mem 0x%08X %02X", static_cast<unsigned>(watched[n]),
                              static_cast<unsigned>(value & 0xFF));
                std::lock_guard<std::mutex> lock(outputLock);
                std::cout << line << std::endl;
            }
        }
        // Serves as the loop's sleep as well. It returns the signal's number, or -1 on a timeout
        // or interruption, and -1 starts another round.
        if (sigtimedwait(&stopSignals, nullptr, &poll) > 0)
            break;
    }
    // Waits for a command in progress, so the state saved below holds that command's effect whole.
    // Without --commands there is no reader to wait for.
    if (commands)
        commandLock.lock();
    // The web service goes first, because its restore handler writes into the device.
    webService.stop();
    device.stop();
    // Saved only after both stops. A failed save turns the exit status into 2, so a caller can
    // tell that the state was not kept.
    if (!stateFile.empty() && !device.saveState(stateFile))
        return fail(device.lastError());
    return 0;
}
