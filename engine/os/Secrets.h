#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Makes a message fit for the log: the values of password, token and cookie fields, anything that looks like a JSON
/// web token, and the query of a "url" field (which may be a signature) become "***". It works on the text, so it also
/// covers JSON that is cut off or quoted inside other JSON, and addresses. It reads bytes, so malformed UTF-8 around a
/// secret hides none of it, and a key counts also when escapes spell it. Mask first and shorten afterwards.
std::string MaskSecrets(std::string_view text);

} // namespace Engine
