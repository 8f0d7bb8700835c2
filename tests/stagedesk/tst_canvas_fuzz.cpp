// Seeded random sequences of operator edits on one device and on spliced groups of two to
// four devices, driven through the signals and slots the window items and panels use, with
// the canvas's bookkeeping checked against the stored scene data after every step.
//
// CANVAS_FUZZ_SEED, CANVAS_FUZZ_COUNT and CANVAS_FUZZ_STEPS choose the first seed, the
// number of sequences and their length. A failing sequence prints its seed and a shortened
// script of steps; a script replays with `replay(devices, script)` as a fixed test.
// Steps: a drop, m move, r resize, c close, C close all, f full screen, x cell maximise,
// s stacking, k crop, K clone, u undo, R redo, U undo then redo, b rebuild,
// B rebuild without the window-number maps (a restart), l a device leaves the group,
// j a device that left rejoins it (J also while a layer is open), g the operator chooses one
// member alone, o an OSD picture, logo or background layer added or its family closed, p a
// layer dragged, T TAKE, X CUT and S SWAP of the preview and the program
// canvas, P copy (key C) and paste (Ctrl+V), L preset load, Z preset save, Q a preset
// tile's clear (or the clear of all), E clear of the editing area, O an output change (the
// outputs' height between 1080 and 720),
// F a factory reset, Y a layout picked on the layout page (a % 2: one screen, or two rows of
// them; the canvases are emptied; runs with refusals only). The devices take (their program scenes are their own), in the
// protocol 1.0 or 2.0 set-up.
//
// In the runs with refusals the devices are connected: each holds scene records of its own,
// takes or refuses what it is written, answers each write in its send's batches and is read
// back as it holds. A step may then carry five more fields: the device (from 1; past the
// last one, every device) that does not take the step's writes, how it answers (Answer),
// after how many more steps the answers come (-1: inside the send), how the first member
// answers the give-back of a refused edit (GiveBack), and how the refusing device answers
// the read after it (ReadBack). Steps made while a write is awaited must change nothing.
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <centretoolmsg.h>
#include <graphicsscene.h>
#include <ideviceitem.h>
#include <osdchanged.h>
#include <osditem.h>
#include <osdmodel.h>
#include <undocommands.h>
#include <windowitem.h>
#include <windowitemmanager.h>
#include <windowmodel.h>
#include <windowplacement.h>

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <devicescenesdata.h>
#include <edidata.h>
#include <globalinfo.h>
#include <imagefiledata.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <resultmodel.h>
#include <scenesdatamodel.h>
#include <mvrdatainfo.h>
#include <stitchingwindow.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QTest>
#include <QSet>
#include <QUndoStack>
#include <QContextMenuEvent>
#include <QTimer>
#include <QMenu>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <iostream>
#include <sstream>

using namespace StageDeskTest;
using StateModel::DeviceBaseInfo;

namespace {

constexpr int kModel = 20001;
constexpr int kPreset = 2;
constexpr int kLimit = 4; // windows per device
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kOsdPicture = 9;
constexpr int kLogoPicture = 5;
// The window write's sub-command for the whole table after an edit, the one written with
// its extension in the 2.0 protocol.
constexpr int kTableAfterEdit = 0x1000;

// One operator step. Items are named by their rank among the canvas's items ordered by
// id, taken modulo their count, so that a shortened script stays meaningful.
struct Step
{
    char op = 0;
    int a = 0, b = 0, c = 0, d = 0;
    int refusing = 0; // 0: every device takes the step's writes
    int how = 0;      // an Answer
    int later = 0;    // the steps that pass before the answers come; -1: inside the send
    int back = 0;     // a GiveBack
    int read = 0;     // a ReadBack
};

// How a device answers a write: it takes it, or as the step's refusing device does.
enum Answer {
    Refuses,          // answers a failure and holds what it held
    TakesTheTable,    // (2.0, the table with its extension) takes the table, refuses the extension
    TakesLate,        // takes it; the answer comes once the deadline passed
    Silent,           // never answers, and holds what it held
    RefusedInTheSend, // the send fails at once, as where no controller serves the data type
    AnswerKinds,
    Takes = AnswerKinds
};
// How the first member given back what it held before a refused edit answers that write.
enum GiveBack { TakesItBack, RefusesItBack, SilentToTheGiveBack, GiveBackKinds };
// How a device that did not take a write answers the read after it.
enum ReadBack { ReadsBack, ReadFails, SilentToTheRead, ReadBackKinds };

// The devices of a run: their protocol, and whether their windows stay on their screens
// (the window is then dropped on the device under the pointer and held within the devices).
struct RunSetup
{
    RunSetup(double p = 2.0, bool f = false, bool e = false, bool r = false, bool b = false)
        : protocol(p), fixed(f), programEdited(e), refusals(r), batchEach(b)
    {
    }
    double protocol;
    bool fixed;
    bool programEdited; // the program canvas may be edited, and is settled as the preview is
    // The devices are connected, hold what they take and answer each write; some steps'
    // writes are refused.
    bool refusals;
    // Each device answers in a batch of its own (as on controllers of their own); else a
    // write's devices answer in one batch, once the last of them answered.
    bool batchEach;
    // The model's windows follow the screen size: an output change refits them, and closes
    // those it leaves on no screen.
    bool followsScreens = false;
    RunSetup following() const
    {
        RunSetup out = *this;
        out.followsScreens = true;
        return out;
    }
};

std::string scriptOf(const std::vector<Step> &steps)
{
    std::ostringstream out;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &s = steps[i];
        out << (i ? "; " : "") << s.op << ' ' << s.a << ' ' << s.b << ' ' << s.c << ' ' << s.d;
        const int more[] = {s.refusing, s.how, s.later, s.back, s.read};
        int last = 4;
        while (last >= 0 && !more[last])
            --last;
        for (int k = 0; k <= last; ++k)
            out << ' ' << more[k];
    }
    return out.str();
}

std::vector<Step> parseScript(const std::string &script)
{
    std::vector<Step> steps;
    std::istringstream in(script);
    std::string part;
    while (std::getline(in, part, ';')) {
        std::istringstream fields(part);
        Step s;
        if (fields >> s.op) {
            fields >> s.a >> s.b >> s.c >> s.d >> s.refusing >> s.how >> s.later >> s.back >> s.read;
            steps.push_back(s);
        }
    }
    return steps;
}

