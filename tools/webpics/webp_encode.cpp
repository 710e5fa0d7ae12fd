/*
 * Runs libwebp's lossless encoder on one picture, gathering the output in libwebp's memory writer
 * before copying it to the caller's vector.
 */
#include "webp_encode.h"

#include <webp/encode.h>

bool encode_webp_lossless(const std::vector<std::uint32_t>& argb, int width, int height, int effort,
                          std::vector<std::uint8_t>& out) {
    WebPConfig config;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, effort)) return false;
    config.exact = 1;
    WebPPicture pic;
    if (!WebPPictureInit(&pic)) return false;
    // Set before the import, as libwebp would otherwise convert the pixels to YUV and lose their
    // exact values.
    pic.use_argb = 1;
    pic.width = width;
    pic.height = height;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    pic.writer = WebPMemoryWrite;
    pic.custom_ptr = &writer;
    // ARGB words in memory are B, G, R, A bytes on the little-endian machines we build on.
    const bool ok = WebPPictureImportBGRA(&pic, reinterpret_cast<const std::uint8_t*>(argb.data()), width * 4) &&
                    WebPEncode(&config, &pic);
    // Copied before the clear below frees writer.mem; on failure out is left as it was.
    if (ok) out.assign(writer.mem, writer.mem + writer.size);
    WebPPictureFree(&pic);
    WebPMemoryWriterClear(&writer);
    return ok;
}
