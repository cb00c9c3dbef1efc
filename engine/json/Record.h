#pragma once

// Records are plain structs whose member names are their JSON keys.
//
//     struct Player { std::string id; double balance = 0; std::optional<int> level; };
//     RECORD(Player, id, balance, level)
//     RECORD_KEY(Player, id, "player-id")            // for a key that is not the member's name
//
//     struct Vip : Player { std::vector<int> perks; };
//     DERIVED_RECORD(Vip, Player, perks)             // the base's keys come first
//
//     Result<Player> player = ParseRecord<Player>(text);     // or json.As<Player>()
//     std::string text = Json(*player).Dump();
//
// The macros stand after the struct, in its namespace. A member may be a bool, number, enumeration (as its number),
// std::string, TimePoint (as ISO-8601), Json, another record, or a std::optional, std::vector, OrderedMap or std::map
// of those.
//
// Reading is lenient: unknown keys are ignored; a key is matched exactly and then in any case (exactly alone while an
// `ExactKeys` lives on the thread); numbers are read from
// text and the reverse; a missing key or null leaves the member's default (std::optional tells absent from zero).
// Any other mismatch fails the whole record, with the path of the value. Writing keeps the declared order, and an
// empty optional is written as null.

#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>

#include <limits>
#include <type_traits>

#define RECORD(Type, ...) RECORD_WITH_BASES(Type, (), __VA_ARGS__)
#define DERIVED_RECORD(Type, Base, ...) RECORD_WITH_BASES(Type, (Base), __VA_ARGS__)
#define RECORD_KEY(Type, member, key)                                                                                  \
    [[maybe_unused]] inline const char* RecordKey(const Type*, ::Engine::Records::Member<&Type::member>,               \
                                                  const char*) {                                                       \
        return key;                                                                                                    \
    }
/// For a class template or a nested struct: stands inside it, after the members. `Bases` is `()` or `(Base)`.
#define RECORD_INSIDE(Type, Bases, ...) BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())

#define RECORD_WITH_BASES(Type, Bases, ...) BOOST_DESCRIBE_STRUCT(Type, Bases, (__VA_ARGS__))

// Optimizing these templates would double their compile time, and gain nothing: they only pass addresses on.
#pragma clang optimize off

