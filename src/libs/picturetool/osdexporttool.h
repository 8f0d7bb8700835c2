#pragma once

#include "picturetool_global.h"

#include "framelessdialog.h"
#include "osditem.h"

#include "imagefiledata.h"
#include "inputinfo.h"
#include "resultmodel.h"

#include <QMap>

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSize>

#include <bitset>
#include <memory>

class BxToolButton;
class CheckBoxEx;
class Config;
class TextPictureFactory;
class ComboBoxEx;
class DoubleSlider;
class Dialog_Processing;
class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;
class TableWidgetEx;
class QGraphicsScene;
class SourceData;
class VideoControlOSD;

namespace StateModel {
class DeviceBaseInfo;
}

namespace PictureTool {

// The picture tool: a frameless modal window managing the pictures of one kind (OSD,
// text, logo or background) of the selected devices, one page per picture number
// (0..255; a page is titled with the kind's name and number + 1). Apply stores the
// pages' pictures in every selected device's model and tells the OSD page; the dialog
// never talks to a device. Owns its pages, scenes and items. GUI thread only.
class PICTURETOOL_EXPORT OSDExportTool : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    static constexpr int kNumberCount = 256;
    static constexpr int kDefaultLimit = 16;

    OSDExportTool(OSD_TYPE type, QWidget *parent, bool isSupportImgEdit);
    ~OSDExportTool() override;

    OSD_TYPE toolType() const { return m_toolType; }
    QString toolTypeName() const { return m_toolTypeName; }
    void setImageToBytesType(int type) { m_imageToBytesType = type; }
    int getImageToBytesType() const { return m_imageToBytesType; }
    void setIsSupportOsdARGBimageText(bool on) { m_isSupportOsdARGBimageText = on; }
    void setOSDtextScreenSize(QSize size);
    QSize osdTextScreenSize() const { return m_osdTextScreenSize; }
    void setSupportBkgCapture(bool on);
    void setBKGisSupportPGMcapture(bool on) { m_isBkgSupportPgmCapture = on; }

    void careateFirstTabwidget();
    void clearAllData();
    int getListLimitCount();
    // The lowest free number; -1 when all 256 are in use.
    int getValidTabIndex() const;
    int getCurretTableImageIndex(int pos);
    QSize getScreenSize();
    bool isNumberUsed(int n) const { return n >= 0 && n < kNumberCount && m_imageIndexSet.test(size_t(n)); }

    // Number and source (0 stored picture, 2 solid colour, -1 none) of the program bus's background.
    int getPGMBkgUsedImageId();
    int getPGMBkgUsedImageSource();

    TableWidgetEx *tabWidget() const { return m_tabWidget; }
    QGraphicsView *pageView(int pos) const;
    BxToolButton *importButton() const { return m_btnImport; }
    BxToolButton *exportButton() const { return m_btnExport; }
    BxToolButton *pictureButton() const { return m_btnPicture; }
    BxToolButton *textButton() const { return m_btnText; }
    BxToolButton *createButton() const { return m_btnCreate; }
    QPushButton *captureButton() const { return m_btnCapture; }
    QFrame *propertyFrame() const { return m_propertyFrame; }
    QPushButton *applyButton() const { return m_btnOk; }
    QPushButton *cancelButton() const { return m_btnCancel; }

signals:
    void signal_readBackImageData(int kind, int number);
    void signal_readBackAllImageData(int kind);
    void signal_deleteCurrentImage(int kind, int usedImageChanged);
    void signal_inputSignalCut();
    void signal_beginReadImgeData();

public:
    // True while the current page shows the program bus's background picture.
    bool isCurrentPictureInUse();
    int currentPageNumber();
    QList<OSDItem *> currentItems() const;
    PictureCutDLL *cutDialog() const { return m_cutDialog; }
    void createPictureItem(QImage &picture);

