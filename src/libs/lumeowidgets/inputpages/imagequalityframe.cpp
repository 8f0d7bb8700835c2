/*
 * Shows picture adjustments (brightness, contrast, hue, saturation, gamma) for a signal chosen in
 * a combo box and keeps them in step with an ImageQualityModel. A user's change runs from the
 * widget to a slot here, which writes it to the model through editAndSend; that asks the model to
 * send only if the current record really changed. Model changes come back as signals that refresh
 * the widgets, and the listenTo methods cut a widget's connection meanwhile so the refresh is not
 * taken for a new edit. The model's support flags decide which controls are visible. Online states
 * must be set before the signal list, as the two are matched by length.
 */
#include "imagequalityframe.h"

#include "comboboxex.h"
#include "custommegbox.h"
#include "imagequalitymodel.h"
#include "interceptwidget.h"
#include "scrollbarex.h"
#include "sliderwithspinwidget.h"
#include "sliderwithspinwidgetfloat.h"

#include <QAbstractItemView>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A QRect serves here as a carrier of four numbers, not as geometry. For brightness and contrast,
// x is the overall value and y, width and height are R, G and B, so this is 50 for each.
const QRect kDefaultRect(50, 50, 50, 50);
// The same packing for the third editor: x is hue 0, y is saturation 50 and width is gamma 1. Its
// height field is hidden. slot_OnButtonClicked resets the separate sliders to the same numbers.
const QRect kDefaultOthers(0, 50, 1, 50);

// Gives a widget its own left and right inset by wrapping it in a row, since the main layout has
// no margins. The main layout takes ownership of the row.
QHBoxLayout *marginRow(QVBoxLayout *layout, QWidget *w, int left, int right)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(left, 0, right, 0);
    row->addWidget(w);
    layout->addLayout(row);
    return row;
}

} // namespace

