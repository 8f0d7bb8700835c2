/*
 * Keeps a list of image-quality records and mirrors one of them into members that callers can
 * read. Loading a record through setIndexModel fills the mirrors and announces them value by
 * value, while a value setter writes an edit to its mirror and to the current list record before
 * announcing it. Whole records go out only when sendModelData is called, so a caller edits first
 * and sends afterwards. The capability queries leave the records alone and ask the device registry
 * about the selected device.
 */
#include "imagequalitymodel.h"

#include <devicebookmodel.h>

namespace {

// The first device of the current selection; a default record when none is selected.
StateModel::DeviceBaseInfo selectedDevice()
{
    const auto &devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    return devices.isEmpty() ? StateModel::DeviceBaseInfo() : devices.first();
}

// Uses the rectangle as four plain numbers. pack(50, 40, 60, 70) reads back as left 50, top 40,
// width 60, height 70; right() would give 109, so unpack with width() and height().
QRect pack(int a, int r, int g, int b)
{
    return QRect(a, r, g, b);
}

} // namespace

ImageQualityModel::ImageQualityModel(QObject *parent)
    : QObject(parent)
{
    initDefaultModel();
}

// The copy has no parent and none of the other object's connections. It starts on record 0,
// whichever record was current in the source, and reloads the mirrors from there.
ImageQualityModel::ImageQualityModel(const ImageQualityModel &other)
    : QObject(nullptr)
    , m_brightRect(other.m_brightRect)
    , m_contrastRect(other.m_contrastRect)
    , m_othersRect(other.m_othersRect)
    , m_gamma(other.m_gamma)
    , m_list(other.m_list)
{
    if (!m_list.isEmpty()) {
        m_curIndex = 0;
        setIndexModel(0);
    }
}

// Emits nothing and keeps this object's own current index, so views learn of the copied records
// only at the next load.
ImageQualityModel &ImageQualityModel::operator=(const ImageQualityModel &other)
{
    if (this != &other) {
        m_brightRect = other.m_brightRect;
        m_contrastRect = other.m_contrastRect;
        m_othersRect = other.m_othersRect;
        m_gamma = other.m_gamma;
        m_list = other.m_list;
    }
    return *this;
}

ImageQualityModel::~ImageQualityModel()
{
    m_list.clear();
}

void ImageQualityModel::initDefaultModel()
{
    // The list and the index must be in place before the setters below, because each of them
    // returns at once when there is no current record.
    m_list = {StateModel::ImageQualityAdjustment()};
    if (m_curIndex < 0)
        m_curIndex = 0;
    setIndexModel(0);
    setBrightValue(QRect(50, 50, 50, 50));
    setContrastValue(QRect(50, 50, 50, 50));
    setOthersValue(QRect(0, 50, 50, 50));
    setGamaValue(1.0);
}

void ImageQualityModel::setCurIndex(int index)
{
    // An index past the end is ignored. A negative one is accepted and means that no source is
    // current: setters and sendModelData then do nothing, although the mirrors are loaded from
    // record 0.
    if (index < m_list.size()) {
        m_curIndex = index;
        setIndexModel(index);
    }
}

// Loads the mirrors without changing m_curIndex. All mirrors are filled before the first signal,
// so a slot that reads another getter already sees the new record.
void ImageQualityModel::setIndexModel(int index)
{
    if (m_list.isEmpty())
        return;
    if (index < 0 || index >= m_list.size())
        index = 0;
    const StateModel::ImageQualityAdjustment &r = m_list.at(index);
    m_brightRect = pack(r.getBright(), r.getRedBright(), r.getGreenBright(), r.getBlueBright());
    m_contrastRect = pack(r.getContrast(), r.getRedContrast(), r.getGreenContrast(), r.getBlueContrast());
    // Hue and saturation use left and top; the two 50s are filler that setOthersValue never
    // stores.
    m_othersRect = QRect(r.getHue(), r.getSaturation(), 50, 50);
    m_gamma = r.getGamma();
    m_hue = r.getHue();
    m_saturation = r.getSaturation();
    emit signal_OnBrightValueChanged(m_brightRect);
    emit signal_OnContrastValueChanged(m_contrastRect);
    emit signal_OnOthersValueChanged(m_othersRect);
    emit signal_OnGamaValueChanged(m_gamma);
    emit signal_OnHueValueChanged(m_hue);
    emit signal_OnSaturationValueChanged(m_saturation);
}