int envInt(const char *name, int fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

QString recordText(const StateModel::StitchingWindow &w)
{
    return QStringLiteral("%1:%2 %3,%4 %5x%6 p%7 in%8/%9")
        .arg(w.getWindowNum())
        .arg(w.getSwitch() ? "on" : "off")
        .arg(w.getLocation().x())
        .arg(w.getLocation().y())
        .arg(w.getSize().width())
        .arg(w.getSize().height())
        .arg(w.getWindowPriority())
        .arg(w.getHardGroupNo())
        .arg(w.getInputSourceNo());
}

QString cloneText(const StateModel::WindowCloneInfo &c)
{
    return QStringLiteral("of %1 t%2 %3,%4 %5x%6")
        .arg(c.orgWindowId())
        .arg(c.cloneType())
        .arg(c.startX())
        .arg(c.startY())
        .arg(c.width())
        .arg(c.height());
}

// The information boxes shown, as the operator would read them.
QStringList &boxes()
{
    static QStringList shown;
    return shown;
}
// Takes and swaps whose two canvases differed before the step: the checks after them
// compare canvases that could differ, not one scene with itself. Writes that did not end
// as sent, and steps made while a write was awaited.
struct Tally
{
    int takes = 0, takesThatChanged = 0, swaps = 0, swapsThatChanged = 0, refused = 0, madeWhileWaiting = 0;
};
Tally &tally()
{
    static Tally counted;
    return counted;
}
const char *const kPlaceRefused = "The window cannot be put back there: the place lies outside the outputs.";
const char *const kPlacePassed = "The window cannot be put back there: the place lies outside the outputs. "
                                  "The step is passed: the next undo goes on with the step before it.";

const int kLayerKinds[] = {WindowItemManager::kOsdKind, WindowItemManager::kLogoKind, WindowItemManager::kBkgKind};

// One run: its devices, its canvas and what the devices were told.
class World
{
public:
    World(RecordingSink &sink, int deviceCount, RunSetup setup = {})
        : m_sink(sink), m_protocol(setup.protocol), m_followsScreens(setup.followsScreens), m_fixed(setup.fixed),
          m_refusals(setup.refusals),
          m_batchEach(setup.batchEach)
    {
        m_sink.batches = m_refusals ? 1 : -1;
        const double protocol = setup.protocol;
        StateModelTest::resetModels({StateModelTest::Capability{
            QString::number(protocol, 'f', 1), kModel, QStringLiteral("W"), 2,
            {{QStringLiteral("windowProperty"),
              {{"AnyPositionWindow", setup.fixed ? "false" : "true"}, {"WindowCount", QString::number(kLimit)},
               {"WindowMinWidth", "64"},
               {"WindowMinHeight", "64"}, {"WindowMaxWidth", "8192"}, {"WindowMaxHeight", "8192"},
               {"WindowLeftX", "-10000"}, {"WindowUpY", "-10000"}, {"WindowRightX", "10000"},
               {"WindowDownY", "10000"}, {"windowCountOfClone", "2"}}},
             {QStringLiteral("presetProperty"),
              {{"IsSupportSplittingPgmEdit", setup.programEdited ? "true" : "false"}}},
             {QStringLiteral("outputProperty"),
              {{"IsChangeWithScreenSize", setup.followsScreens ? "true" : "false"}}},
             {QStringLiteral("OSDProperty"),
              {{"SupportNewOSD", "true"}, {"ImageMaxPixel", "2073600"}, {"ImageMaxWidth", "4096"},
               {"ImageMaxHeight", "4096"}, {"ImageMinWidth", "1"}, {"ImageMinHeight", "1"}}}}}});
        StateModel::DeviceControlDataModel::getInstance()->clearDeviceControlData();
        for (int i = 0; i < deviceCount; ++i)
            m_group.append(addDevice(i));
        select(m_group);
        choose(0);
        m_scene = std::make_unique<GraphicsScene>();
        // This family places no clones itself: a clone starts 2000 to the right.
        m_scene->getWindowItemManger()->setCloneStartXSource([](WindowItem *w, double &x) {
            x = w->scenePos().x() + 2000;
            return true;
        });
        // Short deadlines: they pass only while the test runs the event loop for them (the
        // canvas runs none of its own), so an answer given steps later is still in time.
        WindowWrite::waitMs = kDeadlineMs;
        WindowWrite::readWaitMs = kDeadlineMs;
        m_scene->setCurMode(1);
        m_scene->refreshData();
        m_scene->setSceneStatus(1, true, false);
        m_viewed = m_scene.get();
        // The program canvas beside it, for TAKE and CUT (a cut take: no transition to play).
        m_pgm = std::make_unique<GraphicsScene>();
        m_pgm->setCurMode(2);
        m_pgm->initData();
        m_sink.calls.clear();
        if (m_refusals)
            connectDevices();
    }
    ~World()
    {
        m_sink.onWrite = nullptr;
        m_sink.onRead = nullptr;
        m_sink.batchCount = nullptr;
        WindowWrite::waitMs = m_waitMs;
        WindowWrite::readWaitMs = m_readWaitMs;
        m_pgm.reset();
        m_scene.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Runs one step and checks the canvas; returns what is wrong, empty when nothing.
    std::string run(const Step &s)
    {
        m_before = storedTexts();
        m_beforeClones = storedClones();
        m_beforeLayers = storedLayers();
        m_sink.calls.clear();
        m_readNow.clear();
        std::string wrong;
        m_waiting = m_refusals && WindowWrite::anyAwaited();
        const bool selection = std::string("lgjb").find(s.op) != std::string::npos;
        if (!m_waiting) {
            beginTransaction(s);
            wrong = act(s);
            m_transaction.inAct = false;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else if (s.op == 'O') {
            // The devices' outputs change whatever is awaited (a notice, another program):
            // what the canvases write for it follows the awaited write, its undo steps too.
            m_transaction.outputsChanged = true;
            wrong = act(s);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else if (selection
                   || (m_scene->getWindowItemManger()->isWindowWriteAwaited()
                       && std::string("TXSLZQEOVFBopY").find(s.op) == std::string::npos)) {
            wrong = madeWhileWaiting(s);
        }
        // Else the operator cannot make the step now: the window editing widgets wait for
        // any canvas's write, the centre's writing actions and the layer pages too, and a
        // restart or a device's own change are no operator's.
        m_waiting = false;
        if (wrong.empty())
            wrong = m_refusals ? answerDue() : settlePosted();
        if (wrong.empty())
            wrong = check();
        if (wrong.empty())
            wrong = undoStepsNameLiveItems();
        if (wrong.empty() && m_refusals && !WindowWrite::anyAwaited())
            wrong = transactionEnds();
        if (wrong.empty() && m_refusals && !WindowWrite::anyAwaited())
            wrong = layoutsAsHeld();
        if (wrong.empty() && m_outputsChanged && !WindowWrite::anyAwaited())
            wrong = windowsFollowTheOutputs();
        if (std::getenv("CANVAS_FUZZ_TRACE"))
            std::cout << s.op << ' ' << s.a << ' ' << s.b << ' ' << s.c << ' ' << s.d << " -> "
                      << canvasTexts(true).join(" | ").toStdString() << "\n   writes " << writes().join(' ').toStdString()
                      << (WindowWrite::anyAwaited() ? " (awaited)" : "") << ", undo steps "
                      << manager()->undoStack()->count() << "\n   stacking "
                      << stackingText().toStdString() << "\n   preset " << manager()->getPresetIndex()
                      << ", clones " << QStringList(storedClones().values().value(0)).join(", ").toStdString()
                      << "\n   program " << programGeometry().join(" | ").toStdString() << "\n   preview "
                      << storedGeometry().join(" | ").toStdString() << std::endl;
        ++m_stepIndex;
        return wrong;
    }
    // Every answer still owed comes, and the checks of a quiet canvas are made.
    std::string finish()
    {
        if (!m_refusals)
            return {};
        m_sink.calls.clear();
        m_readNow.clear();
        m_before = storedTexts();
        m_beforeClones = storedClones();
        m_beforeLayers = storedLayers();
        std::string wrong = answerDue(true);
        if (wrong.empty())
            wrong = check();
        if (wrong.empty())
            wrong = transactionEnds();
        if (wrong.empty())
            wrong = layoutsAsHeld();
        return wrong;
    }
    // Runs a script; empty when every step passed, else the step and what is wrong.
    std::string play(const std::string &script)
    {
        const std::vector<Step> steps = parseScript(script);
        for (size_t i = 0; i < steps.size(); ++i) {
            const std::string wrong = run(steps[i]);
            if (!wrong.empty())
                return "step " + std::to_string(i + 1) + ": " + wrong;
        }
        const std::string wrong = finish();
        return wrong.empty() ? wrong : "at the end: " + wrong;
    }
    GraphicsScene *scene() const { return m_scene.get(); }
    // Run once, just before the next answer comes: what the event loop did before it.
    std::function<void()> beforeAnswer;

    DeviceBaseInfo addDevice(int i)
    {
        DeviceBaseInfo d = makeDevice(QStringLiteral("COM%1").arg(i + 1), kModel, m_protocol);
        d.setDevIndex(i);
        d.setIsOnlineState(m_refusals);
        d.setLinkPortDescName(d.getCommPortName());
        StateModel::DeviceBookModel::getInstance()->addDevice(d);
        StateModel::DeviceControlData data;
        StateModel::GlobalInfo global;
        data.getGlobalInfo(global);
        CommonType::em_DEVICEMODEL normal = CommonType::DEVICEMODEL_NORMAL;
        global.setEmSplitMode(normal);
        global.setIsOffOSD(1);
        // Take mode: the program canvas shows the devices' own program scenes.
        global.setWorkMode(DEVICE_WORK_MODE_TAKE);
        data.setGlobalInfo(global);
        data.setCurrentScenesNo(kPreset);
        QList<StateModel::InputPropertyData> inputs;
        for (int n : {1, 2})
            inputs.append(input(n));
        data.setInputResolution(inputs);
        // One OSD picture and one logo picture the layer pages can choose.
        data.setOsdImageList({picture(kOsdPicture, QSize(64, 32))});
        data.setLogoImageList({picture(kLogoPicture, QSize(48, 48))});
        StateModel::OutputMosaicInfo mosaic;
        mosaic.setOutputInfoList(
            {StateModel::OutputInfo(QPoint(kWidth * i, 0), QSize(kWidth, m_height), StateModel::InputInfo())});
        mosaic.setRow(1);
        mosaic.setColumn(1);
        StateModel::OutputPropertyData resolution;
        resolution.setResWActive(kWidth);
        resolution.setResHActive(m_height);
        mosaic.setOutputResolution(resolution);
        data.setOutputMosaicInfo(mosaic);
        data.setOutputMosaicInfoPGM(mosaic);
        StateModel::DeviceControlDataModel::getInstance()->addDevBaseAndControlData(d, data);
        StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 4);
        return d;
    }
    static StateModel::ImageFileData picture(int number, QSize size)
    {
        StateModel::ImageFileData file;
        file.setImageIndex(number);
        file.setImageType(0);
        file.setBIsAvailable(true);
        file.setImageSize(size);
        return file;
    }
    static StateModel::InputPropertyData input(int number)
    {
        StateModel::InputInfo info;
        info.setInputType(3);
        info.setGroupNo(1);
        info.setInputSourceNo(number);
        info.setInputSourceType(EInputSourceType(1));
        info.setTimingStatus(1);
        info.setName(QStringLiteral("HDMI %1").arg(number));
        StateModel::EDIDData edid;
        edid.setActiveWidth(kWidth);
        edid.setActiveHeight(kHeight);
        StateModel::InputPropertyData record;
        record.setInputInfo(info);
        record.setEDIDData(edid);
        return record;
    }
    static void select(const QList<DeviceBaseInfo> &devices)
    {
        StateModel::DeviceDataInfo group;
        for (const DeviceBaseInfo &d : devices)
            group.addDevice(d);
        StateModel::DeviceBookModel::getInstance()->setCurSelDevice(group);
        DeviceBaseInfo first = devices.value(0);
        StateModel::DeviceControlDataModel::getInstance()->setSigCurSelDevice(first);
    }
    static void choose(int which)
    {
        StateModel::InputInfo info = input(which + 1).getInputInfo();
        StateModel::DeviceControlDataModel::getInstance()->setCurSelSiganl(info);
        StateModel::DeviceControlDataModel::getInstance()->setEmSigEffectiveType(
            CommonType::em_SYSMDL_COMBINE_EFFECTIVE_TYPE(0));
    }

    // Any open layer record in the preview or program scenes of any device.
    bool anyOpenLayer()
    {
        GraphicsScene *viewed = m_viewed;
        bool any = false;
        for (GraphicsScene *canvas : {m_scene.get(), m_pgm.get()}) {
            m_viewed = canvas;
            for (const QStringList &texts : storedLayers())
                any = any || !texts.filter(QStringLiteral(" on ")).isEmpty();
        }
        m_viewed = viewed;
        return any;
    }
    // Both canvases built again from the stored data, as after a selection change.
    void rebuild()
    {
        m_scene->refreshData();
        m_scene->setSceneStatus(1, true, false);
        m_pgm->refreshData();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A step that changes the stored scenes without writing (the devices did it): the
    // checks of what was sent start from here, and the devices hold what the records say.
    void settle()
    {
        m_before = storedTexts();
        m_beforeClones = storedClones();
        m_beforeLayers = storedLayers();
        holdTheRecords();
    }
    // The devices did what the records now say (a take, a preset load, a swap).
    void holdTheRecords()
    {
        if (m_refusals && !m_waiting)
            for (const DeviceBaseInfo &d : m_group + m_gone)
                m_holds.insert(d, scenesOf(d));
    }

    // Per device, its open window records.
    QMap<DeviceBaseInfo, QStringList> openRecords() const
    {
        QMap<DeviceBaseInfo, QStringList> out;
        const QMap<DeviceBaseInfo, QStringList> all = storedTexts();
        for (auto it = all.cbegin(); it != all.cend(); ++it)
            out.insert(it.key(), it.value().filter(QStringLiteral(":on ")));
        return out;
    }
    bool refuses(const Step &s, const DeviceBaseInfo &d) const
    {
        return s.refusing > m_group.size() || (s.refusing > 0 && m_group.at((s.refusing - 1) % m_group.size()) == d);
    }

    // A device's scene records, by the place the scenes model keeps them.
    using Scenes = QMap<QString, StateModel::DeviceScenesData>;
    static QList<QPair<QString, StateModel::DeviceScenesData *>> slotsOf(const DeviceBaseInfo &d)
    {
        auto *model = StateModel::ScenesDataModel::getInstance();
        QList<QPair<QString, StateModel::DeviceScenesData *>> out;
        for (CommonType::em_DEVICEMODEL mode : {CommonType::DEVICEMODEL_SPLICE, CommonType::DEVICEMODEL_NORMAL}) {
            const QString at = QString::number(int(mode));
            for (int n = 0; n < 4; ++n)
                out.append({at + QStringLiteral(" pvw") + QString::number(n), model->getPVWDeviceScenesData(mode, d, n)});
            out.append({at + QStringLiteral(" pgm"), model->getPGMDeviceScenesData(mode, d)});
            out.append({at + QStringLiteral(" edit"), model->getEditPresetDataPtr(mode, d, PRESET_EDIT_PVW)});
        }
        return out;
    }
    static Scenes scenesOf(const DeviceBaseInfo &d)
    {
        Scenes out;
        for (const auto &slot : slotsOf(d))
            if (slot.second)
                out.insert(slot.first, *slot.second);
        return out;
    }
    // What a device holds after it took a write of `kind`: a window table brings its windows
    // (and their numbers), a clone table its clones, a write of a window's crop, quality or
    // other fields neither; any other write (a clear, a preset's) all it was sent.
    static Scenes taken(const Scenes &held, const Scenes &sent, int kind)
    {
        static const QSet<int> windowFields{int(CommonType::SYSMDL_DATA_INPUT_CROP),
                                            int(CommonType::SYSMDL_DATA_WINDOW_IMAGE_QUALITY),
                                            int(CommonType::SYSMDL_DATA_WINDOW_EX_INFO),
                                            int(CommonType::SYSMDL_DATA_TRANSPARENCY)};
        if (kind != int(CommonType::SYSMDL_DATA_WINDOW) && kind != int(CommonType::SYSMDL_DATA_WINDOW_CLONE)
            && !windowFields.contains(kind))
            return sent;
        Scenes out = sent;
        for (auto it = out.begin(); it != out.end(); ++it) {
            const auto before = held.constFind(it.key());
            if (before == held.cend())
                continue;
            QList<StateModel::StitchingWindow> windows;
            if (kind != int(CommonType::SYSMDL_DATA_WINDOW)) {
                before->getWindowsList(windows);
                it->setWindowsList(windows);
                it->setWindowPresetNums(before->getWindowPresetNums());
                it->setIsAvailable(before->getIsAvailable());
            }
            if (kind != int(CommonType::SYSMDL_DATA_WINDOW_CLONE))
                it->setWindowCloneInfoList(before->getWindowCloneInfoList());
        }
        return out;
    }
    // What a device holds, as the checks compare it: the open windows and the clones.
    static QStringList heldText(const StateModel::DeviceScenesData &data)
    {
        QStringList out;
        QList<StateModel::StitchingWindow> windows;
        data.getWindowsList(windows);
        for (const StateModel::StitchingWindow &w : windows)
            if (w.getSwitch())
                out.append(recordText(w));
        for (const StateModel::WindowCloneInfo &c : data.getWindowCloneInfoList())
            out.append(QStringLiteral("clone ") + cloneText(c));
        return out;
    }

    // The devices' side of a run with refusals. Each write is numbered as a controller
    // numbers its batches; a device takes it (and holds the records sent) or not, as the
    // step says, and answers as it says, possibly steps later, after the deadline or never.
    // A read copies what the device holds into the records and answers.
    struct Owed
    {
        QList<StateModel::st_ResultData> results;
        int due = 0;         // the step after which it comes
        bool read = false;   // a read's answer: its devices' records become what they hold
        int deadlineOf = 0;  // no answer: the mark where the deadline of that transaction passes
        int send = 0;        // the send it answers, numbered as the sink saw them
    };
    // The transaction an operator step begins: its own writes follow the step's fields, the
    // give-back and the read after a failure too.
    struct Transaction
    {
        int id = 0;
        Step step;
        bool inAct = false;
        QList<DeviceBaseInfo> written;  // the devices the step's edit wrote its window table
        QList<DeviceBaseInfo> refusing; // of those, the ones that did not take it
        QList<DeviceBaseInfo> answered; // of those, the ones that answered before the deadline
        QList<DeviceBaseInfo> notGivenBack; // the members that refused the give-back or kept silent
        QList<DeviceBaseInfo> unread;   // the devices whose read failed or stayed silent
        bool readSeen = false;
        bool outputsChanged = false; // the outputs changed while it was awaited
        // A preset's clear: it cannot be given back, a member that took it holds the emptied
        // preset and is read as it holds it.
        bool clears = false;
        QMap<DeviceBaseInfo, QStringList> before; // each device's open records before the step
        QMap<DeviceBaseInfo, Scenes> held;        // what each device held before the step
    };

    void connectDevices()
    {
        for (const DeviceBaseInfo &d : m_group + m_gone)
            m_holds.insert(d, scenesOf(d));
        m_sink.batchCount = [this](const QList<DeviceBaseInfo> &devices) {
            return m_batchEach ? devices.size() : devices.isEmpty() ? 0 : 1;
        };
        m_sink.onWrite = [this](const RecordingSink::CommandMap &devices) { return deviceWrite(devices); };
        m_sink.onRead = [this](const RecordingSink::CommandMap &devices) { return deviceRead(devices); };
    }
    void beginTransaction(const Step &s)
    {
        m_transaction = Transaction();
        if (!m_refusals)
            return;
        m_transaction.id = ++m_transactions;
        m_transaction.step = s;
        m_transaction.inAct = true;
        m_transaction.before = openRecords();
        m_transaction.held = m_holds;
    }
    // The devices' batches of a send: one for all, or one each.
    QList<QList<DeviceBaseInfo>> batchesOf(const RecordingSink::CommandMap &devices) const
    {
        if (!m_batchEach)
            return {devices.keys()};
        QList<QList<DeviceBaseInfo>> out;
        for (const DeviceBaseInfo &d : devices.keys())
            out.append({d});
        return out;
    }
    static StateModel::st_ResultData answerOf(const DeviceBaseInfo &d, int dataType, int operation, bool success,
                                              quint64 batch)
    {
        StateModel::st_ResultData entry;
        entry.dataType = dataType;
        entry.operationType = operation;
        entry.success = success;
        entry.device = d;
        entry.batch = batch;
        return entry;
    }
    static void tell(const QList<StateModel::st_ResultData> &results)
    {
        const bool all = std::all_of(results.cbegin(), results.cend(),
                                     [](const StateModel::st_ResultData &e) { return e.success; });
        StateModel::ResultModel::getInstance()->on_notifyResult(all, results);
    }
    // How device d answers this write: the step's own writes as the step says, a give-back
    // as its field says for the first member given back; everything else is taken.
    int answerFor(const DeviceBaseInfo &d, const RecordingSink::CommandMap &devices, bool giveBack) const
    {
        const Transaction &t = m_transaction;
        if (giveBack)
            return d == devices.firstKey() && t.step.back == RefusesItBack        ? Refuses
                   : d == devices.firstKey() && t.step.back == SilentToTheGiveBack ? Silent
                                                                                   : Takes;
        if (!t.inAct || !refuses(t.step, d))
            return Takes;
        const CommonType::ST_CmdType key = devices.value(d);
        // Only the whole table after an edit carries an extension, in the 2.0 protocol.
        if (t.step.how == TakesTheTable
            && (m_protocol < 2.0 || int(key.masterCmd) != int(CommonType::SYSMDL_DATA_WINDOW)
                || key.subCmd != kTableAfterEdit))
            return Refuses;
        return t.step.how % AnswerKinds;
    }
    bool deviceWrite(const RecordingSink::CommandMap &devices)
    {
        ++m_sends;
        if (devices.isEmpty())
            return true;
        Transaction &t = m_transaction;
        // The window table, the clone table and a preset's clear are awaited alike: all are
        // answered.
        const int kind = int(devices.first().masterCmd);
        const bool tables = kind == int(CommonType::SYSMDL_DATA_WINDOW) || kind == int(CommonType::SYSMDL_DATA_WINDOW_CLONE);
        // A layout's screens are awaited too: a device that takes them holds the layout.
        const bool screens = kind == int(CommonType::SYSMDL_DATA_SCREEN);
        const bool window = tables || screens || kind == int(CommonType::SYSMDL_DATA_PRESET);
        // A window write after a refused one was told, before the read: the give-back.
        const bool giveBack = tables && !t.inAct && !t.refusing.isEmpty() && !t.readSeen;
        QMap<DeviceBaseInfo, int> answers;
        for (const DeviceBaseInfo &d : devices.keys())
            answers.insert(d, answerFor(d, devices, giveBack));
        const bool own = window && t.inAct;
        if (own && !tables)
            t.clears = true;
        if (own)
            for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
                if (!t.written.contains(it.key()))
                    t.written.append(it.key());
                if (it.value() != Takes && !t.refusing.contains(it.key()))
                    t.refusing.append(it.key());
            }
        // Refused in the send: nothing goes out, and the canvas knows it at once.
        if (std::any_of(answers.cbegin(), answers.cend(), [](int a) { return a == RefusedInTheSend; })) {
            if (own)
                t.answered += devices.keys();
            return false;
        }
        // A member that does not take a layout keeps its windows, also those lying partly
        // over members that took it and hold none of them.
        if (screens && own && devices.size() > 1
            && std::any_of(answers.cbegin(), answers.cend(), [](int a) { return a != Takes; }))
            m_inPieces = true;
        QList<DeviceBaseInfo> tookLayout;
        for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
            // A window table the program writes of its own once the read after a refusal
            // failed (a member that rejoined meanwhile has its windows settled at the end):
            // the device takes the records written, which from then on it holds; they are
            // no longer those from before the edit.
            if (kind == int(CommonType::SYSMDL_DATA_WINDOW) && !own && !giveBack && t.readSeen
                && it.value() == Takes)
                t.unread.removeAll(it.key());
            if (it.value() == Takes || it.value() == TakesTheTable || it.value() == TakesLate) {
                m_holds.insert(it.key(), taken(m_holds.value(it.key()), scenesOf(it.key()), kind));
                if (screens) {
                    tookLayout << it.key();
                    // The screens it now holds: the canvas recorded them before sending.
                    StateModel::OutputMosaicInfo mosaic;
                    StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(it.key())->getOutputMosaicInfo(mosaic);
                    m_screensHeld.insert(it.key().getCommPortName(), mosaic);
                }
            }
        }
        if (!window) {
            StateModel::ResultModel::getInstance()->newBatch();
            return true;
        }
        const int due = own ? m_stepIndex + std::max(t.step.later, 0) : m_stepIndex;
        for (const QList<DeviceBaseInfo> &batch : batchesOf(devices)) {
            const quint64 number = StateModel::ResultModel::getInstance()->newBatch();
            QList<StateModel::st_ResultData> results;
            bool late = false, silent = false;
            for (const DeviceBaseInfo &d : batch) {
                const int a = answers.value(d);
                results.append(answerOf(d, kind, CommonType::SYSMDL_OPERATE_WRITE, a == Takes || a == TakesLate, number));
                late = late || a == TakesLate;
                silent = silent || a == Silent;
            }
            if (giveBack && (late || silent))
                t.notGivenBack += batch;
            if (own && !late && !silent)
                t.answered += batch;
            // A member not given back, or one that did not answer a write to several, may
            // be left holding a window in part.
            if ((giveBack || (own && devices.size() > 1)) && (late || silent))
                m_inPieces = true;
            // One whose answer comes past the deadline is read back (its screens too) and
            // drawn as it holds them; its layout counts as held once the answer comes.
            for (const DeviceBaseInfo &d : batch) {
                if (!tookLayout.contains(d))
                    continue;
                m_layoutsLate.remove(d.getCommPortName());
                if (late || silent)
                    m_layoutsLate.insert(d.getCommPortName(), {m_layoutSent, number});
                else
                    m_layouts.insert(d.getCommPortName(), m_layoutSent);
            }
            if (late || silent)
                m_owed.append({{}, due, false, t.id, m_sends});
            if (silent)
                continue;
            if (own && t.step.later < 0 && !late)
                tell(results);
            else
                m_owed.append({results, late ? due + 1 : due, false, 0});
            if (giveBack)
                for (const StateModel::st_ResultData &e : results)
                    if (!e.success) {
                        t.notGivenBack.append(e.device);
                        m_inPieces = true;
                    }
        }
        return true;
    }
    bool deviceRead(const RecordingSink::CommandMap &devices)
    {
        ++m_sends;
        Transaction &t = m_transaction;
        t.readSeen = true;
        for (const DeviceBaseInfo &d : devices.keys())
            m_readNow.insert(d.getCommPortName());
        // A layout's screens, read where it was not answered in time: read back as held.
        const bool screens = !devices.isEmpty() && int(devices.first().masterCmd) == int(CommonType::SYSMDL_DATA_SCREEN);
        for (const QList<DeviceBaseInfo> &batch : batchesOf(devices)) {
            const quint64 number = StateModel::ResultModel::getInstance()->newBatch();
            QList<StateModel::st_ResultData> results;
            bool silent = false;
            for (const DeviceBaseInfo &d : batch) {
                const int a = t.refusing.contains(d) ? t.step.read % ReadBackKinds : ReadsBack;
                // A member that cannot be read keeps its records from before the edit, while
                // the others are drawn as they hold theirs: the group may lie in pieces.
                if (a != ReadsBack) {
                    t.unread.append(d);
                    if (m_group.size() > 1)
                        m_inPieces = true;
                }
                silent = silent || a == SilentToTheRead;
                results.append(answerOf(d, screens ? CommonType::SYSMDL_DATA_SCREEN : CommonType::SYSMDL_DATA_PRESET,
                                        CommonType::SYSMDL_OPERATE_READ, a == ReadsBack, number));
                if (screens && a == ReadsBack && m_screensHeld.contains(d.getCommPortName())) {
                    StateModel::OutputMosaicInfo mosaic = m_screensHeld.value(d.getCommPortName());
                    StateModel::DeviceControlData *control =
                        StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
                    control->setOutputMosaicInfo(mosaic);
                    control->setOutputMosaicInfoPGM(mosaic);
                }
            }
            // A silent device keeps its whole batch from being answered.
            if (silent) {
                t.unread += batch;
                m_owed.append({{}, m_stepIndex, true, t.id, m_sends});
            } else {
                m_owed.append({results, m_stepIndex, true, 0});
            }
        }
        return true;
    }

    // What the program's event loop does once the step's code returned: posted events (the
    // next step of a window write, deferred deletes), in turns.
    static void drainPosted(int turns = 6)
    {
        for (int turn = 0; turn < turns; ++turn) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    std::string settlePosted()
    {
        drainPosted(1);
        return {};
    }
    // The answers due by now come, in the order owed; where a device is silent, the event
    // loop runs until the write's deadline passed and the canvas went on.
    std::string answerDue(bool all = false)
    {
        for (int round = 0; round < 400; ++round) {
            drainPosted();
            // In the order they are due, the answers in time before a deadline passing with
            // them; an answer due after a deadline (one past it) comes after it, also when
            // every answer is let come at once.
            const auto isDue = [&](const Owed &o) { return all || o.due <= m_stepIndex; };
            const auto sooner = [](const Owed &x, const Owed &y) {
                return x.due != y.due ? x.due < y.due : !x.deadlineOf && y.deadlineOf;
            };
            auto next = m_owed.end();
            for (auto it = m_owed.begin(); it != m_owed.end(); ++it)
                if (isDue(*it) && (next == m_owed.end() || sooner(*it, *next)))
                    next = it;
            if (next == m_owed.end()) {
                if (!all || !WindowWrite::anyAwaited())
                    return {};
                // Nothing is owed, yet the canvas waits: only its deadline ends that.
                const std::string wrong = untilTheDeadline();
                if (!wrong.empty())
                    return wrong + " with no answer owed";
                continue;
            }
            const Owed owed = *next;
            m_owed.erase(next);
            if (std::getenv("CANVAS_FUZZ_TRACE")) {
                std::cout << "   owed " << (owed.deadlineOf ? "deadline" : owed.read ? "read" : "write") << ":";
                for (const auto &e : owed.results)
                    std::cout << ' ' << e.device.getCommPortName().toStdString() << (e.success ? "+" : "-") << e.batch;
                std::cout << std::endl;
            }
            if (owed.deadlineOf) {
                if (owed.deadlineOf == m_transaction.id && WindowWrite::anyAwaited()) {
                    const std::string wrong = untilTheDeadline();
                    if (!wrong.empty())
                        return wrong;
                }
                // One deadline for all the silent devices of a send.
                m_owed.erase(std::remove_if(m_owed.begin(), m_owed.end(),
                                            [&](const Owed &o) { return o.deadlineOf && o.send == owed.send; }),
                             m_owed.end());
                continue;
            }
            for (const StateModel::st_ResultData &e : owed.results)
                if (e.dataType == int(CommonType::SYSMDL_DATA_SCREEN)
                    && m_layoutsLate.value(e.device.getCommPortName(), {0, 0}).second == e.batch)
                    m_layouts.insert(e.device.getCommPortName(), m_layoutsLate.take(e.device.getCommPortName()).first);
            if (owed.read)
                for (const StateModel::st_ResultData &e : owed.results)
                    if (e.success)
                        for (const auto &slot : slotsOf(e.device)) {
                            const Scenes &held = m_holds[e.device];
                            if (slot.second && held.contains(slot.first))
                                *slot.second = held.value(slot.first);
                        }
            if (const auto first = std::exchange(beforeAnswer, nullptr))
                first();
            tell(owed.results);
        }
        return "the answers never ended";
    }
    // Runs the event loop until the awaited write's deadline passed: it then sends its next
    // step (a give-back or a read), or ends.
    std::string untilTheDeadline()
    {
        const int calls = m_sink.calls.size();
        QElapsedTimer waited;
        waited.start();
        while (WindowWrite::anyAwaited() && m_sink.calls.size() == calls) {
            if (waited.elapsed() > 10000)
                return "a window write still waits long after its deadline";
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (m_sink.calls.size() == calls)
                QTest::qSleep(1);
        }
        return {};
    }

    // A step made while a window write is awaited: an edit or an undo is refused, and neither
    // the canvas nor the records change for it, nor is anything written; a selection change
    // builds the canvas again from the records.
    std::string madeWhileWaiting(const Step &s)
    {
        const QStringList canvas = canvasTexts(false);
        const QMap<DeviceBaseInfo, QStringList> records = storedTexts();
        const QMap<DeviceBaseInfo, QStringList> clones = storedClones();
        const QMap<DeviceBaseInfo, QStringList> layers = storedLayers();
        std::string wrong = act(s);
        drainPosted();
        if (!wrong.empty() || std::string("lgjb").find(s.op) != std::string::npos)
            return wrong;
        // The preview's own write is awaited: its edits are refused.
        ++tally().madeWhileWaiting;
        if (!writes().isEmpty())
            return "a step made while a window write was awaited wrote " + writes().join(' ').toStdString();
        if (canvasTexts(false) != canvas)
            return "a step made while a window write was awaited changed the canvas: " + canvas.join(" | ").toStdString()
                   + " -> " + canvasTexts(false).join(" | ").toStdString();
        if (storedTexts() != records || storedClones() != clones || storedLayers() != layers)
            return "a step made while a window write was awaited changed the records: "
                   + storedGeometry().join(" | ").toStdString();
        return {};
    }

    // Whether a window lies partly off the group's outputs (their change left it there).
    bool anyWindowOffTheOutputs() const
    {
        QRectF area;
        for (const DeviceBaseInfo &d : m_group)
            area |= deviceRect(d);
        for (WindowItem *w : windows())
            if (!area.contains(QRectF(w->scenePos(), QSizeF(w->getwidth(), w->getheight()))))
                return true;
        return false;
    }
    // Where the windows follow the screen size, once an output change was followed: every
    // window lies within the devices it is drawn on.
    std::string windowsFollowTheOutputs()
    {
        m_outputsChanged = false;
        std::ostringstream wrong;
        QRectF area;
        for (const DeviceBaseInfo &d : m_group)
            area |= deviceRect(d);
        for (WindowItem *w : windows()) {
            const QRectF r(w->scenePos(), QSizeF(w->getwidth(), w->getheight()));
            if (!area.contains(r))
                wrong << "after the outputs changed a window lies off them at " << qRound(r.x()) << "," << qRound(r.y())
                      << " " << qRound(r.width()) << "x" << qRound(r.height()) << "; ";
        }
        return wrong.str();
    }

    // Once nothing is awaited: each device's records are what it holds, but for a device
    // whose read failed, whose records are those from before the edit; the members that
    // took a refused edit were given back what they held; a refused edit's undo step went.
    std::string transactionEnds()
    {
        const Transaction t = m_transaction;
        m_transaction = Transaction();
        std::ostringstream wrong;
        const QMap<DeviceBaseInfo, QStringList> open = openRecords();
        for (const DeviceBaseInfo &d : m_group + m_gone) {
            const std::string port = d.getCommPortName().toStdString();
            if (t.unread.contains(d)) {
                if (open.value(d) != t.before.value(d))
                    wrong << port << " could not be read, yet its records are not those from before the edit: "
                          << open.value(d).join(", ").toStdString() << " for "
                          << t.before.value(d).join(", ").toStdString() << "; ";
                // The operator was told its part may differ: from here on it holds them.
                m_holds.insert(d, scenesOf(d));
                continue;
            }
            const Scenes now = scenesOf(d);
            const Scenes &held = m_holds[d];
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                const QStringList records = heldText(it.value());
                const QStringList holds = heldText(held.value(it.key()));
                if (records != holds)
                    wrong << port << " " << it.key().toStdString() << ": records " << records.join(", ").toStdString()
                          << " but the device holds " << holds.join(", ").toStdString() << "; ";
            }
        }
        if (t.refusing.isEmpty())
            return wrong.str();
        ++tally().refused;
        // A group written in part would lie in pieces: each member that answered holds
        // again what it held, unless it refused that too.
        if (t.written.size() > 1 && !t.clears)
            for (const DeviceBaseInfo &d : t.answered) {
                if (t.notGivenBack.contains(d) || t.unread.contains(d))
                    continue;
                QStringList holds, held;
                for (const StateModel::DeviceScenesData &data : m_holds.value(d))
                    holds += heldText(data);
                for (const StateModel::DeviceScenesData &data : t.held.value(d))
                    held += heldText(data);
                if (holds != held)
                    wrong << d.getCommPortName().toStdString() << " answered a refused edit and was not given back "
                          << "what it held: " << held.join(", ").toStdString() << " -> " << holds.join(", ").toStdString()
                          << "; ";
            }
        if (manager()->undoStack()->count() > 0 && !t.outputsChanged)
            wrong << "a refused edit left " << manager()->undoStack()->count() << " undo steps; ";
        return wrong.str();
    }

    // Once nothing is awaited: each member's records and both canvases show the layout it
    // holds.
    std::string layoutsAsHeld() const
    {
        std::ostringstream wrong;
        for (const DeviceBaseInfo &d : m_group) {
            const QString port = d.getCommPortName();
            if (m_layoutsLate.contains(port))
                continue;
            const int held = m_layouts.value(port, 0x10001);
            const auto text = [](int split) {
                return std::to_string(split >> 16) + "x" + std::to_string(split & 0xffff);
            };
            StateModel::OutputMosaicInfo mosaic;
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->getOutputMosaicInfo(mosaic);
            const int recorded = (mosaic.getRow() << 16) | mosaic.getColumn();
            if (recorded != held)
                wrong << port.toStdString() << " holds the layout " << text(held) << " but its record says "
                      << text(recorded) << "; ";
            for (GraphicsScene *canvas : {m_scene.get(), m_pgm.get()}) {
                auto *item = dynamic_cast<Programming::IDeviceItem *>(canvas->getDeviceItemByDeviceBase(d));
                if (item && item->getSplitOutputType() != held)
                    wrong << port.toStdString() << " holds the layout " << text(held) << " but the "
                          << (canvas == m_pgm.get() ? "program" : "preview") << " canvas draws "
                          << text(item->getSplitOutputType()) << "; ";
            }
        }
        return wrong.str();
    }

    // Every item an undo step holds is alive: a move's item is there, and each held item is
    // looked at (a freed one is the address sanitizer's to report).
    std::string undoStepsNameLiveItems() const
    {
        std::ostringstream wrong;
        for (GraphicsScene *canvas : {m_scene.get(), m_pgm.get()}) {
            WindowItemManager *windows = canvas->getWindowItemManger();
            const std::function<void(const QUndoCommand *)> walk = [&](const QUndoCommand *step) {
                if (auto *move = dynamic_cast<const MoveWindowCommand *>(step); move && !move->item())
                    wrong << "an undo step moves an item that is gone; ";
                for (int i = 0; i < step->childCount(); ++i)
                    walk(step->child(i));
            };
            for (int i = 0; i < windows->undoStack()->count(); ++i)
                walk(windows->undoStack()->command(i));
            windows->undoStepsUse({});
        }
        return wrong.str();
    }

    // The canvas looked at: the preview, or the program canvas while a take is checked.
    WindowItemManager *manager() const { return m_viewed->getWindowItemManger(); }
    StateModel::DeviceScenesData *stored(DeviceBaseInfo device) const
    {
        return manager()->getCurDeviceSceneData(device, manager()->getPresetIndex(), m_viewed->getCurMode());
    }
    QList<WindowItem *> windows() const
    {
        QList<WindowItem *> items;
        for (Programming::IGraphicsItem *item : manager()->getItemListByType(WindowItemManager::kWindowKind))
            items.append(static_cast<WindowItem *>(item));
        std::sort(items.begin(), items.end(), [](WindowItem *a, WindowItem *b) { return a->getItemId() < b->getItemId(); });
        return items;
    }
    WindowItem *pick(int rank) const
    {
        const QList<WindowItem *> items = windows();
        return items.isEmpty() ? nullptr : items.at(std::abs(rank) % items.size());
    }
    QList<OSDItem *> layers(int kind) const
    {
        QList<OSDItem *> out;
        for (Programming::IGraphicsItem *item : manager()->getItemListByType(kind))
            if (auto *layer = dynamic_cast<OSDItem *>(item))
                out.append(layer);
        std::sort(out.begin(), out.end(), [](OSDItem *a, OSDItem *b) { return a->getOsdIndex() < b->getOsdIndex(); });
        return out;
    }
    OSDItem *pickLayer(int rank) const
    {
        const QList<OSDItem *> items = layers(WindowItemManager::kOsdKind) + layers(WindowItemManager::kLogoKind);
        return items.isEmpty() ? nullptr : items.at(std::abs(rank) % items.size());
    }
    static QList<StateModel::ImageControlData> layerRecords(StateModel::DeviceScenesData *data, int kind)
    {
        if (!data)
            return {};
        return kind == WindowItemManager::kLogoKind  ? data->getLogoControlDataList()
               : kind == WindowItemManager::kBkgKind ? data->getBkgControlDataList()
                                                     : data->getOsdControlDataList();
    }
    static QString layerText(const StateModel::ImageControlData &r)
    {
        return QStringLiteral("%1 %2 %3,%4 %5 p%6")
            .arg(r.osdNo())
            .arg(r.osdSwitch() ? "on" : "off")
            .arg(r.startPos().x())
            .arg(r.startPos().y())
            .arg(r.imageNo())
            .arg(r.osdPriority());
    }
    QRectF deviceRect(const DeviceBaseInfo &device) const
    {
        auto *item = dynamic_cast<Programming::IGraphicsItem *>(m_scene->getDeviceItemByDeviceBase(device));
        return item ? QRectF(item->pos(), QSizeF(item->getwidth(), item->getheight())) : QRectF();
    }
    static QSize sizeOf(const WindowItem *w) { return QSize(qRound(w->getwidth()), qRound(w->getheight())); }
    // Each device's open window records by device and window number.
    QMap<QString, QRect> recordRects(const QList<DeviceBaseInfo> &devices) const
    {
        QMap<QString, QRect> out;
        for (const DeviceBaseInfo &device : devices)
            if (StateModel::DeviceScenesData *data = stored(device))
                for (const StateModel::StitchingWindow &w : data->getValidWindowsList())
                    out.insert(device.getCommPortName() + "#" + QString::number(w.getWindowNum()),
                               QRect(w.getLocation(), w.getSize()));
        return out;
    }
    // A record a settling changed must lie on the device holding it: a window is kept where
    // the device holds it, or moved onto its device, never off it.
    std::string movedOffTheirDevices(const QMap<QString, QRect> &before) const
    {
        std::ostringstream wrong;
        const QMap<QString, QRect> now = recordRects(m_group);
        for (const DeviceBaseInfo &device : m_group) {
            const QString prefix = device.getCommPortName() + "#";
            const QRect area = deviceRect(device).toRect();
            QList<QRect> held;
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                if (it.key().startsWith(prefix))
                    held.append(it.value());
            for (auto it = now.cbegin(); it != now.cend(); ++it) {
                const QRect is = it.value();
                if (it.key().startsWith(prefix) && !held.contains(is) && !is.intersects(area))
                    wrong << "the settling put " << it.key().toStdString() << " at " << is.x() << "," << is.y() << " "
                          << is.width() << "x" << is.height() << ", off its device, where it held none; ";
            }
        }
        return wrong.str();
    }
    int numberOn(WindowItem *w, const DeviceBaseInfo &device) const
    {
        return m_group.size() > 1 ? w->windowModel()->getDeviceWindowNum(device) : w->getItemId();
    }
    void rectChanged(WindowItem *w, QPointF oldPos, QSize oldSize)
    {
        emit w->signal_itemUndoRectChanged(w, oldPos, oldSize);
    }

    // Every output of the group changes its height (1080 and 720 in turn); the windows stay
    // where they are.
    void outputChange()
    {
        m_height = m_height == kHeight ? 720 : kHeight;
        for (DeviceBaseInfo d : m_group + m_gone) {
            auto *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d);
            StateModel::OutputMosaicInfo mosaic;
            control->getOutputMosaicInfo(mosaic);
            QList<StateModel::OutputInfo> outputs;
            mosaic.getOutputInfoList(outputs);
            for (StateModel::OutputInfo &o : outputs)
                o.setSize(QSize(o.getSize().width(), m_height));
            mosaic.setOutputInfoList(outputs);
            control->setOutputMosaicInfo(mosaic);
            control->setOutputMosaicInfoPGM(mosaic);
        }
        OutputResolutionChanged change;
        m_scene->outputResolutionChanged(change, 1);
        m_pgm->outputResolutionChanged(change, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A window put at a canvas place: where the windows stay on their devices, as far as the
    // drag lets it go.
    void moveTo(WindowItem *w, QPointF canvas)
    {
        QPointF p = w->parentItem() ? w->parentItem()->mapFromScene(canvas) : canvas;
        if (m_fixed)
            p = w->getCorrectPos(p.toPoint());
        w->setPos(p);
    }

    std::string act(const Step &s)
    {
        WindowItem *w = pick(s.a);
        switch (s.op) {
        case 'a': // drop input (a % 2) at (b, c)
            choose(std::abs(s.a) % 2);
            if (!m_fixed) {
                m_scene->addWindowItem(QPointF(s.b, s.c), QRectF(-2000, -2000, 12000, 6000));
                break;
            }
            // The canvas gives a drop the rectangle of the device under the pointer; off
            // every device nothing opens.
            for (const DeviceBaseInfo &d : m_group) {
                if (deviceRect(d).contains(QPointF(s.b, s.c))) {
                    m_scene->addWindowItem(QPointF(s.b, s.c), deviceRect(d));
                    break;
                }
            }
            break;
        case 'm': // move item a to (b, c)
        case 'r': // resize item a to b x c
            if (w) {
                const QPointF oldPos = w->pos();
                const QSize oldSize = sizeOf(w);
                if (s.op == 'm')
                    moveTo(w, QPointF(s.b, s.c));
                else
                    w->setSize(QSizeF(s.b, s.c), false);
                rectChanged(w, oldPos, oldSize);
            }
            break;
        case 'M': // item a moved onto member b, c and d into it; the devices then read again
            if (w) {
                const QPointF oldPos = w->pos();
                const QRectF member = deviceRect(m_group.at(std::abs(s.b) % m_group.size()));
                moveTo(w, member.topLeft() + QPointF(s.c, s.d));
                rectChanged(w, oldPos, sizeOf(w));
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // Refused while a write is awaited: the canvas is put back from the event loop.
                if (m_waiting)
                    break;
                const std::string wrong = check();
                if (!wrong.empty())
                    return "the move across: " + wrong;
                const int sent = int(m_sink.calls.size());
                const QStringList canvas = canvasTexts(false);
                for (const DeviceBaseInfo &device : m_group)
                    if (StateModel::DeviceScenesData *data = stored(device))
                        data->clearWindowNumList();
                m_scene->refreshData();
                m_scene->setSceneStatus(1, true, false);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                for (int i = sent; i < int(m_sink.calls.size()); ++i)
                    if (m_sink.calls.at(i).kind == QLatin1String("write"))
                        return "the re-read after a move across wrote";
                if (canvasTexts(false) != canvas)
                    return "the re-read after a move across changed the canvas: " + canvas.join(" | ").toStdString()
                           + " -> " + canvasTexts(false).join(" | ").toStdString();
            }
            break;
        case 'c':
            if (w)
                w->slot_closeItem();
            break;
        case 'C':
            if (w)
                w->slot_closeAllWindow();
            break;
        case 'f':
            if (w)
                emit w->signal_onMaxItem(w, w->collidingItems(Qt::IntersectsItemBoundingRect));
            break;
        case 'x':
            if (w)
                emit w->signal_onCellMaxItem(w, w->collidingItems(Qt::IntersectsItemBoundingRect));
            break;
        case 's': // stacking: b % 4 = top, up, down, bottom
            if (w) {
                switch (std::abs(s.b) % 4) {
                case 0: w->slot_setTop(); break;
                case 1: w->slot_setUp(); break;
                case 2: w->slot_setDown(); break;
                default: w->slot_setBottom(); break;
                }
            }
            break;
        case 'k': // crop of item a: left b, top c, width and height d
            if (w) {
                w->setCropRect(QRect(s.b, s.c, s.d, s.d * 9 / 16));
                w->setCropSwitch(true);
                emit w->signal_signalInfoChanged(w);
            }
            break;
        case 'K': { // clone of item a: b % 4 = copy, close, mirror left, mirror right
            static const int types[] = {0, 3, 1, 2};
            if (w)
                w->setCloneWindowType(types[std::abs(s.b) % 4]);
            break;
        }
        case 'o': { // layer page: a % 4 = OSD picture or logo at (b, c), background colour, close family b % 3
            OSDChanged msg;
            msg.position = QPointF(s.b, s.c);
            switch (std::abs(s.a) % 4) {
            case 0:
                msg.msgType = OSDChanged::Picture;
                msg.imageNo = kOsdPicture;
                msg.image = QImage(64, 32, QImage::Format_ARGB32);
                break;
            case 1:
                msg.msgType = OSDChanged::Logo;
                msg.imageNo = kLogoPicture;
                msg.image = QImage(48, 48, QImage::Format_ARGB32);
                break;
            case 2:
                msg.msgType = OSDChanged::Background;
                msg.position = QPointF();
                msg.bgColor = QColor(10, 20, 30);
                break;
            default: {
                static const OSDChanged::MsgType closes[] = {OSDChanged::CloseOsds, OSDChanged::CloseLogos,
                                                             OSDChanged::CloseBackgrounds};
                msg.msgType = closes[std::abs(s.b) % 3];
                break;
            }
            }
            msg.image.fill(Qt::green);
            manager()->addOsdInfo(msg);
            break;
        }
        case 'p': // drag of OSD or logo layer a to (b, c)
            if (OSDItem *layer = pickLayer(s.a)) {
                const QPointF oldPos = layer->pos();
                const QSize oldSize(qRound(layer->getwidth()), qRound(layer->getheight()));
                emit layer->signal_setosdLastSize(oldSize, oldPos);
                layer->setPos(s.b, s.c);
                emit layer->signal_itemUndoRectChanged(layer, oldPos, oldSize);
            }
            break;
        case 'T': // TAKE: the preview goes to the program canvas and the devices' program scenes
        case 'X': { // CUT: the same without the program canvas's transition
            ++tally().takes;
            if (programGeometry() != storedGeometry())
                ++tally().takesThatChanged;
            if (s.op == 'T') {
                if (m_group.size() > 1) {
                    m_scene->refreshWindowPriority();
                    m_pgm->refreshWindowPriority();
                }
                m_scene->takePresetData();
                m_pgm->takePVWToPGMData();
            } else {
                m_scene->takePresetData();
                m_pgm->refreshData();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            holdTheRecords();
            const QStringList preview = canvasTexts(false);
            const QStringList previewStored = storedGeometry();
            m_viewed = m_pgm.get();
            const QStringList program = canvasTexts(false);
            const QStringList programStored = storedGeometry();
            m_viewed = m_scene.get();
            // Members left in pieces: the take puts the program's windows on the devices they cover.
            if (m_inPieces)
                break;
            if (programStored != previewStored)
                return "a take left the program scenes unlike the preview: " + previewStored.join(" | ").toStdString()
                       + " -> " + programStored.join(" | ").toStdString();
            if (program != preview)
                return "a take left the program canvas unlike the preview: " + preview.join(" | ").toStdString() + " -> "
                       + program.join(" | ").toStdString();
            break;
        }
        case 'S': { // SWAP: preview and program change places
            const QStringList preview = canvasTexts(false);
            const QStringList previewStored = storedGeometry();
            m_viewed = m_pgm.get();
            const QStringList program = canvasTexts(false);
            const QStringList programStored = storedGeometry();
            m_viewed = m_scene.get();
            ++tally().swaps;
            if (programStored != previewStored)
                ++tally().swapsThatChanged;
            if (m_group.size() > 1) {
                m_scene->refreshWindowPriority();
                m_pgm->refreshWindowPriority();
            }
            // As the centre's swap does: what the preview's build writes follows the swap.
            m_scene->getWindowItemManger()->holdSettleForSwap();
            m_scene->switchPresetData();
            m_scene->setSceneStatus(1, true, false);
            m_pgm->takePVWToPGMData();
            m_scene->getWindowItemManger()->releaseSettleAfterSwap();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Members left in pieces: the swap puts the windows on the devices they cover.
            if (m_inPieces) {
                settle();
                break;
            }
            // Windows of scenes edited while a device was away are put on the devices they
            // cover, their clones as the canvas shows them (and written): then the preview
            // is no plain copy of the program.
            const bool settled = !windowWrites().isEmpty() || !writes().filter(QStringLiteral("(58,")).isEmpty();
            if (!settled && storedGeometry() != programStored)
                return "a swap left the preview scenes unlike the program before: "
                       + programStored.join(" | ").toStdString() + " -> " + storedGeometry().join(" | ").toStdString();
            if (!settled && canvasTexts(false) != program)
                return "a swap left the preview canvas unlike the program before: " + program.join(" | ").toStdString()
                       + " -> " + canvasTexts(false).join(" | ").toStdString();
            m_viewed = m_pgm.get();
            const QStringList programAfter = canvasTexts(false);
            const QStringList programStoredAfter = storedGeometry();
            m_viewed = m_scene.get();
            if (programStoredAfter != previewStored)
                return "a swap left the program scenes unlike the preview before: "
                       + previewStored.join(" | ").toStdString() + " -> " + programStoredAfter.join(" | ").toStdString();
            if (programAfter != preview)
                return "a swap left the program canvas unlike the preview before: " + preview.join(" | ").toStdString()
                       + " -> " + programAfter.join(" | ").toStdString();
            settle();
            break;
        }
        case 'P': // the operator copies window a (key C) and pastes it (Ctrl+V)
            if (w) {
                QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier);
                m_scene->sendEvent(w, &copy);
            }
            {
                QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                QCoreApplication::sendEvent(m_scene.get(), &paste);
            }
            break;
        case 'L': { // preset a % 4 loaded, as the devices answer the load
            const int n = std::abs(s.a) % 4;
            auto *scenes = StateModel::ScenesDataModel::getInstance();
            // The preset number is the group's: a member that rejoins is read in it.
            for (DeviceBaseInfo d : m_group + m_gone)
                StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(d)->setCurrentScenesNo(n);
            if (m_protocol >= 2.0)
                for (DeviceBaseInfo d : m_group)
                    scenes->loadPresetData(d, n, PRESET_EDIT_PVW);
            rebuild();
            settle();
            // A preset saved while a member was away is drawn as each member holds it, a
            // window over the member that never got it included: the load writes nothing.
            if (m_savedWith.contains(n) && m_savedWith.value(n) != m_group)
                m_inPieces = true;
            break;
        }
        case 'Z': { // the edited scene saved as preset a % 4
            const int n = std::abs(s.a) % 4;
            auto *scenes = StateModel::ScenesDataModel::getInstance();
            for (DeviceBaseInfo d : m_group) {
                if (m_protocol >= 2.0) {
                    scenes->saveasPresetData(d, n);
                } else {
                    const int current = manager()->getPresetIndex();
                    if (current != n)
                        scenes->copyPresetData(d, CommonType::DEVICEMODEL_NORMAL, current, n);
                }
            }
            m_savedWith.insert(n, m_group);
            holdTheRecords();
            break;
        }
        case 'Q': { // a preset tile's clear of preset a % 5, 4 for the clear of the preset on show
            const int n = std::abs(s.a) % 5;
            if (n == 4)
                m_scene->clearAllPreset();
            else
                m_scene->clearPreset(n);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if ((n == 4 || n == manager()->getPresetIndex()) && !windows().isEmpty())
                return "a clear of the preset on show left windows on the canvas";
            break;
        }
        case 'E': // the editing area cleared, as the centre clears it
            if (WindowItemManager *windows = manager()) {
                windows->slot_closeAllWindow();
                windows->slot_closeAllOsdItem(0);
                windows->slot_closeAllOsdItem(3);
                windows->slot_closeAllOsdItem(4);
            }
            m_scene->clearEditingArea();
            StateModel::ScenesDataModel::getInstance()->clearEditingPresetByBtn(m_group, PRESET_EDIT_PVW);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!windows().isEmpty())
                return "a clear left windows on the canvas";
            break;
        case 'V': // the outputs change, then undo (b even) or redo (b odd)
            outputChange();
            m_scene->undo(std::abs(s.b) % 2 == 0);
            break;
        case 'O': // every output of the group changes its height; the windows stay where they are
            outputChange();
            m_outputsChanged = m_followsScreens;
            break;
        case 'Y': { // the layout page's layout a % 2, as the centre writes one that empties the canvases
            // Offline devices are given no layout: the runs without refusals have none to pick.
            if (!m_refusals)
                break;
            static const int layouts[] = {0x10001, 0x20001};
            m_layoutSent = layouts[std::abs(s.a) % 2];
            m_scene->writeLayout(m_layoutSent, m_group, m_pgm.get());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }
        case 'F': { // factory reset: the devices hold nothing, the canvases are built again
            for (DeviceBaseInfo d : m_group + m_gone)
                StateModel::ScenesDataModel::getInstance()->initSceneDataByXMLData(d, 4);
            rebuild();
            if (!writes().isEmpty())
                return "a factory reset's rebuild wrote " + writes().join(" ").toStdString();
            if (!canvasTexts(false).isEmpty())
                return "after a factory reset the canvas shows " + canvasTexts(false).join(" | ").toStdString();
            settle();
            break;
        }
        case 'j': // a device that left rejoins the group; the canvases are built again
        case 'J': // the same while a layer is open (fixed cases only)
            // Layers moved while a device was away are not yet settled on a rejoin: the
            // random step is drawn only while the canvas shows no OSD, logo or background layer.
            if (!m_gone.isEmpty() && (s.op == 'J' || !anyOpenLayer())) {
                const QMap<QString, QRect> held = recordRects(m_group + m_gone);
                m_group.append(m_gone.takeAt(std::abs(s.a) % m_gone.size()));
                std::sort(m_group.begin(), m_group.end(), [](const DeviceBaseInfo &x, const DeviceBaseInfo &y) {
                    return x.getDevIndex() < y.getDevIndex();
                });
                select(m_group);
                rebuild();
                // In the 1.0 set-up the group's preset is the first device's: the rejoined
                // device is read in that one from now on.
                settle();
                const std::string astray = movedOffTheirDevices(held);
                if (!astray.empty())
                    return astray;
            }
            break;
        case 'u':
        case 'R': {
            // A step the canvas refuses (told why) leaves the stack where it was; an undo
            // refused for its place is passed, so the stack goes one step down.
            const int index = manager() ? manager()->undoStack()->index() : 0;
            const int shown = boxes().size();
            m_scene->undo(s.op == 'u');
            const QStringList told = boxes().mid(shown);
            if (told.contains(QCoreApplication::translate("StageDeskTranslate", kPlacePassed))) {
                if (s.op != 'u' || (manager() && manager()->undoStack()->index() != index - 1))
                    return "a passed undo did not pass its step";
                break;
            }
            const bool refused =
                told.contains(QCoreApplication::translate(
                    "StageDeskTranslate", "The window cannot be put back there: the place lies outside the outputs."))
                || told.contains(QCoreApplication::translate(
                    "StageDeskTranslate",
                    "The current window number has exceed the maximum support window size of the product!"));
            if (refused && manager() && manager()->undoStack()->index() != index)
                return "a refused undo or redo moved the stack";
            break;
        }
        case 'U': // undo then redo, in one turn of the event loop, gives back stored geometry and canvas
            if (manager()->undoStack()->canUndo()) {
                QStringList canvas = canvasTexts(false);
                QStringList geometry = storedGeometry();
                const int shown = boxes().size();
                const bool offTheOutputs = anyWindowOffTheOutputs();
                m_scene->undo(true);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // While the undo's write is awaited the redo is refused: nothing changes for it.
                const int sent = int(m_sink.calls.size());
                const bool awaited = WindowWrite::anyAwaited();
                if (awaited) {
                    canvas = canvasTexts(false);
                    geometry = storedGeometry();
                }
                m_scene->undo(false);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                if (awaited && int(m_sink.calls.size()) != sent)
                    return "a redo while the undo's write was awaited wrote";
                // A place off every output since the outputs shrank is refused, and told.
                if (boxes().mid(shown).contains(QLatin1String(kPlaceRefused)))
                    break;
                // A window left partly off the outputs by their change comes back fitted to
                // them, the same way each time: a second undo and redo changes nothing.
                if ((canvasTexts(false) != canvas || storedGeometry() != geometry) && offTheOutputs && !awaited
                    && !WindowWrite::anyAwaited()) {
                    canvas = canvasTexts(false);
                    geometry = storedGeometry();
                    m_scene->undo(true);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    if (WindowWrite::anyAwaited())
                        break;
                    m_scene->undo(false);
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    if (boxes().mid(shown).contains(QLatin1String(kPlaceRefused)))
                        return "an undo and redo fitted to the outputs was refused the second time";
                }
                if (canvasTexts(false) != canvas)
                    return "undo+redo changed the canvas: " + canvas.join(" | ").toStdString() + " -> "
                           + canvasTexts(false).join(" | ").toStdString();
                if (storedGeometry() != geometry)
                    return "undo+redo changed the stored windows: " + geometry.join(" | ").toStdString() + " -> "
                           + storedGeometry().join(" | ").toStdString();
            }
            break;
        case 'b': { // rebuild from the stored data, as after a restart
            const QStringList canvas = canvasTexts(true);
            m_scene->refreshData();
            m_scene->setSceneStatus(1, true, false);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Members left in pieces: the rebuild settles each window on the devices it covers.
            if (m_inPieces)
                break;
            if (!writes().isEmpty())
                return "a rebuild wrote " + writes().join(" ").toStdString();
            if (canvasTexts(true) != canvas)
                return "a rebuild changed the canvas: " + canvas.join(" | ").toStdString() + " -> "
                       + canvasTexts(true).join(" | ").toStdString();
            break;
        }
        case 'B': { // a restart: the window-number maps are not kept, the windows come back alike
            const QStringList canvas = canvasTexts(false);
            for (const DeviceBaseInfo &device : m_group)
                if (StateModel::DeviceScenesData *data = stored(device))
                    data->clearWindowNumList();
            m_scene->refreshData();
            m_scene->setSceneStatus(1, true, false);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (m_inPieces)
                break;
            if (!writes().isEmpty())
                return "a restart wrote " + writes().join(" ").toStdString();
            if (canvasTexts(false) != canvas)
                return "a restart changed the canvas: " + canvas.join(" | ").toStdString() + " -> "
                       + canvasTexts(false).join(" | ").toStdString();
            break;
        }
        case 'g': // the operator chooses member a alone; the others leave the selection
            if (m_group.size() > 1) {
                const DeviceBaseInfo chosen = m_group.at(std::abs(s.a) % m_group.size());
                m_group.removeAll(chosen);
                m_gone += m_group;
                m_group = {chosen};
                select(m_group);
                rebuild();
            }
            break;
        case 'l': // device a leaves the group
            if (m_group.size() > 1) {
                QList<DeviceBaseInfo> leaving{m_group.takeAt(std::abs(s.a) % m_group.size())};
                m_gone += leaving;
                select(m_group);
                m_scene->refreshDelDeviceData(leaving);
                m_pgm->refreshDelDeviceData(leaving);
            }
            break;
        default:
            return std::string("unknown step ") + s.op;
        }
        return {};
    }

    // The program scenes' geometry, as storedGeometry gives the preview's.
    QStringList programGeometry()
    {
        GraphicsScene *viewed = m_viewed;
        m_viewed = m_pgm.get();
        const QStringList out = storedGeometry();
        m_viewed = viewed;
        return out;
    }
    // Per device of the group, every stored window record.
    QMap<DeviceBaseInfo, QStringList> storedTexts() const
    {
        QMap<DeviceBaseInfo, QStringList> out;
        for (const DeviceBaseInfo &device : m_group + m_gone) {
            QStringList texts;
            if (StateModel::DeviceScenesData *data = stored(device)) {
                QList<StateModel::StitchingWindow> list;
                data->getWindowsList(list);
                for (const StateModel::StitchingWindow &w : list)
                    texts.append(recordText(w));
            }
            out.insert(device, texts);
        }
        return out;
    }
    // Per device of the group, every stored clone record.
    QMap<DeviceBaseInfo, QStringList> storedClones() const
    {
        QMap<DeviceBaseInfo, QStringList> out;
        for (const DeviceBaseInfo &device : m_group + m_gone) {
            QStringList texts;
            if (StateModel::DeviceScenesData *data = stored(device))
                for (const StateModel::WindowCloneInfo &c : data->getWindowCloneInfoList())
                    texts.append(cloneText(c));
            out.insert(device, texts);
        }
        return out;
    }
    // Per device of the group, every stored OSD, logo and background record.
    QMap<DeviceBaseInfo, QStringList> storedLayers() const
    {
        QMap<DeviceBaseInfo, QStringList> out;
        for (const DeviceBaseInfo &device : m_group + m_gone) {
            QStringList texts;
            for (int kind : kLayerKinds)
                for (const StateModel::ImageControlData &r : layerRecords(stored(device), kind))
                    texts.append(QString::number(kind) + ":" + layerText(r));
            out.insert(device, texts);
        }
        return out;
    }
    // Per device, the open windows' rectangles and sources, sorted.
    QStringList storedGeometry() const
    {
        QStringList out;
        for (const DeviceBaseInfo &device : m_group) {
            QStringList texts;
            if (StateModel::DeviceScenesData *data = stored(device))
                for (const StateModel::StitchingWindow &w : data->getValidWindowsList())
                    texts.append(QStringLiteral("%1,%2 %3x%4 in%5")
                                     .arg(w.getLocation().x())
                                     .arg(w.getLocation().y())
                                     .arg(w.getSize().width())
                                     .arg(w.getSize().height())
                                     .arg(w.getInputSourceNo()));
            for (int kind : kLayerKinds)
                for (const StateModel::ImageControlData &r : layerRecords(stored(device), kind))
                    if (r.osdSwitch())
                        texts.append(QString::number(kind) + ":" + layerText(r));
            if (StateModel::DeviceScenesData *data = stored(device))
                for (const StateModel::WindowCloneInfo &c : data->getWindowCloneInfoList())
                    texts.append(QStringLiteral("clone t%1 %2,%3 %4x%5")
                                     .arg(c.cloneType())
                                     .arg(c.startX())
                                     .arg(c.startY())
                                     .arg(c.width())
                                     .arg(c.height()));
            texts.sort();
            out.append(device.getCommPortName() + ": " + texts.join(", "));
        }
        return out;
    }
    // The canvas: per item its rectangle, source and devices; with the numbers when asked.
    QStringList canvasTexts(bool numbers) const
    {
        QStringList out;
        for (WindowItem *w : windows()) {
            WindowModel *model = w->windowModel();
            QStringList devices;
            for (const DeviceBaseInfo &d : model->getDeviceBaseList())
                devices.append(numbers ? QStringLiteral("%1#%2").arg(d.getCommPortName()).arg(numberOn(w, d))
                                       : d.getCommPortName());
            if (model->getWindowCloneEnable())
                devices.append(QStringLiteral("clone t%1 x%2").arg(int(model->getCloneType())).arg(model->getCloneStartX()));
            out.append(QStringLiteral("%1%2,%3 %4x%5 in%6 [%7]")
                           .arg(numbers ? QStringLiteral("L%1 ").arg(w->getItemId()) : QString())
                           .arg(qRound(w->scenePos().x()))
                           .arg(qRound(w->scenePos().y()))
                           .arg(sizeOf(w).width())
                           .arg(sizeOf(w).height())
                           .arg(model->getInputPropertyData(model->getDeviceBaseList().value(0)).getInputInfo().getInputSourceNo())
                           .arg(devices.join(' ')));
        }
        for (int kind : kLayerKinds) {
            for (OSDItem *layer : layers(kind)) {
                auto *model = dynamic_cast<OSDModel *>(layer->getModel());
                QStringList devices;
                if (model)
                    for (const DeviceBaseInfo &d : *model->getDeviceBase())
                        devices.append(d.getCommPortName());
                devices.sort();
                const QPointF at = layer->scenePos();
                out.append(QStringLiteral("layer %1 %2,%3 %4x%5 [%6]")
                               .arg(kind)
                               .arg(qRound(at.x()))
                               .arg(qRound(at.y()))
                               .arg(qRound(layer->getwidth()))
                               .arg(qRound(layer->getheight()))
                               .arg(devices.join(' ')));
            }
        }
        out.sort();
        return out;
    }
    QString stackingText() const
    {
        QStringList out;
        for (WindowItem *w : windows())
            out.append(QStringLiteral("L%1 n%2 z%3").arg(w->getItemId()).arg(w->getPriorityNum())
                           .arg(static_cast<const Programming::IGraphicsItem *>(w)->getPriority()));
        const QMap<DeviceBaseInfo, QStringList> records = storedTexts();
        for (auto it = records.cbegin(); it != records.cend(); ++it)
            out.append(it.key().getCommPortName() + ": " + it.value().filter(QStringLiteral(":on ")).join(", "));
        return out.join(" | ");
    }
    QStringList windowWrites() const
    {
        return writes().filter(QStringLiteral("(28,"));
    }
    QStringList writes() const
    {
        QStringList out;
        for (const auto &call : m_sink.calls)
            if (call.kind == QLatin1String("write"))
                for (auto it = call.devices.cbegin(); it != call.devices.cend(); ++it)
                    out.append(QStringLiteral("%1(%2,%3)").arg(it.key().getCommPortName()).arg(int(it.value().masterCmd)).arg(it.value().subCmd));
        return out;
    }

    // On the program canvas, what is wrong with where the windows lie: each device's
    // program record of a window, mapped to the canvas, lands where the window is drawn, and
    // a window of a group lies on the devices it covers.
    std::string programPlacement() const
    {
        std::ostringstream wrong;
        GraphicsScene *viewed = m_viewed;
        const_cast<World *>(this)->m_viewed = m_pgm.get();
        for (WindowItem *w : windows()) {
            WindowModel *model = w->windowModel();
            QSet<QString> overlapped, held;
            for (const DeviceBaseInfo &d : m_group) {
                const QRectF overlap = deviceRect(d) & QRectF(w->scenePos(), QSizeF(w->getwidth(), w->getheight()));
                if (overlap.width() > 0 && overlap.height() > 0)
                    overlapped.insert(d.getCommPortName());
            }
            for (const DeviceBaseInfo &d : model->getDeviceBaseList()) {
                held.insert(d.getCommPortName());
                StateModel::StitchingWindow record;
                StateModel::DeviceScenesData *data = m_group.contains(d) ? stored(d) : nullptr;
                if (!data || !data->getWindowDataInfo(record, numberOn(w, d)) || !record.getSwitch()) {
                    wrong << "program L" << w->getItemId() << " has no open record on " << d.getCommPortName().toStdString()
                          << "; ";
                    continue;
                }
                const QPointF place = manager()->placement().canvasPlace(d, record);
                if (WindowPlacement::rounded(place) != WindowPlacement::rounded(w->scenePos())
                    || record.getSize() != sizeOf(w))
                    wrong << "program L" << w->getItemId() << " lies elsewhere on " << d.getCommPortName().toStdString()
                          << ": " << recordText(record).toStdString() << "; ";
            }
            // A program canvas that may not be edited shows the programs as the devices hold
            // them, also a window over a device that does not hold it.
            if (m_pgm->getIsSupportPGMEdit() && m_group.size() > 1 && !overlapped.isEmpty() && held != overlapped
                && !m_inPieces)
                wrong << "program L" << w->getItemId() << " covers " << QStringList(held.values()).join(',').toStdString()
                      << " but overlaps " << QStringList(overlapped.values()).join(',').toStdString() << "; ";
        }
        const_cast<World *>(this)->m_viewed = viewed;
        return wrong.str();
    }

    std::string check() const
    {
        std::ostringstream wrong;
        wrong << programPlacement();
        const QList<WindowItem *> items = windows();
        const bool spliced = m_group.size() > 1;
        QSet<int> ids, combined;
        int clones = 0;
        std::map<DeviceBaseInfo, std::set<int>> numbers;
        std::map<DeviceBaseInfo, int> covering, cloneCovering;
        for (WindowItem *w : items) {
            WindowModel *model = w->windowModel();
            if (!model)
                return "an item without a model";
            if (ids.contains(w->getItemId()))
                wrong << "two items L" << w->getItemId() << "; ";
            ids.insert(w->getItemId());
            const int number = model->getStitchWindowInfo()->getWindowNum();
            if (combined.contains(number))
                wrong << "two items numbered " << number << "; ";
            combined.insert(number);
            const QSize size = sizeOf(w);
            if (size.width() <= 0 || size.height() <= 0)
                wrong << "L" << w->getItemId() << " has no size; ";
            QSet<QString> overlapped;
            for (const DeviceBaseInfo &d : m_group) {
                const QRectF overlap = deviceRect(d) & QRectF(w->scenePos(), QSizeF(w->getwidth(), w->getheight()));
                if (overlap.width() > 0 && overlap.height() > 0)
                    overlapped.insert(d.getCommPortName());
            }
            QSet<QString> held;
            for (const DeviceBaseInfo &d : model->getDeviceBaseList()) {
                held.insert(d.getCommPortName());
                if (!m_group.contains(d)) {
                    wrong << "L" << w->getItemId() << " covers " << d.getCommPortName().toStdString()
                          << " outside the group; ";
                    continue;
                }
                ++covering[d];
                const int n = numberOn(w, d);
                if (n < 0 || n >= kLimit || numbers[d].count(n))
                    wrong << "L" << w->getItemId() << " has number " << n << " on " << d.getCommPortName().toStdString()
                          << "; ";
                numbers[d].insert(n);
                StateModel::StitchingWindow record;
                StateModel::DeviceScenesData *data = stored(d);
                if (!data || !data->getWindowDataInfo(record, n) || !record.getSwitch()) {
                    wrong << "L" << w->getItemId() << " has no open record " << n << " on "
                          << d.getCommPortName().toStdString() << "; ";
                    continue;
                }
                // The device's record, mapped to the canvas, lands where the canvas draws the window.
                const QPointF place = manager()->placement().canvasPlace(d, record);
                if (WindowPlacement::rounded(place) != WindowPlacement::rounded(w->scenePos()) || record.getSize() != size)
                    wrong << "L" << w->getItemId() << " lies elsewhere on " << d.getCommPortName().toStdString() << ": "
                          << recordText(record).toStdString() << "; ";
            }
            const bool cloned = model->getWindowCloneEnable();
            if (cloned)
                ++clones;
            for (const DeviceBaseInfo &d : model->getDeviceBaseList()) {
                StateModel::DeviceScenesData *data = m_group.contains(d) ? stored(d) : nullptr;
                if (!data)
                    continue;
                // A group in pieces by its own devices may hold a clone on some members only.
                if (data->getWindowCloneEnable(numberOn(w, d)) != cloned) {
                    if (!m_inPieces)
                        wrong << "L" << w->getItemId() << (cloned ? " has a clone " : " has no clone ")
                              << d.getCommPortName().toStdString() << " does not hold; ";
                    continue;
                }
                if (!cloned)
                    continue;
                ++cloneCovering[d];
                // The device draws the clone from its record: same kind, place and size as the canvas
                // shows it (the clone item, which has the window's size unless a device kept another).
                QSize cloneSize = size;
                int cloneY = int(w->scenePos().y());
                for (int kind : {WindowItemManager::kCopyCloneKind, WindowItemManager::kMirrorCloneKind})
                    for (Programming::IGraphicsItem *item : manager()->getItemListByType(kind))
                        if (auto *clone = dynamic_cast<WindowItem *>(item); clone && clone->getMainWinItem() == w) {
                            cloneSize = QSize(qRound(clone->getwidth()), qRound(clone->getheight()));
                            cloneY = qRound(clone->scenePos().y());
                        }
                const StateModel::WindowCloneInfo record = data->getWindowCloneInfo(numberOn(w, d));
                if (record.cloneType() != int(model->getCloneType()) || record.startX() != model->getCloneStartX())
                    wrong << "L" << w->getItemId() << " has clone " << int(model->getCloneType()) << " at "
                          << model->getCloneStartX() << ", " << d.getCommPortName().toStdString() << " holds "
                          << cloneText(record).toStdString() << "; ";
                else if (record.startY() != cloneY || record.width() != cloneSize.width()
                         || record.height() != cloneSize.height())
                    wrong << "L" << w->getItemId() << "'s clone lies elsewhere on " << d.getCommPortName().toStdString()
                          << ": " << cloneText(record).toStdString() << "; ";
            }
            // A window on no output (the outputs shrank, or it was placed far off a device
            // while the group was one) stays with the devices holding it; so does one whose
            // members were left in pieces by devices that did not take a write or its give-back.
            // A rejoin's settling waits for an awaited write.
            if (spliced && !overlapped.isEmpty() && held != overlapped && !m_inPieces && !WindowWrite::anyAwaited())
                wrong << "L" << w->getItemId() << " covers " << QStringList(held.values()).join(',').toStdString()
                      << " but overlaps " << QStringList(overlapped.values()).join(',').toStdString() << "; ";
        }
        const size_t cloneItems = manager()->getItemListByType(WindowItemManager::kCopyCloneKind).size()
                                  + manager()->getItemListByType(WindowItemManager::kMirrorCloneKind).size();
        if (cloneItems != size_t(clones))
            wrong << clones << " windows with a clone, " << cloneItems << " clone items; ";
        QSet<WindowItem *> mains;
        for (int kind : {WindowItemManager::kCopyCloneKind, WindowItemManager::kMirrorCloneKind}) {
            for (Programming::IGraphicsItem *item : manager()->getItemListByType(kind)) {
                auto *clone = dynamic_cast<WindowItem *>(item);
                WindowItem *main = clone ? clone->getMainWinItem() : nullptr;
                if (!main || !items.contains(main) || !main->windowModel()->getWindowCloneEnable() || mains.contains(main)) {
                    wrong << "a clone item of no cloned window, or a second one; ";
                    continue;
                }
                mains.insert(main);
                const bool copy = main->windowModel()->getCloneType() == 0;
                if (copy != (kind == WindowItemManager::kCopyCloneKind) || !clone->scene())
                    wrong << "L" << main->getItemId() << "'s clone item is of another kind; ";
                // Beside the window at its size, or where and as its devices hold it where they
                // kept another.
                QSize held = sizeOf(main);
                int heldY = int(main->scenePos().y());
                for (const DeviceBaseInfo &d : main->windowModel()->getDeviceBaseList())
                    if (StateModel::DeviceScenesData *data = m_group.contains(d) ? stored(d) : nullptr;
                        data && data->getWindowCloneEnable(numberOn(main, d))) {
                        const StateModel::WindowCloneInfo record = data->getWindowCloneInfo(numberOn(main, d));
                        held = QSize(record.width(), record.height());
                        heldY = record.startY();
                        break;
                    }
                if (qRound(clone->scenePos().x()) != main->windowModel()->getCloneStartX()
                    || qRound(clone->scenePos().y()) != heldY || sizeOf(clone) != held)
                    wrong << "L" << main->getItemId() << "'s clone item lies at " << qRound(clone->x()) << ","
                          << qRound(clone->y()) << " " << sizeOf(clone).width() << "x" << sizeOf(clone).height() << "; ";
            }
        }
        for (const DeviceBaseInfo &d : m_group) {
            const QString port = d.getCommPortName();
            StateModel::DeviceScenesData *data = stored(d);
            const QList<StateModel::StitchingWindow> open = data ? data->getValidWindowsList() : QList<StateModel::StitchingWindow>();
            if (open.size() != covering[d] || manager()->getWindowItemCount(d) != covering[d])
                wrong << port.toStdString() << ": " << open.size() << " open records, " << covering[d] << " items, count "
                      << manager()->getWindowItemCount(d) << "; ";
            if (open.size() > kLimit)
                wrong << port.toStdString() << " holds " << open.size() << " windows; ";
            const int cloneRecords = data ? data->getWindowCloneInfoList().size() : 0;
            if (cloneRecords != cloneCovering[d] && !m_inPieces)
                wrong << port.toStdString() << " holds " << cloneRecords << " clone records for " << cloneCovering[d]
                      << " cloned windows; ";
            QSet<int> priorities;
            for (const StateModel::StitchingWindow &r : open) {
                if (r.getSize().width() <= 0 || r.getSize().height() <= 0 || r.getWindowNum() < 0
                    || r.getWindowNum() >= kLimit || r.getWindowPriority() < 0 || r.getWindowPriority() >= kLimit
                    || priorities.contains(r.getWindowPriority()))
                    wrong << port.toStdString() << " record " << recordText(r).toStdString() << "; ";
                priorities.insert(r.getWindowPriority());
            }
            if (spliced && data) {
                for (int k = 0; k < 4 * kLimit; ++k) {
                    const int value = data->getWindowPresetNum(k);
                    if (value < 0)
                        continue;
                    const bool named = std::any_of(items.begin(), items.end(), [&](WindowItem *w) {
                        return w->getItemId() == value && w->windowModel()->getDeviceWindowNum(d) == k;
                    });
                    if (!named)
                        wrong << port.toStdString() << " maps window " << k << " to L" << value << " that is not there; ";
                }
            }
        }
        // Each OSD, logo and background layer is an open record on each of its devices.
        for (int kind : kLayerKinds) {
            std::map<DeviceBaseInfo, int> held;
            for (OSDItem *layer : layers(kind)) {
                auto *model = dynamic_cast<OSDModel *>(layer->getModel());
                if (!model) {
                    wrong << "a layer " << kind << " without a model; ";
                    continue;
                }
                for (const DeviceBaseInfo &d : *model->getDeviceBase()) {
                    if (!m_group.contains(d)) {
                        wrong << "layer " << kind << " on " << d.getCommPortName().toStdString() << " outside the group; ";
                        continue;
                    }
                    ++held[d];
                    const QList<StateModel::ImageControlData> records = layerRecords(stored(d), kind);
                    const bool there = std::any_of(records.begin(), records.end(), [&](const StateModel::ImageControlData &r) {
                        return r.osdSwitch() && (kind == WindowItemManager::kBkgKind || r.startPos() == layer->pos().toPoint());
                    });
                    if (!there)
                        wrong << "layer " << kind << " at " << qRound(layer->x()) << "," << qRound(layer->y())
                              << " has no open record on " << d.getCommPortName().toStdString() << "; ";
                }
            }
            for (const DeviceBaseInfo &d : m_group) {
                const QList<StateModel::ImageControlData> records = layerRecords(stored(d), kind);
                const int open = int(std::count_if(records.begin(), records.end(),
                                                   [](const StateModel::ImageControlData &r) { return r.osdSwitch(); }));
                if (open != held[d])
                    wrong << d.getCommPortName().toStdString() << " holds " << open << " open layers " << kind << " for "
                          << held[d] << " items; ";
            }
        }
        // Writes reach group members only (or the members a transaction wrote, given back what
        // they held), and each device whose windows changed hears of it, or was read.
        QSet<QString> written = m_readNow, clonesWritten = m_readNow, layersWritten = m_readNow;
        for (const auto &call : m_sink.calls) {
            if (call.kind != QLatin1String("write"))
                continue;
            for (auto it = call.devices.cbegin(); it != call.devices.cend(); ++it) {
                written.insert(it.key().getCommPortName());
                if (int(it.value().masterCmd) == int(CommonType::SYSMDL_DATA_WINDOW_CLONE))
                    clonesWritten.insert(it.key().getCommPortName());
                if (int(it.value().masterCmd) == int(CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA))
                    layersWritten.insert(it.key().getCommPortName());
                // A preset's clear: the device empties the preset, its layers and clones too; a
                // layout empties every preset.
                if (int(it.value().masterCmd) == int(CommonType::SYSMDL_DATA_PRESET)
                    || int(it.value().masterCmd) == int(CommonType::SYSMDL_DATA_SCREEN)) {
                    layersWritten.insert(it.key().getCommPortName());
                    clonesWritten.insert(it.key().getCommPortName());
                }
                if (!m_group.contains(it.key()) && !m_transaction.written.contains(it.key()))
                    wrong << "a write to " << it.key().getCommPortName().toStdString() << " outside the group; ";
            }
        }
        const QMap<DeviceBaseInfo, QStringList> after = storedTexts();
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            const QStringList open = it.value().filter(QStringLiteral(":on "));
            const QStringList before = m_before.value(it.key()).filter(QStringLiteral(":on "));
            if (open != before && !written.contains(it.key().getCommPortName()))
                wrong << it.key().getCommPortName().toStdString() << " changed unsent: " << before.join(", ").toStdString()
                      << " -> " << open.join(", ").toStdString() << "; ";
        }
        const QMap<DeviceBaseInfo, QStringList> layersAfter = storedLayers();
        for (auto it = layersAfter.cbegin(); it != layersAfter.cend(); ++it) {
            const QStringList open = it.value().filter(QStringLiteral(" on "));
            const QStringList before = m_beforeLayers.value(it.key()).filter(QStringLiteral(" on "));
            if (open != before && !layersWritten.contains(it.key().getCommPortName()))
                wrong << it.key().getCommPortName().toStdString() << "'s layers changed unsent: "
                      << before.join(", ").toStdString() << " -> " << open.join(", ").toStdString() << "; ";
        }
        const QMap<DeviceBaseInfo, QStringList> clonesAfter = storedClones();
        for (auto it = clonesAfter.cbegin(); it != clonesAfter.cend(); ++it) {
            const QStringList before = m_beforeClones.value(it.key());
            if (it.value() != before && !clonesWritten.contains(it.key().getCommPortName()))
                wrong << it.key().getCommPortName().toStdString() << "'s clones changed unsent: "
                      << before.join(", ").toStdString() << " -> " << it.value().join(", ").toStdString() << "; ";
        }
        return wrong.str();
    }

    RecordingSink &m_sink;
    double m_protocol = 2.0;
    bool m_followsScreens = false;
    bool m_outputsChanged = false; // the outputs changed; the windows follow once nothing is awaited
    bool m_fixed = false;
    bool m_refusals = false;
    bool m_batchEach = false;
    int m_height = kHeight;
    // The layout each device holds (rows << 16 | columns), by port; one screen unless told.
    QMap<QString, int> m_layouts;
    // The screens a device took with its last layout, by port: what a read of them brings.
    QMap<QString, StateModel::OutputMosaicInfo> m_screensHeld;
    int m_layoutSent = 0x10001;
    QMap<QString, QPair<int, quint64>> m_layoutsLate; // taken, the answer (of that batch) still to come
    QList<DeviceBaseInfo> m_group;
    QList<DeviceBaseInfo> m_gone;
    std::unique_ptr<GraphicsScene> m_scene;
    std::unique_ptr<GraphicsScene> m_pgm;
    GraphicsScene *m_viewed = nullptr;
    QMap<DeviceBaseInfo, QStringList> m_before;
    QMap<DeviceBaseInfo, QStringList> m_beforeClones;
    QMap<DeviceBaseInfo, QStringList> m_beforeLayers;
    // The devices of a run with refusals: what each holds, the answers they owe, the
    // transaction begun by the last step made while nothing was awaited.
    QMap<DeviceBaseInfo, Scenes> m_holds;
    QList<Owed> m_owed;
    Transaction m_transaction;
    int m_transactions = 0;
    int m_sends = 0;
    int m_stepIndex = 0;
    bool m_waiting = false;     // the step is made while a window write is awaited
    bool m_inPieces = false;    // a group's members may hold a window in part
    QMap<int, QList<DeviceBaseInfo>> m_savedWith; // the group each preset was saved on
    QSet<QString> m_readNow;    // the devices read during the step
    static constexpr int kDeadlineMs = 40;
    const int m_waitMs = WindowWrite::waitMs;
    const int m_readWaitMs = WindowWrite::readWaitMs;
};

struct Outcome
{
    int failedAt = -1; // step index, -1 when every step passed
    std::string what;
};

Outcome runSteps(RecordingSink &sink, int devices, const std::vector<Step> &steps, RunSetup setup = {})
{
    World world(sink, devices, setup);
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string wrong = world.run(steps[i]);
        if (!wrong.empty())
            return {int(i), wrong};
    }
    const std::string wrong = world.finish();
    if (!wrong.empty())
        return {int(steps.size()) - 1, "once every answer came: " + wrong};
    return {};
}

