/*
 * Fills an EDID record from ready values and moves the playback list of a time table to and from a
 * tree of objects. Both directions must use the same container name.
 */
#include "edidata.h"

#include "internal/objecttree.h"

namespace StateModel {

EDIDData::EDIDData(int frameRate, int hTotal, int vTotal, int hSync, int vSync, int hBackPorch, int vBackPorch,
                   int checkSum, int fileSize, QSize activeSize, QByteArray bytes, QString exportPath,
                   QString importPath, QString fileName, bool available)
    : StateModelInterface(8)
{
    d.frameRate = frameRate;
    d.hTotal = hTotal;
    d.vTotal = vTotal;
    d.hSync = hSync;
    d.vSync = vSync;
    d.hBackPorch = hBackPorch;
    d.vBackPorch = vBackPorch;
    d.checkSum = checkSum;
    d.fileSize = fileSize;
    d.activeSize = activeSize;
    d.bytes = bytes;
    d.exportPath = exportPath;
    d.importPath = importPath;
    d.fileName = fileName;
    d.available = available;
}

void TimeTableOfScenes::serialize(QObject *parent)
{
    // The table joins the tree first, then the list goes into a container below it.
    setParent(parent);
    QObject *container = Internal::makeContainer(this, "PlayPresetTimeList");
    Internal::writeList(container, d.playList);
}

void TimeTableOfScenes::deserialize(QObject *source)
{
    // Cleared before reading, so no entry from before the load can remain.
    d.playList.clear();
    Internal::readList<PlayTimeOfScenes>(Internal::firstDescendant(source, QStringLiteral("PlayPresetTimeList")),
                                         d.playList);
}

} // namespace StateModel
