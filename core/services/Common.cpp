/*
 * Turns compiler type names, JSON values and alternative strings into text for services and log
 * lines, and reads amounts written with group separators.
 */
#include "core/services/Common.h"

#include "engine/os/Pattern.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Platform::Core {

std::string FullTypeName(const char* mangledName) {
    // The demangler allocates with malloc, so std::free must release the result. It gives null for
    // a name it cannot decode, and the mangled name is then used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangledName, nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : mangledName;
}

std::string TypeName(const char* mangledName) {
    // Drops default allocators and each scope prefix: "Platform::Core::IDealer" becomes "IDealer".
    static const Pattern noise(R"(, std::allocator<[^<>]*> ?|(\w+|\(anonymous namespace\))::)");
    return noise.Replace(FullTypeName(mangledName), "");
}

std::string FirstNotEmpty(std::initializer_list<std::string_view> candidates) {
    for (const std::string_view candidate : candidates) {
        if (!candidate.empty()) return std::string(candidate);
    }
    return {};
}

std::string TextOf(const Json& value) { return value.IsArray() || value.IsObject() ? value.Dump() : value.AsString(); }

std::optional<double> ParseAmount(std::string_view text) { return ParseDouble(Replace(text, ",", "")); }

} // namespace Platform::Core
