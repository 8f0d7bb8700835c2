/*
 * Builds the capability files, model entries and raw byte records that input tests work with, and
 * simulates a device's file store behind two registers. Capabilities writes one XML file per
 * add(), and load() then passes the whole directory to the device book, so the adds come first.
 * The input helpers share the control data singleton: addControlData() creates the entry that
 * setInputs() and inputsOf() look up. In FileStoreSim a write to the index register selects a file
 * and rewinds it, after which the data register carries the header first and the contents next.
 * The hooks and accessors share that state under one lock.
 */
#include "inputstestsupport.h"

#include <devicebookmodel.h>
#include <orincurrencycommonforlumeo.h>

#include <QFile>

namespace InputsTest {

void Capabilities::add(double version, int modelId, const QByteArray &body)
{
    // The running number gives each call its own file, cap000.xml, cap001.xml and so on, so
    // several devices can be added. The body is inserted unescaped and must be well-formed XML.
    QFile f(m_dir.filePath(QStringLiteral("cap%1.xml").arg(m_files++, 3, 10, QLatin1Char('0'))));
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceCapability Version=\"" + QByteArray::number(version, 'f', 1)
            + "\" ModelID=\"" + QByteArray::number(modelId) + "\" Name=\"Test\" Country=\"0\">" + body
            + "</DeviceCapability>\n");
}

void Capabilities::load()
{
    StateModel::DeviceBookModel::getInstance()->loadXmlConfig(m_dir.path());
}

StateModel::InputPropertyData makeInput(EInputSourceType type, int number, int group, const QString &name, int width,
                                        int height, int rate)
{
    StateModel::InputPropertyData entry;
    StateModel::InputInfo info;
    info.setInputSourceType(type);
    info.setInputSourceNo(number);
    info.setGroupNo(group);
    info.setName(name);
    entry.setInputInfo(info);
    StateModel::EDIDData edid;
    edid.setActiveWidth(width);
    edid.setActiveHeight(height);
    edid.setframerateCount(rate);
    entry.setEDIDData(edid);
    return entry;
}

StateModel::DeviceControlData *addControlData(const StateModel::DeviceBaseInfo &device)
{
    auto *model = StateModel::DeviceControlDataModel::getInstance();
    // Removing the entry first gives the device fresh control data even if an earlier test left
    // some in the singleton.
    model->deleteDevBaseAndControlData(device);
    model->addDevBaseAndControlData(device, StateModel::DeviceControlData());
    return model->findDeviceControlData(device);
}

// An unknown device gives an empty list, the same as a device without inputs.
QList<StateModel::InputPropertyData> inputsOf(const StateModel::DeviceBaseInfo &device)
{
    QList<StateModel::InputPropertyData> out;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        control->getInputResolution(out);
    return out;
}

void setInputs(const StateModel::DeviceBaseInfo &device, const QList<StateModel::InputPropertyData> &inputs)
{
    // Without an entry for the device this does nothing, so call addControlData() first.
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        control->setInputResolution(inputs);
}

QByteArray hex(const char *spaced)
{
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

QByteArray nameRecord(int code, int group, const QByteArray &name)
{
    QByteArray r(128, '\0');
    r[0] = char(code);
    r[1] = char(group);
    // The length is the byte count without a terminator. A name may have up to 123 bytes, since a
    // longer one from offset 5 would grow the record past 128.
    r[4] = char(name.size());
    r.replace(5, name.size(), name);
    return r;
}

QByteArray sampleEdid(quint32 serial)
{
    QByteArray e(256, '\0');
    const char header[] = {0, char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), 0};
    e.replace(0, 8, QByteArray(header, 8));
    e[8] = 0x4C; // manufacturer "SAM"-like id
    e[9] = 0x2D;
    e[10] = 0x01;
    e[11] = 0x02;
    for (int i = 0; i < 4; ++i)
        e[12 + i] = char((serial >> (8 * i)) & 0xFF);
    e[16] = 1;   // week
    // Years count from 1990, so 30 is 2020. Gamma below is stored times 100 less 100, so 120 means
    // 2.2.
    e[17] = 30;  // year 2020
    e[18] = 1;   // version 1.3
    e[19] = 3;
    e[20] = char(0x80); // digital input
    e[21] = 60;
    e[22] = 34;
    e[23] = 120; // gamma 2.2
    e[24] = 0x0A;
    for (int i = 38; i < 54; ++i)
        e[i] = 0x01; // unused standard timings
    // Descriptor 2: monitor name.
    const QByteArray tag = QByteArray::fromHex("000000FC00") + QByteArray("TESTMON\n     ").left(13);
    // Five tag bytes plus 13 bytes of text make the 18 of a descriptor, so the replacement does
    // not shift the rest.
    e.replace(72, 18, tag);
    e[90 + 3] = 0x10; // dummy descriptors
    e[108 + 3] = 0x10;
    e[126] = 1;       // one extension
    e[128] = 0x02;    // CTA-861 extension
    e[129] = 0x03;
    e[130] = 0x04;
    // Has to stay last, because the sum depends on the bytes set above.
    OrinCurrencyCommonForLumeo::CalculateSum(&e);
    return e;
}

} // namespace InputsTest

