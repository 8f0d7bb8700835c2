/*
 * Builds the splitter that holds the centre widget and the property panel, offers it to the shell
 * as a mode, and relays calls between those two widgets, the other modes and the shell. Incoming
 * messages enter through the mode's notifyMessage, are sorted by kind and reach the centre as
 * plug-in signals or as a direct call. Outgoing ones are built on the stack and handed to the
 * other modes one after another. The widget pointers, the saved connections and the initialised
 * flag live in one private object. The mode accepts messages only once initialize has built and
 * connected everything; aboutToShutdown takes connections and shell hooks down again.
 */
#include "programplugin.h"
#include "sendwritemsgtocontroller.h"

#include "centreselection.h"
#include "propertyframe.h"
#include "stagedeskmsg.h"
#include "stagedeskwidget.h"
#include "windowitemmanager.h"

#include <iconfigure.h>
#include <navigationmsg.h>
#include <pluginmanager.h>
#include <resultmodel.h>
#include <systemconfigmodel.h>

#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QPointer>
#include <QSplitter>

class ProgramPluginPrivate
{
public:
    // The three widgets are held by QPointer because a parent window may delete them first; the
    // pointer then reads null, which the forwarders test before they call through it.
    QPointer<QSplitter> splitter;
    QPointer<StageDeskWidget> centre;
    QPointer<PropertyFrame> panel;
    ProgramPlugin *plugin = nullptr;
    // Plain pointer without ownership: initialize hands the mode to the plug-in manager, which
    // releases it.
    StageDeskMode *mode = nullptr;
    int propertyWidth = ProgramPlugin::kPropertyWidth;
    int propertyMaximumWidth = ProgramPlugin::kPropertyWidth;
    // True from shortly before the centre's initWidget until shutdown begins; selectItemChanged
    // hands nothing to the panel outside that span.
    bool initialised = false;
    // Filled by connectModels so that aboutToShutdown can cut exactly these connections and leave
    // others alone.
    QList<QMetaObject::Connection> modelConnections;
    int selectionHandOvers = 0;
};

StageDeskMode::StageDeskMode(ProgramPlugin *plugin, QObject *parent) : LumeoCore::IStageDeskMode(parent), m_plugin(plugin)
{
}

// The kind alone decides the static_cast, so a sender must pair each kind with the struct named
// here; a mismatch would read foreign memory. Other kinds are ignored. The message belongs to the
// sender and is used only during the call.
void StageDeskMode::notifyMessage(PluginMsgBase *msg)
{
    qDebug() << "StageDeskMode::notifyMessage";
    // m_receiving is false while initialize builds the widgets, so a message that arrives then is
    // dropped, not stored for later.
    if (!msg || !m_plugin || !m_receiving)
        return;
    switch (msg->kind) {
    case 7:
        m_plugin->coreToCenter(static_cast<CorePluginToStageDeskMsg *>(msg));
        break;
    case 5:
        m_plugin->praseToolMsg(static_cast<ToolToStageDeskMsg *>(msg));
        break;
    case 0:
        m_plugin->deviceChanged(static_cast<NavigationTreeStatusChanged *>(msg));
        break;
    default:
        break;
    }
}

ProgramPlugin::ProgramPlugin() : d(new ProgramPluginPrivate)
{
    qDebug() << "ProgramPlugin::ProgramPlugin begin";
    d->plugin = this;
    qDebug() << "ProgramPlugin::ProgramPlugin end";
}

ProgramPlugin::~ProgramPlugin()
{
    // The centre and the panel go with the plug-in, also from inside the main window (which
    // the core plug-in frees later): what they do as they go may still call this object.
    delete d->splitter;
    // The private object has to outlive the splitter: child widgets may call forwarders while they
    // are destroyed, and those read d.
    delete d;
}

