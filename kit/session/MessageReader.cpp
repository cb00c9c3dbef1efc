/*
 * Turns the server's text into JSON with its keys matched, and decides which events count as the
 * init or may carry an answer. Text that does not parse comes back as an error, or is logged and
 * dropped.
 */
#include "kit/session/MessageReader.h"

namespace Kit {

Result<Json> MessageReader::Parse(std::string_view text) const {
    Result<Json> message = Json::Parse(text);
    if (message) message->MatchKeys(options.keys);
    return message;
}

std::optional<Json> MessageReader::ParseOrLog(std::string_view name, std::string_view text) const {
    Result<Json> message = Parse(text);
    if (message) return *std::move(message);
    Log::Error("[SocketIO] {} parse failed: {}", name, message.Error());
    return std::nullopt;
}

bool MessageReader::IsMessageEvent(const std::string& event) const {
    return std::ranges::count(options.messageEvents, event) > 0;
}

bool MessageReader::IsInit(const std::string& event, const Result<Json>& message) const {
    // Without a readable object there is no id to compare, so the event's name decides, whichever
    // mark is set.
    if (options.initMark == InitMark::Event || !message || !message->IsObject()) return event == "game:init";
    const std::string id = (*message)["id"].AsString();
    return options.initMark == InitMark::Id ? id == options.initId : EqualsIgnoreCase(id, options.initId);
}

void MessageReader::HandleOrLog(std::string_view name, const std::function<void()>& handle) {
    try {
        handle();
    } catch (const RoundFailure& failure) {
        Log::Error("[SocketIO] {} parse failed: {}", name, failure.what());
    }
}

} // namespace Kit
