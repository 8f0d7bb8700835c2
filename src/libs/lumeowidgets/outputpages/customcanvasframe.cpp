/*
 * Paints the screens of an output or input canvas and lets the user reassign the DVI input of a
 * screen. setMenu() loads up to four reusable actions from the selected device, and the buttons
 * share the one menu that holds them. Pressing a button records its index; choosing an action
 * writes that input into the entry at this index and emits the whole list. Painting also places,
 * labels or hides the buttons, so a repaint is what makes a new choice visible.
 */
#include "customcanvasframe.h"

#include <devicebookmodel.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFrame>

namespace {

// Gives the first device of the current selection. On false the argument is left untouched, so
// callers must stop there.
bool selectedDevice(StateModel::DeviceBaseInfo &device)
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (!book)
        return false;
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return false;
    device = devices.first();
    return true;
}

QFont canvasFont(int points)
{
    QFont font(QStringLiteral("Arial"), points);
    font.setBold(true);
    font.setCapitalization(QFont::SmallCaps);
    return font;
}

QPen greyPen()
{
    return QPen(QColor(0x53, 0x53, 0x53), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

} // namespace

CustomCanvasFrame::CustomCanvasFrame(QWidget *parent)
    : QFrame(parent)
{
    qRegisterMetaType<CustomCanvasFrame::Identification>("CustomCanvasFrame::Identification");
    setObjectName(QStringLiteral("CustomCanvasFrame"));
    setProperty("isLumeo", true);
    setProperty("isCustomCanvasFrame", true);
    resize(25, 23);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setStyleSheet(QString());
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setWindowTitle(tr("Frame"));

    for (auto &button : m_buttons) {
        button = new QPushButton(this);
        button->setProperty("isLumeo", true);
        button->setProperty("isDVISelect", true);
        button->hide();
        // Uses pressed, not clicked: a button with a menu opens it on the press, and the index has
        // to be known before an action is chosen.
        connect(button, &QPushButton::pressed, this, &CustomCanvasFrame::slot_SelectBtn);
    }
    m_menu = new QMenu(this);
    m_menu->setProperty("isLumeo", true);
    m_menu->setProperty("isDVIMenu", true);
    for (auto &action : m_actions) {
        // Without a parent the actions survive m_menu->clear(), which deletes actions the menu
        // owns. The destructor has to delete them for the same reason.
        action = new QAction(nullptr);
        // Once per action, so a rebuilt menu never runs the slot twice.
        connect(action, &QAction::triggered, this, &CustomCanvasFrame::slot_SelectDVI);
    }
}

CustomCanvasFrame::~CustomCanvasFrame()
{
    for (QAction *action : m_actions)
        delete action;
}

QPushButton *CustomCanvasFrame::selectButton(int index) const
{
    return index >= 0 && index < int(m_buttons.size()) ? m_buttons[size_t(index)] : nullptr;
}

// Keeps the pointers without taking ownership, so the screens must outlive their use in painting.
// On an input canvas with 1 to 4 screens the first n buttons are shown: 2 screens show buttons 0
// and 1 and hide 2 and 3. Other counts leave the visibility as it was.
void CustomCanvasFrame::setScreenInfoList(const QList<ScreenInfo *> &list)
{
    m_screenInfoList = list;
    const int n = list.size();
    if (m_outputOrInput == CANVAS_INPUT && n >= 1 && n <= 4)
        for (int i = 0; i < 4; ++i)
            m_buttons[size_t(i)]->setVisible(i < n);
    for (QPushButton *button : m_buttons)
        button->setMenu(m_menu);
}

void CustomCanvasFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (m_outputOrInput == CANVAS_OUTPUT)
        paintOutput(painter);
    else if (m_outputOrInput == CANVAS_INPUT)
        paintInput(painter);
}

