/*
 * Pins down the behaviour of Json that callers rely on: its written form, loose and checked
 * access, equality, key matching, and how parsing treats bad input. Most cases parse a short text
 * and check what is read or written back; the last one also feeds in thousands of randomly damaged
 * texts.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string_view>

namespace Engine {
namespace {

TEST(Json, WritesCompactlyInOrderWithShortestNumbers) {
    const Json json{{"z", 12.5},
                    {"a", {{"whole", 3.0}, {"float", 0.1f}}},
                    {"list", Json::Array({true, nullptr})},
                    {"nan", NAN},
                    {"big", 9007199254740993},
                    {"text", "\"\n\xff"}};
    EXPECT_EQ(json.Dump(), R"({"z":12.5,"a":{"whole":3,"float":0.1},"list":[true,null],)"
                           "\"nan\":null,\"big\":9007199254740993,\"text\":\"\\\"\\n\uFFFD\"}");
}

TEST(Json, LooseAccessChainsAndCheckedAccessThrows) {
    Json json = *Json::Parse(R"({"a":[{"b":"12"}],"twice":1,"twice":2})");
    EXPECT_EQ(json["a"][0]["b"].AsInt(), 12);
    // An index of -1 does not count from the end: it gives null, and so does each step after it,
    // until the fallback of 7 applies.
    EXPECT_EQ(json["a"][-1]["b"]["c"].AsDouble(7), 7);
    EXPECT_EQ(json["twice"], 2.0);
    EXPECT_THROW(json.At("a").At(1), JsonError);
    EXPECT_THROW(json.At("missing"), JsonError);
    // The source lies inside the document that is being replaced, so it has to be copied before
    // the old value goes.
    json = json["a"][0];
    EXPECT_EQ(json.Dump(), R"({"b":"12"})");
}

TEST(Json, ARepeatedKeyComparesInOrderAndKeysInAnyOrder) {
    const Json twice = *Json::Parse(R"({"a":1,"b":[2],"a":3})");
    EXPECT_EQ(twice, Json(twice));
    EXPECT_EQ(twice, *Json::Parse(R"({"b":[2],"a":1,"a":3})"));
    // Both read 3 and 1 for "a", but in the opposite order, so a look-up gives 3 in one and 1 in
    // the other.
    EXPECT_FALSE(twice == *Json::Parse(R"({"a":3,"b":[2],"a":1})"));
    EXPECT_FALSE(twice == *Json::Parse(R"({"a":1,"b":[2],"c":3})"));
    // Each look-up gives the same result in both, yet the member counts differ, 3 against 2.
    EXPECT_FALSE(twice == *Json::Parse(R"({"a":3,"b":[2]})"));
}

TEST(Json, KeysInAnyCaseMatchOnlyWhereAskedForAndTheExactKeyWins) {
    Json message = *Json::Parse(R"({"ID":"ResultData","Payload":{"WinAmount":2.5,"winamount":9,"WINS":[{"Line":3}]},)"
                                R"("player":{"balance":7,"Balance":8}})");
    EXPECT_TRUE(message["payload"].IsNull());
    EXPECT_EQ(message.Keys(), JsonKeys::Exact);

    message.MatchKeys(JsonKeys::AnyCase);
    EXPECT_EQ(message["id"], "ResultData");
    EXPECT_EQ(message.At("payload")["WinAmount"], 2.5); // the exact key, not the first in another case
    EXPECT_EQ(message["payload"]["winAmount"], 2.5);    // the first in another case, as a record reads it
    EXPECT_EQ(message["payload"]["wins"][0]["line"], 3);
    EXPECT_EQ(message["player"]["Balance"], 8);
    EXPECT_TRUE(message["player"].Has("BALANCE"));
    EXPECT_TRUE(message["nothing"].IsNull());

    // A copy matches as its source does; a part taken out of the document keeps its own matching.
    const Json payload = message["payload"];
    EXPECT_EQ(payload["WINS"][0]["LINE"], 3);
    message = payload;
    EXPECT_EQ(message["winAmount"], 2.5);
    // No key is spelled this way, so the first match in another case, "WinAmount", is overwritten
    // and the size stays 3.
    message.Set("WINAMOUNT", 1);
    EXPECT_EQ(message.Size(), 3u);
    EXPECT_EQ(message["WinAmount"], 1);
}

TEST(Json, ARawNulFailsTheWholeText) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the bytes after the NUL; a view made from a plain literal would end
    // there.
    for (const std::string_view text : {"[1]\0garbage"sv, "\0[1]"sv, "[1]\0"sv, "{\"a\":\"b\0c\"}"sv, "[1,\0 2]"sv})
        EXPECT_FALSE(Json::Parse(text)) << Json(std::string(text)).Dump();
    // The escaped form is allowed, as the text itself then holds no NUL byte.
    EXPECT_TRUE(Json::Parse(R"(["\u0000"])"));
}

TEST(Json, DepthIsLimitedAndErrorsQuoteNothing) {
    // Exactly MaxDepth levels still parse. The far deeper text next must be refused without
    // exhausting the stack.
    EXPECT_TRUE(Json::Parse(std::string(64, '[') + std::string(64, ']')));
    EXPECT_FALSE(Json::Parse(std::string(100000, '[') + std::string(100000, ']')));
    EXPECT_EQ(Json::Parse(R"({"token":"secret)").Error().find("secret"), std::string::npos);
}

TEST(Json, CutOffTextFailsAndDamagedTextNeverFaults) {
    const std::string sound =
        R"({"a":[1,-2.5e3,true,null,{"b":"\u00e9\ud83d\ude00"}],"c":{},"d":18446744073709551615})";
    // The closing brace is the last character, so every shorter prefix is incomplete.
    for (std::size_t length = 0; length < sound.size(); ++length) EXPECT_FALSE(Json::Parse(sound.substr(0, length)));
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string damaged = sound;
        for (int hit = 0; hit <= round % 8; ++hit) damaged[random() % damaged.size()] = static_cast<char>(random());
        // Damage may leave a text that still parses. Its dump must then parse too and give the
        // same dump again.
        if (const auto json = Json::Parse(damaged)) EXPECT_EQ(Json::Parse(json->Dump())->Dump(), json->Dump());
    }
}

} // namespace
} // namespace Engine
