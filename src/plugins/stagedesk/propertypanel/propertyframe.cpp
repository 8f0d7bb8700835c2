// Property panel: construction, tabs, connections, panel state, side strip and texts.
#include "propertyframe.h"

#include <iconfigure.h>
#include "programplugin.h"

#include "advancewidget.h"
#include "graphicsscene.h"
#include "imagequalitywidget.h"
#include "layoutpropertywidget.h"
#include "propertycapability.h"
#include "windowmodel.h"

#include <scrollbarex.h>

#include <capabilityproperties.h>
#include <devicebookmodel.h>
#include <devicecapability.h>
#include <devicecontroldata.h>
#include <devicecontroldatamodel.h>
#include <globalinfo.h>

#include <QCoreApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Sets each name as a dynamic property with the value true. A style sheet selector can match such
// a property, but a value changed after the widget has been polished shows only once repolish()
// has run.
void setFlags(QWidget *w, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        w->setProperty(name, true);
}

// The panel's entry becomes width; its neighbour takes up the difference, so the
// splitter keeps its total instead of spreading the room over both.
void giveWidth(QList<int> &sizes, int index, int width)
{
    // The entry to the left gives or takes the room; the first entry has none to its left, so it
    // uses the one to its right. With sizes 1000 and 300, index 1 and width 30, the neighbour
    // becomes 1000 + 300 - 30 = 1270 and the total stays 1300.
    const int neighbour = index > 0 ? index - 1 : index + 1;
    // A splitter with a single entry has no neighbour, so only the entry itself changes. A
    // neighbour that is too small stops at 0 rather than going negative: with 100 and 30, asking
    // for 300 would leave it at -170.
    if (neighbour < sizes.size())
        sizes[neighbour] = qMax(0, sizes[neighbour] + sizes[index] - width);
    // Has to follow the neighbour's sum, which still reads the old width from this entry.
    sizes[index] = width;
}

// Qt does not evaluate property selectors again when a dynamic property changes. Taking the style
// off and putting it on again makes it read the new values.
void repolish(QWidget *w)
{
    w->style()->unpolish(w);
    w->style()->polish(w);
}

} // namespace

// Creates no child widgets. initControls() has to run before the title functions and the
// forwarders are used, since those go straight to the label and the pages.
PropertyFrame::PropertyFrame(QWidget *parent)
    : CLanguageTranslateFrame(parent)
{
    setObjectName(QStringLiteral("Property"));
    setProperty(IConfigure::WaitsForWindowWrites, true);
    setFlags(this, {"isLumeo", "isPropertyBackground"});
}

// The flag is raised before anything is disconnected, so code reached from disconnectItems() can
// already tell that the panel is going. Clearing the two lists drops pointers only; the buttons
// and pages are deleted by their Qt parents.
PropertyFrame::~PropertyFrame()
{
    m_bDestroying = true;
    disconnectItems();
    m_listTabButton.clear();
    m_listPage.clear();
    // The content frame has no parent after slot_OnFinished() has detached it, and then no other
    // widget would delete it. In the other states it is a child of the panel and goes with it.
    if (m_pContentFrame && !m_pContentFrame->parent())
        delete m_pContentFrame;
}