void CustomCanvasFrame::paintOutput(QPainter &painter)
{
    painter.setPen(greyPen());
    if (m_outputModel != 0 && m_outputModel != 1)
        return;
    const double s = m_scale;
    // In model 1 the label advances by two while the big number counts by one: three large screens
    // read DDVI1, DDVI3 and DDVI5 around the numbers 1, 2 and 3.
    int dualLabel = 1;
    for (int i = 0; i < m_screenInfoList.size(); ++i) {
        const ScreenInfo *info = m_screenInfoList.at(i);
        QFont font = canvasFont(10);
        painter.setFont(font);
        painter.drawRect(int(info->x * s), int(info->y * s), int(info->width * s), int(info->height * s));
        // Both scaled sides must exceed 25 pixels for text to be drawn. A screen 50 wide at scale
        // 0.5 is exactly 25 and gets the outline alone.
        if (!(info->width * s > 25 && info->height * s > 25))
            continue;
        QString label;
        if (m_outputModel == 0) {
            label = QStringLiteral("DVI") + QString::number(i + 1);
        } else {
            label = QStringLiteral("DDVI") + QString::number(dualLabel);
            dualLabel += 2;
        }
        painter.drawText(int(info->x * s + 10), int(info->y * s + 18), label);
        // A pixel size replaces the point size. The font is created afresh for each screen, so the
        // next label starts small again.
        font.setPixelSize(24);
        painter.setFont(font);
        painter.drawText(int(info->width * s * 0.5 + info->x * s - 3), int(info->height * s * 0.5 + info->y * s + 5),
                         QString::number(i + 1));
    }
}

void CustomCanvasFrame::paintInput(QPainter &painter)
{
    painter.setPen(greyPen());
    StateModel::DeviceBaseInfo device;
    if (!selectedDevice(device))
        return;
    // No null check is needed here, because selectedDevice() returns true only when the book
    // exists.
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    const bool buttonMode = book->isProtocol2_3(device) || book->isDeviceWF32L(device);
    const double s = m_scale;
    for (int i = 0; i < m_screenInfoList.size(); ++i) {
        const ScreenInfo *info = m_screenInfoList.at(i);
        QFont font = canvasFont(8);
        painter.setFont(font);
        QRect r(int(info->x * s), int(info->y * s), int(info->width * s), int(info->height * s));
        // Each cell gets a minimum place and a minimum size of 62 by 22, so small scales do not
        // pile cells up. With column 2, x 960, width 480 and scale 0.1, the cell spans 96 to 143.
        // Its left edge moves to 124, which leaves 20 pixels, so the right edge becomes 185.
        // Column 3 starts no further left than 186.
        if (r.left() < info->columnIndex * 62)
            r.setLeft(info->columnIndex * 62);
        if (r.top() < info->rowIndex * 22)
            r.setTop(info->rowIndex * 22);
        if (r.width() < 62)
            r.setRight(r.left() + 61);
        if (r.height() < 22)
            r.setBottom(r.top() + 21);
        // Set again for each screen, since the text of the previous one may have left the green
        // pen active.
        painter.setPen(greyPen());
        painter.drawRect(r);
        if (buttonMode) {
            // There are four buttons, so further screens get their outline only.
            if (i >= 4)
                continue;
            QPushButton *button = m_buttons[size_t(i)];
            QString text = QStringLiteral("DVI") + QString::number(i + 1);
            // Names are matched to screens by position, which holds only when both lists have the
            // same length. Dashes are dropped, so "DVI-1" shows as "DVI1"; an empty name keeps the
            // numbered default.
            if (m_lstInputInfo.size() == m_screenInfoList.size()) {
                QString name = m_lstInputInfo.at(i).getInputInfo().getName();
                name.remove(QLatin1Char('-'));
                if (!name.isEmpty())
                    text = name;
            }
            // Only on change, so painting never schedules another paint.
            if (button->size() != QSize(42, 20))
                button->setFixedSize(42, 20);
            // Aligns the 42 by 20 button with the lower right of the cell. QRect edges are
            // inclusive: a 62 by 22 cell at the origin has right 61 and bottom 21, which puts the
            // button at (20, 0).
            const QPoint at(r.right() - 41, r.bottom() - 21);
            if (button->pos() != at)
                button->move(at);
            if (button->text() != text)
                button->setText(text);
            continue;
        }
        // setScreenInfoList() shows buttons without looking at the device, so they are hidden here
        // for devices that do not use them.
        for (QPushButton *button : m_buttons)
            if (!button->isHidden())
                button->hide();
        painter.setPen(QPen(QColor(0, 0xFF, 0), 1, Qt::SolidLine));
        if (m_isMixInputCombine) {
            if (i < m_lstInputInfo.size())
                painter.drawText(r.left() + 3, r.top() + 13, m_lstInputInfo.at(i).getInputInfo().getName());
        } else {
            painter.drawText(r.left() + 3, r.top() + 11, QStringLiteral("DVI") + QString::number(i + 1));
        }
        font.setPixelSize(22);
        painter.setFont(font);
        painter.drawText(r.left() - 3 + r.width() / 2, r.top() + 7 + r.height() / 2, QString::number(i + 1));
    }
}

