/*
 * Builds the modal dialog in which pictures and texts are laid out on numbered pages, one graphics
 * scene per tab, and sent to the selected devices on Apply. The tool type decides which buttons
 * show, which device limit applies and how items are converted. A page number is claimed in
 * m_imageIndexSet when a tab is made and read back from the digits in its title when the tab is
 * closed, so the bits and the titles must agree. Apply walks the scenes and converts their items
 * to lists, while Cancel only hides the dialog and leaves the pages in place.
 */
#include "osdexporttool.h"

#include "bxtoolbutton.h"
#include "config.h"
#include "exporttextimage.h"
#include "textpicturefactory.h"
#include "datamode.h"
#include "pictureconversion.h"
#include "videocontrolosd.h"

#include "checkboxex.h"
#include "comboboxex.h"
#include "custommegbox.h"
#include "devicebookmodel.h"
#include "devicecontroldatamodel.h"
#include "scenesdatamodel.h"
#include "scrollbarex.h"
#include "tablewidgetex.h"
#include "titlebar.h"

#include <QDebug>
#include <QFile>
#include <QFrame>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegExp>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace PictureTool {

namespace {

constexpr int kSceneSide = 10000;

// Returns false and leaves the argument untouched when no device is selected. Callers that need a
// value then supply their own, such as kDefaultLimit or -1.
bool firstSelected(StateModel::DeviceBaseInfo &device)
{
    const auto devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData().values();
    if (devices.isEmpty())
        return false;
    device = devices.first();
    return true;
}

} // namespace

OSDExportTool::OSDExportTool(OSD_TYPE type, QWidget *parent, bool isSupportImgEdit)
    : FramelessDialog(parent)
    , m_toolType(type)
    , m_uiParent(parent)
    , m_isSupportImgEdit(isSupportImgEdit)
{
    QFile style(":/qss/osdexporttool.qss");
    if (style.open(QIODevice::ReadOnly)) {
        const QByteArray content = style.readAll();
        const int nul = content.indexOf('\0');
        setStyleSheet(QString::fromLatin1(nul < 0 ? content : content.left(nul)));
    }
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(50, 0, 0, 0);
    m_usedImageChanged = 0;
    // The special colour holds while the dialog is in use; slot_OnCloseWindow and
    // slot_getsendExportData put the normal one back before they hide it.
    FramelessDialog::m_defaultBackgroundColor = FramelessDialog::m_defaultSpecialBackgroungColor;
    // The order from here on matters. setBaseUI passes the name set here to the tab widget and
    // claims the first page number, so the name and the cleared number set must be ready before
    // it. setExportToolType and updateControlVisable then work on buttons that setBaseUI created.
    setNamebyType();
    setWindowTitle("ExportTools");
    setDialogResizable(true);
    setDialogtMovable(true);
    if (QToolButton *close = m_titleBar->titleButton(4)) {
        close->setToolTip(tr("关闭"));
        m_titleBar->setTitleButtonIcon(4, QIcon(":/window/res/window/btn_close_hover@2x.png"));
    }
    m_titleBar->setProperty("isLumeo", true);
    m_titleBar->setProperty("isUpGradeTitle", true);
    m_titleBar->setTitleButtonVisible(0, false);

    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    m_bottomWidget->setFixedHeight(50);
    m_btnOk->setText(tr("Apply"));
    m_btnOk->setFixedSize(75, 30);
    m_btnOk->setProperty("isLumeo", true);
    m_btnOk->setProperty("isActiveButton", true);
    m_btnCancel->setText(tr("Cancel"));
    m_btnCancel->setFixedSize(75, 30);
    m_btnCancel->setProperty("isLumeo", true);
    m_btnCancel->setProperty("isNormalButton", true);
    connect(m_btnOk, &QPushButton::clicked, this, &OSDExportTool::slot_getsendExportData);
    connect(m_btnCancel, &QPushButton::clicked, this, &OSDExportTool::slot_OnCloseWindow);
    // The title bar's close button is the frameless dialog's reject; it ends like Cancel.
    connect(this, &QDialog::rejected, this, &OSDExportTool::slot_OnCloseWindow);

    setAttribute(Qt::WA_ShowModal);
    m_imageIndexSet.reset();
    setBaseUI();
    QTimer::singleShot(0, this, &OSDExportTool::slot_splitesetZero);
    setExportToolType(m_toolType);
    setHorizontalLineHeight(1);
    updateControlVisable();
}

