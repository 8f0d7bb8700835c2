#pragma once

#include "picturecutdll.h"
#include "picturetool_global.h"

#include <QGraphicsPixmapItem>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

class SourceData;
class VideoControlOSD;

namespace PictureTool {



// The picture kinds of the picture tool.
enum OSD_TYPE { OSD = 0, TEXT = 1, LOGO = 3, BKG = 4 };

// One picture of the picture tool in its graphics view: the picture as loaded, as cut
// and as shown, its tool record and text source (both owned), and the flags that decide
// its context menu. Opens its own cut dialog for "Crop". Kept in its own namespace: the
// canvas library has an unrelated class of the same name. Belongs to its scene.
// GUI thread only.
class PICTURETOOL_EXPORT OSDItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT
public:
    OSDItem(QGraphicsItem *parent, OSD_TYPE kind);
    ~OSDItem() override;

    bool getIsImageOsd() const { return m_isImageOsd; }
    void setIsImageOsd(bool on) { m_isImageOsd = on; }
    QImage getImage() const { return m_image; }
    QImage getImageOriginal() const { return m_imageOriginal; }
    QImage getImageCutted() const { return m_imageCutted; }
    void setImageCutted(const QImage &image) { m_imageCutted = image; }
    void setImage(QImage image, bool hasImage);
    bool getHasImage() const { return m_hasImage; }
    bool getBHasImage() const { return m_hasImage; }
    void setHasImage(bool on) { m_hasImage = on; }
    bool getBCutImage() const { return m_cutImage; }
    void setBCutImage(bool on) { m_cutImage = on; }
    void setBReadBackImg(bool on) { m_readBack = on; }
    bool getBReadBackImg() const { return m_readBack; }
    VideoControlOSD *getvideoControlOSD() const { return m_record; }
    // Takes ownership; an earlier record is not deleted.
    void setVideoControlOSD(VideoControlOSD *record) { m_record = record; }
    SourceData *getsourceData() const { return m_source; }
    // Takes ownership; an earlier source is not deleted.
    void setSourceData(SourceData *source) { m_source = source; }
    void setUIParent(QWidget *parent) { m_uiParent = parent; }
    OSD_TYPE kind() const { return m_kind; }
    bool getIsTextIterm() const { return m_isTextItem; }
    void setIsTextIterm(bool on) { m_isTextItem = on; }
    bool getContinueCut() const { return m_continueCut; }
    void setContinueCut(bool on) { m_continueCut = on; }
    QRect cutRect() const { return m_cutRect; }
    QSize cutSize() const { return QSize(m_cutWidth, m_cutHeight); }
    PictureCutDLL *cutDialog() const { return m_cutDialog; }

    // The texts of the context menu's entries as it would offer them now.
    QStringList menuEntries() const;
    // The size caption painted over the item.
    QString sizeCaption() const;

signals:
    void signal_closeAllOsdItem();
    void signal_readBackOsdInfo(PictureTool::OSDItem *item);
    void signal_readBackAllOsdInfo();
    void signal_changeImgbyCut(QImage image, QRect rect);
    void signal_displayCutImg(bool on);
    void signal_editTextInfo();
    void signal_imgLocateOnIterm(double viewX, double viewY, double itemX, double itemY);
    void signal_itemHoverLeave(QPointF pos);
    void signal_itemHoverEnter(QPointF pos);
    void signal_mouseClicked();

public slots:
    void slot_applyCutImage(QImage image, QRect rect);
    void slot_osdCutout();
    void slot_readBackOsdInfo();
    void slot_editTextInfo();
    void slot_removeAllImages();

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    bool offersTextEdit() const;
    bool offersReadBack() const;
    bool offersCrop() const;

    bool m_isImageOsd = false;
    QSize m_originalSize{-1, -1};
    QImage m_image;
    QImage m_imageOriginal;
    QRect m_cutRect{0, 0, 100, 100};
    QImage m_imageCutted;
    bool m_hasImage = false;
    int m_cutWidth = 100;
    int m_cutHeight = 100;
    bool m_cutImage = false;
    bool m_readBack = true;
    QPointer<PictureCutDLL> m_cutDialog;
    VideoControlOSD *m_record = nullptr;
    SourceData *m_source = nullptr;
    QWidget *m_uiParent = nullptr;
    OSD_TYPE m_kind;
    bool m_isTextItem = false;
    bool m_continueCut = true;
};

} // namespace PictureTool
