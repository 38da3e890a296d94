#include "panekit/platform/internal/script.h"

#include <charconv>
#include <cstdio>
#include <deque>
#include <vector>

#include "panekit/platform/internal/backend.h"
#include "panekit/platform/internal/png.h"
#include "panekit/platform/internal/trace.h"
#include "panekit/platform/keycodes.h"
#include "panekit/platform/mazovia.h"

namespace platform {

namespace {

enum class EventKind { Key, Move, Click, RightClick, Wait, Shot };

struct ScriptEvent {
    EventKind kind;
    int line;
    unsigned char ch, scan;
    int x, y, ms;
    std::string path;
    // The event as a drop line names it, e.g. "key Esc".
    std::string what;
};

struct NamedKey {
    const char* name;
    unsigned char ch, scan;
};

const NamedKey kNamedKeys[] = {
    {"Enter", kKeyEnter, 0},    {"Esc", kKeyEsc, 0},
    {"Tab", kKeyTab, 0},        {"Backspace", kKeyBackspace, 0},
    {"Space", kKeySpace, 0},    {"F1", 0, kScanF1},
    {"F2", 0, kScanF2},         {"F3", 0, kScanF3},
    {"F4", 0, kScanF4},         {"F5", 0, kScanF5},
    {"F6", 0, kScanF6},         {"F7", 0, kScanF7},
    {"F8", 0, kScanF8},         {"F9", 0, kScanF9},
    {"F10", 0, kScanF10},       {"Up", 0, kScanUp},
    {"Down", 0, kScanDown},     {"Left", 0, kScanLeft},
    {"Right", 0, kScanRight},   {"Home", 0, kScanHome},
    {"End", 0, kScanEnd},       {"PgUp", 0, kScanPageUp},
    {"PgDn", 0, kScanPageDown}, {"Ins", 0, kScanInsert},
    {"Del", 0, kScanDelete},
};

std::deque<ScriptEvent> queue;
int64_t headSince = 0;
bool headHalfRead = false;

int64_t Now() {
    return ActiveBackend().elapsedMs();
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits off the first blank-separated word of s.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    size_t end = 0;
    while (end < s.size() && !IsBlank(s[end]))
        ++end;
    std::string_view word = s.substr(0, end);
    s = Trim(s.substr(end));
    return word;
}

// Removes a comment: '#' at the start or after a blank.
std::string_view StripComment(std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || IsBlank(s[i - 1]))) return Trim(s.substr(0, i));
    return Trim(s);
}

bool SameName(std::string_view a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        char x = a[i] >= 'a' && a[i] <= 'z' ? a[i] - 32 : a[i];
        char y = b[i] >= 'a' && b[i] <= 'z' ? b[i] - 32 : b[i];
        if (x != y) return false;
    }
    return i == a.size() && !b[i];
}

bool ParseNumber(std::string_view word, int low, int high, int& out) {
    if (word.empty()) return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && out >= low && out <= high;
}

// One Mazovia byte for a single UTF-8 character, or -1.
int SingleCharacter(std::string_view text) {
    size_t i = 0;
    char32_t cp = mazovia::NextCodePoint(text, i);
    if (i != text.size() || cp < 0x20) return -1;
    return mazovia::FromUnicode(cp);
}

bool ParseKeyName(std::string_view name, unsigned char& ch, unsigned char& scan) {
    scan = 0;
    int single = SingleCharacter(name);
    if (single > 0) {
        ch = static_cast<unsigned char>(single);
        return true;
    }
    for (const NamedKey& key : kNamedKeys) {
        if (SameName(name, key.name)) {
            ch = key.ch;
            scan = key.scan;
            return true;
        }
    }
    for (const char* prefix : {"Ctrl+", "Alt+"}) {
        std::string_view p = prefix;
        if (name.size() != p.size() + 1 || !SameName(name.substr(0, p.size()), prefix)) continue;
        char letter = name.back();
        if (letter >= 'a' && letter <= 'z') letter -= 32;
        if (letter < 'A' || letter > 'Z') return false;
        bool ctrl = p[0] == 'C';
        ch = ctrl ? static_cast<unsigned char>(CtrlKey(letter)) : 0;
        scan = ctrl ? 0 : LetterScan(letter);
        return true;
    }
    return false;
}

bool Fail(std::string reason, std::string& why) {
    why = std::move(reason);
    return false;
}

