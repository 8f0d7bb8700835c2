// The shipped capability files, one test row per file of the folder: each loads
// without a warning, carries every group and key the queries read, and the queries
// answer what the file says; a table of model facts holds for the files it names.
// Broken copies of the demo's file give a log line naming file, group and key, and
// the feature they break is answered as absent.
#include "statemodelfixture.h"

#include <devicecapability.h>
#include <logcapture.h>

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace StateModel;

namespace {

// LUMEO_DEVICES_DIR has to be defined by the build as a string literal, because QStringLiteral
// builds its data at compile time and takes nothing else.
const QString kDevices = QStringLiteral(LUMEO_DEVICES_DIR);
const QString kDemoFile = QStringLiteral("YH3_V2.0_0x7104.xml");

// What a file says, read apart from the loader: element name -> key -> text.
using FileText = std::map<QString, std::map<QString, QString>>;

// Flattens the XML: nesting is dropped, and an element that occurs twice shares one entry in which
// the later value of a key wins. A file that does not open gives an empty map, and one that stops
// being well-formed gives what was read up to that point, since atEnd() is also true after an
// error. Callers therefore check for the element they need.
FileText readFileText(const QString &path)
{
    FileText text;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return text;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // operator[] makes the entry even when the element has no attributes, so find() can tell
        // an element without keys from one that is not in the file.
        auto &keys = text[xml.name().toString()];
        for (const QXmlStreamAttribute &a : xml.attributes())
            keys[a.name().toString()] = a.value().toString();
    }
    return text;
}

// Turns the file's text into the type a query answers with. For Bool, "true" and "1" count as true
// and any other text as false. For Int, "0x7104" is read as hexadecimal and gives 28932, while
// "16" is read as decimal. Any other type keeps the text as it stands.
QVariant asType(const QString &text, int type)
{
    if (type == QMetaType::Bool)
        return text == QLatin1String("true") || text == QLatin1String("1");
    if (type == QMetaType::Int) {
        bool ok = false;
        // The prefix is cut off before the base-16 parse. ok is not looked at, so text that is no
        // number becomes 0.
        return text.startsWith(QLatin1String("0x")) ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok);
    }
    return text;
}

// Every forwarding query, from the list the registry is built from.
struct Query
{
    const char *name;
    int slot; // DeviceCapability::SlotCount: the description itself
    const char *field;
    // The fallback named in the query list. The tests here use its type alone, to decide how
    // asType reads the file's text.
    QVariant without;
    std::function<QVariant(const DeviceBaseInfo &)> ask;
};

// The list file is included with the macro defined to make one Query per line, so a query added to
// that list is tested without a change here. The macro's name argument serves twice: as text for
// failure messages and as the registry method the lambda calls. The rows are built on the first
// call and kept.
const QList<Query> &queries()
{
    static const QList<Query> rows = {
#define STATEMODEL_CAPABILITY_QUERY(type, name, slot, field, fallback) \
    Query{#name, DeviceCapability::slot, field, QVariant(type(fallback)), \
          [](const DeviceBaseInfo &d) { return QVariant(DeviceBookModel::getInstance()->name(d)); }},
#include <internal/capabilityqueries.inc>
#undef STATEMODEL_CAPABILITY_QUERY
    };
    return rows;
}

// Sorted by name, so the test rows keep the same order from run to run. The folder is listed again
// on each call, and a folder that does not exist gives an empty list.
QStringList shippedFiles()
{
    return QDir(kDevices).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
}

// The parameter type is std::string because gtest can print it in a failure, which it does not do
// readably for a QString. This runs when gtest registers the tests, so the folder has to be in
// place before that.
std::vector<std::string> shippedFileRows()
{
    std::vector<std::string> rows;
    for (const QString &name : shippedFiles())
        rows.push_back(name.toStdString());
    return rows;
}

// The whole folder, loaded once; the warnings the load gave.
struct Shipped
{
    QStringList warnings;
    // Set when the load is started, so it says that the load was tried, not that it found
    // anything. Whether a file was taken in shows later, when its device is looked up and must not
    // give null.
    bool loaded = false;
};