bool ProgramPlugin::initialize(const QStringList &, QString *)
{
    qDebug() << "ProgramPlugin::initialize";
    d->mode = new StageDeskMode(this);
    d->mode->setId(Bx::Utils::Id("Stagedesk"));
    d->mode->setContext(Bx::Utils::Context{Bx::Utils::Id("Lumeo.StagedeskMode")});
    d->mode->setContextHelpId(QString());

    d->splitter = new QSplitter(Qt::Horizontal);
    d->splitter->setProperty("isLumeo", true);
    d->splitter->setProperty("isCenterSplitter", true);
    // The splitter goes into the window before it is filled, so that the centre and the
    // panel are styled once, in their place; messages reach the mode once it is built.
    d->mode->setWidget(d->splitter);
    // The flag starts out true, so it must be lowered before the next line puts the mode where
    // other plug-ins' sendMsg can find it.
    d->mode->setReceiving(false);
    addAutoReleasedObject(d->mode);
    // The translator and the shell hooks are in place before the widgets exist, so texts and
    // queries made during their construction already find them.
    installTranslator(IConfigure::trPath(), QStringLiteral("stagedesk"), IConfigure::overrideLanguage());
    installShellHooks();

    d->centre = new StageDeskWidget(this, d->splitter);
    d->panel = new PropertyFrame(d->splitter);
    d->panel->setParentWindow(this);
    arrangeSplitter();

    if (IConfigure *configure = IConfigure::instance()) {
        connect(configure, &IConfigure::signal_ChangeLanguage, this, &ProgramPlugin::slot_ChangeLanguage);
        connect(configure, &IConfigure::signal_effectIsFinish, this, &ProgramPlugin::slot_effectIsFinish);
        connect(configure, &IConfigure::signal_setPgmStatus, this, &ProgramPlugin::slot_pgmStatueChange);
    }
    // The panel gets its controls before the centre starts up, because a selection made in
    // initWidget is passed straight on to the panel.
    d->panel->initControls();
    connectModels();
    // Set ahead of initWidget on purpose: selectItemChanged would otherwise discard a selection
    // the centre reports while it initialises.
    d->initialised = true;
    d->centre->initWidget();

    d->mode->setReceiving(true);
    qDebug() << "ProgramPlugin::initialize end";
    return true;
}

// Puts the centre at index 0 and the panel at index 1; the stretch factors below depend on that
// order. With factors 1 and 0 the extra width goes to the centre while the panel keeps its own.
void ProgramPlugin::arrangeSplitter()
{
    QSplitter *splitter = d->splitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(d->centre);
    splitter->addWidget(d->panel);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    d->panel->resize(d->propertyWidth, d->panel->height());
    d->panel->setMaximumWidth(d->propertyMaximumWidth);
    // Replaces just the panel's share: sizes of 900 and 200 become 900 and 310, and QSplitter then
    // scales the request to the space it has. indexOf gives -1 for a widget that is not in the
    // splitter, hence the bounds test.
    QList<int> sizes = splitter->sizes();
    const int index = splitter->indexOf(d->panel);
    if (index >= 0 && index < sizes.size()) {
        sizes[index] = d->propertyWidth;
        splitter->setSizes(sizes);
    }
    splitter->setHandleWidth(1);
}

