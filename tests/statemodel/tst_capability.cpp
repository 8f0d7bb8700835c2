// The capability queries: every forwarding query's field and fixed answer, the
// predicates, the queries with logic of their own and the version tolerance.
#include "statemodelfixture.h"

#include <functional>

using namespace StateModel;
using namespace StateModelTest;

namespace {

// Checks the registry's capability queries against descriptions written in the test itself. One
// table drives the main check twice over: fullDescription turns its rows into a Capability that
// resetModels loads, and the first test then asks each row's query and compares the answer with
// the same row. The next two tests load small descriptions of their own, for parts that are absent
// and for values that are split or parsed. The last test loads nothing and looks at predicates
// that judge a device by its model id or protocol version. Tests that need a description must load
// it before they ask.
struct QueryRow
{
    // The query's name as text, filled in by Q. All rows run through the same three EXPECT lines,
    // so without this name in the trace a failure would not tell which query was wrong.
    const char *name;
    // Calls the query on a registry and a device. The answer is wrapped in a QVariant so that
    // queries returning bool, int or QString fit into one table and one comparison.
    std::function<QVariant(DeviceBookModel *, const DeviceBaseInfo &)> ask;
    // Also the key by which fullDescription groups rows: rows naming the same element end up as
    // fields of one element.
    const char *element; // empty: an attribute of the description itself
    // Must be unique within its element, because fullDescription appends without looking for
    // duplicates and a repeated pair would be written twice. The same field name may recur under
    // another element: ImageMaxPixel stands under OSDProperty, LogoProperty and BkgProperty, each
    // read by a different query.
    const char *field;
    // The value as text, as it goes into the description. The query has to give it back in its own
    // type, so "4242" here is paired with the number 4242 in described.
    const char *written;
    // The answer when the field is present. It differs from without in each row, so a query that
    // ignored its field and gave the fixed answer could not pass. That is why queries whose fixed
    // answer is true have "false" written.
    QVariant described;
    // The answer when no description applies to the device. It is checked twice, for a version out
    // of reach and for another model.
    QVariant without;
};

// Builds a row from one bare method name: #query makes the text for the trace and r->query(d)
// makes the call, so the two cannot drift apart and an unknown method name does not compile. For
// example, the getPresetLimit row is named "getPresetLimit", calls r->getPresetLimit(d), and
// expects 42 with "PresetCount" written as "42" and 16 without. An argument containing a comma
// must keep it inside parentheses, or the preprocessor splits it.
#define Q(query, element, field, written, described, without) \
    QueryRow{#query, [](DeviceBookModel *r, const DeviceBaseInfo &d) { return QVariant(r->query(d)); }, element, \
             field, written, described, without}

// Field names, written values and the answers without a description, from the
// capability query tables. Counts the loader checks get values within their range.
const QList<QueryRow> &queryRows()
{
    // Built once, on the first call, and shared afterwards, so the description that is loaded and
    // the answers that are expected come from the same rows. The element and field strings are
    // lookup keys, not prose: changing a spelling changes which field is written, and the query
    // then no longer finds its value. A new row needs a written value whose answer differs from
    // the fixed one.
    static const QList<QueryRow> rows = {
        Q(isSupportInputSyncButton, "sendProperty", "IsSupportInputSync", "true", QVariant(true), QVariant(false)),
        Q(isSupportXR, "sendProperty", "IsSupportXR", "true", QVariant(true), QVariant(false)),
        Q(isSupport3D, "sendProperty", "IsSupport3D", "true", QVariant(true), QVariant(false)),
        Q(isSupportShadowPreferred, "sendProperty", "IsSupportShadowPreferred", "true", QVariant(true), QVariant(false)),
        Q(isSupportCustom, "sendProperty", "IsSupportCustom", "true", QVariant(true), QVariant(false)),
        Q(isSupportSaveIP, "sendProperty", "IsSupportSaveIP", "true", QVariant(true), QVariant(false)),
        Q(isSupportModeSwitch, "sendProperty", "IsSupportModeSwitch", "true", QVariant(true), QVariant(false)),
        Q(isSupportTakeControlManually, "sendProperty", "IsSupportTakeControlManually", "true", QVariant(true), QVariant(false)),
        Q(isSupportCutControl, "sendProperty", "IsSupportCutControl", "true", QVariant(true), QVariant(false)),
        Q(isSupportTakeControlSuspend, "sendProperty", "IsSupportTakeControlSuspend", "true", QVariant(true), QVariant(false)),
        Q(isSupportCutInputEffect, "sendProperty", "IsCutInputEffect", "true", QVariant(true), QVariant(false)),
        Q(isSupportTakeEffect, "sendProperty", "IsSupportTakeEffect", "true", QVariant(true), QVariant(false)),
        Q(isSupportBlackTime, "sendProperty", "IsSupportBlackTime", "true", QVariant(true), QVariant(false)),
        Q(getImageToBytesType, "sendProperty", "TypeOSDImageToBytes", "4242", QVariant(4242), QVariant(1)),
        Q(isSupportHeavyLoad, "sendProperty", "IsSupportHeavyLoad", "true", QVariant(true), QVariant(false)),
        Q(customSize, "sendProperty", "CustomLogoSize", "a|b", QVariant(QStringLiteral("a|b")), QVariant(QString())),
        Q(getFirewareItems, "sendProperty", "SupportFirewareItems", "a|b", QVariant(QStringLiteral("a|b")), QVariant(QString())),
        Q(isSupportInputSourceRename, "inputProperty", "SupportRename", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputSourceHotback, "inputProperty", "IsSupportHotBack", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputImageQuality, "inputProperty", "IsSupportImageQuality", "true", QVariant(true), QVariant(false)),
        Q(isSupportExternSource, "inputProperty", "IsSupportExternSource", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputAdvanced, "inputProperty", "IsSupportAdlumeoced", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputRGBColorRange, "inputProperty", "IsSupportRGBColorRange", "true", QVariant(true), QVariant(false)),
        Q(isOnlySupportInputRGBColorRange, "inputProperty", "IsOnlySupportRGBColorRange", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputTotalPointLimit, "inputProperty", "SupportInputTotalPointLimit", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputRadio, "inputProperty", "IsSupportInputRadio", "true", QVariant(true), QVariant(false)),
        Q(isSupportDVICombine, "inputProperty", "IsSupportDVICombine", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputEdidExportImport, "inputProperty", "IsSupportEDIDExportImport", "true", QVariant(true), QVariant(false)),
        Q(isSupportSignalCombine, "inputProperty", "SupportSignalCombine", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputBrightRGB, "inputProperty", "IsSupportBrightRGB", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputContrastRGB, "inputProperty", "IsSupportContrastRGB", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputGamma, "inputProperty", "IsSupportGamma", "true", QVariant(true), QVariant(false)),
        Q(isNotSupportInputHue, "inputProperty", "NotSupportHue", "true", QVariant(true), QVariant(false)),
        Q(isSupportCVT12, "inputProperty", "IsSupportCVT12", "true", QVariant(true), QVariant(false)),
        Q(isSupportNewCodeRename, "inputProperty", "SupportNewCodeRename", "true", QVariant(true), QVariant(false)),
        Q(isSupportChineseChar, "inputProperty", "SupportChinese", "true", QVariant(true), QVariant(false)),
        Q(getPgmPvwEdit, "outputProperty", "isPgmPvwEdit", "4242", QVariant(4242), QVariant(0)),
        Q(getDefaultWorkMode, "outputProperty", "defaultWorkMode", "4242", QVariant(4242), QVariant(1)),
        Q(isClearPresetDataOnSoft, "outputProperty", "ClearPresetData", "false", QVariant(false), QVariant(true)),
        Q(isChangedWithScreenSize, "outputProperty", "IsChangeWithScreenSize", "true", QVariant(true), QVariant(false)),
        Q(isSupportAoi, "outputProperty", "supportAoi", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputImgQuality, "outputProperty", "IsSupportImageQuality", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputEdidExport, "outputProperty", "IsSupportEDIDExport", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputAudioWid, "outputProperty", "IsOutputSupportAudioWindow", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputAudio, "outputProperty", "IsSupportOutputAudio", "true", QVariant(true), QVariant(false)),
        Q(isSupportPgmPvwFerrze, "outputProperty", "IsSupportPgmPvwFreeze", "true", QVariant(true), QVariant(false)),
        Q(maxWidthValueResolution, "outputProperty", "MaxWidthValueResolution", "4242", QVariant(4242), QVariant(3840)),
        Q(minWidthValueResolution, "outputProperty", "MinWidthValueResolution", "4242", QVariant(4242), QVariant(800)),
        Q(maxHeigthValueResolution, "outputProperty", "MaxHeigthValueResolution", "4242", QVariant(4242), QVariant(2160)),
        Q(minHeigthValueResolution, "outputProperty", "MinHeigthValueResolution", "4242", QVariant(4242), QVariant(600)),
        Q(isSupportScreenStructSettings, "outputProperty", "SupportScreenStructSettings", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutpuSingleDoubleModel, "outputProperty", "IsSupportSingleDoubleModel", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputValidAreaSet, "outputProperty", "SupportOutputValidAreaSet", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputOutputScreenShow, "outputProperty", "IsSupportOutputScreenShow", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputOutputRateSet, "outputProperty", "IsOnlySupportOutputRate", "true", QVariant(true), QVariant(false)),
        Q(isSupportPresetOutputRateSet, "outputProperty", "IsSupportPresetOutputRate", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputOutputResolutionSet, "outputProperty", "IsSupportOutputResolutionSet", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputTimingSettings, "outputProperty", "SupportTimingSettings", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputDrawFrame, "outputProperty", "SupportDrawFrame", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputMapping, "outputProperty", "SupportOutMapping", "true", QVariant(true), QVariant(false)),
        Q(isSupportHDRsetting, "outputProperty", "SupportHDRsetting", "true", QVariant(true), QVariant(false)),
        Q(isSupportNewHDRsetting, "outputProperty", "SupportNewHDRsetting", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputTotalPointLimit, "outputProperty", "SupportOutputTotalPointLimit", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputOutputPresetCustom, "outputProperty", "IsSupportOutputPresetCustom", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputSwtitch, "outputProperty", "OutputSwitch", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputContrastRGB, "outputProperty", "SupportRename", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputBrightRGB, "outputProperty", "IsSupportBrightRGB", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputGamma, "outputProperty", "IsSupportGamma", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputCVT12, "outputProperty", "IsOutputSupportCVT12", "true", QVariant(true), QVariant(false)),
        Q(isSupportOutputDLCVT12, "outputProperty", "IsOutputSupportDLCVT12", "true", QVariant(true), QVariant(false)),
        Q(isSupportPresetPlay, "presetProperty", "IsSupportAutoPlay", "true", QVariant(true), QVariant(false)),
        Q(isSupportPGMEdit, "presetProperty", "IsSupportPgmEdit", "true", QVariant(true), QVariant(false)),
        Q(isSupportSplittingPGMEdit, "presetProperty", "IsSupportSplittingPgmEdit", "true", QVariant(true), QVariant(false)),
        Q(isSupportSenceName, "presetProperty", "IsSupportSenceName", "false", QVariant(false), QVariant(true)),
        Q(isSupportLoadPreset, "presetProperty", "SupportLoadPreset", "true", QVariant(true), QVariant(false)),
        Q(isSupportSavePreset, "presetProperty", "SupportSavePreset", "true", QVariant(true), QVariant(false)),
        Q(isSupportPresetHighLight, "presetProperty", "SupportItermHighLight", "true", QVariant(true), QVariant(false)),
        Q(isSupportPVWPresetEffect, "presetProperty", "IsSupportPVWPresetEffect", "true", QVariant(true), QVariant(false)),
        Q(isSupportPGMPresetEffect, "presetProperty", "IsSupportPGMPresetEffect", "true", QVariant(true), QVariant(false)),
        Q(isSupportPresetExport, "presetProperty", "IsSupportPresetExport", "true", QVariant(true), QVariant(false)),
        Q(isSupportPresetImport, "presetProperty", "IsSupportPresetImport", "true", QVariant(true), QVariant(false)),
        Q(iSupportSplicePresetEffectSLWindowLimit, "presetProperty", "SupportSplicePresetEffectSLWindowLimit", "4242", QVariant(4242), QVariant(0)),
        Q(iSupportSplicePresetEffectDLWindowLimit, "presetProperty", "SupportSplicePresetEffectDLWindowLimit", "4242", QVariant(4242), QVariant(0)),
        Q(iSupportSplicePresetEffectBKGLimit, "presetProperty", "SupportSplicePresetEffectBKGLimit", "4242", QVariant(4242), QVariant(0)),
        Q(isSupportSplicePresetEffect, "presetProperty", "IsSupportSplicePresetEffect", "true", QVariant(true), QVariant(false)),
        Q(isSupportCopyPreset, "presetProperty", "SupportCopyPreset", "true", QVariant(true), QVariant(false)),
        Q(getPresetLimit, "presetProperty", "PresetCount", "42", QVariant(42), QVariant(16)),
        Q(isSupportWindowMask, "windowProperty", "windowMask", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowBorder, "windowProperty", "IsBorder", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowImgCut, "windowProperty", "imgCut", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowImgQuality, "windowProperty", "IsImageQuality", "true", QVariant(true), QVariant(false)),
        Q(isSupportFlipHorizontalVertical, "windowProperty", "IsFlipHorizontalVertical", "true", QVariant(true), QVariant(false)),
        Q(isSupportReverseColor, "windowProperty", "IsMonochromaInvertColor", "true", QVariant(true), QVariant(false)),
        Q(isSupportSetBkg, "windowProperty", "IsBKGEnable", "true", QVariant(true), QVariant(false)),
        Q(isSupportTransparent, "windowProperty", "IsTransparent", "true", QVariant(true), QVariant(false)),
        Q(isOnlySupportTransparent, "windowProperty", "IsOnlyTransparent", "true", QVariant(true), QVariant(false)),
        Q(isNeedRestrictAInputWindows, "windowProperty", "IsNeedRestrictAInputWindows", "true", QVariant(true), QVariant(false)),
        Q(isRestrictAInputWindowCount, "windowProperty", "IsRestrictAInputWindowCounts", "true", QVariant(true), QVariant(false)),
        Q(isSupportAInputWindowCount, "windowProperty", "IsSupportAInputWindows", "4242", QVariant(4242), QVariant(0)),
        Q(isSupportWindowAdvance, "windowProperty", "IsAdvance", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowRadio, "windowProperty", "IsRadio", "true", QVariant(true), QVariant(false)),
        Q(isSupportSpecialWidow, "windowProperty", "SpecialShaped", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowShadow, "windowProperty", "IsShadow", "true", QVariant(true), QVariant(false)),
        Q(isSupportAnyPositionWindow, "windowProperty", "AnyPositionWindow", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowClone, "windowProperty", "IsClone", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowLeftMirror, "windowProperty", "IsLeftMirror", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowRightMirror, "windowProperty", "IsRightMirror", "true", QVariant(true), QVariant(false)),
        Q(getSupportCloneWindowCount, "windowProperty", "windowCountOfClone", "42", QVariant(42), QVariant(0)),
        Q(isSupportWindowSwap, "windowProperty", "IsSupportWindowSwap", "true", QVariant(true), QVariant(false)),
        Q(isSupportInputCutWindowMinWidth, "windowProperty", "IsSupportInputCutWindowMinWidth", "true", QVariant(true), QVariant(false)),
        Q(isSupportSendSwitchSignalInfo, "windowProperty", "isSupportSendSwitchSignal", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowContrastRGB, "windowProperty", "SupportRename", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowBrightRGB, "windowProperty", "IsSupportBrightRGB", "true", QVariant(true), QVariant(false)),
        Q(isSupportWindowGamma, "windowProperty", "IsSupportGamma", "true", QVariant(true), QVariant(false)),
        Q(getWindowLimitCount, "windowProperty", "WindowCount", "42", QVariant(42), QVariant(6)),
        Q(isThisDevIsSuppotyOSD, "OSDProperty", "SuppotyOSD", "false", QVariant(false), QVariant(true)),
        Q(isThisDevIsSupportNewOSD, "OSDProperty", "SupportNewOSD", "false", QVariant(false), QVariant(true)),
        Q(isSupportOsdList, "OSDProperty", "SupportOsdList", "true", QVariant(true), QVariant(false)),
        Q(isSupportOsdListMaxNum, "OSDProperty", "osdMaxNum", "42", QVariant(42), QVariant(0)),
        Q(isSupportOsdCrop, "OSDProperty", "IsSupportCrop", "true", QVariant(true), QVariant(false)),
        Q(isSupportOsdARGBimageText, "OSDProperty", "SupportOSDARGBtext", "true", QVariant(true), QVariant(false)),
        Q(getOsdImageMaxPixel, "OSDProperty", "ImageMaxPixel", "4242", QVariant(4242), QVariant(8847360)),
        Q(getOsdCutImageMaxPixel, "OSDProperty", "ImageCutMaxPixel", "4242", QVariant(4242), QVariant(8847360)),
        Q(isSupportOsdImgeEdit, "OSDProperty", "isSupportImgeEdit", "true", QVariant(true), QVariant(false)),
        Q(getOsdLimitCount, "OSDProperty", "OSDTotalCount", "4242", QVariant(4242), QVariant(1)),
        Q(isSupportTelePrompter, "TemplateProperty", "IsSupport", "true", QVariant(true), QVariant(false)),
        Q(isSupportNewAUX, "TemplateProperty", "SupportNewAUX", "true", QVariant(true), QVariant(false)),
        Q(isSupportNewAUXSupportBlackScreen, "TemplateProperty", "SupportBlackScreen", "true", QVariant(true), QVariant(false)),
        Q(isSupportNewAUXSupportZoomScaling, "TemplateProperty", "SupportZoomScaling", "true", QVariant(true), QVariant(false)),
        Q(isSupportSpecialBY5TelePrompter, "TemplateProperty", "BY5specialFunction", "true", QVariant(true), QVariant(false)),
        Q(getSupportAuxCount, "TemplateProperty", "Number", "4242", QVariant(4242), QVariant(1)),
        Q(isSupportAuxEnabel, "TemplateProperty", "SupportAUXenable", "false", QVariant(false), QVariant(true)),
        Q(isRestorFactoryNeedRestart, "SystemProperty", "IsRestorFactoryNeedRestart", "true", QVariant(true), QVariant(false)),
        Q(isRestoreFactorySaveIP, "SystemProperty", "RestoreFactorySaveIP", "true", QVariant(true), QVariant(false)),
        Q(isSupportByPass, "SystemProperty", "SupportByPass", "true", QVariant(true), QVariant(false)),
        Q(isSupportDeviceBackup, "SystemProperty", "SupportDeviceBackUp", "true", QVariant(true), QVariant(false)),
        Q(isSupportSplittingCutMode, "SystemProperty", "supportSplittingCutMode", "true", QVariant(true), QVariant(false)),
        Q(isSupportNetWorkSet, "SystemProperty", "SupportNetWorkSet", "true", QVariant(true), QVariant(false)),
        Q(isSupportNewNetWorkSet, "SystemProperty", "SupportNewNetWorkSet", "true", QVariant(true), QVariant(false)),
        Q(isSupportFactoryReset, "SystemProperty", "SupportFactoryReset", "true", QVariant(true), QVariant(false)),
        Q(isSupportDeviceCheck, "SystemProperty", "SupportDeviceCkeck", "true", QVariant(true), QVariant(false)),
        Q(isSupportLogo, "LogoProperty", "SuppotyLogo", "true", QVariant(true), QVariant(false)),
        Q(isSupportLogoList, "LogoProperty", "SupportLogoList", "true", QVariant(true), QVariant(false)),
        Q(isSupportLogoListMaxNum, "LogoProperty", "logoListMaxNum", "42", QVariant(42), QVariant(0)),
        Q(getLogoImageMaxPixel, "LogoProperty", "ImageMaxPixel", "4242", QVariant(4242), QVariant(8847360)),
        Q(isSupportText, "TextProperty", "SuppotyText", "true", QVariant(true), QVariant(false)),
        Q(isSupportTextList, "TextProperty", "SupportTextList", "true", QVariant(true), QVariant(false)),
        Q(isSupportTextListMaxNum, "TextProperty", "textListMaxNum", "42", QVariant(42), QVariant(0)),
        Q(isSupportBkg, "BkgProperty", "SuppotyBkg", "true", QVariant(true), QVariant(false)),
        Q(isSupportSplicingBkgPGMCapture, "BkgProperty", "SupportSplicingBkgPGMCapture", "true", QVariant(true), QVariant(false)),
        Q(isSupportBkgPGMCapture, "BkgProperty", "SupportBkgPGMCapture", "true", QVariant(true), QVariant(false)),
        Q(isSupportBkgCapture, "BkgProperty", "SupportBkgCapture", "true", QVariant(true), QVariant(false)),
        Q(isSupportBkgList, "BkgProperty", "SupportbkgList", "true", QVariant(true), QVariant(false)),
        Q(isSupportBkgListMaxNum, "BkgProperty", "ListMaxNum", "42", QVariant(42), QVariant(0)),
        Q(getBkgImageMaxPixel, "BkgProperty", "ImageMaxPixel", "4242", QVariant(4242), QVariant(8847360)),
        Q(isSupportMvr, "MvrProperty", "SupportMvr", "true", QVariant(true), QVariant(false)),
        Q(isSupportMvrPlay, "MvrProperty", "SupportPlay", "true", QVariant(true), QVariant(false)),
        Q(getMvrPlayPath, "MvrProperty", "PlayPath", "a|b", QVariant(QStringLiteral("a|b")), QVariant(QString())),
        Q(isSupportSvl, "SvlProperty", "SupportSvl", "true", QVariant(true), QVariant(false)),
        Q(isSupportSelfTest, "SelfTestScreen", "IsSupportTestProperty", "true", QVariant(true), QVariant(false)),
        Q(isSupportUpgrade, "UpgradeProperty", "SupportUpgrade", "true", QVariant(true), QVariant(false)),
        Q(isSupportArmUpgrade, "UpgradeProperty", "SupportArmUpgrade", "true", QVariant(true), QVariant(false)),
        Q(hardwareUpdatePackageDescUrl, "UpgradeProperty", "HardWareUpdatePackageDescUrl", "a|b", QVariant(QStringLiteral("a|b")), QVariant(QString())),
        Q(isSupportDeviceCombine, "", "SupportDeviceCombine", "true", QVariant(true), QVariant(false)),
        Q(isSupportDeviceOneControlOver, "", "SupportDeviceOneControlOver", "true", QVariant(true), QVariant(false)),
        Q(isSupportDecimalFrame, "", "IsSupportDecimalFrame", "true", QVariant(true), QVariant(false)),
        Q(isSupportSetLanguage, "", "IsSupportSetLanguage", "true", QVariant(true), QVariant(false)),
    };
    // The reference stays valid for the rest of the run because the list is a function static, so
    // callers can loop over it without copying.
    return rows;
}

// Folds the flat table into a single description holding each row's field, so one load serves all
// the queries. A row added to the table is written and checked without any change here.
Capability fullDescription()
{
    // Collects the fields per element first, because rows of one element should become one element
    // with many fields rather than many elements with one field each. The map hands elements back
    // in key order, not table order; within an element the fields keep the order of the table.
    QMap<QString, QList<QPair<QString, QString>>> elements;
    // operator[] creates an empty list the first time an element turns up, so no separate insert
    // is needed. IsSupportPgmEdit and PresetCount, for instance, both land in the list under
    // "presetProperty".
    for (const QueryRow &row : queryRows())
        elements[QLatin1String(row.element)].append({QLatin1String(row.field), QLatin1String(row.written)});
    // Version 2.0 and model 0x6204 are what the devices in the first test are measured against;
    // changing either here means changing those devices too. The trailing empty list takes the
    // elements appended below.
    Capability c{QStringLiteral("2.0"), 0x6204, QStringLiteral("ZW38"), 2, {}};
    // One append per distinct element. The group with the empty key goes in like the others and
    // carries the attributes of the description itself, such as SupportDeviceCombine.
    for (auto it = elements.cbegin(); it != elements.cend(); ++it)
        c.elements.append({it.key(), it.value()});
    return c;
}

} // namespace

