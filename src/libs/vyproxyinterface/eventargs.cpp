#include "eventargs.h"

BeginPackageRequestEventArgs::BeginPackageRequestEventArgs() = default;

BeginPackageRequestEventArgs::BeginPackageRequestEventArgs(const BeginPackageRequestEventArgs &other)
    : QObject()
    , m_request(other.m_request)
{
}

BeginPackageRequestEventArgs &
BeginPackageRequestEventArgs::operator=(const BeginPackageRequestEventArgs &other)
{
    m_request = other.m_request;
    return *this;
}

BeginPackageRequestEventArgs::~BeginPackageRequestEventArgs() = default;

CompletePackageRequestEventArgs::CompletePackageRequestEventArgs() = default;

CompletePackageRequestEventArgs::CompletePackageRequestEventArgs(
    const CompletePackageRequestEventArgs &other)
    : QObject()
    , m_request(other.m_request)
{
}

CompletePackageRequestEventArgs &
CompletePackageRequestEventArgs::operator=(const CompletePackageRequestEventArgs &other)
{
    m_request = other.m_request;
    return *this;
}

CompletePackageRequestEventArgs::~CompletePackageRequestEventArgs() = default;
