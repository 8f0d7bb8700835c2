/*
 * Mirrors the item selected on a canvas and turns page input into calls on that item. Data runs in
 * a ring: a page signal reaches an edit slot, the slot calls the item, and the item's own signals
 * reach refresh slots that fill the page again. Signal blockers and pause and resume pairs cut
 * that ring while one side is writing to the other. Rectangle and OSD text edits need the item
 * type code and the matching watched pointer to agree, while the mask, crop, image-quality and
 * border slots test just the window pointer.
 */
#pragma once

#include "stagedesk_global.h"

#include "deviceitem.h"
#include "osditem.h"
#include "windowitem.h"

#include <clanguagetranslateframe.h>
#include <inputinfo.h>
#include <inputpropertydata.h>
#include <mvrdatainfo.h>
#include <osd.h>
#include <stitchingwindow.h>

#include <functional>

#include <QColor>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRect>

class AdvanceWidget;
class ImageQualityWidget;
class LayoutPropertyWidget;
class QGraphicsItem;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QStyle;
class QToolButton;
class QVBoxLayout;
class WindowItemManager;
class WindowModel;

namespace Programming {
class IGraphicsItem;
}
namespace StateModel {
class DeviceControlData;
}

// The right-hand property panel of the canvases: the layout, image-quality and advance
// pages of the selected window, OSD or device item behind a row of tab buttons. Page
// edits go to the selected item, whose manager sends the commands; the panel itself
// sends only the highlight of the selected layer and the crosshair settings. The
// selected items are watched pointers, so an item deleted by a rebuild is simply gone.
// GUI thread only.
class STAGEDESK_EXPORT PropertyFrame : public CLanguageTranslateFrame
{
    Q_OBJECT

public:
    static constexpr int kSideWidth = 20;
    // Item type codes held in m_iCurItemType. The three lie above QGraphicsItem::UserType (65536),
    // the range Qt leaves to custom items. A code alone is not enough for an edit: the slots also
    // test the matching item pointer, which may have become null.
    static constexpr int kDeviceItemType = 65537;
    static constexpr int kWindowItemType = 65539;
    static constexpr int kOsdItemType = 65540;
    static constexpr int kBackgroundWindow = 168;

    explicit PropertyFrame(QWidget *parent = nullptr);
    ~PropertyFrame() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void reTranslateUI() override;

    // Construction and tabs
    void setParentWindow(QObject *plugin) { m_pParentWindow = plugin; }
    void initControls();
    void initButtonList(int withButtons);
    void setAllControlsEnable(bool enabled);
    void updatePropertyLayout();
    void updateTableBtnSytle(int current);
    void reconnectAllsignalSlot();
    void disconnectAllSignalSlot();
    void setTitleName(const QString &name);
    QString titleName() const;

    // Selection
    void selectItemChanged(QList<QGraphicsItem *> items);
    void clearSelectItem();
    // The empty page: no item, the title "Property", no editor, controls disabled.
    void showNoItem();
    void setWindowInfo(bool withAspectRatio);
    void setImageQualityInfo();
    void setAdvanceInfo();
    // The rectangle slot also uses this to put the earlier rectangle back on the page after a
    // refused edit, so it must show what it is given and not start a new edit.
    void setWindowRect(QRect rect);
    void updateCloneWindowParam();
    void setDeviceScreenInfo(DeviceItem *device);
    void setOSDInfo(OSDItem *osd);
    // `perDevice`: the number each device gives the item, where it differs per device.
    void sendSelectHighLightCmd(OSD_TYPE code, int number, const QMap<StateModel::DeviceBaseInfo, int> &perDevice = {});
    int getDeviceMode() const;

    // Cut range
    static int roundConvert(int v);
    void setCutRect(QRect cut, QRect reset);
    bool getCurrentInputSourceIsOnLine(const StateModel::InputInfo &info) const;

    // Layout edits and crosshair
    void updateWindowRectRange();
    void updateCutUI();
    // Gives a width and height, not a last pixel index: a 1920 x 1080 source yields {1920, 1080}.
    // The pair {-1, -1} means the first current device has no control data, so callers must rule
    // that out before using it as a range.
    QPair<int, int> getMaxCutPoint(WindowModel *model) const;
    // Adjusts the crosshair editors on the page alone; the position stored for the device is read
    // but not changed.
    void changeCutMaxPoint();
    // True when the first current device supports a clone, a left mirror or a right mirror; one of
    // the three is enough.
    bool isSupprotWindowCloneMirror() const;
    // Answers whether a clone may be switched on for the current window. It depends on the scene's
    // clone count, the output layout and the window's position, so an answer goes stale when one
    // of these changes.
    bool isCloneWindowEnable() const;

