/*
 * Runs the HTTP client against a local Node peer, through the same public calls that the engine
 * uses. Most tests send with Fetch, which waits until the callback has brought the response; the
 * others keep the handle to watch progress, time-outs and aborts. Downloads go to a scratch
 * folder, whose entries are counted to find leftovers.
 */
#include "engine/net/Http.h"

#include "engine/testing/NodePeer.h"
#include "engine/testing/ScratchFolder.h"

namespace Engine {
namespace {

class HttpTest : public PeerTest {
protected:
    ~HttpTest() override { Network::SetTrustedCertificates(""); }

    std::string At(std::string_view path) const { return peer.Address() + std::string(path); }

    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::Send(root, std::move(request), [&](const HttpResponse& response) { answer = response; });
        // The callback must not run inside Send, not even for a request that is refused at once.
        EXPECT_FALSE(answer);
        EXPECT_TRUE(Until([&] { return answer.has_value(); }));
        // Throws when no answer came, so the test stops here instead of judging an empty response.
        return answer.value();
    }

    Json Echo(HttpRequest request) { return *Json::Parse(Fetch(std::move(request)).body); }
    // Counts entries under any name, so a partial file left in the folder shows up too.
    int FileCount() const { return int(std::ranges::distance(std::filesystem::directory_iterator(folder.path))); }

    ScratchFolder folder;
    NodePeer peer{"engine/net/peer.mjs"};
};

TEST_F(HttpTest, SendsAnyMethodWithItsBodyAndHeaders) {
    // The same four-byte body is given to every method; GET has to drop it, hence its size of 0.
    for (const auto& [method, size] : {std::pair{"GET", 0}, {"POST", 4}, {"PATCH", 4}, {"DELETE", 4}}) {
        const Json seen = Echo({method, At("/echo"), {{"Content-Type", "text/x"}, {"X-Empty", ""}}, "body"});
        EXPECT_EQ(seen["method"].AsString(), method);
        EXPECT_EQ(seen["size"].AsInt(), size);
        EXPECT_EQ(seen["headers"]["content-type"].AsString(), "text/x");
        // A header with a blank value must arrive, which libcurl does only for the "Name;" form.
        EXPECT_TRUE(seen["headers"].Has("x-empty"));
    }
    EXPECT_EQ(Fetch({"HEAD", At("/bytes")}).status, 200);

    // 52,428,800 times "x" and then "end", 52,428,803 bytes in all. The tail "xend" shows that the
    // end of a large body arrives joined to the rest.
    const Json seen = Echo({"PUT", At("/echo"), {}, std::string(50 << 20, 'x') + "end"});
    EXPECT_EQ(seen["size"].AsInt(), (50 << 20) + 3);
    EXPECT_THAT(seen["tail"].AsString(), testing::EndsWith("xend"));
    // No type was given, so libcurl's own default must not appear.
    EXPECT_FALSE(seen["headers"].Has("content-type"));
}

TEST_F(HttpTest, AnErrorStatusKeepsItsBodyAndNoCookieIsRemembered) {
    const HttpResponse response = Fetch({.url = At("/cookies")});
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.error, "HTTP 404");
    EXPECT_EQ(response.body, "gone");
    // Both cookies are readable in the response, yet the next request must not send them back.
    EXPECT_EQ(response.Header("set-cookie"), "a=1; Path=/,b=2");
    EXPECT_FALSE(Echo({.url = At("/echo")})["headers"].Has("cookie"));
}