ScriptEvent MakeEvent(EventKind kind, int line, std::string what) {
    ScriptEvent e{};
    e.kind = kind;
    e.line = line;
    e.what = std::move(what);
    return e;
}

// Parses one line into events; false with the reason when it is malformed.
bool ParseLine(std::string_view text, int line, std::vector<ScriptEvent>& out, std::string& why) {
    std::string_view rest = text;
    std::string_view command = NextWord(rest);
    if (command.empty() || command[0] == '#') return true;

    if (command == "key") {
        std::string_view name = NextWord(rest);
        if (name.empty()) return Fail("key needs a key name", why);
        if (!StripComment(rest).empty()) return Fail("key takes one key name", why);
        ScriptEvent e = MakeEvent(EventKind::Key, line, "key " + std::string(name));
        if (!ParseKeyName(name, e.ch, e.scan))
            return Fail("unknown key name \"" + Printable(name) + "\"", why);
        out.push_back(e);
        return true;
    }
    if (command == "type") {
        // The text is the rest of the line as it stands; '#' is typed like any character.
        if (rest.empty()) return Fail("type needs a text", why);
        for (size_t i = 0; i < rest.size();) {
            size_t start = i;
            int b = mazovia::FromUnicode(mazovia::NextCodePoint(rest, i));
            std::string character(rest.substr(start, i - start));
            if (b <= 0) return Fail("no key types \"" + Printable(character) + "\"", why);
            ScriptEvent e = MakeEvent(EventKind::Key, line, "type " + character);
            e.ch = static_cast<unsigned char>(b);
            out.push_back(e);
        }
        return true;
    }
    if (command == "move" || command == "click" || command == "rclick") {
        rest = StripComment(rest);
        ScriptEvent e = MakeEvent(command == "move"    ? EventKind::Move
                                  : command == "click" ? EventKind::Click
                                                       : EventKind::RightClick,
                                  line, std::string(command) + " " + std::string(rest));
        std::string_view xs = NextWord(rest), ys = NextWord(rest);
        if (!ParseNumber(xs, -32768, 32767, e.x) || !ParseNumber(ys, -32768, 32767, e.y) ||
            !rest.empty())
            return Fail(std::string(command) + " needs two whole numbers X Y", why);
        out.push_back(e);
        return true;
    }
    if (command == "wait") {
        rest = StripComment(rest);
        ScriptEvent e = MakeEvent(EventKind::Wait, line, "wait");
        std::string_view ms = NextWord(rest);
        if (!ParseNumber(ms, 0, 86400000, e.ms) || !rest.empty())
            return Fail("wait needs milliseconds (0 to 86400000)", why);
        out.push_back(e);
        return true;
    }
    if (command == "shot") {
        rest = StripComment(rest);
        if (rest.empty()) return Fail("shot needs a file name", why);
        ScriptEvent e = MakeEvent(EventKind::Shot, line, "shot");
        e.path = std::string(rest);
        out.push_back(e);
        return true;
    }
    why = "unknown command \"" + Printable(command) + "\"";
    return false;
}

constexpr size_t kLongestScriptLine = 16384;
constexpr size_t kLargestScript = size_t{64} << 20;

// Parses every line; on a malformed one gives its number and the reason.
bool ParseScript(std::string_view lines, std::vector<ScriptEvent>& out, int& bad_line,
                 std::string& why) {
    if (lines.substr(0, 3) == "\xEF\xBB\xBF") lines.remove_prefix(3);
    int line = 0;
    while (!lines.empty()) {
        // LF, CR LF and a lone CR all end a line.
        size_t end = lines.find_first_of("\r\n");
        std::string_view text = lines.substr(0, end);
        size_t next = end == std::string_view::npos ? lines.size() : end + 1;
        if (end != std::string_view::npos && lines[end] == '\r' && next < lines.size() &&
            lines[next] == '\n')
            ++next;
        lines.remove_prefix(next);
        ++line;
        if (!ParseLine(text, line, out, why)) {
            bad_line = line;
            return false;
        }
    }
    return true;
}

void AppendEvents(std::vector<ScriptEvent>& events) {
    if (queue.empty()) {
        headSince = Now();
        headHalfRead = false;
    }
    for (ScriptEvent& e : events)
        queue.push_back(std::move(e));
}

void PopHead(int64_t at) {
    queue.pop_front();
    headSince = at;
    headHalfRead = false;
}

bool IsMouseEvent(const ScriptEvent& e) {
    return e.kind == EventKind::Move || e.kind == EventKind::Click ||
           e.kind == EventKind::RightClick;
}

} // namespace

