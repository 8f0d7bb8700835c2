#pragma once

#include "bxappupgrade_global.h"
#include "serializable.h"

#include <QString>
#include <QVariant>
#include <QVector>

namespace AppUpgrade {

#define APPUPGRADE_RECORD(T)                                                                                         \
public:                                                                                                              \
    explicit T(Bx::Serialize::Serializable *parent = nullptr) : Bx::Serialize::Serializable(parent) {}               \
    const QMetaObject *metaObject() const override { return &staticMetaObject; }                                     \
    Bx::Serialize::Serializable *clone() const override { return new T(*this); }

class BXAPPUPGRADE_EXPORT Description : public Bx::Serialize::Serializable
{
    Q_GADGET
    Q_PROPERTY(QString zh MEMBER zh)
    Q_PROPERTY(QString en MEMBER en)
    Q_PROPERTY(QString jp MEMBER jp)
    APPUPGRADE_RECORD(Description)
    QString zh;
    QString en;
    QString jp;
};

class BXAPPUPGRADE_EXPORT AnnexesDescItem : public Bx::Serialize::Serializable
{
    Q_GADGET
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(QString FilePath MEMBER FilePath)
    Q_PROPERTY(QString FileMD5 MEMBER FileMD5)
    Q_PROPERTY(QString FileSize MEMBER FileSize)
    APPUPGRADE_RECORD(AnnexesDescItem)
    QString FileName;
    QString FilePath;
    QString FileMD5;
    QString FileSize;
    // How the update manager tells files apart.
    QString identity() const
    {
        return QStringLiteral("MD5:%0,FilePath:%1,FileName:%2").arg(FileMD5, FilePath, FileName);
    }
};

class BXAPPUPGRADE_EXPORT AnnexeItem : public Bx::Serialize::Serializable
{
    Q_GADGET
    Q_PROPERTY(QString version MEMBER version)
    Q_PROPERTY(QVariant filelist READ getFilelist WRITE setFilelist)
    APPUPGRADE_RECORD(AnnexeItem)
    QString version;
    QVector<AnnexesDescItem> filelist;
    QVariant getFilelist() const;
    void setFilelist(const QVariant &packed);
};

class BXAPPUPGRADE_EXPORT ServicesPackage : public Bx::Serialize::Serializable
{
    Q_GADGET
    Q_PROPERTY(QString productType MEMBER productType)
    Q_PROPERTY(QString productModel MEMBER productModel)
    Q_PROPERTY(QString productVersion MEMBER productVersion)
    Q_PROPERTY(QString md5 MEMBER md5)
    Q_PROPERTY(QString size MEMBER size)
    Q_PROPERTY(QString downloadAddress MEMBER downloadAddress)
    Q_PROPERTY(QVariant upgradeDescription READ getUpgradeDescription WRITE setUpgradeDescription)
    Q_PROPERTY(QVariant annexesDescription READ getAnnexesDescription WRITE setAnnexesDescription)
    APPUPGRADE_RECORD(ServicesPackage)
    QString productType;
    QString productModel;
    QString productVersion;
    QString md5;
    QString size;
    QString downloadAddress;
    Description upgradeDescription;
    AnnexeItem annexesDescription;
    QVariant getUpgradeDescription() const;
    void setUpgradeDescription(const QVariant &packed);
    QVariant getAnnexesDescription() const;
    void setAnnexesDescription(const QVariant &packed);
};

#undef APPUPGRADE_RECORD

} // namespace AppUpgrade
