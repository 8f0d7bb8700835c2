// The capability folder loader on temporary fixture folders, and the shipped files.
#include "devicecapabilitycollection.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Collects warnings while a load runs.
struct WarningCapture
{
    // One list serves all captures, because a message handler is a plain function and carries no
    // object of its own. A second capture started inside the first would empty the first one's
    // lines.
    static QStringList &lines()
    {
        static QStringList l;
        return l;
    }
    static void handler(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Debug and info messages are dropped, so the counts the tests make cover warnings and
        // critical messages only. Nothing is passed on to the previous handler, which is why the
        // tests print the lines themselves when they fail.
        if (type == QtWarningMsg || type == QtCriticalMsg)
            lines().append(message);
    }
    WarningCapture()
    {
        // Emptied before the handler is installed, so lines left by an earlier capture are not
        // counted again.
        lines().clear();
        previous = qInstallMessageHandler(&WarningCapture::handler);
    }
    // Gives back the handler found at construction; the collected lines stay readable until the
    // next capture starts.
    ~WarningCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

// gtest builds a new fixture for each test, so every test has a folder of its own. The collection
// is a singleton that outlives the fixture and has to be dropped separately.
class LoaderTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Loads add to what the collection already holds, so records left here would turn up in the
    // next test's map.
    void TearDown() override { DeviceCapabilityCollection::deleteInstance(); }

    // The file closes when f goes out of scope, so the content is on disk before a load reads it.
    // A failed open ends only this helper, not the calling test, though the test is marked failed.
    void write(const QString &name, const QByteArray &content)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // The model id is written in decimal: 0x6204 goes out as ModelID="25092". Name and body are
    // inserted unescaped, so they must already be valid XML text.
    static QByteArray record(const char *version, int model, const char *name, const QByteArray &body = {})
    {
        return QByteArray("<DeviceCapability Version=\"") + version + "\" ModelID=\"" + QByteArray::number(model)
            + "\" Name=\"" + name + "\">" + body + "</DeviceCapability>\n";
    }
    // Returns the map by value: later loads do not change the caller's copy, but its pointers are
    // the same records the collection holds.
    QMap<ST_DeviceCabiltyKey, DeviceCapability *> load()
    {
        DeviceCapabilityCollection::getInstance()->loadDevicesFromXML(dir.path());
        return DeviceCapabilityCollection::getInstance()->getDeviceCapMap();
    }
    // Walks the map in key order, by version and then by model id, not in the order the files were
    // read.
    static QStringList names(const QMap<ST_DeviceCabiltyKey, DeviceCapability *> &map)
    {
        QStringList out;
        for (DeviceCapability *c : map)
            out.append(c->getName());
        return out;
    }

    QTemporaryDir dir;
};

} // namespace

TEST(CapabilityKey, VersionsInThousandths)
{
    struct Case
    {
        double a;
        int ma;
        double b;
        int mb;
        // Whether both keys must count as one: 2.0 and 2.0005 do for the same model, 2.0 and
        // 2.0011 do not.
        bool equal;
    };
    const Case cases[] = {
        {2.0, 1, 2.0004, 1, true},  {2.0, 1, 2.0005, 1, true}, {2.0, 1, 2.0011, 1, false},
        {2.0, 1, 2.0, 2, false},    {1.1, 4, 1.1000000000000001, 4, true}, {2.2, 9, 2.3, 9, false},
    };
    for (const Case &c : cases) {
        const ST_DeviceCabiltyKey a(c.a, c.ma), b(c.b, c.mb);
        EXPECT_EQ(a == b, c.equal) << c.a << "/" << c.ma << " vs " << c.b << "/" << c.mb;
        // QMap knows only operator<, and two keys are the same to it when neither is less. This
        // must agree with operator==, or a record could be stored under one key and missed under
        // its equal.
        EXPECT_EQ(!(a < b) && !(b < a), c.equal);
    }
    // Version first, then the model id.
    EXPECT_TRUE(ST_DeviceCabiltyKey(1.0, 0x7104) < ST_DeviceCabiltyKey(2.0, 0x6101));
    EXPECT_TRUE(ST_DeviceCabiltyKey(2.0, 0x6101) < ST_DeviceCabiltyKey(2.0, 0x7104));
}

