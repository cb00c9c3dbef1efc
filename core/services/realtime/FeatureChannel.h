#pragma once

#include "core/services/realtime/Link.h"

#include <map>

namespace Platform::Core {

/// How screens talk over the link's main socket. What is emitted without a connection is dropped with a warning, and
/// an acknowledgement has no time-out, so nothing may wait for one. Listeners last across reconnects.
class FeatureChannel {
public:
    void Emit(std::string_view event);
    void Emit(std::string_view event, const Json& argument);
    /// Sends the payload as JSON text.
    void EmitJson(std::string_view event, const Json& payload);

    /// A null payload sends no argument.
    void EmitWithAck(std::string_view event, const Json& payload, Owner owner, std::function<void()> onAck);
    /// The answer is nothing when it is absent or cannot be read as a `T`.
    template <class T>
    void EmitWithAck(std::string_view event, const Json& payload, Owner owner,
                     std::function<void(const std::optional<T>&)> onAck) {
        Ask(event, payload, std::move(owner), [name = std::string(event), onAck](const Json& answer) {
            Link::Debug(PlatformLogger::LogSuccess, "[ACK RECEIVED] Event: '{}', Response: {}", name, answer.Dump());
            onAck(Link::Read<T>(answer, "Error parsing " + name + " response"));
        });
    }

    void On(const std::string& event, Owner owner, std::function<void()> listener);
    /// An event whose argument is absent or cannot be read as a `T` is skipped.
    template <class T> void On(const std::string& event, Owner owner, std::function<void(const T&)> listener) {
        if (!listener) return;
        Listen(event, TypeName(typeid(T).name()), std::move(owner), [event, listener](const Json& argument) {
            if (const auto value = Link::Read<T>(argument, "Error parsing " + event)) listener(*value);
        });
    }
    /// Removes every listener of the event, whoever added it.
    void Off(const std::string& event);

protected:
    void Attach(Socket opened);

private:
    using Receiver = std::function<void(const Json&)>;

    bool CanEmit(std::string_view event) const;
    void Ask(std::string_view event, const Json& payload, Owner owner, Receiver onAnswer);
    void Listen(const std::string& event, const std::string& typeName, Owner owner, Receiver listener);
    void Bind(const std::string& event);

    Socket socket;
    std::map<std::string, Event<Json>> persistentListeners;
};

} // namespace Platform::Core
