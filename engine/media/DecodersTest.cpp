#include "engine/media/Decoders.h"
#include "engine/testing/Samples.h"

#include <gtest/gtest.h>

#include <algorithm>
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

/// Red for half a second, then blue, at the given size.
std::string RedThenBlue(int width, int height) {
    const std::string size = fmt::format("s={}x{}:d=0.5:r=10", width, height);
    return Samples::Encode(fmt::format("color=red:{0}[a];color=blue:{0}[b];[a][b]concat,format=yuv420p", size), "mp4");
}

/// How far the bitmap's pixels stray from a colour, at most, on a scale of 255.
int FarthestFrom(const Bitmap& bitmap, Color color) {
    int farthest = 0;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const Color error = bitmap.At(x, y) - color;
            farthest = std::max(
                farthest, int(std::lround(255 * std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}))));
        }
    return farthest;
}

/// Rows of whole vectors are converted where they are kept, others through padded rows: both to their last pixel,
/// and a frame taken from the reader converts the same after the reader has gone on, or has gone.
TEST(DecodersTest, AFilmsFramesConvertToTheirColoursToTheLastPixel) {
    const Result<const Decoders*> decoders = Decoders::Load();
    ASSERT_TRUE(decoders) << decoders.Error();
    for (const auto [width, height] : {std::pair(64, 36), {50, 36}, {72, 40}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        auto opened = (*decoders)->OpenFilm(std::make_shared<const std::string>(RedThenBlue(width, height)));
        ASSERT_TRUE(opened) << opened.Error();
        std::unique_ptr<FilmReader> film = *std::move(opened);
        EXPECT_EQ(film->width, width);
        EXPECT_EQ(film->height, height);

        const Result<std::shared_ptr<const FilmFrame>> first = film->DecodedAt(0.1);
        ASSERT_TRUE(first && *first);
        const Result<std::shared_ptr<const FilmFrame>> again = film->DecodedAt(0.15);
        ASSERT_TRUE(again);
        EXPECT_EQ(*again, nullptr) << "the frame given last";
        const Result<std::shared_ptr<const FilmFrame>> later = film->DecodedAt(0.8);
        ASSERT_TRUE(later && *later);
        const Result<Bitmap> blue = (*later)->Convert(width, height);
        ASSERT_TRUE(blue) << blue.Error();
        EXPECT_EQ(blue->pixels.size(), std::size_t(width * height * 4));
        EXPECT_LE(FarthestFrom(*blue, Rgb(0x0000ff)), 8);

        film.reset();
        const Result<Bitmap> red = (*first)->Convert(width, height);
        ASSERT_TRUE(red) << red.Error();
        EXPECT_LE(FarthestFrom(*red, Rgb(0xff0000)), 8);
    }
}

} // namespace
} // namespace Engine
