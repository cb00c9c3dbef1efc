#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class InputContent { Any, Digits, Integer, Decimal, Alphanumeric, Email };

enum class InputLines {
    Single,
    /// Enter breaks the line.
    Multi,
    /// Enter submits, and Shift+Enter breaks the line.
    MultiEnterSubmits,
};

/// What an input field lets the player type or paste.
struct InputRules {
    InputContent content = InputContent::Any;
    InputLines lines = InputLines::Single;
    /// In UTF-16 units, which is how servers count; a character is never cut in two. 0 is no limit.
    int characterLimit = 0;
    /// A further test of each code point, given the text so far.
    std::function<bool(std::u32string_view text, std::size_t place, char32_t added)> validator = {};

    struct Admitted {
        std::u32string text;
        bool hitLimit = false;
    };
    /// What of `added` may go between `before` and `after`.
    Admitted Admit(std::u32string_view before, std::u32string_view added, std::u32string_view after) const;
};

int Utf16Length(std::u32string_view text);

} // namespace Engine
