/*
 * Holds the mosaic behind the resolution page and turns it into the message that is sent out.
 * Device state comes in through setOutupRelustionValue, which fills the row and column counts, the
 * link, the select and custom records and the screen list, and signals each step to the page.
 * Edits then change the ScreenInfo objects, which the screen lists share by pointer, and layOut
 * places them again. sendingInfoData picks the record and the list to apply, and
 * slot_sendOutputRes builds the outgoing mosaic from them. The counts and the list being laid out
 * must agree, so methods that reduce the list set row and cloumn with it.
 */
#include "outputresolutionmodel.h"

#include <devicebookmodel.h>
#include <orincurrencycommonforlumeo.h>

#include <QDebug>

#include <algorithm>

OutputResolutionModel::OutputResolutionModel(QObject *parent)
    : QObject(parent)
{
}

OutputResolutionModel::~OutputResolutionModel()
{
    // The preset records are raw pointers and need deleting here; the screens are held by
    // unique_ptr in m_ownedScreens and go with that member.
    clearPresetRecords();
}

void OutputResolutionModel::clearPresetRecords()
{
    // The pointer may name one of the records about to be deleted. It is kept only when it names
    // one of the two member records; otherwise it becomes null, which slot_sendOutputRes takes as
    // nothing to send.
    if (outputScreenInfo != &selectScreenRelustion && outputScreenInfo != &customScreenRelustion)
        outputScreenInfo = nullptr;
    qDeleteAll(presetScreenInfoList);
    presetScreenInfoList.clear();
}

void OutputResolutionModel::setOutPutXMLInfo(InputSourceXMLInfo info)
{
    outPutXMLInfo = info;
    setResolutionAndHz();
}

// Rebuilds the resolution table from the text that belongs to the current link, so outputModelLink
// and outPutXMLInfo must be set before the call.
void OutputResolutionModel::setResolutionAndHz()
{
    resolutionHz.clear();
    resolutionComboxItems.clear();
    QString text;
    if (outputModelLink == 0)
        text = outPutXMLInfo.Resolution;
    else if (outputModelLink == 1)
        text = outPutXMLInfo.DLResolution;
    if (outputModelLink == 0 || outputModelLink == 1) {
        // Entries are split by '|', resolution from rates by '@', and rates by '/'. For example
        // "1920*1080@60/50" gives the key "1920*1080" with the rates "60" and "50". Empty text
        // still yields one empty item, which has no '@' and is skipped below.
        const QStringList items = text.split(QLatin1Char('|'));
        for (const QString &item : items) {
            const QStringList pieces = item.split(QLatin1Char('@'));
            if (pieces.size() != 2) {
                qDebug() << "setResolutionHz strListResRate != 2";
                continue;
            }
            resolutionHz.emplace(pieces.at(0).toUtf8(), pieces.at(1).split(QLatin1Char('/')));
            resolutionComboxItems.append(pieces.at(0));
        }
    }
    // Sent even when no entry could be read, so that the page also learns of an empty list.
    emit signal_setResolutionComboxItems();
}

// With notify false only the link signal is held back; the resolution list is still rebuilt and
// announced.
void OutputResolutionModel::setOutputModel(int link, bool notify)
{
    // A link outside 0 and 1 falls back to 0, so the cast below yields a link for which
    // setResolutionAndHz has a text.
    if (link < 0 || link > 1)
        link = 0;
    outputModelLink = em_OutputModel(link);
    if (notify)
        emit signal_setOutputModel(link);
    setResolutionAndHz();
}

void OutputResolutionModel::updateResolutionRateData(bool custom)
{
    // One record per row of the page's resolution list (the table's keys in order), so
    // a row index always names its own record and the preset number is that row.
    clearPresetRecords();
    int rowIndex = 0;
    for (const auto &entry : resolutionHz) {
        const QStringList parts = QString::fromUtf8(entry.first).split(QLatin1Char('*'));
        // A key that does not split into exactly two parts gets no record. A part that is not a
        // number becomes 0, as toInt does on failure.
        if (parts.size() == 2) {
            auto *record = new OutputScreenInfo(parts.at(0).toInt(), parts.at(1).toInt(), custom);
            // A resolution listed without rates keeps this one when it is chosen: 60 Hz,
            // in the hundredths the page sends, not the record's 0.6 Hz.
            record->setFrequencyValue(6000);
            record->setPresetNo(rowIndex);
            presetScreenInfoList.append(record);
        }
        // Counted for skipped keys too, so preset numbers follow the rows of the table: if row 1
        // is skipped, the next record gets number 2.
        ++rowIndex;
    }
}