// Builds the side strip and the content frame, lets initButtonList() fill the page area, and
// connects the signals once the widgets exist. The starting state is set last: pages disabled,
// texts filled in, tabs matched to the device.
void PropertyFrame::initControls()
{
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pMainLayout->setSpacing(0);

    // The strip is a child of the panel but is not put into the main layout here. The panel
    // therefore starts expanded, and showSideWidget() adds the strip when it is first needed.
    m_pSideFrame = new QFrame(this);
    m_pSideFrame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setFlags(m_pSideFrame, {"isLumeo", "isPropertyBackground"});
    m_pSideFrame->setMinimumWidth(kSideWidth);
    m_pSideFrame->setMaximumWidth(kSideWidth);
    m_pSideFrame->hide();
    m_pSideFrame->installEventFilter(this);
    m_pSideLayout = new QVBoxLayout(m_pSideFrame);
    m_pSideLayout->setContentsMargins(0, 0, 0, 0);
    m_pSideLayout->setSpacing(0);
    m_pSideButton = new QToolButton(m_pSideFrame);
    m_pSideButton->setObjectName(QStringLiteral("PropertyExpandButton"));
    // Without a focus policy, a click on the button leaves the keyboard focus in the field that
    // has it.
    m_pSideButton->setFocusPolicy(Qt::NoFocus);
    m_pSideButton->setIcon(QIcon(QStringLiteral(":/resource/Images/propertyimage/btn_doublearrow_left.png")));
    m_pSideButton->setIconSize(QSize(16, 30));
    m_pSideButton->setCheckable(true);
    m_pSideButton->setChecked(false);
    setFlags(m_pSideButton, {"isLumeo", "isSpecialbtn"});
    m_pSideLayout->addWidget(m_pSideButton);
    m_pSideLayout->addStretch();

    m_pContentFrame = new QFrame(this);
    setFlags(m_pContentFrame, {"isLumeo", "isPropertyBackground"});
    // This minimum reaches the panel through the main layout, so the panel cannot be squeezed
    // below it while the content is in the layout. With only the strip in the layout the limit is
    // the strip's width.
    m_pContentFrame->setMinimumWidth(300);
    m_pContentFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pContentFrame->installEventFilter(this);
    m_pContentLayout = new QVBoxLayout(m_pContentFrame);
    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pContentLayout->setSpacing(0);

    m_pTitleFrame = new QFrame(m_pContentFrame);
    m_pTitleFrame->setFixedHeight(30);
    m_pTitleFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pContentLayout->addWidget(m_pTitleFrame);
    m_pTitleLayout = new QHBoxLayout(m_pTitleFrame);
    m_pTitleLayout->setContentsMargins(0, 0, 0, 0);
    m_pTitleLayout->setSpacing(0);
    m_pShrinkButton = new QToolButton(m_pTitleFrame);
    m_pShrinkButton->setObjectName(QStringLiteral("PropertyCollapseButton"));
    m_pShrinkButton->setFocusPolicy(Qt::NoFocus);
    m_pShrinkButton->setIcon(QIcon(QStringLiteral(":/resource/Images/propertyimage/btn_doublearrow_right.png")));
    m_pShrinkButton->setIconSize(QSize(16, 30));
    m_pShrinkButton->setCheckable(true);
    m_pShrinkButton->setChecked(false);
    setFlags(m_pShrinkButton, {"isLumeo", "isSpecialbtn"});
    m_pTitleLabel = new QLabel(m_pTitleFrame);
    setFlags(m_pTitleLabel, {"isLumeo", "isArial"});
    m_pTitleLabel->setFixedHeight(30);
    // Measured once, before any layout has run. The minimum set above has already widened the
    // frame to at least 300, so at 300 the label gets 272. It keeps that width when the panel
    // grows, and the stretch behind it takes up the rest.
    m_pTitleLabel->setFixedWidth(qMax(0, m_pContentFrame->width() - 28));
    m_pTitleLabel->setAlignment(Qt::AlignCenter);
    m_pTitleLayout->addWidget(m_pShrinkButton);
    m_pTitleLayout->addWidget(m_pTitleLabel);
    m_pTitleLayout->addStretch();

    m_pLineLabel = new QLabel(m_pContentFrame);
    m_pLineLabel->setAlignment(Qt::AlignVCenter);
    m_pLineLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFlags(m_pLineLabel, {"isLumeo", "isLine"});
    // The fixed height overrides the vertical part of the expanding policy, so the line stays one
    // pixel high and grows only sideways.
    m_pLineLabel->setFixedHeight(1);
    m_pContentLayout->addSpacing(4);
    m_pContentLayout->addWidget(m_pLineLabel);

    m_pContentLayout->addSpacing(16);
    m_pPageAreaFrame = new QFrame(m_pContentFrame);
    m_pContentLayout->addWidget(m_pPageAreaFrame);
    m_pPageAreaLayout = new QVBoxLayout(m_pPageAreaFrame);
    m_pPageAreaLayout->setContentsMargins(0, 0, 0, 0);
    m_pPageAreaLayout->setSpacing(0);
    // Needs the content frame and the page area layout from above. A value other than 0 asks for
    // the tab row.
    initButtonList(1);

    m_pMainLayout->addWidget(m_pContentFrame);
    setLayout(m_pMainLayout);

    // These two connections stay for the life of the panel. The pages' connections are kept apart
    // from them, because disconnectAllSignalSlot() and reconnectAllsignalSlot() drop and remake
    // those.
    connect(m_pShrinkButton, &QToolButton::clicked, this, &PropertyFrame::slot_OnShrinkButtonClicked);
    connect(m_pSideButton, &QToolButton::clicked, this, &PropertyFrame::slot_OnSideActionButtonClicked);

    // Stays disabled until an update function enables it; updatePropertyLayout() does so only when
    // there is a current device.
    m_pShrinkButton->setEnabled(false);
    setAllControlsEnable(false);
    // Gives the pages their translated object names and copies these to the tabs, so the captions
    // are in place before the tabs are shown or hidden.
    reTranslateUI();
    updatePropertyLayout();
    // Comes last, so that signals the pages emit while they are being set up do not run the
    // panel's slots.
    reconnectAllsignalSlot();
}

// The argument is a switch, not a count. With 0 the pages are created directly in the content
// frame, and neither tab buttons nor a place in the scroll area are made for them.
void PropertyFrame::initButtonList(int withButtons)
{
    auto *tabRow = new QFrame(m_pContentFrame);
    m_pPageAreaLayout->addWidget(tabRow);
    m_pPageAreaLayout->addSpacing(24);
    auto *tabLayout = new QHBoxLayout(tabRow);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    tabLayout->addStretch();

    auto *pagesFrame = new QFrame(m_pContentFrame);
    m_pScrollArea = new QScrollArea(m_pContentFrame);
    setFlags(m_pScrollArea, {"isLumeo", "isDeviceScrollArea"});
    m_pScrollArea->setContentsMargins(0, 0, 0, 0);
    // The pages' frame follows the size of the viewport, and the scroll bars are needed only when
    // the pages' minimum size no longer fits.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->verticalScrollBar()->setFixedWidth(12);
    m_pScrollArea->horizontalScrollBar()->setFixedHeight(12);
    auto *vertical = new ScrollBarEx(m_pScrollArea->verticalScrollBar(), true);
    vertical->setIsLoadImg(true);
    vertical->setScrollBarWidth(8);
    vertical->setBorderRadius(4);
    vertical->setVerticalStyle();
    auto *horizontal = new ScrollBarEx(m_pScrollArea->horizontalScrollBar(), true);
    horizontal->setIsLoadImg(true);
    horizontal->setScrollBarHeight(8);
    horizontal->setBorderRadius(4);
    horizontal->setHorizontalStyle();
    // The scroll area becomes the frame's parent and owner here, whatever parent the frame was
    // created with.
    m_pScrollArea->setWidget(pagesFrame);
    m_pPageAreaLayout->addWidget(m_pScrollArea);
    auto *pagesLayout = new QHBoxLayout(pagesFrame);
    pagesLayout->setContentsMargins(0, 0, 0, 0);
    pagesLayout->setSpacing(0);

    // The buttons are deleted, while the pages are only dropped from their list. Both lists start
    // empty so that the same index means the same tab and page in each.
    qDeleteAll(m_listTabButton);
    m_listTabButton.clear();
    m_listPage.clear();

    // The pages are built where they stay: moved there afterwards, each would be styled
    // a second time.
    QWidget *pageParent = withButtons != 0 ? pagesFrame : m_pContentFrame;
    m_pLayoutWidget = new LayoutPropertyWidget(pageParent);
    m_pLayoutWidget->setAspectRadioCombox({QStringLiteral("1:1"), QStringLiteral("5:4"), QStringLiteral("4:3"),
                                           QStringLiteral("3:2"), QStringLiteral("16:9"), QStringLiteral("16:10")});
    m_pImageQualityWidget = new ImageQualityWidget(pageParent);
    m_pImageQualityWidget->initControls();
    m_pAdvanceWidget = new AdvanceWidget(pageParent);
    m_pAdvanceWidget->initControls();
    // The order sets the tab order, and page 0 is the one opened by default. The other functions
    // pair button i with page i, so a new page has to get its button at the same position.
    m_listPage << m_pLayoutWidget << m_pImageQualityWidget << m_pAdvanceWidget;

    if (withButtons != 0 && m_listPage.size() >= 2) {
        for (int i = 0; i < m_listPage.size(); ++i) {
            QWidget *page = m_listPage.at(i);
            // The page's object name serves as the caption, and reTranslateUI() refreshes both
            // together.
            auto *button = new QPushButton(page->objectName(), this);
            // 92 px is the narrowest tab; a longer caption widens it.
            button->setMinimumWidth(92);
            button->setFixedHeight(30);
            // The buttons share one slot, which finds the clicked one through sender().
            connect(button, &QPushButton::clicked, this, &PropertyFrame::slot_OnPushButtonClicked);
            page->setVisible(i == 0);
            tabLayout->addWidget(button);
            m_listTabButton.append(button);
            pagesLayout->addWidget(page);
        }
    }
    // Together with the stretch added before the first button, this keeps the tabs centred in
    // their row, also when some of them are hidden.
    tabLayout->addStretch();
}

