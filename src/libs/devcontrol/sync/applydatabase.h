#pragma once

#include "devcontrol_global.h"

#include <inputinfo.h>

#include <QList>
#include <QObject>

#include <cstdint>
#include <cstring>
#include <optional>

namespace StateModel {
class DeviceScenesData;
}

namespace DevController {

// Writes one record that a device pushed into the state model and tells the views.
// Single shared instances, used on the GUI thread only; no state between calls.
class DEVCONTROL_EXPORT ApplyDataBase : public QObject
{
    Q_OBJECT

public:
    explicit ApplyDataBase(QObject *parent = nullptr);
    ~ApplyDataBase() override;

    virtual bool applyData(void *record) = 0;

    // The device the next record belongs to: the device that pushed it. Without one
    // (a direct-link datagram names none) the selected group's devices are used.
    void setSender(const std::optional<StateModel::DeviceBaseInfo> &sender) { m_sender = sender; }

    QList<StateModel::DeviceBaseInfo> getCurrentDevices() const;
    CommonType::em_DEVICEMODEL getDeviceSplitMode() const;
    CommonType::em_DEVICEMODEL getDeviceSplitMode(const StateModel::DeviceBaseInfo &device) const;
    StateModel::DeviceScenesData *getCurrentPresetDataPtr(const StateModel::DeviceBaseInfo &device) const;

    static void notify(int dataType, int subType);

private:
    std::optional<StateModel::DeviceBaseInfo> m_sender;
};

// Raw field access on a pushed record: all ones means "not delivered".
namespace PushedField {
inline uint8_t u8(const void *record, int offset)
{
    return static_cast<const uint8_t *>(record)[offset];
}
inline uint16_t u16(const void *record, int offset)
{
    uint16_t v;
    std::memcpy(&v, static_cast<const uint8_t *>(record) + offset, 2);
    return v;
}
inline uint32_t u32(const void *record, int offset)
{
    uint32_t v;
    std::memcpy(&v, static_cast<const uint8_t *>(record) + offset, 4);
    return v;
}
inline bool has8(const void *r, int o) { return u8(r, o) != 0xFF; }
inline bool has16(const void *r, int o) { return u16(r, o) != 0xFFFF; }
inline bool has32(const void *r, int o) { return u32(r, o) != 0xFFFFFFFFu; }
inline bool inputDelivered(uint8_t byte) { return (byte & 0x0F) != 0x0F && (byte >> 4) != 0x0F; }
} // namespace PushedField

} // namespace DevController