void OutputResolutionModel::setSelectScreenRelustion(const OutputScreenInfo &r)
{
    // Both records receive the same values, so whichever one sendingInfoData later picks starts
    // from the device's current setting.
    for (OutputScreenInfo *target : {&selectScreenRelustion, &customScreenRelustion}) {
        target->setFrequencyValue(r.FrequencyValue());
        target->setHValue(r.HValue());
        target->setWValue(r.WValue());
        target->setIsCustomSet(r.IsCustomSet());
        target->setPresetNo(r.getPresetNo());
        target->setPresetFramerateNo(r.getPresetFramerateNo());
        target->setIsSignalLink(r.getIsSignalLink());
    }
    emit signal_setSelectScreenRelustion();
}

void OutputResolutionModel::setDefaultResolution(int width, int height, int rate)
{
    // Nothing is signalled or stored until updateResolutionRateData has created preset records.
    if (presetScreenInfoList.isEmpty())
        return;
    emit signal_setDefaultResolution(width, height, rate);
    // Written after the signal: handlers connected directly have already run, so whatever they did
    // to the custom record, it ends with these values.
    customScreenRelustion.setWValue(width);
    customScreenRelustion.setHValue(height);
    customScreenRelustion.setFrequencyValue(rate);
}

void OutputResolutionModel::setDefaultErea(int width, int height)
{
    emit signal_setDefaultErea(width, height);
}

void OutputResolutionModel::setDefaultSettingMode(EResolutionType type)
{
    emit signal_setDefaultSettingMode(type);
}

// Takes over a complete device state. The order matters: the counts come before InitScreenList,
// which checks them against the rectangles, the link comes before setResolutionAndHz, which reads
// it, and the layout is refreshed last, when the screens exist.
void OutputResolutionModel::setOutupRelustionValue(StateModel::OutputMosaicInfo &m)
{
    // Kept whole because slot_sendOutputRes starts from this copy and overwrites only the fields
    // it sets; the others go back out as they came in.
    outputMosaicInfo = m;
    const StateModel::OutputPropertyData p = m.getOutputResolution();
    QList<StateModel::OutputInfo> rects;
    m.getOutputInfoList(rects);
    // The size of one screen is taken from the first rectangle. Without rectangles the active
    // resolution stands in for it.
    const QSize area = rects.isEmpty() ? QSize(p.getResWActive(), p.getResHActive()) : rects.first().getSize();

    OutputScreenInfo s;
    s.setIsCustomSet(p.getInputSourceType() != 0);
    s.setPresetNo(p.getPresetNo());
    s.setPresetFramerateNo(p.getPresetFramerateNo());
    s.setWValue(p.getResWActive());
    s.setHValue(p.getResHActive());
    s.setIsSignalLink(m.getOutputModel() == 0);
    s.setFrequencyValue(p.getFramerate());

    row = m.getRow();
    emit signal_setRow(row);
    cloumn = m.getColumn();
    emit signal_setCloumn(cloumn);
    mode = m.getMode();
    int link = m.getOutputModel();
    if (link < 0 || link > 1)
        link = 0;
    outputModelLink = em_OutputModel(link);
    emit signal_setOutputModel(link);
    setResolutionAndHz();
    emit signal_setDefaultSettingMode(p.getInputSourceType());
    setSelectScreenRelustion(s);
    // Checked only here, after the signals above, because a handler of the new resolution list may
    // have filled the preset records in the meantime.
    if (!presetScreenInfoList.isEmpty()) {
        emit signal_setDefaultResolution(p.getResWActive(), p.getResHActive(), p.getFramerate());
        customScreenRelustion.setWValue(p.getResWActive());
        customScreenRelustion.setHValue(p.getResHActive());
        customScreenRelustion.setFrequencyValue(p.getFramerate());
    }
    emit signal_setSelectMode(m.getMode());
    InitScreenList(rects);
    emit signal_setDefaultErea(area.width(), area.height());
    RefreshUICanvans(comboBoxOutPortCurrIndex);
}