OSDExportTool::~OSDExportTool()
{
    // The tab widget goes with the base's children and reports its pages leaving then:
    // this object is no longer an OSDExportTool by that time.
    if (m_tabWidget)
        disconnect(m_tabWidget, nullptr, this, nullptr);
    disconnect(m_viewSwitch, &ComboBoxEx::signal_clickedItem, this, &OSDExportTool::slot_changedViewCurrentIndexChanged);
    // This body runs before the child widgets and scenes are deleted, so clearDataModel below
    // drops the store's pointers while the records still exist.
    delete m_textFactory.data();
    // Scenes are children of the dialog and delete their items with them.
    DataMode::getInstance()->clearDataModel();
}

void OSDExportTool::setNamebyType()
{
    switch (m_toolType) {
    case TEXT:
        m_toolTypeName = "TEXT";
        break;
    case LOGO:
        m_toolTypeName = "LOGO";
        break;
    case BKG:
        m_toolTypeName = "BKG";
        break;
    default:
        m_toolTypeName = "OSD";
        break;
    }
}

// Goes by the name, not by m_toolType, so setNamebyType must have run; a name other than the three
// tested, such as OSD, gives 0.
int OSDExportTool::kindCode() const
{
    if (m_toolTypeName == "LOGO")
        return 3;
    if (m_toolTypeName == "BKG")
        return 4;
    if (m_toolTypeName == "TEXT")
        return 1;
    return 0;
}

// Buttons are appended, so the order of calls is their order in the bar, and m_toolBarLayout must
// exist by then. Adding to that layout also makes the tool bar the button's parent in place of the
// dialog.
BxToolButton *OSDExportTool::makeToolButton(const QString &caption, const QString &picture)
{
    auto *button = new BxToolButton(this, BxToolButton::TopToBottom);
    button->setStrDownText(caption);
    button->setUpLabelImg(picture, picture);
    m_toolBarLayout->addWidget(button);
    return button;
}

