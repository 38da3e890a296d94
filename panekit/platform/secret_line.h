// Reading a secret (a password) from the terminal without showing it.
#pragma once

#include <string>

namespace dos {

// Writes the prompt to stderr and reads one line from stdin; on a terminal the typing is not
// echoed. The line's end is not kept. False at the end of input or for a line over 1024 bytes.
bool ReadSecretLine(const char* prompt, std::string& out);

} // namespace dos
