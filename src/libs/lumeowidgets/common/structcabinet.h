#pragma once

#include "lumeowidgets_global.h"

#include <QByteArray>
#include <QMetaType>
#include <QRect>
#include <QString>

// The cabinet record a cabinet tool button keeps, emits and drags. The button reads
// only `count`; the other fields are carried for the receivers.
struct LUMEOWIDGETS_EXPORT StructCabinet
{
    int index0 = -1;
    int index1 = -1;
    int count = 0;
    QString text0;
    QString text1;
    QRect area = QRect(0, 0, 0, 0);
    int value0 = 0;
    QString text2;
    QString text3;
    int value1 = 0;

    bool operator==(const StructCabinet &other) const;

    // MIME format of the cabinet drag.
    static constexpr const char *kMimeFormat = "CabinetInfo";
    // Largest payload a drop accepts; a record with texts of normal length is far below.
    static constexpr int kMaxPayloadBytes = 64 * 1024;

    // The drag payload: the fields in order, the texts as length-prefixed UTF-8.
    QByteArray toMimeData() const;
    // Reads a payload; false (and *out untouched) for anything that is not exactly one
    // well-formed record within kMaxPayloadBytes.
    static bool fromMimeData(const QByteArray &bytes, StructCabinet *out);
};

Q_DECLARE_METATYPE(StructCabinet)