// Stacks the tool bar, a line, and a row holding the pages and the 220 pixel property column. The
// layouts are filled first and attached to the dialog at the end by setLayout.
void OSDExportTool::setBaseUI()
{
    resize(850, 620);
    setObjectName("OSDExportTool");
    m_mainLayout = new QHBoxLayout;
    m_mainLayout->setSpacing(6);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout = new QVBoxLayout;
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);

    auto *toolBar = new QFrame(this);
    toolBar->setObjectName("pScrollFrame");
    toolBar->setFixedHeight(80);
    m_toolBarLayout = new QHBoxLayout(toolBar);
    m_toolBarLayout->setContentsMargins(24, 0, 5, 0);
    m_toolBarLayout->setSpacing(12);
    m_btnCreate = makeToolButton(tr("创建"), ":/osdimage/res/osdimage/btn_toolbar_new.png");
    connect(m_btnCreate, &QToolButton::clicked, this, &OSDExportTool::slot_createButten);
    m_btnCreate->hide();
    m_btnImport = makeToolButton(tr("Import"), ":/osdimage/res/osdimage/btn_toolbar_leadingin.png");
    connect(m_btnImport, &QToolButton::clicked, this, &OSDExportTool::slot_inputButten);
    m_btnExport = makeToolButton(tr("Export"), ":/osdimage/res/osdimage/btn_toolbar_leadingout.png");
    connect(m_btnExport, &QToolButton::clicked, this, &OSDExportTool::slot_outputButten);
    auto *hiddenLine = new QLabel(toolBar);
    hiddenLine->setFixedWidth(2);
    hiddenLine->setProperty("isLumeo", true);
    hiddenLine->setProperty("isLineCaputure", true);
    m_toolBarLayout->addWidget(hiddenLine);
    hiddenLine->hide();
    m_btnPicture = makeToolButton(tr("Picture"), ":/osdimage/res/osdimage/btn_toolbar_image.png");
    connect(m_btnPicture, &QToolButton::clicked, this, &OSDExportTool::slot_addPictureButton);
    m_btnText = makeToolButton(tr("文字"), ":/osdimage/res/osdimage/btn_toolbar_text.png");
    connect(m_btnText, &QToolButton::clicked, this, &OSDExportTool::slot_textButten);

    m_captureSeparator = new QLabel(toolBar);
    m_captureSeparator->setFixedSize(2, 40);
    m_captureSeparator->setProperty("isLumeo", true);
    m_captureSeparator->setProperty("isLineCaputure", true);
    m_toolBarLayout->addWidget(m_captureSeparator);
    // The capture button is a push button with a combo box and a caption laid out inside it.
    // Choosing from the combo box raises its own signal, while a press on the caption, which a
    // plain label ignores, goes on to the button.
    m_btnCapture = new QPushButton(toolBar);
    m_btnCapture->setFixedSize(75, 70);
    m_btnCapture->setProperty("isLumeo", true);
    m_btnCapture->setProperty("iscaptureButton", true);
    m_viewSwitch = new ComboBoxEx(m_btnCapture, ":/capture/res/capture/btn_ArrowDown_normalDouble.png",
                                  ":/capture/res/capture/btn_ArrowUp_normalDouble.png", QString(), true, false);
    m_viewSwitch->setFocusPolicy(Qt::NoFocus);
    m_viewSwitch->setProperty("isTabWidgetComboBoxMac", true);
    m_viewSwitch->setListViewWidth(156);
    m_viewSwitch->setFixedSize(75, 35);
    m_captureLabel = new QLabel(tr("抓图"), m_btnCapture);
    m_captureLabel->setFixedHeight(14);
    m_captureLabel->setContentsMargins(0, 0, 0, 0);
    m_captureLabel->setAlignment(Qt::AlignCenter);
    m_captureLabel->setProperty("isLumeo", true);
    m_captureLabel->setProperty("isChangedView", true);
    auto *captureLayout = new QVBoxLayout(m_btnCapture);
    captureLayout->setContentsMargins(0, 0, 0, 0);
    captureLayout->setSpacing(0);
    captureLayout->addStretch();
    auto *switchRow = new QHBoxLayout;
    switchRow->addWidget(m_viewSwitch);
    switchRow->addStretch();
    captureLayout->addLayout(switchRow);
    captureLayout->addSpacing(5);
    auto *labelRow = new QHBoxLayout;
    labelRow->addStretch();
    labelRow->addWidget(m_captureLabel);
    labelRow->addStretch();
    captureLayout->addLayout(labelRow);
    captureLayout->addStretch();
    m_toolBarLayout->addWidget(m_btnCapture);
    connect(m_btnCapture, &QPushButton::clicked, this, &OSDExportTool::slot_btncaptureDisplay);
    connect(m_viewSwitch, &ComboBoxEx::signal_clickedItem, this, &OSDExportTool::slot_changedViewCurrentIndexChanged);
    m_toolBarSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_toolBarLayout->addItem(m_toolBarSpacer);

    m_contentLayout->addWidget(toolBar);
    m_toolBarLine = new QLabel(this);
    m_toolBarLine->setFixedHeight(1);
    m_toolBarLine->setMaximumWidth(16777215);
    m_toolBarLine->setProperty("isLumeo", true);
    m_toolBarLine->setProperty("isLabelLine", true);
    m_contentLayout->addWidget(m_toolBarLine);

    m_tabWidget = new TableWidgetEx(this, TableWidgetEx::TableWidget_AddTab, m_toolTypeName);
    m_tabWidget->setTabWorkSpaceColor(QColor(56, 58, 63));
    m_tabWidget->setTabSelectedColor(QColor(56, 58, 63));
    m_tabWidget->setTabNomalColor(QColor(34, 33, 38));
    connect(m_tabWidget, &TableWidgetEx::signals_removeTable, this, &OSDExportTool::on_removeTable);
    connect(m_tabWidget, &TableWidgetEx::notifyAddTable, this, &OSDExportTool::on_notifyAddTable);
    connect(m_tabWidget, &QTabWidget::tabBarClicked, this, &OSDExportTool::on_currentTableChanged);
    connect(m_tabWidget, &QTabWidget::tabBarClicked, this, &OSDExportTool::on_testNum);
    // Connected before the first page exists, so adding that page already runs slot_splitesetZero.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &OSDExportTool::slot_splitesetZero);
    careateFirstTabwidget();
    m_tabWidget->setBMovedCornerButton(true);

    auto *pagesRow = new QHBoxLayout;
    pagesRow->setContentsMargins(0, 0, 0, 0);
    pagesRow->setSpacing(0);
    pagesRow->addWidget(m_tabWidget);
    auto *verticalLine = new QLabel(this);
    verticalLine->setFixedWidth(1);
    verticalLine->setMaximumHeight(9999);
    verticalLine->setProperty("isLumeo", true);
    verticalLine->setProperty("isLabelLine", true);
    pagesRow->addWidget(verticalLine);
    m_propertyFrame = new QFrame(this);
    m_propertyFrame->setObjectName("pScrollFrame");
    m_propertyFrame->setFixedWidth(220);
    pagesRow->addWidget(m_propertyFrame);
    initPropety();
    m_fillColorCaption->hide();
    m_fillColorSwatch->hide();
    m_fillColorLine->hide();
    m_keyEnableCheck->hide();
    m_contentLayout->addLayout(pagesRow, 1);

    m_mainLayout->addLayout(m_contentLayout);
    setLayout(m_mainLayout);
}