    // Pages from the device's list of the dialog's kind (all rebuilt, or refreshed in place).
    void initImageListUI();
    void createTabUIByImageFileData(QList<StateModel::ImageFileData> &list);
    void initBKGImageListUI();
    void updateImageListUI();
    // One page per imported record; records that give no picture are deleted.
    void createUIdata();
    void createNewTabWidget(bool cut, const QByteArray &bytes, const QSize &size, int completionWidth,
                            VideoControlOSD *record, SourceData *text, const QPointF &pos);
    // Reads one folder file into a new record (owned by the caller); null when refused.
    VideoControlOSD *parseImportBkgPic(QString path);
    // False for an empty list; otherwise every file that is not refused becomes a record.
    bool loadBKGFiles(const QStringList &paths);
    // Removes every file of the folder.
    static void clearFiles(const QString &folder);
    // A file of three texts joined by "$+$" (up to its first zero byte); false otherwise.
    static bool releaseLocalOSDfile(const QString &path, QString &first, QString &second, QString &third);
    void createtextItem(QImage &picture, QColor color, QFont font, QString text);
    TextPictureFactory *textFactory() const;
    void initPropety();
    void changePixPic(QImage &picture);
    QColor keyColorLow() const { return m_keyColorLow; }
    QColor keyColorHigh() const { return m_keyColorHigh; }
    DoubleSlider *sliderRed() const { return m_sliderRed; }
    DoubleSlider *sliderGreen() const { return m_sliderGreen; }
    DoubleSlider *sliderBlue() const { return m_sliderBlue; }
    QLabel *currentColorText() const { return m_currentColorText; }
    bool hasUnkeyedPicture(int number) const { return m_unkeyedImages.contains(number); }
    void initSignalMapDataLib();
    void setInputSignalList(const QList<StateModel::InputInfo> &list);
    QMap<int, QString> getCaptureDataLib() const { return m_captureDataLib; }
    QList<StateModel::InputInfo> getInputSignalList() const { return m_inputSignalList; }
    ComboBoxEx *captureSourceList() const { return m_viewSwitch; }
    QList<VideoControlOSD *> &importedOsdList() { return m_importedOsdList; }
    int getOsdUsedImageId();
    int getLogoUsedImageId();
    int getBkgUsedImageId();
    int getTextUsedImageId();
    int usedImageId() const { return m_usedImageId; }
    int usedImageChanged() const { return m_usedImageChanged; }
    QFrame *colorProbe() const { return m_colorProbe; }
    // Hands the records and text sources of every page, in tab order, to the tool data store.
    void getDataBeforeOutput();
    // Appends, per entry, false for a text source and true for a picture (null entry).
    static void getQlistIsImge(const QList<SourceData *> &list, QList<bool> &out);
    // An item from device bytes on the current page; no page and no number are taken. The item
    // owns `record` and `text`; when no item is made they stay the caller's.
    void createIMGonUI(bool cut, const QByteArray &bytes, const QSize &size, int completionWidth,
                       VideoControlOSD *record, SourceData *text, const QPointF &pos);

public slots:
    void slot_addPictureButton();
    void slot_pictureNeedCut(QImage img, QRect imgRect);
    void slot_solidColorButton();
    void slot_updateImgOfView(QImage img, QRect rect);
    void slot_updateCutImgOfView(QImage img, QRect rect);
    void slot_deleteItem();
    void slot_getIsDisPlayImg(bool on);
    void slot_readBackPicture(PictureTool::OSDItem *item);
    void slot_readBackAllPicture();
    void slot_textButten();
    void slot_loadingText();
    void on_exportTextImage(QImage *img, QColor color, QFont font, QString text);
    void slot_setColorR(int x, int y);
    void slot_setColorG(int x, int y);
    void slot_setColorB(int x, int y);
    void slot_applyDataForDataModel();
    void slot_displayColorFormColorDialog();
    void slot_Resetbutton();
    void slot_setColorOfMouse(double x, double y, double PicX, double PicY);
    void slot_mouseClicked();
    void slot_itemHoverEnter(QPointF pos);
    void slot_itemHoverLeave(QPointF pos);
    void slot_updataAllslider();
    void slot_btncaptureDisplay();
    void slot_btnChangedView();
    void slot_changedViewCurrentIndexChanged(int index);
    void slot_InputCutButton();
    void slot_caputurnDialogPrecessHide();
    void slot_outputButten();
    void slot_inputButten();
    void slot_OnCompleteSendOSDToHw(bool isSuccessfull, QList<StateModel::st_ResultData> result);
    void on_removeTable(int index);
    void on_notifyAddTable(int index);
    void on_currentTableChanged(int index);
    void slot_splitesetZero();
    void slot_createButten();
    void on_testNum(int index);
    void slot_OnCloseWindow();
    void slot_getsendExportData();

private:
    void setNamebyType();
    void setBaseUI();
    void setExportToolType(OSD_TYPE type);
    void updateControlVisable();
    // Steps shared by "Text" and "Text Edit": a new editor with the OSD limits; false without a device.
    bool openTextEditor(bool &newScheme);
    // A page: a view with its own scene, both owned by the dialog.
    QGraphicsView *createPage();
    QString pageTitle(int n) const { return m_toolTypeName + QString::number(n + 1); }
    int kindCode() const;
    BxToolButton *makeToolButton(const QString &caption, const QString &picture);
    // Device limits of the dialog's kind for the first selected device; false without one.
    bool sizeLimits(StateModel::DeviceBaseInfo &device, int &maxW, int &maxH, int &minW, int &minH);
    // The checks of a direct add; true when `picture` may be added unchanged.
    bool fitsDirectly(const QImage &picture, bool &tooSmall);
    void replacePageContent(OSDItem *item);
    // Fills a record with the device bytes of `picture` in the dialog's byte layout.
    void encodeInto(VideoControlOSD *record, QImage picture, int extraLength);
    void markUsedImageChanged();
    // The device's list of the dialog's kind; false without a selected device with control data.
    bool deviceList(QList<StateModel::ImageFileData> &list);
    QImage decodeDeviceBytes(const QByteArray &bytes, QSize size, int completionWidth) const;
    void showDeviceRecord(OSDItem *item, StateModel::ImageFileData &file);
    VideoControlOSD *recordFrom(const StateModel::ImageFileData &file) const;
    void connectDevicePageItem(OSDItem *item, bool imported);
    void connectHover(OSDItem *item);
    QGraphicsView *viewFor(QGraphicsScene *scene);
    QGraphicsScene *newScene();

