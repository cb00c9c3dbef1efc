/*
 * Carries either a value or the text of an error out of a call that can fail. Success is read from
 * `value` alone, so a failure with an empty message is still a failure.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

namespace Engine {

struct Failure {
    std::string message;
};

/// A value, or the reason why there is none. Using the value of a failure throws.
template <class T = std::monostate> class [[nodiscard]] Result {
public:
    // Lets `return {};` mean success where there is no value to hand over.
    Result()
        requires std::same_as<T, std::monostate>
        : value(T{}) {}
    Result(T success) : value(std::move(success)) {}
    Result(Failure failure) : error(std::move(failure.message)) {}

    explicit operator bool() const { return value.has_value(); }
    T& operator*() & { return Check(), *value; }
    const T& operator*() const& { return Check(), *value; }
    // Returns by value, so that `*std::move(result)` leaves no reference into a result that is
    // about to go.
    T operator*() && { return Check(), std::move(*value); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    T ValueOr(T fallback) const { return value ? *value : std::move(fallback); }
    const std::string& Error() const { return error; }

private:
    void Check() const {
        if (!value) throw std::runtime_error(error);
    }

    std::optional<T> value;
    std::string error;
};

} // namespace Engine