// The general state is applied to the pages first. If the current window has its background flag
// on, the layout page then gets its own call, which therefore comes after the general one even
// when everything was just enabled.
void PropertyFrame::setAllControlsEnable(bool enabled)
{
    for (QWidget *page : m_listPage)
        page->setEnabled(enabled);
    if (m_pCurWindowItem && m_pCurWindowItem->getEnableBkg() && m_pLayoutWidget)
        m_pLayoutWidget->setEnableWithBKGState(false);
}

// Matches the tabs to what the first current device supports and goes back to the first page.
// Without a device it returns at once and leaves tabs, pages and shrink button as they were.
void PropertyFrame::updatePropertyLayout()
{
    int visible = 0;
    for (int i = 0; i < m_listPage.size() && i < m_listTabButton.size(); ++i) {
        const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
        if (devices.isEmpty())
            return;
        const StateModel::DeviceBaseInfo &first = devices.first();
        // A page that is neither image quality nor advanced keeps this default, so the layout tab
        // is offered for any device.
        bool shown = true;
        if (m_listPage.at(i) == m_pImageQualityWidget)
            shown = PropertyCapability::isSupportWindowImgQuality(first);
        else if (m_listPage.at(i) == m_pAdvanceWidget)
            shown = PropertyCapability::isSupportWindowAdvance(first);
        m_listTabButton.at(i)->setVisible(shown);
        visible += shown ? 1 : 0;
    }
    // A single tab offers no choice, so the row is emptied. This happens when the device supports
    // neither image quality nor advanced settings and only the layout tab was counted.
    if (visible == 1) {
        for (QPushButton *button : m_listTabButton)
            button->hide();
    }
    // The open page is reset whichever tab was chosen before, so a page whose tab has just been
    // hidden does not stay on screen.
    for (int i = 0; i < m_listPage.size(); ++i)
        m_listPage.at(i)->setVisible(i == 0);
    m_pLayoutWidget->setControlType(LayoutPropertyWidget::LAYOUT_TYPE_WINDOW);
    m_pShrinkButton->setEnabled(true);
    // Has to run after the tabs are shown or hidden, because the styling depends on how many of
    // them are left.
    updateTableBtnSytle(0);
}

// Marks the tab at index current as pressed and the others as normal. The index counts all tabs,
// hidden ones included. With fewer than two tabs left, none is restyled.
void PropertyFrame::updateTableBtnSytle(int current)
{
    QList<int> shown;
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false as
    // long as the panel is not on screen, and then no tab would be counted during construction.
    for (int i = 0; i < m_listTabButton.size(); ++i)
        if (!m_listTabButton.at(i)->isHidden())
            shown.append(i);
    const auto state = [](bool pressed) { return pressed ? QStringLiteral("press") : QStringLiteral("normal"); };
    if (shown.size() == 2) {
        QPushButton *first = m_listTabButton.at(shown.first());
        QPushButton *last = m_listTabButton.at(shown.last());
        // With two tabs left, the second may have index 1 or 2, so anything but 0 means the last
        // one. If tabs 0 and 2 are shown and current is 2, the first becomes normal and the last
        // pressed.
        first->setProperty("isFirst", state(current == 0));
        last->setProperty("isLast", state(current != 0));
        last->setObjectName(QStringLiteral("last"));
        for (QPushButton *b : {first, last}) {
            b->setProperty("isLumeo", true);
            repolish(b);
        }
    } else if (shown.size() == 3) {
        // With all three tabs shown, positions and list indices agree, so current can be compared
        // with the last position directly. For current 1 both ends become normal and the middle
        // tab pressed.
        const int lastIndex = shown.size() - 1;
        QPushButton *first = m_listTabButton.at(shown.first());
        QPushButton *last = m_listTabButton.at(shown.last());
        first->setProperty("isFirst", state(current == 0));
        last->setProperty("isLast", state(current == lastIndex));
        last->setObjectName(QStringLiteral("last"));
        for (int i = 0; i < m_listTabButton.size(); ++i) {
            if (i == 0 || i == lastIndex)
                continue;
            m_listTabButton.at(i)->setObjectName(QStringLiteral("mid"));
            m_listTabButton.at(i)->setProperty("isOther", state(i == current));
        }
        for (QPushButton *b : m_listTabButton) {
            // Both the properties and the object names have to be set before the repolish, which
            // is what makes selectors on them take effect.
            b->setProperty("isLumeo", true);
            repolish(b);
        }
    }
    // The platform style is made once; where it does not exist the application's holds.
    if (!m_tabStyle) {
        // create() returns null for a style name it does not know. The member then stays null and
        // the next call asks again.
        m_tabStyle = QStyleFactory::create(QStringLiteral("macintosh"));
        if (m_tabStyle)
            m_tabStyle->setParent(this);
    }
    if (m_tabStyle)
        setStyle(m_tabStyle);
}

