#include "core/services/realtime/LinkTest.h"

namespace Platform::Core {
namespace {

using Feeds = LinkTest;

TEST_F(Feeds, TheNewBalanceComesFromTheProfileAlone) {
    Connect();
    Server("syncBalance", {1234.5});
    ASSERT_TRUE(Until([&] { return session->TotalBalance() == 1234.5; }));
    bool refreshed = false;
    UserSession::OnProfileChanged.Add(root, [&] { refreshed = true; });
    Push("balancesync", R"({"balance":7})");
    ASSERT_TRUE(Until([&] { return refreshed; }));
    EXPECT_EQ(session->TotalBalance(), 1234.5);
}

TEST_F(Feeds, AListenerFiresOncePerEventAcrossReconnectsUntilOff) {
    std::vector<int> levels;
    link->On<LevelUpProgressData>("level-up", root, [&](const auto& progress) { levels.push_back(progress.level); });
    Connect();
    DropAndAwaitReconnection();
    for (int again = 0; again < 2; ++again) {
        link->Disconnect();
        Connect();
    }
    Push("level-up", R"({"level":7})");
    Push("level-up", R"({"level":"unreadable"})");
    link->Off("level-up");
    Push("level-up", R"({"level":8})");
    EXPECT_EQ(levels, std::vector{7});
}

TEST_F(Feeds, TasksAndRewardsMatchTheServer) {
    std::vector<DailyTaskData> tasks;
    std::vector<LevelUpRewardData> rewards;
    std::optional<SocketClaimResponse> claim;
    Connect();
    link->On<decltype(tasks)>("daily-tasks-update", root, [&](const auto& list) { tasks = list; });
    link->On<decltype(rewards)>("levelUp-rewards-data", root, [&](const auto& list) { rewards = list; });
    Server("arrange", {"task completed", 0});
    link->Emit("get-daily-tasks");
    link->Emit("get-levelUp-rewards");
    RoundTrip();
    link->EmitWithAck<SocketClaimResponse>("claim-daily-task", {{"taskId", tasks.at(0).id}}, root,
                                           [&](const auto& answer) { claim = answer; });
    RoundTrip();
    EXPECT_TRUE(claim.value().success);
    EXPECT_NE(rewards.at(0).rewardValue, "");
}

TEST_F(Feeds, TheNewsOfThePlayerEndsWithTheSessionWhileJackpotsStay) {
    Connect();
    Push("notification-counts", R"({"unread":"several","total":"4"})");
    Push("notifications", R"([{"_id":"n","campaignId":"c","metadata":{"targetPosition":"top"}}])");
    Push("notifications", R"([{"level":{}}])");
    Push("active-broadcasts", "null");
    EXPECT_EQ(link->CurrentNotificationCounts().value().total, 4);
    link->Disconnect();
    EXPECT_FALSE(link->CurrentNotificationCounts());
    EXPECT_FALSE(link->LastJackpotPreview());
    const NotificationItemData item = link->CurrentNotifications().value().at(0);
    EXPECT_EQ(item.ResolvedId() + item.ResolvedCampaignId() + item.ResolvedTargetPosition(), "nctop");
    session->Clear();
    EXPECT_FALSE(link->CurrentNotifications());
    EXPECT_FALSE(link->CurrentActiveBroadcasts());
    EXPECT_TRUE(link->CurrentJackpotPool() && link->LastJackpotWinners());
}

TEST_F(Feeds, JackpotAnswersReadTheSameWrappedOrBare) {
    for (const bool bare : {false, true}) {
        StartClient();
        SignIn();
        link = PlatformSocketIOManager::Instance();
        if (bare) Server("arrange", {"bare jackpot answers"});
        Connect();
        EXPECT_GT(link->CurrentJackpotPool().value().grand, 0);
        EXPECT_GT(link->LastJackpotPreview().value().data.value().GetWinners().at(0).PrizeAmount(), 0);
        const JackpotWinnerItemData winner = link->LastJackpotWinners().value().data.at(0);
        EXPECT_TRUE(winner.PrizeAmount() > 0 && !winner.Username().empty() && !winner.DateString().empty());
    }
}

TEST_F(Feeds, JackpotBroadcastsAreReadLoosely) {
    Connect();
    Push("jackpotpoolupdate", R"({"grand":"1,234.5","mini":[],"enabled":"True","timestamp":99.9})");
    EXPECT_EQ(Json(link->CurrentJackpotPool()).Dump(),
              R"({"mini":0,"minor":0,"major":0,"grand":1234.5,)"
              R"("periodKey":"","enabled":true,"platformId":"","timestamp":99})");
    Push("game:jackpot_status", "{}");
    EXPECT_FALSE(link->IsJackpotEnabled());
    const std::pair<const char*, const char*> openings[] = {{R"({"Tier":"major"})", "major"},
                                                            {R"({"payload":{},"data":{"tier":"mini"}})", "grand"},
                                                            {R"({"data":{"tier":"minor"}})", "minor"},
                                                            {"null", "grand"}};
    for (const auto& [payload, tier] : openings) {
        Push("jackpot:open", payload);
        EXPECT_EQ(link->LastOpenedJackpotTier(), tier) << payload;
    }
}

TEST_F(Feeds, ChatEventsGoOutOnlyWhenSoundAndComeInAsObjectsOrTexts) {
    const std::string id = Await(SupportChatRepository::GetConversations()).data.data.at(0).id;
    EXPECT_FALSE(link->SendSupportChatMessage(id, "too early"));
    Connect();
    Texts heard;
    PlatformSocketIOManager::OnSupportChatNewMessage.Add(root,
                                                         [&](const auto& news) { heard.push_back(news.message); });
    EXPECT_FALSE(link->SendSupportChatMessage("", "nowhere"));
    EXPECT_FALSE(link->DeleteSupportChatMessages(id, {}));
    link->JoinSupportConversation(id);
    EXPECT_TRUE(link->SendSupportChatMessage(id, "Hello"));
    RoundTrip();
    EXPECT_EQ(Received("internal:*").Size(), 2u);
    EXPECT_EQ(Received("internal:send-message")[0]["payload"].Dump(),
              R"({"conversationId":")" + id + R"(","message":"Hello","attachments":[]})");
    Push("internal:new-message", R"("{\"message\":\"as text\"}")");
    Push("internal:new-message", R"("{broken")");
    EXPECT_THAT(heard, testing::IsSupersetOf({"Hello", "as text"}));
    EXPECT_THAT(heard, testing::Not(testing::Contains("")));
}

} // namespace
} // namespace Platform::Core
