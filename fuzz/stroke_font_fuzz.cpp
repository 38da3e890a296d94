// The stroke-font reader: an image is refused or measured and drawn in every direction and at
// several sizes. The checksum is set right first in half of the inputs, so that the checks
// behind it are reached too.
#include <cstring>
#include <vector>

#include "fuzz/fuzz_session.h"
#include "panekit/platform/internal/stroke_font.h"

namespace {

constexpr int kChecksumOffset = 24;
constexpr int kImageSizeOffset = 20;

uint32_t ReadU32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void FixChecksum(std::vector<uint8_t>& image) {
    if (image.size() < static_cast<size_t>(platform::kStrokeHeaderBytes)) return;
    uint32_t end = ReadU32(&image[kImageSizeOffset]);
    if (end > image.size() || end < static_cast<uint32_t>(platform::kStrokeHeaderBytes)) return;
    const uint32_t sum = platform::StrokeChecksum(&image[platform::kStrokeHeaderBytes],
                                                  end - platform::kStrokeHeaderBytes);
    for (int i = 0; i < 4; ++i)
        image[kChecksumOffset + i] = static_cast<uint8_t>(sum >> (8 * i));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzSession(false);
    if (size == 0) return 0;
    std::vector<uint8_t> image(data + 1, data + size);
    if (data[0] & 1) FixChecksum(image);
    platform::StrokeFont font;
    if (!platform::ParseStrokeFont(image.data(), static_cast<long>(image.size()), font)) return 0;
    std::string text;
    for (int b = 0; b < 256; ++b)
        text += static_cast<char>(b);
    for (int size = 1; size <= 10; size += 3) {
        platform::MeasureStrokeLength(text, size, font);
        platform::MeasureStrokeCell(size, font);
        for (int direction : {0, 1})
            platform::DrawStrokeText(data[0] % 640, 240, direction, size, 15, text, font);
    }
    return 0;
}
