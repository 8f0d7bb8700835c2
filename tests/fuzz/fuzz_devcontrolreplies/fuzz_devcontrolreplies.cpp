// Device replies as the window, output, OSD and 3D controllers decode them: the OSD
// record header, the output timing block, the multiview parameter and line blocks, the
// protocol-1.0 resolution record and the 3D chain's replies.
//   byte 0 from 0xF0 selects the 3D chain (its low three bits the steps read), else
//   byte 0 (mod 5) selects the decoder; the rest is the reply.
#include "fuzzsupport.h"

#include <devicecontroller3dset.h>
#include <devicecontrollermvrparasettings.h>
#include <devicecontrollerosdoper.h>
#include <devicecontrolleroutput_wg41.h>
#include <devicecontrolleroutputtimingdata.h>
#include <mvrdatainfo.h>
#include <osd.h>
#include <outputinfo.h>

#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Input in(data, size);
    const std::uint8_t control = in.byte();
    const std::string rest = in.rest();
    const QByteArray reply(rest.data(), static_cast<int>(rest.size()));
    if (control >= 0xF0) {
        DeviceController3Dset::fromReplies(reply, control & 0x07);
        return 0;
    }
    switch (control % 5) {
    case 0: {
        StateModel::OSD osd;
        DeviceControllerOSDOPer::BytesToVideoControlOSD(&osd, reply);
        break;
    }
    case 1: {
        StateModel::OutputTimingData timing;
        DeviceControllerOutputTimingData::getOutPutTimingDataInfo(reply, timing);
        break;
    }
    case 2: {
        StateModel::MVRDataInfo info;
        DeviceControllerMVRParaSettings::getMvrDataInfo(reply, info);
        break;
    }
    case 3: {
        StateModel::MVRDataInfo info;
        DeviceControllerMVRParaSettings::getMvrLineDataInfo(reply, info, control & 0x80);
        break;
    }
    default: {
        StateModel::OutputPropertyData resolution;
        DeviceControllerOutputWG41::bytesToResolution(&resolution, reply);
        break;
    }
    }
    return 0;
}
