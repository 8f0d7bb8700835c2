/*
 * Builds a modal dialog in which AUX window rectangles are edited by dragging and by number.
 * iniUIdialog first makes three canvases, each with a scene, a view, zoom buttons, an output item
 * and an AUX item, then the editors below them, and the tabs last. The editors and switches are
 * shared between the tabs, so a tab change loads them from that tab's record. Typed numbers go
 * into the record and from there to the AUX item; a dragged rectangle travels the other way, into
 * the editor and the record. All edits stay in m_records, which callers read back through
 * records().
 */
#include "auxdialog.h"

#include "auxcustomitems.h"
#include "checkboxex.h"
#include "comboboxex.h"
#include "gatherwidget.h"
#include "titlebar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// QRect built from two points includes both corners, hence the - 1: a start of 80 and a width of
// 800 give a right edge of 879. slot_auxchangeRect does the reverse with + 1, so the two must
// change together.
QRect windowRect(const StateModel::TeleprompterInfo &r)
{
    return QRect(QPoint(r.getWindowStartX(), r.getWindowStartY()),
                 QPoint(r.getWindowStartX() + r.getWindowWidth() - 1, r.getWindowStartY() + r.getWindowHeight() - 1));
}

// Stands in for a tab without a record. Its corners are inclusive as in windowRect, so it is 800
// wide (80 to 879) and 600 high (80 to 679).
const QRect kDefaultRect(QPoint(80, 80), QPoint(879, 679));

QLabel *divider(QWidget *parent)
{
    auto *line = new QLabel(parent);
    line->setProperty("isLumeo", true);
    line->setProperty("isToolDeskTabDividingLine", true);
    line->setMinimumSize(2, 0);
    line->setMaximumSize(2, 16777215);
    return line;
}
} // namespace

auxDialog::auxDialog(QList<StateModel::TeleprompterInfo> records, QSize outputSize, QWidget *parent, QString title)
    : FramelessDialog(parent)
    , m_outputSize(outputSize)
    , m_records(records)
{
    setProperty("isLumeo", true);
    setProperty("isMainBackground", true);
    setObjectName(QStringLiteral("auxDialog"));
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;
    setDialogResizable(true);
    setDialogtMovable(true);
    m_titleBar->titleButton(4)->setToolTip(tr("close"));
    m_titleBar->setFixedHeight(30);
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/window/res/window/btn_close_hover@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);
    m_bottomWidget->hide();
    setHorizontalLineHeight(1);
    setAttribute(Qt::WA_ShowModal, true);
    setFocus(Qt::OtherFocusReason);
    setWindowTitle(title);
    // Reads m_outputSize and m_records, which the initializer list has already filled. It runs
    // before show(), so the first zoom fit is left to a timer.
    iniUIdialog();
    show();
}

auxDialog::~auxDialog()
{
    // Views go with the dialog first; the scenes have no parent.
    for (TabUi &t : m_tabsUi) {
        // The destructor body runs before the QWidget base deletes the children, so the views
        // still exist here. Each one is detached first, so that it does not point at a deleted
        // scene; deleting the scene then deletes the items in it.
        if (t.view)
            t.view->setScene(nullptr);
        delete t.scene;
        t.scene = nullptr;
    }
}