// Works only when reached from a tab's clicked signal, since the tab is found by comparing
// sender() with the list. The matching page is shown and the others hidden in the same pass.
void PropertyFrame::slot_OnPushButtonClicked(bool)
{
    int index = 0;
    for (int i = 0; i < m_listTabButton.size() && i < m_listPage.size(); ++i) {
        const bool current = sender() == m_listTabButton.at(i);
        m_listPage.at(i)->setVisible(current);
        if (current)
            index = i;
    }
    // When the advanced page opens with cutting switched on, its own colour slot is run again with
    // the colour index it already holds.
    if (index < m_listPage.size() && m_listPage.at(index) == m_pAdvanceWidget && m_pAdvanceWidget->getCutEnable())
        m_pAdvanceWidget->slot_onLineColorChange(m_pAdvanceWidget->getCutLineColorIndex());
    // The clicked index goes on to the styling, so the pressed look follows the page just shown.
    updateTableBtnSytle(index);
}

// Drops every connection from a page to this panel and leaves the pages' connections to other
// objects alone. The current window item's connections are not touched here.
void PropertyFrame::disconnectAllSignalSlot()
{
    for (QObject *page : std::initializer_list<QObject *>{m_pLayoutWidget, m_pImageQualityWidget, m_pAdvanceWidget})
        if (page)
            disconnect(page, nullptr, this, nullptr);
    m_pageConnectionsMade = false;
}

// Can be called repeatedly: the old page connections are dropped first, and the unique type keeps
// a second copy from being made. Code that refills the pages calls disconnectAllSignalSlot()
// before and this function after.
void PropertyFrame::reconnectAllsignalSlot()
{
    disconnectAllSignalSlot();
    // Without this type, the window item's connections would double with each call, since
    // disconnectAllSignalSlot() does not remove them. It works with pointers to member functions,
    // not with lambdas.
    constexpr Qt::ConnectionType unique = Qt::UniqueConnection;
    if (LayoutPropertyWidget *l = m_pLayoutWidget) {
        using L = LayoutPropertyWidget;
        connect(l, &L::signal_OnWindowRectValueChanged, this, &PropertyFrame::slot_OnWindowRectValueChanged, unique);
        connect(l, &L::signal_OnOSDlogoTransparentValueChanged, this,
                &PropertyFrame::slot_OnOSDlogoTransparentValueChanged, unique);
        connect(l, &L::signal_OnTextSpeedValueChanged, this, &PropertyFrame::slot_OnTextSpeedValueChanged, unique);
        connect(l, &L::signal_OnTextDirectionValueChanged, this, &PropertyFrame::slot_OnTextDirectionValueChanged,
                unique);
        connect(l, &L::signal_OnTextSizeChanged, this, &PropertyFrame::slot_OnTextSizeChanged, unique);
        connect(l, &L::signal_OnTextColorChanged, this, &PropertyFrame::slot_OnTextColorChanged, unique);
        connect(l, &L::signal_OnTextApply, this, &PropertyFrame::slot_OnTextApply, unique);
        connect(l, &L::signal_OnTextOpacityChanged, this, &PropertyFrame::slot_OnTextOpacityChanged, unique);
        connect(l, &L::signal_OnTextRowDistanceChanged, this, &PropertyFrame::slot_OnTextRowDistanceChanged, unique);
        connect(l, &L::signal_OnBackgroundColorChanged, this, &PropertyFrame::slot_OnBackgroundColorChanged, unique);
        connect(l, &L::signal_OnBackgroundOpacityChanged, this, &PropertyFrame::slot_OnBackgroundOpacityChanged,
                unique);
        connect(l, &L::signal_OnWindowCutDefautData, this, &PropertyFrame::slot_onWindowCutInputSolutionChange, unique);
        connect(l, &L::signal_OnMaskRectValueChanged, this, &PropertyFrame::slot_OnMaskRectValueChanged, unique);
        connect(l, &L::signal_OnMaskRectValueReseted, this, &PropertyFrame::slot_OnMaskRectValueReseted, unique);
        connect(l, &L::signal_OnCutRectValueChanged, this, &PropertyFrame::slot_OnCutRectValueChanged, unique);
        connect(l, &L::signal_OnCutCheckdValueChanged, this, &PropertyFrame::slot_OnCutCheckdValueChanged, unique);
        connect(l, &L::signal_OnCustomAspectRadioChanged, this, &PropertyFrame::slot_OnCustomAspectRadioChanged,
                unique);
        connect(l, &L::signal_OnCustomAspectRadioFChanged, this, &PropertyFrame::slot_OnCustomAspectRadioFChanged,
                unique);
        connect(l, &L::signal_OnAspectRadioComboxChanged, this, &PropertyFrame::slot_OnAspectRadioComboxChanged,
                unique);
        connect(l, &L::signal_OnbtnCombine, this, &PropertyFrame::slot_OnbtnCombine, unique);
        connect(l, &L::signal_OnMaskCheckdValueChanged, this, &PropertyFrame::slot_OnMaskCheckValueChanged, unique);
    }
    if (ImageQualityWidget *q = m_pImageQualityWidget) {
        using Q = ImageQualityWidget;
        connect(q, &Q::signal_OnContrastRectValueChanged, this, &PropertyFrame::slot_OnContrastRectValueChanged, unique);
        connect(q, &Q::signal_OnLightRectValueChanged, this, &PropertyFrame::slot_OnLightRectValueChanged, unique);
        connect(q, &Q::signal_OnTemperatureRectValueChanged, this, &PropertyFrame::slot_OnTemperatureRectValueChanged,
                unique);
        connect(q, &Q::signal_OnTonalValueChanged, this, &PropertyFrame::slot_OnTonalValueChanged, unique);
        connect(q, &Q::signal_OnSaturationValueChanged, this, &PropertyFrame::slot_OnSaturationValueChanged, unique);
        connect(q, &Q::signal_OnGamaValueChanged, this, &PropertyFrame::slot_OnGamaValueChanged, unique);
        connect(q, &Q::signal_OnReverseColorChanged, this, &PropertyFrame::slot_OnReverseColorChanged, unique);
        connect(q, &Q::signal_OnTransparentValueChanged, this, &PropertyFrame::slot_OnTransparentValueChanged, unique);
        connect(q, &Q::signal_OnSingleColorChanged, this, &PropertyFrame::slot_OnSignleColorChanged, unique);
    }
    if (AdvanceWidget *a = m_pAdvanceWidget) {
        using A = AdvanceWidget;
        connect(a, &A::signal_OnShowBorderChanged, this, &PropertyFrame::slot_OnShowBorderChanged, unique);
        connect(a, &A::signal_OnResetBorder, this, &PropertyFrame::slot_OnResetBorder, unique);
        connect(a, &A::signal_OnHeightValueChanged, this, &PropertyFrame::slot_OnHeightValueChanged, unique);
        connect(a, &A::signal_OnWidthValueChanged, this, &PropertyFrame::slot_OnWidthValueChanged, unique);
        connect(a, &A::signal_OnShowOutBorder, this, &PropertyFrame::slot_OnShowOutBorder, unique);
        connect(a, &A::signal_OnShowInBorder, this, &PropertyFrame::slot_OnShowInBorder, unique);
        connect(a, &A::signal_OnBorderColorChanged, this, &PropertyFrame::slot_OnBorderColorChanged, unique);
        connect(a, &A::signal_OnPolygonChanged, this, &PropertyFrame::slot_OnPolygonChanged, unique);
        connect(a, &A::signal_OnEnableBkgChanged, this, &PropertyFrame::slot_OnEnableBkgChanged, unique);
        connect(a, &A::signal_OnFlipChanged, this, &PropertyFrame::slot_OnFlipChanged, unique);
        connect(a, &A::signal_onCloneWindowTypeChanged, this, &PropertyFrame::slot_OnCloneWindowTypeChanged, unique);
        connect(a, &A::signal_onCloneWindowXChanged, this, &PropertyFrame::slot_onCloneWindowXChanged, unique);
        connect(a, &A::signal_onCloseLine, this, &PropertyFrame::slot_onCloseLine, unique);
        connect(a, &A::signal_onEnableCut, this, &PropertyFrame::slot_onEnableCut, unique);
        connect(a, &A::signal_onLineColorChanged, this, &PropertyFrame::slot_onLineColorChanged, unique);
        connect(a, &A::signal_onGetColor, this, &PropertyFrame::slot_onGetColor, unique);
        connect(a, &A::signal_onLineXValueChange, this, &PropertyFrame::slot_onLineXValueChange, unique);
        connect(a, &A::signal_onLineYValueChange, this, &PropertyFrame::slot_onLineYValueChange, unique);
        connect(a, &A::signal_onForeBkgValueChange, this, &PropertyFrame::slot_onForeBkgValueChange, unique);
        connect(a, &A::signal_onBkgValueChange, this, &PropertyFrame::slot_onBkgValueChange, unique);
        // The item is connected only if one is current at this moment. After a change of the
        // current window this function has to run again for the new item's signals to arrive.
        if (m_pCurWindowItem) {
            connect(m_pCurWindowItem.data(), &WindowItem::signal_updateCutUI, this, &PropertyFrame::slot_onUpdateCutUI,
                    unique);
            connect(m_pCurWindowItem.data(), &WindowItem::signal_connectinputSolutionChanged, this,
                    &PropertyFrame::slot_connectinputSolutionChanged, unique);
        }
    }
    // Set here and cleared in disconnectAllSignalSlot(), so the flag tells whether the pages
    // currently drive the panel's slots.
    m_pageConnectionsMade = true;
}

