#pragma once

#include "internal/database.h"
#include "osdrecords.h"

namespace ReplyParse {

// OSD control tables, 0x13411000 to below 0x13500000 (type 14): picture items of
// kinds 0, 3 and 4 and text items of kind 1, each kind in its own table.
class OsdControlData : public DataBase
{
public:
    using record_type = osds_control_data_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(osds_control_data_t *data);
    static void showData(text_control_data_t *data);
    static void showData(osd_control_data_t *data);
};

} // namespace ReplyParse
