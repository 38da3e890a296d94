#include "panekit/platform/password_hash.h"

#include <crypt.h>

#include <cstring>
#include <string>

namespace dos {

namespace {

// Wiped before it is freed, so neither a password nor its hash outlives the call.
struct CryptScratch {
    crypt_data data{};
    ~CryptScratch() { explicit_bzero(&data, sizeof data); }
};

} // namespace

bool HashPassword(std::string_view password, PasswordHash& out) {
    out = PasswordHash{};
    // NUL ends a password for crypt(3): one holding it would be cut short.
    if (password.find('\0') != std::string_view::npos) return false;
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // The default cost of the method, and random bytes from the system.
    if (!crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting)) return false;
    CryptScratch scratch;
    std::string clear = std::string(password);
    const char* hash = crypt_rn(clear.c_str(), setting, &scratch.data, sizeof scratch.data);
    const bool made = hash && hash[0] == '$' && std::strlen(hash) < sizeof out.text;
    if (made) std::memcpy(out.text, hash, std::strlen(hash) + 1);
    explicit_bzero(clear.data(), clear.size());
    return made;
}

bool PasswordMatches(std::string_view password, const PasswordHash& hash) {
    if (!UsablePasswordHash(hash.text) || password.find('\0') != std::string_view::npos)
        return false;
    CryptScratch scratch;
    std::string clear = std::string(password);
    const char* again = crypt_rn(clear.c_str(), hash.text, &scratch.data, sizeof scratch.data);
    explicit_bzero(clear.data(), clear.size());
    if (!again || again[0] != '$') return false;
    const size_t length = std::strlen(hash.text);
    if (std::strlen(again) != length) return false;
    // Every byte is compared, so the time taken tells nothing of where they differ.
    unsigned char differ = 0;
    for (size_t i = 0; i < length; ++i)
        differ |= static_cast<unsigned char>(again[i] ^ hash.text[i]);
    return differ == 0;
}

bool UsablePasswordHash(std::string_view text) {
    if (text.empty() || text[0] != '$' || text.size() >= kPasswordHashCapacity) return false;
    const std::string hash(text);
    return crypt_checksalt(hash.c_str()) == CRYPT_SALT_OK;
}

} // namespace dos
