#pragma once

#include "core/services/Common.h"
#include "engine/net/SocketIO.h"

namespace Platform::Core {

/// A text as it may be logged: every address in it loses its query and fragment, which can carry the player's session.
std::string WithoutQueries(std::string_view text);

inline constexpr std::string_view WebGameTag = "WebGameManager";

/// The connection to the server that opens a web game. It tells the page's address, stays open while the game runs,
/// and never reconnects.
class PlaygroundLink {
public:
    static constexpr double SocketInitTimeoutSeconds = 12;

    /// `owner` holds this object.
    void Connect(const Owner& owner, const std::string& realtimeUrl, const std::string& token);
    /// False when there is no open connection to tell.
    bool EmitExit() const;
    void Teardown() { connection.Close(); }

    /// Each is empty until it is known.
    const std::string& PageAddress() const { return pageAddress; }
    const std::string& Error() const { return error; }

private:
    void OnInit(const std::string& text);
    void OnError(const std::string& message);

    SocketConnection connection;
    Socket socket;
    std::string pageAddress;
    std::string error;
};

} // namespace Platform::Core