// Wires the models and the plug-in's own signals to the centre and records the handles. It needs
// the centre to exist and is meant to run once, since a second run would connect everything twice.
void ProgramPlugin::connectModels()
{
    StageDeskWidget *centre = d->centre;
    if (!centre)
        return;
    auto &c = d->modelConnections;
    c << connect(this, &ProgramPlugin::signal_deviceTreeActiveStatusChanged, centre,
                 &StageDeskWidget::slot_deviceTreeActiveStatusChanged);
    c << connect(this, &ProgramPlugin::signal_UpdateOneControlOverStatus, centre,
                 &StageDeskWidget::slot_UpdateOneControlOverStatus);
    // The message goes through this plug-in's slot first, which clears scene and panel where
    // needed and then calls the centre. The connection must stay direct, as the pointer is valid
    // only while the sender waits.
    c << connect(this, &ProgramPlugin::signal_toolToStageDeskMsg, this, &ProgramPlugin::slot_toolToStageDeskMsg);
    c << connect(StateModel::DeviceBookModel::getInstance(), &StateModel::DeviceBookModel::signal_deviceConnectStatusChanged,
                 centre, &StageDeskWidget::slot_deviceConnectStatusChanged);
    if (StateModel::DeviceControlDataModel *controlData = StateModel::DeviceControlDataModel::getInstance())
        c << connect(controlData, &StateModel::DeviceControlDataModel::signal_screenDataChanged, centre,
                     &StageDeskWidget::slot_screenDataChanged);
    if (StateModel::ResultModel *results = StateModel::ResultModel::getInstance()) {
        // The navigation announces each finished tree update through the shell's signal.
        if (IConfigure *configure = IConfigure::instance())
            c << connect(configure, &IConfigure::signal_refreshAllDeviceCompleted, centre,
                         &StageDeskWidget::slot_refreshAllDevice);
        c << connect(results, &StateModel::ResultModel::signal_ResultModel_Changed, centre,
                     &StageDeskWidget::slot_ResultModel_Changed);
        // Queued, so the centre reacts after the model has finished its current change and control
        // is back in the event loop. The two int arguments are copied into the event.
        c << connect(results, qOverload<int, int>(&StateModel::ResultModel::signal_autoSyncModelData_Changed), centre,
                     &StageDeskWidget::slot_autoSyncModelData_Changed, Qt::QueuedConnection);
    }
    if (StateModel::SystemConfigModel *config = StateModel::SystemConfigModel::instance())
        c << connect(config, &StateModel::SystemConfigModel::signal_adapterCenterView, centre,
                     &StageDeskWidget::slot_adapterZoomView);
}

void ProgramPlugin::extensionsInitialized() {}

Bx::ExtensionSystem::IPlugin::ShutdownFlag ProgramPlugin::aboutToShutdown()
{
    // Lowered first, so that selection changes during the teardown no longer reach the panel.
    d->initialised = false;
    // Qt itself drops connections to a destroyed centre. The plug-in's connection to itself may
    // then remain, but praseToolMsg emits nothing without a centre.
    if (d->centre) {
        for (const QMetaObject::Connection &connection : qAsConst(d->modelConnections))
            disconnect(connection);
    }
    d->modelConnections.clear();
    removeShellHooks();
    return SynchronousShutdown;
}

// The window side asks the shell through these: the refusal boxes, whether a take runs,
// and the OSD/BKG/LOGO switch states it announces.
void ProgramPlugin::installShellHooks()
{
    // The hooks capture nothing, yet their code lives in this plug-in, so removeShellHooks has to
    // clear them before the library can go.
    WindowItemManager::setInformationBox([](const QString &title, const QString &text, const QString &button) {
        IConfigure::showInformationMessageBox(title, text, button);
    });
    WindowItemManager::setIsTakingQuery([] { return IConfigure::getIsTaking(); });
    WindowItemManager::setSwitchReporter([](int switchType, bool on, const StateModel::DeviceBaseInfo &) {
        // The number is cast straight to the shell's enum, so both sides must use the same switch
        // values; on becomes 1 and off becomes 0.
        IConfigure::setOsdBkgLogoSwitch(IConfigure::SwitchType(switchType), IConfigure::SwitchState(on ? 1 : 0));
    });
    SendWriteMsgToController::setRefusalNotice([](const QString &text) {
        // The translation context is named explicitly because a lambda has no tr() of the class
        // whose texts these are.
        IConfigure::showInformationMessageBox(QCoreApplication::translate("SendWriteMsgToController", "tip"), text,
                                              QCoreApplication::translate("SendWriteMsgToController", "ok"));
    });
}

// Mirrors installShellHooks: a hook added there needs its reset here.
void ProgramPlugin::removeShellHooks()
{
    WindowItemManager::setInformationBox(nullptr);
    WindowItemManager::setIsTakingQuery(nullptr);
    WindowItemManager::setSwitchReporter(nullptr);
    SendWriteMsgToController::setRefusalNotice(nullptr);
}

