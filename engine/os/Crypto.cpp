/*
 * Wraps OpenSSL so that bytes go in as string views and come out as strings. Hashes, key
 * derivation and random bytes throw through `Check` when the library fails, because no input of
 * the caller explains that. The AES and Base64 readers return nothing instead, since there the
 * input itself may be malformed. `In`, `Out` and `Size` convert to the library's pointer and
 * length types.
 */
#include "engine/os/Crypto.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace Engine::Crypto {
namespace {

constexpr std::size_t AesKeySize = 32;
constexpr std::size_t AesBlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    // An empty view may hold a null pointer, which some library calls treat as an argument left
    // out.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

int Size(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Check(bool succeeded, const char* operation) {
    if (!succeeded) throw std::runtime_error(fmt::format("{} is not available.", operation));
}

std::string Digest(const EVP_MD* algorithm, std::string_view bytes) {
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)), '\0');
    Check(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, algorithm, nullptr) == 1, "The digest");
    return digest;
}

std::optional<std::string> Aes256Cbc(bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
    // The library gets bare pointers and reads 32 and 16 bytes from them, whatever the views hold.
    if (key.size() != AesKeySize || iv.size() != AesBlockSize) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes when encrypting: 16 bytes of input become 32, and 15 become 16.
    // `body` and `tail` then tell how much was really written.
    std::string output(input.size() + AesBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv), encrypt) != 1 ||
        EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) != 1 ||
        EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

} // namespace

std::string RandomBytes(std::size_t length) {
    std::string bytes(length, '\0');
    Check(RAND_bytes(Out(bytes), Size(bytes)) == 1, "The secure random source");
    return bytes;
}

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }

std::string Sha256(std::string_view bytes) { return Digest(EVP_sha256(), bytes); }

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string tag(32, '\0');
    Check(HMAC(EVP_sha256(), In(key), Size(key), In(bytes), bytes.size(), Out(tag), nullptr) != nullptr, "HMAC");
    return tag;
}

std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length) {
    std::string key(length, '\0');
    Check(PKCS5_PBKDF2_HMAC(password.data(), Size(password), In(salt), Size(salt), iterations, EVP_sha256(), Size(key),
                            Out(key)) == 1,
          "PBKDF2");
    return key;
}

std::optional<std::string> EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain) {
    return Aes256Cbc(true, key, iv, plain);
}

std::optional<std::string> DecryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view cipher) {
    return Aes256Cbc(false, key, iv, cipher);
}

bool FixedTimeEquals(std::string_view left, std::string_view right) {
    return left.size() == right.size() && CRYPTO_memcmp(In(left), In(right), left.size()) == 0;
}

void Wipe(std::string& secret) { OPENSSL_cleanse(secret.data(), secret.size()); }

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes gives 4 characters: for 4 bytes, (4 + 2) / 3 * 4 = 8. The
    // library also writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), Size(bytes));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    const std::string packed = Join(SplitAny(text), "");
    // The library takes "=" anywhere and counts it as data.
    const std::size_t padding = packed.size() - TrimEnd(packed, "=").size();
    if (packed.size() % 4 != 0 || padding > 2 || packed.find('=') < packed.size() - padding) return std::nullopt;
    // The library decodes "YQ==" to 3 bytes, counting each "=" as zero bits; the padding of 2 is
    // then cut off, which leaves 1. It may also drop foreign characters at the end, as in
    // "YWJj----", so a count below the expected one is refused as well.
    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(packed), Size(packed)) != Size(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    // `In` makes the bytes unsigned, so that each gives exactly two digits, also those above 127.
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

} // namespace Engine::Crypto
