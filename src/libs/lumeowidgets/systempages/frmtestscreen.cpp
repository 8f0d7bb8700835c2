#include "frmtestscreen.h"

#include "comboboxex.h"
#include "sliderwithtickwidget.h"
#include "systemdialogdressing.h"
#include "titlebar.h"

#include <devicebookmodel.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

struct Pattern {
    const char *text;
    const char *file;
    int testNo;
};

// Source texts for translation; the context is the dialog's.
const Pattern kOrderA[] = {
    {QT_TRANSLATE_NOOP("FrmTestScreen", "Normal"), "normal", 0},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "black"), "black", 0},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "red"), "red", 1},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "green"), "green", 2},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "blue"), "blue", 3},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "white"), "white", 4},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "morecolor"), "morecolor", 5},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "morecolor_v"), "morecolor_v", 6},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "black white"), "black_white", 7},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "line"), "line", 16},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "line_v"), "line_v", 17},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "slash right"), "slash", 18},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "slash_left"), "slash_r", 19},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "grid"), "grid", 20},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "gridoblique"), "gridoblique", 21},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "redgradient"), "redgradient", 32},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "greengradient"), "greengradient", 33},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "bluegradient"), "bluegradient", 34},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "whitegradient"), "whitegradient", 35},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "redgradient_v"), "redgradient_v", 36},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "greengradient_v"), "greengradient_v", 37},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "bluegradient_v"), "bluegradient_v", 38},
    {QT_TRANSLATE_NOOP("FrmTestScreen", "whitegradient_v"), "whitegradient_v", 39},
};

const Pattern kOrderB[] = {
    {"Normal", "normal", 0},
    {"black", "black", 16},
    {"red", "red", 17},
    {"green", "green", 18},
    {"blue", "blue", 19},
    {"white", "white", 20},
    {"redgradient", "redgradient", 32},
    {"greengradient", "greengradient", 33},
    {"bluegradient", "bluegradient", 34},
    {"whitegradient", "whitegradient", 35},
    {"redgradient_v", "redgradient_v", 36},
    {"greengradient_v", "greengradient_v", 37},
    {"bluegradient_v", "bluegradient_v", 38},
    {"whitegradient_v", "whitegradient_v", 39},
    {"morecolor", "morecolor", 21},
    {"morecolor_v", "morecolor_v", 22},
    {"black white", "black_white", 23},
    {"line", "line", 48},
    {"line_v", "line_v", 49},
    {"slash right", "slash", 50},
    {"slash_left", "slash_r", 51},
    {"grid", "grid", 52},
    {"gridoblique", "gridoblique", 53},
};

QLabel *styledLabel(QWidget *parent, QSize size, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(size);
    label->setAlignment(alignment);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    return label;
}

} // namespace

