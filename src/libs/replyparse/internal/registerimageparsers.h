#pragma once

#include "internal/database.h"
#include "registerimagerecords.h"

namespace ReplyParse {

// Input resolution, read only at 0x13014200 to 0x13014207 of the block
// 0x13014000 to below 0x13015000 (type 4).
class InputResolutionData : public DataBase
{
public:
    using record_type = input_resolution_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(input_resolution_data_t *data);
};

// Output resolution, 0x13040000 to below 0x13042000 (type 6).
class OutputResolutionData : public DataBase
{
public:
    using record_type = output_resolution_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(output_resolution_data_t *data);
};

// Preset control, 0x13510100 to below 0x13600000 (type 8).
class PresetControlData : public DataBase
{
public:
    using record_type = preset_control_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(preset_control_data_t *data);
};

// Older preset control, 0x13109000 to below 0x13110000 (type 9).
class PresetControlData1_1 : public DataBase
{
public:
    using record_type = preset_control_data1_1_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(preset_control_data1_1_t *data);
};

// Global state, 0x13000000 to below 0x13000200 (type 13).
class GlobalData : public DataBase
{
public:
    using record_type = global_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(global_data_t *data);
};

// Validity of one window, 0x1302FFF0 to below 0x13030000 (type 16).
class WindowValidData : public DataBase
{
public:
    using record_type = widow_valid_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(widow_valid_t *data);
};

} // namespace ReplyParse
