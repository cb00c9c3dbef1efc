/*
 * Finds view templates by type and view types by class name, in two maps that ViewEntry objects
 * fill as they are constructed.
 */
#include "core/ui/ViewRegistryTable.h"

namespace Platform::Core {

const ViewRegistryTable::Template* ViewRegistryTable::GetTemplate(std::type_index type) {
    const auto row = Rows().find(type);
    return row == Rows().end() ? nullptr : &row->second;
}

std::map<std::type_index, ViewRegistryTable::Template>& ViewRegistryTable::Rows() {
    // Made on first use, so static entries in other files can add rows whatever order the files
    // are initialised in.
    static std::map<std::type_index, Template> rows;
    return rows;
}

const std::type_info* ViewRegistryTable::TypeNamed(std::string_view name) {
    const auto row = Names().find(name);
    return row == Names().end() ? nullptr : row->second;
}

// The transparent comparison lets TypeNamed search with a string_view without building a string.
std::map<std::string, const std::type_info*, std::less<>>& ViewRegistryTable::Names() {
    static std::map<std::string, const std::type_info*, std::less<>> names;
    return names;
}

} // namespace Platform::Core
