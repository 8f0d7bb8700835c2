#pragma once

#include "internal/database.h"
#include "tablerecords.h"

namespace ReplyParse {

// Input information, 0x13010000 to below 0x13014000 (type 5): a count register, then
// 32 registers per input.
class InputInfoData : public DataBase
{
public:
    using record_type = input_info_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(input_info_data_t *data);
};

// Window clones, 0x13021000 to below 0x13022000 (type 1): the current clone count,
// then 32 registers per clone.
class WindowCloneData : public DataBase
{
public:
    using record_type = windowclones_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(windowclones_data_t *data);
};

// Screen, 0x13030000 to below 0x13034000 (type 7): a 16-register head, then 12
// registers per output.
class ScreenData : public DataBase
{
public:
    using record_type = screen_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(screen_data_t *data);
};

} // namespace ReplyParse