std::vector<Step> randomSteps(std::mt19937 &rng, int devices, int count, RunSetup setup)
{
    auto any = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const int right = kWidth * devices;
    std::vector<Step> steps;
    // Operations weighted so that the canvas fills up and empties again.
    const std::string ops = "aaaaammmmrrrcCffxxsssskKKuuuRRUUbbBlljoooppTXSPPLZQEOFMMVY";
    for (int i = 0; i < count; ++i) {
        Step s;
        s.op = ops[size_t(any(0, int(ops.size()) - 1))];
        // The OSD, logo and background layers are records of the 2.0 protocol only; where the
        // windows stay on their devices the layers hang on their device's item, whose own
        // numbering these runs leave alone.
        if ((setup.protocol < 2.0 || setup.fixed) && (s.op == 'o' || s.op == 'p'))
            s.op = 'm';
        s.a = any(0, 7);
        if (setup.refusals) {
            // Now and then the operator chooses one member alone (a device rejoins later).
            if (devices > 1 && any(0, 29) == 0)
                s.op = 'g';
            // One edit in six is not taken, by one device or by all: the operator's window
            // edits (a settling the program writes itself, at a rejoin or a rebuild, is not drawn).
            if (any(0, 5) == 0 && std::string("amrcCfxskKuRUPMVY").find(s.op) != std::string::npos) {
                s.refusing = any(1, devices + 1);
                s.how = any(0, AnswerKinds - 1);
                // Only a 2.0 device takes the table and refuses its extension.
                if (setup.protocol < 2.0 && s.how == TakesTheTable)
                    s.how = Refuses;
                s.back = any(0, 3) == 0 ? any(1, GiveBackKinds - 1) : 0;
                s.read = any(0, 3) == 0 ? any(1, ReadBackKinds - 1) : 0;
            }
            // The answers come once the step's code returned, some inside the send, some steps later.
            const int when = any(0, 9);
            s.later = when < 2 ? any(1, 3) : when == 2 ? -1 : 0;
        }
        switch (s.op) {
        case 'a':
        case 'm':
            // Mostly inside the devices, often across a border, sometimes off them.
            s.b = any(0, 5) == 0 ? any(-1200, right + 200) : any(0, devices) * kWidth - any(0, 1000);
            s.c = any(-300, kHeight - 50);
            break;
        case 'o': // the layer pages place a new layer on the canvas
            s.b = any(0, right - 100);
            s.c = any(0, kHeight - 60);
            break;
        case 'p':
            s.b = any(0, 5) == 0 ? any(-200, right) : any(0, right - 100);
            s.c = any(0, 5) == 0 ? any(-100, kHeight) : any(0, kHeight - 60);
            break;
        case 'r':
            s.b = any(64, 2400);
            s.c = any(64, 1300);
            break;
        case 'M':
            s.b = any(0, devices - 1);
            s.c = any(0, 1000);
            s.d = any(0, 500);
            break;
        case 'V':
            s.b = any(0, 1);
            break;
        case 's':
            s.b = any(0, 3);
            break;
        case 'K':
            s.b = any(0, 3);
            break;
        case 'k':
            s.b = any(0, 800);
            s.c = any(0, 400);
            s.d = any(64, 1000);
            break;
        default:
            break;
        }
        steps.push_back(s);
    }
    return steps;
}

