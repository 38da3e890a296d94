// The whole-file writer with each of its system calls failing in turn (the test program links
// stand-ins for them): the old file stays whole, no temporary file is left, and the failure
// reads as the warning it should.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "chempad/shell/file_warnings.h"
#include "panekit/platform/file_write.h"
#include "panekit/platform/mazovia.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Fault {
    const char* call;
    int error;
    dos::WriteFailure failure;
    const char* reason;
};

const Fault kFaults[] = {
    {"mkostemp", EACCES, dos::WriteFailure::kNoPermission, "Brak prawa zapisu w tym katalogu."},
    {"mkostemp", ENOSPC, dos::WriteFailure::kNoSpace, "Brak miejsca na dysku."},
    {"write", ENOSPC, dos::WriteFailure::kNoSpace, "Brak miejsca na dysku."},
    {"write", EIO, dos::WriteFailure::kOther, "Błąd zapisu na dysku."},
    {"fsync", EIO, dos::WriteFailure::kOther, "Błąd zapisu na dysku."},
    {"fsync", EDQUOT, dos::WriteFailure::kNoSpace, "Brak miejsca na dysku."},
    {"close", EIO, dos::WriteFailure::kOther, "Błąd zapisu na dysku."},
    {"rename", EIO, dos::WriteFailure::kOther, "Błąd zapisu na dysku."},
    {"rename", EROFS, dos::WriteFailure::kNoPermission, "Brak prawa zapisu w tym katalogu."},
};

class WriteFaultsTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("write-faults-" + std::to_string(getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        setenv("FAILING_IO_PATH", dir_.c_str(), 1);
    }
    void TearDown() override {
        Disarm();
        unsetenv("FAILING_IO_PATH");
        fs::remove_all(dir_);
    }
    static void Arm(const Fault& fault) {
        setenv("FAILING_IO_CALL", fault.call, 1);
        setenv("FAILING_IO_ERRNO", std::to_string(fault.error).c_str(), 1);
    }
    static void Disarm() {
        unsetenv("FAILING_IO_CALL");
        unsetenv("FAILING_IO_ERRNO");
    }
    // Writes two lines to name whole, with the given call failing.
    static dos::WriteFailure WriteWith(const Fault& fault, const fs::path& name, bool replace) {
        Arm(fault);
        dos::WholeFile file;
        dos::BeginWholeFile(name.c_str(), file);
        dos::WriteWholeLine("nowy", file);
        dos::WriteWholeLine("plik", file);
        const dos::WriteFailure failure = dos::FinishWholeFile(replace, file);
        Disarm();
        return failure;
    }
    fs::path dir_;
};

std::string Reason(dos::WriteFailure failure) {
    const PString message = NotWrittenMessage(PString("Ch-Menu.MEN"), failure);
    return mazovia::ToUtf8(message.View());
}

TEST_F(WriteFaultsTest, AReplacementThatFailsLeavesTheOldFileWholeAndNoTemporaryFile) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(std::string(fault.call) + " errno " + std::to_string(fault.error));
        const fs::path name = dir_ / "Ch-Menu.MEN";
        std::ofstream(name, std::ios::binary) << "stary plik\r\n";
        EXPECT_EQ(WriteWith(fault, name, true), fault.failure);
        EXPECT_EQ(ReadAll(name), "stary plik\r\n");
        EXPECT_EQ(NamesIn(dir_), std::vector<std::string>{"Ch-Menu.MEN"});
        const std::string message = Reason(fault.failure);
        EXPECT_NE(message.find("Nie mogę zapisać pliku: Ch-Menu.MEN"), std::string::npos);
        EXPECT_NE(message.find(fault.reason), std::string::npos) << message;
    }
}

TEST_F(WriteFaultsTest, ANewFileThatFailsLeavesNothing) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(std::string(fault.call) + " errno " + std::to_string(fault.error));
        EXPECT_EQ(WriteWith(fault, dir_ / "CH-TEST.PTC", false), fault.failure);
        EXPECT_TRUE(NamesIn(dir_).empty());
    }
}

// The stand-ins pass every call through when they are not armed.
TEST_F(WriteFaultsTest, UnarmedTheFileIsWritten) {
    const fs::path name = dir_ / "Ch-Menu.MEN";
    std::ofstream(name, std::ios::binary) << "stary plik\r\n";
    EXPECT_EQ(WriteWith({"none", 0, dos::WriteFailure::kNone, ""}, name, true),
              dos::WriteFailure::kNone);
    EXPECT_EQ(ReadAll(name), "nowy\r\nplik\r\n");
    EXPECT_EQ(NamesIn(dir_), std::vector<std::string>{"Ch-Menu.MEN"});
}

} // namespace