// Asks each query three times: for a device the description covers, for one whose version is
// slightly too far off, and for one of another model. The last two must both fall back to the
// fixed answer, which shows that model and version each count on their own.
TEST(CapabilityQueries, EveryFieldAndItsAnswerWithoutDescription)
{
    // Loads this one description, so an answer that differs from the fixed one has to come from a
    // row of the table.
    resetModels({fullDescription()});
    // Taken after resetModels, so the test does not rely on an earlier pointer remaining good
    // across the reset.
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    // The last argument is the protocol version. The description says 2.0, and 2.0004 is expected
    // to count as the same version: a difference of 0.0004 is within the tolerance.
    const DeviceBaseInfo within = device(0x6204, QStringLiteral("p"), 0, 2.0004);
    // 0.0011 above the described 2.0, which must already be too far. Together with the device
    // above this places the upper limit of the tolerance somewhere between 0.0004 and 0.0011.
    const DeviceBaseInfo beyond = device(0x6204, QStringLiteral("p"), 0, 2.0011);
    // The version matches exactly here and the model id alone differs, so a fallback for this
    // device can be put down to the model.
    const DeviceBaseInfo otherModel = device(0x6205, QStringLiteral("p"), 0, 2.0);
    // ASSERT rather than EXPECT, because the loop below makes sense only if the lookup itself
    // works. If it did not, nearly two hundred rows would fail for one and the same cause.
    ASSERT_NE(registry->getDeviceXmlConfigInfo(within), nullptr);
    // A null result is how the lookup reports that no description applies. The queries in the loop
    // are then called with this same device, so they have to cope with that null themselves.
    ASSERT_EQ(registry->getDeviceXmlConfigInfo(beyond), nullptr);
    for (const QueryRow &row : queryRows()) {
        // Lives until the end of this pass of the loop, so a failure below is reported with the
        // name of its own row and not with those of earlier ones.
        SCOPED_TRACE(row.name);
        // For getPresetLimit the three checks in this loop expect 42, 16 and 16: the written value
        // for the covered device, then the fixed answer twice.
        EXPECT_EQ(row.ask(registry, within), row.described);
        EXPECT_EQ(row.ask(registry, beyond), row.without);
        EXPECT_EQ(row.ask(registry, otherModel), row.without);
    }
}

