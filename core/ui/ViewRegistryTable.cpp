#include "core/ui/ViewRegistryTable.h"

namespace Platform::Core {

const ViewRegistryTable::Template* ViewRegistryTable::GetTemplate(std::type_index type) {
    const auto row = Rows().find(type);
    return row == Rows().end() ? nullptr : &row->second;
}

std::map<std::type_index, ViewRegistryTable::Template>& ViewRegistryTable::Rows() {
    static std::map<std::type_index, Template> rows;
    return rows;
}

} // namespace Platform::Core
