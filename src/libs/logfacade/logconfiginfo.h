#pragma once

#include <QString>

// The record form of the "LogCFG" settings, in their order.
struct LOG_CONFIG_INFO
{
    QString logFolder;
    QString logName;
    bool isWriteLog = false;
    int logLevel = 0;
    int oneLogMaxSizeMB = 0;
    bool isPrintScreen = false;
    int rowLogMaxLen = 0;
    int retentionLogDays = 0;
    bool isUseThreadWrite = false;
    int maxLogFileCount = 0;
};
