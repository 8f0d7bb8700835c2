#pragma once

#include "hxprotocol_global.h"
#include "orinenum.h"

#include <QObject>

namespace OrinEnum {
// Acknowledge code of a device reply; 0 means the device accepted the request.
enum class AckResults : int { ok = 0 };
} // namespace OrinEnum

// Kind of an accessor operation's outcome.
enum EResultType : int {
    ResultSucceeded = 0,
    ResultAckError = 1,
    ResultCommError = 2,
    ResultPackageError = 3,
    ResultDataError = 4,    // the package succeeded but its reply is unusable
    ResultRequestFailed = 6 // replaced by 1, 2 or 3 through the setters
};

// The outcome of one card-accessor operation. Made by an accessor and handed over with
// HardwareInteractBase::OnNotifyCompletedEvent; its receiver owns and deletes it.
// Copies take the six fields (the QObject part is new and has no parent).
class HXPROTOCOL_EXPORT ResultDataBase : public QObject
{
public:
    ResultDataBase();
    ResultDataBase(const ResultDataBase &other);
    ResultDataBase &operator=(const ResultDataBase &other);
    ~ResultDataBase() override;

    EResultType resultType() const { return m_resultType; }
    void setResultType(const EResultType &type) { m_resultType = type; }
    OrinEnum::AckResults ackResult() const { return m_ackResult; }
    // A non-zero code also makes the kind ResultAckError.
    void setAckResult(const OrinEnum::AckResults &ack);
    OrinEnum::CommResults commResult() const { return m_commResult; }
    // Anything but ok also makes the kind ResultCommError.
    void setCommResult(const OrinEnum::CommResults &comm);
    OrinEnum::PackageResults packageResult() const { return m_packageResult; }
    // Anything but ok also makes the kind ResultPackageError.
    void setPackageResult(const OrinEnum::PackageResults &pack);
    bool isWrite() const { return m_isWrite; }
    void setIsWrite(bool isWrite) { m_isWrite = isWrite; }
    QObject *remark() const { return m_remark; }
    void setRemark(QObject *remark) { m_remark = remark; } // not owned

private:
    EResultType m_resultType = ResultSucceeded;
    OrinEnum::AckResults m_ackResult = OrinEnum::AckResults(0);
    OrinEnum::CommResults m_commResult = OrinEnum::CommResults(0);
    OrinEnum::PackageResults m_packageResult = OrinEnum::PackageResults(0);
    bool m_isWrite = false;
    QObject *m_remark = nullptr;
};

// A result with one flag per accessor operation; the accessor sets the flags of the
// operation it reports.
class HXPROTOCOL_EXPORT ResultDataOfDevice : public ResultDataBase
{
public:
    bool isEDID = false;
    bool isDviMode = false;
    bool isAudio = false;
    bool isHue = false;
    bool isSaturation = false;
    bool isContrast = false;
    bool isIntercept = false;
    bool isSenderRead = false;
    bool isEDIDRead = false;
    bool isDviOffsetX = false;
    bool isDviOffsetY = false;
    bool isGlobalBrightness = false;
    bool isRedBrightness = false;
    bool isGreenBrightness = false;
    bool isBlueBrightness = false;
    bool isGain = false;
    bool isGamma = false;
    bool isSenderSave = false;
    bool isScanBoardSave = false;
    bool isSelfTest = false;
    bool isMapping = false;
    bool is18Bit = false;
    bool isGlassmere = false;
    bool isMappingFrontToScanner = false;
    bool isCloseMapping = false;
    bool isOpenMapping = false;
    bool isColorTempRed = false;
    bool isColorTempVRed = false;
    bool isColorTempGreen = false;
    bool isColorTempBlue = false;
    bool isOutputResolution = false;
    bool isDviInfo = false;
    bool isFiberWorkMode = false;
    bool isLowLatency = false;
    bool isOptStatus = false;
    bool isScreenFlag = false;
};
