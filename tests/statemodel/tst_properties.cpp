// The records' Qt property names are the project file's element names: each record
// offers exactly its elements, in the order the file writes them.
#include <devicescenesdata.h>
#include <globalinfo.h>

#include <QMetaEnum>
#include <QMetaProperty>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace StateModel;

namespace {

// Starting at propertyOffset() leaves out inherited properties such as QObject's objectName, so a
// row lists what the record's own class declares. Meta-object indexes follow declaration order, so
// moving a Q_PROPERTY line changes the result even when no name changes.
QStringList propertyNames(const QObject &record)
{
    const QMetaObject *meta = record.metaObject();
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    return names;
}

} // namespace

// Each row builds a default record and compares its property names as one space-joined string.
// Property names hold no spaces, so a missing, extra, renamed or moved property makes the strings
// differ.
TEST(RecordProperties, NamesAndOrder)
{
    const struct Case
    {
        const char *record;
        // The lambdas return pointers to the derived record, which std::function converts to
        // QObject*. metaObject() is virtual, so the base pointer still leads to the record's own
        // properties.
        std::function<QObject *()> make;
        // Spelling and letter case count: InputSourceType and inputSourceNo stand side by side in
        // one row, and both must match the declarations exactly.
        QString names;
    } cases[] = {
        {"DeviceBaseInfo", [] { return new DeviceBaseInfo; },
         "DevModelID CommPortName LinkPortDescName ConnectID PortCount IsHasChildPort DeviceName IsProtolVersionOK "
         "IsOnlineState ProtolVersion IsVirtualDevice StrCombinDevName IsDeviceSplice"},
        {"EDIDData", [] { return new EDIDData; },
         "framerateCount HTotal VTotal HSyncPluse VSyncPluse HBackPorch VBackPorch sourceActiveWidth "
         "SourceActiveHeigth CheckSum FileSize EDIDData ExportPath ImportPath EDidFileName IsEdidAviable"},
        {"ImageQualityAdjustment", [] { return new ImageQualityAdjustment; },
         "Bright Contrast Sharpness Saturation Hue Gamma RedBright GreenBright BlueBright RedContrast GreenContrast "
         "BlueContrast inputSourceType InputSourceNo SignalGroupNo ColorTemperature"},
        {"SourceData", [] { return new SourceData; },
         "strContent qfontData qcolorData backgroundColor backgroundOpacity textSize textRowDistance textOpacity "
         "scrollType scrollSpeed"},
        {"InputSourceNameData", [] { return new InputSourceNameData; },
         "InputSourceType inputSourceNo unicodeLength rename signaleGroupNo unicode"},
        {"OutputPropertyData", [] { return new OutputPropertyData; },
         "InputSourceType PresetNo Framerate PresetFramerateNo Res_H_Active Res_W_Active EdidFileName exportEdidPath "
         "edidData fielAvaible"},
        {"GlobalInfo", [] { return new GlobalInfo; },
         "IsEnableGenLock iSeletedSource takeEffect channelEffect channelSwitchTime blackTime presetEffect "
         "presetSwitchTime workMode spliceMode autoSavePresetData isOffOSD testLight testSpace testSpeed takeLevel "
         "pgmpvwStatus IsDeviceSplice DeviceSpliceName DrawFrameEnable DrawFrameValue isFollowScene "
         "isFollowScreenBlack outputAudioSelect outputAudioVolume recoverType isVideoOutputMode"},
        {"OSD", [] { return new OSD; },
         "OSDNo Priority OSDFileLength IsAvailable CompletionImageWidth State Red Green Blue IsCanEnableCut "
         "CutImageSize QSSize Location CutSize image"},
        {"ScenesNameData", [] { return new ScenesNameData; },
         "ScenesNo UnicodeLength Rename ImageHeight ImageWide unicode image"},
        {"StitchingWindow", [] { return new StitchingWindow; },
         "WindowNum WindowPriority InputSourceType InputSourceNo locationX locationY windowWidth windowHeight "
         "iBkgEnable Switch HardGroupNo ChangeSourceWindows BorderSwitch BorderWidth InBorderWidth BorderHeigth "
         "IsOutBorder BorderColor InBorderColor ScaleModel rotationEffect Opacity Lock signalGroupNo maskSwitch "
         "windowDisplayModel isShapedWindowEnable ShapedWindowID IsShowShadow ShadowXValue ShadowYValue "
         "ShadowOpacity ShadowBlurWidth ShadowColor ShadowWidth ShadowHeight cutEnable cutXValue cutYValue "
         "BkgBValue BkgGValue BkgRValue BkgThreshold ForeBkgThreshold"},
        {"ImageFileData", [] { return new ImageFileData; },
         "imageIndex imageSize imageSizeWidth imageSizeHeight bIsAvailable imageByteData imageFileLength "
         "iCompletionImageWidth imageType cutoutColor textDirection imageGrayRgb checkCode name"},
        {"ImageControlData", [] { return new ImageControlData; },
         "osdSwitch cropSwitch osdNo osdPriority imageSource imageNo osdType keyMode scrollType scrollSpeed colorBri "
         "colorMin colorMax startX startY startCropX startCropY cropWidth cropHeight Opaqueness backgroundColor "
         "backgroundOpacity textSize textRowDistance textOpacity"},
        {"DeviceScenesData", [] { return new DeviceScenesData; },
         "ScenesCondition ScenesDataLength ScenesPriority ScenesNo IsAvailable sourceCount windowImageQualityNo "
         "AuxFollowPreset"},
        {"TeleprompterInfo", [] { return new TeleprompterInfo; },
         "IsSwitch getiWindowNumber iCardNo getiWindowPriority getiInputSourceCode getWindowStartX getWindowStartY "
         "getWindowWidth WindowHeight followPresetChange isAuxCutOpen auxCutStartX auxCutStartY auxCutWidth "
         "auxCutHeight auxZoom auxSplice"},
        {"t3DInfo", [] { return new t3DInfo; },
         "rightEyePosition rightEyePosition_bottom signalDelayTime t3DSwitch thirdEmitter sourceType eyeFirst"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and c.record tells
    // which row failed.
    for (const Case &c : cases) {
        // The record has no parent, so the smart pointer is its owner and deletes it through
        // QObject's virtual destructor after each row.
        std::unique_ptr<QObject> record(c.make());
        EXPECT_EQ(propertyNames(*record).join(QLatin1Char(' ')), c.names) << c.record;
    }

    // The flag lists travel through their properties.
    GlobalInfo global;
    // The results of both setProperty calls are not looked at. The getter comparisons show that
    // the value arrived, and that property and getter work on the same field.
    global.setProperty("isFollowScene", QVariant::fromValue(QList<bool>{true, false}));
    EXPECT_EQ(global.getFollowScene(), QList<bool>({true, false}));
    global.setProperty("channelSwitchTime", 0.1f);
    // 0.1f widened to double is about 0.10000000149, so a comparison with plain 0.1 would fail.
    // The expected value goes through float in the same way.
    EXPECT_EQ(global.getChannelSwitchTime(), double(0.1f));
}

// The AUX zoom is the state library's own enumeration, known to the meta-object system,
// so the project file names its values.
TEST(RecordProperties, AuxZoomIsARegisteredEnumerationOfTheStateLibrary)
{
    // fromType() compiles only for an enumeration registered with the meta-object system. The
    // scope checked below shows that it is registered in the namespace rather than in a record
    // class.
    const QMetaEnum zoom = QMetaEnum::fromType<StateModel::AuxZoom>();
    ASSERT_TRUE(zoom.isValid());
    EXPECT_STREQ(zoom.scope(), "StateModel");
    EXPECT_EQ(zoom.keyCount(), 2);
    // value() takes a key's position, not its number, so these two lines also fix the order of the
    // keys.
    EXPECT_EQ(zoom.value(0), 0);
    EXPECT_EQ(zoom.value(1), 1);
    EXPECT_EQ(StateModel::AUX_ZOOM_FULL_SCREEN, 0);
    EXPECT_EQ(StateModel::AUX_ZOOM_EQUAL_PROPORTION, 1);

    TeleprompterInfo aux;
    const QMetaObject *meta = aux.metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty("auxZoom"));
    ASSERT_TRUE(property.isEnumType());
    // The property must refer to the same namespace-level enumeration, not to a look-alike
    // declared inside the record.
    EXPECT_STREQ(property.enumerator().scope(), "StateModel");
    EXPECT_EQ(aux.getAuxZoom(), StateModel::AUX_ZOOM_FULL_SCREEN);
    // write() accepts a plain integer for an enumeration property and returns false when it cannot
    // store it. Writing 1 must then show up both as the enumerator in the getter and as the number
    // 1 when read back.
    ASSERT_TRUE(property.write(&aux, 1));
    EXPECT_EQ(aux.getAuxZoom(), StateModel::AUX_ZOOM_EQUAL_PROPORTION);
    EXPECT_EQ(property.read(&aux).toInt(), 1);
}
