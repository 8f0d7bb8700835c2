/*
 * Shows one window on the canvas and lets the user move, resize, lock, close and maximise it.
 * State is read through windowModel(), which for a clone is its main window's model, so both show
 * the same record. A press picks a resize zone, each move changes the geometry and clamps it to
 * the range the manager gives, and the release runs a title button or reports a clone's new place.
 * Button rectangles depend on the scale left by the last paint, so drawing and hit testing share
 * the same methods. Changes go out as signals, and this item does not talk to the devices itself.
 */
#include "windowitem.h"

#include "windowitemmanager.h"
#include "outputmodel.h"
#include "windowmodel.h"

#include <combinedevicedata.h>
#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>
#include <igraphicsscene.h>
#include <iconfigure.h>

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>

#include <cmath>


namespace {

struct Rgb
{
    int r, g, b;
};

// The four tables run in parallel: one index gives the title and body colours of the same window,
// first unlocked, then locked. The constructor below reads kGroupSize entries from each, so a
// shorter table would be read past its end.
constexpr Rgb kUnlockedTitle[] = {{77, 140, 216}, {61, 185, 207}, {215, 174, 54}, {167, 127, 72},
                                  {109, 186, 129}, {142, 173, 70}, {205, 134, 165}, {214, 99, 84},
                                  {211, 125, 83}, {213, 174, 117}, {186, 155, 55}, {145, 151, 207}};
constexpr Rgb kUnlockedFill[] = {{90, 164, 254}, {72, 217, 243}, {253, 204, 63}, {196, 149, 85},
                                 {128, 219, 152}, {167, 203, 82}, {241, 158, 194}, {252, 116, 99},
                                 {248, 147, 97}, {250, 205, 137}, {218, 182, 65}, {170, 177, 243}};
constexpr Rgb kLockedTitle[] = {{54, 98, 151}, {43, 129, 144}, {150, 121, 38}, {117, 89, 50},
                                {76, 130, 90}, {99, 121, 49}, {143, 94, 115}, {149, 69, 59},
                                {147, 87, 58}, {149, 121, 82}, {130, 108, 38}, {101, 105, 144}};
constexpr Rgb kLockedFill[] = {{63, 114, 177}, {50, 151, 170}, {177, 142, 44}, {137, 104, 59},
                               {89, 153, 106}, {117, 142, 57}, {168, 110, 135}, {176, 81, 69},
                               {173, 103, 68}, {175, 143, 96}, {152, 127, 45}, {119, 124, 170}};

// Title-bar icons, rendered once from the plug-in's pictures.
const QPixmap &windowIcon(const QString &name)
{
    // Filled on first use, when the application object that QPixmap needs already exists. The
    // resource path is the key, and the 64 by 64 picture is scaled to the button's size when it is
    // drawn.
    static QHash<QString, QPixmap> icons;
    auto it = icons.find(name);
    if (it == icons.end()) {
        QPixmap pixmap(64, 64);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        QSvgRenderer(name).render(&painter);
        it = icons.insert(name, pixmap);
    }
    return it.value();
}

int slot(int windowNumber)
{
    // The remainder of a negative number is negative in C++, so it is shifted back into range.
    // With groups of 12, window 13 takes slot 1 and window -1 takes slot 11.
    const int n = windowNumber % WindowColorData::kGroupSize;
    return n < 0 ? n + WindowColorData::kGroupSize : n;
}

} // namespace

const QColor ALIGNLINE_COLOR(QStringLiteral("#ff18ff"));

WindowColorData::WindowColorData()
{
    // The order of the groups is a contract with the two lookups below: unlocked titles start at
    // 0, unlocked bodies at one group, locked titles at two and locked bodies at three.
    m_colors.reserve(4 * kGroupSize);
    for (const auto *group : {kUnlockedTitle, kUnlockedFill, kLockedTitle, kLockedFill})
        for (int i = 0; i < kGroupSize; ++i)
            m_colors.append(QColor(group[i].r, group[i].g, group[i].b));
}

QColor WindowColorData::titleColor(int windowNumber, bool locked) const
{
    return m_colors.at((locked ? 2 * kGroupSize : 0) + slot(windowNumber));
}

QColor WindowColorData::fillColor(int windowNumber, bool locked) const
{
    return m_colors.at((locked ? 3 * kGroupSize : kGroupSize) + slot(windowNumber));
}

// One palette shared by all window items.
const WindowColorData WindowItem::m_colorData;

// ---------------------------------------------------------------- window item

namespace {

// Rounds to the nearest integer, halves upwards, and not always up: 2.4 gives 2, 2.5 gives 3 and
// -2.5 gives -2.
int qRoundUp(double v)
{
    return int(std::floor(v + 0.5));
}

QPoint qRoundUp(QPointF p)
{
    return QPoint(qRoundUp(p.x()), qRoundUp(p.y()));
}

int selectedDeviceCount()
{
    return StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().size();
}

// Button and title measures are in units of m_itemScale. A button starts at 4 and ends at 24,
// inside the title bar's 26.
constexpr double kButtonSide = 20;
constexpr double kButtonTop = 4;
constexpr double kTitleHeight = 26;
// Screen pixels from an edge within which a press grips it, at every zoom.
constexpr double kEdgeReachPixels = 11;
// Below the top edge, away from the corners, the title bar (26 screen pixels when zoomed
// out) is where a window is taken to move: the top edge grips only its upper 2 pixels
// there, and from outside the window as the other edges do.
constexpr double kTopEdgeInsideReachPixels = 2.5;

} // namespace

WindowItem::WindowItem(QGraphicsItem *parent)
    : Programming::IWindowItem(parent)
{
    // Without this the hover handlers below would not be called, so no button would become active
    // and no resize cursor would show.
    setAcceptHoverEvents(true);
}

WindowItem::~WindowItem()
{
    // Unselected while still whole: a selected item leaving the scene tells the scene's
    // listeners, which would otherwise meet this window half destroyed.
    setSelected(false);
    // The guide lines are items of the scene and not children of this window, so they would stay
    // behind on the canvas.
    clearAlignLines();
    // A window owns its model; a clone only shows its main window's.
    setModel(nullptr);
}

// Follows a clone to its main window, so writes made through the result reach the main window's
// record. A clone whose main window is gone falls back to its own model, and null is returned if
// that is no WindowModel; callers have to check.
WindowModel *WindowItem::windowModel() const
{
    if (isClone() && m_mainWinItem)
        return m_mainWinItem->windowModel();
    return dynamic_cast<WindowModel *>(getModel());
}

// The record decides while there is a model; the member serves only an item without one. setLocked
// writes both, so the answer stays the same if the model goes away.
bool WindowItem::getLocked() const
{
    WindowModel *model = windowModel();
    return model ? model->getStitchWindowInfo()->getLock() : m_bLocked;
}

void WindowItem::setLocked(bool locked)
{
    if (WindowModel *model = windowModel())
        model->getStitchWindowInfo()->setLock(locked);
    m_bLocked = locked;
}

// Zero-based; the title adds 1 for display. Without a model the item id takes its place, which is
// why setWindowIndex sets both.
int WindowItem::getWindowIndex() const
{
    WindowModel *model = windowModel();
    return model ? model->getStitchWindowInfo()->getWindowNum() : getItemId();
}

void WindowItem::setWindowIndex(int index)
{
    if (WindowModel *model = windowModel())
        model->getStitchWindowInfo()->setWindowNum(index);
    setItemId(index);
}

int WindowItem::getPriority() const
{
    WindowModel *model = windowModel();
    return model ? model->getPriority() : getPriorityNum();
}

// False without a model, like the other yes-or-no getters here; the numeric ones return 0 or the
// item's own value. For a clone the answer comes from its main window.
bool WindowItem::getCloneWindowEnable() const
{
    WindowModel *model = windowModel();
    return model && model->getWindowCloneEnable();
}

int WindowItem::getCloneWindowX() const
{
    WindowModel *model = windowModel();
    return model ? model->getCloneStartX() : 0;
}

bool WindowItem::hasCloneRecord() const
{
    return getCloneWindowEnable();
}

QString WindowItem::getInputResolution() const
{
    WindowModel *model = windowModel();
    return model ? model->getInputResolution() : QCoreApplication::translate("WindowWidgetTranslate", "nosignal");
}

bool WindowItem::getUDiskSignal() const
{
    WindowModel *model = windowModel();
    return model && model->getStitchWindowInfo()->inputType() == kUsbDriveSource;
}