// A lock on a window other than the current one does not concern the panel. The null test matters
// when no window is current, because two null pointers would otherwise count as a match.
void PropertyFrame::slot_lockIWindowsItem(WindowItem *item, bool locked)
{
    if (item && item == m_pCurWindowItem)
        setAllControlsEnable(!locked);
}

// Takes no item to compare, so the lock applies to whatever the panel shows at the time.
void PropertyFrame::slot_lockIOsdItem(bool locked)
{
    setAllControlsEnable(!locked);
}

void PropertyFrame::slot_changeWindowSize(QRect rect)
{
    m_pLayoutWidget->setWindowSize(rect);
}

void PropertyFrame::setTitleName(const QString &name)
{
    m_pTitleLabel->setText(name);
}

QString PropertyFrame::titleName() const
{
    return m_pTitleLabel->text();
}

// ---- panel state ----

void PropertyFrame::slot_deviceTreeActiveStatusChanged()
{
    // The pages are disconnected while they are refilled, so that values set by the program do not
    // come back as edits by the user.
    disconnectAllSignalSlot();
    // Type 0 means that no item is selected. titleText() then gives the plain title, and
    // setPgmStatueChanged() keeps the pages disabled.
    m_iTitleType = 0;
    updateControlsVisible();
    updatePropertyLayout();
    setAllControlsEnable(false);
    // Has to come after updatePropertyLayout(), which offers the window tabs and the window
    // control type. This call replaces both with the reduced state for a device.
    deviceUIPropertyUpdate();
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    // Without a device there are no steps to read, but the pages still have to be connected again
    // before leaving.
    if (devices.isEmpty()) {
        reconnectAllsignalSlot();
        return;
    }
    DeviceCapability *capability = StateModel::DeviceBookModel::getInstance()->getDeviceXmlConfigInfo(devices.first());
    if (!capability) {
        qWarning() << "PropertyFrame::setDeviceScreenInfo current device is empty";
        return;
    }
    // The rectangle only carries four numbers: the X step as x and width, the Y step as y and
    // height. Steps of 4 and 2 give (4, 2, 4, 2). A device without window properties leaves the
    // previous steps in place.
    if (windowProperty *window = capability->getWindowProperty())
        setCutStepValue(QRect(window->getInputCutXStep(), window->getInputCutYStep(), window->getInputCutXStep(),
                              window->getInputCutYStep()));
    reconnectAllsignalSlot();
}

