#pragma once

#include "lumeowidgets_global.h"

#include <QFrame>
#include <QIcon>
#include <QList>
#include <QMetaObject>

#include <functional>
#include <optional>

class CToolDeskSetButton;
class NewButtonGroupEx;
class PopUpWindow;
class QTimer;
class ShapeWidgetContent;
class SuspensionDropWidget;
class WidgetContent;

// The floating button box: a titled scrolling row of choices, one of them checked, and
// a drop tab under the box that opens a pop-up grid of the same choices. A choice
// clicked in either place is checked in both and reported by its control number.
// The row choices belong to the row content; the pop-up copies to the box. The pop-up
// with its copies is made when first opened; until then the box keeps what the copies
// would show.
class LUMEOWIDGETS_EXPORT SuspensionBoxComponent : public QFrame
{
    Q_OBJECT
public:
    static constexpr int kHideDelayMs = 2;

    explicit SuspensionBoxComponent(QWidget *parent = nullptr);
    ~SuspensionBoxComponent() override;

    void initControls(QSize size);
    void setTitleName(QString name);
    void setIsShowAddButton(bool show);
    void setPopBoxColumn(int columns);
    void setPopWindowShow(bool show);
    void setIsShowDropButton(bool show) { m_showTab = show; }
    void addButtonList(const QList<QWidget *> &choices);
    // The pop-up widget is made by makePopWidget when the pop-up first opens; the pop-up
    // takes it.
    void addButtionListAndPopWidget(QWidget *rowWidget, std::function<QWidget *()> makePopWidget);
    void removeAllWidget();
    void setCheckedButton(int index);
    void setButtonChecked(int index);
    void updateEffectControlsLangue(const QList<QWidget *> &source);
    void CalculatePos() {}

    QList<QWidget *> rowChoices() const { return m_rowChoices; }
    // Empty until the pop-up first opened.
    QList<QWidget *> popChoices() const { return m_popChoices; }
    NewButtonGroupEx *row() const { return m_row; }
    // Null until initControls.
    SuspensionDropWidget *dropTab() const { return m_dropTab; }
    // Null until the pop-up first opened.
    PopUpWindow *popUp() const { return m_popUp; }
    ShapeWidgetContent *grid() const { return m_grid; }
    QTimer *hideTimer() const { return m_hideTimer; }

signals:
    void signal_itemClickedID(int controlNo);
    void signal_OnAddButtonClicked(bool checked);

public slots:
    void slot_OnNotifyShpeWidgetHide() {}
    void slot_OnAddCabietsClicked(bool) {}
    void slot_addRowCabietsClicked() {}
    void slot_OnTimeout();
    void slot_OnItemClicked(int iIndex);
    void slot_OnShowSuspensionBox(bool);
    void slot_OnPopWidgetHide() {}
    void slot_OnShowDropWidget(bool bIsEnterDrop);

protected:
    void focusOutEvent(QFocusEvent *) override {}
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // What a pop-up copy of a row choice shows.
    struct PopChoice
    {
        QList<QByteArray> properties;
        QSize size;
        int controlNo = -1;
        bool desk = false;
        QIcon icon;
        QSize iconSize;
        QString toolTip;
        bool checked = false;
    };

    void checkOnly(int index);
    void addButtonListToSuspensionBox(QList<QWidget *> choices);
    CToolDeskSetButton *makePopChoice(const PopChoice &choice) const;
    int popCount() const;
    void ensurePopUp();

    QList<QWidget *> m_rowChoices;
    QList<QWidget *> m_popChoices;
    QList<PopChoice> m_pendingChoices;
    std::function<QWidget *()> m_makePopWidget;
    std::optional<int> m_popColumns;
    NewButtonGroupEx *m_row = nullptr;
    WidgetContent *m_rowContent = nullptr;
    SuspensionDropWidget *m_dropTab = nullptr;
    PopUpWindow *m_popUp = nullptr;
    ShapeWidgetContent *m_grid = nullptr;
    QTimer *m_hideTimer = nullptr;
    bool m_mouseOnTab = false;
    bool m_showTab = true;
    QMetaObject::Connection m_addConnection;
};
