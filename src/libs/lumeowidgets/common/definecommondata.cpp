/*
 * Each function returns a constant size and quoted family; the trailing space separates whatever a
 * caller appends.
 */
#include "definecommondata.h"

#include <QVariant>

QString DefineCommonData::getNormalFont()
{
    return QStringLiteral("12pt \"微软雅黑\" ");
}

QString DefineCommonData::getBigFont()
{
    return QStringLiteral("9pt \"微软雅黑\" ");
}

QString DefineCommonData::getBiggerFont()
{
    return QStringLiteral("9pt \"微软雅黑\" ");
}
