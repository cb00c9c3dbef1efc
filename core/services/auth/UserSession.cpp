#include "core/services/auth/UserSession.h"

#include "core/services/PlatformLogger.h"
#include "core/services/api/ApiManager.h"
#include "core/services/auth/SecureAuthStorage.h"
#include "core/services/realtime/PlatformSocketIOManager.h"
#include "engine/os/Crypto.h"

namespace Platform::Core {
namespace {

constexpr std::string_view Tag = "UserSession";
/// The end of the year 9999.
constexpr std::int64_t LatestExpiry = 253'402'300'799;

unsigned generation = 0;

} // namespace

std::string UserSession::GetEnvironmentKey() { return ApiConfigTable::Active().EnvironmentName(); }

unsigned UserSession::Generation() { return generation; }

std::optional<TimePoint> UserSession::ParseJwtExpiryUtc(std::string_view token) {
    const std::vector<std::string> parts = Split(token, ".");
    if (parts.size() < 2) return std::nullopt;
    std::string payload = Replace(Replace(parts[1], "-", "+"), "_", "/");
    if (const std::size_t rest = payload.size() % 4; rest >= 2) payload.append(4 - rest, '=');
    const Json claims = Json::Parse(Crypto::FromBase64(payload).value_or("")).ValueOr(nullptr);
    const auto seconds = ParseInt64(claims["exp"].AsString());
    if (!seconds || *seconds < -LatestExpiry || *seconds > LatestExpiry) return std::nullopt;
    return TimePoint(std::chrono::seconds(*seconds));
}

void UserSession::SetFromLogin(const LoginResponseData& data) {
    if (!data.user) return;
    SetAccessToken(data.accessToken);
    SetRefreshToken(data.refreshToken);
    state.name = data.user->username;
    ApplyAccount(*data.user);
}

void UserSession::SetFromUserMe(const std::optional<UserMeData>& data) {
    if (!data) return;
    state.name = data->name;
    ApplyAccount(*data);
    if (data->levelInfo) state.level = *data->levelInfo;

    const Ref<PlatformSocketIOManager> link = PlatformSocketIOManager::Instance();
    if (link && link->IsConnected() && !state.userId.empty()) link->JoinAsPlayer();
}

void UserSession::ApplyAccount(const AccountData& account) {
    state.userId = account.id;
    OnUserIdentified.Raise();
    state.username = account.username;
    UpdateBalance(account.balance, account.bonusBalance);
    state.avatar = account.avatar;
    state.avatarId = account.avatarId;
    state.referralCode = account.referral_code;
    if (const std::string music = account.GetPreferredMusic(); !music.empty()) SetPreferredMusic(music);
}

void UserSession::UpdateTokens(const std::string& accessToken, const std::string& refreshToken) {
    if (!refreshToken.empty()) SetRefreshToken(refreshToken);
    if (accessToken.empty()) return;
    SetAccessToken(accessToken);
    OnAccessTokenUpdated.Raise(accessToken);
}

void UserSession::SetAccessToken(const std::string& token) {
    state.token = token;
    state.tokenExpiresAtUtc = ParseJwtExpiryUtc(token);
}

void UserSession::SetRefreshToken(const std::string& token) {
    state.refreshToken = token;
    if (!token.empty()) SecureAuthStorage::SaveRefreshToken(GetEnvironmentKey(), token, state.refreshCookieName);
}

bool UserSession::IsAccessTokenExpiredOrNearExpiry(int bufferSeconds) const {
    if (state.token.empty()) return true;
    return state.tokenExpiresAtUtc && Clock::Now() >= *state.tokenExpiresAtUtc - std::chrono::seconds(bufferSeconds);
}

std::string UserSession::GetSavedRefreshToken() {
    if (!state.refreshToken.empty()) return state.refreshToken;
    const EncryptedAuthPayload stored = SecureAuthStorage::Load(GetEnvironmentKey());
    state.refreshToken = stored.refreshToken.value_or("");
    if (!state.refreshToken.empty()) {
        state.refreshCookieName = FirstNotEmpty({stored.refreshCookieName.value_or(""), state.refreshCookieName});
    }
    return state.refreshToken;
}

std::string UserSession::GetSavedRefreshCookieName() {
    if (state.refreshCookieName.empty()) {
        state.refreshCookieName = SecureAuthStorage::Load(GetEnvironmentKey()).refreshCookieName.value_or("");
    }
    return state.refreshCookieName;
}

void UserSession::UpdateRefreshCookieName(const std::string& name) {
    if (name.empty()) return;
    state.refreshCookieName = name;
    SecureAuthStorage::SaveRefreshCookieName(GetEnvironmentKey(), name);
}

void UserSession::SetAvatar(int avatarId, const std::string& avatar) {
    state.avatarId = avatarId;
    if (!avatar.empty()) state.avatar = avatar;
    OnProfileChanged.Raise();
}

void UserSession::SetPreferredMusic(const std::string& musicId) {
    if (state.preferredMusic && EqualsIgnoreCase(*state.preferredMusic, musicId)) return;
    state.preferredMusic = musicId;
    OnPreferredMusicChanged.Raise(musicId);
}

void UserSession::UpdateBalance(double balance, double bonusBalance) {
    state.balance = balance;
    state.bonusBalance = bonusBalance;
}

void UserSession::Clear() {
    ++generation;
    state = {};
    ClearPersistedAuthToken();
    if (PlatformSocketIOManager::HasInstance()) {
        const Ref<PlatformSocketIOManager> link = PlatformSocketIOManager::Instance();
        link->Disconnect();
        link->ForgetPlayerNews();
    }
    OnSignedOut.Raise();
}

void UserSession::ClearPersistedAuthToken() { SecureAuthStorage::ClearRefreshToken(GetEnvironmentKey()); }

void UserSession::FetchUserMe(Owner owner, std::function<void()> onComplete) {
    const auto complete = [owner, onComplete] {
        if (owner && onComplete) onComplete();
    };
    const Ref<ApiManager> api = ApiManager::Instance();
    if (!api) {
        PlatformLogger::LogWarning(Tag, "FetchUserMe: ApiManager not ready.");
        complete();
        return;
    }
    api->GetUserMe().Then(
        this,
        [this, complete](const std::optional<UserMeData>& profile) {
            SetFromUserMe(profile);
            PlatformLogger::LogSuccess(Tag, fmt::format("/users/me refreshed — username: {}, balance: {}", Username(),
                                                        FormatNumber(Balance())));
            OnProfileChanged.Raise();
            complete();
        },
        [complete](const ApiError& error) {
            PlatformLogger::LogWarning(Tag, fmt::format("FetchUserMe failed ({}): {}", error.status, error.ForLog()));
            complete();
        });
}

} // namespace Platform::Core
