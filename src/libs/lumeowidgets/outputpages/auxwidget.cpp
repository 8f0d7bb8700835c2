/*
 * Shows a modal window with a page of settings for each AUX record, up to three pages. The
 * constructor makes sure there are records, builds the pages and puts them into tabs, or straight
 * into the window if there is one page. A click or choice finds its page through sender(), changes
 * that page's record or flag and emits the whole list. Data from outside comes in through
 * setSourceDataInfo, updateAUX and setSpliceInfo, which detach the combo box handlers while they
 * fill and select, so that showing data is not taken for a choice. The source lists of the second
 * and third page are built when their tab is shown.
 */
#include "auxwidget.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "radiobuttonex.h"
#include "titlebar.h"

#include <devicebookmodel.h>
#include <orincurrencycommonforlumeo.h>

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QIcon onlineIcon(int flag)
{
    if (flag == 0)
        return QIcon(QStringLiteral(":/Resource/Images/sourceIcon/unonline.png"));
    if (flag == 1)
        return QIcon(QStringLiteral(":/Resource/Images/sourceIcon/online.png"));
    // Any other flag gives a null icon, so the entry shows its text alone.
    return QIcon();
}

QLabel *caption(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(95, 30);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setProperty("isLumeo", true);
    label->setProperty("isArial", true);
    return label;
}

CheckBoxEx *switchBox(QWidget *parent, int height)
{
    auto *box = new CheckBoxEx(parent);
    box->setFixedHeight(height);
    box->setFontColor(QColor(210, 210, 210, 255));
    return box;
}
} // namespace

auxWidget::auxWidget(QList<StateModel::TeleprompterInfo> auxList, QWidget *parent, QString title, int auxCount,
                     QList<bool> followScene, QList<bool> followScreenBlack)
    : FramelessDialog(parent)
{
    setProperty("isLumeo", true);
    setProperty("isBackground", true);
    setProperty("isToolDeskTab", true);
    setObjectName(QStringLiteral("auxWidget"));
    setFixedSize(430, 360);
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    m_defaultBackgroundColor = auxCount >= 2 ? QColor(34, 33, 38, 255) : QColor(56, 58, 63, 255);
    setDialogResizable(true);
    setDialogtMovable(true);
    m_titleBar->setFixedHeight(30);
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_titleBar->setTitleButtonIcon(4, QIcon(QStringLiteral(":/window/res/window/btn_close_hover@2x.png")));
    m_titleBar->setTitleButtonVisible(0, false);
    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    m_btnOk->setFixedSize(75, 30);
    m_btnOk->setProperty("isLumeo", true);
    m_btnOk->setProperty("isActiveButton", true);
    m_btnOk->setText(tr("Close"));
    m_btnCancel->hide();
    m_btnApply->hide();
    setHorizontalLineHeight(1);
    setAttribute(Qt::WA_ShowModal, true);
    setFocus(Qt::OtherFocusReason);
    setWindowTitle(title);

    // These members must be set before the buildPage calls below, which take the initial state of
    // their controls from them.
    m_auxCount = auxCount;
    m_records = auxList;
    m_followScene = followScene;
    m_followBlack = followScreenBlack;
    // An empty list is replaced by records that are switched off, so the slots have something to
    // write to. There is one for each of auxCount, or a single one below two; with an auxCount of
    // 5 that makes five records for three pages.
    if (m_records.isEmpty()) {
        if (auxCount >= 2) {
            for (int i = 0; i < auxCount; ++i) {
                StateModel::TeleprompterInfo r;
                r.setBIsSwitch(false);
                r.setIWindowNumber(i);
                r.setICardNo(0);
                r.setIInputSourceCode(240);
                r.setInputSourceName(QStringLiteral("PVW"));
                r.setEInputSourceType(EInputSourceType(15));
                r.setAuxZoom(StateModel::AuxZoom(0));
                r.setAuxSplice(0);
                m_records << r;
            }
        } else {
            StateModel::TeleprompterInfo r;
            r.setBIsSwitch(false);
            r.setIWindowNumber(0);
            r.setICardNo(2);
            r.setIInputSourceCode(0);
            r.setEInputSourceType(EInputSourceType(0));
            r.setInputSourceName(QString());
            r.setAuxZoom(StateModel::AuxZoom(0));
            r.setAuxSplice(0);
            m_records << r;
        }
    }

    // Limits the pages to 1 to 3: an auxCount of 0 gives 1, 2 gives 2 and 5 gives 3. m_pages
    // entries from this count on are not built.
    m_pageCount = auxCount >= 2 ? std::min(auxCount, 3) : 1;
    for (int i = 0; i < m_pageCount; ++i)
        buildPage(i);
    auto *main = new QVBoxLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    m_tabs = new QTabWidget(this);
    m_tabs->setProperty("isLumeo", true);
    m_tabs->setProperty("isInputOutputTab", true);
    m_tabs->tabBar()->setProperty("isLumeo", true);
    m_tabs->tabBar()->setProperty("isInputOutputTab", true);
    // With a single page the tab widget stays empty and hidden, so its currentIndex is -1, which
    // currentPage turns into page 0. Splicing involves a second page and is hidden here.
    if (m_pageCount == 1) {
        m_tabs->hide();
        m_pages[0].spliceLabel->hide();
        m_pages[0].splice->hide();
        main->addWidget(m_pages[0].widget);
        main->addStretch();
    } else {
        for (int i = 0; i < m_pageCount; ++i)
            m_tabs->addTab(m_pages[size_t(i)].widget, QStringLiteral("AUX%1").arg(i + 1));
        main->addWidget(m_tabs);
    }
    // Connected after the tabs are added, so the currentChanged(0) from the first addTab is not
    // handled. The first page gets its sources from setSourceDataInfo instead.
    connect(m_tabs, &QTabWidget::currentChanged, this, &auxWidget::slot_currentTabChange);
    setLayout(main);
    // buildPage creates the controls without text, so this has to follow it.
    reTranslateUI();
    show();
    connect(m_btnOk, &QPushButton::clicked, this, &auxWidget::slot_OnCloseWindow);
    connect(m_titleBar, &Bx::Widgets::TitleBar::closed, this, &auxWidget::slot_OnCloseWindow);
}

