#include "servicespackage.h"

namespace AppUpgrade {

// A description lists at most this many files; a longer list is cut.
static constexpr int MaxFiles = 100000;

QVariant AnnexeItem::getFilelist() const
{
    QList<QVariant> elements;
    for (const AnnexesDescItem &item : filelist)
        elements << item.serialize(attribute());
    return packListByAttribute(elements, "AnnexesDescItem");
}

void AnnexeItem::setFilelist(const QVariant &packed)
{
    QVector<AnnexesDescItem> items;
    for (const QVariant &v : unpackListByAttribute(packed, "AnnexesDescItem")) {
        if (items.size() >= MaxFiles)
            break;
        AnnexesDescItem item;
        item.deserialize(unpackObjByAttribute(v), attribute());
        items << item;
    }
    filelist = items;
}

QVariant ServicesPackage::getUpgradeDescription() const
{
    return packObjByAttribute(upgradeDescription.serialize(attribute()));
}

void ServicesPackage::setUpgradeDescription(const QVariant &packed)
{
    upgradeDescription.deserialize(unpackObjByAttribute(packed), attribute());
}

QVariant ServicesPackage::getAnnexesDescription() const
{
    return packObjByAttribute(annexesDescription.serialize(attribute()));
}

void ServicesPackage::setAnnexesDescription(const QVariant &packed)
{
    annexesDescription.deserialize(unpackObjByAttribute(packed), attribute());
}

} // namespace AppUpgrade
