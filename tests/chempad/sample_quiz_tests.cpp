// The sample "CH-TEST.PTC": its exact bytes, and that it never replaces a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "chempad/quizzes/sample_quiz.h"
#include "tests/support/sample_questions.h"

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SampleTestFile : public testing::Test {
  protected:
    void SetUp() override {
        path = testing::TempDir() + "CH-TEST_" + std::to_string(getpid()) + ".PTC";
        std::remove(path.c_str());
    }
    void TearDown() override { std::remove(path.c_str()); }

    dos::WriteFailure Write() { return WriteSampleTest(PString(path)); }

    std::string path;
};

TEST_F(SampleTestFile, HoldsTheFourteenLinesByteForByte) {
    ASSERT_EQ(Write(), dos::WriteFailure::kNone);
    // "ą" is byte 134 in Mazovia.
    std::string expected = "Zwi\x86zki" + std::string(48, ' ') + "Co to jest:\r\n";
    for (const auto& question : kSampleTestQuestions) {
        const std::string name = question.first;
        expected += name + std::string(44 - name.size(), ' ') + question.second + "\r\n";
    }
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(SampleTestFile, HeaderAndQuestionLinesKeepTheirColumns) {
    ASSERT_EQ(Write(), dos::WriteFailure::kNone);
    std::vector<std::string> lines;
    std::stringstream in(ReadBytes(path));
    for (std::string line; std::getline(in, line);) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[0].size(), 66u);
    EXPECT_EQ(lines[0].substr(55), "Co to jest:");
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_GT(lines[i].size(), 44u) << i;
        EXPECT_NE(lines[i][0], ' ') << i;
        EXPECT_NE(lines[i][44], ' ') << i;
    }
    // The potassium halide of line 12 is named and written alike.
    EXPECT_EQ(lines[12], "Bromek potasu" + std::string(31, ' ') + "KBr");
}

TEST_F(SampleTestFile, AnExistingFileIsLeftUntouched) {
    {
        std::ofstream out(path, std::ios::binary);
        out << "Moj test\r\nPytanie";
    }
    EXPECT_EQ(Write(), dos::WriteFailure::kExists);
    EXPECT_EQ(ReadBytes(path), "Moj test\r\nPytanie");
}

TEST_F(SampleTestFile, NothingIsWrittenWithoutAUsableName) {
    EXPECT_EQ(WriteSampleTest(PString()), dos::WriteFailure::kBadName);
    const std::string missingFolder =
        testing::TempDir() + "no_such_folder_" + std::to_string(getpid()) + "/CH-TEST.PTC";
    EXPECT_EQ(WriteSampleTest(PString(missingFolder)), dos::WriteFailure::kOther);
}

} // namespace
