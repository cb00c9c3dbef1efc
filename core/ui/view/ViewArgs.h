#pragma once

#include "engine/Engine.h"

#include <any>

namespace Platform::Core {
using namespace Engine;

/// One positional argument of a show: a text, a number, an action, or any copyable value. `{}` is an absent one.
class ViewArg {
public:
    ViewArg() = default;
    ViewArg(std::nullptr_t) {}
    template <class T>
        requires(!std::same_as<T, ViewArg> && !std::same_as<T, std::vector<ViewArg>>)
    ViewArg(T given) {
        if constexpr (std::convertible_to<T, std::string_view>) value = std::string(given);
        else if constexpr (std::invocable<T&>) value = std::function<void()>(std::move(given));
        else value = std::move(given);
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) number = double(given);
    }

    /// Numbers and texts convert into each other; anything else must be a `T`.
    template <class T> std::optional<T> As() const {
        if (const T* exact = std::any_cast<T>(&value)) return *exact;
        if constexpr (std::same_as<T, std::string>) {
            if (number) return fmt::format("{}", *number);
        } else if constexpr (std::is_arithmetic_v<T>) {
            const std::string* text = std::any_cast<std::string>(&value);
            std::optional<double> read = text ? ParseDouble(*text) : number;
            if (read && std::integral<T>) read = std::nearbyint(*read);
            using Limits = std::numeric_limits<T>;
            if (read && *read >= double(Limits::lowest()) && *read <= double(Limits::max())) return T(*read);
        }
        return std::nullopt;
    }

private:
    std::any value;
    std::optional<double> number;
};

using ViewArgs = std::vector<ViewArg>;
using Action = std::function<void()>;

} // namespace Platform::Core
