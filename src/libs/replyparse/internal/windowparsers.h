#pragma once

#include "internal/database.h"
#include "windowrecords.h"

namespace ReplyParse {

// Window table, 0x13020000 to below 0x13021000 (type 0).
class WindowData : public DataBase
{
public:
    using record_type = windows_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(windows_data_t *data);
};

// Window extension table, 0x13022000 to below 0x13024000 (type 2).
class WindowExData : public DataBase
{
public:
    using record_type = windowexs_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(windowexs_data_t *data);
};

// Window crop table, 0x13024000 to below 0x1302FFF0 (type 3): per window a 4-byte head
// and one 16-byte crop entry per input.
class WindowCropData : public DataBase
{
public:
    using record_type = windows_crop_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    // Fills one window crop record from `count` source bytes that start at byte `pos`
    // of the record on the device.
    void praseCropData(const char *source, window_crop_data_t *record, unsigned pos, unsigned count);
    // Input entries per window when the packet does not say.
    int getInputMaxNum() const { return kDefaultInputMaxNum; }
    static void releaseData(void *data);
    static void showData(windows_crop_data_t *data);

    static constexpr int kDefaultInputMaxNum = 12;
};

} // namespace ReplyParse
