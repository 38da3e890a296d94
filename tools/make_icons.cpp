// Cuts a square from a program's headless screenshot and writes it as the desktop's icons.
//   make_icons SHOT.png X Y SIDE OUT_DIR NAME
// writes OUT_DIR/<n>x<n>/apps/NAME.png for each size desktops ask for. Smaller sizes average
// the pixels they cover; larger ones repeat them, which keeps the screen's crisp pixels.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zlib.h>

namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

struct Image {
    int width = 0, height = 0;
    // 0xRRGGBB for each pixel, row after row.
    std::vector<uint32_t> pixels;
};

int Fail(const std::string& message) {
    std::fprintf(stderr, "make_icons: %s\n", message.c_str());
    return 1;
}

uint32_t Big32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

int Paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The screenshots are 8-bit palette images, as the platform writes them.
bool ReadPalettePng(const std::string& path, Image& image, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), {});
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    if (file.size() < 8 || file.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        why = "not a PNG file";
        return false;
    }
    std::vector<uint32_t> palette;
    std::string packed;
    for (size_t at = 8; at + 12 <= file.size();) {
        const uint32_t length = Big32(bytes + at);
        const std::string type = file.substr(at + 4, 4);
        const unsigned char* data = bytes + at + 8;
        if (at + 12 + length > file.size()) break;
        if (type == "IHDR") {
            image.width = static_cast<int>(Big32(data));
            image.height = static_cast<int>(Big32(data + 4));
            if (data[8] != 8 || data[9] != 3 || data[12] != 0) {
                why = "only 8-bit palette images without interlacing";
                return false;
            }
        } else if (type == "PLTE") {
            for (uint32_t i = 0; i + 2 < length; i += 3)
                palette.push_back((uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) |
                                  data[i + 2]);
        } else if (type == "IDAT") {
            packed.append(reinterpret_cast<const char*>(data), length);
        }
        at += 12 + length;
    }
    const size_t stride = static_cast<size_t>(image.width);
    std::vector<unsigned char> raw((stride + 1) * image.height);
    uLongf rawSize = raw.size();
    if (image.width <= 0 || palette.empty() ||
        uncompress(raw.data(), &rawSize, reinterpret_cast<const Bytef*>(packed.data()),
                   packed.size()) != Z_OK ||
        rawSize != raw.size()) {
        why = "damaged image data";
        return false;
    }
    std::vector<unsigned char> rows(stride * image.height);
    for (int y = 0; y < image.height; ++y) {
        const unsigned char filter = raw[y * (stride + 1)];
        const unsigned char* line = &raw[y * (stride + 1) + 1];
        unsigned char* row = &rows[y * stride];
        const unsigned char* up = y > 0 ? row - stride : nullptr;
        for (size_t x = 0; x < stride; ++x) {
            const int a = x > 0 ? row[x - 1] : 0, b = up ? up[x] : 0;
            const int c = x > 0 && up ? up[x - 1] : 0;
            const int add = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? Paeth(a, b, c)
                                          : 0;
            row[x] = static_cast<unsigned char>(line[x] + add);
        }
    }
    image.pixels.clear();
    for (unsigned char index : rows)
        image.pixels.push_back(index < palette.size() ? palette[index] : 0);
    return true;
}

// The square (x, y, side) scaled to size x size.
Image Scaled(const Image& shot, int x, int y, int side, int size) {
    Image out{size, size, std::vector<uint32_t>(static_cast<size_t>(size) * size)};
    for (int oy = 0; oy < size; ++oy)
        for (int ox = 0; ox < size; ++ox) {
            // The source pixels this one covers: at least one.
            const int x0 = x + ox * side / size, y0 = y + oy * side / size;
            const int x1 = std::max(x0 + 1, x + (ox + 1) * side / size);
            const int y1 = std::max(y0 + 1, y + (oy + 1) * side / size);
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint32_t p = shot.pixels[static_cast<size_t>(sy) * shot.width + sx];
                    r += p >> 16;
                    g += (p >> 8) & 0xFF;
                    b += p & 0xFF;
                    ++n;
                }
            out.pixels[static_cast<size_t>(oy) * size + ox] =
                ((r / n) << 16) | ((g / n) << 8) | (b / n);
        }
    return out;
}

void PutBig32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutBig32(out, static_cast<uint32_t>(
                      crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// An RGB image; written under a temporary name and renamed, so a failed build leaves no half
// icon behind.
bool WriteRgbPng(const std::filesystem::path& path, const Image& image) {
    std::string header;
    PutBig32(header, image.width);
    PutBig32(header, image.height);
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string raw;
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
            raw += static_cast<char>(p >> 16);
            raw += static_cast<char>((p >> 8) & 0xFF);
            raw += static_cast<char>(p & 0xFF);
        }
    }
    std::string packed(compressBound(raw.size()), '\0');
    uLongf packedSize = packed.size();
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), raw.size(), 9) != Z_OK)
        return false;
    packed.resize(packedSize);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", "");
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary);
        out.write(png.data(), static_cast<std::streamsize>(png.size()));
        out.close();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) return Fail("usage: make_icons SHOT.png X Y SIDE OUT_DIR NAME");
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), side = std::atoi(argv[4]);
    Image shot;
    std::string why;
    if (!ReadPalettePng(argv[1], shot, why)) return Fail(std::string(argv[1]) + ": " + why);
    if (x < 0 || y < 0 || side <= 0 || x + side > shot.width || y + side > shot.height)
        return Fail("the square lies outside the screenshot");
    for (int size : kSizes) {
        const std::string dimension = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[5]) / dimension / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error ||
            !WriteRgbPng(folder / (std::string(argv[6]) + ".png"), Scaled(shot, x, y, side, size)))
            return Fail("cannot write the " + dimension + " icon in " + folder.string());
    }
    return 0;
}
