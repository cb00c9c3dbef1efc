/*
 * Checks that addresses come out of `Url` in one normal form, that malformed ones are refused, and
 * that escaped text survives a round trip.
 */
#include "engine/net/Url.h"

namespace Engine {
namespace {

TEST(Url, ReadsAndWritesAddresses) {
    const std::pair<const char*, const char*> cases[] = {
        {" HTTPS://Example.COM ", "https://example.com/"},
        {"http://example.com:80/a/B?x=1&y=/z#top?", "http://example.com/a/B?x=1&y=/z#top?"},
        {"wss://user:p@ss@example.com:8443?x", "wss://example.com:8443/?x"},
        {"http://[::1]:9/caf\xc3\xa9 bar%20", "http://[::1]:9/caf%C3%A9%20bar%20"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Url::Parse(text).value().ToString(), written);

    // The accepted ports run from 1 to 65535, so both neighbours, 0 and 65536, are tried.
    for (const char* text :
         {"", "://a", "/path", "example.com", "http://", "http://a:0", "http://a:65536", "http://a:8x", "http://a b/",
          "http://[::1", "http://[::1]x", "http://a/\r\nHost: b", "http://a\\@b/"})
        EXPECT_FALSE(Url::Parse(text)) << text;

    EXPECT_TRUE(Url::Parse("http://127.0.0.1:1")->IsLoopback());
    // A name that merely starts with "127." is not a loopback address.
    EXPECT_FALSE(Url::Parse("http://127.example.com")->IsLoopback());
}

TEST(Url, EscapedTextStaysInItsPlace) {
    EXPECT_EQ(Url::EscapeSegment("../a b?#%"), "..%2Fa%20b%3F%23%25");
    EXPECT_EQ(Url::EscapeSegment(".."), "%2E%2E");

    const Url::Parameters parameters{{"url", "http://a/?b=c&d"}, {"a b", "1+1 \xe2\x82\xac"}, {"empty", ""}};
    EXPECT_EQ(Url::ParseQuery(Url::BuildQuery(parameters)), parameters);
    EXPECT_EQ(Url::Parse("http://a/?flag&&q=x+y=z&q=2")->Parameter("q"), "x y=z");
    // Only "%41" and "%4a" have two hexadecimal digits and become "A" and "J"; "+" and the broken
    // escapes stay.
    EXPECT_EQ(Url::Unescape("%41+%zz%4%-1%4a%4"), "A+%zz%4%-1J%4");
}

} // namespace
} // namespace Engine