// Loads on the first call and returns the same record afterwards. Tests that replace the loaded
// descriptions have to load the shipped folder again themselves, because this function will not do
// it a second time.
Shipped &shipped()
{
    static Shipped s;
    if (!s.loaded) {
        s.loaded = true;
        // The capture has to exist before the load starts, and its lines are copied out before it
        // goes out of scope at the end of this block.
        logcapture::QtMessageCapture capture;
        // Dropping the collection first makes the load start from nothing, whatever an earlier
        // test had put there.
        DeviceCapabilityCollection::deleteInstance();
        DeviceBookModel::getInstance()->loadXmlConfig(kDevices);
        s.warnings = capture.warnings();
    }
    return s;
}

// Builds the identity under which the registry looks up a description: the model number and
// protocol version from the root element, with a fixed port. ModelID goes through asType because
// it may be written in hexadecimal. at() throws when the element or key is missing, so the caller
// must have a readable file; SetUp checks for the root element first.
DeviceBaseInfo deviceOf(const FileText &text)
{
    const auto &root = text.at(QStringLiteral("DeviceCapability"));
    return StateModelTest::device(asType(root.at(QStringLiteral("ModelID")), QMetaType::Int).toInt(),
                                  QStringLiteral("COM1"), 0, root.at(QStringLiteral("Version")).toDouble());
}

// Element name and type number of every input kind.
const QList<QPair<const char *, int>> kInputs = {
    {"DVIInput", 0},       {"HDMIInput", 1},     {"VGAInput", 2},     {"SDIInput", 3},        {"CVBSInput", 4},
    {"DualDVIInput", 5},   {"HDMI14Input", 6},   {"DPInput", 7},      {"DP12Input", 8},       {"HDMI20Input", 9},
    {"USBInput", 10},      {"HBaseInput", 11},   {"SDI12GInput", 13}, {"DVIMOSICInput", 14},  {"NA", 15},
    {"HDMI14DVIInput", 16}, {"OPTInput", 17},    {"OPTMOSIACInput", 18},
};

// The parameter is a file name without its folder. Each test holds two views of that file, the raw
// text and the loaded description, and compares one with the other.
class ShippedCapabilityFile : public testing::TestWithParam<std::string>
{
protected:
    // The fatal checks matter here: when SetUp fails with an ASSERT, gtest skips the test body, so
    // the tests can use cap and the root element without checking them again.
    void SetUp() override
    {
        ASSERT_TRUE(shipped().loaded);
        text = readFileText(QDir(kDevices).filePath(QString::fromStdString(GetParam())));
        ASSERT_TRUE(text.count(QStringLiteral("DeviceCapability"))) << GetParam();
        dev = deviceOf(text);
        // The lookup goes by model and version, not by file name, so it also shows that the file
        // can be found from the identity it declares.
        cap = DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(dev);
        ASSERT_NE(cap, nullptr) << GetParam();
    }
    FileText text;
    DeviceBaseInfo dev;
    // Borrowed from the loaded descriptions; the fixture does not delete it.
    DeviceCapability *cap = nullptr;
};

// The folder is loaded once for all rows, so each row picks out the warnings that mention its own
// file name. A bad file then fails its own row and leaves the others alone.
TEST_P(ShippedCapabilityFile, LoadsWithoutAWarning)
{
    for (const QString &line : shipped().warnings)
        EXPECT_FALSE(line.contains(QString::fromStdString(GetParam()))) << line.toStdString();
}

