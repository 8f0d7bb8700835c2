#pragma once

#include "devcontrol_global.h"

#include <inputinfo.h>
#include <inputpropertydata.h>

#include <QByteArray>
#include <QList>

namespace DevControlInternal {

// The 128-byte records of the device's input-name table, in both layouts. Shared by
// the name controllers and by the input-resolution reads, which decode the same table.
struct DEVCONTROL_EXPORT InputNameCodec
{
    static constexpr int RecordSize = 128;
    static constexpr quint8 EmptySlot = 0xFF;
    // Name bytes that fit behind the length byte of each layout.
    static constexpr int FirstFamilyNameRoom = RecordSize - 5;
    static constexpr int WG41NameRoom = RecordSize - 2;

    // [code, group, 0, 0, L, name...]; with gb2312 the name is GB2312 with its zero
    // byte counted in L. A name too long for the record is cut on a character boundary
    // so that L always equals the bytes sent.
    static QByteArray encodeFirstFamily(const StateModel::InputInfo &input, bool gb2312);
    // [type * 16 + number, L, UTF-8 name...], cut the same way.
    static QByteArray encodeWG41(const StateModel::InputInfo &input);

    static void decodeFirstFamily(StateModel::InputSourceNameData *out, const QByteArray &record, bool gb2312);
    static void decodeWG41(StateModel::InputSourceNameData *out, const QByteArray &record);

    enum EmptyName { EmptyNameKeeps, EmptyNameReplaces };
    // Lays the device's names over the inputs they match by type and number, and by group
    // when `matchGroup`. By default an empty name never replaces one: a slot never named
    // on the device reads as zeros, which match the first input and would leave it without
    // a name. The protocol 1.1 read takes the device's names as they are, empty ones too.
    static void applyNames(QList<StateModel::InputPropertyData> &inputs,
                           const QList<StateModel::InputSourceNameData> &names, bool matchGroup,
                           EmptyName empty = EmptyNameKeeps);

    // The longest prefix of name whose encoding (plus `extra` bytes) fits `room`.
    static QByteArray encodeCut(const QString &name, bool gb2312, int room);
};

} // namespace DevControlInternal
