/*
 * Packs input names into 128-byte table records, unpacks them, and lays the unpacked names over a
 * list of inputs. Both layouts share the same text steps: encoding goes through encodeCut, which
 * limits the name to the room behind the length byte, and decoding goes through decodeName, which
 * is told where that length byte sits. The layouts differ in the source code, the group byte and
 * the choice of GB2312.
 */
#include "inputnamecodec.h"
#include "inputsourcecodes.h"

#include <orincurrencycommonforlumeo.h>

#include <QTextCodec>

namespace DevControlInternal {

namespace {

QByteArray encodeName(const QString &name, bool gb2312)
{
    if (!gb2312)
        return name.toUtf8();
    return OrinCurrencyCommonForLumeo::BU2G(name.toUtf8().constData());
}

// The text of the L bytes behind the length byte, up to the first zero byte; empty
// when L is out of range or the bytes do not fit in the record.
void decodeName(StateModel::InputSourceNameData *out, const QByteArray &record, int lengthAt, bool gb2312)
{
    const int length = lengthAt < record.size() ? quint8(record.at(lengthAt)) : 0;
    const int start = lengthAt + 1;
    QByteArray raw;
    if (length >= 1) {
        // A length that runs past the record yields zeros instead of a partial name: with the
        // length at byte 4 of 128, 123 bytes still fit, while 124 give an empty name.
        if (start + length <= record.size())
            raw = record.mid(start, length);
        else
            raw = QByteArray(length, '\0');
    }
    out->setUnicode(raw);
    out->setULength(length);
    // The raw bytes and the length are already stored at this point, so only the text is dropped.
    if (length < 1 || length > InputNameCodec::RecordSize) {
        out->setRename(QString());
        return;
    }
    // Cuts off the terminating zero that GB2312 names count in their length.
    const int zero = raw.indexOf('\0');
    const QByteArray text = zero < 0 ? raw : raw.left(zero);
    if (gb2312)
        out->setRename(QString::fromUtf8(OrinCurrencyCommonForLumeo::BG2U(text.constData())));
    else
        out->setRename(QString::fromUtf8(text));
}

} // namespace

QByteArray InputNameCodec::encodeCut(const QString &name, bool gb2312, int room)
{
    QByteArray bytes = encodeName(name, gb2312);
    if (bytes.size() <= room)
        return bytes;
    // Drop whole characters (never half of a surrogate pair) until the encoding fits.
    int chars = name.size();
    // Encodes again after each dropped character, because a character takes a varying number of
    // bytes and the size cannot be worked out from the count.
    while (chars > 0) {
        --chars;
        // If the cut would fall before a low surrogate, its high half goes too. An emoji at the
        // end therefore costs two steps of chars at once.
        if (chars > 0 && name.at(chars).isLowSurrogate())
            --chars;
        bytes = encodeName(name.left(chars), gb2312);
        if (bytes.size() <= room)
            return bytes;
    }
    return encodeName(QString(), gb2312);
}

QByteArray InputNameCodec::encodeFirstFamily(const StateModel::InputInfo &input, bool gb2312)
{
    QByteArray record(RecordSize, '\0');
    record[0] = char(DevControlInternal::sourceCode(input.getInputSourceType(), input.getInputSourceNo()));
    record[1] = char(input.getGroupNo());
    // The room of 123 bytes keeps 5 + name within 128, so replace overwrites zeros and never
    // lengthens the record.
    const QByteArray name = encodeCut(input.getName(), gb2312, FirstFamilyNameRoom);
    record[4] = char(name.size());
    record.replace(5, name.size(), name);
    return record;
}

QByteArray InputNameCodec::encodeWG41(const StateModel::InputInfo &input)
{
    QByteArray record(RecordSize, '\0');
    record[0] = char(input.getInputSourceType() * 16 + input.getInputSourceNo());
    const QByteArray name = encodeCut(input.getName(), false, WG41NameRoom);
    record[1] = char(name.size());
    record.replace(2, name.size(), name);
    return record;
}

void InputNameCodec::decodeFirstFamily(StateModel::InputSourceNameData *out, const QByteArray &record, bool gb2312)
{
    EInputSourceType type = INPUT_DVI;
    int number = 0;
    // An empty record decodes like one whose first byte is 0.
    type = DevControlInternal::splitSourceCode(record.isEmpty() ? 0 : quint8(record.at(0)), &number);
    out->setSourceType(type);
    out->setSourceNo(number);
    out->setSignaleGroupNo(record.size() > 1 ? quint8(record.at(1)) : 0);
    decodeName(out, record, 4, gb2312);
}

void InputNameCodec::decodeWG41(StateModel::InputSourceNameData *out, const QByteArray &record)
{
    // Plain split into high and low half, without the special codes of the other layout: 0x12 is
    // type 1, number 2. The group is left unset, as this layout carries none.
    const int code = record.isEmpty() ? 0 : quint8(record.at(0));
    out->setSourceType(EInputSourceType(code / 16));
    out->setSourceNo(code % 16);
    decodeName(out, record, 1, false);
}

void InputNameCodec::applyNames(QList<StateModel::InputPropertyData> &inputs,
                                const QList<StateModel::InputSourceNameData> &names, bool matchGroup,
                                EmptyName empty)
{
    // Names apply in list order, so when two match the same input the later one wins. The inner
    // loop does not stop at a match, so one name can reach several inputs, for instance one per
    // group when groups are not compared.
    for (const StateModel::InputSourceNameData &name : names) {
        if (name.getRename().isEmpty() && empty == EmptyNameKeeps)
            continue;
        for (StateModel::InputPropertyData &entry : inputs) {
            StateModel::InputInfo info = entry.getInputInfo();
            if (info.getInputSourceType() != name.getSourceType() || info.getInputSourceNo() != name.getSourceNo()
                || (matchGroup && info.getGroupNo() != name.getSignaleGroupNo()))
                continue;
            info.setName(name.getRename());
            // The name was set on a local info object and reaches the list only through this call.
            entry.setInputInfo(info);
        }
    }
}

} // namespace DevControlInternal