// Builds the widgets, then the model, then the connections, in that order because wire() needs
// both ends of each connection. The frame starts without the signal row; setSignalList or
// setComboxVisiable brings it in.
ImageQualityFrame::ImageQualityFrame(QWidget *parent, int spacing)
    : CLanguageTranslateFrame(parent)
    , m_parent(parent)
    , m_spacing(spacing)
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    setObjectName(QStringLiteral("ImageQualityFrame"));

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(12);
    m_mainLayout->addSpacing(20);

    m_sourceFrame = new QFrame(this);
    auto *sourceLayout = new QHBoxLayout(m_sourceFrame);
    sourceLayout->setContentsMargins(93, 0, 66, 0);
    sourceLayout->setSpacing(8);
    m_labelSource = new QLabel(m_sourceFrame);
    m_labelSource->setProperty("isLumeo", true);
    m_labelSource->setProperty("isArial", true);
    m_comboSource = new ComboBoxEx(m_sourceFrame, QString(), QString(), QString(), false, false);
    m_comboSource->setFontColor(QColor(255, 255, 255));
    m_comboSource->setFixedSize(308, 30);
    {
        // Needed only while it sets up the popup's scroll bar, so the block ends its life at once.
        ScrollBarEx style(m_comboSource->view()->verticalScrollBar(), false);
        style.setVerticalStyle();
    }
    sourceLayout->addWidget(m_labelSource);
    sourceLayout->addWidget(m_comboSource);
    sourceLayout->addStretch();
    m_mainLayout->addWidget(m_sourceFrame);

    // Takes the rows of separators that are not adjusted later; only the brightness separator's
    // row is kept in a member.
    QHBoxLayout *row = nullptr;
    m_lineSource = separator(row, 16, 8, 0);

    m_brightEditor = rectEditor(m_spacing);
    m_brightEditor->setObjectName(QStringLiteral("brightIntercept"));
    m_brightEditor->setFirstCombineOthers(true);
    m_brightEditor->setDefaultRect(kDefaultRect, true);
    m_brightEditor->setLabelLength(70);
    marginRow(m_mainLayout, m_brightEditor, 36, 40);

    // The row is kept because updateImageQualityUI changes its margins when the line is shown or
    // hidden.
    m_lineBright = separator(m_lineBrightRow, 16, 8, 8);

    m_contrastEditor = rectEditor(m_spacing);
    m_contrastEditor->setFirstCombineOthers(false);
    m_contrastEditor->setDefaultRect(kDefaultRect, true);
    marginRow(m_mainLayout, m_contrastEditor, 36, 40);

    m_lineContrast = separator(row, 16, 0, 0);

    // Stays hidden and is put into no layout, as hue, saturation and gamma have controls of their
    // own below. It is still wired to the model in both directions, so its values take part in
    // loading and in reset.
    m_othersEditor = new InterceptWidget(this, 16);
    m_othersEditor->initControls(0);
    m_othersEditor->setResetFrameVisible(false);
    m_othersEditor->setCheckboxVisible(false);
    m_othersEditor->setHeightVisible(false);
    m_othersEditor->setCombineButtonVisible(false);
    m_othersEditor->setWidthVisible(false);
    m_othersEditor->setResetButtonVisible(false);
    // The x, y and width fields carry hue, saturation and gamma, hence the unequal ranges. The hue
    // and saturation sliders below use the same limits.
    m_othersEditor->setXValueRange(-180, 180);
    m_othersEditor->setYValueRange(0, 100);
    m_othersEditor->setWidthValueRange(0, 4);
    m_othersEditor->setDefaultRect(kDefaultOthers, true);
    m_othersEditor->setVisible(false);

    m_hue = new SliderWithSpinWidget(this);
    m_hue->setLabelWidth(70);
    m_hue->setSliderProperty("isAll");
    m_hue->setSliderRange(-180, 180);
    m_hue->setSpinBoxRange(-180, 180);
    marginRow(m_mainLayout, m_hue, 53, 48);
    // The layout already puts 12 between rows, so only the excess is added: a spacing of 20 adds
    // 8, and 12 or less adds nothing.
    if (m_spacing >= 13)
        m_mainLayout->addSpacing(m_spacing - 12);

    m_saturation = new SliderWithSpinWidget(this);
    m_saturation->setLabelWidth(70);
    m_saturation->setSliderProperty("isAll");
    m_saturation->setSliderRange(0, 100);
    m_saturation->setSpinBoxRange(0, 100);
    marginRow(m_mainLayout, m_saturation, 53, 48);
    if (m_spacing >= 13)
        m_mainLayout->addSpacing(m_spacing - 12);

    m_gamma = new SliderWithSpinWidgetFloat(this);
    m_gamma->setSliderProperty("isAll");
    m_gamma->setSliderRange(0.25, 4.0);
    m_gamma->setSpinBoxRange(0.25, 4.0);
    marginRow(m_mainLayout, m_gamma, 63, 58);

    m_lineGamma = separator(row, 16, 16, 12);

    m_resetFrame = new QFrame(this);
    auto *resetLayout = new QHBoxLayout(m_resetFrame);
    resetLayout->setContentsMargins(62, 0, 56, 0);
    resetLayout->addStretch();
    m_btnReset = new QPushButton(m_resetFrame);
    m_btnReset->setProperty("isLumeo", true);
    m_btnReset->setProperty("isNormalButton", true);
    m_btnReset->setFixedSize(90, 30);
    resetLayout->addWidget(m_btnReset);
    m_mainLayout->addWidget(m_resetFrame);
    m_mainLayout->addSpacing(18);
    m_mainLayout->addStretch();

    // Runs before the model exists. The method tests for that and shows the plain form: hue and
    // saturation visible, no gamma and no separate R, G and B fields.
    updateImageQualityUI();
    m_model = new ImageQualityModel(this);
    wire();

    m_sourceFrame->setVisible(false);
    m_lineSource->setVisible(false);
    // The model must know the setting before the next call asks it for its support flags.
    m_model->setIsInputResSetting(false);
    updateImageQualityUI();
    reTranslateUI();
}

ImageQualityFrame::~ImageQualityFrame() = default;