TEST_F(LoaderTest, NameOrderAndSkippedFiles)
{
    // Needs a file system that tells upper from lower case: b.xml and B.xml must be two files, or
    // one would overwrite the other.
    write("b.xml", record("2.0", 10, "b"));
    write("a.xml", record("2.0", 11, "a"));
    write("B.xml", record("2.0", 12, "B"));
    // The suffix is matched by case, so .XML is left out, as are the backup, the hidden file and
    // the text file below. Each has a model id of its own and would show up as an extra record.
    write("model.XML", record("2.0", 13, "upper"));
    write("model.xml.bak", record("2.0", 14, "backup"));
    write(".hidden.xml", record("2.0", 15, "hidden"));
    write("notes.txt", record("2.0", 16, "text"));
    // A folder with a matching name must not be taken for a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir("old.xml"));
    const auto map = load();
    EXPECT_EQ(names(map), (QStringList{"b", "a", "B"})); // map order: model ids 10, 11, 12
    ASSERT_EQ(map.size(), 3);

    // Equal keys: the later file in plain character order (B, a, b) wins.
    QTemporaryDir order;
    // Created as b, a, B, so a loader following the order of creation would end on B.xml, not on
    // the expected b.xml.
    for (const char *n : {"b.xml", "a.xml", "B.xml"}) {
        QFile f(order.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(record("2.0", 7, n));
    }
    // Models 10 to 12 from the first folder are still loaded. Model 7 is new, so its record can
    // come only from this folder.
    DeviceCapabilityCollection::getInstance()->loadDevicesFromXML(order.path());
    EXPECT_EQ(DeviceCapabilityCollection::getInstance()->getDeviceCapMap().value(ST_DeviceCabiltyKey(2.0, 7))->getName(),
              "b.xml");
}

// More files than readers: each file's lines still come in name order, its own lines
// before its skip line, and every record lives in the loading thread.
TEST_F(LoaderTest, ManyFilesKeepTheirLogOrderAndComeToTheLoadingThread)
{
    QStringList expected;
    for (int i = 0; i < 12; ++i) {
        // Padded to two digits so that name order equals number order; unpadded, m10.xml would
        // sort before m2.xml. The pattern below also expects two digits.
        const QString name = QStringLiteral("m%1.xml").arg(i, 2, 10, QLatin1Char('0'));
        const QByteArray body = "<sendProperty NoSuchKey=\"1\"/>";
        // File 5 never closes its root element. The reader meets the unknown key first and warns,
        // then fails at the end of the text, so this file gives two entries where the others give
        // one.
        write(name, i == 5 ? QByteArray("<DeviceCapability><sendProperty NoSuchKey=\"1\"/>")
                           : record("2.0", 100 + i, name.toLatin1().constData(), body));
        expected << QStringLiteral("%1: has no key").arg(name);
        if (i == 5)
            expected << QStringLiteral("%1: skipped").arg(name);
    }
    WarningCapture capture;
    const auto map = load();
    QStringList got;
    for (const QString &line : WarningCapture::lines()) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(m\\d\\d\\.xml)")).match(line);
        // Anything that does not say "skipped" counts as "has no key". The later check's line
        // about missing groups falls in here too and merges with the entry before it.
        const QString entry = m.captured(1) + (line.contains(QLatin1String("skipped")) ? ": skipped" : ": has no key");
        // Only neighbouring repeats are merged. Lines arriving as m03, m04, m03 would leave three
        // entries and fail the comparison.
        if (m.hasMatch() && (got.isEmpty() || got.last() != entry))
            got << entry;
    }
    EXPECT_EQ(got.join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
    // Twelve files less the unclosed m05.xml.
    EXPECT_EQ(map.size(), 11);
    for (DeviceCapability *c : map) {
        // A QObject belongs to the thread that created it until it is moved. A record left with a
        // finished reader thread would get no more queued signals or events.
        EXPECT_EQ(c->thread(), QThread::currentThread());
        // Children move together with their parent, so this also shows that the groups were
        // parented to the record before the move.
        for (QObject *child : c->children())
            EXPECT_EQ(child->thread(), QThread::currentThread());
    }
}

// The check of each file runs beside the reading: its lines still follow that file's
// reading lines, file by file in name order.
TEST_F(LoaderTest, CheckLinesFollowTheirFilesReadingLines)
{
    QStringList expected;
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("c%1.xml").arg(i, 2, 10, QLatin1Char('0'));
        // One file provokes both kinds of line: the unknown key while reading, the groups it lacks
        // in the check. Ids 400 to 411 keep all twelve records apart.
        write(name, record("2.0", 400 + i, name.toLatin1().constData(), "<sendProperty NoSuchKey=\"1\"/>"));
        expected << name + QStringLiteral(" read") << name + QStringLiteral(" check");
    }
    WarningCapture capture;
    EXPECT_EQ(load().size(), 12);
    QStringList got;
    for (const QString &line : WarningCapture::lines()) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(c\\d\\d\\.xml)")).match(line);
        if (!m.hasMatch())
            continue;
        // Lines without "lacks groups" count as reading lines.
        const QString entry = m.captured(1) + (line.contains(QLatin1String("lacks groups")) ? " check" : " read");
        // If the check of c00 came after the reading of c01, c00 would appear a second time here
        // and the order would no longer match.
        if (got.isEmpty() || got.last() != entry)
            got << entry;
    }
    EXPECT_EQ(got.join(QLatin1Char('|')), expected.join(QLatin1Char('|')));
}

