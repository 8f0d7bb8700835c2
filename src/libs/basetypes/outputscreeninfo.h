#pragma once

#include "basetypes_global.h"
#include "inputsourcetype.h"

#include <QString>

// One output resolution choice of the output resolution page; a plain value.
class BASETYPES_EXPORT OutputScreenInfo
{
public:
    OutputScreenInfo();
    OutputScreenInfo(int width, int height, bool customSet);
    OutputScreenInfo(int width, int height, int frequency, EquipFreType customType, bool customSet, int presetNo,
                     int presetFramerateNo);

    int WValue() const;
    void setWValue(int width);
    int HValue() const;
    void setHValue(int height);
    // Truncates the stored rate.
    int FrequencyValue() const;
    void setFrequencyValue(int frequency);
    bool IsCustomSet() const;
    void setIsCustomSet(bool customSet);
    EquipFreType CustomType() const;
    void setCustomType(const EquipFreType &type);
    int getPresetNo() const;
    void setPresetNo(int presetNo);
    int getPresetFramerateNo() const;
    void setPresetFramerateNo(int presetFramerateNo);
    bool getIsSignalLink() const;
    void setIsSignalLink(bool singleLink);
    // Stored only: Name() builds its text from the size and rate.
    void setName(const QString &name);
    QString Name() const;

private:
    int width = 1920;
    int height = 1080;
    double frequency = 60.0;
    bool isCustomSet = false;
    bool isSignalLink = true;
    EquipFreType customType = FRE_60;
    int presetNo = 0;
    int presetFramerateNo = 0;
    QString name;
};
