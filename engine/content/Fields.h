#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/json/Json.h"

/// Strict readers for the values of a manifest, which comes from the network. All throw `JsonError`.
namespace Engine::Fields {

inline void Require(bool holds, const char* otherwise) {
    if (!holds) throw JsonError(otherwise);
}

/// Small enough that sums and products of a few stay finite.
inline float Number(const Json& value) {
    Require(value.IsNumber() && std::abs(value.AsDouble()) <= 1e6, "a number is missing or out of range");
    return float(value.AsDouble());
}

inline float Number(const Json& value, float fallback) { return value.IsNull() ? fallback : Number(value); }

inline float Seconds(const Json& value) {
    const float seconds = Number(value);
    Require(seconds >= 0, "a time is negative");
    return seconds;
}

inline Vec2 Pair(const Json& list, int first = 0) { return {Number(list.At(first)), Number(list.At(first + 1))}; }

inline std::size_t Index(const Json& value, std::size_t count) {
    const int index = value.AsInt(-1);
    Require(index >= 0 && std::size_t(index) < count, "an index is out of range");
    return std::size_t(index);
}

inline std::string Text(const Json& value) {
    Require(value.IsString(), "a text is missing");
    return value.AsString();
}

inline Color Colour(const Json& value) {
    const std::optional<Color> color = Color::Parse(Text(value));
    Require(color.has_value(), "a colour is unreadable");
    return *color;
}

} // namespace Engine::Fields
