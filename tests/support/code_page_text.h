// Teachers' files as other editors save them: UTF-8 text in another code page, for tests.
#pragma once

#include <string>

// The bytes of UTF-8 text in a code page the C library converts to ("CP1250", "ISO-8859-2").
std::string InCodePage(const char* page, const std::string& utf8);