bool QueueScript(std::string_view lines, std::string& error) {
    std::vector<ScriptEvent> events;
    int badLine = 0;
    std::string why;
    if (!ParseScript(lines, events, badLine, why)) {
        error = "line " + std::to_string(badLine) + ": " + why;
        return false;
    }
    AppendEvents(events);
    return true;
}

bool LoadScript(const char* path, std::string& error) {
    FILE* f = std::fopen(path, "rb");
    if (!f) {
        error = Printable(path) + ": cannot read the script";
        return false;
    }
    // A device or a runaway file (--script /dev/zero) is refused at the line where it passes a
    // limit, instead of being read until memory runs out.
    std::string text;
    char chunk[4096];
    size_t n;
    int line = 1;
    size_t lineBytes = 0;
    char previous = 0;
    const char* tooMuch = nullptr;
    while (!tooMuch && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
        for (size_t i = 0; i < n && !tooMuch; previous = chunk[i++]) {
            // CR LF ends one line, as a lone CR or LF does.
            if (chunk[i] == '\n' && previous == '\r') continue;
            if (chunk[i] == '\n' || chunk[i] == '\r') {
                ++line;
                lineBytes = 0;
            } else if (++lineBytes > kLongestScriptLine) {
                tooMuch = "the line is longer than 16384 bytes";
            }
        }
        text.append(chunk, n);
        if (!tooMuch && text.size() > kLargestScript) tooMuch = "the script is larger than 64 MiB";
    }
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (tooMuch) {
        error = Printable(path) + ":" + std::to_string(line) + ": " + tooMuch;
        return false;
    }
    if (failed) {
        error = Printable(path) + ": cannot read the script";
        return false;
    }
    std::vector<ScriptEvent> events;
    int badLine = 0;
    std::string why;
    if (!ParseScript(text, events, badLine, why)) {
        error = Printable(path) + ":" + std::to_string(badLine) + ": " + why;
        return false;
    }
    AppendEvents(events);
    return true;
}

void ClearScript() {
    queue.clear();
    headHalfRead = false;
}

bool ScriptUsedUp() {
    return queue.empty();
}

void RunDueScriptEvents() {
    int64_t now = Now();
    while (!queue.empty()) {
        ScriptEvent& head = queue.front();
        if (head.kind == EventKind::Shot) {
            if (!WriteScreenShot(head.path.c_str()))
                std::fprintf(stderr, "script line %d: cannot write %s\n", head.line,
                             Printable(head.path).c_str());
            PopHead(now);
        } else if (head.kind == EventKind::Wait) {
            if (now < headSince + head.ms) return;
            PopHead(headSince + head.ms);
        } else {
            if (headHalfRead || now < headSince + kScriptDropMs) return;
            TraceNote("drop line " + std::to_string(head.line) + ": " + head.what);
            PopHead(headSince + kScriptDropMs);
        }
    }
}

int ScriptEventsLeft() {
    return static_cast<int>(queue.size());
}

int64_t ScriptDueAt() {
    if (!queue.empty() && queue.front().kind == EventKind::Wait)
        return headSince + queue.front().ms;
    return headSince;
}

int64_t ScriptWaitEnd() {
    RunDueScriptEvents();
    if (queue.empty() || queue.front().kind != EventKind::Wait) return -1;
    return headSince + queue.front().ms;
}

std::string Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7F && c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
        out += escaped;
    }
    return out;
}

bool ScriptKeyWaiting() {
    RunDueScriptEvents();
    return !queue.empty() && queue.front().kind == EventKind::Key;
}

unsigned char TakeScriptKeyByte() {
    if (!ScriptKeyWaiting()) return 0;
    ScriptEvent& head = queue.front();
    if (head.ch == 0 && !headHalfRead) {
        headHalfRead = true;
        return 0;
    }
    unsigned char b = head.ch != 0 ? head.ch : head.scan;
    PopHead(Now());
    return b;
}

bool TakeScriptMouse(int& x, int& y, int& buttons) {
    RunDueScriptEvents();
    if (queue.empty() || !IsMouseEvent(queue.front())) return false;
    const ScriptEvent& head = queue.front();
    x = head.x;
    y = head.y;
    buttons = head.kind == EventKind::Click ? 1 : head.kind == EventKind::RightClick ? 2 : 0;
    PopHead(Now());
    return true;
}

} // namespace platform
