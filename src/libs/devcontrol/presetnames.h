#pragma once

// Preset names as 2.x devices store them: a length byte and the text, GB2312 for the
// models of one table (read and write alike), UTF-8 for every other model.

#include "devcontrol_global.h"

#include <inputinfo.h>

#include <QByteArray>
#include <QString>

namespace PresetNames {

// The 25 models whose preset names travel in GB2312.
DEVCONTROL_EXPORT bool usesGb2312(const StateModel::DeviceBaseInfo &device);

// A name record of `size` bytes: [L, text, zeros]. The text is cut on a character
// boundary to fit in 255 bytes; on GB2312 models it ends with a zero byte that L
// counts. An empty text gives L = 0.
DEVCONTROL_EXPORT QByteArray encodeRecord(const StateModel::DeviceBaseInfo &device, const QString &text,
                                          int size = 256);

// The text encoded whole characters at a time, at most `limit` bytes, GB2312 or UTF-8.
DEVCONTROL_EXPORT QByteArray encodeText(const QString &text, bool gb2312, int limit);

// The text of L name bytes, up to the first zero byte.
DEVCONTROL_EXPORT QString decode(const StateModel::DeviceBaseInfo &device, QByteArray nameBytes);

} // namespace PresetNames