// Takes over only the stored mosaic and the resolution; counts, link and screen lists stay as they
// are. The mosaic is stored even when there are no preset records and the rest is skipped.
void OutputResolutionModel::autoOutputResolutionSyncModelData_Changed(StateModel::OutputMosaicInfo &m)
{
    outputMosaicInfo = m;
    if (presetScreenInfoList.isEmpty())
        return;
    const StateModel::OutputPropertyData p = m.getOutputResolution();
    emit signal_setDefaultResolution(p.getResWActive(), p.getResHActive(), p.getFramerate());
    customScreenRelustion.setWValue(p.getResWActive());
    customScreenRelustion.setHValue(p.getResHActive());
    customScreenRelustion.setFrequencyValue(p.getFramerate());
}

void OutputResolutionModel::setResRateComboxValue(QStringList widths, QStringList heights, QStringList rates)
{
    resWidthList = widths;
    resHeightList = heights;
    resRateList = rates;
    // The maxima only grow over successive calls. After a list with "3840", a later list holding
    // just "1920" leaves dualMaxW at 3840. Text that is not a number counts as 0.
    for (const QString &w : widths)
        dualMaxW = std::max(dualMaxW, w.toInt());
    for (const QString &h : heights)
        dualMaxH = std::max(dualMaxH, h.toInt());
}

void OutputResolutionModel::setHzComboxItems(QStringList items)
{
    hzComboxItems = items;
    emit signal_setHzComboxItems();
}

// Creates one ScreenInfo for each rectangle, reading the rectangles row by row. With 2 rows and 3
// columns, rectangle 4 becomes row 1, column 1, and output number 5.
void OutputResolutionModel::InitScreenList(QList<StateModel::OutputInfo> rects)
{
    // The loops below index rects without a check of their own, so a count that does not match is
    // refused before any list is touched.
    if (row * cloumn != rects.size()) {
        qDebug() << "OutputResolutionModel::InitScreenList rows * columns" << row * cloumn << "!= rectangles"
                 << rects.size();
        return;
    }
    int next = 0;
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < cloumn; ++c) {
            const StateModel::OutputInfo &rect = rects.at(next);
            auto owned = std::make_unique<ScreenInfo>();
            ScreenInfo *info = owned.get();
            info->rowIndex = r;
            info->columnIndex = c;
            info->x = rect.startX();
            info->y = rect.startY();
            info->width = rect.width();
            info->height = rect.height();
            info->number = next + 1;
            info->name = tr("Output") + QString::number(info->number);
            // Moving the unique_ptr hands over ownership but leaves the object where it is, so the
            // raw pointer stays valid, also when the container grows. The lists hold such raw
            // pointers and never delete them.
            m_ownedScreens.push_back(std::move(owned));
            screenInfoList.append(info);
            ++next;
        }
    }
    // Stays true when there are no screens. Otherwise it is cleared before the signal, so handlers
    // already see the finished state.
    isInitScreenList = true;
    if (!screenInfoList.isEmpty()) {
        row = screenInfoList.last()->rowIndex + 1;
        cloumn = screenInfoList.last()->columnIndex + 1;
        tempScreenInfoList = screenInfoList;
        isInitScreenList = false;
        emit signal_setPScreenInfoList();
    }
    // Remembers the list under its link. SwitchSingleDoubleRefreshUICanvans later tests whether
    // the list for the new link is empty to decide how many screens to keep.
    if (outputModelLink == 0)
        singleScreenInfoList = screenInfoList;
    else if (outputModelLink == 1)
        dualScreenInfoList = screenInfoList;
}

// The counts are read from the last entry, so the list must run row by row and end with the bottom
// right screen: a last entry at row 1, column 2 means 2 rows and 3 columns. An empty list changes
// only the flag.
void OutputResolutionModel::setPScreenInfoList(const QList<ScreenInfo *> &list)
{
    isInitScreenList = true;
    if (list.isEmpty())
        return;
    row = list.last()->rowIndex + 1;
    cloumn = list.last()->columnIndex + 1;
    tempScreenInfoList = list;
    isInitScreenList = false;
    emit signal_setPScreenInfoList();
}

// Changes the shared object, so each list holding this screen sees the new width. Positions stay
// as they were until layOut runs again. An index out of range is ignored.
void OutputResolutionModel::setScreenInfoWidth(int index, int width)
{
    if (index >= 0 && index < screenInfoList.size())
        screenInfoList.at(index)->width = width;
}

void OutputResolutionModel::setScreenInfoHeight(int index, int height)
{
    if (index >= 0 && index < screenInfoList.size())
        screenInfoList.at(index)->height = height;
}