QSplitter *ProgramPlugin::getSplitter() const
{
    return d->splitter;
}

QWidget *ProgramPlugin::getMainWindow() const
{
    return CentreSelection::mainWindow();
}

StageDeskWidget *ProgramPlugin::stageDeskWidget() const
{
    return d->centre;
}

PropertyFrame *ProgramPlugin::propertyPanel() const
{
    return d->panel;
}

StageDeskMode *ProgramPlugin::mode() const
{
    return d->mode;
}

bool ProgramPlugin::isInitialised() const
{
    return d->initialised;
}

int ProgramPlugin::propertySelectionCount() const
{
    return d->selectionHandOvers;
}

void ProgramPlugin::sendMsg(PluginMsgBase *msg)
{
    // The list is a copy taken under the pool's lock, so a receiver may send in turn.
    const QList<LumeoCore::ILumeoMode *> modes = Bx::ExtensionSystem::PluginManager::getObjects<LumeoCore::ILumeoMode>();
    for (LumeoCore::ILumeoMode *mode : modes) {
        // Skips the plug-in's own kind of mode, so a message sent from here does not come back
        // through notifyMessage.
        if (qobject_cast<StageDeskMode *>(mode))
            continue;
        mode->notifyMessage(msg);
    }
}

namespace {

// The message lives on this stack frame. That works because sendMsg returns after the receivers
// have run, so a receiver must copy what it wants to keep. Flags that are not passed go out as
// false.
void sendToTool(ProgramPlugin *plugin, int sub, bool effect = false, bool dvi = false)
{
    StageDeskToToolMsg msg;
    msg.subType = sub;
    msg.switchSourceEffect = effect;
    msg.hasDVIMosaicWindow = dvi;
    plugin->sendMsg(&msg);
}

} // namespace

void ProgramPlugin::sendReconnectDeviceMsg()
{
    sendToTool(this, StageDeskToToolMsg::ReconnectDevice);
}

void ProgramPlugin::changeOsdSwitch()
{
    sendToTool(this, StageDeskToToolMsg::OsdSwitchChanged);
}

void ProgramPlugin::sendSenceInputOperMsg()
{
    sendToTool(this, StageDeskToToolMsg::SceneInput);
}

void ProgramPlugin::sendSenceOutputOperMsg()
{
    sendToTool(this, StageDeskToToolMsg::SceneOutput);
}

void ProgramPlugin::sendSencePlayOperMsg()
{
    sendToTool(this, StageDeskToToolMsg::ScenePlay);
}

void ProgramPlugin::closeOsd()
{
    sendToTool(this, StageDeskToToolMsg::OsdClosed);
}

void ProgramPlugin::sendRefreshDeviceDataMsg()
{
    sendToTool(this, StageDeskToToolMsg::RefreshDeviceData);
}

void ProgramPlugin::enableSwitchSourceEffect(bool enable)
{
    sendToTool(this, StageDeskToToolMsg::SwitchSourceEffect, enable, false);
}

void ProgramPlugin::hasDVIMosasicWindow(bool has)
{
    sendToTool(this, StageDeskToToolMsg::DVIMosaicWindow, false, has);
}

void ProgramPlugin::presetDataStatusChanged(int presetNo, bool hasData)
{
    if (d->centre)
        d->centre->refreshPresetDataStatus(presetNo, hasData);
}

void ProgramPlugin::lockedWindowsStatusChanged(bool locked)
{
    if (d->centre)
        d->centre->lockedWindowsStatusChanged(locked);
}

void ProgramPlugin::updateUndoStatus(bool canUndo, bool canRedo)
{
    if (d->centre)
        d->centre->updateUndoStatus(canUndo, canRedo);
}

void ProgramPlugin::startSendOsdData(bool write, int pictureKind)
{
    if (d->centre)
        d->centre->startSendOsdProcess(write, pictureKind);
}

void ProgramPlugin::startSendDataProcess(bool withPercent)
{
    if (d->centre)
        d->centre->startSendDataProcess(withPercent);
}

