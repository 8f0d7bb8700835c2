#include "inputstestsupport.h"

#include <devicebookmodel.h>
#include <orincurrencycommonforlumeo.h>

#include <QFile>

namespace InputsTest {

void Capabilities::add(double version, int modelId, const QByteArray &body)
{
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
    model->deleteDevBaseAndControlData(device);
    model->addDevBaseAndControlData(device, StateModel::DeviceControlData());
    return model->findDeviceControlData(device);
}

QList<StateModel::InputPropertyData> inputsOf(const StateModel::DeviceBaseInfo &device)
{
    QList<StateModel::InputPropertyData> out;
    if (auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device))
        control->getInputResolution(out);
    return out;
}

void setInputs(const StateModel::DeviceBaseInfo &device, const QList<StateModel::InputPropertyData> &inputs)
{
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
    e.replace(72, 18, tag);
    e[90 + 3] = 0x10; // dummy descriptors
    e[108 + 3] = 0x10;
    e[126] = 1;       // one extension
    e[128] = 0x02;    // CTA-861 extension
    e[129] = 0x03;
    e[130] = 0x04;
    OrinCurrencyCommonForLumeo::CalculateSum(&e);
    return e;
}

} // namespace InputsTest
