#pragma once

#include "lumeowidgets_global.h"

#include <QFrame>
#include <QList>
#include <QStringList>

class QGridLayout;
class QLabel;
class ComboBoxEx;

// The generated form of one hot-backup row.
class LUMEOWIDGETS_EXPORT Ui_CustomSourceGroup
{
public:
    QGridLayout *gridLayout = nullptr;
    QLabel *label_MastNmae = nullptr;
    QLabel *labelBack = nullptr;
    QLabel *label = nullptr;

    void setupUi(QFrame *frame);
    void retranslateUi(QFrame *frame);
};

// One row of the hot-backup page: a main channel and the channel that backs it up.
// Combo values: 0 "Nothing", c + 1 channel c.
class LUMEOWIDGETS_EXPORT CustomSourceGroup : public QFrame
{
    Q_OBJECT

public:
    explicit CustomSourceGroup(QWidget *parent = nullptr);
    ~CustomSourceGroup() override;

    // Written by the hot-backup page from the pair; the row does not read them.
    unsigned char m_sourceType = 0;
    unsigned char m_backupType = 0;

    void IsCustomized(bool customized);
    void setMainSource(const int &source);
    int MainSource() const { return m_mainSource; }
    void setRemoveChanel(const QList<int> &channels) { m_removed = channels; }
    void setChanelCount(int count);
    int ChanelCount() const { return m_count; }
    void setBackSource(const int &channel);
    int BackSource() const { return m_backSource; }

    ComboBoxEx *backupCombo() const { return m_combo; }
    QString mainLabelText() const;

signals:
    void SelectedChangeEvent();

public slots:
    void on_comboBox_Backup_currentIndexChanged(int index);

private:
    QString channelLabel(int channel) const;

    Ui_CustomSourceGroup *ui = nullptr;
    int m_mainSource = 0;
    int m_backSource = 0;
    int m_count = 0;
    QList<int> m_values;
    QStringList m_numbers;
    ComboBoxEx *m_combo = nullptr;
    QList<int> m_removed;
};
