#pragma once

// The cipher of the credential store. A blob is the Base64 text of
//
//     version (1 byte) | IV (16) | AES-256-CBC ciphertext | HMAC-SHA256 over all that comes before (32)
//
// with both keys from one PBKDF2 derivation. A blob that fails any check decrypts to nothing.

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Core::PlatformCryptoUtility {

/// Nothing for an empty text, empty key material, or a salt of fewer than 8 bytes.
std::optional<std::string> Encrypt(std::string_view plaintext, std::string_view keyMaterial, std::string_view salt);
std::optional<std::string> Decrypt(std::string_view blob, std::string_view keyMaterial, std::string_view salt);

} // namespace Platform::Core::PlatformCryptoUtility
