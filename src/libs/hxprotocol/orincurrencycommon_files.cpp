#include "orincurrencycommon.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>

#include <atomic>
#include <iterator>

namespace {

constexpr int kFilePieceSize = 2048;
constexpr int kProgramFileIndex = 3; // the program is the fourth file the dictionary names
constexpr int kEditionRecordBytes = 8;

std::atomic<unsigned char> g_programFileKey{0};

QString elementText(const QString& line, bool* found)
{
    const int open = line.indexOf(QLatin1Char('>'));
    if (open < 0) {
        *found = false;
        return QString();
    }
    *found = true;
    const int close = line.indexOf(QLatin1Char('<'), open + 1);
    return close < 0 ? line.mid(open + 1) : line.mid(open + 1, close - open - 1);
}

int hexPair(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 16);
    return ok ? value : 0;
}

// A dictionary entry must name a file inside the dictionary's folder.
bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")))
        return false;
    return !QFileInfo(name).isAbsolute();
}

} // namespace

QString OrinCurrencyCommon::GetVerInfo(QByteArray bytes)
{
    QStringList parts;
    parts.reserve(bytes.size());
    for (const char b : qAsConst(bytes))
        parts.append(QString::number(static_cast<unsigned char>(b), 16));
    return parts.join(QLatin1Char('.'));
}

QString OrinCurrencyCommon::GetRemarks(QByteArray bytes)
{
    if (bytes.isNull())
        return QString();
    const int end = bytes.indexOf('\0');
    const QByteArray text = end < 0 ? bytes : bytes.left(end);
    if (text.isEmpty())
        return QStringLiteral("");
    return QString::fromUtf8(text);
}

bool OrinCurrencyCommon::GetPropertyFileValue(QString path, int* modelId, QList<QString>* fileNames)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    QString line;
    while (stream.readLineInto(&line)) {
        const bool isModel = line.contains(QLatin1String("SenderModel"));
        const bool isFile = !isModel && line.contains(QLatin1String("StrFileName"));
        if (!isModel && !isFile)
            continue;
        bool found = false;
        const QString text = elementText(line, &found);
        if (!found) {
            qDebug() << "dictionary line without element text skipped";
            continue;
        }
        if (isModel) {
            if (modelId)
                *modelId = hexPair(text.left(2)) * 256 + hexPair(text.right(2));
        } else if (fileNames) {
            fileNames->append(text);
        }
    }
    file.close();
    return true;
}

bool OrinCurrencyCommon::EncryptionOrDecryption(QString path, unsigned char key, QByteArray* out)
{
    QByteArray content;
    if (!OpenFile(path, &content))
        return false;
    char* bytes = content.data();
    for (int i = 0; i < content.size(); ++i)
        bytes[i] = static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ key);
    if (out)
        *out = content;
    return true;
}

void OrinCurrencyCommon::setProgramFileKey(unsigned char key)
{
    g_programFileKey.store(key);
}

unsigned char OrinCurrencyCommon::programFileKey()
{
    return g_programFileKey.load();
}

bool OrinCurrencyCommon::GetProgramEdition(QString folder, QString* edition, int* modelId)
{
    return GetProgramEdition(folder, edition, modelId, programFileKey());
}

bool OrinCurrencyCommon::GetProgramEdition(QString folder, QString* edition, int* modelId, unsigned char key)
{
    QList<QString> names;
    if (!GetPropertyFileValue(folder + QStringLiteral("/OrinDictionary.xml"), modelId, &names))
        return false;
    if (names.size() <= kProgramFileIndex) {
        qWarning() << "program dictionary names" << names.size() << "files, the program is the fourth";
        return false;
    }
    const QString name = names.at(kProgramFileIndex);
    if (!isPlainFileName(name)) {
        qWarning() << "program dictionary names a file outside its folder:" << name;
        return false;
    }
    QByteArray content;
    if (!EncryptionOrDecryption(folder + QLatin1Char('/') + name, key, &content))
        return false;
    if (content.size() < kEditionRecordBytes) {
        qWarning() << "program file too short for its information record:" << content.size();
        return false;
    }
    if (edition)
        *edition = GetVerInfo(content.mid(4, 4));
    return true;
}

