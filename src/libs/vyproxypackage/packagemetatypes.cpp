// Registers the package types that travel by value or through queued connections, as
// soon as the library is loaded, so no user has to remember to.
#include "packagebase.h"
#include "packagerequestcombination.h"
#include "packagerequestreaddata.h"
#include "packagerequestwritememdata.h"

#include <QMetaType>

namespace {

void registerPackageMetaTypes()
{
    qRegisterMetaType<PackageBase *>("PackageBase*");
    qRegisterMetaType<PackageRequestReadData>("PackageRequestReadData");
    qRegisterMetaType<PackageRequestWriteMemData>("PackageRequestWriteMemData");
    qRegisterMetaType<PackageRequestCombination>("PackageRequestCombination");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerPackageMetaTypes)