// Reduces the tabs to the layout page. Since that leaves just one, the whole row is hidden. The
// open page is not switched here.
void PropertyFrame::deviceUIPropertyUpdate()
{
    int visible = 0;
    for (int i = 0; i < m_listPage.size() && i < m_listTabButton.size(); ++i) {
        const bool shown = m_listPage.at(i) != m_pImageQualityWidget && m_listPage.at(i) != m_pAdvanceWidget;
        m_listTabButton.at(i)->setVisible(shown);
        visible += shown ? 1 : 0;
    }
    if (visible == 1)
        for (QPushButton *button : m_listTabButton)
            button->hide();
    m_pLayoutWidget->setControlType(LayoutPropertyWidget::LAYOUT_TYPE_NONE);
    m_pShrinkButton->setEnabled(true);
}

// Offers tabs by the same capabilities as updatePropertyLayout(), but leaves the open page alone,
// also sets the advanced page's control type and refreshes the pages' controls. Without a device
// it changes nothing.
void PropertyFrame::signalUIPropertyUpdate()
{
    int visible = 0;
    for (int i = 0; i < m_listPage.size() && i < m_listTabButton.size(); ++i) {
        const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
        if (devices.isEmpty())
            return;
        const StateModel::DeviceBaseInfo &first = devices.first();
        // Image quality depends on its own capability, advanced on its own, and the layout page
        // passes in either case. A device with advanced settings but no image quality shows the
        // first and third tabs, so visible is 2.
        bool shown;
        if (!PropertyCapability::isSupportWindowImgQuality(first) && m_listPage.at(i) == m_pImageQualityWidget)
            shown = false;
        else if (PropertyCapability::isSupportWindowAdvance(first))
            shown = true;
        else
            shown = m_listPage.at(i) != m_pAdvanceWidget;
        m_listTabButton.at(i)->setVisible(shown);
        visible += shown ? 1 : 0;
    }
    if (visible == 1)
        for (QPushButton *button : m_listTabButton)
            button->hide();
    m_pLayoutWidget->setControlType(LayoutPropertyWidget::LAYOUT_TYPE_WINDOW);
    m_pAdvanceWidget->setControlType(AdvanceWidget::LAYOUT_TYPE_WINDOW);
    m_pShrinkButton->setEnabled(true);
    // Also puts the title back to the plain word, so a caller that wants an item's title has to
    // set it after this function.
    updateControlsVisible();
}

// Lets each existing page refresh its own controls, then resets the title whatever item is
// selected.
void PropertyFrame::updateControlsVisible()
{
    if (m_pLayoutWidget)
        m_pLayoutWidget->updateControlsVisible();
    if (m_pImageQualityWidget)
        m_pImageQualityWidget->updateControlsVisible();
    if (m_pAdvanceWidget)
        m_pAdvanceWidget->updateControlsVisible();
    setTitleName(tr("Property"));
}

// Decides from the first current device and the selection whether the pages can be used. Without a
// device the present state is kept.
void PropertyFrame::setPgmStatueChanged()
{
    const QList<StateModel::DeviceBaseInfo> devices = PropertyCapability::currentDevices();
    if (devices.isEmpty())
        return;
    if (StateModel::DeviceControlData *control =
            StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first())) {
        StateModel::GlobalInfo global;
        control->getGlobalInfo(global);
        // Work mode 0 together with a frozen scene value locks the pages even when an item is
        // selected. Either condition alone does not.
        if (int(global.getWorkMode()) == 0 && GraphicsScene::pvwPgmValue() == GraphicsScene::PvwPgmFrozen) {
            setAllControlsEnable(false);
            return;
        }
    }
    // Also reached when the device has no control data. A title type other than 0 means that an
    // item is selected, so type 1 enables the pages and type 0 disables them.
    setAllControlsEnable(m_iTitleType != 0);
}

void PropertyFrame::setCutStepValue(QRect steps)
{
    if (m_pLayoutWidget)
        m_pLayoutWidget->setCutStepValue(steps);
}

QObject *PropertyFrame::getParentSplitter() const
{
    // The plug-in object's centre splitter (its getSplitter()); none without a plug-in.
    QSplitter *splitter = nullptr;
    // The method is looked up and called by name, so this code needs no knowledge of the plug-in's
    // class; it must be a slot or invokable there. The lookup avoids a failed call, and the direct
    // connection makes the result available on return.
    if (m_pParentWindow && m_pParentWindow->metaObject()->indexOfMethod("getSplitter()") >= 0)
        QMetaObject::invokeMethod(m_pParentWindow, "getSplitter", Qt::DirectConnection,
                                  Q_RETURN_ARG(QSplitter *, splitter));
    return splitter;
}

// Whether the panel is expanded is read from the main layout: indexOf() gives -1 for a widget that
// is not in it. Hiding a widget alone does not change the answer.
bool PropertyFrame::hasSideBarContent() const
{
    return m_pMainLayout && m_pMainLayout->indexOf(m_pContentFrame) >= 0;
}

bool PropertyFrame::hasSideBarShower() const
{
    return m_pMainLayout && m_pMainLayout->indexOf(m_pSideFrame) >= 0;
}