// For each query, finds the element and key in the raw text, converts that text to the query's
// type and compares it with the registry's answer. A key the file lacks fails by itself; without
// that check, a fallback that happened to equal the expected value would hide the gap.
TEST_P(ShippedCapabilityFile, EveryQueryAnswersWhatTheFileSays)
{
    for (const Query &q : queries()) {
        // SlotCount is one past the real slots and stands for the root element, which has no group
        // object of its own, so the description itself is used.
        QObject *group = q.slot == DeviceCapability::SlotCount ? cap : cap->getSlotObject(DeviceCapability::Slot(q.slot));
        ASSERT_NE(group, nullptr) << GetParam() << ": no group for " << q.name;
        // The object name of a group has to equal its element name in the file, because it is the
        // key into the raw text here.
        const QString element = q.slot == DeviceCapability::SlotCount ? QStringLiteral("DeviceCapability")
                                                                         : group->objectName();
        const auto keys = text.find(element);
        ASSERT_NE(keys, text.end()) << GetParam() << " has no " << element.toStdString();
        const auto value = keys->second.find(QString::fromLatin1(q.field));
        ASSERT_NE(value, keys->second.end())
            << GetParam() << " has no " << element.toStdString() << "." << q.field;
        // Both sides are compared as strings after conversion, so a file that writes "1" and a
        // query that answers true both read "true", and a failure prints the two values plainly.
        EXPECT_EQ(q.ask(dev).toString().toStdString(), asType(value->second, q.without.userType()).toString().toStdString())
            << GetParam() << ": " << q.name;
    }
    // The queries with logic of their own.
    const auto &output = text.at(QStringLiteral("outputProperty"));
    // The item lists are kept in the file as one text with "|" between items: "a|b" gives two
    // items. An empty text splits into one empty item, and the query has to answer that same list.
    EXPECT_EQ(DeviceBookModel::getInstance()->getSingleLinkSpliceModleIterms(dev),
              output.at(QStringLiteral("singleLinkSpliceModleIterms")).split(QLatin1Char('|')));
    EXPECT_EQ(DeviceBookModel::getInstance()->getDualLinkTakeModleIterms(dev),
              output.at(QStringLiteral("dualLinkTakeModleIterms")).split(QLatin1Char('|')));
    // The same "|" form, but with numbers. The lists are compared item by item, so order and
    // repeats count as well.
    QList<int> functions;
    for (const QString &f : text.at(QStringLiteral("presetProperty")).at(QStringLiteral("IsSupportPresetFunctions")).split('|'))
        functions.append(f.toInt());
    EXPECT_EQ(DeviceBookModel::getInstance()->getSupportPresetFunctions(dev), functions);
    // The out-parameters come in the order maximum height, minimum height, maximum width, minimum
    // width, although the method name puts width first. The three calls check different positions,
    // two for the OSD and one each for logo and background, so that between them all four are
    // covered.
    int maxH = 0, minH = 0, maxW = 0, minW = 0;
    DeviceBookModel::getInstance()->getOsdImageMaxMinWidthHeight(dev, maxH, minH, maxW, minW);
    const auto &osd = text.at(QStringLiteral("OSDProperty"));
    EXPECT_EQ(maxH, osd.at(QStringLiteral("ImageMaxHeight")).toInt());
    EXPECT_EQ(minW, osd.at(QStringLiteral("ImageMinWidth")).toInt());
    DeviceBookModel::getInstance()->getLogoImageMaxMinWidthHeight(dev, maxH, minH, maxW, minW);
    EXPECT_EQ(maxW, text.at(QStringLiteral("LogoProperty")).at(QStringLiteral("ImageMaxWidth")).toInt());
    DeviceBookModel::getInstance()->getBkgImageMaxMinWidthHeight(dev, maxH, minH, maxW, minW);
    EXPECT_EQ(minH, text.at(QStringLiteral("BkgProperty")).at(QStringLiteral("ImageMinHeight")).toInt());
}

