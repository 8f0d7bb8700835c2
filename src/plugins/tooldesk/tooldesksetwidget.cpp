/*
 * Runs the settings page of the tool strip: a row of buttons, layout and effect boxes and duration
 * boards that act on the selected devices. The update methods bring device state onto the page,
 * with the first selected device speaking for the selection. A user's choice goes the other way:
 * it is put into the records of the selected devices and then sent as commands. For effects and
 * durations, changeEach alters the records and collects one command per device, and writeOrUndo
 * sends them and restores the record of a device that refused. initControls has to run before the
 * page can show anything. m_EmWorkMode and m_nOutputModel decide which layouts are offered, and
 * m_EmWorkMode also which effects, so they are set before those buttons are built.
 */
#include "tooldesksetwidget.h"

#include "tooldeskinputwiget.h"
#include "tooldeskoutputwidget.h"
#include "tooldeskwait.h"
#include "tooldeskwidgetmanager.h"

#include <commandkeys.h>
#include <ctooldesksetbutton.h>
#include <customtoolbutton.h>
#include <devicebook.h>
#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>
#include <devicecapability.h>
#include <dialog_processing.h>
#include <dispatch/maincontroller.h>
#include <iconfigure.h>
#include <orincurrencycommonforlumeo.h>
#include <radiobuttonex.h>
#include <scenesdatamodel.h>
#include <suspensionboxcomponent.h>
#include <switchingspeedframe.h>

#include <cmath>
#include <QButtonGroup>
#include <QDebug>
#include <QTimer>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace Tooldesk {

using StateModel::DeviceBaseInfo;
using StateModel::DeviceBookModel;
using StateModel::DeviceControlDataModel;

// Used in both directions: layoutOutScreen makes a button for each entry the device lists, and
// slot_OnBtnLayoutSelChanged finds the rows and columns of a clicked control number here. A layout
// missing from this table gets no button.
const TooldeskSetWidget::Layout TooldeskSetWidget::Layouts[8] = {
    {"1x1", 1, 1, "issplice_11_normal"}, {"1x2", 1, 2, "issplice_12_normal"},
    {"2x1", 2, 1, "issplice_21_normal"}, {"1x3", 1, 3, "issplice_13_normal"},
    {"3x1", 3, 1, "issplice_31_normal"}, {"2x2", 2, 2, "issplice_22_normal"},
    {"1x4", 1, 4, "issplice_14_normal"}, {"4x1", 4, 1, "issplice_41_normal"},
};

namespace {
// Times come back from the device through single precision (0.7 s as 0.699999988, 1.2e-6
// of a hundredth short): the epsilon, far below a step, keeps them from losing one on the
// way to hundredths or milliseconds.
int hundredthsOf(double seconds)
{
    // Worked through: 0.699999988 s gives 69.9999988, which would be cut to 69; with the epsilon
    // it is 70.0000988 and is cut to 70.
    return int(std::trunc(seconds * 100.0 + 1e-4));
}

int millisecondsOf(double seconds)
{
    // The 0.0001 s that the page adds to its own times is a tenth of a millisecond and is cut off
    // here: 0.5001 s gives 500.101 and so 500.
    return int(std::trunc(seconds * 1000.0 + 1e-3));
}

// The place in this list is the effect number, 0 to 30, and the name is also the name of the icon
// file: effect 3 is LeftFlyIn and loads LeftFlyIn.png. The order has to stay the same as in
// translatedEffectNames, or tooltips and icons would no longer belong together.
const char EffectNames[] = "CutIn,FadeInFadeOut,UpperLeftFlyIn,LeftFlyIn,DownLeftFlyIn,BottomFlyIn,DownRightFlyIn,RightFlyIn,UpperRightFlyIn,TopFlyIn,LeftRightExtension,UpDownExtension,ZoomIn,UpperLeftCutIn,LeftCutIn,DownLeftCutIn,BottomCutIn,DownRightCutIn,RightCutIn,UpperRightCutIn,TopCutIn,SplitVerticallyIn,SplitHorizontallyIn,ZoomOut,ZoomInRectangle,ZoomOutRectangle,ZoomInCircle,ZoomOutCircle,ZoomInDiamond,ZoomOutDiamond,windowShade";
// The tool buttons' captions, listed for lupdate only: they are translated where they are set.
[[maybe_unused]] const char *const ButtonTexts[] = {
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "Input"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "Output"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "Play"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "ModeSwitch"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "Sync mode"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "AUX"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "Drawframe"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "OutPutMap"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "HDR"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "3D"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "PresetOut"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "PresetIn"),
    QT_TRANSLATE_NOOP("Tooldesk::TooldeskSetWidget", "PresetNew")};
// The captions the radios start with. The first five stand for the times in SpeedChoices, in the
// same order; the sixth is the free place, whose caption updateSpeed and updateBlackSpeed rewrite
// for a time that is not among the five.
const char *const SpeedTexts[6] = {"0.5s", "0.8s", "1.0s", "1.2s", "1.5s", "2.0s"};
const int SpeedChoices[5] = {50, 80, 100, 120, 150};

// Before the page is first shown a child needs no show of its own: it shows with the page.
// Showing it now would polish it, and the row's moves into its layout and scroll area would
// polish it twice more.
void showOrHide(QWidget *widget, bool shown)
{
    if (!shown || widget->parentWidget()->isVisible())
        widget->setVisible(shown);
}

} // namespace

TooldeskSetWidget::TooldeskSetWidget(TooldeskWidgetManager *manager) : m_manager(manager)
{
    // No control is made here. Until initControls has run, m_hLayTopMenu is null, and that is what
    // several methods test before they touch a button or box.
    setObjectName(QStringLiteral("TooldeskSetWidget"));
}

TooldeskSetWidget::~TooldeskSetWidget()
{
    // The speed frames are made without a parent, so they are deleted here, before the base class
    // destroys the child boxes that show them.
    delete m_pSpeedFrame;
    delete m_pBlackSpeedFrame;
    delete m_pSwitchProcessing.data();
}

QString TooldeskSetWidget::getWigetName()
{
    return tr("Setting");
}

QList<DeviceBaseInfo> TooldeskSetWidget::selectedDevices()
{
    // A missing group and an empty one both give an empty list, which callers take as nothing
    // selected. Where one device has to speak for all, callers use the first entry.
    StateModel::DeviceDataInfo *group = DeviceBookModel::getInstance()->getCurSelDevice();
    return group ? group->getDeviceData().values() : QList<DeviceBaseInfo>();
}

QPushButton *TooldeskSetWidget::addToolButton(const QString &text, const char *styleKey,
                                              void (TooldeskSetWidget::*slot)(bool), bool shown)
{
    // The untranslated text does three jobs: it is the key in m_hosts and m_inner, the host's
    // object name and the source of the translated caption. Changing a caption's source text
    // therefore also means changing the key in the calls that show, hide or enable the button.
    auto *host = new QPushButton(this);
    host->setFlat(true);
    host->setFixedHeight(70);
    host->setProperty("isLumeo", true);
    host->setProperty("CustomToolButton", true);
    host->setObjectName(text);
    auto *inner = new CustomToolButton(host);
    connect(inner, &CustomToolButton::clicked, this, slot);
    inner->Init(tr(text.toUtf8().constData()));
    inner->setButtonProperty("isLumeo");
    inner->setButtonProperty(styleKey);
    showOrHide(host, shown);
    m_hLayTopMenu->addWidget(host);
    m_hosts.insert(text, host);
    m_inner.insert(text, inner);
    return host;
}

QLabel *TooldeskSetWidget::addLine(bool shown)
{
    auto *line = new QLabel(this);
    line->setProperty("isLumeo", true);
    line->setProperty("isToolDeskTabDividingLine", true);
    line->setMinimumSize(1, 0);
    line->setMaximumSize(1, 16777215);
    showOrHide(line, shown);
    m_hLayTopMenu->addWidget(line);
    // Lines are later addressed by position, in the order of the addLine calls in initControls: 0
    // follows Input, 1 follows Output, 2 stands before Play and 3 after it. A line added in
    // between shifts the ones behind it, and the m_lines.at() calls have to follow.
    m_lines.append(line);
    return line;
}

void TooldeskSetWidget::setHostVisible(const QString &key, bool visible)
{
    // A key without a button is ignored, so a key has to match the text given to addToolButton
    // exactly, down to the space in "Sync mode".
    if (QPushButton *host = m_hosts.value(key))
        host->setVisible(visible);
}

