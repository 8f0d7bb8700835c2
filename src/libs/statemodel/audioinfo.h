/*
 * Holds the audio settings as plain values: the setters store what they are given, with no range
 * check and no signal.
 */
#pragma once

#include "inputinfo.h"
#include <QList>

namespace StateModel {

// Audio output selection and volume, and one audio value per input.
class STATEMODEL_EXPORT audioInfo : public StateModelInterface
{
    Q_OBJECT
    Q_PROPERTY(int outputAudio READ getOutPutAudio WRITE setOutputAudio)
    Q_PROPERTY(int outputAudioVolume READ getOutPutAudioVolume WRITE setOutputAudioVolume)

public:
    STATEMODEL_RECORD(audioInfo, 13)

    int getOutPutAudio() const { return d.out; }
    void setOutputAudio(int v) { d.out = v; }
    int getOutPutAudioVolume() const { return d.vol; }
    void setOutputAudioVolume(int v) { d.vol = v; }
    QList<int> getInputAudio() const { return d.inputs; }
    void setInputAudio(QList<int> v) { d.inputs = v; }

    // The input lists must agree in length, order and values, so {1, 2} and {2, 1} differ.
    bool operator==(const audioInfo &o) const
    {
        return d.out == o.d.out
               && d.vol == o.d.vol
               && d.inputs == o.d.inputs;
    }
    bool operator!=(const audioInfo &o) const { return !(*this == o); }

    // Attaches the object to the parent and builds no children, so deserialize has no tree to
    // read.
    void serialize(QObject *parent) override { setParent(parent); }
    void deserialize(QObject *) override {}

private:
    // A field added here must also be compared in operator==.
    struct Fields
    {
        int out = 1;
        int vol = 100;
        QList<int> inputs;

    } d;
};

} // namespace StateModel
