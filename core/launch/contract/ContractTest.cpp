#include "core/launch/ScreenLocks.h"
#include "core/launch/contract/GameBackKey.h"
#include "core/launch/contract/GameDisplay.h"
#include "core/launch/contract/GameSession.h"
#include "engine/testing/SceneTest.h"

namespace Platform::Core {
namespace {

using Texts = std::vector<std::string>;

Texts calls;

/// Has every kind of member; each `Part<N>` makes some of them known, under the names of one kind of game.
struct Members : Component {
    void Call() { calls.push_back(GetNode().Name()); }
    void Hear(const std::string& text) { calls.push_back(text); }
    void Enter(const std::string& url, const std::string& token, const std::string& space) {
        Hear(url + token + space);
    }
    void Toggle(Node& shown) {
        shown.SetActive(!shown.IsActiveSelf());
        Call();
    }
    void Refuse(const std::string&) { throw std::runtime_error("no"); }
    void Break() { throw std::runtime_error("no"); }

    bool first = false;
    bool second = false;
    Ref<Node> popup;
    Ref<Node> current;
    Ref<Button> button;
    Ref<Component> link;
    Event<> entered;
};
template <int N> struct Part : Members {};
struct Derived : Part<21> {};

class Contract : public SceneTest {
protected:
    Contract() { calls.clear(); }

