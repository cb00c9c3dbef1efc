#pragma once

#include "core/services/Common.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/Scene.h"

namespace Platform::Core {

/// A component whose class has made itself known by name (`Reflect`): the only way in which the platform touches a
/// game. Where several names are given, the first that the class has counts.
class Script {
public:
    using Names = std::initializer_list<std::string_view>;

    /// Nothing for a component that is not known by name.
    static std::optional<Script> Of(Component* component);
    /// In tree order, with those on inactive nodes.
    static std::vector<Script> AllIn(const Scene& scene);
    /// Those on active nodes, in every scene.
    static std::vector<Script> AllActive();

    explicit operator bool() const { return bool(component); }
    Node& GetNode() const { return component->GetNode(); }
    const std::string& ClassName() const { return info->name; }
    bool IsOfPlatform() const { return info->space == "Platform.Core"; }

    /// Null when it has none of them.
    const ClassInfo::Method* FindMethod(Names names, int parameterCount = 0) const;
    void Call(const ClassInfo::Method& method, const std::vector<Value>& arguments = {}) const;
    Event<>* FindEvent(std::string_view name) const;

    /// The node or component that a field holds; null when there is no such field, or it is empty.
    Object* GetObject(Names names) const;
    /// The same, taking a component for its node.
    Node* GetNodeIn(Names names) const;
    /// A missing field is left at that.
    void Set(Names names, const Value& value) const;
    /// Alone among the look-ups this one ignores case. A flag that is missing or cannot be read is false.
    bool GetBoolFieldOrProperty(std::string_view fieldName, std::string_view propertyName) const;

private:
    Script(Component& known, const ClassInfo& itsClass) : component(known), info(&itsClass) {}
    const ClassInfo::Field* FindField(Names names) const;

    Ref<Component> component;
    const ClassInfo* info;
};

} // namespace Platform::Core
