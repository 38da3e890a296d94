// Converts Hershey .jhf fonts into our stroke-font images (layout in
// panekit/platform/internal/stroke_font.h), composing the Polish letters from a base letter and
// an accent.
//   make_stroke_fonts --source HERSHEY_DIR OUT.cpp   the built-in triplex and small fonts
//   make_stroke_fonts --chr HERSHEY_DIR OUT_DIR      the ten .CHR files of the data folder
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "panekit/platform/internal/stroke_font.h"
#include "panekit/platform/mazovia.h"

namespace {

const char kAcknowledgement[] =
    "The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the "
    "U. S. National Bureau of Standards. The format of the Font data in this distribution "
    "was originally created by James Hurt, Cognition, Inc., 900 Technology Park Drive, "
    "Billerica, MA 01821 (mit-eddie!ci-dandelion!hurt).";

struct Point {
    int x, y;
};
using Stroke = std::vector<Point>;

struct Glyph {
    std::vector<Stroke> strokes;
    int advance = 0;
};

struct FontSpec {
    const char* name;  // image name and .CHR file name
    const char* jhf;   // Hershey source
    int unitsPerPixel; // design units per pixel at size 4
    int weight;        // parallel lines per accent stroke, to match the letters' weight
};

// Triplex and small are also the built-in fonts 1 and 2.
const FontSpec kTriplex = {"TRIP", "rowmant", 1, 2};
const FontSpec kSmall = {"LITT", "rowmans", 3, 1};
const FontSpec kDataFonts[] = {
    kTriplex,
    kSmall,
    {"SANS", "futural", 1, 1},
    {"GOTH", "gothiceng", 1, 2},
    {"SCRI", "scripts", 1, 1},
    {"SIMP", "rowmans", 1, 1},
    {"TSCR", "scriptc", 1, 2},
    {"LCOM", "rowmand", 1, 2},
    {"EURO", "futuram", 1, 2},
    {"BOLD", "timesrb", 1, 2},
};

bool Fail(const std::string& message) {
    std::fprintf(stderr, "make_stroke_fonts: %s\n", message.c_str());
    return false;
}

// A .jhf record: 5-column number, 3-column vertex count (the margins count as one), the left
// and right margins, then coordinate pairs offset by 'R'; " R" lifts the pen. A long record
// may continue on the next lines.
bool ReadHershey(const std::string& path, std::vector<Glyph>& glyphs) {
    std::ifstream in(path);
    if (!in) return Fail("cannot open " + path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 10) continue;
        int count = std::atoi(line.substr(5, 3).c_str());
        std::string data = line.substr(8);
        std::string more;
        while (static_cast<int>(data.size()) < 2 * count && std::getline(in, more))
            data += more;
        if (count < 1 || static_cast<int>(data.size()) < 2 * count)
            return Fail(path + ": truncated record " + line.substr(0, 5));
        Glyph glyph;
        int left = data[0] - 'R';
        glyph.advance = data[1] - 'R' - left;
        Stroke stroke;
        for (int k = 1; k < count; ++k) {
            char a = data[2 * k], b = data[2 * k + 1];
            if (a == ' ' && b == 'R') {
                if (!stroke.empty()) glyph.strokes.push_back(stroke);
                stroke.clear();
                continue;
            }
            stroke.push_back({a - 'R' - left, b - 'R'});
        }
        if (!stroke.empty()) glyph.strokes.push_back(stroke);
        glyphs.push_back(glyph);
    }
    if (glyphs.size() < 95) return Fail(path + ": fewer than 95 glyphs");
    return true;
}

struct Box {
    int minX = 1000, minY = 1000, maxX = -1000, maxY = -1000;
};

Box BoundsOf(const Glyph& glyph) {
    Box box;
    for (const Stroke& s : glyph.strokes)
        for (Point p : s) {
            box.minX = std::min(box.minX, p.x);
            box.maxX = std::max(box.maxX, p.x);
            box.minY = std::min(box.minY, p.y);
            box.maxY = std::max(box.maxY, p.y);
        }
    return box;
}

// Adds a stroke, repeated one unit to the right for each extra weight step.
void AddStroke(Glyph& glyph, const Stroke& stroke, int weight) {
    for (int w = 0; w < weight; ++w) {
        Stroke copy = stroke;
        for (Point& p : copy)
            p.x += w;
        glyph.strokes.push_back(copy);
    }
}

enum class Accent { Acute, Dot, Ogonek, Bar };

struct Composite {
    char32_t letter;
    char base;
    Accent accent;
};

const Composite kPolish[] = {
    {U'ą', 'a', Accent::Ogonek}, {U'ć', 'c', Accent::Acute}, {U'ę', 'e', Accent::Ogonek},
    {U'ł', 'l', Accent::Bar},    {U'ń', 'n', Accent::Acute}, {U'ó', 'o', Accent::Acute},
    {U'ś', 's', Accent::Acute},  {U'ź', 'z', Accent::Acute}, {U'ż', 'z', Accent::Dot},
    {U'Ą', 'A', Accent::Ogonek}, {U'Ć', 'C', Accent::Acute}, {U'Ę', 'E', Accent::Ogonek},
    {U'Ł', 'L', Accent::Bar},    {U'Ń', 'N', Accent::Acute}, {U'Ó', 'O', Accent::Acute},
    {U'Ś', 'S', Accent::Acute},  {U'Ź', 'Z', Accent::Acute}, {U'Ż', 'Z', Accent::Dot},
};