// Makes the editor used for both brightness and contrast, with fields for all, R, G and B in the
// order x, y, width, height. The R, G and B fields are shown later by updateImageQualityUI if the
// model supports them.
InterceptWidget *ImageQualityFrame::rectEditor(int spacing)
{
    auto *editor = new InterceptWidget(this, spacing);
    editor->initControls(0);
    editor->setResetFrameVisible(false);
    editor->setResetButtonVisible(false);
    editor->setLabelVisible(false);
    editor->setCheckboxVisible(false);
    editor->setCombineButtonVisible(false);
    editor->setXProperty("isAll");
    editor->setYProperty("isR");
    editor->setWidthProperty("isG");
    editor->setHeightProperty("isB");
    return editor;
}

// Adds a one pixel line to the main layout and returns it. The row comes back through the
// reference parameter, replacing whatever the caller's variable held. Left, top and bottom are the
// row's margins; the right one is always 0.
QLabel *ImageQualityFrame::separator(QHBoxLayout *&row, int left, int top, int bottom)
{
    row = new QHBoxLayout;
    row->setContentsMargins(left, top, 0, bottom);
    auto *line = new QLabel(this);
    line->setProperty("isLumeo", true);
    line->setProperty("isArial", true);
    line->setProperty("isMidCutLine", true);
    line->setAlignment(Qt::AlignVCenter);
    line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    line->setFixedHeight(1);
    row->addWidget(line);
    m_mainLayout->addLayout(row);
    return line;
}

// Connects model to widgets, widgets to slots, and the model's record signals to this frame's own.
// It has no guard against a second call, which would connect most of these twice, so it belongs in
// the constructor alone.
void ImageQualityFrame::wire()
{
    connect(m_model, &ImageQualityModel::signal_OnBrightValueChanged, m_brightEditor,
            &InterceptWidget::slot_OnRectValueChanged);
    connect(m_model, &ImageQualityModel::signal_OnContrastValueChanged, m_contrastEditor,
            &InterceptWidget::slot_OnRectValueChanged);
    connect(m_model, &ImageQualityModel::signal_OnOthersValueChanged, m_othersEditor,
            &InterceptWidget::slot_OnRectValueChanged);
    connect(m_model, &ImageQualityModel::signal_OnHueValueChanged, this, &ImageQualityFrame::slot_OnSetHueValue);
    connect(m_model, &ImageQualityModel::signal_OnSaturationValueChanged, this,
            &ImageQualityFrame::slot_OnSetSaturationValue);
    connect(m_model, &ImageQualityModel::signal_OnGamaValueChanged, this, &ImageQualityFrame::slot_OnSetGamaValue);
    connect(m_brightEditor, &InterceptWidget::signal_OnRectValueChanged, this,
            &ImageQualityFrame::slot_OnBrightValueChanged);
    connect(m_brightEditor, &InterceptWidget::signal_OnXValueChanged, this,
            &ImageQualityFrame::slot_OnBrightXValueChanged);
    connect(m_contrastEditor, &InterceptWidget::signal_OnRectValueChanged, this,
            &ImageQualityFrame::slot_OnContrastValueChanged);
    connect(m_othersEditor, &InterceptWidget::signal_OnRectValueChanged, this,
            &ImageQualityFrame::slot_OnOthersValueChanged);
    connect(m_btnReset, &QPushButton::clicked, this, &ImageQualityFrame::slot_OnButtonClicked);
    // These four go through methods that can cut them again, because values and list entries are
    // also set from code. The brightness, contrast and others editors stay connected throughout;
    // for them the comparison in editAndSend is what keeps an unchanged value from being sent.
    listenToGamma(true);
    listenToHue(true);
    listenToSaturation(true);
    connect(m_model, &ImageQualityModel::signal_OnImageModelChangedOnIndex, this,
            &ImageQualityFrame::slot_OnImageQualityChange);
    connect(m_model, &ImageQualityModel::signal_OnCurImageModelChanged, this,
            &ImageQualityFrame::slot_SendOnImageQualityChange);
    listenToSource(true);
}