// Builds the controls of page i and connects them. The combo boxes stay empty here; fillSources
// and setSpliceInfo fill them later.
void auxWidget::buildPage(int i)
{
    Page &p = m_pages[size_t(i)];
    p.widget = new QWidget(this);
    auto *column = new QVBoxLayout(p.widget);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(0);
    // A page beyond the end of the list shows a default-constructed record. The slots check the
    // list size again before they write.
    const StateModel::TeleprompterInfo record = i < m_records.size() ? m_records.at(i) : StateModel::TeleprompterInfo();

    auto *row1 = new QHBoxLayout;
    row1->setContentsMargins(40, 0, 0, 0);
    row1->setSpacing(10);
    p.open = switchBox(p.widget, 30);
    p.open->setChecked(record.getbIsSwitch());
    row1->addWidget(p.open);
    row1->addStretch();
    connect(p.open, &QCheckBox::clicked, this, &auxWidget::slot_auxSwitchOpen);

    auto *row2 = new QHBoxLayout;
    row2->setContentsMargins(40, 0, 0, 0);
    row2->setSpacing(10);
    p.followScene = switchBox(p.widget, 30);
    // value() returns false for an index past the end, so the flag lists may be shorter than the
    // number of pages.
    p.followScene->setChecked(m_followScene.value(i));
    p.followBlack = switchBox(p.widget, 20);
    p.followBlack->setChecked(m_followBlack.value(i));
    row2->addWidget(p.followScene);
    row2->addSpacing(32);
    row2->addWidget(p.followBlack);
    row2->addStretch();
    connect(p.followScene, &QCheckBox::clicked, this, &auxWidget::slot_OnFollowScenceChanged);
    connect(p.followBlack, &QCheckBox::clicked, this, &auxWidget::slot_OnFollowScreenBlackChanged);

    auto *row3 = new QHBoxLayout;
    row3->setContentsMargins(10, 0, 40, 0);
    row3->setSpacing(8);
    p.sourceLabel = caption(p.widget);
    p.source = new ComboBoxEx(p.widget, QString(), QString(), QString(), false, false);
    p.source->setFixedSize(245, 30);
    row3->addWidget(p.sourceLabel);
    row3->addWidget(p.source);
    connectSource(i, true);

    auto *row4 = new QHBoxLayout;
    row4->setContentsMargins(10, 0, 0, 0);
    p.zoomLabel = caption(p.widget);
    p.fullScreen = new RadioButtonEx(p.widget);
    p.fullScreen->setFixedHeight(30);
    p.equalProportion = new RadioButtonEx(p.widget);
    p.equalProportion->setFixedHeight(30);
    // Radio buttons with the same parent exclude each other, and each page has its own parent
    // widget, so a choice on one page leaves the others alone. A zoom other than 0 or 1 checks
    // neither button.
    p.fullScreen->setChecked(record.getAuxZoom() == 0);
    p.equalProportion->setChecked(record.getAuxZoom() == 1);
    row4->addWidget(p.zoomLabel);
    row4->addSpacing(8);
    row4->addWidget(p.fullScreen);
    row4->addSpacing(32);
    row4->addWidget(p.equalProportion);
    row4->addStretch();
    connect(p.fullScreen, &QRadioButton::clicked, this, &auxWidget::slot_AuxFullScreen);
    connect(p.equalProportion, &QRadioButton::clicked, this, &auxWidget::slot_AuxEqualProportion);

    for (QLayout *l : std::initializer_list<QLayout *>{row1, row2, row3, row4}) {
        column->addSpacing(8);
        column->addLayout(l);
    }
    // The third page has no splice box, so its pointers are not set here and users of splice test
    // for null. The second page has one, but hidden; slot_auxSplice and setSpliceInfo take its
    // presence as the sign that this page was built.
    if (i < 2) {
        auto *row5 = new QHBoxLayout;
        row5->setContentsMargins(10, 0, 40, 0);
        row5->setSpacing(8);
        p.spliceLabel = caption(p.widget);
        p.splice = new ComboBoxEx(p.widget, QString(), QString(), QString(), false, false);
        p.splice->setFixedSize(245, 30);
        row5->addWidget(p.spliceLabel);
        row5->addWidget(p.splice);
        column->addSpacing(8);
        column->addLayout(row5);
        connectSplice(i, true);
        if (i == 1) {
            p.spliceLabel->hide();
            p.splice->hide();
        }
    }
    column->addStretch();
}

