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
// j a device that left rejoins it (J also while a layer is open), o an OSD picture, logo
// or background layer added or its family closed, p a layer dragged, T TAKE, X CUT and S SWAP of the preview and the program
// canvas, P copy (key C) and paste (Ctrl+V), L preset load, Z preset save, Q a preset
// tile's clear (or the clear of all), E clear of the editing area, O an output change (the
// outputs' height between 1080 and 720),
// F a factory reset. The devices take (their program scenes are their own), in the
// protocol 1.0 or 2.0 set-up. In the runs with refusals a step may carry a sixth field: the
// device (from 1; past the last one, every device) that refuses the step's window write, and
// a seventh: how the answer comes (see Answer).
#include "stagedeskfixture.h"
#include "../statemodel/statemodelfixture.h"

#include <centretoolmsg.h>
#include <graphicsscene.h>
#include <osdchanged.h>
#include <osditem.h>
#include <osdmodel.h>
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

#include <algorithm>
#include <cstdlib>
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

// One operator step. Items are named by their rank among the canvas's items ordered by
// id, taken modulo their count, so that a shortened script stays meaningful.
struct Step
{
    char op = 0;
    int a = 0, b = 0, c = 0, d = 0;
    int refusing = 0; // 0: every device takes the step's window write
    int how = 0;      // an Answer
};

// How the devices answer a step's window write.
enum Answer {
    AfterTheStep,   // once the edit's code has returned
    InsideTheSend,  // reported from within the send, as by a controller that serves no such data
    SendFails,      // the send itself fails at once: no device of it takes the write
    AfterAReread,   // the scene records are freed and read anew from the devices, and the
                    // canvases built again, before the answer comes
    AfterTheDeadline, // every device is silent until the deadline passed, then answers
    AfterASelectionChange, // another device is shown before the answer comes, the group again after
    AnswerKinds
};

// The devices of a run: their protocol, and whether their windows stay on their screens
// (the window is then dropped on the device under the pointer and held within the devices).
struct RunSetup
{
    RunSetup(double p = 2.0, bool f = false, bool e = false, bool r = false)
        : protocol(p), fixed(f), programEdited(e), refusals(r)
    {
    }
    double protocol;
    bool fixed;
    bool programEdited; // the program canvas may be edited, and is settled as the preview is
    // The devices are connected and answer each window write the canvas awaits; some steps'
    // writes are refused.
    bool refusals;
};

