/*
 * Declares a widget that takes its data in through setters and hands user actions out through
 * signals that carry no row index. A listener therefore asks the row for its index, kind or node
 * record. Row state lives in plain members, which the inline getters return as they stand, without
 * asking a child control.
 */
#pragma once

#include "devicedrawerdefine.h"

#include <clanguagetranslateframe.h>

class QCheckBox;
class QLabel;
class QToolButton;

// Header row of one device drawer: a single device (dot and two names) or a group
// (fold box and name), with edit and delete buttons on hover. An offline row asks
// before its delete is reported.
class RootItem : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit RootItem(QWidget *parent = nullptr);

    void initControls(DeviceTreeRootItemType type, int index);
    void setControlType(DeviceTreeRootItemType type);
    DeviceTreeRootItemType getControlType() const { return m_eType; }
    void setNodeInfo(st_NodeInfoDevice &node);
    // Returns a copy, so editing the result does not change the row; pass the edited record to
    // setNodeInfo for that.
    st_NodeInfoDevice getNodeInfo() const { return m_stNode; }
    void setUpperName(QString name);
    void setDownName(QString name);
    // The row's tooltip while its device is not read.
    static QString notReadTip();
    QString getUpperName() const;
    QString getDownName() const;
    void setIsOnline(bool online);
    bool getIsOnLine() const { return m_bIsOnline; }
    void updateOperateBtnVisible(QList<bool> flags);
    void setIsShowChildItem(bool show);
    void setRootItemIsSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    QString getItemIndex() const { return QString::number(m_iIndex); }
    // Stores the number only: no signal is sent, so whoever moves a row must renumber the others
    // too.
    void updateItemIndex(int index) { m_iIndex = index; }
    static QWidget *getMainWindow();
    void reTranslateUI() override;

signals:
    void signal_OnIsShowChildItems(bool);
    void signal_OnSelectRootItem();
    void signal_OnEditBtnClicked();
    void signal_OnDeleteBtnClicked();

public slots:
    void slot_OnCheckBoxClicked(bool bIsShow);
    void slot_OnDeleteBtnClicked();
    void slot_OnEditBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Selection is held apart from these looks, in m_bSelected.
    enum class Look { Normal, Hover, Pressed };
    void setLook(Look look);
    QString deleteTip() const;
    QString deleteQuestion() const;

    QCheckBox *m_pCheckBox = nullptr;
    QToolButton *m_pOnlineBtn = nullptr;
    QLabel *m_qlUpper = nullptr;
    QLabel *m_qlDown = nullptr;
    QToolButton *m_pEditBtn = nullptr;
    QToolButton *m_pDeleteBtn = nullptr;
    DeviceTreeRootItemType m_eType = CombineRootItem;
    bool m_bIsOnline = false;
    bool m_bShowEdit = false;
    bool m_bShowDelete = false;
    st_NodeInfoDevice m_stNode;
    // Until a real position is set, getItemIndex returns the text "-1"; position 0 gives "0".
    int m_iIndex = -1;
    bool m_bSelected = false;
};
