/*
 * Carries out look-ups by name on a component, using the ClassInfo known for its class. Of pairs
 * the two, and the other methods search that ClassInfo for a method, event or field and then use
 * it on the component. A name that is not found gives null or false, or leaves the component as it
 * is, so callers can probe classes that differ from game to game.
 */
#include "core/launch/contract/Script.h"

namespace Platform::Core {
namespace {

std::vector<Script> ScriptsAmong(const std::vector<Ref<Component>>& components) {
    std::vector<Script> scripts;
    for (const Ref<Component>& component : components) {
        if (const std::optional<Script> script = Script::Of(component.Get())) scripts.push_back(*script);
    }
    return scripts;
}

} // namespace

std::optional<Script> Script::Of(Component* component) {
    const ClassInfo* info = component ? ClassInfo::Of(*component) : nullptr;
    if (!info) return {};
    return Script(*component, *info);
}

std::vector<Script> Script::AllIn(const Scene& scene) {
    return ScriptsAmong(scene.Root().GetAllInChildren<Component>(Search::All));
}

std::vector<Script> Script::AllActive() { return ScriptsAmong(FindComponents<Component>()); }

const ClassInfo::Method* Script::FindMethod(Names names, int parameterCount) const {
    // The order of `names` decides, not the order in the class. The parameter count goes with
    // every name, so a name found with another count does not end the search.
    for (const std::string_view name : names) {
        if (const ClassInfo::Method* method = info->FindMethod(name, parameterCount)) return method;
    }
    return nullptr;
}

// Uses the component without a test; after game code has run, check the script's bool first.
void Script::Call(const ClassInfo::Method& method, const std::vector<Value>& arguments) const {
    method.call(*component, arguments);
}

Event<>* Script::FindEvent(std::string_view name) const {
    const ClassInfo::NamedEvent* event = info->FindEvent(name);
    return event ? &event->get(*component) : nullptr;
}

const ClassInfo::Field* Script::FindField(Names names) const {
    for (const std::string_view name : names) {
        if (const ClassInfo::Field* field = info->FindField(name)) return field;
    }
    return nullptr;
}

Object* Script::GetObject(Names names) const {
    const ClassInfo::Field* field = FindField(names);
    const Value value = field ? field->get(*component) : Value();
    // A field that holds another kind of value, such as a number, gives null just as a missing one
    // does.
    const auto* held = std::get_if<Ref<Object>>(&value);
    return held ? held->Get() : nullptr;
}

Node* Script::GetNodeIn(Names names) const {
    Object* held = GetObject(names);
    // A null passes through both casts and comes out as null.
    if (const auto* part = dynamic_cast<Component*>(held)) return &part->GetNode();
    return dynamic_cast<Node*>(held);
}

void Script::Set(Names names, const Value& value) const {
    const ClassInfo::Field* field = FindField(names);
    // A field without a setter is left alone, like a missing one.
    if (field && field->set) field->set(*component, value);
}

bool Script::GetBoolFieldOrProperty(std::string_view fieldName, std::string_view propertyName) const {
    // Goes from the class itself up through its bases, so the nearest readable flag wins. If
    // `isboth` holds text, the search moves on and can still return a bool named
    // `IsBothSupported`.
    for (const ClassInfo* level = info; level; level = level->Base()) {
        for (const ClassInfo::Field& field : level->fields) {
            if (!EqualsIgnoreCase(field.name, fieldName) && !EqualsIgnoreCase(field.name, propertyName)) continue;
            try {
                return std::get<bool>(field.get(*component));
            } catch (const std::exception&) {
                // Not a flag, or not readable now: another of that name may be.
            }
        }
    }
    return false;
}

} // namespace Platform::Core