// Attaches or detaches the source handler of page i. This is needed because currentIndexChanged is
// also emitted when code clears, fills or selects, unlike the clicked signal used for the other
// controls. UniqueConnection keeps a repeated attach from running the slot twice for each change.
void auxWidget::connectSource(int i, bool on)
{
    ComboBoxEx *combo = m_pages[size_t(i)].source;
    if (on)
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &auxWidget::slot_SourceCurrentChange,
                Qt::UniqueConnection);
    else
        disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                   &auxWidget::slot_SourceCurrentChange);
}

void auxWidget::connectSplice(int i, bool on)
{
    ComboBoxEx *combo = m_pages[size_t(i)].splice;
    if (!combo)
        return;
    if (on)
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &auxWidget::slot_auxSplice,
                Qt::UniqueConnection);
    else
        disconnect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &auxWidget::slot_auxSplice);
}

// Fallback for slots called without a sender. It is 0 both before m_tabs exists and when it holds
// no tabs.
int auxWidget::currentPage() const
{
    const int tab = m_tabs ? m_tabs->currentIndex() : -1;
    return tab < 0 ? 0 : tab;
}

// Finds the page that holds a control, so a slot changes the right record whichever tab is
// showing. Gives -1 for null or an unknown control; the slots then use currentPage, except
// slot_SourceCurrentChange, which stops.
int auxWidget::pageOf(QObject *control) const
{
    for (int i = 0; i < m_pageCount; ++i) {
        const Page &p = m_pages[size_t(i)];
        for (QObject *o : std::initializer_list<QObject *>{p.open, p.followScene, p.followBlack, p.source,
                                                          p.fullScreen, p.equalProportion, p.splice})
            if (o && o == control)
                return i;
    }
    return -1;
}

// Copies the first selected device into out. On false, out is left as it was, so check the result
// before using it.
bool auxWidget::selectedDevice(StateModel::DeviceBaseInfo &out) const
{
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    if (!book)
        return false;
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    if (devices.isEmpty())
        return false;
    out = devices.first();
    return true;
}

// Tells whether entries starting with N/A may be chosen: both device checks must hold, and without
// a selected device the answer is false.
bool auxWidget::keepsNotAvailable() const
{
    StateModel::DeviceBaseInfo dev;
    if (!selectedDevice(dev))
        return false;
    StateModel::DeviceBookModel *book = StateModel::DeviceBookModel::getInstance();
    return book->isDeviceBY5(dev) && book->isProtocol3_0(dev);
}

// Does not stop at the first match, so with equal names the last one ends up selected. A name that
// is not in the list leaves the selection alone. Each match moves the index, so callers detach the
// source handler first.
void auxWidget::selectByName(ComboBoxEx *combo, const QString &name)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == name)
            combo->setCurrentIndex(i);
}

