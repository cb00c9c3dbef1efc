/*
 * Checks each message of FirstBrokenPasswordRule, and one change that breaks no rule.
 */
#include "core/panels/settings/PasswordRules.h"

#include <gtest/gtest.h>

namespace Platform::Core {

TEST(PasswordRules, TheFirstBrokenRuleIsNamed) {
    // Some entries break several rules to pin the order: in {"old", "old", "other"} the
    // confirmation differs as well, and "ä ö ü" has spaces besides being too short. A tab and a
    // no-break space count as white space, and the last entry passes with exactly 6 characters and
    // a change of case alone.
    const std::pair<ResetPasswordPayload, std::string_view> cases[] = {
        {{"", "", ""}, "Please enter current password."},
        {{"old", "", ""}, "Please enter new password."},
        {{"old", "old", ""}, "Please confirm new password."},
        {{"old", "old", "other"}, "Current password and new password cannot be the same."},
        {{"old", "a b", "A b"}, "New password and confirm password do not match."},
        {{"old", "ä ö ü", "ä ö ü"}, "Password must be at least 6 characters."},
        {{"old", "abc\tdef", "abc\tdef"}, "Password cannot contain spaces."},
        {{"old", "abc\u00a0def", "abc\u00a0def"}, "Password cannot contain spaces."},
        {{"secret", "Secret", "Secret"}, ""},
    };
    for (const auto& [passwords, message] : cases) EXPECT_EQ(FirstBrokenPasswordRule(passwords), message);
}

} // namespace Platform::Core
