#pragma once

#include "colorrecords.h"
#include "internal/database.h"

namespace ReplyParse {

// Input colour block, 0x13050000 to below 0x13050200 (type 10); no count register.
class InputColorData : public DataBase
{
public:
    using record_type = inputs_color_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(inputs_color_t *data);
};

// Output colour block, 0x13050200 to below 0x13050400 (type 11); count at its first register.
class OutputColorData : public DataBase
{
public:
    using record_type = outputs_color_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(outputs_color_t *data);
};

// Window colour block, 0x13050400 to below 0x13070000 (type 12); count at its first register.
class WindowColorData : public DataBase
{
public:
    using record_type = windows_color_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(windows_color_t *data);
};

} // namespace ReplyParse