// Walks the known input kinds rather than the file's elements. A kind the file does not mention is
// skipped; one it does mention must be reachable through its type number and must agree with the
// raw text.
TEST_P(ShippedCapabilityFile, InputsAreFoundAndUsableByTheInputPages)
{
    int inputs = 0;
    for (const auto &kind : kInputs) {
        const auto keys = text.find(QString::fromLatin1(kind.first));
        if (keys == text.end())
            continue;
        ++inputs;
        // The number in kInputs is cast straight to the enum, so the table and EInputSourceType
        // have to agree. A wrong number would fetch another kind of input or none.
        IInputSource *source = cap->getInputSource(static_cast<EInputSourceType>(kind.second));
        ASSERT_NE(source, nullptr) << GetParam() << ": " << kind.first;
        EXPECT_EQ(source->getNumber(), keys->second.at(QStringLiteral("Number")).toInt());
        EXPECT_GT(source->getNumber(), 0);
        EXPECT_EQ(source->getResolutionRefresRate(), keys->second.at(QStringLiteral("ResolutionRefresRate")));
        // A USB drive plays files: its resolution is not set; every other input's is.
        EXPECT_EQ(source->getIsSupportResolutionRefix() != 0, kind.second != 10)
            << GetParam() << ": " << kind.first;
    }
    // Without this, a file that names no known input would skip every turn of the loop and pass.
    EXPECT_GT(inputs, 0);
    // Output and input resolutions are separate groups, and both have to be there with a list that
    // is not empty.
    ASSERT_NE(cap->getOutResolutionParam(), nullptr);
    EXPECT_FALSE(cap->getOutResolutionParam()->getResolution().isEmpty());
    ASSERT_NE(cap->getResolutionParam(), nullptr);
    EXPECT_FALSE(cap->getResolutionParam()->getRefresRate().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(EveryFile, ShippedCapabilityFile, testing::ValuesIn(shippedFileRows()),
                         [](const testing::TestParamInfo<std::string> &info) {
                             // gtest accepts letters, digits and underscores in a test name, so
                             // everything else is replaced: "YH3_V2.0_0x7104.xml" becomes
                             // "YH3_V2_0_0x7104". Names must stay unique, so two files may not
                             // differ in punctuation alone.
                             return QString::fromStdString(info.param)
                                 .remove(QStringLiteral(".xml"))
                                 .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"))
                                 .toStdString();
                         });

// Facts about models: each holds for every shipped file of the models it names
// (and, where it names one, only in that range of protocol versions).
struct Fact
{
    // Printed on failure and also the key under which matching files are counted, so two facts
    // must not share the same text.
    const char *what;
    QList<int> models; // empty: every model
    // The range includes fromVersion and excludes belowVersion. The rows use 0 and 99 where the
    // version should not matter.
    double fromVersion;
    double belowVersion;
    // Gets the registry, the device and the loaded description, so a fact can ask a query or read
    // a group directly where it needs a value no query gives it here.
    std::function<bool(DeviceBookModel *, const DeviceBaseInfo &, DeviceCapability *)> holds;
};

using B = DeviceBookModel;
// The window-count facts split these five models in two: 0x6211 and 0x6217 have 2 windows, the
// other three have 3.
const QList<int> kVc5 = {0x620C, 0x620E, 0x6211, 0x6216, 0x6217};
// Four of these are also listed in the 3D fact; 0x6209 is the one that must not have 3D.
const QList<int> kZw38Family = {0x6204, 0x6205, 0x6208, 0x6209, 0x620B};

// A table rather than one test per fact, so that ModelFactsHold can run each row over the whole
// folder. An empty model list means the row is checked for every file in its version range.
const QList<Fact> &facts()
{
    static const QList<Fact> rows = {
        {"WG9 keeps at most 6 windows", {0x7107}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->getWindowLimitCount(d) == 6; }},
        {"WG3 and WG5 have 3 windows", {0x7102, 0x7103}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->getWindowLimitCount(d) == 3; }},
        {"YH3 has 6 windows", {0x7104}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->getWindowLimitCount(d) == 6; }},
        {"below 2.0 the OSD is first-generation, without picture lists", {}, 0, 2.0,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) {
             return !b->isThisDevIsSupportNewOSD(d) && !b->isSupportOsdList(d) && !b->isSupportBkgList(d)
                 && !b->isSupportLogoList(d);
         }},
        {"from 2.0 the OSD is second-generation with OSD and background lists", {}, 2.0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) {
             // The flag alone is not enough: a list that is switched on but may hold no entries
             // would be of no use, so the maximum has to be above 0 too.
             return b->isThisDevIsSupportNewOSD(d) && b->isSupportOsdList(d) && b->isSupportOsdListMaxNum(d) > 0
                 && b->isSupportBkgList(d) && b->isSupportBkgListMaxNum(d) > 0;
         }},
        {"the 3D models have 3D", {0x6208, 0x6212, 0x621A, 0x6204, 0x6205, 0x620B, 0x6214}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->isSupport3D(d); }},
        {"4KQuarn is in no 3D list", {0x6209}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return !b->isSupport3D(d); }},
        {"W3570 and W2370m bound OSD pictures by their own Y and cut budget", {0x6212, 0x621A, 0x6214}, 0, 99,
         [](B *, const DeviceBaseInfo &, DeviceCapability *c) {
             return c->getOSDProperty()->getImageMaxPosY() > 0 && c->getOSDProperty()->getImageCutMaxPixel() > 0;
         }},
        {"WF7L, WF8 and ZW2L limit custom input widths to 2048 in take mode", {0x6202, 0x6203, 0x6206}, 0, 99,
         [](B *, const DeviceBaseInfo &, DeviceCapability *c) {
             return c->getDVIInput()->getMaxWidthResolutionCutModel() == 2048
                 && c->getHDMIInput()->getMaxWidthResolutionCutModel() == 2048;
         }},
        {"BY5 decodes external inputs from 2.3", {0x710D}, 2.3, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->isSupportExternSource(d); }},
        {"BY5 takes by hand and edits PGM in splitting", {0x710D}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) {
             return b->isSupportTakeControlManually(d) && b->isSupportSplittingPGMEdit(d);
         }},
        {"YH3, BY2 and WG9 edit PGM", {0x7104, 0x710C, 0x7107}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->isSupportPGMEdit(d); }},
        {"YH3 and BY2 show AUX in take mode from 2.0", {0x7104, 0x710C}, 2.0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) {
             return b->isSupportNewAUX(d) && b->isSupportTelePrompter(d) && b->getSupportAuxCount(d) > 0;
         }},
        {"the video-control models have no take, an output audio page and bypass", kVc5, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) {
             return !b->isSupportTakeControlSuspend(d) && !b->isSupportTakeControlManually(d)
                 && b->isSupportOutputAudio(d) && b->isSupportByPass(d);
         }},
        {"WF300 and BQF300 have a main layer and one PIP", {0x6211, 0x6217}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->getWindowLimitCount(d) == 2; }},
        {"WF900, WF500 and BQF500 have a main layer and two PIPs", {0x620C, 0x620E, 0x6216}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->getWindowLimitCount(d) == 3; }},
        {"of the video-control models only BQF300 has audio in", kVc5, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *c) {
             // The equality states both halves at once: audio input must be present for BQF300 and
             // missing for the other four models.
             return c->getAudioInputProperty()->getAudioInput() == b->isDeviceBQF300(d);
         }},
        {"presets of the read-back models keep input image quality", {0x620D, 0x6215, 0x620F, 0x620C, 0x620E, 0x6211, 0x6216, 0x6217}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->getSupportPresetFunctions(d).contains(11); }},
        {"the ZW38 family has no logo, clone or take-level data", kZw38Family, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) {
             return !b->isSupportLogoList(d) && !b->isSupportWindowClone(d) && !b->isSupportTakeControlManually(d);
         }},
        {"Kovra shows backgrounds through a window and clones within its range", {0x7504}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *c) {
             // The right limit has to lie strictly beyond the left one, as equal limits would
             // leave a range of no width.
             return b->isSupportSetBkg(d) && b->isSupportWindowClone(d)
                 && c->getWindowProperty()->getWindowRightX() > c->getWindowProperty()->getWindowLeftX()
                 && c->getWindowProperty()->getWindowMaxWidth() > 0;
         }},
        {"4KDurn offers splice effects", {0x7109}, 0, 99,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->isSupportCutInputEffect(d); }},
        {"the demo has windows, PGM/PVW with take, presets, OSD, logo and background", {0x7104}, 2.0, 2.1,
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) {
             // The range from 2.0 to below 2.1 picks the 0x7104 description of version 2.0 and
             // leaves later versions of that model out.
             return b->getWindowLimitCount(d) > 0 && b->isSupportTakeControlManually(d)
                 && b->isSupportTakeControlSuspend(d) && b->isSupportCutControl(d) && b->isSupportTakeEffect(d)
                 && b->getPresetLimit(d) > 0 && b->isSupportLoadPreset(d) && b->isSupportSavePreset(d)
                 && b->isSupportOsdList(d) && b->isSupportLogoList(d) && b->isSupportBkgList(d);
         }},
    };
    return rows;
}

