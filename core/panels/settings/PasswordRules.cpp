/*
 * Checks a password change rule by rule and returns at the first failure, so the order of the
 * tests decides which message the player sees.
 */
#include "core/panels/settings/PasswordRules.h"

#include "engine/text/Unicode.h"

namespace Platform::Core {
std::string_view FirstBrokenPasswordRule(const ResetPasswordPayload& passwords) {
    const auto& [current, wanted, confirmation] = passwords;
    if (current.empty()) return "Please enter current password.";
    if (wanted.empty()) return "Please enter new password.";
    if (confirmation.empty()) return "Please confirm new password.";
    if (wanted == current) return "Current password and new password cannot be the same.";
    if (confirmation != wanted) return "New password and confirm password do not match.";
    // UTF-16 units are counted, not bytes: "ä ö ü" has 5 units and fails, though it takes 8 bytes
    // in UTF-8.
    if (Utf16Length(wanted) < 6) return "Password must be at least 6 characters.";
    if (Unicode::HasWhiteSpace(wanted)) return "Password cannot contain spaces.";
    return {};
}

} // namespace Platform::Core
