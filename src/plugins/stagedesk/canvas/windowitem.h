#pragma once

#include "stagedesk_global.h"

#include <iwindowitem.h>
#include <inputinfo.h>
#include <inputpropertydata.h>

#include <QColor>
#include <QImage>
#include <QPair>
#include <QPointer>
#include <QPolygonF>
#include <QRect>
#include <QVector>

#include <memory>

class QGraphicsEffect;
class QMenu;
class QSvgRenderer;
class WindowItemManager;
class WindowModel;
class WindowShaowEffect;
namespace StateModel {
class CombineSourceData;
class StitchingWindow;
}

// The 48 window colours: four groups of twelve (unlocked title bar, unlocked fill,
// locked title bar, locked fill), picked by the window number modulo 12.
class STAGEDESK_EXPORT WindowColorData
{
public:
    WindowColorData();

    static constexpr int kGroupSize = 12;

    QColor at(int index) const { return m_colors.value(index); }
    int count() const { return m_colors.size(); }
    QColor titleColor(int windowNumber, bool locked) const;
    QColor fillColor(int windowNumber, bool locked) const;

private:
    QVector<QColor> m_colors;
};

// The colour of the alignment lines.
STAGEDESK_EXPORT extern const QColor ALIGNLINE_COLOR;

// The canvas item of one window (layer). Everything the devices know of the window
// lives in its WindowModel (owned through the item base); the item keeps the
// interaction and painting state and reports edits through its signals, which the
// window item manager turns into scene-data updates and commands. GUI thread only.
class STAGEDESK_EXPORT WindowItem : public Programming::IWindowItem
{
    Q_OBJECT

public:
    enum WINDOW_TYPE { WINDOW_NORMAL = 0, WINDOW_COPY = 1, WINDOW_MIRROR = 2 };
    static constexpr int kBackgroundWindow = 168;
    static constexpr int kUsbDriveSource = 10;
    // The one colour table of the program, built when the library is loaded.
    static const WindowColorData m_colorData;

    explicit WindowItem(QGraphicsItem *parent = nullptr);
    ~WindowItem() override;

    WindowModel *windowModel() const;

    bool getLocked() const;
    void setLocked(bool locked);
    int getWindowIndex() const;
    void setWindowIndex(int index);
    int getPriority() const;
    bool getCloneWindowEnable() const;
    int getCloneWindowX() const;
    QString getInputResolution() const;
    bool getUDiskSignal() const;
    bool getEnableBkg() const;
    bool getPlay() const;
    QString getSignalName() const;
    StateModel::InputInfo getCurrentInputInfo(StateModel::DeviceBaseInfo &device) const;
    bool getBorderSwitch() const;
    bool getIsOutBorder() const;
    int getBorderWidth() const;
    int getInBorderWidth() const;
    int getBorderHeight() const;
    QColor getBorderColor() const;
    QColor getInBorderColor() const;

    QList<StateModel::DeviceBaseInfo> getDeviceList() const;
    // The items of the devices the window lies on; a device item deleted meanwhile is none.
    QList<QGraphicsItem *> getDeviceItemList() const;
    void setDeviceItemList(QGraphicsItem *item);
    void setDeviceItemList(const QList<QGraphicsItem *> &items);
    void addDeviceItemList(QGraphicsItem *item);

    WINDOW_TYPE getWindowType() const { return m_windowType; }
    void setWindowType(WINDOW_TYPE type) { m_windowType = type; }
    WindowItem *getMainWinItem() const { return m_mainWinItem; }
    void setMainWindItem(WindowItem *item) { m_mainWinItem = item; }
    bool getIsHandel() const { return m_bIsHandel; }
    void setIsHandel(bool on) { m_bIsHandel = on; }
    bool bIsChangedSize() const { return m_bChangedSize; }
    double getItemScale() const { return m_itemScale; }
    bool getFullScreenRefresh() const { return m_bFullScreenRefresh; }
    void setFullScreenRefresh(bool on) { m_bFullScreenRefresh = on; }
    bool getPTPRefresh() const { return m_bPTPRefresh; }
    void setPTPRefresh(bool on) { m_bPTPRefresh = on; }

    void setSize(QSizeF size, bool emitChange);
    QSize getCorrectSize(QSize size) const;
    QPoint getCorrectPos(QPoint pos) const;
    void propertyChanged();
    bool updateSizeWithChangeOutputResolution();
    // Whether some of the window lies on the items of its devices.
    bool liesOnItsDevices() const;
    void setCloneWindowX(int x, bool send);
    bool isByPass() const;
    bool isDeviceSourceChecked(StateModel::DeviceBaseInfo &device, StateModel::InputPropertyData &data) const;
    void setInputPropertyData(StateModel::DeviceBaseInfo &device, StateModel::InputPropertyData &data,
                              bool perDeviceNumber);

