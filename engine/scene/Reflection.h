#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

#include <variant>

namespace Engine {

/// What can cross a call by name. A node or a component travels as a handle.
using Value = std::variant<std::monostate, bool, int, double, std::string, Ref<Object>>;

namespace Detail {
template <class T> inline constexpr bool isRef = false;
template <class T> inline constexpr bool isRef<Ref<T>> = true;

template <class T> Value ToValue(const T& value) {
    if constexpr (isRef<T>) return Ref<Object>(value);
    else if constexpr (std::floating_point<T>) return double(value);
    else return value;
}

/// Throws when the value is of another kind.
template <class T> decltype(auto) FromValue(const Value& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (isRef<Plain>) return Plain(dynamic_cast<decltype(Plain().Get())>(std::get<Ref<Object>>(value).Get()));
    else if constexpr (std::derived_from<Plain, Object>) return dynamic_cast<Plain&>(*std::get<Ref<Object>>(value));
    // A whole number is a number too: written as JSON, 12 arrives as an int.
    else if constexpr (std::floating_point<Plain>) {
        if (const int* whole = std::get_if<int>(&value)) return Plain(*whole);
        return Plain(std::get<double>(value));
    } else if constexpr (std::same_as<Plain, std::string_view>) return std::get<std::string>(value);
    else return std::get<Plain>(value);
}
} // namespace Detail

/// What a class has registered of itself with `Reflect`. Every lookup goes on into the registered bases.
struct ClassInfo {
    struct Field {
        std::string name;
        std::function<Value(Component&)> get;
        /// Empty for a property that can only be read.
        std::function<void(Component&, const Value&)> set;
    };
    struct Method {
        std::string name;
        int parameterCount;
        std::function<void(Component&, const std::vector<Value>&)> call;
    };
    struct NamedEvent {
        std::string name;
        std::function<Event<>&(Component&)> get;
    };

    /// The most derived registered class that `component` is, or null.
    static const ClassInfo* Of(Component& component);

    const ClassInfo* Base() const;
    const Field* FindField(std::string_view fieldName) const;
    /// Any number of parameters when `parameterCount` is negative.
    const Method* FindMethod(std::string_view methodName, int parameterCount = -1) const;
    const NamedEvent* FindEvent(std::string_view eventName) const;

    std::string space;
    std::string name;
    /// This class's own members, in the order registered.
    std::vector<Field> fields;
    std::vector<Method> methods;
    std::vector<NamedEvent> events;

    const std::type_info* type;
    const std::type_info* baseType;
    bool (*matches)(Component&);
};

namespace Detail {
ClassInfo& RegisterClass(ClassInfo info);
}

/// Makes a component class reachable by name, for callers that never link to it:
///
///     static const auto info = Reflect<Door>("House", "Door").Field("isOpen", &Door::isOpen).Method("Knock",
///     &Door::Knock);
///
/// Classes in different namespaces may share a name.
template <class T, class Base = Component> class Reflect {
public:
    Reflect(std::string space, std::string name)
        : info(&Detail::RegisterClass({.space = std::move(space),
                                       .name = std::move(name),
                                       .type = &typeid(T),
                                       .baseType = &typeid(Base),
                                       .matches = [](Component& any) { return dynamic_cast<T*>(&any) != nullptr; }})) {}

    /// A data member, or a const member function that stands for one.
    template <class Member> Reflect Field(std::string name, Member member) {
        ClassInfo::Field field{std::move(name),
                               [member](Component& self) { return Detail::ToValue(std::invoke(member, Self(self))); }};
        if constexpr (std::is_member_object_pointer_v<Member>)
            field.set = [member](Component& self, const Value& value) {
                Self(self).*member = Detail::FromValue<decltype(Self(self).*member)>(value);
            };
        info->fields.push_back(std::move(field));
        return *this;
    }

    template <class Declarer, class R, class... Params>
    Reflect Method(std::string name, R (Declarer::*method)(Params...)) {
        const auto call = [method](Component& self, [[maybe_unused]] const std::vector<Value>& arguments) {
            [&]<std::size_t... i>(std::index_sequence<i...>) {
                (Self(self).*method)(Detail::FromValue<Params>(arguments.at(i))...);
            }(std::index_sequence_for<Params...>{});
        };
        info->methods.push_back({std::move(name), int(sizeof...(Params)), call});
        return *this;
    }

    /// A plain function that takes the component first: a call by name for a class that has no such member, such as
    /// a class of a shared library that a game gives a table of its own.
    template <class R, class Receiver, class... Params>
        requires std::derived_from<T, Receiver>
    Reflect Method(std::string name, R (*function)(Receiver&, Params...)) {
        const auto call = [function](Component& self, [[maybe_unused]] const std::vector<Value>& arguments) {
            [&]<std::size_t... i>(std::index_sequence<i...>) {
                function(Self(self), Detail::FromValue<Params>(arguments.at(i))...);
            }(std::index_sequence_for<Params...>{});
        };
        info->methods.push_back({std::move(name), int(sizeof...(Params)), call});
        return *this;
    }

    Reflect StaticEvent(std::string name, Event<>& event) {
        info->events.push_back({std::move(name), [&event](Component&) -> Event<>& { return event; }});
        return *this;
    }

    template <class Declarer> Reflect MemberEvent(std::string name, Event<> Declarer::* event) {
        info->events.push_back({std::move(name), [event](Component& self) -> Event<>& { return Self(self).*event; }});
        return *this;
    }

private:
    static T& Self(Component& component) { return dynamic_cast<T&>(component); }
    ClassInfo* info;
};

/// Calls the method of that name on each of the node's components that has one; none need have it.
void SendMessage(Node& node, std::string_view method, const std::vector<Value>& arguments = {});

} // namespace Engine
