// Both programs appending to one new results log at once: one header, every line whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_folder.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 200;

struct Program {
    const char* path;
    const char* test;
    // The keys from the start to the end of the test: its first box, ten wrong answers, the
    // result box.
    const char* script;
    const char* topic;
};

std::string TenAnswers(const char* prefix, const char* answer, const char* suffix) {
    std::string keys = prefix;
    for (int i = 0; i < 10; ++i)
        keys += std::string("type ") + answer + "\nkey Enter\n";
    return keys + suffix;
}

pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& env, const fs::path& folder) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("TUTOR_", 0) != 0) environment.push_back(*e);
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int error =
        posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? pid : -1;
}

TEST(SharedResultsLog, TwoHundredRunsOfBothProgramsWriteOneHeaderAndWholeLines) {
    const fs::path dir = OwnTestFolder("shared_log");
    const fs::path log = dir / "wyniki.csv";
    const fs::path mathpadScript = dir / "mathpad.txt";
    const fs::path chempadScript = dir / "chempad.txt";
    std::ofstream(mathpadScript) << TenAnswers("key Enter\n", "x", "key Enter\n");
    std::ofstream(chempadScript) << TenAnswers("key Enter\n", "Xy", "key Enter\n");
    // chempad's data files, in a run folder of this test's own.
    const fs::path chemRun = dir / "chempad-run";
    fs::create_directories(chemRun);
    fs::copy(fs::path(CHEMPAD_RUN_DIR) / "DATA", chemRun / "DATA", fs::copy_options::recursive);
    fs::copy(fs::path(CHEMPAD_RUN_DIR) / "CH-INFO.PTC", chemRun / "CH-INFO.PTC");
    // With its test file in place chempad starts without a box to close.
    std::ofstream(chemRun / "CH-TEST.PTC", std::ios::binary) << "Nasz test\r\nH2O\r\n";

    std::vector<pid_t> runs;
    for (int i = 0; i < kRuns; ++i) {
        const bool chem = i % 2 == 1;
        const std::vector<std::string> args = {"--headless",
                                               "--clock",
                                               "2024-03-15 10:30:00.00",
                                               "--test",
                                               chem ? "symbole" : "wzory",
                                               "--script",
                                               chem ? chempadScript.string()
                                                    : mathpadScript.string()};
        const std::vector<std::string> env = {"TUTOR_RESULTS_FILE=" + log.string(),
                                              "TUTOR_PUPIL=Uczeń " + std::to_string(i) + ";1a"};
        const pid_t pid =
            Spawn(chem ? CHEMPAD_PATH : MATHPAD_PATH, args, env, chem ? chemRun : dir);
        ASSERT_GT(pid, 0) << "run " << i;
        runs.push_back(pid);
    }
    for (pid_t pid : runs) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // The script used up ends a headless run with 3.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << status;
    }

    std::ifstream in(log, std::ios::binary);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "data i godzina,program,test,pytania,poprawne odpowiedzi,punkty,ocena,"
                    "ocena słownie,tryb nauczyciela,uczeń,klasa\r");
    const std::regex whole("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d,"
                           "(mathpad,Test - WZORY|chempad,Symbole pierwiastków),"
                           "10,0,0,2,Niedostateczny \\(2\\)!!,nie,Uczeń (\\d+),1a\r");
    std::map<int, int> seen;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, whole)) << "line " << lines << ": " << line;
        const int run = std::stoi(match[2]);
        EXPECT_EQ(match[1].str().rfind(run % 2 ? "chempad" : "mathpad", 0), 0u) << line;
        ++seen[run];
    }
    EXPECT_EQ(lines, kRuns);
    for (int i = 0; i < kRuns; ++i)
        EXPECT_EQ(seen[i], 1) << "run " << i;
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

} // namespace
