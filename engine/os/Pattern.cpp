/*
 * Runs Perl-compatible expressions through PCRE2. The constructor compiles once, and every search
 * goes through Find, which looks from one byte offset and copies the groups out of the text.
 * FindAll repeats Find to walk a text, the callback form of Replace joins the stretches between
 * those matches with new parts, and the template form and Escape are built on Replace with small
 * patterns of their own.
 */
#include "engine/os/Pattern.h"

#include "engine/base/Strings.h"

// Must stand before pcre2.h, which needs it to map the plain names to the 8-bit library; all
// lengths and offsets are therefore bytes.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

// An empty view may carry a null pointer, so PCRE2 gets a valid address instead.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

} // namespace

struct Pattern::Compiled {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code;
};

Pattern::Pattern(std::string_view expression, PatternInput input) {
    int error = 0;
    PCRE2_SIZE position = 0;
    // Without PCRE2_MATCH_INVALID_UTF a malformed byte in the text would make the whole search
    // fail, and Find would report no match.
    const std::uint32_t options = input == PatternInput::Utf8 ? PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF : 0;
    pcre2_code* code = pcre2_compile(Units(expression), expression.size(), options, &error, &position, nullptr);
    if (!code) throw std::invalid_argument(fmt::format("The pattern '{}' is malformed at {}.", expression, position));
    compiled = std::make_shared<Compiled>(Compiled{{code, pcre2_code_free}});
}

std::optional<PatternMatch> Pattern::Find(std::string_view text, std::size_t from) const {
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(compiled->code.get(), nullptr), pcre2_match_data_free);
    // Errors are negative as well as "no match", and both give nullopt. An offset past the end is
    // such an error, and it ends the walk in FindAll.
    if (pcre2_match(compiled->code.get(), Units(text), text.size(), from, 0, data.get(), nullptr) < 0) {
        return std::nullopt;
    }
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(data.get());
    PatternMatch match;
    match.position = bounds[0];
    for (std::size_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group) {
        const PCRE2_SIZE start = bounds[2 * group];
        match.groups.emplace_back(start == PCRE2_UNSET ? "" : text.substr(start, bounds[2 * group + 1] - start));
    }
    return match;
}

std::vector<PatternMatch> Pattern::FindAll(std::string_view text) const {
    std::vector<PatternMatch> matches;
    std::size_t from = 0;
    while (auto match = Find(text, from)) {
        // After an empty match the search moves on by a character, or it would find the same place for ever.
        const std::size_t length = (*match)[0].size();
        const std::size_t step = length > 0 ? length : Utf8Prefix(text.substr(match->position), 1).size();
        // An empty match at 3 in "abc" has no character after it, so the floor of one sets `from`
        // to 4 and the next Find gives nothing.
        from = match->position + std::max<std::size_t>(step, 1);
        matches.push_back(std::move(*match));
    }
    return matches;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    // The "(?|" makes both digit forms capture as group 1, which stays empty for "$$".
    static const Pattern reference(R"(\$(?|(\d+)|\{(\d+)\}|\$))");
    return Replace(text, [&](const PatternMatch& match) {
        return reference.Replace(replacement, [&](const PatternMatch& named) -> std::string {
            if (named[1].empty()) return "$";
            const auto group = ParseInt(named[1]);
            // A number without a group stays as written: with one group there are two entries, so
            // "$1" is replaced and "$2" is kept.
            return group && *group < std::ssize(match.groups) ? match[static_cast<std::size_t>(*group)] : named[0];
        });
    });
}

std::string Pattern::Replace(std::string_view text,
                             const std::function<std::string(const PatternMatch&)>& replacement) const {
    std::string result;
    std::size_t copied = 0;
    for (const PatternMatch& match : FindAll(text)) {
        result += text.substr(copied, match.position - copied);
        result += replacement(match);
        copied = match.position + match[0].size();
    }
    return result += text.substr(copied);
}

std::string Pattern::Escape(std::string_view text) {
    static const Pattern special(R"([\\^$.|?*+()\[\]{}#\- ])");
    // The template is a backslash followed by group 0, so "a.b" becomes "a\.b".
    return special.Replace(text, "\\$0");
}

} // namespace Engine
