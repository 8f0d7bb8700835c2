/*
 * Loads a folder of capability files into records kept by version and model, and owns those
 * records until the collection is destroyed. loadDevicesFromXML() sorts the file names, parseAll()
 * reads and checks the files on several threads, and the calling thread then logs and stores the
 * results in name order. That order decides which record survives when two files have the same
 * key. Each worker fills only its own ParsedFile, so the results need no lock.
 */
#include "devicecapabilitycollection.h"

#include "internal/capabilitycheck.h"
#include "internal/capabilityslots.h"
#include "internal/capabilityxmlreader.h"

#include <QDir>
#include <QFileInfo>
#include <QtDebug>

#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace LumeoXmlParse::Internal;

DeviceCapabilityCollection *DeviceCapabilityCollection::m_instance = nullptr;

namespace {

// Carries one file's result from a worker to the caller. The capability is set even when reading
// failed, and the caller either stores it in the map or deletes it.
struct ParsedFile
{
    QString path;
    DeviceCapability *capability = nullptr;
    bool ok = false;
    QString error;
    WrittenKeys written;
    QStringList warnings;
    QStringList checkLines;
};

void storeLoadedGroups(DeviceCapability *capability);

// Each worker takes the next file until none is left, reads and checks it; the records
// it makes are handed to the caller's thread before the worker ends. Its log lines wait
// for the caller, which logs them in file order.
void parseAll(std::vector<ParsedFile> &files, QThread *owner)
{
    std::atomic<size_t> next{0};
    auto work = [&files, &next, owner] {
        // The atomic increment gives each index to exactly one worker. The code called in this
        // loop runs on several threads at once, so it must not change shared data without a guard.
        for (size_t i = next++; i < files.size(); i = next++) {
            ParsedFile &file = files[i];
            file.capability = new DeviceCapability;
            file.ok = readCapabilityFile(file.path, file.capability, &file.error, &file.written, &file.warnings);
            if (file.ok) {
                storeLoadedGroups(file.capability);
                checkCapability(QFileInfo(file.path).fileName(), file.capability, file.written, &file.checkLines);
            }
            file.written = WrittenKeys(); // freed here rather than on the caller's thread
            // Has to happen here, since Qt lets only the object's current thread push it to
            // another one. The children move along with it.
            if (file.capability->thread() != owner)
                file.capability->moveToThread(owner);
        }
    };
    // At most 8, and never more than there are files. hardware_concurrency() may return 0 when the
    // number is unknown, which counts as 1 here.
    const size_t workers = std::min<size_t>({8, std::max(1u, std::thread::hardware_concurrency()), files.size()});
    std::vector<std::thread> threads;
    for (size_t i = 1; i < workers; ++i)
        threads.emplace_back(work);
    // The caller works too, so three files on an eight-core machine start two extra threads. With
    // no files this returns at once.
    work();
    // The threads use next, work and files by reference, so they must end before this function
    // returns.
    for (std::thread &t : threads)
        t.join();
}

// Direct children first, then each child's subtree, the first match winning.
QObject *findDescendant(const QObject *parent, const QMetaObject *meta, const QString &name)
{
    const QObjectList &children = parent->children();
    for (QObject *child : children) {
        // Both name and class must match; an object of a derived class is accepted.
        if (child->objectName() == name && meta->cast(child))
            return child;
    }
    for (QObject *child : children) {
        if (QObject *found = findDescendant(child, meta, name))
            return found;
    }
    return nullptr;
}

// Fills the slots from the object tree by element name. A slot without a matching object is left
// as it is.
void storeLoadedGroups(DeviceCapability *capability)
{
    for (int i = 0; i < DeviceCapability::SlotCount; ++i) {
        const auto slot = DeviceCapability::Slot(i);
        const SlotInfo &info = slotInfo(slot);
        if (info.neverLoaded)
            continue;
        QObject *found = findDescendant(capability, info.metaObject, QString::fromLatin1(info.element));
        if (!found)
            continue;
        capability->setSlotObject(slot, found);
        if (info.inputType >= 0)
            capability->InsertInputSource(static_cast<EInputSourceType>(info.inputType),
                                          static_cast<IInputSource *>(found));
        if (slot == DeviceCapability::Slot_ProgramProperty)
            static_cast<ProgramProperty *>(found)->initData();
    }
}

} // namespace

