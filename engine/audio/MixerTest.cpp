/*
 * Checks that what a device puts out matches what the source's clock says. Most of it runs on a
 * loopback mixer, which renders samples only on request, so that Listen can step the scene and the
 * sound together and measure loudness and pitch. The last test opens a threaded device through
 * Audio instead.
 */
#include "engine/audio/Mixer.h"

#include "engine/testing/Samples.h"
#include "engine/testing/SceneTest.h"

#include <future>

namespace Engine {
namespace {

// OpenAL reads this once, at its first use.
const int noRealDevice = setenv("ALSOFT_DRIVERS", "null", 1);

// The sine makes 880 / 2 = 440 cycles a second, at an amplitude of 0.4.
std::string ToneFile(double seconds, const std::string& extension) {
    return Samples::Encode(fmt::format("aevalsrc=0.4*sin(880*PI*t):duration={}", seconds), extension);
}

class MixerTest : public SceneTest {
protected:
    struct Heard {
        float peak = 0;
        double hertz = 0;
    };

    /// Moves the clock and the device together, and listens to the last tenth of a second.
    Heard Listen(double seconds) {
        std::vector<float> samples;
        for (int tenth = 0; tenth < std::lround(seconds * 10); ++tenth) {
            // Six frames are a tenth of a second, the same span that Render then mixes. Each round
            // overwrites the samples, so only the last one is measured.
            Frames(6);
            samples = mixer->Render(0.1);
        }
        Heard heard;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.peak = std::max(heard.peak, samples[i]);
            // Counts each rise through zero. In a tenth of a second one cycle stands for 10 hertz,
            // so 44 rises give 440.
            if (samples[i - 1] < 0 && samples[i] >= 0) heard.hertz += 10;
        }
        return heard;
    }

    static constexpr float silence = 0.001f;
    std::unique_ptr<Mixer> mixer = *Mixer::OpenLoopback();
    AudioSource& source = root.AddChild("Speaker").Add<AudioSource>();
};

TEST_F(MixerTest, TheDeviceFollowsTheSource) {
    source.loop = true;
    source.Play(*AudioClip::FromMemory("tone", ToneFile(0.5, "ogg")));
    // Longer than the clip's 0.5 seconds, so a tone at the end shows that it looped.
    const Heard full = Listen(0.7);
    EXPECT_GT(full.peak, 0.1f);
    EXPECT_NEAR(full.hertz, 440, 20);

    source.volume = 0.5f;
    source.pitch = 2;
    const Heard changed = Listen(0.2);
    EXPECT_NEAR(changed.peak, full.peak / 2, full.peak / 10);
    EXPECT_NEAR(changed.hertz, 880, 20);

    source.Pause();
    EXPECT_LT(Listen(0.2).peak, silence);
    source.UnPause();
    EXPECT_GT(Listen(0.2).peak, 0.05f);
    source.GetNode().Destroy();
    EXPECT_LT(Listen(0.2).peak, silence);
}

TEST_F(MixerTest, MusicOfEveryFormatStreamsLoopsAndEnds) {
    for (const char* extension : {"mp3", "ogg", "wav", "aac", "m4a"}) {
        SCOPED_TRACE(extension);
        const AudioClip music = *AudioClip::FromMemory("music", ToneFile(5, extension));
        EXPECT_NEAR(music.Length(), 5, 0.1);

        source.loop = true;
        source.clip = music;
        // Nothing is playing, so this sets where Play starts. Two seconds on, the loop has wrapped
        // from 5 to stand at 1; then 3.7 more reach 4.7, still sounding, and 0.7 more pass the
        // end.
        source.SetTime(4);
        source.Play();
        EXPECT_NEAR(Listen(2).hertz, 440, 20);
        source.loop = false;
        EXPECT_NEAR(Listen(3.7).hertz, 440, 20);
        EXPECT_LT(Listen(0.7).peak, silence);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(MixerTest, WhatIsNoSoundFailsOrIsSilent) {
    const std::string playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:///etc/passwd\n#EXT-X-ENDLIST\n";
    for (const std::string& bytes : {std::string(), playlist, ToneFile(1, "ogg").substr(0, 100)})
        EXPECT_FALSE(AudioClip::FromMemory("bad", bytes));

    // A clip described by hand skips the check in FromMemory, so the failure shows only when the
    // mixer starts it. The mixer logs it and drops the sound, while the source plays on by the
    // clock.
    source.Play(AudioClip({"bad", 1, [] { return std::string("noise"); }}));
    EXPECT_LT(Listen(0.2).peak, silence);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Cannot play \"bad\"")));
}

TEST_F(MixerTest, WithADeviceSoundsAreReadOffTheMainThreadAndItClosesWhileTheyPlay) {
    // Only one mixer can exist at a time, so the loopback must go before a device can open.
    mixer.reset();
    ASSERT_TRUE(Audio::OpenDevice());

    std::promise<std::thread::id> reader;
    source.Play(AudioClip({"music", 5, [&, file = ToneFile(5, "ogg")] {
                               reader.set_value(std::this_thread::get_id());
                               return file;
                           }}));
    std::future<std::thread::id> read = reader.get_future();
    // Waits for the mixer's thread in real time, which the stepped clock does not count; hence the
    // position of 1 below.
    ASSERT_EQ(read.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_NE(read.get(), std::this_thread::get_id());

    // The source still holds its channel, but its position goes on without the mixer.
    Audio::CloseDevice();
    Seconds(1);
    EXPECT_NEAR(source.Time(), 1, 0.02);
}

} // namespace
} // namespace Engine