void PropertyFrame::showSideWidget()
{
    // The content keeps its parent while collapsed, so it is never an unowned window.
    m_pContentFrame->hide();
    m_pSideFrame->show();
    m_pShrinkButton->hide();
    // removeWidget() leaves parent and position as they are, which is why the frame was hidden
    // first. The two checks make a repeated call harmless to the layout.
    if (hasSideBarContent())
        m_pMainLayout->removeWidget(m_pContentFrame);
    if (!hasSideBarShower())
        m_pMainLayout->addWidget(m_pSideFrame);
    // The splitter honours the panel's least width, which follows the layout only once
    // it is recomputed.
    m_pMainLayout->activate();
    if (auto *splitter = qobject_cast<QSplitter *>(getParentSplitter())) {
        QList<int> sizes = splitter->sizes();
        // Gives -1 when the panel is not itself an entry of the splitter, and then the sizes are
        // left alone.
        const int index = splitter->indexOf(this);
        if (index >= 0 && index < sizes.size()) {
            // Expanded again, the panel comes back as wide as it was: its least width is
            // narrower than its pages, which would then be cut behind a scroll bar.
            if (sizes.at(index) > kSideWidth)
                m_iSideWidth = sizes.at(index);
            giveWidth(sizes, index, kSideWidth);
            splitter->setSizes(sizes);
        }
    }
}

// Reverses showSideWidget(): the strip leaves the layout, the content returns, and the splitter
// gives the panel its earlier width.
void PropertyFrame::closeSideWidget()
{
    m_pSideFrame->hide();
    m_pShrinkButton->show();
    if (hasSideBarShower())
        m_pMainLayout->removeWidget(m_pSideFrame);
    if (!hasSideBarContent()) {
        // Adding the frame to the layout also makes the panel its parent again, which takes back a
        // frame that slot_OnFinished() had detached. It is hidden at that point and needs the
        // explicit show().
        m_pMainLayout->addWidget(m_pContentFrame);
        m_pContentFrame->show();
    }
    // The minimum size hint read below must already count the content frame instead of the strip.
    m_pMainLayout->activate();
    if (auto *splitter = qobject_cast<QSplitter *>(getParentSplitter())) {
        QList<int> sizes = splitter->sizes();
        const int index = splitter->indexOf(this);
        if (index >= 0 && index < sizes.size()) {
            // The remembered width wins unless the content now needs more. With 340 remembered and
            // a hint of 300 the panel gets 340; with a hint of 360 it gets 360.
            giveWidth(sizes, index, qMax(m_iSideWidth, minimumSizeHint().width()));
            splitter->setSizes(sizes);
        }
    }
}

void PropertyFrame::slot_OnFinished()
{
    // Detached until the side strip's button puts it back; the destructor frees it then.
    m_pContentFrame->setParent(nullptr);
    m_pContentFrame->resize(0, m_pContentFrame->height());
    // A widget without a parent is a window of its own, so it has to stay hidden while it is
    // detached.
    m_pContentFrame->hide();
    m_pSideFrame->show();
}

// The checked state that the button passes on is ignored. Which half is in place is read from the
// layout instead.
void PropertyFrame::slot_OnShrinkButtonClicked(bool)
{
    showSideWidget();
}

void PropertyFrame::slot_OnSideActionButtonClicked(bool)
{
    closeSideWidget();
}

// Adds no handling of its own; events of the two watched frames go to the base class.
bool PropertyFrame::eventFilter(QObject *watched, QEvent *event)
{
    return CLanguageTranslateFrame::eventFilter(watched, event);
}

QString PropertyFrame::titleText() const
{
    // Types 1 and 5 take their text from the selected item and fall back to the plain title when
    // it is gone. Types 2 to 4 are fixed words and need no item.
    switch (m_iTitleType) {
    case 1:
        return m_pCurWindowItem ? m_pCurWindowItem->getWindowProteryTitle() : tr("Property");
    case 2:
        return QStringLiteral("LOGO");
    case 3:
        return QStringLiteral("BKG");
    case 4:
        return QStringLiteral("OSD");
    case 5:
        // The number or name follows the translated words directly, so the space belongs to the
        // translated text: an item text of 3 gives "Output Screen 3".
        return m_pCurDeviceItem ? tr("Output Screen ") + m_pCurDeviceItem->getText() : tr("Property");
    default:
        return tr("Property");
    }
}

void PropertyFrame::reTranslateUI()
{
    // Without a title label the controls have not been built, and there is nothing to translate.
    // Further down, the window index counts from 0 and is shown from 1, so index 0 ends in 1.
    if (!m_pTitleLabel)
        return;
    // Background, logo and OSD titles are not translated: they stay as they are. A
    // window's title is rebuilt from the word and its number alone.
    if (m_iTitleType == 1 && m_pCurWindowItem)
        m_pTitleLabel->setText(QCoreApplication::translate("WindowWidgetTranslate", "Layer") +
                               QString::number(m_pCurWindowItem->getWindowIndex() + 1));
    else if (m_iTitleType < 2 || m_iTitleType > 4)
        m_pTitleLabel->setText(titleText());
    // The object names double as tab captions, so the three pages are renamed before the loop
    // below copies the names to the buttons.
    if (m_pLayoutWidget)
        m_pLayoutWidget->setObjectName(tr("Layout"));
    if (m_pImageQualityWidget)
        m_pImageQualityWidget->setObjectName(tr("ImageQuality"));
    if (m_pAdvanceWidget)
        m_pAdvanceWidget->setObjectName(tr("Advance"));
    // The sizes differ when the pages were built without tabs, and then there is no button to
    // match each page.
    if (m_listTabButton.size() == m_listPage.size())
        for (int i = 0; i < m_listPage.size(); ++i)
            m_listTabButton.at(i)->setText(m_listPage.at(i)->objectName());
    // The list repeats the one in initButtonList(), so a ratio added or removed there has to be
    // changed here too, or the next language change brings back the old choice.
    if (m_pLayoutWidget)
        m_pLayoutWidget->setAspectRadioCombox({QStringLiteral("1:1"), QStringLiteral("5:4"), QStringLiteral("4:3"),
                                               QStringLiteral("3:2"), QStringLiteral("16:9"), QStringLiteral("16:10")});
}

// ---- forwarders ----

