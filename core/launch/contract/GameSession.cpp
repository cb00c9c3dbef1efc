/*
 * Connects a starting game to its server and cuts the connection at teardown, through names that
 * the game's scripts have made known. HandOver picks the scene's session component, listens for
 * its entry event and then gives it the address, token and namespace; the future it returns
 * becomes true on that event, or false when the component or its entry method is missing.
 * TerminateAll works on its own, from the scripts active at that moment.
 */
#include "core/launch/contract/GameSession.h"

#include "core/services/PlatformLogger.h"
#include "engine/drive/DriveCommand.h"

namespace Platform::Core::GameSession {
namespace {

const ClassInfo::Method* FindEntry(const Script& script) { return script.FindMethod({"ReceiveAuthToken"}, 3); }

// A SocketManager counts only if it has the entry method with three parameters. A SocketIOManager
// is taken by name alone, which is why HandOver still has to test for the method.
bool TakesSession(const Script& script) {
    return script.ClassName() == "SocketIOManager" || (script.ClassName() == "SocketManager" && FindEntry(script));
}

// Wider than TakesSession: a "GameSocketManager" matches too. "SocketIOManager" does not contain
// "SocketManager", so it is named separately.
bool HoldsLink(const Script& script) {
    const std::string& name = script.ClassName();
    return name == "SocketIOManager" || name == "SocketController" || Contains(name, "SocketManager");
}

void Terminate(const Script& session) {
    // Both flags go in before the link is closed, so that game code run by the closing already
    // sees them.
    session.Set({"isBeingDestroyed"}, true);
    session.Set({"isExiting"}, true);
    const Script::Names linkField = {"manager", "socketManager"};
    const std::optional<Script> link = Script::Of(dynamic_cast<Component*>(session.GetObject(linkField)));
    if (const ClassInfo::Method* close = link ? link->FindMethod({"Close"}) : nullptr) link->Call(*close);
    // Close runs game code that may destroy the session, hence the second test before writing to
    // it.
    if (session) session.Set(linkField, Ref<Object>());
}

} // namespace

Future<bool> HandOver(const Scene& scene, const LaunchRequest& request, Owner listener) {
    const Future<bool> isGameReady;
    const auto goOnWithout = [&](const std::string& warning) {
        PlatformLogger::LogWarning(LauncherTag, warning);
        isGameReady.Set(false);
        return isGameReady;
    };

    const std::vector<Script> scripts = Script::AllIn(scene);
    const auto session = std::ranges::find_if(scripts, TakesSession);
    if (session == scripts.end()) {
        return goOnWithout(fmt::format("SocketIOManager component not found in scene '{}'.", request.sceneName));
    }
    session->Set({"isPlatformGame"}, true);
    // Listening starts before the entry method is called, or an event raised during that call
    // would be missed.
    if (Event<>* entered = session->FindEvent("OnGameEntered")) {
        entered->Add(std::move(listener), [isGameReady] {
            PlatformLogger::LogNative("ON_GAME_ENTERED", "Received OnGameEntered event from SocketIOManager.");
            isGameReady.Set(true);
        });
        // Every time, for as long as the game runs, so that a test can tell each entry.
        entered->Add(Owner(&session->GetNode()), [game = request.gameSlug] {
            DriveRecord("entered", {{"game", game}, {"time", Clock::RealTime()}});
        });
    }
    const ClassInfo::Method* entry = FindEntry(*session);
    if (!entry) return goOnWithout("ReceiveAuthToken method not found on SocketIOManager!");
    session->Call(*entry, {request.socketUrl, request.token, request.nameSpace});
    return isGameReady;
}

void TerminateAll() {
    for (const Script& script : Script::AllActive()) {
        try {
            // Closing one session can destroy a script further along in the list, so each is
            // tested when its turn comes. The try stands inside the loop so that one failure does
            // not leave the other links open.
            if (script && HoldsLink(script)) Terminate(script);
        } catch (const std::exception& error) {
            PlatformLogger::LogWarning(LauncherTag,
                                       fmt::format("Exception closing socket during teardown: {}", error.what()));
        }
    }
}

} // namespace Platform::Core::GameSession