    // Panel state
    void slot_deviceTreeActiveStatusChanged();
    void deviceUIPropertyUpdate();
    void signalUIPropertyUpdate();
    void updateControlsVisible();
    void setPgmStatueChanged();
    void setCutStepValue(QRect steps);
    QObject *getParentSplitter() const;
    void showSideWidget();
    void closeSideWidget();
    bool hasSideBarContent() const;
    bool hasSideBarShower() const;

    // Forwarders
    void setAspectRadioCombox(QStringList list);
    void setAspectRadioIndex(int index);
    void setCustomAspectRadio(int value);
    int getAspectRadioIndex() const;
    void setIsCut(bool on);
    bool getIsCut() const;
    QRect getWindowRect() const;
    QRect getMaskRect() const;
    QRect getCutRect() const;
    void setOSDTextSpeedValue(int value);
    void setOSDTextDirectionValue(int direction);
    void setOSDTextOpacityValue(int value);
    void setOSDTextSizeValue(int value);
    void setOSDTextRoeDistanceValue(double value);
    void setOSDTextColorValue(QColor colour);
    void setOSDtransparentValue(int value);
    void setOSDBackgroundColor(QColor colour);
    void setOSDBackgroundOpacity(int value);
    void setOsdRect(QRect rect);
    void setContrastRect(QRect rect);
    void setLightRect(QRect rect);
    void setTemperatureRect(QRect rect);
    void setTonalValue(int value);
    void setSaturationValue(int value);
    QRect getContrastRect() const;
    QRect getLightRect() const;
    QRect getTemperatureRect() const;
    int getTonalValue() const;
    int getSaturationValue() const;
    void setIsShowBorder(bool on);
    void setHeightValue(int value);
    void setWidthValue(int value);
    void setPolygon(int shape);
    void setIsEnableTransparency(bool on);
    void setIsShowShadow(bool on);
    void setShadowXValue(int value);
    void setShadowYValue(int value);
    void setShadowScaleValue(int value);
    void setShadowOpacity(int value);
    void setShadowBlurWidth(int value);
    // Takes a non-const reference, so a caller needs a named QColor; a temporary does not bind.
    void setShadowColor(QColor &colour);
    bool getIsShowBorder() const;
    bool getIsEnableTransparency() const;
    int getHeightValue() const;
    int getWidthValue() const;
    int getBorderColor() const;
    int getPolygon() const;
    QColor getCurrentColor() const;

    // The parts, for the plug-in object and the tests. The image-quality and advance
    // pages have no controls until their tab is first clicked.
    LayoutPropertyWidget *layoutPage() const { return m_pLayoutWidget; }
    ImageQualityWidget *imageQualityPage() const { return m_pImageQualityWidget; }
    AdvanceWidget *advancePage() const { return m_pAdvanceWidget; }
    QList<QPushButton *> tabButtons() const { return m_listTabButton; }
    QList<QWidget *> pages() const { return m_listPage; }
    QToolButton *shrinkButton() const { return m_pShrinkButton; }
    QToolButton *sideButton() const { return m_pSideButton; }
    QFrame *sideFrame() const { return m_pSideFrame; }
    QFrame *contentFrame() const { return m_pContentFrame; }
    // These three getters hand out a plain pointer read from a watched one. The result is null
    // when the item is gone, and a pointer kept by the caller is not cleared when the item is
    // deleted later.
    WindowItem *currentWindowItem() const { return m_pCurWindowItem; }
    OSDItem *currentOsdItem() const { return m_pCurOsdItem; }
    DeviceItem *currentDeviceItem() const { return m_pCurDeviceItem; }
    int currentItemType() const { return m_iCurItemType; }
    int titleType() const { return m_iTitleType; }

public slots:
    void slot_OnPushButtonClicked(bool);
    void slot_lockIWindowsItem(WindowItem *item, bool locked);
    void slot_lockIOsdItem(bool locked);
    // Connected to the window's signal_changeWindowSize in updateCutUI().
    void slot_changeWindowSize(QRect rect);
    void slot_connectinputSolutionChanged(WindowItem *item);
    void slot_inputSolutionChanged(WindowItem *item);
    void slot_windowSwitchSignalInfo();
    // Compares the address with the current OSD and window items; a device item or an item that is
    // not shown changes nothing.
    void slot_itemClosed(QGraphicsItem *item);
    void slot_OnFinished();

