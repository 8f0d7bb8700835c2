#pragma once

#include "framelessdialog.h"
#include "lumeowidgets_global.h"

#include <QList>
#include <QStringList>

class CheckBoxEx;
class ComboBoxEx;
class QVBoxLayout;

// The AUX outputs of the older devices: one source list per AUX row and, where the
// device allows it, one "Enable" switch. Only the operator's choices are emitted.
class LUMEOWIDGETS_EXPORT TeleprompterFrame : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    TeleprompterFrame(QWidget *parent, QString title, int auxCount, bool withEnable);

    void setUpAXUui(int auxCount, bool withEnable);
    void setAuxGroupIdList(const QList<int> &sourceCodes, const QList<int> &cardNos, QList<bool> switches,
                           const QList<QString> &names);
    void setAuxDataInfo(QStringList names, QList<int> onlineFlags);
    void reTranslateUI() override;

    QList<ComboBoxEx *> combos() const { return m_combos; }
    CheckBoxEx *enableBox() const { return m_enable; }
    QPushButton *okButton() const { return m_btnOk; }

signals:
    void signal_OnTeleprompterValueToValue(int sourceIndex, int auxIndex, bool on);

public slots:
    void slot_currentComboxChanged(int index);
    void slot_enableAUXfunction(bool checked);

private:
    QList<ComboBoxEx *> m_combos;
    QList<int> m_cardNos;
    QList<int> m_sourceCodes;
    QList<QString> m_currentNames;
    QList<bool> m_switches;
    QStringList m_names;
    QVBoxLayout *m_layout = nullptr;
    CheckBoxEx *m_enable = nullptr;
    bool m_hasEnable = false;
};
