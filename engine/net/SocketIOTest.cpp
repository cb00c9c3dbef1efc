/*
 * Runs the Socket.IO client against a Node server process and checks what its handlers hear. A
 * `Witness` turns callbacks into strings, `Hear` waits until enough have come and takes them, and
 * `Echo` makes a round trip, by which time earlier replies on that link have arrived. The fixture
 * expects no live socket on its way out, so the tests keep their connections as locals. The last
 * test ends a thousand connections at odd moments to see that nothing is called late or left
 * behind.
 */
#include "engine/net/SocketIO.h"

#include "engine/testing/NodePeer.h"
#include "engine/testing/ScratchFolder.h"

#include <random>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down what a socket reports.
struct Witness : Object {
    explicit Witness(Socket watched) : socket(watched) {
        socket.OnConnect(this, [this] { heard.push_back("connect"); });
        socket.OnDisconnect(this, [this](const std::string& reason) { heard.push_back("disconnect: " + reason); });
        socket.OnError(this, &Witness::OnError);
        socket.On("welcome", this, &Witness::OnWelcome);
    }
    void OnError(const SocketError& error) {
        heard.push_back((error.hasMessage ? "error: " : "error without a message: ") + error.text);
    }
    void OnWelcome(const std::string& auth) { heard.push_back(auth); }

    Socket socket;
    std::vector<std::string> heard;
};

// Reading /proc/self/fd opens a descriptor that is listed too, so such a count is one too high
// each time and only the comparison of two counts means anything.
int EntryCount(const char* folder) { return int(std::ranges::distance(std::filesystem::directory_iterator(folder))); }

/// Every test runs over ws and over wss.
class SocketIOTest : public PeerTest, public testing::WithParamInterface<bool> {
protected:
    SocketIOTest() { Network::SetTrustedCertificates(folder.path / "certificate.pem"); }
    // Runs after the test's locals are gone, so a socket still counted here has outlived its
    // connection. The certificate setting does not belong to the fixture and has to be put back.
    ~SocketIOTest() override {
        EXPECT_EQ(Network::LiveSocketCount(), 0);
        Network::SetTrustedCertificates("");
    }

    // The secure address has to say localhost, the name the certificate is good for;
    // `peer.Address()` fails verification there, as the refusal test expects.
    std::string Address() const { return GetParam() ? "wss://localhost:" + peer.Port() : peer.Address(); }

    /// Waits for that many reports, and takes them.
    std::vector<std::string> Hear(Witness& witness, std::size_t count) {
        EXPECT_TRUE(Until([&] { return witness.heard.size() >= count; }));
        // Leaves the list empty, so the next call counts from zero. Reports beyond `count` are
        // returned too and make an exact `ElementsAre` fail.
        return std::exchange(witness.heard, {});
    }

    SocketMessage Echo(const Socket& socket, const Json& argument) {
        const Future<SocketMessage> answer = socket.Ask("echo", argument, root);
        EXPECT_TRUE(Until([&] { return answer.IsSet(); }));
        return answer.Value();
    }

    int LinksOnServer(const Socket& socket) {
        std::optional<int> links;
        socket.EmitWithAck("links", root, [&](const std::string& text) { links = std::stoi(text); });
        EXPECT_TRUE(Until([&] { return links.has_value(); }));
        return links.value();
    }

    // Stands before `peer`, whose initialiser reads `folder.path`; members are built in this order
    // and destroyed in reverse.
    ScratchFolder folder;
    NodePeer peer{"engine/net/peer.mjs",
                  GetParam() ? std::vector<std::string>{"--tls", folder.path} : std::vector<std::string>{}};
};

INSTANTIATE_TEST_SUITE_P(Transport, SocketIOTest, testing::Bool(), [](auto info) { return info.param ? "wss" : "ws"; });

