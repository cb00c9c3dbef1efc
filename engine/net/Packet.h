#pragma once

#include "engine/base/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Detail {

/// One WebSocket message: an Engine.IO 4 packet, or the Socket.IO 5 packet inside one.
struct Packet {
    enum class Type { Open, Close, Ping, Pong, Noop, Connect, Disconnect, Event, Ack, ConnectError };

    Type type = Type::Noop;
    std::string space = "/";
    std::optional<std::uint64_t> id;
    /// JSON texts: the items of an event's or acknowledgement's list, or the one value of any other packet.
    std::vector<std::string> values;

    /// Values are split but not parsed: whoever reads one finds out whether it is sound.
    static Result<Packet> Read(std::string_view text);
    std::string Write() const;
};

} // namespace Engine::Detail
