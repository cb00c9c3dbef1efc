#include "engine/os/Secrets.h"

#include "engine/os/Pattern.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// Any of the words as a key may spell it: each letter in either case or as a "\\u" escape, which is escaped again
/// when the JSON is quoted inside other JSON.
std::string Spellings(std::initializer_list<std::string_view> words) {
    std::string expression;
    for (const std::string_view word : words) {
        expression += expression.empty() ? "(?:" : "|";
        for (const char letter : word)
            expression += fmt::format(R"((?:{}|\\++u00(?:{:02x}|{:02x})))", letter, letter, letter - 'a' + 'A');
    }
    return expression + ")";
}

/// Over bytes, so that no malformed UTF-8 around or inside a secret ends its match early.
Pattern Mask(std::string_view expression) { return Pattern(expression, PatternInput::Bytes); }

/// Where the list or object that starts at `start` ends: after its closing bracket, or at the end of a text cut off
/// inside it. Brackets inside quoted texts do not count, however deep the nesting.
std::size_t EndOfNested(std::string_view text, std::size_t start) {
    std::size_t depth = 0;
    char quote = 0;
    for (std::size_t at = start; at < text.size(); ++at) {
        const char letter = text[at];
        if (letter == '\\') {
            ++at;
        } else if (quote) {
            if (letter == quote) quote = 0;
        } else if (letter == '"' || letter == '\'') {
            quote = letter;
        } else if (letter == '[' || letter == '{') {
            ++depth;
        } else if ((letter == ']' || letter == '}') && --depth == 0) {
            return at + 1;
        }
    }
    return text.size();
}

/// A secret key whose value is a list or an object loses the whole value, whatever it holds.
std::string MaskNested(std::string_view text, const Pattern& nestedField) {
    std::string masked;
    std::size_t copied = 0;
    for (std::size_t from = 0; const std::optional<PatternMatch> match = nestedField.Find(text, from);) {
        const std::size_t value = match->position + match->groups[0].size();
        masked.append(text.substr(copied, value - copied)).append(R"("***")");
        copied = from = EndOfNested(text, value);
    }
    return masked.append(text.substr(copied));
}

} // namespace

std::string MaskSecrets(std::string_view text) {
    static const std::string secretKey = Spellings({"password", "token", "cookie"});
    // A quoted value may lack its closing quote, in an answer that was cut off.
    static const Pattern quotedField = Mask(R"re((?is)()re" + secretKey +
                                            R"re(\\*["']?\s*[:=]\s*))re"
                                            R"re((?:\\*"(?:[^"\\]++|\\.)*+"?|'(?:[^'\\]++|\\.)*+'?))re");
    static const Pattern bareField = Mask(R"re((?i)()re" + secretKey + R"re(\\*["']?\s*[:=]\s*+)[^\s,&}"]+)re");
    static const Pattern addressQuery =
        Mask(R"re((?i)()re" + Spellings({"url"}) + R"re(\\*["']?\s*[:=]\s*\\*["']?[^"?]*+\?)[^"\s]+)re");
    static const Pattern webToken = Mask(R"(eyJ[\w-]++\.[\w.-]*+)");
    static const Pattern nestedField = Mask(R"re((?i))re" + secretKey + R"re(\\*["']?\s*[:=]\s*+(?=[\[{]))re");

    std::string masked = MaskNested(text, nestedField);
    masked = quotedField.Replace(masked, R"($1"***")");
    masked = bareField.Replace(masked, "$1***");
    masked = addressQuery.Replace(masked, "$1***");
    return webToken.Replace(masked, "***");
}

} // namespace Engine
