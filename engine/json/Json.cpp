/*
 * Stores a document as a variant of plain values, item lists and member lists, and answers
 * look-ups and conversions on it. Conversions return an empty optional when a value does not fit,
 * and the As functions put a fallback in its place. Look-ups by key all go through Find, which
 * honours the matching mode that each value carries for itself. Unchecked access yields a shared
 * null so that it can be chained, while At, Set and Push throw. Objects are vectors, so keys keep
 * their order, may repeat and are searched one by one.
 */
#include "engine/json/Json.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace Engine {
namespace {

using ItemList = std::vector<Json>;
using MemberList = std::vector<JsonMember>;

const Json& Null() {
    static const Json null;
    return null;
}

// NaN fails the first test because it differs from itself, and the range test stops infinities.
// The upper bound is exclusive, as 2 to the 63rd is one more than the largest int64. So 3.0 gives
// 3, and 2.5 gives nothing.
std::optional<std::int64_t> WholeNumber(double number) {
    if (number != std::trunc(number) || number < -0x1p63 || number >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

} // namespace

Json::Json() noexcept = default;
Json::Json(std::nullptr_t) noexcept {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(Flag flag) : value(static_cast<bool>(flag)) {}
Json::Json(double number) : value(number) {}
// Goes through text because widening 0.1f directly gives about 0.100000001, while its shortest
// text reads back as 0.1. The plain widening remains for a text that does not parse.
Json::Json(float number) : value(ParseDouble(fmt::to_string(number)).value_or(number)) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(std::initializer_list<JsonMember> members) : value(MemberList(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// By value, so that a document can be replaced by one of its own parts.
Json& Json::operator=(Json other) noexcept {
    value = std::move(other.value);
    // The matching mode comes with the new value, so a part that is overwritten takes the mode of
    // what replaces it.
    keys = other.keys;
    return *this;
}

Json Json::Array() { return Array(ItemList()); }

Json Json::Object() { return Object(MemberList()); }

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.value = std::move(items);
    return array;
}

Json Json::Object(std::vector<JsonMember> members) {
    Json object;
    object.value = std::move(members);
    return object;
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value); }

bool Json::IsBool() const { return std::holds_alternative<bool>(value); }

bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }

bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(value); }

bool Json::IsString() const { return std::holds_alternative<std::string>(value); }

bool Json::IsArray() const { return std::holds_alternative<ItemList>(value); }

bool Json::IsObject() const { return std::holds_alternative<MemberList>(value); }

std::optional<bool> Json::ToBool() const {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (EqualsIgnoreCase(Trim(*text), "true")) return true;
        if (EqualsIgnoreCase(Trim(*text), "false")) return false;
    }
    // Any other text counts as a number, so "0" is false and "2" is true.
    if (const auto number = ToDouble()) return *number != 0;
    return std::nullopt;
}

std::optional<int> Json::ToInt() const {
    const auto number = ToInt64();
    // The range check prevents a silent wrap: 2147483648 gives nothing for a 32-bit int.
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<std::int64_t> Json::ToInt64() const {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return *integer;
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Whole numbers in text are tried first, because a double would round "9007199254740993"
        // to an even neighbour. Text such as "3.0" is left to the path through double below.
        if (const auto integer = ParseInt64(*text)) return integer;
    }
    const auto number = ToDouble();
    return number ? WholeNumber(*number) : std::nullopt;
}

std::optional<double> Json::ToDouble() const {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return static_cast<double>(*integer);
    if (const auto* text = std::get_if<std::string>(&value)) return ParseDouble(*text);
    return std::nullopt;
}

std::optional<std::string> Json::ToString() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return fmt::to_string(*integer);
    if (const auto* number = std::get_if<double>(&value)) return fmt::to_string(*number);
    return std::nullopt;
}

bool Json::AsBool(bool fallback) const { return ToBool().value_or(fallback); }

int Json::AsInt(int fallback) const { return ToInt().value_or(fallback); }

std::int64_t Json::AsInt64(std::int64_t fallback) const { return ToInt64().value_or(fallback); }

double Json::AsDouble(double fallback) const { return ToDouble().value_or(fallback); }

std::string Json::AsString(std::string_view fallback) const { return ToString().value_or(std::string(fallback)); }

std::size_t Json::Size() const { return IsArray() ? Items().size() : Members().size(); }

// The result refers into this value, or to a static empty list for any other kind, so callers can
// loop without checking the kind.
const std::vector<Json>& Json::Items() const {
    static const ItemList none;
    const auto* items = std::get_if<ItemList>(&value);
    return items ? *items : none;
}

const std::vector<JsonMember>& Json::Members() const {
    static const MemberList none;
    const auto* members = std::get_if<MemberList>(&value);
    return members ? *members : none;
}