// The other way to lack a value: a description is found for the device, but the element a query
// reads is not in it. The answers must be the same fixed ones as when there is no description at
// all, so a query has to allow for a missing part as well as a missing description.
TEST(CapabilityQueries, AnAbsentPartGivesTheFixedAnswer)
{
    // A description with a self-test part only.
    resetModels({Capability{QStringLiteral("2.0"), 0x6204, QStringLiteral("ZW38"), 2,
                            {{QStringLiteral("SelfTestScreen"), {{QStringLiteral("IsSupportTestProperty"), QStringLiteral("true")}}}}}});
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    // No version is given, so the helper's default applies. The self-test answer just below shows
    // that this default matches the description's 2.0.
    const DeviceBaseInfo dev = device(0x6204, QStringLiteral("p"));
    // Must hold for the rest to mean anything. The fixed answer of this query is false, so true
    // proves the description was found; otherwise the checks below would merely repeat the case
    // without a description.
    EXPECT_TRUE(registry->isSupportSelfTest(dev));
    EXPECT_FALSE(registry->isSupportHeavyLoad(dev));
    // 16 here, and 6 and 1 in the next two lines, are the same numbers as in the last column of
    // the table.
    EXPECT_EQ(registry->getPresetLimit(dev), 16);
    EXPECT_EQ(registry->getWindowLimitCount(dev), 6);
    EXPECT_EQ(registry->getOsdLimitCount(dev), 1);
    // A list query whose element is absent gives a list with no items. That is not the same as a
    // field that is present but empty, which the next test expects to give one empty item.
    EXPECT_TRUE(registry->getSingleLinkSpliceModleIterms(dev).isEmpty());
    EXPECT_TRUE(registry->getSupportPresetFunctions(dev).isEmpty());
    // Filled by reference in the order greatest height, least height, greatest width, least width,
    // which is not the order the method names suggest. They start at 0, a value none of the
    // expected answers contains, so a number the first call left unset would show.
    int maxH = 0, minH = 0, maxW = 0, minW = 0;
    registry->getLogoImageMaxMinWidthHeight(dev, maxH, minH, maxW, minW);
    EXPECT_EQ(QList<int>({maxH, minH, maxW, minW}), QList<int>({512, 64, 512, 64}));
    // The variables still hold 512 and 64 from the logo call. The expected maxima of 8192 show
    // that this call wrote its own limits and that images of the two kinds have different fixed
    // sizes.
    registry->getOsdImageMaxMinWidthHeight(dev, maxH, minH, maxW, minW);
    EXPECT_EQ(QList<int>({maxH, minH, maxW, minW}), QList<int>({8192, 64, 8192, 64}));
}

