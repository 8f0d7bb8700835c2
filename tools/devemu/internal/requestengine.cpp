/*
 * Turns one request frame into the plan of what the link sends back. handleRequest parses the
 * head, gathers the faults that apply, resolves the destination to chain indexes, lets
 * answerStandard or answerQuill do the register work and then alters the finished reply as the
 * faults demand. Register access goes through the ports first and falls back to the shared memory,
 * which the constructor fills from a profile or a model. Each handled frame is also counted and
 * recorded, with old records dropped by weight.
 */
#include "requestengine.h"

#include "builtinports.h"
#include "filestore.h"
#include "inputtimingport.h"
#include "presetstore.h"

#include <algorithm>

namespace devemu {
namespace internal {

namespace {
// Destination that reaches every device of the chain (the server's sort write).
constexpr std::uint8_t kBroadcastDestination = 0xFF;
// Destination of the direct link's identity read: the device at the link itself.
constexpr std::uint8_t kLocalDestination = 253;
// Floor of the accepted data length when no limit is configured: an identity without a valid
// maximum, or with a smaller one, still gets 256 bytes.
constexpr std::size_t kLeastMaxDataLength = 256;

// Gives each device of a chain its own serial number and MAC by adding its index to the last byte;
// index 0 keeps the configured values.
DeviceIdentity identityOfIndex(DeviceIdentity identity, std::uint8_t index)
{
    // The sum wraps at 256 without a carry into the byte before: a last byte of 0xFE at index 3
    // becomes 0x01.
    identity.firstSenderSn.back() = static_cast<std::uint8_t>(identity.firstSenderSn.back() + index);
    identity.mac.back() = static_cast<std::uint8_t>(identity.mac.back() + index);
    return identity;
}
} // namespace

RequestEngine::RequestEngine(const DeviceConfig &config)
    : m_config(config)
    , m_ports(builtinPorts())
{
    // With a count of 0 no identity would be stored, and the local destination, which maps to
    // index 0, would make m_identities.at throw in maxDataLength.
    if (m_config.cascadeCount == 0)
        m_config.cascadeCount = 1;
    for (std::uint8_t i = 0; i < m_config.cascadeCount; ++i)
        setIdentity(i, identityOfIndex(m_config.identity, i));
    // The pointer refers to a member of this engine, so it is valid only while the engine lives.
    // Ports that come later through addPort are not attached here.
    for (const auto &port : m_ports)
        if (auto *presets = dynamic_cast<PresetStore *>(port.get()))
            presets->attachMemory(&m_memory);
        else if (auto *timings = dynamic_cast<InputTimingPort *>(port.get()))
            timings->attachMemory(&m_memory);
        else if (auto *quality = dynamic_cast<InputQualityPort *>(port.get()))
            quality->attachMemory(&m_memory);
    // Without a model the constructor ends in this branch: memory gets the profile image of each
    // device, and no store is seeded and no FirmwareItemPort added.
    if (!m_config.model) {
        for (std::uint8_t i = 0; i < m_config.cascadeCount; ++i)
            writeProfileImage(m_memory, m_config.profile, i);
        return;
    }
    const ModelProfile &model = *m_config.model;
    PresetStore *presets = nullptr;
    SceneStore *scenes = nullptr;
    FileStore *files = nullptr;
    // The first port of each kind is kept; a later one of the same kind does not replace it.
    for (const auto &port : m_ports) {
        presets = presets ? presets : dynamic_cast<PresetStore *>(port.get());
        scenes = scenes ? scenes : dynamic_cast<SceneStore *>(port.get());
        files = files ? files : dynamic_cast<FileStore *>(port.get());
    }
    if (presets)
        presets->setOutputChangeClearsScenes(model.outputChangeClearsScenes);
    for (std::uint8_t i = 0; i < m_config.cascadeCount; ++i) {
        writeModelImage(m_memory, model, i);
        // Seeding needs all three stores at once, while the memory image above is written in any
        // case.
        if (presets && scenes && files)
            seedModelStores(model, i, *presets, *scenes, *files);
    }
    // Appended last, so on a read the built-in ports are asked before it.
    m_ports.push_back(std::make_shared<FirmwareItemPort>(model.firmware));
}

void RequestEngine::setIdentity(std::uint8_t cascadeIndex, const DeviceIdentity &identity)
{
    // Grows the list on demand; an index beyond the end leaves default identities in the gap.
    if (cascadeIndex >= m_identities.size())
        m_identities.resize(cascadeIndex + 1u);
    m_identities[cascadeIndex] = identity;
    // The identity is held twice: m_identities serves the length limit, and this block at address
    // 0 serves register reads. Both must change together.
    m_memory.write(RegisterSpace{cascadeIndex, 0, 0, 0}, 0,
                   RegisterMemory::identityBlock(identity, cascadeIndex, m_config.cascadeCount));
}

// The request count is left alone, so record numbers go on rising and faults keyed by frame number
// still refer to the count from the engine's start.
void RequestEngine::clearRecords()
{
    m_requests.clear();
    m_recordBytes = 0;
    m_acks.clear();
}

namespace {
// Counts capacity rather than size, because allocated bytes are what the limit bounds. A record
// must weigh the same when it is added and when it is dropped, or m_recordBytes drifts.
std::size_t recordWeight(const ReceivedRequest &r)
{
    return sizeof r + r.frameBytes.capacity() + r.registerData.capacity();
}
} // namespace

void RequestEngine::keepRecord(ReceivedRequest record)
{
    // Weighed before the move, which takes the record's buffers away.
    m_recordBytes += recordWeight(record);
    m_requests.push_back(std::move(record));
    // The newest record stays even when it alone exceeds the limit, so the frame just handled can
    // be looked up.
    while (m_recordBytes > kRecordLimitBytes && m_requests.size() > 1) {
        m_recordBytes -= recordWeight(m_requests.front());
        m_requests.pop_front();
    }
}

// Maps a destination byte to chain indexes. In a chain of 4, destination 2 gives {2}, 253 gives
// {0} and 4 gives an empty list, which handleRequest takes as an absent device.
std::vector<std::uint8_t> RequestEngine::targetsOf(std::uint8_t destination) const
{
    std::vector<std::uint8_t> targets;
    if (destination == kBroadcastDestination) {
        targets = m_group.broadcastTargets(m_config.cascadeCount);
    } else if (destination == kLocalDestination) {
        targets.push_back(0);
    } else if (destination < m_config.cascadeCount) {
        targets.push_back(destination);
    }
    return targets;
}

std::size_t RequestEngine::maxDataLength(std::uint8_t cascadeIndex) const
{
    // A configured limit wins as it stands, even below the floor. Otherwise a valid announced
    // maximum of 100 gives 256, and one of 1024 gives 1024.
    if (m_config.maxDataLength != 0)
        return m_config.maxDataLength;
    const DeviceIdentity &id = m_identities.at(cascadeIndex);
    if (!id.maxPacketLengthValid)
        return kLeastMaxDataLength;
    return std::max<std::size_t>(kLeastMaxDataLength, id.maxPacketLength);
}

bool RequestEngine::visitPorts(const std::function<bool(RegisterPort &)> &visit)
{
    for (const auto &port : m_ports)
        if (visit(*port))
            return true;
    return false;
}

// The first port that returns a value wins, so the order of m_ports matters. A port declines with
// nullopt; empty bytes still count as its answer.
Bytes RequestEngine::readRegister(const RegisterSpace &space, std::uint32_t address, std::size_t length)
{
    for (const auto &port : m_ports)
        if (std::optional<Bytes> bytes = port->read(space, address, length))
            return *bytes;
    return m_memory.read(space, address, length);
}

void RequestEngine::writeRegister(const RegisterSpace &space, std::uint32_t address, const Bytes &data)
{
    bool taken = false;
    // The call stands left of the ||, so each port sees the write even after another has taken it.
    // Swapping the operands would stop at the first taker.
    for (const auto &port : m_ports)
        taken = port->write(space, address, data) || taken;
    if (!taken)
        m_memory.write(space, address, data);
}

// Echoes the request's head with the ends swapped. The length must be zeroed, as it still holds
// the request's and no data follow.
Bytes RequestEngine::refusal(const frame::Head &head, std::uint8_t ack)
{
    frame::Head r = head;
    r.ack = ack;
    r.source = head.destination;
    r.destination = head.source;
    r.length = 0;
    return frame::build(true, r);
}

// A read is answered from `target` alone, while a write goes to each index in `targets`. `stored`
// hands the written bytes back for the record.
Bytes RequestEngine::answerStandard(const frame::Head &head, const Bytes &f, std::uint8_t target,
                                    const std::vector<std::uint8_t> &targets, Bytes &stored)
{
    frame::Head r = head;
    r.ack = 0;
    r.source = head.destination;
    r.destination = head.source;
    const RegisterSpace space{target, head.deviceType, head.port, head.card};
    if (head.code == frame::kCodeRead) {
        if (head.length > maxDataLength(target))
            return refusal(head, EmulatedDevice::kAckTooLong);
        return frame::build(true, r, readRegister(space, head.address, head.length));
    }
    if (head.code == frame::kCodeWrite) {
        // Checked before anything is copied or written, so a refused write leaves the registers
        // and `stored` untouched.
        if (head.length > maxDataLength(target))
            return refusal(head, EmulatedDevice::kAckTooLong);
        stored.assign(f.begin() + frame::kHeadSize, f.begin() + frame::kHeadSize + head.length);
        for (std::uint8_t t : targets)
            writeRegister(RegisterSpace{t, head.deviceType, head.port, head.card}, head.address, stored);
        r.length = 0;
        return frame::build(true, r);
    }
    return refusal(head, EmulatedDevice::kAckUnknownCode);
}

// A Quill request carries its extended head at 18 to 35. A read names in L the
// extended head, the extension bytes and the register bytes wanted; a write carries
// its payload length at 18 and 19 and, unless it is a piece of a file, begins its
// payload with the extension bytes (then L = payload + 18 + extension length). The
// reply's data begin with the request's extended head, its payload length set to
// the register bytes that follow and its extension length to 0.
Bytes RequestEngine::answerQuill(const frame::Head &head, const Bytes &f, std::uint8_t target,
                                 const std::vector<std::uint8_t> &targets, Bytes &stored)
{
    const std::uint8_t extensionLength = f[frame::kQuillHeadSize - 1];
    Bytes data(f.begin() + frame::kHeadSize, f.begin() + frame::kQuillHeadSize);
    data.back() = 0;
    const RegisterSpace space{target, head.deviceType, head.port, head.card};
    std::size_t registerBytes = 0;
    if (head.code == frame::kCodeRead) {
        const std::size_t overhead = frame::kExtendedHeadSize + extensionLength;
        // With L = 100 and 10 extension bytes the overhead is 28, leaving 72 register bytes. A
        // smaller L gives 0 instead of wrapping around.
        registerBytes = head.length > overhead ? head.length - overhead : 0;
        const Bytes read = readRegister(space, head.address, registerBytes);
        data.insert(data.end(), read.begin(), read.end());
    } else {
        const std::size_t payload = frame::readLe16(&f[frame::kHeadSize]);
        // The length tells whether extension bytes lead the payload. With payload 40 and extension
        // length 8, L = 66 means they do, so 32 bytes are stored; any other L stores all 40.
        const bool withExtension = head.length == payload + frame::kExtendedHeadSize + extensionLength;
        const std::size_t skip = withExtension ? std::min<std::size_t>(extensionLength, payload) : 0;
        stored.assign(f.begin() + frame::kQuillHeadSize + skip, f.begin() + frame::kQuillHeadSize + payload);
        for (std::uint8_t t : targets)
            writeRegister(RegisterSpace{t, head.deviceType, head.port, head.card}, head.address, stored);
    }
    // Overwrites the payload length copied from the request; it is 0 for a write, whose reply
    // carries the extended head alone.
    frame::writeLe16(data.data(), static_cast<std::uint16_t>(registerBytes));
    frame::Head r = head;
    r.ack = 0;
    r.source = head.destination;
    r.destination = head.source;
    r.length = static_cast<std::uint16_t>(data.size());
    return frame::build(true, r, data);
}

ReplyPlan RequestEngine::handleRequest(const Bytes &f)
{
    const frame::Head head = frame::parseHead(f.data());
    ReceivedRequest record;
    // Numbers start at 1, so a fault keyed to frame 1 meets the first request.
    record.number = ++m_requestCount;
    record.head = head;
    record.quill = head.reserved == frame::kQuillRequestMark
        && (head.code == frame::kCodeRead || head.code == frame::kCodeWrite);
    record.frameBytes = f;

    std::vector<Fault> faults;
    // The order of collection matters below: faults for this number, then for every frame, then
    // one-shot and standing address faults.
    for (std::uint64_t key : {record.number, EmulatedDevice::kEveryFrame}) {
        const auto range = m_faults.equal_range(key);
        for (auto it = range.first; it != range.second; ++it)
            faults.push_back(it->second);
    }
    // A one-shot fault is used up by the first frame naming its address, even if that frame finds
    // no device.
    for (auto it = m_addressFaults.begin(); it != m_addressFaults.end();) {
        if (it->first == head.address) {
            faults.push_back(it->second);
            it = m_addressFaults.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto &standing : m_standingAddressFaults)
        if (standing.first == head.address)
            faults.push_back(standing.second);
    const auto has = [&faults](Fault::Kind kind) {
        return std::any_of(faults.begin(), faults.end(), [kind](const Fault &x) { return x.kind == kind; });
    };

    ReplyPlan plan;
    Bytes reply;
    std::vector<std::uint8_t> targets = targetsOf(head.destination);
    const bool groupWrite = head.code == frame::kCodeWrite && head.destination == kBroadcastDestination
        && head.address == GroupSelection::kRegister;
    if (groupWrite) {
        // The selection (or clearing) write itself reaches every device of the chain.
        targets.clear();
        for (std::uint8_t i = 0; i < m_config.cascadeCount; ++i)
            targets.push_back(i);
    }
    // When several refusals apply, the first one collected supplies the ack code.
    const auto nak = std::find_if(faults.begin(), faults.end(),
                                  [](const Fault &x) { return x.kind == Fault::Kind::Nak; });
    if (targets.empty()) {
        if (m_config.nakAbsentDevices)
            reply = refusal(head, EmulatedDevice::kAckRefused);
        else
            plan.end = ReplyPlan::End::Silence;
    } else if (nak != faults.end()) {
        reply = refusal(head, nak->ack);
    } else if (record.quill) {
        reply = answerQuill(head, f, targets.front(), targets, record.registerData);
    } else {
        reply = answerStandard(head, f, targets.front(), targets, record.registerData);
    }
    // Runs after the answer because answering fills registerData. A selection refused by an
    // injected fault is not adopted.
    if (groupWrite && nak == faults.end() && !targets.empty())
        m_group.take(head.destination, head.address, record.registerData);
    keepRecord(std::move(record));

    if (!reply.empty()) {
        // The checksum is renewed so that the label is the only thing wrong. This must come before
        // BadChecksum, whose damage the renewal would mend.
        if (has(Fault::Kind::WrongLabel)) {
            reply[3] = static_cast<std::uint8_t>(reply[3] + 1);
            frame::writeLe16(&reply[reply.size() - 2], frame::checksum(reply.data(), reply.size()));
        }
        if (has(Fault::Kind::BadChecksum))
            frame::writeLe16(&reply[reply.size() - 2],
                             static_cast<std::uint16_t>(frame::checksum(reply.data(), reply.size()) + 1));
    }
    // Stray bytes go ahead of the reply and FrameAfter bytes behind it, all in the same chunk.
    for (const Fault &x : faults)
        if (x.kind == Fault::Kind::StrayBytes)
            plan.chunk.insert(plan.chunk.end(), x.bytes.begin(), x.bytes.end());
    plan.chunk.insert(plan.chunk.end(), reply.begin(), reply.end());
    for (const Fault &x : faults) {
        switch (x.kind) {
        case Fault::Kind::FrameAfter:
            plan.chunk.insert(plan.chunk.end(), x.bytes.begin(), x.bytes.end());
            break;
        case Fault::Kind::Delay:
            // Delays add up, 100 and 250 giving 350, whereas for split gaps the last fault wins.
            plan.delayMs += x.milliseconds;
            break;
        case Fault::Kind::SplitBytes:
            plan.splitGapMs = std::max(0, x.milliseconds);
            break;
        default:
            break;
        }
    }
    // Reset outranks Close, and Close outranks Silence.
    if (has(Fault::Kind::Reset))
        plan.end = ReplyPlan::End::Reset;
    else if (has(Fault::Kind::Close))
        plan.end = ReplyPlan::End::Close;
    else if (has(Fault::Kind::Silence) || reply.empty())
        plan.end = ReplyPlan::End::Silence;
    return plan;
}

} // namespace internal
} // namespace devemu