void TooldeskSetWidget::setHostEnabled(const QString &key, bool enabled)
{
    if (QPushButton *host = m_hosts.value(key))
        host->setEnabled(enabled);
}

bool TooldeskSetWidget::hostVisible(const QString &key) const
{
    QPushButton *host = m_hosts.value(key);
    // isHidden() rather than isVisible(): a button counts as shown even while the page around it
    // is not on screen, so the answer does not depend on which tab is open.
    return host && !host->isHidden();
}

void TooldeskSetWidget::setToolText(const QString &key, const QString &text)
{
    if (CustomToolButton *inner = m_inner.value(key))
        inner->Init(text);
}

void TooldeskSetWidget::initControls()
{
    // The layout doubles as the mark that the controls exist. A second call returns here, so
    // buttons, boxes and connections are made once.
    if (m_hLayTopMenu)
        return;
    m_hLayTopMenu = new QHBoxLayout;
    m_hLayTopMenu->addSpacing(30);
    m_hLayTopMenu->setSpacing(10);
    m_hLayTopMenu->setObjectName(QStringLiteral("m_hLayTopMenu"));
    m_hLayTopMenu->setContentsMargins(0, 6, 0, 6);
    m_hLayTopMenu->setSpacing(16);

    addToolButton(QStringLiteral("Input"), "isToolDeskTabSet_input_normal1x",
                  &TooldeskSetWidget::slot_OnBtnInputResolutionClick, true);
    addLine(true);
    addToolButton(QStringLiteral("Output"), "isToolDeskTabSet_output_normal1x",
                  &TooldeskSetWidget::slot_OnBtnOutputResolutionClick, true);
    addLine(false);

    m_pLayoutBox = new SuspensionBoxComponent(this);
    m_pLayoutBox->hide();
    m_pLayoutBox->initControls(QSize(214, 70));
    m_pLayoutBox->setPopBoxColumn(4);
    // With no device selected this returns without adding buttons. updateAllUI fills the box once
    // a device's work mode and output model are known.
    initLayoutControls(0, m_pLayoutBox);
    connect(m_pLayoutBox, &SuspensionBoxComponent::signal_itemClickedID, this,
            &TooldeskSetWidget::slot_OnBtnLayoutSelChanged);
    m_hLayTopMenu->addWidget(m_pLayoutBox);

    m_pEffectBox = new SuspensionBoxComponent(this);
    m_pEffectBox->hide();
    m_pEffectBox->initControls(QSize(214, 70));
    m_pEffectBox->setPopBoxColumn(6);
    initEffectControls(m_pEffectBox);
    // Only the box's signal writes: the button's own click would write the effect twice.
    connect(m_pEffectBox, &SuspensionBoxComponent::signal_itemClickedID, this,
            &TooldeskSetWidget::slot_OnBtnEffectClicked);
    m_hLayTopMenu->addWidget(m_pEffectBox);

    m_pSpeedBox = new SuspensionBoxComponent(this);
    m_pSpeedBox->hide();
    m_pSpeedBox->initControls(QSize(190, 70));
    initSpeedBoardControl(m_pSpeedBox);
    m_hLayTopMenu->addWidget(m_pSpeedBox);
    m_pBlackSpeedBox = new SuspensionBoxComponent(this);
    m_pBlackSpeedBox->hide();
    m_pBlackSpeedBox->initControls(QSize(190, 70));
    initBlackSpeedBoardControl(m_pBlackSpeedBox);
    m_hLayTopMenu->addWidget(m_pBlackSpeedBox);

    addLine(false);
    addToolButton(QStringLiteral("Play"), "isToolDeskTabSet_play_normal1x", &TooldeskSetWidget::slot_OnBtnPlayClick,
                  false);
    addLine(true);
    addToolButton(QStringLiteral("ModeSwitch"), "isToolDeskTabSet_modeChange1x",
                  &TooldeskSetWidget::slot_OnBtnModelExchangeClick, true);
    addToolButton(QStringLiteral("Sync mode"), "isToolDeskTabSet_SyncMode1x", &TooldeskSetWidget::slot_OnBtnSynClick,
                  true);
    addToolButton(QStringLiteral("AUX"), "isToolDeskTabSet_teleprompter_1x",
                  &TooldeskSetWidget::slot_OnBtnTeleprompter, false);
    addToolButton(QStringLiteral("Drawframe"), "isToolDeskTabSet_drawframe_2x", &TooldeskSetWidget::slot_OnBtnDrawframe,
                  false);
    addToolButton(QStringLiteral("OutPutMap"), "isToolDeskTabSet_outputmap_2x",
                  &TooldeskSetWidget::slot_OnBtnOutPutMapping, true);
    addToolButton(QStringLiteral("HDR"), "isToolDeskTabSet_hdr_2x", &TooldeskSetWidget::slot_OnBtnhdr, false);
    addToolButton(QStringLiteral("3D"), "isToolDeskTabSet_3D_2x", &TooldeskSetWidget::slot_OnBtn3D, false);
    addToolButton(QStringLiteral("PresetOut"), "isToolDeskTabSet_hdr_2x", &TooldeskSetWidget::slot_OnBtnPresetOut,
                  false);
    addLine(true);
    addToolButton(QStringLiteral("PresetIn"), "isToolDeskTabSet_hdr_2x", &TooldeskSetWidget::slot_OnBtnPresetIn, false);
    addToolButton(QStringLiteral("PresetNew"), "ispresetimage_presetnew_2x", &TooldeskSetWidget::slot_OnBtnPresetNew,
                  true);
    // Takes up the spare width, so the buttons stay together on the left when the window is wider
    // than the row.
    m_hLayTopMenu->addStretch();
    // The boxes keep their own sizes: where the window is narrower than the row, the row
    // scrolls sideways rather than the layout pushing the boxes over each other.
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("TooldeskSetRow"));
    // Setting the layout moves its buttons, lines and boxes from the page to the row. The row
    // itself has no parent until setWidget below hands it to the scroll area, which then owns it.
    row->setLayout(m_hLayTopMenu);
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("TooldeskSetScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A thin bar in the strip's own colours, only when the row is cut; set on the bar
    // itself, so the boxes' own scrolling rows keep theirs.
    area->horizontalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:horizontal{height:6px;background:transparent;border:none;margin:0;}"
        "QScrollBar::handle:horizontal{background:rgb(77,81,90);min-width:40px;border-radius:3px;}"
        "QScrollBar::add-line:horizontal,QScrollBar::sub-line:horizontal{width:0;border:none;background:transparent;}"
        "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:transparent;}"));
    area->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns the widget's automatic background on, so the row's is turned
    // off after this call; done before, it would be undone here.
    area->setWidget(row);
    // The page's own background shows through.
    row->setAutoFillBackground(false);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    // Gives the four boxes their titles, which nothing has set so far, and the buttons their
    // captions once more.
    reTranslateUI();

    if (IConfigure *configure = IConfigure::instance())
        connect(configure, &IConfigure::signal_setPgmStatus, this, &TooldeskSetWidget::slot_setPgmStatus);
    connect(StateModel::ResultModel::getInstance(), &StateModel::ResultModel::signal_ResultModel_Changed, this,
            &TooldeskSetWidget::slot_OnInputSourceChanged);
    connect(StateModel::ResultModel::getInstance(), QOverload<int, int>::of(&StateModel::ResultModel::signal_autoSyncModelData_Changed),
            this, &TooldeskSetWidget::slot_autoSyncModelData_Changed);

    if (!selectedDevices().isEmpty()) {
        setHostVisible(QStringLiteral("Play"), false);
        m_lines.at(2)->hide();
    }
}

void TooldeskSetWidget::initSpeedBoardControl(SuspensionBoxComponent *box)
{
    m_pSpeedBoard = makeSpeedBoard(box, m_speedRadios, false);
}

void TooldeskSetWidget::initBlackSpeedBoardControl(SuspensionBoxComponent *box)
{
    m_pBlackSpeedBoard = makeSpeedBoard(box, m_blackSpeedRadios, true);
}