TEST_P(SocketIOTest, NamespacesShareOneLinkAndFailApart) {
    const SocketConnection connection(root, Address(), {.auth = [] { return Json{{"token", "t"}}; }});
    Witness lobby(connection.Of(""));
    Witness locked(connection.Of("/locked"));
    connection.Open();
    EXPECT_THAT(Hear(lobby, 2), ElementsAre("connect", R"({"token":"t"})"));
    EXPECT_THAT(Hear(locked, 1), ElementsAre("error: Authentication failed"));

    // The connection is already open, so `SocketSession::Find` wants the new namespace at once and
    // finds the link dialled: no second `Open` is needed and the server still counts one link.
    Witness game(connection.Of("game"));
    EXPECT_THAT(Hear(game, 2), ElementsAre("connect", R"({"token":"t"})"));
    EXPECT_EQ(LinksOnServer(game.socket), 1);

    game.socket.Emit("complain");
    game.socket.Emit("kick");
    EXPECT_THAT(Hear(game, 2), ElementsAre("error: Session expired", "disconnect: io server disconnect"));
    EXPECT_FALSE(game.socket.IsOpen());
    EXPECT_EQ(Echo(lobby.socket, "still here").Text(), "still here");
}

TEST_P(SocketIOTest, TellsAnErrorWithoutAMessageFromAnEmptyOne) {
    const SocketConnection connection(root, Address());
    Witness game(connection.Of("/game"));
    connection.Open();
    EXPECT_THAT(Hear(game, 2), ElementsAre("connect", "{}"));
    // `ErrorOf` sorts these three ways: a string under "message" is the message, a bare string is
    // its own message, and the rest become JSON text without a message. So the string "{}" and the
    // empty object share their text and differ only in `hasMessage`.
    for (const Json& error : {Json{{"message", ""}}, Json{{"message", "{}"}}, Json("{}"), Json(""), Json::Object(),
                              Json{{"code", 7}}, Json{{"message", nullptr}}})
        game.socket.Emit("complain", Json{{"error", error}});
    EXPECT_THAT(Hear(game, 7),
                ElementsAre("error: ", "error: {}", "error: {}", "error: ", "error without a message: {}",
                            R"(error without a message: {"code":7})", R"(error without a message: {"message":null})"));
    EXPECT_TRUE(game.socket.IsOpen());
}

