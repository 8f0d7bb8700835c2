/*
 * Keeps a window's record, its inputs per device and its optional crop and clone records, and
 * answers the questions asked about them. Geometry and priority setters write the window record
 * first and then pass the value to the clone, but only if one exists. Crop and clone records come
 * into being on the first write through crop() or clone(). Getters never create them: they fall
 * back to the first input or to a fixed default.
 */
#include "windowmodel.h"

#include "outputmodel.h"

#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <netparamter.h>

namespace {

constexpr int kUsbDriveSource = 10;
constexpr int kDefaultCropSide = 64;
constexpr int kNoSignalCropSide = 60;

} // namespace

WindowModel::WindowModel(const StateModel::DeviceBaseInfo &device, const StateModel::StitchingWindow &window,
                         QString signalName, const StateModel::InputPropertyData &input,
                         const StateModel::WindowImageQualityData &quality)
    : m_window(window)
    , m_signalName(signalName)
    , m_quality(quality)
{
    // m_stored stays default constructed until saveCurrentInfo is called; this holds for the other
    // constructor too.
    m_inputs.insert(device, input);
}

// The unnamed int is accepted and ignored.
WindowModel::WindowModel(const InputMap &inputs, const StateModel::StitchingWindow &window, QString signalName, int,
                         const StateModel::WindowImageQualityData &quality)
    : m_inputs(inputs)
    , m_window(window)
    , m_signalName(signalName)
    , m_quality(quality)
{
}

WindowModel::~WindowModel() = default;

void WindowModel::setPriority(int priority)
{
    m_window.setWindowPriority(priority);
    if (m_clone)
        m_clone->setPriority(priority);
}

void WindowModel::setPos(QPointF pos)
{
    // Rounded once, so the window record and the clone get the same y. The clone's x does not
    // follow; it is set through setCloneStartX.
    const QPoint location(roundCanvasPosition(pos.x()), roundCanvasPosition(pos.y()));
    m_window.setLocation(location);
    if (m_clone)
        m_clone->setStartY(location.y());
}

void WindowModel::setWidth(double width)
{
    // The fraction is cut off, not rounded: 640.9 is stored as 640.
    m_window.setWidth(int(width));
    if (m_clone)
        m_clone->setWidth(int(width));
}

void WindowModel::setHeigth(double height)
{
    m_window.setHeight(int(height));
    if (m_clone)
        m_clone->setHeight(int(height));
}

void WindowModel::addDeviceBaseInput(const StateModel::DeviceBaseInfo &device,
                                     const StateModel::InputPropertyData &input)
{
    m_inputs.insert(device, input);
}

StateModel::InputPropertyData WindowModel::getInputPropertyData(const StateModel::DeviceBaseInfo &device) const
{
    return m_inputs.value(device, StateModel::InputPropertyData());
}

void WindowModel::setInputInfoMap(InputMap &inputs)
{
    // Pairs with the read lock in getInputResolution, so that text is never built while the map is
    // being replaced.
    QWriteLocker locker(&m_lock);
    m_inputs = inputs;
}

QSize WindowModel::getInputSize() const
{
    // Only an empty map gives this default; an input without a signal still answers with its own
    // active size.
    if (m_inputs.isEmpty())
        return QSize(1920, 1080);
    return m_inputs.first().getEDIDData().getActiveSize();
}

// With an empty map *out is left untouched, but with an input that has no timing it is filled
// although the result is false. Callers therefore use it only on true.
bool WindowModel::firstInputWithSignal(StateModel::InputPropertyData *out) const
{
    if (m_inputs.isEmpty())
        return false;
    *out = m_inputs.first();
    return out->getInputInfo().timingStatus() != 0;
}

QString WindowModel::getInputResolution() const
{
    StateModel::InputPropertyData input;
    {
        // The lock covers just the copy; the text is then built from the copy without holding it.
        QReadLocker locker(&m_lock);
        if (m_inputs.isEmpty())
            return QStringLiteral("no signal");
        input = m_inputs.first();
    }
    const StateModel::InputInfo info = input.getInputInfo();
    if (info.timingStatus() == 0)
        return QStringLiteral("no signal");
    const StateModel::EDIDData edid = input.getEDIDData();
    QString height = QString::number(edid.getActiveHeight());
    // Scan status 1 marks the height, as in "1920*1080i@60Hz".
    if (info.scanstatus() == 1)
        height += QLatin1Char('i');
    return QStringLiteral("%1*%2@%3Hz").arg(edid.getActiveWidth()).arg(height).arg(edid.getframerateCount());
}

bool WindowModel::getPlay() const
{
    if (m_window.inputType() != kUsbDriveSource)
        return false;
    auto *model = StateModel::DeviceControlDataModel::getInstance();
    // The first device in key order that has a control record decides the answer; later ones are
    // not asked.
    for (auto it = m_inputs.cbegin(); it != m_inputs.cend(); ++it) {
        StateModel::DeviceControlData *control = model->findDeviceControlData(it.key());
        if (!control)
            continue;
        StateModel::UDiskParas udisk;
        control->getUDiskParas(udisk);
        // Play state 0 is the one reported as playing.
        return udisk.getUPlayState() == 0;
    }
    return false;
}