void PropertyFrame::setAspectRadioCombox(QStringList list) { m_pLayoutWidget->setAspectRadioCombox(list); }
// These calls use the page pointers without a check, so initControls() must have run. A caller
// that fills in values without wanting the panel's slots to react can disconnect the pages first
// and reconnect them afterwards.
void PropertyFrame::setAspectRadioIndex(int index) { m_pLayoutWidget->setAspectRadioIndex(index); }
void PropertyFrame::setCustomAspectRadio(int value) { m_pLayoutWidget->setCustomAspectRadio(value); }
int PropertyFrame::getAspectRadioIndex() const { return m_pLayoutWidget->getAspectRadioIndex(); }
void PropertyFrame::setIsCut(bool on) { m_pLayoutWidget->setIsCut(on); }
bool PropertyFrame::getIsCut() const { return m_pLayoutWidget->getIsCut(); }
// The getters ask the page, not the current window item, so they return what the panel holds at
// that moment.
QRect PropertyFrame::getWindowRect() const { return m_pLayoutWidget->getWindowRect(); }
QRect PropertyFrame::getMaskRect() const { return m_pLayoutWidget->getMaskRect(); }
QRect PropertyFrame::getCutRect() const { return m_pLayoutWidget->getCutRect(); }
void PropertyFrame::setOSDTextSpeedValue(int value) { m_pLayoutWidget->setOSDTextSpeedValueValue(value); }
void PropertyFrame::setOSDTextDirectionValue(int direction) { m_pLayoutWidget->setOSDTextDirectionValue(direction); }
void PropertyFrame::setOSDTextOpacityValue(int value) { m_pLayoutWidget->setOSDTextOpacityValue(value); }
void PropertyFrame::setOSDTextSizeValue(int value) { m_pLayoutWidget->setOSDTextSizeValue(value); }
void PropertyFrame::setOSDTextRoeDistanceValue(double value) { m_pLayoutWidget->setOSDTextRoeDistanceValue(value); }
void PropertyFrame::setOSDTextColorValue(QColor colour) { m_pLayoutWidget->setOSDTextColorValue(colour); }
void PropertyFrame::setOSDtransparentValue(int value) { m_pLayoutWidget->setOSDTransparentValue(value); }
void PropertyFrame::setOSDBackgroundColor(QColor colour) { m_pLayoutWidget->setOSDBackgroundColor(colour); }
void PropertyFrame::setOSDBackgroundOpacity(int value) { m_pLayoutWidget->setOSDBackgroundOpacity(value); }
void PropertyFrame::setOsdRect(QRect rect) { m_pLayoutWidget->setOsdRect(rect); }
// From here the image quality page is addressed; it exists even when the device does not support
// it and its tab is hidden.
void PropertyFrame::setContrastRect(QRect rect) { m_pImageQualityWidget->setContrastRect(rect); }
void PropertyFrame::setLightRect(QRect rect) { m_pImageQualityWidget->setLightRect(rect); }
void PropertyFrame::setTemperatureRect(QRect rect) { m_pImageQualityWidget->setTemperatureRect(rect); }
void PropertyFrame::setTonalValue(int value) { m_pImageQualityWidget->setTonalValue(value); }
void PropertyFrame::setSaturationValue(int value) { m_pImageQualityWidget->setSaturationValue(value); }
QRect PropertyFrame::getContrastRect() const { return m_pImageQualityWidget->getContrastRect(); }
QRect PropertyFrame::getLightRect() const { return m_pImageQualityWidget->getLightRect(); }
QRect PropertyFrame::getTemperatureRect() const { return m_pImageQualityWidget->getTemperatureRect(); }
int PropertyFrame::getTonalValue() const { return m_pImageQualityWidget->getTonalValue(); }
int PropertyFrame::getSaturationValue() const { return m_pImageQualityWidget->getSaturationValue(); }
// The same holds for the advanced page: values can be set and read while its tab is hidden.
void PropertyFrame::setIsShowBorder(bool on) { m_pAdvanceWidget->setIsShowBorder(on); }
void PropertyFrame::setHeightValue(int value) { m_pAdvanceWidget->setHeightValue(value); }
void PropertyFrame::setWidthValue(int value) { m_pAdvanceWidget->setWidthValue(value); }
void PropertyFrame::setPolygon(int shape) { m_pAdvanceWidget->setPolygon(shape); }
void PropertyFrame::setIsEnableTransparency(bool on) { m_pAdvanceWidget->setIsEnableTransparency(on); }
void PropertyFrame::setIsShowShadow(bool on) { m_pAdvanceWidget->setIsShowShadow(on); }
void PropertyFrame::setShadowXValue(int value) { m_pAdvanceWidget->setShadowXValue(value); }
void PropertyFrame::setShadowYValue(int value) { m_pAdvanceWidget->setShadowYValue(value); }
void PropertyFrame::setShadowScaleValue(int value) { m_pAdvanceWidget->setShadowScaleValue(value); }
void PropertyFrame::setShadowOpacity(int value) { m_pAdvanceWidget->setShadowOpacity(value); }
void PropertyFrame::setShadowBlurWidth(int value) { m_pAdvanceWidget->setShadowBlurWidth(value); }
// Takes a non-const reference, so the caller has to pass a variable and not a temporary colour.
void PropertyFrame::setShadowColor(QColor &colour) { m_pAdvanceWidget->setShadowColor(colour); }
bool PropertyFrame::getIsShowBorder() const { return m_pAdvanceWidget->getIsShowBorder(); }
bool PropertyFrame::getIsEnableTransparency() const { return m_pAdvanceWidget->getIsEnableTransparency(); }
int PropertyFrame::getHeightValue() const { return m_pAdvanceWidget->getHeightValue(); }
int PropertyFrame::getWidthValue() const { return m_pAdvanceWidget->getWidthValue(); }
// Returns the page's colour as an int, while getCurrentColor() below returns a QColor; the two
// cannot be exchanged for one another.
int PropertyFrame::getBorderColor() const { return m_pAdvanceWidget->getBorderColor(); }
int PropertyFrame::getPolygon() const { return m_pAdvanceWidget->getPolygon(); }
QColor PropertyFrame::getCurrentColor() const { return m_pAdvanceWidget->getCurrentColor(); }
