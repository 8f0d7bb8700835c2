#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>
#include <inputinfo.h>
#include <inputpropertydata.h>
#include <inputsourcetype.h>

#include <QList>

class QLabel;
class ComboBoxEx;
class CheckBoxEx;
class SliderWithSpinWidget;

// "Sync Mode": the source the device locks its output timing to (an external
// reference or one of its inputs), on or off, and a phase offset in microseconds that
// keeps its share of the frame period when the source's rate changes.
class LUMEOWIDGETS_EXPORT SourceSys : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT

public:
    SourceSys(QWidget *parent, QString title = QString());

    void setVisbleWindow(bool visible);
    void updateVisiable(bool withPhaseOffset);
    void setSignalListDisplay(const QList<int> &online);
    void setEInputSourceList(bool withGenLock, const QList<StateModel::InputInfo> &inputs, bool optMosaic);
    void setCurrentSelectedValue(bool enable, int source, int offset);
    void updateSyncShiftRange();
    bool updateSyncShiftData();
    void setSyncShiftRange(int max, int min);
    void setSyncShiftValue(int offset);
    void allConnects();
    void allDisconnects();
    void reTranslateUI() override;

    // One frame period in microseconds; rates of 0 or less count as 24 Hz.
    static int framePeriodUs(int rateHundredths);

    ComboBoxEx *sourceCombo() const { return m_comboSource; }
    CheckBoxEx *enableCheck() const { return m_checkEnable; }
    SliderWithSpinWidget *offsetControl() const { return m_offset; }

signals:
    void notify_SelectedChanged(bool enable, int index, EInputSourceType inputType, int offset);

private slots:
    void on_currentIndexChanged(int index);
    void slot_syncOffsetChange(int value);
    void on_checkChanged(bool checked);
    void on_pushButton_close_clicked();
    void on_SourceSys_destroyed();
    void slot_OnDestoryWidget(QObject *object);

private:
    // The input list index the device's source code names; -1 for the external
    // reference or a code that names no input.
    int inputIndexOfSource(int source) const;
    int rateOfInput(int index, const QList<StateModel::InputPropertyData> &records) const;

    QLabel *m_labelSource = nullptr;
    QLabel *m_labelUnit = nullptr;
    ComboBoxEx *m_comboSource = nullptr;
    CheckBoxEx *m_checkEnable = nullptr;
    SliderWithSpinWidget *m_offset = nullptr;
    QList<StateModel::InputInfo> m_inputs;
    int m_selectedIndex = 0;
    QList<int> m_online;
    bool m_hasGenLock = false;
    QWidget *m_titleClose = nullptr;
    bool m_connected = false;
};