TEST_P(SocketIOTest, CarriesArgumentsAndAcknowledgements) {
    const SocketConnection connection(root, Address());
    const Socket socket = connection.Of("/game");
    std::vector<std::vector<std::string>> shouts;
    socket.On("shouted", root, [&](const SocketMessage& message) { shouts.push_back(message.raw); });
    connection.Open();

    socket.Emit("shout");
    socket.Emit("shout", R"({"bet":1})");
    socket.Emit("shout", {{"bet", 12.5}});
    // The temporary owner dies at the end of this statement, before an answer can be handled, so
    // `HandleAck` finds no owner and drops it.
    socket.EmitWithAck("echo", 1, *std::make_unique<Object>(), [] { ADD_FAILURE() << "its owner is gone"; });
    const std::string large = std::string(1 << 20, 'x') + "\"\xe2\x82\xac";
    EXPECT_EQ(Echo(socket, large).Text(), large);
    EXPECT_THAT(shouts, ElementsAre(ElementsAre(R"("/game")"), ElementsAre(R"("/game")", R"("{\"bet\":1}")"),
                                    ElementsAre(R"("/game")", R"({"bet":12.5})")));

    socket.Off("shouted");
    socket.Emit("shout");
    EXPECT_EQ(Echo(socket, {{"a", 1}}).Text(), R"({"a":1})");
    EXPECT_EQ(shouts.size(), 3u);
}

TEST_P(SocketIOTest, ReconnectsToARestartedServerWithBackOffAndFreshAuthentication) {
    // Counts the calls of `auth`. It is asked only once the server has greeted a link, so three
    // failed attempts add nothing and the second acceptance carries n = 2.
    int asked = 0;
    const SocketConnection connection(root, Address(),
                                      {.auth = [&] { return Json{{"n", ++asked}}; },
                                       .reconnection = true,
                                       .reconnectionDelay = 2,
                                       .reconnectionDelayMax = 5,
                                       .randomizationFactor = 0});
    Witness game(connection.Of("/game"));
    game.socket.On("shouted", root, [] { ADD_FAILURE() << "an emit without a link was sent later"; });
    connection.Open();
    Hear(game, 2);
    peer.Stop();
    EXPECT_THAT(Hear(game, 1), ElementsAre("disconnect: transport close"));

    // With no random spread the waits are 2, 4 and min(8, 5) = 5 seconds. Each round looks 0.1
    // seconds before the retry, when nothing may be heard, and again just after it, when the
    // failed attempt must show.
    for (const double delay : {2, 4, 5}) {
        game.socket.Emit("shout");
        Seconds(delay - 0.1);
        EXPECT_THAT(game.heard, ElementsAre());
        Seconds(0.12);
        EXPECT_THAT(Hear(game, 1), ElementsAre(HasSubstr("error: ")));
    }
    game.socket.Emit("shout");
    peer.Restart();
    Seconds(5.1);
    EXPECT_THAT(Hear(game, 2), ElementsAre("connect", R"({"n":2})"));
    // Had one of the shouts been kept and sent on the new link, its reply would have come before
    // this answer and tripped the handler above.
    Echo(game.socket, 1);
}

TEST_P(SocketIOTest, WithoutReconnectionALostLinkStaysLostUntilOpenedAgain) {
    const SocketConnection connection(root, Address());
    Witness game(connection.Of("/game"));
    connection.Open();
    Hear(game, 2);
    game.socket.EmitWithAck("drop", root, [] { ADD_FAILURE(); });
    EXPECT_THAT(Hear(game, 1), ElementsAre("disconnect: transport close"));
    Seconds(30);
    EXPECT_THAT(game.heard, ElementsAre());
    connection.Open();
    EXPECT_THAT(Hear(game, 2), ElementsAre("connect", "{}"));
}

TEST_P(SocketIOTest, SilenceEndsAnAttemptAndALinkOnTheClock) {
    const SocketConnection waiting(root, Address(), {.connectTimeout = 3});
    Witness silent(waiting.Of("/silent"));
    const SocketConnection connection(root, Address());
    Witness game(connection.Of("/game"));
    waiting.Open();
    connection.Open();
    Hear(game, 2);
    Seconds(2.9);
    EXPECT_THAT(silent.heard, ElementsAre());
    Seconds(40);
    EXPECT_THAT(silent.heard, ElementsAre("error: Connection timed out"));

    bool isAnswered = false;
    // The test counts on silence from the server after this answer. Its arrival moves the silence
    // deadline, and the limit has to lie between the 44 seconds survived below and the 46 that end
    // the link; the fallbacks in `HandleOpen` give 45.
    game.socket.EmitWithAck("heartbeat", root, [&] { isAnswered = true; });
    ASSERT_TRUE(Until([&] { return isAnswered; }));
    Seconds(44);
    EXPECT_TRUE(game.socket.IsOpen());
    Seconds(2);
    EXPECT_THAT(game.heard, ElementsAre("disconnect: ping timeout"));
}

TEST_P(SocketIOTest, RefusesABadAddressAWrongHostNameAndAnUntrustedCertificate) {
    const auto outcome = [&](const std::string& address) {
        const SocketConnection connection(root, address);
        Witness game(connection.Of("/game"));
        connection.Open();
        return Hear(game, 1).at(0);
    };
    // The address parses as a URL, but `EndpointOf` takes no ftp, so the session has nothing to
    // dial and reports that at its next update.
    EXPECT_EQ(outcome("ftp://localhost"), "error: Invalid server address");
    if (!GetParam()) return;
    // Here the certificate is trusted but the host name does not match it; below, the name matches
    // and the trust is gone.
    EXPECT_THAT(outcome(peer.Address()), HasSubstr("certificate verify failed"));
    Network::SetTrustedCertificates("");
    EXPECT_THAT(outcome(Address()), HasSubstr("certificate verify failed"));
}

TEST_P(SocketIOTest, WhatWasEmittedBeforeClosingStillArrives) {
    const SocketConnection observer(root, Address());
    Witness listener(observer.Of("/game"));
    listener.socket.On("relayed", listener, [&](const std::string& text) { listener.heard.push_back(text); });
    SocketConnection connection(root, Address());
    Witness leaver(connection.Of("/game"));
    observer.Open();
    connection.Open();
    Hear(listener, 2);
    Hear(leaver, 2);

    // A busy server finds the event and the end waiting together.
    listener.socket.Emit("stall");
    leaver.socket.Emit("relay", "bye");
    connection.Close();
    EXPECT_THAT(Hear(listener, 1), ElementsAre("bye"));
    EXPECT_THAT(leaver.heard, ElementsAre());
}

/// A connection that ends itself in one of three ways, after some frames or inside one of its handlers.
struct Quitter {
    // Draws the end: `way` is 0 to 2, `framesLeft` is a power of two from 1 to 128, or -1 for no
    // end by frames, and `callsLeft` is 1 to 6. The handlers capture `this`, so a quitter must not
    // move.
    Quitter(const std::string& address, std::mt19937& random)
        : way(random() % 3), framesLeft(random() % 2 ? 1 << random() % 8 : -1), callsLeft(1 + random() % 6) {
        const auto auth = [this] { return Called(), Json(); };
        connection.emplace(*owner, address, SocketOptions{.auth = auth, .reconnection = true});
        const Socket socket = connection->Of("/game");
        // The handlers are not bound to `owner`, so when that is dropped the session itself has to
        // keep them quiet.
        socket.OnConnect(Forever(), [this] { Called(); });
        socket.OnDisconnect(Forever(), [this] { Called(); });
        socket.On("welcome", Forever(), [this] { Called(); });
        socket.On("shouted", Forever(), [this] { Called(); });
        connection->Open();
        // Emitted before the namespace is open, so it waits in `unsent`. The last step asks the
        // server to drop the link, and reconnection then brings more calls to use up `callsLeft`.
        socket.EmitWithAck("echo", 1, Forever(), [this, socket] {
            socket.Emit("shout");
            socket.EmitWithAck("echo", 2, Forever(), [socket] { socket.Emit("drop"); });
            Called();
        });
        if (random() % 10 == 0) End();
    }

    void Called() {
        EXPECT_FALSE(isEnded) << "called after its end";
        if (--callsLeft == 0) End();
    }

    void End() {
        if (std::exchange(isEnded, true)) return;
        if (way == 0) connection->Close();
        else if (way == 1) connection.reset();
        else owner.reset();
    }

    int way;
    int framesLeft;
    int callsLeft;
    bool isEnded = false;
    // Dropped alone when `way` is 2: the connection object stays, and the session closes itself in
    // `Update` once it finds the owner gone.
    std::optional<Object> owner{std::in_place};
    std::optional<SocketConnection> connection;
};

TEST_P(SocketIOTest, AThousandConnectsClosedAtRandomMomentsLeaveNothing) {
    const SocketConnection observer(root, Address());
    Witness witness(observer.Of("/"));
    observer.Open();
    Hear(witness, 2);
    const int threads = EntryCount("/proc/self/task");
    const int descriptors = EntryCount("/proc/self/fd");

    std::mt19937 random(7);
    // A deque, since `emplace_back` leaves the existing elements in place and their handlers hold
    // pointers to them.
    std::deque<Quitter> quitters;
    ASSERT_TRUE(Until([&] {
        int running = 0;
        for (Quitter& quitter : quitters) {
            if (!quitter.isEnded && --quitter.framesLeft == 0) quitter.End();
            running += !quitter.isEnded;
        }
        // One quitter starts per pass while fewer than 20 run, and the wait ends only when 1000
        // were made and none is running.
        if (quitters.size() == 1000) return running == 0;
        if (running < 20) quitters.emplace_back(Address(), random);
        return false;
    }));

    EXPECT_TRUE(
        Until([&] { return EntryCount("/proc/self/fd") <= descriptors && LinksOnServer(witness.socket) == 1; }));
    Seconds(10);
    EXPECT_EQ(Network::LiveSocketCount(), 1);
    EXPECT_EQ(EntryCount("/proc/self/task"), threads);
}

} // namespace
} // namespace Engine
