#include "core/services/ServicesTest.h"

namespace Platform::Core {
namespace {

using Endpoints = ServicesTest;

// The server is written from the wire formats, so a misspelt route or key on our side shows as a failure or a blank.
TEST_F(Endpoints, TheAccountAndTheCatalogueMatchTheServer) {
    SignIn();
    const std::string user = session->UserId();
    EXPECT_EQ(Await(api->UpdateAvatar(user, 3)).data.value().avatarId, 3);
    const std::string track = Await(api->GetBackgroundMusic()).data.at(1).id;
    EXPECT_TRUE(Await(api->UpdatePreferredMusic(track)));
    const UserMeData profile = Await(api->GetUserMe()).data.value();
    EXPECT_EQ(profile.GetPreferredMusic(), track);
    EXPECT_GT(profile.levelInfo.value().xpToNextLevel, 0);

    const PlatformGameData game = Await(api->GetPlatformGames()).data.value().at(0);
    EXPECT_TRUE(Await(api->ToggleFavoriteGame(user, FirstNotEmpty({game.id, game._id}), true)));
    EXPECT_TRUE(Await(api->GetPlatformGames()).data.value().at(0).IsFavorite());
    EXPECT_TRUE(Await(api->Logout()));
    EXPECT_EQ(ui.calls, Texts{});
}

TEST_F(Endpoints, TheLobbyFeaturesMatchTheServer) {
    SignIn();
    const std::string user = session->UserId();
    const auto coins = Await(api->GetBonusSpinStatus(user)).data.value().hourly.value().coins;
    const TriggerBonusSpinData spin = Await(api->TriggerBonusSpin(user, "hourly")).data.value();
    EXPECT_EQ(spin.RewardAmount(), coins.at(spin.winningIndex));
    EXPECT_FALSE(Await(api->GetCashbackRules()).data.value().tiers.at(0).max == std::nullopt);
    EXPECT_GT(Await(api->ClaimCashback(Await(api->GetCashbackMe()).data.at(0).feature_id)).data.value().amount, 0);
    EXPECT_GT(Await(api->GetLeaderboardRank(user)).data.value().ranking.at(0).score, 0);
    EXPECT_GT(Await(api->GetLeaderboardHistory()).data.at(0).rewardValue, 0);
    EXPECT_FALSE(Await(api->GetReferralAdminConfig()).data.value().ref_only.value().referrer_tiers.empty());
    Server("arrange", {"power hour running"});
    EXPECT_TRUE(Await(api->OptInPowerHour()));
    EXPECT_TRUE(Await(api->GetPowerHourCurrent()).data.value().active.value().optedIn);
    EXPECT_TRUE(Await(api->OptOutPowerHour()));
    const ComicScriptsResponse comic = Await(api->SendRequest(ComicScriptsRequest())).data;
    ASSERT_FALSE(comic.scripts.empty());
    EXPECT_FALSE(comic.GetScripts(ToUpper(comic.scripts.begin()->first)).empty());
    EXPECT_TRUE(Await(api->SendRequest(BroadcastImpressionRequest("any", "view"))));
    EXPECT_TRUE(Await(api->SendRequest(ScheduledGlobalImpressionRequest("a b/c", "dismiss"))));
    EXPECT_EQ(ui.calls, Texts{});
}

TEST_F(Endpoints, TheReportsAndTheChangelogMatchTheServer) {
    SignIn();
    Server("arrange", {"long reports"});
    const auto sessions = Await(api->GetUserSessionsReport(2, 5)).data;
    EXPECT_EQ(sessions.meta.value().page, 2);
    EXPECT_GT(sessions.data.at(4).TotalCount(), 0);
    EXPECT_NE(Await(api->GetUserSpinsReport()).data.data.at(0).EffectiveOutBalance(), "-");
    EXPECT_NE(Await(api->GetUserTransactions()).data.data.at(0).FormattedAmount(), "0.00");
    EXPECT_NE(Await(api->GetUserBonusTransactions()).data.data.at(0).FormattedAmount(), "0.00");
    Server("arrange", {"unread changelog", 2});
    EXPECT_EQ(Await(api->SendRequest(ChangelogUnreadCountRequest())).data.data.value().unreadCount, 2);
    EXPECT_TRUE(Await(api->SendRequest(ChangelogListRequest())).data.data.value().entries.at(0).published_at);
    EXPECT_TRUE(Await(api->SendRequest(ChangelogMarkReadRequest())));
}

TEST_F(Endpoints, TheSupportChatMatchesTheServer) {
    using namespace SupportChatRepository;
    SignIn();
    const std::string id = Await(GetConversations()).data.data.at(0).id;
    const ChatMessageData sent = Await(SendMessageRest(id, "Hello")).data.data.value();
    EXPECT_EQ(Await(GetConversationDetail(id)).data.data.value().messages.back().message, "Hello");
    EXPECT_TRUE(Await(GetOlderMessages(id, sent.createdAt)).data.data);
    EXPECT_EQ(Received("GET /support/conversations/:id/messages")[0]["query"]["before"].AsString(), sent.createdAt);
    EXPECT_TRUE(Await(MarkReadRest(id, sent.createdAt)));
    EXPECT_TRUE(Await(DeleteMessagesRest(id, {sent.id})));
    EXPECT_TRUE(Await(SetDisappearingTimerRest(id, 86400)));
}

TEST_F(Endpoints, AttachmentsArePresignedAndPutWithoutTheBearer) {
    using SupportChatRepository::UploadAttachmentsRoutine;
    SignIn();
    const PickedFileData picture{"a b.png", "image/png", 3, std::string("a\0c", 3)};
    const Texts addresses = *Await(UploadAttachmentsRoutine({{"empty.png"}, picture}));
    ASSERT_EQ(addresses.size(), 1u);
    EXPECT_THAT(Received("GET /s3/*")[0]["query"]["filename"].AsString(),
                testing::MatchesRegex("support/qx/dev/[0-9]{13}_a_b.png"));
    EXPECT_FALSE(Received("PUT /uploads/*", 1)[0]["headers"].Has("authorization"));
    const HttpTransfer download = Http::Get(root, addresses[0]);
    ASSERT_TRUE(Until([&] { return download.IsDone(); }));
    EXPECT_EQ(download.Response().body, picture.bytes);

    Server("fault", {"PUT /uploads/*", {{"status", 403}}});
    EXPECT_EQ(Await(UploadAttachmentsRoutine({picture})).Error(), "Upload failed for 'a b.png' (HTTP 403).");
    EXPECT_EQ(Await(UploadAttachmentsRoutine({{"big.png", "image/png", 1 << 30, "x"}})).Error(), "File is too large.");
    Server("fault", {"GET /s3/*", {{"body", "{}"}}});
    EXPECT_EQ(Await(UploadAttachmentsRoutine({picture})).Error(), "Failed to prepare upload for 'a b.png'.");
    EXPECT_EQ(ui.calls, Texts{});
}

TEST(ReportRecords, ShowLooselyTypedValues) {
    const auto session = *ParseRecord<SessionRecordItem>(R"({"spinsCount":"many","betsCount":3})");
    EXPECT_EQ(session.DisplayCount(), "many");
    EXPECT_EQ(session.TotalCount(), 3);
    EXPECT_EQ(SessionRecordItem().DisplayCount(), "-");
    EXPECT_EQ(
        ParseRecord<SpinRecordItem>(R"({"inBalance":"1,100","betAmount":5,"totalWin":12.5})")->EffectiveOutBalance(),
        "1107.50");
    const auto deposit = *ParseRecord<TransactionRecordItem>(R"({"amount":"7","happyHourMultiplier":1.5})");
    EXPECT_EQ(deposit.FormattedAmount() + " " + deposit.FormattedMultiplier(), "7.00 1.5x");
    EXPECT_EQ(ParseRecord<BonusRecordItem>(R"({"originalAmount":{"a":1}})")->FormattedAmount(), R"({"a":1})");
}

} // namespace
} // namespace Platform::Core
