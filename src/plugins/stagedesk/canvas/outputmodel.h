#pragma once

#include "stagedesk_global.h"

#include <iabstractmodel.h>
#include <inputinfo.h>
#include <outputinfo.h>

#include <QSize>

// The data behind one device item: a copy of the device record and the device's area
// on the canvas. Owned by its item; writes nothing back to the registry.
class STAGEDESK_EXPORT DeviceModel : public IAbstractModel
{
public:
    explicit DeviceModel(const StateModel::DeviceBaseInfo &device);

    void setRotation(double) override {}
    void setScale(double) override {}
    void setPriority(int) override {}
    void setPos(QPointF pos) override { m_pos = pos; }
    void setHeigth(double height) override { m_height = height; }
    void setWidth(double width) override { m_width = width; }
    double getHeigth() override { return m_height; }
    double getWidth() override { return m_width; }
    void setText(QString) override {}
    QString getText() override { return m_device.getDeviceName(); }
    void setEnable(bool) override {}
    // The online state of the record the model was built with.
    bool getEnable() override { return m_device.getIsOnlineState(); }

    QPointF getPos() const { return m_pos; }
    StateModel::DeviceBaseInfo &getDeviceBaseInfo() { return m_device; }
    void setDeviceBaseInfo(const StateModel::DeviceBaseInfo &device) { m_device = device; }
    QSize getDeviceSize() const;

private:
    StateModel::DeviceBaseInfo m_device;
    double m_width = -1.0;
    double m_height = -1.0;
    QPointF m_pos = QPointF(0, 0);
};

// The data behind one output item: the output's location and size, its resolution
// record and its 1-based number within the device. Owned by its item.
class STAGEDESK_EXPORT OutputModel : public IAbstractModel
{
public:
    explicit OutputModel(StateModel::OutputInfo &output);

    void setRotation(double) override {}
    void setScale(double) override {}
    void setPriority(int) override {}
    void setPos(QPointF pos) override;
    void setHeigth(double height) override;
    void setWidth(double width) override;
    double getHeigth() override { return m_output.getSize().height(); }
    double getWidth() override { return m_output.getSize().width(); }
    void setText(QString) override {}
    QString getText() override { return QString(); }
    void setEnable(bool) override {}
    bool getEnable() override { return false; }

    StateModel::OutputInfo &getOutputInfo() { return m_output; }
    void setOutputInfo(StateModel::OutputInfo &output) { m_output = output; }
    StateModel::OutputPropertyData &getOutputPropertyData() { return m_property; }
    void setOutputPropertyData(StateModel::OutputPropertyData &property) { m_property = property; }
    int getOutputNo() const { return m_outputNo; }
    void setOuputNo(int number) { m_outputNo = number; }

private:
    StateModel::OutputInfo m_output;
    StateModel::OutputPropertyData m_property;
    int m_outputNo = 0;
};

// Canvas positions round to the nearest integer with halves upwards (-0.5 -> 0,
// -2.5 -> -2); sizes are cut toward zero.
STAGEDESK_EXPORT int roundCanvasPosition(double value);
