/*
 * Tests the system layer: cryptography, time zones, patterns, files, preferences, settings and the
 * browser. Tests that write files do so in a `ScratchFolder`, and those that set a global sink or
 * settings reset them at their end.
 */
#include "engine/base/Format.h"
#include "engine/os/Browser.h"
#include "engine/os/Device.h"
#include "engine/os/Pattern.h"
#include "engine/os/Preferences.h"
#include "engine/os/Settings.h"
#include "engine/os/TimeZone.h"
#include "engine/testing/ScratchFolder.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

TEST(Crypto, MatchesPublishedVectors) {
    using namespace Crypto;
    EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(Pbkdf2Sha256("passwd", "salt", 1, 16)), "554dd37fe6a9693b2cee02541a3cf978");
}

TEST(Crypto, Base64RoundTripsAndRefusesMalformedText) {
    // Lengths 0 to 3 cover no padding, two "=" and one "=".
    for (const char* bytes : {"", "a", "ab", "abc"}) EXPECT_EQ(Crypto::FromBase64(Crypto::ToBase64(bytes)), bytes);
    // In turn: a length that is no multiple of 4, "=" in the middle, too much padding, a foreign
    // character, and foreign characters at the end.
    for (const char* text : {"YQ", "Y=Q=", "====", "YQ*=", "YWJj----"}) EXPECT_FALSE(Crypto::FromBase64(text)) << text;
}

TEST(TimeZone, FollowsDaylightSaving) {
    const auto at = [](const char* text) { return ParseIsoTime(text)->utc; };
    const TimeZone zone = TimeZone::Find("America/New_York").value();
    EXPECT_EQ(zone.OffsetAt(at("2027-01-15")), -5h);
    EXPECT_TRUE(zone.IsDaylightSavingAt(at("2027-07-15")));
    // The clock jumps from 02:00 to 03:00 that night, so 02:30 never shows.
    EXPECT_TRUE(zone.IsSkipped(at("2027-03-14T02:30")));
    // 01:30 comes twice that night, at 05:30 and at 06:30 UTC. The later one, in standard time, is
    // expected.
    EXPECT_EQ(zone.ToUtc(at("2027-11-07T01:30")), at("2027-11-07T06:30"));
    // A text that names its zone moves onto the clock; one without stands as it was written.
    EXPECT_EQ(zone.ToLocal(*ParseIsoTime("2027-01-15T12:00Z")), at("2027-01-15T07:00"));
    // 12:00 at +02:00 is 10:00 UTC, and five hours less is 05:00.
    EXPECT_EQ(zone.ToLocal(*ParseIsoTime("2027-01-15T12:00+02:00")), at("2027-01-15T05:00"));
    EXPECT_EQ(zone.ToLocal(*ParseIsoTime("2027-01-15T12:00")), at("2027-01-15T12:00"));
    for (const char* id : {"", "Mars/Olympus", "../../etc/passwd", "tzdata.zi", "zone.tab"}) {
        EXPECT_FALSE(TimeZone::Find(id)) << id;
    }
}

TEST(Pattern, ReplacesWithGroupsLookBehindAndEmptyMatches) {
    // The second group takes no part in the match, so "$2" gives nothing, and "$$" gives one "$".
    // The look-behind keeps "**b**" as it is.
    EXPECT_EQ(Pattern(R"((?<!\*)\*(\w+)\*(!)?)").Replace("*é* **b**", "<i>${1}</i>$2$$"), "<i>é</i>$ **b**");
    // Three matches: an empty one before "é", the "x", and an empty one at the end. None falls
    // between the two bytes of "é".
    EXPECT_EQ(Pattern("x*").Replace("éx", "-"), "-é--");
    EXPECT_TRUE(Pattern(Pattern::Escape("a.(b)")).Matches("\xff a.(b)"));
    EXPECT_THROW(Pattern("("), std::invalid_argument);
}

TEST(Files, AreTheOwnersAloneAndSurviveAFailedWrite) {
    const ScratchFolder scratch;
    const Files::Path file = Files::PrivateFolder() / "deep/file";
    ASSERT_TRUE(Files::Write(file, "old"));
    EXPECT_EQ(fs::status(scratch.path).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A folder under the temporary name makes opening it fail, so the write stops before it
    // touches the file.
    fs::create_directory(file.string() + ".tmp");
    EXPECT_FALSE(Files::Write(file, "new"));
    EXPECT_EQ(*Files::Read(file), "old");
}

TEST(Preferences, AreKeptWithTheirFolderAndOutliveADamagedFile) {
    const ScratchFolder first;
    ASSERT_TRUE(Files::Write(first.path / "preferences.json", "[1"));
    Preferences::SetFloat("volume", 0.3f);
    Preferences::Save();
    const std::string device = Device::Identifier();
    {
        const ScratchFolder second;
        EXPECT_FALSE(Preferences::HasKey("volume"));
    }
    Files::SetPrivateFolder(first.path);
    // Compared exactly: the number must come back from its text as the same float.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    EXPECT_EQ(Device::Identifier(), device);
}

TEST(Settings, AMissingSectionIsDefaultAndAMalformedOneAnError) {
    const ScratchFolder scratch;
    ASSERT_TRUE(Files::Write(scratch.path / "config.json", R"({"limit": "many"})"));
    ASSERT_TRUE(Settings::Load(scratch.path / "config.json"));
    EXPECT_FALSE(Settings::Load(scratch.path / "missing.json"));
    // The failed load above left the earlier settings in place; otherwise "limit" would be missing
    // and give a default.
    EXPECT_FALSE(Settings::Section<int>("limit"));
    EXPECT_TRUE(Settings::Section<int>("other"));
    Settings::Set({});
}

TEST(Browser, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    // The sink refers to the local `opened`, so it has to be removed before the test ends.
    Browser::SetSink([&](const std::string& address) { opened.push_back(address); });
    for (const char* address : {"file:///bin/sh", "--help", "https://a/\nb", " HTTPS://a/$(b) "})
        Browser::Open(address);
    Browser::SetSink({});
    EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://a/$(b)"});
}

} // namespace
} // namespace Engine