// Turns the combo's index slot on or off. The flag makes repeated calls harmless: without it, two
// calls with true would run the slot twice for one change. It records a state, not a depth, so a
// single true ends any number of nested false calls.
void ImageQualityFrame::listenToSource(bool on)
{
    if (on == m_sourceListening)
        return;
    m_sourceListening = on;
    if (on)
        connect(m_comboSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &ImageQualityFrame::slot_OnCurrentIndexChanged);
    else
        disconnect(m_comboSource, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &ImageQualityFrame::slot_OnCurrentIndexChanged);
}

// The same switch for the gamma control, with its own flag so that silencing one control leaves
// the others working.
void ImageQualityFrame::listenToGamma(bool on)
{
    if (on == m_gammaListening)
        return;
    m_gammaListening = on;
    if (on)
        connect(m_gamma, &SliderWithSpinWidgetFloat::signal_spinboxValueChanged, this,
                &ImageQualityFrame::slot_OnGamaValueChanged);
    else
        disconnect(m_gamma, &SliderWithSpinWidgetFloat::signal_spinboxValueChanged, this,
                   &ImageQualityFrame::slot_OnGamaValueChanged);
}

void ImageQualityFrame::listenToHue(bool on)
{
    if (on == m_hueListening)
        return;
    m_hueListening = on;
    if (on)
        connect(m_hue, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &ImageQualityFrame::slot_OnHueValueChanged);
    else
        disconnect(m_hue, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &ImageQualityFrame::slot_OnHueValueChanged);
}

void ImageQualityFrame::listenToSaturation(bool on)
{
    if (on == m_saturationListening)
        return;
    m_saturationListening = on;
    if (on)
        connect(m_saturation, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                &ImageQualityFrame::slot_OnSaturationValueChanged);
    else
        disconnect(m_saturation, &SliderWithSpinWidget::signal_spinboxValueChanged, this,
                   &ImageQualityFrame::slot_OnSaturationValueChanged);
}

// Shows the signal row and fills it with the names. setSourceIsOnlineStatus has to be called first
// with one entry per name, or updateSourceData rejects the list and the old entries stay.
void ImageQualityFrame::setSignalList(QList<QString> names)
{
    listenToSource(false);
    m_sourceFrame->setVisible(true);
    m_lineSource->setVisible(true);
    m_model->setIsInputResSetting(true);
    updateImageQualityUI();
    updateSourceData(names);
    // After a successful update listening is already on and this does nothing; it matters when
    // updateSourceData returned early.
    listenToSource(true);
}

// Only stores the states. They show up as icons the next time updateSourceData rebuilds the list.
void ImageQualityFrame::setSourceIsOnlineStatus(QList<int> online)
{
    m_online = online;
}

// Rebuilds the signal combo with a status icon for each name. Lists of different length are logged
// and ignored, since names and states are matched by position.
void ImageQualityFrame::updateSourceData(QList<QString> names)
{
    if (names.size() != m_online.size()) {
        qDebug() << "ImageQualityFrame::updateSourceData" << names.size() << m_online.size();
        return;
    }
    // Clearing and refilling move the current index, and the slot would pass those passing values
    // to the model and overwrite m_lastSourceIndex.
    listenToSource(false);
    m_comboSource->clear();
    const QIcon online(QStringLiteral(":/Resource/Images/sourceIcon/online.png"));
    const QIcon offline(QStringLiteral(":/Resource/Images/sourceIcon/unonline.png"));
    for (int i = 0; i < names.size(); ++i) {
        m_comboSource->addItem(QIcon(), names.at(i));
        // Only the value 1 counts as online; any other number gets the offline icon.
        if (i < m_online.size())
            m_comboSource->setItemIcon(i, m_online.at(i) == 1 ? online : offline);
    }
    // Back on before the selection is restored, so that a remembered index above 0 reaches the
    // model through the slot. With m_lastSourceIndex at 2, four names select index 2 again, while
    // two names fall back to 0.
    listenToSource(true);
    m_comboSource->setCurrentIndex(m_lastSourceIndex < m_comboSource->count() ? m_lastSourceIndex : 0);
}