    std::bitset<kNumberCount> m_imageIndexSet;
    QHBoxLayout *m_mainLayout = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QHBoxLayout *m_toolBarLayout = nullptr;
    BxToolButton *m_btnCreate = nullptr;
    BxToolButton *m_btnImport = nullptr;
    BxToolButton *m_btnExport = nullptr;
    BxToolButton *m_btnPicture = nullptr;
    BxToolButton *m_btnText = nullptr;
    QLabel *m_captureSeparator = nullptr;
    QPushButton *m_btnCapture = nullptr;
    ComboBoxEx *m_viewSwitch = nullptr;
    QLabel *m_captureLabel = nullptr;
    QSpacerItem *m_toolBarSpacer = nullptr;
    QLabel *m_toolBarLine = nullptr;
    TableWidgetEx *m_tabWidget = nullptr;
    OSD_TYPE m_toolType;
    QString m_toolTypeName;
    QWidget *m_uiParent = nullptr;
    int m_usedImageId = -1;
    int m_usedImageChanged = 0;
    // The device list the pages were built from: what the operator was shown.
    QList<StateModel::ImageFileData> m_shownList;
    int m_imageToBytesType = 1;
    QPointer<PictureCutDLL> m_cutDialog;
    QFrame *m_propertyFrame = nullptr;
    // A child of the first page's view; the page may go before the dialog.
    QPointer<QFrame> m_colorProbe;
    QLabel *m_colorProbeText = nullptr;
    QLabel *m_colorProbeSwatch = nullptr;
    bool m_isSupportImgEdit = false;
    bool m_isBkgSupportPgmCapture = false;
    QSize m_osdTextScreenSize{1920, 1080};
    bool m_isSupportOsdARGBimageText = false;
    QList<VideoControlOSD *> m_importedOsdList;
    // An export asks the device for its missing pictures once, then writes what exists.
    bool m_exportReadBackAsked = false;
    QLabel *m_propertyTitle = nullptr;
    QLabel *m_currentColorCaption = nullptr;
    QLabel *m_currentColorSwatch = nullptr;
    QLabel *m_currentColorText = nullptr;
    DoubleSlider *m_sliderRed = nullptr;
    DoubleSlider *m_sliderGreen = nullptr;
    DoubleSlider *m_sliderBlue = nullptr;
    QLabel *m_labelRedMin = nullptr;
    QLabel *m_labelGreenMin = nullptr;
    QLabel *m_labelBlueMin = nullptr;
    QLabel *m_labelRedMax = nullptr;
    QLabel *m_labelGreenMax = nullptr;
    QLabel *m_labelBlueMax = nullptr;
    QColor m_keyColorLow{0, 0, 0, 255};
    QColor m_keyColorHigh{255, 255, 255, 255};
    QColor m_fillColor{0, 0, 0, 255};
    QLabel *m_fillColorCaption = nullptr;
    QLabel *m_fillColorSwatch = nullptr;
    QLabel *m_fillColorLine = nullptr;
    CheckBoxEx *m_keyEnableCheck = nullptr;
    QPushButton *m_btnReset = nullptr;
    // The unkeyed picture per picture number; dropped when the page's picture changes.
    QMap<int, QImage> m_unkeyedImages;
    bool m_colorPickPending = false;
    QPointer<TextPictureFactory> m_textFactory;
    // The editor's settings; they must outlive the editor.
    std::unique_ptr<Config> m_textConfig;
    QMap<int, QString> m_captureDataLib;
    QList<StateModel::InputInfo> m_inputSignalList;
    QPointer<Dialog_Processing> m_captureProgress;
};

} // namespace PictureTool