// Runs over files on the outside and facts on the inside, and counts how many files each fact was
// tried on. The count is checked at the end, so a fact whose model or version is no longer shipped
// fails instead of passing unnoticed.
TEST(ShippedCapabilityFiles, ModelFactsHold)
{
    ASSERT_TRUE(shipped().loaded);
    QMap<QString, int> rowsPerFact;
    for (const QString &name : shippedFiles()) {
        const DeviceBaseInfo dev = deviceOf(readFileText(QDir(kDevices).filePath(name)));
        DeviceCapability *cap = DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(dev);
        ASSERT_NE(cap, nullptr) << name.toStdString();
        const double v = dev.getProtolVersion();
        for (const Fact &f : facts()) {
            if (!f.models.isEmpty() && !f.models.contains(dev.getDevModelID()))
                continue;
            // Both limits are lowered by 0.0001 to absorb rounding in the version numbers. Because
            // they move together, neighbouring ranges neither overlap nor leave a gap: version 2.0
            // is skipped by the fact that ends at 2.0 (2.0 >= 1.9999) and taken by the one that
            // starts there.
            if (v < f.fromVersion - 0.0001 || v >= f.belowVersion - 0.0001)
                continue;
            // Counted before the check, so a fact that fails is not also reported as having no
            // file.
            ++rowsPerFact[f.what];
            EXPECT_TRUE(f.holds(DeviceBookModel::getInstance(), dev, cap)) << name.toStdString() << ": " << f.what;
        }
    }
    for (const Fact &f : facts())
        EXPECT_GT(rowsPerFact.value(f.what), 0) << "no shipped file for: " << f.what;
}