FrmTestScreen::FrmTestScreen(QWidget *parent, QString)
    : FramelessDialog(parent)
{
    SystemDialogDressing dressing;
    dressing.closeToolTip = tr("close");
    dressing.dressCancel = false;
    dressing.apply(this, m_titleBar, m_bottomWidget, m_btnOk, m_btnCancel);
    setObjectName(QStringLiteral("FrmTestScreen"));
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    connect(m_btnOk, &QPushButton::clicked, this, &FrmTestScreen::on_pushButton_cancel_clicked);
    m_btnCancel->hide();

    setFixedSize(400, 240);
    m_typeLabel = styledLabel(this, QSize(80, 30), Qt::AlignRight | Qt::AlignVCenter);
    m_combo = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    m_combo->setFixedSize(210, 30);
    m_combo->setMaxVisibleItems(10);
    m_combo->setIconSize(QSize(20, 20));
    auto *typeRow = new QHBoxLayout;
    typeRow->setContentsMargins(20, 0, 0, 0);
    typeRow->setSpacing(10);
    typeRow->addWidget(m_typeLabel);
    typeRow->addWidget(m_combo);
    typeRow->addStretch();

    m_sliderFrame = new QFrame(this);
    auto *sliders = new QVBoxLayout(m_sliderFrame);
    sliders->setContentsMargins(0, 5, 0, 0);
    sliders->setSpacing(0);
    auto makeRow = [this, sliders](QLabel *&name, SliderWithTickWidget *&slider, QLabel *&value, int min, int max,
                                   const char *initial, int height, void (FrmTestScreen::*slot)(int)) {
        name = styledLabel(m_sliderFrame, QSize(80, 25), Qt::AlignRight | Qt::AlignVCenter);
        slider = new SliderWithTickWidget(m_sliderFrame);
        slider->setSliderRange(min, max);
        slider->setSliderSingleStep(1);
        slider->setFixedSize(210, height);
        value = styledLabel(m_sliderFrame, QSize(10, 25), Qt::AlignCenter);
        value->setText(QString::fromLatin1(initial));
        connect(slider, &SliderWithTickWidget::signal_SliderValueChange, this, slot);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(20, 0, 0, 0);
        row->setSpacing(10);
        row->addWidget(name);
        row->addWidget(slider);
        row->addWidget(value);
        row->addStretch();
        sliders->addLayout(row);
    };
    makeRow(m_lightLabel, m_light, m_lightValue, 1, 4, "3", 30, &FrmTestScreen::slot_lightValueChange);
    sliders->addSpacing(5);
    makeRow(m_spanLabel, m_span, m_spanValue, 1, 8, "5", 25, &FrmTestScreen::slot_spanValueChange);
    sliders->addSpacing(5);
    makeRow(m_speedLabel, m_speed, m_speedValue, 1, 4, "3", 30, &FrmTestScreen::slot_speedValueChange);
    sliders->addStretch();

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 10, 0, 10);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addLayout(typeRow);
    layout->addSpacing(10);
    layout->addWidget(m_sliderFrame);
    layout->addStretch();
    setLayout(layout);

    connectCombo();
    setDescriptionTestInfo(false);
    reTranslateUI();
}

FrmTestScreen::~FrmTestScreen()
{
    qDeleteAll(m_entries);
    m_entries.clear();
}

void FrmTestScreen::connectCombo()
{
    m_comboConnection = connect(m_combo, &QComboBox::textActivated, this,
                                &FrmTestScreen::on_comboBox_testInfo_currentIndexChanged);
}

void FrmTestScreen::buildList(Order order)
{
    m_order = order;
    qDeleteAll(m_entries);
    m_entries.clear();
    const Pattern *patterns = order == Order::A ? kOrderA : kOrderB;
    const int count = order == Order::A ? int(std::size(kOrderA)) : int(std::size(kOrderB));
    for (int i = 0; i < count; ++i)
        m_entries.append(new descriptionTest(tr(patterns[i].text),
                                             QStringLiteral(":/Resource/Images/TestScreen/%1.png")
                                                 .arg(QLatin1String(patterns[i].file)),
                                             patterns[i].testNo));
    m_combo->clear();
    for (const descriptionTest *entry : qAsConst(m_entries))
        m_combo->addItem(QIcon(entry->path()), entry->description());
}

void FrmTestScreen::setDescriptionTestInfo(bool keepIndex)
{
    const int previous = m_combo->currentIndex();
    buildList(Order::A);
    m_combo->setCurrentIndex(keepIndex ? previous : kDefaultIndex);
}

void FrmTestScreen::setSelfTestListReset()
{
    const int previous = m_combo->currentIndex();
    buildList(Order::B);
    m_combo->setCurrentIndex(previous < 0 ? 1 : previous);
}

void FrmTestScreen::setDefaultTest()
{
    m_combo->setCurrentIndex(kDefaultIndex);
}

void FrmTestScreen::setDefaultPattern(int mode, int testNo, bool)
{
    // A programmatic selection never emits: the combo is watched for activation only.
    if (mode != kModePattern) {
        m_combo->setCurrentIndex(kDefaultIndex);
        return;
    }
    int index = 1;
    for (int i = 1; i < m_entries.size(); ++i) {
        if (m_entries[i]->testNo() == testNo) {
            index = i;
            break;
        }
    }
    m_combo->setCurrentIndex(index);
}

