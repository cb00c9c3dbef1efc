#include "core/services/realtime/FeatureChannel.h"

namespace Platform::Core {

bool FeatureChannel::CanEmit(std::string_view event) const {
    if (!socket.IsOpen()) Link::Warn("Cannot emit '{}': Socket is not connected.", event);
    return socket.IsOpen();
}

void FeatureChannel::Emit(std::string_view event) {
    if (!CanEmit(event)) return;
    Link::Debug("[EMIT] Event: '{}', Args: none", event);
    socket.Emit(event);
}

void FeatureChannel::Emit(std::string_view event, const Json& argument) {
    if (!CanEmit(event)) return;
    Link::Debug("[EMIT] Event: '{}', Args: [{}]", event, argument.Dump());
    socket.Emit(event, argument);
}

void FeatureChannel::EmitJson(std::string_view event, const Json& payload) {
    if (!CanEmit(event)) return;
    const std::string text = payload.Dump();
    Link::Debug("[EMIT JSON] Event: '{}', Payload: {}", event, text);
    socket.Emit(event, text);
}

void FeatureChannel::EmitWithAck(std::string_view event, const Json& payload, Owner owner,
                                 std::function<void()> onAck) {
    Ask(event, payload, std::move(owner), [name = std::string(event), onAck](const Json&) {
        Link::Debug(PlatformLogger::LogSuccess, "[ACK RECEIVED] Event: '{}'", name);
        if (onAck) onAck();
    });
}

void FeatureChannel::Ask(std::string_view event, const Json& payload, Owner owner, Receiver onAnswer) {
    if (!CanEmit(event)) return;
    Link::Debug("[EMIT ACK] Event: '{}', Payload: {}", event, payload.IsNull() ? "none" : payload.Dump());
    const auto receive = [onAnswer](const SocketMessage& answer) { onAnswer(Link::Argument(answer)); };
    if (payload.IsNull()) socket.EmitWithAck(event, owner, receive);
    else socket.EmitWithAck(event, payload, owner, receive);
}

void FeatureChannel::On(const std::string& event, Owner owner, std::function<void()> listener) {
    if (listener) Listen(event, "", std::move(owner), [listener](const Json&) { listener(); });
}

void FeatureChannel::Listen(const std::string& event, const std::string& typeName, Owner owner, Receiver listener) {
    if (event.empty()) return;
    const auto [entry, isNew] = persistentListeners.try_emplace(event);
    entry->second.Add(std::move(owner), std::move(listener));
    if (!socket) {
        Link::Warn("Deferred listener registration for '{}': Socket is null.", event);
        return;
    }
    Link::Debug("[ON REGISTER] Registered listener for '{}'{}", event, typeName.empty() ? "" : " (" + typeName + ")");
    if (isNew) Bind(event);
}

void FeatureChannel::Off(const std::string& event) {
    persistentListeners.erase(event);
    if (!socket) return;
    Link::Debug("[OFF] Unregistered listeners for '{}'", event);
    socket.Off(event);
}

void FeatureChannel::Attach(Socket opened) {
    socket = std::move(opened);
    for (const auto& [event, listeners] : persistentListeners) {
        Link::Debug("[ON REGISTER] Registered listener for '{}'", event);
        Bind(event);
    }
}

void FeatureChannel::Bind(const std::string& event) {
    socket.On(event, Forever(), [this, event](const SocketMessage& message) {
        Link::Debug("[ON RECEIVED] Event: '{}', Data: {}", event, FirstNotEmpty({message.Text(), "null"}));
        const auto listeners = persistentListeners.find(event);
        if (listeners != persistentListeners.end()) listeners->second.Raise(Link::Argument(message));
    });
}

} // namespace Platform::Core