// Expects setBaseUI to have built the controls. The cases mainly hide what a kind does not offer,
// and of the tool bar buttons only the text button is shown again, by TEXT; going from one kind to
// another therefore keeps what the earlier one hid.
void OSDExportTool::setExportToolType(OSD_TYPE type)
{
    m_toolType = type;
    const auto hideCapture = [this] {
        m_btnCapture->hide();
        m_viewSwitch->hide();
        m_captureLabel->hide();
        m_captureSeparator->hide();
    };
    switch (type) {
    case OSD:
        hideCapture();
        FramelessDialog::setWindowTitle(tr("添加OSD"));
        break;
    case TEXT:
        m_btnPicture->hide();
        hideCapture();
        m_btnText->show();
        FramelessDialog::setWindowTitle(tr("添加Text"));
        break;
    case LOGO:
        m_btnText->hide();
        hideCapture();
        FramelessDialog::setWindowTitle(tr("添加LOGO"));
        break;
    case BKG:
        if (m_colorProbe)
            m_colorProbe->hide();
        m_btnText->hide();
        FramelessDialog::setWindowTitle(tr("添加背景"));
        initSignalMapDataLib();
        break;
    }
    m_propertyFrame->setVisible(m_isSupportImgEdit);
    if (!m_isSupportImgEdit && m_colorProbe)
        m_colorProbe->hide();
}

void OSDExportTool::updateControlVisable()
{
    StateModel::DeviceBaseInfo device;
    if (!firstSelected(device))
        return;
    auto *book = StateModel::DeviceBookModel::getInstance();
    // Every kind of dialog exchanges the device's folder (OSD or background pictures).
    m_btnImport->setVisible(book->isSupportPresetImport(device));
    m_btnExport->setVisible(book->isSupportPresetExport(device));
}

void OSDExportTool::setSupportBkgCapture(bool on)
{
    // The group is switched as a whole. The casts are needed because a braced list must have a
    // single element type to be looped over.
    for (QWidget *w : {static_cast<QWidget *>(m_btnCapture), static_cast<QWidget *>(m_viewSwitch),
                       static_cast<QWidget *>(m_captureLabel), static_cast<QWidget *>(m_captureSeparator)})
        if (w)
            w->setVisible(on);
}

QGraphicsView *OSDExportTool::createPage()
{
    auto *scene = new QGraphicsScene(this);
    scene->setSceneRect(0, 0, kSceneSide, kSceneSide);
    auto *view = new QGraphicsView(this);
    view->setObjectName("pView");
    view->setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    view->setSceneRect(0, 0, kSceneSide, kSceneSide);
    view->setScene(scene);
    ScrollBarEx(view->verticalScrollBar(), true).setVerticalStyle();
    ScrollBarEx(view->horizontalScrollBar(), true).setHorizontalStyle();
    return view;
}

// Gives null for a position out of range or a page that is not a graphics view, so callers test
// the result.
QGraphicsView *OSDExportTool::pageView(int pos) const
{
    return m_tabWidget ? qobject_cast<QGraphicsView *>(m_tabWidget->widget(pos)) : nullptr;
}

int OSDExportTool::getValidTabIndex() const
{
    // The lowest free number wins, so numbers of closed pages are reused: with 0 and 2 taken, 1
    // comes next. The result is -1 when all are taken.
    for (int n = 0; n < kNumberCount; ++n)
        if (!m_imageIndexSet.test(size_t(n)))
            return n;
    return -1;
}

