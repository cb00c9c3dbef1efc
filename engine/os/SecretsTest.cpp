/*
 * Runs MaskSecrets over a table of messages and compares each result with the exact text expected,
 * covering quoted, bare, nested, escaped, cut-off and malformed input.
 */
#include "engine/os/Secrets.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Surroundings must survive unchanged, but a masked value may change its quotes: 'a b' in single
// quotes comes back as "***" in double quotes, a value cut off before its closing quote gains one,
// and the bare 1234 gets none.
TEST(Secrets, AreMaskedInSoundAndBrokenText) {
    // One literal is split before "ab" because a hex escape takes every hex digit that follows it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"newPassword": "a\" b,c", "name":"kept"})", R"({"newPassword": "***", "name":"kept"})"},
        {R"({"data":{"refreshToken":"cut of)", R"({"data":{"refreshToken":"***")"},
        {R"(["{\"token\":\"inner\"}",1])", R"(["{\"token\":"***",1])"},
        {R"({password: 1234, 'token':'a b'})", R"({password: ***, 'token':"***"})"},
        {"https://host/play?token=abc&lang=en", "https://host/play?token=***&lang=en"},
        {R"({"url":"https://s3/a b?X-Sig=1&e=2","key":"a"})", R"({"url":"https://s3/a b?***","key":"a"})"},
        {"\xff Bearer eyJhbGc.eyJleHA.c2ln-_ expired", "\xff Bearer *** expired"},
        {"{\"accessToken\":\"ab\xff\xfe cd\",\"id\":1}", "{\"accessToken\":\"***\",\"id\":1}"},
        {"\xc3{\"token\":\"\xe2\x82"
         "ab\"}\xff",
         "\xc3{\"token\":\"***\"}\xff"},
        {"\xc3\"password\": \xff\xfesecret\xff,", "\xc3\"password\": ***,"},
        {R"({"refresh\u0054oken":"abc","p\u0041ssw\u006frd":"def"})",
         R"({"refresh\u0054oken":"***","p\u0041ssw\u006frd":"***"})"},
        {R"(["{\"t\\u006fken\":\"inner\"}"])", R"(["{\"t\\u006fken\":"***"])"},
        {R"({"refreshToken":["abc", "def"],"id":1})", R"({"refreshToken":"***","id":1})"},
        {R"({"token": {"value":"abc", "more": [{"x": "}"}]}, "id":1})", R"({"token": "***", "id":1})"},
        {R"({"password":[["abc",)", R"({"password":"***")"},
        {R"(["{\"token\":[\"inner\"]}",1])", R"(["{\"token\":"***"}",1])"},
        {R"({password: [abc, 'x]'], id: 2})", R"({password: "***", id: 2})"},
    };
    // EXPECT_EQ goes on after a mismatch, so one run shows every failing case.
    for (const auto& [text, masked] : cases) EXPECT_EQ(MaskSecrets(text), masked);
}

} // namespace
} // namespace Engine
