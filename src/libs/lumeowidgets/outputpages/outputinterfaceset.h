#pragma once

#include "clanguagetranslateframe.h"
#include "lumeowidgets_global.h"

#include <mvrdatainfo.h>

class ComboBoxEx;
class QLabel;
class RadioButtonEx;
class SliderWithTickWidget;

// Colour space, bit depth and sync polarity of each output's timing record. Edits stay
// in the page's own copy; the caller reads the selected output's record on apply, and
// only when hasValidSelection() says there is one.
class LUMEOWIDGETS_EXPORT Outputinterfaceset : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    explicit Outputinterfaceset(QWidget *parent = nullptr);
    ~Outputinterfaceset() override;

    void setOutPutInterfaceData(QList<StateModel::EveryTimingData> &list);
    StateModel::EveryTimingData getCurrentSelectTimingData() const;
    // False while no output is selected or the list and the selector disagree.
    bool hasValidSelection() const;
    void reTranslateUI() override;
    void setUIDataBySource(int index);
    void disCreateConnect();

    ComboBoxEx *sourceSelector() const { return m_source; }
    ComboBoxEx *colorSpaceSelector() const { return m_colorSpace; }
    SliderWithTickWidget *bitDepthSlider() const { return m_bitDepth; }
    RadioButtonEx *polarityPositive() const { return m_polarityZ; }
    RadioButtonEx *polarityNegative() const { return m_polarityF; }

public slots:
    void slot_outputSourceComboboxChange(int iIndex);
    void slot_outputColorSpaceComboboxChange(int iIndex);
    void slot_PotentialDepthValueChange(int iValue);
    void slot_OutputOutputPolarityZRadio();
    void slot_OutputOutputPolarityFRadio();

private:
    void InitUI();
    void InitColorSpace();
    void createConnect();
    StateModel::EveryTimingData *selectedRecord();

    QList<StateModel::EveryTimingData> m_records;
    QLabel *m_sourceLabel = nullptr;
    ComboBoxEx *m_source = nullptr;
    QLabel *m_colorLabel = nullptr;
    ComboBoxEx *m_colorSpace = nullptr;
    QLabel *m_depthLabel = nullptr;
    SliderWithTickWidget *m_bitDepth = nullptr;
    QLabel *m_polarityLabel = nullptr;
    RadioButtonEx *m_polarityZ = nullptr;
    RadioButtonEx *m_polarityF = nullptr;
    QList<QMetaObject::Connection> m_connections;
};
