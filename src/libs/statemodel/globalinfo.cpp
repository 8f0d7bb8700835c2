/*
 * Decides when two sets of global settings count as equal, whether a hardware change report
 * concerns input sources alone, and how its list of changed types turns into text and back.
 */
#include "globalinfo.h"

#include <QStringList>

namespace StateModel {

bool GlobalInfo::operator==(const GlobalInfo &o) const
{
    Fields a = d;
    // Not compared: test pattern, OSD off, swap command, edit target, frame drawing and
    // output mapping.
    a.testPattern = o.d.testPattern;
    a.osdOff = o.d.osdOff;
    a.swapCmd = o.d.swapCmd;
    a.editTarget = o.d.editTarget;
    a.drawFrame = o.d.drawFrame;
    a.drawFrameValue = o.d.drawFrameValue;
    a.mapOn = o.d.mapOn;
    a.mapData = o.d.mapData;
    const Fields &b = o.d;
    // A new field counts towards equality only once it is added to this chain.
    return a.genlock == b.genlock && a.genlockSource == b.genlockSource && a.syncOffset == b.syncOffset
           && a.takeEffect == b.takeEffect && a.channelEffect == b.channelEffect && a.channelTime == b.channelTime
           && a.blackTime == b.blackTime && a.presetEffect == b.presetEffect && a.presetTime == b.presetTime
           && a.followScene == b.followScene && a.followBlack == b.followBlack && a.workMode == b.workMode
           && a.deviceMode == b.deviceMode && a.takeCmdType == b.takeCmdType && a.spliceMode == b.spliceMode
           && a.autoSave == b.autoSave && a.testLight == b.testLight && a.testSpace == b.testSpace
           && a.testSpeed == b.testSpeed && a.takeLevel == b.takeLevel && a.takeCmd == b.takeCmd
           && a.pgmPvwStatus == b.pgmPvwStatus && a.spliced == b.spliced && a.spliceName == b.spliceName
           && a.outputModel == b.outputModel && a.floatRate == b.floatRate && a.audioSelect == b.audioSelect
           && a.audioVolume == b.audioVolume && a.recoverType == b.recoverType
           && a.videoOutputMode == b.videoOutputMode && a.deviceStatus == b.deviceStatus;
}

bool HWDataChangeInfo::isOnlyInputResourceChanged() const
{
    const uint8_t *b = d.block.bytes;
    if (b[0] == 1) {
        // With no types listed, only the masked bits matter: a third byte of 9 passes, since 9 & 7
        // is 1, and the second byte is not looked at.
        if (d.types.isEmpty() && (b[2] & 0x07) == 0x01 && (b[3] & 0x03) == 0 && (b[4] & 0x03) == 0
            && (b[5] & 0x0F) == 0 && (b[6] & 0x0F) == 0 && (b[7] & 0x03) == 0 && (b[8] & 0x01) == 0
            && (b[9] & 0x01) == 0)
            return true;
        // Reached when the looser test fails, for example because types are listed; all ten bytes
        // must then match.
        static const uint8_t exact[10] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
        return std::memcmp(b, exact, 10) == 0;
    }
    // Without the leading 1, the type list decides: exactly one entry, input sources.
    return d.types.size() == 1 && d.types.first() == STATE_TYPE_INPUT_SOURCES;
}

QString HWDataChangeInfo::getQlistofhw() const
{
    QStringList parts;
    for (StateType type : d.types)
        parts.append(QString::number(int(type)));
    return parts.join(QLatin1Char(','));
}

void HWDataChangeInfo::setQlistofhw(QString text)
{
    d.types.clear();
    // Splitting an empty text still gives one empty piece, which would become a type of 0.
    if (text.isEmpty())
        return;
    // A piece that is not a number turns into 0 and is kept.
    for (const QString &piece : text.split(QLatin1Char(',')))
        d.types.append(StateType(piece.toInt()));
}

} // namespace StateModel
