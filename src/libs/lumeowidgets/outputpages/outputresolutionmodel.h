#pragma once

#include "lumeowidgets_global.h"

#include <inputpropertydata.h>
#include <inputsourcecombine.h>
#include <outputmosaicinfo.h>
#include <outputscreeninfo.h>

#include <QList>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <map>
#include <memory>
#include <vector>

// One screen of an output or input mosaic as the pages lay it out. Shared by pointer
// between a model's lists, its page and the canvas; whoever creates it owns it.
struct LUMEOWIDGETS_EXPORT ScreenInfo
{
    int rowIndex = 0;
    int columnIndex = 0;
    double x = 0;
    double y = 0;
    double width = 1920;
    double height = 1080;
    QString name;
    int number = 0;
};

// The non-visual half of the output resolution page: the output description and its
// preset table, the device's mosaic as last read, the screen list the canvas draws and
// the two resolution records the page edits. Applying turns the chosen record and the
// screens into an output mosaic record that leaves through signal_sendOutupRelustionValue.
// The model owns every ScreenInfo and preset record it creates; its lists only share
// them. GUI thread only; every signal is meant for direct connections.
class LUMEOWIDGETS_EXPORT OutputResolutionModel : public QObject
{
    Q_OBJECT
public:
    using ResolutionTable = std::map<QByteArray, QStringList, CmpByKeyInt>;

    explicit OutputResolutionModel(QObject *parent = nullptr);
    ~OutputResolutionModel() override;

    void setOutPutXMLInfo(InputSourceXMLInfo info);
    InputSourceXMLInfo getOutPutXMLInfo() const { return outPutXMLInfo; }
    void setOutupRelustionValue(StateModel::OutputMosaicInfo &mosaic);
    void autoOutputResolutionSyncModelData_Changed(StateModel::OutputMosaicInfo &mosaic);
    void setResRateComboxValue(QStringList widths, QStringList heights, QStringList rates);
    int getDualMaxW() const { return dualMaxW; }
    int getDualMaxH() const { return dualMaxH; }
    void setHzComboxItems(QStringList items);
    QStringList getHzComboxItems() const { return hzComboxItems; }

    void setResolutionAndHz();
    ResolutionTable getResolutionHz() const { return resolutionHz; }
    QStringList getResolutionComboxItems() const { return resolutionComboxItems; }
    void setOutputModel(int link, bool notify);
    void setOutputModelLink(em_OutputModel link) { outputModelLink = link; }
    em_OutputModel getOutputModelLink() const { return outputModelLink; }
    // Rebuilds the preset records, one per resolution row the page lists, in its order.
    void updateResolutionRateData(bool custom);

    void setSelectScreenRelustion(const OutputScreenInfo &record);
    OutputScreenInfo getSelectScreenRelustion() const { return selectScreenRelustion; }
    OutputScreenInfo *getOutputScreenInfo() const { return outputScreenInfo; }
    void setDefaultResolution(int width, int height, int rate);
    void setDefaultErea(int width, int height);
    void setDefaultSettingMode(EResolutionType type);

    void InitScreenList(QList<StateModel::OutputInfo> rects);
    void setPScreenInfoList(const QList<ScreenInfo *> &list);
    QList<ScreenInfo *> &getScreenInfoList() { return screenInfoList; }
    QList<ScreenInfo *> &getTempScreenInfoList() { return tempScreenInfoList; }
    QList<ScreenInfo *> getListScreenInfo() const { return listScreenInfo; }
    void setLstResultScreenInfo() { listScreenInfo = screenInfoList; }
    bool getIsInitScreenList() const { return isInitScreenList; }
    void setScreenInfoWidth(int index, int width);
    void setScreenInfoHeight(int index, int height);
    void SelectedCahnged(bool relayout, int index);
    void RefreshUICanvans(int index);
    void SwitchSingleDoubleRefreshUICanvans();
    void SingleDoubleRefreshUICanvans();
    void setComboBoxOutPortCurrIndex(int index) { comboBoxOutPortCurrIndex = index; }
    int getComboBoxOutPortCurrIndex() const { return comboBoxOutPortCurrIndex; }

    bool sendingInfoData(bool preset, bool singleLink, int index, int width, int height);
    void slot_sendOutputRes();

    void ModifyHBankVBank(int width, int height, int &hBank, int &vBank);
    void clearAllData();

    int getRow() const { return row; }
    void setRow(int value);
    int getCloumn() const { return cloumn; }
    void setCloumn(int value);
    OutputMode getMode() const { return mode; }
    void setMode(OutputMode value) { mode = value; }
    int getCurState() const { return curState; }
    void setCurState(int value) { curState = value; }

    // Part of the interface: the page edits these records in place.
    ResolutionTable resolutionHz;
    InputSourceXMLInfo outPutXMLInfo;
    int row = 1;
    int cloumn = 1;
    int curState = 1;
    QList<ScreenInfo *> screenInfoList;
    QList<ScreenInfo *> tempScreenInfoList;
    OutputScreenInfo selectScreenRelustion;
    QList<ScreenInfo *> listScreenInfo;
    QList<ScreenInfo *> singleScreenInfoList;
    QList<ScreenInfo *> dualScreenInfoList;
    OutputScreenInfo *outputScreenInfo = nullptr;
    OutputScreenInfo customScreenRelustion;
    bool isInitScreenList = false;
    QList<OutputScreenInfo *> presetScreenInfoList;
    QStringList resWidthList;
    QStringList resHeightList;
    QStringList resRateList;
    int dualMaxW = 0;
    int dualMaxH = 0;
    em_OutputModel outputModelLink = em_OutputModel(0);
    QStringList resolutionComboxItems;
    QStringList hzComboxItems;
    StateModel::OutputMosaicInfo outputMosaicInfo;
    int comboBoxOutPortCurrIndex = -1;
    OutputMode mode = OutputMode(0);

signals:
    void signal_setCloumn(int cloumn);
    void signal_setRow(int row);
    void signal_setCloumnCanvas(int);
    void signal_setRowCanvas(int);
    void signal_setCurMaxResolutionCanvas(QSize canvansSize);
    void signal_setScreenInfoListCanvas();
    void signal_setPScreenInfoList();
    void sendOutupRelustionValue(OutputScreenInfo outputResolution, QList<ScreenInfo *> screenInfos, int state);
    void signal_sendOutputResolution();
    void signal_setOutputModel(int iType);
    void signal_setDefaultErea(int iW, int iH);
    void signal_setDefaultSettingMode(int);
    void signal_setSelectScreenRelustion();
    void signal_setSelectMode(OutputMode mode);
    void signal_setHzComboxItems();
    void signal_setResolutionComboxItems();
    void signal_setDefaultResolution(int iWidth, int iHeight, int iFRate);
    void signal_OutputCustomCanvasWH(int width, int height);
    void signal_sendOutputModel(int);
    void signal_sendOutupRelustionValue(StateModel::OutputMosaicInfo);

private:
    // Lays out list row by row; with a reference screen its column width and row
    // height replace those of the screens sharing them. Returns the total size.
    QSize layOut(const QList<ScreenInfo *> &list, const ScreenInfo *reference) const;
    void clearPresetRecords();

    std::vector<std::unique_ptr<ScreenInfo>> m_ownedScreens;
};