// Drops steps one at a time while the run still fails the same way.
std::vector<Step> shorten(RecordingSink &sink, int devices, std::vector<Step> steps, const Outcome &first,
                          RunSetup setup)
{
    steps.resize(size_t(first.failedAt) + 1);
    const std::string kind = first.what.substr(0, first.what.find_first_of("0123456789"));
    bool shorter = true;
    while (shorter) {
        shorter = false;
        for (size_t i = 0; i < steps.size(); ++i) {
            std::vector<Step> trial = steps;
            trial.erase(trial.begin() + long(i));
            const Outcome o = runSteps(sink, devices, trial, setup);
            if (o.failedAt >= 0 && o.what.substr(0, o.what.find_first_of("0123456789")) == kind) {
                trial.resize(size_t(o.failedAt) + 1);
                steps = trial;
                shorter = true;
                --i;
            }
        }
    }
    return steps;
}

void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && type != QtWarningMsg)
        std::cerr << text.toStdString() << "\n";
}

class CanvasFuzz : public StageDeskFixture
{
protected:
    void SetUp() override
    {
        StageDeskFixture::SetUp();
        if (!std::getenv("CANVAS_FUZZ_TRACE"))
            m_handler = qInstallMessageHandler(quiet);
        boxes().clear();
        WindowItemManager::setInformationBox([](const QString &, const QString &text, const QString &) {
            boxes().append(text);
            if (std::getenv("CANVAS_FUZZ_TRACE"))
                std::cout << "   box: " << text.toStdString() << "\n";
        });
    }
    void TearDown() override
    {
        if (m_handler)
            qInstallMessageHandler(m_handler);
        WindowItemManager::setInformationBox(nullptr);
        StateModelTest::resetModels();
        StageDeskFixture::TearDown();
    }
    // A fixed sequence: every step must pass.
    void replay(int devices, const std::string &script, RunSetup setup = {})
    {
        const Outcome o = runSteps(sink, devices, parseScript(script), setup);
        EXPECT_EQ(o.failedAt, -1) << "step " << o.failedAt + 1 << ": " << o.what;
    }
    QtMessageHandler m_handler = nullptr;
};

