#pragma once

// The logging macros of the server: each entry carries the caller's full function
// signature and source line. The format is printf-style and checked by the compiler.
#include "zelspdlog.h"

// The level is tested before the arguments are evaluated or any text is built.
#define ZEL_LOG(level, ...)                                                                              \
    (ZelSpdLog::isLevelOn(level)                                                                         \
         ? ZelSpdLog::getLoger()->addLogtoZelSpdLog((level), __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__) \
         : void())
// An entry about `subject` (a std::string: a user name, a peer), which a count of lines
// left out names.
#define ZEL_LOG_FOR(level, subject, ...)                                                                   \
    (ZelSpdLog::isLevelOn(level) ? ZelSpdLog::getLoger()->addSubjectLogtoZelSpdLog((level), __PRETTY_FUNCTION__, \
                                                                                  __LINE__, (subject), __VA_ARGS__) \
                                 : void())
#define ZEL_LOG_DEBUG(...) ZEL_LOG(LOGLEVEL_DEBUG, __VA_ARGS__)
#define ZEL_LOG_INFO(...) ZEL_LOG(LOGLEVEL_INFO, __VA_ARGS__)
#define ZEL_LOG_WARN(...) ZEL_LOG(LOGLEVEL_WARN, __VA_ARGS__)
#define ZEL_LOG_ERROR(...) ZEL_LOG(LOGLEVEL_ERROR, __VA_ARGS__)

// Lower-case hexadecimal dump of a byte string (std::string), or of a pointer and length.
#define ZEL_LOG_HEX(level, ...)                                                                          \
    (ZelSpdLog::isLevelOn(level)                                                                         \
         ? ZelSpdLog::getLoger()->add16StrLogtoList((level), __PRETTY_FUNCTION__, __LINE__, __VA_ARGS__) \
         : void())
