#pragma once

#include "framelessdialog.h"
#include "lumeowidgets_global.h"

#include <QList>

class CheckBoxEx;
class ComboBoxEx;
class QVBoxLayout;

// Two (type 0) or three (type 1) DVI rows.
enum OutMappingType : int { OUT_MAPPING_TWO = 0, OUT_MAPPING_THREE = 1 };

// Maps the device's DVI output connectors to its outputs: "Enable" switches the mapping,
// each row picks the output its connector carries. OK emits the state and the mapping
// (row order, value k = output k + 1); OK stays disabled while the mapping is on and a
// row has no choice.
class LUMEOWIDGETS_EXPORT OutputMapping : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    OutputMapping(QWidget *parent, QString title, OutMappingType type, int outputCount);

    void setUpMappingUI(OutMappingType type);
    void setReadBackData(bool on, const QList<int> &list);

    QList<ComboBoxEx *> rows() const { return m_rows; }
    CheckBoxEx *enableBox() const { return m_checkBox; }
    QPushButton *okButton() const { return m_btnOk; }

signals:
    void signal_OnSendMappingValue(bool, QList<int>);

public slots:
    void slot_enableAUXfunction(bool checked);
    void slot_pushButton_ok_clicked();
    void slot_pushButton_cancel_clicked();

private:
    QList<int> mapping() const;
    bool mappingComplete() const;
    void updateOk();

    QList<ComboBoxEx *> m_rows;
    QList<int> m_readBack;
    CheckBoxEx *m_checkBox = nullptr;
    QVBoxLayout *m_layout = nullptr;
    int m_outputCount = 0;
};