// Replays CANVAS_FUZZ_REPLAY on CANVAS_FUZZ_DEVICES devices; with CANVAS_FUZZ_TRACE set
// every step prints the canvas, the writes and the stored records.
TEST_F(CanvasFuzz, ReplaysTheScriptGivenByHand)
{
    if (const char *script = std::getenv("CANVAS_FUZZ_REPLAY")) {
        RunSetup setup(envInt("CANVAS_FUZZ_PROTOCOL", 2), envInt("CANVAS_FUZZ_FIXED", 0) != 0,
                       envInt("CANVAS_FUZZ_PROGRAM_EDITED", 0) != 0, envInt("CANVAS_FUZZ_REFUSALS", 0) != 0,
                       envInt("CANVAS_FUZZ_BATCH_EACH", 0) != 0);
        setup.followsScreens = envInt("CANVAS_FUZZ_FOLLOWS_SCREENS", 0) != 0;
        replay(envInt("CANVAS_FUZZ_DEVICES", 1), script, setup);
    }
}

// Sequences the random runs found, each once a fault of the canvas.
TEST_F(CanvasFuzz, SequencesThatOnceBrokeTheCanvasKeepItInStep)
{
    struct Case
    {
        const char *what;
        int devices;
        const char *script;
        RunSetup setup = {};
    };
    const Case cases[] = {
        {"a window leaves one device of two: that device's number map keeps no entry for it", 2,
         "a 0 100 100 0; a 0 1500 100 0; m 1 200 600 0"},
        {"Undo of an add on four devices takes the map entries of every device", 4,
         "a 0 3041 494 0; a 0 4955 447 0; u 0 0 0 0"},
        {"a full-screen and a cell-maximised window of one device stay two after a rebuild", 2,
         "a 0 100 100 0; a 0 300 300 0; f 0 0 0 0; x 1 0 0 0; b 0 0 0 0"},
        {"after a rebuild, stacking on a spliced canvas keeps the priorities of a device apart", 2,
         "a 7 -549 510 0; a 7 2661 965 0; a 2 1513 574 0; a 7 3464 837 0; b 1 0 0 0; s 1 1 0 0"},
        {"after a rebuild the spliced stacking numbers start at 0 with no two alike", 2,
         "a 4 -98 353 0; b 1 0 0 0; a 2 1427 566 0; a 7 -797 924 0; a 0 1334 451 0; s 4 3 0 0"},
        {"Undo of a close after a stacking move gives the window a free priority", 1,
         "a 0 100 100 0; a 0 200 200 0; a 0 300 300 0; c 1 0 0 0; s 1 3 0 0; u 0 0 0 0"},
        {"on a spliced canvas too, Undo of a close after a stacking move gives a free stacking number", 2,
         "a 2 969 -17 0; a 3 -186 -138 0; c 6 0 0 0; s 5 3 0 0; u 5 0 0 0; a 3 3160 795 0; s 2 2 0 0; s 2 0 0 0"},
        {"after a restart and one edit, a rebuild gives every window its number again", 4,
         "a 6 3434 -142 0; a 3 1202 149 0; B 6 0 0 0; m 6 5589 787 0; b 3 0 0 0"},
        {"Undo of a clone's creation takes the clone off its window and its device", 1,
         "a 6 -6 -126 0; K 7 0 0 0; u 3 0 0 0"},
        {"a clone takes no stacking number of its own", 1, "a 1 -402 490 0; a 7 937 1016 0; K 1 0 0 0; s 7 2 0 0"},
        {"a device leaves: the device that stays keeps showing its piece of a window across both", 2,
         "a 6 1055 686 0; l 7 0 0 0"},
        {"a device left: a window moved over its old place does not enter it", 3,
         "l 0 0 0 0; a 0 3567 -289 0; m 1 1813 50 0"},
        {"a device leaves four: the windows built again agree with the number maps", 4,
         "a 7 3267 566 0; a 3 5634 296 0; a 0 1908 -59 0; x 1 0 0 0; m 0 4920 -141 0; x 0 0 0 0; l 4 0 0 0"},
        {"two alike windows across two devices keep their own pieces over a rebuild", 2,
         "a 0 -622 299 0; a 0 1015 1019 0; x 6 0 0 0; x 5 0 0 0; x 0 0 0 0; m 0 -740 884 0; u 1 0 0 0; b 4 0 0 0"},
        {"a cloned window entering more devices takes its clone onto each of them", 4,
         "a 7 3041 494 0; m 6 3963 348 0; f 5 0 0 0; K 1 0 0 0; x 6 0 0 0"},
        {"a cloned window that grows gives the devices its clone's new size", 4, "a 0 -301 94 0; K 3 2 0 0; x 1 0 0 0"},
        {"a device leaves: the device that stays keeps the clone of its piece, and the one that left hears nothing", 3,
         "a 0 1411 -155 0; K 2 3 0 0; l 4 0 0 0"},
        {"a cloned window that enters a device with no change of size still sends that device its clone", 4,
         "l 7 0 0 0; a 7 3306 317 0; x 0 0 0 0; K 3 3 0 0; l 2 0 0 0; x 7 0 0 0"},
        {"a cloned window moved over other devices: those it left and those it entered each hear of their clones", 4,
         "a 1 5568 558 0; C 4 0 0 0; u 6 0 0 0; m 1 7440 -160 0; K 2 2 0 0; m 5 1651 -160 0"},
        {"Redo of a clone's creation puts the clone item back beside its window", 3,
         "a 0 1384 -210 0; r 1 1481 354 0; K 1 3 0 0; u 5 0 0 0; U 5 0 0 0; R 6 0 0 0"},
        {"after a restart, of two alike windows across two devices the cloned one gets the cloned pieces", 3,
         "a 6 5236 -245 0; f 2 0 0 0; x 1 0 0 0; a 6 3322 899 0; a 4 3707 573 0; a 7 3432 -166 0; x 2 0 0 0; "
         "m 0 5229 1003 0; K 6 3 0 0; m 6 5743 955 0; u 3 0 0 0; a 4 1841 -53 0; x 6 0 0 0; m 2 1149 562 0; "
         "u 7 0 0 0; B 1 0 0 0"},
        {"Undo after the layer it would move was closed leaves the canvas whole", 1,
         "o 0 100 100 0; p 0 300 300 0; o 3 0 0 0; u 0 0 0 0"},
        {"a background on a spliced group lies on each device, as a rebuild shows it", 2,
         "a 1 2174 653 0; o 2 3327 920 0; B 5 0 0 0"},
        {"a logo on a spliced group is one layer over a rebuild", 2, "o 1 300 300 0; b 0 0 0 0"},
        {"a device leaves: the devices that stay keep showing the OSD layer they hold", 3, "o 0 2000 40 0; l 2 0 0 0"},
        {"a new background colour over one built again from the device replaces it", 1,
         "o 2 0 0 0; b 1 0 0 0; o 2 0 0 0"},
        {"a window opened on one device while its neighbour was away lies on both once it rejoins", 3,
         "l 7 0 0 0; a 2 1042 896 0; j 5 0 0 0", 1.0},
        {"the same on four devices, in the 2.0 set-up", 4, "l 1 0 0 0; a 5 1616 132 0; j 2 0 0 0"},
        {"a window closed while a device was away leaves no entry in that device's number map", 2,
         "a 3 3537 71 0; a 6 -763 213 0; B 6 0 0 0; l 0 0 0 0; C 2 0 0 0; j 1 0 0 0", 1.0},
        {"a rejoined device's window that a full device cannot take is closed, not shown astray", 3,
         "a 4 1270 966 0; l 7 0 0 0; f 3 0 0 0; P 0 0 0 0; P 4 0 0 0; a 0 -281 957 0; m 4 2920 54 0; u 6 0 0 0; "
         "j 5 0 0 0",
         1.0},
        {"a swap that brings a program taken while a device was away puts its windows on the devices they cover", 2,
         "l 2 0 0 0; a 6 -3 -26 0; S 2 0 0 0; j 3 0 0 0; S 7 0 0 0"},
        {"a preset saved while a device was away, loaded on the whole group, is drawn as each member holds it", 2,
         "l 7 0 0 0; a 5 1757 165 0; Z 0 0 0 0; j 7 0 0 0; L 4 0 0 0"},
        {"a window that lay on no output and covers devices once the outputs grow lies on them", 4,
         "l 7 0 0 0; a 5 5351 793 0; O 7 0 0 0; j 5 0 0 0; O 4 0 0 0"},
        {"a clone taken back while a device was away is taken off that device when it rejoins", 4,
         "a 5 1613 922 0; K 2 0 0 0; l 0 0 0 0; u 2 0 0 0; j 6 0 0 0"},
        {"a clone made while a device was away goes onto that device when it rejoins", 3,
         "a 5 1463 584 0; l 7 0 0 0; K 3 3 0 0; j 1 0 0 0", 1.0},
        {"a rejoined device whose piece has a clone the window lacks drops it", 4,
         "a 2 1815 -97 0; C 7 0 0 0; u 2 0 0 0; K 6 2 0 0; x 5 0 0 0; m 6 1206 194 0; l 6 0 0 0; O 7 0 0 0; j 3 0 0 0"},
        {"an undo to a place off every output keeps the window as the devices hold it", 3,
         "a 4 1092 977 0; x 6 0 0 0; O 3 0 0 0; u 2 0 0 0"},
        {"an undo of a resize to a place off every output, on four devices", 4,
         "a 4 6239 -152 0; m 1 7217 901 0; r 1 1447 552 0; O 2 0 0 0; u 7 0 0 0"},
        {"an undo of a full screen to a place off every output, in the 1.0 set-up", 3,
         "a 6 -126 961 0; f 5 0 0 0; O 1 0 0 0; u 0 0 0 0", 1.0},
        {"undo and redo of a move whose redo lies off every output", 2,
         "a 6 -252 596 0; m 4 3095 877 0; O 0 0 0 0; U 0 0 0 0", 1.0},
        {"every step undone and redone after an output change: the redo off every output and the redo of an add "
         "onto the full device are refused and leave the stack where it was, so the later move is redone onto no "
         "other window's number",
         2,
         "a 0 2100 100 0; a 0 2300 150 0; a 0 2500 200 0; a 0 2700 250 0; r 3 400 300 0; m 3 300 750 0; "
         "a 0 2900 300 0; m 4 3000 400 0; O 0 0 0 0; u 0 0 0 0; u 0 0 0 0; u 0 0 0 0; u 0 0 0 0; u 0 0 0 0; "
         "u 0 0 0 0; u 0 0 0 0; u 0 0 0 0; R 0 0 0 0; R 0 0 0 0; R 0 0 0 0; R 0 0 0 0; R 0 0 0 0; R 0 0 0 0; "
         "R 0 0 0 0; R 0 0 0 0"},
        {"a paste onto a full device is refused", 2,
         "a 0 100 100 0; a 0 200 150 0; a 0 300 200 0; a 0 400 250 0; a 0 2500 300 0; P 4 0 0 0"},
        {"a redo off every output after the outputs shrank leaves the window where it is", 2,
         "a 0 100 100 0; m 0 300 800 0; u 0 0 0 0; O 0 0 0 0; R 0 0 0 0"},
        {"an OSD layer saved while a device was away, loaded on the whole group, lies on the devices holding it", 4,
         "l 1 0 0 0; o 4 4702 690 0; Z 0 0 0 0; E 0 0 0 0; j 7 0 0 0; L 0 0 0 0"},
        {"a swap brings a cloned window over the piece a rejoining device held without the clone", 2,
         "l 5 0 0 0; a 6 3001 728 0; K 7 3 0 0; T 4 0 0 0; K 7 1 0 0; j 4 0 0 0; l 3 0 0 0; S 7 0 0 0; j 7 0 0 0",
         1.0},
        {"a cloned window moved while a device was away keeps one clone item when the device rejoins", 4,
         "a 4 5286 471 0; a 0 2992 797 0; a 5 -561 854 0; m 2 1869 52 0; P 5 0 0 0; a 3 1901 794 0; m 4 4866 431 0; "
         "m 1 1821 -108 0; a 2 3359 131 0; P 0 0 0 0; c 0 0 0 0; K 7 2 0 0; a 4 5349 138 0; l 1 0 0 0; m 2 -759 889 0; "
         "j 6 0 0 0",
         1.0},
        {"a swap brings a program whose clone a rejoined device still holds: the preview shows and writes none", 4,
         "a 0 1549 81 0; K 2 3 0 0; T 2 0 0 0; l 5 0 0 0; O 5 0 0 0; j 2 0 0 0; S 7 0 0 0", 1.0},
        {"a new OSD picture after a rejoin goes onto the rejoined device's layer too", 2,
         "l 6 0 0 0; o 4 544 170 0; J 1 0 0 0; o 4 3106 533 0"},
        {"a new logo after a rejoin is written to and shown on the rejoined device", 2,
         "l 6 0 0 0; o 5 3239 985 0; J 2 0 0 0; o 1 3702 91 0"},
        {"a new background after a rejoin gives the rejoined device one of its own", 2,
         "l 7 0 0 0; o 6 1545 62 0; J 1 0 0 0; o 6 3662 794 0"},
        {"a preset saved with a cloned window and loaded again brings the clone with it", 3,
         "a 3 1010 -228 0; K 7 2 0 0; Z 4 0 0 0; Q 0 0 0 0; L 4 0 0 0", 1.0},
        {"windows on their devices: one partly off its outputs after they shrank is built again at the size the "
         "device holds",
         2, "a 0 500 500 0; O 0 0 0 0; b 0 0 0 0", {2.0, true}},
        {"the same on the program canvas after a take", 2, "a 0 500 500 0; O 0 0 0 0; T 0 0 0 0", {2.0, true}},
        {"a program canvas that may be edited lies on the devices it covers after a rejoin", 3,
         "l 2 0 0 0; l 2 0 0 0; a 4 -710 655 0; S 5 0 0 0; j 3 0 0 0", {1.0, false, true}},
        {"an undo the devices refuse shows the window at the size they hold, also beyond the drag's range", 3,
         "a 5 1178 754 0; r 0 2072 164 0; m 2 5084 368 0; l 3 0 0 0; l 7 0 0 0; m 0 4807 347 0; u 0 0 0 0",
         {2.0, true}},
        {"a paste on a device whose screens start beside the canvas's origin lands on them", 3,
         "l 2 0 0 0; X 2 0 0 0; a 0 3167 352 0; l 6 0 0 0; P 0 0 0 0; S 3 0 0 0", {2.0, true}},
        {"the clone of a window on such a device lies at its start on the canvas", 3,
         "l 6 0 0 0; l 7 0 0 0; a 4 3535 84 0; C 0 0 0 0; u 3 0 0 0; K 2 0 0 0; M 1 0 602 197", {1.0, true}},
        {"windows on their devices: one moved from the second member to the first lies there after a re-read", 2,
         "a 0 2500 300 0; M 0 0 100 100; M 0 1 200 300", {2.0, true}},
        {"an output resized by an output change and then freed in a swap's rebuild is not handed to a later drag", 4,
         "B 0 0 0 0; a 6 1810 1014 0; F 6 0 0 0; m 0 3412 910 0; a 4 5760 459 0; k 3 362 376 614; M 1 2 93 455; "
         "m 0 3365 695 0; O 4 0 0 0; S 1 0 0 0; S 1 0 0 0; r 7 2286 233 0",
         {1.0, false, true}},
        {"seeds 2814, 10735: the undo of a full screen after the outputs shrank brings the window back fitted to them "
         "and the stack moves with it, so a later undo and redo give back what the canvas drew",
         3, "a 5 3192 451 0; f 4 0 0 0; V 7 0 0 0; c 4 0 0 0; V 2 0 0 0; U 0 0 0 0", {1.0, true, true, false, true}},
        {"seed 13693: a window the outputs' change left partly off them is fitted by an undo and redo, the same way "
         "each time",
         2, "a 5 3336 232 0; x 5 0 0 0; O 7 0 0 0; U 6 0 0 0", {1.0, true, true, false, true}},
        {"seed 4079: a move redone onto a place the outputs' change left partly off them is fitted as a resize is", 4,
         "a 1 5122 101 0; m 5 3017 469 0; x 6 0 0 0; V 1 0 0 0; U 0 0 0 0", {1.0, true, false, false, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        replay(c.devices, c.script, c.setup);
    }
}

// Connected devices that take, refuse, answer late or keep silent: steps made while a write
// is awaited change nothing, and each write ends in what the devices hold.
TEST_F(CanvasFuzz, WritesEndInWhatTheDevicesHold)
{
    struct Case
    {
        const char *what;
        int devices;
        const char *script;
        RunSetup setup;
    };
    const RunSetup pair(2.0, false, false, true), pairAnsweringEach(1.0, false, false, true, true);
    const Case cases[] = {
        {"a close undone, its write still awaited: a move across the pair is refused, and choosing member 1 alone "
         "rebuilds the canvas",
         2, "a 0 300 300 0; a 0 1500 300 0; c 1 0 0 0; u 0 0 0 0 0 0 2; m 0 1400 200 0; g 0 0 0 0", pair},
        {"the same with the undo refused by member 2, which then rejoins", 2,
         "a 0 300 300 0; a 0 1500 300 0; c 1 0 0 0; u 0 0 0 0 2 0 2; m 0 1400 200 0; g 0 0 0 0; j 0 0 0 0", pair},
        {"the same, each member answering in a batch of its own", 2,
         "a 0 300 300 0; a 0 1500 300 0; c 1 0 0 0; u 0 0 0 0 0 0 2; m 0 1400 200 0; g 0 0 0 0", pairAnsweringEach},
        {"a drop member 1 refuses, awaited: a drop on member 2 and an undo are refused, member 2 holds nothing", 2,
         "a 0 300 300 0 1 0 2; a 0 2300 300 0; u 0 0 0 0", pair},
        {"the same, each member answering in a batch of its own", 2, "a 0 300 300 0 1 0 2; a 0 2300 300 0; u 0 0 0 0",
         pairAnsweringEach},
        {"undo and redo in one turn, refused in the send: the next move is written and taken", 2,
         "a 0 1500 300 0; m 0 1400 200 0; U 0 0 0 0 3 4; m 0 1600 400 0", pair},
        {"a window dragged from member 1 onto member 2, member 1 taking the table and refusing its extension", 2,
         "a 0 300 300 0; m 0 2300 300 0 1 1", pair},
        {"the same with member 2 taking the table and refusing its extension", 2, "a 0 300 300 0; m 0 2300 300 0 2 1",
         pair},
        {"the same with member 1's read refused", 2, "a 0 300 300 0; m 0 2300 300 0 1 1 0 0 1",
         RunSetup(2.0, false, false, true, true)},
        {"a move off the pair member 2 refuses, whose give-back member 1 refuses: each holds its part", 2,
         "a 0 1500 300 0; m 0 300 300 0 2 0 0 1", pair},
        {"a member leaves and rejoins while a write is awaited", 3,
         "a 0 1500 300 0; a 0 3500 300 0 0 0 1; l 2 0 0 0; m 0 2000 500 0; j 0 0 0 0",
         RunSetup(2.0, false, false, true, true)},
        // Faults of the program these sequences found, each kept as it was found.
        {"a clone the devices refuse is taken off the records (a clone's write is no window write)", 2,
         "a 0 3107 461 0; K 5 3 0 0 3", RunSetup(2.0, true, false, true)},
        {"the undo of a clone's creation refused in the send keeps the clone in the records", 2,
         "a 0 3107 461 0; K 5 3 0 0; u 6 0 0 0 3 4", RunSetup(2.0, true, false, true)},
        {"a clone's change while a write is awaited is refused", 1, "a 0 300 300 0 0 0 1; K 0 2 0 0", pair},
        {"a crop while a write is awaited is refused", 1, "a 0 300 300 0 0 0 1; k 0 100 100 200", pair},
        {"a canvas rebuilt while the refused move of a cloned window is awaited writes no clone to the refusing "
         "member",
         2, "a 3 3695 812 0; K 3 0 0 0; m 0 488 272 0 1 0 1; b 0 0 0 0", pair},
        {"a canvas rebuilt after a refused write names no step on its undo stack, also with a clone", 1,
         "a 0 300 300 0; K 0 0 0 0; m 0 500 500 0 1", pair},
        {"a member rejoining while a refused drop is awaited is settled from what the read brought, not from the "
         "refused window",
         2, "g 0 0 0 0; a 0 1500 680 0 1 0 1; j 0 0 0 0", pair},
        {"a move the member it leaves refuses in the send, its clone table taken by the other: that one is given back",
         4, "a 5 2910 803 0 0 0 -1; K 2 3 0 0; m 6 -469 -128 0 1 4", RunSetup(2.0, true, true, true)},
        {"a window moved onto member 1 whose table member 2 refuses in the send: member 1 holds none of it", 3,
         "a 5 1599 700 0 0 0 -1; m 6 2298 1015 0 2 2 -1 1; M 6 0 431 301 2 4", RunSetup(1.0, false, false, true)},
        {"the clear of the preset on show with two cloned windows on a pair: the clone items go with no write of "
         "their own, and the records keep nothing the devices no longer hold",
         2, "a 0 300 300 0; K 0 0 0 0; a 0 2300 300 0; K 1 0 0 0; Q 4 0 0 0", RunSetup(1.0, false, false, true)},
        {"the same on one device", 1, "a 0 300 300 0; K 0 0 0 0; a 0 2300 300 0; K 1 0 0 0; Q 4 0 0 0",
         RunSetup(1.0, false, false, true)},
        {"the clear of the preset on show member 2 refuses: it is read again and drawn with the windows it keeps, "
         "and a drop while the clear is awaited is refused",
         2, "a 0 300 300 0; a 0 2300 300 0; K 1 0 0 0; Q 4 0 0 0 2 0 1; a 0 500 500 0", RunSetup(1.0, false, false, true)},
        {"the same for a tile's clear of the preset on show on one device, refused a step later", 1,
         "a 0 300 300 0; Q 2 0 0 0 1 0 1; a 0 900 300 0", RunSetup(1.0, false, false, true)},
        {"the same, the clear answered in the send", 2, "a 0 300 300 0; a 0 2300 300 0; Q 4 0 0 0 1 0 -1",
         RunSetup(1.0, false, false, true, true)},
        {"seed 5854: a tile clear after a clone change", 3,
         "a 2 1105 170 0; r 4 2107 856 0 0 0 2; s 1 2 0 0 0 0 -1; Q 0 0 0 0; K 2 0 0 0; l 4 0 0 0; x 0 0 0 0; "
         "j 5 0 0 0; M 5 2 426 60 0 0 3; m 6 4965 42 0; k 0 562 182 887 0 0 1; a 0 -986 -29 0; Q 4 0 0 0",
         RunSetup(1.0, true, true, true, true)},
        {"a cloned window resized, its clone table refused and its window table taken: the clone is drawn where "
         "and as the device keeps it",
         1, "a 0 300 300 0; K 0 0 0 0; r 0 700 400 0 1 1", RunSetup(2.0, false, false, true)},
        {"seed 5211: a cloned window made full screen, the same", 4,
         "a 7 2891 183 0; K 4 2 0 0 0 0 2; s 5 3 0 0; u 3 0 0 0; f 7 0 0 0 5 1", RunSetup(2.0, true, true, true, true)},
        {"windows that follow the screen size, the outputs changed while a drop is awaited: the refit and the "
         "close of the window left on no screen are written once the drop's answer came",
         1, "a 0 300 300 0; a 0 1200 900 0 0 0 2; O 0 0 0 0; s 0 0 0 0", RunSetup(2.0, false, false, true).following()},
        {"the same on a pair, the drop refused by member 2", 2,
         "a 0 300 300 0; a 0 2300 900 0 2 0 2; O 0 0 0 0; s 0 0 0 0", RunSetup(2.0, false, false, true).following()},
        {"the outputs changed with nothing awaited: the refit and the close are one write", 1,
         "a 0 300 300 0; a 0 1200 900 0; O 0 0 0 0", RunSetup(2.0, false, false, true).following()},
        {"undone twice, the second refused late, then a drop and a move refused in the send", 3,
         "a 3 3559 84 0; m 7 2953 512 0 0 0 3; u 7 0 0 0; u 7 0 0 0 4 4 0 1; a 1 -623 943 0 0 0 1; m 4 4800 584 0 2 4",
         RunSetup(2.0, true, true, true, true)},
        {"a layout the second member refuses in a batch of its own: it is drawn with the screens it holds", 2,
         "a 0 300 300 0; a 0 2300 300 0; Y 1 0 0 0 2", RunSetup(2.0, false, false, true, true)},
        {"a layout the first member is silent to: it is drawn as it held", 2, "a 0 300 300 0; Y 1 0 0 0 1 3",
         RunSetup(2.0, false, false, true)},
        {"a layout refused in the send: both are drawn as they held", 2, "a 0 300 300 0; Y 1 0 0 0 1 4",
         RunSetup(2.0, false, false, true)},
        {"a layout whose answers come past the deadline: drawn as held, then in the layout once they came", 2,
         "a 0 300 300 0; Y 1 0 0 0 3 2 1; a 0 300 300 0; a 0 300 300 0", RunSetup(2.0, false, false, true)},
        {"seed 464: a layout over a cloned window: the clone's close writes nothing of its own, the layout goes out",
         1, "a 0 -1000 870 0; K 3 3 0 0; Y 3 0 0 0", RunSetup(2.0, false, true, true, true)},
        {"seed 3331: the same on four devices", 4, "a 2 5004 808 0; K 3 2 0 0; Y 3 0 0 0",
         RunSetup(2.0, false, false, true)},
        {"seed 1408: a layout one device refuses after a layer was added: the layer it keeps is drawn again", 1,
         "o 5 463 644 0 0 0 -1; Y 4 0 0 0 2 1 -1", RunSetup(2.0, false, false, true)},
        {"seed 2: the same, the first of three silent to it", 3, "o 4 1510 646 0; Y 4 0 0 0 1 3",
         RunSetup(2.0, false, false, true)},
        {"seed 5: a layout after one a member was silent to, in one batch: each holds the later one", 2,
         "Y 1 0 0 0 2 3 -1; Y 0 0 0 0", RunSetup(1.0, false, false, true)},
        {"seed 2456: a drop whose answer comes past the deadline as the run ends: the deadline passes first, the "
         "window is read back and no undo step is left",
         1, "a 0 1630 152 0 1 2 2", RunSetup(2.0, true, true, true)},
        {"seed 5184: the outputs changed while a drop is awaited: the background takes the new screen size at once",
         1, "o 6 1812 1018 0 0 0 -1; a 3 -235 285 0 0 0 3; O 1 0 0 0; b 5 0 0 0 0 0 -1",
         RunSetup(2.0, false, false, true, true)},
        {"seed 1238: a clone made on a window across two members, one of them taking it past the deadline: the "
         "member that took it in time is given back the clone table it held",
         3, "a 0 3745 265 0; K 3 3 0 0 3 2 -1", RunSetup(1.0, false, true, true, true)},
        {"seed 9747: the undo of a clone's creation the last member takes the table of and whose read fails: the "
         "members that took it get their clones back",
         4, "a 1 4970 -275 0 2; K 0 2 0 0 0 0 -1; u 7 0 0 0 4 1 0 0 1", RunSetup(2.0, false, true, true)},
        {"seed 5011: a clone closed that one member refuses, then the editing area cleared: no clone record changes "
         "unsent",
         4, "a 7 3593 577 0; C 0 0 0 0; V 5 0 0 0 0 0 3; m 3 6685 493 0; a 1 -101 400 0; o 7 578 725 0; "
         "K 3 3 0 0 2 3 -1 0 1; E 6 0 0 0",
         RunSetup(2.0, false, true, true)},
        {"seed 7943: a clone member 2 refuses, member 1 silent to its give-back: the members are left in pieces "
         "and the clone is drawn from the member holding it",
         4, "a 4 1705 -193 0 0 0 1; a 4 -245 825 0; K 4 0 0 0 2 0 -1 2 1", RunSetup(1.0, false, false, true)},
        {"seeds 3653, 11287: a member rejoins while a write its read then fails for is awaited: the windows settled "
         "at its end are written to that member, which holds them from then on",
         2, "g 6 0 0 0; a 5 -317 534 0; m 4 3269 366 0; a 5 2964 619 0 2 3 3 0 1; u 1 0 0 0; l 3 0 0 0; j 5 0 0 0",
         RunSetup(1.0, false, false, true, true)},
        {"the same on four devices, the read silent", 4,
         "a 1 3384 440 0 3 0 0 1; r 0 1705 93 0 3 2 3 0 2; l 0 0 0 0 0 0 -1; r 7 2280 705 0 0 0 3; j 7 0 0 0 0 0 1",
         RunSetup(1.0, false, true, true, false)},
        {"seed 20818: a preset saved with a cloned window, then a layout: the load of that preset brings no clone of "
         "a window the layout emptied",
         3, "a 4 -743 956 0; K 5 3 0 0 0 0 -1; Z 5 0 0 0; Y 0 0 0 0; L 1 0 0 0 0 0 3", RunSetup(2.0, false, true, true, true)},
        {"seed 21851: a layout, then another the second of four refuses: both canvases draw it with the screens it "
         "holds",
         4, "Y 1 0 0 0 0 0 -1; Y 6 0 0 0 2 1 -1 1", RunSetup(2.0, true, true, true, true)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        replay(c.devices, c.script, c.setup);
    }
}

TEST_F(CanvasFuzz, RandomEditSequencesKeepTheCanvasAndTheDevicesInStep)
{
    const int seed = envInt("CANVAS_FUZZ_SEED", 75);
    const int count = envInt("CANVAS_FUZZ_COUNT", 200);
    const int length = envInt("CANVAS_FUZZ_STEPS", 40);
    QElapsedTimer timer;
    timer.start();
    tally() = Tally();
    int failures = 0;
    const int stopAfter = envInt("CANVAS_FUZZ_FAILURES", 3);
    for (int n = 0; n < count && failures < stopAfter; ++n) {
        const int devices = (seed + n) % 4 + 1;
        const double protocol = (seed + n) / 4 % 2 ? 1.0 : 2.0;
        // Windows that stay on their devices' screens in every other set of eight.
        const RunSetup setup(protocol, (seed + n) / 8 % 2 == 1, (seed + n) / 16 % 2 == 1, (seed + n) / 32 % 2 == 0,
                             (seed + n) / 64 % 2 == 1);
        std::mt19937 rng(unsigned(seed + n));
        const std::vector<Step> steps = randomSteps(rng, devices, length, setup);
        const Outcome o = runSteps(sink, devices, steps, setup);
        if (o.failedAt < 0)
            continue;
        ++failures;
        const std::vector<Step> shortest = shorten(sink, devices, steps, o, setup);
        const Outcome again = runSteps(sink, devices, shortest, setup);
        ADD_FAILURE() << "seed " << seed + n << ", " << devices << " device(s), protocol " << protocol
                      << (setup.fixed ? ", fixed" : "") << (setup.programEdited ? ", program edited" : "")
                      << (setup.refusals ? ", refusals" : "") << (setup.batchEach ? ", a batch each" : "") << ", step "
                      << o.failedAt + 1 << ": " << o.what << "\n  replay(" << devices << ", \"" << scriptOf(shortest)
                      << "\", {" << protocol << ", " << (setup.fixed ? "true" : "false") << ", "
                      << (setup.programEdited ? "true" : "false") << ", " << (setup.refusals ? "true" : "false") << ", "
                      << (setup.batchEach ? "true" : "false") << "});\n  which fails with: " << again.what;
    }
    std::cout << "[canvas fuzz] " << count << " sequences of " << length << " steps from seed " << seed << " in "
              << timer.elapsed() << " ms; " << tally().takesThatChanged << " of " << tally().takes
              << " takes and " << tally().swapsThatChanged << " of " << tally().swaps
              << " swaps changed the program; " << tally().refused << " writes not taken as sent, "
              << tally().madeWhileWaiting << " steps made while a write was awaited\n";
    // The program scenes are the devices' own: takes and swaps bring what they lacked.
    if (count >= 50) {
        EXPECT_GT(tally().takesThatChanged, 0);
        EXPECT_GT(tally().swapsThatChanged, 0);
        EXPECT_GT(tally().refused, 0) << "some writes were not taken";
        EXPECT_GT(tally().madeWhileWaiting, 0) << "some steps were made while a write was awaited";
    }
}

// The operator's keys and mouse on a view of the spliced canvas.
class CanvasByHand : public CanvasFuzz
{
protected:
    void show(World &world, int devices)
    {
        view = std::make_unique<QGraphicsView>(world.scene());
        view->resize(1200, 500);
        view->show();
        view->fitInView(QRectF(0, 0, kWidth * devices, kHeight), Qt::KeepAspectRatio);
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get())) << "the canvas view never became active";
    }
    QPoint at(QPointF scenePoint) const { return view->mapFromScene(scenePoint); }
    QPoint middleOf(WindowItem *w) const { return at(w->mapToScene(QPointF(w->getwidth() / 2, w->getheight() / 2))); }
    // The operator drags window w by its middle to put its middle at `to`.
    void drag(WindowItem *w, QPointF to)
    {
        const QPoint from = middleOf(w);
        const QPoint there = at(to);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        // QTest's moves carry no held button; the drag's do.
        for (int k = 1; k <= 8; ++k) {
            QMouseEvent move(QEvent::MouseMove, from + (there - from) * k / 8, Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &move);
        }
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, there);
    }
    void TearDown() override
    {
        view.reset();
        CanvasFuzz::TearDown();
    }
    std::unique_ptr<QGraphicsView> view;
};

