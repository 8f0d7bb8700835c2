/*
 * Exchanges the first selected device's pictures with a folder on disk, one file per picture.
 * Export writes the device model's list and may first ask the device for pictures whose bytes are
 * missing; the result signal then starts the export again. Import reads the files into records,
 * collects them in m_importedOsdList and builds new pages from them. Whether OSD or background
 * pictures are exchanged depends on the device, not on the dialog's kind, so both directions must
 * decide it through backgroundSide().
 */
#include "osdexporttool.h"

#include "pictureconversion.h"
#include "picturefolderfile.h"
#include "toolchooser.h"
#include "videocontrolosd.h"

#include "custommegbox.h"
#include "devicebookmodel.h"
#include "devicecontroldata.h"
#include "devicecontroldatamodel.h"
#include "orincurrencycommonforlumeo.h"
#include "resultmodel.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace PictureTool {

namespace {

// Result types that can end an export's wait for missing pictures; results of other types leave it
// waiting.
constexpr int kOsdFilesType = 42;
constexpr int kLogoFilesType = 44;
constexpr int kBkgFilesType = 45;

// Leaves device unchanged when it returns false, so callers must not use it then.
bool firstSelected(StateModel::DeviceBaseInfo &device)
{
    const auto devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return false;
    device = devices.first();
    return true;
}

// Folders hold the OSD pictures of a device with OSD layers, the background pictures of
// any other, whatever kind of dialog exchanges them.
bool backgroundSide(const StateModel::DeviceBaseInfo &device)
{
    return !StateModel::DeviceBookModel::getInstance()->isThisDevIsSuppotyOSD(device);
}

} // namespace

// Can run twice for one export: the first run may stop after asking for missing pictures, and
// slot_OnCompleteSendOSDToHw then calls it again to choose the folder and write.
void OSDExportTool::slot_outputButten()
{
    StateModel::DeviceBaseInfo device;
    if (!firstSelected(device))
        return;
    StateModel::DeviceBookModel::getInstance()->getDeviceBaseInfo(device);
    const bool bkg = backgroundSide(device);
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data) {
        qWarning() << "TooldeskSetWidget::slot_OnBtnPresetOut device is empty";
        return;
    }
    const QList<StateModel::ImageFileData> list = bkg ? data->getBkgImageList() : data->getOsdImageList();
    bool missing = false;
    for (const StateModel::ImageFileData &file : list)
        if (file.imageByteData().isEmpty()) {
            missing = true;
            break;
        }
    // The flag limits this to one request. If a picture is still empty on the second run, the test
    // fails, the flag is cleared below and the export goes on; without it, a picture that never
    // arrives would cause request after request. An offline device is not asked at all.
    if (missing && device.getIsOnlineState() && !m_exportReadBackAsked) {
        m_exportReadBackAsked = true;
        auto *results = StateModel::ResultModel::getInstance();
        // Disconnecting first prevents a second connection, which would run the export twice per
        // result. The connection is made before the request so that an immediate answer is not
        // missed.
        disconnect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
                   &OSDExportTool::slot_OnCompleteSendOSDToHw);
        connect(results, &StateModel::ResultModel::signal_ResultModel_Changed, this,
                &OSDExportTool::slot_OnCompleteSendOSDToHw);
        // The pictures of the folder's side, whatever kind this dialog is.
        emit signal_readBackAllImageData(bkg ? BKG : OSD);
        return;
    }
    m_exportReadBackAsked = false;

    const QString directory = ToolChooser::instance()->existingDirectory(this, tr("Export file"));
    if (directory.isEmpty())
        return;
    const QString folderName = PictureFolderFile::folderName(device.getDeviceName(), bkg);
    if (folderName.isEmpty()) {
        CustomMegBox::waringMessageBox(this, tr("Tips"),
                                       bkg ? tr("BKG file export fail?") : tr("OSD file export fail?"), tr("OK"));
        return;
    }
    const QString folder = QDir(directory).filePath(folderName);
    if (QDir(folder).exists()) {
        // Only the answer 1 goes on to delete the folder's files; any other value leaves them
        // alone.
        if (CustomMegBox::questionMessageBox(this, tr("Tips"),
                                             bkg ? tr("BKG Folder already exists, overwrite or not?")
                                                 : tr("OSD Folder already exists, overwrite or not?"),
                                             tr("OK"), tr("Cancel"))
            != 1)
            return;
        // Old files go before new ones are written, since a leftover picture of a number no longer
        // in the list could be picked up by a later import.
        OrinCurrencyCommonForLumeo::deleteAllFiles(folder);
    } else if (!QDir().mkpath(folder)) {
        CustomMegBox::waringMessageBox(this, tr("Tips"),
                                       bkg ? tr("BKG file export fail?") : tr("OSD file export fail?"), tr("OK"));
        return;
    }
    for (const StateModel::ImageFileData &file : list) {
        // QSaveFile puts the file in place only at commit(), so a failed write leaves no
        // half-written picture. Files committed earlier in the loop stay when a later one fails.
        QSaveFile out(QDir(folder).filePath(PictureFolderFile::fileName(file.imageIndex(), bkg)));
        const QByteArray bytes = PictureConversion::encodeFolderFile(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            qWarning() << "write bkg fail";
            CustomMegBox::waringMessageBox(this, tr("Tips"),
                                           bkg ? tr("BKG file export fail?") : tr("OSD file export fail?"), tr("OK"));
            return;
        }
    }
    if (!list.isEmpty())
        CustomMegBox::informationMessageBox(this, tr("Tips"),
                                            bkg ? tr("Export BKG success.") : tr("Export OSD success."), tr("OK"));
}