TEST_F(LoaderTest, DuplicateVersionsWithinTolerance)
{
    write("first.xml", record("2.0", 0x6204, "first"));
    // Same model and a version within the tolerance, so this record replaces the one from
    // first.xml. The third file is as close in version but has another model id and stays
    // separate.
    write("second.xml", record("2.0005", 0x6204, "second"));
    write("third.xml", record("2.0004", 0x6205, "other model"));
    const auto map = load();
    ASSERT_EQ(map.size(), 2);
    DeviceCapability *cap = map.value(ST_DeviceCabiltyKey(2.0, 0x6204));
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->getName(), "second");
    EXPECT_DOUBLE_EQ(map.firstKey().version, 2.0); // the key stored first is kept
}

TEST_F(LoaderTest, RootOnlyAndModelIdBits)
{
    write("a.xml", "<DeviceCapability Version=\"1.1\" ModelID=\"4\"/>");
    // 65537 is 0x10001. Only the low sixteen bits are kept, which leaves model 1, and the missing
    // Version falls back to 4.4.
    write("b.xml", "<DeviceCapability ModelID=\"65537\"/>");
    write("c.xml", "<DeviceCapability/>");
    const auto map = load();
    ASSERT_EQ(map.size(), 3);
    DeviceCapability *a = map.value(ST_DeviceCabiltyKey(1.1, 4));
    ASSERT_NE(a, nullptr);
    // No child elements, so no group is created: an absent group is a null pointer, not an object
    // with defaults.
    for (int i = 0; i < DeviceCapability::SlotCount; ++i)
        EXPECT_EQ(a->getSlotObject(DeviceCapability::Slot(i)), nullptr);
    EXPECT_EQ(a->getRestoreFactoryTime(), 6);
    EXPECT_TRUE(a->getIsSupportBackupAlone());
    EXPECT_NE(map.value(ST_DeviceCabiltyKey(4.4, 1)), nullptr);
    EXPECT_NE(map.value(ST_DeviceCabiltyKey(4.4, 0)), nullptr);
}

