#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The type's name as written in source, with its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace Engine
