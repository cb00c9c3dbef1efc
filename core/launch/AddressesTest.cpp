/*
 * Checks the address helpers and the naming of game modules against literal inputs and expected
 * results.
 */
#include "core/launch/Addresses.h"

#include "core/launch/GameScene.h"

namespace Platform::Core {
namespace {

TEST(Addresses, ALaunchAddressNeedsBothServerAndToken) {
    // Each expected text is the socket address, a blank and the token, or "none" when parsing
    // gives nothing. The second case covers trimmed names, ignored case and a pair without an
    // equals sign.
    const std::pair<const char*, const char*> cases[] = {
        {"https://h/p?url=https%3A%2F%2Fgame%2F&token=t", "https://game/ t"},
        {"?URL= a &junk& Token =x=y", "a x=y"},
        {"?url=first&token=t&url=later", "later t"},
        {"?url=a&token=", "none"},
        {"?url&token=t", "none"},
        {"url=a&token=t", "none"},
        {"", "none"},
    };
    for (const auto& [address, expected] : cases) {
        const auto access = TryParseLaunchUrl(address);
        EXPECT_EQ(access ? access->socketUrl + " " + access->gameToken : "none", expected) << address;
    }
}

TEST(Addresses, TheExtensionIsThatOfThePath) {
    EXPECT_EQ(ExtensionOf("https://h/a.b/c.PNG?as=d.avif#e.f"), ".PNG");
    // Dots in the host or in a folder do not count.
    EXPECT_EQ(ExtensionOf("https://h.example/a.b/c"), "");
    EXPECT_EQ(ExtensionOf("https://h.example"), "");
    EXPECT_EQ(ExtensionOf("music/a.ogg?x"), ".ogg");
}

TEST(Addresses, AGamesModuleIsNamedByItsSlugAndByItsScenesFolder) {
    using Names = std::vector<std::string>;
    // Either kind of slash and any case of "games" will do; the folder after it gives the second
    // name.
    EXPECT_EQ(GameScene::ModuleNames("ab-cd", "Content\\games/xy-z/Main"),
              (Names{"Platform.Games.AB_CD", "Platform.Games.XY_Z"}));
    EXPECT_EQ(GameScene::ModuleNames("", "Content/Games"), Names{});
}

} // namespace
} // namespace Platform::Core
