// Builds chempad's topic file CH-INFO.PTC from its UTF-8 sources and checks the result the way
// the program reads it, so that no topic is hidden by an earlier line.
//   make_info_file --out FILE.PTC [--utf8-out COPY.PTC] --keys KEYS.TXT...
//                  [--elements NAMES.TXT] [--allow-missing] SOURCE...
//   make_info_file --check FILE.PTC --keys KEYS.TXT... [--elements NAMES.TXT]
// NAMES.TXT (written by list_info_keys) holds the symbols and Latin names the search opens
// elements by; no other topic's key may take one of them.
// The built file holds the topics in the order of their keys, a-z without regard to case, so
// a key always stands before the longer keys that start with it ("Bor" before "Borowce").
// --utf8-out writes the same lines in UTF-8 too: the copy a teacher edits in any editor.
// A source holds "# comment" lines, "= Key | Other key" headings and text lines that start
// with a space; an empty source line inside a topic becomes a row holding one space.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chempad/shell/search_text.h"
#include "panekit/platform/mazovia.h"

namespace {

// The program shows 53 characters of a line and reads a topic into 110 lines, its "*END"
// included.
constexpr std::size_t kLineWidth = 53;
constexpr std::size_t kTopicLines = 110;

// One line of the topic file, in Mazovia bytes, with the place it came from ("file:line").
struct FileLine {
    std::string bytes;
    std::string where;
};

struct Topic {
    std::size_t heading = 0; // index of the heading line
    std::size_t end = 0;     // index of its "*END" line, or of the last line it holds
};

struct Key {
    std::string bytes;
    std::string where;
};

// A symbol or Latin name the search opens an element's topic by.
struct ElementName {
    bool symbol = false;
    std::string name;
    std::string key;
    std::string where;
};

struct Report {
    std::vector<std::string> errors;
    std::vector<std::string> missing;
};

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

std::string Quoted(const std::string& mazoviaBytes) {
    std::string quoted = "'";
    quoted += mazovia::ToUtf8(mazoviaBytes);
    return quoted += "'";
}

std::string Place(const std::string& path, std::size_t number) {
    return path + ":" + std::to_string(number);
}

// Lines split at LF, a CR before it dropped.
std::vector<std::string> SplitUtf8Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string Trimmed(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Control bytes are refused too: a text file cannot carry them safely (26 ends a DOS file).
// `in` names the topic for the message.
bool ConvertToMazovia(const std::string& utf8, const std::string& where, const std::string& in,
                      std::string& out, Report& report) {
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = mazovia::NextCodePoint(utf8, i);
        int byte = mazovia::FromUnicode(cp);
        if (byte < 0x20) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            report.errors.push_back(where + ": character " + code +
                                    " has no Mazovia byte (write it in plain letters)" + in);
            return false;
        }
        out += static_cast<char>(byte);
    }
    return true;
}

// One topic under one of its keys, as the sources give it; `own` is the topic's first key,
// the others are aliases.
struct SourceTopic {
    Key key;
    std::vector<FileLine> body;
    Key own;
};