QWidget *TooldeskSetWidget::makeSpeedBoard(SuspensionBoxComponent *box, QList<RadioButtonEx *> &radios, bool black)
{
    // The board covers the face of the box from its top left corner. It is a child of the box and
    // owns the button group and the radios, so radios only points at them.
    auto *board = new QWidget(box);
    board->setFixedSize(box->size());
    board->move(0, 0);
    auto *group = new QButtonGroup(board);
    for (int i = 0; i < 6; ++i) {
        auto *radio = new RadioButtonEx(board);
        radio->setText(QString::fromLatin1(SpeedTexts[i]));
        radio->setProperty("isLumeo", true);
        radio->setFontColor(QColor(210, 210, 210));
        // Three columns and two rows: radio 4 is in column 1 of the second row, at x = 10 + 60 * 1
        // = 70 and y = 26.
        radio->setGeometry(10 + 60 * (i % 3), i < 3 ? 0 : 26, 56, 25); // "0.5s" whole at the shipped font
        group->addButton(radio);
        radios.append(radio);
        // clicked comes from the user and not from setChecked, so updateSpeed and updateBlackSpeed
        // can check a radio to show a device's time without writing that time back to the devices.
        connect(radio, &QAbstractButton::clicked, this,
                black ? &TooldeskSetWidget::slot_OnBlackRedioClick : &TooldeskSetWidget::slot_OnRedioClick);
    }
    // The frame is handed over as a function that makes it, so it may not exist yet when a time or
    // a step arrives. Code that uses m_pSpeedFrame or m_pBlackSpeedFrame therefore tests it first,
    // and makeSpeedFrame catches up on what was set before.
    box->addButtionListAndPopWidget(board, [this, black] { return makeSpeedFrame(black); });
    return board;
}

void TooldeskSetWidget::slot_OnSetSpeedCurrentValue(bool shown)
{
    // Each time the frame comes up it is given the page's present time again, so it does not open
    // on a value left from earlier. Hiding it changes nothing.
    if (shown && m_pSpeedFrame)
        m_pSpeedFrame->setSpeedValue(millisecondsOf(m_dSwitchTime));
}

void TooldeskSetWidget::slot_OnSetBlackSpeedCurrentValue(bool shown)
{
    if (shown && m_pBlackSpeedFrame)
        m_pBlackSpeedFrame->setSpeedValue(millisecondsOf(m_dBlackTime));
}

SwitchingSpeedFrame *TooldeskSetWidget::makeSpeedFrame(bool black)
{
    // A reference to the member itself, so the assignment on the next line also stores the new
    // frame where the update methods and the destructor look for it.
    SwitchingSpeedFrame *&frame = black ? m_pBlackSpeedFrame : m_pSpeedFrame;
    frame = new SwitchingSpeedFrame(nullptr);
    frame->setFrameText(black ? tr("FTB Duration") : tr("Transition Duration"));
    frame->setProperty("isLumeo", true);
    frame->setProperty("isSwitchingSpeedFrame", true);
    frame->setFixedSize(375, 122);
    connect(frame, &SwitchingSpeedFrame::speed, this,
            black ? &TooldeskSetWidget::slot_OnBlackSpeedChanged : &TooldeskSetWidget::slot_OnSpeedChanged);
    connect(frame, &SwitchingSpeedFrame::signal_WidgetShow, this,
            black ? &TooldeskSetWidget::slot_OnSetBlackSpeedCurrentValue : &TooldeskSetWidget::slot_OnSetSpeedCurrentValue);
    // The steps the device's choices asked for while the frame was not there.
    if (black && m_bBlackSpeedSteps) {
        frame->setPageStep(10);
        frame->setBlackMin(0);
    } else if (!black && m_nSpeedPageStep != 0) {
        frame->setPageStep(m_nSpeedPageStep);
    }
    // The steps are set by now, so the frame starts with its final settings and the time the page
    // holds, in milliseconds: 0.5001 s gives 500.
    frame->setSpeedValue(millisecondsOf(black ? m_dBlackTime : m_dSwitchTime));
    return frame;
}

void TooldeskSetWidget::reTranslateUI()
{
    if (!m_hLayTopMenu)
        return;
    // The keys are the source texts, so each change of language translates from the source and not
    // from the caption of the last one. A caption set through setToolText is replaced by that of
    // its key.
    for (auto it = m_inner.cbegin(); it != m_inner.cend(); ++it)
        it.value()->Init(tr(it.key().toUtf8().constData()));
    m_pLayoutBox->setTitleName(tr("Stitching"));
    m_pEffectBox->setTitleName(tr("Effects"));
    m_pSpeedBox->setTitleName(tr("Transition Duration"));
    m_pBlackSpeedBox->setTitleName(tr("FTB Duration"));
    if (m_pSpeedFrame)
        m_pSpeedFrame->setFrameText(tr("Transition Duration"));
    if (m_pBlackSpeedFrame)
        m_pBlackSpeedFrame->setFrameText(tr("FTB Duration"));
    updateEffectControlsLangue();
    // An open dialog takes the new language whole, its title, tabs and pages, once every
    // widget has had the change.
    if ((m_pInputWidget && m_pInputWidget->isVisible()) || (m_pOutputWidget && m_pOutputWidget->isVisible()))
        QTimer::singleShot(0, this, &TooldeskSetWidget::showDialogsAgain);
}

void TooldeskSetWidget::updateControlsVisible()
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || !m_hLayTopMenu)
        return;
    // The first device decides for the whole selection: a button is offered by its capabilities,
    // even when another selected device differs.
    const DeviceBaseInfo first = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    StateModel::GlobalInfo global;
    if (StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first))
        data->getGlobalInfo(global);
    const bool outputSwitch = book->isSupportOutputSwtitch(first);
    m_pLayoutBox->setVisible(outputSwitch);
    m_lines.at(1)->setVisible(outputSwitch);
    setHostVisible(QStringLiteral("Play"), false);
    m_lines.at(2)->setVisible(false);
    setHostVisible(QStringLiteral("AUX"), book->isSupportTelePrompter(first));
    setHostVisible(QStringLiteral("ModeSwitch"), book->isSupportModeSwitch(first));
    setHostVisible(QStringLiteral("Sync mode"), book->isSupportInputSyncButton(first));
    // The line belongs to the three buttons around it and is shown while at least one of them is.
    // hostVisible reads the flags set just above, so this has to stay behind those calls.
    m_lines.at(3)->setVisible(hostVisible(QStringLiteral("Sync mode")) || hostVisible(QStringLiteral("AUX"))
                              || hostVisible(QStringLiteral("ModeSwitch")));
    setHostVisible(QStringLiteral("Drawframe"), book->isSupportOutputDrawFrame(first));
    // Only the first-generation global controller has a mapping command: offered elsewhere,
    // the mapping would go nowhere and be told as the device's refusal.
    setHostVisible(QStringLiteral("OutPutMap"), book->isSupportOutputMapping(first) && book->isDeviceWG41(first));
    setHostVisible(QStringLiteral("HDR"), book->isSupportHDRsetting(first) || book->isSupportNewHDRsetting(first));
    const bool threeD = book->isSupport3D(first);
    setHostVisible(QStringLiteral("3D"), threeD);
    // A device that has 3D still gets the button disabled in video output mode and while its model
    // is 1, the state isByPass tests for. Without a record, global keeps the values it was
    // constructed with.
    if (threeD)
        setHostEnabled(QStringLiteral("3D"), !global.getIsVideoOutputMode() && int(global.getDeviceModel()) != 1);
    const bool shortFamily = book->isDeviceWF8(first) || book->isDeviceWF8L(first) || book->isDeviceWF7L(first)
                             || book->isDeviceZW2L(first) || book->isDeviceYF7500B(first) || book->isDeviceW2170(first);
    m_lines.at(0)->setVisible(!shortFamily);
    setHostVisible(QStringLiteral("Output"), !shortFamily);
    m_pSpeedBox->setIsShowDropButton(!shortFamily);
    // All six captions go back to their first texts, the sixth to "2.0s" included. A special time
    // is put there again by the next updateSpeed.
    if (!shortFamily) {
        for (int i = 0; i < 6; ++i)
            m_speedRadios.at(i)->setText(QString::fromLatin1(SpeedTexts[i]));
        m_speedRadios.at(5)->show();
    }
}

bool TooldeskSetWidget::isSpecileDeviceForWordMode() const
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return false;
    DeviceBookModel *book = DeviceBookModel::getInstance();
    return !book->isProtocolBefore2_0(devices.first()) && book->isDeviceBY5(devices.first());
}

