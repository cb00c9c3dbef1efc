#include "core/launch/bundles/PlatformBundleUtils.h"

namespace Platform::Core::PlatformBundleUtils {
namespace {

TEST(BundleAddress, ComesFromTheLaunchAnswer) {
    const std::pair<GamePlayData, const char*> cases[] = {
        {{.androidUrl = " https://a/b\";\r\n", .iosUrl = "https://i"}, "https://a/b"},
        {{.iosUrl = "HTTPS://i"}, "HTTPS://i"},
        {{.token = "https://h:8443/play?token=t", .androidUrl = "//g/version.json"}, "https://h:8443/g/version.json"},
        {{.token = "https://h:443/play", .androidUrl = "g"}, "https://h/g"},
        {{.token = "no address", .androidUrl = "/g"}, "/g"},
        {{.androidUrl = "/g"}, "/g"},
        {{.token = "https://h/play"}, ""},
    };
    for (const auto& [answer, expected] : cases) EXPECT_EQ(ResolveBundleUrl(answer), expected);
}

TEST(BundleAddress, AVersionLiesBesideItsVersionFile) {
    EXPECT_EQ(BuildVersionedBundleUrl("https://h/g//Version.JSON?v=3", "SL_ABC", "2.0"), "https://h/g/sl_abc.v.2.0");
    EXPECT_EQ(BuildVersionedBundleUrl("https://h/game; ", "SL_ABC", "2.0"), "https://h/game");
    EXPECT_EQ(BuildVersionedBundleUrl(" https://h/version.json;", "SL_ABC", ""), " https://h/version.json;");
}

TEST(BundleAddress, OnlyAHarmlessVersionCounts) {
    EXPECT_EQ(ParseRemoteVersion(R"({"version": " 1.2.3-b ", "other": 1})"), "1.2.3-b");
    for (const char* text : {"", "garbage", "[]", "{}"}) EXPECT_EQ(ParseRemoteVersion(text), "") << text;
    for (const char* version : {" ", "1/../x", "a\\b", "..", "C:", "1?x", "1#x", "1%2Fx"}) {
        EXPECT_EQ(ParseRemoteVersion(Json{{"version", version}}.Dump()), "") << version;
    }
}

} // namespace
} // namespace Platform::Core::PlatformBundleUtils
