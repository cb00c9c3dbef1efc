#pragma once

// Thin calls to the system's cryptography. Bytes travel in std::string, as they do for files and HTTP bodies.

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Crypto {

/// From the secure random source.
std::string RandomBytes(std::size_t length);

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
std::string Pbkdf2Sha256(std::string_view password, std::string_view salt, int iterations, std::size_t length);

/// AES-256 in CBC mode with PKCS#7 padding. Nothing for a key that is not 32 bytes, an IV that is not 16, or bad
/// padding.
std::optional<std::string> EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain);
std::optional<std::string> DecryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view cipher);

/// Takes the same time wherever two texts of one length differ.
bool FixedTimeEquals(std::string_view left, std::string_view right);
/// Overwrites a secret with zeros in a way that the optimizer keeps.
void Wipe(std::string& secret);

/// The standard alphabet with padding. Reading skips blanks.
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);
/// Lower-case digits.
std::string ToHex(std::string_view bytes);

} // namespace Engine::Crypto
