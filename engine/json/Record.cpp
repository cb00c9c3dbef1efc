/*
 * Moves values between Json and the untyped addresses of record members, so that the templates
 * need only supply addresses and functions that know the types. `Fields` is filled through `Add`
 * and then walked once by `Read` or `Write`. A value that does not fit throws a `Mismatch`, which
 * gathers its path in each `Within` on the way out until `TryRead` turns it into a message. Two
 * settings kept per thread make reading stricter, and the scope objects at the end set and restore
 * them.
 */
#include "engine/json/Record.h"

#include "engine/base/Format.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace Engine::Records {
namespace {

/// Gathers the path of the value as it passes each enclosing reader. It never quotes the value, which may be secret.
struct Mismatch : JsonError {
    using JsonError::JsonError;
    std::string path;
};

// The expectation is worded to follow "Expected" in the message that `TryRead` makes.
template <class T> T Expect(std::optional<T> value, const char* expectation) {
    if (!value) throw Mismatch(expectation);
    return std::move(*value);
}

// Empty means that nulls are accepted; otherwise the value says whether null in an optional number
// or flag still reads as absent.
thread_local std::optional<NullsRefused::Optionals> nullsRefused;
thread_local bool exactKeys = false;

template <class Step, class Action> void Within(Step step, Action action) {
    try {
        action();
    } catch (Mismatch& mismatch) {
        // The innermost step is caught first, so each outer one goes in front: `[1]`, `[1][1]`,
        // `.grid[1][1]`, `.data.grid[1][1]`. Catching by reference and rethrowing with a bare
        // `throw` keeps the path on the one exception object.
        mismatch.path.insert(0, std::is_integral_v<Step> ? fmt::format("[{}]", step) : fmt::format(".{}", step));
        throw;
    }
}

} // namespace

// An entry has either `target` and `read` or `source` and `write`, depending on the `Add` that
// made it. The key is only a view, so its text must outlive the `Fields`.
struct Fields::Field {
    std::string_view key;
    void* target = nullptr;
    ReadFunction read = nullptr;
    const void* source = nullptr;
    WriteFunction write = nullptr;
};

// The constructor and destructor stand here because the header only declares `Field`, and the
// vector needs the complete type to destroy its entries.
Fields::Fields() = default;
Fields::~Fields() = default;

void Fields::Add(const char* key, void* member, ReadFunction read) {
    fields.push_back({.key = key, .target = member, .read = read});
}

void Fields::Add(const char* key, const void* member, WriteFunction write) {
    fields.push_back({.key = key, .source = member, .write = write});
}

void Fields::Read(const Json& object) const {
    if (!object.IsObject()) throw Mismatch("an object");
    const auto findInAnyCase = [&](std::string_view key) -> const Json* {
        for (const JsonMember& member : object.Members()) {
            if (!EqualsIgnoreCase(member.key, key)) continue;
            // A key that is the exact name of a twin member belongs to that member alone.
            if (std::ranges::find(fields, member.key, &Field::key) == fields.end()) return &member.value;
        }
        return nullptr;
    };
    // Exactly first whatever the object's own `Keys`, so that the rule above holds for twins.
    const auto findExactly = [&](std::string_view key) -> const Json* {
        // Going backwards lets the last of several equal keys win, while the search in any case
        // takes the first that qualifies.
        for (const JsonMember& member : std::views::reverse(object.Members())) {
            if (member.key == key) return &member.value;
        }
        return nullptr;
    };
    for (const Field& field : fields) {
        const Json* value = findExactly(field.key);
        // For twins `levelUp` and `levelup`, the object {"levelup":4} has no exact `levelUp`, and
        // the search in any case passes over `levelup` because it names the other field. `levelUp`
        // then keeps what it held.
        if (!value && !exactKeys) value = findInAnyCase(field.key);
        if (value) Within(field.key, [&] { field.read(*value, field.target); });
    }
}

Json Fields::Write() const {
    Json object = Json::Object();
    for (const Field& field : fields) object.Set(field.key, field.write(field.source));
    return object;
}

