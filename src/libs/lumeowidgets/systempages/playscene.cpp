/*
 * Edits a daily timetable with one row per scene, each a check box and a time, and shows a running
 * clock. initSceneTimeTable() builds the rows and has to run before the availability colours or a
 * received timetable can be applied, since both only touch existing rows. Setting collects the
 * checked rows, refuses equal or too close times, stores the result in m_record and emits
 * signal_completeSetTiem. That signal leads straight to slot_OnCompletePlayTimeSet(), which turns
 * m_record into a table and passes it on. A half-second timer keeps the clock labels moving.
 */
#include "playscene.h"

#include "checkboxex.h"
#include "custommegbox.h"
#include "scrollbarex.h"
#include "systemdialogdressing.h"
#include "titlebar.h"

#include <netparamter.h>

#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char *const kTimeFormat = "yyyy-MM-dd hh:mm:ss";

// 01:02:03 gives 3600 + 120 + 3 = 3723. Milliseconds are dropped, so times compare by whole
// seconds.
int secondsOfDay(const QTime &t)
{
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

} // namespace

PlayScene::PlayScene(QWidget *parent, QString title)
    : FramelessDialog(parent)
    , m_owner(parent)
{
    // Registration under this name lets the record travel through queued connections as a signal
    // argument.
    qRegisterMetaType<playSceneData>("playSceneData");
    SystemDialogDressing dressing;
    dressing.hasCloseToolTip = false;
    dressing.dressCancel = false;
    dressing.apply(this, m_titleBar, m_bottomWidget, m_btnOk, m_btnCancel);
    m_titleBar->setTitle(title);
    connect(m_btnOk, &QPushButton::clicked, this, &PlayScene::on_pushButton_settings_clicked);
    // Setting and the window's own controls are the ways out, so the second bottom button is not
    // shown.
    m_btnCancel->hide();

    setFixedSize(400, 520);
    setAutoFillBackground(true);
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);

    // Clock strip: what shows is "System Time:" and the ticking time; the hardware row
    // and its buttons stay hidden.
    auto *clock = new QFrame(this);
    clock->setProperty("isLumeo", true);
    clock->setProperty("isTempro", true);
    clock->setFixedHeight(40);
    auto makeLabel = [clock](int width, Qt::Alignment alignment) {
        auto *label = new QLabel(clock);
        label->setFixedSize(width, 30);
        label->setAlignment(alignment);
        label->setProperty("isLumeo", true);
        label->setProperty("isArial", true);
        return label;
    };
    m_systemCaption = makeLabel(87, Qt::AlignLeft | Qt::AlignVCenter);
    m_hardCaption = makeLabel(87, Qt::AlignLeft | Qt::AlignVCenter);
    const Qt::Alignment valueAlign(0x85);
    m_hardValue = makeLabel(136, valueAlign);
    m_systemValue = makeLabel(136, valueAlign);
    m_hardValue->setText(QStringLiteral("Unknown"));
    m_systemValue->setText(QStringLiteral("Unknown"));
    m_hardCaption->hide();
    m_hardValue->hide();
    m_readButton = new QPushButton(clock);
    m_correctButton = new QPushButton(clock);
    for (QPushButton *button : {m_readButton, m_correctButton}) {
        button->setFixedWidth(85);
        button->setProperty("isLumeo", true);
        button->setProperty("isNormalButton", true);
        button->hide();
    }
    connect(m_readButton, &QPushButton::clicked, this, &PlayScene::on_pushButton_readHardTime_clicked);
    connect(m_correctButton, &QPushButton::clicked, this, &PlayScene::on_pushButton_setHardTime_clicked);
    auto column = [](QWidget *top, QWidget *bottom) {
        auto *c = new QVBoxLayout;
        c->setContentsMargins(0, 0, 0, 0);
        c->setSpacing(0);
        c->addWidget(top);
        c->addWidget(bottom);
        return c;
    };
    auto *strip = new QHBoxLayout(clock);
    strip->setContentsMargins(6, 0, 6, 0);
    strip->setSpacing(0);
    strip->addLayout(column(m_systemCaption, m_hardCaption));
    strip->addLayout(column(m_hardValue, m_systemValue));
    strip->addLayout(column(m_readButton, m_correctButton));

    m_timeSwitch = new CheckBoxEx(this);
    m_timeSwitch->setFontColor(QColor(210, 210, 210));
    auto *switchRow = new QHBoxLayout;
    switchRow->addWidget(m_timeSwitch);
    switchRow->addStretch();

    auto *scroll = new QScrollArea(this);
    scroll->setFixedSize(338, 245);
    scroll->setProperty("isLumeo", true);
    scroll->setProperty("isInputOutputTab", true);
    ScrollBarEx(scroll->verticalScrollBar(), false).setVerticalStyle();
    ScrollBarEx(scroll->horizontalScrollBar(), false).setHorizontalStyle();
    m_rowsWidget = new QWidget;
    // Rows are placed by hand, 30 pixels each from 6 down, so this height is the limit: 32 rows
    // end at 966, and a 33rd would reach 996. Raise it along with the number of scenes.
    m_rowsWidget->setFixedSize(326, 990);
    m_rowsWidget->setProperty("isLumeo", true);
    m_rowsWidget->setProperty("isInputBackup", true);
    // The scroll area takes ownership of the rows widget, which was created without a parent.
    scroll->setWidget(m_rowsWidget);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    layout->addWidget(clock);
    layout->addSpacing(5);
    layout->addLayout(switchRow);
    layout->addSpacing(5);
    layout->addWidget(scroll);
    setLayout(layout);

    reTranslateUI();
    m_followComputer = false;
    emit readHardTime();
    emit signal_readHardwareTime();
    // Replaces "Unknown" at once rather than at the first timer tick.
    setSystemTime(QDateTime::currentDateTime());
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &PlayScene::TimeOut);
    m_timer->start(500);
    // The direct connection runs the slot inside the emit, so the finished table has gone out
    // before on_pushButton_settings_clicked() reaches close().
    connect(this, &PlayScene::signal_completeSetTiem, this, &PlayScene::slot_OnCompletePlayTimeSet,
            Qt::DirectConnection);
    show();
}

