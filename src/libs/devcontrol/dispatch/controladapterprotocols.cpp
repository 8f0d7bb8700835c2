/*
 * Declares, for each protocol adapter, which data types it serves, which of them a refresh reads
 * and in what order. Each initDeviceControllerDic hands a table of rows, a controller generation
 * and a version rule to AdapterBuilder::build. That function drops rows whose condition fails,
 * finds the class for the generation and type, creates the controller and registers it with the
 * adapter. The order of the rows matters, because it becomes the order of the refresh steps.
 */
#include "dispatch/controladapterprotocols.h"

#include "devicecontroller3dset.h"
#include "devicecontrolleraoi.h"
#include "devicecontrollerbkgimagefileoper.h"
#include "devicecontrollerdeviceversion.h"
#include "devicecontrollerdiagnostics.h"
#include "devicecontrollerglobalinfo.h"
#include "devicecontrollerglobalinfo_wg41.h"
#include "devicecontrollerhdrset.h"
#include "devicecontrollerhwstate.h"
#include "devicecontrollerimagecontroldataoper.h"
#include "devicecontrollerimagequality.h"
#include "devicecontrollerimagequality_wg41.h"
#include "devicecontrollerinputresolution.h"
#include "devicecontrollerinputresolution2_0.h"
#include "devicecontrollerinputresolution_wg41.h"
#include "devicecontrollerinputsourcebackup.h"
#include "devicecontrollerinputsourcebackup_wg41.h"
#include "devicecontrollerinputsourcecombine.h"
#include "devicecontrollerlogoimagefileoper.h"
#include "devicecontrollermodleid.h"
#include "devicecontrollermvrmode.h"
#include "devicecontrollermvrparasettings.h"
#include "devicecontrollernetwork.h"
#include "devicecontrollerosdimagefileoper.h"
#include "devicecontrollerosdoper.h"
#include "devicecontrolleroutput.h"
#include "devicecontrolleroutput_wg41.h"
#include "devicecontrolleroutputimgquality.h"
#include "devicecontrolleroutputtimingdata.h"
#include "devicecontrollerpresetdata.h"
#include "devicecontrollerpresetrename.h"
#include "devicecontrollerprompter.h"
#include "devicecontrollerrenameinputsource.h"
#include "devicecontrollerrenameinputsource_wg41.h"
#include "devicecontrollerrenamescenes.h"
#include "devicecontrollerscenedata.h"
#include "devicecontrollerscenedata_wg41.h"
#include "devicecontrollerscreen.h"
#include "devicecontrollerscreen_wg41.h"
#include "devicecontrollershapeimagefileoper.h"
#include "devicecontrollertakelevelset.h"
#include "devicecontrollertimetableofscenes.h"
#include "devicecontrollertransparent.h"
#include "devicecontrollerudiskparas.h"
#include "devicecontrollerwindow.h"
#include "devicecontrollerwindowcloneinfo.h"
#include "devicecontrollerwindowexinfo.h"
#include "devicecontrollerwindowimgquality.h"
#include "devicefrminputsourcecrop.h"
#include "devicefrminputsourcecrop_wg41.h"

#include <devicebookmodel.h>

#include <functional>
#include <vector>

