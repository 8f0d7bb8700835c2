/*
 * Declares a child row that its owner fills from a node, marks as pressed or not, and listens to
 * through signals. Widget pointers are null until initControls has run. The full names are stored
 * beside the labels, whose text may be shortened to fit.
 */
#pragma once

#include "signaldrawerdefine.h"

#include <clanguagetranslateframe.h>

class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;

// One input row of a signal drawer: type icon, two fitted name lines and a floating
// frame of buttons at the right end while the mouse is over the row. The click
// signal always comes before a button's signal.
class SecondItem : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit SecondItem(QWidget *parent = nullptr);

    void initControls(int rootIndex, int childIndex);
    void setNodeInfo(st_NodeInfoSignal &node);
    st_NodeInfoSignal getNodeInfo() const { return m_stNode; }
    void setUperName(QString name);
    void setDownName(QString name);
    void setUperLabelVisible(bool visible);
    void setDownLabelVisible(bool visible);
    void setSignalType(EInputSourceType type, bool enabled);
    // The resource path the icon shows.
    QString signalTypeImagePath() const { return m_strTypeImage; }
    void setFrameTip(bool on);
    // Changes state and look without emitting signal_OnItemClicked, so an owner can reset a row
    // without setting off another click.
    void setIsPressed(bool pressed);
    bool isPressed() const { return m_bPressed; }
    void updateOperateBtnVisible(QList<bool> flags);
    // Keeps getItemIndex right when the row's position changes; the root part is written by
    // initControls alone.
    void updateControlIndex(int childIndex) { m_iChildIndex = childIndex; }
    // Root index 2 and child index 5 give "2-5".
    QString getItemIndex() const { return QStringLiteral("%1-%2").arg(m_iRootIndex).arg(m_iChildIndex); }
    int getMaxLenthOfLabels(QList<QLabel *> labels, QStringList texts);
    static QString imageForType(EInputSourceType type, bool enabled);
    void reTranslateUI() override {}

signals:
    void signal_OnItemClicked();
    void signal_OnEditBtnClicked();
    void signal_OnDeleteBtnClicked();
    void signal_OnCaptureBtnClicked();

private slots:
    void slot_OnCaptureBtnClicked();
    void slot_OnEditBtnClicked();
    void slot_OnDeleteBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setLook(const char *look);
    void updateBtnsFrame();
    void fitLabels();

    QHBoxLayout *m_pMainLayout = nullptr;
    QFrame *m_qfBtns = nullptr;
    QLabel *m_qlIcon = nullptr;
    QLabel *m_qlUpper = nullptr;
    QLabel *m_qlDown = nullptr;
    // The four buttons are created together with m_qfBtns, so a non-null frame means that all of
    // them exist.
    QToolButton *m_pCaptureBtn = nullptr;
    QToolButton *m_pEditBtn = nullptr;
    QToolButton *m_pDeleteBtn = nullptr;
    QToolButton *m_pFourthBtn = nullptr;
    bool m_bPressed = false;
    // These flags say which buttons to show at the next mouse entry, not which are showing now.
    bool m_bShowDelete = false;
    bool m_bShowFourth = false;
    bool m_bShowEdit = false;
    bool m_bShowCapture = false;
    st_NodeInfoSignal m_stNode;
    int m_iRootIndex = 0;
    int m_iChildIndex = 0;
    // Starting width in pixels for the name fit; it does not follow the row's real width.
    int m_iLabelWidth = 200;
    QString m_strUperName;
    QString m_strDownName;
    QString m_strTypeImage;
};