// Fills m_tabsUi[k] and returns a layout that has no owner until iniUIdialog sets it on a page.
// The widgets start with the dialog as parent and move to the page when that layout is set. k must
// be 0 to 2; a missing record is allowed and gives kDefaultRect.
QGridLayout *auxDialog::buildCanvas(int k)
{
    TabUi &t = m_tabsUi[size_t(k)];
    t.scene = new CustomScene;
    t.scene->setSceneRect(-1000, -1000, 10000, 10000);
    t.view = new CustomView(t.scene, this);
    auto *panel = new QWidget(this);
    panel->setFixedSize(51, 100);
    panel->setAttribute(Qt::WA_TranslucentBackground);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(10);
    t.zoomFit = new QPushButton(panel);
    t.zoomIn = new QPushButton(panel);
    t.zoomOut = new QPushButton(panel);
    for (QPushButton *b : {t.zoomFit, t.zoomIn, t.zoomOut}) {
        b->setFixedSize(30, 30);
        b->setProperty("isLumeo", true);
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addStretch();
        row->addWidget(b);
        row->addStretch();
        panelLayout->addLayout(row);
    }
    // A held button emits clicked again after 500 ms and then every 200 ms, so zooming continues
    // while it is pressed. Fitting gains nothing from repetition and is left out.
    for (QPushButton *b : {t.zoomIn, t.zoomOut}) {
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(500);
        b->setAutoRepeatInterval(200);
    }
    t.zoomIn->setProperty("isToolwidgetADzoomout", true);
    t.zoomOut->setProperty("isToolwidgetADzoomin", true);
    t.zoomFit->setProperty("isToolwidgetADautozoom", true);
    connect(t.zoomIn, &QPushButton::clicked, this, &auxDialog::slot_zoomIn);
    connect(t.zoomOut, &QPushButton::clicked, this, &auxDialog::slot_zoomOut);
    connect(t.zoomFit, &QPushButton::clicked, this, &auxDialog::slot_ZoomTofit);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(t.view, 0, 0);
    auto *floating = new QVBoxLayout;
    floating->setContentsMargins(0, 0, 13, 13);
    floating->setSpacing(0);
    floating->addWidget(panel, 0, Qt::AlignRight | Qt::AlignBottom);
    // The same cell as the view on purpose: the button panel lies over the canvas, in its lower
    // right corner, instead of taking space beside it.
    grid->addLayout(floating, 0, 0);

    auto *output = new OutCustomItem(nullptr);
    output->setRect(0, 0, m_outputSize.width(), m_outputSize.height());
    output->setPos(80, 80);
    t.scene->addItem(output);
    t.item = new AuxCustomItem(nullptr);
    connect(t.item, &AuxCustomItem::signal_auxchangeRect, this, &auxDialog::slot_auxchangeRect);
    t.item->setItermRect(m_records.size() > k ? windowRect(m_records.at(k)) : kDefaultRect);
    t.item->setAuxRect(QRectF(0, 0, m_outputSize.width(), m_outputSize.height()));
    // As a child the AUX item uses the output item's coordinates and moves with it. It also joins
    // the scene this way and is deleted along with its parent.
    t.item->setParentItem(output);
    return grid;
}

QGridLayout *auxDialog::intUiAUX1()
{
    return buildCanvas(1);
}

QGridLayout *auxDialog::intUiAUX2()
{
    return buildCanvas(2);
}