bool WindowItem::getEnableBkg() const
{
    WindowModel *model = windowModel();
    return model && model->getStitchWindowInfo()->getBkgEnable() == kBackgroundWindow;
}

bool WindowItem::getPlay() const
{
    WindowModel *model = windowModel();
    return model && model->getPlay();
}

QString WindowItem::getSignalName() const
{
    WindowModel *model = windowModel();
    return model ? model->getStrSignalName() : getText();
}

// The input is looked up per device, since the members of a group can each have their own for the
// same window.
StateModel::InputInfo WindowItem::getCurrentInputInfo(StateModel::DeviceBaseInfo &device) const
{
    WindowModel *model = windowModel();
    return model ? model->getInputPropertyData(device).getInputInfo() : StateModel::InputInfo();
}

bool WindowItem::getBorderSwitch() const
{
    WindowModel *model = windowModel();
    return model && model->getStitchWindowInfo()->getBorderSwitch();
}

bool WindowItem::getIsOutBorder() const
{
    WindowModel *model = windowModel();
    return model && model->getStitchWindowInfo()->getIsOutBorder();
}

int WindowItem::getBorderWidth() const
{
    WindowModel *model = windowModel();
    return model ? model->getStitchWindowInfo()->getBorderWidth() : 0;
}

int WindowItem::getInBorderWidth() const
{
    WindowModel *model = windowModel();
    return model ? model->getStitchWindowInfo()->getInBorderWidth() : 0;
}

int WindowItem::getBorderHeight() const
{
    WindowModel *model = windowModel();
    return model ? model->getStitchWindowInfo()->getBorderHeigth() : 0;
}

QColor WindowItem::getBorderColor() const
{
    WindowModel *model = windowModel();
    // The colour used for an item without a model.
    return model ? model->getStitchWindowInfo()->getBorderColor() : QColor(0, 0, 255);
}

QColor WindowItem::getInBorderColor() const
{
    WindowModel *model = windowModel();
    return model ? model->getStitchWindowInfo()->getInBorderColor() : QColor(0, 0, 255);
}

// The list holds guarded pointers, so a device item deleted since it was added is left out and
// does not dangle.
QList<QGraphicsItem *> WindowItem::getDeviceItemList() const
{
    QList<QGraphicsItem *> items;
    for (const QPointer<QGraphicsObject> &item : m_deviceItemList)
        if (item)
            items.append(item.data());
    return items;
}

void WindowItem::setDeviceItemList(QGraphicsItem *item)
{
    m_deviceItemList.clear();
    addDeviceItemList(item);
}

void WindowItem::setDeviceItemList(const QList<QGraphicsItem *> &items)
{
    m_deviceItemList.clear();
    for (QGraphicsItem *item : items)
        addDeviceItemList(item);
}

void WindowItem::addDeviceItemList(QGraphicsItem *item)
{
    // Only a QGraphicsObject can be tracked by a guarded pointer; null and plain graphics items
    // are ignored. Setting a null item therefore leaves the list empty.
    if (QGraphicsObject *object = item ? item->toGraphicsObject() : nullptr)
        m_deviceItemList.append(object);
}

// A clone that lost its main window gets an empty list here, even if it has a model of its own.
QList<StateModel::DeviceBaseInfo> WindowItem::getDeviceList() const
{
    const WindowItem *owner = isClone() ? m_mainWinItem : this;
    WindowModel *model = owner ? owner->windowModel() : nullptr;
    return model ? model->getDeviceBaseList() : QList<StateModel::DeviceBaseInfo>();
}

// False while the item is in no scene, so callers that get true may use scene() without a check.
bool WindowItem::anyPosition() const
{
    auto *canvas = qobject_cast<Programming::IGraphicsScene *>(scene());
    return canvas && canvas->isSupportAnyPosWindow();
}

WindowItemManager *WindowItem::windowManager() const
{
    auto *canvas = qobject_cast<Programming::IGraphicsScene *>(scene());
    return canvas ? qobject_cast<WindowItemManager *>(canvas->getItemManager(WindowItemManager::kWindowKind)) : nullptr;
}

// Looks at the first selected device alone and asks it for its global information on each call.
// False if nothing is selected or the device has no control data.
bool WindowItem::isByPass() const
{
    const QList<StateModel::DeviceBaseInfo> devices = StateModel::DeviceControlDataModel::getInstance()->getSigCurSelDevice();
    if (devices.isEmpty())
        return false;
    StateModel::DeviceControlData *control = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first());
    if (!control)
        return false;
    StateModel::GlobalInfo global;
    control->getGlobalInfo(global);
    return int(global.getDeviceModel()) == 1;
}

void WindowItem::setOtherWindowChangeSignal(StateModel::StitchingWindow &window)
{
    m_bIsHandel = false;
    // A clone passes the switch to its main window, whose record both show. Without an owner the
    // device list is empty, so the loop that uses the owner does not run.
    WindowItem *owner = isClone() ? m_mainWinItem.data() : this;
    WindowModel *model = owner ? owner->windowModel() : nullptr;
    const QList<StateModel::DeviceBaseInfo> devices = model ? model->getDeviceBaseList()
                                                            : QList<StateModel::DeviceBaseInfo>();
    const int selected = selectedDeviceCount();
    if (selected == 0)
        return;
    // Every member's switch is one edit, written once.
    WindowItemManager::EditScope edit(windowManager());
    // The list is a copy, because setInputPropertyData adds to the model's device inputs while the
    // loop runs.
    for (StateModel::DeviceBaseInfo device : devices) {
        StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
        if (!control)
            return;
        QList<StateModel::InputPropertyData> inputs;
        control->getInputResolution(inputs);
        for (StateModel::InputPropertyData input : inputs) {
            const StateModel::InputInfo info = input.getInputInfo();
            // Source type, number and group together identify an input; the first match on this
            // device is taken. With several devices selected, the window's own number on each
            // device is used to look up the crop.
            if (info.getInputSourceType() != window.getInputSourceType()
                || info.getInputSourceNo() != window.getInputSourceNo() || info.getGroupNo() != window.getHardGroupNo())
                continue;
            owner->setInputPropertyData(device, input, selected > 1);
            break;
        }
    }
}

// Returns two sets of limits, not two places: the first rectangle holds the smallest left, top,
// width and height, the second the largest. Without a manager both are the present rectangle, so
// the window can neither move nor grow.
QPair<QRect, QRect> WindowItem::getWindowItemRange() const
{
    WindowItemManager *manager = windowManager();
    QRectF least(scenePos(), QSizeF(getwidth(), getheight()));
    QRectF most = least;
    if (manager && isClone()) {
        // A clone has its main window's sizes and top, and its own horizontal range.
        if (m_mainWinItem) {
            const auto range = manager->getWindowItemRange(m_mainWinItem.data());
            const QPair<int, int> xs = manager->getCloneWindowXRange(m_mainWinItem.data());
            least = QRectF(xs.first, int(range.first.top()), int(range.first.width()), int(range.first.height()));
            most = QRectF(xs.second, int(range.second.top()), int(range.second.width()), int(range.second.height()));
        }
    } else if (manager) {
        const auto range = manager->getWindowItemRange(const_cast<WindowItem *>(this));
        least = range.first;
        most = range.second;
        const QList<StateModel::DeviceBaseInfo> selection =
            StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().keys();
        WindowModel *model = windowModel();
        if (!selection.isEmpty() && model
            && StateModel::DeviceBookModel::getInstance()->isSupportInputCutWindowMinWidth(selection.first())) {
            // The device cannot show a window narrower than a 64th of what it takes in.
            const StateModel::StitchingWindow *record = model->getStitchWindowInfo();
            StateModel::InputInfo input;
            input.setGroupNo(record->getHardGroupNo());
            input.setInputSourceNo(record->getInputSourceNo());
            input.setInputSourceType(record->getInputSourceType());
            StateModel::DeviceBaseInfo first = selection.first();
            const StateModel::InputPropertyData data =
                StateModel::DeviceControlDataModel::getInstance()->InputPropertyDataByInput(first, input);
            // An open crop counts as the source size, otherwise the active size from the EDID
            // does. For 1920 by 1080 the least size is 1920 / 64 + 1 = 31 by 1080 / 64 + 1 = 17,
            // unless the manager asks for more.
            const int a = model->getCutOpen() ? model->getCutwidth() : data.getEDIDData().getActiveWidth();
            const int b = model->getCutOpen() ? model->getCutHeigth() : data.getEDIDData().getActiveHeight();
            least.setWidth(qMax(least.width(), double(a / 64 + 1)));
            least.setHeight(qMax(least.height(), double(b / 64 + 1)));
        }
    }
    // The manager gives places on the canvas; the window's own are its host's.
    if (parentItem()) {
        // Positions elsewhere are compared with pos(), which is relative to the parent. With a
        // host at x 1920, a left limit of 2000 becomes 80.
        const QPointF host = parentItem()->scenePos();
        least.moveTopLeft(least.topLeft() - host);
        most.moveTopLeft(most.topLeft() - host);
    }
    // Floors instead of casting, since a cast would move negative places the other way: -0.5
    // becomes -1 here and would become 0.
    const auto floorRect = [](const QRectF &r) {
        return QRect(int(std::floor(r.x())), int(std::floor(r.y())), int(std::floor(r.width())), int(std::floor(r.height())));
    };
    return {floorRect(least), floorRect(most)};
}

