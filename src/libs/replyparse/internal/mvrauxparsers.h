#pragma once

#include "internal/database.h"
#include "mvrauxrecords.h"

namespace ReplyParse {

// Multiview parameters, 0x13042000 to below 0x13050000 (type 17): a 33-register head,
// then 47 registers per multiview window.
class MvrParamData : public DataBase
{
public:
    using record_type = mvr_param_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(mvr_param_t *data);
};

// Auxiliary outputs, 0x13600000 to below 0x14000000 (type 18): a 16-register head,
// then 48 registers per layer.
class AuxData : public DataBase
{
public:
    using record_type = auxs_param_t;
    void *run(const packet_header_t *header, QByteArray packet) override;
    static void releaseData(void *data);
    static void showData(auxs_param_t *data);
};

} // namespace ReplyParse
