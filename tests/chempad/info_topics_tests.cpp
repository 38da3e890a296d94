// Every key the program asks for opens its own topic in the shipped CH-INFO.PTC, read through
// the program's own topic reading: the keys of its own tables and those of the lists the build
// reads besides.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chempad/elements/line_book.h"
#include "chempad/elements/topic_file.h"
#include "chempad/shell/info_keys.h"
#include "panekit/platform/mazovia.h"

namespace {

std::vector<std::string> SplitList(const std::string& list, char separator) {
    std::vector<std::string> parts;
    std::stringstream in(list);
    for (std::string part; std::getline(in, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Keys in Mazovia bytes, each once: the program's own, then those of the UTF-8 key lists.
std::vector<std::string> AllKeys() {
    static InfoKey programKeys[kMaxInfoKeys];
    std::vector<std::string> keys;
    std::set<std::string> seen;
    const int count = GatherInfoKeys(programKeys, kMaxInfoKeys);
    for (int i = 0; i < count; ++i)
        if (seen.insert(std::string(programKeys[i].key->View())).second)
            keys.push_back(std::string(programKeys[i].key->View()));
    for (const std::string& path : SplitList(INFO_KEYS_FILES, '|')) {
        std::ifstream in(path);
        EXPECT_TRUE(in) << path;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#' && seen.insert(mazovia::FromUtf8(line)).second)
                keys.push_back(mazovia::FromUtf8(line));
    }
    return keys;
}

// The lines of the file, without their CR LF.
std::vector<std::string> FileLines() {
    std::ifstream in(INFO_FILE, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(ShippedTopics, EveryKeyOpensTheTextUnderItsOwnHeading) {
    const std::vector<std::string> keys = AllKeys();
    const std::vector<std::string> lines = FileLines();
    ASSERT_GT(keys.size(), 280u);
    const PString file(INFO_FILE);
    for (const std::string& key : keys) {
        SCOPED_TRACE(mazovia::ToUtf8(key));
        ASSERT_EQ(ReadTopic(file, PString(key), Book).View(), key);
        std::size_t heading = 0;
        while (heading < lines.size() && lines[heading] != key)
            ++heading;
        ASSERT_LT(heading, lines.size()) << "no heading line";
        // The topic shown is the one written under this key's heading, line for line.
        int shown = 0;
        for (std::size_t i = heading + 1; i < lines.size() && lines[i].rfind("*END", 0) != 0; ++i) {
            ++shown;
            ASSERT_LE(shown, kTopicLines);
            EXPECT_EQ(Book.lines[shown].View(), lines[i]);
        }
        EXPECT_GT(shown, 5);
        EXPECT_EQ(Book.lineCount, shown + 1);
    }
}

TEST(ShippedTopics, TheTableScreenAsksForEveryElementPeriodGroupAndCategory) {
    static InfoKey keys[kMaxInfoKeys];
    const int count = GatherInfoKeys(keys, kMaxInfoKeys);
    std::map<std::string, int> perTable;
    for (int i = 0; i < count; ++i)
        ++perTable[keys[i].askedBy];
    EXPECT_EQ(perTable["an element cell of the table"], 110);
    EXPECT_EQ(perTable["a period number of the table"], 7);
    EXPECT_EQ(perTable["a group label of the table"], 9);
    EXPECT_EQ(perTable["the legend of the table"], 4);
    // Rubidium and protactinium: the index spells them as the shell table does.
    EXPECT_EQ(perTable["the element index"], 2);
}

// The definitions list and the dictionary ask for some names misspelt; each still opens its
// topic, which also stands under the right spelling, so a pupil who types that name sees it spelt
// right in the heading and the same text below it.
TEST(ShippedTopics, MisspeltListKeysOpenTheTopicOfTheRightSpelling) {
    const struct {
        const char *asked, *right;
    } cases[] = {
        {"Reguła Huda", "Reguła Hunda"},
        {"Reguła Callieteta i Mathiasa", "Reguła Cailleteta i Mathiasa"},
        {"Prawo Faraday`a", "Prawo Faradaya"},
        {"Prawo Faraday`a II", "Prawo Faradaya II"},
        {"Definicja Bronsteda i Lawry`ego", "Definicja Brönsteda i Lowry'ego"},
        {"Prawo Amontona", "Prawo Amontonsa"},
        {"Skład róźnych środowisk", "Skład różnych środowisk"},
    };
    const PString file(INFO_FILE);
    const std::vector<std::string> lines = FileLines();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        const std::string asked = mazovia::FromUtf8(c.asked), right = mazovia::FromUtf8(c.right);
        ASSERT_EQ(ReadTopic(file, PString(asked), Book).View(), asked);
        std::vector<std::string> askedText;
        for (int i = 1; i < Book.lineCount; ++i)
            askedText.emplace_back(Book.lines[i].View());
        ASSERT_EQ(ReadTopic(file, PString(right), Book).View(), right);
        std::vector<std::string> rightText;
        for (int i = 1; i < Book.lineCount; ++i)
            rightText.emplace_back(Book.lines[i].View());
        EXPECT_EQ(askedText, rightText);
        EXPECT_GT(rightText.size(), 5u);
        // Found under its own heading, not as the start of a longer one.
        EXPECT_NE(std::find(lines.begin(), lines.end(), right), lines.end());
    }
}

} // namespace