std::string scriptOf(const std::vector<Step> &steps)
{
    std::ostringstream out;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &s = steps[i];
        out << (i ? "; " : "") << s.op << ' ' << s.a << ' ' << s.b << ' ' << s.c << ' ' << s.d;
        if (s.refusing || s.how)
            out << ' ' << s.refusing;
        if (s.how)
            out << ' ' << s.how;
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
            fields >> s.a >> s.b >> s.c >> s.d >> s.refusing >> s.how;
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
// compare canvases that could differ, not one scene with itself.
struct Tally
{
    int takes = 0, takesThatChanged = 0, swaps = 0, swapsThatChanged = 0, refused = 0;
};
Tally &tally()
{
    static Tally counted;
    return counted;
}
const char *const kPlaceRefused = "The window cannot be put back there: the place lies outside the outputs.";

const int kLayerKinds[] = {WindowItemManager::kOsdKind, WindowItemManager::kLogoKind, WindowItemManager::kBkgKind};

// One run: its devices, its canvas and what the devices were told.
class World
{
public:
    World(RecordingSink &sink, int deviceCount, RunSetup setup = {})
        : m_sink(sink), m_protocol(setup.protocol), m_fixed(setup.fixed), m_refusals(setup.refusals)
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
        // A short deadline, for the answers that come after it.
        WindowWrite::waitMs = kDeadlineMs;
        m_scene->setCurMode(1);
        m_scene->refreshData();
        m_scene->setSceneStatus(1, true, false);
        m_viewed = m_scene.get();
        // The program canvas beside it, for TAKE and CUT (a cut take: no transition to play).
        m_pgm = std::make_unique<GraphicsScene>();
        m_pgm->setCurMode(2);
        m_pgm->initData();
        m_sink.calls.clear();
        m_acknowledged = openRecords();
    }
    ~World()
    {
        WindowWrite::waitMs = m_waitMs;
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
        m_stepStart = sceneCopies();
        m_sink.calls.clear();
        m_readsAnswered = 0;
        armSink(s);
        std::string wrong = act(s);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Armed while the step's writes are answered: one that waited behind another goes out then.
        if (wrong.empty())
            wrong = answer(s);
        m_sink.onWrite = nullptr;
        if (wrong.empty())
            wrong = check();
        if (wrong.empty())
            wrong = acknowledged();
        if (std::getenv("CANVAS_FUZZ_TRACE"))
            std::cout << s.op << ' ' << s.a << ' ' << s.b << ' ' << s.c << ' ' << s.d << " -> "
                      << canvasTexts(true).join(" | ").toStdString() << "\n   writes " << writes().join(' ').toStdString()
                      << "\n   stacking " << stackingText().toStdString() << "\n   preset " << manager()->getPresetIndex()
                      << ", clones " << QStringList(storedClones().values().value(0)).join(", ").toStdString()
                      << "\n   program " << programGeometry().join(" | ").toStdString() << "\n   preview "
                      << storedGeometry().join(" | ").toStdString() << std::endl;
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
        return {};
    }
    GraphicsScene *scene() const { return m_scene.get(); }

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
    // The operator shows another device (one that left the group, else the group's last
    // member alone); false when there is none.
    bool showElsewhere()
    {
        const QList<DeviceBaseInfo> other = !m_gone.isEmpty()    ? QList<DeviceBaseInfo>{m_gone.first()}
                                            : m_group.size() > 1 ? QList<DeviceBaseInfo>{m_group.last()}
                                                                 : QList<DeviceBaseInfo>{};
        if (other.isEmpty())
            return false;
        select(other);
        rebuild();
        return true;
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
    // checks of what was sent start from here.
    void settle()
    {
        m_before = storedTexts();
        m_beforeClones = storedClones();
        m_beforeLayers = storedLayers();
        m_acknowledged = openRecords();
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
    // Window writes answered inside the send, or failing there, for the step's refusals.
    void armSink(const Step &s)
    {
        if (!m_refusals || (s.how != InsideTheSend && s.how != SendFails))
            return;
        m_sink.onWrite = [this, s](const RecordingSink::CommandMap &devices) {
            if (devices.isEmpty() || int(devices.first().masterCmd) != int(CommonType::SYSMDL_DATA_WINDOW))
                return true;
            if (s.how == SendFails)
                return false;
            QList<StateModel::st_ResultData> results;
            bool all = true;
            for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
                StateModel::st_ResultData entry;
                entry.dataType = CommonType::SYSMDL_DATA_WINDOW;
                entry.operationType = 1;
                entry.success = !refuses(s, it.key());
                entry.device = it.key();
                all = all && entry.success;
                results.append(entry);
            }
            StateModel::ResultModel::getInstance()->on_notifyResult(all, results);
            return true;
        };
    }
    // Each device's scene records, by the place the scenes model keeps them.
    using Scenes = QMap<QString, StateModel::DeviceScenesData>;
    QList<QPair<QString, StateModel::DeviceScenesData *>> sceneSlots() const
    {
        auto *model = StateModel::ScenesDataModel::getInstance();
        QList<QPair<QString, StateModel::DeviceScenesData *>> out;
        for (const DeviceBaseInfo &d : m_group + m_gone)
            for (CommonType::em_DEVICEMODEL mode : {CommonType::DEVICEMODEL_SPLICE, CommonType::DEVICEMODEL_NORMAL}) {
                const QString at = d.getCommPortName() + QString::number(int(mode));
                for (int n = 0; n < 4; ++n)
                    out.append({at + QStringLiteral("pvw") + QString::number(n), model->getPVWDeviceScenesData(mode, d, n)});
                out.append({at + QStringLiteral("pgm"), model->getPGMDeviceScenesData(mode, d)});
                out.append({at + QStringLiteral("edit"), model->getEditPresetDataPtr(mode, d, PRESET_EDIT_PVW)});
            }
        return out;
    }
    Scenes sceneCopies() const
    {
        Scenes out;
        for (const auto &slot : sceneSlots())
            if (slot.second)
                out.insert(slot.first, *slot.second);
        return out;
    }
    // The scene records freed and read anew, as a reconnect or a full refresh builds them,
    // and both canvases built again from them: a device that refuses the write still due
    // holds what it held before the step, the others what the canvas wrote them.
    void reread(const QList<DeviceBaseInfo> &refusing)
    {
        const Scenes now = sceneCopies();
        auto *model = StateModel::ScenesDataModel::getInstance();
        model->clearSceneData();
        for (DeviceBaseInfo d : m_group + m_gone)
            model->initSceneDataByXMLData(d, 4);
        for (const auto &slot : sceneSlots()) {
            if (!slot.second)
                continue;
            const bool held = std::any_of(refusing.cbegin(), refusing.cend(), [&slot](const DeviceBaseInfo &d) {
                return slot.first.startsWith(d.getCommPortName() + QLatin1Char('0'))
                       || slot.first.startsWith(d.getCommPortName() + QLatin1Char('1'));
            });
            const Scenes &from = held ? m_stepStart : now;
            if (from.contains(slot.first))
                *slot.second = from.value(slot.first);
        }
        rebuild();
    }

    // The devices read again (after a write they refused or left unanswered) answer with
    // what they hold: `holds` gives the scene records a device holds, by their place. A
    // device written again after the step's window write (a settling of a rebuilt canvas)
    // holds what this model does not follow: its read fails, and the canvas keeps its copy.
    void answerReads(const std::function<const Scenes &(const DeviceBaseInfo &)> &holds)
    {
        int first = -1;
        for (int i = 0; i < m_sink.calls.size() && first < 0; ++i)
            if (m_sink.calls.at(i).kind == QLatin1String("write")
                && int(m_sink.calls.at(i).devices.first().masterCmd) == int(CommonType::SYSMDL_DATA_WINDOW))
                first = i;
        const auto rewritten = [&](const DeviceBaseInfo &d) {
            for (int i = first + 1; first >= 0 && i < m_sink.calls.size(); ++i)
                if (m_sink.calls.at(i).kind == QLatin1String("write") && m_sink.calls.at(i).devices.contains(d))
                    return true;
            return false;
        };
        for (int round = 0; round < 4; ++round) {
            QList<DeviceBaseInfo> asked;
            for (; m_readsAnswered < m_sink.calls.size(); ++m_readsAnswered) {
                const RecordingSink::Call &call = m_sink.calls.at(m_readsAnswered);
                if (call.kind == QLatin1String("read"))
                    for (auto it = call.devices.cbegin(); it != call.devices.cend(); ++it)
                        if (int(it.value().masterCmd) == int(CommonType::SYSMDL_DATA_PRESET) && !asked.contains(it.key()))
                            asked.append(it.key());
            }
            if (asked.isEmpty())
                return;
            QList<StateModel::st_ResultData> results;
            bool all = true;
            for (const DeviceBaseInfo &d : asked) {
                const bool read = !rewritten(d);
                all = all && read;
                const Scenes &from = holds(d);
                for (const auto &slot : sceneSlots())
                    if (read && slot.second && from.contains(slot.first)
                        && (slot.first.startsWith(d.getCommPortName() + QLatin1Char('0'))
                            || slot.first.startsWith(d.getCommPortName() + QLatin1Char('1'))))
                        *slot.second = from.value(slot.first);
                StateModel::st_ResultData entry;
                entry.dataType = CommonType::SYSMDL_DATA_PRESET;
                entry.operationType = CommonType::SYSMDL_OPERATE_READ;
                entry.success = read;
                entry.device = d;
                results.append(entry);
            }
            StateModel::ResultModel::getInstance()->on_notifyResult(all, results);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    const Scenes &heldAtStepStart(const DeviceBaseInfo &) const { return m_stepStart; }

    // The devices written answer the window write the canvases await: the step's refusing
    // device refuses it, the others take it. What each device took is what it holds.
    std::string answer(const Step &s)
    {
        // What the program's event loop does once the edit's code has returned: the posted
        // events (the settling of a window write it awaits, deferred deletes) are processed in
        // every run; the devices take part in the runs with refusals only. An edit that waited
        // behind a write settled so goes out then, and may settle in turn.
        const auto atStepStart = [this](const DeviceBaseInfo &d) -> const Scenes & { return heldAtStepStart(d); };
        for (int round = 0; round < (m_refusals ? 4 : 1); ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // A refusal told inside the send is settled by now: the refusing devices are read.
        if (m_refusals)
            answerReads(atStepStart);
        QList<DeviceBaseInfo> written, windowsWritten;
        for (const auto &call : m_sink.calls)
            if (call.kind == QLatin1String("write"))
                for (auto it = call.devices.cbegin(); it != call.devices.cend(); ++it) {
                    if (!written.contains(it.key()))
                        written.append(it.key());
                    if (int(it.value().masterCmd) == int(CommonType::SYSMDL_DATA_WINDOW) && !windowsWritten.contains(it.key()))
                        windowsWritten.append(it.key());
                }
        const bool awaited = m_scene->getWindowItemManger()->isWindowWriteAwaited()
                             || m_pgm->getWindowItemManger()->isWindowWriteAwaited();
        if (!m_refusals)
            return {};
        const bool inSend = s.how == InsideTheSend || s.how == SendFails;
        QList<DeviceBaseInfo> refusing;
        if (awaited || inSend) {
            for (const DeviceBaseInfo &d : windowsWritten)
                if (s.how == SendFails || refuses(s, d))
                    refusing.append(d);
        }
        if (awaited && inSend)
            return "a window write answered inside its send still waits";
        if (awaited && s.how == AfterTheDeadline) {
            // Silent until the deadline: every device written counts as refusing and holds what
            // it held. Then each answers; one that takes the write holds what was sent it, until
            // the canvas writes it again.
            const QMap<DeviceBaseInfo, QStringList> sent = openRecords();
            const Scenes sentScenes = sceneCopies();
            QElapsedTimer waited;
            waited.start();
            // A device read after the deadline is read behind the write still on its way: one
            // that takes it holds what was sent it.
            const auto late = [&](const DeviceBaseInfo &d) -> const Scenes & {
                return windowsWritten.contains(d) && !refuses(s, d) ? sentScenes : m_stepStart;
            };
            while ((m_scene->getWindowItemManger()->isWindowWriteAwaited()
                    || m_pgm->getWindowItemManger()->isWindowWriteAwaited())
                   && waited.elapsed() < 5000) {
                QTest::qWait(kDeadlineMs / 4);
                QCoreApplication::sendPostedEvents();
                answerReads(late);
            }
            if (m_scene->getWindowItemManger()->isWindowWriteAwaited() || m_pgm->getWindowItemManger()->isWindowWriteAwaited())
                return "a window write still waits long after its deadline";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const int after = m_sink.calls.size();
            bool resent = false;
            for (int i = after; i < m_sink.calls.size(); ++i)
                resent = resent || int(m_sink.calls.at(i).devices.first().masterCmd) == int(CommonType::SYSMDL_DATA_WINDOW);
            QList<StateModel::st_ResultData> results;
            for (const DeviceBaseInfo &d : windowsWritten) {
                StateModel::st_ResultData entry;
                entry.dataType = CommonType::SYSMDL_DATA_WINDOW;
                entry.operationType = 1;
                entry.success = !refuses(s, d);
                entry.device = d;
                results.append(entry);
            }
            // The devices answer this write only while no later one went out.
            if (!resent) {
                StateModel::ResultModel::getInstance()->on_notifyResult(true, results);
                QCoreApplication::sendPostedEvents();
                for (const StateModel::st_ResultData &entry : results)
                    if (entry.success)
                        m_acknowledged.insert(entry.device, sent.value(entry.device));
            }
            // The silent devices are read once the deadline passed: one that took the write late
            // holds what was sent it.
            answerReads([&](const DeviceBaseInfo &d) -> const Scenes & {
                return !resent && windowsWritten.contains(d) && !refuses(s, d) ? sentScenes : m_stepStart;
            });
            const QMap<DeviceBaseInfo, QStringList> now = openRecords();
            for (int i = after; i < m_sink.calls.size(); ++i)
                if (m_sink.calls.at(i).kind == QLatin1String("write"))
                    for (const DeviceBaseInfo &d : m_sink.calls.at(i).devices.keys())
                        m_acknowledged.insert(d, now.value(d));
            ++tally().refused;
            return {};
        }
        // What the canvas writes after the records were read anew (a settling of the windows
        // it built) is a later write the devices take.
        int later = -1;
        if (awaited) {
            if (s.how == AfterAReread) {
                later = m_sink.calls.size();
                reread(refusing);
            }
            const bool away = s.how == AfterASelectionChange && showElsewhere();
            QList<StateModel::st_ResultData> results;
            for (const DeviceBaseInfo &d : windowsWritten) {
                StateModel::st_ResultData entry;
                entry.dataType = CommonType::SYSMDL_DATA_WINDOW;
                entry.operationType = 1;
                entry.success = !refusing.contains(d);
                entry.device = d;
                results.append(entry);
            }
            int answeredUpTo = m_sink.calls.size();
            StateModel::ResultModel::getInstance()->on_notifyResult(refusing.isEmpty(), results);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            answerReads(atStepStart);
            // An edit of the step that waited behind the write just answered goes out once it
            // settled: its devices answer it in turn.
            for (int round = 0; round < 4 && (m_scene->getWindowItemManger()->isWindowWriteAwaited()
                                              || m_pgm->getWindowItemManger()->isWindowWriteAwaited());
                 ++round) {
                QList<StateModel::st_ResultData> next;
                for (int i = answeredUpTo; i < m_sink.calls.size(); ++i)
                    if (m_sink.calls.at(i).kind == QLatin1String("write"))
                        for (auto it = m_sink.calls.at(i).devices.cbegin(); it != m_sink.calls.at(i).devices.cend(); ++it) {
                            if (!written.contains(it.key()))
                                written.append(it.key());
                            if (int(it.value().masterCmd) != int(CommonType::SYSMDL_DATA_WINDOW))
                                continue;
                            StateModel::st_ResultData entry;
                            entry.dataType = CommonType::SYSMDL_DATA_WINDOW;
                            entry.operationType = 1;
                            entry.success = !refusing.contains(it.key());
                            entry.device = it.key();
                            next.append(entry);
                        }
                answeredUpTo = m_sink.calls.size();
                if (next.isEmpty())
                    break;
                StateModel::ResultModel::getInstance()->on_notifyResult(refusing.isEmpty(), next);
                QCoreApplication::sendPostedEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                answerReads(atStepStart);
            }
            if (away) {
                // Back on the group, which is built from what each member holds: what the
                // settling of the windows built writes is a later write the devices take.
                later = m_sink.calls.size();
                select(m_group);
                rebuild();
                QCoreApplication::sendPostedEvents();
            }
            if (m_scene->getWindowItemManger()->isWindowWriteAwaited() || m_pgm->getWindowItemManger()->isWindowWriteAwaited())
                return "a window write still waits after every device answered";
        }
        // A write nobody awaits (a rebuild's settling, a take) the devices take.
        const QMap<DeviceBaseInfo, QStringList> now = openRecords();
        for (const DeviceBaseInfo &d : written)
            if (!refusing.contains(d))
                m_acknowledged.insert(d, now.value(d));
        for (int i = std::max(later, 0); later >= 0 && i < m_sink.calls.size(); ++i)
            if (m_sink.calls.at(i).kind == QLatin1String("write"))
                for (const DeviceBaseInfo &d : m_sink.calls.at(i).devices.keys())
                    m_acknowledged.insert(d, now.value(d));
        if (!refusing.isEmpty())
            ++tally().refused;
        return {};
    }
    // The records of each device are what it acknowledged.
    std::string acknowledged() const
    {
        if (!m_refusals)
            return {};
        std::ostringstream wrong;
        const QMap<DeviceBaseInfo, QStringList> now = openRecords();
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (it.value() != m_acknowledged.value(it.key()))
                wrong << it.key().getCommPortName().toStdString() << " records "
                      << it.value().join(", ").toStdString() << " but acknowledged "
                      << m_acknowledged.value(it.key()).join(", ").toStdString() << "; ";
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
            const QStringList preview = canvasTexts(false);
            const QStringList previewStored = storedGeometry();
            m_viewed = m_pgm.get();
            const QStringList program = canvasTexts(false);
            const QStringList programStored = storedGeometry();
            m_viewed = m_scene.get();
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
            m_scene->switchPresetData();
            m_scene->setSceneStatus(1, true, false);
            m_pgm->takePVWToPGMData();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
            break;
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
            m_scene->undo(true);
            break;
        case 'R':
            m_scene->undo(false);
            break;
        case 'U': // undo then redo gives back stored geometry and canvas
            if (manager()->undoStack()->canUndo()) {
                const QStringList canvas = canvasTexts(false);
                const QStringList geometry = storedGeometry();
                const int shown = boxes().size();
                m_scene->undo(true);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                m_scene->undo(false);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // A place off every output since the outputs shrank is refused, and told.
                if (boxes().mid(shown).contains(QLatin1String(kPlaceRefused)))
                    break;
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
            if (!writes().isEmpty())
                return "a restart wrote " + writes().join(" ").toStdString();
            if (canvasTexts(false) != canvas)
                return "a restart changed the canvas: " + canvas.join(" | ").toStdString() + " -> "
                       + canvasTexts(false).join(" | ").toStdString();
            break;
        }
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
            if (m_pgm->getIsSupportPGMEdit() && m_group.size() > 1 && !overlapped.isEmpty()
                && held != overlapped)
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
                if (data->getWindowCloneEnable(numberOn(w, d)) != cloned) {
                    wrong << "L" << w->getItemId() << (cloned ? " has a clone " : " has no clone ")
                          << d.getCommPortName().toStdString() << " does not hold; ";
                    continue;
                }
                if (!cloned)
                    continue;
                ++cloneCovering[d];
                // The device draws the clone from its record: same kind, place and size as the canvas shows.
                const StateModel::WindowCloneInfo record = data->getWindowCloneInfo(numberOn(w, d));
                if (record.cloneType() != int(model->getCloneType()) || record.startX() != model->getCloneStartX())
                    wrong << "L" << w->getItemId() << " has clone " << int(model->getCloneType()) << " at "
                          << model->getCloneStartX() << ", " << d.getCommPortName().toStdString() << " holds "
                          << cloneText(record).toStdString() << "; ";
                else if (record.startY() != int(w->scenePos().y()) || record.width() != size.width()
                         || record.height() != size.height())
                    wrong << "L" << w->getItemId() << "'s clone lies elsewhere on " << d.getCommPortName().toStdString()
                          << ": " << cloneText(record).toStdString() << "; ";
            }
            // A window on no output (the outputs shrank, or it was placed far off a device
            // while the group was one) stays with the devices holding it.
            if (spliced && !overlapped.isEmpty() && held != overlapped)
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
                if (qRound(clone->scenePos().x()) != main->windowModel()->getCloneStartX()
                    || qRound(clone->scenePos().y()) != int(main->scenePos().y())
                    || sizeOf(clone) != sizeOf(main))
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
            if (cloneRecords != cloneCovering[d])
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
        // Writes reach group members only, and each device whose windows changed hears of it.
        QSet<QString> written, clonesWritten, layersWritten;
        for (const auto &call : m_sink.calls) {
            if (call.kind != QLatin1String("write"))
                continue;
            for (auto it = call.devices.cbegin(); it != call.devices.cend(); ++it) {
                written.insert(it.key().getCommPortName());
                if (int(it.value().masterCmd) == int(CommonType::SYSMDL_DATA_WINDOW_CLONE))
                    clonesWritten.insert(it.key().getCommPortName());
                if (int(it.value().masterCmd) == int(CommonType::SYSMDL_DATA_IMAGE_CONTROL_DATA))
                    layersWritten.insert(it.key().getCommPortName());
                // A preset's clear: the device empties the preset, its layers and clones too.
                if (int(it.value().masterCmd) == int(CommonType::SYSMDL_DATA_PRESET)) {
                    layersWritten.insert(it.key().getCommPortName());
                    clonesWritten.insert(it.key().getCommPortName());
                }
                if (!m_group.contains(it.key()))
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
    bool m_fixed = false;
    bool m_refusals = false;
    QMap<DeviceBaseInfo, QStringList> m_acknowledged;
    int m_height = kHeight;
    QList<DeviceBaseInfo> m_group;
    QList<DeviceBaseInfo> m_gone;
    std::unique_ptr<GraphicsScene> m_scene;
    std::unique_ptr<GraphicsScene> m_pgm;
    GraphicsScene *m_viewed = nullptr;
    QMap<DeviceBaseInfo, QStringList> m_before;
    QMap<DeviceBaseInfo, QStringList> m_beforeClones;
    QMap<DeviceBaseInfo, QStringList> m_beforeLayers;
    Scenes m_stepStart;
    int m_readsAnswered = 0;
    static constexpr int kDeadlineMs = 40;
    const int m_waitMs = WindowWrite::waitMs;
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
    return {};
}

std::vector<Step> randomSteps(std::mt19937 &rng, int devices, int count, RunSetup setup)
{
    auto any = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    const int right = kWidth * devices;
    std::vector<Step> steps;
    // Operations weighted so that the canvas fills up and empties again.
    const std::string ops = "aaaaammmmrrrcCffxxsssskKKuuuRRUUbbBlljoooppTXSPPLZQEOFMMV";
    for (int i = 0; i < count; ++i) {
        Step s;
        s.op = ops[size_t(any(0, int(ops.size()) - 1))];
        // The OSD, logo and background layers are records of the 2.0 protocol only; where the
        // windows stay on their devices the layers hang on their device's item, whose own
        // numbering these runs leave alone.
        if ((setup.protocol < 2.0 || setup.fixed) && (s.op == 'o' || s.op == 'p'))
            s.op = 'm';
        s.a = any(0, 7);
        // One step in ten is refused, by one device or by all: the operator's window edits
        // (a settling the program writes itself, at a rejoin or a rebuild, is not drawn).
        if (setup.refusals && any(0, 9) == 0 && std::string("amrcCfxskKuRUPMV").find(s.op) != std::string::npos)
            s.refusing = any(1, devices + 1);
        // Some answers come inside the send, or the send fails there; some after the scene
        // records were read anew.
        if (setup.refusals && (s.refusing || any(0, 19) == 0))
            s.how = any(0, AnswerKinds - 1);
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
    if (const char *script = std::getenv("CANVAS_FUZZ_REPLAY"))
        replay(envInt("CANVAS_FUZZ_DEVICES", 1), script,
               RunSetup(envInt("CANVAS_FUZZ_PROTOCOL", 2), envInt("CANVAS_FUZZ_FIXED", 0) != 0,
                        envInt("CANVAS_FUZZ_PROGRAM_EDITED", 0) != 0, envInt("CANVAS_FUZZ_REFUSALS", 0) != 0));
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
        {"a preset saved while a device was away, loaded on the whole group, lies on the devices it covers", 2,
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
        const RunSetup setup(protocol, (seed + n) / 8 % 2 == 1, (seed + n) / 16 % 2 == 1, (seed + n) / 32 % 2 == 0);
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
                      << (setup.refusals ? ", refusals" : "") << ", step "
                      << o.failedAt + 1 << ": " << o.what << "\n  replay(" << devices << ", \"" << scriptOf(shortest)
                      << "\", {" << protocol << ", " << (setup.fixed ? "true" : "false") << ", "
                      << (setup.programEdited ? "true" : "false") << ", " << (setup.refusals ? "true" : "false")
                      << "});\n  which fails with: " << again.what;
    }
    std::cout << "[canvas fuzz] " << count << " sequences of " << length << " steps from seed " << seed << " in "
              << timer.elapsed() << " ms; " << tally().takesThatChanged << " of " << tally().takes
              << " takes and " << tally().swapsThatChanged << " of " << tally().swaps
              << " swaps changed the program; " << tally().refused << " steps refused\n";
    // The program scenes are the devices' own: takes and swaps bring what they lacked.
    if (count >= 50) {
        EXPECT_GT(tally().takesThatChanged, 0);
        EXPECT_GT(tally().swapsThatChanged, 0);
        EXPECT_GT(tally().refused, 0) << "some steps were refused";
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
