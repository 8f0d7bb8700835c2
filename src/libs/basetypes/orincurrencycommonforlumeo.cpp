#include "orincurrencycommonforlumeo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>
#include <QThread>
#include <QtDebug>

#include <atomic>
#include <cmath>

namespace {

std::atomic<unsigned char> g_programFileKey{0};

constexpr int kFileChunk = 2048;

// The text between the line's first '>' and the next '<' or '>'; false when the line
// has no '>' at all.
bool elementText(const QString &line, QString *value)
{
    const int open = line.indexOf(QLatin1Char('>'));
    if (open < 0)
        return false;
    int end = line.size();
    for (int i = open + 1; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('<') || line.at(i) == QLatin1Char('>')) {
            end = i;
            break;
        }
    }
    *value = line.mid(open + 1, end - open - 1);
    return true;
}

int hexPair(const QString &pair)
{
    bool ok = false;
    const int v = pair.toInt(&ok, 16);
    return ok ? v : 0;
}

} // namespace

OrinCurrencyCommonForLumeo::OrinCurrencyCommonForLumeo() = default;

bool OrinCurrencyCommonForLumeo::ArrayCopy(QByteArray sourceArray, int sourceIndex, QByteArray *targetArray,
                                           int targetIndex, int length)
{
    if (sourceIndex < 0 || !targetArray || qint64(sourceArray.size()) < qint64(sourceIndex) + qint64(length)) {
        qDebug() << "sourceArray 长度小于 sourceIndex与length之和";
        return false;
    }
    if (length < 1)
        return true;
    // Nothing may be written before the target or past what an array can hold.
    const qint64 end = qint64(targetIndex) + length;
    if (targetIndex < 0 || end > std::numeric_limits<int>::max() / 2) {
        qDebug() << "sourceArray 长度小于 sourceIndex与length之和";
        return false;
    }
    if (targetArray->size() < end) {
        const int oldSize = targetArray->size();
        targetArray->resize(int(end));
        std::fill(targetArray->begin() + oldSize, targetArray->end(), '\0');
    }
    for (int k = 0; k < length; ++k)
        (*targetArray)[targetIndex + k] = sourceArray.at(sourceIndex + k);
    return true;
}

int OrinCurrencyCommonForLumeo::DectoBCD(int value)
{
    if (value < 0 || value > 99)
        return -1;
    return ((value / 10) << 4) | (value % 10);
}

int OrinCurrencyCommonForLumeo::BCDtoDec(int bcd)
{
    return ((bcd >> 4) & 0xF) * 10 + (bcd & 0xF);
}

bool OrinCurrencyCommonForLumeo::CalculateSum(QByteArray *edid)
{
    if (!edid || edid->size() < 128)
        return false;
    const auto fix = [edid](int first) {
        unsigned sum = 0;
        for (int i = first; i < first + 127; ++i)
            sum += quint8(edid->at(i));
        (*edid)[first + 127] = char((256 - sum % 256) % 256);
    };
    fix(0);
    if (edid->size() >= 256)
        fix(128);
    return true;
}

void OrinCurrencyCommonForLumeo::DelayTimeout(int milliseconds)
{
    const int rounds = std::max(1, milliseconds / 10);
    for (int i = 0; i < rounds; ++i) {
        QThread::msleep(5);
        QCoreApplication::processEvents();
    }
}

int OrinCurrencyCommonForLumeo::QStringToInt(const QString &text, int power)
{
    if (text.isEmpty())
        return 0;
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0 || point == text.size() - 1) {
        bool ok = false;
        const int whole = text.toInt(&ok);
        if (!ok)
            return 0;
        const double scaled = double(whole) * std::pow(10.0, power);
        if (scaled >= double(std::numeric_limits<int>::max()) || scaled <= double(std::numeric_limits<int>::min()))
            return 0;
        return int(std::trunc(scaled));
    }
    QString fraction = text.mid(point + 1).left(std::max(0, power));
    while (fraction.size() < power)
        fraction.append(QLatin1Char('0'));
    bool ok = false;
    const int joined = (text.left(point) + fraction).toInt(&ok);
    return ok ? joined : 0;
}

float OrinCurrencyCommonForLumeo::QStringToFloat(const QString &text, int decimals)
{
    if (text.isEmpty())
        return 0;
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0) {
        bool ok = false;
        const float v = text.toFloat(&ok);
        return ok ? v : 0;
    }
    // A leading sign is honoured; any other character that is not a digit makes the
    // text not a number.
    int first = 0;
    bool negative = false;
    if (text.at(0) == QLatin1Char('-') || text.at(0) == QLatin1Char('+')) {
        negative = text.at(0) == QLatin1Char('-');
        first = 1;
    }
    const auto isDigits = [&text](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (!text.at(i).isDigit() || text.at(i).unicode() > 127)
                return false;
        }
        return true;
    };
    if (point < first || !isDigits(first, point) || !isDigits(point + 1, text.size()))
        return 0;
    float value = 0;
    double scale = 1;
    for (int i = point - 1; i >= first; --i) {
        value = float(double(value) + scale * (text.at(i).unicode() - '0'));
        scale *= 10;
    }
    scale = 0.1;
    for (int j = 0; j < decimals && point + 1 + j < text.size(); ++j) {
        value = float(double(value) + scale * (text.at(point + 1 + j).unicode() - '0'));
        scale /= 10;
    }
    return negative ? -value : value;
}

int OrinCurrencyCommonForLumeo::hex_char_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

int OrinCurrencyCommonForLumeo::hex_to_decimal(const char *text, int length)
{
    if (!text)
        return 0;
    quint32 value = 0;
    for (int i = 0; i < length; ++i)
        value = value * 16u + quint32(hex_char_value(text[i]));
    return int(value);
}

