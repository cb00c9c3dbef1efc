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

    std::string masked = quotedField.Replace(text, R"($1"***")");
    masked = bareField.Replace(masked, "$1***");
    masked = addressQuery.Replace(masked, "$1***");
    return webToken.Replace(masked, "***");
}

} // namespace Engine