void ImageQualityModel::updateModel(QList<StateModel::ImageQualityAdjustment> list)
{
    m_list = list;
    if (m_list.isEmpty())
        return;
    if (m_curIndex < 0)
        m_curIndex = 0;
    setIndexModel(m_curIndex);
}

void ImageQualityModel::autoSyncModel(QList<StateModel::ImageQualityAdjustment> list)
{
    m_list = list;
    // A list with fewer than two records is stored silently, leaving mirrors and views as they
    // were.
    if (m_list.size() >= 2 && m_curIndex != -1)
        setIndexModel(m_curIndex);
}

// Announces even an unchanged value, so a view that writes back what it receives has to break the
// loop itself.
void ImageQualityModel::setBrightValue(QRect rect)
{
    if (!hasCurrent())
        return;
    m_brightRect = rect;
    StateModel::ImageQualityAdjustment &r = m_list[m_curIndex];
    r.setBright(rect.left());
    r.setRedBright(rect.top());
    r.setGreenBright(rect.width());
    r.setBlueBright(rect.height());
    emit signal_OnBrightValueChanged(rect);
}

void ImageQualityModel::setContrastValue(QRect rect)
{
    if (!hasCurrent())
        return;
    m_contrastRect = rect;
    StateModel::ImageQualityAdjustment &r = m_list[m_curIndex];
    r.setContrast(rect.left());
    r.setRedContrast(rect.top());
    r.setGreenContrast(rect.width());
    r.setBlueContrast(rect.height());
    emit signal_OnContrastValueChanged(rect);
}

void ImageQualityModel::setOthersValue(QRect rect)
{
    if (!hasCurrent())
        return;
    m_othersRect = rect;
    StateModel::ImageQualityAdjustment &r = m_list[m_curIndex];
    r.setSaturation(rect.top());
    r.setHue(rect.left());
    emit signal_OnOthersValueChanged(rect);
}

void ImageQualityModel::setHueValue(int value)
{
    if (!hasCurrent())
        return;
    m_hue = value;
    m_list[m_curIndex].setHue(value);
    emit signal_OnHueValueChanged(value);
}

void ImageQualityModel::setSaturationValue(int value)
{
    if (!hasCurrent())
        return;
    m_saturation = value;
    m_list[m_curIndex].setSaturation(value);
    emit signal_OnSaturationValueChanged(value);
}

void ImageQualityModel::setGamaValue(double value)
{
    if (!hasCurrent())
        return;
    m_gamma = value;
    m_list[m_curIndex].setGamma(value);
    emit signal_OnGamaValueChanged(value);
}

void ImageQualityModel::sendModelData()
{
    if (!hasCurrent())
        return;
    // Taken as a copy, so the first two signals carry the same record even if a slot edits the
    // model in between; the list signal carries whatever m_list holds by then.
    const StateModel::ImageQualityAdjustment current = m_list.at(m_curIndex);
    emit signal_OnImageModelChangedOnIndex(m_curIndex, current);
    emit signal_OnCurImageModelChanged(current);
    emit signal_OnImageModelValueChanged(m_list);
}

bool ImageQualityModel::currentRecord(StateModel::ImageQualityAdjustment *out) const
{
    if (!hasCurrent())
        return false;
    *out = m_list.at(m_curIndex);
    return true;
}

// Asked afresh on each call, so the answer follows the device selection and m_isInput.
bool ImageQualityModel::getIsSupportContrastRGB() const
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const StateModel::DeviceBaseInfo device = selectedDevice();
    return m_isInput ? book->isSupportInputContrastRGB(device) : book->isSupportOutputContrastRGB(device);
}

bool ImageQualityModel::getIsSupportBrightRGB() const
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const StateModel::DeviceBaseInfo device = selectedDevice();
    return m_isInput ? book->isSupportInputBrightRGB(device) : book->isSupportOutputBrightRGB(device);
}

bool ImageQualityModel::getIsSupportGamma() const
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const StateModel::DeviceBaseInfo device = selectedDevice();
    return m_isInput ? book->isSupportInputGamma(device) : book->isSupportOutputGamma(device);
}

bool ImageQualityModel::getIsNotSupportHue() const
{
    // The registry has no output counterpart.
    return StateModel::DeviceBookModel::getInstance()->isNotSupportInputHue(selectedDevice());
}
