#include "resultdatabase.h"

ResultDataBase::ResultDataBase() = default;

ResultDataBase::ResultDataBase(const ResultDataBase &other)
    : QObject(), m_resultType(other.m_resultType), m_ackResult(other.m_ackResult),
      m_commResult(other.m_commResult), m_packageResult(other.m_packageResult), m_isWrite(other.m_isWrite),
      m_remark(other.m_remark)
{
}

ResultDataBase &ResultDataBase::operator=(const ResultDataBase &other)
{
    if (this != &other) {
        m_resultType = other.m_resultType;
        m_ackResult = other.m_ackResult;
        m_commResult = other.m_commResult;
        m_packageResult = other.m_packageResult;
        m_isWrite = other.m_isWrite;
        m_remark = other.m_remark;
    }
    return *this;
}

ResultDataBase::~ResultDataBase() = default;

void ResultDataBase::setAckResult(const OrinEnum::AckResults &ack)
{
    m_ackResult = ack;
    if (ack != OrinEnum::AckResults::ok)
        m_resultType = ResultAckError;
}

void ResultDataBase::setCommResult(const OrinEnum::CommResults &comm)
{
    m_commResult = comm;
    if (comm != OrinEnum::CommResults::ok)
        m_resultType = ResultCommError;
}

void ResultDataBase::setPackageResult(const OrinEnum::PackageResults &pack)
{
    m_packageResult = pack;
    if (pack != OrinEnum::PackageResults::ok)
        m_resultType = ResultPackageError;
}
