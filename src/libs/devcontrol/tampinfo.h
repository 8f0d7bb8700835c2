#pragma once

#include "devcontrol_global.h"

#include <devicecontroldata.h>
#include <inputinfo.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

namespace StateModel {
class ImageFileData;
}

// One entry of a device's scene list as the preset data reader collects it.
struct DEVCONTROL_EXPORT VALID_SCENCE_LIST_T
{
    int sceneNo = 0;
    int sceneKind = 0; // 0 stored preset, 2 PVW scene, 3 PGM scene, 4 frozen PGM scene
    bool operator==(const VALID_SCENCE_LIST_T &o) const
    {
        return sceneNo == o.sceneNo && sceneKind == o.sceneKind;
    }
};

// The request token that rides on every package a controller sends (as its user
// token): a copy of the target device and whatever the reply handler needs to go on
// with a multi-part transfer.
//
// Ownership: created without parent by the controller that sends the request and
// deleted by the completion slot that consumes it (or by the last one of a chain).
// The package's user-token slot holds the only pointer in between. m_fileData is not
// owned. GUI thread.
//
// The generation ties a token to the operation (setDevDataList) it was made for; it is
// stamped when the token is first sent through DeviceControllerBase, and a reply whose
// token belongs to an older operation records nothing.
class DEVCONTROL_EXPORT TampInfo : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 NoGeneration = -1;

    TampInfo();
    // Copies every field but the QObject identity and the file-store lane.
    TampInfo(const TampInfo &other);
    TampInfo &operator=(const TampInfo &other);
    ~TampInfo() override;

    // The token whose m_devInfo is at userToken (the pointer handed to
    // on_appendResult), or null when userToken points into no live token.
    static TampInfo *fromUserToken(const void *userToken);
    // Number of tokens alive in the process (for leak checks in tests).
    static int liveCount();

    // True while this token holds its device's file-store lane (see FileStoreLane);
    // destroying the token ends its chain.
    bool holdsFileStoreLane() const { return m_holdsFileStoreLane; }

    StateModel::DeviceBaseInfo m_devInfo;
    int m_addrMode = 0; // <= 1: the device's own connect ID, > 1: 255 (the whole link)
    int count = 0;
    QList<int> m_indexList;
    QList<VALID_SCENCE_LIST_T> m_validSceneList;
    int m_index = -1;
    QByteArray osdData;
    int osdNo = 0;
    int sendLength = 0;
    int m_subCmd = 0;
    StateModel::ImageFileData *m_fileData = nullptr;
    quint64 m_doneBytes = 0;
    quint64 m_totalBytes = 0;
    int m_dataSendLen = 0;
    QList<StateModel::__image_changed_info> imageChangedList;

    // Spares for the controllers that need one more value.
    int auxValue = 0;
    bool auxFlag = false;
    QString auxText;
    qint64 auxValue1 = 0;
    qint64 auxValue2 = 0;
    QByteArray auxData;

    qint64 m_generation = NoGeneration;

private:
    friend class FileStoreLane;
    void registerSelf();
    bool m_holdsFileStoreLane = false;
};
