#pragma once

#include "sync/applydatabase.h"

#include <edidata.h>

namespace DevController {

// Appliers that write the target device's control data, and the two preset-control
// appliers that only hand ids to the scenes model.

class DEVCONTROL_EXPORT ApplyInputResolutionData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyOutputResolutionData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyInputInfoData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyScreenData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyInputColorData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyOutputColorData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyGlobalData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyPresetControlData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyPresetControlData1_1 : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

// Outputs beyond this number are not padded into a pushed screen layout.
constexpr int MaxPushedOutputs = 64;

} // namespace DevController
