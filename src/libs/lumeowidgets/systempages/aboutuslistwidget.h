/*
 * Declares an entry row and the capped list that holds such rows; the row signals a delete request
 * and the list carries it out.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <QWidget>

class QLineEdit;
class QListWidget;
class QToolButton;

// One editable about-us entry: a name, a description and a delete button.
class LUMEOWIDGETS_EXPORT aboutUsListItem : public QWidget
{
    Q_OBJECT
public:
    explicit aboutUsListItem(QWidget *parent = nullptr);

    QString getItemName() const;
    QString getItemDescrib() const;
    void setItemName(const QString &name);
    void setItemDescrib(const QString &describ);
    QToolButton *deleteButton() const { return m_deleteButton; }
    QLineEdit *nameEdit() const { return m_nameEdit; }

signals:
    void signals_deleClicked();

private:
    QLineEdit *m_nameEdit = nullptr;
    QLineEdit *m_describEdit = nullptr;
    QToolButton *m_deleteButton = nullptr;
};

// A list of at most seven about-us entries.
class LUMEOWIDGETS_EXPORT AboutUsListWidget : public QWidget
{
    Q_OBJECT
public:
    // Enforced in addItem, which ignores further entries.
    static constexpr int kMaxEntries = 7;

    explicit AboutUsListWidget(QWidget *parent = nullptr);

    void addItem(QString name, QString describ);
    void clearList();
    // Items added or taken directly through this pointer bypass the cap and signal_deleteItem.
    QListWidget *getList() const { return m_listWidget; }
    aboutUsListItem *row(int index) const;

signals:
    // Emitted after the removal, so a receiver already sees the reduced count. Adding a row does
    // not emit it.
    void signal_deleteItem();

private:
    QListWidget *m_listWidget = nullptr;
};