void auxDialog::iniUIdialog()
{
    setFixedSize(1150, 750);
    // All three canvases are made here, even if the third tab is not added later, because the tab
    // handler and the page loop below use the entries of m_tabsUi unchecked.
    std::array<QGridLayout *, 3> grids{{buildCanvas(0), intUiAUX1(), intUiAUX2()}};

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(0);
    auto *switches = new QVBoxLayout;
    switches->setContentsMargins(0, 0, 0, 0);
    switches->setSpacing(10);
    m_open = new CheckBoxEx(this);
    m_followPreset = new CheckBoxEx(this);
    m_open->setText(tr("openSwitch"));
    m_followPreset->setText(tr("followSwitch"));
    for (CheckBoxEx *b : {m_open, m_followPreset}) {
        // 70 px is the narrowest; the English captions need more.
        b->setMinimumWidth(70);
        b->setFixedHeight(20);
        b->setFontColor(QColor(210, 210, 210, 255));
        switches->addWidget(b);
    }
    if (!m_records.isEmpty()) {
        m_open->setChecked(m_records.first().getbIsSwitch());
        m_followPreset->setChecked(m_records.first().getIsfollowPresetChange());
    }
    // clicked is emitted for user action but not for setChecked, so loading a record into the
    // switches does not write it back.
    connect(m_open, &QCheckBox::clicked, this, &auxDialog::slot_auxSwitchOpen);
    connect(m_followPreset, &QCheckBox::clicked, this, &auxDialog::slot_followPresetChange);
    bottom->addLayout(switches);
    bottom->addWidget(divider(this));

    auto *combos = new QHBoxLayout;
    combos->setContentsMargins(0, 0, 0, 0);
    combos->setSpacing(8);
    auto *labels = new QVBoxLayout;
    labels->setContentsMargins(0, 0, 0, 0);
    labels->setSpacing(10);
    auto *boxes = new QVBoxLayout;
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->setSpacing(10);
    for (const QString &text : {tr("AUXsource"), tr("AUXmode")}) {
        auto *label = new QLabel(text, this);
        label->setMinimumWidth(75);
        label->setFixedHeight(30);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setProperty("isLumeo", true);
        label->setProperty("isArial", true);
        labels->addWidget(label);
    }
    m_source = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    m_mode = new ComboBoxEx(this, QString(), QString(), QString(), false, false);
    m_source->setFixedSize(120, 30);
    m_mode->setFixedSize(120, 30);
    m_mode->addItem(tr("Full Screen"));
    m_mode->addItem(tr("AUTO"));
    connect(m_source, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &auxDialog::slot_Signal_CurrentChange);
    boxes->addWidget(m_source);
    boxes->addWidget(m_mode);
    combos->addLayout(labels);
    combos->addLayout(boxes);
    bottom->addLayout(combos);
    bottom->addWidget(divider(this));

    m_location = new GatherWidget(this, 16);
    m_location->initControls(0);
    m_location->setCheckboxVisible(false);
    m_location->setIsWHLimitXY(true);
    m_location->setResetButtonVisible(false);
    m_location->setCombineButtonVisible(true);
    m_location->setLabelText(tr("location"));
    m_location->setFixedWidth(280);
    connect(m_location, &GatherWidget::signal_OnWidthValueChanged, this, &auxDialog::slot_OnWidthValueChanged);
    connect(m_location, &GatherWidget::signal_OnHeightValueChanged, this, &auxDialog::slot_OnHeightValueChanged);
    connect(m_location, &GatherWidget::signal_OnXValueChanged, this, &auxDialog::slot_OnXValueChanged);
    connect(m_location, &GatherWidget::signal_OnYValueChanged, this, &auxDialog::slot_OnYValueChanged);
    m_crop = new GatherWidget(this, 16);
    m_crop->initControls(0);
    m_crop->setCheckboxVisible(true);
    m_crop->setCheckboxText(tr("AUXcut"));
    m_crop->setIsWHLimitXY(true);
    m_crop->setResetButtonVisible(true);
    m_crop->setCombineButtonVisible(false);
    m_crop->setLabelVisible(false);
    m_crop->setFixedWidth(280);
    for (GatherWidget *g : {m_location, m_crop}) {
        g->setXMaxValue(m_outputSize.width());
        g->setYMaxValue(m_outputSize.height());
        g->setHeightMaxValue(m_outputSize.height());
        g->setWidthMaxValue(m_outputSize.width());
    }
    // The first tab opens first, so its record is loaded. The location editor's signals are
    // already connected, but m_tabs is still null, so currentRecord returns null and nothing is
    // written to the records during this setup.
    if (!m_records.isEmpty()) {
        const StateModel::TeleprompterInfo &r = m_records.first();
        m_location->setXValue(r.getWindowStartX(), true);
        m_location->setYValue(r.getWindowStartY(), true);
        m_location->setWidthValue(r.getWindowWidth(), true);
        m_location->setHeightValue(r.getWindowHeight(), true);
        m_crop->setCheckboxValue(r.getIsAuxCutOpen());
        m_crop->setXValue(r.getAuxCutStartX(), true);
        m_crop->setYValue(r.getAuxCutStartY(), true);
        m_crop->setWidthValue(r.getAuxCutWidth(), true);
        m_crop->setHeightValue(r.getAuxCutHeight(), true);
    }
    bottom->addWidget(m_location);
    bottom->addWidget(divider(this));
    bottom->addWidget(m_crop);

    m_tabs = new QTabWidget(this);
    m_tabs->setProperty("isLumeo", true);
    m_tabs->setProperty("isInputOutputTab", true);
    m_tabs->tabBar()->setProperty("isLumeo", true);
    m_tabs->tabBar()->setProperty("isInputOutputTab", true);
    // Adding the first tab makes it current and emits currentChanged(0) at once. The slot then
    // needs the canvases, switches and both editors, which is why the tabs are built after them.
    connect(m_tabs, &QTabWidget::currentChanged, this, &auxDialog::slot_currentTabChange);
    for (int k = 0; k < 3; ++k) {
        auto *pageWidget = new QWidget(this);
        pageWidget->setContentsMargins(0, 0, 0, 0);
        pageWidget->setLayout(grids[size_t(k)]);
        m_tabsUi[size_t(k)].view->show();
        // Only the last tab can be missing, so a tab's index still equals its index in m_tabsUi.
        // The first two tabs appear even without records; the third needs at least three.
        if (k < 2 || m_records.size() > 2)
            m_tabs->addTab(pageWidget, QStringLiteral("AUX%1").arg(k + 1));
        else
            pageWidget->hide();
    }
    auto *main = new QVBoxLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(m_tabs);
    main->addSpacing(10);
    main->addLayout(bottom);
    main->addSpacing(10);
    setLayout(main);
    // Fits the first canvas once the dialog has been shown and the layout has given the view its
    // size. With this as the context object, the call is dropped if the dialog is destroyed within
    // the 300 ms.
    QTimer::singleShot(300, this, &auxDialog::slot_auxSetOkLocat);
}

