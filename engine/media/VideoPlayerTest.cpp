/*
 * Plays short films through a player and an image on the same node, and compares the colour in the
 * middle of a screenshot and the order of the events that were heard. Without a window, frames are
 * decoded when a screenshot needs them. With one, workers decode ahead, so those tests wait for a
 * picture before they look.
 */
#include "engine/media/FilmPicture.h"
#include "engine/testing/NodePeer.h"
#include "engine/testing/Samples.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Red for a second, then blue for a second.
const std::string& FilmFile() {
    static const std::string file = Samples::Encode(
        "color=red:s=50x36:d=1:r=10[a];color=blue:s=50x36:d=1:r=10[b];[a][b]concat,format=yuv420p", "mp4");
    return file;
}

// Taking the screenshot is what makes a deferred frame decode. The limits leave room for encoding
// losses, and a blend of both colours counts as nothing.
std::string Shown() {
    const Color color = Renderer::Screenshot()->At(640, 360);
    return color.r > 0.9f && color.b < 0.1f ? "red" : color.b > 0.9f && color.r < 0.1f ? "blue" : "nothing";
}

class VideoPlayerTest : public PeerTest {
protected:
    VideoPlayerTest() {
        node.Add<VideoImage>(player);
        player.onPrepared.Add(root, [this] { heard.push_back("prepared"); });
        player.onStarted.Add(root, [this] { heard.push_back("started"); });
        player.onLoopPoint.Add(root, [this] { heard.push_back("end"); });
        player.onError.Add(root, [this] { heard.push_back("error"); });
    }

    /// The red and blue film, counting how often its file is read.
    Film CountingFilm() {
        // A picture reads the file only when it has no reader yet, so this counts the decoders
        // that were started.
        return Film({"flag", 2, 50, 36, [this] {
                         ++reads;
                         return Result<std::string>(FilmFile());
                     }});
    }

    // Must stay above the player, whose initialiser uses it.
    Node& node = root.AddChild("Screen", {.anchor = Anchor::Fill});
    VideoPlayer& player = node.Add<VideoPlayer>();
    std::vector<std::string> heard;
    int reads = 0;
};

TEST_F(VideoPlayerTest, ItKeepsTimeAndEventsWithoutReadingFramesThatNobodySees) {
    // The bytes are no video; the length that drives the clock comes from the description alone.
    player.SetFilm(Film({"unseen", 2, 64, 36, [&] { return std::to_string(++reads); }}));
    player.loop = true;
    player.Play();
    // Even a film at hand is prepared in a later frame.
    EXPECT_FALSE(player.IsPlaying());
    Seconds(3);
    Renderer::BuildBatches();
    player.Pause();
    Seconds(3);
    // Three seconds in a loop of 2 leave 1, and the three paused seconds add nothing. The
    // tolerance covers the frames spent on preparing and starting.
    EXPECT_NEAR(player.Time(), 1, 0.05);

    player.loop = false;
    player.Play();
    Seconds(5);
    EXPECT_FALSE(player.IsPlaying());
    // The second start finds the film prepared, so that event is heard once.
    EXPECT_THAT(heard, ElementsAre("prepared", "started", "end", "started", "end"));
    EXPECT_EQ(reads, 0);
}

TEST_F(VideoPlayerTest, AScreenshotShowsTheFrameOfItsMoment) {
    player.SetFilm(*Film::FromMemory("flag", FilmFile()));
    EXPECT_NEAR(player.Length(), 2, 0.01);
    EXPECT_EQ(Shown(), "nothing");
    player.loop = true;
    player.Play();
    // The times are about 0.5, 0.52, 1.52 and, after the loop, 0.52 again. A step of 0.02 is
    // shorter than a frame's 0.1 seconds, so it can meet the frame given last, which the reader
    // answers with null and the picture must keep.
    for (const auto& [wait, color] : {std::pair(0.5, "red"), {0.02, "red"}, {1, "blue"}, {1, "red"}}) {
        Seconds(wait);
        EXPECT_EQ(Shown(), color) << player.Time();
    }
    player.Stop();
    EXPECT_EQ(Shown(), "nothing");
}

