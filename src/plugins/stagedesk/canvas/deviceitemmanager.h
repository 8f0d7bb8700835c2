#pragma once

#include "stagedesk_global.h"

#include <iitemmanager.h>

#include <inputinfo.h>
#include <outputinfo.h>
#include <outputmosaicinfo.h>
#include <resultmodel.h>

#include <QList>
#include <QMap>
#include <QRectF>
#include <QSize>

class DeviceItem;
class OutputItem;
struct OutputResolutionChanged;

// Keeps the device and output items of one canvas, keeps the stored output mosaics in
// step when a device area is dragged or split, and sends the new layout. GUI thread only.
class STAGEDESK_EXPORT DeviceItemManager : public Programming::IDeviceItemManager
{
    Q_OBJECT

public:
    static constexpr int kDeviceKind = 65537;
    static constexpr int kOutputKind = 65538;

    explicit DeviceItemManager(Programming::IGraphicsScene *scene, QObject *parent = nullptr);

    QString getDeviceImage() override { return QStringLiteral(":/device/devicemac"); }
    QString getDeviceLoseText() override;

    DeviceItem *addDeviceItem();
    OutputItem *addOuputItem(QGraphicsItem *parent);
    void deleteDeviceItem(Programming::IGraphicsItem *item);
    void deleteOutputItem(Programming::IGraphicsItem *item);
    void clearDeviceItem();

    Programming::IGraphicsItem *getDeviceItemByDeviceBase(StateModel::DeviceBaseInfo &device);
    QGraphicsItem *getDeviceItemByDeviceBase(const StateModel::DeviceBaseInfo &device);
    QList<QGraphicsItem *> getDeviceItemByDeviceBase(const QList<StateModel::DeviceBaseInfo> &devices);
    QList<StateModel::DeviceBaseInfo> getCurrentDevices();
    QList<Programming::IGraphicsItem *> getCurrentDeviceItem();
    QList<StateModel::DeviceBaseInfo> getCurrentDeviceBaseList() const;
    QRectF getMaxRectRange();
    void changedDevice(StateModel::DeviceBaseInfo &device);
    void setSelectedEnableItemByType(int kind, bool enable);

    void initDeviceData();
    void refreshDevice();
    void takeDeviceItem();
    void refreshAddDeviceData(QList<StateModel::DeviceBaseInfo> &added);
    void refreshDelDeviceData(QList<StateModel::DeviceBaseInfo> &removed);
    Programming::IGraphicsItem *loadOneDeviceData(StateModel::DeviceBaseInfo &device, int index);
    Programming::IGraphicsItem *addDeviceByIndex(Programming::IGraphicsItem *item, int index);
    void loadOneDeviceOuput(Programming::IGraphicsItem *item, StateModel::DeviceBaseInfo &device);
    // The device drawn as not read: lost, without screens.
    void showNotRead(Programming::IGraphicsItem *item);
    void loadOuput(Programming::IGraphicsItem *item, StateModel::OutputMosaicInfo &mosaic);
    void switchOutputData();
    void refreshDeviceSize(Programming::IGraphicsItem *item, QSize size);
    void refreshDeviceSize(Programming::IGraphicsItem *item, QList<StateModel::OutputInfo> &outputs);
    void splittingDevice(int mode);
    void splittingOutput(Programming::IGraphicsItem *item, int mode);
    void splittingOutput(StateModel::DeviceBaseInfo &device, int mode);
    void splittingOutput(int mode);
    void outputSplitModeChanged(int mode);
    void outputSplitModeChangedNoSend(int mode);
    // The canvas beside the one that writes a layout, built again from the records before
    // the devices answered: a device that refuses is drawn again as this canvas drew it.
    void holdLayoutUntilAnswered();
    // The screens as this canvas draws them, held before a layout goes out: a device that
    // refuses it inside the send is drawn back as they were, not as an earlier layout left them.
    void holdLayoutsAsDrawn();
    // The devices that did not take the last layout in time (refused, silent past the
    // deadline, nothing sent): drawn with the screens they held; one that takes it later is
    // drawn in it then.
    void layoutNotTaken(const QList<StateModel::DeviceBaseInfo> &devices);
    // Of `devices`, those whose answer to the last layout has not come.
    QList<StateModel::DeviceBaseInfo> layoutUnanswered(const QList<StateModel::DeviceBaseInfo> &devices) const;
    // Of `devices`, those that have not answered that they took it.
    QList<StateModel::DeviceBaseInfo> layoutNotTakenOf(const QList<StateModel::DeviceBaseInfo> &devices) const;
    void deviceConnectStatusChanged(QList<StateModel::DeviceBaseInfo> &offline);
    void takeOutputData();

    // Output resolution changes: the stored output sizes applied; the devices whose area or
    // outputs changed on the canvas (true for one of them).
    QList<StateModel::DeviceBaseInfo> changeOutputResolution(OutputResolutionChanged &change);
    bool changeOneDeviceOutputResolution(StateModel::DeviceBaseInfo &device, OutputResolutionChanged &change);

    int getDeviceSplitMode() const { return m_deviceSplitMode; }
    QString outputName(const StateModel::DeviceBaseInfo &device, const StateModel::OutputMosaicInfo &mosaic,
                       int k) const;

public slots:
    void slot_deviceRectChanged(Programming::IGraphicsItem *item);
    void slot_outputRectChanged(Programming::IGraphicsItem *) {}
    void slot_changedDevice(QList<StateModel::DeviceBaseInfo> &devices);

private:
    // The group's devices the registry still holds online (or virtual ones).
    QList<StateModel::DeviceBaseInfo> listedDevices() const;
    // A layout's screens as drawn before it was applied, per device: a device that refuses
    // the layout keeps them, on the canvas and in its record.
    struct HeldLayout
    {
        int rows = 1;
        int columns = 1;
        QList<StateModel::OutputInfo> outputs;
    };
    void holdLayouts(const QList<StateModel::DeviceBaseInfo> &devices);
    void applyLayout(int mode);
    void awaitLayout();
    void layoutAnswered(bool ok, const QList<StateModel::st_ResultData> &results);
    void putBackLayout(StateModel::DeviceBaseInfo device);
    void drawTakenLayout(StateModel::DeviceBaseInfo device);
    QMap<StateModel::DeviceBaseInfo, HeldLayout> m_heldLayouts;
    // The layout last applied, the devices drawn back in what they held, those that answered.
    int m_layoutMode = 0;
    QList<StateModel::DeviceBaseInfo> m_layoutPutBack;
    QList<StateModel::DeviceBaseInfo> m_layoutAnswered;
    QList<StateModel::DeviceBaseInfo> m_layoutRefused;
    QMetaObject::Connection m_layoutWait;
    // The batches of the last layout sent, which both canvases hear: another send's
    // answers are not the layout's.
    static quint64 s_layoutFirstBatch;
    static quint64 s_layoutLastBatch;
    int m_deviceSplitMode = 0x00020002;
};
