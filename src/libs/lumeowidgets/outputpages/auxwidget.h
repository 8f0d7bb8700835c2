/*
 * Holds the state and controls of an AUX settings dialog: working lists of records, follow flags
 * and input sources, next to a fixed table of three control sets. Data enters through the
 * constructor, setSourceDataInfo() and updateAUX(). Slots take edits from the controls, and the
 * three signals pass results out as whole lists, so a receiver gets the full state rather than a
 * single change.
 */
#pragma once

#include "framelessdialog.h"
#include "lumeowidgets_global.h"

#include <inputinfo.h>
#include <mvrdatainfo.h>

#include <QList>
#include <QStringList>

#include <array>

class CheckBoxEx;
class ComboBoxEx;
class QLabel;
class QTabWidget;
class RadioButtonEx;

// The AUX windows of the newer devices, one page (tab) per AUX output, at most three:
// open, follow the scene and the screen-black state, source, zoom and, for AUX1, the
// splice with AUX2. Edits a copy of the AUX records and emits every change at once.
class LUMEOWIDGETS_EXPORT auxWidget : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    auxWidget(QList<StateModel::TeleprompterInfo> auxList, QWidget *parent, QString title, int auxCount,
              QList<bool> followScene, QList<bool> followScreenBlack);

    // This setter and the next store a flag and touch no control, so calling one does not by
    // itself change what a page shows.
    void setIsSupportBlackScreen(bool support) { m_supportBlack = support; }
    void setIsSupportZoomScaling(bool support) { m_supportZoom = support; }
    void updateAuxVisable();
    void setSourceDataInfo(QStringList names, QList<int> onlineFlags, QList<StateModel::InputInfo> inputsA,
                           QList<StateModel::InputInfo> inputsB);
    void setSpliceInfo();
    void updateAUX(QList<StateModel::TeleprompterInfo> auxList);
    void reTranslateUI() override;
    void enableTable2Splice(bool on);

    // Plain pointers without ownership: destroying a Page deletes no widget. Members start as
    // null, so an unfilled slot can be told from a filled one.
    struct Page
    {
        QWidget *widget = nullptr;
        CheckBoxEx *open = nullptr;
        CheckBoxEx *followScene = nullptr;
        CheckBoxEx *followBlack = nullptr;
        QLabel *sourceLabel = nullptr;
        ComboBoxEx *source = nullptr;
        QLabel *zoomLabel = nullptr;
        RadioButtonEx *fullScreen = nullptr;
        RadioButtonEx *equalProportion = nullptr;
        QLabel *spliceLabel = nullptr;
        ComboBoxEx *splice = nullptr;
    };
    // The index must be 0 to 2. The cast turns -1 into a very large number, and std::array does
    // not check operator[].
    const Page &page(int i) const { return m_pages[size_t(i)]; }
    int pageCount() const { return m_pageCount; }
    QTabWidget *tabs() const { return m_tabs; }
    // Returned by value, so a caller that changes the result does not alter the dialog's own list.
    QList<StateModel::TeleprompterInfo> records() const { return m_records; }
    QPushButton *okButton() const { return m_btnOk; }

signals:
    void signal_OnChangeAuxDataInfo(QList<StateModel::TeleprompterInfo>);
    void signal_OnChangeFollowScene(QList<bool>);
    void signal_OnChangeFollowScreenBlack(QList<bool>);

public slots:
    void slot_currentTabChange(int tab);
    void slot_OnFollowScenceChanged(bool isFollowScene);
    void slot_OnFollowScreenBlackChanged(bool isFollowScreenBlack);
    void slot_SourceCurrentChange(int index);
    void slot_AuxFullScreen();
    void slot_AuxEqualProportion();
    void slot_auxSwitchOpen(bool isOpen);
    void slot_auxSplice(int item);
    void slot_OnCloseWindow();

private:
    void buildPage(int i);
    int currentPage() const;
    // The page a control belongs to, or -1.
    int pageOf(QObject *control) const;
    void connectSource(int i, bool on);
    void connectSplice(int i, bool on);
    void fillSources(int i);
    void selectByName(ComboBoxEx *combo, const QString &name);
    bool selectedDevice(StateModel::DeviceBaseInfo &out) const;
    bool keepsNotAvailable() const;
    void emitRecords();
    // Static and given the list by reference, so the same code can serve the scene flags and the
    // screen-black flags.
    static void setFollowFlag(QList<bool> &flags, int page, bool on);

    QTabWidget *m_tabs = nullptr;
    std::array<Page, 3> m_pages{};
    int m_pageCount = 1;
    int m_auxCount = 1;
    QList<StateModel::TeleprompterInfo> m_records;
    QList<StateModel::InputInfo> m_inputsA;
    QList<StateModel::InputInfo> m_inputsB;
    QStringList m_names;
    QList<int> m_onlineFlags;
    QList<bool> m_followScene;
    QList<bool> m_followBlack;
    bool m_supportBlack = true;
    bool m_supportZoom = true;
};