void OutputResolutionModel::SelectedCahnged(bool relayout, int index)
{
    if (!relayout)
        return;
    // Runs before the lists are copied, but the order does not affect the sizes: listScreenInfo
    // takes pointers to the same screens.
    RefreshUICanvans(index);
    outputScreenInfo = &selectScreenRelustion;
    listScreenInfo = screenInfoList;
    curState = 0;
}

// Places the screens edge to edge in row and cloumn order and returns the total size. The method
// is const, yet it rewrites the screens through their pointers. With a reference, its row takes
// its height and its column takes its width. In a 2 by 2 mosaic of 1920x1080 screens where the one
// at row 0, column 1 is set to 1280x720, the rows become 720 and 1080 high, the columns 1920 and
// 1280 wide, and the total is 3200x1800.
QSize OutputResolutionModel::layOut(const QList<ScreenInfo *> &list, const ScreenInfo *reference) const
{
    int totalWidth = 0;
    int totalHeight = 0;
    int next = 0;
    // The list may be shorter than row times cloumn; both loops then stop at its end.
    for (int r = 0; r < row && next < list.size(); ++r) {
        ScreenInfo *opener = list.at(next);
        // The first screen of a row sets the height for the whole row, which keeps the row free of
        // steps.
        const int rowHeight = int(reference && opener->rowIndex == reference->rowIndex ? reference->height
                                                                                         : opener->height);
        int x = 0;
        for (int c = 0; c < cloumn && next < list.size(); ++c, ++next) {
            ScreenInfo *info = list.at(next);
            const int w = int(reference && info->columnIndex == reference->columnIndex ? reference->width : info->width);
            info->x = x;
            info->y = totalHeight;
            info->height = rowHeight;
            info->width = w;
            x += w;
        }
        // Columns have equal widths in all rows when a reference is given; the total takes the
        // first row's width in either case.
        if (r == 0)
            totalWidth = x;
        totalHeight += rowHeight;
    }
    return QSize(totalWidth, totalHeight);
}

void OutputResolutionModel::RefreshUICanvans(int index)
{
    // A negative index, such as a combo box without a selection gives, is logged and leaves the
    // layout alone.
    if (index < 0) {
        qDebug() << "OutputResolutionModel::RefreshUICanvans comboBoxoutPortIndex = " << index;
        return;
    }
    if (index >= tempScreenInfoList.size())
        return;
    // A copy: the layout rewrites the reference's own width and height on the way.
    const ScreenInfo reference = *tempScreenInfoList.at(index);
    const QSize total = layOut(tempScreenInfoList, &reference);
    emit signal_OutputCustomCanvasWH(total.width(), total.height());
}

// Adapts the screen list after the link has changed, then lays it out anew. The reduced list also
// replaces screenInfoList, so the next call starts from what is left here; dropped screens stay
// alive in m_ownedScreens.
void OutputResolutionModel::SwitchSingleDoubleRefreshUICanvans()
{
    if (screenInfoList.isEmpty())
        return;
    const ScreenInfo *last = screenInfoList.last();
    const int lastRow = last->rowIndex;
    const int lastCol = last->columnIndex;
    tempScreenInfoList = screenInfoList;
    QList<ScreenInfo *> working = screenInfoList;
    const double w0 = screenInfoList.first()->width;
    const double h0 = screenInfoList.first()->height;
    int newRow = 1;
    int newCol = 1;
    if (outputModelLink == 1) {
        // This test also guards the branches below, which read entry 2 and so need at least three
        // screens.
        if (dualScreenInfoList.isEmpty() || screenInfoList.size() <= 2) {
            emit signal_setCloumnCanvas(1);
            emit signal_setRowCanvas(1);
            working = {screenInfoList.first()};
        } else if (lastRow >= 1) {
            emit signal_setCloumnCanvas(2);
            emit signal_setRowCanvas(1);
            // Four 1920x1080 screens in two rows end as entries 0 and 2 side by side: 1 row, 2
            // columns, and a layout of 3840x1080.
            working = {screenInfoList.at(0), screenInfoList.at(2)};
            emit signal_setCurMaxResolutionCanvas(QSize(int(w0), int(2 * h0)));
            newRow = 1;
            newCol = 2;
        } else {
            emit signal_setCloumnCanvas(1);
            emit signal_setRowCanvas(2);
            working = {screenInfoList.at(0), screenInfoList.at(2)};
            emit signal_setCurMaxResolutionCanvas(QSize(int(2 * w0), int(h0)));
            newRow = 2;
            newCol = 1;
        }
    } else if (!singleScreenInfoList.isEmpty()) {
        emit signal_setCloumnCanvas(lastCol + 1);
        emit signal_setRowCanvas(lastRow + 1);
        newRow = lastRow + 1;
        newCol = lastCol + 1;
    } else {
        emit signal_setCloumnCanvas(1);
        emit signal_setRowCanvas(1);
        working = {screenInfoList.first()};
    }
    tempScreenInfoList = working;
    // Must be set, like cloumn, before layOut, which walks the list by these two members.
    row = newRow;
    emit signal_setRow(row);
    cloumn = newCol;
    emit signal_setCloumn(cloumn);
    const QSize total = layOut(working, nullptr);
    screenInfoList = working;
    emit signal_OutputCustomCanvasWH(total.width(), total.height());
    emit signal_setScreenInfoListCanvas();
}

