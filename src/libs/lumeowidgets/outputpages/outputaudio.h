#pragma once

#include "clanguagetranslateframe.h"
#include "lumeowidgets_global.h"

#include <QList>
#include <QString>

class ComboBoxEx;
class LabelEx;
class SliderWithSpinWidget;

// The source of the output's audio ("close", the main window, the PIP or numbered
// windows, the audio input) and the output volume. The operator's choices leave as
// signals; filling shows stored values without emitting.
class LUMEOWIDGETS_EXPORT OutputAudio : public CLanguageTranslateFrame
{
    Q_OBJECT
public:
    static constexpr int kAudioInValue = 240;

    explicit OutputAudio(QWidget *parent = nullptr);

    void setSupportAudioIn(bool support) { m_supportAudioIn = support; }
    void setOutPutAudioData(int source, int volume);
    void reTranslateUI() override;

    ComboBoxEx *sourceSelector() const { return m_source; }
    SliderWithSpinWidget *volumeControl() const { return m_volume; }

signals:
    void signal_audioSelectChange(int select);
    void signal_audioVolumeChange(int volume);

public slots:
    void on_comboBox_AudioSelect_CurrentChange(int index);
    void on_slider_Volume_CurrentChange(int value);

private:
    void InitUI();
    void connectControls(bool on);
    // The entry texts for the selected device; whether the last one is the audio input.
    QStringList buildEntries(bool *hasAudioIn, QList<int> *pipRows) const;

    LabelEx *m_label = nullptr;
    ComboBoxEx *m_source = nullptr;
    SliderWithSpinWidget *m_volume = nullptr;
    QList<QString> m_entries;
    bool m_supportAudioIn = true;
    bool m_lastIsAudioIn = false;
};