void TooldeskSetWidget::updateAllUI(DeviceWorksModeType workMode, int speed, int rows, int columns, int effect)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || !m_hLayTopMenu)
        return;
    // The order of the steps below matters. The page step is set before updateSpeed, which chooses
    // its decimals by it, and m_EmWorkMode and m_nOutputModel are set before the layout and effect
    // buttons are built, since initLayoutControls and initEffectControls read them. Only after
    // building can updateSpiling and updateEffect find the button to check.
    const DeviceBaseInfo first = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    const bool fineSteps = book->isProtocolBefore2_0(first)
                           && (book->isDeviceYH3(first) || book->isDeviceBY2(first) || book->isDeviceWG9(first));
    // The step also sets how a special time is written on the sixth radio: with 10 it gets one
    // decimal, with 100 two.
    m_nSpeedPageStep = fineSteps ? 100 : 10;
    if (m_pSpeedFrame)
        m_pSpeedFrame->setPageStep(m_nSpeedPageStep);
    const bool black = book->isSupportBlackTime(first);
    m_pBlackSpeedBox->setVisible(black);
    // Kept for a frame that does not exist yet: makeSpeedFrame reads this flag and sets the same
    // step and minimum. A frame that is already there gets them just below.
    if (black)
        m_bBlackSpeedSteps = true;
    if (black && m_pBlackSpeedFrame) {
        m_pBlackSpeedFrame->setPageStep(10);
        m_pBlackSpeedFrame->setBlackMin(0);
    }
    updateSpeed(speed);
    StateModel::GlobalInfo global;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(first);
    if (data)
        data->getGlobalInfo(global);
    m_nOutputModel = int(global.getEmOutputModel());
    m_dBlackTime = global.getBlackTime();
    updateBlackSpeed(hundredthsOf(m_dBlackTime));

    // The line after "Output" goes with the effect and transition boxes once the work mode is known.
    auto setEffectControlsVisible = [&](bool visible) {
        m_pEffectBox->setVisible(visible);
        m_pSpeedBox->setVisible(visible);
        m_lines.at(1)->setVisible(visible);
    };
    auto showEffects = [&](bool supported, const QString &title) {
        // The boxes are shown before the buttons are built, because initEffectControls hides the
        // effect box again when the device offers no real choice, and that has to win. Without
        // support the old buttons are left as they are, out of sight.
        setEffectControlsVisible(supported);
        if (!supported)
            return;
        initEffectControls(m_pEffectBox);
        m_pEffectBox->setTitleName(title);
        updateEffect(effect);
    };
    // On a device with several output models the buttons are rebuilt for models 0 and 1 only. For
    // another model initLayoutControls has no list and would empty the box, so the present buttons
    // stay.
    const bool rebuildLayouts = !book->isSupportOutpuSingleDoubleModel(first) || m_nOutputModel == 0
                                || m_nOutputModel == 1;
    // Work mode 1 leads to the take lists and any other value to the splice lists, with
    // m_EmWorkMode as 1 or 0. A device that isDevice4KDurn accepts is handled as mode 0 whatever
    // mode it reports.
    if (int(workMode) != 1 || book->isDevice4KDurn(first)) {
        setHostVisible(QStringLiteral("Play"), false);
        m_lines.at(2)->hide();
        if (book->isDeviceBY2(first) || book->isDeviceYH3(first))
            setHostVisible(QStringLiteral("AUX"), false);
        m_EmWorkMode = 0;
        if (rebuildLayouts)
            initLayoutControls(0, m_pLayoutBox);
        updateSpiling(rows, columns);
        showEffects(book->isSupportCutInputEffect(first), tr("Stitching Effects"));
    } else {
        m_EmWorkMode = 1;
        if (rebuildLayouts)
            initLayoutControls(0, m_pLayoutBox);
        updateSpiling(rows, columns);
        showEffects(book->isSupportTakeEffect(first), tr("Take Effects"));
        setHostVisible(QStringLiteral("Play"), false);
        m_lines.at(2)->hide();
        if (book->isSupportNewAUX(first) && (book->isDeviceBY2(first) || book->isDeviceYH3(first)))
            setHostVisible(QStringLiteral("AUX"), true);
    }
    // For these devices the edit status decides and overrides the mode chosen above: status 1
    // gives mode 0, any other gives mode 1. Without a record the earlier choice stands.
    if (isSpecileDeviceForWordMode() && data)
        m_EmWorkMode = int(global.getIPvwPgmEditStatus()) == 1 ? 0 : 1;
    // This has the last word on the effect and transition boxes, after the work mode is final. A
    // device that isDeviceBY5 accepts shows neither; in mode 1 they are hidden where the take is
    // controlled by hand or can be suspended; in mode 0 the support for input effects decides.
    if (book->isDeviceBY5(first)) {
        setEffectControlsVisible(false);
    } else if (m_EmWorkMode == 1) {
        const bool manual = book->isSupportTakeControlManually(first) || book->isSupportTakeControlSuspend(first);
        setEffectControlsVisible(!manual);
        if (!manual) {
            initEffectControls(m_pEffectBox);
            updateEffect(effect);
        }
    } else {
        showEffects(book->isSupportCutInputEffect(first), tr("Stitching Effects"));
    }
    // Bypass is looked at last, so nothing set above can open these controls again. Only controls
    // that are shown are disabled here.
    if (isByPass()) {
        if (hostVisible(QStringLiteral("PresetNew")))
            setHostEnabled(QStringLiteral("PresetNew"), false);
        if (!m_pSpeedBox->isHidden())
            m_pSpeedBox->setEnabled(false);
    }
}

void TooldeskSetWidget::slot_setPgmStatus(int)
{
    if (DeviceBookModel::getInstance()->getCurrentDevicesType() == 2)
        return;
    static const char *const Locked[] = {"Input", "Output", "PresetNew", "ModeSwitch", "Sync mode", "AUX",
                                         "Drawframe", "HDR"};
    // The signal's argument is not used; the present state is read from IConfigure. At 4 both
    // dialogs are told so, but the page's own controls are locked only in work mode 0. In mode 1
    // they keep the state they have.
    if (IConfigure::getPvwPgmValue() == 4) {
        if (m_pOutputWidget)
            m_pOutputWidget->setPgmStatueChanged(false);
        if (m_pInputWidget)
            m_pInputWidget->setPgmStatueChanged(false);
        if (m_EmWorkMode == 0) {
            for (const char *key : Locked)
                setHostEnabled(QString::fromLatin1(key), false);
            m_pLayoutBox->setEnabled(false);
            m_pEffectBox->setEnabled(false);
            m_pSpeedBox->setEnabled(false);
        }
    } else {
        if (m_pOutputWidget)
            m_pOutputWidget->setPgmStatueChanged(true);
        if (m_pInputWidget)
            m_pInputWidget->setPgmStatueChanged(true);
        for (const char *key : Locked)
            setHostEnabled(QString::fromLatin1(key), true);
        m_pLayoutBox->setEnabled(true);
        // The effect box has two further locks, one kept by enableOneControlOverSetWidget and one
        // by enableSwitchSourceEffect. It opens again only when neither of them holds.
        m_pEffectBox->setEnabled(m_bEffectEnabledByMode && m_bSwitchSourceEffect);
        m_pSpeedBox->setEnabled(true);
    }
    // Comes after both branches, because the one above may just have enabled these controls and
    // bypass has to win.
    if (isByPass()) {
        m_pEffectBox->setEnabled(false);
        setHostEnabled(QStringLiteral("PresetNew"), false);
        m_pSpeedBox->setEnabled(false);
    }
}

bool TooldeskSetWidget::isByPass() const
{
    // Asks the control data model for its own current selection and not selectedDevices(). No
    // device, or a device without a record, counts as not bypassed, so the controls stay usable.
    const QList<DeviceBaseInfo> devices = DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (devices.isEmpty())
        return false;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!data)
        return false;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    return int(global.getDeviceModel()) == 1;
}

bool TooldeskSetWidget::isOnlineDevice(const DeviceBaseInfo &device)
{
    // Online means listed now by the device manager as connected: same model, place in
    // the chain, port and port count.
    const QList<STDevBaseInfo> connected = DeviceBook::getInstance()->getUsefulDevice();
    for (STDevBaseInfo entry : connected) {
        if (entry.getDevModelID() == device.getDevModelID() && entry.getConnectID() == device.getConnectID()
            && entry.getCommPortName() == device.getCommPortName() && entry.getPortCount() == device.getPortCount())
            return true;
    }
    return false;
}