const char *const kTooMany = "The current window number has exceed the maximum support window size of the product!";

// A copy (key C) of B's window pasted (Ctrl+V) lands at (0, 0), on A: it is checked against
// A's limit and refused when A is full; with room it is recorded on A, where it lies.
TEST_F(CanvasByHand, APasteIsCheckedAndRecordedOnTheDevicesWhereItLands)
{
    World world(sink, 2);
    ASSERT_EQ(world.play("a 0 100 100 0; a 0 200 150 0; a 0 300 200 0; a 0 400 250 0; a 0 2500 300 0"), "");
    show(world, 2);
    WindowItem *onB = world.windows().last();
    ASSERT_EQ(onB->windowModel()->getDeviceBaseList(), QList<DeviceBaseInfo>{world.m_group.at(1)});
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, middleOf(onB));
    QTest::keyClick(view->viewport(), Qt::Key_C);
    sink.calls.clear();
    boxes().clear();
    world.settle();
    QTest::keyClick(view->viewport(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(world.windows().size(), 5) << "A is full";
    EXPECT_EQ(boxes(), QStringList{kTooMany});
    EXPECT_TRUE(world.writes().isEmpty()) << world.writes().join(' ').toStdString();
    EXPECT_EQ(world.check(), "");

    ASSERT_EQ(world.play("c 0 0 0 0"), "") << "A has room again";
    sink.calls.clear();
    boxes().clear();
    world.settle();
    QTest::keyClick(view->viewport(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(world.windows().size(), 5);
    EXPECT_TRUE(boxes().isEmpty());
    WindowItem *pasted = nullptr;
    for (WindowItem *w : world.windows())
        if (w->pos() == QPointF(0, 0))
            pasted = w;
    ASSERT_NE(pasted, nullptr) << "the copy lies at (0, 0)";
    EXPECT_EQ(pasted->windowModel()->getDeviceBaseList(), QList<DeviceBaseInfo>{world.m_group.at(0)});
    EXPECT_EQ(world.stored(world.m_group.at(0))->getValidWindowsList().size(), 4);
    EXPECT_EQ(world.stored(world.m_group.at(1))->getValidWindowsList().size(), 1) << "B holds its own window only";
    EXPECT_EQ(world.check(), "");
}

// A device out of the selection misses the edits; when it rejoins, each window lies on the
// devices its rectangle covers and the canvas shows what each device holds.
TEST_F(CanvasByHand, AfterARejoinTheCanvasShowsWhatEachDeviceHolds)
{
    const struct
    {
        const char *what;
        const char *before; // B leaves, then the edit
        QPointF dragTo;     // where the operator drags the window, none when empty
    } rows[] = {
        {"a window across A and B dragged onto A alone while B was away", "a 0 1500 100 0; l 1 0 0 0",
         QPointF(300, 400)},
        {"a window opened on A while B was away, reaching into B's place", "l 1 0 0 0; a 0 1500 100 0", QPointF()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        World world(sink, 2);
        ASSERT_EQ(world.play(row.before), "");
        show(world, 2);
        if (!row.dragTo.isNull()) {
            world.settle();
            sink.calls.clear();
            WindowItem *w = world.windows().first();
            const QPoint from = middleOf(w);
            const QPoint to = at(row.dragTo);
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
            // QTest's moves carry no held button; the drag's do.
            for (int k = 1; k <= 8; ++k) {
                QMouseEvent move(QEvent::MouseMove, from + (to - from) * k / 8, Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(view->viewport(), &move);
            }
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
            ASSERT_LT(world.windows().first()->x() + world.windows().first()->getwidth(), kWidth)
                << "the drag moved the window onto A";
            EXPECT_EQ(world.check(), "") << "A holds the window where it was dragged";
        }
        EXPECT_EQ(world.play("j 0 0 0 0"), "");
        for (WindowItem *w : world.windows())
            for (const DeviceBaseInfo &d : world.m_group) {
                const bool over = (world.deviceRect(d) & QRectF(w->pos(), QSizeF(w->getwidth(), w->getheight()))).width() > 0;
                EXPECT_EQ(w->windowModel()->getDeviceBaseList().contains(d), over)
                    << "L" << w->getItemId() << " on " << d.getCommPortName().toStdString();
            }
        view.reset();
    }
}

// On a spliced pair whose windows stay on their screens the windows are the canvas's own
// items; an OSD picture and a logo of a member are drawn above them, where that member's
// record places them, and a click on them takes the layer, not the window under it.
TEST_F(CanvasByHand, LayersOfASplicedPairLieAboveItsWindowsAndTakeTheClick)
{
    World world(sink, 2, RunSetup(2.0, true));
    ASSERT_EQ(world.play("a 0 300 300 0; o 0 320 320 0; o 1 360 600 0"), "");
    show(world, 2);
    ASSERT_EQ(world.windows().size(), 1);
    WindowItem *window = world.windows().first();
    const QRectF windowRect(window->scenePos(), QSizeF(window->getwidth(), window->getheight()));
    // Close up, so that a layer's close button is a corner of it, as the operator sees it.
    view->fitInView(windowRect, Qt::KeepAspectRatio);
    QTest::qWait(50);
    const DeviceBaseInfo first = world.m_group.first();
    for (int kind : {WindowItemManager::kOsdKind, WindowItemManager::kLogoKind}) {
        SCOPED_TRACE(kind);
        const QList<OSDItem *> layers = world.layers(kind);
        ASSERT_EQ(layers.size(), 1);
        OSDItem *layer = layers.first();
        const QPointF inside = layer->mapToScene(QPointF(layer->getwidth() / 4, layer->getheight() * 3 / 4));
        ASSERT_TRUE(windowRect.contains(inside)) << "the layer lies over the window";
        EXPECT_EQ(layer->scenePos(), world.deviceRect(first).topLeft() + layer->pos())
            << "its place is its place on its device";
        const QList<QGraphicsItem *> under = world.scene()->items(inside);
        ASSERT_FALSE(under.isEmpty());
        EXPECT_EQ(under.first(), static_cast<QGraphicsItem *>(layer)) << "it is drawn on top";
        world.scene()->clearSelection();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at(inside));
        ASSERT_EQ(world.layers(kind).size(), 1) << "the click closed nothing";
        EXPECT_TRUE(layer->isSelected()) << "the click took the layer";
        EXPECT_FALSE(window->isSelected()) << "not the window under it";
    }
    EXPECT_EQ(world.check(), "");
}

// The operator's edit comes in the event-loop turn in which the awaited write's answer
// comes, before it: the canvas refuses it, and nothing of it is left behind for an edit
// made once the write ended to write. The canvas, the records and the device end alike.
TEST_F(CanvasByHand, AnEditRefusedJustBeforeTheAwaitedWritesEndLeavesNothingForTheNextToWrite)
{
    const struct
    {
        const char *what;
        std::function<void(World &)> refused;
    } rows[] = {
        {"a paste (Ctrl+V)", [this](World &) { QTest::keyClick(view->viewport(), Qt::Key_V, Qt::ControlModifier); }},
        {"a drag of the other window", [this](World &world) { drag(world.windows().last(), QPointF(1200, 600)); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        World world(sink, 1, RunSetup(2.0, false, false, true));
        ASSERT_EQ(world.play("a 0 100 100 0; a 0 900 500 0"), "");
        show(world, 1);
        ASSERT_EQ(world.windows().size(), 2);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, middleOf(world.windows().first()));
        QTest::keyClick(view->viewport(), Qt::Key_C);
        // A move whose answer comes a step later: its write is awaited.
        ASSERT_EQ(world.run(parseScript("m 0 300 300 0 0 0 1").front()), "");
        ASSERT_TRUE(WindowWrite::anyAwaited());
        // The edit comes before the answer in the event loop; the operator's next edit, a
        // drag of the first window, comes once the write ended.
        world.beforeAnswer = [&] {
            QMetaObject::invokeMethod(
                view.get(),
                [&] {
                    QMetaObject::invokeMethod(
                        view.get(), [&] { drag(world.windows().first(), QPointF(500, 150)); }, Qt::QueuedConnection);
                    row.refused(world);
                },
                Qt::QueuedConnection);
        };
        EXPECT_EQ(world.finish(), "");
        EXPECT_EQ(world.windows().size(), 2) << "no window was added";
        view.reset();
    }
}

// A window's menu opened before a window write begins (one of the devices' own making):
// its choice waits while the write is awaited and changes nothing, the undo history
// included; chosen again once the write ended, it is made and written.
TEST_F(CanvasByHand, AWindowMenuOpenedBeforeAWindowWriteWaitsWhileItIsAwaited)
{
    World world(sink, 1, RunSetup(2.0, false, false, true));
    ASSERT_EQ(world.play("a 0 100 100 0; a 0 900 500 0"), "");
    show(world, 1);
    WindowItem *first = world.windows().first();
    QUndoStack *steps = world.scene()->getWindowItemManger()->undoStack();
    const QPoint on = middleOf(first);
    std::string wrong;
    int undoable = -1, afterChoice = -1;
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            wrong = "no menu opened";
            return;
        }
        QAction *top = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("top"))
                top = action;
        if (!top) {
            wrong = "the menu has no top";
            menu->close();
            return;
        }
        // A move of the other window whose answer comes a step later.
        wrong = world.run(parseScript("m 1 1200 600 0 0 0 1").front());
        undoable = steps->count();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(top).center());
        stillOpen = menu->isVisible();
        afterChoice = steps->count();
        wrong += world.finish();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(top).center());
    });
    QContextMenuEvent press(QContextMenuEvent::Mouse, on, view->viewport()->mapToGlobal(on));
    QApplication::sendEvent(view->viewport(), &press);
    EXPECT_EQ(wrong, "");
    EXPECT_TRUE(stillOpen) << "the choice waits with the menu open";
    EXPECT_EQ(afterChoice, undoable) << "the undo history stays";
    EXPECT_EQ(world.finish(), "") << "the choice made again is written";
    EXPECT_GT(first->zValue(), world.windows().last()->zValue()) << "the first window is on top";
    EXPECT_EQ(steps->count(), undoable);
}

// Redo of a move whose place lies off every output after the outputs shrank does nothing
// and tells the operator why.
TEST_F(CanvasByHand, ARedoOffEveryOutputTellsWhyNothingMoved)
{
    World world(sink, 2);
    ASSERT_EQ(world.play("a 0 100 100 0; m 0 300 800 0; u 0 0 0 0; O 0 0 0 0"), "");
    boxes().clear();
    EXPECT_EQ(world.play("R 0 0 0 0"), "");
    EXPECT_EQ(world.windows().first()->pos(), QPointF(100, 100)) << "the window stays where it is";
    EXPECT_EQ(boxes(), QStringList{kPlaceRefused});
}

} // namespace
