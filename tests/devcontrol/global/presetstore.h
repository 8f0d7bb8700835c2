/*
 * Imitates a device that delivers stored presets as a byte stream through a register. presetBody
 * and presetHeader build the bytes of one scene, and PresetStore::install publishes the scene list
 * and hooks the select and read registers of the image responder. Writing the select register sets
 * the scene and the stream position that later reads use, so a selection has to come before any
 * read. Both hooks share one state under a mutex and keep a separate position for each image key.
 */
#pragma once

// A device's preset store behind the register images, as a stream port: a write of
// [sceneNo, kind] to 0x13510000 picks a scene and rewinds its stream of 256-byte
// header + body; every read of 0x13500000 returns the next bytes of the stream.

#include <registerimageresponder.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>

#include <initializer_list>
#include <memory>
#include <mutex>

namespace GlobalTest {

// A body: the function table, then the blocks in table order.
inline QByteArray presetBody(const QList<QPair<int, QByteArray>> &blocks)
{
    // A table row takes nine bytes: one for the function number, four for the block's offset and
    // four for its size, low byte first. The two bytes in front hold the table's length, 18 for
    // two blocks.
    const int table = 9 * blocks.size();
    QByteArray body(2 + table, '\0');
    body[0] = char(table & 0xFF);
    body[1] = char(table >> 8);
    // Offsets count from the start of the body, length field included. Two blocks of 3 and 5 bytes
    // start at 20 and 23, since 2 + 9 * 2 = 20.
    int offset = body.size();
    for (int i = 0; i < blocks.size(); ++i) {
        const int at = 2 + 9 * i;
        body[at] = char(blocks.at(i).first);
        for (int k = 0; k < 4; ++k) {
            body[at + 1 + k] = char((offset >> (8 * k)) & 0xFF);
            body[at + 5 + k] = char((blocks.at(i).second.size() >> (8 * k)) & 0xFF);
        }
        offset += blocks.at(i).second.size();
    }
    for (const auto &b : blocks)
        body.append(b.second);
    return body;
}

// The length is the caller's to state and is not taken from a body, so a header can also announce
// a length that does not match what follows it.
inline QByteArray presetHeader(quint32 length, int marker = 0xA8, int condition = 1)
{
    QByteArray h(256, '\0');
    for (int k = 0; k < 4; ++k)
        h[k] = char((length >> (8 * k)) & 0xFF);
    h[10] = char(marker);
    h[11] = char(condition);
    return h;
}

class PresetStore
{
public:
    struct Scene
    {
        int no;
        int kind;
        QByteArray header;
        QByteArray body;
    };

    // Installs the store for the image of (port, connect ID).
    void install(LumeoTest::RegisterImageResponder &images, const LumeoTest::ImageKey &key, QList<Scene> scenes,
                 int limit = 16)
    {
        // The hooks capture this shared pointer and not the PresetStore, so the state stays alive
        // as long as the responder holds them, even after the store is gone.
        auto state = m_state;
        {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->stores[key] = scenes;
        }
        // One count byte, then a pair of number and kind for each scene. With a limit of 16 the
        // block has 37 bytes and room for 18 pairs; further scenes are left out of the list while
        // the count byte still includes them.
        QByteArray list(2 * limit + 5, '\0');
        list[0] = char(scenes.size());
        for (int k = 0; k < scenes.size() && 2 + 2 * k < list.size(); ++k) {
            list[1 + 2 * k] = char(scenes.at(k).no);
            list[2 + 2 * k] = char(scenes.at(k).kind);
        }
        images.setBytes(key, 0x13511000, list);
        images.setWriteHook(0x13510000, [state](const LumeoTest::ImageKey &k, const QByteArray &data) {
            std::lock_guard<std::mutex> lock(state->mutex);
            // Position and selection are reset before the search, so a write that names no stored
            // scene leaves nothing selected. If two scenes have the same number and kind, the
            // later one wins.
            state->cursor[k] = 0;
            state->selected[k] = -1;
            const QList<Scene> &list = state->stores.value(k);
            for (int i = 0; i < list.size(); ++i)
                if (data.size() >= 2 && list.at(i).no == quint8(data.at(0)) && list.at(i).kind == quint8(data.at(1)))
                    state->selected[k] = i;
            return true;
        });
        images.setReadHook(0x13500000, [state](const LumeoTest::ImageKey &k, int length) -> std::optional<QByteArray> {
            std::lock_guard<std::mutex> lock(state->mutex);
            const int i = state->selected.value(k, -1);
            // Without a selected scene a read still succeeds and returns zeros of the requested
            // length.
            if (i < 0)
                return QByteArray(length, '\0');
            const Scene &s = state->stores.value(k).at(i);
            const QByteArray stream = s.header + s.body;
            const int at = state->cursor.value(k);
            // The position moves by the requested length, not by the bytes found. With 286 bytes
            // in the stream, a read of 100 at position 200 returns 86 bytes and 14 zeros, and
            // later reads return zeros only.
            state->cursor[k] = at + length;
            QByteArray out = stream.mid(at, length);
            out.append(QByteArray(length - out.size(), '\0'));
            return out;
        });
    }

private:
    struct State
    {
        std::mutex mutex;
        QMap<LumeoTest::ImageKey, QList<Scene>> stores;
        QMap<LumeoTest::ImageKey, int> cursor;
        QMap<LumeoTest::ImageKey, int> selected;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace GlobalTest