namespace SYSTEM_CONTROL {

namespace {

using Maker = DeviceControllerBase *(*)(IZelServerBaseProxy *, double);
using Condition = std::function<bool(const StateModel::DeviceBookModel *, const StateModel::DeviceBaseInfo &)>;

// Wraps a constructor in a plain function, so that makerOf can return one pointer type for all
// controller classes. Each call creates a new controller.
template <typename T>
DeviceControllerBase *make(IZelServerBaseProxy *proxy, double version)
{
    return new T(proxy, version);
}

// The controller class of a data type, per controller generation.
enum class Generation { WG41, V1_1, V2 };

// Null means that the generation has no class for the type, and build then skips the row without a
// message. A new row in a table therefore also needs a case here for the generation of its
// adapter.
Maker makerOf(Generation generation, int type)
{
    // Types 16, 17, 23, 28, 30 and 39 use the same classes as V1_1, so a change to one of those
    // classes affects both generations. Type 63 has a case here but none in V1_1.
    if (generation == Generation::WG41) {
        switch (type) {
        case 7: return &make<DeviceControllerSceneData_WG41>;
        case 9: return &make<DeviceFrmInputSourceCropWG41>;
        case 10: return &make<DeviceControllerGlobalInfoWG41>;
        case 11: return &make<DeviceControllerHWStateWG41>;
        case 13: return &make<DeviceControllerRenameinputsourceWG41>;
        case 14: return &make<DeviceControllerInputResolutionWG41>;
        case 15: return &make<DeviceControllerInputsourcebackupWG41>;
        case 16: return &make<DeviceControllerNetWork>;
        case 17: return &make<DeviceControllerOSDOPer>;
        case 19: return &make<DeviceControllerScreenWG41>;
        case 20: return &make<DeviceControllerOutputWG41>;
        case 23: return &make<DeviceControllerReNameScenes>;
        case 28: return &make<DeviceControllerWindow>;
        case 30: return &make<DeviceControllerTimeTableOfScenes>;
        case 32: return &make<DeviceControllerImagequality_WG41>;
        case 39: return &make<DeviceControllerDeviceVersion>;
        case 63: return &make<DeviceControllerModleId>;
        default: return nullptr;
        }
    }
    // Type 31 has a case in this generation alone. Types 33 and 34 use the same classes as V2.
    if (generation == Generation::V1_1) {
        switch (type) {
        case 7: return &make<DeviceControllerSceneData>;
        case 9: return &make<DeviceFrmInputSourceCrop>;
        case 10: return &make<DeviceControllerGlobalInfo>;
        case 11: return &make<DeviceControllerHWState>;
        case 13: return &make<DeviceControllerRenameinputsource>;
        case 14: return &make<DeviceControllerInputResolution>;
        case 15: return &make<DeviceControllerInputsourcebackup>;
        case 16: return &make<DeviceControllerNetWork>;
        case 17: return &make<DeviceControllerOSDOPer>;
        case 19: return &make<DeviceControllerScreen>;
        case 20: return &make<DeviceControllerOutput>;
        case 23: return &make<DeviceControllerReNameScenes>;
        case 28: return &make<DeviceControllerWindow>;
        case 30: return &make<DeviceControllerTimeTableOfScenes>;
        case 31: return &make<DeviceControllerUDiskParas>;
        case 32: return &make<DeviceControllerImagequality>;
        case 33: return &make<DeviceControllerOutputImgQuality>;
        case 34: return &make<DeviceControllerWindowImgQuality>;
        case 39: return &make<DeviceControllerDeviceVersion>;
        default: return nullptr;
        }
    }
    // Reached for V2. Types 7, 14 and 23 get other classes than in V1_1, and types 11 and 17 have
    // no case, so a V2 row with one of them would create nothing.
    switch (type) {
    case 7: return &make<DeviceControllerPresetData>;
    case 9: return &make<DeviceFrmInputSourceCrop>;
    case 10: return &make<DeviceControllerGlobalInfo>;
    case 13: return &make<DeviceControllerRenameinputsource>;
    case 14: return &make<DeviceControllerInputResolution2_0>;
    case 15: return &make<DeviceControllerInputsourcebackup>;
    case 16: return &make<DeviceControllerNetWork>;
    case 19: return &make<DeviceControllerScreen>;
    case 20: return &make<DeviceControllerOutput>;
    case 23: return &make<DevicePresetRename>;
    case 28: return &make<DeviceControllerWindow>;
    case 29: return &make<DeviceControllerWindowExInfo>;
    case 30: return &make<DeviceControllerTimeTableOfScenes>;
    case 32: return &make<DeviceControllerImagequality>;
    case 33: return &make<DeviceControllerOutputImgQuality>;
    case 34: return &make<DeviceControllerWindowImgQuality>;
    case 39: return &make<DeviceControllerDeviceVersion>;
    case 41: return &make<DeviceControllerAoi>;
    case 42: return &make<DeviceControllerOsdImageFileOper>;
    case 44: return &make<DeviceControllerLogoImageFileOPer>;
    case 45: return &make<DeviceControllerBkgImageFileOPer>;
    case 46: return &make<DeviceControllerImageControlDataOPer>;
    case 47: return &make<DeviceControllerPrompter>;
    case 48: return &make<DeviceControllerMVRParaSettings>;
    case 50: return &make<DeviceControllerOutputTimingData>;
    case 52: return &make<DeviceControllerShapeImageFileOPer>;
    case 53: return &make<DeviceControllerTakelevelset>;
    case 56: return &make<DeviceControllerTransparent>;
    case 57: return &make<DeviceControllerHWState2_0>;
    case 58: return &make<DeviceControllerWindowCloneInfo>;
    case 59: return &make<DeviceControllerHDRset>;
    case 61: return &make<DeviceControllerInputSourceCombine>;
    case 63: return &make<DeviceControllerModleId>;
    case 67: return &make<DeviceControllerDiagnostics>;
    case 70: return &make<DeviceController3Dset>;
    case 71: return &make<DeviceControllerMVRMode>;
    default: return nullptr;
    }
}

// The values are bits that build tests with &. RefreshOnly is tested first and so wins over
// Refresh; Plain sets no bit and gives a controller that is served on request but has no refresh
// step.
enum RowFlag { Plain = 0, Refresh = 1, RefreshOnly = 2 };

struct Row
{
    // The number of the data type; build casts it to em_SYSMDL_DATA_TYPE.
    int type;
    int flags;
    // An empty condition, written {} in the tables, keeps the row without asking the device book.
    Condition condition;
};

// Turns one query of DeviceBookModel into a row condition. The query is a template argument, so
// the lambda captures nothing: when<&B::isSupport3D>() calls isSupport3D for the representative
// device that build passes in.
template <bool (StateModel::DeviceBookModel::*Query)(const StateModel::DeviceBaseInfo &) const>
Condition when()
{
    return [](const StateModel::DeviceBookModel *book, const StateModel::DeviceBaseInfo &device) {
        return (book->*Query)(device);
    };
}

// The version each controller receives: the adapter's own, with per-adapter exceptions.
using VersionOf = std::function<double(int type, double own)>;

// Type 19 is built with 1.0 whatever the adapter's version. For a key with version 2.3, row 10
// yields 2.3 and row 19 yields 1.0.
const VersionOf kOwnButScreen = [](int type, double own) { return type == 19 ? 1.0 : own; };

// The capability description of the adapter's own model and version: the
// conditional rows are decided at start-up, before any device is registered.
StateModel::DeviceBaseInfo representativeOf(const ST_ControlVersion &key)
{
    const QList<StateModel::DeviceBaseInfo> described =
        StateModel::DeviceBookModel::getInstance()->getDeviceInfoFromXmlConfig();
    // The first description with the same model id and a matching version is taken. If none
    // matches, a default-constructed device is returned, and the conditional rows then depend on
    // what the device book answers for that one.
    for (const StateModel::DeviceBaseInfo &device : described)
        if (device.getDevModelID() == key.modelId && isSameFamilyVersion(device.getProtolVersion(), key.protocolVersion))
            return device;
    return StateModel::DeviceBaseInfo();
}

} // namespace

// Shared body of every adapter's initDeviceControllerDic.
class AdapterBuilder
{
public:
    // needsRepresentative must be true for a table with conditions; otherwise they would be asked
    // about a default-constructed device. With false, the configuration is not searched at all.
    static void build(ControlAdapterBase &adapter, IZelServerBaseProxy *proxy, Generation generation,
                      const std::vector<Row> &rows, const VersionOf &versionOf, bool needsRepresentative)
    {
        // Clearing first lets a repeated initialisation replace the entries instead of adding a
        // second set of refresh steps.
        adapter.clearControllers();
        const StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
        const StateModel::DeviceBaseInfo representative =
            needsRepresentative ? representativeOf(adapter.key()) : StateModel::DeviceBaseInfo();
        ControlAdapterBase::DataTypeMap map;
        for (const Row &row : rows) {
            // The condition is checked before anything is created, so an unsupported type gets
            // neither controller nor refresh step, and a later request for it publishes a failed
            // result.
            if (row.condition && !row.condition(book, representative))
                continue;
            const Maker maker = makerOf(generation, row.type);
            if (!maker)
                continue;
            // The same value goes to the constructor and to the adapter's record, so
            // controllerVersion reports what the controller was built with, for example 1.0 for
            // type 19 under kOwnButScreen.
            const double version = versionOf(row.type, adapter.key().protocolVersion);
            DeviceControllerBase *controller = maker(proxy, version);
            const auto type = static_cast<CommonType::em_SYSMDL_DATA_TYPE>(row.type);
            // A RefreshOnly controller is kept out of the map, so it is read during a refresh but
            // not found by read or write.
            if (row.flags & RefreshOnly)
                adapter.addRefreshOnly(type, controller, version);
            else
                adapter.addController(map, type, controller, version, row.flags & Refresh);
        }
        // Until this call the adapter has no entry for its key, and requests would find no
        // controller.
        adapter.storeControllers(map);
    }
};

namespace {
const int R = Refresh;
const int P = Plain;

const std::vector<Row> &rows2_0()
{
    // Shared by the 2_0 and 2_1 adapters, so an edit changes both. A refresh runs the R rows from
    // left to right: 10, 14, 32, 19, 20, 41, 33, 42, 44, 45, 7, 16.
    static const std::vector<Row> rows = {
        {10, R, {}}, {14, R, {}}, {13, P, {}}, {32, R, {}}, {15, P, {}}, {19, R, {}}, {20, R, {}}, {41, R, {}},
        {33, R, {}}, {42, R, {}}, {44, R, {}}, {45, R, {}}, {7, R, {}},  {23, P, {}}, {53, P, {}}, {57, P, {}},
        {16, R, {}}, {9, P, {}},  {28, P, {}}, {58, P, {}}, {34, P, {}}, {30, P, {}}, {39, P, {}}, {52, P, {}},
        {46, P, {}}, {48, P, {}}, {47, P, {}}, {29, P, {}}, {56, P, {}}, {50, P, {}}, {63, P, {}},
    };
    return rows;
}
} // namespace

void ControlAdapterProtocolBase_1_0::initDeviceControllerDic(IZelServerBaseProxy *proxy)
{
    // Types 13, 9 and 63 are served on request only; the others are also refreshed, starting with
    // 14, 7 and 10.
    static const std::vector<Row> rows = {
        {14, R, {}}, {7, R, {}},  {10, R, {}}, {28, R, {}}, {17, R, {}}, {13, P, {}}, {23, R, {}}, {32, R, {}}, {15, R, {}},
        {19, R, {}}, {30, R, {}}, {20, R, {}}, {11, R, {}}, {16, R, {}}, {9, P, {}},  {63, P, {}}, {39, R, {}},
    };
    // All controllers are built with 1.0 except that of type 63, which receives the version of the
    // adapter's key.
    AdapterBuilder::build(*this, proxy, Generation::WG41, rows,
                          [](int type, double own) { return type == 63 ? own : 1.0; }, false);
}

void ControlAdapterProtocolBase_1_1::initDeviceControllerDic(IZelServerBaseProxy *proxy)
{
    // Every type but 13 is refreshed, including 9 and 28, which the 2_x and 3_0 tables leave to
    // requests.
    static const std::vector<Row> rows = {
        {14, R, {}}, {13, P, {}}, {10, R, {}}, {32, R, {}}, {15, R, {}}, {19, R, {}}, {7, R, {}},
        {23, R, {}}, {30, R, {}}, {20, R, {}}, {33, R, {}}, {11, R, {}}, {16, R, {}}, {9, R, {}},
        {28, R, {}}, {34, R, {}}, {31, R, {}}, {39, R, {}}, {17, R, {}},
    };
    // The rule ignores the adapter's own version: with a key of 1.1 the controllers are still
    // built with 1.0, and controllerVersion returns 1.0 for them.
    AdapterBuilder::build(*this, proxy, Generation::V1_1, rows, [](int, double) { return 1.0; }, false);
}

void ControlAdapterProtocolBase_2_0::initDeviceControllerDic(IZelServerBaseProxy *proxy)
{
    AdapterBuilder::build(*this, proxy, Generation::V2, rows2_0(), kOwnButScreen, false);
}

void ControlAdapterProtocolBase_2_1::initDeviceControllerDic(IZelServerBaseProxy *proxy)
{
    // Same table and version rule as 2_0; the controllers differ in the version that comes from
    // the key, for example 2.1 instead of 2.0.
    AdapterBuilder::build(*this, proxy, Generation::V2, rows2_0(), kOwnButScreen, false);
}

void ControlAdapterProtocolBase_3_0::initDeviceControllerDic(IZelServerBaseProxy *proxy)
{
    // Holds the same types as rows2_0, but 29 and 48 are refreshed as well. Type 48 stands behind
    // 29 here, so a refresh ends with 16, 29 and 48.
    static const std::vector<Row> rows = {
        {10, R, {}}, {14, R, {}}, {13, P, {}}, {32, R, {}}, {15, P, {}}, {19, R, {}}, {20, R, {}}, {41, R, {}},
        {33, R, {}}, {42, R, {}}, {44, R, {}}, {45, R, {}}, {7, R, {}},  {23, P, {}}, {53, P, {}}, {57, P, {}},
        {16, R, {}}, {9, P, {}},  {28, P, {}}, {58, P, {}}, {34, P, {}}, {30, P, {}}, {39, P, {}}, {52, P, {}},
        {46, P, {}}, {47, P, {}}, {29, R, {}}, {56, P, {}}, {50, P, {}}, {48, R, {}}, {63, P, {}},
    };
    AdapterBuilder::build(*this, proxy, Generation::V2, rows, kOwnButScreen, false);
}

void ControlAdapterProtocolBase_2_2::initDeviceControllerDic(IZelServerBaseProxy *proxy)
{
    using B = StateModel::DeviceBookModel;
    // One of the two queries is enough to keep row 59. when takes a single query, so the combined
    // test needs its own lambda.
    const Condition hdr = [](const B *book, const StateModel::DeviceBaseInfo &device) {
        return book->isSupportHDRsetting(device) || book->isSupportNewHDRsetting(device);
    };
    // Rows with a condition can drop out as a whole: if isSupportDVICombine is false, type 61 gets
    // no controller and a refresh goes from 10 straight to 14. The remaining rows keep their
    // order.
    const std::vector<Row> rows = {
        {10, R, {}},
        {61, R, when<&B::isSupportDVICombine>()},
        {14, R, {}},
        {13, P, {}},
        {32, R, when<&B::isSupportInputImageQuality>()},
        {15, R, when<&B::isSupportInputSourceHotback>()},
        {19, R, {}},
        {20, R, {}},
        {33, R, when<&B::isSupportOutputImgQuality>()},
        {42, R, when<&B::isSupportOsdList>()},
        {45, R, when<&B::isSupportBkgList>()},
        {7, R, {}},
        {23, P, {}},
        {57, P, {}},
        {16, R, {}},
        {9, P, {}},
        {28, P, {}},
        {34, P, {}},
        {39, P, {}},
        {46, P, {}},
        {48, P, {}},
        {47, P, {}},
        {70, R, when<&B::isSupport3D>()},
        {29, P, {}},
        {59, R, hdr},
        {63, P, {}},
    };
    // The conditions above need the representative device, hence true.
    AdapterBuilder::build(*this, proxy, Generation::V2, rows, kOwnButScreen, true);
}

void ControlAdapterProtocolBase_2_4::initDeviceControllerDic(IZelServerBaseProxy *proxy)
{
    using B = StateModel::DeviceBookModel;
    // Type 71 gets a refresh step between 61 and 42 but no map entry. Type 70 has no condition
    // here and is not refreshed, unlike in the 2_2 table. Types 42 and 45 stand at the end, so a
    // refresh reads them last.
    const std::vector<Row> rows = {
        {10, R, {}},
        {14, R, {}},
        {13, P, {}},
        {32, R, {}},
        {15, R, {}},
        {19, R, {}},
        {20, R, {}},
        {33, R, when<&B::isSupportOutputImgQuality>()},
        {44, R, when<&B::isSupportLogoList>()},
        {7, R, {}},
        {23, P, {}},
        {53, P, when<&B::isSupportTakeControlManually>()},
        {57, P, {}},
        {16, R, {}},
        {9, P, {}},
        {28, P, {}},
        {58, P, when<&B::isSupportWindowClone>()},
        {34, P, when<&B::isSupportWindowImgQuality>()},
        {39, P, {}},
        {46, P, {}},
        {48, P, {}},
        {47, P, when<&B::isSupportTelePrompter>()},
        {29, P, {}},
        {56, P, {}},
        {61, R, {}},
        {67, P, {}},
        {70, P, {}},
        {63, P, {}},
        {71, RefreshOnly, {}},
        {42, R, {}},
        {45, R, {}},
    };
    AdapterBuilder::build(*this, proxy, Generation::V2, rows, kOwnButScreen, true);
}

} // namespace SYSTEM_CONTROL