// Replaces the names while trying to keep the selection by position, not by name. Unlike
// updateSourceData it neither needs online states nor sets icons.
void ImageQualityFrame::autoSyncSourceData(QList<QString> names)
{
    listenToSource(false);
    const int current = m_comboSource->currentIndex();
    m_comboSource->clear();
    for (const QString &name : names)
        m_comboSource->addItem(QIcon(), name);
    // The old position still exists, so it is selected again before listening resumes: the choice
    // did not change, and the model need not hear of it.
    if (current != -1 && current < m_comboSource->count()) {
        m_comboSource->setCurrentIndex(current);
        listenToSource(true);
    } else if (m_comboSource->count() >= 2) {
        listenToSource(true);
        m_comboSource->setCurrentIndex(0);
    } else {
        listenToSource(true);
    }
}

void ImageQualityFrame::autoSyncQualityData(QList<StateModel::ImageQualityAdjustment> &)
{
}

// Lets a temporary model work out the current values from the records and copies them over.
// m_model itself is not replaced, because the connections made in wire() hang on that object.
void ImageQualityFrame::setImageQualityList(QList<StateModel::ImageQualityAdjustment> &records)
{
    ImageQualityModel loaded;
    loaded.updateModel(records);
    setMainModel(loaded);
}

// Takes over the other model's values and then its records. The setters are called directly and
// not through editAndSend, so loading does not itself ask the model to send anything.
void ImageQualityFrame::setMainModel(ImageQualityModel &other)
{
    m_model->setBrightValue(other.getBrightValue());
    m_model->setContrastValue(other.getContrastValue());
    m_model->setOthersValue(other.getOthersValue());
    m_model->setGamaValue(other.getGamaValue());
    m_model->setHueValue(other.getHueValue());
    m_model->setSaturationValue(other.getSaturationValue());
    m_model->updateModel(other.getModel());
}

// Packs single numbers into the model's four-part values. Brightness 50 with R 40, G 45 and B 60
// becomes QRect(50, 40, 45, 60); contrast has one number, which fills all four parts.
void ImageQualityFrame::setDefaultValueOfImgQuality(int bright, int contrast, int saturation, int hue,
                                                    int redBright, int greenBright, int blueBright, double gamma)
{
    if (!m_model)
        return;
    m_model->setBrightValue(QRect(bright, redBright, greenBright, blueBright));
    m_model->setContrastValue(QRect(contrast, contrast, contrast, contrast));
    m_model->setOthersValue(QRect(hue, saturation, 50, 50));
    // Hue, saturation and gamma are set separately as well, since their visible controls listen to
    // these values' own signals.
    m_model->setGamaValue(gamma);
    m_model->setHueValue(hue);
    m_model->setSaturationValue(saturation);
}

// Shows or hides the signal row and tells the model, then refreshes the controls, because the
// support flags are read again only in updateImageQualityUI. Unlike setSignalList it leaves the
// combo's entries alone.
void ImageQualityFrame::setComboxVisiable(bool visible)
{
    m_sourceFrame->setVisible(visible);
    m_lineSource->setVisible(visible);
    m_model->setIsInputResSetting(visible);
    updateImageQualityUI();
}

// Matches the controls to what the model supports. Call it after anything that may change the
// support flags, as nothing here watches them.
void ImageQualityFrame::updateImageQualityUI()
{
    // This flag is a negative, unlike the other three: without a model hue counts as present while
    // the rest count as absent.
    const bool hueAbsent = m_model && m_model->getIsNotSupportHue();
    const bool contrastRGB = m_model && m_model->getIsSupportContrastRGB();
    const bool gamma = m_model && m_model->getIsSupportGamma();
    const bool brightRGB = m_model && m_model->getIsSupportBrightRGB();

    m_hue->setVisible(!hueAbsent);
    m_saturation->setVisible(true);

    m_lineContrast->setVisible(contrastRGB);
    // With separate channels, x is the value for all of them and the editor's label names the
    // control. Otherwise x is the only field left and carries the name Contrast itself.
    m_contrastEditor->setXText(contrastRGB ? tr("ALL") : tr("Contrast"));
    m_contrastEditor->setLabelVisible(contrastRGB);
    m_contrastEditor->setResetButtonVisible(contrastRGB);
    m_contrastEditor->setYVisible(contrastRGB);
    m_contrastEditor->setWidthVisible(contrastRGB);
    m_contrastEditor->setHeightVisible(contrastRGB);
    m_contrastEditor->setResetFrameVisible(false);
    m_contrastEditor->setCombineButtonVisible(false);

    m_gamma->setVisible(gamma);

    m_lineBright->setVisible(brightRGB);
    // The line's margins follow its visibility, 8 above and below when shown and 0 when hidden, so
    // the hidden row keeps no gap of its own.
    m_lineBrightRow->setContentsMargins(16, brightRGB ? 8 : 0, 0, brightRGB ? 8 : 0);
    m_brightEditor->setXText(tr("Bright"));
    m_brightEditor->setLabelVisible(brightRGB);
    m_brightEditor->setResetButtonVisible(brightRGB);
    m_brightEditor->setYVisible(brightRGB);
    m_brightEditor->setWidthVisible(brightRGB);
    m_brightEditor->setHeightVisible(brightRGB);
    m_brightEditor->setResetFrameVisible(false);
    m_brightEditor->setCombineButtonVisible(false);
}