namespace Engine {

// The templates below only list where a record's members are; the work is done once, in Record.cpp. That keeps the
// thousands of records of the games cheap to compile.
namespace Records {

using ReadFunction = void (*)(const Json&, void*);
using WriteFunction = Json (*)(const void*);

class Fields {
public:
    Fields();
    ~Fields();
    void Add(const char* key, void* member, ReadFunction read);
    void Add(const char* key, const void* member, WriteFunction write);
    void Read(const Json& object) const;
    Json Write() const;

private:
    struct Field;
    std::vector<Field> fields;
};

struct AnyMember {};
template <auto> struct Member : AnyMember {};

inline const char* RecordKey(const void*, AnyMember, const char* name) { return name; }

/// These throw JsonError on a mismatch.
bool ReadBool(const Json& json);
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::uint64_t highest);
double ReadNumber(const Json& json, double highest);
std::string ReadString(const Json& json);
void ReadItems(const Json& json, void* items, std::size_t itemSize, ReadFunction read);
std::vector<bool> ReadFlags(const Json& json);
void ReadEntries(const Json& json, void* map, void (*insert)(const JsonMember&, void*));

/// Null, and an empty text where no text is expected, stand for "no value".
bool IsAbsent(const Json& json, bool textExpected);
/// Throws where a number or a flag is due and there is none, while `NullsRefused` holds on this thread; for an
/// optional one, null alone still says that it is absent.
void CheckAbsentValue(const Json& json, bool optional);
/// The mismatch as a message, or nothing.
std::optional<std::string> TryRead(const Json& json, void* target, ReadFunction read);

template <class T> constexpr bool HoldsText = std::is_same_v<T, std::string> || std::is_same_v<T, Json>;
template <class T> constexpr bool HoldsText<std::optional<T>> = HoldsText<T>;
/// A number or a flag, optional or not.
template <class T> constexpr bool HoldsValue = std::is_arithmetic_v<T>;
template <class T> constexpr bool HoldsValue<std::optional<T>> = std::is_arithmetic_v<T>;
template <class T> constexpr bool IsOptional = false;
template <class T> constexpr bool IsOptional<std::optional<T>> = true;

template <class T> void Read(const Json& json, void* target) {
    if (IsAbsent(json, HoldsText<T>)) {
        if constexpr (HoldsValue<T>) CheckAbsentValue(json, IsOptional<T>);
        return;
    }
    T& value = *static_cast<T*>(target);
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = ReadString(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(ReadNumber(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        Read<decltype(number)>(json, &number);
        value = static_cast<T>(number);
    } else {
        JsonCodec<T>::Read(json, value);
    }
}

template <class T> Json Write(const void* source) {
    const T& value = *static_cast<const T*>(source);
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else {
        return value;
    }
}

/// `T` is const for writing, so that a record that only travels one way compiles only that way.
template <class T, template <class...> class List, class... Bases, class... Members>
void ListFields(T& record, Fields& fields, List<Bases...>, List<Members...>);

template <class T> void ListFields(T& record, Fields& fields) {
    // The descriptor lists as the macros made them: the library's filtering by access costs more than all the rest.
    using Pointer = std::remove_const_t<T>**;
    ListFields(record, fields, decltype(boost_base_descriptor_fn(Pointer()))(),
               decltype(boost_public_member_descriptor_fn(Pointer()))());
}

template <class T, template <class...> class List, class... Bases, class... Members>
void ListFields([[maybe_unused]] T& record, [[maybe_unused]] Fields& fields, List<Bases...>, List<Members...>) {
    if constexpr (std::is_const_v<T>) {
        (ListFields<const typename Bases::type>(record, fields), ...);
        (fields.Add(RecordKey(&record, Member<Members::pointer>(), Members::name), &(record.*Members::pointer),
                    &Write<std::remove_cvref_t<decltype(record.*Members::pointer)>>),
         ...);
    } else {
        (ListFields<typename Bases::type>(record, fields), ...);
        (fields.Add(RecordKey(&record, Member<Members::pointer>(), Members::name), &(record.*Members::pointer),
                    &Read<std::remove_cvref_t<decltype(record.*Members::pointer)>>),
         ...);
    }
}

} // namespace Records

template <class T>
concept Record = requires(T** type) { boost_public_member_descriptor_fn(type); };

template <Record T> struct JsonCodec<T> {
    static constexpr bool Composite = true;

    static void Read(const Json& json, T& record) {
        Records::Fields fields;
        Records::ListFields(record, fields);
        fields.Read(json);
    }

    static Json Write(const T& record) {
        Records::Fields fields;
        Records::ListFields(record, fields);
        return fields.Write();
    }
};

template <> struct JsonCodec<TimePoint> {
    static constexpr bool Composite = true;
    static void Read(const Json& json, TimePoint& time);
    static Json Write(TimePoint time);
};

template <class T> struct JsonCodec<std::optional<T>> {
    static constexpr bool Composite = true;
    static void Read(const Json& json, std::optional<T>& value) { Records::Read<T>(json, &value.emplace()); }
    static Json Write(const std::optional<T>& value) { return value ? Records::Write<T>(&*value) : Json(); }
};

template <class T> struct JsonCodec<std::vector<T>> {
    static constexpr bool Composite = true;

    static void Read(const Json& json, std::vector<T>& list) {
        if constexpr (std::is_same_v<T, bool>) {
            list = Records::ReadFlags(json);
        } else {
            std::vector<T>(json.Size()).swap(list);
            Records::ReadItems(json, list.data(), sizeof(T), &Records::Read<T>);
        }
    }

    static Json Write(const std::vector<T>& list) {
        Json array = Json::Array();
        for (const T& item : list) array.Push(Records::Write<T>(&item));
        return array;
    }
};

template <class Map>
    requires requires { typename Map::mapped_type; }
struct JsonCodec<Map> {
    static constexpr bool Composite = true;

    static void Read(const Json& json, Map& map) {
        map.clear();
        Records::ReadEntries(json, &map, [](const JsonMember& source, void* target) {
            typename Map::key_type key{};
            Records::Read<decltype(key)>(source.key, &key);
            Records::Read<typename Map::mapped_type>(source.value, &(*static_cast<Map*>(target))[key]);
        });
    }

    static Json Write(const Map& map) {
        Json object = Json::Object();
        for (const auto& [key, value] : map) {
            object.Set(Json(key).AsString(), Records::Write<typename Map::mapped_type>(&value));
        }
        return object;
    }
};

/// For a game whose messages have no "no value" for a number or a flag: while one lives on this thread, null or an
/// empty text where a number or a flag is due fails the whole record. In an optional number or flag, null reads as
/// absent, or, with `Optionals::Refused`, fails as well (for a member that may be left out but never sent empty); an
/// empty text there fails either way. A key that is missing still leaves the member as it was, and null still stands
/// for no text or no record.
class NullsRefused {
public:
    enum class Optionals { Absent, Refused };
    explicit NullsRefused(Optionals optionals = Optionals::Absent);
    ~NullsRefused();
    NullsRefused(const NullsRefused&) = delete;
    NullsRefused& operator=(const NullsRefused&) = delete;

private:
    std::optional<Optionals> before;
};

/// For a game whose messages spell their keys exactly as its records name them: while one lives on this thread, a
/// record reads a key only as spelled, and a key in another letter case is one that it does not name.
class ExactKeys {
public:
    ExactKeys();
    ~ExactKeys();
    ExactKeys(const ExactKeys&) = delete;
    ExactKeys& operator=(const ExactKeys&) = delete;

private:
    bool before;
};

/// Null is a mismatch here, unless `T` is optional or a Json.
template <class T> Result<T> Json::As() const {
    if (IsNull() && !std::is_same_v<T, Json> && !std::is_assignable_v<T&, std::nullopt_t>) {
        return Failure{"Expected a value, not null."};
    }
    T result{};
    if (auto mismatch = Records::TryRead(*this, &result, &Records::Read<T>)) return Failure{std::move(*mismatch)};
    return result;
}

template <class T> Result<T> ParseRecord(std::string_view text) {
    const Result<Json> json = Json::Parse(text);
    if (!json) return Failure{json.Error()};
    return json->As<T>();
}

} // namespace Engine

#pragma clang optimize on