TEST_F(LoaderTest, NestedGroupsAndMisspelledKeys)
{
    write("zw38.xml", record("2.2", 0x6204, "ZW38",
                             "<Groups>ignored</Groups>"
                             "<SystemProperty FactoryIntervaoTime=\"500\" SupportDeviceCkeck=\"true\"/>"
                             "<outputProperty MaxHeigthValueResolution=\"4320\" OutputCount=\"0x10\">"
                             "  <OutResolutionParam DLmaxWidthResolution=\"8192\"/>"
                             "</outputProperty>"
                             "<DVIInput InputType=\"0\" Number=\"4\" ResolutionRefresRate=\"1920x1080@60|1280x720@60\">"
                             "  <ResolutionParam hBlankPix=\"160\"/>"
                             "</DVIInput>"
                             "<DVIMOSICInput Number=\"1\" DLDefaultPresetResolution=\"3840x1080@60\"/>"
                             "<YPbPrInput Number=\"1\" InputType=\"4\"/>"
                             "<ProgramProperty Content=\"A#1|B#2|C\"/>"
                             "<sendProperty CoaxialCount=\"2\"/>"
                             "<EffectType CutIn=\"1\"/>"
                             "<SelfTestScreen/>"
                             "<UpgradeProperty HardWareUpdatePackageDescUrl=\"http://127.0.0.1/desc.json\"/>"));
    WarningCapture warnings;
    const auto map = load();
    ASSERT_EQ(map.size(), 1);
    DeviceCapability *cap = map.first();
    ASSERT_NE(cap->getSystemProperty(), nullptr);
    EXPECT_EQ(cap->getSystemProperty()->getFactoryIntervaoTime(), 500);
    EXPECT_TRUE(cap->getSystemProperty()->getSupportDeviceCkeck());
    EXPECT_EQ(cap->getOutputProperty()->getMaxHeigthValueResolution(), 4320);
    // Numbers may be written in hexadecimal: "0x10" is 16.
    EXPECT_EQ(cap->getOutputProperty()->getOutputCount(), 16);
    // Nested inside outputProperty in the file, yet reached from the record itself, as is the
    // ResolutionParam inside DVIInput.
    ASSERT_NE(cap->getOutResolutionParam(), nullptr);
    EXPECT_EQ(cap->getOutResolutionParam()->getDLmaxWidthResolution(), 8192);
    ASSERT_NE(cap->getResolutionParam(), nullptr);
    EXPECT_EQ(cap->getResolutionParam()->getHBlankPix(), 160);
    EXPECT_EQ(cap->getInputSource(INPUT_DVI), cap->getDVIInput());
    EXPECT_EQ(cap->getDVIInput()->getResolutionRefresRate(), "1920x1080@60|1280x720@60");
    // The table holds each input under its row's number, whatever its InputType.
    EXPECT_EQ(cap->getInputSourceTable().value(INPUT_DVI_MOSAIC), cap->getDVIMOSICInput());
    EXPECT_EQ(cap->getDVIMOSICInput()->getDLDefaultPresetResolution(), "3840x1080@60");
    EXPECT_EQ(cap->getInputSource(INPUT_DVI_MOSAIC), nullptr); // its InputType stays -1
    // YPbPr fills its slot but never the table.
    ASSERT_NE(cap->getYPbPrInput(), nullptr);
    EXPECT_EQ(cap->getInputSourceTable().size(), 2);
    // The lookup goes by the InputType value, here 4, and not by the element's name.
    EXPECT_EQ(cap->getInputSource(INPUT_CVBS), cap->getYPbPrInput());
    // "C" has no value after a "#" and is dropped.
    EXPECT_EQ(cap->getProgramProperty()->getProgramUnits(), (QList<ST_ProgramUnit>{{"A", "1"}, {"B", "2"}}));
    EXPECT_TRUE(cap->getSendProperty()->hasCoaxialPort());
    // NetPortCount is not in the file and keeps -1, which means no such port.
    EXPECT_FALSE(cap->getSendProperty()->hasNetPort());
    EXPECT_EQ(cap->getEffectType()->getCutIn(), 1);
    EXPECT_EQ(cap->getEffectType()->getZoomIn(), 0);
    // An empty element still creates its group, with every value at its default.
    EXPECT_TRUE(cap->getSelfTestScreen()->getIsSupportTestProperty());
    EXPECT_TRUE(cap->getUpgradeProperty()->getSupportUpgrade());
    EXPECT_EQ(cap->getCloneProperty(), nullptr);
    // The reader reports the unknown wrapper element, nothing else; the check after it
    // names what the pages would miss.
    const QStringList checks = warnings.lines().filter(QRegularExpression("^capability file zw38.xml"));
    EXPECT_EQ(warnings.lines().size() - checks.size(), 1) << warnings.lines().join('\n').toStdString();
    EXPECT_EQ(checks.filter("lacks groups its pages need: inputProperty (IsSupportImageQuality)").size(), 1);
    // The same missing InputType that makes the lookup by kind return null above.
    EXPECT_EQ(checks.filter("DVIMOSICInput.InputType is missing").size(), 1);
}