// Chooses the arrangement for the current link like SwitchSingleDoubleRefreshUICanvans, but puts
// the reduced list only into tempScreenInfoList. screenInfoList keeps its screens, and neither
// layOut nor the canvas size signal is used.
void OutputResolutionModel::SingleDoubleRefreshUICanvans()
{
    if (tempScreenInfoList.isEmpty() || screenInfoList.isEmpty())
        return;
    // Read before tempScreenInfoList is replaced, since the branches depend on the arrangement
    // shown until now.
    const int lastRow = tempScreenInfoList.last()->rowIndex;
    const int lastCol = tempScreenInfoList.last()->columnIndex;
    tempScreenInfoList = screenInfoList;
    const double w0 = screenInfoList.first()->width;
    const double h0 = screenInfoList.first()->height;
    int newRow = 1;
    int newCol = 1;
    if (outputModelLink == 1) {
        const int n = screenInfoList.size();
        if (n > 1 && lastRow == 0) {
            emit signal_setCloumnCanvas(2);
            emit signal_setRowCanvas(1);
            tempScreenInfoList = {screenInfoList.at(0), screenInfoList.at(1)};
            emit signal_setCurMaxResolutionCanvas(QSize(int(w0), int(2 * h0)));
            newRow = 1;
            newCol = 2;
        } else if (n > 1 && lastRow == 1) {
            emit signal_setCloumnCanvas(1);
            emit signal_setRowCanvas(2);
            tempScreenInfoList = {screenInfoList.at(0), screenInfoList.at(1)};
            emit signal_setCurMaxResolutionCanvas(QSize(int(2 * w0), int(h0)));
            newRow = 2;
            newCol = 1;
        } else if (n > 2 && lastRow >= 2) {
            // Entry 2 must exist: a list already reduced to two screens keeps them.
            screenInfoList.at(2)->x = screenInfoList.at(1)->x;
            screenInfoList.at(2)->y = screenInfoList.at(1)->y;
            emit signal_setCloumnCanvas(2);
            emit signal_setRowCanvas(1);
            tempScreenInfoList = {screenInfoList.at(0), screenInfoList.at(2)};
            emit signal_setCurMaxResolutionCanvas(QSize(int(w0), int(2 * h0)));
            newRow = 1;
            newCol = 2;
        } else {
            emit signal_setCloumnCanvas(1);
            emit signal_setRowCanvas(1);
        }
    } else {
        emit signal_setCloumnCanvas(lastCol + 1);
        emit signal_setRowCanvas(lastRow + 1);
        newRow = lastRow + 1;
        newCol = lastCol + 1;
    }
    row = newRow;
    emit signal_setRow(row);
    cloumn = newCol;
    emit signal_setCloumn(cloumn);
    emit signal_setScreenInfoListCanvas();
}

// Applies the page's values. An index out of range leaves the screen sizes unchanged, but the
// mosaic is still sent, and the result is true in either case.
bool OutputResolutionModel::sendingInfoData(bool preset, bool singleLink, int index, int width, int height)
{
    if (index >= 0 && index < screenInfoList.size()) {
        // The size is written through screenInfoList and sent from tempScreenInfoList; it arrives
        // there because both hold pointers to the same screens.
        screenInfoList.at(index)->width = width;
        screenInfoList.at(index)->height = height;
    }
    OutputScreenInfo *chosen = preset ? &selectScreenRelustion : &customScreenRelustion;
    chosen->setIsCustomSet(!preset);
    curState = 1;
    chosen->setIsSignalLink(singleLink);
    // The record and the list must be in place before slot_sendOutputRes, which takes no arguments
    // and reads both.
    outputScreenInfo = chosen;
    listScreenInfo = tempScreenInfoList;
    slot_sendOutputRes();
    return true;
}