// Sets the visible texts through tr() on each call, so calling it again after a change of
// translator refreshes them. Signal, slider and button captions are set nowhere else and stay
// empty until the constructor gets here.
void ImageQualityFrame::reTranslateUI()
{
    m_brightEditor->setXText(m_model && m_model->getIsSupportBrightRGB() ? tr("Bright") : tr("All"));
    m_labelSource->setText(tr("Signal"));
    m_brightEditor->setLabelText(tr("Bright"));
    m_brightEditor->setYText(tr("R"));
    m_brightEditor->setWidthText(tr("G"));
    m_brightEditor->setHeightText(tr("B"));
    m_contrastEditor->setLabelText(tr("Contrast"));
    m_contrastEditor->setXText(tr("Contrast"));
    m_contrastEditor->setYText(tr("R"));
    m_contrastEditor->setWidthText(tr("G"));
    m_contrastEditor->setHeightText(tr("B"));
    m_othersEditor->setLabelText(tr("Other"));
    m_othersEditor->setXText(tr("Hue"));
    m_othersEditor->setYText(tr("Saturation"));
    m_othersEditor->setWidthText(tr("Gamma"));
    m_hue->setLabelName(tr("Hue"));
    m_saturation->setLabelName(tr("Saturation"));
    m_gamma->setLabelName(tr("Gamma"));
    m_btnReset->setText(tr("Reback"));
}

// Passes the model's changed record on without the index, and with the second argument fixed to
// false.
void ImageQualityFrame::slot_OnImageQualityChange(int, StateModel::ImageQualityAdjustment record)
{
    emit signal_OnImageQualityChange(record, false);
}

void ImageQualityFrame::slot_SendOnImageQualityChange(StateModel::ImageQualityAdjustment record)
{
    emit signal_SendOnImageQualityChange(record);
}

void ImageQualityFrame::slot_OnContrastResetButtonClicked(bool)
{
    m_hue->setSpinBoxValue(0);
    m_saturation->setSpinBoxValue(50);
}

// Runs one model edit and sends only if it changed the current record. The record is taken before
// and after and compared: brightness 50 set to 50 again sends nothing, 50 to 60 sends once. This
// also stops a widget that reports a value it has just been given from starting another send. The
// change runs before this returns, so callers may capture their locals by reference.
void ImageQualityFrame::editAndSend(const std::function<void()> &change)
{
    StateModel::ImageQualityAdjustment before, after;
    const bool had = m_model->currentRecord(&before);
    change();
    // With no current record after the edit there is nothing to send, though the edit has still
    // been made in the model. A record that appears only through the edit counts as changed.
    if (!m_model->currentRecord(&after) || (had && after == before))
        return;
    m_model->sendModelData();
}

// The overall brightness value sets every channel: 70 gives 70 for all, R, G and B, replacing any
// differences between the channels. slot_OnBrightValueChanged instead takes the four values as
// they come.
void ImageQualityFrame::slot_OnBrightXValueChanged(int x)
{
    if (!m_model)
        return;
    editAndSend([&] { m_model->setBrightValue(QRect(x, x, x, x)); });
}

