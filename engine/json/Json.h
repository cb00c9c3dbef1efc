#pragma once

#include "engine/base/Result.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class Json;
struct JsonMember;

/// Thrown by checked access to a key or index that a document does not have.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// How a look-up by key matches the keys of an object: exactly, or exactly and, failing that, in any letter case,
/// as a record reads its members.
enum class JsonKeys : bool { Exact, AnyCase };

/// How a C++ type becomes JSON and back. "engine/json/Record.h" provides it for records and containers.
template <class T> struct JsonCodec;

/// A loose JSON document, held by value. Objects keep the order of their keys.
///
///     Json request{{"type", "SPIN"}, {"payload", {{"betIndex", 2}}}, {"lines", Json::Array({1, 2})}};
///     double balance = answer["player"]["balance"].AsDouble();    // 0 when any step is missing
///     const Json& reel = answer.At("matrix").At(2);               // throws JsonError when missing
class Json {
public:
    /// Texts nested deeper than this do not parse.
    static constexpr std::size_t MaxDepth = 64;

    Json() noexcept;
    Json(std::nullptr_t) noexcept;
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(double number);
    /// Keeps the float's own shortest form: 0.1f is written 0.1.
    Json(float number);
    Json(std::int64_t number);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T number) : Json(static_cast<std::int64_t>(number)) {}
    template <std::same_as<bool> T> Json(T flag) : Json(Flag{flag}) {}
    /// An object.
    Json(std::initializer_list<JsonMember> members);
    /// A record, list, map or optional value.
    template <class T>
        requires(JsonCodec<T>::Composite)
    Json(const T& composite) : Json(JsonCodec<T>::Write(composite)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    static Json Array();
    static Json Array(std::vector<Json> items);
    static Json Object();
    static Json Object(std::vector<JsonMember> members);

    /// The error names the place of the fault and never quotes the text, which may hold secrets. A raw NUL anywhere
    /// makes the whole text fail.
    static Result<Json> Parse(std::string_view text);
    /// Compact, with the shortest form of each number; infinities and NaN are written as null.
    std::string Dump() const;
    /// One value a line, for people to read.
    std::string DumpIndented() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    /// A number that was written without fraction or exponent.
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Lenient conversions: numbers from text and the reverse, flags from numbers and from "true" or "false".
    /// Nothing for null, arrays, objects, and for a fraction or an overflow where an integer is asked for.
    std::optional<bool> ToBool() const;
    std::optional<int> ToInt() const;
    std::optional<std::int64_t> ToInt64() const;
    std::optional<double> ToDouble() const;
    std::optional<std::string> ToString() const;

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsInt64(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    /// Reads a record, container or plain value. Defined in "engine/json/Record.h".
    template <class T> Result<T> As() const;

    /// The number of items or members; 0 for anything else.
    std::size_t Size() const;
    /// Empty unless this is an array.
    const std::vector<Json>& Items() const;
    /// Empty unless this is an object.
    const std::vector<JsonMember>& Members() const;

    /// How `Find`, `Has`, `operator[]`, `At` and `Set` match keys here; exactly unless `MatchKeys` said otherwise.
    JsonKeys Keys() const;
    /// For this value and everything that it holds now, such as a server's message whose keys may come in another
    /// letter case than its readers ask for. A value added later matches as it was made.
    void MatchKeys(JsonKeys keys);

    bool Has(std::string_view key) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The exact key first, then the key in any case.
    const Json* FindIgnoreCase(std::string_view key) const;

    /// A null value when there is no such key or index, so that look-ups chain. Never inserts.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::int64_t index) const;
    const Json& At(std::string_view key) const;
    const Json& At(std::int64_t index) const;

    /// Null turns into an object (Set) or an array (Push); any other kind throws JsonError.
    Json& Set(std::string_view key, Json member);
    Json& Push(Json item);
    void Remove(std::string_view key);

    /// Numbers compare by value, and objects whatever the order of their keys; the values of a key that is repeated
    /// compare in the order that they came.
    bool operator==(const Json& other) const;

private:
    enum class Flag : bool {};
    explicit Json(Flag flag);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Json>, std::vector<JsonMember>>
        value;
    JsonKeys keys = JsonKeys::Exact;
};

struct JsonMember {
    std::string key;
    Json value;
};

} // namespace Engine