TEST_F(VideoPlayerTest, InAWindowAStoppedFilmHoldsNoDecoderUntilItPlaysAgain) {
    Renderer::AttachWindow();
    player.SetFilm(CountingFilm());
    player.Play();
    ASSERT_TRUE(Until([&] { return player.IsPlaying() && player.Picture(); }));
    EXPECT_EQ(reads, 1);

    player.Stop();
    Frames(3);
    // Lets any decoding still under way finish, so that a late read would be counted below.
    Workers::WaitUntilIdle();
    EXPECT_EQ(player.Picture(), nullptr);
    EXPECT_EQ(reads, 1) << "a stopped film opened its file again";

    player.Play();
    ASSERT_TRUE(Until([&] { return player.Picture() != nullptr; }));
    // The old reader went with its picture, so the new one has to read the file again.
    EXPECT_EQ(reads, 2);
    Renderer::Shutdown();
}

TEST_F(VideoPlayerTest, InAWindowARestedFilmLetsGoOfItsFrameAndGoesOnWhereItStood) {
    Renderer::AttachWindow();
    player.SetFilm(CountingFilm());
    player.Play();
    ASSERT_TRUE(Until([&] { return player.IsPlaying() && player.Picture(); }));
    player.SetTime(1.2);
    // Unlike Stop, this keeps the time, and the new picture decodes its first frame from there.
    player.Rest();
    Frames(3);
    Workers::WaitUntilIdle();
    EXPECT_EQ(player.Picture(), nullptr);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 1.2, 0.01);

    player.Play();
    ASSERT_TRUE(Until([&] { return player.Picture() != nullptr; }));
    EXPECT_EQ(reads, 2);
    // The clock may run on while the first frame is decoded, so the time can be later than 1.2 but
    // not earlier.
    EXPECT_GE(player.Time(), 1.2) << "a rested film started over";
    Renderer::Shutdown();
}

TEST_F(VideoPlayerTest, ForAWindowWorkersDecodeTheFrames) {
    FilmPicture picture(*Film::FromMemory("flag", FilmFile()), true);
    Image& image = node.Add<Image>();
    // The last step goes back in time, which makes the reader start over.
    for (const auto& [time, color] : {std::pair(0.0, "red"), {1.5, "blue"}, {0.2, "red"}}) {
        // The first call hands the decoding to a worker. After the wait and a frame the result has
        // been delivered, and the second call, for the same time, only returns the texture.
        picture.At(time);
        Workers::WaitUntilIdle();
        Frames();
        image.SetSprite(Sprite(picture.At(time)->shared_from_this()));
        EXPECT_EQ(Shown(), color) << time;
    }
}

TEST_F(VideoPlayerTest, AnAddressPlaysOnceDownloadedOrEndsInAnError) {
    const NodePeer server{"engine/net/peer.mjs"};
    const auto serving = [&](const std::string& file) {
        return server.Address() + "/unhex?data=" + Crypto::ToHex(file);
    };
    // Replaced after two frames, this address must add no event of its own: the list below allows
    // one error for each later address.
    player.SetUrl(server.Address() + "/half");
    player.Play();
    Frames(2);

    // The first is a film cut to 600 bytes, which must fail when it is opened even though its
    // download succeeds.
    for (const std::string& url :
         {serving(FilmFile().substr(0, 600)), server.Address() + "/cut", {"file:///etc/passwd"}}) {
        player.SetUrl(url);
        player.Play();
        ASSERT_TRUE(Until([&] { return !heard.empty(); }));
        // Empties the list as well, so each address is judged by its own events.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("error"));
        EXPECT_FALSE(player.IsPlaying());
    }

    player.SetUrl(serving(FilmFile()));
    player.Play();
    ASSERT_TRUE(Until([&] { return player.IsPlaying(); }));
    Seconds(2.5);
    EXPECT_THAT(heard, ElementsAre("prepared", "started", "end"));
    // Without looping it stops at 2 seconds but goes on showing, so the last frame stays.
    EXPECT_EQ(Shown(), "blue");
}

} // namespace
} // namespace Engine