// The key as the program compares it: a-z as A-Z, every other byte as it is.
std::string ComparedForm(const std::string& key) {
    std::string out = key;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

// The key as the search's first rank compares it: every letter, Polish ones too, case-folded.
std::string SearchForm(const std::string& key) {
    std::string out = key;
    for (char& c : out)
        c = static_cast<char>(CaseFoldByte(static_cast<unsigned char>(c)));
    return out;
}

bool HasPolishCapital(const std::string& bytes) {
    static const char32_t kCapitals[] = {0x104, 0x106, 0x118, 0x141, 0x143,
                                         0xD3,  0x15A, 0x179, 0x17B};
    for (unsigned char byte : bytes)
        for (char32_t cp : kCapitals)
            if (mazovia::kToUnicode[byte] == cp) return true;
    return false;
}

// An alias (a key after the first of a heading) may not be another topic's key, or the
// search would open one of the two for both; and it is written in small Polish letters, as
// a pupil types it (the program compares only a-z without regard to case).
void CheckAliases(const std::vector<SourceTopic>& topics, Report& report) {
    for (const SourceTopic& alias : topics) {
        if (alias.key.where == alias.own.where && alias.key.bytes == alias.own.bytes) continue;
        std::string what = alias.key.where + ": alias " + Quoted(alias.key.bytes) + " of topic " +
                           Quoted(alias.own.bytes);
        if (HasPolishCapital(alias.key.bytes))
            report.errors.push_back(what + " has a capital Polish letter; write it as a pupil "
                                           "types it, in small letters");
        for (const SourceTopic& other : topics)
            if (other.own.where != alias.own.where &&
                SearchForm(other.key.bytes) == SearchForm(alias.key.bytes))
                report.errors.push_back(what + " takes the key " + Quoted(other.key.bytes) +
                                        " of topic " + Quoted(other.own.bytes) + " at " +
                                        other.key.where);
    }
}

// Turns the sources into the file's lines: every topic once per key, each closed by "*END",
// in the order of the keys.
void BuildLines(const std::vector<std::string>& sources, std::vector<FileLine>& lines,
                Report& report) {
    std::vector<SourceTopic> topics;
    for (const std::string& path : sources) {
        std::string text;
        if (!ReadWholeFile(path, text)) {
            report.errors.push_back(path + ": cannot be read");
            continue;
        }
        std::vector<Key> keys;
        std::vector<FileLine> body;
        std::size_t blanks = 0; // empty source lines not yet known to lie inside the topic
        auto flush = [&]() {
            for (const Key& key : keys)
                topics.push_back({key, body, keys.front()});
            keys.clear();
            body.clear();
            blanks = 0;
        };
        std::vector<std::string> sourceLines = SplitUtf8Lines(text);
        for (std::size_t n = 0; n < sourceLines.size(); ++n) {
            const std::string& line = sourceLines[n];
            std::string where = Place(path, n + 1);
            if (line.empty()) {
                ++blanks;
            } else if (line[0] == '#') {
                continue;
            } else if (line.rfind("= ", 0) == 0) {
                flush();
                std::stringstream names(line.substr(2));
                std::string name;
                while (std::getline(names, name, '|')) {
                    Key key{"", where};
                    name = Trimmed(name);
                    if (name.empty())
                        report.errors.push_back(where + ": empty key in the heading");
                    else if (ConvertToMazovia(name, where, "", key.bytes, report))
                        keys.push_back(key);
                }
            } else if (line[0] == ' ') {
                if (keys.empty()) {
                    report.errors.push_back(where + ": text before the first heading");
                    continue;
                }
                for (; blanks > 0; --blanks)
                    body.push_back({" ", where});
                FileLine out{"", where};
                std::string in = " (topic " + Quoted(keys.front().bytes) + ")";
                if (ConvertToMazovia(line, where, in, out.bytes, report)) body.push_back(out);
            } else {
                report.errors.push_back(
                    where + ": a line starts with a space, \"= \" or \"#\", or is empty");
            }
        }
        flush();
    }
    CheckAliases(topics, report);
    std::stable_sort(topics.begin(), topics.end(), [](const SourceTopic& a, const SourceTopic& b) {
        return ComparedForm(a.key.bytes) < ComparedForm(b.key.bytes);
    });
    for (const SourceTopic& topic : topics) {
        lines.push_back({topic.key.bytes, topic.key.where});
        lines.insert(lines.end(), topic.body.begin(), topic.body.end());
        lines.push_back({"*END", topic.key.where});
    }
}

// Lines split at CR LF; a lone CR or LF is reported, as the program would misread it.
void SplitFileLines(const std::string& path, const std::string& bytes, std::vector<FileLine>& lines,
                    Report& report) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        std::string where = Place(path, lines.size() + 1);
        if (end == std::string::npos) {
            report.errors.push_back(where + ": the last line does not end with CR LF");
            end = bytes.size();
        }
        std::string line = bytes.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos)
            report.errors.push_back(where + ": a lone CR or LF inside the line");
        lines.push_back({line, where});
        start = end + 2;
    }
}

bool IsEndMark(const std::string& line) {
    return line.rfind("*END", 0) == 0;
}

