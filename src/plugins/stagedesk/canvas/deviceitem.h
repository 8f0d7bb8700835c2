#pragma once

#include "stagedesk_global.h"

#include <ideviceitem.h>
#include <ioutputitem.h>

// The area of one device on a canvas; its outputs are its children. The scene owns it
// once added.
class STAGEDESK_EXPORT DeviceItem : public Programming::IDeviceItem
{
    Q_OBJECT

public:
    DeviceItem(Programming::IItemManager *manager, QGraphicsItem *parent = nullptr);
    ~DeviceItem() override;

    // Whether the scene's first device takes windows anywhere; false outside a scene.
    bool isSupportAnyPosition() override;
    QString getTextFont() override { return QStringLiteral("Helvetica"); }
    QString getOutPutItemText() const;

    // A device whose read failed is drawn as lost with these words: what its records
    // hold is not what the device holds.
    bool isNotRead() const { return m_notRead; }
    void setNotRead(bool notRead);
    QString lostText() const override;

private:
    bool m_notRead = false;
};

// One output of a device, a child of its device item.
class STAGEDESK_EXPORT OutputItem : public Programming::IOutputItem
{
    Q_OBJECT

public:
    explicit OutputItem(QGraphicsItem *parent = nullptr);
    ~OutputItem() override;
};