// The dot of the font's own 'i' (its strokes wholly above the x-height), its bottom centre
// moved to (0, 0) so that it can be placed over any letter.
std::vector<Stroke> DotStrokes(const std::vector<Glyph>& ascii) {
    int xHeight = BoundsOf(ascii['x' - 32]).minY;
    Glyph dot;
    for (const Stroke& s : ascii['i' - 32].strokes)
        if (std::all_of(s.begin(), s.end(), [&](Point p) { return p.y < xHeight - 1; }))
            dot.strokes.push_back(s);
    if (dot.strokes.empty()) dot.strokes.push_back({{-1, -2}, {1, -2}, {1, 0}, {-1, 0}, {-1, -2}});
    Box box = BoundsOf(dot);
    for (Stroke& s : dot.strokes)
        for (Point& p : s) {
            p.x -= (box.minX + box.maxX) / 2;
            p.y -= box.maxY;
        }
    return dot.strokes;
}

// The x of the longest vertical segment (the stem of l and L), or fallback when none.
int StemX(const Glyph& glyph, int fallback) {
    int best = 0, x = fallback;
    for (const Stroke& s : glyph.strokes)
        for (size_t k = 1; k < s.size(); ++k)
            if (s[k].x == s[k - 1].x && std::abs(s[k].y - s[k - 1].y) > best) {
                best = std::abs(s[k].y - s[k - 1].y);
                x = s[k].x;
            }
    return x;
}

Glyph ComposeLetter(const Composite& c, const std::vector<Glyph>& ascii, int baseline, int weight) {
    Glyph glyph = ascii[c.base - 32];
    Box box = BoundsOf(glyph);
    bool capital = c.base >= 'A' && c.base <= 'Z';
    int middle = (box.minX + box.maxX) / 2;
    // Accents over capitals get less room: the cell's top is only four units above them.
    int gap = capital ? 1 : 3;
    int rise = capital ? 3 : 4;
    switch (c.accent) {
    case Accent::Acute: {
        int low = box.minY - gap;
        AddStroke(glyph, {{middle - 1, low}, {middle + 3, low - rise}}, weight);
        break;
    }
    case Accent::Dot: {
        for (Stroke s : DotStrokes(ascii)) {
            for (Point& p : s) {
                p.x += middle;
                p.y += box.minY - gap;
            }
            glyph.strokes.push_back(s);
        }
        break;
    }
    case Accent::Ogonek: {
        // Hangs from the rightmost point resting on the baseline.
        int right = box.minX;
        for (const Stroke& s : glyph.strokes)
            for (Point p : s)
                if (p.y >= baseline - 1) right = std::max(right, p.x);
        int x = right - (capital ? 1 : 0);
        AddStroke(glyph,
                  {{x, baseline},
                   {x - 2, baseline + 2},
                   {x - 2, baseline + 4},
                   {x - 1, baseline + 5},
                   {x + 1, baseline + 5}},
                  weight);
        break;
    }
    case Accent::Bar: {
        // Across the stem, a little below its middle.
        int stem = StemX(glyph, capital ? box.minX + 1 : middle);
        int y = baseline - (baseline - box.minY) * 2 / 5;
        AddStroke(glyph, {{stem - 3, y + 2}, {stem + 3, y - 2}}, weight);
        break;
    }
    }
    return glyph;
}

void PutU16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = v & 0xFF;
    out[at + 1] = (v >> 8) & 0xFF;
}

void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    PutU16(out, at, v & 0xFFFF);
    PutU16(out, at + 2, v >> 16);
}

bool FitsInt8(int v) {
    return v > -128 && v <= 127;
}

