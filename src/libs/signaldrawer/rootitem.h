/*
 * Declares the header row widget of a drawer. The row holds its node record by value, together
 * with its index, online flag and selected flag, and the inline getters hand these out by value.
 * User actions leave the row as signals for folding, selecting, editing and deleting, so it stores
 * no pointer to the drawer around it.
 */
#pragma once

#include "signaldrawerdefine.h"

#include <clanguagetranslateframe.h>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;

// Header row of one signal drawer: fold box, upper and lower name, edit and delete
// buttons on hover. Selecting it unfolds the drawer, deselecting folds it.
class RootItem : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit RootItem(QWidget *parent = nullptr);

    void initControls(em_SignalDrawerControlType type, int index);
    void setControlType(em_SignalDrawerControlType type);
    em_SignalDrawerControlType getControlType() const { return m_eType; }
    // The non-const reference means callers need a named node; a temporary will not bind.
    void setNodeInfo(st_NodeInfoSignal &node);
    // The caller gets a copy, so editing it leaves m_stNode untouched.
    st_NodeInfoSignal getNodeInfo() const { return m_stNode; }
    void setUpperName(QString name);
    void setDownName(QString name);
    QString getUpperName() const;
    QString getDownName() const;
    void setIsOnline(bool online);
    bool getIsOnLine() const { return m_bIsOnline; }
    void updateOperateBtnVisible(QList<bool> flags);
    void setIsShowChildItem(bool show);
    void setRootItemIsSelected(bool selected);
    bool isSelected() const { return m_bSelected; }
    // Decimal text of the index alone, such as "3", where SecondItem answers with root and child,
    // such as "3-1".
    QString getItemIndex() const { return QString::number(m_iIndex); }
    // Changes the number and nothing else: no signal is emitted and the node stays as it is.
    void updateItemIndex(int index) { m_iIndex = index; }
    void updateControlsLayout() {}
    void reTranslateUI() override {}

signals:
    void signal_OnIsShowChildItems(bool);
    void signal_OnSelectRootItem();
    void signal_OnEditBtnClicked();
    void signal_OnDeleteBtnClicked();

public slots:
    void slot_OnCheckBoxClicked(bool bIsShow);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *) override {}

private:
    enum class Look { Normal, Hover, Pressed };
    void setLook(Look look);
    void refreshLook();

    QHBoxLayout *m_pMainLayout = nullptr;
    QVBoxLayout *m_pLabelLayout = nullptr;
    QCheckBox *m_pCheckBox = nullptr;
    QToolButton *m_pOnlineBtn = nullptr;
    QLabel *m_qlUpper = nullptr;
    QLabel *m_qlDown = nullptr;
    QLabel *m_pDivider = nullptr;
    QToolButton *m_pEditBtn = nullptr;
    QToolButton *m_pDeleteBtn = nullptr;
    em_SignalDrawerControlType m_eType = em_GroupRootControl;
    bool m_bIsOnline = false;
    bool m_bShowEdit = false;
    bool m_bShowDelete = false;
    st_NodeInfoSignal m_stNode;
    // Until an index is assigned, getItemIndex answers "-1".
    int m_iIndex = -1;
    bool m_bSelected = false;
};
