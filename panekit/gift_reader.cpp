// Teachers' own questions in the GIFT text format of learning platforms: reading and marking.
#include "panekit/gift_reader.h"

#include <cmath>
#include <cstdio>

#include "panekit/platform/file_read.h"
#include "panekit/platform/mazovia.h"

namespace {

// One question's characters as Mazovia bytes, with the file line of each and whether a
// backslash escaped it (then it is text, never a marker).
constexpr int kBlockChars = 8192;
enum CharMark : uint8_t { kPlain, kEscaped, kUnshowable };

struct Block {
    int length = 0;
    int32_t firstLine = 0;
    bool tooLong = false;
    char chars[kBlockChars];
    uint8_t marks[kBlockChars];
    int32_t lines[kBlockChars];
};

Block block;
// The file is read whole; teachers' question banks are far below this.
constexpr long kFileCapacity = 1L << 20;
char fileBuffer[kFileCapacity];

struct Span {
    int from = 0;
    int to = 0; // one past the end
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool Marker(int i, char c) {
    return block.chars[i] == c && block.marks[i] != kEscaped;
}

bool MarkerPair(int i, int end, char c, char d) {
    return i + 1 < end && Marker(i, c) && Marker(i + 1, d);
}

Span Trim(Span s) {
    while (s.from < s.to && IsBlank(block.chars[s.from]))
        ++s.from;
    while (s.to > s.from && IsBlank(block.chars[s.to - 1]))
        --s.to;
    return s;
}

int Find(Span s, char c) {
    for (int i = s.from; i < s.to; ++i)
        if (Marker(i, c)) return i;
    return -1;
}

int FindPair(Span s, char c, char d) {
    for (int i = s.from; i + 1 < s.to; ++i)
        if (MarkerPair(i, s.to, c, d)) return i;
    return -1;
}

uint8_t FoldCase(uint8_t b) {
    if (b >= 'a' && b <= 'z') return static_cast<uint8_t>(b - 32);
    // The nine small Polish letters of the code page and their capitals.
    constexpr uint8_t kSmall[9] = {0x86, 0x8D, 0x91, 0x92, 0xA4, 0xA2, 0x9E, 0xA6, 0xA7};
    constexpr uint8_t kCapital[9] = {0x8F, 0x95, 0x90, 0x9C, 0xA5, 0xA3, 0x98, 0xA0, 0xA1};
    for (int i = 0; i < 9; ++i)
        if (b == kSmall[i]) return kCapital[i];
    return b;
}

// Text of a span: blanks and line ends run together into one blank. unshowableLine gets the
// line of a character the code page lacks (0 when none); false when the text is too long.
bool TextOf(Span s, PString& out, int32_t& unshowableLine) {
    s = Trim(s);
    out = PString();
    unshowableLine = 0;
    bool blank = false;
    int length = 0;
    for (int i = s.from; i < s.to; ++i) {
        const char c = block.chars[i];
        if (block.marks[i] == kUnshowable && unshowableLine == 0) unshowableLine = block.lines[i];
        if (IsBlank(c) && block.marks[i] != kEscaped) {
            blank = true;
            continue;
        }
        if (blank) {
            ++length;
            out.Append(' ');
            blank = false;
        }
        ++length;
        out.Append(c);
    }
    return length <= 255;
}

PString Reason(std::string_view utf8) {
    return PStringFromUtf8(utf8);
}

void Refuse(int32_t line, const PString& reason, GiftTest& test) {
    ++test.skipped;
    if (test.refusalCount >= kGiftMaxRefusals) return;
    test.refusals[test.refusalCount++] = {line, reason};
}

// "%50%" right after an answer's marker; without one "=" gives full credit and "~" none.
int WeightOf(Span& s, int unmarked) {
    s = Trim(s);
    if (s.from >= s.to || block.chars[s.from] != '%') return unmarked;
    int i = s.from + 1;
    bool negative = false;
    if (i < s.to && block.chars[i] == '-') {
        negative = true;
        ++i;
    }
    int weight = 0;
    int digits = 0;
    while (i < s.to && block.chars[i] >= '0' && block.chars[i] <= '9') {
        if (weight < 1000) weight = weight * 10 + (block.chars[i] - '0');
        ++i;
        ++digits;
    }
    // A decimal part ("%33.33333%") counts for nothing here.
    if (i < s.to && block.chars[i] == '.')
        while (++i < s.to && block.chars[i] >= '0' && block.chars[i] <= '9') {
        }
    if (digits == 0 || i >= s.to || block.chars[i] != '%') return unmarked;
    s.from = i + 1;
    return negative ? -weight : weight;
}

// An answer's own text, without the feedback after its "#".
Span WithoutFeedback(Span s) {
    const int hash = Find(s, '#');
    if (hash >= 0) s.to = hash;
    return Trim(s);
}

struct Answer {
    char marker = 0;
    int weight = 100;
    Span text;
};

// The answers of a braces' inside, each opened by "=" or "~"; false when text comes before
// the first marker.
bool SplitAnswers(Span inside, Answer (&answers)[kGiftMaxAnswers + 1], int& count) {
    count = 0;
    inside = Trim(inside);
    if (inside.from < inside.to && !Marker(inside.from, '=') && !Marker(inside.from, '~'))
        return false;
    for (int i = inside.from; i < inside.to;) {
        int next = i + 1;
        while (next < inside.to && !Marker(next, '=') && !Marker(next, '~'))
            ++next;
        if (count <= kGiftMaxAnswers) {
            Answer& a = answers[count];
            a.marker = block.chars[i];
            a.text = {i + 1, next};
            a.weight = WeightOf(a.text, a.marker == '=' ? 100 : 0);
            a.text = WithoutFeedback(a.text);
        }
        ++count;
        i = next;
    }
    return true;
}

bool ContainsArrow(Span s) {
    for (int i = s.from; i + 1 < s.to; ++i)
        if (block.chars[i] == '-' && block.chars[i + 1] == '>') return true;
    return false;
}

bool ReadNumber(Span s, double& value) {
    s = Trim(s);
    char text[64];
    int n = 0;
    for (int i = s.from; i < s.to; ++i) {
        if (n >= 63) return false;
        text[n++] = block.chars[i];
    }
    return ParseGiftNumber(std::string_view(text, static_cast<size_t>(n)), value);
}

// "3.14:0.01", "1..2" or "1822".
bool ReadRange(Span s, GiftRange& range) {
    s = Trim(s);
    for (int i = s.from; i + 1 < s.to; ++i) {
        if (block.chars[i] == '.' && block.chars[i + 1] == '.') {
            double low = 0, high = 0;
            if (!ReadNumber({s.from, i}, low) || !ReadNumber({i + 2, s.to}, high)) return false;
            range = {low < high ? low : high, low < high ? high : low};
            return true;
        }
    }
    double value = 0, margin = 0;
    const int colon = Find(s, ':');
    if (colon < 0) {
        if (!ReadNumber(s, value)) return false;
    } else if (!ReadNumber({s.from, colon}, value) || !ReadNumber({colon + 1, s.to}, margin)) {
        return false;
    }
    margin = std::fabs(margin);
    range = {value - margin, value + margin};
    return true;
}

void ReadNumerical(Span inside, GiftQuestion& q, PString& reason) {
    // After the "#": answers, and the feedback for any other answer after a "~".
    inside = Trim({inside.from + 1, inside.to});
    const int tilde = Find(inside, '~');
    if (tilde >= 0) inside.to = tilde;
    inside = Trim(inside);
    Answer answers[kGiftMaxAnswers + 1];
    int count = 0;
    if (inside.from < inside.to && Marker(inside.from, '=')) {
        SplitAnswers(inside, answers, count);
    } else {
        answers[0] = {'=', 100, WithoutFeedback(inside)};
        count = 1;
    }
    if (count > kGiftMaxAnswers) {
        reason = Reason("więcej niż 8 odpowiedzi");
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (answers[i].weight < 100) continue;
        GiftRange range;
        if (!ReadRange(answers[i].text, range)) {
            reason = Reason("liczba, której program nie odczyta");
            return;
        }
        q.ranges[q.rangeCount++] = range;
    }
    if (q.rangeCount == 0) reason = Reason("brak odpowiedzi za pełne punkty");
}

bool ReadTrueFalse(Span inside, GiftQuestion& q) {
    const Span word = WithoutFeedback(inside);
    char text[6];
    const int n = word.to - word.from;
    if (n < 1 || n > 5) return false;
    for (int i = 0; i < n; ++i)
        text[i] = static_cast<char>(FoldCase(static_cast<uint8_t>(block.chars[word.from + i])));
    const std::string_view w(text, static_cast<size_t>(n));
    if (w == "T" || w == "TRUE")
        q.truth = true;
    else if (w == "F" || w == "FALSE")
        q.truth = false;
    else
        return false;
    q.kind = GiftKind::kTrueFalse;
    return true;
}

// Short answer or multiple choice; reason stays empty when the question can be asked.
void ReadChoices(Span inside, GiftQuestion& q, PString& reason) {
    Answer answers[kGiftMaxAnswers + 1];
    int count = 0;
    if (!SplitAnswers(inside, answers, count)) {
        reason = Reason("odpowiedzi bez znaku = lub ~");
        return;
    }
    if (count > kGiftMaxAnswers) {
        reason = Reason("więcej niż 8 odpowiedzi");
        return;
    }
    bool choice = false;
    bool partial = false;
    for (int i = 0; i < count; ++i) {
        if (answers[i].marker == '~') choice = true;
        if (answers[i].marker == '=' && ContainsArrow(answers[i].text)) {
            reason = Reason("pytanie na dopasowanie par");
            return;
        }
        if (answers[i].weight > 0 && answers[i].weight < 100) partial = true;
    }
    int32_t unshowable = 0;
    if (choice) {
        if (count > kGiftMaxChoices) {
            reason = Reason("więcej niż 6 odpowiedzi do wyboru");
            return;
        }
        q.kind = GiftKind::kMultipleChoice;
        for (int i = 0; i < count; ++i) {
            PString text;
            if (!TextOf(answers[i].text, text, unshowable) || text.length > kGiftChoiceChars) {
                reason = Reason("odpowiedź dłuższa niż 40 znaków");
                return;
            }
            if (text.Empty()) {
                reason = Reason("pusta odpowiedź");
                return;
            }
            if (unshowable != 0) {
                reason = Reason("znak, którego program nie pokaże");
                q.line = unshowable;
                return;
            }
            if (answers[i].weight >= 100)
                q.rightChoices = static_cast<uint8_t>(q.rightChoices | (1u << i));
            q.answers[q.answerCount++] = text;
        }
        if (q.rightChoices == 0)
            reason = partial ? Reason("kilka odpowiedzi do zaznaczenia")
                             : Reason("brak poprawnej odpowiedzi");
        return;
    }
    q.kind = GiftKind::kShortAnswer;
    for (int i = 0; i < count; ++i) {
        if (answers[i].weight < 100) continue;
        PString text;
        if (!TextOf(answers[i].text, text, unshowable) || text.length > kGiftAnswerChars) continue;
        if (unshowable != 0) {
            reason = Reason("znak, którego program nie pokaże");
            q.line = unshowable;
            return;
        }
        if (!text.Empty()) q.answers[q.answerCount++] = text;
    }
    if (q.answerCount == 0)
        reason = partial ? Reason("brak odpowiedzi za pełne punkty")
                         : Reason("brak odpowiedzi do wpisania (najwyżej 40 znaków)");
}

bool OnlyPunctuation(Span s) {
    for (int i = s.from; i < s.to; ++i) {
        const char c = block.chars[i];
        if (IsBlank(c)) continue;
        if (block.marks[i] == kEscaped) return false;
        if (c != '.' && c != ',' && c != ';' && c != ':' && c != '!' && c != '?') return false;
    }
    return true;
}

bool StartsWithFolded(Span s, std::string_view word) {
    if (s.to - s.from < static_cast<int>(word.size())) return false;
    for (size_t k = 0; k < word.size(); ++k)
        if (FoldCase(static_cast<uint8_t>(block.chars[s.from + static_cast<int>(k)])) !=
            FoldCase(static_cast<uint8_t>(word[k])))
            return false;
    return true;
}

void ReadCategory(Span s, GiftTest& test) {
    if (!test.title.Empty()) return;
    s = Trim({s.from + 10, s.to});
    for (int i = s.to - 1; i >= s.from; --i)
        if (block.chars[i] == '/') {
            s.from = i + 1;
            break;
        }
    int32_t unshowable = 0;
    PString title;
    if (TextOf(s, title, unshowable) && unshowable == 0) test.title = title;
}

// One question: the lines between two blank lines.
void ReadBlock(GiftTest& test) {
    Span s = Trim({0, block.length});
    if (s.from >= s.to) return;
    if (StartsWithFolded(s, "$CATEGORY:")) {
        ReadCategory(s, test);
        return;
    }
    static GiftQuestion q;
    q = GiftQuestion();
    q.line = block.firstLine;
    auto refuse = [&](std::string_view why) { Refuse(q.line, Reason(why), test); };
    if (block.tooLong) return refuse("pytanie dłuższe niż 8192 znaki");

    int32_t unshowable = 0;
    if (MarkerPair(s.from, s.to, ':', ':')) {
        const int end = FindPair({s.from + 2, s.to}, ':', ':');
        if (end < 0) return refuse("tytuł bez zamykającego ::");
        TextOf({s.from + 2, end}, q.title, unshowable);
        s = Trim({end + 2, s.to});
    }
    if (StartsWithFolded(s, "[html]")) return refuse("tekst w formacie [html]");
    for (std::string_view format : {"[plain]", "[moodle]", "[markdown]"})
        if (StartsWithFolded(s, format)) s = Trim({s.from + static_cast<int>(format.size()), s.to});

    const int open = Find(s, '{');
    if (open < 0) return refuse("opis bez pytania");
    const int close = Find({open + 1, s.to}, '}');
    if (close < 0) return refuse("brak zamykającego nawiasu }");
    if (!OnlyPunctuation({close + 1, s.to})) return refuse("brakujące słowo w środku zdania");
    if (!TextOf({s.from, open}, q.text, unshowable)) return refuse("treść dłuższa niż 255 znaków");
    if (unshowable != 0) {
        q.line = unshowable;
        return refuse("znak, którego program nie pokaże");
    }
    if (q.text.Empty()) return refuse("brak treści pytania");
    PString lines[kGiftTextLines];
    if (GiftTextLines(q.text, lines) < 0) return refuse("treść dłuższa niż 4 wiersze po 48 znaków");

    Span inside = Trim({open + 1, close});
    // The general feedback after "####" is not shown.
    for (int i = inside.from; i + 3 < inside.to; ++i)
        if (MarkerPair(i, inside.to, '#', '#') && MarkerPair(i + 2, inside.to, '#', '#')) {
            inside = Trim({inside.from, i});
            break;
        }
    PString reason;
    if (inside.from >= inside.to) {
        reason = Reason("wypracowanie (esej)");
    } else if (Marker(inside.from, '#')) {
        q.kind = GiftKind::kNumerical;
        ReadNumerical(inside, q, reason);
    } else if (!ReadTrueFalse(inside, q)) {
        ReadChoices(inside, q, reason);
    }
    if (!reason.Empty()) {
        Refuse(q.line, reason, test);
        return;
    }
    if (test.count >= kGiftMaxQuestions) return refuse("więcej niż 100 pytań w pliku");
    test.questions[test.count++] = q;
}

void StartBlock() {
    block.length = 0;
    block.firstLine = 0;
    block.tooLong = false;
}

void AddToBlock(char c, uint8_t mark, int32_t line) {
    if (block.length >= kBlockChars) {
        block.tooLong = true;
        return;
    }
    block.chars[block.length] = c;
    block.marks[block.length] = mark;
    block.lines[block.length] = line;
    ++block.length;
}

bool IsEscapable(char c) {
    return c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\';
}

// One line of the file into the block; false when it is no UTF-8.
bool AddLine(std::string_view line, int32_t number) {
    size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t'))
        ++first;
    if (line.size() >= first + 2 && line[first] == '/' && line[first + 1] == '/') return true;
    if (first == line.size()) return true;
    if (block.length == 0)
        block.firstLine = number;
    else
        AddToBlock('\n', kPlain, number);
    for (size_t i = 0; i < line.size();) {
        const unsigned char lead = static_cast<unsigned char>(line[i]);
        if (lead == '\\' && i + 1 < line.size()) {
            const char next = line[i + 1];
            if (IsEscapable(next)) {
                AddToBlock(next, kEscaped, number);
                i += 2;
                continue;
            }
            if (next == 'n') {
                AddToBlock(' ', kEscaped, number);
                i += 2;
                continue;
            }
        }
        if (lead < 0x80) {
            AddToBlock(lead < 0x20 ? ' ' : static_cast<char>(lead), kPlain, number);
            ++i;
            continue;
        }
        const size_t start = i;
        const char32_t cp = mazovia::NextCodePoint(line, i);
        if (cp == 0xFFFD && !(i - start == 3 && line.substr(start, 3) == "\xEF\xBF\xBD"))
            return false;
        if (cp == 0x00A0) {
            AddToBlock(' ', kPlain, number);
            continue;
        }
        const int b = mazovia::FromUnicode(cp);
        if (b < 0)
            AddToBlock('?', kUnshowable, number);
        else
            AddToBlock(static_cast<char>(b), kPlain, number);
    }
    return true;
}

void ResetTest(GiftTest& test) {
    test.fault = GiftFileFault::kNone;
    test.title = PString();
    test.count = 0;
    test.skipped = 0;
    test.refusalCount = 0;
    test.faultLine = 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Text of a number for showing: a comma as Polish writes it, no needless zeros.
PString NumberText(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    PString out;
    for (const char* p = text; *p; ++p)
        out.Append(*p == '.' ? ',' : *p);
    return out;
}

bool Matches(std::string_view pattern, std::string_view text) {
    // "*" stands for any run of characters, as the platform reads short answers.
    size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && FoldCase(static_cast<uint8_t>(pattern[p])) ==
                                             FoldCase(static_cast<uint8_t>(text[t]))) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace

void ReadGiftText(std::string_view bytes, GiftTest& test) {
    ResetTest(test);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    StartBlock();
    int32_t number = 0;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = at;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const std::string_view line = bytes.substr(at, end - at);
        ++number;
        if (end < bytes.size() && bytes[end] == '\r' && end + 1 < bytes.size() &&
            bytes[end + 1] == '\n')
            ++end;
        at = end + 1;
        size_t first = 0;
        while (first < line.size() && (line[first] == ' ' || line[first] == '\t'))
            ++first;
        if (first == line.size()) {
            ReadBlock(test);
            StartBlock();
            continue;
        }
        if (!AddLine(line, number)) {
            test.fault = GiftFileFault::kNotUtf8;
            test.faultLine = number;
            test.count = 0;
            return;
        }
    }
    ReadBlock(test);
    if (test.count == 0) test.fault = GiftFileFault::kNoQuestions;
}

void ReadGiftFile(const PString& name, GiftTest& test) {
    long size = 0;
    const std::string path(name.View());
    const dos::ReadFailure failure =
        dos::ReadRegularFile(path.c_str(), fileBuffer, kFileCapacity, size);
    if (failure != dos::ReadFailure::kNone) {
        ResetTest(test);
        // A file that opens but does not fit the buffer is too large rather than unreadable.
        const bool large = failure == dos::ReadFailure::kOther &&
                           dos::ProbeReadable(path.c_str()) == dos::ReadFailure::kNone;
        test.fault = large ? GiftFileFault::kTooLarge : GiftFileFault::kUnreadable;
        return;
    }
    ReadGiftText(std::string_view(fileBuffer, static_cast<size_t>(size)), test);
}

bool ParseGiftNumber(std::string_view text, double& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double mantissa = 0;
    int digits = 0;
    int scale = 0;
    while (i < text.size() && IsDigit(text[i])) {
        mantissa = mantissa * 10 + (text[i++] - '0');
        ++digits;
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            mantissa = mantissa * 10 + (text[i++] - '0');
            ++digits;
            --scale;
        }
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negativeExponent = text[i++] == '-';
        int exponent = 0;
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            if (exponent < 1000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
        scale += negativeExponent ? -exponent : exponent;
    }
    if (i != text.size()) return false;
    value = mantissa * std::pow(10.0, scale);
    if (!std::isfinite(value)) return false;
    if (negative) value = -value;
    return true;
}

bool GiftAnswerRight(const PString& typed, const GiftQuestion& question) {
    if (question.kind == GiftKind::kShortAnswer) {
        // Blanks around the typed text do not count, as the platform trims them.
        std::string_view t = typed.View();
        while (!t.empty() && t.front() == ' ')
            t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ')
            t.remove_suffix(1);
        for (int i = 0; i < question.answerCount; ++i)
            if (Matches(question.answers[i].View(), t)) return true;
        return false;
    }
    if (question.kind != GiftKind::kNumerical) return false;
    double value = 0;
    if (!ParseGiftNumber(typed.View(), value)) return false;
    for (int i = 0; i < question.rangeCount; ++i) {
        const GiftRange& r = question.ranges[i];
        // The ends are sums of decimal fractions: a hair of slack keeps 1.1 - 0.1 at 1.
        const double slack = 1e-9 * std::fmax(1.0, std::fmax(std::fabs(r.low), std::fabs(r.high)));
        if (value >= r.low - slack && value <= r.high + slack) return true;
    }
    return false;
}

PString GiftAcceptedAnswer(const GiftQuestion& question) {
    switch (question.kind) {
    case GiftKind::kShortAnswer:
        return question.answerCount > 0 ? question.answers[0] : PString();
    case GiftKind::kTrueFalse:
        return question.truth ? "Prawda"_mz : "Fałsz"_mz;
    case GiftKind::kMultipleChoice:
        for (int i = 0; i < question.answerCount; ++i)
            if (question.rightChoices & (1u << i)) return question.answers[i];
        return PString();
    case GiftKind::kNumerical:
        break;
    }
    if (question.rangeCount == 0) return PString();
    const GiftRange& r = question.ranges[0];
    if (r.low == r.high) return NumberText(r.low);
    return NumberText(r.low) + " - "_mz + NumberText(r.high);
}

int GiftTextLines(const PString& text, PString (&lines)[kGiftTextLines]) {
    return WrapAtBlanks(text, kGiftLineChars, lines, kGiftTextLines);
}

int WrapAtBlanks(const PString& text, int width, PString* lines, int maxLines) {
    int count = 0;
    int i = 1;
    while (i <= text.length) {
        while (i <= text.length && text.At(i) == ' ')
            ++i;
        if (i > text.length) break;
        if (count >= maxLines) return -1;
        // The longest run of whole words that fits; a longer word is cut.
        int end = i + width - 1;
        if (end >= text.length) {
            end = text.length;
        } else if (text.At(end + 1) != ' ') {
            int blank = end;
            while (blank > i && text.At(blank) != ' ')
                --blank;
            if (blank > i) end = blank - 1;
        }
        lines[count++] = SubPString(text, i, end - i + 1);
        i = end + 1;
    }
    return count;
}

int GiftAnswerLength(const GiftQuestion& question) {
    if (question.kind == GiftKind::kNumerical) return 20;
    int longest = 20;
    for (int i = 0; i < question.answerCount; ++i) {
        // A "*" stands for any run of characters, so such an answer gets the whole field.
        if (question.answers[i].View().find('*') != std::string_view::npos) return kGiftAnswerChars;
        if (question.answers[i].length > longest) longest = question.answers[i].length;
    }
    return longest > kGiftAnswerChars ? kGiftAnswerChars : longest;
}