void OSDExportTool::slot_OnCompleteSendOSDToHw(bool isSuccessfull, QList<StateModel::st_ResultData> result)
{
    Q_UNUSED(isSuccessfull);
    for (const StateModel::st_ResultData &entry : result) {
        if ((entry.dataType == kOsdFilesType || entry.dataType == kLogoFilesType || entry.dataType == kBkgFilesType)
            && entry.operationType == 0) {
            // Disconnected before exporting, because the export opens dialogs and another result
            // arriving meanwhile would start it again. The success flag is ignored: after a failed
            // read-back the export still writes what there is.
            disconnect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed,
                       this, &OSDExportTool::slot_OnCompleteSendOSDToHw);
            slot_outputButten();
            return;
        }
    }
}

VideoControlOSD *OSDExportTool::parseImportBkgPic(QString path)
{
    StateModel::DeviceBaseInfo device;
    if (!firstSelected(device) || path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    QFile file(path);
    // The size is checked before reading, so an oversized file is never loaded into memory.
    if (qint64(file.size()) > PictureFolderFile::kMaxFileBytes || !file.open(QIODevice::ReadOnly)) {
        qWarning() << "picture file refused:" << path << "too large or unreadable";
        return nullptr;
    }
    QString why;
    VideoControlOSD *record =
        PictureFolderFile::parse(file.readAll(), QFileInfo(path).baseName(), getListLimitCount(), &why);
    if (!record)
        qWarning() << "picture file refused:" << path << why;
    return record;
}

// True means only that there were paths to try; callers must look at m_importedOsdList to see
// whether a record came out.
bool OSDExportTool::loadBKGFiles(const QStringList &paths)
{
    if (paths.isEmpty())
        return false;
    for (const QString &path : paths) {
        VideoControlOSD *record = parseImportBkgPic(path);
        if (!record)
            continue;
        bool duplicate = false;
        for (VideoControlOSD *kept : m_importedOsdList)
            duplicate = duplicate || kept->oSDNo() == record->oSDNo();
        // The first file of a number wins, so the order of paths matters. The refused record is in
        // no list and has to be deleted here.
        if (duplicate) {
            qWarning() << "picture file refused:" << path << "second file of number" << record->oSDNo() + 1;
            delete record;
            continue;
        }
        m_importedOsdList << record;
    }
    return true;
}

void OSDExportTool::clearFiles(const QString &folder)
{
    QDir dir(folder);
    // Lists plain files only, so subfolders and their contents stay.
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
}

bool OSDExportTool::releaseLocalOSDfile(const QString &path, QString &first, QString &second, QString &third)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    // "a$+$b$+$c" followed by a zero byte and other data gives a, b and c. Empty texts count as
    // parts, so "$+$$+$" is accepted with three empty results. On failure the three outputs are
    // not touched.
    const QStringList parts = QString::fromLatin1(bytes).split(QStringLiteral("$+$"));
    if (parts.size() != 3)
        return false;
    first = parts.at(0);
    second = parts.at(1);
    third = parts.at(2);
    return true;
}

void OSDExportTool::slot_inputButten()
{
    StateModel::DeviceBaseInfo device;
    if (!firstSelected(device))
        return;
    const bool bkg = backgroundSide(device);
    if (!StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device)) {
        qWarning() << "TooldeskSetWidget::slot_OnBtnPresetIn device is empty";
        return;
    }
    {
        // Any kind of dialog: a background picture in use on the program bus is not replaced.
        const int p = getPGMBkgUsedImageId();
        // Source 2 is a solid colour, which uses no stored picture, so the import may go ahead.
        if (p != -1 && getPGMBkgUsedImageSource() != 2) {
            CustomMegBox::waringMessageBox(this, tr("Tip"), tr("The picture is in use, no replacement is allowed."),
                                           tr("Yes"));
            return;
        }
    }
    const QString directory = ToolChooser::instance()->existingDirectory(this, tr("Import file"));
    if (directory.isEmpty())
        return;
    const QDir dir(directory);
    if (!PictureFolderFile::acceptsFolder(dir.dirName(), device.getDeviceName(), bkg)) {
        CustomMegBox::waringMessageBox(this, tr("Tips"), bkg ? tr("BKG file not found?") : tr("OSD file not found?"),
                                       tr("OK"));
        return;
    }
    const QString suffix = bkg ? tr("bkg") : tr("osd");
    QStringList paths;
    // Sorting by name settles which file wins when two carry the same number.
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (info.suffix().compare(suffix, Qt::CaseInsensitive) == 0)
            paths << info.absoluteFilePath();
    if (paths.isEmpty()) {
        CustomMegBox::waringMessageBox(this, tr("Tips"), bkg ? tr("bkg file not found?") : tr("osd file not found?"),
                                       tr("OK"));
        return;
    }
    // Emptied first because loadBKGFiles appends and compares numbers with what is already there.
    // clear() drops the pointers without deleting any record.
    m_importedOsdList.clear();
    loadBKGFiles(paths);
    // Tested before the pages are cleared, so an import without a usable file leaves the dialog as
    // it was.
    if (m_importedOsdList.isEmpty()) {
        CustomMegBox::waringMessageBox(this, tr("错误提示"), tr("数据为空或者数据有误,此次导入无效!"),
                                       tr("OK"));
        return;
    }
    // The imported pages replace the dialog's; the devices learn of them only at Apply.
    clearAllData();
    createUIdata();
}

} // namespace PictureTool