QSize WindowItem::getCorrectSize(QSize size) const
{
    const auto range = getWindowItemRange();
    // qBound needs a lower limit that is not above the upper one, hence the inner qMax. If the
    // range is inverted the least size wins: least 64 and most 50 give 64.
    return QSize(qBound(range.first.width(), size.width(), qMax(range.first.width(), range.second.width())),
                 qBound(range.first.height(), size.height(), qMax(range.first.height(), range.second.height())));
}

QPoint WindowItem::getCorrectPos(QPoint p) const
{
    const auto range = getWindowItemRange();
    return QPoint(qBound(range.first.left(), p.x(), qMax(range.first.left(), range.second.left())),
                  qBound(range.first.top(), p.y(), qMax(range.first.top(), range.second.top())));
}

// Clamps the size to the range and stores it, on the main window if this is a clone. A locked
// window ignores the call. The change is reported only if the caller wants it and no button is
// held, so a drag does not send a signal for each step.
void WindowItem::setSize(QSizeF size, bool emitChange)
{
    if (getLocked())
        return;
    m_bChangedSize = true;
    int w = qRoundUp(size.width());
    int h = qRoundUp(size.height());
    const auto range = getWindowItemRange();
    // Here the largest size wins over the least if the two conflict, the other way round from
    // getCorrectSize.
    w = qMin(range.second.width(), qMax(range.first.width(), w));
    h = qMin(range.second.height(), qMax(range.first.height(), h));
    if (isClone()) {
        if (m_mainWinItem) {
            m_mainWinItem->setWidth(w);
            m_mainWinItem->setHeight(h);
        }
    } else {
        setWidth(w);
        setHeight(h);
        // The clone has the same size and top as this window, so its rectangle is announced again
        // with its own x.
        if (hasCloneRecord())
            emit signal_changCloneWindowRect(
                QRect(getCloneWindowX(), int(scenePos().y()), int(getwidth()), int(getheight())));
    }
    if (scene())
        scene()->update();
    if (!m_bPressed && emitChange)
        emit signal_itemRectfChanged(this);
}

// Brings the item in line with the model after the model was changed elsewhere. The size is set
// without its signal because one is sent below for the whole change.
void WindowItem::propertyChanged()
{
    if (WindowModel *model = windowModel()) {
        // The model holds the canvas place.
        setPos(parentItem() ? parentItem()->mapFromScene(QPointF(model->getPos())) : QPointF(model->getPos()));
        setSize(QSizeF(int(model->getWidth()), int(model->getHeigth())), false);
    }
    emit signal_itemRectfChanged(this);
    update();
}

// Compared on the canvas: a window is the child of its device item, or lies on the canvas
// itself where windows may stand anywhere, and a device of a group need not start at 0.
// A window over several devices of the group keeps what lies on any of them.
bool WindowItem::liesOnItsDevices() const
{
    const QRectF r(scenePos(), QSizeF(getwidth(), getheight()));
    for (QGraphicsItem *device : getDeviceItemList()) {
        auto *item = static_cast<Programming::IGraphicsItem *>(device);
        const QRectF overlap = r & QRectF(item->scenePos(), QSizeF(item->getwidth(), item->getheight()));
        // Touching edges do not count: a window starting at 1920 beside a device that ends at 1920
        // has an overlap of width 0.
        if (overlap.width() > 0 && overlap.height() > 0)
            return true;
    }
    return false;
}

// Fits the window to its devices after their area changed. The result tells whether the window
// still lies on them: false means nothing of it is left there. True also covers a locked window
// that sticks out, which keeps its geometry.
bool WindowItem::updateSizeWithChangeOutputResolution()
{
    const QRectF r(scenePos(), QSizeF(getwidth(), getheight()));
    QRectF area;
    for (QGraphicsItem *device : getDeviceItemList()) {
        if (!collidesWithItem(device))
            continue;
        auto *item = static_cast<Programming::IGraphicsItem *>(device);
        // The bounding rectangle of the devices touched, so a gap between two of them counts as
        // covered.
        area |= QRectF(item->scenePos(), QSizeF(item->getwidth(), item->getheight()));
    }
    if (area.isEmpty())
        return false;
    if (area.contains(r))
        return true;
    // With an area of 0 to 1920, a window at 1800 that is 400 wide keeps 120. One at -100 keeps
    // 300 and is moved to 0 first.
    const QRectF i = area & r;
    if (i.width() == 0 || i.height() == 0)
        return false;
    if (getLocked())
        return true;
    // The window keeps the piece its devices showed. Over a right or bottom edge that is
    // its size alone; over a left or top edge the piece starts inside, and a window that
    // kept its place would lie mostly beside the outputs.
    if (i.topLeft() != r.topLeft())
        setPos(pos() + i.topLeft() - r.topLeft());
    setSize(QSizeF(int(i.width()), int(i.height())), false);
    return true;
}

// For main windows only, and an unchanged x does nothing, so no signal is sent for it. With send
// false the record is updated silently.
void WindowItem::setCloneWindowX(int x, bool send)
{
    WindowModel *model = windowModel();
    if (isClone() || !model || model->getCloneStartX() == x)
        return;
    model->setCloneStartX(x);
    if (send)
        emit signal_CloneWindowRectChanged(this, true);
}

bool WindowItem::isDeviceSourceChecked(StateModel::DeviceBaseInfo &device, StateModel::InputPropertyData &data) const
{
    WindowModel *model = windowModel();
    if (!model)
        return false;
    const StateModel::InputInfo mine = model->getInputPropertyData(device).getInputInfo();
    const StateModel::InputInfo other = data.getInputInfo();
    // All three fields have to match, since the same source number can occur in another group or
    // with another type.
    return mine.inputType() == other.inputType() && mine.getInputSourceNo() == other.getInputSourceNo()
           && mine.getGroupNo() == other.getGroupNo();
}

// What a source switch overwrites, copied so that a refusal can put it back. A null crop means
// that the window had none, which has to be restored too.
struct WindowItem::SourceBefore
{
    WindowModel::InputMap inputs;
    StateModel::StitchingWindow window;
    QString text;
    std::unique_ptr<StateModel::SourceCrop> crop;
    QSizeF size;
    int countMove = 0; // the A-class window count moved by the switch: +1 up, -1 down
};

// Takes the snapshot before anything is changed. A new snapshot replaces an older one, so only the
// latest switch can be undone.
void WindowItem::keepSourceBefore(int countMove)
{
    WindowModel *model = windowModel();
    if (!model)
        return;
    auto before = std::make_shared<SourceBefore>();
    before->inputs = *model->getInputInfoMap();
    before->window = *model->getStitchWindowInfo();
    before->text = model->getText();
    if (model->getSourceCrop())
        before->crop = std::make_unique<StateModel::SourceCrop>(*model->getSourceCrop());
    before->size = QSizeF(getwidth(), getheight());
    before->countMove = countMove;
    m_sourceBefore = before;
}

void WindowItem::refuseSourceSwitch()
{
    // Moved out of the member first, so a second refusal finds nothing and returns.
    const std::shared_ptr<SourceBefore> before = std::move(m_sourceBefore);
    WindowModel *model = windowModel();
    if (!before || !model)
        return;
    // The records go back before the size, because setSize reads its limits through the model and
    // its signal should find the old input in place.
    model->setInputInfoMap(before->inputs);
    model->setStitchWindowInfo(before->window);
    model->setText(before->text);
    model->setSourceCrop(before->crop.get());
    if (before->countMove != 0)
        if (WindowItemManager *manager = windowManager())
            manager->updateWindowCountWithSwitchInput(this, before->countMove < 0);
    // A bypass switch resized the window and wrote that size: the old one is written back.
    if (QSizeF(getwidth(), getheight()) != before->size)
        setSize(before->size, true);
    update();
}

