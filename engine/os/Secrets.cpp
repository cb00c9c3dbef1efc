#include "engine/os/Secrets.h"

#include "engine/os/Pattern.h"

namespace Engine {

std::string MaskSecrets(std::string_view text) {
    // A quoted value may lack its closing quote, in an answer that was cut off.
    static const Pattern quotedField(R"re((?is)((?:password|token|cookie)\\*["']?\s*[:=]\s*))re"
                                     R"re((?:\\*"(?:[^"\\]++|\\.)*+"?|'(?:[^'\\]++|\\.)*+'?))re");
    static const Pattern bareField(R"re((?i)((?:password|token|cookie)\\*["']?\s*[:=]\s*+)[^\s,&}"]+)re");
    static const Pattern addressQuery(R"re((?i)(url\\*["']?\s*[:=]\s*\\*["']?[^"?]*+\?)[^"\s]+)re");
    static const Pattern webToken(R"(eyJ[\w-]++\.[\w.-]*+)");

    std::string masked = quotedField.Replace(text, R"($1"***")");
    masked = bareField.Replace(masked, "$1***");
    masked = addressQuery.Replace(masked, "$1***");
    return webToken.Replace(masked, "***");
}

} // namespace Engine
