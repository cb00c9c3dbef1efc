/*
 * Turns one text message into a `Packet` and back. `Read` peels the type code, namespace, number
 * and list off the front, and `Write` puts them back in that order, both using one table of codes.
 * List items are cut apart at the outermost commas without being parsed, so a number such as 1.50
 * keeps its spelling.
 */
#include "engine/net/Packet.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>

namespace Engine::Detail {
namespace {

using Type = Packet::Type;

struct Code {
    std::string_view text;
    Type type;
};
// No code may be the beginning of another, since `Read` takes the first that fits. A lone "4" fits
// none and is refused.
constexpr Code codes[] = {{"0", Type::Open}, {"1", Type::Close},        {"2", Type::Ping},        {"3", Type::Pong},
                          {"6", Type::Noop}, {"40", Type::Connect},     {"41", Type::Disconnect}, {"42", Type::Event},
                          {"43", Type::Ack}, {"44", Type::ConnectError}};

// Relies on the order of the enum: `Connect` and everything after it carry a namespace.
bool HasNamespace(Type type) { return type >= Type::Connect; }
bool HasList(Type type) { return type == Type::Event || type == Type::Ack; }

/// The index of the quote that ends the string opened at `start`; past the end when there is none.
std::size_t EndOfString(std::string_view text, std::size_t start) {
    // A backslash takes the next character with it, so an escaped quote does not end the string.
    std::size_t at = start + 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    return at;
}

std::optional<std::vector<std::string>> SplitList(std::string_view text) {
    if (!text.starts_with('[')) return std::nullopt;
    std::vector<std::string> items;
    // The brackets still to be closed, innermost last: inside `[1,{"b":[` it holds "}]". The
    // list's own bracket is not in it, so a comma separates arguments only while it is empty.
    std::string closers;
    std::size_t itemStart = 1;
    for (std::size_t at = 1; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            at = EndOfString(text, at);
        } else if (c == '[' || c == '{') {
            closers += c == '[' ? ']' : '}';
        } else if (closers.empty() && (c == ',' || c == ']')) {
            std::string item = Trim(text.substr(itemStart, at - itemStart));
            // An empty item is accepted only as the whole of `[]`; `["a",]` and `[,"a"]` are
            // refused.
            if (!item.empty()) items.push_back(std::move(item));
            else if (c == ',' || !items.empty()) return std::nullopt;
            if (c == ']') return IsBlank(text.substr(at + 1)) ? std::optional(std::move(items)) : std::nullopt;
            itemStart = at + 1;
        } else if (c == ']' || c == '}') {
            if (!closers.ends_with(c)) return std::nullopt;
            closers.pop_back();
        }
    }
    return std::nullopt;
}

} // namespace

Result<Packet> Packet::Read(std::string_view text) {
    const auto code = std::ranges::find_if(codes, [&](const Code& known) { return text.starts_with(known.text); });
    if (code == std::end(codes)) return Failure{"unknown packet type"};
    Packet packet{.type = code->type};
    text.remove_prefix(code->text.size());

    if (HasNamespace(packet.type) && text.starts_with('/')) {
        packet.space = text.substr(0, text.find(','));
        // The extra character is the comma. "41/game" has none, and there the minimum keeps the
        // cut within the text.
        text.remove_prefix(std::min(packet.space.size() + 1, text.size()));
    }
    if (!HasList(packet.type)) {
        if (!text.empty()) packet.values.emplace_back(text);
        return packet;
    }

    std::uint64_t id = 0;
    // Without digits, or with a number too large for 64 bits, the text stays as it is. In the
    // second case `SplitList` then refuses it, because it does not start with a bracket.
    if (const auto [end, error] = std::from_chars(text.begin(), text.end(), id); error == std::errc()) {
        packet.id = id;
        text = {end, text.end()};
    }
    auto items = SplitList(text);
    if (!items) return Failure{"the arguments are no list"};
    packet.values = std::move(*items);
    if (packet.type == Type::Ack && !packet.id) return Failure{"an acknowledgement without a number"};
    if (packet.type == Type::Event && packet.values.empty()) return Failure{"an event without a name"};
    return packet;
}

std::string Packet::Write() const {
    std::string text(std::ranges::find(codes, type, &Code::type)->text);
    if (space != "/") text += space + ",";
    if (id) text += std::to_string(*id);
    if (HasList(type)) text += '[';
    text += Join(values, ",");
    if (HasList(type)) text += ']';
    return text;
}

} // namespace Engine::Detail