QString OrinCurrencyCommonForLumeo::CurrectSelectedLangTypeToStr(SeletedLangType type)
{
    switch (type) {
    case LANG_ZH_CN: return QStringLiteral("zh_CN");
    case LANG_ZH_TW: return QStringLiteral("zh_TW");
    default: return QStringLiteral("en");
    }
}

SeletedLangType OrinCurrencyCommonForLumeo::StrToSelectedLangType(const QString &code)
{
    if (code.isEmpty() || code == QLatin1String("en"))
        return LANG_EN;
    if (code == QLatin1String("zh_CN"))
        return LANG_ZH_CN;
    if (code == QLatin1String("zh_TW"))
        return LANG_ZH_TW;
    return LANG_OTHER;
}

QByteArray OrinCurrencyCommonForLumeo::BU2G(const char *utf8Text)
{
    QTextCodec *utf8 = QTextCodec::codecForName("utf-8");
    QTextCodec *gb = QTextCodec::codecForName("gb2312");
    QByteArray out;
    if (utf8 && gb && utf8Text)
        out = gb->fromUnicode(utf8->toUnicode(utf8Text));
    out.append('\0');
    return out;
}

QByteArray OrinCurrencyCommonForLumeo::BG2U(const char *gb2312Text)
{
    QTextCodec *utf8 = QTextCodec::codecForName("utf-8");
    QTextCodec *gb = QTextCodec::codecForName("gb2312");
    if (!utf8 || !gb || !gb2312Text)
        return QByteArray();
    return utf8->fromUnicode(gb->toUnicode(gb2312Text));
}

QString OrinCurrencyCommonForLumeo::GetVerInfo(const QByteArray &bytes)
{
    QStringList parts;
    parts.reserve(bytes.size());
    for (char b : bytes)
        parts.append(QString::number(quint8(b), 16));
    return parts.join(QLatin1Char('.'));
}

QString OrinCurrencyCommonForLumeo::GetRemarks(const QByteArray &bytes)
{
    if (bytes.isNull())
        return QString();
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

bool OrinCurrencyCommonForLumeo::GetDisplayInfo(QByteArray &target, const QString &path)
{
    if (path.isEmpty() || !QFile::exists(path))
        return false;
    QFile file(path);
    // An existing file that cannot be read is a failure, not an empty EDID.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    target = file.readAll();
    return true;
}

bool OrinCurrencyCommonForLumeo::GetFileValue(const QString &path, QByteArray *target)
{
    if (!target || !QFile::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *target = file.readAll();
    return true;
}

bool OrinCurrencyCommonForLumeo::OpenFile(const QString &path, QByteArray *target)
{
    if (!target || !QFile::exists(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray all;
    all.reserve(int(std::min<qint64>(file.size(), std::numeric_limits<int>::max() / 2)));
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kFileChunk);
        if (chunk.isEmpty())
            break;
        all.append(chunk);
    }
    *target = all;
    return true;
}

bool OrinCurrencyCommonForLumeo::SaveFile(const QString &path, const QByteArray &data)
{
    // Only existing files are rewritten; the new content replaces the old one whole,
    // through a temporary file, so a longer old content leaves no tail and a failed
    // write leaves the old file untouched.
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || !info.isWritable())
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

void OrinCurrencyCommonForLumeo::deleteAllFiles(const QString &folder)
{
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return;
    const QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QString &name : files)
        dir.remove(name);
}

bool OrinCurrencyCommonForLumeo::GetPropertyFileValue(const QString &path, int *senderModel,
                                                      QList<QString> *fileNames)
{
    QFile file(path);
    if (!QFile::exists(path) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        QString value;
        if (line.contains(QLatin1String("SenderModel"))) {
            if (!elementText(line, &value))
                continue;
            if (senderModel)
                *senderModel = hexPair(value.left(2)) * 256 + hexPair(value.right(2));
        } else if (line.contains(QLatin1String("StrFileName"))) {
            if (!elementText(line, &value))
                continue;
            if (fileNames)
                fileNames->append(value);
        }
    }
    return true;
}

bool OrinCurrencyCommonForLumeo::GetProgramEdition(const QString &folder, QString *edition, int *senderModel)
{
    QList<QString> names;
    if (!GetPropertyFileValue(folder + QStringLiteral("/OrinDictionary.xml"), senderModel, &names))
        return false;
    if (names.size() < 4) {
        qDebug() << "OrinCurrencyCommonForLumeo::GetProgramEdition dictionary lists fewer than four files";
        return false;
    }
    // The name comes from the dictionary file: it must stay inside the folder.
    const QString name = names.at(3);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String("..") || name == QLatin1String(".")) {
        qDebug() << "OrinCurrencyCommonForLumeo::GetProgramEdition refused program file name";
        return false;
    }
    QByteArray content;
    if (!EncryptionOrDecryption(folder + QLatin1Char('/') + name, programFileKey(), &content))
        return false;
    const QByteArray head = content.left(8);
    if (edition)
        *edition = GetVerInfo(head.right(std::min(4, head.size())));
    return true;
}

bool OrinCurrencyCommonForLumeo::EncryptionOrDecryption(const QString &path, unsigned char key, QByteArray *target)
{
    QByteArray bytes;
    if (!target || !OpenFile(path, &bytes))
        return false;
    for (char &b : bytes)
        b = char(quint8(b) ^ key);
    *target = bytes;
    return true;
}

void OrinCurrencyCommonForLumeo::setProgramFileKey(unsigned char key)
{
    g_programFileKey.store(key);
}

unsigned char OrinCurrencyCommonForLumeo::programFileKey()
{
    return g_programFileKey.load();
}
