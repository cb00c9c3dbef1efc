/*
 * Holds the reflected classes and finds members by name at run time. ClassInfo::Of maps a
 * component's dynamic type to its closest reflected class and remembers the answer; the Find
 * methods then search from that class up through its bases. SendMessage joins the two to call a
 * method on a node's components. Registering or forgetting classes empties the remembered answers.
 */
#include "engine/scene/Reflection.h"

#include "engine/base/Log.h"
#include "engine/scene/ClassRegistry.h"

#include <list>
#include <typeindex>

namespace Engine {
namespace {

struct Registry {
    /// Stable: a class's info is handed out by address, and others go while it stays.
    std::list<ClassInfo> classes;
    // Null is remembered too, for types without a reflected class.
    std::unordered_map<std::type_index, const ClassInfo*> byComponentType;
};

// Made on first use, so classes may register during static initialisation, and not deleted, so it
// still stands while other statics are destroyed.
Registry& TheRegistry() {
    static auto* const registry = new Registry;
    return *registry;
}

// Counts reflected levels: null is 0, a class without a reflected base 1, one derived from it 2.
int DepthOf(const ClassInfo* info) { return info ? 1 + DepthOf(info->Base()) : 0; }

template <class Member, class Test>
const Member* FindMember(const ClassInfo* info, std::vector<Member> ClassInfo::* members, Test test) {
    // Goes from derived to base, so a derived class's member wins over a base's that passes the
    // same test.
    for (; info; info = info->Base())
        for (const Member& member : info->*members)
            if (test(member)) return &member;
    return nullptr;
}

} // namespace

ClassInfo& Detail::RegisterClass(ClassInfo info) {
    // A new class may be a closer match for types already looked up.
    TheRegistry().byComponentType.clear();
    return TheRegistry().classes.emplace_back(std::move(info));
}

void Detail::ForgetClasses(const std::function<bool(const void* code)>& leaving) {
    // The cache's keys are the classes' types, whose names would leave too.
    TheRegistry().byComponentType.clear();
    TheRegistry().classes.remove_if(
        [&](const ClassInfo& info) { return leaving(reinterpret_cast<const void*>(info.matches)); });
}

const ClassInfo* ClassInfo::Of(Component& component) {
    const auto [entry, isNew] = TheRegistry().byComponentType.try_emplace(typeid(component), nullptr);
    if (!isNew) return entry->second;
    // An exact type ends the search; otherwise the deepest matching class wins. An unreflected
    // type whose bases register at depths 1 and 2 gets the second, whatever the order of the list.
    for (const ClassInfo& info : TheRegistry().classes) {
        if (*info.type == typeid(component)) return entry->second = &info;
        if (info.matches(component) && DepthOf(&info) > DepthOf(entry->second)) entry->second = &info;
    }
    return entry->second;
}

const ClassInfo* ClassInfo::Base() const {
    for (const ClassInfo& info : TheRegistry().classes)
        if (*info.type == *baseType) return &info;
    return nullptr;
}

const ClassInfo::Field* ClassInfo::FindField(std::string_view fieldName) const {
    return FindMember(this, &ClassInfo::fields, [&](const Field& field) { return field.name == fieldName; });
}

// A negative count accepts any number of parameters.
const ClassInfo::Method* ClassInfo::FindMethod(std::string_view methodName, int parameterCount) const {
    return FindMember(this, &ClassInfo::methods, [&](const Method& method) {
        return method.name == methodName && (parameterCount < 0 || method.parameterCount == parameterCount);
    });
}

const ClassInfo::NamedEvent* ClassInfo::FindEvent(std::string_view eventName) const {
    return FindMember(this, &ClassInfo::events, [&](const NamedEvent& event) { return event.name == eventName; });
}

void SendMessage(Node& node, std::string_view method, const std::vector<Value>& arguments) {
    // Handles are gathered first, because a called method may add or destroy components on this
    // node.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : node.ComponentsView()) receivers.emplace_back(*component);
    for (const Ref<Component>& receiver : receivers) {
        const ClassInfo* info = receiver ? ClassInfo::Of(*receiver) : nullptr;
        if (const auto* found = info ? info->FindMethod(method, int(arguments.size())) : nullptr)
            Guarded(method, [&] { found->call(*receiver, arguments); });
    }
}

} // namespace Engine