void TooldeskSetWidget::slot_updateData(int)
{
    if (m_manager)
        m_manager->updateAllData();
}

void TooldeskSetWidget::slot_ChangeCutMaxPoint()
{
    if (m_manager)
        m_manager->sendCutMaxPoint();
}

void TooldeskSetWidget::slot_setIpData(QStringList list)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty())
        return;
    if (list.size() < 3) {
        qWarning() << "TooldeskSetWidget::slot_setIpData needs address, mask and gateway, got" << list.size();
        return;
    }
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!data)
        return;
    // Only the addresses change: the DHCP switch stays as the device's global block was read.
    StateModel::NetParamter net;
    data->getNetParamter(net);
    net.setIP(QHostAddress(list.at(0)));
    net.setMask(QHostAddress(list.at(1)));
    net.setGateway(QHostAddress(list.at(2)));
    // Only the record of the first selected device changes; nothing is sent from here. Entries
    // after the third are ignored.
    data->setNetParamter(net);
}

// --- layouts ---------------------------------------------------------------

void TooldeskSetWidget::initLayoutControls(int, SuspensionBoxComponent *box)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || !box)
        return;
    const DeviceBaseInfo first = devices.first();
    DeviceBookModel *book = DeviceBookModel::getInstance();
    // List and box are emptied and filled together. getLayoutIndex returns a place in
    // m_layoutButtons, and updateSpiling uses it as a place in the box, so the two must hold the
    // same buttons in the same order.
    box->removeAllWidget();
    m_layoutButtons.clear();
    const bool canSwitch = book->isSupportOutpuSingleDoubleModel(first);
    QStringList items;
    bool chosen = true;
    // The work mode picks the take (1) or splice (0) lists, the output model the single link (0)
    // or dual link (1) one. A device that cannot switch models gets the single link list whatever
    // m_nOutputModel says. For any other combination chosen turns false and the box ends up empty.
    if (m_EmWorkMode == 1)
        items = !canSwitch || m_nOutputModel == 0 ? book->getSingleLinkTakeModleIterms(first)
                : m_nOutputModel == 1             ? book->getDualLinkTakeModleIterms(first)
                                                  : (chosen = false, QStringList());
    else if (m_EmWorkMode == 0)
        items = !canSwitch || m_nOutputModel == 0 ? book->getSingleLinkSpliceModleIterms(first)
                : m_nOutputModel == 1             ? book->getDualLinkSpliceModleIterms(first)
                                                  : (chosen = false, QStringList());
    else
        chosen = false;
    if (chosen)
        layoutOutScreen(items);
    box->addButtonList(m_layoutButtons);
}

void TooldeskSetWidget::layoutOutScreen(const QStringList &items)
{
    // In table order, whatever order the capability lists them in.
    for (const Layout &layout : Layouts) {
        if (!items.contains(QString::fromLatin1(layout.item)))
            continue;
        auto *button = new CToolDeskSetButton(this);
        // The control number stands for the rows and columns and is what the box reports on a
        // click. slot_OnBtnLayoutSelChanged turns it back by comparing it with the number of each
        // table entry.
        button->setControlNo(layoutControlNumber(layout.rows, layout.columns));
        button->setToolTip(QStringLiteral("%1\u00D7%2").arg(layout.rows).arg(layout.columns));
        button->setProperty("isLumeo", true);
        button->setProperty("isSetSwitch", true);
        button->setProperty(layout.styleKey, true);
        button->setFixedSize(52, 52);
        m_layoutButtons.append(button);
    }
}

int TooldeskSetWidget::getLayoutIndex(int rows, int columns) const
{
    if (m_layoutButtons.isEmpty())
        return 0;
    // The table tells whether the layout is known at all, the second search where its button
    // stands on this device. A layout that is unknown or not offered gives 0, the same as the
    // first button, so callers cannot tell the two apart.
    for (const Layout &layout : Layouts) {
        if (layout.rows != rows || layout.columns != columns)
            continue;
        const int number = layoutControlNumber(rows, columns);
        for (int i = 0; i < m_layoutButtons.size(); ++i)
            if (auto *b = qobject_cast<CToolDeskSetButton *>(m_layoutButtons.at(i)); b && b->getControlNo() == number)
                return i;
        return 0;
    }
    return 0;
}

void TooldeskSetWidget::updateSpiling(int rows, int columns)
{
    if (m_pLayoutBox)
        m_pLayoutBox->setCheckedButton(getLayoutIndex(rows, columns));
}

void TooldeskSetWidget::slot_OnBtnLayoutSelChanged(int controlNumber)
{
    int rows = 0;
    int columns = 0;
    int number = -1;
    for (const Layout &layout : Layouts) {
        if (layoutControlNumber(layout.rows, layout.columns) == controlNumber) {
            rows = layout.rows;
            columns = layout.columns;
            number = controlNumber;
        }
    }
    setLayoutData(rows, columns, number, true);
}

void TooldeskSetWidget::setLayoutData(int rows, int columns, int controlNumber, bool ask)
{
    QList<DeviceBaseInfo> gone;
    // Devices that have dropped out are split off before anything changes: the layout goes to the
    // others and the dropped ones are named afterwards. That is why a selection made up of dropped
    // devices alone still goes on to the report.
    const QList<DeviceBaseInfo> devices = listedOf(selectedDevices(), gone);
    if (devices.isEmpty() && gone.isEmpty())
        return;
    applyLayout(devices, rows, columns, controlNumber, ask);
    reportGone(gone, tr("Set layout fail!"));
}

void TooldeskSetWidget::applyLayout(const QList<DeviceBaseInfo> &devices, int rows, int columns, int controlNumber,
                                    bool ask)
{
    if (devices.isEmpty())
        return;
    // One question for the whole selection, before any record changes.
    if (ask) {
        const QString text = DeviceBookModel::getInstance()->isClearPresetDataOnSoft(devices.first())
                                 ? tr("will clear currnt preset data, yes or no?")
                                 : tr("Splicing resetting may lead to abnormal picture, continue?");
        // Any answer but 1 leaves here with the records untouched and nothing sent.
        if (IConfigure::showQuestionMessageBox(tr("Tip"), text, tr("Yes"), tr("No")) != 1)
            return;
    }
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        StateModel::OutputMosaicInfo mosaic;
        data->getOutputMosaicInfo(mosaic);
        mosaic.setScreenCount(rows * columns);
        mosaic.setRow(rows);
        mosaic.setColumn(columns);
        const int w = mosaic.getOutputResolution().getResWActive();
        const int h = mosaic.getOutputResolution().getResHActive();
        // The device keeps its place: a member of a group its place in the group.
        const QPoint origin = DeviceControlDataModel::getInstance()->getDeviceRect(device).topLeft().toPoint();
        QList<StateModel::OutputInfo> outputs;
        // The outputs are laid out row by row from the device's origin. For a 2x2 layout of
        // 1920x1080 outputs at (0,0), the places are (0,0), (1920,0), (0,1080) and (1920,1080).
        // The sizes come from the resolution already in the record, which a layout change does not
        // touch.
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                StateModel::OutputInfo out;
                out.setLocation(origin + QPoint(j * w, i * h));
                out.setSize(QSize(w, h));
                outputs.append(out);
            }
        }
        mosaic.setOutputInfoList(outputs);
        data->setOutputMosaicInfo(mosaic);
        // The PGM record takes the same mosaic, so the two records agree about the outputs.
        data->setOutputMosaicInfoPGM(mosaic);
    }
    // Sent once, after the loop: the call carries only the control number, so the records have to
    // hold the new layout by then.
    if (m_manager)
        m_manager->sendLayoutSetting(controlNumber);
}

void TooldeskSetWidget::slot_OnOutputModel(int model)
{
    QList<DeviceBaseInfo> gone;
    takeOutputModel(model, listedOf(selectedDevices(), gone));
}