JsonKeys Json::Keys() const { return keys; }

void Json::MatchKeys(JsonKeys match) {
    // Plain values and nulls take the mode as well, which matters when Set later turns a null into
    // an object.
    keys = match;
    if (auto* items = std::get_if<ItemList>(&value))
        for (Json& item : *items) item.MatchKeys(match);
    if (auto* members = std::get_if<MemberList>(&value))
        for (JsonMember& member : *members) member.value.MatchKeys(match);
}

bool Json::Has(std::string_view key) const { return Find(key) != nullptr; }

const Json* Json::Find(std::string_view key) const {
    // From the end: where a text repeats a key, the last one counts.
    for (const JsonMember& member : std::views::reverse(Members())) {
        if (member.key == key) return &member.value;
    }
    // This pass runs forwards, so the first key in another case wins, whereas the last exact one
    // does. With "Ab" and "AB" present, "ab" finds "Ab".
    if (keys == JsonKeys::AnyCase) {
        for (const JsonMember& member : Members()) {
            if (EqualsIgnoreCase(member.key, key)) return &member.value;
        }
    }
    return nullptr;
}

// The cast is sound because this overload is called only on a value that is not const.
Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

// Ignores case whatever the mode. In AnyCase mode Find has already tried that, so the loop only
// adds matches in Exact mode.
const Json* Json::FindIgnoreCase(std::string_view key) const {
    if (const Json* exact = Find(key)) return exact;
    for (const JsonMember& member : Members()) {
        if (EqualsIgnoreCase(member.key, key)) return &member.value;
    }
    return nullptr;
}

// A missing key and a member that holds null look alike here; Has or Find tells them apart.
const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : Null();
}

const Json& Json::operator[](std::int64_t index) const {
    return index >= 0 && index < std::ssize(Items()) ? At(index) : Null();
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw JsonError(fmt::format("no key '{}'", key));
}

const Json& Json::At(std::int64_t index) const {
    if (index >= 0 && index < std::ssize(Items())) return Items()[static_cast<std::size_t>(index)];
    throw JsonError(fmt::format("no index {} in a list of {}", index, Items().size()));
}

Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = MemberList();
    if (!IsObject()) throw JsonError("only an object has keys");
    // Replaces the member that a look-up would read: the last of repeated keys, or in AnyCase mode
    // one in another case, which keeps its own spelling.
    if (Json* present = Find(key)) {
        *present = std::move(member);
    } else {
        std::get<MemberList>(value).push_back({std::string(key), std::move(member)});
    }
    return *this;
}

// The item comes by value, so an array can be given one of its own items even if growing moves its
// storage.
Json& Json::Push(Json item) {
    if (IsNull()) value = ItemList();
    if (!IsArray()) throw JsonError("only a list has items");
    std::get<ItemList>(value).push_back(std::move(item));
    return *this;
}

void Json::Remove(std::string_view key) {
    if (auto* members = std::get_if<MemberList>(&value)) {
        // Drops every repeat of the key but matches exactly, even in AnyCase mode. The key is
        // copied because the view may point into a member that the erasure moves.
        std::erase_if(*members, [unwanted = std::string(key)](const JsonMember& m) { return m.key == unwanted; });
    }
}

bool Json::operator==(const Json& other) const {
    // Integers are compared as such first, since as doubles 9007199254740993 and 9007199254740992
    // would be equal. Mixed kinds go through double, so 2 equals 2.0. The matching mode plays no
    // part.
    if (IsInteger() && other.IsInteger()) return ToInt64() == other.ToInt64();
    if (IsNumber() && other.IsNumber()) return ToDouble() == other.ToDouble();
    // Equal sizes let the loop below check one direction only: each member pairs with a different
    // one, so none is left over on the other side.
    if (value.index() != other.value.index() || Size() != other.Size()) return false;
    if (IsArray()) return Items() == other.Items();
    if (!IsObject()) return ToString() == other.ToString();
    // A key that a text repeats pairs with the same key in the other as often as it came before, so the repeats keep
    // their order, which decides the value that the key reads as.
    const std::vector<JsonMember>& mine = Members();
    for (auto member = mine.begin(); member != mine.end(); ++member) {
        const auto sameKey = [&](const JsonMember& another) { return another.key == member->key; };
        auto earlier = std::count_if(mine.begin(), member, sameKey);
        // The count drops only on a member with the same key. In a:1, b, a:3 the last member has
        // one earlier "a", so the search passes the other side's first "a" and takes its second.
        const auto match = std::ranges::find_if(
            other.Members(), [&](const JsonMember& another) { return sameKey(another) && earlier-- == 0; });
        if (match == other.Members().end() || !(match->value == member->value)) return false;
    }
    return true;
}

} // namespace Engine