PlayScene::~PlayScene()
{
    m_timer->stop();
}

void PlayScene::reTranslateUI()
{
    m_systemCaption->setText(tr("System Time:"));
    m_hardCaption->setText(tr("Hardware Time:"));
    m_readButton->setText(tr("Read"));
    m_correctButton->setText(tr("Correct time"));
    m_timeSwitch->setText(tr("Time switch"));
    m_btnOk->setText(tr("Setting"));
}

void PlayScene::clearRows()
{
    // Deleting a widget also takes it out of m_rowsWidget. The lists must be emptied right after,
    // as they would otherwise keep dangling pointers. All three are indexed by row and have to be
    // cleared together.
    for (CheckBoxEx *box : qAsConst(m_rowChecks))
        delete box;
    for (QTimeEdit *edit : qAsConst(m_rowTimes))
        delete edit;
    m_rowChecks.clear();
    m_rowTimes.clear();
    m_rowSceneNos.clear();
}

void PlayScene::initSceneTimeTable(QMap<int, StateModel::DeviceScenesData> *scenes)
{
    // Only the pointer is kept, and setSceneTimeTableList() reads through it later. The map must
    // outlive its use here, and this method must run again if entries are added or removed. Null
    // leaves the dialog without rows.
    m_scenes = scenes;
    clearRows();
    if (!scenes)
        return;
    int n = 0;
    // The map is walked in ascending key order, and n is the row number that indexes every row
    // list.
    for (auto it = scenes->begin(); it != scenes->end(); ++it, ++n) {
        StateModel::DeviceScenesData &preset = it.value();
        const QString name = preset.getRenameScenes().getRename();
        const bool available = preset.getIsAvailable();
        auto *box = new CheckBoxEx(m_rowsWidget);
        // Row 0 starts at y = 6 and row 2 at y = 66; the time edit below uses the same offset.
        box->setGeometry(5, 6 + 30 * n, 170, 30);
        // A scene without a name is labelled by its row counted from 1, so row 0 reads "Scene1"
        // whatever its scene number is.
        box->setText(name.isEmpty() ? tr("Scene") + QString::number(n + 1) : name);
        box->setProperty("isLumeo", true);
        box->setProperty("isPlaySceneCheckBox", true);
        box->setEnabled(available);
        m_rowChecks.append(box);
        box->show();

        auto *edit = new QTimeEdit(m_rowsWidget);
        edit->setGeometry(225, 6 + 30 * n, 90, 26);
        edit->setDisplayFormat(QStringLiteral("h:mm:ss"));
        edit->setEnabled(available);
        connect(edit, &QTimeEdit::userTimeChanged, this, &PlayScene::slot_OnEditBoxChanged);
        m_rowTimes.append(edit);
        edit->show();
        // Remembers which scene the row stands for, since row index and scene number need not
        // agree.
        m_rowSceneNos.append(preset.getScenesNo());
    }
}

