#include "tests/support/code_page_text.h"

#include <gtest/gtest.h>
#include <iconv.h>

std::string InCodePage(const char* page, const std::string& utf8) {
    iconv_t cd = iconv_open(page, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << page;
    std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
    char* from = in.data();
    char* to = out.data();
    size_t left = in.size(), room = out.size();
    EXPECT_NE(iconv(cd, &from, &left, &to, &room), static_cast<size_t>(-1)) << page;
    iconv_close(cd);
    out.resize(out.size() - room);
    return out;
}
