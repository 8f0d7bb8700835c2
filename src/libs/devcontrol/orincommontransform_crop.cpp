#include "orincommontransform.h"

#include <orincurrencycommonforlumeo.h>
#include <outputmosaicinfo.h>

#include <QDebug>

namespace {

constexpr int EmptySlot = 0xFF;
constexpr int Wg41Rounds = 16;
constexpr int Wg41SlotSize = 10;
constexpr int DefaultWidth = 1920;
constexpr int DefaultHeight = 1080;

int byteAt(const QByteArray &bytes, int offset)
{
    int end = 0;
    return OrinCommonTransform::getVauleFromBytes(bytes, offset, 1, &end);
}

int wordAt(const QByteArray &bytes, int offset)
{
    int end = 0;
    return OrinCommonTransform::getVauleFromBytes(bytes, offset, 2, &end);
}

void logMissingInput()
{
    qDebug() << "OrinCommonTransform::bytesToFrmInputSourceCrop FUNCTION_PROTOCOL_VERSION::VERSION_1 err";
}

// The active size the version-1 units refer to; a zero dimension counts as 1080p's.
bool activeSize(const OrinCommonTransform::InputMap &inputs, int group, int code, int *width, int *height)
{
    const auto it = inputs.constFind(StateModel::SourceKey{group, code});
    if (it == inputs.constEnd())
        return false;
    const QSize size = it->getEDIDData().getActiveSize();
    *width = size.width() == 0 ? DefaultWidth : size.width();
    *height = size.height() == 0 ? DefaultHeight : size.height();
    return true;
}

// field × dimension / 32768, halves rounded up.
int toPixels(int field, int dimension)
{
    return int((qint64(field) * dimension * 2 + OrinCommonTransform::CropUnits) / (2 * OrinCommonTransform::CropUnits));
}

int toUnits(int pixels, int dimension)
{
    return int(qint64(pixels) * OrinCommonTransform::CropUnits / dimension);
}

} // namespace

bool OrinCommonTransform::bytesToFrmInputSourceCrop(StateModel::FrmInputSourceCrop *crop, QByteArray bytes,
                                                    InputMap inputs, FUNCTION_PROTOCOL_VERSION version)
{
    if (!crop)
        return true;
    crop->setIsSwitch(byteAt(bytes, 0) != 0);
    crop->setWindowNumber(byteAt(bytes, 1));
    EInputSourceType type = INPUT_DVI;
    int number = 0;
    getSignaleByteToValue(byteAt(bytes, 2), &type, &number);
    crop->setSourceType(type);
    crop->setSourceNumber(number);
    crop->setGroupNumber(byteAt(bytes, 3));

    const int n = crop->workMode() == 2 ? 1 : crop->getSignalCount();
    QList<StateModel::SourceCrop> entries;
    for (int k = 0; k < n; ++k) {
        const int p = CropHeadSize + CropEntrySize * k;
        StateModel::SourceCrop entry;
        const int code = byteAt(bytes, p);
        getSignaleByteToValue(code, &type, &number);
        entry.setSourceType(type);
        entry.setSourceNo(number);
        const int group = byteAt(bytes, p + 1);
        entry.setIGroupNo(group);
        entry.setIsEnable(byteAt(bytes, p + 2) == 1);
        const int x = wordAt(bytes, p + 3), y = wordAt(bytes, p + 5);
        const int w = wordAt(bytes, p + 7), h = wordAt(bytes, p + 9);
        if (version == VERSION_1) {
            int width = 0, height = 0;
            if (activeSize(inputs, group, code, &width, &height)) {
                entry.setStartX(toPixels(x, width));
                entry.setStartY(toPixels(y, height));
                entry.setCropWidth(toPixels(w, width));
                entry.setCropHeight(toPixels(h, height));
            } else {
                logMissingInput();
            }
        } else {
            entry.setStartX(x);
            entry.setStartY(y);
            entry.setCropWidth(w);
            entry.setCropHeight(h);
        }
        entries.append(entry);
    }
    crop->setSourceCrop(entries);
    return true;
}

