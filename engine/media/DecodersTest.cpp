#include "engine/media/Decoders.h"
#include "engine/testing/Samples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Engine {
namespace {

/// The media module carries only the containers and decoders that the content uses: each kind of sound that the
/// content pipeline writes, and the others that the module admits, must decode to the tone that was encoded.
TEST(DecodersTest, EachKindOfSoundDecodesToItsTone) {
    const Result<const Decoders*> decoders = Decoders::Load();
    ASSERT_TRUE(decoders) << decoders.Error();
    for (const char* extension : {"ogg", "mp3", "wav", "aac", "m4a", "flac", "opus", "mka"}) {
        const std::string file = Samples::Encode("sine=frequency=440:sample_rate=48000:duration=0.5", extension);
        auto opened = (*decoders)->OpenSound(std::make_shared<const std::string>(file));
        ASSERT_TRUE(opened) << extension << ": " << opened.Error();
        SoundReader& sound = **opened;
        EXPECT_EQ(sound.channels, 1) << extension;
        EXPECT_EQ(sound.rate, 48000) << extension;
        EXPECT_NEAR(sound.length, 0.5, 0.05) << extension;

        std::vector<float> samples(48000);
        samples.resize(sound.Read(samples));
        EXPECT_NEAR(double(samples.size()), 24000, 2400) << extension;
        // The tone's own level, an eighth of full scale in a sine, and not silence or noise.
        double sum = 0;
        for (const float sample : samples) sum += double(sample) * sample;
        EXPECT_NEAR(std::sqrt(sum / double(std::max<std::size_t>(samples.size(), 1))), 0.125 / std::sqrt(2.0), 0.01)
            << extension;
    }
}

} // namespace
} // namespace Engine
