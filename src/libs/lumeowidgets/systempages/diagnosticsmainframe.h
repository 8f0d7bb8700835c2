#pragma once

#include "lumeowidgets_global.h"

#include <framelessdialog.h>

#include <QFrame>
#include <QList>
#include <QStringList>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// One row of the diagnosis table: a cell per field, the last field being the status.
class LUMEOWIDGETS_EXPORT DiagnosticsListItem : public QFrame
{
    Q_OBJECT
public:
    explicit DiagnosticsListItem(QWidget *parent = nullptr);
    void setDiagnosticsInfo(QStringList &fields);
    QList<QLabel *> cells() const { return m_labels; }

private:
    QHBoxLayout *m_layout = nullptr;
    QList<QLabel *> m_labels;
};

// A vertical list of row widgets; the first is the title row.
class LUMEOWIDGETS_EXPORT DiagnosticsList : public QFrame
{
    Q_OBJECT
public:
    explicit DiagnosticsList(QWidget *parent = nullptr);
    void addItem(QList<QWidget *> items);
    QWidget *getTitleItem() const { return m_items.value(0, nullptr); }
    void clearAllItem();
    QList<QWidget *> items() const { return m_items; }
    int layoutCount() const;

private:
    QVBoxLayout *m_layout = nullptr;
    QList<QWidget *> m_items;
};

// The device's self-diagnosis: the rows that are not normal, warnings orange and errors red.
class LUMEOWIDGETS_EXPORT DiagnosticsMainFrame : public Bx::Widgets::FramelessDialog
{
    Q_OBJECT
public:
    DiagnosticsMainFrame(QWidget *parent, QString title);

    void setDiagnosticsList(QList<QStringList> &rows);
    void setDeviceList(QStringList devices);
    void reTranslateUI() override;

    DiagnosticsList *list() const { return m_list; }

signals:
    void signal_OnDiagnosticButtonClicked(int type);

private slots:
    void slot_OnDiagnosticButtonClicked();

private:
    QGridLayout *m_grid = nullptr;
    QVBoxLayout *m_vlayout = nullptr;
    DiagnosticsList *m_list = nullptr;
    QLabel *m_warningLabel = nullptr;
    QLabel *m_errorLabel = nullptr;
    QLabel *m_noneLabel = nullptr;
};
