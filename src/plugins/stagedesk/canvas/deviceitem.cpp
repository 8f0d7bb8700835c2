/*
 * Ties the device and output items of a canvas to their scene and models, and gives a device that
 * was not read its own words.
 */
#include "deviceitem.h"

#include <igraphicsscene.h>

#include <QCoreApplication>

DeviceItem::DeviceItem(Programming::IItemManager *manager, QGraphicsItem *parent)
    : Programming::IDeviceItem(manager, parent)
{
}

// An item owns its model.
DeviceItem::~DeviceItem()
{
    setModel(nullptr);
}

bool DeviceItem::isSupportAnyPosition()
{
    auto *canvas = qobject_cast<Programming::IGraphicsScene *>(scene());
    return canvas && canvas->isSupportAnyPosWindow();
}

// Only the first child is looked at: if it is no output, the text is empty. The type test is also
// what makes the static_cast valid.
QString DeviceItem::getOutPutItemText() const
{
    const QList<QGraphicsItem *> children = childItems();
    if (children.isEmpty() || children.first()->type() != Programming::IOutputItem::Type)
        return QString();
    return static_cast<Programming::IOutputItem *>(children.first())->getText();
}

void DeviceItem::setNotRead(bool notRead)
{
    // Repaints only on a change, as lostText reads this flag.
    if (notRead == m_notRead)
        return;
    m_notRead = notRead;
    update();
}

QString DeviceItem::lostText() const
{
    return m_notRead ? QCoreApplication::translate("StageDeskTranslate", "Not read")
                     : Programming::IDeviceItem::lostText();
}

OutputItem::OutputItem(QGraphicsItem *parent)
    : Programming::IOutputItem(parent)
{
}

OutputItem::~OutputItem()
{
    setModel(nullptr);
}