    // The parts of the window over the device items that hold it (`holding`), or over the others.
    QVector<QRectF> getCollidingRectList(bool holding = true) const;
    void updateValidReginPoly();
    QPolygonF validRegion() const { return m_validRegionPolygon; }

    // (min, max): least and greatest position in the rectangles' corners, least and
    // greatest size in their sizes.
    QPair<QRect, QRect> getWindowItemRange() const;
    double getTotalWidth() const;
    double getTotalHeight() const;
    QRectF closeWindowRect() const;
    QRectF lockWindowRect() const;
    QRectF ptpMaxWindowRect() const;
    QRectF maxWindowRect() const;
    QRectF fullScreenRect() const;
    quint8 resizeZone() const { return m_resizeZone; }
    void changeCursor(QPoint pos);
    // A distance of `pixels` screen pixels in item units, at the view's zoom (as many
    // units when no view shows the item): how far from an edge the pointer grips it.
    double edgeReach(double pixels) const;
    // Whether the point (item coordinates) lies on a title-bar button on offer.
    bool overButton(QPointF pos) const;
    void resizeWidget(unsigned char zone, QPointF scenePos);
    void drawAlignLines();
    QList<QGraphicsItem *> alignLineItems() const { return m_alignLineItems; }

    QString getWindowTitle() const;
    QString getSignalShowName() const;
    QColor bodyColor() const;
    QColor titleColor() const;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void drawTitleIcon(QPainter *painter);
    void drawBackground(QPainter *painter, QColor &colour);
    void drawShape(QPainter *painter, const QStyleOptionGraphicsItem *option);
    static QString getFontFamily();

    // Context menu and source switching
    struct Identification
    {
        quint8 connectID = 0;
        qint32 inputSourceType = 0;
        qint32 inputSourceNo = 0;
        qint32 groupNo = 0;
        qint32 devModelID = 0;
        QString commPortName;
        double protolVersion = 0;
    };
    // The menu a right click runs; the caller owns it.
    QMenu *buildContextMenu();
    void creatSourceSwitchMenu(QMenu *menu);
    bool canSwitchNewSignal(StateModel::DeviceBaseInfo &device, const StateModel::InputInfo &newSource);
    bool isPvmAndPgmRu4SlCountMoreThanSix(StateModel::DeviceBaseInfo &device, const StateModel::InputInfo &newSource);
    bool canSwitch2DpSignal(const StateModel::DeviceBaseInfo &device, const StateModel::InputInfo &newSource);
    bool canCreateAInputWindow();
    QPair<int, int> getDeviceDP1_1AndDP1_2WindowItemCount(const StateModel::DeviceBaseInfo &device);

    // Clones and maximise states
    void setCloneWindowType(int type);
    void addCloneWindow();
    int getCloneType() const;
    QPair<int, int> getCloneWindowXRange();
    void collidingOtherItems() override;
    // The windows stacked with this one: clones follow their main window and share its
    // model, so they take no stacking number of their own.
    QList<Programming::IGraphicsItem *> getCurrentItemList() const override;
    void alignOtherItems() override;
    QRect getBeforeRect() const { return QRect(m_beforeLeft, m_beforeTop, m_beforeWidth, m_beforeHeight); }
    void setBeforeRect(QRect rect)
    {
        m_beforeLeft = rect.x();
        m_beforeTop = rect.y();
        m_beforeWidth = rect.width();
        m_beforeHeight = rect.height();
    }
    void setIsShowShadow(bool show, bool notify);
    bool getIsShowShadow() const;
    void resetShapeType();
    void setShapeImage(int shapeId);
    QImage getWindowShapeImage() const { return m_shapeImage; }
    int getBeforeLeft() const { return m_beforeLeft; }
    int getBeforeTop() const { return m_beforeTop; }
    int getBeforeWidth() const { return m_beforeWidth; }
    int getBeforeHeight() const { return m_beforeHeight; }
    void setBeforeLeft(int left) { m_beforeLeft = left; }
    void setBeforeTop(int top) { m_beforeTop = top; }
    void setBeforeWidth(int width) { m_beforeWidth = width; }
    void setBeforeHeight(int height) { m_beforeHeight = height; }