void OSDExportTool::careateFirstTabwidget()
{
    const int n = getValidTabIndex();
    if (n < 0)
        return;
    m_tabWidget->setIndex(n);
    m_imageIndexSet.set(size_t(n));
    QGraphicsView *view = createPage();
    view->setRenderHint(QPainter::Antialiasing);

    // The probe is a child of this page's view; pages made by on_notifyAddTable get none of their
    // own.
    m_colorProbe = new QFrame(view, windowFlags() | Qt::FramelessWindowHint);
    m_colorProbe->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_colorProbe->setWindowOpacity(0.8);
    m_colorProbe->setFixedSize(101, 24);
    auto *probeLayout = new QHBoxLayout(m_colorProbe);
    probeLayout->setSpacing(0);
    probeLayout->setContentsMargins(1, 0, 0, 0);
    m_colorProbeSwatch = new QLabel(m_colorProbe);
    m_colorProbeSwatch->setFixedSize(18, 18);
    m_colorProbeSwatch->setProperty("isLumeo", true);
    m_colorProbeSwatch->setProperty("isBlackLabel", true);
    probeLayout->addWidget(m_colorProbeSwatch);
    probeLayout->addSpacing(2);
    m_colorProbeText = new QLabel("(--,--,--)", m_colorProbe);
    m_colorProbeText->setFixedSize(80, 24);
    probeLayout->addWidget(m_colorProbeText);
    m_colorProbe->hide();

    // The first digits in a title have to be the page number plus one: on_removeTable and
    // getCurretTableImageIndex read them back and subtract one.
    m_tabWidget->addTab(view, pageTitle(n));
    m_tabWidget->setCurrentWidget(view);
}

// Without a device, or for a kind outside the switch, the limit starts from kDefaultLimit. A
// device reporting 300 yields 256.
int OSDExportTool::getListLimitCount()
{
    StateModel::DeviceBaseInfo device;
    if (!firstSelected(device))
        return kDefaultLimit;
    auto *book = StateModel::DeviceBookModel::getInstance();
    int limit = kDefaultLimit;
    switch (m_toolType) {
    case OSD:
        limit = book->isSupportOsdListMaxNum(device);
        break;
    case TEXT:
        limit = book->isSupportTextListMaxNum(device);
        break;
    case LOGO:
        limit = book->isSupportLogoListMaxNum(device);
        break;
    case BKG:
        limit = book->isSupportBkgListMaxNum(device);
        break;
    }
    // Numbers are 0..255: a device claiming more still gets 256 pages at most.
    return qMin(limit, int(kNumberCount));
}

void OSDExportTool::on_notifyAddTable(int index)
{
    Q_UNUSED(index);
    const int limit = getListLimitCount();
    const int n = getValidTabIndex();
    // Two limits apply, the device's count of pages and the supply of numbers. With a limit of 3
    // and three pages open, the operator is told and nothing is added.
    if (m_tabWidget->count() >= limit || n < 0) {
        CustomMegBox::informationMessageBox(this, tr("提示"), tr("限制数量为%1，不能再添加。").arg(limit), tr("确定"));
        return;
    }
    m_tabWidget->setIndex(n);
    m_imageIndexSet.set(size_t(n));
    QGraphicsView *view = createPage();
    // If n is the lowest free number, 0 to n - 1 are taken, so inserting at position n keeps tabs
    // that are in number order in that order: 0 and 2 become 0, 1, 2.
    const int pos = m_tabWidget->insertTab(n, view, pageTitle(n));
    m_tabWidget->setCurrentIndex(pos);
    QTimer::singleShot(0, this, &OSDExportTool::slot_splitesetZero);
}

void OSDExportTool::on_removeTable(int index)
{
    // An empty last page is left alone, since closing it would only bring up another empty one. A
    // last page with items is closed and replaced at the end of this method.
    if (m_tabWidget->count() == 1) {
        QGraphicsView *view = pageView(0);
        if (!view || !view->scene() || view->scene()->items().isEmpty())
            return;
    }
    // The number has to be read before removeTab, after which the index means another tab or none.
    QRegExp digits("(\\d+)");
    if (digits.indexIn(m_tabWidget->tabText(index)) < 0)
        return;
    const int n = digits.cap(1).toInt();
    // Only a background can be the program bus's background picture.
    bool mayClose = true;
    if (m_toolType == BKG) {
        const int p = getPGMBkgUsedImageId();
        // The page in use has number p and p + 1 in its title: p = 4 keeps the page titled 5 open
        // unless the source is 2. The test for -1 covers the case of no image reported, where p +
        // 1 would match a title number of 0.
        mayClose = getPGMBkgUsedImageSource() == 2 || n != p + 1 || p == -1;
    }
    if (!mayClose) {
        CustomMegBox::waringMessageBox(this, tr("Tip"), tr("The picture is in use, no deletion is allowed."),
                                       tr("Yes"));
        return;
    }
    m_tabWidget->removeTab(index);
    m_unkeyedImages.remove(n - 1);
    // Frees the number for the next new page. The range test is needed because the digits come
    // from the title and a bitset throws on a position beyond its size.
    if (n - 1 >= 0 && n - 1 < kNumberCount)
        m_imageIndexSet.reset(size_t(n - 1));
    if (m_tabWidget->count() == 0)
        careateFirstTabwidget();
}

