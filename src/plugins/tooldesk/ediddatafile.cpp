/*
 * Turns EDID bytes into a labelled hex dump and back, and checks the result. toText and parse
 * share one layout: parse finds the data after the last dash of the header and steps by fixed row
 * widths, so a change in one needs the same change in the other. parse reports no errors itself;
 * bad text shows up only as zero bytes, which verify can then be used to check.
 */
#include "ediddatafile.h"

#include <QDebug>
#include <QRegExp>
#include <QSaveFile>

namespace Tooldesk {
namespace EdidTextFile {

namespace {
constexpr int RowChars = 35; // label of three characters and 32 digits, once spaces are gone
constexpr int Rows = 16;
} // namespace

QByteArray toText(const QByteArray &edid)
{
    QByteArray text("EDID BYTES:\n");
    text += "0x   00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n";
    text += "    ------------------------------------------------\n";
    text += "00 | ";
    for (int i = 0; i < edid.size(); ++i) {
        text += QByteArray::number(quint8(edid.at(i)), 16).rightJustified(2, '0').toUpper();
        text += ' ';
        // Labels are row numbers, not byte offsets: after byte 159 comes "0A". After byte 255 next
        // is 16, so no seventeenth label is started.
        if ((i + 1) % 16 == 0) {
            text += '\n';
            const int next = (i + 1) / 16;
            if (next <= 15)
                text += QByteArray::number(next, 16).rightJustified(2, '0').toUpper() + " | ";
        }
    }
    return text;
}

QByteArray parse(const QByteArray &fileBytes)
{
    QByteArray buffer(BufferSize, '\0');
    const int nul = fileBytes.indexOf('\0');
    QString text = QString::fromLatin1(nul < 0 ? fileBytes : fileBytes.left(nul));
    const int dash = text.lastIndexOf(QLatin1Char('-'));
    if (dash >= 0)
        text = text.mid(dash + 1);
    // Without spaces and line ends row r starts at 35 * r, so the digits of row 1 are characters
    // 38 to 69.
    text.remove(QRegExp(QStringLiteral("\\s")));
    int pos = 0;
    for (int r = 0; r < Rows && pos < BufferSize; ++r) {
        const QString row = text.mid(RowChars * r + 3, 32);
        for (int c = 0; c < row.size() && pos < BufferSize; c += 2) {
            bool ok = false;
            const int value = row.mid(c, 2).toInt(&ok, 16);
            // An unreadable pair still fills its place with zero, which keeps the later bytes at
            // their right offsets.
            buffer[pos++] = char(ok ? value & 0xFF : 0);
        }
    }
    return buffer;
}

// The caller must supply 256 readable bytes whenever p[126], the extension count, is not zero.
bool verify(const unsigned char *p)
{
    static const unsigned char header[8] = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};
    for (int i = 0; i < 8; ++i) {
        if (p[i] != header[i]) {
            qDebug() << "Check Head Error";
            return false;
        }
    }
    // The sum wraps at 256: if the first 127 bytes add up to 0x3A, the last must be 0xC6.
    unsigned char sum = 0;
    for (int i = 0; i < 128; ++i)
        sum = static_cast<unsigned char>(sum + p[i]);
    if (sum != 0) {
        qDebug() << "Check Sum Error";
        return false;
    }
    if (p[126] == 0)
        return true;
    sum = 0;
    for (int i = 128; i < 256; ++i)
        sum = static_cast<unsigned char>(sum + p[i]);
    if (sum == 0)
        return true;
    qDebug() << "Check Sum Error";
    return false;
}

bool write(const QString &path, const QByteArray &edid)
{
    if (edid.isEmpty()) {
        qWarning() << "write eidi fail";
        return false;
    }
    // QSaveFile leaves the old file in place until commit succeeds, so an early failure does not
    // truncate it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toText(edid)) < 0 || !file.commit()) {
        qWarning() << "write eidi fail";
        return false;
    }
    return true;
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace EdidTextFile
} // namespace Tooldesk