TEST_F(LoaderTest, MalformedFilesAreSkippedWhole)
{
    write("a_good.xml", record("2.0", 1, "good"));
    // This file and d_wrongroot.xml carry the key of the good record, version 2.0 and model 1. Had
    // either been stored, even in part, it would have replaced "good".
    write("b_truncated.xml", "<DeviceCapability Version=\"2.0\" ModelID=\"1\" Name=\"truncated\"><sendProperty ");
    write("c_empty.xml", "");
    write("d_wrongroot.xml", "<Device Version=\"2.0\" ModelID=\"1\" Name=\"wrong root\"/>");
    // Refused for its document type declaration, although the text is well formed.
    write("e_doctype.xml", "<!DOCTYPE d [<!ENTITY x \"y\">]><DeviceCapability ModelID=\"1\" Name=\"&x;\"/>");
    // The root's attributes are read before the wrong end tag is met, so a record stored too early
    // would show up as model 2.
    write("f_mismatch.xml", "<DeviceCapability ModelID=\"2\"><a></b></DeviceCapability>");
    WarningCapture warnings;
    const auto map = load();
    ASSERT_EQ(map.size(), 1);
    EXPECT_EQ(map.first()->getName(), "good");
    EXPECT_EQ(warnings.lines().filter("DeviceCapabilityCollection: skipped").size(), 5) << warnings.lines().join('\n').toStdString();
}

TEST_F(LoaderTest, BadValuesAndUnknownKeysKeepDefaults)
{
    // Three faults, one reading line each: a count that is no number, a flag that is neither true
    // nor false, and an unknown key.
    write("a.xml", record("2.0", 1, "a", "<windowProperty WindowCount=\"many\" IsRadio=\"maybe\" NoSuchKey=\"1\"/>"));
    WarningCapture warnings;
    const auto map = load();
    ASSERT_EQ(map.size(), 1);
    EXPECT_EQ(map.first()->getWindowProperty()->getWindowCount(), 0);
    // The default is true, so an unreadable flag is not taken as false.
    EXPECT_TRUE(map.first()->getWindowProperty()->getIsRadio());
    const QStringList checks = warnings.lines().filter(QRegularExpression("^capability file a.xml"));
    EXPECT_EQ(warnings.lines().size() - checks.size(), 3);
    EXPECT_EQ(checks.size(), 1); // the groups it lacks; the window count kept 0 is in range
}

