// The offline devices offered per user-interface language, and the model filter the
// device manager applies to real devices.
#include "devicebookmodel.h"

#include "devicecontroldatamodel.h"
#include "internal/devicebookmodel_p.h"
#include "scenesdatamodel.h"
#include "virtualdevices.h"

#include <QCoreApplication>
#include <QDebug>

#include <functional>
#include <memory>

namespace StateModel {

using namespace VIRTUAL_DEVICE;

// Fills the table that initDeviceByCountrySide consults. Rows are grouped by model for reading,
// but the entries are stored per version and model, so the row for 0x7104 with 2.0 and 3.0 yields
// two entries with the same value.
void DeviceBookModelPrivate::initNocfgMap()
{
    struct Row
    {
        int model;
        QList<double> versions;
        LanauageSupport value;
    };
    const QList<Row> rows = {
        {0x7102, {1.0}, ChineseOnly},
        {0x7103, {1.0}, ChineseOnly},
        {0x7104, {2.0, 3.0}, EveryLanguage},
        {0x710C, {2.0, 3.0}, ChineseOnly},
        {0x710D, {2.0, 2.3, 3.0}, EveryLanguage},
        {0x7107, {2.0, 3.0}, EveryLanguage},
        {0x7108, {3.0}, ChineseOnly},
        {0x7109, {3.0}, ChineseOnly},
        {0x6203, {2.0}, EveryLanguage},
        {0x6202, {2.0}, EveryLanguage},
        {0x7504, {2.0}, ChineseOnly},
        {0x6101, {2.0}, ChineseOnly},
        {0x6121, {2.0}, ChineseOnly},
        {0x6204, {2.2, 2.3, 2.4, 2.5, 2.6, 2.7}, ChineseOnly},
        {0x6205, {2.2, 2.3, 2.4, 2.5, 2.6}, EveryLanguage},
        {0x6206, {2.5}, ChineseOnly},
        {0x6207, {2.0}, ChineseOnly},
        {0x6209, {2.0}, ChineseOnly},
        {0x6208, {2.2, 2.3, 2.4}, ChineseOnly},
        {0x620A, {2.4}, ChineseOnly},
        {0x620B, {2.2, 2.3, 2.4, 2.5}, EveryLanguage},
        {0x620C, {2.0}, EveryLanguage},
        {0x620D, {2.0}, ChineseOnly},
        {0x620E, {2.0}, EveryLanguage},
        {0x620F, {2.0}, ChineseOnly},
        {0x6211, {2.0}, EveryLanguage},
        {0x6212, {2.4, 2.5}, ChineseOnly},
        {0x621A, {2.4, 2.5}, EveryLanguage},
        {0x6214, {2.4, 2.5}, ChineseOnly},
        {0x6215, {2.0}, ChineseOnly},
        {0x6216, {2.0}, EveryLanguage},
        {0x6217, {2.0}, EveryLanguage},
    };
    for (const Row &row : rows) {
        for (double version : row.versions)
            m_languageTable.insert(ST_DeviceCabiltyKey(version, row.model), row.value);
    }
}

// Decides whether an offline device is offered for a language code. A key without a description,
// or one absent from the table, is treated as ChineseOnly, so a newly described model stays
// limited until it gets a row in initNocfgMap. EveryLanguage passes for any code; other values
// must equal the code.
bool DeviceBookModel::initDeviceByCountrySide(int languageCode, const ST_DeviceCabiltyKey &key) const
{
    const int value = d->m_deviceCapMap.value(key, nullptr)
                          ? d->m_languageTable.value(key, DeviceBookModelPrivate::ChineseOnly)
                          : DeviceBookModelPrivate::ChineseOnly;
    return value == DeviceBookModelPrivate::EveryLanguage || value == languageCode;
}

namespace {

using Creator = std::function<VirtualDeviceBase *(double, int)>;

// Yields a function that builds a T when called, so the table can name classes without creating
// objects. The result is a bare pointer from new, and the caller has to take ownership of it.
template <typename T>
Creator creator()
{
    return [](double version, int model) { return new T(version, model); };
}

// Version and model serve twice: they form the lookup key and are passed to make as constructor
// arguments.
struct CreationRow
{
    double version;
    int model;
    Creator make;
};

// Says which class imitates which version and model. One class may serve several models, as
// VirtualDeviceYH3 does for 0x7104 and 0x710C, because it is told the model when created. A row
// takes effect only if the language check passes and a description with the same key exists.
QList<CreationRow> creationTable()
{
    QList<CreationRow> rows = {
        {1.1, 0x7104, creator<VirtualDeviceYH3>()},     {2.0, 0x7104, creator<VirtualDeviceYH3>()},
        {3.0, 0x7104, creator<VirtualDeviceYH3>()},     {1.1, 0x710C, creator<VirtualDeviceYH3>()},
        {2.0, 0x710C, creator<VirtualDeviceYH3>()},     {3.0, 0x710C, creator<VirtualDeviceYH3>()},
        {2.0, 0x710D, creator<VirtualDeviceBY5>()},     {2.3, 0x710D, creator<VirtualDeviceBY5>()},
        {3.0, 0x710D, creator<VirtualDeviceBY5>()},     {1.1, 0x7107, creator<VirtualDeviceWG9>()},
        {2.0, 0x7107, creator<VirtualDeviceWG9>()},     {3.0, 0x7107, creator<VirtualDeviceWG9>()},
        {2.0, 0x6202, creator<VirtualDeviceWF7l>()},    {2.0, 0x6203, creator<VirtualDeviceZW2l>()},
        {2.0, 0x6206, creator<VirtualDeviceZW2l>()},    {2.1, 0x7109, creator<VirtualDevice4KSolvane>()},
        {2.0, 0x7504, creator<VirtualDeviceKovra>()},
    };
    // The version literals must be the same as those used in the language table, since both end up
    // in keys that are looked up by version and model.
    for (double v : {2.2, 2.3, 2.4, 2.5, 2.6, 2.7})
        rows.append({v, 0x6204, creator<VirtualDeviceZW38>()});
    for (double v : {2.2, 2.3, 2.4, 2.5, 2.6})
        rows.append({v, 0x6205, creator<VirtualDeviceKI>()});
    rows.append({1.0, 0x7102, creator<VirtualDeviceWG41>()});
    rows.append({1.0, 0x7103, creator<VirtualDeviceWG41>()});
    rows.append({2.0, 0x6207, creator<VirtualDeviceW2170>()});
    rows.append({2.0, 0x620A, creator<VirtualDeviceW2170>()});
    rows.append({2.2, 0x6209, creator<VirtualDeviceZW38>()});
    for (double v : {2.2, 2.3, 2.4})
        rows.append({v, 0x6208, creator<VirtualdeviceW2370>()});
    for (double v : {2.2, 2.3, 2.4, 2.5})
        rows.append({v, 0x620B, creator<VirtualdeviceWF32l>()});
    rows.append({2.0, 0x620C, creator<VirtualdeviceWF900>()});
    rows.append({2.0, 0x620E, creator<VirtualdeviceWF500>()});
    rows.append({2.0, 0x620D, creator<virtualDeviceW2270>()});
    rows.append({2.0, 0x620F, creator<virtualDeviceW2170m>()});
    rows.append({2.0, 0x6211, creator<VirtualdeviceWF300>()});
    rows.append({2.4, 0x6212, creator<VirtualdeviceW3570>()});
    rows.append({2.4, 0x621A, creator<VirtualdeviceW3570>()});
    rows.append({2.5, 0x621A, creator<VirtualdeviceW3570>()});
    rows.append({2.5, 0x6212, creator<VirtualdeviceW3570>()});
    rows.append({2.4, 0x6214, creator<VirtualdeviceW3570>()});
    rows.append({2.5, 0x6214, creator<VirtualdeviceW3570>()});
    rows.append({2.0, 0x6215, creator<VirtualDeviceWB21>()});
    rows.append({2.0, 0x6216, creator<VirtualdeviceBQF500>()});
    rows.append({2.0, 0x6217, creator<VirtualdeviceBQF300>()});
    return rows;
}

} // namespace

// Replaces the whole device list by offline devices for one language. It first empties the old
// data, then creates a maker for each table row the language allows, and at last walks the
// descriptions and builds a device with control data and scenes for each one that has a maker.
void DeviceBookModel::createVirtualDevice(QString language)
{
    // 2 stands for any language not named below, including an empty string. The comparison is
    // exact, so "en-US" also ends up as 2.
    int code = 2;
    if (language == QLatin1String("en"))
        code = 1;
    else if (language == QLatin1String("zh-CN") || language == QLatin1String("zh_CN"))
        code = 0;
    else if (language == QLatin1String("es"))
        code = 3;

    DeviceControlDataModel *controlModel = DeviceControlDataModel::getInstance();
    ScenesDataModel *scenes = ScenesDataModel::getInstance();
    controlModel->clearDeviceControlData();
    scenes->clearAllPresetData();
    d->m_DeviceDataMap.clear();
    d->m_bDeviceListRefresh = true;
    DeviceBookModelPrivate::m_nEmptyDeviceListCount = 0;
    // Placed after the clearing, so without descriptions the result is an empty list and not the
    // devices of the previous language.
    if (d->m_deviceCapMap.isEmpty())
        return;

    QMap<ST_DeviceCabiltyKey, std::shared_ptr<VirtualDeviceBase>> creators;
    for (const CreationRow &row : creationTable()) {
        const ST_DeviceCabiltyKey key(row.version, row.model);
        // The language is checked before make is called, so no object is built for a device that
        // is not offered. The shared pointer takes ownership at once and frees the maker when the
        // map goes out of scope.
        if (initDeviceByCountrySide(code, key))
            creators.insert(key, std::shared_ptr<VirtualDeviceBase>(row.make(row.version, row.model)));
    }
    scenes->clearAllPresetData();

    int n = 0;
    for (auto it = d->m_deviceCapMap.cbegin(); it != d->m_deviceCapMap.cend(); ++it) {
        // A device needs both sides: a description that is not null and a maker under the same
        // key. Descriptions without a maker are skipped without using up a number.
        if (!it.value() || !creators.contains(it.key()))
            continue;
        // The bare pointer is valid for the whole loop because creators keeps its shared owner
        // until the method ends.
        VirtualDeviceBase *maker = creators.value(it.key()).get();
        // The running number goes into the port name and is passed on as well, so two offline
        // devices differ in their port even when they share a model.
        DeviceBaseInfo device = maker->createDevice(it.value()->getName(),
                                                    QStringLiteral("USB.Port.1Hub.2") + QString::number(n), n);
        d->m_DeviceDataMap.insert(device, device);
        addDeviceData(device);
        DeviceControlData data = maker->createDeviceControlData();
        const int model = device.getDevModelID();
        // 0x7102 and 0x7103 start at scene 0 whatever their version. The other three do so only
        // below 2.0, which in the creation table means their 1.1 rows; the same models at 2.0 or
        // 3.0 keep the scene their maker set.
        if (model == 0x7102 || model == 0x7103
            || ((model == 0x7104 || model == 0x7107 || model == 0x710C) && device.getProtolVersion() < 2.0))
            data.setCurrentScenesNo(0);
        data.setInputResolution(maker->createDeviceSignalInfo());
        GlobalInfo global;
        // The global settings are read out, changed in two fields and written back, so the other
        // values chosen by the maker are kept.
        data.getGlobalInfo(global);
        global.setIPvwPgmEditStatus(PresetEditStatusType(getPgmPvwEdit(device)));
        global.setWorkMode(DeviceWorksModeType(getDefaultWorkMode(device)));
        data.setGlobalInfo(global);
        controlModel->addDevBaseAndControlData(device, data);
        scenes->initSceneDataByXMLData(device, getPresetLimit(device));
        // Counted only after a device was really built, which keeps the numbers free of gaps: 0,
        // 1, 2 and so on.
        ++n;
    }
}

// The language comes from a property set on the application object. The result is empty when there
// is no application yet or the property is not set, so callers need a default for that case.
void DeviceBookModel::getCurrentLangType(QByteArray &language) const
{
    language.clear();
    if (QCoreApplication *app = QCoreApplication::instance())
        language = app->property("language_locale").toString().toUtf8();
}

// Lists the models whose description belongs to a country accepted for the current language. A
// model with several accepted versions is listed once per version, so the size of the result is
// not a number of distinct models.
QList<int> DeviceBookModel::getFilterMoudleId() const
{
    QByteArray language;
    getCurrentLangType(language);
    QList<int> accepted;
    // Chinese is matched exactly, the next three by substring, so "es-ES" is taken as "es" while a
    // bare "zh" falls through to the last case. That case also covers an empty language. Country 2
    // is in every list, so its models are shown in each language.
    if (language == "zh-CN" || language == "zh_CN")
        accepted = {0, 2};
    else if (language.contains("es"))
        accepted = {2, 3};
    else if (language.contains("pt"))
        accepted = {2, 4};
    else if (language.contains("fa"))
        accepted = {2, 5};
    else
        accepted = {1, 2};
    QList<int> ids;
    for (auto it = d->m_deviceCapMap.cbegin(); it != d->m_deviceCapMap.cend(); ++it) {
        if (!it.value())
            continue;
        qDebug() << "DeviceBookModel::getFilterMoudleId modeid" << it.key().modelId;
        if (accepted.contains(it.value()->getCountry()))
            ids.append(it.key().modelId);
    }
    qDebug() << "DeviceBookModel::getFilterMoudleId modeIDlist" << ids.size();
    return ids;
}

// Works out why fewer devices are shown than the server lists, by collecting the countries of the
// connected models that the language filter leaves out.
void DeviceBookModel::noteHiddenDevices(int shown, int listedByServer)
{
    // Cleared before any return, so an empty result means that nothing is known to be hidden and
    // no countries from an earlier call linger. With 3 listed and 3 shown the method stops here;
    // with 3 listed and 2 shown it goes on.
    d->m_hiddenCountries.clear();
    if (listedByServer <= shown || !deviceManagerLink())
        return;
    const QList<int> shownModels = getFilterMoudleId();
    for (STDevBaseInfo &device : deviceManagerLink()->getAllConnectedDevices()) {
        const int model = device.getDevModelID();
        if (shownModels.contains(model))
            continue;
        for (auto it = d->m_deviceCapMap.cbegin(); it != d->m_deviceCapMap.cend(); ++it) {
            // The search goes by model alone, and the first description that is not null settles
            // the country, whatever its version. Each country is noted once, and a model without
            // any description adds nothing.
            if (it.key().modelId == model && it.value()) {
                if (!d->m_hiddenCountries.contains(it.value()->getCountry()))
                    d->m_hiddenCountries.append(it.value()->getCountry());
                break;
            }
        }
    }
}

QList<int> DeviceBookModel::hiddenDeviceCountries() const
{
    return d->m_hiddenCountries;
}

// Applies a language change to real devices. Without a device manager link there is nothing to
// update.
void DeviceBookModel::changeLanguageModifyAttribute()
{
    if (!deviceManagerLink())
        return;
    wireDeviceList();
    // The filter is worked out anew from the current language and handed over before
    // connectController, so the connection is made with the new list and not with that of the
    // former language.
    deviceManagerLink()->setNeedTogetModeIdList(getFilterMoudleId());
    deviceManagerLink()->connectController();
}

} // namespace StateModel