// Reads m_inputModel, so the model has to be set first. The menu is emptied before the lookups, so
// a failed lookup leaves it empty rather than showing another device's inputs.
void CustomCanvasFrame::setMenu()
{
    m_menu->clear();
    StateModel::DeviceBaseInfo device;
    if (!selectedDevice(device))
        return;
    StateModel::DeviceControlData *data = StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(device);
    if (!data)
        return;
    QList<StateModel::InputPropertyData> records;
    data->getInputResolution(records);
    QList<StateModel::InputInfo> inputs;
    for (const StateModel::InputPropertyData &record : qAsConst(records)) {
        const StateModel::InputInfo input = record.getInputInfo();
        if (input.inputType() == 0 || input.inputType() == 5)
            inputs << input;
    }
    if (m_inputModel == INPUT_MODEL_SINGLE && inputs.size() >= 4) {
        for (int i = 0; i < 4; ++i) {
            inputs[i].setInputSourceType(EInputSourceType(0));
            inputs[i].setName(QStringLiteral("DVI") + QString::number(i + 1));
        }
    } else if (m_inputModel == INPUT_MODEL_DUAL && inputs.size() >= 4) {
        // The dual model offers positions 0 and 2, hence the names DVI1 and DVI3. Positions 1 and
        // 3 are not offered.
        inputs[0].setInputSourceType(EInputSourceType(5));
        inputs[0].setName(QStringLiteral("DVI1"));
        inputs[2].setInputSourceType(EInputSourceType(5));
        inputs[2].setName(QStringLiteral("DVI3"));
    }
    QList<StateModel::InputInfo> offered;
    if (m_inputModel == INPUT_MODEL_DUAL) {
        if (inputs.size() >= 3)
            offered = {inputs.at(0), inputs.at(2)};
    } else if (inputs.size() >= 4) {
        offered = inputs.mid(0, 4);
    }
    for (int i = 0; i < offered.size(); ++i) {
        const StateModel::InputInfo &input = offered.at(i);
        Identification id;
        id.type = input.getInputSourceType();
        id.number = input.getInputSourceNo();
        id.groupNo = input.getGroupNo();
        id.name = input.getName();
        // At most four inputs are offered, so the index fits the action array.
        QAction *action = m_actions[size_t(i)];
        action->setText(input.getName());
        action->setData(QVariant::fromValue(id));
        m_menu->addAction(action);
    }
}

void CustomCanvasFrame::slot_SelectBtn()
{
    for (int i = 0; i < int(m_buttons.size()); ++i)
        if (sender() == m_buttons[size_t(i)]) {
            m_selectIndex = i;
            return;
        }
}

void CustomCanvasFrame::slot_SelectDVI(bool)
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    const Identification id = action->data().value<Identification>();
    // The index may lie past the end of a short list. In that case no entry changes, but the list
    // is still emitted.
    if (m_selectIndex >= 0 && m_selectIndex < m_lstInputInfo.size()) {
        StateModel::OutputInfo &entry = m_lstInputInfo[m_selectIndex];
        StateModel::InputInfo input = entry.getInputInfo();
        input.setGroupNo(id.groupNo);
        input.setInputSourceNo(id.number);
        input.setInputSourceType(id.type);
        input.setName(id.name);
        entry.setInputInfo(input);
    }
    emit signal_setDVIInfoList(m_lstInputInfo);
    update();
}