TEST_F(LoaderTest, AdditiveLoadsAndLifecycle)
{
    write("a.xml", record("2.0", 1, "a"));
    const auto before = load();
    ASSERT_EQ(before.size(), 1);

    QTemporaryDir second;
    QFile f(second.filePath("b.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(record("2.0", 2, "b"));
    // f stays in scope during the load, so without the close the buffered text might not be in the
    // file yet.
    f.close();
    DeviceCapabilityCollection::getInstance()->loadDevicesFromXML(second.path());
    EXPECT_EQ(before.size(), 1); // a copy taken before does not see the second load
    EXPECT_EQ(DeviceCapabilityCollection::getInstance()->getDeviceCapMap().size(), 2);

    const QString cwd = QDir::currentPath();
    DeviceCapabilityCollection::getInstance()->loadDevicesFromXML(dir.filePath("missing"));
    // The temporary folder lives until the end of this statement, so the loader sees an existing
    // but empty folder. Like the missing one, it neither adds nor removes records.
    DeviceCapabilityCollection::getInstance()->loadDevicesFromXML(QTemporaryDir().path());
    EXPECT_EQ(DeviceCapabilityCollection::getInstance()->getDeviceCapMap().size(), 2);
    EXPECT_EQ(QDir::currentPath(), cwd);

    DeviceCapabilityCollection::deleteInstance();
    // Deleting when there is no instance does nothing; the next getInstance creates an empty
    // collection.
    DeviceCapabilityCollection::deleteInstance();
    EXPECT_TRUE(DeviceCapabilityCollection::getInstance()->getDeviceCapMap().isEmpty());
}

TEST(ShippedCapabilityFiles, EveryFileLoadsWithoutAWarning)
{
    const QDir devices(QStringLiteral(LUMEO_DEVICES_DIR));
    const QStringList files = devices.entryList({"*.xml"}, QDir::Files);
    // With a wrong folder there would be no warnings and no records for no files, and the checks
    // up to the table would pass.
    ASSERT_GT(files.size(), 50);
    {
        WarningCapture warnings;
        DeviceCapabilityCollection::getInstance()->loadDevicesFromXML(devices.path());
        EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.lines().join('\n').toStdString();
    }
    const auto map = DeviceCapabilityCollection::getInstance()->getDeviceCapMap();
    EXPECT_EQ(map.size(), files.size()); // one record per file: no two share a key

    struct Expect
    {
        double version;
        int model;
        const char *name;
        int country;
        int dvi, hdmi, sdi;
    };
    const Expect expects[] = {
        {2.2, 0x6204, "ZW38", 0, 4, 0, 0},
        {2.0, 0x620C, "WF900", 2, 0, 0, 1},
        {1.0, 0x7102, "WG3", 0, 3, 1, 0},
        {2.0, 0x7104, "YH3", 2, 4, 1, 1},
        {2.5, 0x621A, "W3570", 2, 0, 1, 1},
    };
    for (const Expect &e : expects) {
        DeviceCapability *cap = map.value(ST_DeviceCabiltyKey(e.version, e.model));
        ASSERT_NE(cap, nullptr) << e.name;
        EXPECT_EQ(cap->getName(), e.name);
        EXPECT_EQ(cap->getCountry(), e.country);
        // Gives 0 both when no input of the kind is found and when its Number is 0, so the table
        // can write 0 for kinds a model lacks.
        const auto count = [cap](EInputSourceType t) {
            IInputSource *s = cap->getInputSource(t);
            return s ? s->getNumber() : 0;
        };
        EXPECT_EQ(count(INPUT_DVI), e.dvi) << e.name;
        EXPECT_EQ(count(INPUT_HDMI), e.hdmi) << e.name;
        EXPECT_EQ(count(INPUT_SDI), e.sdi) << e.name;
    }
    DeviceCapability *wg5 = map.value(ST_DeviceCabiltyKey(1.0, 0x7103));
    ASSERT_NE(wg5, nullptr);
    EXPECT_EQ(wg5->getOutputProperty()->getOutputCount(), 3);
    EXPECT_EQ(wg5->getWindowProperty()->getWindowCount(), 3);
    // A plain TEST has no TearDown, so the shipped records are dropped here before another test
    // loads its own.
    DeviceCapabilityCollection::deleteInstance();
}
