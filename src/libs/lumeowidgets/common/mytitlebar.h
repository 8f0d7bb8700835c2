#pragma once

#include "lumeowidgets_global.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QDialog;
class QLabel;
class QPushButton;

// A pair of an axis (0: a vertical edge at x, 1: a horizontal edge at y) and its
// coordinate: where two screens meet, so dragging there does not snap.
struct CantHitScreen
{
    int axis = 0;
    int coordinate = 0;
};

// The 30-pixel title bar of a frameless window: icon, caption, window buttons by type,
// dragging, double-click maximise and snapping to a screen's halves with a preview.
// The fill colour and the caption scroll position are shared by every title bar.
class LUMEOWIDGETS_EXPORT MyTitleBar : public QWidget
{
    Q_OBJECT
public:
    // Any other value is only stored.
    enum TitleButtonType : int { MIN_BUTTON = 0, MIN_MAX_BUTTON = 1, ONLY_CLOSE_BUTTON = 2 };
    static constexpr int kHeight = 30;
    static constexpr int kRollMs = 200;
    static constexpr int kSnapMargin = 10;

    explicit MyTitleBar(QWidget *parent);
    ~MyTitleBar() override;

    void setTitleContent(QString title);
    QString titleContent() const { return m_titleText; }
    void setTitleIcon(QString path);
    void setWindowTitleIsMid(bool mid);
    void setWindowTitleFont(QFont &font);
    void setTitleWidth(int width);
    void setButtonType(TitleButtonType type);
    int buttonType() const { return m_buttonType; }
    void setBackgroundColor(int r, int g, int b);
    void setTitleRoll();
    void saveRestoreInfo(QPoint point, QSize size);
    void getRestoreInfo(QPoint &point, QSize &size);
    void setIwidgetWidth(int width);
    void setIwidgetHeight(int height);
    void loadStyleSheet(const QString &name);

    QLabel *captionLabel() const { return m_caption; }
    QPushButton *minButton() const { return m_min; }
    QPushButton *restoreButton() const { return m_restore; }
    QPushButton *maxButton() const { return m_max; }
    QPushButton *closeButton() const { return m_close; }
    QDialog *rubberBand() const { return m_rubberBand; }
    QSize normalSize() const { return QSize(m_normalWidth, m_normalHeight); }
    bool isSnapPending() const { return m_snapPending; }
    QList<CantHitScreen> sharedEdges() const { return m_sharedEdges; }

    static int m_colorR;
    static int m_colorG;
    static int m_colorB;

signals:
    void signalButtonMinClicked();
    void signalButtonRestoreClicked();
    void signalButtonMaxClicked();
    void signalButtonCloseClicked();

public slots:
    void onButtonMinClicked();
    void onButtonRestoreClicked();
    void onButtonMaxClicked();
    void onButtonCloseClicked();
    void onRollTitle();
    void onBackgroundColorChange(QColor color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildScreenEdges();
    void updateMaySnap(const QRect &area);
    QWidget *targetWindow() const;

    QLabel *m_icon = nullptr;
    QLabel *m_caption = nullptr;
    QPushButton *m_min = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_max = nullptr;
    QPushButton *m_close = nullptr;
    int m_normalWidth = 0;
    int m_normalHeight = 0;
    QPoint m_restorePos;
    QSize m_restoreSize = QSize(-1, -1);
    bool m_dragging = false;
    QPoint m_lastCursor;
    QTimer m_rollTimer;
    QString m_titleText;
    int m_buttonType = MIN_MAX_BUTTON;
    int m_snapSide = 1;
    QDialog *m_rubberBand = nullptr;
    bool m_snapPending = false;
    QMap<int, QRect> m_screens;
    QList<CantHitScreen> m_sharedEdges;
    bool m_maySnapRight = true;
    bool m_maySnapLeft = true;
    bool m_maySnapTop = true;

    static int nPos;
};