// Receivers get the full list, not just the changed record, including records that have no page.
void auxWidget::emitRecords()
{
    emit signal_OnChangeAuxDataInfo(m_records);
}

// Rebuilds the source list of page i from the stored names and flags. The order of the entries
// matters, because slot_SourceCurrentChange uses the entry's index to look up the input. Call it
// with the handler detached, since clear() and addItem() change the current index.
void auxWidget::fillSources(int i)
{
    ComboBoxEx *combo = m_pages[size_t(i)].source;
    const int n = m_names.size();
    combo->clear();
    if (i < 2) {
        // Icons are set only if there is exactly one flag for every name but the last. The last
        // name is left out of this list: 22 names and 21 flags give entries 0 to 20, each with an
        // icon.
        const bool icons = m_onlineFlags.size() == n - 1;
        for (int k = 0; k <= n - 2; ++k) {
            combo->addItem(m_names.at(k));
            if (icons)
                combo->setItemIcon(k, onlineIcon(m_onlineFlags.at(k)));
        }
    } else {
        const bool icons = m_onlineFlags.size() == n - 1;
        int item = 0;
        // The third page starts at name 11, so entry 0 is name 11 and takes flag 11. With 22 names
        // and 21 flags, entries 0 to 9 are names 11 to 20.
        for (int k = 11; k <= n - 2; ++k, ++item) {
            combo->addItem(m_names.at(k));
            if (icons && item + 11 < m_onlineFlags.size())
                combo->setItemIcon(item, onlineIcon(m_onlineFlags.at(item + 11)));
        }
        // Adds the name whose index equals the number of flags. In the example above that is name
        // 21, the last one, as entry 10. With at least as many flags as names nothing is added,
        // which also covers two empty lists.
        if (m_onlineFlags.size() < n)
            combo->addItem(m_names.at(m_onlineFlags.size()));
    }
}

// Stores the names, flags and inputs for all pages but fills only the first list;
// slot_currentTabChange builds the others from the stored data. inputsA must follow the entry
// order of the first two pages, and inputsB that of the third, where index 0 belongs to name 11.
// Without a selected device nothing is stored.
void auxWidget::setSourceDataInfo(QStringList names, QList<int> onlineFlags, QList<StateModel::InputInfo> inputsA,
                                  QList<StateModel::InputInfo> inputsB)
{
    StateModel::DeviceBaseInfo dev;
    if (!selectedDevice(dev))
        return;
    m_names = names;
    m_onlineFlags = onlineFlags;
    m_inputsA = inputsA;
    m_inputsB = inputsB;
    connectSource(0, false);
    fillSources(0);
    ComboBoxEx *combo = m_pages[0].source;
    if (!keepsNotAvailable())
        for (int k = 0; k < combo->count(); ++k)
            if (combo->itemText(k).startsWith(QLatin1String("N/A")))
                combo->setItemData(k, 1, Qt::UserRole - 1);
    if (!m_records.isEmpty())
        selectByName(combo, m_records.first().getInputSourceName());
    connectSource(0, true);
}

void auxWidget::slot_currentTabChange(int tab)
{
    // The first page is not refilled here. The value -1, reported when there are no tabs, is
    // dropped as well.
    if (tab != 1 && tab != 2)
        return;
    if (tab >= m_pageCount)
        return;
    // Showing a tab is no choice: its list is rebuilt and its record's source selected
    // with the handler detached.
    connectSource(tab, false);
    fillSources(tab);
    if (m_records.size() > tab)
        selectByName(m_pages[size_t(tab)].source, m_records.at(tab).getInputSourceName());
    connectSource(tab, true);
}

