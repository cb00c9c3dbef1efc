/*
 * Drives the realtime link against a test server and checks three sides of it: what the server
 * received, what the player was shown, and whether the link is up. `Server` commands set faults or
 * push events, `Received` and `Traffic` read what arrived, and `ui.calls` collects popups and
 * logout in the order they happened. Time limits are tested from both sides, with one wait that
 * ends just before the limit and one that ends just after it. Each test names the rule it holds
 * the link to.
 */
#include "core/launch/IGameLauncherManager.h"
#include "core/services/realtime/LinkTest.h"

namespace Platform::Core {
namespace {

using Connection = LinkTest;

// Title, message, button and close option as one entry of `ui.calls`. An equality check against it
// therefore also proves that nothing else was shown.
const std::string ConnectionLost = "Connection Lost | Lost connection to the platform server. Please check your "
                                   "internet connection. | Reconnect | close";
// The first test compares this for equality, so the order counts there. The reconnection test asks
// for a superset and accepts another order or further events.
const std::vector<std::string> Greeting{
    "ping",      "join", "get-notification-counts", "get-jackpot", "get-jackpot-preview", "get-jackpot-winners",
    "round-trip"};

TEST_F(Connection, AuthenticatesGreetsAndPingsEveryTwoSeconds) {
    // The second connect comes while the first is under way and must add nothing: two "connect"
    // entries are one for each namespace, not one for each call.
    link->Connect();
    Connect();
    const Json auth{{"token", session->Token()}, {"deviceId", Device::Identifier()}, {"intent", "login"}};
    EXPECT_EQ(Received("connect *").Size(), 2u);
    EXPECT_EQ(LastAuth().Dump(), auth.Dump());
    EXPECT_EQ(Received("connect /support-chat")[0]["auth"].Dump(), auth.Dump());
    EXPECT_EQ(Traffic("event"), Greeting);
    EXPECT_EQ(Received("join")[0]["payload"].AsString(), session->UserId());
    EXPECT_EQ(Received("get-jackpot-winners")[0]["payload"].Dump(), R"({"limit":10,"tier":"grand"})");
    // With a ping on connecting and one every two seconds, 4.1 seconds cover those at 0, 2 and 4,
    // which makes three.
    Seconds(4.1);
    RoundTrip();
    EXPECT_EQ(Received("ping").Size(), 3u);
}

TEST_F(Connection, ADropShowsThePopupUntilItIsBackByItself) {
    Connect();
    // The first greeting is forgotten here, so the one checked below has to come from the
    // reconnection.
    Server("forget");
    DropAndAwaitReconnection();
    EXPECT_EQ(ui.calls, Texts{ConnectionLost});
    EXPECT_FALSE(ui.errorShowing);
    EXPECT_THAT(Traffic("event"), testing::IsSupersetOf(Greeting));
}

TEST_F(Connection, FiveUnansweredPingsInARowEndItUntilThePlayerReconnects) {
    // Pings at 0, 2, 4 and 6 seconds go unanswered and the one at 8 is answered, which must set
    // the count back to zero.
    Server("fault", {"ping", {{"silence", true}, {"times", 4}}});
    Connect();
    Seconds(8.5);
    RoundTrip();
    Server("fault", {"ping", {{"silence", true}}});
    // Now the pings at 10, 12, 14, 16 and 18 are the five in a row. At 19.7 seconds the link still
    // stands; by 20.3, after the next ping is due, it is gone.
    Seconds(11.2);
    EXPECT_TRUE(link->IsConnected());
    Seconds(0.6);
    EXPECT_EQ(ui.calls, Texts{ConnectionLost});
    EXPECT_EQ(Network::LiveSocketCount(), 0);
    ui.pressButton();
    AwaitConnection();
    EXPECT_EQ(LastAuth()["intent"].AsString(), "resume");
}

TEST_F(Connection, TwoMinutesInTheBackgroundEndIt) {
    const auto stayAway = [&](double seconds) {
        Application::SetFocus(false);
        Clock::Advance(seconds);
        Application::SetFocus(true);
    };
    // Keeps unanswered pings from ending the link first, so that time away is the sole cause under
    // test.
    link->watchdog.maxMissedPongs = 1000;
    // There is no link yet, so even 500 seconds away must show nothing later on.
    stayAway(500);
    Connect();
    stayAway(119);
    EXPECT_EQ(ui.calls, Texts{});
    stayAway(120.1);
    EXPECT_EQ(ui.calls, Texts{ConnectionLost});

    Connect();
    // The profile read again after the loss is answered before the player leaves, not on a clock that jumps ahead.
    ASSERT_TRUE(Until([] { return Network::LiveRequestCount() == 0; }));
    // This time the sockets must be gone while the player is still away, not just after the
    // return.
    Application::SetFocus(false);
    Seconds(122);
    EXPECT_EQ(Network::LiveSocketCount(), 0);
    Application::SetFocus(true);
    EXPECT_EQ(ui.calls, (Texts{ConnectionLost, ConnectionLost}));
}

TEST_F(Connection, TakesOverARefreshedTokenOnlyWhileItIsUp) {
    // A fresh token must not open a link that nobody asked for.
    Await(api->RefreshAccessToken());
    EXPECT_FALSE(link->IsConnecting());
    Connect();
    const std::string token = Await(api->RefreshAccessToken()).data;
    AwaitConnection();
    EXPECT_EQ(LastAuth()["token"].AsString(), token);
    EXPECT_EQ(LastAuth()["intent"].AsString(), "resume");
    EXPECT_EQ(ui.calls, Texts{});
}

TEST_F(Connection, AnExpiredTokenIsRefreshedOnceForBothNamespaces) {
    // Two refusals, one for each namespace, must share a single refresh request.
    Server("fault", {"connect *", {{"refuse", "jwt expired"}, {"times", 2}}});
    Connect();
    EXPECT_EQ(Received("POST /auth/refresh-token").Size(), 1u);
    EXPECT_EQ(LastAuth()["token"].AsString(), session->Token());

    // When the refresh itself fails, both sockets close and no connection popup appears, even
    // though the error came from the support chat alone.
    Server("fault", {"POST /auth/refresh-token", {{"status", 500}}});
    Server("socketError", {"Unauthorized", "support-chat"});
    ASSERT_TRUE(Until([] { return Network::LiveSocketCount() == 0; }));
    EXPECT_EQ(ui.calls, Texts{});
}

TEST_F(Connection, AfterAnyOtherRefusalTheNextConnectTriesAgain) {
    Texts errors;
    PlatformSocketIOManager::OnErrorReceived.Add(root, [&](const std::string& error) { errors.push_back(error); });
    // A refusal that is not about the token reaches `OnErrorReceived` once and leaves the link
    // free for another attempt.
    Server("fault", {"connect /features", {{"refuse", "Maintenance"}, {"times", 1}}});
    link->Connect();
    ASSERT_TRUE(Until([&] { return !errors.empty(); }));
    Connect();
    EXPECT_EQ(errors, Texts{"Maintenance"});
    EXPECT_EQ(ui.calls, Texts{});
}

TEST_F(Connection, ANamespaceThatIsNeverLetInFailsTheAttemptAndIsTriedAgain) {
    Texts errors;
    PlatformSocketIOManager::OnErrorReceived.Add(root, [&](const std::string& error) { errors.push_back(error); });
    Server("fault", {"connect /features", {{"silence", true}, {"times", 1}}});
    link->Connect();
    ASSERT_TRUE(Until([&] { return link->IsSupportChatConnected(); }));
    // The attempt is still open at 5.8 seconds and has failed by 6.1, although the support chat
    // got in.
    Seconds(5.8);
    EXPECT_TRUE(link->IsConnecting());
    Seconds(0.3);
    EXPECT_EQ(errors, Texts{"Connection timed out"});
    EXPECT_FALSE(link->IsConnecting() || link->IsConnected());
    // Nobody calls `Connect` here: the next attempt starts by itself about three seconds after the
    // failure.
    Seconds(3.1);
    AwaitConnection();
    EXPECT_EQ(Received("connect /features").Size(), 2u);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(Connection, AnotherDeviceClosesTheGameAndLeadsToLogout) {
    struct Launcher final : Object, IGameLauncherManager {
        bool IsInGame() const override { return true; }
        void TerminateActiveGameSockets() override { calls->push_back("game closed"); }
        bool IsLaunchingGame() const override { return false; }
        void LaunchGameBySlug(const std::string&, const std::string&, const std::string&, const std::string&) override {
        }
        void LaunchGame(const LaunchRequest&) override {}
        void CancelGameLaunch() override {}
        void ReturnToLobby() override {}
        void ForceExitGameToLogin() override {}
        void HandleInGameBackKey() override {}
        Texts* calls = nullptr;
    } launcher;
    // The launcher writes into the same list as the popups, so one comparison proves that the game
    // closes before the message is shown. It must be set before the event is pushed.
    launcher.calls = &ui.calls;
    PlatformContainer::RegisterService<IGameLauncherManager>(launcher);
    Connect();
    Server("push", {"ANOTHER_DEVICE_CONNECTED"});
    ASSERT_TRUE(Until([&] { return ui.errorShowing; }));
    ui.pressButton();
    EXPECT_EQ(ui.calls,
              (Texts{"game closed", "Logged Out | You have been logged out because another device connected. | OK",
                     "logout"}));
    // The forced logout ends the earlier sign-in, so this connect is a "login" and not a "resume".
    Connect();
    EXPECT_EQ(LastAuth()["intent"].AsString(), "login");
}

} // namespace
} // namespace Platform::Core