DeviceCapabilityCollection::DeviceCapabilityCollection() = default;

DeviceCapabilityCollection::~DeviceCapabilityCollection()
{
    while (!m_deviceCapMap.isEmpty()) {
        auto first = m_deviceCapMap.begin();
        DeviceCapability *capability = first.value();
        // Taken out of the map first, so the map never holds a pointer to a destroyed record.
        m_deviceCapMap.erase(first);
        delete capability;
    }
}

DeviceCapabilityCollection *DeviceCapabilityCollection::getInstance()
{
    if (!m_instance)
        m_instance = new DeviceCapabilityCollection;
    return m_instance;
}

void DeviceCapabilityCollection::deleteInstance()
{
    delete m_instance;
    // Lets the next getInstance() create a new, empty collection; pointers to the old one and its
    // records are no longer valid.
    m_instance = nullptr;
}

void DeviceCapabilityCollection::loadDevicesFromXML(QString folder)
{
    // Files are opened by their full path: the process's current directory, which
    // other threads may rely on, is never changed.
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        qWarning() << "DeviceCapabilityCollection: capability folder not found:" << folder;
        return;
    }
    QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    // Compares character codes without regard to the locale, so the order is the same on every
    // machine: B.xml comes before a.xml.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseSensitive) < 0;
    });

    QStringList files;
    for (const QString &name : qAsConst(names)) {
        if (name.endsWith(QLatin1String(".xml"), Qt::CaseSensitive))
            files << name;
    }
    // The files are read and checked side by side (most of the start's reading time);
    // everything after, and every log line, follows in name order as before.
    std::vector<ParsedFile> parsed(size_t(files.size()));
    for (int i = 0; i < files.size(); ++i)
        parsed[size_t(i)].path = dir.filePath(files.at(i));
    parseAll(parsed, QThread::currentThread());

    for (int i = 0; i < files.size(); ++i) {
        ParsedFile &file = parsed[size_t(i)];
        const QString &path = file.path;
        // Reader warnings are logged for skipped files as well; check lines exist only for files
        // that were read successfully.
        for (const QString &line : qAsConst(file.warnings))
            qWarning().noquote() << line;
        DeviceCapability *capability = file.capability;
        if (!file.ok) {
            qWarning().noquote() << "DeviceCapabilityCollection: skipped" << path << "-" << file.error;
            delete capability;
            continue;
        }
        for (const QString &line : qAsConst(file.checkLines))
            qWarning().noquote() << line;

        // Six significant digits, so 1.1000000000000001 keys as 1.1.
        const double version = QString::number(capability->getVersion(), 'g', 6).toDouble();
        const ST_DeviceCabiltyKey key(version, capability->getModelID());
        auto existing = m_deviceCapMap.find(key);
        if (existing != m_deviceCapMap.end()) {
            qInfo().noquote() << "DeviceCapabilityCollection:" << path << "replaces the record of version"
                              << existing.key().version << "model" << key.modelId;
            delete existing.value();
            // Only the value changes: the map keeps the first key, so a later replacement message
            // shows the first file's version.
            existing.value() = capability;
        } else {
            m_deviceCapMap.insert(key, capability);
        }
    }
}

// The copied map shares its record pointers with the collection. They stay valid until a later
// load replaces the record or the collection is deleted.
QMap<ST_DeviceCabiltyKey, DeviceCapability *> DeviceCapabilityCollection::getDeviceCapMap() const
{
    return m_deviceCapMap;
}