    // Properties the property panel edits
    void changedMaskRect(QRect rect);
    void setMask(QRect rect);
    QRect getMask() const;
    void changedMaskSwitch(bool on);
    bool getMaskSwitch() const;
    void setMaskSwitch(bool on);
    void resetMask();
    void changedCropRect(QRect rect);
    QRect getCropRect() const;
    void setCropRect(QRect rect);
    void changedCropSwitch(bool on);
    bool getCropSwitch() const;
    void setCropSwitch(bool on);
    void EnableCut(bool on);
    void getColorRGB();
    void ForeBkgValueChange(double value);
    void BkgValueChange(double value);
    void setBorderSwitch(bool on);
    void setIsOutBorder(bool outer);
    void setBorderWidth(int width);
    void setInBorderWidth(int width);
    void setBorderHeight(int height);
    void setBorderColor(QColor color);
    void setInBorderColor(QColor color);
    void setWindowFlipStatus(CommonType::EM_WINDOW_WHIRL_TYPE type);
    void setWindowTransparent(int value);
    void solt_SetWindowImgQuality(StateModel::ImageQualityAdjustment quality);
    void setEnableBkg(bool on);
    void setAspectRate(int index);
    int getAspectRate() const;
    void setCustomAspectRate(double ratio);
    double getCustomAspectRate() const;
    void setIsbtnCombine(bool on);
    bool getIsbtnCombine() const;
    void setPolygonType(int id);
    int polygonType() const;
    void setPolyonEnable(bool on);
    bool getIsPolyonEnable() const;
    void changedRect(QRect rect);
    bool isChangeWindowRect(QRect rect) const;
    QString getWindowProteryTitle() const;
    void setShadowXValue(int value);
    void setShadowYValue(int value);
    void setShadowScaleValue(int value);
    void setShadowOpacity(int value);
    void setShadowBlurWidth(int value);
    void setShadowColor(QColor &color);

    // Panel texts and geometry helpers
    QString getPosName() const;
    QString getSizeName() const;
    QString getPriorityName() const;
    QString getResolutionName() const;
    // Edges within 10 units of p: 1 left, 2 top, 4 right, 8 bottom.
    static int getCursorPosition(QSize size, QPoint p);
    static QRect toRectWithoutRound(const QRectF &rect);
    static int floatToInt(double value);
    QSize getDeviceSize() const;
    void setShadowEffect(QGraphicsEffect *effect);

    // Combined sources
    void setCombinSourceData(StateModel::CombineSourceData &source);
    // Applies the input a layer record names on every device of this window.
    void setOtherWindowChangeSignal(StateModel::StitchingWindow &window);
    // Applies the first combined input with this signal group number; false when none has it.
    bool selectCombineSource(int signalGroupNo);
    // Called by the window manager while it hears of a source switch it does not carry
    // out: the window goes back to the source it showed before, so the canvas names
    // what the devices hold.
    void refuseSourceSwitch();

signals:
    void signal_playInfoChanged(WindowItem *item, signed char state);
    void signal_closeAllWindow();
    void signal_signalInfoChanged(WindowItem *item);
    void signal_closeItem(WindowItem *item);
    void signal_lockItem(WindowItem *item);
    void signal_lockItemChanged(WindowItem *item, bool locked);
    void signal_onCellMaxItem(WindowItem *item, QList<QGraphicsItem *> items);
    void signal_onMaxItem(WindowItem *item, QList<QGraphicsItem *> items);
    void signal_onPTPMaxItem(WindowItem *item);
    void signal_copyWindow(WindowItem *item);
    void signal_windowImageQualityChanged(WindowItem *item);
    void signal_windowShapeChanged(WindowItem *item, int shape);
    void signal_windowTransparentChanged(WindowItem *item);
    void signal_resetShapeType(WindowItem *item);
    void signal_windowShadowChanged(WindowItem *item);
    void signal_setBkg(WindowItem *item);
    void signal_windowSwitchSignalInfo(WindowItem *item);
    void signal_itemMaskRectfChanged(WindowItem *item);
    void signal_CloneWindowTypeChanged(WindowItem *item);
    void signal_CloneWindowRectChanged(Programming::IGraphicsItem *item, bool bIsSend);
    void signal_changCloneWindowRect(QRect rect);
    void signal_AddCloneWindow(WindowItem *item);
    void signal_ClosedcloneWindow();
    void signal_windowZValueChanged(double value);
    void signal_windowFlipChanged(WindowItem *item);
    void signal_windowShapeImageChanged(QImage image);
    void signal_winItemRectChangedNotSend(Programming::IGraphicsItem *item);
    void signal_winSwitchSourceTypeWindowCountReduce(StateModel::DeviceBaseInfo deviceBase, bool isAdd);
    void signal_InputSolutionModelchange(WindowItem *item);
    void signal_connectinputSolutionChanged(WindowItem *item);
    void signal_onEnableCut(WindowItem *item);
    void signal_onLineColorChanged(WindowItem *item);
    void signal_onGetColor(WindowItem *item);
    void signal_onLineXValueChange(WindowItem *item);
    void signal_onLineYValueChange(WindowItem *item);
    void signal_onBkgValueChange(WindowItem *item);
    void signal_updateCutUI();
    void signal_changeWindowSize(QRect rect);

public slots:
    void slot_closeItem();
    void slot_onMaxItem();
    void slot_onCellMaxItem();
    void slot_lockItem();
    void slot_onPTPMaxItem();

