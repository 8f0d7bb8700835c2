#pragma once

#include "bxappupgrade_global.h"
#include "serializable.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The answers of the update service's version queries, by their JSON keys.
namespace AppUpgrade {

#define APPUPGRADE_RECORD(T)                                                                                         \
public:                                                                                                              \
    explicit T(Bx::Serialize::Serializable *parent = nullptr) : Bx::Serialize::Serializable(parent) {}               \
    const QMetaObject *metaObject() const override { return &staticMetaObject; }                                     \
    Bx::Serialize::Serializable *clone() const override { return new T(*this); }

class BXAPPUPGRADE_EXPORT AppVersionFileInfo : public Bx::Serialize::Serializable
{
    Q_GADGET
    Q_PROPERTY(QString FileName MEMBER FileName)
    Q_PROPERTY(QString FileDescription MEMBER FileDescription)
    Q_PROPERTY(QString FileUrl MEMBER FileUrl)
    Q_PROPERTY(QString FileRelativePath MEMBER FileRelativePath)
    Q_PROPERTY(QString Platform MEMBER Platform)
    Q_PROPERTY(QString FileID MEMBER FileID)
    Q_PROPERTY(QStringList CorrelationApps MEMBER CorrelationApps)
    APPUPGRADE_RECORD(AppVersionFileInfo)
    QString FileName;
    QString FileDescription;
    QString FileUrl;
    QString FileRelativePath;
    QString Platform;
    QString FileID;
    QStringList CorrelationApps;
};

class BXAPPUPGRADE_EXPORT AppVerionInfo : public Bx::Serialize::Serializable
{
    Q_GADGET
    Q_PROPERTY(QString VersionName MEMBER VersionName)
    Q_PROPERTY(QString AppVersionID MEMBER AppVersionID)
    Q_PROPERTY(QString Description MEMBER Description)
    Q_PROPERTY(QVariant Files READ getFiles WRITE setFiles)
    APPUPGRADE_RECORD(AppVerionInfo)
    QString VersionName;
    QString AppVersionID;
    QString Description;
    QVector<AppVersionFileInfo> Files;
    QVariant getFiles() const;
    void setFiles(const QVariant &packed);
};

class BXAPPUPGRADE_EXPORT AppVersionInfoData : public Bx::Serialize::Serializable
{
    Q_GADGET
    Q_PROPERTY(int PageSize MEMBER PageSize)
    Q_PROPERTY(int State MEMBER State)
    Q_PROPERTY(int DataCount MEMBER DataCount)
    Q_PROPERTY(QVariant Data READ getData WRITE setData)
    APPUPGRADE_RECORD(AppVersionInfoData)
    int PageSize = 0;
    int DataCount = 0;
    int State = 0;
    QVector<AppVerionInfo> Data;
    QVariant getData() const;
    void setData(const QVariant &packed);
};

class BXAPPUPGRADE_EXPORT CheckSingleAppVersion : public Bx::Serialize::Serializable
{
    Q_GADGET
    Q_PROPERTY(bool Data MEMBER Data)
    APPUPGRADE_RECORD(CheckSingleAppVersion)
    bool Data = false;
};

class BXAPPUPGRADE_EXPORT CheckMultipleAppVersion : public Bx::Serialize::Serializable
{
    Q_GADGET
    Q_PROPERTY(QString AppKey MEMBER AppKey)
    Q_PROPERTY(bool HasUpdate MEMBER HasUpdate)
    APPUPGRADE_RECORD(CheckMultipleAppVersion)
    QString AppKey;
    bool HasUpdate = false;
};

class BXAPPUPGRADE_EXPORT CheckMultipleAppVersionPackage : public Bx::Serialize::Serializable
{
    Q_GADGET
    Q_PROPERTY(QVariant Data READ getData WRITE setData)
    APPUPGRADE_RECORD(CheckMultipleAppVersionPackage)
    QVector<CheckMultipleAppVersion> Data;
    QVariant getData() const;
    void setData(const QVariant &packed);
};

#undef APPUPGRADE_RECORD

} // namespace AppUpgrade
