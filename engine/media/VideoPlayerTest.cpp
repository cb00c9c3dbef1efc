#include "engine/media/FilmPicture.h"
#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;

/// Red for a second, then blue for a second.
const std::string& FilmFile() {
    static const std::string file = Samples::Encode(
        "color=red:s=50x36:d=1:r=10[a];color=blue:s=50x36:d=1:r=10[b];[a][b]concat,format=yuv420p", "mp4");
    return file;
}

std::string Shown() {
    const Color color = Renderer::Screenshot()->At(640, 360);
    return color.r > 0.9f && color.b < 0.1f ? "red" : color.b > 0.9f && color.r < 0.1f ? "blue" : "nothing";
}

class VideoPlayerTest : public SceneTest {
protected:
    VideoPlayerTest() {
        node.Add<VideoImage>(player);
        player.onPrepared.Add(root, [this] { heard.push_back("prepared"); });
        player.onStarted.Add(root, [this] { heard.push_back("started"); });
        player.onLoopPoint.Add(root, [this] { heard.push_back("end"); });
        player.onError.Add(root, [this] { heard.push_back("error"); });
    }

    Node& node = root.AddChild("Screen", {.anchor = Anchor::Fill});
    VideoPlayer& player = node.Add<VideoPlayer>();
    std::vector<std::string> heard;
};

TEST_F(VideoPlayerTest, ItKeepsTimeAndEventsWithoutReadingFramesThatNobodySees) {
    int reads = 0;
    player.SetFilm(Film({"unseen", 2, 64, 36, [&] { return std::to_string(++reads); }}));
    player.loop = true;
    player.Play();
    EXPECT_FALSE(player.IsPlaying());
    Seconds(3);
    Renderer::BuildBatches();
    player.Pause();
    Seconds(3);
    EXPECT_NEAR(player.Time(), 1, 0.05);

    player.loop = false;
    player.Play();
    Seconds(5);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(heard, ElementsAre("prepared", "started", "end", "started", "end"));
    EXPECT_EQ(reads, 0);
}

TEST_F(VideoPlayerTest, AScreenshotShowsTheFrameOfItsMoment) {
    player.SetFilm(*Film::FromMemory("flag", FilmFile()));
    EXPECT_NEAR(player.Length(), 2, 0.01);
    EXPECT_EQ(Shown(), "nothing");
    player.loop = true;
    player.Play();
    for (const auto& [wait, color] : {std::pair(0.5, "red"), {0.02, "red"}, {1, "blue"}, {1, "red"}}) {
        Seconds(wait);
        EXPECT_EQ(Shown(), color) << player.Time();
    }
    player.Stop();
    EXPECT_EQ(Shown(), "nothing");
}

TEST_F(VideoPlayerTest, ForAWindowWorkersDecodeTheFrames) {
    FilmPicture picture(*Film::FromMemory("flag", FilmFile()), true);
    Image& image = node.Add<Image>();
    for (const auto& [time, color] : {std::pair(0.0, "red"), {1.5, "blue"}, {0.2, "red"}}) {
        picture.At(time);
        Workers::WaitUntilIdle();
        Frames();
        image.SetSprite(Sprite(picture.At(time)->shared_from_this()));
        EXPECT_EQ(Shown(), color) << time;
    }
}

TEST_F(VideoPlayerTest, DamagedFilesAndRefusedAddressesAreErrors) {
    for (std::size_t size = 0; size < FilmFile().size() / 2; size += 97)
        EXPECT_FALSE(Film::FromMemory("cut", FilmFile().substr(0, size))) << size;

    player.SetUrl("file:///etc/passwd");
    player.Play();
    for (int frame = 0; frame < 2000 && heard.empty(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames();
    }
    EXPECT_THAT(heard, ElementsAre("error"));
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace Engine
