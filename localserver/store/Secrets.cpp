/*
 * Makes random tokens and digests as lowercase hex, and hashes secrets so that they can be checked
 * without being kept. A stored hash begins with its own salt, which `secretMatches` cuts off to
 * repeat the computation and compare the results.
 */
#include "localserver/store/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <span>
#include <stdexcept>

namespace localserver {
namespace {

constexpr std::size_t kTokenBytes = 16;
// Not recorded in the hashes, so changing it makes all stored ones stop matching.
constexpr int kStretchRounds = 10000;

std::string hex(std::span<const unsigned char> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        // High half first: 0x3F gives "3f".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string saltedHash(const std::string& secret, const std::string& salt) {
    std::array<unsigned char, 32> digest{};
    if (!PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                           kStretchRounds, EVP_sha256(), digest.size(), digest.data()))
        throw std::runtime_error("cannot hash a secret");
    // 32 salt characters and 64 digest characters make 96. The salt goes in as hex text, not as
    // raw bytes.
    return salt + hex(digest);
}

}  // namespace

std::string randomToken() {
    std::array<unsigned char, kTokenBytes> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("no source of random bytes");
    return hex(bytes);
}

std::string md5Hex(const std::string& text) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return hex(digest);
}

std::string hashSecret(const std::string& secret) {
    // A fresh salt each time gives the same secret different hashes, so compare only through
    // `secretMatches`.
    return saltedHash(secret, randomToken());
}

bool secretMatches(const std::string& secret, const std::string& hash) {
    const std::string expected = saltedHash(secret, hash.substr(0, 2 * kTokenBytes));
    // Sizes are compared first because CRYPTO_memcmp reads the full length of both. Its time does
    // not depend on where they differ.
    return expected.size() == hash.size() && CRYPTO_memcmp(expected.data(), hash.data(), hash.size()) == 0;
}

}  // namespace localserver