// The input is clamped to the window's range and stored before the window is sized,
// so the size signal already sees the record with the new input.
void WindowItem::setInputPropertyData(StateModel::DeviceBaseInfo &device, StateModel::InputPropertyData &data,
                                      bool perDeviceNumber)
{
    WindowModel *model = windowModel();
    if (!model)
        return;
    WindowItemManager::EditScope edit(windowManager());
    // The snapshot lives until the end of this method, so refuseSourceSwitch has an effect only
    // when it is called from something that runs in between, such as a slot directly connected to
    // one of the signals.
    keepSourceBefore(0);
    // Edited as a copy and stored in one go further down.
    StateModel::StitchingWindow window = *model->getStitchWindowInfo();
    StateModel::InputInfo input = data.getInputInfo();
    window.setInputSourceNo(input.getInputSourceNo());
    window.setInputType(input.inputType());
    window.setHardGroupNo(input.getGroupNo());
    // The registry's own data for this input is stored, not the caller's copy.
    StateModel::InputPropertyData current =
        StateModel::DeviceControlDataModel::getInstance()->InputPropertyDataByInput(device, input);
    model->addDeviceBaseInput(device, current);
    const int number = perDeviceNumber ? model->getDeviceWindowNum(device) : window.getWindowNum();

    WindowItemManager *manager = windowManager();
    StateModel::SourceCrop crop;
    if (manager && manager->getSourceCrop(device, number, input.getGroupNo(), input.getInputSourceNo(),
                                          input.getInputSourceType(), crop))
        model->setSourceCrop(&crop);
    else
        model->setSourceCrop(nullptr);

    bool resize = false;
    QSize size;
    if (isByPass()) {
        const StateModel::EDIDData edid = current.getEDIDData();
        // Each side falls back on its own when the source reports no active size: 0 by 720 becomes
        // 1920 by 720 before clamping.
        size = getCorrectSize(QSize(edid.getActiveWidth() < 1 ? 1920 : edid.getActiveWidth(),
                                    edid.getActiveHeight() < 1 ? 1080 : edid.getActiveHeight()));
        window.setWidth(size.width());
        window.setHeight(size.height());
        resize = true;
    }
    model->setStitchWindowInfo(window);
    model->setText(input.getName());
    if (resize)
        setSize(QSizeF(size), true);
    update();
    emit signal_windowSwitchSignalInfo(this);
    // The switch was accepted, so the snapshot is no longer needed.
    m_sourceBefore.reset();
}

// Gives the overlaps of this window with the device items under it, in the window's own
// coordinates. With holding true these are the devices that have the window, with false the
// others. A window with an empty device list counts as held by each device it touches.
QVector<QRectF> WindowItem::getCollidingRectList(bool holding) const
{
    QVector<QRectF> rects;
    if (!scene())
        return rects;
    const QRectF mine(scenePos(), QSizeF(getwidth(), getheight()));
    WindowModel *model = windowModel();
    const QList<StateModel::DeviceBaseInfo> holders = model ? model->getDeviceBaseList() : QList<StateModel::DeviceBaseInfo>();
    QList<QGraphicsItem *> items = scene()->items(Qt::DescendingOrder);
    // Turns the scene's top-to-bottom order into bottom-to-top.
    std::reverse(items.begin(), items.end());
    for (QGraphicsItem *item : items) {
        // The cast below relies on this type check, so it has to come first.
        if (item->type() != 65537 || !collidesWithItem(item))
            continue;
        auto *device = static_cast<Programming::IGraphicsItem *>(item);
        auto *deviceModel = dynamic_cast<DeviceModel *>(device->getModel());
        const bool holds = holders.isEmpty() || !deviceModel || holders.contains(deviceModel->getDeviceBaseInfo());
        if (holds != holding)
            continue;
        const QRectF rect(device->scenePos(), QSizeF(device->getwidth(), device->getheight()));
        rects.append(mapRectFromScene(rect & mine));
    }
    return rects;
}

// Collects the part of the window that is to be shaded, despite the name. It starts from the whole
// window where windows may stand anywhere, otherwise from the overlaps with devices that do not
// hold it, and takes away what the holding devices cover. A free window 400 wide with 300 over its
// device leaves a strip of 100; one fully covered leaves an empty polygon.
void WindowItem::updateValidReginPoly()
{
    // Only the devices holding the window show it: over a group member that holds none of
    // it, and where windows may lie anywhere, off every device, it is shown by none.
    m_validRegionPolygon.clear();
    const auto polygon = [](const QRectF &r) {
        return QPolygonF() << r.topLeft() << r.topRight() << r.bottomRight() << r.bottomLeft() << r.topLeft();
    };
    if (anyPosition())
        m_validRegionPolygon = polygon(QRectF(0, 0, getwidth(), getheight()));
    else
        for (const QRectF &r : getCollidingRectList(false))
            m_validRegionPolygon = m_validRegionPolygon.united(polygon(r));
    for (const QRectF &r : getCollidingRectList(true))
        m_validRegionPolygon = m_validRegionPolygon.subtracted(polygon(r));
}

// The right and bottom edges the window stays within, on the canvas: a window is an item
// of the canvas itself, inside its devices where it may not stand anywhere.
double WindowItem::getTotalWidth() const
{
    if (anyPosition())
        return scene()->sceneRect().width();
    // With a device as parent the limit is that device's own width, because the window's x is then
    // counted from the device.
    if (auto *parent = dynamic_cast<Programming::IGraphicsItem *>(parentItem()))
        return parent->getwidth();
    WindowItemManager *manager = windowManager();
    return manager ? manager->getDeviceItemBoundingRect().right() : 0;
}

double WindowItem::getTotalHeight() const
{
    if (anyPosition())
        return scene()->sceneRect().height();
    if (auto *parent = dynamic_cast<Programming::IGraphicsItem *>(parentItem()))
        return parent->getheight();
    WindowItemManager *manager = windowManager();
    return manager ? manager->getDeviceItemBoundingRect().bottom() : 0;
}

// Three layouts by width, here at scale 1: from above 25 the button sits at the right (width 100
// puts it at 75), from above 20 it is centred (width 22 puts it at 1), and below that it fills the
// width, so a tiny window can still be closed.
QRectF WindowItem::closeWindowRect() const
{
    const double s = m_itemScale, w = getwidth();
    if (w - 25 * s > 0)
        return QRectF(w - 25 * s, kButtonTop * s, kButtonSide * s, kButtonSide * s);
    if (w - 20 * s > 0)
        return QRectF(w / 2 - 10 * s, kButtonTop * s, kButtonSide * s, kButtonSide * s);
    return QRectF(0, kButtonTop * s, w, kButtonSide * s);
}

QRectF WindowItem::lockWindowRect() const
{
    // A locked window shows one button only, so unlocking takes the place of closing.
    if (getLocked())
        return closeWindowRect();
    const double s = m_itemScale, w = getwidth();
    const bool narrow = !isClone() && selectedDeviceCount() <= 1 && !hasCloneRecord();
    // Buttons are 23 apart. At scale 1 and width 200 close is at 175, pixel-to-pixel at 152, fill
    // at 129, full screen at 106 and lock at 83. If the three middle ones are not offered, lock
    // moves up to 152.
    const double left = narrow ? w - 117 * s : w - 48 * s;
    return left > 0 ? QRectF(left, kButtonTop * s, kButtonSide * s, kButtonSide * s) : QRectF(0, 0, 0, 0);
}

namespace {

// Places one of the three maximise buttons. The rectangle is empty, which means neither drawn nor
// clickable, for a locked window, one with a clone, a selection of other than one device, or a
// lack of room on the left.
QRectF offeredButton(const WindowItem *item, double offset, bool cloneRecord)
{
    const double s = item->getItemScale(), w = item->getwidth();
    if (item->getLocked() || cloneRecord || selectedDeviceCount() != 1 || w - offset * s <= 0)
        return QRectF(0, 0, 0, 0);
    return QRectF(w - offset * s, kButtonTop * s, kButtonSide * s, kButtonSide * s);
}

} // namespace

QRectF WindowItem::ptpMaxWindowRect() const
{
    return offeredButton(this, 48, hasCloneRecord());
}

