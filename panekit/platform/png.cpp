#include "panekit/platform/internal/png.h"

#include <cstdio>
#include <vector>

#include <zlib.h>

#include "panekit/platform/file_write.h"
#include "panekit/platform/internal/framebuffer.h"

namespace platform {

namespace {

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutBig32(out, static_cast<uint32_t>(crc));
}

} // namespace

bool WritePng(const char* path, const uint8_t* pixels, int width, int height) {
    // Every row starts with filter type 0 (none).
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(width + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x)
            raw.push_back(pixels[y * width + x] & 15);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_SPEED) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    header.insert(header.end(),
                  {8, 3, 0, 0, 0}); // 8 bits, palette, deflate, no filter, no interlace
    std::vector<uint8_t> palette;
    for (uint32_t rgb : kPaletteRgb) {
        palette.push_back(static_cast<uint8_t>(rgb >> 16));
        palette.push_back(static_cast<uint8_t>(rgb >> 8));
        palette.push_back(static_cast<uint8_t>(rgb));
    }

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "PLTE", palette);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});

    dos::WholeFile out;
    if (dos::BeginWholeFile(path, out))
        dos::WriteWholeBytes(
            std::string_view(reinterpret_cast<const char*>(file.data()), file.size()), out);
    return dos::FinishWholeFile(true, out) == dos::WriteFailure::kNone;
}

bool WriteScreenShot(const char* path) {
    return WritePng(path, VisiblePixels(), kScreenWidth, kScreenHeight);
}

} // namespace platform
