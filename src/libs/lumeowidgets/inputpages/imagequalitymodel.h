/*
 * Declares the model behind an image-quality page: a list of records, the index of the current one
 * and a mirror of its values. Setters change the current record and emit the matching value
 * signal, and sendModelData then publishes the finished record. Without a current record, setters
 * and sending do nothing.
 */
#pragma once

#include "lumeowidgets_global.h"

#include <edidata.h>

#include <QList>
#include <QObject>
#include <QRect>

// The image-quality records of the sources a page shows, the current one mirrored as
// three packed rectangles (value, red, green, blue in left, top, width, height), gamma,
// hue and saturation, and the selected device's adjustment capabilities.
class LUMEOWIDGETS_EXPORT ImageQualityModel : public QObject
{
    Q_OBJECT

public:
    explicit ImageQualityModel(QObject *parent = nullptr);
    ImageQualityModel(const ImageQualityModel &other);
    ImageQualityModel &operator=(const ImageQualityModel &other);
    ~ImageQualityModel() override;

    QRect getBrightValue() const { return m_brightRect; }
    QRect getContrastValue() const { return m_contrastRect; }
    QRect getOthersValue() const { return m_othersRect; }
    double getGamaValue() const { return m_gamma; }
    int getHueValue() const { return m_hue; }
    int getSaturationValue() const { return m_saturation; }
    QList<StateModel::ImageQualityAdjustment> getModel() const { return m_list; }
    int getCurIndex() const { return m_curIndex; }

    void setCurIndex(int index);
    // Shows a record without making it current; use setCurIndex when later edits must go to that
    // record.
    void setIndexModel(int index);
    void updateModel(QList<StateModel::ImageQualityAdjustment> list);
    void autoSyncModel(QList<StateModel::ImageQualityAdjustment> list);
    // Switches which registry queries the capability getters use. It emits nothing, so views must
    // ask again.
    void setIsInputResSetting(bool input) { m_isInput = input; }

    void setBrightValue(QRect rect);
    void setContrastValue(QRect rect);
    void setOthersValue(QRect rect);
    void setHueValue(int value);
    void setSaturationValue(int value);
    void setGamaValue(double value);

    void sendModelData();
    // The record of the current source; false when none is current.
    bool currentRecord(StateModel::ImageQualityAdjustment *out) const;

    bool getIsSupportContrastRGB() const;
    bool getIsSupportBrightRGB() const;
    bool getIsSupportGamma() const;
    bool getIsNotSupportHue() const;

signals:
    // These three come from sendModelData alone, in the order index with record, record, list.
    void signal_OnCurImageModelChanged(StateModel::ImageQualityAdjustment record);
    void signal_OnImageModelChangedOnIndex(int index, StateModel::ImageQualityAdjustment record);
    void signal_OnImageModelValueChanged(QList<StateModel::ImageQualityAdjustment> list);
    // The value signals follow both edits and loads, so receiving one does not mean that the user
    // changed something.
    void signal_OnBrightValueChanged(QRect rect);
    void signal_OnContrastValueChanged(QRect rect);
    void signal_OnOthersValueChanged(QRect rect);
    void signal_OnGamaValueChanged(double value);
    void signal_OnHueValueChanged(int value);
    void signal_OnSaturationValueChanged(int value);

private:
    void initDefaultModel();
    // Guards every access through m_curIndex, which can be -1 or lie beyond a list that has become
    // shorter.
    bool hasCurrent() const { return m_curIndex >= 0 && m_curIndex < m_list.size(); }

    int m_curIndex = -1;
    QRect m_brightRect;
    QRect m_contrastRect;
    QRect m_othersRect;
    double m_gamma = 1.0;
    QList<StateModel::ImageQualityAdjustment> m_list;
    int m_hue = 50;
    int m_saturation = 50;
    bool m_isInput = true;
};