QRectF WindowItem::maxWindowRect() const
{
    return offeredButton(this, 71, hasCloneRecord());
}

QRectF WindowItem::fullScreenRect() const
{
    return offeredButton(this, 94, hasCloneRecord());
}

// Tells a press on a button from one on the edge, as the buttons near the corner lie within reach
// of the resize zones.
bool WindowItem::overButton(QPointF p) const
{
    const QRectF lock = lockWindowRect();
    return closeWindowRect().contains(p) || (!lock.isEmpty() && lock.contains(p)) || maxWindowRect().contains(p)
           || fullScreenRect().contains(p) || ptpMaxWindowRect().contains(p);
}

double WindowItem::edgeReach(double pixels) const
{
    // A fixed reach in canvas units shrinks below a pixel when zoomed out (a corner then
    // moves the window) and grows huge when zoomed in; the view's scale turns the
    // on-screen reach into item units.
    const QList<QGraphicsView *> views = scene() ? scene()->views() : QList<QGraphicsView *>();
    // At a view scale of 0.1 a reach of 11 pixels is 110 units, at 2 it is 5.5. The first view
    // decides if there are several, and without a view pixels count as units.
    const double scale = views.isEmpty() ? 1.0 : std::abs(views.first()->transform().m11());
    return scale > 0 ? pixels / scale : pixels;
}

// Sets the resize zone as well as the cursor, and the zone is what a later drag acts on. The bits
// are 1 left, 2 top, 4 right and 8 bottom, and they add up at corners: 3 is top left, 12 bottom
// right.
void WindowItem::changeCursor(QPoint p)
{
    const int w = int(getwidth()), h = int(getheight());
    const double reach = edgeReach(kEdgeReachPixels);
    m_resizeZone = 0;
    if (std::abs(p.x()) < reach)
        m_resizeZone |= 1;
    if (std::abs(w - p.x()) < reach)
        m_resizeZone |= 4;
    // The side bits have to be settled before the top is tested: at a corner the top edge grips
    // with its full reach, elsewhere only thinly from the inside.
    const bool corner = m_resizeZone != 0;
    if (std::abs(p.y()) < (p.y() > 0 && !corner ? edgeReach(kTopEdgeInsideReachPixels) : reach))
        m_resizeZone |= 2;
    if (std::abs(h - p.y()) < reach)
        m_resizeZone |= 8;
    Qt::CursorShape shape = Qt::ArrowCursor;
    const quint8 z = m_resizeZone;
    // A background window shows the plain arrow, although its zone is set; the mouse handlers turn
    // its drags away. Corners are tested before sides because a corner also has a side's bit.
    if (getEnableBkg())
        shape = Qt::ArrowCursor;
    else if ((z & 3) == 3 || (z & 12) == 12)
        shape = Qt::SizeFDiagCursor;
    else if ((z & 6) == 6 || (z & 9) == 9)
        shape = Qt::SizeBDiagCursor;
    else if (z & 5)
        shape = Qt::SizeHorCursor;
    else if (z & 10)
        shape = Qt::SizeVerCursor;
    setCursor(shape);
}

// Applies one step of a drag to the edges in the zone. For a left or top edge the position and the
// size change by the same amount, so the opposite edge stays still. Where windows may stand
// anywhere the limits come from the manager's range, otherwise from the bounding rectangle of the
// devices.
void WindowItem::resizeWidget(unsigned char zone, QPointF p)
{
    if (zone == 0)
        return;
    int x = qRoundUp(pos().x()), y = qRoundUp(pos().y());
    double W = getwidth(), H = getheight();
    // Both ends are rounded before subtracting, and the rounded point is kept for the next step,
    // so small moves add up without drift: from 10.4 to 10.6 counts as one unit.
    const int dx = qRoundUp(p.x()) - qRoundUp(m_pressScenePos.x());
    const int dy = qRoundUp(p.y()) - qRoundUp(m_pressScenePos.y());
    m_pressScenePos = QPointF(qRoundUp(p.x()), qRoundUp(p.y()));
    auto range = getWindowItemRange();

    if (anyPosition()) {
        double d = dx;
        if (zone & 1) {
            // Growing to the left moves the item first and then reads the range again, so the
            // widest size allowed is the one for the new place.
            if (dx < 0 && (isClone() || W < range.second.width())) {
                const double t = x + d;
                const double left = qMax<double>(range.first.left(), t);
                const double e = t < range.first.left() ? range.first.left() - x : d;
                setX(left);
                if (isClone())
                    keepCloneStartX(int(left + hostX()));
                range = getWindowItemRange();
                d = range.second.width() < W - e ? W - range.second.width() : e;
                W = qMin<double>(range.second.width(), W - e);
                x = int(x + d);
            } else if (dx > 0) {
                double n = W - d, e = d;
                if (n < range.first.width()) {
                    n = range.first.width();
                    e = W - range.first.width();
                }
                // Shrinking from the left goes the other way round: the width is set first, so
                // that the furthest left position read next fits the smaller window.
                setWidth(n);
                range = getWindowItemRange();
                const double t = x + e;
                d = range.second.left() < t ? range.second.left() - x : e;
                x = int(qMin<double>(range.second.left(), t));
                W = W - d;
            }
        }
        if (zone & 4)
            W = qMin<double>(range.second.width(), qMax<double>(range.first.width(), W + d));
        double e2 = dy;
        if (zone & 2) {
            // The top edge follows the same two orders as the left: move and then read the range
            // when growing, resize and then read it when shrinking.
            if (dy < 0 && H < range.second.height()) {
                const double t = y + e2;
                const double top = qMax<double>(range.first.top(), t);
                const double e = t < range.first.top() ? range.first.top() - y : e2;
                setY(top);
                range = getWindowItemRange();
                e2 = range.second.height() < H - e ? H - range.second.height() : e;
                H = qMin<double>(range.second.height(), H - e);
                y = int(y + e2);
            } else if (dy > 0) {
                double n = H - e2, e = e2;
                if (n < range.first.height()) {
                    n = range.first.height();
                    e = H - range.first.height();
                }
                setHeight(n);
                range = getWindowItemRange();
                const double t = y + e;
                e2 = range.second.top() < t ? range.second.top() - y : e;
                y = int(qMin<double>(range.second.top(), t));
                H = H - e2;
            }
        }
        if (zone & 8)
            H = qMin<double>(range.second.height(), qMax<double>(range.first.height(), H + e2));
    } else {
        WindowItemManager *manager = windowManager();
        const QRectF bounds = manager ? manager->getDeviceItemBoundingRect() : QRectF();
        double d = dx;
        if (zone & 1) {
            if (dx < 0) {
                const double t = x + d;
                // At x 30 with the devices starting at 0, a step of -50 is cut to -30: the window
                // goes to 0 and grows by 30.
                d = t < bounds.left() ? bounds.left() - x : d;
                W = W - d;
                x = int(qMax(bounds.left(), t));
                setX(x);
            } else if (dx > 0) {
                const double w2 = qMax<double>(range.first.width(), W - d);
                // The step is cut along with the width. At x 100 and width 300 with a least width
                // of 64, a step of 250 becomes 236: x is 336, the width 64, and the right edge
                // stays at 400.
                d = W - d < range.first.width() ? W - range.first.width() : d;
                W = w2;
                setWidth(W);
                x = int(x + d);
            }
        }
        // The right edge stops at the devices' right edge, and that limit wins over the least
        // width.
        if (zone & 4)
            W = qMin<double>(bounds.left() + bounds.width() - x, qMax<double>(range.first.width(), W + d));
        d = dy;
        if (zone & 2) {
            // The top edge is handled as the left one: growth stops at the devices' top, shrinking
            // at the least height, and the bottom edge stays put.
            if (dy < 0) {
                const double t = y + d;
                d = t < bounds.top() ? bounds.top() - y : d;
                H = H - d;
                y = int(qMax(bounds.top(), t));
                setY(y);
            } else if (dy > 0) {
                const double h2 = qMax<double>(range.first.height(), H - d);
                d = H - d < range.first.height() ? H - range.first.height() : d;
                H = h2;
                setHeight(H);
                y = int(y + d);
            }
        }
        if (zone & 8)
            H = qMin<double>(bounds.top() + bounds.height() - y, qMax<double>(range.first.height(), H + d));
    }
    setPos(x, y);
    setWidth(W);
    setHeight(H);
    // A clone shares top and size with its main window, which are passed on here, while the main
    // window keeps its own x. The clone's x goes into the main window's record.
    if (isClone() && m_mainWinItem) {
        keepCloneStartX(int(pos().x() + hostX()));
        m_mainWinItem->setPos(m_mainWinItem->x(), y);
        m_mainWinItem->setWidth(W);
        m_mainWinItem->setHeight(H);
        if (WindowModel *model = m_mainWinItem->windowModel())
            model->setPos(m_mainWinItem->scenePos());
    }
    if (scene())
        scene()->update();
}