    template <int N> Members& Add(std::string name) { return root.AddChild(std::move(name)).Add<Part<N>>(); }
    Texts Taken() { return std::exchange(calls, {}); }
    Future<bool> HandOver() {
        return GameSession::HandOver(root.GetScene(), {.socketUrl = "u", .token = "t", .nameSpace = "n"}, root);
    }
    Texts Back() {
        if (!GameBackKey::Offer()) calls.push_back("lobby");
        return Taken();
    }
};

TEST_F(Contract, TheSessionIsFoundInEitherFormAlsoWhenInactive) {
    Reflect<Part<1>>("Game", "SocketManager").Method("ReceiveAuthToken", &Members::Hear);
    Reflect<Part<2>>("Game", "SocketManager")
        .Method("ReceiveAuthToken", &Members::Enter)
        .Field("isPlatformGame", &Members::first)
        .MemberEvent("OnGameEntered", &Members::entered);
    Reflect<Part<3>>("Game", "SocketIOManager");

    Add<1>("TakesOneText");
    EXPECT_TRUE(HandOver().IsSet());
    EXPECT_EQ(Taken(), Texts{});

    Members& session = Add<2>("Session");
    session.GetNode().SetActive(false);
    const Future<bool> ready = HandOver();
    EXPECT_EQ(Taken(), Texts{"utn"});
    EXPECT_TRUE(session.first);
    EXPECT_FALSE(ready.IsSet());
    session.entered.Raise();
    EXPECT_TRUE(ready.IsSet());

    Add<3>("TakesNothing").GetNode().SetAsFirstSibling();
    EXPECT_TRUE(HandOver().IsSet());
    EXPECT_EQ(Taken(), Texts{});
}

TEST_F(Contract, TheTeardownClosesEveryActiveLinkWhateverGoesWrong) {
    Reflect<Part<10>>("Game", "Link").Method("Close", &Members::Call);
    Reflect<Part<11>>("Game", "Link").Method("Close", &Members::Break);
    Reflect<Part<12>>("Game", "SocketController").Field("manager", &Members::link);
    Reflect<Part<13>>("Game", "GameSocketManagerProxy")
        .Field("socketManager", &Members::link)
        .Field("isExiting", &Members::first)
        .Field("isBeingDestroyed", &Members::second);
    Add<12>("Throws").link = Add<11>("Broken");
    Add<12>("Controller").link = Add<10>("one");
    Members& proxy = Add<13>("Proxy");
    proxy.link = Add<10>("two");
    Members& inactive = Add<12>("Inactive");
    inactive.link = Add<10>("three");
    inactive.GetNode().SetActive(false);

    GameSession::TerminateAll();
    EXPECT_EQ(Taken(), (Texts{"one", "two"}));
    EXPECT_TRUE(proxy.first && proxy.second && !proxy.link);
}

TEST_F(Contract, TheOrientationFlagsChooseTheLock) {
    Reflect<Part<21>>("Game", "Base").Field("IsLandScape", &Members::first);
    Reflect<Derived, Part<21>>("Game", "OrientationChange")
        .Field("IsPortraitOnly", &Members::second)
        .Method("DiviceCheck", &Members::Hear)
        .Method("SwitchDisplay", &Members::Hear);
    Members& game = root.Add<Derived>();
    GameDisplay display;
    using enum Screen::Orientation;
    for (const auto& [landscape, portrait, lock] :
         {std::tuple{true, false, Landscape}, {true, true, Portrait}, {false, false, Automatic}}) {
        game.first = landscape;
        game.second = portrait;
        display.HandOver(root.GetScene(), "Game");
        EXPECT_EQ(Screen::GetOrientation(), lock);
        EXPECT_EQ(display.Declared().isBoth, lock == Automatic);
        EXPECT_EQ(Taken(), (Texts{"MB", "1280,720"}));
    }

    Screen::SetSize(720, 1280);
    display.WatchScreen();
    display.WatchScreen();
    EXPECT_EQ(Taken(), Texts{"720,1280"});
    EXPECT_TRUE(ScreenLocks::IsPortraitMode());
}

TEST_F(Contract, OrientationCallsFallBackToAMessageOnTheNode) {
    Reflect<Part<30>>("Game", "Rotator").Method("DiviceCheck", &Members::Refuse);
    Reflect<Part<31>>("Game", "Neighbour")
        .Method("DeviceCheck", &Members::Hear)
        .Method("SwitchDisplay", &Members::Hear);
    Add<30>("OC").GetNode().Add<Part<31>>();
    GameDisplay().HandOver(root.GetScene(), "Game");
    EXPECT_EQ(Taken(), (Texts{"MB", "1280,720"}));
}

TEST_F(Contract, TheBackKeyTakesTheBestWayThatTheGameOffers) {
    Reflect<Part<40>>("Platform.Core", "UIManager")
        .Method("OnExit", &Members::Call)
        .Method("OpenQuitPopup", &Members::Call);
    Reflect<Part<41>>("Game", "Anything").Method("ExitGame", &Members::Call);
    Reflect<Part<42>>("Game", "UIManager").Field("Quit_Button", &Members::button);
    Reflect<Part<43>>("Game", "UIManager")
        .Field("QuitPopup_Object", &Members::popup)
        .Method("OpenPopup", &Members::Toggle)
        .Method("ClosePopup", &Members::Toggle);
    Reflect<Part<44>>("Game", "UIManager").Method("OpenQuitPopup", &Members::Call);
    Reflect<Part<45>>("Game", "PopupManager")
        .Method("ShowExitPopup", &Members::Call)
        .Field("exitGamePopup", &Members::popup)
        .Field("currentActivePopup", &Members::current);
    const auto addButton = [&](const std::string& name) -> Button& {
        Button& button = root.AddChild(name).Add<Button>();
        button.onClick.Add(root, [name] { calls.push_back(name); });
        return button;
    };
    Node& popup = root.AddChild("Popup");
    popup.SetActive(false);

    Add<40>("platform");
    EXPECT_EQ(Back(), Texts{"lobby"});
    Add<41>("exit");
    EXPECT_EQ(Back(), Texts{"exit"});
    addButton("QuitSplash_button");
    EXPECT_EQ(Back(), Texts{"QuitSplash_button"});
    Add<42>("holder").button = addButton("field");
    EXPECT_EQ(Back(), Texts{"field"});

    root["holder"].Destroy();
    Add<43>("switch").popup = popup;
    for (const bool open : {true, false}) {
        EXPECT_EQ(Back(), Texts{"switch"});
        EXPECT_EQ(popup.IsActive(), open);
    }

    root["switch"].Destroy();
    Add<44>("method");
    EXPECT_EQ(Back(), Texts{"method"});
    Members& popups = Add<45>("popups");
    popups.popup = popups.current = popup;
    EXPECT_EQ(Back(), Texts{"popups"});
    popup.SetActive(true);
    EXPECT_EQ(Back(), Texts{});
    EXPECT_FALSE(popup.IsActive());
}

} // namespace
} // namespace Platform::Core
