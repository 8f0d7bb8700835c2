/*
 * Shows a short list of editable name and description rows, each a widget laid over a list item. A
 * row only announces the click on its delete button; AboutUsListWidget owns the item and the row
 * widget and removes both together. The text lives in the line edits, so callers read entries back
 * through row() and the getters.
 */
#include "aboutuslistwidget.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

aboutUsListItem::aboutUsListItem(QWidget *parent)
    : QWidget(parent)
{
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setPlaceholderText(tr("请输入项目名称"));
    // The limit also holds for setText: a 20-character name passed to setItemName is cut to its
    // first 12.
    m_nameEdit->setMaxLength(12);
    m_nameEdit->setFixedSize(250, 30);
    m_describEdit = new QLineEdit(this);
    m_describEdit->setPlaceholderText(tr("请输入描述"));
    m_describEdit->setMaxLength(64);
    m_describEdit->setFixedSize(390, 30);
    m_deleteButton = new QToolButton(this);
    m_deleteButton->setProperty("delete", true);
    m_deleteButton->setFixedSize(24, 24);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(m_nameEdit);
    layout->addWidget(m_describEdit);
    layout->addSpacing(4);
    layout->addWidget(m_deleteButton);
    layout->addStretch();
    connect(m_deleteButton, &QToolButton::clicked, this, &aboutUsListItem::signals_deleClicked);
}

QString aboutUsListItem::getItemName() const
{
    // Trimmed on reading only, so the field keeps showing the blanks, and they use up part of the
    // length limit.
    return m_nameEdit->text().trimmed();
}

QString aboutUsListItem::getItemDescrib() const
{
    return m_describEdit->text().trimmed();
}

void aboutUsListItem::setItemName(const QString &name)
{
    m_nameEdit->setText(name);
}

void aboutUsListItem::setItemDescrib(const QString &describ)
{
    m_describEdit->setText(describ);
}

AboutUsListWidget::AboutUsListWidget(QWidget *parent)
    : QWidget(parent)
{
    m_listWidget = new QListWidget(this);
    m_listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listWidget->setStyleSheet(QStringLiteral("QListWidget::Item:hover{background:white; }"));
    m_listWidget->setFixedSize(720, 150);
    m_listWidget->setObjectName(QStringLiteral("aboutUsList"));
    m_listWidget->setSpacing(11);
    m_listWidget->setFrameShape(QFrame::NoFrame);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_listWidget);
}

aboutUsListItem *AboutUsListWidget::row(int index) const
{
    // An index outside the list has no item and therefore yields null, which callers must check.
    return qobject_cast<aboutUsListItem *>(m_listWidget->itemWidget(m_listWidget->item(index)));
}

void AboutUsListWidget::addItem(QString name, QString describ)
{
    // At seven entries the call returns silently, with no signal; a caller can tell only from the
    // list's count.
    if (m_listWidget->count() > kMaxEntries - 1)
        return;
    // Constructing the item with the list as parent already appends it, so no separate insert
    // follows.
    auto *item = new QListWidgetItem(m_listWidget);
    item->setSizeHint(QSize(733, 30));
    auto *rowWidget = new aboutUsListItem(m_listWidget);
    rowWidget->setItemName(name);
    rowWidget->setItemDescrib(describ);
    m_listWidget->setItemWidget(item, rowWidget);
    connect(rowWidget, &aboutUsListItem::signals_deleClicked, this, [this, item, rowWidget] {
        // The row is looked up at click time because positions shift: once entry 0 of three is
        // deleted, the last one sits at 1 instead of 2.
        const int at = m_listWidget->row(item);
        if (at < 0)
            return;
        // The row widget is inside its own click: it goes once the click has returned.
        rowWidget->disconnect();
        // takeItem hands ownership back to the caller, so the item has to be deleted here.
        delete m_listWidget->takeItem(at);
        rowWidget->deleteLater();
        emit signal_deleteItem();
    });
}

void AboutUsListWidget::clearList()
{
    while (m_listWidget->count() > 0) {
        QListWidgetItem *item = m_listWidget->item(0);
        // Fetch the widget while its item is still in the list; the item is the key to it.
        QWidget *rowWidget = m_listWidget->itemWidget(item);
        if (rowWidget) {
            rowWidget->disconnect();
            // Deleted at once, unlike in the click handler, so clearList must not be called from a
            // signal of a row still listed.
            delete rowWidget;
        }
        delete m_listWidget->takeItem(0);
    }
    // Sent once per call, however many rows went, and also when the list was already empty.
    emit signal_deleteItem();
}
