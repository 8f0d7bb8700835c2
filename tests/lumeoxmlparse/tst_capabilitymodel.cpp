// The capability record, its property groups and input-source descriptions.
#include "devicecapability.h"

#include <QMetaProperty>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Reads through the meta-object by name. An unknown name gives an invalid QVariant, so a
// misspelled entry in the table fails instead of passing unnoticed.
QVariant prop(const QObject &o, const char *name)
{
    return o.property(name);
}

} // namespace

TEST(CapabilityModel, DefaultsTable)
{
    struct Case
    {
        // Points at one of the local objects below and does not own it.
        QObject *object;
        const char *name;
        QVariant value;
    };
    DeviceCapability cap;
    sendProperty send;
    outputProperty output;
    presetProperty preset;
    windowProperty window;
    SelfTestCfg selfTest;
    UpgradeProperty upgrade;
    DVIMOSICInput mosaic;
    OPTInput opt;
    HDMIInput hdmi;
    NA na;
    ResolutionParam res;
    OutResolutionParam outRes;
    inputProperty input;
    // The port counts start at -1 and not at 0, because a count of 0 that was set already counts
    // as a port being described.
    const Case cases[] = {
        {&cap, "Version", 4.4},
        {&cap, "ModelID", 0},
        {&cap, "RestoreFactoryTime", 6},
        {&cap, "IsSupportNameSetting", true},
        {&cap, "IsSupportBackupAlone", true},
        {&cap, "SupportDeviceCombine", false},
        {&send, "CoaxialCount", -1},
        {&send, "FibreCount", -1},
        {&send, "NetPortCount", -1},
        {&send, "IsSupportCutControl", true},
        {&send, "TypeOSDImageToBytes", 2},
        {&send, "IsSupportSaveIP", true},
        {&input, "IsSupportAdlumeoced", false},
        {&input, "SupportChinese", true},
        {&output, "MaxWidthValueResolution", 3840},
        {&output, "MinWidthValueResolution", 800},
        {&output, "MaxHeigthValueResolution", 2160},
        {&output, "MinHeigthValueResolution", 600},
        {&output, "defaultWorkMode", 1},
        {&output, "IsOutputSupportDLCVT12", true},
        {&preset, "SupportSplicePresetEffectSLWindowLimit", -1},
        {&window, "WindowMinWidth", 64},
        {&window, "WindowDefaultWidth", 800},
        {&window, "WindowDefaultHeight", 600},
        {&window, "IsRadio", true},
        {&selfTest, "IsSupportTestProperty", true},
        {&selfTest, "Spacing", 4},
        {&selfTest, "Brightness", 2},
        {&selfTest, "Speed", 2},
        {&selfTest, "IsSupportGrid", false},
        {&upgrade, "SupportUpgrade", true},
        {&mosaic, "DVIMOSCIACMinWidth", 64},
        {&mosaic, "DVIMOSCIACMaxHeight", 8192},
        {&mosaic, "DVIMOSICTotalLimit", QStringLiteral("8192*1080")},
        {&mosaic, "IsConstantDVIMOSCIARange", true},
        {&mosaic, "IsSupportDualDVI", true},
        {&opt, "DVIMOSCIACMaxWidth", 8192},
        {&hdmi, "InputType", -1},
        {&hdmi, "widthStep", 2},
        {&hdmi, "heightStep", 1},
        {&hdmi, "maxWidthResolutionCutModel", 0},
        {&na, "IsSupportSourceSynchronization", true},
        {&res, "hBlankPix", 100},
        {&res, "maxHeightResolution", 1920},
        {&outRes, "minWidthResolution", 600},
        {&outRes, "DLmaxWidthResolution", 7680},
        {&outRes, "dlWidthStep", 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(prop(*c.object, c.name), c.value) << c.object->metaObject()->className() << "." << c.name;

    // Mosaic limits are not keys of the plain inputs.
    EXPECT_EQ(hdmi.metaObject()->indexOfProperty("DVIMOSCIACMinWidth"), -1);
    // The getter can be called on every input, but it gives 0 here because this kind has no such
    // property.
    EXPECT_EQ(hdmi.getDVIMOSCIACMinWidth(), 0);
    // propertyCount includes inherited properties, so QObject's own are taken off. Adding or
    // removing a property in the mosaic class or its bases changes this number.
    EXPECT_EQ(mosaic.metaObject()->propertyCount() - QObject::staticMetaObject.propertyCount(), 34);
    for (int i = 0; i < DeviceCapability::SlotCount; ++i)
        EXPECT_EQ(cap.getSlotObject(DeviceCapability::Slot(i)), nullptr);
}

TEST(CapabilityModel, ModelIdKeepsSixteenBits)
{
    DeviceCapability cap;
    // 65537 is 0x10001, whose low sixteen bits are 1. The setter below wraps in the same way: -1
    // becomes 0xFFFF, that is 65535.
    cap.setProperty("ModelID", 65537);
    EXPECT_EQ(cap.getModelID(), 1);
    cap.setModelID(-1);
    EXPECT_EQ(cap.getModelID(), 65535);
}

TEST(CapabilityModel, PortCountFlags)
{
    sendProperty send;
    EXPECT_FALSE(send.hasNetPort());
    QSignalSpy coaxial(&send, &sendProperty::CoaxialCountChanged);
    QSignalSpy fibre(&send, &sendProperty::FibreCountChanged);
    // Writing by property name must reach the setter, since the flag and the signal depend on it.
    // The other two flags must not move.
    send.setProperty("CoaxialCount", 2);
    EXPECT_TRUE(send.hasCoaxialPort());
    EXPECT_FALSE(send.hasNetPort());
    EXPECT_FALSE(send.hasFibrePort());
    EXPECT_EQ(send.getNetCount(), -1);
    send.setProperty("FibreCount", -1); // unchanged value: still signalled, flag stays false
    EXPECT_EQ(fibre.count(), 1);
    EXPECT_FALSE(send.hasFibrePort());
    send.setProperty("NetPortCount", 0);
    // Zero counts as given; only -1 clears the flag.
    EXPECT_TRUE(send.hasNetPort());
    send.setCoaxialCount(-1);
    EXPECT_FALSE(send.hasCoaxialPort());
    // One signal for the write of 2 and one for the return to -1.
    EXPECT_EQ(coaxial.count(), 2);

    sendProperty copy;
    // QObject cannot be assigned, so the class brings its own operator. It has to carry the flags
    // along with the counts.
    copy = send;
    EXPECT_TRUE(copy.hasNetPort());
    EXPECT_EQ(copy.getNetCount(), 0);
}

TEST(CapabilityModel, ProgramUnits)
{
    struct Case
    {
        const char *content;
        QList<ST_ProgramUnit> units;
    };
    // In the second row "b" has one part and "x#2#3" has three, so both are dropped, while "#"
    // splits into two empty parts and is kept as an empty unit. Only entries with exactly two
    // parts count.
    const Case cases[] = {
        {"A#1|B#2|C", {{"A", "1"}, {"B", "2"}}},
        {"a#1|b|x#2#3|#|d#4", {{"a", "1"}, {"", ""}, {"d", "4"}}},
        {"", {}},
        {"|", {}},
    };
    for (const Case &c : cases) {
        // A new object for each case, because initData adds to the units already there.
        ProgramProperty program;
        program.setContent(QString::fromLatin1(c.content));
        program.initData();
        EXPECT_EQ(program.getProgramUnits(), c.units) << c.content;
    }
    ProgramProperty twice;
    twice.setContent("A#1");
    twice.initData();
    twice.initData();
    EXPECT_EQ(twice.getProgramUnits().size(), 2); // appended, not replaced
}

TEST(CapabilityModel, InputSourceLookupQuirks)
{
    DeviceCapability cap;
    auto *dvi = new DVIInput;
    cap.setSlotObject(DeviceCapability::Slot_DVIInput, dvi);
    EXPECT_EQ(cap.getInputSource(INPUT_DVI), nullptr); // InputType left at -1
    // The type is compared at the time of the lookup, so setting it after the object went into its
    // slot is enough.
    dvi->setInputType(0);
    EXPECT_EQ(cap.getInputSource(INPUT_DVI), dvi);

    auto *hdmi = new HDMIInput;
    auto *hdmi14 = new HDMI14Input;
    hdmi->setInputType(1);
    hdmi14->setInputType(1);
    // HDMI14 goes in first although both claim type 1, so the result below cannot come from the
    // order of insertion.
    cap.setSlotObject(DeviceCapability::Slot_HDMI14Input, hdmi14);
    cap.setSlotObject(DeviceCapability::Slot_HDMIInput, hdmi);
    EXPECT_EQ(cap.getInputSource(INPUT_HDMI), hdmi); // HDMI comes first in the fixed order
    EXPECT_EQ(cap.getInputSource(INPUT_HDMI14), nullptr);
    EXPECT_EQ(cap.getInputSource(INPUT_SDI6G), nullptr);

    // A description naming another kind is found for that kind.
    auto *usb = new USBInput;
    // 12 is the number of INPUT_SDI6G. The lookup trusts this value over the slot, so the USB
    // object answers for SDI6G and no longer for USB.
    usb->setInputType(12);
    cap.setSlotObject(DeviceCapability::Slot_USBInput, usb);
    EXPECT_EQ(cap.getInputSource(INPUT_SDI6G), usb);
    EXPECT_EQ(cap.getInputSource(INPUT_USB), nullptr);
}

TEST(CapabilityModel, VideoSourceTable)
{
    struct Case
    {
        int number, type;
        QMap<int, ST_DeviceUnit> expected;
    };
    // DVI starts at 16. Four inputs of type 0 become four units at 17 to 20 with numbered names;
    // type 1 keeps one unit at 16 with a count of 4. A single input stays at 16 without a number,
    // and type 2 gives nothing.
    const Case cases[] = {
        {4, 0, {{17, {"DVI1", 1, 0}}, {18, {"DVI2", 1, 0}}, {19, {"DVI3", 1, 0}}, {20, {"DVI4", 1, 0}}}},
        {4, 1, {{16, {"DVI", 4, 1}}}},
        {1, 0, {{16, {"DVI", 1, 0}}}},
        {0, 0, {}},
        {3, 2, {}},
    };
    for (const Case &c : cases) {
        DeviceCapability cap;
        auto *dvi = new DVIInput;
        dvi->setNumber(c.number);
        dvi->setType(c.type);
        cap.setSlotObject(DeviceCapability::Slot_DVIInput, dvi);
        cap.initDataForVideoSourceInput();
        // The table's keys are turned into plain integers so that they compare directly with the
        // numbers in the cases.
        QMap<int, ST_DeviceUnit> got;
        const auto table = cap.getVideoSourceTable();
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            got.insert(it.key(), it.value());
        EXPECT_EQ(got, c.expected) << c.number << "/" << c.type;
    }

    // HBase without a USB description, and a count that would run into the next
    // kind's numbers (VGA 0..15 must not reach DVI at 16).
    DeviceCapability cap;
    auto *hbase = new HBaseInput;
    hbase->setNumber(2);
    cap.setSlotObject(DeviceCapability::Slot_HBaseInput, hbase);
    auto *vga = new VGAInput;
    // Of the twenty inputs only VGA1 to VGA15 fit, since number 16 already belongs to DVI.
    vga->setNumber(20);
    cap.setSlotObject(DeviceCapability::Slot_VGAInput, vga);
    auto *dvi = new DVIInput;
    dvi->setNumber(1);
    cap.setSlotObject(DeviceCapability::Slot_DVIInput, dvi);
    // Builds the table from the slots, so all of them must be filled before this call.
    cap.initDataForVideoSourceInput();
    const auto table = cap.getVideoSourceTable();
    EXPECT_EQ(table.value(VideoSouceDealer::enumVideoSource(VideoSouceDealer::HBase + 1)).name, "HBase1");
    EXPECT_EQ(table.value(VideoSouceDealer::enumVideoSource(VideoSouceDealer::HBase + 2)).name, "HBase2");
    EXPECT_EQ(table.value(VideoSouceDealer::enumVideoSource(15)).name, "VGA15");
    EXPECT_EQ(table.value(VideoSouceDealer::DVI).name, "DVI");
    // Two HBase units, fifteen VGA units and the single DVI.
    EXPECT_EQ(table.size(), 2 + 15 + 1);
}

TEST(CapabilityModel, DeepCopyIsIndependent)
{
    // Held by pointer so that it can be destroyed before the copy is examined.
    auto source = std::make_unique<DeviceCapability>();
    source->setVersion(2.2);
    source->setModelID(0x6204);
    source->setName("ZW38");
    auto *mosaic = new DVIMOSICInput;
    mosaic->setInputType(14);
    mosaic->setProperty("DLDefaultPresetResolution", "3840x1080@60");
    source->setSlotObject(DeviceCapability::Slot_DVIMOSICInput, mosaic);
    // The table is separate from the slots: filling the slot above does not add the entry.
    source->InsertInputSource(INPUT_DVI_MOSAIC, mosaic);
    auto *program = new ProgramProperty;
    program->setContent("A#1");
    program->initData();
    source->setSlotObject(DeviceCapability::Slot_ProgramProperty, program);
    auto *send = new sendProperty;
    send->setNetCount(4);
    source->setSlotObject(DeviceCapability::Slot_sendProperty, send);

    DeviceCapability copy;
    auto *stale = new ProgramProperty;
    copy.setSlotObject(DeviceCapability::Slot_ProgramProperty, stale);
    // Becomes null when the object is destroyed, which shows that the assignment frees the group
    // it replaces.
    QPointer<ProgramProperty> staleWatch(stale);
    copy = *source;
    EXPECT_TRUE(staleWatch.isNull()); // the former group was destroyed
    // From here on, a pointer the copy still shared with the source would be dangling.
    source.reset();

    EXPECT_DOUBLE_EQ(copy.getVersion(), 2.2);
    EXPECT_EQ(copy.getModelID(), 0x6204);
    EXPECT_EQ(copy.getName(), "ZW38");
    ASSERT_NE(copy.getDVIMOSICInput(), nullptr);
    EXPECT_EQ(copy.getDVIMOSICInput()->getDLDefaultPresetResolution(), "3840x1080@60");
    EXPECT_EQ(copy.getDVIMOSICInput()->parent(), &copy);
    // The copied table must point at the copy's own mosaic input, not at the source's.
    EXPECT_EQ(copy.getInputSourceTable().value(INPUT_DVI_MOSAIC), copy.getDVIMOSICInput());
    EXPECT_EQ(copy.getInputSource(INPUT_DVI_MOSAIC), copy.getDVIMOSICInput());
    ASSERT_NE(copy.getProgramProperty(), nullptr);
    // Still one unit: parsing the content again on top of the copied list would have made it two.
    EXPECT_EQ(copy.getProgramProperty()->getProgramUnits().size(), 1);
    EXPECT_TRUE(copy.getSendProperty()->hasNetPort());

    // An empty slot in the source empties the target's slot.
    DeviceCapability empty;
    copy = empty;
    EXPECT_EQ(copy.getProgramProperty(), nullptr);
    EXPECT_TRUE(copy.getInputSourceTable().isEmpty());
    const DeviceCapability &same = copy;
    copy = same; // self-assignment changes nothing
    // The default version taken over from the empty record, in place of the 2.2 copied earlier.
    EXPECT_DOUBLE_EQ(copy.getVersion(), 4.4);
}