void WindowItem::keepCloneStartX(int x)
{
    WindowItem *main = m_mainWinItem.data();
    WindowModel *model = main && !main->isClone() ? main->windowModel() : nullptr;
    // No signal is sent, unlike in setCloneWindowX, so this can run on each step of a drag.
    if (model && model->getCloneStartX() != x)
        model->setCloneStartX(x);
}

void WindowItem::clearAlignLines()
{
    for (QGraphicsItem *line : m_alignLineItems) {
        // Taken out of the scene before it is deleted, so the scene no longer refers to it.
        if (line->scene())
            line->scene()->removeItem(line);
        delete line;
    }
    m_alignLineItems.clear();
}

// Replaces the guides as a whole, so lines from the previous step do not pile up.
void WindowItem::drawAlignLines()
{
    clearAlignLines();
    if (!scene())
        return;
    for (const QLineF &line : getAlignLines()) {
        auto *item = scene()->addLine(line, QPen(ALIGNLINE_COLOR, 1, Qt::SolidLine));
        // One above the highest item now in the scene, so the line is not hidden under a window;
        // it is at least 1.
        double top = 0;
        for (QGraphicsItem *other : scene()->items())
            top = qMax(top, other->zValue());
        item->setZValue(top + 1);
        m_alignLineItems.append(item);
    }
}

void WindowItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (getLocked() || getEnableBkg()) {
        // Such a window can still have its button pressed, but m_bPressed stays false, so no drag
        // begins.
        m_buttonArmed = event->button() == Qt::LeftButton;
        Programming::IWindowItem::mousePressEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        m_pressScenePos = event->scenePos();
        m_buttonArmed = true;
        // The zone at the press decides between a move and a resize, whatever the last
        // hover left: the scene refreshes the hover before a press only while no item
        // holds the mouse grab, and a double click's second press comes without it.
        if (!overButton(event->pos()))
            changeCursor(qRoundUp(event->pos()));
    }
    if (anyPosition()) {
        updateValidReginPoly();
        update();
    }
    clearAlignLines();
    Programming::IWindowItem::mousePressEvent(event);
}

void WindowItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (getLocked() || getEnableBkg())
        return;
    if (event->button() == Qt::RightButton) {
        Programming::IWindowItem::mouseMoveEvent(event);
        return;
    }
    // A button acts only when pressed and released on it without a move in between.
    m_buttonArmed = false;
    // resizeWidget comes before the clamping below, which then works with the new size.
    if (m_bPressed && !isByPass())
        resizeWidget(m_resizeZone, event->scenePos());
    // In a resize the base handler is skipped, as it would move the window in addition. The flag
    // tells the release handler that something changed.
    if (m_resizeZone != 0)
        setMouseMove(true);
    else
        Programming::IWindowItem::mouseMoveEvent(event);
    // Puts the ordinary pixel-to-pixel icon back on the button.
    m_bPTPRefresh = false;
    const auto range = getWindowItemRange();
    int x = qRoundUp(pos().x()), y = qRoundUp(pos().y());
    x = x < range.first.left() ? range.first.left() : (x > range.second.left() ? range.second.left() : x);
    y = y < range.first.top() ? range.first.top() : (y > range.second.top() ? range.second.top() : y);
    setPos(x, y);
    if (isClone()) {
        // A clone moves itself: its main window keeps its x and shares only the top.
        if (m_mainWinItem) {
            m_mainWinItem->setPos(m_mainWinItem->x(), y);
            if (WindowModel *model = m_mainWinItem->windowModel())
                model->setPos(m_mainWinItem->scenePos());
            keepCloneStartX(int(x + hostX()));
            emit signal_itemRectfChanged(this);
        }
    } else {
        // The model takes the place on the canvas, not the one relative to the parent;
        // propertyChanged maps it back.
        if (WindowModel *model = windowModel())
            model->setPos(scenePos());
        emit signal_CloneWindowRectChanged(this, false);
    }
    if (anyPosition()) {
        updateValidReginPoly();
        update();
    }
    // Guides appear only while the left button alone is held, and after clamping, so they match
    // the place the window really has.
    if (event->buttons() == Qt::LeftButton) {
        alignOtherItems();
        drawAlignLines();
    }
}

void WindowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        Programming::IWindowItem::mouseReleaseEvent(event);
        m_bPressed = false;
        return;
    }
    clearAlignLines();
    const bool armed = m_buttonArmed && event->button() == Qt::LeftButton;
    // Read and cleared together, so one press can trigger at most one button.
    m_buttonArmed = false;
    // On a locked window the unlock button is the only thing a release can trigger.
    if (getLocked()) {
        Programming::IWindowItem::mouseReleaseEvent(event);
        if (armed && m_bLockHover && lockWindowRect().contains(event->pos()))
            slot_lockItem();
        m_bPressed = false;
        return;
    }
    // Cleared ahead of the button actions because setSize reports no change while it is set.
    m_bPressed = false;
    m_pressScenePos = QPointF(0, 0);
    // Read before the base handler runs, so the clone's move is still known whatever that handler
    // does with the flag.
    const bool moved = getMouseMove();
    Programming::IWindowItem::mouseReleaseEvent(event);
    if (moved && isClone() && m_mainWinItem) {
        // The clone's new place goes to the devices through its main window.
        WindowItem *main = m_mainWinItem.data();
        emit main->signal_CloneWindowRectChanged(main, true);
        emit main->signal_itemRectfChanged(main);
    }
    const QPointF at = event->pos();
    // A button fires if the press was not followed by a move, the last hover was on it and the
    // release is inside it. The chain stands last, so nothing touches the item after closeSelf.
    if (armed && m_bCloseHover && closeWindowRect().contains(at))
        closeSelf();
    else if (armed && m_bLockHover && lockWindowRect().contains(at))
        slot_lockItem();
    else if (armed && m_bCellMaxHover && maxWindowRect().contains(at))
        slot_onCellMaxItem();
    else if (armed && m_bFullScreenHover && fullScreenRect().contains(at))
        slot_onMaxItem();
    else if (armed && m_bPtpHover && ptpMaxWindowRect().contains(at))
        slot_onPTPMaxItem();
    else if (anyPosition()) {
        updateValidReginPoly();
        update();
    }
}

void WindowItem::keyPressEvent(QKeyEvent *event)
{
    Programming::IWindowItem::keyPressEvent(event);
    if (getLocked() || getEnableBkg())
        return;
    // Copies the window whatever modifier keys are held.
    if (event->key() == Qt::Key_C) {
        emit signal_copyWindow(this);
        if (anyPosition())
            updateValidReginPoly();
        update();
        return;
    }
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return;
    }
    // Shift turns the arrows into resizing by one unit; the left and top edges stay where they
    // are.
    if (event->modifiers() & Qt::ShiftModifier) {
        const double x = pos().x(), y = pos().y();
        QSizeF size(getwidth() + dx, getheight() + dy);
        // Growth stops exactly at the limit: at x 100 with a limit of 1920, a width of 1819 goes
        // to 1820, and further presses keep it there.
        if ((dx > 0 && size.width() >= getTotalWidth() - x) || (dy > 0 && size.height() >= getTotalHeight() - y)) {
            setSize(dx > 0 ? QSizeF(getTotalWidth() - x, size.height()) : QSizeF(size.width(), getTotalHeight() - y), true);
            return;
        }
        // A step that would leave either side below 64 is dropped, before the range in setSize is
        // asked.
        if (size.width() < 64 || size.height() < 64)
            return;
        setSize(size, true);
    } else {
        const auto range = getWindowItemRange();
        double x = pos().x(), y = pos().y();
        // Both axes are brought back within the canvas, the one not moved as well.
        if (range.first.left() >= x + dx)
            x = range.first.left();
        else if (x + getwidth() + dx >= getTotalWidth())
            x = getTotalWidth() - getwidth();
        else
            x = x + dx;
        setPos(x, pos().y());
        if (range.first.top() >= y + dy)
            y = range.first.top();
        else if (y + getheight() + dy >= getTotalHeight())
            y = getTotalHeight() - getheight();
        else
            y = y + dy;
        setPos(x, y);
        update();
        // The main window takes over top and size and reports them. The second signal is sent only
        // if the clone's x changed, so a step up or down sends the first alone.
        if (isClone() && m_mainWinItem) {
            WindowItem *main = m_mainWinItem.data();
            main->setPos(main->x(), y);
            main->setWidth(getwidth());
            main->setHeight(getheight());
            emit main->signal_itemRectfChanged(main);
            WindowModel *model = !main->isClone() ? main->windowModel() : nullptr;
            if (model && model->getCloneStartX() != int(x + hostX())) {
                model->setCloneStartX(int(x + hostX()));
                emit main->signal_CloneWindowRectChanged(main, true);
            }
        }
        emit signal_itemRectfChanged(this);
    }
    if (anyPosition())
        updateValidReginPoly();
    update();
}

void WindowItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    // A locked window cannot be resized, so its zone and cursor are left alone.
    if (!getLocked())
        changeCursor(qRoundUp(event->pos()));
    Programming::IWindowItem::hoverEnterEvent(event);
}

void WindowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    setToolTip(QString());
    if (!getLocked())
        changeCursor(qRoundUp(event->pos()));
    Programming::IWindowItem::hoverLeaveEvent(event);
}

void WindowItem::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    if (isByPass()) {
        setCursor(Qt::ArrowCursor);
        update();
        return;
    }
    setToolTip(QString());
    Programming::IWindowItem::hoverMoveEvent(event);
    const QPointF p = event->pos();
    // Only the lock flag is kept up to date here, because a locked window draws and accepts no
    // other button.
    if (getLocked()) {
        m_bLockHover = lockWindowRect().contains(p);
        if (m_bLockHover)
            setToolTip(QCoreApplication::translate("WindowWidgetTranslate", "Unlock"));
        setCursor(Qt::ArrowCursor);
        update();
        return;
    }
    m_bCloseHover = closeWindowRect().contains(p);
    if (m_bCloseHover) {
        setCursor(Qt::ArrowCursor);
        setToolTip(QCoreApplication::translate("WindowWidgetTranslate", "Close"));
    }
    // The lock rectangle can be empty for lack of room, and then the button must not react.
    const QRectF lock = lockWindowRect();
    m_bLockHover = !lock.isEmpty() && lock.contains(p);
    if (m_bLockHover) {
        setCursor(Qt::ArrowCursor);
        setToolTip(QCoreApplication::translate("WindowWidgetTranslate", "Lock"));
    }
    m_bCellMaxHover = maxWindowRect().contains(p);
    m_bFullScreenHover = fullScreenRect().contains(p);
    m_bPtpHover = ptpMaxWindowRect().contains(p);
    if (m_bCellMaxHover)
        setToolTip(QCoreApplication::translate("WindowWidgetTranslate", "Fill Mosaic Area"));
    if (m_bFullScreenHover)
        setToolTip(QCoreApplication::translate("WindowWidgetTranslate", "Full Screen"));
    if (m_bPtpHover)
        setToolTip(QCoreApplication::translate("WindowWidgetTranslate", "Pixel to Pixel"));
    if (m_bCellMaxHover || m_bFullScreenHover || m_bPtpHover)
        setCursor(Qt::ArrowCursor);
    // The zone is worked out only away from the buttons; otherwise a resize cursor would replace
    // the arrow on a button that lies near an edge.
    if (!m_bCloseHover && !m_bLockHover && !m_bCellMaxHover && !m_bFullScreenHover && !m_bPtpHover)
        changeCursor(qRoundUp(event->pos()));
    update();
}

// Asks for the lock to be toggled and does not change it here. There is no test for a locked
// window, because this is also the way to unlock one. A clone sends its main window, as the record
// is there.
void WindowItem::slot_lockItem()
{
    if (!isClone())
        emit signal_lockItem(this);
    else if (m_mainWinItem)
        emit m_mainWinItem->signal_lockItem(m_mainWinItem.data());
}

void WindowItem::slot_closeItem()
{
    if (!getLocked())
        closeSelf();
}

// A clone is closed through its main window, which takes the clone off the devices too;
// a clone that lost its main window is closed like any window.
void WindowItem::closeSelf()
{
    if (isClone() && m_mainWinItem)
        m_mainWinItem->setCloneWindowType(3);
    else
        emit signal_closeItem(this);
}

void WindowItem::slot_onCellMaxItem()
{
    if (getLocked())
        return;
    // The overlapping items go along with the signal unfiltered, windows as well as devices, so
    // the receiver has to pick the ones it needs. With none, nothing is sent.
    const QList<QGraphicsItem *> items = collidingItems();
    if (!items.isEmpty())
        emit signal_onCellMaxItem(this, items);
}

void WindowItem::slot_onMaxItem()
{
    if (getLocked())
        return;
    const QList<QGraphicsItem *> items = collidingItems();
    if (!items.isEmpty())
        emit signal_onMaxItem(this, items);
}

void WindowItem::slot_onPTPMaxItem()
{
    if (!getLocked())
        emit signal_onPTPMaxItem(this);
}

QString WindowItem::getWindowTitle() const
{
    QString kind;
    if (m_windowType == WINDOW_COPY)
        kind = QCoreApplication::translate("WindowItem", "Copy");
    else if (m_windowType == WINDOW_MIRROR)
        kind = QCoreApplication::translate("WindowItem", "Mirror");
    // Window number 2 of a copy reads "L3 Copy"; a window that is neither copy nor mirror has an
    // empty last part.
    return QStringLiteral("L") + QStringLiteral("%1 %2").arg(getWindowIndex() + 1).arg(kind);
}

QString WindowItem::getSignalShowName() const
{
    WindowModel *model = windowModel();
    return QStringLiteral("%1").arg(model ? model->getStrSignalName() : getText());
}

// Depends on number and lock alone, so a window keeps its colour when its source changes, and
// numbers one group apart share one.
QColor WindowItem::bodyColor() const
{
    return m_colorData.fillColor(getWindowIndex(), getLocked());
}

QColor WindowItem::titleColor() const
{
    return m_colorData.titleColor(getWindowIndex(), getLocked());
}