void auxDialog::zoomfit(int k)
{
    TabUi &t = m_tabsUi[size_t(k)];
    if (!t.scene || !t.view)
        return;
    // Fit what the output items cover in the scene, their positions included.
    QRectF united;
    // Uniting with the initially null rectangle yields the item's own rectangle, so the first
    // match needs no special case. Items of another type do not count, and if none match, the size
    // check below leaves the zoom unchanged.
    for (QGraphicsItem *item : t.scene->items())
        if (item->type() == QGraphicsItem::UserType + 1)
            united = united.united(item->sceneBoundingRect());
    if (united.width() > 0 && united.height() > 0)
        t.view->zoomTofit(united);
}

void auxDialog::zoomfitAux()
{
    zoomfit(0);
}

void auxDialog::zoomfitAux1()
{
    zoomfit(1);
}

void auxDialog::zoomfitAux2()
{
    zoomfit(2);
}

// Lets one slot serve the same button on three tabs: which is 0 for zoomIn, 1 for zoomOut and
// anything else for zoomFit. The result is the tab index, or -1 for an unknown button or a null
// one, as when a slot is called directly and sender() is null.
int auxDialog::tabOfButton(QObject *button, int which) const
{
    for (int k = 0; k < 3; ++k) {
        const TabUi &t = m_tabsUi[size_t(k)];
        QPushButton *b = which == 0 ? t.zoomIn : which == 1 ? t.zoomOut : t.zoomFit;
        if (b && b == button)
            return k;
    }
    return -1;
}

void auxDialog::slot_ZoomTofit()
{
    const int k = tabOfButton(sender(), 2);
    if (k >= 0)
        zoomfit(k);
}

void auxDialog::slot_zoomIn()
{
    const int k = tabOfButton(sender(), 0);
    if (k >= 0)
        m_tabsUi[size_t(k)].view->zoomIn(2);
}

void auxDialog::slot_zoomOut()
{
    const int k = tabOfButton(sender(), 1);
    if (k >= 0)
        m_tabsUi[size_t(k)].view->zoomOut(2);
}

void auxDialog::slot_auxSetOkLocat()
{
    zoomfitAux();
}