// Broken copies of the demo's file.
struct Broken
{
    const char *what;
    const char *element; // the element changed
    const char *key;     // the key changed; empty: the element removed
    const char *value;
    // A part of the line, not all of it. It may name another key than the one changed: raising
    // ImageMinWidth to 9000 is expected to be logged under ImageMaxWidth.
    const char *logged;  // what the log line names
    // Returns true when the break shows as it should. The form differs by case: a null group, a
    // false flag, a window count of 0 for a value out of range, but 6 when the whole window group
    // is gone.
    std::function<bool(B *, const DeviceBaseInfo &, DeviceCapability *)> absent;
};

// Edits the demo's text in place, so that everything except the chosen element stays as shipped
// and a warning can be put down to that one change. Returns nothing when the file does not open or
// the element is not found.
QByteArray breakDemo(const Broken &b)
{
    QFile file(QDir(kDevices).filePath(kDemoFile));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString xml = QString::fromUtf8(file.readAll());
    // The space after the name keeps a longer element name with the same beginning from matching;
    // it also means the element must have at least one attribute on the same line as its name.
    const int start = xml.indexOf(QStringLiteral("<%1 ").arg(QString::fromLatin1(b.element)));
    // Relies on the element closing itself with "/>"; with a separate end tag the cut would run on
    // to the next "/>". If none follows, indexOf gives -1 and end becomes 1, which lies before
    // start and is caught below.
    const int end = xml.indexOf(QStringLiteral("/>"), start) + 2;
    if (start < 0 || end < start)
        return {};
    QString element = xml.mid(start, end - start);
    // The word boundary keeps the key from matching the tail of a longer one. A key that is not
    // there leaves the element unchanged, and the test then misses its expected log line.
    if (*b.key)
        element.replace(QRegularExpression(QStringLiteral("\\b%1=\"[^\"]*\"").arg(QString::fromLatin1(b.key))),
                        QStringLiteral("%1=\"%2\"").arg(QString::fromLatin1(b.key), QString::fromLatin1(b.value)));
    else
        element.clear();
    return xml.replace(start, end - start, element).toUtf8();
}

