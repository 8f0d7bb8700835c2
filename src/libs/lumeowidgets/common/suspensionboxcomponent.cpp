/*
 * Shows the same choices twice, as buttons in a row and as copies in a pop-up grid, and keeps both
 * in step by list index. initControls has to run first: without the row, ensurePopUp makes
 * nothing. addButtonList fills the row and records what each copy needs; ensurePopUp turns the
 * records into buttons, and from then on a non-null m_grid sends the other methods to m_popChoices
 * instead of m_pendingChoices. Hovering the box shows the drop tab, and a short timer hides it
 * again unless the tab has the mouse.
 */
#include "suspensionboxcomponent.h"

#include <QVariant>

#include "ctooldesksetbutton.h"
#include "newbuttongroupex.h"
#include "popupwindow.h"
#include "shapewidgetcontent.h"
#include "suspensiondropwidget.h"
#include "widgetcontent.h"

#include <QTimer>

SuspensionBoxComponent::SuspensionBoxComponent(QWidget *parent)
    : QFrame(parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

// The copies go before the QWidget base deletes the child widgets. A copy deleted first drops out
// of its parent, so it is not deleted a second time.
SuspensionBoxComponent::~SuspensionBoxComponent()
{
    qDeleteAll(m_popChoices);
}

void SuspensionBoxComponent::initControls(QSize size)
{
    m_hideTimer = new QTimer(this);
    m_hideTimer->setInterval(kHideDelayMs);
    connect(m_hideTimer, &QTimer::timeout, this, &SuspensionBoxComponent::slot_OnTimeout);

    m_row = new NewButtonGroupEx(this);
    m_row->resize(size);
    m_row->setMouseTracking(true);
    m_row->setObjectName(QStringLiteral("noneBorder"));
    connect(m_row, &NewButtonGroupEx::notifyShpeWidgetHide, this, &SuspensionBoxComponent::slot_OnNotifyShpeWidgetHide);
    connect(m_row, &NewButtonGroupEx::signal_addCabinetsClicked, this, &SuspensionBoxComponent::slot_OnAddCabietsClicked);
    connect(m_row, &NewButtonGroupEx::signal_addRowCabinetsClicked, this,
            &SuspensionBoxComponent::slot_addRowCabietsClicked);
    m_row->setAddRowCabincateBtnVisible(false);
    m_row->setAddBtnVisible(false);
    setFixedSize(m_row->size());

    m_dropTab = new SuspensionDropWidget(this);
    m_dropTab->setProperty("isLumeo", true);
    m_dropTab->setProperty("isdropDown", true);
    connect(m_dropTab, &SuspensionDropWidget::signal_OnButtonClicked, this,
            &SuspensionBoxComponent::slot_OnShowSuspensionBox);
    connect(m_dropTab, &SuspensionDropWidget::signal_OnMouseEnter, this,
            &SuspensionBoxComponent::slot_OnShowDropWidget);
    m_dropTab->hide();
}

// Makes the pop-up once; later calls return at once. With a factory set, its widget fills the
// pop-up and m_grid stays null, so records stay in m_pendingChoices. Otherwise the records become
// buttons and their list is emptied, which leaves each choice in just one of the two lists.
void SuspensionBoxComponent::ensurePopUp()
{
    if (m_popUp || !m_row)
        return;
    m_popUp = new PopUpWindow(this);
    m_popUp->setParentGeometry(this);
    if (m_makePopWidget) {
        QWidget *popWidget = m_makePopWidget();
        m_popUp->setScrollAreaSize(popWidget->minimumSize());
        m_popUp->setWidget(popWidget, true);
        connect(popWidget, &QObject::destroyed, m_popUp, &QWidget::hide);
        return;
    }
    m_grid = new ShapeWidgetContent(this);
    m_grid->setProperty("isLumeo", true);
    m_grid->setProperty("isPopWinBackground", true);
    if (m_popColumns)
        m_grid->setColumn(*m_popColumns);
    connect(m_grid, &ShapeWidgetContent::sigClickedIndex, this, &SuspensionBoxComponent::slot_OnItemClicked);
    for (const PopChoice &choice : qAsConst(m_pendingChoices))
        m_popChoices.append(makePopChoice(choice));
    m_pendingChoices.clear();
    m_grid->setLsWidget(m_popChoices);
    m_popUp->setWidget(m_grid, true);
}

void SuspensionBoxComponent::setTitleName(QString name)
{
    if (m_row)
        m_row->setTitleName(name);
}

void SuspensionBoxComponent::setIsShowAddButton(bool show)
{
    if (!m_row)
        return;
    m_row->setAddBtnVisible(show);
    // The connection is kept so that repeated calls with true do not emit
    // signal_OnAddButtonClicked twice per click.
    if (show && !m_addConnection)
        m_addConnection = connect(m_row, &NewButtonGroupEx::signal_addCabinetsClicked, this,
                                  &SuspensionBoxComponent::signal_OnAddButtonClicked);
}

void SuspensionBoxComponent::setPopBoxColumn(int columns)
{
    m_popColumns = columns;
    if (m_grid)
        m_grid->setColumn(columns);
}

void SuspensionBoxComponent::setPopWindowShow(bool show)
{
    if (show)
        ensurePopUp();
    if (m_popUp)
        m_popUp->setVisible(show);
}

// The row list is replaced but the copies are appended, so call removeAllWidget before filling
// again; otherwise index i no longer means the same choice in both.
void SuspensionBoxComponent::addButtonList(const QList<QWidget *> &choices)
{
    m_rowChoices = choices;
    m_rowContent = new WidgetContent(this);
    connect(m_rowContent, &WidgetContent::notifyShpeWidgetHide, this,
            &SuspensionBoxComponent::slot_OnNotifyShpeWidgetHide);
    connect(m_rowContent, &WidgetContent::signal_OnButtonClicke, this, &SuspensionBoxComponent::slot_OnItemClicked);
    m_rowContent->setLsWidget(m_rowChoices);
    if (m_row)
        m_row->addWidget(m_rowContent);
    addButtonListToSuspensionBox(m_rowChoices);
    if (m_grid) {
        m_grid->setLsWidget(m_popChoices);
        m_popUp->setWidget(m_grid, true);
    }
}

// Takes a snapshot, so later changes to a source do not reach its copy by themselves; checkOnly
// and updateEffectControlsLangue carry over the checked state and tool tips. Of the dynamic
// properties only the names are kept, and makePopChoice sets each to true.
void SuspensionBoxComponent::addButtonListToSuspensionBox(QList<QWidget *> choices)
{
    for (QWidget *source : qAsConst(choices)) {
        PopChoice choice;
        choice.properties = source->dynamicPropertyNames();
        choice.size = source->size();
        // Only desk buttons carry the rest; anything else is copied as far as it goes.
        if (auto *desk = qobject_cast<CToolDeskSetButton *>(source)) {
            choice.desk = true;
            choice.controlNo = desk->getControlNo();
            choice.icon = desk->icon();
            choice.iconSize = desk->iconSize();
        }
        choice.toolTip = source->toolTip();
        if (m_grid)
            m_popChoices.append(makePopChoice(choice));
        else
            m_pendingChoices.append(choice);
    }
}

CToolDeskSetButton *SuspensionBoxComponent::makePopChoice(const PopChoice &choice) const
{
    auto *copy = new CToolDeskSetButton(nullptr);
    for (const QByteArray &name : choice.properties)
        copy->setProperty(name.constData(), true);
    copy->setFixedSize(choice.size);
    if (choice.desk) {
        copy->setControlNo(choice.controlNo);
        copy->setIcon(choice.icon);
        copy->setIconSize(choice.iconSize);
    }
    copy->setToolTip(choice.toolTip);
    copy->setChecked(choice.checked);
    return copy;
}

int SuspensionBoxComponent::popCount() const
{
    return m_grid ? m_popChoices.size() : m_pendingChoices.size();
}

// The factory is read when the pop-up is first made, so a factory set after that has no effect.
void SuspensionBoxComponent::addButtionListAndPopWidget(QWidget *rowWidget, std::function<QWidget *()> makePopWidget)
{
    if (m_row) {
        m_row->addWidgetTrangle(rowWidget);
        m_row->setScrollBtnIsVisble(false);
    }
    m_makePopWidget = std::move(makePopWidget);
}

void SuspensionBoxComponent::removeAllWidget()
{
    if (m_rowContent)
        m_rowContent->removeAll();
    m_rowChoices.clear();
    qDeleteAll(m_popChoices);
    m_popChoices.clear();
    m_pendingChoices.clear();
    if (m_row)
        m_row->setScrollBtnIsVisble(false);
}

// Checks the desk button at index and unchecks the others in row, grid and records. With three
// choices and index 1 the states become false, true, false. An index that matches nothing, such as
// -1, clears every check; setButtonChecked filters out negative ones for callers that want no
// change. A state set in a record is applied when its copy is built.
void SuspensionBoxComponent::checkOnly(int index)
{
    for (int i = 0; i < m_rowChoices.size(); ++i)
        if (auto *choice = qobject_cast<CToolDeskSetButton *>(m_rowChoices.at(i)))
            choice->setChecked(i == index);
    for (int i = 0; i < m_popChoices.size(); ++i)
        if (auto *choice = qobject_cast<CToolDeskSetButton *>(m_popChoices.at(i)))
            choice->setChecked(i == index);
    for (int i = 0; i < m_pendingChoices.size(); ++i)
        m_pendingChoices[i].checked = i == index;
}

void SuspensionBoxComponent::setCheckedButton(int index)
{
    checkOnly(index);
}

void SuspensionBoxComponent::setButtonChecked(int index)
{
    if (index >= 0)
        checkOnly(index);
}

// Copies tool tips by position, and only if the counts match, as the loop indexes both lists
// without further checks.
void SuspensionBoxComponent::updateEffectControlsLangue(const QList<QWidget *> &source)
{
    if (source.isEmpty() || source.size() != popCount())
        return;
    for (int i = 0; i < source.size(); ++i) {
        if (m_grid)
            m_popChoices.at(i)->setToolTip(source.at(i)->toolTip());
        else
            m_pendingChoices[i].toolTip = source.at(i)->toolTip();
    }
}

// Row and grid clicks both arrive here. The control number is read from the record while there is
// no grid and from the copy afterwards; a record of a widget that is no desk button reports -1.
void SuspensionBoxComponent::slot_OnItemClicked(int iIndex)
{
    if (m_popUp)
        m_popUp->close();
    if (iIndex < 0)
        return;
    checkOnly(iIndex);
    if (!m_grid) {
        if (iIndex < m_pendingChoices.size())
            emit signal_itemClickedID(m_pendingChoices.at(iIndex).controlNo);
        return;
    }
    if (iIndex < m_popChoices.size())
        if (auto *choice = qobject_cast<CToolDeskSetButton *>(m_popChoices.at(iIndex)))
            emit signal_itemClickedID(choice->getControlNo());
}

void SuspensionBoxComponent::enterEvent(QEvent *event)
{
    if (m_showTab && m_dropTab) {
        // Changing the window flags hides a widget, so show() has to follow. As a real window the
        // tab can lie outside the box, and the Show event makes it place itself.
        m_dropTab->setWindowFlags(Qt::Window | SuspensionDropWidget::kHints);
        m_dropTab->show();
    }
    QFrame::enterEvent(event);
}

void SuspensionBoxComponent::leaveEvent(QEvent *event)
{
    // Hiding waits for the timer: when the mouse moves from the box onto the tab, the tab's enter
    // signal can set m_mouseOnTab first, and slot_OnTimeout then leaves the tab up.
    if (m_dropTab)
        m_hideTimer->start();
    QFrame::leaveEvent(event);
}

void SuspensionBoxComponent::slot_OnShowDropWidget(bool bIsEnterDrop)
{
    m_mouseOnTab = bIsEnterDrop;
}

void SuspensionBoxComponent::slot_OnTimeout()
{
    // The timer repeats by default, so it is stopped here to give one tick per start.
    if (m_hideTimer)
        m_hideTimer->stop();
    if (m_mouseOnTab || !m_dropTab)
        return;
    m_dropTab->hide();
    m_dropTab->setWindowFlags(Qt::SubWindow | SuspensionDropWidget::kHints);
    update();
}

void SuspensionBoxComponent::slot_OnShowSuspensionBox(bool)
{
    ensurePopUp();
    if (!m_popUp)
        return;
    m_popUp->show();
    if (!m_dropTab)
        return;
    m_dropTab->setWindowFlags(Qt::SubWindow | SuspensionDropWidget::kHints);
    m_dropTab->hide();
    // The tab was hidden by code, so the flag is cleared here; left true, it would keep
    // slot_OnTimeout from hiding the tab later.
    m_mouseOnTab = false;
}