// The heading rule of the program: the first n bytes equal the key, a-z without regard to case.
bool StartsWithKey(const std::string& line, const std::string& key) {
    if (line.size() < key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        unsigned char a = line[i], b = key[i];
        if (a >= 'a' && a <= 'z') a -= 32;
        if (b >= 'a' && b <= 'z') b -= 32;
        if (a != b) return false;
    }
    return true;
}

std::string InTopic(const std::vector<FileLine>& lines, const Topic& topic) {
    return " (topic " + Quoted(lines[topic.heading].bytes) + ")";
}

// Splits the file into topics as the program reads it: a heading, its lines, "*END".
std::vector<Topic> FindTopics(const std::vector<FileLine>& lines, Report& report) {
    std::vector<Topic> topics;
    std::size_t i = 0;
    while (i < lines.size()) {
        // An empty line between topics is no heading; the line checks report it.
        if (lines[i].bytes.empty()) {
            ++i;
            continue;
        }
        Topic topic{i, i};
        std::size_t j = i + 1;
        for (; j < lines.size() && !IsEndMark(lines[j].bytes); ++j) {
            const std::string& text = lines[j].bytes;
            // Text lines start with a space; anything else is a heading that lost the *END
            // before it, or a line that could be found as a heading.
            if (!text.empty() && text[0] != ' ')
                report.errors.push_back(lines[j].where + ": line " + Quoted(text) +
                                        " does not start with a space (is the *END before it "
                                        "missing?)" +
                                        InTopic(lines, topic));
        }
        if (j == lines.size()) {
            report.errors.push_back(lines[i].where + ": no *END" + InTopic(lines, topic));
        } else if (j - i > kTopicLines) {
            report.errors.push_back(lines[i].where + ": " + std::to_string(j - i - 1) +
                                    " lines; the program reads " + std::to_string(kTopicLines - 1) +
                                    " and the *END at most" + InTopic(lines, topic));
        }
        topic.end = j < lines.size() ? j : lines.size() - 1;
        topics.push_back(topic);
        i = j + 1;
    }
    return topics;
}

const Topic* TopicHolding(const std::vector<Topic>& topics, std::size_t line) {
    for (const Topic& topic : topics)
        if (line >= topic.heading && line <= topic.end) return &topic;
    return nullptr;
}

void CheckLines(const std::vector<FileLine>& lines, const std::vector<Topic>& topics,
                Report& report) {
    std::size_t lastHeading = topics.empty() ? 0 : topics.back().heading;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FileLine& line = lines[i];
        const Topic* topic = TopicHolding(topics, i);
        std::string where = line.where + ": ";
        std::string in = topic ? InTopic(lines, *topic) : "";
        if (line.bytes.empty() && i < lastHeading)
            report.errors.push_back(where +
                                    "empty line; the program stops looking for headings "
                                    "there, so every topic after it is lost" +
                                    in);
        if (line.bytes.size() > kLineWidth)
            report.errors.push_back(where + "line is " + std::to_string(line.bytes.size()) +
                                    " characters wide; " + std::to_string(kLineWidth) + " fit" +
                                    in);
        for (unsigned char byte : line.bytes)
            if (byte < 0x20) {
                report.errors.push_back(where + "control byte " + std::to_string(byte) +
                                        " in the line" + in);
                break;
            }
    }
}

// Where the program's search for the key lands: the first matching line before the first
// empty one, or lines.size() when none matches.
std::size_t FindHeading(const std::vector<FileLine>& lines, const std::string& key) {
    for (std::size_t i = 0; i < lines.size() && !lines[i].bytes.empty(); ++i)
        if (StartsWithKey(lines[i].bytes, key)) return i;
    return lines.size();
}