bool BuildImage(const FontSpec& spec, const std::string& hersheyDir, std::vector<uint8_t>& out) {
    std::vector<Glyph> ascii;
    if (!ReadHershey(hersheyDir + "/" + spec.jhf + ".jhf", ascii)) return false;

    std::vector<Glyph> glyphs(256);
    for (int b = 32; b < 127; ++b)
        glyphs[b] = ascii[b - 32];
    int baseline = BoundsOf(ascii['H' - 32]).maxY;
    int top = 1000, bottom = -1000;
    for (int b = 33; b < 127; ++b) {
        Box box = BoundsOf(glyphs[b]);
        top = std::min(top, box.minY);
        bottom = std::max(bottom, box.maxY);
    }
    for (const Composite& c : kPolish) {
        int byte = mazovia::FromUnicode(c.letter);
        if (byte < 128) return Fail("no Mazovia byte for a Polish letter");
        glyphs[byte] = ComposeLetter(c, ascii, baseline, spec.weight);
    }
    // Other bytes stay blank but keep a letter's width, so a line does not collapse.
    int blankAdvance = ascii['o' - 32].advance;
    for (int b = 0; b < 256; ++b)
        if (glyphs[b].strokes.empty() && glyphs[b].advance == 0)
            glyphs[b].advance = b == 0 || b == 0xFF ? ascii[0].advance : blankAdvance;

    std::vector<uint8_t> points;
    std::vector<uint32_t> offsets(256), counts(256);
    size_t noticeBytes = std::strlen(kAcknowledgement);
    size_t pointsStart = platform::kStrokeNoticeOffset + noticeBytes;
    for (int b = 0; b < 256; ++b) {
        offsets[b] = static_cast<uint32_t>(pointsStart + points.size());
        bool first = true;
        for (const Stroke& s : glyphs[b].strokes) {
            if (!first) {
                points.push_back(static_cast<uint8_t>(platform::kStrokePenUp));
                points.push_back(0);
            }
            first = false;
            for (Point p : s) {
                if (!FitsInt8(p.x) || !FitsInt8(p.y))
                    return Fail(std::string(spec.jhf) + ": coordinate out of range");
                points.push_back(static_cast<uint8_t>(static_cast<int8_t>(p.x)));
                points.push_back(static_cast<uint8_t>(static_cast<int8_t>(p.y)));
            }
        }
        counts[b] = static_cast<uint32_t>(pointsStart + points.size() - offsets[b]) / 2;
        if (counts[b] > 0xFFFF || glyphs[b].advance < 0 || glyphs[b].advance > 255)
            return Fail(std::string(spec.jhf) + ": glyph too large");
    }

    out.assign(pointsStart, 0);
    out.insert(out.end(), points.begin(), points.end());
    std::memcpy(out.data(), "PKSF", platform::kStrokeMagicBytes);
    out[4] = platform::kStrokeVersion;
    out[5] = static_cast<uint8_t>(spec.unitsPerPixel);
    std::strncpy(reinterpret_cast<char*>(out.data() + 6), spec.name, platform::kStrokeNameBytes);
    out[14] = static_cast<uint8_t>(static_cast<int8_t>(top));
    out[15] = static_cast<uint8_t>(static_cast<int8_t>(baseline));
    out[16] = static_cast<uint8_t>(static_cast<int8_t>(bottom));
    PutU16(out, 18, static_cast<uint32_t>(noticeBytes));
    PutU32(out, 20, static_cast<uint32_t>(out.size()));
    for (int b = 0; b < 256; ++b) {
        size_t at = platform::kStrokeHeaderBytes + b * platform::kStrokeGlyphEntryBytes;
        PutU32(out, at, offsets[b]);
        PutU16(out, at + 4, counts[b]);
        out[at + 6] = static_cast<uint8_t>(glyphs[b].advance);
    }
    std::memcpy(out.data() + platform::kStrokeNoticeOffset, kAcknowledgement, noticeBytes);
    uint32_t size = static_cast<uint32_t>(out.size());
    PutU32(out, 24,
           platform::StrokeChecksum(out.data() + platform::kStrokeHeaderBytes,
                                    size - platform::kStrokeHeaderBytes));
    return true;
}

void WriteArray(std::ostringstream& src, const char* name, const std::vector<uint8_t>& bytes) {
    src << "const uint8_t " << name << "Image[] = {";
    for (size_t i = 0; i < bytes.size(); ++i)
        src << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(bytes[i]) << ",";
    src << "\n};\nconst long " << name << "Bytes = " << bytes.size() << ";\n\n";
}

bool WriteFile(const std::string& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) return Fail("cannot write " + path);
    return true;
}

bool WriteSource(const std::string& hersheyDir, const std::string& path) {
    std::vector<uint8_t> triplex, small;
    if (!BuildImage(kTriplex, hersheyDir, triplex) || !BuildImage(kSmall, hersheyDir, small))
        return false;
    std::ostringstream src;
    src << "// Generated by tools/make_stroke_fonts from the Hershey fonts; do not edit.\n"
        << "// " << kAcknowledgement << "\n"
        << "#include \"panekit/platform/internal/stroke_font.h\"\n\nnamespace platform {\n\n";
    WriteArray(src, "kTriplexFont", triplex);
    WriteArray(src, "kSmallFont", small);
    src << "} // namespace platform\n";
    std::string text = src.str();
    return WriteFile(path, text.data(), text.size());
}

bool WriteDataFonts(const std::string& hersheyDir, const std::string& dir) {
    for (const FontSpec& spec : kDataFonts) {
        std::vector<uint8_t> image;
        if (!BuildImage(spec, hersheyDir, image)) return false;
        if (!WriteFile(dir + "/" + spec.name + ".CHR", image.data(), image.size())) return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_stroke_fonts --source|--chr HERSHEY_DIR OUT\n");
        return 2;
    }
    std::string mode = argv[1];
    bool ok = mode == "--source" ? WriteSource(argv[2], argv[3])
              : mode == "--chr"  ? WriteDataFonts(argv[2], argv[3])
                                 : Fail("unknown mode " + mode);
    return ok ? 0 : 1;
}
