/*
 * Checks how records are read from JSON and written back, mostly by dumping what was parsed and
 * comparing the whole text, which covers key order, defaults and values at once. The records at
 * the top supply the shapes: a base, a renamed key, nested containers, keys that differ only in
 * case, an empty record and a class template. Tests of the stricter settings hold a scope object
 * while they parse, and some also parse outside its life to show that the effect ends with it.
 */
#include "engine/json/Record.h"

#include <gtest/gtest.h>

#include <map>

namespace Engine {
namespace {

struct Player {
    std::string id;
    // The default is not zero, so a balance left alone can be told from one read as 0.
    double balance = 5;
    std::optional<int> level;
};
// For `id`, the `RecordKey` overload made by the next macro matches better than the general one
// that takes `AnyMember`, so its key is "player-id". The other members keep their names.
RECORD(Player, id, balance, level)
RECORD_KEY(Player, id, "player-id")

struct Vip : Player {
    std::vector<std::vector<int>> grid;
    OrderedMap<std::string, float> odds;
    // JSON keys are text, so "3" is read as the number 3 and written back as text; a key such as
    // "x" fails the record.
    std::map<int, bool> seats;
    std::vector<bool> flags;
    std::int64_t big = 0;
    Json extra;
};
DERIVED_RECORD(Vip, Player, grid, odds, seats, flags, big, extra)

struct Twins {
    int levelUp = 0;
    int levelup = 0;
};
RECORD(Twins, levelUp, levelup)

struct Nothing {};
// With no members the lists expand to nothing, and the record is written as `{}`.
RECORD(Nothing)

template <class T> struct Envelope : Twins {
    std::optional<T> data;
    RECORD_INSIDE(Envelope, (Twins), data)
};

TEST(Record, RoundTripsInDeclaredOrder) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if whole
    // numbers stay whole. "z" before "a" shows that `OrderedMap` does not sort, and 0.1 must come
    // back from a float without extra digits.
    const std::string text = R"({"player-id":"p","balance":0.3,"level":null,"grid":[[1],[]],"odds":{"z":0.1,"a":2},)"
                             R"("seats":{"3":true},"flags":[false],"big":9007199254740993,"extra":{"any":[""]}})";
    EXPECT_EQ(Json(*ParseRecord<Vip>(text)).Dump(), text);
    EXPECT_EQ(Json({{"payload", Envelope<Nothing>{{1, 2}, Nothing{}}}}).Dump(),
              R"({"payload":{"levelUp":1,"levelup":2,"data":{}}})");
}

TEST(Record, ReadsLeniently) {
    // Each pair is a text and the record expected from it. In the third, "balance" wins over the
    // earlier "BALANCE" because it matches exactly, and 3.0 counts as a whole number.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"other":[1]})", R"({"player-id":"","balance":5,"level":null})"},
        {R"({"player-id":12.5,"balance":"1.5","level":"0"})", R"({"player-id":"12.5","balance":1.5,"level":0})"},
        {R"({"BALANCE":1,"balance":2,"Level":3.0})", R"({"player-id":"","balance":2,"level":3})"},
        {R"({"player-id":null,"balance":null,"level":""})", R"({"player-id":"","balance":5,"level":null})"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Json(*ParseRecord<Player>(text)).Dump(), expected);
    Json twin = *Json::Parse(R"({"levelup":4})");
    EXPECT_EQ(twin.As<Twins>()->levelUp, 0);
    twin.MatchKeys(JsonKeys::AnyCase); // a document whose own look-ups match in any case keeps the twins apart too
    EXPECT_EQ(twin.As<Twins>()->levelUp, 0);
}

TEST(Record, WhileKeysAreExactAKeyInAnotherCaseIsNotOneTheRecordNames) {
    const char* text = R"({"BALANCE":1,"Level":3,"data":{"player-id":"p","Balance":2}})";
    {
        const ExactKeys exact;
        const Result<Envelope<Player>> read = ParseRecord<Envelope<Player>>(text);
        ASSERT_TRUE(read);
        // "Balance" inside `data` is not read either, so the nested player keeps 5.
        EXPECT_EQ(Json(*read).Dump(), R"({"levelUp":0,"levelup":0,"data":{"player-id":"p","balance":5,"level":null}})")
            << "nested records read as spelled too";
        const Result<Player> player = ParseRecord<Player>(text);
        EXPECT_EQ(Json(*player).Dump(), R"({"player-id":"","balance":5,"level":null})");
    }
    // The inner block has ended the `ExactKeys`, so "BALANCE" matches again.
    EXPECT_EQ(ParseRecord<Player>(text)->balance, 1) << "any case again once the scope ends";
}

TEST(Record, AMismatchFailsTheWholeRecordAndNamesItsPlace) {
    // Among these, 1.5 is not whole, 3000000000 exceeds the largest int, 2147483647, and 1e300
    // exceeds the largest float. The bare null is refused by `As` before any member is read.
    for (const char* text : {"null", "[]", R"({"level":1.5})", R"({"level":3000000000})", R"({"balance":"NaN"})",
                             R"({"player-id":{}})", R"({"odds":{"a":1e300}})", R"({"seats":{"x":true}})"}) {
        EXPECT_FALSE(ParseRecord<Vip>(text)) << text;
    }
    // Indices count from zero, so `[1][1]` is the second item of the second row. The message
    // leaves out the offending text, "secret".
    EXPECT_EQ(ParseRecord<Envelope<Vip>>(R"({"data":{"grid":[[1],[2,"secret"]]}})").Error(),
              "Expected a whole number at $.data.grid[1][1].");
}

TEST(Record, WhileNullsAreRefusedANumberOrFlagWithoutValueFailsTheRecord) {
    struct Case {
        const char* text;
        bool readsWhenRefused;
    };
    // An optional number may be left out, and null there says the same; an empty text is still no number.
    for (const auto& [text, readsWhenRefused] :
         {Case{R"({"balance":null})", false}, Case{R"({"balance":""})", false}, Case{R"({"big":null})", false},
          Case{R"({"level":null})", true}, Case{R"({"level":""})", false}, Case{R"({"player-id":null})", true},
          Case{R"({"balance":"2.5"})", true}, Case{R"({"extra":null})", true}, Case{R"({"grid":[[1,null]]})", false},
          Case{R"({})", true}}) {
        EXPECT_TRUE(ParseRecord<Vip>(text)) << text << " reads as ever without the refusal";
        // This one lives for a single turn of the loop, so the parse above it runs without the
        // refusal every time.
        const NullsRefused refused;
        EXPECT_EQ(bool(ParseRecord<Vip>(text)), readsWhenRefused) << text;
    }
    // This has to stand before the next `NullsRefused`, which lasts to the end of the test.
    EXPECT_TRUE(ParseRecord<Vip>(R"({"balance":null})")) << "the refusal ends with its scope";
    const NullsRefused refused;
    EXPECT_EQ(ParseRecord<Envelope<Vip>>(R"({"data":{"balance":null}})").Error(),
              "Expected a value, not null at $.data.balance.");
    const Result<Vip> leftOut = ParseRecord<Vip>(R"({"level":null,"balance":2})");
    ASSERT_TRUE(leftOut);
    EXPECT_FALSE(leftOut->level.has_value()) << "null in an optional number reads as absent, not as 0";
}

TEST(Record, WhileNullsAreRefusedEvenInOptionalsAnOptionalNumberMayOnlyBeLeftOut) {
    const NullsRefused refused(NullsRefused::Optionals::Refused);
    EXPECT_EQ(ParseRecord<Vip>(R"({"level":null})").Error(), "Expected a value, not null at $.level.");
    EXPECT_FALSE(ParseRecord<Vip>(R"({"level":""})"));
    // Only numbers and flags are checked for a missing value, so null in a text or a Json member
    // still passes.
    EXPECT_TRUE(ParseRecord<Vip>(R"({"player-id":null,"extra":null})")) << "null is still no text and no record";
    // A key that is left out never reaches a read function, so there is nothing to refuse and
    // `level` stays empty.
    const Result<Vip> leftOut = ParseRecord<Vip>(R"({"balance":2})");
    ASSERT_TRUE(leftOut);
    EXPECT_FALSE(leftOut->level.has_value());
}

} // namespace
} // namespace Engine
