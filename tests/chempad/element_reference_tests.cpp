// The shell and element tables against an independent source: Debian's element data
// (Kalzium's Blue Obelisk electron configurations and masses), element by element.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "chempad/elements/element_table.h"
#include "chempad/elements/shell_table.h"
#include "panekit/platform/mazovia.h"

namespace {

struct ReferenceElement {
    std::string symbol;
    double mass = 0;
    std::string configuration; // e.g. "[Ar] 3d5 4s1"
};

// The value of the first `dictRef="bo:NAME"` item of an atom: its `value` attribute for a
// label, its text otherwise.
std::string Field(const std::string& atom, const std::string& name) {
    const std::size_t at = atom.find("dictRef=\"bo:" + name + "\"");
    if (at == std::string::npos) return "";
    const std::size_t close = atom.find('>', at);
    const std::size_t value = atom.find("value=\"", at);
    if (value != std::string::npos && value < close) {
        const std::size_t start = value + 7;
        return atom.substr(start, atom.find('"', start) - start);
    }
    return atom.substr(close + 1, atom.find('<', close) - close - 1);
}

// Atomic number -> reference entry; empty when the file cannot be read.
std::map<int, ReferenceElement> ReadReference(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    std::map<int, ReferenceElement> elements;
    for (std::size_t at = text.find("<atom"); at != std::string::npos;
         at = text.find("<atom", at + 1)) {
        const std::string atom = text.substr(at, text.find("</atom>", at) - at);
        const int number = std::atoi(Field(atom, "atomicNumber").c_str());
        if (number <= 0) continue;
        elements[number] = {Field(atom, "symbol"), std::atof(Field(atom, "mass").c_str()),
                            Field(atom, "electronicConfiguration")};
    }
    return elements;
}

// Electrons per shell from a configuration such as "[Xe] 4f14 5d10 6s2": the noble-gas core
// expanded from its own entry, then each subshell added to the shell of its number.
std::vector<int> Shells(const std::map<int, ReferenceElement>& reference, int number) {
    std::vector<int> shells(kShellCount, 0);
    std::istringstream parts(reference.at(number).configuration);
    for (std::string part; parts >> part;) {
        if (part.front() == '[') {
            const std::string core = part.substr(1, part.size() - 2);
            for (const auto& [coreNumber, element] : reference)
                if (element.symbol == core) {
                    const std::vector<int> inner = Shells(reference, coreNumber);
                    for (int k = 0; k < kShellCount; ++k)
                        shells[k] += inner[k];
                }
        } else if (part.size() >= 3 && part[0] >= '1' && part[0] <= '7') {
            shells[part[0] - '1'] += std::atoi(part.c_str() + 2);
        } else {
            ADD_FAILURE() << "element " << number << ": cannot read the subshell " << part;
        }
    }
    while (!shells.empty() && shells.back() == 0)
        shells.pop_back();
    return shells;
}

std::vector<int> TableShells(int number) {
    std::vector<int> shells;
    for (std::string_view count : ShellEntryByNumber(number).counts)
        if (!count.empty()) shells.push_back(std::atoi(std::string(count).c_str()));
    return shells;
}

std::string Written(const std::vector<int>& shells) {
    std::string text;
    for (int count : shells) {
        if (!text.empty()) text += '-';
        text += std::to_string(count);
    }
    return text;
}

class ElementReference : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::ifstream(KALZIUM_ELEMENTS))
            GTEST_SKIP() << KALZIUM_ELEMENTS << " is absent: install Debian's kalzium-data to "
                         << "compare the element tables with it";
        reference = ReadReference(KALZIUM_ELEMENTS);
        ASSERT_GE(reference.size(), static_cast<std::size_t>(kElementCount))
            << "cannot read the elements of " << KALZIUM_ELEMENTS;
    }

    std::map<int, ReferenceElement> reference;
};

TEST_F(ElementReference, ShellsAgreeExceptTheOlderConfigurationsTheTableKeeps) {
    // The table keeps these as older textbooks give them (one electron in another shell).
    const std::map<std::string, std::string> older = {
        {"Cer", "2-8-18-20-8-2"},       {"Pluton", "2-8-18-32-23-9-2"},
        {"Ameryk", "2-8-18-32-24-9-2"}, {"Berkel", "2-8-18-32-26-9-2"},
        {"Lorens", "2-8-18-32-32-9-2"},
    };
    for (int n = 1; n <= kElementCount; ++n) {
        const std::string name = mazovia::ToUtf8(ShellEntryByNumber(n).name.View());
        const std::string table = Written(TableShells(n));
        const std::string expected = Written(Shells(reference, n));
        const auto kept = older.find(name);
        if (kept == older.end()) {
            EXPECT_EQ(table, expected)
                << name << " (" << n << "), reference " << reference[n].configuration;
        } else {
            EXPECT_EQ(table, kept->second) << name << " (" << n << ")";
            EXPECT_NE(table, expected) << name << " (" << n << ") agrees with the reference now; "
                                       << "take it off the list of older configurations";
        }
    }
}

// The table's masses are older values: measured ones lie within 1 % of today's, mass numbers
// of the short-lived elements (in parentheses, and all from 104 on) within 4 % of the
// reference's isotope. A slip in the last digit may pass; a swapped or wrong digit does not.
TEST_F(ElementReference, MassesAgreeWithinTheTablesOlderValues) {
    for (int n = 1; n <= kElementCount; ++n) {
        const std::string name = mazovia::ToUtf8(ElementByNumber(n).name.View());
        std::string text(ElementByNumber(n).mass.View());
        SCOPED_TRACE(name + " (" + std::to_string(n) + "), \"" + text + "\"");
        if (text == "-") {
            EXPECT_GE(n, 104) << "only the newest elements show no mass";
            continue;
        }
        const bool massNumber = text.front() == '(' && text.back() == ')';
        if (massNumber) text = text.substr(1, text.size() - 2);
        std::size_t comma = text.find(',');
        const std::string digits =
            comma == std::string::npos ? text : text.substr(0, comma) + text.substr(comma + 1);
        ASSERT_FALSE(digits.empty());
        ASSERT_EQ(digits.find_first_not_of("0123456789"), std::string::npos)
            << "a mass is digits with one decimal comma, or a mass number in parentheses";
        ASSERT_EQ(massNumber, comma == std::string::npos) << "decimals, or a mass number";
        if (comma != std::string::npos) text[comma] = '.';
        const double mass = std::atof(text.c_str());
        const double allowed = massNumber || n >= 104 ? 0.04 : 0.01;
        EXPECT_LE(std::fabs(mass - reference[n].mass), allowed * reference[n].mass)
            << "reference " << reference[n].mass;
    }
}

} // namespace