void ImageQualityFrame::slot_OnBrightValueChanged(QRect rect)
{
    if (!m_model)
        return;
    editAndSend([&] { m_model->setBrightValue(rect); });
}

void ImageQualityFrame::slot_OnContrastValueChanged(QRect rect)
{
    if (!m_model)
        return;
    editAndSend([&] { m_model->setContrastValue(rect); });
}

void ImageQualityFrame::slot_OnOthersValueChanged(QRect rect)
{
    if (!m_model)
        return;
    editAndSend([&] { m_model->setOthersValue(rect); });
}

// Asks first, and goes on only for result 1. The reset then changes widgets and not the model, so
// each value travels the usual way through its slot and editAndSend.
void ImageQualityFrame::slot_OnButtonClicked(bool)
{
    if (CustomMegBox::questionMessageBox(m_parent, tr("Tip"), tr("All data will be default, are you sure to continue?"),
                                         tr("Yes"), tr("No"))
        != 1)
        return;
    m_brightEditor->setDefaultRect(kDefaultRect, false);
    m_contrastEditor->setDefaultRect(kDefaultRect, false);
    m_othersEditor->setDefaultRect(kDefaultOthers, false);
    // Same numbers as kDefaultOthers holds for the hidden editor: gamma 1, hue 0, saturation 50.
    m_gamma->setSpinBoxValue(1.0);
    m_hue->setSpinBoxValue(0);
    m_saturation->setSpinBoxValue(50);
}

void ImageQualityFrame::slot_OnGamaValueChanged(double value)
{
    if (!m_model)
        return;
    // The model may report the new gamma straight back to slot_OnSetGamaValue; with the control
    // silenced, an update of it cannot start this slot again.
    listenToGamma(false);
    editAndSend([&] { m_model->setGamaValue(value); });
    listenToGamma(true);
}

// Brings a gamma value from the model into the control.
void ImageQualityFrame::slot_OnSetGamaValue(double value)
{
    if (!m_gamma)
        return;
    // Compares in hundredths, with the control's value cut to a whole number: 1.5 on both sides
    // gives 150 and 150, so there is nothing to do. Otherwise the value is set with listening off,
    // so that it does not return as a user's edit.
    if (double(int(m_gamma->getSpinBoxValue() * 100)) == value * 100)
        return;
    listenToGamma(false);
    m_gamma->setSpinBoxValue(value);
    listenToGamma(true);
}

// Makes the chosen signal current in the model and remembers its position, which updateSourceData
// uses to select it again after a rebuild.
void ImageQualityFrame::slot_OnCurrentIndexChanged(int index)
{
    // A cleared list reports -1: that names no source.
    if (index < 0 || index >= m_comboSource->count() || !m_model)
        return;
    m_model->setCurIndex(index);
    m_lastSourceIndex = index;
}

// Brings hue from the model into the slider. An equal value is skipped, which ends the round trip
// of an edit that began at the slider; a different one is set with listening off.
void ImageQualityFrame::slot_OnSetHueValue(int value)
{
    if (!m_hue || m_hue->getSpinBoxValue() == value)
        return;
    listenToHue(false);
    m_hue->setSpinBoxValue(value);
    listenToHue(true);
}

void ImageQualityFrame::slot_OnSetSaturationValue(int value)
{
    if (!m_saturation || m_saturation->getSpinBoxValue() == value)
        return;
    listenToSaturation(false);
    m_saturation->setSpinBoxValue(value);
    listenToSaturation(true);
}

// A user's hue edit. The slider is silenced while the model takes the value, so an answer from the
// model cannot start a second edit.
void ImageQualityFrame::slot_OnHueValueChanged(int value)
{
    if (!m_model)
        return;
    listenToHue(false);
    editAndSend([&] { m_model->setHueValue(value); });
    listenToHue(true);
}

void ImageQualityFrame::slot_OnSaturationValueChanged(int value)
{
    if (!m_model)
        return;
    listenToSaturation(false);
    editAndSend([&] { m_model->setSaturationValue(value); });
    listenToSaturation(true);
}