void TooldeskSetWidget::takeOutputModel(int model, const QList<DeviceBaseInfo> &devices)
{
    // Set before the buttons are rebuilt, because initLayoutControls chooses its list by this
    // member and not by an argument.
    m_nOutputModel = model;
    if ((m_EmWorkMode == 0 || m_EmWorkMode == 1) && (model == 0 || model == 1))
        initLayoutControls(0, m_pLayoutBox);
    for (const DeviceBaseInfo &device : devices) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!data)
            continue;
        StateModel::OutputMosaicInfo mosaic;
        data->getOutputMosaicInfo(mosaic);
        mosaic.setOutputModel(em_OutputModel(model));
        data->setOutputMosaicInfo(mosaic);
    }
    if (m_pLayoutBox && !m_layoutButtons.isEmpty()) {
        // The box is to show its first layout without acting as if the user had clicked it: a
        // click signal would reach slot_OnBtnLayoutSelChanged and ask its question. The connection
        // is therefore taken off around the call, and the 1x1 layout is applied below with ask set
        // to false.
        disconnect(m_pLayoutBox, &SuspensionBoxComponent::signal_itemClickedID, this,
                   &TooldeskSetWidget::slot_OnBtnLayoutSelChanged);
        m_pLayoutBox->slot_OnItemClicked(0);
        connect(m_pLayoutBox, &SuspensionBoxComponent::signal_itemClickedID, this,
                &TooldeskSetWidget::slot_OnBtnLayoutSelChanged);
        applyLayout(devices, 1, 1, 65537, false);
    }
}

// --- effects and durations -------------------------------------------------

void TooldeskSetWidget::initEffectControls(SuspensionBoxComponent *box)
{
    const QList<DeviceBaseInfo> devices = selectedDevices();
    if (devices.isEmpty() || !box)
        return;
    DeviceBookModel *book = DeviceBookModel::getInstance();
    // Without the device's configuration or its send property object the method returns before
    // anything is cleared, so the buttons of the last successful call stay.
    if (!book->getDeviceXmlConfigInfo(devices.first()))
        return;
    QObject *send = book->getDeviceXmlConfigInfo(devices.first())->getSlotObject(DeviceCapability::Slot_sendProperty);
    if (!send)
        return;
    // Empty parts are kept: each reads as effect 0, as the device's list means it.
    m_inputEffectList = send->property("SupportInputEffectType").toString().split(QLatin1Char('|'));
    m_takeEffectList = send->property("SupportTakeEffectType").toString().split(QLatin1Char('|'));
    box->removeAllWidget();
    m_effectButtons.clear();
    const QStringList current = m_EmWorkMode == 1 ? m_takeEffectList : m_EmWorkMode == 0 ? m_inputEffectList : QStringList();
    // No list, or a list of effect 0 alone, offers nothing to choose, so the box is hidden.
    // Buttons are still built below, which keeps m_effectButtons in step with the list.
    if (current.isEmpty() || (current.size() == 1 && current.first() == QLatin1String("0")))
        box->hide();
    const QStringList names = QString::fromLatin1(EffectNames).split(QLatin1Char(','));
    const QStringList translated = translatedEffectNames();
    for (const QString &entry : current) {
        bool ok = false;
        // A part that is not a number becomes effect 0, so the buttons always match the parts one
        // to one: "0|3||12" gives buttons for 0, 3, 0 and 12.
        int n = entry.trimmed().toInt(&ok);
        if (!ok)
            n = 0;
        auto *button = new CToolDeskSetButton(this);
        button->setControlNo(n);
        // A number outside the name list still gets a button that can be clicked, with "Action" as
        // its tooltip and no icon.
        button->setToolTip(n >= 0 && n < translated.size() ? translated.at(n) : tr("Action"));
        if (n >= 0 && n < names.size()) {
            button->setIcon(QIcon(QStringLiteral(":/Resource/tooldesk/System/Effect/") + names.at(n)
                                  + QStringLiteral(".png")));
            button->setIconSize(QSize(34, 34));
        }
        button->setProperty("isLumeo", true);
        button->setProperty("isSetSwitch", true);
        button->setFixedSize(52, 52);
        m_effectButtons.append(button);
    }
    box->addButtonList(m_effectButtons);
}

int TooldeskSetWidget::getEffectIndex(int effect) const
{
    for (int i = 0; i < m_effectButtons.size(); ++i)
        if (auto *button = qobject_cast<CToolDeskSetButton *>(m_effectButtons.at(i)))
            if (button->getControlNo() == effect)
                return i;
    return 0;
}

QStringList TooldeskSetWidget::translatedEffectNames() const
{
    // Each translation keeps its source's trailing comma, so the joined text splits back
    // into the 31 names.
    const QString joined = tr("CutIn,") + tr("FadeInFadeOut,") + tr("UpperLeftFlyIn,") + tr("LeftFlyIn,")
                           + tr("DownLeftFlyIn,") + tr("BottomFlyIn,") + tr("DownRightFlyIn,") + tr("RightFlyIn,")
                           + tr("UpperRightFlyIn,") + tr("TopFlyIn,") + tr("LeftRightExtension,")
                           + tr("UpDownExtension,") + tr("ZoomIn,") + tr("UpperLeftCutIn,") + tr("LeftCutIn,")
                           + tr("DownLeftCutIn,") + tr("BottomCutIn,") + tr("DownRightCutIn,") + tr("RightCutIn,")
                           + tr("UpperRightCutIn,") + tr("TopCutIn,") + tr("SplitVerticallyIn,")
                           + tr("SplitHorizontallyIn,") + tr("ZoomOut,") + tr("ZoomInRectangle,")
                           + tr("ZoomOutRectangle,") + tr("ZoomInCircle,") + tr("ZoomOutCircle,") + tr("ZoomInDiamond,")
                           + tr("ZoomOutDiamond,") + tr("windowShade");
    // If a translation lost its comma, two names would run together and each later effect would
    // get the name of its neighbour.
    return joined.split(QLatin1Char(','));
}

void TooldeskSetWidget::updateEffectControlsLangue()
{
    const QStringList translated = translatedEffectNames();
    const QStringList current = m_EmWorkMode == 1 ? m_takeEffectList : m_EmWorkMode == 0 ? m_inputEffectList : QStringList();
    // Only the tooltips change, so the checked button stays checked. Entry and button belong
    // together by position, as initEffectControls makes one button per entry; the double limit
    // covers a list that has a different length than the buttons on show.
    for (int i = 0; i < current.size() && i < m_effectButtons.size(); ++i) {
        const int n = current.at(i).trimmed().toInt();
        m_effectButtons.at(i)->setToolTip(n >= 0 && n < translated.size() ? translated.at(n) : tr("Action"));
    }
    if (m_pEffectBox)
        m_pEffectBox->updateEffectControlsLangue(m_effectButtons);
}

void TooldeskSetWidget::updateEffect(int effect)
{
    // An effect without a button on this device falls back to the first button.
    int index = 0;
    for (int i = 0; i < m_effectButtons.size(); ++i) {
        if (auto *b = qobject_cast<CToolDeskSetButton *>(m_effectButtons.at(i)); b && b->getControlNo() == effect) {
            index = i;
            break;
        }
    }
    if (m_pEffectBox)
        m_pEffectBox->setCheckedButton(index);
}

TooldeskSetWidget::CommandMap TooldeskSetWidget::changeEach(
    int type, int sub, const std::function<void(const DeviceBaseInfo &, StateModel::DeviceControlData &)> &change)
{
    CommandMap map;
    for (const DeviceBaseInfo &device : selectedDevices()) {
        StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        // A device that has no record or has dropped out gets neither a change nor a command. Its
        // absence from the map is the message to the caller: writeOrUndo goes through the
        // selection and treats devices missing there as left out.
        if (!data || isGone(device))
            continue;
        change(device, *data);
        map.insert(device, CommonType::ST_CmdType{CommonType::em_SYSMDL_DATA_TYPE(type), sub});
    }
    return map;
}

bool TooldeskSetWidget::isGone(const DeviceBaseInfo &device)
{
    // The caller's copy may be older than the device book, so the online state is taken from the
    // book's entry. A virtual device never counts as gone. A real one has to be marked online and
    // also be in the list of connected devices; failing either makes it gone.
    DeviceBaseInfo listed = device;
    DeviceBookModel::getInstance()->getDeviceBaseInfo(listed);
    if (listed.getIsVirtualDevice() || device.getIsVirtualDevice())
        return false;
    return !listed.getIsOnlineState() || !isOnlineDevice(device);
}

QList<DeviceBaseInfo> TooldeskSetWidget::listedOf(const QList<DeviceBaseInfo> &devices, QList<DeviceBaseInfo> &gone)
{
    QList<DeviceBaseInfo> listed;
    // The condition picks the list to append to. gone is not cleared first, so the caller passes
    // in an empty one.
    for (const DeviceBaseInfo &device : devices)
        (isGone(device) ? gone : listed) << device;
    return listed;
}

