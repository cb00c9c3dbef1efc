// The least that a game can be, for the launcher's scenarios: it writes down what it is told, and has a quit popup.
// The scene "SilentGame" is the same game, but never says that it has entered its session.

#include "core/api/GameLauncherManager.h"

namespace Platform::Games::SL_ABC {
namespace {

using namespace Engine;

// Holds the session's socket connection as a component of its own, which is reached through the
// session's reflected `manager` field and closed by the reflected "Close".
struct Link : Component {
    void Close() {
        Log::Info("[Fixture] closed");
        connection.Close();
    }
    SocketConnection connection;
};

// Does nothing until it is handed an address, a token and a namespace. It then adds a Link, opens
// the connection, and takes the server's "game:init" as the moment the game is entered.
struct Session : Component {
    void ReceiveAuthToken(const std::string& url, const std::string& token, const std::string& nameSpace) {
        Log::Info("[Fixture] session {} {}", url, nameSpace);
        manager = GetNode().Add<Link>();
        // The token is copied into the callback, which may be asked for it after this call has
        // returned and its arguments are gone.
        manager->connection = SocketConnection(manager, url, {.auth = [token] { return Json{{"token", token}}; }});
        // The handler is set before the connection opens, so that an early "game:init" is not
        // missed.
        manager->connection.Of(nameSpace).On("game:init", this, [this] {
            // Read when the message arrives and not when the handler is set, so the flag can still
            // be changed after the scene is built.
            if (reportsEntry) OnGameEntered.Raise();
        });
        manager->connection.Open();
    }

    // Static, so it can be listened to before any session exists; both scenes raise the same
    // event.
    static inline Event<> OnGameEntered;
    Ref<Link> manager;
    bool reportsEntry = true;
};

// Only logs what it is told, so that a scenario can look for the lines.
struct Orientation : Component {
    void DeviceCheck(const std::string& device) { Log::Info("[Fixture] device {}", device); }
    void SwitchDisplay(const std::string& size) { Log::Info("[Fixture] display {}", size); }
};

struct Interface : Component {
    Ref<Node> quitPopup;
};

// These constants register the components as the module's statics are initialised. The strings are
// the names they are known by, which may differ from the C++ ones: Session goes by
// "SocketIOManager" and Interface by "UIManager".
const auto link = Reflect<Link>("Fixture", "Link").Method("Close", &Link::Close);
const auto session = Reflect<Session>("Fixture", "SocketIOManager")
                         .Method("ReceiveAuthToken", &Session::ReceiveAuthToken)
                         .StaticEvent("OnGameEntered", Session::OnGameEntered)
                         .Field("manager", &Session::manager);
const auto orientation = Reflect<Orientation>("Fixture", "OrientationChange")
                             .Method("DeviceCheck", &Orientation::DeviceCheck)
                             .Method("SwitchDisplay", &Orientation::SwitchDisplay);
const auto interface = Reflect<Interface>("Fixture", "UIManager").Field("quitPopup", &Interface::quitPopup);

// Puts the components on the root and draws a small screen with a quit popup, whose button asks
// the launcher to return to the lobby.
void BuildGame(Node& root) {
    root.Add<Session>();
    root.Add<Orientation>();
    Node& stage = ScreenCanvas(root, "FixtureGame");
    Picture(stage, "Table", {.anchor = Anchor::Fill, .color = Color{0.05f, 0.35f, 0.2f, 1}});
    Title(stage, "Name", {.at = {0, 300}, .text = "A <b>B</b> C", .markup = true});
    TextButton(stage, "Play", {.at = {0, -300}, .text = "PLAY"});

    Node& popup = Panel(stage, "QuitPopup", {.size = {600, 300}});
    TextButton(popup, "Yes", {.text = "LEAVE"}).onClick.Add(popup, [] {
        Api::GameLauncherManager::Instance()->ReturnToLobby();
    });
    // Starts hidden; the reflected `quitPopup` field below is how it can be reached from outside.
    popup.SetActive(false);
    root.Add<Interface>().quitPopup = popup;
}

const SceneBuilder game{"SL_ABC", BuildGame};
const SceneBuilder silentGame("SilentGame", [](Node& root) {
    BuildGame(root);
    // BuildGame has already added the session, so only the flag changes: the game still connects
    // and logs, but OnGameEntered is not raised.
    root.Require<Session>().reportsEntry = false;
});

} // namespace
} // namespace Platform::Games::SL_ABC
