// First byte: which decoder; the rest: the bytes a device sent.
#include "fuzzsupport.h"

#include <devicecontrollernetwork.h>
#include <devicecontrollerpresetdata.h>
#include <devicecontrollerscenedata.h>
#include <devicecontrollerscenedata_wg41.h>
#include <devicecontrollertimetableofscenes.h>
#include <scenesdatamodel.h>
#include <tampinfo.h>

#include <QGuiApplication>

namespace {

// Gives device bytes to one of several scene, preset, timetable and network decoders. The made-up
// device serves twice: the initializer uses it to set up the scene model, and each input gets a
// fresh copy to pass along. The first byte picks the decoder and the second varies its parameters.
// Controllers are static and reused between inputs, while the objects they fill are new each time.
StateModel::DeviceBaseInfo device()
{
    StateModel::DeviceBaseInfo d;
    d.setCommPortName(QStringLiteral("fuzz"));
    d.setDevModelID(0x6204);
    d.setProtolVersion(2.0);
    return d;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Names render their pictures, which needs a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication *app = new QGuiApplication(*argc, *argv); // lives for the run
    Q_UNUSED(app);
    fuzzsupport::silenceQtMessages();
    StateModel::DeviceBaseInfo d = device();
    StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Input in(data, size);
    const int which = in.byte() % 6;
    // Taken for every decoder, even those that ignore it, so the body starts at the third byte
    // throughout.
    const std::uint8_t kind = in.byte();
    const std::string rest = in.rest();
    const QByteArray bytes(rest.data(), int(rest.size()));
    StateModel::DeviceBaseInfo dev = device();
    switch (which) {
    case 0:
    case 1: {
        static DeviceControllerPresetData presets;
        TampInfo token;
        token.m_devInfo = dev;
        VALID_SCENCE_LIST_T entry;
        entry.sceneNo = kind % 20;
        // A kind byte of 7 gives scene number 7, with scene kind 0 in case 0 and 7 % 5 = 2 in case
        // 1.
        entry.sceneKind = which == 0 ? 0 : (kind % 5);
        token.m_validSceneList = {entry};
        token.osdNo = 0;
        token.m_index = entry.sceneKind;
        token.osdData = bytes;
        // The count must agree with osdData, since the token carries both.
        token.count = bytes.size();
        presets.analyticalData(&token);
        break;
    }
    case 2: {
        static DeviceControllerSceneData scenes(nullptr, 1.0);
        StateModel::DeviceScenesData scene;
        int unused = 0;
        // One bit chooses between two entry points that take the same arguments, so the same body
        // can be tried on both.
        if (kind & 1)
            scenes.analyticalDataTake(bytes, dev, &scene, unused);
        else
            scenes.analyticalData(bytes, dev, &scene, unused);
        break;
    }
    case 3: {
        static DeviceControllerSceneData_WG41 scenes(nullptr, 1.0);
        StateModel::DeviceScenesData scene;
        int unused = 0;
        scenes.analyticalData(bytes, dev, &scene, unused);
        break;
    }
    case 4: {
        StateModel::TimeTableOfScenes table;
        DeviceControllerTimeTableOfScenes::bytesToTable(bytes, &table);
        break;
    }
    default: {
        QHostAddress ip, gateway, mask;
        bool dhcp = false;
        DeviceControllerNetWork::BytesToCommunication(bytes, ip, gateway, mask, dhcp);
        break;
    }
    }
    return 0;
}
