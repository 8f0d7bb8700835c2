// One OSD picture of the largest size a shipped model allows, sent from the desktop side
// through the real server into an emulated device on a pseudo-terminal, beside the
// emulator's raw rate over the same kind of link and beside the transfer's chunk limit.
// Run by hand.
//
// The largest picture any shipped capability file allows is 8,847,360 pixels
// (ImageMaxPixel), sent at three bytes a pixel.

#include "backend.h"
#include "transferbench.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicecontrollerosdimagefileoper.h>
#include <filestore.h>
#include <imagefiledata.h>
#include <resultmodel.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kModel = 0x6208; // W2370, described for protocols 2.2 to 2.4
constexpr int kPictureIndex = 3;
constexpr int kMaxPixels = 8847360; // the largest ImageMaxPixel of the shipped files
constexpr int kBytesPerPixel = 3;   // the picture layout without a sending-side description
constexpr int kPictureBytes = kMaxPixels * kBytesPerPixel;
constexpr int kHeaderBytes = 256;
constexpr std::size_t kFramePayload = 1024; // the emulated device's announced maximum
constexpr std::size_t kChunkBytes = 2048;   // the picture chunk of an upload
constexpr int kReads = 2000;

transferbench::Transfer g_picture;

devemu::DeviceConfig deviceConfig()
{
    devemu::DeviceConfig config;
    config.identity = e2e::identity(0);
    config.identity.modelId = kModel;
    config.identity.protocolVersion = 0x0402; // protocol 2.4
    return config;
}

QByteArray pictureBytes()
{
    QByteArray b(kPictureBytes, '\0');
    for (int i = 0; i < kPictureBytes; ++i)
        b[i] = char((i * 31) ^ (i >> 9));
    return b;
}

// The emulator taking the header and the picture in frames of its largest payload at
// the picture window, after the file index, each answered before the next, with no
// server in between.
void BM_EmulatorRawPictureRatePty(benchmark::State &state)
{
    QTemporaryDir dir;
    devemu::EmulatedDevice device(deviceConfig());
    if (!device.startPty(dir.path().toStdString(), e2e::serialName(0))) {
        state.SkipWithError("emulator did not start");
        return;
    }
    const QByteArray file = QByteArray(kHeaderBytes, '\x11') + pictureBytes();
    const int fd = transferbench::openRawPty(device.ptyPath());
    std::uint8_t reply[64];
    for (auto _ : state) {
        const devemu::Bytes index{std::uint8_t(kPictureIndex), 0};
        if (!transferbench::writeAll(fd, devemu::frame::writeRequest(1, 0, devemu::FileStore::kSelectRegister, index))
            || !transferbench::readExactly(fd, reply, devemu::frame::kMinFrameSize)) {
            state.SkipWithError("emulator link failed");
            break;
        }
        g_picture.rawBps =
            transferbench::rawWriteRate(device, file, kFramePayload, devemu::FileStore::kDataRegister, true, 1);
    }
    ::close(fd);
    device.stop();
    if (g_picture.rawBps <= 0)
        state.SkipWithError("emulator link failed");
}
BENCHMARK(BM_EmulatorRawPictureRatePty)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OsdPictureThroughServer(benchmark::State &state)
{
    serverbundle::ServerBundle bundle;
    const devemu::DeviceConfig config = deviceConfig();
    devemu::EmulatedDevice device(config);
    if (!bundle.isValid() || !device.startPty(bundle.serialFolder().toStdString(), e2e::serialName(0))) {
        state.SkipWithError("emulator did not start");
        return;
    }
    const QString key = e2e::deviceKey(config.identity);
    QProcess *server = nullptr;
    std::unique_ptr<e2e::Client> client;
    const std::string failed =
        e2e::startServerAndClient(bundle, {key}, 30000, server, client, transferbench::shippedLogging());
    if (!failed.empty()) {
        state.SkipWithError(failed.c_str());
        bundle.stopAll();
        return;
    }
    const double readBeforeUs = transferbench::registerReadUs(client->get(), key, kReads);

    StateModel::DeviceBaseInfo dev;
    dev.setCommPortName(key);
    dev.setLinkPortDescName(key);
    dev.setConnectID(0);
    dev.setDevModelID(kModel);
    dev.setProtolVersion(2.4);
    dev.setIsOnlineState(true);
    StateModel::DeviceControlData data;
    data.setDeviceSplitMode(CommonType::DEVICEMODEL_NORMAL);
    StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(dev, data);
    StateModel::DeviceControlData *held = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(dev);

    const QByteArray bytes = pictureBytes();
    StateModel::ImageFileData picture;
    picture.setImageIndex(kPictureIndex);
    picture.setBIsAvailable(true);
    picture.setImageByteData(bytes);
    picture.setImageFileLength(bytes.size());
    picture.setImageSize(QSize(4096, 2160));
    picture.setCheckCode(DeviceControllerImageFileOPer::pictureCheckCode(bytes));
    held->setOsdImageList({picture});
    StateModel::__image_changed_info change;
    change.kind = 0;
    change.index = kPictureIndex;

    DeviceControllerOsdImageFileOper osd(client->get(), 2.4);
    double seconds = 0;
    for (auto _ : state) {
        held->setChangeImageIdList({change});
        QSignalSpy reports(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed);
        osd.setDevDataList({dev});
        const auto start = Clock::now();
        osd.writeDeviceInfo(0);
        if (!transferbench::runUntil(StateModel::ResultModel::getInstance(),
                                     &StateModel::ResultModel::signal_ResultModel_Changed,
                                     [&] { return reports.count() == 1; }, 600000)
            || !reports.at(0).at(0).toBool()) {
            state.SkipWithError("the picture did not go up");
            break;
        }
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        const auto stored = device.storedFile(0, kPictureIndex, 0);
        if (!stored || stored->size() != std::size_t(kHeaderBytes + kPictureBytes)) {
            state.SkipWithError("the device holds another picture");
            break;
        }
        device.clearRecords();
    }
    // The read beside the transfer: the mean of one run before and one after.
    g_picture.readUs = (readBeforeUs + transferbench::registerReadUs(client->get(), key, kReads)) / 2;
    if (seconds > 0)
        g_picture.seconds = seconds / double(state.iterations());
    StateModel::DeviceControlDataModel::getInstance()->deleteDevBaseAndControlData(dev);
    device.stop();
    bundle.stopAll();
}
BENCHMARK(BM_OsdPictureThroughServer)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return transferbench::runBenchmarks(argc, argv, [] {
        g_picture.name = "largest OSD picture through the server (header and picture)";
        g_picture.bytes = kHeaderBytes + kPictureBytes;
        g_picture.chunkBytes = kChunkBytes;
        // The upload goes request after request with no pause of its own.
        g_picture.waitMs = 0;
        transferbench::printTransfer(g_picture);
    });
}