TooldeskSetWidget::CommandMap TooldeskSetWidget::changeGlobalUndoable(
    CommandKeys::GlobalInfo::Sub sub, const std::function<void(StateModel::GlobalInfo &)> &change,
    const std::function<void(const StateModel::GlobalInfo &, StateModel::GlobalInfo &)> &restore, Undo &undo)
{
    return changeEach(CommonType::SYSMDL_DATA_GLOBAL_INFO, sub, [&](const DeviceBaseInfo &device, StateModel::DeviceControlData &data) {
        StateModel::GlobalInfo global;
        data.getGlobalInfo(global);
        // Taken before the change and copied into the undo, which may run long after this call,
        // when the device's answer is there.
        const StateModel::GlobalInfo before = global;
        change(global);
        data.setGlobalInfo(global);
        // The undo looks the record up again and works on its present content, with restore
        // putting back only the fields it names. Other settings changed while the answer was
        // awaited are kept, and a record that has gone meanwhile is passed over.
        undo.insert(device, [device, before, restore] {
            StateModel::DeviceControlData *own = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
            if (!own)
                return;
            StateModel::GlobalInfo now;
            own->getGlobalInfo(now);
            restore(before, now);
            own->setGlobalInfo(now);
        });
    });
}

void TooldeskSetWidget::writeOrUndo(int dataType, const CommandMap &map, const QString &failure, const Undo &undo,
                                    const std::function<void()> &undone)
{
    // Selected devices that got no command, because changeEach skipped them. They are handed over
    // with the map so that the outcome can take them into account.
    QList<DeviceBaseInfo> left;
    for (const DeviceBaseInfo &device : selectedDevices())
        if (!map.contains(device))
            left << device;
    // A newer write of the same kind (a slider dragged on, say) starts a new batch of the
    // same controller, which drops this one's answers: the newer one tells the outcome.
    const int turn = ++m_undoTurns[dataType];
    writeReportingTo(map, left, dataType, [this, undo, undone, failure, dataType, turn](const WaitOutcome &r) {
        // Two quick writes of one kind take turns 1 and 2. When the outcome of turn 1 arrives, the
        // counter stands at 2 and the outcome is dropped, so its undo cannot overwrite the newer
        // value. The counter is kept per data type, and writes of other types do not disturb it.
        if (r.ok || m_undoTurns.value(dataType) != turn)
            return;
        bool any = false;
        for (const DeviceBaseInfo &device : r.verdict.failed) {
            // A failed device need not have an undo, for instance one that was left out. value()
            // then gives an empty function, which tests false and is skipped.
            if (const std::function<void()> back = undo.value(device)) {
                back();
                any = true;
            }
        }
        // Runs once after all records are restored, because the callbacks read the first device's
        // record to refresh the page. When nothing was restored the page is already right and only
        // the failure is reported.
        if (any && undone)
            undone();
        reportFailure(r.describe(failure));
    });
}

TooldeskSetWidget::CommandMap TooldeskSetWidget::changeGlobal(CommandKeys::GlobalInfo::Sub sub,
                                                              const std::function<void(StateModel::GlobalInfo &)> &change)
{
    return changeEach(CommonType::SYSMDL_DATA_GLOBAL_INFO, sub, [&](const DeviceBaseInfo &, StateModel::DeviceControlData &data) {
        // The same read, change and store as in changeGlobalUndoable, but nothing is kept to go
        // back to.
        StateModel::GlobalInfo global;
        data.getGlobalInfo(global);
        change(global);
        data.setGlobalInfo(global);
    });
}

TooldeskSetWidget::CommandMap
TooldeskSetWidget::changeOutputResolution(int type, const std::function<void(StateModel::OutputPropertyData &)> &change)
{
    return changeEach(type, CommandKeys::All, [&](const DeviceBaseInfo &, StateModel::DeviceControlData &data) {
        // The resolution is a part of the mosaic, so the whole mosaic is read and stored again;
        // its layout, output model and outputs pass through unchanged.
        StateModel::OutputMosaicInfo mosaic;
        data.getOutputMosaicInfo(mosaic);
        StateModel::OutputPropertyData r = mosaic.getOutputResolution();
        change(r);
        mosaic.setOutputResolution(r);
        data.setOutputMosaicInfo(mosaic);
    });
}

void TooldeskSetWidget::slot_OnBtnEffectClicked(int effect)
{
    if (selectedDevices().isEmpty())
        return;
    // Fixed now and captured below: by the time a refusal arrives, m_EmWorkMode may belong to
    // another device or mode, and the effect of the mode that was written is the one to show
    // again.
    const int mode = m_EmWorkMode;
    Undo undo;
    const CommandMap map = changeGlobalUndoable(
        CommandKeys::GlobalInfo::TransitionEffect,
        [&](StateModel::GlobalInfo &g) {
            if (mode == 1)
                g.setTakeEffect(effect);
            else if (mode == 0)
                g.setChannelEffect(effect);
        },
        [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) {
            // Both effects are put back. The change touches only one of them, depending on the
            // mode, and this way the undo need not know which.
            g.setTakeEffect(was.getTakeEffect());
            g.setChannelEffect(was.getChannelEffect());
        },
        undo);
    writeOrUndo(CommonType::SYSMDL_DATA_GLOBAL_INFO, map, tr("Set transition effect fail!"), undo, [this, mode] {
        // The box shows the effect the first device holds again.
        const QList<DeviceBaseInfo> devices = selectedDevices();
        StateModel::DeviceControlData *data =
            devices.isEmpty() ? nullptr : DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
        if (!data)
            return;
        StateModel::GlobalInfo global;
        data->getGlobalInfo(global);
        // Checking the old effect must not look like a user's choice: a click signal from the box
        // would write the effect to the devices again.
        const QSignalBlocker quiet(m_pEffectBox);
        updateEffect(mode == 1 ? global.getTakeEffect() : global.getChannelEffect());
    });
}

void TooldeskSetWidget::slot_OnBtnEffectClick(bool)
{
    if (auto *button = qobject_cast<CToolDeskSetButton *>(sender()))
        slot_OnBtnEffectClicked(button->getControlNo());
}

void TooldeskSetWidget::slot_TakeComdChanged(int command)
{
    if (selectedDevices().isEmpty())
        return;
    // Devices without records or dropped out are left out and named; a device that refuses
    // gets its command (and OSD switch) back.
    Undo undo;
    const CommandMap map = changeGlobalUndoable(
        CommandKeys::GlobalInfo::TakeByRecord, [command](StateModel::GlobalInfo &g) { g.setTakeCmdType(TakeCmdType(command)); },
        [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) {
            g.setTakeCmdType(was.getTakeCmdType());
            g.setIsOffOSD(was.getIsOffOSD());
        },
        undo);
    // Goes through the devices that took the command only. Their undo copies were made before this
    // loop, so they hold the OSD switch as it was, and a refusal puts back the switch along with
    // the command.
    for (DeviceBaseInfo device : map.keys())
        checkNeedOpenOsdLogoBkgSwitch(device);
    if (m_manager)
        m_manager->sendTakeSetting(command);
    qDebug() << "[lumeo]::TooldeskSetWidget::slot_TakeComdChanged:send take!!";
    writeOrUndo(CommonType::SYSMDL_DATA_GLOBAL_INFO, map, tr("Set take command fail!"), undo);
}

void TooldeskSetWidget::checkNeedOpenOsdLogoBkgSwitch(StateModel::DeviceBaseInfo &device)
{
    if (!DeviceBookModel::getInstance()->isProtocolBefore2_0(device))
        return;
    StateModel::DeviceControlData *data = DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return;
    StateModel::GlobalInfo global;
    data->getGlobalInfo(global);
    // Older devices take program layers along only while the OSD switch is on.
    if (global.getIsOffOSD() != 0
        || !StateModel::ScenesDataModel::getInstance()->isPgmHasOsdLogoBkgData(global.getEmSplitMode(), device))
        return;
    // Against what the setter's name suggests, 1 is the value for the switch being on, as the call
    // with true below shows, and 0 the value for off.
    global.setIsOffOSD(1);
    data->setGlobalInfo(global);
    if (m_manager)
        m_manager->changedOsdSwtich(true);
}

