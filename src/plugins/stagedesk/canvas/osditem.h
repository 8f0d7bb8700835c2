/*
 * Keeps the on-screen state of one layer next to its model: the pictures, what the pointer is
 * doing, and copies of the lock and the cut switch for the time without a model. Outside code sets
 * pictures and properties through the accessors, while the protected handlers take the input from
 * the scene. The signals pass on what the item cannot settle by itself, and the slots are also the
 * targets of its own menu and cut dialog.
 */
#pragma once

#include "stagedesk_global.h"

#include <iosditem.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPair>
#include <QPolygonF>
#include <QRect>

class OSDModel;
class PictureCutDLL;
class QMenu;

// The canvas item of one OSD layer (picture, text, logo or background). It never sends
// anything itself: it stores into its OSD model and tells the layer code through
// signals. GUI thread only.
class STAGEDESK_EXPORT OSDItem : public Programming::IOSDItem
{
    Q_OBJECT

public:
    explicit OSDItem(QGraphicsItem *parent = nullptr);
    ~OSDItem() override;

    void setImage(QImage &img);
    void setCutImage(QImage img, QRect r);
    void setCutImageSize(QRect r);
    QImage getImageOriginal() const { return m_original; }
    QImage shownImage() const { return m_shown; }
    // Caption scrolling: shows a turned copy and keeps the picture itself.
    void showScrolledImage(const QImage &image) { m_shown = image; }
    void setCutImageStitch(bool on);
    void setBgColor(const QColor &colour);
    QColor getBgColor() const { return m_bgColour; }
    void setBkgIsImage(bool on) { m_bgIsImage = on; }
    bool getBkgIsImage() const { return m_bgIsImage; }
    bool hasImage() const { return m_hasImage; }

    int getOsdIndex() const;
    void setOsdIndex(int index);
    int getOsdTransparentValue() const;
    void setOsdTransparentValue(int value);
    int getOsdTextSpeedValue() const;
    void setOsdTextSpeedValue(int value);
    int getOsdTextDirectionValue() const;
    void setOsdTextDirectionValue(int value);
    int getImageId() const;
    bool getCutImageStitch() const;
    QSize getImageSize() const;
    QRect getCutImageSize() const;
    QString getOsdText() const;
    bool getIsOSDText() const;
    QColor getBackgroundColor() const;
    void setBackgroundColor(QColor colour);
    QColor getTextColor() const;
    void setTextColor(QColor colour);
    int getBackgroundOpacity() const;
    void setBackgroundOpacity(int value);
    int getTextSize() const;
    void setTextSize(int value);
    int getTextOpacity() const;
    void setTextOpacity(int value);
    double getTextRowDiatance() const;
    void setTextRowDiatance(double value);
    QFont getTextFont() const;
    void setTextFont(QFont font);
    bool getLocked() const;
    void setLocked(bool locked);
    bool getInvalid() const;
    bool getImageControlData() const;

    // The first rectangle has the smallest x, y and size, the second the largest ones; both are
    // empty outside a canvas scene.
    QPair<QRect, QRect> getOSDItemRange();
    double getTotalWidth() const;
    double getTotalHeight() const;
    bool updateSizeWithChangeOutputResolution();
    static uchar getCursorPosition(QSize s, QPoint p);
    QRectF closeOsdRect() const;
    QString getOsdTitle() const;
    QPolygonF regionPolygon() const { return m_region; }
    uchar resizeEdges() const { return m_edges; }
    double titleZoom() const { return m_titleZoom; }
    // Lasts until the next paint works the zoom out from the scale.
    void setTitleZoom(double zoom) { m_titleZoom = zoom; }
    PictureCutDLL *cutDialog() const { return m_cutDialog; }

    QString getUnlockedText() const;
    QString getLockedText() const;
    QString getOsdRemoveActionText() const;
    QString getReadBackText() const;
    // The context menu as it would open now; null when none opens. The caller owns it.
    QMenu *buildContextMenu();

    void updateValidReginPoly() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    // The argument is one of the OSD_TYPE_ values, not an item or an index.
    void signal_closeAllOsdItem(int type);
    void signal_readBackOsdInfo(OSDItem *item);
    void signal_lockChanged(bool bLocked);

public slots:
    void slot_setTop();
    void slot_setBottom();
    void slot_removeAllImages();
    void slot_readBackOsdInfo();
    void slot_osdCutout();
    void slot_selectShowArea();
    void slot_applyCutImage(QImage image);
    void slot_editText();
    void slot_lockedItem();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    OSDModel *osdModel() const;
    bool supportsNewOsd() const;
    bool anyPosition() const;
    void changeCursor(QPoint p);
    void resizeWidget(uchar edges, QPointF scenePos);
    void drawOSDText(QPainter *painter);
    void drawTitle(QPainter *painter);
    void drawTitleIcon(QPainter *painter);

    // The cut or turned copy; paint uses it only while the cut switch is on.
    QImage m_shown;
    // The whole picture, kept uncut as the source for the cut dialog.
    QImage m_original;
    // Changed by setImage alone: true after a real picture, false after a null one.
    bool m_hasImage = false;
    // Stands in for the model's cut switch while there is no model.
    bool m_cutSwitch = false;
    QColor m_bgColour;
    bool m_bgIsImage = false;
    // Created on first use and deleted in the destructor; reset to null if the dialog is destroyed
    // earlier.
    PictureCutDLL *m_cutDialog = nullptr;
    // The uncovered part of the layer in item coordinates, as left by the last
    // updateValidReginPoly.
    QPolygonF m_region;
    // Scene position of the last press or resize step, from which the next step is measured.
    double m_lastX = 0;
    double m_lastY = 0;
    bool m_pressed = false;
    // Stays false on a locked layer while the pointer moves over it, which keeps the close square
    // inactive.
    bool m_closeHovered = false;
    // One divided by the painting scale when that is below 1, otherwise 1.
    double m_titleZoom = 1.0;
    bool m_locked = false;
    // Edges a drag would move: 1 left, 2 top, 4 right, 8 bottom, added up for corners; 0 means
    // that a drag moves the layer.
    uchar m_edges = 0;
};
