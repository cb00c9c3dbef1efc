#include "core/panels/share/Invitation.h"

#include "core/services/Services.h"

namespace Platform::Core {

namespace {

ReferralSettings ReadSettings() {
    const Result<ReferralSettings> settings = Settings::Section<ReferralSettings>("referral");
    if (!settings) PlatformLogger::LogWarning("ShareView", "The referral settings are ignored: " + settings.Error());
    return settings.ValueOr({});
}

} // namespace

Invitation::Invitation() : settings(ReadSettings()) {}

void Invitation::Learn(const ReferralAdminConfigData& config) {
    if (const auto& rewards = config.ref_only) {
        if (rewards->referee > 0) refereeBonus = rewards->referee;
        if (!rewards->referrer_tiers.empty()) referrerBonus = rewards->referrer_tiers.front();
    }
    if (config.min_deposit_threshold > 0) minDeposit = config.min_deposit_threshold;
}

std::string Invitation::Code() const {
    return FirstNotEmpty({UserSession::Instance()->ReferralCode(), settings.defaultRefCode});
}

std::string Invitation::InviteUrl() const { return settings.baseSignupUrl + "?ref=" + Code(); }

std::string Invitation::Note() const {
    return fmt::format("Referee gets ${}, and Referrer gets ${} on their first deposit (min ${}).",
                       FormatNumber(refereeBonus, "F2"), FormatNumber(referrerBonus, "F2"),
                       FormatNumber(minDeposit, "F0"));
}

std::string Invitation::ShareLink(std::string_view source) const {
    return fmt::format("{}&utm_source={}&utm_medium=social_share&utm_campaign=referral", InviteUrl(), source);
}

std::string Invitation::Pitch() const {
    return fmt::format("Play exciting games and win amazing rewards! Sign up now using my link to get a ${} bonus on "
                       "their first deposit (min ${}):",
                       FormatNumber(refereeBonus, "F2"), FormatNumber(minDeposit, "F0"));
}

} // namespace Platform::Core
