/*
 * Runs the REST client against a scripted server and compares three things: the requests that went
 * out, the result the caller gets and what the UI was told. A typical test signs in, plants a
 * fault for a route, awaits a call and checks the recorded texts. Faults stay tied to a method and
 * path, so the refresh and the call that needs it can be made to fail separately. The last test
 * needs no server and checks the choice of the cookie name alone.
 */
#include "core/services/ServicesTest.h"

namespace Platform::Core {
namespace {

using testing::HasSubstr;
using Rest = ServicesTest;

TEST_F(Rest, CallsWithAnExpiringTokenShareOneRefresh) {
    SignInNearExpiry();
    Server("arrange", {"flat refresh answer"});
    const std::string oldRefreshToken = session->RefreshToken();
    const std::string oldToken = session->Token();
    // All three are started before the first is awaited, so the later two meet a refresh under way
    // and join it.
    const auto calls = {api->GetUserMe(), api->GetUserMe(), api->GetUserMe()};
    for (const auto& call : calls) EXPECT_TRUE(Await(call));

    EXPECT_EQ(Traffic("http"), (Texts{"POST /auth/refresh-token", "GET /users/me", "GET /users/me", "GET /users/me"}));
    const Json record = Server("record");
    EXPECT_EQ(record[0]["body"]["refreshToken"].AsString(), oldRefreshToken);
    // The refresh carries the old token both in its body and as a cookie; the ordinary calls below
    // must send no cookie.
    EXPECT_EQ(record[0]["headers"]["cookie"].AsString(), "refreshToken=" + oldRefreshToken);
    EXPECT_NE(session->Token(), oldToken);
    for (const int call : {1, 2, 3}) {
        const Json& headers = record[call]["headers"];
        EXPECT_EQ(headers["authorization"].AsString(), "Bearer " + session->Token());
        EXPECT_EQ(headers["referer"].AsString(), "https://" + headers["x-forwarded-host"].AsString() + "/");
        EXPECT_FALSE(headers.Has("cookie"));
    }
}

TEST_F(Rest, A401IsRefreshedAndRepeatedOnce) {
    SignIn();
    Server("fault", {"GET /users/me", {{"status", 401}, {"times", 1}}});
    EXPECT_TRUE(Await(api->GetUserMe()));
    Server("forget");
    // Without `times` the fault also hits the repeat, so the second 401 is final and gets
    // reported.
    Server("fault", {"GET /users/me", {{"status", 401}}});
    EXPECT_EQ(Await(api->GetUserMe()).error.value().status, 401);
    EXPECT_EQ(Traffic("http"), (Texts{"GET /users/me", "POST /auth/refresh-token", "GET /users/me"}));
    EXPECT_EQ(ui.calls, Texts{"API Error | Server error (401). | OK | close"});
}

TEST_F(Rest, OnlyARefusedRefreshLogsOut) {
    SignInNearExpiry();
    // Neither status is a refusal, although 402 lies between 401 and 403; a test for a range of
    // statuses would fail here.
    for (const int status : {500, 402}) {
        Server("fault", {"POST /auth/refresh-token", {{"status", status}}});
        // This route is quiet, so its failures leave nothing in `ui.calls` and the last comparison
        // sees the logout alone.
        EXPECT_EQ(Await(api->GetBackgroundMusic()).error.value().status, status);
        EXPECT_TRUE(SecureAuthStorage::Load("Development").refreshToken);
    }
    Server("fault", {"POST /auth/refresh-token", {{"status", 403}}});
    // Both calls wait for the same refused refresh. Each fails with its 403, yet there is one
    // logout and no popup.
    const auto calls = {api->GetUserMe(), api->GetUserMe()};
    for (const auto& call : calls) EXPECT_EQ(Await(call).error.value().status, 403);
    EXPECT_FALSE(session->HasSavedRefreshSession());
    EXPECT_EQ(ui.calls, Texts{"logout"});
}

TEST_F(Rest, ARefusedSilentSignInDeletesTheTokenWithoutLoggingOut) {
    SignIn();
    Server("arrange", {"signed out everywhere"});
    StartClient();
    // Passing false holds back the logout, while the saved token is deleted all the same.
    EXPECT_EQ(Await(api->RefreshAccessToken(false)).error.value().status, 401);
    EXPECT_FALSE(SecureAuthStorage::Load("Development").refreshToken);
    EXPECT_EQ(ui.calls, Texts{});
}

TEST_F(Rest, AFailureGoesToTheEventThePopupAndTheCallerInThatOrder) {
    SignIn();
    ui.loading = true;
    ApiManager::OnAnyApiError.Add(root, [&] { ui.calls.push_back("event"); });
    Server("fault", {"GET *", {{"status", 500}, {"body", ""}}});
    const auto call = api->GetUserMe();
    call.Then(root, nullptr, [&] { ui.calls.push_back("caller"); });
    Await(call);
    // This call and the next show no popup, so each adds just one "event" to the list.
    Await(api->GetUserSpinsReport());
    Await(SupportChatRepository::GetConversations());
    EXPECT_EQ(ui.calls, (Texts{"event", "loading off", "API Error | Empty response from server. | OK | close", "caller",
                               "event", "event"}));
}

TEST_F(Rest, TheEnvelopeDecidesWhatSucceeds) {
    EXPECT_EQ(Await(api->GetUserMe()).error.value().message, "No access token available. User is not logged in.");
    SignIn();
    const std::string padding(3000, ' ');
    // Each row holds an HTTP status, a body and the expected outcome. In the first, a 200 without
    // an error is enough despite the false flag; in the second, the flag outweighs the 404 and the
    // `statusCode` in the body is not read. In the third, the server's own 418 replaces the 200.
    // In the sixth, `error` is a text where a record is expected, so the body cannot be parsed.
    const std::tuple<int, std::string, const char*> cases[] = {
        {200, R"({"success":false})", "success"},
        {404, R"({"success":true,"statusCode":500})" + padding, "success"},
        {200, R"({"error":{"status":418,"message":"own"}})", "418 own"},
        {409, R"({"message":"busy"})", "409 busy"},
        {502, "{}", "502 Unknown server error"},
        {400, R"({"error":"plain"})", "400 Failed to deserialize server response."},
        {200, "<html>" + padding, "200 Failed to deserialize server response."},
    };
    for (const auto& [status, body, expected] : cases) {
        Server("fault", {"GET /users/me", {{"status", status}, {"body", body}}});
        const auto result = Await(api->GetUserMe());
        EXPECT_EQ(result ? "success" : fmt::format("{} {}", result.error->status, result.error->message), expected);
    }
    Server("fault", {"GET /users/me", {{"silence", true}}});
    const auto unanswered = api->GetUserMe();
    Seconds(15.1);
    EXPECT_THAT(Await(unanswered).error.value().message, testing::StartsWith("Network error: "));
}

TEST_F(Rest, AnIdCannotChangeTheRoute) {
    SignIn();
    Server("forget");
    Await(api->GetGamePlay("../x?y#z"));
    // A bare ".." would survive escaping, so the call fails with status 0 and is missing from the
    // traffic. The slug above is sent, because its slash, question mark and hash are escaped into
    // one segment.
    EXPECT_EQ(Await(api->GetLeaderboardRank("..")).error.value().status, 0);
    EXPECT_EQ(Await(SupportChatRepository::MarkReadRest(".", "")).error.value().status, 0);
    EXPECT_EQ(Traffic("http"), Texts{"GET /games/slug/..%2Fx%3Fy%23z/play"});
}

TEST_F(Rest, NoSecretReachesTheLog) {
    PlatformLogger::EnableVerbosePayloadLogs = true;
    Texts secrets{"comet123", "first-secret", "next-secret", "cut-off-secret", "grant="};
    // Has to run after each step that changes the tokens, or the replaced ones would go unchecked.
    const auto noteTokens = [&] { secrets.insert(secrets.end(), {session->Token(), session->RefreshToken()}); };
    SignIn();
    noteTokens();
    session->SetFromLogin(Await(api->Signup({"Ann", "ann_lee", "first-secret"})).data);
    noteTokens();
    EXPECT_TRUE(Await(api->RefreshAccessToken()));
    noteTokens();
    Server("fault", {"GET /games/slug/*", {{"body", R"({"data":{"token":"https://g/?url=u&token=launch-secret"}})"}}});
    secrets.push_back("launch-secret");
    EXPECT_TRUE(Await(api->GetGamePlay("sl-any")));
    EXPECT_TRUE(Await(SupportChatRepository::UploadAttachmentsRoutine({{"a.png", "image/png", 1, "x"}})));
    EXPECT_TRUE(Await(api->ResetPassword(session->UserId(), {"first-secret", "next-secret", "next-secret"})));
    // The body breaks off inside the token, so parsing fails, and the secret has no closing quote
    // to mark its end.
    Server("fault", {"POST /auth/login", {{"body", R"({"data":{"accessToken":"cut-off-secret)"}}});
    EXPECT_FALSE(Await(api->Login({"demo", "comet123"})));
    PlatformLogger::EnableVerbosePayloadLogs = false;

    const std::string log = Join(logLines, "\n");
    // Shows that payloads were logged at all; with an empty log the loop below would pass without
    // proving anything.
    EXPECT_THAT(log, testing::AllOf(HasSubstr("Raw text: {"), HasSubstr(R"("ref": null)")));
    for (const std::string& secret : secrets) EXPECT_THAT(log, testing::Not(HasSubstr(secret)));
}

TEST(RefreshCookie, IsTheOneThatSaysRefreshOrElseTheFirst) {
    // In the first row the later cookie wins by its name, whatever the case of its letters. In the
    // second, the comma within the date must not start a new cookie. The third holds only
    // attributes and a pair without a name, so nothing is found.
    const std::pair<const char*, const char*> cases[] = {
        {"sid=1; HttpOnly, app_Refresh=2; Path=/", "app_Refresh"},
        {"sid=1; Expires=Wed, 21 Oct 2026 07:28:00 GMT; other=2", "sid"},
        {"Path=/; max-age=3; Secure; =x", ""},
    };
    for (const auto& [header, name] : cases) EXPECT_EQ(HttpApi::FindRefreshCookieName(header), name);
}

} // namespace
} // namespace Platform::Core