    // Context menu and source switching
    void slot_selectInputInfo();
    void slot_setTop();
    void slot_setUp();
    void slot_setDown();
    void slot_setBottom();
    void slot_closeAllWindow();
    void slot_onLockItem(bool locked);
    void slot_changedPriority(Programming::IGraphicsItem::PRIORITY_TYPE type);
    void slot_onPlay();
    void slot_onPause();
    void slot_onNext();
    void slot_onLast();

    // Clones and maximise states
    void slot_closeCloneItem();
    void slot_changeCloneWindowRectbyItemWithouSend(Programming::IGraphicsItem *main);
    void slot_ChangeCloneWindowRectbyItem(Programming::IGraphicsItem *main, bool send);
    void slot_changeCloneWindowRect(QRect rect);
    void slot_SourceWindowZValueChanged(double value);
    void slot_lockCloneWindow(WindowItem *main, bool locked);
    void slot_changeCloneWindowShape(WindowItem *main, int shapeId);
    void slot_changeWindowShapeImage(QImage image);

private slots:
    // Combined sources
    void slot_selectCombineSource();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    // While an edge is dragged: that edge snaps to the other windows' edges, and guide lines
    // show every edge that lines up.
    void snapResizedEdges();
    bool anyPosition() const;
    WindowItemManager *windowManager() const;
    bool isClone() const { return m_windowType != WINDOW_NORMAL; }
    // Where the item it hangs on stands on the canvas; 0 on the canvas itself. A clone's
    // start is a canvas place, its item position its host's.
    double hostX() const { return parentItem() ? parentItem()->scenePos().x() : 0.0; }
    bool hasCloneRecord() const;
    void clearAlignLines();

    QList<QPointer<QGraphicsObject>> m_deviceItemList;
    QPolygonF m_validRegionPolygon;
    QPointF m_pressScenePos;
    bool m_bPressed = false;
    bool m_bLocked = false;
    quint8 m_resizeZone = 0;
    double m_itemScale = 1.0;
    bool m_bCloseHover = false;
    bool m_bLockHover = false;
    bool m_bFullScreenHover = false;
    bool m_bCellMaxHover = false;
    bool m_bPtpHover = false;
    bool m_buttonArmed = false;
    bool m_bChangedSize = true;
    WINDOW_TYPE m_windowType = WINDOW_NORMAL;
    QPointer<WindowItem> m_mainWinItem;
    // Clone side: the main window's clone start X follows the clone's left edge.
    void keepCloneStartX(int x);
    void closeSelf();
    bool m_bFullScreenRefresh = false;
    bool m_bPTPRefresh = false;
    bool m_bIsHandel = false;
    QList<QGraphicsItem *> m_alignLineItems;
    // The rectangle before maximising.
    int m_beforeLeft = 0;
    int m_beforeTop = 0;
    int m_beforeWidth = 0;
    int m_beforeHeight = 0;
    QImage m_shapeImage;
    WindowShaowEffect *m_shadowEffect = nullptr;
    WindowItem *target();

    // Shape rendering
    void loadShapeRenderer(int shapeId);
    void paintShapedBody(QPainter *painter, double w, double h);
    void cutToShape(QImage &image, int alpha) const;
    std::shared_ptr<QSvgRenderer> m_shapeRenderer;
    bool m_bRebuildShapeImage = false;

    // The source before a switch, kept while the switch is announced.
    struct SourceBefore;
    std::shared_ptr<SourceBefore> m_sourceBefore;
    void keepSourceBefore(int countMove);
};

Q_DECLARE_METATYPE(WindowItem::Identification)
