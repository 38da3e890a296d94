// The browser's teacher password hashes: PBKDF2-SHA256 through the page's WebCrypto, since the
// browser has no crypt(3). A hash reads "$pbkdf2-sha256$ITERATIONS$SALT$KEY", salt and key in
// base64 without padding; tools/web_teacher_password.py writes them.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "panekit/platform/password_hash.h"

namespace dos {

namespace {

constexpr std::string_view kPrefix = "$pbkdf2-sha256$";
// Fewer rounds than this make a public hash too cheap to guess against.
constexpr long kFewestIterations = 100000;
// What the program hashes its own (shipped) password with for a check.
constexpr int kOwnIterations = 100000;

bool Base64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

bool Base64Field(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!Base64Char(c)) return false;
    return true;
}

} // namespace

// The JavaScript below keeps its own layout: the formatter would rewrite it as C++.
// clang-format off
// 1 when deriving the key from the password with the hash's salt and rounds gives its key;
// 0 when it does not, or when the page has no WebCrypto (a page not served over HTTPS).
EM_ASYNC_JS(int, WebPasswordMatches, (const char* password, const char* hash), {
    try {
        const parts = UTF8ToString(hash).split("$");
        const iterations = parseInt(parts[2], 10);
        const unb64 = function (s) {
            return Uint8Array.from(atob(s), function (c) { return c.charCodeAt(0); });
        };
        const salt = unb64(parts[3]);
        const want = unb64(parts[4]);
        const key = await crypto.subtle.importKey(
            "raw", new TextEncoder().encode(UTF8ToString(password)), "PBKDF2", false,
            ["deriveBits"]);
        const bits = new Uint8Array(await crypto.subtle.deriveBits(
            {name: "PBKDF2", hash: "SHA-256", salt: salt, iterations: iterations}, key,
            want.length * 8));
        let differ = bits.length ^ want.length;
        for (let i = 0; i < bits.length && i < want.length; ++i) differ |= bits[i] ^ want[i];
        return differ === 0 ? 1 : 0;
    } catch (e) {
        return 0;
    }
});

// A hash of the password with a fresh salt into out (capacity bytes); 0 when it cannot be made.
EM_ASYNC_JS(int, WebHashPassword, (const char* password, int iterations, char* out, int capacity), {
    try {
        const salt = crypto.getRandomValues(new Uint8Array(16));
        const key = await crypto.subtle.importKey(
            "raw", new TextEncoder().encode(UTF8ToString(password)), "PBKDF2", false,
            ["deriveBits"]);
        const bits = new Uint8Array(await crypto.subtle.deriveBits(
            {name: "PBKDF2", hash: "SHA-256", salt: salt, iterations: iterations}, key, 256));
        const b64 = function (bytes) {
            return btoa(String.fromCharCode.apply(null, bytes)).replace(/=+$/, "");
        };
        const text = "$pbkdf2-sha256$" + iterations + "$" + b64(salt) + "$" + b64(bits);
        if (lengthBytesUTF8(text) + 1 > capacity) return 0;
        stringToUTF8(text, out, capacity);
        return 1;
    } catch (e) {
        return 0;
    }
});

// clang-format on

bool HashPassword(std::string_view password, PasswordHash& out) {
    out = PasswordHash{};
    if (password.find('\0') != std::string_view::npos) return false;
    std::string clear(password);
    const bool made = WebHashPassword(clear.c_str(), kOwnIterations, out.text, sizeof out.text);
    std::memset(clear.data(), 0, clear.size());
    return made && UsablePasswordHash(out.text);
}

bool PasswordMatches(std::string_view password, const PasswordHash& hash) {
    if (!UsablePasswordHash(hash.text) || password.find('\0') != std::string_view::npos)
        return false;
    std::string clear(password);
    const bool right = WebPasswordMatches(clear.c_str(), hash.text) == 1;
    std::memset(clear.data(), 0, clear.size());
    return right;
}

bool UsablePasswordHash(std::string_view text) {
    if (text.substr(0, kPrefix.size()) != kPrefix || text.size() >= kPasswordHashCapacity)
        return false;
    text.remove_prefix(kPrefix.size());
    const size_t first = text.find('$');
    const size_t second = first == std::string_view::npos ? first : text.find('$', first + 1);
    if (second == std::string_view::npos || text.find('$', second + 1) != std::string_view::npos)
        return false;
    const std::string rounds(text.substr(0, first));
    char* end = nullptr;
    const long iterations = std::strtol(rounds.c_str(), &end, 10);
    return !rounds.empty() && *end == '\0' && iterations >= kFewestIterations &&
           Base64Field(text.substr(first + 1, second - first - 1)) &&
           Base64Field(text.substr(second + 1));
}

} // namespace dos