// Draws from the bottom up: body or shape, outer border, lock picture, frame, title, source name,
// inner border, buttons, and last the shading. It also sets m_itemScale, which places the title
// buttons for the mouse handlers.
void WindowItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    const double m = getIsItemInGroup() ? getScaledRatio() : painter->worldTransform().m11();
    const double threshold = getUDiskSignal() ? 52 : 26;
    // Keeps the title bar the same size on screen when zoomed out: at 0.25 a window 400 high takes
    // up 100 pixels, so the scale is 4 and the bar 104 units, or 26 pixels. Results below 1 are
    // raised to 1 before the title is drawn.
    m_itemScale = getheight() * m < threshold ? painter->worldTransform().m11() : (m < 1 ? 1 / m : 0.5);
    const double w = getwidth(), h = getheight();
    const int W = int(w), H = int(h);
    const bool shaped = bool(m_shapeRenderer);

    if (shaped) {
        paintShapedBody(painter, w, h);
    } else {
        m_bRebuildShapeImage = false;
        if (!m_shapeImage.isNull()) // a clone shows the picture its main window made
            painter->drawImage(QRectF(0, 0, w, h), m_shapeImage);
        else
            painter->fillRect(QRectF(0, 0, w, h), QBrush(bodyColor(), Qt::SolidPattern));
    }

    if (!shaped && getBorderSwitch() && getIsOutBorder()) {
        const int b = getBorderWidth();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(getBorderColor(), Qt::SolidPattern));
        // The four bars lie wholly outside the window and overlap at the corners. The corners of a
        // QRect are inclusive, hence the -1: with a border of 10 and a width of 100 the top bar
        // runs from -10 to 109.
        painter->drawRect(QRect(QPoint(-b, -b), QPoint(int(w + b - 1), -1)));
        painter->drawRect(QRect(QPoint(-b, H), QPoint(int(w + b - 1), int(h + b - 1))));
        painter->drawRect(QRect(QPoint(-b, -b), QPoint(-1, int(h + b - 1))));
        painter->drawRect(QRect(QPoint(W, -b), QPoint(int(w + b - 1), int(h + b - 1))));
    }

    if (getLocked()) {
        // The lock picture keeps its 85 : 64 aspect, centred.
        double pw = 0, ph = 0;
        // Compares the aspects without dividing. At 200 by 64 the height is the limit, so the
        // picture is 62 high and about 82 wide; at 300 by 300 the width is, giving 298 by about
        // 224.
        if (64.0 * W > 85.0 * H) {
            ph = H - 2;
            pw = (H - 2) * 85.0 / 64.0;
        } else {
            pw = W - 2;
            ph = (W - 2) / 85.0 * 64.0;
        }
        QSvgRenderer lock(QStringLiteral(":/window/lockground"));
        lock.render(painter, QRectF((W - 1) / 2 - pw / 2, (H - 1) / 2 - ph / 2, pw, ph));
    }

    const bool hovered = option->state & QStyle::State_MouseOver;
    const bool selected = option->state & QStyle::State_Selected;
    QPen frame = painter->pen();
    frame.setStyle(Qt::SolidLine);
    frame.setColor(QColor(95, 95, 95));
    painter->setBrush(Qt::NoBrush);
    // A hovered or selected window gets the thick frame, shaped or not; at rest a shaped one gets
    // none, as a rectangle would give away its bounds.
    if (hovered || selected) {
        frame.setWidth(3);
        painter->setPen(frame);
        painter->drawRect(QRect(QPoint(0, 0), QPoint(W - 1, H - 1)));
    } else if (!shaped) {
        frame.setWidth(1);
        painter->setPen(frame);
        painter->drawRect(QRect(QPoint(0, 0), QPoint(W - 1, H - 1)));
    }

    if (!shaped && selected) {
        painter->setPen(QPen(QColor(28, 28, 31), 4, Qt::SolidLine));
        // Brackets sit 4 units outside the corners, each a fifth of the shorter side long: at 200
        // by 100 they are 20 long, and the right and bottom ones start at 204 and 104.
        const int c = int(qMin(w, h) / 5);
        const int R = int(w + 8) - 4, B = int(h + 8) - 4;
        painter->drawLine(-4, -4, -4, c - 4);
        painter->drawLine(-4, -4, c - 4, -4);
        painter->drawLine(R, -4, R - c, -4);
        painter->drawLine(R, -4, R, c - 4);
        painter->drawLine(-4, B, -4, B - c);
        painter->drawLine(-4, B, c - 4, B);
        painter->drawLine(R, B, R, B - c);
        painter->drawLine(R, B, R - c, B);
    }

    // A shaped window shows only its shape until the pointer is over it.
    if (shaped && !hovered)
        return;

    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(titleColor(), Qt::SolidPattern));
    if (m_itemScale < 1)
        m_itemScale = 1;
    const double s = m_itemScale;
    painter->drawRect(QRect(QPoint(0, 0), QPoint(W - 1, int(kTitleHeight * s) - 1)));
    QFont font(getFontFamily());
    // Point sizes have to be above 0 in Qt, hence the lower limit.
    font.setPointSize(qMax(1, int(16 * s)));
    painter->setFont(font);
    painter->setPen(Qt::black);
    if (w >= 180)
        painter->drawText(QRectF(0, 0, w - 1, kTitleHeight * s - 1), Qt::AlignLeft | Qt::AlignVCenter, getWindowTitle());

    const QString name = getSignalShowName();
    QFontMetrics metrics(painter->font());
    const int f = metrics.height();
    const double below = h - (getUDiskSignal() ? 52 : kTitleHeight) * s;
    // The name is left out unless a line of text and 10 more units fit below the title bar, so it
    // does not run out of a flat window.
    if (f + 10 <= below) {
        painter->setPen(Qt::black);
        const int tw = metrics.horizontalAdvance(name);
        QString shown = name;
        if (tw > w - 2)
            shown = metrics.elidedText(name, Qt::ElideRight, int(w - 2));
        // Centres the name but keeps 2 units on the left: at width 300 a name 100 wide starts at
        // 100, and one cut to the full width starts at 2.
        const int d = qMax(2, int(w / 2 - tw / 2));
        painter->drawText(QRectF(d, kTitleHeight * s + h / 2 - f - 2, (w - 2) - d, f + 1), shown);
    }

    if (!shaped && getBorderSwitch() && !getIsOutBorder()) {
        const int ib = getInBorderWidth();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(getInBorderColor(), Qt::SolidPattern));
        // These bars meet without overlapping: the top has the full width, the left runs from
        // below it to the bottom, the bottom starts beside the left, and the right fills what
        // remains. They are painted after the title bar and cover its edge.
        painter->drawRect(QRect(QPoint(0, 0), QPoint(W - 1, ib - 1)));
        painter->drawRect(QRect(QPoint(0, ib), QPoint(ib - 1, H - 1)));
        painter->drawRect(QRect(QPoint(ib, H - ib), QPoint(W - 1, H - 1)));
        painter->drawRect(QRect(QPoint(W - ib, ib), QPoint(W - 1, H - ib - 1)));
    }

    if (hovered)
        drawTitleIcon(painter);
    // The part that no device holding the window shows (off every device, or over a group
    // member that holds none of it) is shaded whether or not the pointer is over it.
    updateValidReginPoly();
    if (!m_validRegionPolygon.isEmpty()) {
        // Painted last, so the shading also lies over the title bar and the buttons.
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(QColor(205, 204, 204, 200), Qt::SolidPattern));
        painter->drawPolygon(m_validRegionPolygon, Qt::OddEvenFill);
    }
}

// Draws the same rectangles that the mouse handlers test, so what is seen is what reacts; an empty
// one is skipped. The square under the pointer is darker while a button of the mouse is held.
void WindowItem::drawTitleIcon(QPainter *painter)
{
    painter->setPen(QPen(QColor(105, 105, 105), 1));
    if (isByPass())
        return;
    const QColor fill = m_bPressed ? QColor(55, 55, 55) : QColor(80, 80, 80);
    // A button's square is filled (and outlined) only while the pointer is on it.
    const auto button = [&](const QRectF &r, bool hover, const QString &icon) {
        if (hover) {
            painter->setBrush(QBrush(fill, Qt::SolidPattern));
            painter->drawRect(r);
        }
        painter->drawPixmap(QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())),
                            windowIcon(icon));
    };
    if (getLocked()) {
        button(lockWindowRect(), m_bLockHover, QStringLiteral(":/window/unlock"));
        return;
    }
    button(closeWindowRect(), m_bCloseHover, QStringLiteral(":/window/close"));
    const QRectF lock = lockWindowRect();
    // With a clone the maximise buttons have empty rectangles, so close and lock are all there is
    // to draw.
    if (hasCloneRecord()) {
        if (!lock.isEmpty())
            button(lock, m_bLockHover, QStringLiteral(":/window/lock"));
        return;
    }
    const QRectF cell = maxWindowRect(), full = fullScreenRect(), ptp = ptpMaxWindowRect();
    if (!cell.isEmpty())
        button(cell, m_bCellMaxHover, QStringLiteral(":/window/cellmax"));
    if (!full.isEmpty())
        button(full, m_bFullScreenHover,
               m_bFullScreenRefresh ? QStringLiteral(":/window/newfullscreen") : QStringLiteral(":/window/fullscreen"));
    if (!lock.isEmpty())
        button(lock, m_bLockHover, QStringLiteral(":/window/lock"));
    if (!ptp.isEmpty())
        button(ptp, m_bPtpHover, m_bPTPRefresh ? QStringLiteral(":/window/newptpmax") : QStringLiteral(":/window/ptpmax"));
}

// Fills the window's rectangle and leaves the painter with no pen and this brush, so a caller has
// to set its own again afterwards.
void WindowItem::drawBackground(QPainter *painter, QColor &colour)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(colour, Qt::SolidPattern));
    painter->drawRect(QRect(QPoint(0, 0), QPoint(int(getwidth()) - 1, int(getheight()) - 1)));
}

QString WindowItem::getFontFamily()
{
    return IConfigure::getFontFamily();
}

// The window's shape at full size, uncached, in an unset colour.
void WindowItem::drawShape(QPainter *painter, const QStyleOptionGraphicsItem *)
{
    if (!m_shapeRenderer)
        return;
    const QSize size{int(getwidth()), int(getheight())};
    // An image without width or height could not be painted on.
    if (size.width() < 1 || size.height() < 1)
        return;
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is cut, since the image must not be
        // changed while a painter is still active on it.
        QPainter fill(&image);
        QColor unset;
        drawBackground(&fill, unset);
    }
    cutToShape(image, -1);
    painter->drawImage(QRectF(0, 0, getwidth(), getheight()), image);
}