// Makes the record on demand and never returns null. Even setCutOpen(false) creates one, and from
// then on the getters read the record instead of the input.
StateModel::SourceCrop *WindowModel::crop()
{
    if (!m_crop)
        m_crop = std::make_unique<StateModel::SourceCrop>();
    return m_crop.get();
}

bool WindowModel::getCutOpen() const
{
    return m_crop && m_crop->getIsEnable();
}

void WindowModel::setCutOpen(bool open)
{
    crop()->setIsEnable(open);
}

int WindowModel::getCutX() const
{
    return m_crop ? m_crop->getStartX() : 0;
}

void WindowModel::setCutX(int x)
{
    crop()->setStartX(x);
}

int WindowModel::getCutY() const
{
    return m_crop ? m_crop->getStartY() : 0;
}

void WindowModel::setCutY(int y)
{
    crop()->setStartY(y);
}

int WindowModel::getCutwidth() const
{
    if (m_crop)
        return m_crop->getCropWidth();
    // Without a crop the full width of the first input counts as the cut, or 64 if it has no
    // signal.
    StateModel::InputPropertyData input;
    return firstInputWithSignal(&input) ? input.getEDIDData().getActiveWidth() : kDefaultCropSide;
}

void WindowModel::setCutWidth(int width)
{
    crop()->setCropWidth(width);
}

int WindowModel::getCutHeigth() const
{
    if (m_crop)
        return m_crop->getCropHeight();
    StateModel::InputPropertyData input;
    return firstInputWithSignal(&input) ? input.getEDIDData().getActiveHeight() : kDefaultCropSide;
}

void WindowModel::setCutHeigth(int height)
{
    crop()->setCropHeight(height);
}

QRect WindowModel::getCutRect() const
{
    if (m_crop)
        return QRect(m_crop->getStartX(), m_crop->getStartY(), m_crop->getCropWidth(), m_crop->getCropHeight());
    StateModel::InputPropertyData input;
    if (!firstInputWithSignal(&input))
        return QRect(0, 0, kNoSignalCropSide, kNoSignalCropSide);
    // No crop means the whole picture, starting at 0,0.
    return QRect(QPoint(0, 0), input.getEDIDData().getActiveSize());
}

void WindowModel::setCutRect(QRect rect)
{
    StateModel::SourceCrop *c = crop();
    c->setStartX(rect.left());
    c->setStartY(rect.top());
    // QRect::right() is left + width - 1, so the 1 is added back: left 10 and width 100 give right
    // 109, and 109 - 10 + 1 = 100.
    c->setCropWidth(rect.right() - rect.left() + 1);
    c->setCropHeight(rect.bottom() - rect.top() + 1);
}

void WindowModel::setMaxCropRect(QRect rect)
{
    // A new record starts with the size of the limit; an existing crop keeps its size and only
    // gets the new limit.
    if (!m_crop) {
        crop()->setCropWidth(rect.width());
        m_crop->setCropHeight(rect.height());
    }
    m_crop->setMaxCrop(rect);
}

QRect WindowModel::getMaxCropRect() const
{
    return m_crop ? m_crop->getMaxCrop() : QRect();
}

// Copies before it frees, so handing the model its own record keeps the values.
void WindowModel::setSourceCrop(const StateModel::SourceCrop *c)
{
    std::unique_ptr<StateModel::SourceCrop> copy = c ? std::make_unique<StateModel::SourceCrop>(*c) : nullptr;
    m_crop = std::move(copy);
}

StateModel::ImageQualityAdjustment WindowModel::getImageQuality() const
{
    StateModel::ImageQualityAdjustment quality;
    m_quality.getImageQuality(quality);
    return quality;
}

// Existence of the record is what getWindowCloneEnable reports, so calling this switches cloning
// on.
StateModel::WindowCloneInfo *WindowModel::clone()
{
    if (!m_clone)
        m_clone = std::make_unique<StateModel::WindowCloneInfo>();
    return m_clone.get();
}

void WindowModel::setWindowCloneInfo(StateModel::WindowCloneInfo *c)
{
    // Copied before the old record is freed, so passing the model's own clone works. Null removes
    // the clone, which ends cloning.
    std::unique_ptr<StateModel::WindowCloneInfo> copy = c ? std::make_unique<StateModel::WindowCloneInfo>(*c) : nullptr;
    m_clone = std::move(copy);
}

CommonType::EM_WINDOW_CLONE_TYPE WindowModel::getCloneType() const
{
    return CommonType::EM_WINDOW_CLONE_TYPE(m_clone ? m_clone->cloneType() : 0);
}

void WindowModel::setCloneType(CommonType::EM_WINDOW_CLONE_TYPE type)
{
    // Only a clone that already exists is moved back to x 0; one created by the next line keeps
    // the start its constructor gave it.
    if (m_clone)
        m_clone->setStartX(0);
    clone()->setCloneType(type);
}
