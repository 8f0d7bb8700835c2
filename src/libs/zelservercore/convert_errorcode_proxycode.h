#pragma once

#include "zelservercore_global.h"

#include <cstdint>

// Turns a frame-analysis result into the package result of a device reply.
class ZELSERVERCORE_EXPORT ConvertErrorCode_ProxyCode
{
public:
    // Package results the analysis results map to.
    static constexpr int32_t kSuccess = 0;
    static constexpr int32_t kParseFailure = 6;
    static constexpr int32_t kBadLength = 15;
    static constexpr int32_t kReplyHead = 200;
    static constexpr int32_t kFileWriteFailure = 250;

    // analysisResult: an em_ProtoAnalyze value.
    static int32_t getPackageResults(int analysisResult);
};
