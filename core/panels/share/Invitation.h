#pragma once

#include "core/services/api/FeatureRecords.h"

namespace Platform::Core {

/// The settings' "referral" section.
struct ReferralSettings {
    /// The web sign-up page.
    std::string baseSignupUrl = "https://play.example.com/signup";
    /// For a player who has no code.
    std::string defaultRefCode = "REF-VELQUORA";
    /// In dollars, until the server has said otherwise.
    double defaultRefereeBonus = 5;
    double defaultReferrerBonus = 5;
    double defaultMinDeposit = 20;
};
RECORD(ReferralSettings, baseSignupUrl, defaultRefCode, defaultRefereeBonus, defaultReferrerBonus, defaultMinDeposit)

/// The signed-in player's invitation, in all the forms in which it is shown and sent. A `source` names where a link
/// is shared, such as "telegram".
class Invitation {
public:
    Invitation();

    /// Takes over the figures that the server has set, and keeps the others.
    void Learn(const ReferralAdminConfigData& config);

    std::string Code() const;
    std::string InviteUrl() const;
    std::string Note() const;
    std::string ShareLink(std::string_view source) const;
    /// The message up to its link.
    std::string Pitch() const;
    std::string Message(std::string_view source) const { return Pitch() + " " + ShareLink(source); }

private:
    ReferralSettings settings;
    double refereeBonus = settings.defaultRefereeBonus;
    double referrerBonus = settings.defaultReferrerBonus;
    double minDeposit = settings.defaultMinDeposit;
};

} // namespace Platform::Core
