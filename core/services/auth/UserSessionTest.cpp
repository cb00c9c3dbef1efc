#include "core/services/ServicesTest.h"

namespace Platform::Core {
namespace {

std::string TokenWith(const std::string& claims) {
    return "head." + TrimEnd(Replace(Replace(Crypto::ToBase64(claims), "+", "-"), "/", "_"), "=") + ".signature";
}

TEST(TokenExpiry, IsUnknownUnlessItIsAWholeNumberOfSeconds) {
    EXPECT_EQ(UserSession::ParseJwtExpiryUtc(TokenWith(R"({"n":"??>>~~","exp":"90"})")),
              TimePoint(std::chrono::seconds(90)));
    for (const std::string& token : {std::string("one-part"), std::string("a.bcdef.g"), TokenWith("[]"),
                                     TokenWith(R"({"exp":1.5})"), TokenWith(R"({"exp":9000000000000000000})")}) {
        EXPECT_FALSE(UserSession::ParseJwtExpiryUtc(token)) << token;
    }
}

using Session = ServicesTest;

TEST_F(Session, ASignInAnswerWithoutAUserIsAFailedCall) {
    for (const char* body : {R"({"success":true})", R"({"success":true,"data":{"accessToken":"a"}})"}) {
        Server("fault", {"POST /auth/login", {{"body", body}}});
        EXPECT_EQ(Await(api->Login({"demo", "comet123"})).error.value().message, "Unknown server error");
    }
}

TEST_F(Session, AProfileKeepsTheLevelThatItLeavesOutAndAnnouncesOnlyNewMusic) {
    Texts music;
    UserSession::OnPreferredMusicChanged.Add(root, [&](const std::string& id) { music.push_back(id); });
    session->SetFromUserMe(*ParseRecord<UserMeData>(
        R"({"preferred_music":"jazz","levelInfo":{"level":3,"currentXp":10,"xpToNextLevel":40}})"));
    session->SetFromUserMe(
        *ParseRecord<UserMeData>(R"({"_id":"u","preferredMusic":"JAZZ","balance":1,"bonusBalance":2})"));
    EXPECT_EQ(session->LevelProgressPercent(), 0.25f);
    EXPECT_EQ(session->TotalBalance(), 3);
    EXPECT_EQ(music, Texts{"jazz"});
}

TEST_F(Session, AnswersThatComeAfterSignOutChangeNothing) {
    SignIn();
    int completions = 0;
    session->FetchUserMe(root, [&] { ++completions; });
    session->Clear();
    ASSERT_TRUE(Until([&] { return completions > 0; }));
    EXPECT_EQ(session->UserId(), "");

    SignInNearExpiry();
    const auto waiting = api->GetCashbackMe();
    session->Clear();
    EXPECT_FALSE(Await(waiting));
    EXPECT_EQ(Traffic("http"), Texts{"POST /auth/refresh-token"});
    EXPECT_FALSE(session->IsAuthenticated());
    EXPECT_FALSE(session->HasSavedRefreshSession());
    EXPECT_FALSE(PlatformSocketIOManager::HasInstance());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ui.calls, Texts{});
}

TEST_F(Session, ALateRefusalForTheLastPlayerLeavesTheNextSignedIn) {
    const auto next = Await(api->Login({"guest", "comet123"}));
    SignIn();
    Server("fault", {"POST /auth/refresh-token", {{"status", 403}}});
    const auto late = api->RefreshAccessToken();
    session->Clear();
    session->SetFromLogin(next.data);
    EXPECT_FALSE(Await(late));
    EXPECT_EQ(SecureAuthStorage::Load("Development").refreshToken, next.data.refreshToken);
    EXPECT_EQ(ui.calls, Texts{});
}

} // namespace
} // namespace Platform::Core