void auxDialog::slot_currentTabChange(int i)
{
    // QTabWidget reports -1 when no tab is left.
    if (i < 0 || i > 2)
        return;
    zoomfit(i);
    const bool has = m_records.size() > i;
    m_tabsUi[size_t(i)].item->setItermRect(has ? windowRect(m_records.at(i)) : kDefaultRect);
    // Without a record the shared editors keep their contents, and currentRecord returns null on
    // such a tab, so edits made there are not stored.
    if (!has)
        return;
    const StateModel::TeleprompterInfo &r = m_records.at(i);
    m_open->setChecked(r.getbIsSwitch());
    m_followPreset->setChecked(r.getIsfollowPresetChange());
    m_location->setXValue(r.getWindowStartX());
    m_location->setYValue(r.getWindowStartY());
    m_location->setWidthValue(r.getWindowWidth());
    m_location->setHeightValue(r.getWindowHeight());
    m_crop->setCheckboxValue(r.getIsAuxCutOpen());
    m_crop->setXValue(r.getAuxCutStartX());
    m_crop->setYValue(r.getAuxCutStartY());
    m_crop->setWidthValue(r.getAuxCutWidth());
    m_crop->setHeightValue(r.getAuxCutHeight());
}

// Returns a pointer into m_records, or null if there is no tab or no record for it. Use it at once
// and do not keep it: a change to the list can move its elements.
StateModel::TeleprompterInfo *auxDialog::currentRecord()
{
    const int i = m_tabs ? m_tabs->currentIndex() : -1;
    if (i < 0 || i >= m_records.size())
        return nullptr;
    return &m_records[i];
}

// Uses m_tabs unchecked, so call it only after currentRecord has returned a record, as the four
// value slots do.
void auxDialog::placeCurrentItem()
{
    const int i = m_tabs->currentIndex();
    if (StateModel::TeleprompterInfo *r = currentRecord())
        m_tabsUi[size_t(i)].item->setItermRect(windowRect(*r));
}

void auxDialog::slot_auxSwitchOpen(bool on)
{
    if (StateModel::TeleprompterInfo *r = currentRecord())
        r->setBIsSwitch(on);
}

void auxDialog::slot_followPresetChange(bool on)
{
    if (StateModel::TeleprompterInfo *r = currentRecord())
        r->setIsfollowPresetChange(on);
}

void auxDialog::slot_Signal_CurrentChange(int)
{
}

// Moves the window and keeps its width: with a width of 800, a value of 100 places the item from
// 100 to 899. The three slots below follow the same pattern, record first and then the item, since
// placeCurrentItem reads the record.
void auxDialog::slot_OnXValueChanged(int value)
{
    if (StateModel::TeleprompterInfo *r = currentRecord()) {
        r->setWindowStartX(value);
        placeCurrentItem();
    }
}

void auxDialog::slot_OnYValueChanged(int value)
{
    if (StateModel::TeleprompterInfo *r = currentRecord()) {
        r->setWindowStartY(value);
        placeCurrentItem();
    }
}

void auxDialog::slot_OnWidthValueChanged(int value)
{
    if (StateModel::TeleprompterInfo *r = currentRecord()) {
        r->setWindowWidth(value);
        placeCurrentItem();
    }
}

void auxDialog::slot_OnHeightValueChanged(int value)
{
    if (StateModel::TeleprompterInfo *r = currentRecord()) {
        r->setWindowHeight(value);
        placeCurrentItem();
    }
}

void auxDialog::slot_auxchangeRect(QRect rvalue)
{
    // The editor is updated before the record, so whatever the editor may signal meanwhile, the
    // record ends up with the dragged rectangle. The item is not placed again, as the change came
    // from it.
    m_location->setDefaultRect(rvalue, true);
    if (StateModel::TeleprompterInfo *r = currentRecord()) {
        r->setWindowStartX(rvalue.left());
        r->setWindowStartY(rvalue.top());
        // Turns inclusive corners back into a size: left 100 and right 899 give 800.
        r->setWindowWidth(rvalue.right() - rvalue.left() + 1);
        r->setWindowHeight(rvalue.bottom() - rvalue.top() + 1);
    }
}