// Covers answers that are more than one stored value: text split at "|", numbers parsed from such
// a text, and four limits returned together. The input includes the awkward cases, namely an empty
// item in the middle, an empty field and an item that is not a number.
TEST(CapabilityQueries, ListsAndImageSizes)
{
    resetModels({Capability{
        QStringLiteral("2.0"), 0x6204, QStringLiteral("ZW38"), 2,
        {{QStringLiteral("outputProperty"),
          {{QStringLiteral("singleLinkSpliceModleIterms"), QStringLiteral("one|two")},
           {QStringLiteral("dualLinkTakeModleIterms"), QStringLiteral("one||two")},
           {QStringLiteral("singleLinkTakeModleIterms"), QString()}}},
         {QStringLiteral("presetProperty"), {{QStringLiteral("IsSupportPresetFunctions"), QStringLiteral("1|2|x")}}},
         {QStringLiteral("BkgProperty"),
          {{QStringLiteral("ImageMaxHeight"), QStringLiteral("100")},
           {QStringLiteral("ImageMinHeight"), QStringLiteral("10")},
           {QStringLiteral("ImageMaxWidth"), QStringLiteral("200")},
           {QStringLiteral("ImageMinWidth"), QStringLiteral("20")}}}}}});
    DeviceBookModel *registry = DeviceBookModel::getInstance();
    const DeviceBaseInfo dev = device(0x6204, QStringLiteral("p"));
    // The plain case: "one|two" is cut at the bar into two items.
    EXPECT_EQ(registry->getSingleLinkSpliceModleIterms(dev), QStringList({"one", "two"}));
    // "one||two" keeps the empty item between the two bars, giving three items. Dropping empty
    // items would move "two" from position 2 to position 1, which matters to code that goes by
    // position.
    EXPECT_EQ(registry->getDualLinkTakeModleIterms(dev), QStringList({"one", "", "two"}));
    // The field is present with an empty value, and splitting an empty text while keeping empty
    // items gives one empty item. Callers therefore cannot take a list that is not empty as proof
    // that it holds a usable entry.
    EXPECT_EQ(registry->getSingleLinkTakeModleIterms(dev), QStringList({""}));
    // "1|2|x" becomes 1, 2, 0: an item that is not a number turns into 0 instead of being skipped,
    // so the list stays as long as the text has items.
    EXPECT_EQ(registry->getSupportPresetFunctions(dev), QList<int>({1, 2, 0}));
    // Not the length of the list just read, which has three items for this very device.
    EXPECT_EQ(registry->getPresetFuncDescCount(dev), 9);
    int maxH = 0, minH = 0, maxW = 0, minW = 0;
    // Four different numbers are written, so mixing up height with width or greatest with least
    // would be caught here. The fixed sizes in the previous test could not show a swap of height
    // and width, since they are equal there.
    registry->getBkgImageMaxMinWidthHeight(dev, maxH, minH, maxW, minW);
    EXPECT_EQ(QList<int>({maxH, minH, maxW, minW}), QList<int>({100, 10, 200, 20}));
}

