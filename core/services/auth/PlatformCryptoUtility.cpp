#include "core/services/auth/PlatformCryptoUtility.h"

#include "engine/os/Crypto.h"

namespace Platform::Core::PlatformCryptoUtility {
namespace {

namespace Crypto = Engine::Crypto;

constexpr char FormatVersion = 1;
constexpr std::size_t IvSizeBytes = 16;
constexpr std::size_t KeySizeBytes = 32;
constexpr std::size_t MacSizeBytes = 32;
constexpr std::size_t ShortestSalt = 8;
constexpr std::size_t HeaderSize = 1 + IvSizeBytes;
constexpr int Pbkdf2Iterations = 10000;

/// Overwritten with zeros when it goes.
struct Keys {
    ~Keys() { Crypto::Wipe(bytes); }
    std::string_view Cipher() const { return std::string_view(bytes).substr(0, KeySizeBytes); }
    std::string_view Mac() const { return std::string_view(bytes).substr(KeySizeBytes); }
    std::string bytes;
};

Keys DeriveKeys(std::string_view keyMaterial, std::string_view salt) {
    return {Crypto::Pbkdf2Sha256(keyMaterial, salt, Pbkdf2Iterations, 2 * KeySizeBytes)};
}

bool CanDerive(std::string_view keyMaterial, std::string_view salt) {
    return !keyMaterial.empty() && salt.size() >= ShortestSalt;
}

} // namespace

std::optional<std::string> Encrypt(std::string_view plaintext, std::string_view keyMaterial, std::string_view salt) {
    if (plaintext.empty() || !CanDerive(keyMaterial, salt)) return std::nullopt;
    const Keys keys = DeriveKeys(keyMaterial, salt);
    const std::string iv = Crypto::RandomBytes(IvSizeBytes);
    const auto ciphertext = Crypto::EncryptAes256Cbc(keys.Cipher(), iv, plaintext);
    if (!ciphertext) return std::nullopt;
    const std::string body = FormatVersion + iv + *ciphertext;
    return Crypto::ToBase64(body + Crypto::HmacSha256(keys.Mac(), body));
}

std::optional<std::string> Decrypt(std::string_view blob, std::string_view keyMaterial, std::string_view salt) {
    const std::string bytes = Crypto::FromBase64(blob).value_or("");
    if (bytes.size() <= HeaderSize + MacSizeBytes || bytes.front() != FormatVersion) return std::nullopt;
    if (!CanDerive(keyMaterial, salt)) return std::nullopt;
    const Keys keys = DeriveKeys(keyMaterial, salt);
    const std::string body = bytes.substr(0, bytes.size() - MacSizeBytes);
    if (!Crypto::FixedTimeEquals(Crypto::HmacSha256(keys.Mac(), body), bytes.substr(body.size()))) return std::nullopt;
    return Crypto::DecryptAes256Cbc(keys.Cipher(), body.substr(1, IvSizeBytes), body.substr(HeaderSize));
}

} // namespace Platform::Core::PlatformCryptoUtility
