#pragma once

#include "datatypes.h"
#include "replyparse_global.h"

#include <QObject>

namespace ReplyParse {

// One parsed read-back record and its kind. The result owns its record: deleting the
// result frees the record, so a record must not be used after its result is gone.
// Made by PraseDataManager::prasePacket; the receiver of signal_praseDataCompleted
// owns and deletes it, on whichever thread it received it.
class REPLYPARSE_EXPORT result_data : public QObject
{
    Q_OBJECT
public:
    explicit result_data(QObject *parent = nullptr);
    ~result_data() override;

    en_data_type_t type = EN_DATA_TYPE_NONE;
    void *data = nullptr; // the record structure of `type` (see replyparserecords.h), or null
};

} // namespace ReplyParse