// The search for the key must land on `own`, the heading of the key's topic (lines.size()
// when the file has none).
void CheckKey(const std::vector<FileLine>& lines, const std::vector<Topic>& topics, const Key& key,
              std::size_t own, Report& report) {
    std::string what = key.where + ": key " + Quoted(key.bytes);
    std::size_t found = FindHeading(lines, key.bytes);
    if (own == lines.size()) {
        report.missing.push_back(
            what + " has no topic" +
            (found == lines.size() ? ""
                                   : "; the search lands on " + lines[found].where + " instead"));
        return;
    }
    if (found == lines.size()) {
        report.errors.push_back(what + " is not found: an empty line stands before its heading " +
                                lines[own].where);
        return;
    }
    if (found == own) return;
    const Topic* topic = TopicHolding(topics, found);
    const FileLine& hit = lines[found];
    if (topic == nullptr || topic->heading != found)
        report.errors.push_back(what + " is found first at " + hit.where + ", a line " +
                                (topic ? "of topic " + Quoted(lines[topic->heading].bytes)
                                       : std::string("outside the topics")) +
                                " that begins with it");
    else if (hit.bytes != key.bytes)
        report.errors.push_back(what + " is found first at the heading " + Quoted(hit.bytes) +
                                " at " + hit.where + "; the shorter key must come first");
    else
        report.errors.push_back(what + " repeats the heading at " + hit.where +
                                " and is never shown");
}

bool ReadKeys(const std::string& path, std::vector<Key>& keys, Report& report) {
    std::string text;
    if (!ReadWholeFile(path, text)) return false;
    std::vector<std::string> lines = SplitUtf8Lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].empty() || lines[n][0] == '#') continue;
        Key key{"", Place(path, n + 1)};
        if (!ConvertToMazovia(lines[n], key.where, "", key.bytes, report)) continue;
        bool seen = false;
        for (const Key& other : keys)
            seen = seen || other.bytes == key.bytes;
        if (!seen) keys.push_back(key);
    }
    return true;
}

std::vector<std::string> TopicBody(const std::vector<FileLine>& lines, const Topic& topic) {
    std::vector<std::string> body;
    for (std::size_t i = topic.heading + 1; i < topic.end; ++i)
        body.push_back(lines[i].bytes);
    return body;
}

// A heading that the search's first rank finds before the element's symbol would hide the
// symbol (and a formula written in the same letters, "co" for CO); one that equals a Latin name
// must hold the element's own text.
void CheckElementNames(const std::vector<FileLine>& lines, const std::vector<Topic>& topics,
                       const std::vector<ElementName>& names, Report& report) {
    for (const Topic& topic : topics) {
        const FileLine& heading = lines[topic.heading];
        for (const ElementName& name : names) {
            if (SearchForm(heading.bytes) != SearchForm(name.name) || heading.bytes == name.key)
                continue;
            std::string what = heading.where + ": key " + Quoted(heading.bytes);
            if (name.symbol) {
                report.errors.push_back(what + " hides the symbol " + Quoted(name.name) + " of " +
                                        Quoted(name.key));
                continue;
            }
            const Topic* own = nullptr;
            for (const Topic& other : topics)
                if (lines[other.heading].bytes == name.key) own = &other;
            if (own == nullptr || TopicBody(lines, *own) != TopicBody(lines, topic))
                report.errors.push_back(what + " hides the Latin name of " + Quoted(name.key) +
                                        " with another text");
        }
    }
}

void CheckFile(const std::vector<FileLine>& lines, const std::vector<Key>& keys,
               const std::vector<ElementName>& names, Report& report) {
    std::vector<Topic> topics = FindTopics(lines, report);
    CheckLines(lines, topics, report);
    for (const Key& key : keys) {
        std::size_t own = lines.size();
        for (const Topic& topic : topics)
            if (own == lines.size() && lines[topic.heading].bytes == key.bytes) own = topic.heading;
        CheckKey(lines, topics, key, own, report);
    }
    for (const Topic& topic : topics) {
        const FileLine& heading = lines[topic.heading];
        CheckKey(lines, topics, {heading.bytes, heading.where}, topic.heading, report);
    }
    CheckElementNames(lines, topics, names, report);
}

bool ReadElementNames(const std::string& path, std::vector<ElementName>& names, Report& report) {
    std::string text;
    if (!ReadWholeFile(path, text)) return false;
    std::vector<std::string> lines = SplitUtf8Lines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].empty()) continue;
        std::stringstream fields(lines[n]);
        std::string kind, name, key;
        ElementName entry;
        entry.where = Place(path, n + 1);
        if (!std::getline(fields, kind, '\t') || !std::getline(fields, name, '\t') ||
            !std::getline(fields, key) || (kind != "symbol" && kind != "latin")) {
            report.errors.push_back(entry.where + ": not \"symbol|latin TAB name TAB key\"");
            continue;
        }
        entry.symbol = kind == "symbol";
        if (ConvertToMazovia(name, entry.where, "", entry.name, report) &&
            ConvertToMazovia(key, entry.where, "", entry.key, report))
            names.push_back(entry);
    }
    return true;
}

