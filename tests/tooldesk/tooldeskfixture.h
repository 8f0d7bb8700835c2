/*
 * Keeps a copy of every non-null message that reaches a mode, in order of arrival, so a test can
 * act first and look afterwards. One template supplies the recorder for the stage, tree and tool
 * interfaces. The message's kind decides which payload fields are filled; the others keep their
 * defaults.
 */
#pragma once

// Test doubles of the other plug-ins' modes: each records what reaches it.
#include <ilumeomode.h>
#include <tooldeskmsg.h>

#include <QList>

namespace TooldeskTest {

struct Received
{
    int kind = 0;
    int subType = 0;
    ToolToStageDeskMsg toStage; // kind 5
    int messageIndex = -1;      // kind 11
    QColor colour;              // kind 11
    bool isRefresh = false;     // kind 10
};

template<typename Base>
class RecordingMode : public Base
{
public:
    void notifyMessage(PluginMsgBase *msg) override
    {
        if (!msg)
            return;
        Received r;
        r.kind = msg->kind;
        r.subType = msg->subType;
        if (msg->kind == 5)
            r.toStage = *static_cast<ToolToStageDeskMsg *>(msg);
        if (msg->kind == 11) {
            auto *m = static_cast<ToMainWindowStatueMsg *>(msg);
            r.messageIndex = m->messageIndex;
            r.colour = m->color;
        }
        if (msg->kind == 10)
            r.isRefresh = *reinterpret_cast<bool *>(reinterpret_cast<char *>(msg) + sizeof(PluginMsgBase));
        received.append(r);
    }
    // Reads without removing anything: a test that counts new messages has to clear the list
    // before it acts.
    QList<Received> ofKind(int kind) const
    {
        QList<Received> out;
        for (const Received &r : received)
            if (r.kind == kind)
                out.append(r);
        return out;
    }
    QList<Received> received;
};

using StageMode = RecordingMode<LumeoCore::IStageDeskMode>;
using TreeMode = RecordingMode<LumeoCore::IDeviceTreeMode>;
using OtherToolMode = RecordingMode<LumeoCore::IToolMode>;

} // namespace TooldeskTest
