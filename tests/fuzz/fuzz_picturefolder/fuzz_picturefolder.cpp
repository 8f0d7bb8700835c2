// The picture tool's decoders of outside bytes: picture folder files (header and
// picture bytes) and picture files of any format, within the decode cap.
#include "fuzzsupport.h"

#include <picturedecode.h>
#include <publicbase.h>
#include <picturefolderfile.h>
#include <videocontrolosd.h>

#include <QByteArray>

#include <memory>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsupport::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::Input in(data, size);
    const int mode = in.byte() % 2;
    const std::string rest = in.rest();
    const QByteArray bytes(rest.data(), int(rest.size()));
    if (mode == 0) {
        std::unique_ptr<VideoControlOSD> record(PictureTool::PictureFolderFile::parse(bytes, "1", 16));
        if (record) {
            // Decoded as the page decodes it: pixels the bytes do not cover come out as zero,
            // and nothing is read past them.
            std::unique_ptr<QImage> image(record->getImageGrayDataType() == 2
                                              ? PublicBase::qARgbColorToImage(record->image(), record->size(),
                                                                              record->completionImageWidth())
                                              : PublicBase::qColorToImage(record->image(), record->size(),
                                                                          record->completionImageWidth()));
            if (image && image->size() != record->size())
                __builtin_trap();
        }
    } else {
        const QImage image = PictureTool::decodePicture(bytes);
        if (qint64(image.width()) * image.height() > PictureTool::kMaxDecodePixels)
            __builtin_trap();
    }
    return 0;
}