TEST_F(HttpTest, WhatIsUnsafeOrUnreachableEndsWithStatusZero) {
    // They fail at different stages. The file and ftp addresses and the malformed headers and
    // method are refused before anything is sent; the redirect to a file, the cut-off answer and
    // the closed port fail inside libcurl.
    const HttpRequest requests[] = {
        {.url = "file:///etc/passwd"},
        {.url = "ftp://127.0.0.1/"},
        {.url = At("/redirect?to=file:///etc/passwd")},
        {.url = At("/echo"), .headers = {{"X-Name", "a\r\nX-Other: b"}}},
        {.url = At("/echo"), .headers = {{"X\nName", "a"}}},
        {.method = "GET /echo HTTP/1.1\r\nX:", .url = At("/echo")},
        {.url = At("/cut")},
        {.url = "http://127.0.0.1:1/"},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_NE(response.error, "");
        // For the cut-off answer this means that the part already received is dropped.
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(HttpTest, CredentialsFollowARedirectOnlyOnTheSameHost) {
    // Both names lead to the same peer and port; only the host's spelling differs, and that alone
    // must hold the credentials back.
    for (const auto& [host, follow] : {std::pair{"127.0.0.1", true}, {"localhost", false}}) {
        const HttpResponse response =
            Fetch({.url = At(fmt::format("/redirect?to=http://{}:{}/echo", host, peer.Port())),
                   .headers = {{"Authorization", "Bearer t"}, {"Cookie", "refresh=r"}}});
        const Json headers = (*Json::Parse(response.body))["headers"];
        EXPECT_EQ(headers.Has("authorization"), follow);
        EXPECT_EQ(headers.Has("cookie"), follow);
        // Headers of the redirect itself must not be mixed into those of the final answer.
        EXPECT_EQ(response.Header("X-Hop"), "");
    }
}

TEST_F(HttpTest, ChecksTheCertificateAndItsHostName) {
    const NodePeer secure("engine/net/peer.mjs", {"--tls", folder.path});
    const std::string named = "https://localhost:" + secure.Port() + "/echo";
    // The peer's certificate is not trusted yet, so the request must fail.
    EXPECT_EQ(Fetch({.url = named}).status, 0);
    Network::SetTrustedCertificates(folder.path / "certificate.pem");
    EXPECT_EQ(Fetch({.url = named}).status, 200);
    // The certificate is trusted by now, but the peer is called by its address instead of
    // "localhost".
    EXPECT_EQ(Fetch({.url = secure.Address() + "/echo"}).status, 0);
}

TEST_F(HttpTest, TimesOutOnTheClockAfterShowingProgress) {
    const HttpTransfer transfer = Http::Send(root, {.url = At("/half"), .timeout = 15});
    // The comparison may be exact, since one half has an exact float value.
    ASSERT_TRUE(Until([&] { return transfer.DownloadProgress() == 0.5f; }));
    // 14.9 seconds stay below the limit of 15, and the next 0.2 go past it to 15.1. The wait above
    // may therefore use up less than 0.1 seconds of the clock.
    Seconds(14.9);
    EXPECT_FALSE(transfer.IsDone());
    Seconds(0.2);
    EXPECT_TRUE(transfer.IsDone());
    EXPECT_EQ(transfer.Response().error, "Request timeout");
}

TEST_F(HttpTest, AnAbortedOrOwnerlessRequestEndsSilentlyAndLeavesNoFile) {
    auto owner = std::make_unique<Object>();
    const auto never = [](const HttpResponse&) { ADD_FAILURE(); };
    const HttpTransfer aborted = Http::Send(root, {.url = At("/half"), .downloadTo = folder.path / "a"}, never);
    const HttpTransfer orphan = Http::Get(*owner, At("/half"), never);
    // Both must have received something first, so that the abort meets running transfers and not
    // mere orders.
    ASSERT_TRUE(Until([&] { return aborted.DownloadProgress() > 0 && orphan.DownloadProgress() > 0; }));
    EXPECT_EQ(Network::LiveRequestCount(), 2);

    aborted.Abort();
    owner.reset();
    // Abort ends its request at once, but the one without an owner is only noticed by the next
    // update.
    Frames();
    EXPECT_EQ(Network::LiveRequestCount(), 0);
    // The HTTP thread drops its transfers a little later, so the peer and the folder are asked
    // again until both are clear.
    EXPECT_TRUE(Until([&] { return Fetch({.url = At("/held")}).body == "0" && FileCount() == 0; }));
}

TEST_F(HttpTest, OnlyAWholeSuccessfulDownloadBecomesTheFile) {
    const auto file = folder.path / "music.ogg";
    int status = 0;
    // Also covers co_await. The lambda refers to locals, which the wait below keeps in scope.
    StartRoutineFor(root, AsRoutine([&]() -> Routine {
                        status = (co_await Http::Send(root, {.url = At("/bytes"), .downloadTo = file})).status;
                    }));
    ASSERT_TRUE(Until([&] { return status == 200; }));
    // The failures from here on aim at the finished file or below it, and must leave its 3,000,000
    // bytes alone.
    EXPECT_EQ(Fetch({.url = At("/cut"), .downloadTo = file}).status, 0);
    // An error's body is put into the response even though a file was asked for.
    EXPECT_EQ(Fetch({.url = At("/cookies"), .downloadTo = file}).body, "gone");
    // A path below a regular file cannot be created, so this fails on writing.
    EXPECT_EQ(Fetch({.url = At("/bytes"), .downloadTo = file / "below"}).status, 0);
    EXPECT_EQ(std::filesystem::file_size(file), 3'000'000u);
    EXPECT_EQ(FileCount(), 1);
}

} // namespace
} // namespace Engine
