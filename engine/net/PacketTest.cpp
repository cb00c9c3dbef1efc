/*
 * Checks that sound packets survive reading and writing unchanged, that broken or shortened ones
 * are refused, and that randomly damaged ones either fail or read back with the same values.
 */
#include "engine/net/Packet.h"

#include <random>

namespace Engine::Detail {
namespace {

const std::string samples[] = {
    R"(0{"sid":"x","pingInterval":25000})",
    "2",
    R"(40/game,{"token":"t"})",
    "41/game,",
    R"(44{"message":"no"})",
    R"(42/game,17["result",{"a":[1,{"b":"],\"}\\"}]},1.50,null])",
    "430[]",
};

TEST(Packet, KeepsEachArgumentAsItCame) {
    for (const std::string& text : samples) EXPECT_EQ(Packet::Read(text)->Write(), text);

    const Packet event = *Packet::Read(samples[5]);
    EXPECT_EQ(event.space, "/game");
    EXPECT_EQ(event.id, 17u);
    EXPECT_THAT(event.values, testing::ElementsAre(R"("result")", R"({"a":[1,{"b":"],\"}\\"}]})", "1.50", "null"));
}

TEST(Packet, RefusesWhatIsBrokenOrCutOff) {
    for (const char* text : {"", "4", "9", "42[]", "42{}", R"(42["a",])", R"(42[,"a"])", R"(42["a",[}])", R"(42["a"]x)",
                             "43[1]", "4399999999999999999999999[1]"})
        EXPECT_FALSE(Packet::Read(text)) << text;
    // The closing bracket is the sample's last character, so every shorter piece lacks it and has
    // to fail.
    for (std::size_t size = 0; size < samples[5].size(); ++size)
        EXPECT_FALSE(Packet::Read(samples[5].substr(0, size))) << size;
}

TEST(Packet, RandomDamageGivesAnErrorOrAPacketThatReadsBack) {
    // A fixed seed, so that a failure comes back when the same build runs again.
    std::mt19937 random(1);
    const std::string_view syntax = "0123456[]{}\",\\/ ";
    int accepted = 0;
    for (int run = 0; run < 50'000; ++run) {
        std::string text = samples[random() % std::size(samples)];
        for (int edits = 1 + random() % 8; edits > 0; --edits) {
            // Half of the bytes come from the characters of the syntax, which hit the structure
            // more often than arbitrary ones.
            const char byte = random() % 2 ? char(random()) : syntax[random() % syntax.size()];
            // Takes out up to two bytes and puts in one or none. The position may be the very end,
            // which also keeps the modulus above zero for an empty text.
            text.replace(random() % (text.size() + 1), random() % 3, random() % 2, byte);
        }
        // An exact allocation, so that the sanitizer sees a read past the end.
        const std::vector<char> bytes(text.begin(), text.end());
        const Result<Packet> packet = Packet::Read({bytes.data(), bytes.size()});
        if (!packet || packet->type != Packet::Type::Event) continue;
        ++accepted;
        // Compares values, not texts: blanks around an item or leading zeros in the number are
        // lost in `Write`.
        ASSERT_EQ(Packet::Read(packet->Write())->values, packet->values) << text;
    }
    // Without this the loop would also pass if `Read` refused everything.
    EXPECT_GT(accepted, 100);
}

} // namespace
} // namespace Engine::Detail
