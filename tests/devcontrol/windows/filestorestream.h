#pragma once

// A device file store on register images: the index write at 0x13410000 picks a file
// and rewinds it; every read at 0x13400000 returns the next bytes of header + data.
#include <registerimageresponder.h>

#include <QMap>
#include <QPair>

#include <memory>
#include <mutex>

namespace Sub16Test {

class FileStoreStream
{
public:
    static constexpr quint32 IndexRegister = 0x13410000;
    static constexpr quint32 DataRegister = 0x13400000;

    // file = [number, kind]
    void setFile(int number, int kind, const QByteArray &headerAndData)
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->files[{number, kind}] = headerAndData;
    }

    void attach(LumeoTest::RegisterImageResponder &images)
    {
        auto state = m_state;
        images.setWriteHook(IndexRegister, [state](const LumeoTest::ImageKey &, const QByteArray &data) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->current = {data.size() > 0 ? quint8(data.at(0)) : -1, data.size() > 1 ? quint8(data.at(1)) : -1};
            state->position = 0;
            return true;
        });
        images.setReadHook(DataRegister, [state](const LumeoTest::ImageKey &, int length) {
            std::lock_guard<std::mutex> lock(state->mutex);
            const QByteArray blob = state->files.value(state->current);
            QByteArray part = blob.mid(state->position, length);
            state->position += length;
            return std::optional<QByteArray>(part.leftJustified(length, '\0'));
        });
    }

private:
    struct State
    {
        std::mutex mutex;
        QMap<QPair<int, int>, QByteArray> files;
        QPair<int, int> current{-1, -1};
        int position = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// A 256-byte file header: length, check code, present mark, EDID-valid mark, name.
inline QByteArray fileHeader(int length, bool present, const QByteArray &name, bool edidValid = true)
{
    QByteArray h(256, '\0');
    for (int b = 0; b < 4; ++b)
        h[b] = char((quint32(length) >> (8 * b)) & 0xFF);
    h[6] = char(present ? 0xA8 : 0x00);
    h[33] = char(edidValid ? 0xA8 : 0x00);
    h.replace(48, name.size(), name);
    return h;
}

} // namespace Sub16Test
