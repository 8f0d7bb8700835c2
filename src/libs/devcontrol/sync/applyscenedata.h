#pragma once

#include "sync/applydatabase.h"

namespace DevController {

// Appliers that write the current scene of the target device.

class DEVCONTROL_EXPORT ApplyWindowData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyWindowExData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyWindowCropData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyWindowColorData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyWindowCloneData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyOsdData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

class DEVCONTROL_EXPORT ApplyAuxData : public ApplyDataBase
{
    Q_OBJECT
public:
    bool applyData(void *record) override;
};

} // namespace DevController
