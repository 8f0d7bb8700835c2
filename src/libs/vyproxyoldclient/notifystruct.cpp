#include "notifystruct.h"

#include <QUuid>

NotifyStruct::NotifyStruct()
    : m_id(QUuid::createUuid().toString())
{
}

NotifyStruct::~NotifyStruct() = default;
