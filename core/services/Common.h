#pragma once

// What every service stands on. The platform speaks the engine's vocabulary without a prefix.

#include "engine/base/Event.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/json/Record.h"

#include <typeinfo>

namespace Platform::Core {

using namespace Engine;

/// With its namespaces, and without them.
std::string FullTypeName(const char* mangledName);
std::string TypeName(const char* mangledName);

/// Servers send many values under either of two keys.
std::string FirstNotEmpty(std::initializer_list<std::string_view> candidates);
/// A value of any JSON type as text: a string's content, JSON for a list or an object, and empty for null.
std::string TextOf(const Json& value);
/// A decimal number that may have group separators.
std::optional<double> ParseAmount(std::string_view text);

} // namespace Platform::Core