void PlayScene::setScenesIsExit(QList<bool> available)
{
    setSceneIsExitList(available);
}

void PlayScene::setSceneIsExitList(const QList<bool> &available)
{
    m_available = available;
    // Stops at the shorter of the two lists, so extra flags are ignored and extra rows keep their
    // look. Only colours change here; whether a row can be used was set from getIsAvailable() when
    // it was built.
    for (int i = 0; i < available.size() && i < m_rowChecks.size(); ++i) {
        if (available[i]) {
            m_rowChecks[i]->setFontColor(QColor(255, 255, 255));
            m_rowTimes[i]->setStyleSheet(getTimeEditStyle(QStringLiteral("color:rgb(255,255,255)")));
        } else {
            m_rowChecks[i]->setFontColor(QColor(80, 80, 80));
            m_rowTimes[i]->setStyleSheet(getTimeEditStyle(QStringLiteral("color:rgb(61,64,70)")));
        }
    }
}

// Loads a received timetable into the dialog: hardware clock first, then the row times, then the
// switch. The rows must already exist, or the times have nowhere to go.
void PlayScene::setPlayScenesTime(StateModel::TimeTableOfScenes table)
{
    QDateTime date;
    table.getCurrentDate(date);
    setHardTime(date);
    QList<StateModel::PlayTimeOfScenes> list;
    table.getListPlayTimeOfScenes(list);
    setSceneTimeTableList(list);
    setIsEnabledSceneTimeTabled(table.getIsEnableTimeTable());
}

void PlayScene::setSceneTimeTableList(const QList<StateModel::PlayTimeOfScenes> &list)
{
    if (!m_scenes)
        return;
    int n = 0;
    // Relies on the map having the same order as when the rows were built, so that the n-th entry
    // belongs to row n.
    for (auto it = m_scenes->cbegin(); it != m_scenes->cend() && n < m_rowChecks.size(); ++it, ++n) {
        const StateModel::DeviceScenesData &preset = it.value();
        bool found = false;
        if (preset.getIsAvailable()) {
            // The first entry with the scene's number wins and later duplicates are ignored.
            for (const StateModel::PlayTimeOfScenes &entry : list) {
                if (entry.getSceneNo() != preset.getScenesNo())
                    continue;
                QDateTime when;
                entry.getPlayTime(when);
                // Only the time of day is used; the date in the entry has no effect.
                m_rowTimes[n]->setTime(when.time());
                found = true;
                break;
            }
        }
        // A row without an entry, or whose scene is unavailable, is unchecked, but its time edit
        // keeps the old value.
        m_rowChecks[n]->setChecked(found);
    }
}

void PlayScene::setHWCurTime(QDateTime time)
{
    setHardTime(time);
}

void PlayScene::setSystemTime(const QDateTime &time)
{
    m_systemTime = time;
    const QString text = time.toString(QString::fromLatin1(kTimeFormat));
    m_systemValue->setText(text);
    // After the hardware clock was set from the computer, both labels show the same text until the
    // next read.
    if (m_followComputer)
        m_hardValue->setText(text);
}

void PlayScene::setHardTime(const QDateTime &time)
{
    m_hardTime = time;
    m_hardValue->setText(time.toString(QString::fromLatin1(kTimeFormat)));
}

void PlayScene::setIsEnabledSceneTimeTabled(bool enabled)
{
    m_tableEnabled = enabled;
    m_timeSwitch->setChecked(enabled);
}

void PlayScene::readAndSetHardTime()
{
    // Cleared before asking, so that the answer arriving through setHWCurTime() is not overwritten
    // by the computer's time at the next tick.
    m_followComputer = false;
    emit readHardTime();
    emit signal_readHardwareTime();
}

bool PlayScene::IsHasEqualTime(playSceneData record) const
{
    if (record.timesByRow.size() < 2)
        return false;
    // The inner loop starts behind the outer one, so each pair is compared once and no row is
    // compared with itself.
    for (auto a = record.timesByRow.cbegin(); a != record.timesByRow.cend(); ++a)
        for (auto b = std::next(a); b != record.timesByRow.cend(); ++b)
            if (secondsOfDay(a.value()) == secondsOfDay(b.value()))
                return true;
    return false;
}

