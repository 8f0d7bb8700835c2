/*
 * Keeps the two lists as copies of pointers; replacing or clearing them deletes none of the
 * objects pointed to.
 */
#include "datamode.h"

DataMode *DataMode::getInstance()
{
    static DataMode instance;
    return &instance;
}

void DataMode::setOSDInfos(const QList<VideoControlOSD *> &records)
{
    m_records = records;
}

void DataMode::setSourcedatList(const QList<SourceData *> &sources)
{
    m_sources = sources;
}

void DataMode::clearDataModel()
{
    m_records.clear();
    m_sources.clear();
}