void FrmTestScreen::setSliderQuietly(SliderWithTickWidget *slider, QLabel *label, int value, bool notify,
                                     void (FrmTestScreen::*slot)(int))
{
    const int clamped = qBound(slider->getSliderMinValue(), value, slider->getSliderMaxValue());
    if (!notify)
        disconnect(slider, &SliderWithTickWidget::signal_SliderValueChange, this, slot);
    slider->setSliderValue(clamped);
    label->setText(QString::number(clamped));
    if (!notify)
        connect(slider, &SliderWithTickWidget::signal_SliderValueChange, this, slot);
}

void FrmTestScreen::setDefaultLight(int value, bool notify)
{
    setSliderQuietly(m_light, m_lightValue, value, notify, &FrmTestScreen::slot_lightValueChange);
}

void FrmTestScreen::setDefaultSpan(int value, bool notify)
{
    setSliderQuietly(m_span, m_spanValue, value, notify, &FrmTestScreen::slot_spanValueChange);
}

void FrmTestScreen::setDefaultSpeed(int value, bool notify)
{
    setSliderQuietly(m_speed, m_speedValue, value, notify, &FrmTestScreen::slot_speedValueChange);
}

void FrmTestScreen::setVisbleWindow(bool visible)
{
    if (!visible) {
        hide();
        return;
    }
    show();
    setFixedSize(400, 280);
    m_sliderFrame->show();
    auto *book = StateModel::DeviceBookModel::getInstance();
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return;
    const StateModel::DeviceBaseInfo device = devices.first();
    if (book->isProtocol1_1(device) || book->isProtocol1_0(device)) {
        setFixedSize(400, 200);
        m_sliderFrame->hide();
    }
}

void FrmTestScreen::on_comboBox_testInfo_currentIndexChanged(const QString &)
{
    const int index = m_combo->currentIndex();
    if (index > 0 && index < m_entries.size()) {
        m_combo->update();
        emit signal_OnCurSelSelfTestItem(kModePattern, m_entries[index]->testNo());
    } else if (index == 0) {
        emit signal_OnCurSelSelfTestItem(kModeNormal, 0);
    }
}

void FrmTestScreen::slot_lightValueChange(int value)
{
    m_lightValue->setText(QString::number(value));
    emit signal_onTestLightChange(value);
}

void FrmTestScreen::slot_spanValueChange(int value)
{
    m_spanValue->setText(QString::number(value));
    emit signal_onTestSpanChange(value);
}

void FrmTestScreen::slot_speedValueChange(int value)
{
    m_speedValue->setText(QString::number(value));
    emit signal_onTestSpeedChange(value);
}

void FrmTestScreen::on_pushButton_cancel_clicked()
{
    hide();
}

void FrmTestScreen::on_FrmTestScreen_destroyed()
{
    emit signal_OnCurSelSelfTestItem(kModeNormal, 0);
    hide();
}

void FrmTestScreen::slot_OnDestoryWidget(QObject *)
{
    on_FrmTestScreen_destroyed();
}

void FrmTestScreen::destroy(QObject *)
{
    on_FrmTestScreen_destroyed();
}

void FrmTestScreen::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

void FrmTestScreen::reTranslateUI()
{
    setWindowTitle(tr("Self-Test"));
    m_typeLabel->setText(tr("Test type"));
    m_spanLabel->setText(tr("Span:"));
    m_lightLabel->setText(tr("Light:"));
    m_speedLabel->setText(tr("Speed:"));
    // The order last built is kept, so the numbers the page expects stay right.
    disconnect(m_comboConnection);
    const int previous = m_combo->currentIndex();
    buildList(m_order);
    m_combo->setCurrentIndex(previous);
    connectCombo();
    m_btnOk->setText(tr("Close"));
}
