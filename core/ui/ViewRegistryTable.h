#pragma once

#include "core/services/Common.h"
#include "core/ui/BaseCanvasView.h"

#include <typeindex>

namespace Platform::Core {

/// Tells the view manager how to make a view that no scene holds.
class ViewRegistryTable {
public:
    using Template = std::function<BaseCanvasView&(Node& parent)>;

    /// The first template of a type wins.
    static void Add(std::type_index type, Template viewTemplate) { Rows().emplace(type, std::move(viewTemplate)); }
    static void AddName(const std::type_info& type) { Names().emplace(TypeName(type.name()), &type); }
    /// By the name of the class. Null when it has no entry.
    static const std::type_info* TypeNamed(std::string_view name);
    static bool HasTemplate(std::type_index type) { return Rows().contains(type); }
    /// Null when there is none.
    static const Template* GetTemplate(std::type_index type);

private:
    static std::map<std::type_index, Template>& Rows();
    static std::map<std::string, const std::type_info*, std::less<>>& Names();
};

/// A row of the table, in the view's own file: `static const ViewEntry<ProfileView> entry{"ProfileView"};`.
/// The name is that of the view's node.
template <class T> struct ViewEntry {
    explicit ViewEntry(const char* name) {
        ViewRegistryTable::Add(
            typeid(T), [name](Node& parent) -> BaseCanvasView& { return BaseCanvasView::Create<T>(parent, name); });
        ViewRegistryTable::AddName(typeid(T));
    }
};

} // namespace Platform::Core
