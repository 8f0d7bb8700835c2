#include "clabelcontextmenu.h"

#include <QVariant>

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>

CLabelContextMenu::CLabelContextMenu(QWidget *parent)
    : QLabel(parent)
{
}

void CLabelContextMenu::setCopyContentText(const QString &text)
{
    m_copyContentText = text;
}

void CLabelContextMenu::slot_copyText()
{
    QGuiApplication::clipboard()->setText(m_copyContentText, QClipboard::Clipboard);
}

void CLabelContextMenu::contextMenuEvent(QContextMenuEvent *)
{
    auto *menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setProperty("isLumeo", true);
    menu->setProperty("isOSDMenu", true);
    QAction *copy = menu->addAction(tr("Copy Link Location"));
    connect(copy, &QAction::triggered, this, &CLabelContextMenu::slot_copyText);
    menu->exec(QCursor::pos());
}
