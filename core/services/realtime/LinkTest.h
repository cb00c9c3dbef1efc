#pragma once

#include "core/services/ServicesTest.h"

namespace Platform::Core {

/// A signed-in player, and the link not yet connected.
class LinkTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        SignIn();
        link = PlatformSocketIOManager::Instance();
    }

    void Connect() {
        link->Connect();
        AwaitConnection();
    }

    void AwaitConnection() {
        ASSERT_TRUE(Until([&] { return link->IsConnected() && link->IsSupportChatConnected(); }));
        RoundTrip();
    }

    /// Returns when the server has seen all that was emitted, and we all that it pushed.
    void RoundTrip() {
        bool answered = false;
        link->EmitWithAck("round-trip", nullptr, root, [&] { answered = true; });
        ASSERT_TRUE(Until([&] { return answered; }));
    }

    void Push(const std::string& event, const char* payload) {
        Server("push", {event, *Json::Parse(payload)});
        RoundTrip();
    }

    void DropAndAwaitReconnection() {
        Server("drop", {"features"});
        ASSERT_TRUE(Until([&] { return !link->IsConnected(); }));
        Seconds(3.1);
        AwaitConnection();
    }

    Json LastAuth() { return Received("connect /features").Items().back()["auth"]; }

    Ref<PlatformSocketIOManager> link;
};

} // namespace Platform::Core