// Turns the number in the title back into the page number, so a title holding 7 gives 6. A
// position without a tab has an empty title and gives -1.
int OSDExportTool::getCurretTableImageIndex(int pos)
{
    if (!m_tabWidget)
        return -1;
    QRegExp digits("(\\d+)");
    if (digits.indexIn(m_tabWidget->tabText(pos)) < 0)
        return -1;
    return digits.cap(1).toInt() - 1;
}

QSize OSDExportTool::getScreenSize()
{
    StateModel::DeviceBaseInfo device;
    if (!firstSelected(device))
        return QSize(1920, 1080);
    auto *book = StateModel::DeviceBookModel::getInstance();
    if (book->isDeviceW2170m(device) || book->isDeviceW2270(device) || book->isDeviceWB21(device))
        return QSize(32678, 32678);
    if (book->isDeviceW3570(device) || book->isDeviceW2370m(device))
        return QSize(8192, 2160);
    const QRectF rect = StateModel::DeviceControlDataModel::getInstance()->getDeviceRect(device);
    // Rounding avoids the loss from plain truncation: a width of 1919.6 becomes 1920, not 1919.
    return QSize(int(std::round(rect.width())), int(std::round(rect.height())));
}

// Looks up the image for the device's current split mode on the PGM preset. on_removeTable takes
// -1 as no image in use, so with no device selected no page is held back.
int OSDExportTool::getPGMBkgUsedImageId()
{
    StateModel::DeviceBaseInfo device;
    if (!firstSelected(device))
        return -1;
    const auto mode = StateModel::DeviceControlDataModel::getInstance()->getDeviceSplitMode(device);
    return StateModel::ScenesDataModel::getInstance()->getUsedBkgImageId(device, mode, PRESET_EDIT_PGM);
}

int OSDExportTool::getPGMBkgUsedImageSource()
{
    StateModel::DeviceBaseInfo device;
    if (!firstSelected(device))
        return -1;
    const auto mode = StateModel::DeviceControlDataModel::getInstance()->getDeviceSplitMode(device);
    return StateModel::ScenesDataModel::getInstance()->getUsedBkgImageSource(device, mode, PRESET_EDIT_PGM);
}

// The store is emptied first because it points at records that belong to the pages' items. Unlike
// on_removeTable, this makes no replacement page; all numbers are free again, so the next page
// gets 0.
void OSDExportTool::clearAllData()
{
    DataMode::getInstance()->clearDataModel();
    m_tabWidget->clear();
    m_unkeyedImages.clear();
    m_imageIndexSet.reset();
    QTimer::singleShot(0, this, &OSDExportTool::slot_splitesetZero);
}

void OSDExportTool::slot_createButten()
{
    if (CustomMegBox::questionMessageBox(this, tr("提示"), tr("是否要清空当前所有OSD数据?"), tr("是"), tr("否")))
        clearAllData();
}

// The scene rectangle starts at 0, 0, so zero on both bars shows its top left corner. With no page
// open the cast yields null and nothing happens.
void OSDExportTool::slot_splitesetZero()
{
    if (QGraphicsView *view = qobject_cast<QGraphicsView *>(m_tabWidget ? m_tabWidget->currentWidget() : nullptr)) {
        view->verticalScrollBar()->setValue(0);
        view->horizontalScrollBar()->setValue(0);
    }
}

void OSDExportTool::on_testNum(int index)
{
    qDebug() << "当前的序号是:currentIndex" << m_tabWidget->currentIndex();
    qDebug() << "  当前的序号id是:" << index;
    qDebug() << "  当前的序号 标题 是:" << m_tabWidget->tabText(m_tabWidget->currentIndex());
}

