// The atomic-weight table generator, run as a maintainer runs it: on element data of our own
// and, where Kalzium's data are installed, on them against the committed table.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const kKalziumElements = "/usr/share/libkdeedu/data/elements.xml";

int RunTool(const fs::path& xml, const fs::path& out) {
    const std::string command = std::string("'") + MAKE_ATOMIC_WEIGHTS_PATH + "' '" + xml.string() +
                                "' '" + out.string() + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Atoms 0..last in the data's own form; element 5 gets `boronMass`.
std::string ElementData(int last, const std::string& boronMass) {
    std::string xml = "<list>\n";
    for (int n = 0; n <= last; ++n) {
        const std::string mass = n == 5 ? boronMass : std::to_string(n) + ".25";
        xml += "  <atom id=\"E" + std::to_string(n) +
               "\">\n"
               "    <scalar dataType=\"xsd:Integer\" dictRef=\"bo:atomicNumber\">" +
               std::to_string(n) +
               "</scalar>\n"
               "    <label dictRef=\"bo:symbol\" value=\"E" +
               std::to_string(n) +
               "\" />\n"
               "    <scalar dataType=\"xsd:float\" dictRef=\"bo:mass\" units=\"units:atmass\" "
               "errorValue=\"7\">" +
               mass + "</scalar>\n  </atom>\n";
    }
    // An element past the table's last, without a mass, as the newest ones come.
    xml += "  <atom id=\"Ts\">\n    <scalar dictRef=\"bo:atomicNumber\">117</scalar>\n  </atom>\n";
    return xml + "</list>\n";
}

class AtomicWeightsTool : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) /
              ("atomic_weights_" + std::to_string(getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
    fs::path dir;
};

TEST_F(AtomicWeightsTool, WritesEveryElementAsAnExactScaledDecimal) {
    std::ofstream(dir / "elements.xml") << ElementData(110, "10.811");
    ASSERT_EQ(RunTool(dir / "elements.xml", dir / "out.cpp"), 0);
    const std::string out = Read(dir / "out.cpp");
    EXPECT_NE(out.find("    {1, \"E1\", 125000000LL, 2},\n"), std::string::npos) << out;
    EXPECT_NE(out.find("    {5, \"E5\", 1081100000LL, 3},\n"), std::string::npos) << out;
    EXPECT_NE(out.find("    {110, \"E110\", 11025000000LL, 2},\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("\"E0\""), std::string::npos) << "the dummy element 0 is left out";
    EXPECT_FALSE(fs::exists(dir / "out.cpp.tmp"));
}

TEST_F(AtomicWeightsTool, RefusesMassesItCannotKeepExactlyAndMissingElements) {
    for (const std::string& mass : {std::string("1.0e1"), std::string("[10]"),
                                    std::string("10.123456789"), std::string("")}) {
        std::ofstream(dir / "elements.xml") << ElementData(110, mass);
        EXPECT_NE(RunTool(dir / "elements.xml", dir / "out.cpp"), 0) << mass;
        EXPECT_FALSE(fs::exists(dir / "out.cpp")) << mass;
    }
    std::ofstream(dir / "elements.xml") << ElementData(109, "10.811");
    EXPECT_NE(RunTool(dir / "elements.xml", dir / "out.cpp"), 0) << "element 110 missing";
    EXPECT_FALSE(fs::exists(dir / "out.cpp"));
}

TEST_F(AtomicWeightsTool, TheCommittedTableIsTheOneKalziumsDataGive) {
    if (!fs::exists(kKalziumElements)) GTEST_SKIP() << "kalzium-data is not installed";
    ASSERT_EQ(RunTool(kKalziumElements, dir / "out.cpp"), 0);
    EXPECT_EQ(Read(dir / "out.cpp"), Read(COMMITTED_TABLE));
}

} // namespace