QString PlayScene::getTimeEditStyle(QString rule) const
{
    // The rule goes in front of a semicolon that is added here, so it is passed without one:
    // "color:rgb(80,80,80)" becomes "QTimeEdit{color:rgb(80,80,80);background:...".
    return QStringLiteral("QTimeEdit{") + rule + QStringLiteral(";background:rgb(34,34,34);border:1px solid rgb(34,34,34);}")
        + QStringLiteral(
            "QTimeEdit::down-button{border-width:0px;border-image:url(:/Resource/Images/globalResource/SpinBox/sdown_normal.png);}"
            "QTimeEdit::up-button{background:rgb(34,34,34);border-image:url(:/Resource/Images/globalResource/SpinBox/sup_normal.png);}"
            "QTimeEdit::down-button:hover{border:2px solid;border-image:url(:/Resource/Images/globalResource/SpinBox/sdown_hover.png);}"
            "QTimeEdit::up-button:hover{border:2px solid;background:rgb(34,34,34);border-image:url(:/Resource/Images/globalResource/SpinBox/sup_hover.png);}"
            "QTimeEdit::down-button:pressed{border:2px solid;border-image:url(:/Resource/Images/globalResource/SpinBox/sdown_pressed.png);}"
            "QTimeEdit::up-button:pressed{border:2px solid;background:rgb(34,34,34);border-image:url(:/Resource/Images/globalResource/SpinBox/sup_pressed.png);}"
            "QTimeEdit::down-button:disabled{border:0px solid;border-image:url(:/Resource/Images/globalResource/SpinBox/sdown_disabled.png);}"
            "QTimeEdit::up-button:disabled{border:0px solid;border-image:url(:/Resource/Images/globalResource/SpinBox/sup_disabled.png);}"
            "QTimeEdit::add-page:Horizontal{background-color:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 rgba(22,22,22,255),stop:1 rgba(43,43,43,255));height:15px;}"
            "QTimeEdit::sub-page:Horizontal{background-color:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 rgba(71,71,71,255),stop:1 rgba(34,34,34,255));height:15px;}"
            "QTimeEdit::groove:Horizontal{border:2px solid rgba(34,34,34,255); background:transparent;height:15px;}"
            "QTimeEdit::handle:Horizontal{border:2px solid rgba(68,68,68,255); background:qlineargradient(spread:pad,x1:0,y1:0,x2:0,y2:1,stop:0 rgba(98,98,98,255),stop:1 rgba(72,72,72,255));}");
}

QMap<int, QTime> PlayScene::checkedRowTimes() const
{
    // Keys are row indexes from 0, not scene numbers; slot_OnCompletePlayTimeSet() translates
    // them. A checked but disabled row is left out.
    QMap<int, QTime> times;
    for (int i = 0; i < m_rowChecks.size(); ++i)
        if (m_rowChecks[i]->isChecked() && m_rowChecks[i]->isEnabled())
            times.insert(i, m_rowTimes[i]->time());
    return times;
}

void PlayScene::TimeOut()
{
    ++m_ticks;
    // The timer fires every 500 ms, so every second tick stands for one second. The hardware time
    // is counted on from the last value received; until a valid one arrives it stays still.
    if (m_ticks % 2 == 0 && m_hardTime.isValid()) {
        m_hardTime = m_hardTime.addSecs(1);
        // In follow mode the label is written by setSystemTime(), so the counted value is kept but
        // not shown.
        if (!m_followComputer)
            setHardTime(m_hardTime);
        setSystemTime(QDateTime::currentDateTime());
    }
    setSystemTime(QDateTime::currentDateTime());
}