// Writes the chosen input into the page's record and emits the list. It needs a combo box as
// sender, because there is no fallback to the current tab; index -1, from an emptied list, is
// ignored.
void auxWidget::slot_SourceCurrentChange(int index)
{
    StateModel::DeviceBaseInfo dev;
    if (!selectedDevice(dev))
        return;
    auto *combo = qobject_cast<ComboBoxEx *>(sender());
    const int page = pageOf(combo);
    if (page < 0 || index < 0)
        return;
    if (!keepsNotAvailable() && combo->currentText().startsWith(QLatin1String("N/A"))) {
        // Only the list the operator used falls back; its reset runs this slot again.
        combo->setCurrentIndex(0);
        return;
    }
    // Pages 0 and 1 share one input list and page 2 has its own. An index past its end leaves the
    // record untouched and nothing is emitted.
    const QList<StateModel::InputInfo> &inputs = page < 2 ? m_inputsA : m_inputsB;
    if (page >= m_records.size() || index >= inputs.size())
        return;
    const StateModel::InputInfo &input = inputs.at(index);
    StateModel::TeleprompterInfo &record = m_records[page];
    record.setICardNo(input.getGroupNo());
    // The shared encoder: types 16 to 18 do not fit type x 16 + number into the byte.
    record.setIInputSourceCode(
        OrinCurrencyCommonForLumeo::getSignaleValueToByte(input.getInputSourceType(), input.getInputSourceNo()));
    record.setEInputSourceType(input.getInputSourceType());
    // The name has to be stored along with the code and type, because selectByName finds the entry
    // again by its name.
    record.setInputSourceName(input.getName());
    emitRecords();
}

void auxWidget::slot_auxSwitchOpen(bool isOpen)
{
    const int page = pageOf(sender()) >= 0 ? pageOf(sender()) : currentPage();
    if (page >= m_records.size())
        return;
    m_records[page].setBIsSwitch(isOpen);
    emitRecords();
}

void auxWidget::slot_AuxFullScreen()
{
    const int page = pageOf(sender()) >= 0 ? pageOf(sender()) : currentPage();
    if (page >= m_records.size())
        return;
    m_records[page].setAuxZoom(StateModel::AuxZoom(0));
    emitRecords();
}

void auxWidget::slot_AuxEqualProportion()
{
    const int page = pageOf(sender()) >= 0 ? pageOf(sender()) : currentPage();
    if (page >= m_records.size())
        return;
    m_records[page].setAuxZoom(StateModel::AuxZoom(1));
    emitRecords();
}

// Stores 0 for the first entry, 1 for the second and 2 for anything else. On the first page, any
// entry but the first also disables the second page's controls: choosing 1*2 stores 1 and greys
// them out, choosing close enables them again.
void auxWidget::slot_auxSplice(int item)
{
    const int page = pageOf(sender()) >= 0 ? pageOf(sender()) : currentPage();
    if (page >= m_records.size())
        return;
    m_records[page].setAuxSplice(item == 0 ? 0 : item == 1 ? 1 : 2);
    if (page == 0 && m_pages[1].splice)
        enableTable2Splice(item == 0);
    emitRecords();
}

// Works on the controls of the second page one by one, so its tab can still be opened while they
// are disabled. The null test skips controls that were not built.
void auxWidget::enableTable2Splice(bool on)
{
    const Page &p = m_pages[1];
    for (QWidget *w : std::initializer_list<QWidget *>{p.open, p.followScene, p.followBlack, p.sourceLabel, p.source,
                                                      p.zoomLabel, p.fullScreen, p.equalProportion, p.spliceLabel,
                                                      p.splice})
        if (w)
            w->setEnabled(on);
}

// Sets one flag and makes the list long enough first. An empty list starts with three flags; a
// list of one flag and page 2 gets two more, so that index 2 exists when it is written.
void auxWidget::setFollowFlag(QList<bool> &flags, int page, bool on)
{
    if (flags.isEmpty())
        flags = {false, false, false};
    // A list shorter than the pages gets the missing flags, false, up to this page.
    while (flags.size() <= page)
        flags << false;
    flags[page] = on;
}

void auxWidget::slot_OnFollowScenceChanged(bool isFollowScene)
{
    const int page = pageOf(sender()) >= 0 ? pageOf(sender()) : currentPage();
    setFollowFlag(m_followScene, page, isFollowScene);
    emit signal_OnChangeFollowScene(m_followScene);
}

void auxWidget::slot_OnFollowScreenBlackChanged(bool isFollowScreenBlack)
{
    const int page = pageOf(sender()) >= 0 ? pageOf(sender()) : currentPage();
    setFollowFlag(m_followBlack, page, isFollowScreenBlack);
    emit signal_OnChangeFollowScreenBlack(m_followBlack);
}

