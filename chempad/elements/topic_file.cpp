// Every operation opens the file, reads from its top and closes it: nothing is cached, so an
// edited file is seen at once.
#include "chempad/elements/topic_file.h"

#include "chempad/shell/data_places.h"

namespace {

constexpr int kNameCapacity = 256;

// The name as a C string for the file layer.
struct FileName {
    char text[kNameCapacity];
};

void MakeFileName(const PString& name, FileName& out) {
    for (int i = 0; i < name.length; ++i)
        out.text[i] = name.chars[i];
    out.text[name.length] = '\0';
}

bool OpenBookFile(const PString& name, LineBook& book) {
    if (name.Empty()) return false;
    FileName path;
    MakeFileName(DataFileToRead(name), path);
    return dos::OpenTextForReading(path.text, book.file);
}

// The next line into the book's line buffer; false at the end of the file.
bool ReadBookLine(LineBook& book) {
    int length = dos::ReadTextLine(book.file, book.lineBuffer.chars, 255);
    if (length < 0) return false;
    book.lineBuffer.length = static_cast<uint8_t>(length);
    return true;
}

uint8_t UpperAscii(uint8_t c) {
    return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 32) : c;
}

// Only a-z fold: the Polish letters have distinct bytes for their capitals.
bool IsHeadingFor(const PString& line, const PString& key) {
    if (line.length < key.length) return false;
    for (int i = 1; i <= key.length; ++i)
        if (UpperAscii(line.At(i)) != UpperAscii(key.At(i))) return false;
    return true;
}

bool IsEndMark(const PString& line) {
    return line.View().substr(0, 4) == "*END";
}

// Reads up to the key's heading; false when the search meets an empty line or the file's end.
bool SeekHeading(const PString& key, LineBook& book) {
    while (ReadBookLine(book) && !book.lineBuffer.Empty())
        if (IsHeadingFor(book.lineBuffer, key)) return true;
    return false;
}

// The topic lines after a heading just read, up to the end mark.
void ReadTopicLines(LineBook& book) {
    book.lines[0] = PString();
    // A topic cut at its 110th line or at the file's end counts as if its end mark
    // followed the last line shown, so the scroll bar and the step limit agree with it.
    int i = 1;
    while (i <= kTopicLines && ReadBookLine(book) && !IsEndMark(book.lineBuffer))
        book.lines[i++] = book.lineBuffer;
    book.lineCount = static_cast<uint8_t>(i);
    for (; i <= kTopicLines; ++i)
        book.lines[i] = PString();
}

} // namespace

uint8_t FindLine(const PString& fileName, const PString& key, LineBook& book) {
    if (key.Empty() || !OpenBookFile(fileName, book)) return 0;
    bool found = SeekHeading(key, book);
    dos::CloseTextFile(book.file);
    return found ? 1 : 0;
}

int32_t CountLines(const PString& fileName, LineBook& book) {
    if (!OpenBookFile(fileName, book)) return -1;
    int32_t count = 0;
    while (ReadBookLine(book) && !book.lineBuffer.Empty())
        ++count;
    dos::CloseTextFile(book.file);
    return count;
}

PString GetLine(const PString& fileName, int32_t index, LineBook& book) {
    PString result("-1");
    if (index < 0 || !OpenBookFile(fileName, book)) return result;
    for (int32_t number = 0; ReadBookLine(book) && !book.lineBuffer.Empty(); ++number) {
        if (number == index) {
            result = book.lineBuffer;
            break;
        }
    }
    dos::CloseTextFile(book.file);
    return result;
}

PString ReadTopic(const PString& fileName, const PString& key, LineBook& book) {
    if (FindLine(fileName, key, book) == 0 || !OpenBookFile(fileName, book)) return PString();
    bool found = SeekHeading(key, book);
    if (found) ReadTopicLines(book);
    dos::CloseTextFile(book.file);
    return found ? key : PString();
}

int ReadTopicHeadings(const PString& fileName, TopicHeading* out, int max, LineBook& book) {
    if (!OpenBookFile(fileName, book)) return -1;
    int count = 0;
    bool atHeading = true;
    // FNV-1a over the topic's lines, so that the keys of one topic share a value.
    uint32_t hash = 0;
    for (int32_t line = 0; ReadBookLine(book) && !book.lineBuffer.Empty(); ++line) {
        if (atHeading) {
            if (count < max) out[count] = {book.lineBuffer, line, 0};
            hash = 2166136261u;
            atHeading = false;
        } else if (IsEndMark(book.lineBuffer)) {
            if (count < max) out[count++].topic = hash;
            atHeading = true;
        } else {
            for (int i = 1; i <= book.lineBuffer.length; ++i)
                hash = (hash ^ book.lineBuffer.At(i)) * 16777619u;
            hash = (hash ^ '\n') * 16777619u;
        }
    }
    // A last topic without its end mark still counts.
    if (!atHeading && count < max) out[count++].topic = hash;
    dos::CloseTextFile(book.file);
    return count;
}

PString ReadTopicAt(const PString& fileName, int32_t line, LineBook& book) {
    if (line < 0 || !OpenBookFile(fileName, book)) return PString();
    // Headings stand first and after end marks; a text line is not one.
    bool atHeading = true, found = false;
    for (int32_t number = 0; ReadBookLine(book) && !book.lineBuffer.Empty(); ++number) {
        if (number == line) {
            found = atHeading;
            break;
        }
        atHeading = IsEndMark(book.lineBuffer);
    }
    PString heading;
    if (found) {
        heading = book.lineBuffer;
        ReadTopicLines(book);
    }
    dos::CloseTextFile(book.file);
    return heading;
}