void TooldeskSetWidget::updateSpeed(int hundredths)
{
    // The small surplus keeps the time from falling under its hundredth when it is cut again
    // later: 80 gives 0.8001, and hundredthsOf brings that back to 80.
    const double x = hundredths / 100.0 + 0.0001;
    // Radio 5 is used unless one of the five fixed times matches exactly: 80 checks radio 1, while
    // 200 is not in SpeedChoices and checks radio 5.
    int choice = 5;
    for (int i = 0; i < 5; ++i)
        if (SpeedChoices[i] == hundredths)
            choice = i;
    if (choice < m_speedRadios.size())
        m_speedRadios.at(choice)->setChecked(true);
    if (choice == 5 && m_speedRadios.size() == 6) {
        // With a time of 175 the caption is "1.8s" at a page step of 10 and "1.75s" at any other.
        // Only the text is rounded; m_dSwitchTime below keeps 1.7501.
        const int decimals = m_nSpeedPageStep == 10 ? 1 : 2;
        m_speedRadios.at(5)->setText(QString::number(x, 'f', decimals) + QLatin1Char('s'));
    }
    m_dSwitchTime = x;
    if (m_pSpeedFrame)
        m_pSpeedFrame->setSpeedValue(millisecondsOf(x));
}

void TooldeskSetWidget::updateBlackSpeed(int hundredths)
{
    const double x = hundredths / 100.0 + 0.0001;
    int choice = 5;
    for (int i = 0; i < 5; ++i)
        if (SpeedChoices[i] == hundredths)
            choice = i;
    if (choice < m_blackSpeedRadios.size())
        m_blackSpeedRadios.at(choice)->setChecked(true);
    if (choice == 5 && m_blackSpeedRadios.size() == 6) {
        QString text = QString::number(x, 'f', 1);
        // The fade to black may take no time at all, and that is written as "0s". As the text has
        // one decimal, anything under 0.05 s reads the same: 4 hundredths give 0.0401, then "0.0",
        // then "0s".
        if (text == QLatin1String("0.0"))
            text = QStringLiteral("0");
        m_blackSpeedRadios.at(5)->setText(text + QLatin1Char('s'));
    }
    m_dBlackTime = x;
    if (m_pBlackSpeedFrame)
        m_pBlackSpeedFrame->setSpeedValue(millisecondsOf(x));
}

void TooldeskSetWidget::slot_OnRedioClick()
{
    auto *radio = qobject_cast<QAbstractButton *>(sender());
    if (!radio)
        return;
    // The time is read from the caption, so the sixth radio needs no case of its own: whatever
    // updateSpeed wrote there is the time that is sent. "1.2s" loses its last letter and gives
    // 1.2.
    QString text = radio->text();
    if (text.endsWith(QLatin1Char('s')))
        text.chop(1);
    m_dSwitchTime = text.toDouble();
    writeSpeed(false);
}

void TooldeskSetWidget::slot_OnSpeedChanged(int ms)
{
    m_dSwitchTime = ms / 1000.0 + 0.0001;
    // Written before the page is updated. updateSpeed then cuts the held time to whole hundredths:
    // 1234 ms goes out as 1.2341 s and is held afterwards as 1.2301 s.
    writeSpeed(false);
    updateSpeed(hundredthsOf(m_dSwitchTime));
}

void TooldeskSetWidget::slot_OnBlackRedioClick()
{
    auto *radio = qobject_cast<QAbstractButton *>(sender());
    if (!radio)
        return;
    QString text = radio->text();
    if (text.endsWith(QLatin1Char('s')))
        text.chop(1);
    // The same path as for the transition time, with the black radios' captions as the source. A
    // caption of "0s" gives a time of 0.
    m_dBlackTime = text.toDouble();
    writeSpeed(true);
}

void TooldeskSetWidget::slot_OnBlackSpeedChanged(int ms)
{
    m_dBlackTime = ms / 1000.0 + 0.0001;
    // The order is that of slot_OnSpeedChanged: the time goes out first, then updateBlackSpeed
    // checks the fitting radio and cuts the held value to hundredths.
    writeSpeed(true);
    updateBlackSpeed(hundredthsOf(m_dBlackTime));
}

void TooldeskSetWidget::writeSpeed(bool black)
{
    // The callers put the new time into the member first. It is copied here, so all devices get
    // the same value.
    const double t = black ? m_dBlackTime : m_dSwitchTime;
    Undo undo;
    const CommandMap map =
        black ? changeGlobalUndoable(
                    CommandKeys::GlobalInfo::FadeToBlackTime, [t](StateModel::GlobalInfo &g) { g.setBlackTime(t); },
                    [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) { g.setBlackTime(was.getBlackTime()); },
                    undo)
              : changeGlobalUndoable(
                    CommandKeys::GlobalInfo::EffectTime, [t](StateModel::GlobalInfo &g) { g.setChannelSwitchTime(t); },
                    [](const StateModel::GlobalInfo &was, StateModel::GlobalInfo &g) {
                        g.setChannelSwitchTime(was.getChannelSwitchTime());
                    },
                    undo);
    writeOrUndo(CommonType::SYSMDL_DATA_GLOBAL_INFO, map,
                black ? tr("Set fade to black time fail!") : tr("Set switching speed fail!"), undo, [this, black] {
                    // The page shows the time the first device holds again.
                    const QList<DeviceBaseInfo> devices = selectedDevices();
                    StateModel::DeviceControlData *data = devices.isEmpty()
                                                              ? nullptr
                                                              : DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
                    if (!data)
                        return;
                    StateModel::GlobalInfo global;
                    data->getGlobalInfo(global);
                    // Showing the old time would otherwise make the frame signal a new speed and
                    // start another write. QSignalBlocker accepts a null pointer, so this also
                    // works before the frame has been made.
                    const QSignalBlocker quiet(black ? m_pBlackSpeedFrame : m_pSpeedFrame);
                    if (black)
                        updateBlackSpeed(hundredthsOf(global.getBlackTime()));
                    else
                        updateSpeed(hundredthsOf(global.getChannelSwitchTime()));
                });
}

void TooldeskSetWidget::slot_OnBtnNetSettingClick(bool) {}

// --- one-control-over and the centre panel's flags -------------------------

void TooldeskSetWidget::enableOneControlOverSetWidget(bool enable)
{
    if (!m_hLayTopMenu)
        return;
    for (const char *key : {"Input", "Output", "ModeSwitch", "Sync mode", "AUX", "OutPutMap", "HDR", "Drawframe", "Play"})
        setHostEnabled(QString::fromLatin1(key), enable);
    m_pLayoutBox->setEnabled(enable);
    m_pEffectBox->setEnabled(enable);
    m_pSpeedBox->setEnabled(enable);
    // Bypass again comes after the general switch and wins over it. PresetNew is not in the list
    // above, so outside bypass its state is left alone here.
    if (isByPass()) {
        m_pEffectBox->setEnabled(false);
        setHostEnabled(QStringLiteral("PresetNew"), false);
        m_pSpeedBox->setEnabled(false);
        m_bEffectEnabledByMode = false;
    } else {
        // Remembers only that bypass is not in the way, whatever enable says. slot_setPgmStatus
        // and enableSwitchSourceEffect read this flag before they open the effect box.
        m_bEffectEnabledByMode = true;
    }
}

void TooldeskSetWidget::enableSwitchSourceEffect(bool enable)
{
    // Stored before the test for the box, so the wish is kept even when the controls are not there
    // yet. slot_setPgmStatus looks at it when it unlocks the page.
    m_bSwitchSourceEffect = enable;
    if (!m_pEffectBox)
        return;
    if (enable) {
        // Switching on removes only this lock; the box stays closed while the mode or bypass
        // forbids it. Switching off needs no such test, as any single lock is enough.
        if (m_bEffectEnabledByMode && !isByPass())
            m_pEffectBox->setEnabled(true);
    } else {
        m_pEffectBox->setEnabled(false);
        m_pEffectBox->setCheckedButton(0);
    }
}

void TooldeskSetWidget::enableSyncSourceOPTMosic(bool optMosaic)
{
    m_bSyncSourceOptMosaic = optMosaic;
}

void TooldeskSetWidget::showOneControlOverSetWidget()
{
    if (!m_hLayTopMenu)
        return;
    // These buttons are shown without asking what the selected device supports. The next
    // updateControlsVisible sets them by the device's capabilities again.
    for (const char *key : {"Input", "Output", "ModeSwitch", "Sync mode", "AUX"})
        setHostVisible(QString::fromLatin1(key), true);
    m_pBlackSpeedBox->show();
}

} // namespace Tooldesk