// Refills the splice boxes of the first two pages and selects what their records hold. The
// handlers are off meanwhile, because clear() and the first addItem() change the index and would
// otherwise store a splice nobody chose. Without a record the first entry stays selected.
void auxWidget::setSpliceInfo()
{
    for (int i = 0; i < 2; ++i) {
        ComboBoxEx *combo = m_pages[size_t(i)].splice;
        if (!combo)
            continue;
        connectSplice(i, false);
        combo->clear();
        combo->addItem(QIcon(QStringLiteral(":/Resource/Images/sourceIcon/ico_close.png")), tr("close"));
        combo->addItem(QIcon(QStringLiteral(":/Resource/Images/sourceIcon/ico_12.png")), QStringLiteral("1*2"));
        combo->addItem(QIcon(QStringLiteral(":/Resource/Images/sourceIcon/ico_21.png")), QStringLiteral("2*1"));
        if (m_records.size() > i) {
            const int splice = m_records.at(i).getAuxSplice();
            const int item = splice == 0 ? 0 : splice == 1 ? 1 : 2;
            combo->setCurrentIndex(item);
            // The handler is detached, so the second page's controls are switched here to match
            // the selected entry.
            if (i == 0 && m_pages[1].splice)
                enableTable2Splice(item == 0);
        }
        connectSplice(i, true);
    }
}

// Replaces the records and shows them without emitting anything. An empty list is ignored, so the
// present records stay. The follow flags are not part of the records and keep their state.
void auxWidget::updateAUX(QList<StateModel::TeleprompterInfo> auxList)
{
    if (auxList.isEmpty())
        return;
    m_records = auxList;
    // Reads m_records, so it has to come after the assignment.
    setSpliceInfo();
    for (int i = 0; i < m_pageCount && i < m_records.size(); ++i) {
        const Page &p = m_pages[size_t(i)];
        const StateModel::TeleprompterInfo &r = m_records.at(i);
        // Showing the stored records is no choice: nothing is written back.
        connectSource(i, false);
        // If the source list of the second or third page has not been built yet, no name matches;
        // slot_currentTabChange selects the entry when the tab is opened.
        selectByName(p.source, r.getInputSourceName());
        connectSource(i, true);
        p.open->setChecked(r.getbIsSwitch());
        // Checking one radio button unchecks the other, so only the chosen one is set. Any other
        // zoom value leaves the buttons as they are.
        if (r.getAuxZoom() == 0)
            p.fullScreen->setChecked(true);
        else if (r.getAuxZoom() == 1)
            p.equalProportion->setChecked(true);
    }
}

// Applies the support flags to the first page only. The window is 360 high if black or zoom is
// supported, and 260 if neither is.
void auxWidget::updateAuxVisable()
{
    const Page &p = m_pages[0];
    p.followBlack->setVisible(m_supportBlack);
    p.zoomLabel->setVisible(m_supportZoom);
    p.fullScreen->setVisible(m_supportZoom);
    p.equalProportion->setVisible(m_supportZoom);
    setFixedSize(410, m_supportBlack || m_supportZoom ? 360 : 260);
}

// Hides the window without deleting it, so the records and flags are still there when it is shown
// again.
void auxWidget::slot_OnCloseWindow()
{
    hide();
    m_defaultBackgroundColor = QColor(56, 58, 63, 255);
}

// Sets the first page's texts on every call. The caption and button pointers of each built page
// must exist, so call it after buildPage.
void auxWidget::reTranslateUI()
{
    m_btnOk->setText(tr("Close"));
    const Page &p = m_pages[0];
    p.open->setText(tr("openSwitch"));
    p.followScene->setText(tr("followSwitch"));
    p.followBlack->setText(tr("followBlack"));
    p.sourceLabel->setText(tr("AUXsource"));
    p.zoomLabel->setText(tr("AUXZoom"));
    if (p.spliceLabel)
        p.spliceLabel->setText(tr("AUXSplice"));
    p.fullScreen->setText(tr("Full Screen"));
    p.equalProportion->setText(tr("Equal Proportion"));
    // The other pages take their texts once.
    for (int i = 1; i < m_pageCount; ++i) {
        const Page &o = m_pages[size_t(i)];
        // The open switch gets its text first, so an empty text there means the page has none yet.
        if (!o.open->text().isEmpty())
            continue;
        o.open->setText(tr("openSwitch"));
        o.followScene->setText(tr("followSwitch"));
        o.followBlack->setText(tr("followBlack"));
        o.sourceLabel->setText(tr("AUXsource"));
        o.zoomLabel->setText(tr("AUXZoom"));
        if (o.spliceLabel)
            o.spliceLabel->setText(tr("AUXSplice"));
        o.fullScreen->setText(tr("Full Screen"));
        o.equalProportion->setText(tr("Equal Proportion"));
    }
}