// Loads each broken copy alone from a folder of its own, then checks both sides of the break: the
// one warning it gives and the answer it leaves.
TEST(BrokenCapabilityFiles, NameFileGroupAndKeyAndLeaveTheFeatureAbsent)
{
    const QList<Broken> cases = {
        {"no window group", "windowProperty", "", "", "lacks groups its pages need: windowProperty (WindowCount)",
         // The built-in answer stays that of a description without the group.
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->getWindowLimitCount(d) == 6; }},
        {"no output resolutions", "OutResolutionParam", "", "", "OutResolutionParam (Resolution)",
         [](B *, const DeviceBaseInfo &, DeviceCapability *c) { return c->getOutResolutionParam() == nullptr; }},
        {"window count out of range", "windowProperty", "WindowCount", "99", "windowProperty.WindowCount 99",
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return b->getWindowLimitCount(d) == 0; }},
        {"an OSD list of no pictures", "OSDProperty", "osdMaxNum", "0", "OSDProperty.osdMaxNum 0",
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return !b->isSupportOsdList(d); }},
        {"a logo list too long", "LogoProperty", "logoListMaxNum", "300", "LogoProperty.logoListMaxNum 300",
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return !b->isSupportLogoList(d); }},
        {"background pictures without a size range", "BkgProperty", "ImageMinWidth", "9000", "BkgProperty.ImageMaxWidth",
         [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return !b->isSupportBkgList(d); }},
        {"an input whose resolutions do not parse", "DVIInput", "ResolutionRefresRate", "1920x1080 at 60",
         "DVIInput.ResolutionRefresRate",
         [](B *, const DeviceBaseInfo &, DeviceCapability *c) {
             // The input object is still there when its resolutions are refused; what pages see is
             // the flag at 0, the same value the shipped files give for a USB drive.
             return c->getInputSource(INPUT_DVI)->getIsSupportResolutionRefix() == 0;
         }},
        {"an input without bandwidth", "HDMIInput", "MaxBandwidth", "0", "HDMIInput.MaxBandwidth 0",
         [](B *, const DeviceBaseInfo &, DeviceCapability *c) {
             return c->getInputSource(INPUT_HDMI)->getIsSupportResolutionRefix() == 0;
         }},
        {"take effects that do not exist", "sendProperty", "SupportTakeEffectType", "0|1|99",
         "sendProperty.SupportTakeEffectType", [](B *b, const DeviceBaseInfo &d, DeviceCapability *) { return !b->isSupportTakeEffect(d); }},
    };
    for (const Broken &c : cases) {
        SCOPED_TRACE(c.what);
        // Removed with its contents at the end of each turn, so the loader sees one file and no
        // case meets the copy of another.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QByteArray xml = breakDemo(c);
        // Stops a case whose element is no longer in the demo's file from going on with an empty
        // copy.
        ASSERT_FALSE(xml.isEmpty());
        QFile out(dir.filePath(QStringLiteral("broken.xml")));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(xml);
        // Closing writes out what is still buffered; the loader opens the file by its path and has
        // to find it complete.
        out.close();
        logcapture::QtMessageCapture capture;
        DeviceCapabilityCollection::deleteInstance();
        DeviceBookModel::getInstance()->loadXmlConfig(dir.path());
        const QStringList lines = capture.warnings().filter(QStringLiteral("broken.xml"));
        // Exactly one line: none would mean the break went unnoticed, and more would mean that one
        // mistake is reported several times over.
        ASSERT_EQ(lines.size(), 1) << capture.warnings().join('\n').toStdString();
        EXPECT_TRUE(lines.first().contains(QString::fromLatin1(c.logged))) << lines.first().toStdString();
        // The identity of the demo's file, which the copies keep because no case changes the root
        // element.
        const DeviceBaseInfo dev = StateModelTest::device(0x7104, QStringLiteral("COM1"), 0, 2.0);
        DeviceCapability *cap = DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(dev);
        ASSERT_NE(cap, nullptr);
        EXPECT_TRUE(c.absent(DeviceBookModel::getInstance(), dev, cap));
    }
    // The shipped folder again, for any test after this one.
    DeviceCapabilityCollection::deleteInstance();
    // shipped() keeps its flag set and would not load again, so without this a later test would be
    // answered from the last broken copy.
    DeviceBookModel::getInstance()->loadXmlConfig(kDevices);
}

} // namespace
