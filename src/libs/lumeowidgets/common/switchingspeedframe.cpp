/*
 * Passes each slider change to the spin box and each spin box change back to the slider, cutting
 * the slider's signal during the update so that the two handlers do not keep calling each other.
 * setPageStep decides the spin box step and whether the slider snaps to full tenths of a second.
 * The result leaves through the OK button and is read from the spin box.
 */
#include "switchingspeedframe.h"

#include <QVariant>

#include "doublespinboxex.h"
#include "sliderex.h"
#include "ui_switchingspeedframe.h"

#include <QPushButton>
#include <QShowEvent>

SwitchingSpeedFrame::SwitchingSpeedFrame(QWidget *parent)
    : CLanguageTranslateFrame(parent)
    , ui(new Ui_SwitchingSpeedFrame)
{
    ui->setupUi(this);
    setFixedSize(size());

    m_slider = new SliderEx(this, Qt::Horizontal);
    m_slider->setGeometry(16, 38, 251, 22);
    m_slider->setRange(500, 2000);
    m_slider->setSingleStep(100);
    m_slider->setPageStep(100);
    m_slider->setValue(500);
    // Connected after the range and first value are set: the handler writes to m_spinBox, which is
    // still null at this point.
    connectSlider();

    ui->label_speed_2->setProperty("isLumeo", true);
    ui->label_speed_2->setProperty("isArial", true);

    m_spinBox = new DoubleSpinBoxEx(this);
    m_spinBox->setGeometry(280, 36, 64, 22);
    m_spinBox->setDecimals(2);
    m_spinBox->setRange(0.5, 2.0);
    m_spinBox->setSingleStep(0.01);
    connect(m_spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &SwitchingSpeedFrame::on_doubleSpinBox_valueChanged);

    m_cancelButton = new QPushButton(this);
    m_cancelButton->setGeometry(206, 74, 71, 32);
    connect(m_cancelButton, &QPushButton::clicked, this, &SwitchingSpeedFrame::on_pushButton_cancel_clicked);
    m_cancelButton->hide();

    m_okButton = new QPushButton(this);
    m_okButton->setProperty("isLumeo", true);
    m_okButton->setProperty("isActiveButton", true);
    m_okButton->setGeometry(286, 74, 70, 30);
    connect(m_okButton, &QPushButton::clicked, this, &SwitchingSpeedFrame::on_pushButton_ok_clicked);

    ui->label_divider->hide();
    m_slider->setRange(500, 2000);
    m_spinBox->setRange(0.5, 2.0);
    // Made after the language was chosen, the frame sees no change event until the next one.
    reTranslateUI();
}

SwitchingSpeedFrame::~SwitchingSpeedFrame()
{
    delete ui;
}

void SwitchingSpeedFrame::connectSlider()
{
    // The two handlers nest (the slider's sets the spin box); connect once only.
    if (m_sliderConnection)
        return;
    m_sliderConnection = connect(m_slider, &QSlider::valueChanged, this,
                                 &SwitchingSpeedFrame::on_horizontalSlider_speed_valueChanged);
}

// m_speedValue keeps the value passed in, even if the controls clamp it, and later edits do not
// change it. setDefault moves the controls alone.
void SwitchingSpeedFrame::setSpeedValue(int ms)
{
    m_speedValue = ms;
    m_slider->setValue(ms);
    m_spinBox->setValue(double(float(ms) / 1000.0f));
}

void SwitchingSpeedFrame::setDefault(int ms)
{
    m_slider->setValue(ms);
}

// Takes the number of steps per second: 100 gives 0.01 s and two decimals, 10 gives 0.1 s and one
// decimal. Other values leave the decimals as they are, and 0 also keeps the old step, which
// avoids a division by zero.
void SwitchingSpeedFrame::setPageStep(int steps)
{
    m_pageStep = steps;
    if (steps != 0)
        m_spinBox->setSingleStep(double(1.0f / float(steps)));
    if (steps == 100)
        m_spinBox->setDecimals(2);
    else if (steps == 10)
        m_spinBox->setDecimals(1);
}

void SwitchingSpeedFrame::setBlackMin(int ms)
{
    m_slider->setMinimum(ms);
    m_spinBox->setMinimum(double(float(ms) / 1000.0f));
}

void SwitchingSpeedFrame::setFrameText(QString text)
{
    ui->label_speed->setText(text);
}

QString SwitchingSpeedFrame::getFrameText()
{
    return tr(ui->label_speed->text().toUtf8().constData());
}

void SwitchingSpeedFrame::reTranslateUI()
{
    m_cancelButton->setText(tr("Cancel"));
    m_okButton->setText(tr("OK"));
    ui->label_speed->setText(getFrameText());
}

void SwitchingSpeedFrame::on_pushButton_ok_clicked()
{
    // The added half millisecond keeps the cast from losing one when the product lands just under
    // a whole number; 1.25 s gives 1250.5, cut to 1250.
    emit speed(int((m_spinBox->value() + 0.0005) * 1000));
}

void SwitchingSpeedFrame::on_pushButton_cancel_clicked()
{
}

// With 10 steps per second, a value off the 100 ms grid moves up to the next point on it: 730
// becomes 830 / 100 * 100 = 800. If the spin box changes, its own handler already reconnects the
// slider, and the connectSlider call here then returns early.
void SwitchingSpeedFrame::on_horizontalSlider_speed_valueChanged(int value)
{
    disconnect(m_sliderConnection);
    if (value % 100 != 0 && m_pageStep == 10) {
        value = (value + 100) / 100 * 100;
        m_slider->setValue(value);
    }
    m_spinBox->setValue(double(float(value) / 1000.0f));
    connectSlider();
}

void SwitchingSpeedFrame::on_doubleSpinBox_valueChanged(double value)
{
    disconnect(m_sliderConnection);
    m_slider->setValue(int(value * 1000));
    connectSlider();
}

void SwitchingSpeedFrame::showEvent(QShowEvent *event)
{
    CLanguageTranslateFrame::showEvent(event);
    if (event->type() == QEvent::Show)
        emit signal_WidgetShow(true);
}
