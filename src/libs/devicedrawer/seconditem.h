#pragma once

#include "devicedrawerdefine.h"

#include <clanguagetranslateframe.h>

class QLabel;
class QToolButton;

// One member row of a device group: online dot, name and edit / move-out / remove
// buttons on hover. The move-out button reports as signal_OnDeleteBtnClicked and the
// remove button ("Delete the device from the tree list!") as signal_OnRemoveBtnClicked;
// the click signal always comes first.
class SecondItem : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit SecondItem(QWidget *parent = nullptr);

    void initControls(int rootIndex, int childIndex);
    void setNodeInfo(st_NodeInfoDevice &node);
    st_NodeInfoDevice getNodeInfo() const { return m_stNode; }
    void setName(QString name);
    QString name() const;
    void setIsOnline(bool online);
    void setIsPressed(bool pressed);
    bool isPressed() const { return m_bPressed; }
    void updateOperateBtnVisible(QList<bool> flags);
    void updateControlIndex(int childIndex) { m_iChildIndex = childIndex; }
    QString getItemIndex() const { return QStringLiteral("%1-%2").arg(m_iRootIndex).arg(m_iChildIndex); }
    static QWidget *getMainWindow();
    void reTranslateUI() override;

signals:
    void signal_OnItemClicked();
    void signal_OnEditBtnClicked();
    void signal_OnDeleteBtnClicked();
    void signal_OnRemoveBtnClicked();

private slots:
    void slot_OnEditBtnClicked();
    void slot_OnDeleteBtnClicked();
    void slot_OnRemoveBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setLook(const char *look);

    QToolButton *m_pOnlineBtn = nullptr;
    QLabel *m_qlName = nullptr;
    QToolButton *m_pEditBtn = nullptr;
    QToolButton *m_pMoveOutBtn = nullptr;
    QToolButton *m_pRemoveBtn = nullptr;
    bool m_bPressed = false;
    bool m_bShowEdit = false;
    bool m_bShowMoveOut = false;
    bool m_bShowRemove = false;
    st_NodeInfoDevice m_stNode;
    int m_iRootIndex = 0;
    int m_iChildIndex = 0;
    bool m_bIsOnline = false;
};