void PlayScene::on_pushButton_settings_clicked()
{
    const QDateTime now = QDateTime::currentDateTime();
    setSystemTime(now);
    playSceneData record;
    record.dateTime = now;
    record.switchedOn = m_timeSwitch->isChecked();
    // Marks this as a timetable change that does not ask for the clock to be set, in line with
    // type 0 in the signal below.
    record.setTime = false;
    record.timesByRow = checkedRowTimes();

    // Tested before the interval, because equal times are also closer than the minimum and would
    // otherwise get the wrong message.
    if (IsHasEqualTime(record)) {
        CustomMegBox::criticalMessageBox(m_owner, tr("Tip"), tr("It can not has the same time in the selected scene!"),
                                         tr("OK"));
        return;
    }
    for (auto a = record.timesByRow.cbegin(); a != record.timesByRow.cend(); ++a) {
        for (auto b = record.timesByRow.cbegin(); b != record.timesByRow.cend(); ++b) {
            // Both loops cover the whole map, so a row meets itself with a difference of 0 and has
            // to be skipped, or any checked row would be refused.
            if (a.key() == b.key())
                continue;
            // With the 5 seconds named in the message, 08:00:00 and 08:00:04 are refused and
            // 08:00:05 passes. The difference is taken within one day: 23:59:58 and 00:00:01 count
            // as 86397 seconds apart.
            if (qAbs(secondsOfDay(a.value()) - secondsOfDay(b.value())) < kMinimumIntervalSeconds) {
                CustomMegBox::criticalMessageBox(m_owner, tr("Tip"),
                                                 tr("The time interval in selected scene can not be less than 5 seconds！"),
                                                 tr("OK"));
                return;
            }
        }
    }
    // Has to be stored before the signals, since slot_OnCompletePlayTimeSet() takes its data from
    // m_record and not from an argument.
    m_record = record;
    emit sceneTimeTable(m_record);
    emit signal_completeSetTiem(0);
    close();
}

void PlayScene::on_pushButton_setHardTime_clicked()
{
    const int answer = CustomMegBox::questionMessageBox(
        m_owner, tr("Tip"), tr("Whether to set the currently selected hardware time to the computer current time?"),
        tr("Yes"), tr("No"));
    // Only the answer 1 goes on; any other result leaves the clock and m_record untouched.
    if (answer != 1)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    setHardTime(now);
    playSceneData record;
    record.dateTime = now;
    record.switchedOn = false;
    record.setTime = true;
    setSystemTime(now);
    m_record = record;
    // From here on the hardware label mirrors the computer's clock, until readAndSetHardTime()
    // ends it.
    m_followComputer = true;
    // This record carries no row times yet; the slot behind the next signal adds them.
    emit sceneTimeTable(m_record);
    emit signal_completeSetTiem(1);
}

void PlayScene::on_pushButton_readHardTime_clicked()
{
    readAndSetHardTime();
}

void PlayScene::slot_OnEditBoxChanged(QTime)
{
}

void PlayScene::slot_OnCompletePlayTimeSet(int iType)
{
    // A clock correction did not collect the rows, so they are read now, without the equality and
    // interval checks that Setting applies.
    if (iType == 1)
        m_record.timesByRow = checkedRowTimes();
    StateModel::TimeTableOfScenes table;
    table.setCurrentDate(m_record.dateTime);
    table.setIsEnableTimeTable(m_record.switchedOn);
    QList<StateModel::PlayTimeOfScenes> list;
    // The entries need a full date and time, so today's date fills the date part;
    // setSceneTimeTableList() ignores it when reading back.
    const QDate today = QDate::currentDate();
    for (auto it = m_record.timesByRow.cbegin(); it != m_record.timesByRow.cend(); ++it) {
        // The preset's own number, which is what the schedule file and the read-back use.
        StateModel::PlayTimeOfScenes entry;
        // Falls back to the row index if the row has no recorded number.
        entry.setSceneNo(m_rowSceneNos.value(it.key(), it.key()));
        entry.setPlayTime(QDateTime(today, it.value()));
        list.append(entry);
    }
    table.setListPlayTimeOfScenes(list);
    // Type 0 from Setting gives false and type 1 from the clock correction gives true.
    table.setIsSetTime(iType != 0);
    emit signal_completeScenesTime(table);
}

DisplayItem::DisplayItem(const QRectF &rect, QGraphicsItem *parent) : QGraphicsRectItem(rect, parent)
{
    // With this flag the base class moves the item during a drag, which mouseMoveEvent() builds
    // on.
    setFlag(QGraphicsItem::ItemIsMovable);
}

void DisplayItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Taken before the base class handles the event, so the signal carries the position from
    // before this move, cut to whole numbers.
    const QPointF before = scenePos();
    emit signal_setSpinboxValue(int(before.x()), int(before.y()));
    QGraphicsRectItem::mouseMoveEvent(event);
    // The item is kept inside a field of 295 x 100, measured by its rectangle. One of 60 x 20 may
    // have x from 0 to 235 and y from 0 to 80, so a drag to x = 250 ends at 235.
    const QSizeF size = rect().size();
    // qMax last: an item wider or taller than the field sits at 0.
    setPos(qMax(0.0, qMin(pos().x(), 295.0 - size.width())), qMax(0.0, qMin(pos().y(), 100.0 - size.height())));
}
