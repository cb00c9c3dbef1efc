#include "core/services/auth/SecureAuthStorage.h"

#include "core/services/PlatformLogger.h"
#include "core/services/auth/PlatformCryptoUtility.h"
#include "engine/os/Crypto.h"
#include "engine/os/Device.h"
#include "engine/os/Preferences.h"
#include "engine/os/Settings.h"
#include "engine/scene/Application.h"

namespace Platform::Core::SecureAuthStorage {
namespace {

constexpr std::string_view InstallSaltFileName = ".qzx_install.salt";
constexpr std::string_view LegacyRememberMeKey = "RememberMe";
constexpr std::string_view LegacySavedUsernameKey = "SavedUsername";
constexpr std::string_view LegacySavedPasswordKey = "SavedPassword";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t SaltSize = 32;
constexpr std::size_t PepperSize = 8;

// Changing a shipped value signs every player out.
constexpr std::pair<std::string_view, std::string_view> ShippedPeppers[] = {
    {"PepperA", "q3Vd8LkR0xE="}, {"PepperB", "Zp9hT2wuYc4="}, {"PepperC", "7GmBsJ1nXoQ="}};

void Warn(const std::string& message) { PlatformLogger::LogWarning("SecureAuthStorage", message); }

bool IsEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

std::string BuildKeyMaterial() {
    std::string material;
    for (const auto& [name, shipped] : ShippedPeppers) {
        auto pepper = Crypto::FromBase64(Settings::Root()["credentialStore"][name].AsString(shipped));
        if (!pepper || pepper->size() != PepperSize) {
            Warn("The setting " + std::string(name) + " is not the Base64 text of 8 bytes; using the shipped value.");
            pepper = Crypto::FromBase64(shipped);
        }
        material += *pepper;
    }
    return material + Device::Identifier() + "|" + Application::Identifier();
}

std::string ReadOrMakeSalt(const Files::Path& file) {
    if (Files::Exists(file)) {
        const Result<std::string> stored = Files::Read(file);
        if (stored && stored->size() == SaltSize) return *stored;
        if (!stored) Warn("Failed to read install salt: " + stored.Error());
    }
    const std::string salt = Crypto::RandomBytes(SaltSize);
    if (const Result<> written = Files::Write(file, salt); !written) {
        Warn("Failed to persist install salt: " + written.Error());
    }
    return salt;
}

struct Installation {
    Files::Path folder;
    std::string keyMaterial;
    std::string salt;
};

const Installation& CurrentInstallation() {
    static Installation cached;
    if (const Files::Path folder = Files::PrivateFolder(); folder != cached.folder) {
        cached = {folder, BuildKeyMaterial(), ReadOrMakeSalt(folder / InstallSaltFileName)};
    }
    return cached;
}

std::string NormalizeKey(std::string_view environment) {
    return environment.empty() ? "default" : ToLower(Trim(environment));
}

Files::Path FileOf(std::string_view environment) {
    return Files::PrivateFolder() / (".qzx_auth_" + NormalizeKey(environment) + ".dat");
}

std::optional<EncryptedAuthPayload> ReadPayload(std::string_view environment) {
    if (!Files::Exists(FileOf(environment))) return std::nullopt;
    const Result<std::string> content = Files::Read(FileOf(environment));
    if (!content) {
        Warn("Failed to read auth file: " + content.Error());
        return std::nullopt;
    }
    const std::string blob = content->substr(content->starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
    const Installation& installation = CurrentInstallation();
    const auto text = PlatformCryptoUtility::Decrypt(blob, installation.keyMaterial, installation.salt);
    if (IsEmpty(text)) {
        Warn("Auth store failed integrity verification or key mismatch; resetting.");
        ClearAll(environment);
        return std::nullopt;
    }
    const auto payload = ParseRecord<std::optional<EncryptedAuthPayload>>(*text);
    if (!payload) Warn("Failed to parse decrypted auth payload: " + payload.Error());
    return payload.ValueOr(std::nullopt);
}

void Save(std::string_view environment, const EncryptedAuthPayload& payload) {
    if (IsEmpty(payload.refreshToken) && !payload.rememberMe && IsEmpty(payload.savedUsername) &&
        IsEmpty(payload.savedPassword)) {
        ClearAll(environment);
        return;
    }
    const Installation& installation = CurrentInstallation();
    std::string text = Json(payload).Dump();
    const auto blob = PlatformCryptoUtility::Encrypt(text, installation.keyMaterial, installation.salt);
    Crypto::Wipe(text);
    if (!blob) return;
    if (const Result<> written = Files::Write(FileOf(environment), std::string(ByteOrderMark) + *blob); !written) {
        Warn("Failed to write auth file: " + written.Error());
    }
}

void SaveChanged(std::string_view environment, EncryptedAuthPayload& payload) {
    payload.environment = NormalizeKey(environment);
    payload.updatedAtUtc = FormatDate(Clock::Now(), "yyyy-MM-ddTHH:mm:ss.fffffffZ");
    Save(environment, payload);
}

/// Earlier versions kept the remembered sign-in in the plain preferences. Tells whether any of it was there.
bool MigrateLegacyPreferences(EncryptedAuthPayload& payload) {
    const bool remembered = Preferences::GetInt(LegacyRememberMeKey) == 1;
    if (!remembered && !Preferences::HasKey(LegacySavedUsernameKey) && !Preferences::HasKey(LegacySavedPasswordKey)) {
        return false;
    }
    const std::string username = Preferences::GetString(LegacySavedUsernameKey);
    if (remembered && !payload.rememberMe && !username.empty()) {
        payload.rememberMe = true;
        payload.savedUsername = username;
        payload.savedPassword = Preferences::GetString(LegacySavedPasswordKey);
    }
    for (const auto key : {LegacyRememberMeKey, LegacySavedUsernameKey, LegacySavedPasswordKey}) {
        Preferences::DeleteKey(key);
    }
    Preferences::Save();
    return true;
}

} // namespace

EncryptedAuthPayload Load(std::string_view environment) {
    EncryptedAuthPayload empty;
    empty.environment = NormalizeKey(environment);
    EncryptedAuthPayload payload = ReadPayload(environment).value_or(empty);
    if (MigrateLegacyPreferences(payload)) Save(environment, payload);
    return payload;
}

void SaveRefreshToken(std::string_view environment, std::string_view token, std::string_view cookieName) {
    EncryptedAuthPayload payload = Load(environment);
    payload.refreshToken = token;
    if (!cookieName.empty()) payload.refreshCookieName = cookieName;
    SaveChanged(environment, payload);
}

void SaveRefreshCookieName(std::string_view environment, std::string_view cookieName) {
    if (cookieName.empty()) return;
    EncryptedAuthPayload payload = Load(environment);
    if (payload.refreshCookieName == cookieName) return;
    payload.refreshCookieName = cookieName;
    SaveChanged(environment, payload);
}

void SaveRememberedCredentials(std::string_view environment, bool rememberMe, std::string_view username,
                               std::string_view password) {
    EncryptedAuthPayload payload = Load(environment);
    payload.rememberMe = rememberMe;
    payload.savedUsername = rememberMe ? username : "";
    payload.savedPassword = rememberMe ? password : "";
    SaveChanged(environment, payload);
}

void ClearRefreshToken(std::string_view environment) {
    EncryptedAuthPayload payload = Load(environment);
    if (IsEmpty(payload.refreshToken) && IsEmpty(payload.refreshCookieName)) return;
    payload.refreshToken.reset();
    payload.refreshCookieName.reset();
    SaveChanged(environment, payload);
}

void ClearSavedPassword(std::string_view environment) {
    EncryptedAuthPayload payload = Load(environment);
    payload.savedPassword = "";
    SaveChanged(environment, payload);
}

void ClearAll(std::string_view environment) {
    if (const Result<> removed = Files::Remove(FileOf(environment)); !removed) {
        Warn("Failed to delete auth file: " + removed.Error());
    }
}

} // namespace Platform::Core::SecureAuthStorage