bool WriteFile(const std::string& path, const std::vector<FileLine>& lines, bool utf8) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const FileLine& line : lines)
        out << (utf8 ? mazovia::ToUtf8(line.bytes) : line.bytes) << "\r\n";
    return static_cast<bool>(out);
}

int Usage() {
    std::fprintf(stderr, "usage: make_info_file --out FILE.PTC [--utf8-out COPY.PTC] "
                         "--keys KEYS.TXT... [--elements NAMES.TXT] [--allow-missing] SOURCE...\n"
                         "       make_info_file --check FILE.PTC --keys KEYS.TXT... "
                         "[--elements NAMES.TXT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string outPath, checkPath, utf8Path;
    std::vector<std::string> keysPaths;
    std::string namesPath;
    bool allowMissing = false;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--out" || arg == "--check") && i + 1 < argc)
            (arg == "--out" ? outPath : checkPath) = argv[++i];
        else if (arg == "--utf8-out" && i + 1 < argc)
            utf8Path = argv[++i];
        else if (arg == "--keys" && i + 1 < argc)
            keysPaths.push_back(argv[++i]);
        else if (arg == "--elements" && i + 1 < argc)
            namesPath = argv[++i];
        else if (arg == "--allow-missing")
            allowMissing = true;
        else if (arg.rfind("--", 0) == 0)
            return Usage();
        else
            sources.push_back(arg);
    }
    if (keysPaths.empty() || outPath.empty() == checkPath.empty()) return Usage();
    if (!checkPath.empty() && (!sources.empty() || !utf8Path.empty())) return Usage();

    Report report;
    std::vector<Key> keys;
    for (const std::string& keysPath : keysPaths)
        if (!ReadKeys(keysPath, keys, report)) {
            std::fprintf(stderr, "make_info_file: %s: cannot be read\n", keysPath.c_str());
            return 2;
        }
    std::vector<ElementName> names;
    if (!namesPath.empty() && !ReadElementNames(namesPath, names, report)) {
        std::fprintf(stderr, "make_info_file: %s: cannot be read\n", namesPath.c_str());
        return 2;
    }
    std::vector<FileLine> lines;
    if (!checkPath.empty()) {
        std::string bytes;
        if (!ReadWholeFile(checkPath, bytes)) {
            std::fprintf(stderr, "make_info_file: %s: cannot be read\n", checkPath.c_str());
            return 2;
        }
        SplitFileLines(checkPath, bytes, lines, report);
    } else {
        BuildLines(sources, lines, report);
    }
    CheckFile(lines, keys, names, report);

    for (const std::string& error : report.errors)
        std::fprintf(stderr, "make_info_file: error: %s\n", error.c_str());
    if (allowMissing && !report.missing.empty()) {
        // The build still gives a usable file while texts are being written; the tests do not.
        std::fprintf(stderr, "make_info_file: warning: %zu keys have no topic yet, first %s\n",
                     report.missing.size(), report.missing.front().c_str());
    } else {
        for (const std::string& missing : report.missing)
            std::fprintf(stderr, "make_info_file: error: %s\n", missing.c_str());
    }
    bool failed = !report.errors.empty() || (!allowMissing && !report.missing.empty());
    if (failed) {
        if (!outPath.empty()) std::remove(outPath.c_str());
        if (!utf8Path.empty()) std::remove(utf8Path.c_str());
        return 1;
    }
    for (const auto& [path, utf8] : {std::pair{outPath, false}, std::pair{utf8Path, true}}) {
        if (path.empty() || WriteFile(path, lines, utf8)) continue;
        std::fprintf(stderr, "make_info_file: %s: cannot be written\n", path.c_str());
        return 2;
    }
    return 0;
}
