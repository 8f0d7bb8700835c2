#pragma once

// What the card-accessor tests share: a bounded wait, the result collector, card
// addresses and the reply fixtures of a receiving card and a sending card.
#include "devicebase.h"
#include "fakezelserverproxy.h"
#include "hardwareinteractbase.h"
#include "qtwait.h"
#include "resultdatabase.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <vector>

using LumeoTest::FakeZelServerProxy;
using Reply = FakeZelServerProxy::Reply;

namespace CardFixture {

constexpr int WatchdogMs = 10000;

inline bool waitUntil(const std::function<bool()> &done, int ms = WatchdogMs)
{
    return LumeoTest::waitUntil(done, ms);
}

// Collects and owns every result an accessor reports.
struct Results
{
    explicit Results(HardwareInteractBase *accessor)
    {
        QObject::connect(accessor, &HardwareInteractBase::OnNotifyCompletedEvent, accessor,
                         [this](ResultDataBase *r) { list.emplace_back(static_cast<ResultDataOfDevice *>(r)); });
    }
    std::vector<std::unique_ptr<ResultDataOfDevice>> list;
};

inline DeviceBase card(const QString &key, int sender, int port, int index)
{
    DeviceBase d;
    d.portName = key;
    d.sendAddr = static_cast<unsigned char>(sender);
    d.portAddr = static_cast<unsigned char>(port);
    d.scanAdde = static_cast<unsigned short>(index);
    return d;
}

// A receiving card's 512-byte base parameters: gamma 2.8, brightness 200, red 10,
// green 20, blue 30, chip MBI5030 with red 200, green 100, blue 48 in its gain words,
// a 128 x 64 cabinet, angle -10, low-grey bits 3, colour restoration on.
inline QByteArray baseBlock()
{
    QByteArray b(512, '\0');
    b[0] = 28;
    b[1] = char(200);
    b[2] = 10;
    b[3] = 20;
    b[4] = 30;
    b[12] = 2;
    b[23] = char(0x80);
    b[25] = 64;
    b[37] = 14;
    b[38] = 3;
    b[39] = 0x34;
    b[40] = 0x12;
    b[81] = char(0xFF);
    b[93] = 0x78;
    b[94] = 0x56;
    const char gains[] = {0x20, 0x03, char(0x90), 0x01, char(0xC0), 0x00, 0x00, 0x00};
    for (int i = 0; i < 8; ++i)
        b[141 + i] = gains[i];
    b[155] = char(0xF6);
    b[179] = 0x30;
    b[304] = 2;
    b[412] = 5;
    return b;
}

// A standard 256-byte EDID (1920 x 1080 at 60 Hz: clock 148.5 MHz, blankings 280 and
// 45) with a CTA-861 extension block; checked with edid-decode.
const char EdidHex[] =
    "00ffffffffffff0032ad01000000000001210103803c22780aee91a3544c99260f505400000001010101010101010101"
    "010101010101023a801871382d40582c450058542100001e000000fc004c756d656f20546573740a2020000000fd0038"
    "4c1e5311000a20202020202000000010000000000000000000000000000001d802030400000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
    "000000000000000000000000000000f7";

inline int blockSum(const QByteArray &bytes, int from)
{
    int sum = 0;
    for (int i = from; i < from + 128; ++i)
        sum += quint8(bytes.at(i));
    return sum % 256;
}

} // namespace CardFixture
