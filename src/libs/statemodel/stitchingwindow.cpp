/*
 * Converts between a window's stored shadow size and a percentage of the window size, and compares
 * windows by value. The shadow is kept as absolute lengths, so the percentage is worked out afresh
 * on each read.
 */
#include "stitchingwindow.h"

namespace StateModel {

// Needs the window size to be set first. Fractions are cut off: 33 percent of 1920x1080 stores
// 633x356, which getShadowScaleValue reads back as 32.
void StitchingWindow::setShadowScaleValue(int percent)
{
    d.shadowWidth = int((d.size.width() * percent) / 100.0);
    d.shadowHeight = int((d.size.height() * percent) / 100.0);
}

int StitchingWindow::getShadowScaleValue()
{
    // Avoids dividing by a zero width.
    if (d.size.width() == 0)
        return 100;
    // A shadow width of 0 counts as not set: the window's size is written into the record, which
    // is why this getter is not const.
    if (d.shadowWidth == 0) {
        d.shadowWidth = d.size.width();
        d.shadowHeight = d.size.height();
        return 100;
    }
    return int((d.shadowWidth * 100) / double(d.size.width()));
}

// Covers every member of Fields, so a member added there has to be added here or changes to it go
// unnoticed. customAspect is compared exactly, without tolerance.
bool StitchingWindow::operator==(const StitchingWindow &o) const
{
    return d.windowNum == o.d.windowNum
           && d.priority == o.d.priority
           && d.inputType == o.d.inputType
           && d.location == o.d.location
           && d.size == o.d.size
           && d.on == o.d.on
           && d.hardGroup == o.d.hardGroup
           && d.changeSource == o.d.changeSource
           && d.borderOn == o.d.borderOn
           && d.outBorder == o.d.outBorder
           && d.borderWidth == o.d.borderWidth
           && d.inBorderWidth == o.d.inBorderWidth
           && d.borderHeight == o.d.borderHeight
           && d.borderColor == o.d.borderColor
           && d.inBorderColor == o.d.inBorderColor
           && d.scaleMode == o.d.scaleMode
           && d.rotation == o.d.rotation
           && d.opacity == o.d.opacity
           && d.lock == o.d.lock
           && d.signalGroup == o.d.signalGroup
           && d.maskOn == o.d.maskOn
           && d.mask == o.d.mask
           && d.aspect == o.d.aspect
           && d.customAspect == o.d.customAspect
           && d.displayMode == o.d.displayMode
           && d.shaped == o.d.shaped
           && d.shapeId == o.d.shapeId
           && d.shadowOn == o.d.shadowOn
           && d.shadowX == o.d.shadowX
           && d.shadowY == o.d.shadowY
           && d.shadowWidth == o.d.shadowWidth
           && d.shadowHeight == o.d.shadowHeight
           && d.shadowOpacity == o.d.shadowOpacity
           && d.shadowBlur == o.d.shadowBlur
           && d.shadowColor == o.d.shadowColor
           && d.bkgEnable == o.d.bkgEnable
           && d.cutOn == o.d.cutOn
           && d.cutX == o.d.cutX
           && d.cutY == o.d.cutY
           && d.keyBlue == o.d.keyBlue
           && d.keyGreen == o.d.keyGreen
           && d.keyRed == o.d.keyRed
           && d.bkgThreshold == o.d.bkgThreshold
           && d.foreThreshold == o.d.foreThreshold
           && d.inputNo == o.d.inputNo;
}

} // namespace StateModel
