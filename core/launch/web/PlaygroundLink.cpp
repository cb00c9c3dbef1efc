/*
 * Connects to the game server and turns its answer into either a page address or an error, which
 * the owner polls. Connect clears both, then OnInit or OnError fills them in. Once the address is
 * there, later events change nothing.
 */
#include "core/launch/web/PlaygroundLink.h"

#include "core/services/PlatformLogger.h"

namespace Platform::Core {
namespace {

constexpr std::string_view PlaygroundNamespace = "/playground";
constexpr const char* ExitRequestPayload = R"({"type":"EXIT","payload":{}})";

struct GameInitData {
    std::string url;
};
RECORD(GameInitData, url)

struct GameInitPayload {
    GameInitData gameData;
};
RECORD(GameInitPayload, gameData)

} // namespace

std::string WithoutQueries(std::string_view text) {
    std::string kept;
    // A query lasts until a quote or a space, so the text around it survives: `a/b?x=1 c#d`
    // becomes `a/b c`, and quoted JSON keeps its closing quotes.
    for (bool inQuery = false; const char each : text) {
        if (each == '?' || each == '#') inQuery = true;
        else if (each == '"' || each == ' ') inQuery = false;
        if (!inQuery) kept += each;
    }
    return MaskSecrets(kept);
}

void PlaygroundLink::Connect(const Owner& owner, const std::string& realtimeUrl, const std::string& token) {
    pageAddress.clear();
    error.clear();
    // The token is captured by value, as the closure may be called after Connect has returned.
    const auto auth = [token] { return Json{{"token", token}}; };
    connection = SocketConnection(owner, realtimeUrl, {.auth = auth, .connectTimeout = SocketInitTimeoutSeconds});
    socket = connection.Of(PlaygroundNamespace);
    // The handlers are in place before Open, so an early answer is not missed.
    socket.On("game:init", owner, [this](const std::string& text) { OnInit(text); });
    socket.OnError(owner, [this](const std::string& message) { OnError(message); });
    connection.Open();
}

void PlaygroundLink::OnInit(const std::string& text) {
    if (!pageAddress.empty()) return;
    // An empty message counts as a payload without an address, and so ends in the launch URL error
    // below, not in the parsing one.
    const Result<GameInitPayload> payload = text.empty() ? GameInitPayload{} : ParseRecord<GameInitPayload>(text);
    if (!payload) {
        error = "Failed to parse game initialization payload.";
        return PlatformLogger::LogError(
            WebGameTag,
            WithoutQueries(fmt::format("Error parsing game:init payload: {} | Raw: {}", payload.Error(), text)));
    }
    pageAddress = payload->gameData.url;
    if (!pageAddress.empty()) return;
    error = "Game server did not return a valid launch URL.";
    PlatformLogger::LogError(WebGameTag, "game:init missing gameData.url. Raw payload: " + WithoutQueries(text));
}

void PlaygroundLink::OnError(const std::string& message) {
    // The first error is the one kept, and once the page is known a socket error no longer matters
    // to the launch.
    if (!pageAddress.empty() || !error.empty()) return;
    error = message.empty() ? "Socket connection error." : message;
    PlatformLogger::LogError(WebGameTag, "/playground socket error: " + error);
}

// The result tells the caller whether a message is on its way and worth a short wait before
// Teardown.
bool PlaygroundLink::EmitExit() const {
    if (!socket.IsOpen()) return false;
    socket.Emit("request", ExitRequestPayload);
    PlatformLogger::Log(WebGameTag, "Emitted EXIT request on /playground socket.");
    return true;
}

} // namespace Platform::Core
