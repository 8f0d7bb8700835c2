/*
 * Packs integers into byte arrays and unpacks them, lowest byte first, handing back the index
 * after the field so that calls can be chained.
 */
#include "videocontroldataconversion.h"

bool VideoControlDataConversion::SetBytesFromInt(QByteArray* array, int startIndex, int count, int value,
                                                 int* endIndex)
{
    if (endIndex)
        *endIndex = startIndex + count;
    if (count <= 0 || !array || startIndex < 0)
        return false;
    // The sum is taken in 64 bits, so a large start index cannot wrap round and pass the test.
    if (qint64(startIndex) + count - 1 > array->size())
        return false;
    const unsigned bits = static_cast<unsigned>(value);
    for (int k = 0; k < count; ++k) {
        // For value 0x1234 and count 2 this stores 0x34, then 0x12.
        const char byte = static_cast<char>((bits >> (8 * (k % 4))) & 0xFF);
        if (startIndex + k == array->size())
            array->append(byte);
        else
            (*array)[startIndex + k] = byte;
    }
    return true;
}

int VideoControlDataConversion::GetVauleFromBytes(QByteArray array, int startIndex, int count, int* endIndex)
{
    if (startIndex < 0 || qint64(array.size()) < qint64(startIndex) + count)
        return 0;
    if (endIndex)
        *endIndex = startIndex + count;
    if (count <= 0)
        return 0;
    unsigned result = 0;
    for (int k = 0; k < count; ++k)
        result |= unsigned(static_cast<unsigned char>(array.at(startIndex + k))) << (8 * (k % 4));
    return static_cast<int>(result);
}