    // Layout page
    void slot_OnWindowRectValueChanged(QRect rect);
    // Also called directly by the rectangle edit and by the refresh from the item, after the mask
    // has been rescaled with the page's signals blocked.
    void slot_OnMaskRectValueChanged(QRect rect);
    void slot_OnMaskCheckValueChanged(bool on);
    void slot_OnMaskRectValueReseted();
    void slot_OnCutRectValueChanged(QRect rect);
    void slot_OnCutCheckdValueChanged(bool on);
    // Resets the crop to the whole source in the window model and on the page. Nothing in it goes
    // through the window item.
    void slot_onWindowCutInputSolutionChange();
    // The whole-number form writes straight through with the window connections paused. The double
    // form first drops a change below 0.001, and then also turns the combine state on.
    void slot_OnCustomAspectRadioChanged(int value);
    void slot_OnCustomAspectRadioFChanged(double value);
    void slot_OnAspectRadioComboxChanged(int index);
    // Ignored unless m_iTitleType is 1, even when a window is current.
    void slot_OnbtnCombine(bool on);
    // Emits the item's change signal at once. The text setters that follow only set values on the
    // item, and slot_OnTextApply() emits that signal for them together.
    void slot_OnOSDlogoTransparentValueChanged(int value);
    void slot_OnTextSpeedValueChanged(int value);
    void slot_OnTextDirectionValueChanged(int value);
    void slot_OnTextSizeChanged(int value);
    void slot_OnTextRowDistanceChanged(double value);
    void slot_OnTextColorChanged(QColor color);
    void slot_OnTextOpacityChanged(int value);
    void slot_OnBackgroundColorChanged(QColor color);
    void slot_OnBackgroundOpacityChanged(int value);
    void slot_OnTextApply();

    // Canvas items
    void slot_OnOtherInfoChanged(Programming::IGraphicsItem *item);
    // The second argument has no effect; the work is that of slot_OnOtherInfoChanged().
    void slot_OnWindowInfoChanged(Programming::IGraphicsItem *item, bool send);
    void slot_OnSignalInfoChanged(WindowItem *item);
    void slot_OnDeviceInfoChanged(Programming::IGraphicsItem *item);
    void slot_OnOSDInfoChanged(Programming::IGraphicsItem *item);

    // Matting, crosshair and clone
    void slot_onUpdateCutUI();
    void slot_onEnableCut(bool on);
    void slot_onGetColor();
    // Both threshold slots pass the window hundredths as whole numbers: 0.4 on the page becomes
    // 40.
    void slot_onForeBkgValueChange(double value);
    void slot_onBkgValueChange(double value);
    void slot_onLineColorChanged(QColor color);
    void slot_onCloseLine();
    void slot_onLineXValueChange(int x);
    void slot_onLineYValueChange(int y);
    // Refills the advance page afterwards, because the clone type affects what that page shows.
    void slot_OnCloneWindowTypeChanged(int type);
    void slot_onCloneWindowXChanged(int x);