bool OrinCurrencyCommon::GetFileValue(QString path, QByteArray* out)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    if (out)
        *out = content;
    return true;
}

bool OrinCurrencyCommon::OpenFile(QString path, QByteArray* out)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content;
    qint64 offset = 0;
    const qint64 size = file.size();
    while (offset < size) {
        if (!file.seek(offset))
            return false;
        const qint64 remaining = size - offset;
        const QByteArray piece = file.read(qMin<qint64>(remaining, kFilePieceSize));
        if (piece.isEmpty())
            return false;
        content.append(piece);
        offset += piece.size();
    }
    file.close();
    if (out)
        *out = content;
    return true;
}

bool OrinCurrencyCommon::SaveFile(QString path, QByteArray data)
{
    // Only an existing file is rewritten; the new content replaces it whole.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(data) != data.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool OrinCurrencyCommon::GetDisplayInfo(QByteArray& out, QString path)
{
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    out = file.readAll();
    file.close();
    return true;
}

bool OrinCurrencyCommon::CalculateSum(QByteArray* edid)
{
    if (!edid || edid->size() < 128)
        return false;
    auto fixBlock = [edid](int start) {
        unsigned sum = 0;
        for (int i = start; i < start + 127; ++i)
            sum += static_cast<unsigned char>(edid->at(i));
        (*edid)[start + 127] = static_cast<char>((256 - sum % 256) % 256);
    };
    fixBlock(0);
    if (edid->size() >= 256)
        fixBlock(128);
    return true;
}

int OrinCurrencyCommon::DectoBCD(int value)
{
    if (value < 0 || value > 99)
        return -1;
    return (value / 10) * 16 + (value % 10);
}

int OrinCurrencyCommon::BCDtoDec(int bcd)
{
    return ((bcd >> 4) & 0xF) * 10 + (bcd & 0xF);
}

namespace {
constexpr int kFrameRates[] = {24, 25, 30, 48, 50, 60, 72, 85, 100, 120};
}

double OrinCurrencyCommon::GetInputFrequencyValue(OrinEnum::EquipFreType type)
{
    const int index = static_cast<int>(type);
    if (index < 0 || index >= int(std::size(kFrameRates)))
        return -1.0;
    return kFrameRates[index];
}

OrinEnum::EquipFreType OrinCurrencyCommon::GetInputFrequencyEnum(int hz, bool* ok)
{
    for (int i = 0; i < int(std::size(kFrameRates)); ++i) {
        if (kFrameRates[i] == hz) {
            if (ok)
                *ok = true;
            return static_cast<OrinEnum::EquipFreType>(i);
        }
    }
    if (ok)
        *ok = false;
    return OrinEnum::Fre60Hz;
}

bool OrinCurrencyCommon::IsSupportThisRelution(double frameRate, int width, int height, int horizontalBlank,
                                               int verticalBlank, int maxClock)
{
    // 64-bit so that large timings cannot overflow into a small clock.
    const qint64 pixels = (qint64(width) + horizontalBlank) * (qint64(height) + verticalBlank);
    const double clock = static_cast<double>(pixels) * frameRate / 10000.0;
    if (clock < 0)
        return false;
    return static_cast<qint64>(static_cast<qint64>(clock) / 100) < maxClock;
}

bool OrinCurrencyCommon::ArrayCopy(QByteArray source, int sourceIndex, QByteArray* target, int targetIndex,
                                   int length)
{
    if (sourceIndex < 0 || targetIndex < 0 || !target)
        return false;
    if (qint64(source.size()) < qint64(sourceIndex) + length) {
        qDebug() << "sourceArray 长度小于 sourceIndex与length之和";
        return false;
    }
    if (length < 1)
        return true;
    if (target->size() < targetIndex + length) {
        const int oldSize = target->size();
        target->resize(targetIndex + length);
        for (int i = oldSize; i < targetIndex; ++i)
            (*target)[i] = 0;
    }
    for (int k = 0; k < length; ++k)
        (*target)[targetIndex + k] = source.at(sourceIndex + k);
    return true;
}
