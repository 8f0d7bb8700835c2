#include "convert_errorcode_proxycode.h"

#include "zellog.h"

int32_t ConvertErrorCode_ProxyCode::getPackageResults(int analysisResult)
{
    switch (analysisResult) {
    case 0:
        return kSuccess;
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8:
    case 13: case 14: case 15: case 17: case 18: case 255:
        return kParseFailure;
    case 9:
        return kReplyHead;
    case 16:
        return kBadLength;
    case 24:
        return kFileWriteFailure;
    default:
        // A result this table does not know is a failure: reporting it as success would
        // hand the client data that no reply confirmed.
        ZEL_LOG_WARN("----unknown OrinEnum::PackageResults !---");
        return kParseFailure;
    }
}