void OutputResolutionModel::slot_sendOutputRes()
{
    if (!outputScreenInfo)
        return;
    qDebug() << "slot_sendOutputRes p_ScrennInfo->FrequencyValue == " << outputScreenInfo->FrequencyValue();
    QList<StateModel::OutputInfo> rects;
    for (const ScreenInfo *info : qAsConst(listScreenInfo)) {
        StateModel::OutputInfo rect;
        // Positions and sizes are cut to whole pixels here, not rounded.
        rect.setLocation(QPoint(int(info->x), int(info->y)));
        rect.setSize(QSize(int(info->width), int(info->height)));
        rects.append(rect);
    }
    StateModel::OutputPropertyData p = outputMosaicInfo.getOutputResolution();
    p.setInputSourceType(outputScreenInfo->IsCustomSet() ? RESOLUTION_CUSTOM : RESOLUTION_PRESET);
    p.setResHActive(outputScreenInfo->HValue());
    p.setResWActive(outputScreenInfo->WValue());
    p.setFramerate(outputScreenInfo->FrequencyValue());
    p.setPresetNo(outputScreenInfo->getPresetNo());
    p.setPresetFramerateNo(OrinCurrencyCommonForLumeo::getPresetValue(selectScreenRelustion.CustomType()));
    const int link = outputScreenInfo->getIsSignalLink() ? 0 : 1;

    // The old shape is read before the setters overwrite it, for the comparison below.
    const int oldColumns = outputMosaicInfo.getColumn();
    const int oldRows = outputMosaicInfo.getRow();
    const int oldModel = outputMosaicInfo.getOutputModel();
    outputMosaicInfo.setOutputModel(em_OutputModel(link));
    outputMosaicInfo.setRow(row);
    outputMosaicInfo.setColumn(cloumn);
    outputMosaicInfo.setScreenCount(row * cloumn);
    outputMosaicInfo.setOutputResolution(p);
    outputMosaicInfo.setOutputInfoList(rects);
    outputMosaicInfo.setMode(mode);
    // The link signal goes out first, and only if the link or the row or column count changed. A
    // new refresh rate on the same 2 by 2 mosaic sends just the mosaic signal.
    if (oldColumns != cloumn || oldModel != link || oldRows != row)
        emit signal_sendOutputModel(link);
    emit signal_sendOutupRelustionValue(outputMosaicInfo);
}

// hBank and vBank are changed only for a device that isDevice4KDurn accepts. In other cases they
// keep the caller's values, so the caller must set them beforehand.
void OutputResolutionModel::ModifyHBankVBank(int width, int height, int &hBank, int &vBank)
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (!book)
        return;
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return;
    const StateModel::DeviceBaseInfo device = devices.first();
    if (book->isDevice4KDurn(device)) {
        // Both sides must fit for the first case, while one side too large is enough for the
        // second. 1920x1200 fails the first test on its height and is within 4096x2160, so it gets
        // 304 and 90.
        if (width <= 1920 && height <= 1080) {
            hBank = 280;
            vBank = 45;
        } else if (width > 4096 || height > 2160) {
            hBank = 608;
            vBank = 45;
        } else {
            hBank = 304;
            vBank = 90;
        }
    }
    qDebug() << "OutputResolutionModel::ModifyHBankVBank hBank == " << hBank;
    qDebug() << "OutputResolutionModel::ModifyHBankVBank vBank == " << vBank;
}

void OutputResolutionModel::clearAllData()
{
    // No signal is sent from here, and row, cloumn and the link keep their values.
    clearPresetRecords();
    screenInfoList.clear();
    tempScreenInfoList.clear();
    listScreenInfo.clear();
    singleScreenInfoList.clear();
    dualScreenInfoList.clear();
    // The screens are destroyed only after the lists that point to them have been emptied.
    m_ownedScreens.clear();
    resWidthList.clear();
    resHeightList.clear();
    resRateList.clear();
    resolutionComboxItems.clear();
    hzComboxItems.clear();
}

// Changes the count alone; the screens are not rearranged until layOut next runs. The count also
// goes into the next mosaic sent, so it has to match the list being applied.
void OutputResolutionModel::setRow(int value)
{
    row = value;
    emit signal_setRow(row);
}

void OutputResolutionModel::setCloumn(int value)
{
    cloumn = value;
    emit signal_setCloumn(cloumn);
}
