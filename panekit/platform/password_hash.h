// Teacher passwords as salted slow hashes: the system's crypt(3) with yescrypt, as for logins.
#pragma once

#include <string_view>

namespace dos {

// Long enough for any hash crypt(3) writes.
constexpr int kPasswordHashCapacity = 256;

struct PasswordHash {
    char text[kPasswordHashCapacity] = {};
};

// A new hash of the password with a fresh random salt; false when the system cannot make one.
bool HashPassword(std::string_view password, PasswordHash& out);
// Whether the password gives the hash; a hash crypt(3) cannot use matches nothing.
bool PasswordMatches(std::string_view password, const PasswordHash& hash);
// Whether the text is a hash crypt(3) can check passwords against (a known, strong method).
bool UsablePasswordHash(std::string_view text);

} // namespace dos
