// "CH-INFO.PTC": the topic search and reading, the search box's ranks over the file's
// headings, and the topic window showing what was read.
// Input: one byte of mode and key length, the key, then the file's bytes.
#include <string>

#include "chempad/elements/line_book.h"
#include "chempad/elements/topic_file.h"
#include "chempad/elements/topic_window.h"
#include "chempad/shell/topic_search.h"
#include "fuzz/fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StartFuzzSession(true);
    if (size == 0) return 0;
    const TopicMode mode = static_cast<TopicMode>(data[0] & 7);
    const size_t keyLength = std::min<size_t>(data[0] >> 3, size - 1);
    PString key(std::string_view(reinterpret_cast<const char*>(data + 1), keyLength));
    EmptyFuzzFolder();
    WriteFuzzFile("CH-INFO.PTC", data + 1 + keyLength, size - 1 - keyLength);
    StartFuzzInput();

    const PString file = "CH-INFO.PTC"_mz;
    FindLine(file, key, Book);
    const int32_t count = CountLines(file, Book);
    for (int32_t index : {-1, 0, 1, count - 1, count, count + 1})
        GetLine(file, index, Book);
    ReadTopic(file, key, Book);
    static SearchIndex index;
    if (LoadSearchIndex(file, index, Book)) {
        for (int32_t line : {-1, 0, 1, count - 1, count})
            ReadTopicAt(file, line, Book);
        for (int i = 0; i < index.count && i < 4; ++i)
            ReadTopicAt(file, index.keys[i].line, Book);
        static FormulaMass mass;
        AnswerSearch(key, index, mass);
    }
    // Scroll to the end and back, look at the picture, close.
    QueueFuzzInput("key Down\nkey Down\nkey Down\nkey Up\nkey O\nkey Enter\nkey Esc\n");
    ShowTopic(99, 99, mode, file, key, Book);
    return 0;
}
