/*
 * Declares the dialog's interface and the state its methods share between tabs. A tab's index
 * serves both m_tabsUi, which has three entries, and m_records, which may be shorter. Edits
 * therefore go through currentRecord with its range check, while view and auxItem check nothing
 * and expect 0 to 2.
 */
#pragma once

#include "framelessdialog.h"
#include "lumeowidgets_global.h"

#include <mvrdatainfo.h>

#include <QList>
#include <QSize>

#include <array>

class AuxCustomItem;
class CheckBoxEx;
class ComboBoxEx;
class CustomScene;
class CustomView;
class GatherWidget;
class QGridLayout;
class QPushButton;
class QTabWidget;

// Places the AUX windows of an output on a canvas, one tab per AUX window, with the
// location editor kept in step with the dragged rectangle. It edits its own copy of the
// records. GUI thread only.
class LUMEOWIDGETS_EXPORT auxDialog : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    auxDialog(QList<StateModel::TeleprompterInfo> records, QSize outputSize, QWidget *parent, QString title);
    ~auxDialog() override;

    void iniUIdialog();
    QGridLayout *intUiAUX1();
    QGridLayout *intUiAUX2();
    void zoomfitAux();
    void zoomfitAux1();
    void zoomfitAux2();
    QPushButton *getPamplifyButton() const { return m_tabsUi[0].zoomIn; }
    // Swaps only the pointer that tabOfButton compares with. It does not connect the new button to
    // slot_zoomIn or put it in a layout.
    void setPamplifyButton(QPushButton *button) { m_tabsUi[0].zoomIn = button; }

    QTabWidget *tabs() const { return m_tabs; }
    CustomView *view(int tab) const { return m_tabsUi[size_t(tab)].view; }
    AuxCustomItem *auxItem(int tab) const { return m_tabsUi[size_t(tab)].item; }
    GatherWidget *locationEditor() const { return m_location; }
    CheckBoxEx *openSwitch() const { return m_open; }
    // Returns the list by value, so later edits in the dialog do not reach a list the caller
    // already holds.
    QList<StateModel::TeleprompterInfo> records() const { return m_records; }

public slots:
    void slot_ZoomTofit();
    void slot_zoomIn();
    void slot_zoomOut();
    void slot_auxSetOkLocat();
    void slot_currentTabChange(int index);
    void slot_auxSwitchOpen(bool on);
    void slot_followPresetChange(bool on);
    void slot_Signal_CurrentChange(int);
    void slot_OnWidthValueChanged(int value);
    void slot_OnHeightValueChanged(int value);
    void slot_OnXValueChanged(int value);
    void slot_OnYValueChanged(int value);
    void slot_auxchangeRect(QRect rvalue);

private:
    // What one tab owns on screen. The widgets are deleted through their Qt parents and the item
    // through its scene; the scene has no parent and is deleted in the destructor.
    struct TabUi
    {
        CustomView *view = nullptr;
        CustomScene *scene = nullptr;
        AuxCustomItem *item = nullptr;
        QPushButton *zoomIn = nullptr;
        QPushButton *zoomOut = nullptr;
        QPushButton *zoomFit = nullptr;
    };
    QGridLayout *buildCanvas(int k);
    void zoomfit(int k);
    int tabOfButton(QObject *button, int which) const;
    StateModel::TeleprompterInfo *currentRecord();
    void placeCurrentItem();

    // Null until iniUIdialog creates the tabs; currentRecord relies on this while the editors are
    // being set up.
    QTabWidget *m_tabs = nullptr;
    std::array<TabUi, 3> m_tabsUi{};
    CheckBoxEx *m_open = nullptr;
    CheckBoxEx *m_followPreset = nullptr;
    ComboBoxEx *m_source = nullptr;
    ComboBoxEx *m_mode = nullptr;
    GatherWidget *m_location = nullptr;
    GatherWidget *m_crop = nullptr;
    QSize m_outputSize;
    QList<StateModel::TeleprompterInfo> m_records;
};