void OSDExportTool::on_currentTableChanged(int index)
{
    Q_UNUSED(index);
}

// Reached from Cancel and from rejected. Nothing is written or cleared, so unapplied edits stay on
// the pages of the hidden dialog.
void OSDExportTool::slot_OnCloseWindow()
{
    FramelessDialog::m_defaultBackgroundColor = FramelessDialog::m_defaultNormalBackgroungColor;
    hide();
}

void OSDExportTool::slot_getsendExportData()
{
    // With no page there is nothing to send: the dialog closes without writing to a device or
    // emitting signal_deleteCurrentImage.
    if (m_tabWidget->count() == 0) {
        FramelessDialog::m_defaultBackgroundColor = FramelessDialog::m_defaultNormalBackgroungColor;
        hide();
        return;
    }
    QList<StateModel::ImageFileData> list;
    QList<StateModel::ImageFileData> osdTexts; // the text tool's texts as the OSD list holds them
    for (int pos = 0; pos < m_tabWidget->count(); ++pos) {
        QGraphicsView *view = pageView(pos);
        if (!view || !view->scene())
            continue;
        // Topmost items come first, so the list runs page by page in tab order and from front to
        // back within each page.
        for (QGraphicsItem *item : view->scene()->items(Qt::DescendingOrder)) {
            if (item->type() != QGraphicsPixmapItem::Type)
                continue;
            auto *osd = dynamic_cast<OSDItem *>(item);
            if (!osd || !osd->getvideoControlOSD())
                continue;
            list << PictureConversion::toImageFileData(*osd->getvideoControlOSD(), osd->getsourceData(), m_toolType);
            if (m_toolType == TEXT)
                osdTexts << PictureConversion::toImageFileData(*osd->getvideoControlOSD(), osd->getsourceData(), OSD);
        }
    }
    PictureConversion::PassedOver passed;
    // The passed record names the devices left alone, split into those whose list could not be
    // read and those holding pictures not shown here. If one of three devices is passed over and
    // the others are written, the operator gets the warning and the dialog still closes; with
    // written at 0 it stays open.
    const int written = PictureConversion::applyToSelectedDevices(list, m_toolType, osdTexts, &m_shownList, &passed);
    if (!passed.isEmpty()) {
        QStringList told;
        if (!passed.unread.isEmpty())
            told << tr("The picture list of %1 could not be read; nothing was written to it.")
                        .arg(passed.unread.join(QStringLiteral(", ")));
        if (!passed.unshown.isEmpty())
            told << tr("%1 holds pictures this page did not show; nothing was written to it.")
                        .arg(passed.unshown.join(QStringLiteral(", ")));
        CustomMegBox::waringMessageBox(this, tr("Tip"), told.join(QLatin1Char('\n')), tr("OK"));
        // Nothing went anywhere: the pages stay for the operator.
        if (written == 0)
            return;
    }
    // The signal carries m_usedImageChanged, so the reset has to follow it. The early return above
    // keeps the value for the next try.
    emit signal_deleteCurrentImage(m_toolType, m_usedImageChanged);
    m_usedImageChanged = 0;
    FramelessDialog::m_defaultBackgroundColor = FramelessDialog::m_defaultNormalBackgroungColor;
    hide();
}

// Gathers the items of the pages for the data store. Both lists grow together, so entry i of each
// belongs to the same item. The lists show the scenes at the time of the call, so it has to run
// again after items are added or deleted.
void OSDExportTool::getDataBeforeOutput()
{
    QList<VideoControlOSD *> records;
    QList<SourceData *> sources;
    for (int pos = 0; pos < m_tabWidget->count(); ++pos) {
        QGraphicsView *view = pageView(pos);
        qDebug() << "当前序号: " << pos;
        qDebug() << ".保存的indexof是多少" << m_tabWidget->indexOf(view);
        if (!view || !view->scene())
            continue;
        for (QGraphicsItem *item : view->scene()->items(Qt::DescendingOrder)) {
            auto *osd = dynamic_cast<OSDItem *>(item);
            if (!osd || !osd->getvideoControlOSD())
                continue;
            records << osd->getvideoControlOSD();
            sources << osd->getsourceData();
        }
    }
    // The store only points at the items' own records; clearAllData and the destructor empty it.
    DataMode::getInstance()->setOSDInfos(records);
    DataMode::getInstance()->setSourcedatList(sources);
}

} // namespace PictureTool
