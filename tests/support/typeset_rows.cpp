#include "tests/support/typeset_rows.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

// Characters, not bytes: the texts are UTF-8 and each character is one 8-pixel cell.
int Cells(const std::string& text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

struct Fields {
    std::vector<std::string> words;
    std::vector<std::string> texts;
};

Fields Split(const std::string& line) {
    Fields f;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ') {
            ++i;
        } else if (line[i] == '"') {
            std::string text;
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                text += line[i];
            }
            if (i >= line.size()) throw std::invalid_argument("unclosed text: " + line);
            ++i;
            f.texts.push_back(text);
        } else {
            size_t end = line.find(' ', i);
            if (end == std::string::npos) end = line.size();
            f.words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return f;
}

class Expander {
  public:
    Expander(int x, int y, RowColours colours) : x_(x), y_(y), colours_(colours) {}

    void Row(const std::string& line) {
        Fields f = Split(line);
        if (f.words.empty()) return;
        const std::string& kind = f.words[0];
        auto n = [&](size_t i) { return std::stoi(f.words.at(i)); };
        auto t = [&](size_t i) { return i < f.texts.size() ? f.texts[i] : std::string(); };
        if (kind == "text") {
            Put(n(1), n(2), t(0));
        } else if (kind == "heading") {
            Put(n(1), n(2), t(0), 0, 1, colours_.heading);
        } else if (kind == "label") {
            Put(n(3), n(4), t(0), n(1), n(2));
        } else if (kind == "power") {
            Put(n(1), n(2), t(0));
            Put(n(1) + 8 * Cells(t(0)), n(2) - 4, t(1));
        } else if (kind == "fraction") {
            Fraction(n(1), n(2), n(3), t(0), t(1), t(2), t(3));
        } else if (kind == "root") {
            Root(n(1), n(2), n(3));
        } else if (kind == "colour") {
            colours_.text = n(1);
        } else {
            throw std::invalid_argument("unknown row: " + line);
        }
    }

    std::vector<std::string> lines;

  private:
    void Put(int x, int y, const std::string& text, int font = 0, int size = 1, int colour = -1) {
        if (text.empty()) return;
        lines.push_back("text " + std::to_string(x_ + x) + " " + std::to_string(y_ + y) +
                        " font=" + std::to_string(font) + " dir=0 size=" + std::to_string(size) +
                        " color=" + std::to_string(colour < 0 ? colours_.text : colour) + " \"" +
                        Escaped(text) + "\"");
    }

    void Fraction(int x, int y, int bar, const std::string& numerator,
                  const std::string& denominator, const std::string& numeratorPower,
                  const std::string& denominatorPower) {
        Put(x + 3, y, numerator);
        Put(x + 3 + 8 * Cells(numerator), y - 3, numeratorPower);
        for (int i = 1; i <= (bar <= 0 ? 7 : bar); ++i)
            Put(x + i, y + 5, "-");
        Put(x + 3, y + (denominatorPower.empty() ? 10 : 14), denominator);
        Put(x + 3 + 8 * Cells(denominator), y + 11, denominatorPower);
    }

    void Root(int x, int y, int length) {
        Put(x, y, "\\");
        Put(x + 6, y, "/");
        Put(x + 11, y - 5, "/");
        Put(x + 16, y - 8, "-");
        for (int i = 1; i <= std::max(length, 1); ++i)
            Put(x + 19 + i, y - 8, "-");
    }

    int x_, y_;
    RowColours colours_;
};

} // namespace

std::vector<std::string> ExpandRows(const std::string& rows, int originX, int originY,
                                    RowColours colours) {
    Expander expander(originX, originY, colours);
    std::istringstream in(rows);
    for (std::string line; std::getline(in, line);)
        expander.Row(line);
    return expander.lines;
}

std::vector<std::string> WithoutEmptyTexts(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) {
        return line.size() >= 3 && line.compare(line.size() - 3, 3, " \"\"") == 0;
    });
    return lines;
}

std::string CompareLines(std::vector<std::string> expected, std::vector<std::string> actual) {
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    std::vector<std::string> missing, unexpected;
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(),
                        std::back_inserter(missing));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(),
                        std::back_inserter(unexpected));
    std::string report;
    for (const std::string& line : missing)
        report += "missing:    " + line + "\n";
    for (const std::string& line : unexpected)
        report += "unexpected: " + line + "\n";
    return report;
}
