#include "servicespackage.h"

namespace AppUpgrade {

QVariant AnnexeItem::getFilelist() const
{
    return serializeMemberV(filelist);
}

void AnnexeItem::setFilelist(const QVariant &packed)
{
    deserializeMemberV(filelist, packed);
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
