#pragma once

#include "toolstate_global.h"

#include <QList>

class VideoControlOSD;

class SourceData;

// The process-wide list of the picture tool's records and text sources as last handed
// over before output. It never owns them: they stay owned by their picture items, so a
// holder clears the store before the items go. GUI thread only.
class TOOLSTATE_EXPORT DataMode
{
public:
    static DataMode *getInstance();

    void setOSDInfos(const QList<VideoControlOSD *> &records);
    // Null entries stand for pictures without a text source.
    void setSourcedatList(const QList<SourceData *> &sources);
    void clearDataModel();

    QList<VideoControlOSD *> osdInfos() const { return m_records; }
    QList<SourceData *> sourcedatList() const { return m_sources; }

    DataMode(const DataMode &) = delete;
    DataMode &operator=(const DataMode &) = delete;

private:
    DataMode() = default;

    QList<VideoControlOSD *> m_records;
    QList<SourceData *> m_sources;
};