// Loads no description: the devices are made on the spot from a model id, or from an id and a
// version. Both halves list the positive and the negative cases, so a predicate that accepts too
// much fails just as one that accepts too little does.
TEST(CapabilityQueries, ModelAndProtocolPredicates)
{
    // Captured by value in the lambdas below, so they hold the pointer itself and do not refer
    // back to this local variable.
    DeviceBookModel *r = DeviceBookModel::getInstance();
    // One predicate and the complete set of probed ids it must accept. Sets may overlap: WG41
    // accepts 0x7102 and 0x7103, of which WG3 takes the first and WG5 the second, while WF8 and
    // WF8L both accept 0x6203.
    struct ModelCase
    {
        // A std::function because the lambdas capture r, and a capturing lambda does not convert
        // to a plain function pointer.
        std::function<bool(const DeviceBaseInfo &)> predicate;
        // An id listed here must also be in the probe list of the loop below, or it is never asked
        // about.
        QList<int> ids;
        // Printed on failure together with the id. The id comes out in decimal, so 0x7504 is shown
        // as 29956.
        const char *name;
    } models[] = {
        {[r](const DeviceBaseInfo &d) { return r->isDeviceKovra(d); }, {0x7504}, "Kovra"},
        {[r](const DeviceBaseInfo &d) { return r->isDeviceWG41(d); }, {0x7102, 0x7103}, "WG41"},
        {[r](const DeviceBaseInfo &d) { return r->isDeviceWG3(d); }, {0x7102}, "WG3"},
        {[r](const DeviceBaseInfo &d) { return r->isDeviceWG5(d); }, {0x7103}, "WG5"},
        {[r](const DeviceBaseInfo &d) { return r->isDeviceWF8(d); }, {0x6203}, "WF8"},
        {[r](const DeviceBaseInfo &d) { return r->isDeviceWF8L(d); }, {0x6203}, "WF8L"},
        {[r](const DeviceBaseInfo &d) { return r->isDeviceW3570(d); }, {0x6212, 0x621A}, "W3570"},
        {[r](const DeviceBaseInfo &d) { return r->isDeviceBQF300(d); }, {0x6217}, "BQF300"},
    };
    for (const ModelCase &c : models) {
        // Asks all eight predicates about all eight ids, 64 checks, and expects true exactly where
        // the id is in the row's set. 0x6202 belongs to no row, so each predicate must reject it.
        // A predicate for a new model needs its id added here as well as in its row.
        for (int id : {0x7504, 0x7102, 0x7103, 0x6203, 0x6212, 0x621A, 0x6217, 0x6202})
            EXPECT_EQ(c.predicate(device(id, "p")), c.ids.contains(id)) << c.name << " " << id;
    }
    // Answers differ by model: 0x7504 gives false and 0x621A gives true. The descriptions loaded
    // by the tests above are for 0x6204, so they cover neither.
    EXPECT_FALSE(r->isAleradyConfigXMl(device(0x7504, "p")));
    EXPECT_TRUE(r->isAleradyConfigXMl(device(0x621A, "p")));
    // Two ids close together with opposite answers, so a loose range around 0x6205 that also took
    // in 0x6208 would fail.
    EXPECT_TRUE(r->IsSupportMultipleSelectionUpdate(device(0x6205, "p")));
    EXPECT_FALSE(r->IsSupportMultipleSelectionUpdate(device(0x6208, "p")));

    // One protocol version and what each of the five predicates must say about it. The values sit
    // on the limits or just beside them, where a changed comparison would show first.
    struct VersionCase
    {
        // 1.9999 must count as before 2.0 and not as 2.0, and 2.2999 must not count as 2.3. A gap
        // of 0.0001 is therefore enough to separate versions here, whereas the lookup of a
        // description accepts 2.0004 for 2.0.
        double v;
        // The rows below fill these by position, so the order must not change on its own. The
        // flags do not exclude one another: 2.4 sets both is2_3 and is2_4. Among the values tried,
        // is2_3 holds from 2.3 upwards, while is2_0, is2_4 and is3_0 hold at their own version
        // alone, so 2.41 is no longer 2.4. For 2.2999 none of the five holds.
        bool before2, is2_0, is2_3, is2_4, is3_0;
    } versions[] = {
        {1.9999, true, false, false, false, false}, {2.0, false, true, false, false, false},
        {2.2999, false, false, false, false, false}, {2.3, false, false, true, false, false},
        {2.4, false, false, true, true, false},      {2.41, false, false, true, false, false},
        {3.0, false, false, true, false, true},
    };
    for (const VersionCase &c : versions) {
        // The model id is the same for all rows, so the version is the one thing that can change
        // the answers.
        const DeviceBaseInfo d = device(1, "p", 0, c.v);
        // The version is printed on failure because the five lines are shared by all rows. Default
        // stream output shows six significant digits, enough to tell 2.2999 from 2.3.
        EXPECT_EQ(r->isProtocolBefore2_0(d), c.before2) << c.v;
        EXPECT_EQ(r->isProtocol2_0(d), c.is2_0) << c.v;
        EXPECT_EQ(r->isProtocol2_3(d), c.is2_3) << c.v;
        EXPECT_EQ(r->isProtocol2_4(d), c.is2_4) << c.v;
        EXPECT_EQ(r->isProtocol3_0(d), c.is3_0) << c.v;
    }
}
