#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct PatternMatch {
    /// Where the match starts, in bytes.
    std::size_t position = 0;
    /// The whole match and then each group; a group that took no part is empty.
    std::vector<std::string> groups;

    const std::string& operator[](std::size_t group) const { return groups.at(group); }
};

/// What an expression reads. In UTF-8 text a malformed byte is a wall that no match crosses; over bytes nothing is,
/// and "\w", "\s" and case know only ASCII.
enum class PatternInput { Utf8, Bytes };

/// A Perl-compatible regular expression over UTF-8 text. Options go in the expression: "(?i)", "(?m)", "(?s)".
/// Expressions are written by us, so a malformed one throws std::invalid_argument. Copies share the compiled form.
class Pattern {
public:
    explicit Pattern(std::string_view expression, PatternInput input = PatternInput::Utf8);

    /// Whether it matches anywhere in the text.
    bool Matches(std::string_view text) const { return Find(text).has_value(); }
    std::optional<PatternMatch> Find(std::string_view text, std::size_t from = 0) const;
    std::vector<PatternMatch> FindAll(std::string_view text) const;

    /// Replaces every match. In `replacement`, "$1" and "${1}" stand for a group and "$$" for a dollar sign.
    std::string Replace(std::string_view text, std::string_view replacement) const;
    /// Replaces every match by what `replacement` returns for it, taken literally.
    std::string Replace(std::string_view text,
                        const std::function<std::string(const PatternMatch&)>& replacement) const;

    /// An expression that matches exactly this text.
    static std::string Escape(std::string_view text);

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

} // namespace Engine