    // Image quality and advance pages
    void slot_OnContrastRectValueChanged(QRect r);
    // The rectangle is a carrier for four numbers, not an area: x is the overall value, y red,
    // width green and height blue. The contrast slot uses the same layout.
    void slot_OnLightRectValueChanged(QRect r);
    // Just x is read; the other three numbers of the rectangle are ignored.
    void slot_OnTemperatureRectValueChanged(QRect r);
    void slot_OnTonalValueChanged(int v);
    void slot_OnSaturationValueChanged(int v);
    void slot_OnGamaValueChanged(double v);
    void slot_OnSignleColorChanged(bool on);
    void slot_OnReverseColorChanged(bool on);
    // Goes to the window directly rather than through editImageQuality(), so a repeated value is
    // passed on again.
    void slot_OnTransparentValueChanged(int v);
    void slot_OnShowBorderChanged(bool on);
    void slot_OnResetBorder();
    // The argument of this slot and the next is unused: the choice between outer and inner border
    // lies in which slot is called.
    void slot_OnShowOutBorder(bool);
    void slot_OnShowInBorder(bool);
    void slot_OnHeightValueChanged(int height);
    void slot_OnWidthValueChanged(int width);
    void slot_OnBorderColorChanged(QColor color);
    void slot_OnFlipChanged(CommonType::EM_WINDOW_WHIRL_TYPE type);
    void slot_OnEnableBkgChanged(bool on);
    // An index of 0 or less means no shape. Positive indexes are one above the polygon type stored
    // in the window, so index 3 stores type 2.
    void slot_OnPolygonChanged(int index);
    // Shadow edits; the advance page keeps its shadow signals to itself, so nothing
    // connects these.
    void slot_OnShowShadowChanged(bool on);
    void slot_OnShadowXValueChanged(int value);
    void slot_OnShadowYValueChanged(int value);
    void slot_OnShadowScaleChanged(int value);
    void slot_OnShadowOpacityChanged(int value);
    void slot_OnShadowBlurChanged(int value);
    void slot_OnShadowColorChanged(QColor color);

private slots:
    void slot_OnShrinkButtonClicked(bool);
    void slot_OnSideActionButtonClicked(bool);

private:
    WindowModel *shownWindowModel() const;
    // For such a window the refresh reads its geometry from the main window's model and takes x
    // from the clone start.
    bool isLiveClone(const WindowItem *item) const;
    void disconnectItems();
    void disconnectWindowItem();
    void disconnectOsdItem();
    void disconnectDeviceItem();
    void connectWindowItem(WindowItem *item);
    // Pair this with resumeWindowConnections() on every path out. The rectangle slot has several
    // early returns after pausing, and each of them resumes first.
    void pauseWindowConnections();
    void resumeWindowConnections();
    void pausePageRect();
    void resumePageRect();
    void fillAdvanceBorder(const StateModel::StitchingWindow *record);
    void fillAdvanceShape(const WindowModel *model, const StateModel::StitchingWindow *record);
    // Needs a current window with a model and control data for the first current device; otherwise
    // the page keeps its old values.
    void fillMatting();
    // May return null, so the result needs a test before use.
    StateModel::DeviceControlData *currentWindowControl() const;
    void chooseTabs(int kind, bool withImageQuality, bool withAdvance, bool forceFirst);
    void selectFirstTab(const QMap<int, int> &ranks);
    void selectWindow(WindowItem *item, int deviceMode);
    void selectDevice(DeviceItem *item);
    void selectOsd(OSDItem *item);
    void applySourceRule(const StateModel::InputPropertyData &input);
    void applySignalCheck(const StateModel::InputInfo &info);
    // Fits the crop range and the crop editor to the source size; the window's own crop values are
    // read and left as they are.
    void syncCrop(WindowModel *model);
    void parkCutEditor(QRect reset);
    void setupCutRange(WindowModel *model);
    // Computes a new mask rectangle from the base pair held by the layout page. It changes neither
    // the page nor the window, so the caller stores the result.
    QRect rescaleMask(QRect window, bool keepExtent) const;
    void applyMaskAfterResize(WindowModel *model, QRect window, bool formA);
    // The callback runs once per device that has a record, on that device's own values, so it
    // should set just the fields being edited.
    void writeCrosshair(const std::function<void(StateModel::MVRDataInfo &)> &change);
    // The callback should set just the fields being edited: the rest of the record is written back
    // with what the window already has.
    void editImageQuality(const std::function<void(StateModel::ImageQualityAdjustment &)> &change);
    QString titleText() const;

    // Starts at -1, which matches none of the three type codes, so a rectangle edit before the
    // first selection falls through without effect.
    int m_iCurItemType = -1;
    int m_iSideWidth = 0;
    QObject *m_pParentWindow = nullptr;
    bool m_bDestroying = false;
    QVBoxLayout *m_pMainLayout = nullptr;
    QFrame *m_pSideFrame = nullptr;
    QVBoxLayout *m_pSideLayout = nullptr;
    QToolButton *m_pSideButton = nullptr;
    QVBoxLayout *m_pContentLayout = nullptr;
    QVBoxLayout *m_pPageAreaLayout = nullptr;
    QFrame *m_pContentFrame = nullptr;
    QFrame *m_pTitleFrame = nullptr;
    QFrame *m_pPageAreaFrame = nullptr;
    QHBoxLayout *m_pTitleLayout = nullptr;
    QToolButton *m_pShrinkButton = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pLineLabel = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QList<QPushButton *> m_listTabButton;
    QList<QWidget *> m_listPage;
    LayoutPropertyWidget *m_pLayoutWidget = nullptr;
    ImageQualityWidget *m_pImageQualityWidget = nullptr;
    AdvanceWidget *m_pAdvanceWidget = nullptr;
    // Test these again after a call that may run an event loop or delete items, such as a message
    // box or a write to the devices. A plain pointer copied out beforehand gives no warning that
    // the item has gone.
    QPointer<WindowItem> m_pCurWindowItem;
    QPointer<OSDItem> m_pCurOsdItem;
    QPointer<DeviceItem> m_pCurDeviceItem;
    int m_iTitleType = 0;
    // Set while the selection shown comes from a refused edit being taken back.
    bool m_highlightHeld = false;
    QStyle *m_tabStyle = nullptr;
    bool m_pageConnectionsMade = false;
};
