#include "core/panels/settings/PasswordRules.h"

#include "engine/text/Unicode.h"

namespace Platform::Core {
namespace {

bool HasWhiteSpace(std::string_view text) {
    constexpr std::u32string_view whiteSpace = U" \t\n\v\f\r\x85\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                               U"\u2007\u2008\u2009\u200a\u2028\u2029\u202f\u205f\u3000";
    return Unicode::Decode(text).find_first_of(whiteSpace) != std::u32string::npos;
}

} // namespace

std::string_view FirstBrokenPasswordRule(const ResetPasswordPayload& passwords) {
    const auto& [current, wanted, confirmation] = passwords;
    if (current.empty()) return "Please enter current password.";
    if (wanted.empty()) return "Please enter new password.";
    if (confirmation.empty()) return "Please confirm new password.";
    if (wanted == current) return "Current password and new password cannot be the same.";
    if (confirmation != wanted) return "New password and confirm password do not match.";
    if (Utf16Length(wanted) < 6) return "Password must be at least 6 characters.";
    if (HasWhiteSpace(wanted)) return "Password cannot contain spaces.";
    return {};
}

} // namespace Platform::Core
