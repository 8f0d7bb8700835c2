#pragma once

// A device file store on register images: the index write at 0x13410000 picks a file
// and rewinds it; every read at 0x13400000 returns the next bytes of header + data.
// The files are the same on every device; each device has its own selection.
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
        images.setWriteHook(IndexRegister, [state](const LumeoTest::ImageKey &key, const QByteArray &data) {
            std::lock_guard<std::mutex> lock(state->mutex);
            Cursor &cursor = state->cursors[key.commPort + QString::number(key.destination)];
            cursor.file = {data.size() > 0 ? quint8(data.at(0)) : -1, data.size() > 1 ? quint8(data.at(1)) : -1};
            cursor.position = 0;
            return true;
        });
        images.setReadHook(DataRegister, [state](const LumeoTest::ImageKey &key, int length) {
            std::lock_guard<std::mutex> lock(state->mutex);
            Cursor &cursor = state->cursors[key.commPort + QString::number(key.destination)];
            const QByteArray blob = state->files.value(cursor.file);
            QByteArray part = blob.mid(cursor.position, length);
            cursor.position += length;
            return std::optional<QByteArray>(part.leftJustified(length, '\0'));
        });
    }

private:
    // Each device has its own selection.
    struct Cursor
    {
        QPair<int, int> file{-1, -1};
        int position = 0;
    };
    struct State
    {
        std::mutex mutex;
        QMap<QPair<int, int>, QByteArray> files;
        QMap<QString, Cursor> cursors;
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