bool OrinCommonTransform::writeCrop(int count, StateModel::FrmInputSourceCrop const &crop, QByteArray *out,
                                    const InputMap &inputs, FUNCTION_PROTOCOL_VERSION version)
{
    if (!out)
        return true;
    out->fill(char(0xFF));
    int pos = 0;
    setBytesFromInt(out, pos, 1, crop.getIsSwitch() ? 1 : 0, &pos);
    setBytesFromInt(out, pos, 1, crop.getWindowNumber(), &pos);
    setBytesFromInt(out, pos, 1,
                    OrinCurrencyCommonForLumeo::getSignaleValueToByte(crop.getSourceType(), crop.getSourceNumber()),
                    &pos);
    setBytesFromInt(out, pos, 1, crop.getGroupNumber(), &pos);

    QList<StateModel::SourceCrop> entries;
    crop.getSourceCrop(entries);
    bool complete = true;
    const int n = qMin(count, entries.size());
    for (int k = 0; k < n; ++k) {
        const StateModel::SourceCrop &entry = entries.at(k);
        pos = CropHeadSize + CropEntrySize * k;
        const int code = OrinCurrencyCommonForLumeo::getSignaleValueToByte(entry.getSourceType(), entry.getSourceNo());
        setBytesFromInt(out, pos, 1, code, &pos);
        setBytesFromInt(out, pos, 1, entry.getIGroupNo(), &pos);
        setBytesFromInt(out, pos, 1, entry.getIsEnable() ? 1 : 0, &pos);
        int x = entry.getStartX(), y = entry.getStartY(), w = entry.getCropWidth(), h = entry.getCropHeight();
        if (version == VERSION_1) {
            int width = 0, height = 0;
            if (!activeSize(inputs, entry.getIGroupNo(), code, &width, &height)) {
                logMissingInput();
                complete = false;
                continue;
            }
            x = toUnits(x, width);
            y = toUnits(y, height);
            w = toUnits(w, width);
            h = toUnits(h, height);
        }
        setBytesFromInt(out, pos, 2, x, &pos);
        setBytesFromInt(out, pos, 2, y, &pos);
        setBytesFromInt(out, pos, 2, w, &pos);
        setBytesFromInt(out, pos, 2, h, &pos);
    }
    return complete;
}

bool OrinCommonTransform::frmInputSourceCropToBytes(StateModel::FrmInputSourceCrop const &crop, QByteArray *out,
                                                    InputMap inputs, FUNCTION_PROTOCOL_VERSION version)
{
    QList<StateModel::SourceCrop> entries;
    crop.getSourceCrop(entries);
    return writeCrop(entries.size(), crop, out, inputs, version);
}

bool OrinCommonTransform::frmInputSourceCropToBytesNewBY5(int count, StateModel::FrmInputSourceCrop const &crop,
                                                          QByteArray *out, InputMap inputs,
                                                          FUNCTION_PROTOCOL_VERSION version)
{
    return writeCrop(qMax(0, count), crop, out, inputs, version);
}

bool OrinCommonTransform::bytesToFrmInputSourceCrop_WG41(StateModel::FrmInputSourceCrop *crop, QByteArray bytes)
{
    if (!crop)
        return true;
    crop->setIsSwitch(byteAt(bytes, 0) != 0);
    crop->setWindowNumber(byteAt(bytes, 1));
    EInputSourceType type = INPUT_DVI;
    int number = 0;
    getSignaleByteToValue(byteAt(bytes, 2), &type, &number);
    crop->setSourceType(type);
    crop->setSourceNumber(number);

    // The device packs an empty slot as single 0xFF bytes; each still takes a round.
    QList<StateModel::SourceCrop> entries;
    int p = CropHeadSize;
    for (int round = 0; round < Wg41Rounds; ++round) {
        const int code = byteAt(bytes, p);
        if (code == EmptySlot) {
            p += 1;
            continue;
        }
        StateModel::SourceCrop entry;
        getSignaleByteToValue(code, &type, &number);
        entry.setSourceType(type);
        entry.setSourceNo(number);
        entry.setIGroupNo(number);
        entry.setIsEnable(byteAt(bytes, p + 1) == 1);
        entry.setStartX(wordAt(bytes, p + 2));
        entry.setStartY(wordAt(bytes, p + 4));
        entry.setCropWidth(wordAt(bytes, p + 6));
        entry.setCropHeight(wordAt(bytes, p + 8));
        entries.append(entry);
        p += Wg41SlotSize;
    }
    crop->setSourceCrop(entries);
    return true;
}