#include <registerimageresponder.h>

namespace InputsTest {

namespace {
constexpr quint32 FileIndex = 0x13410000;
constexpr quint32 FileData = 0x13400000;
constexpr int HeaderSize = 256;
} // namespace

// The key is ignored, so all devices attached to these images see one store. The hooks capture
// this, which must outlive their use.
void FileStoreSim::attach(LumeoTest::RegisterImageResponder &images)
{
    images.setWriteHook(FileIndex, [this](const LumeoTest::ImageKey &, const QByteArray &data) {
        std::lock_guard<std::mutex> guard(m_lock);
        // An empty write selects -1, which no real code can be, as codes are read as 0 to 255.
        m_selected = data.isEmpty() ? -1 : quint8(data.at(0));
        m_selections.append(m_selected);
        m_offset = 0;
        m_headerDone = false;
        return true;
    });
    images.setReadHook(FileData, [this](const LumeoTest::ImageKey &, int length) -> std::optional<QByteArray> {
        std::lock_guard<std::mutex> guard(m_lock);
        const File f = m_files.value(m_selected);
        QByteArray out;
        // Only a read of exactly 256 bytes is taken as the header, and only once per selection; a
        // later read of that size returns contents.
        if (!m_headerDone && length == HeaderSize) {
            m_headerDone = true;
            out = f.header.isEmpty() ? QByteArray(HeaderSize, '\0') : f.header;
        } else {
            out = f.data.mid(m_offset, length);
            // Advances by the requested length. With 300 bytes stored, two reads of 200 return
            // bytes 0 to 199, then the last 100 followed by 100 zeros.
            m_offset += length;
        }
        return out.leftJustified(length, '\0', true);
    });
    images.setWriteHook(FileData, [this](const LumeoTest::ImageKey &, const QByteArray &data) {
        std::lock_guard<std::mutex> guard(m_lock);
        File &f = m_files[m_selected];
        // The first write after a selection is the header, whatever its length, and drops the old
        // contents; later writes append. Selecting again therefore starts a replacement.
        if (!m_headerDone) {
            m_headerDone = true;
            f.header = data;
            f.data.clear();
        } else {
            f.data.append(data);
        }
        return false;
    });
}

void FileStoreSim::setFile(int code, const QByteArray &header, const QByteArray &data)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_files[code] = File{header, data};
}

FileStoreSim::File FileStoreSim::file(int code) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_files.value(code);
}

QList<int> FileStoreSim::selections() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_selections;
}

QByteArray FileStoreSim::header(int length, int checkCode, bool present, const QByteArray &name, bool edidAvailable)
{
    QByteArray h(HeaderSize, '\0');
    // Low byte first: a length of 1000 is stored as E8 03 00 00. Only the low 16 bits of the check
    // code are kept.
    for (int i = 0; i < 4; ++i)
        h[i] = char((length >> (8 * i)) & 0xFF);
    h[4] = char(checkCode & 0xFF);
    h[5] = char((checkCode >> 8) & 0xFF);
    h[6] = char(present ? 0xA8 : 0x00);
    h[33] = char(edidAvailable ? 0xA8 : 0x00);
    h.replace(48, name.size(), name);
    return h;
}

QByteArray resolutionRecord(int code, int timing, int width, int height, int periodUs, int group, int externFlags,
                            int externGroup)
{
    QByteArray r(32, '\0');
    // Stores the low 16 bits, low byte first: a width of 1920 (0x780) becomes 80 07 in bytes 3 and
    // 4.
    auto put16 = [&](int at, int v) {
        r[at] = char(v & 0xFF);
        r[at + 1] = char((v >> 8) & 0xFF);
    };
    r[0] = char(code);
    r[2] = char(timing);
    put16(3, width);
    put16(5, height);
    put16(7, periodUs);
    r[21] = char(group);
    r[22] = char(externFlags);
    r[23] = char(externGroup);
    return r;
}

} // namespace InputsTest