bool ReadBool(const Json& json) { return Expect(json.ToBool(), "true or false"); }

std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::uint64_t highest) {
    const std::int64_t number = Expect(json.ToInt64(), "a whole number");
    // The limits differ in sign, so a plain `>` would turn -1 into 18446744073709551615 and refuse
    // it even for an int. A `std::uint64_t` member still reads no more than the largest
    // `std::int64_t`.
    if (number < lowest || std::cmp_greater(number, highest)) throw Mismatch("a number within range");
    return number;
}

double ReadNumber(const Json& json, double highest) {
    const double number = Expect(json.ToDouble(), "a number");
    // For a float the limit is about 3.4e38, so 1e300 is refused before the caller narrows it,
    // which would be undefined behaviour.
    if (std::abs(number) > highest) throw Mismatch("a number within range");
    return number;
}

std::string ReadString(const Json& json) { return Expect(json.ToString(), "a text"); }

// `items` must already hold `json.Size()` constructed items of `itemSize` bytes each: with a size
// of 4, index 2 is read into byte 8 onwards.
void ReadItems(const Json& json, void* items, std::size_t itemSize, ReadFunction read) {
    if (!json.IsArray()) throw Mismatch("a list");
    for (std::size_t index = 0; index < json.Size(); ++index) {
        Within(index, [&] { read(json.Items()[index], static_cast<std::byte*>(items) + index * itemSize); });
    }
}

std::vector<bool> ReadFlags(const Json& json) {
    // `std::vector<bool>` may pack its flags into bits that have no address of their own, so they
    // are read into chars first and copied over.
    std::vector<char> flags(json.Size());
    ReadItems(json, flags.data(), 1, [](const Json& item, void* flag) {
        *static_cast<char*>(flag) = !IsAbsent(item, false) && ReadBool(item);
    });
    return {flags.begin(), flags.end()};
}

void ReadEntries(const Json& json, void* map, void (*insert)(const JsonMember&, void*)) {
    if (!json.IsObject()) throw Mismatch("an object");
    for (const JsonMember& member : json.Members()) {
        Within(std::string_view(member.key), [&] { insert(member, map); });
    }
}

bool IsAbsent(const Json& json, bool textExpected) {
    return json.IsNull() || (!textExpected && json.IsString() && json.AsString().empty());
}

void CheckAbsentValue(const Json& json, bool optional) {
    if (!nullsRefused) return;
    // An empty text in an optional number is not null, so it falls through to the throw under
    // either setting.
    if (optional && json.IsNull() && *nullsRefused == NullsRefused::Optionals::Absent) return;
    throw Mismatch("a value, not null");
}

// On a mismatch the target may be partly filled, so the caller must discard it. Other exceptions
// pass through.
std::optional<std::string> TryRead(const Json& json, void* target, ReadFunction read) {
    try {
        read(json, target);
        return std::nullopt;
    } catch (const Mismatch& mismatch) {
        return fmt::format("Expected {} at ${}.", mismatch.what(), mismatch.path);
    }
}

} // namespace Engine::Records

namespace Engine {

void JsonCodec<TimePoint>::Read(const Json& json, TimePoint& time) {
    time = Records::Expect(ParseIsoTime(json.AsString()), "a date and time").utc;
}

Json JsonCodec<TimePoint>::Write(TimePoint time) { return FormatIsoTime(time); }

// Keeping the earlier setting lets scopes nest: one with `Refused` inside one with `Absent` gives
// back `Absent` when it ends. They must end in reverse order, on the thread that began them.
NullsRefused::NullsRefused(Optionals optionals) : before(std::exchange(Records::nullsRefused, optionals)) {}
NullsRefused::~NullsRefused() { Records::nullsRefused = before; }

ExactKeys::ExactKeys() : before(std::exchange(Records::exactKeys, true)) {}
ExactKeys::~ExactKeys() { Records::exactKeys = before; }

} // namespace Engine