void ProgramPlugin::refreshPvwWindows()
{
    if (d->centre)
        d->centre->refreshPvwWindows();
}

void ProgramPlugin::selectItemChanged(QList<QGraphicsItem *> items)
{
    if (!d->panel || !d->initialised)
        return;
    // Counts selections really passed on; those refused above leave the number unchanged.
    ++d->selectionHandOvers;
    d->panel->selectItemChanged(items);
}

void ProgramPlugin::changeCutMaxPoint()
{
    if (d->panel)
        d->panel->changeCutMaxPoint();
}

void ProgramPlugin::updatePropertyUI()
{
    if (d->panel)
        d->panel->slot_deviceTreeActiveStatusChanged();
}

void ProgramPlugin::updatePropertyDeviceUI()
{
    if (d->panel)
        d->panel->deviceUIPropertyUpdate();
}

void ProgramPlugin::updatePropertySignalUI()
{
    if (d->panel)
        d->panel->signalUIPropertyUpdate();
}

void ProgramPlugin::clearPropertySelectItem()
{
    if (d->panel)
        d->panel->clearSelectItem();
}

// Shares the panel's enabled state with slot_effectIsFinish, so whichever is called last decides
// it.
void ProgramPlugin::enableProperty(bool enable)
{
    if (d->panel)
        d->panel->setEnabled(enable);
}

void ProgramPlugin::deviceChanged(NavigationTreeStatusChanged *msg)
{
    if (!msg)
        return;
    // Subtype 3 is announced without its message and even when there is no centre; other subtypes
    // carry the sender's pointer, which receivers may use only during the emit.
    if (msg->subType == 3) {
        emit signal_UpdateOneControlOverStatus();
        return;
    }
    if (d->centre)
        emit signal_deviceTreeActiveStatusChanged(msg);
}

void ProgramPlugin::praseToolMsg(ToolToStageDeskMsg *msg)
{
    if (msg && d->centre)
        emit signal_toolToStageDeskMsg(msg);
}

void ProgramPlugin::coreToCenter(CorePluginToStageDeskMsg *msg)
{
    if (msg && msg->subType == 0 && d->centre)
        d->centre->loadPreset(msg->presetNo);
}

void ProgramPlugin::slot_OnResizePropertyFrame(QSize size)
{
    if (!d->panel || !d->splitter)
        return;
    QList<int> sizes = d->splitter->sizes();
    const int index = d->splitter->indexOf(d->panel);
    if (index >= 0 && index < sizes.size()) {
        sizes[index] = size.width();
        d->splitter->setSizes(sizes);
    }
}

void ProgramPlugin::slot_ChangeLanguage()
{
    installTranslator(IConfigure::trPath(), QStringLiteral("stagedesk"), IConfigure::overrideLanguage());
}

// Go by the value: true disables the panel and false enables it.
void ProgramPlugin::slot_effectIsFinish(bool bIsFinished)
{
    if (d->panel)
        d->panel->setEnabled(!bIsFinished);
}

void ProgramPlugin::slot_toolToStageDeskMsg(ToolToStageDeskMsg *msg)
{
    if (!msg)
        return;
    // The listed subtypes clear local state before the centre sees the message. Subtype 12 passes
    // the current device list to clearSceneData and 20 calls it without one; both then empty the
    // panel's selection, as 7 does alone.
    switch (msg->subType) {
    case 7:
        clearPropertySelectItem();
        break;
    case 12:
        if (d->centre)
            d->centre->clearSceneData(CentreSelection::devices());
        clearPropertySelectItem();
        break;
    case 20:
        if (d->centre)
            d->centre->clearSceneData();
        clearPropertySelectItem();
        break;
    default:
        break;
    }
    // Reached for every subtype, including those without a case above, so the centre gets the full
    // message stream.
    if (d->centre)
        d->centre->slot_toolToStageDeskMsg(msg);
}

void ProgramPlugin::slot_pgmStatueChange()
{
    if (d->panel)
        d->panel->setPgmStatueChanged();
}
