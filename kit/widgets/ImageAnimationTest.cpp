/*
 * Checks `ImageAnimation` by the pictures that it leaves on an image as time passes. A test builds
 * a node with an image and an animation, sets the fields, starts it, lets engine frames run and
 * compares the names of the sprites seen with a string such as "012". Six engine frames make a
 * tenth of a second, and the fixtures choose speeds that hold a picture for that same tenth, so
 * one character stands for one step. The first fixture reads right on a step; the second reads
 * halfway between steps and gives the image a picture of its own to rest on.
 */
#include "kit/widgets/ImageAnimation.h"

#include "engine/scene/Frame.h"
#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

// A call of `Animation` adds a new node and points `image` at it, so `Watch` follows the newest
// animation while earlier ones stay in the scene unless a test destroys them.
struct ImageAnimationTest : SceneTest {
    /// Frames named "0", "1" and so on, a tenth of a second each.
    ImageAnimation& Animation(int count, ImageAnimation::Restart restart = ImageAnimation::Restart::Always) {
        const Sprite sheet = Sprite::FromBitmap(Bitmap(1, 1));
        std::vector<Sprite> frames;
        // The sprites share one texture and differ in their names, which are what the tests
        // compare.
        for (int index = 0; index < count; ++index) frames.emplace_back(sheet.GetTexture(), std::to_string(index));
        Node& node = root.AddChild("Symbol");
        image = node.Add<Image>();
        ImageAnimation& animation = node.Add<ImageAnimation>(frames, restart);
        // A frame lasts count / 24 / speed seconds, so this gives 0.1 s for any count above zero:
        // 3 frames get a speed of 1.25, and 3 / 24 / 1.25 = 0.1.
        animation.AnimationSpeed = float(count) / 2.4f;
        return animation;
    }

    /// The frame that shows after each of so many tenths of a second.
    std::string Watch(int steps) {
        std::string seen;
        for (int step = 0; step < steps; ++step) {
            Frames(6);
            seen += image->GetSprite().Name();
        }
        return seen;
    }

    Ref<Image> image;
};

TEST_F(ImageAnimationTest, TheFirstStepShowsTheFirstFrameAgainAndLoopsAreCounted) {
    ImageAnimation& animation = Animation(3);
    std::vector<int> loops;
    animation.onLoopComplete.Add(&animation, [&](int loop) { loops.push_back(loop); });
    animation.delayBetweenLoop = 0.2f;
    animation.StartAnimation();
    EXPECT_EQ(Watch(9), "012220122");
    EXPECT_EQ(loops, (std::vector{1, 2}));
}

TEST_F(ImageAnimationTest, AReverseRunOutlivesAStopAndEndsOnTheFirstFrame) {
    ImageAnimation& animation = Animation(3);
    animation.doLoopAnimation = false;
    animation.StartReverseAnimation();
    // Half a step of offset, so that the pictures are read between the reverse steps and not on
    // them.
    Frames(3);
    EXPECT_EQ(Watch(1), "2");
    animation.StopAnimation();
    EXPECT_EQ(Watch(3), "100");
}

// After its last frame a run is `NONE` in one form and still `PLAYING` in the other. The second
// start therefore plays "012" again in the first form, but in the second it schedules no new step
// and the picture stays on 2.
TEST_F(ImageAnimationTest, AFinishedRunRestartsOnlyInTheFormThatAlwaysDoes) {
    using enum ImageAnimation::Restart;
    for (const auto& [restart, state, again] :
         {std::tuple{Always, ImageState::NONE, "012"}, {OnlyWhenStopped, ImageState::PLAYING, "222"}}) {
        ImageAnimation& animation = Animation(3, restart);
        animation.doLoopAnimation = false;
        animation.StartAnimation();
        EXPECT_EQ(Watch(4), "0122");
        EXPECT_EQ(animation.State(), state);
        animation.StartAnimation();
        EXPECT_EQ(Watch(3), again);
    }
}

TEST_F(ImageAnimationTest, AnOutsideClockPicksTheFrameOfItsMomentAndHoldsItBetweenTimes) {
    ImageAnimation& animation = Animation(12);
    animation.BeginSynchronizedPlayback();
    // At its own pace it would have reached frame 2 by now; here no step is taken until a time is
    // set.
    EXPECT_EQ(Watch(3), "000");
    // Twelve frames in 1.5 s give each 0.125 s. 3.2 s is 0.2 s into the third loop, so frame 1;
    // 1.5 s is the start of a new loop, so 0; 1.49 s is still in the last frame, 11; 0.8 s falls
    // in frame 6. A time below zero gives frame 0 and does not wrap to the loop's end.
    for (const auto& [elapsed, frame] : {std::pair{3.2, "1"}, {1.5, "0"}, {-1.0, "0"}, {1.49, "11"}, {0.8, "6"}}) {
        animation.SetSynchronizedTime(elapsed, 1.5f);
        EXPECT_EQ(Watch(2), std::string(frame) + frame) << elapsed;
    }
    animation.SetSynchronizedTime(0.8, 1.5f);
    animation.EndSynchronizedPlayback();
    EXPECT_EQ(animation.State(), ImageState::NONE);
    EXPECT_EQ(Watch(2), "66");
}

// Frames 0 and 1 are the first phase, 2 and 3 the second. A first count of 0 goes straight to the
// second phase; a second count of 0 ends the run on frame 1; counts of 1 and 2 give 01, 23, 23 and
// then hold frame 3.
TEST_F(ImageAnimationTest, TwoPhasesPlayTheirCounts) {
    for (const auto& [first, second, frames] :
         {std::tuple{2, -1, "01012323"}, {0, -1, "23232323"}, {1, 0, "01111111"}, {1, 2, "01232333"}}) {
        ImageAnimation& animation = Animation(4);
        animation.animationMode = AnimationMode::TWO_PHASE;
        animation.phase2StartIndex = 2;
        animation.phase1LoopCount = first;
        animation.phase2LoopCount = second;
        animation.StartAnimation();
        EXPECT_EQ(Watch(8), frames);
    }
}

TEST_F(ImageAnimationTest, ASecondPhaseThatStartsOutsideTheFramesPlaysThePartThatThereIsAndSaysSo) {
    const std::string loopOnly = "there is no opening, only the loop will play.";
    const std::string openingOnly = "there is no loop, only the opening will play.";
    // With 4 frames, a start of 4 or more leaves all of them to the first phase, which plays once
    // and ends. A start of 0 or less leaves all of them to the second, which loops endlessly by
    // default. At 2 both phases exist and no warning is due.
    for (const auto& [start, frames, ends, warning] : {std::tuple{6, "01233333", true, openingOnly},
                                                       {4, "01233333", true, openingOnly},
                                                       {0, "01230123", false, loopOnly},
                                                       {-2, "01230123", false, loopOnly},
                                                       {2, "01232323", false, std::string()}}) {
        logLines.clear();
        ImageAnimation& animation = Animation(4);
        animation.animationMode = AnimationMode::TWO_PHASE;
        animation.phase2StartIndex = start;
        EXPECT_EQ(animation.Phase2Start(), std::clamp(start, 0, 4)) << start;
        animation.StartAnimation();
        EXPECT_EQ(Watch(8), frames) << start;
        EXPECT_EQ(animation.IsPlaying(), !ends) << start;
        // The warning quotes the index as it was set, such as 6 or -2, and not the clamped one
        // that `Phase2Start` returns.
        const std::string said = "[ImageAnimation] 'Symbol' is TWO_PHASE but phase2StartIndex is " +
                                 std::to_string(start) + " for 4 frames — " + warning;
        // Counted by the part that both warnings share, so that a second warning or the wrong one
        // would show up too.
        const auto warned = std::ranges::count_if(
            logLines, [](const std::string& line) { return line.find("is TWO_PHASE but") != std::string::npos; });
        EXPECT_EQ(warned, warning.empty() ? 0 : 1) << start;
        if (!warning.empty())
            EXPECT_TRUE(std::ranges::any_of(logLines, [&](const std::string& line) {
                return line.find(said) != std::string::npos;
            })) << said;
        // The looping cases never end by themselves, so each case takes its animation away.
        animation.GetNode().Destroy();
    }
}

// A frame's share of the loop is 0.39 / 8 s, about 0.049 s. At 0.1, 0.2 and 0.3 s the clock stands
// in frames 2, 4 and 6; at 0.4 s it is 0.01 s into the next loop, so 0. Unlike a stepped run, the
// first frame is not shown for an extra step.
TEST_F(ImageAnimationTest, ATimeLockedLoopSkipsFramesToKeepItsLength) {
    ImageAnimation& animation = Animation(8);
    animation.useDynamicFramerate = true;
    animation.dynamicLoopDuration = 0.39f;
    animation.StartAnimation();
    EXPECT_EQ(Watch(5), "24602");
}

TEST_F(ImageAnimationTest, ATimeLockedLoopCatchesUpAfterAStallAndReportsTheLoopsItMissed) {
    ImageAnimation& animation = Animation(12);
    animation.useDynamicFramerate = true;
    animation.dynamicLoopDuration = 1.2f;
    std::vector<int> loops;
    animation.onLoopComplete.Add(&animation, [&loops](int loop) { loops.push_back(loop); });
    animation.StartAnimation();
    EXPECT_EQ(Watch(4), "1234");
    // Three seconds in one frame that counts whole: the loop has come round twice, to 0.4 + 3 s = 2 x 1.2 + 1.0 s.
    Clock::SetLongestStep(animation, 5);
    RunFrame(3);
    Frames();
    EXPECT_EQ(image->GetSprite().Name(), "10");
    // The listener is called once with the total, not once for each loop that went by.
    EXPECT_EQ(loops, std::vector<int>{2});
}

/// What a loop's end does is decided after its listeners have heard of it, from the state that they leave.
TEST_F(ImageAnimationTest, ALoopsEndGoesOnFromWhatItsListenerLeaves) {
    struct Case {
        const char* name;
        bool loops, timeLocked;
        // Called at the first loop's end only; later ends are just recorded.
        std::function<void(ImageAnimation&)> atFirstEnd;
        // Left empty for the case on the clock, whose readings fall on the edges between frames
        // (0.3 s for 3 frames, read each 0.1 s); there just the final picture is compared.
        std::string seen;
        ImageState state;
        std::vector<int> ends;
    };
    // A loop's end is heard in the same step that shows the last frame, here at 0.3 s. A stop or
    // start made by the listener thus replaces picture 2 before it is read, and the third
    // character is 0. After the restart the count begins again, hence the ends 1, 1, 2.
    const std::vector<Case> cases{
        {"looping turned off ends the run on this pass's last frame",
         true,
         false,
         [](ImageAnimation& animation) { animation.doLoopAnimation = false; },
         "012222222",
         ImageState::NONE,
         {1}},
        {"a single run paused stays paused on its last frame",
         false,
         false,
         [](ImageAnimation& animation) { animation.PauseAnimation(); },
         "012222222",
         ImageState::PAUSED,
         {1}},
        {"a stop shows the rest picture and nothing more",
         true,
         false,
         [](ImageAnimation& animation) { animation.StopAnimation(); },
         "010000000",
         ImageState::NONE,
         {1}},
        {"a restart begins one new run of its own",
         true,
         false,
         [](ImageAnimation& animation) { animation.StartAnimation(); },
         "010012012",
         ImageState::PLAYING,
         {1, 1, 2}},
        {"looping turned off on the clock ends on the last frame",
         true,
         true,
         [](ImageAnimation& animation) { animation.doLoopAnimation = false; },
         "",
         ImageState::NONE,
         {1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ImageAnimation& animation = Animation(3);
        animation.doLoopAnimation = each.loops;
        animation.useDynamicFramerate = each.timeLocked;
        animation.dynamicLoopDuration = 0.3f;
        std::vector<int> ends;
        // `first` lives in the listener itself and is turned off by the first call; without that,
        // the restart case would begin anew at each end and never complete a second loop.
        animation.onLoopComplete.Add(&animation, [&, first = true](int loop) mutable {
            ends.push_back(loop);
            if (std::exchange(first, false)) each.atFirstEnd(animation);
        });
        animation.StartAnimation();
        const std::string seen = Watch(9);
        if (!each.seen.empty()) EXPECT_EQ(seen, each.seen);
        else EXPECT_EQ(image->GetSprite().Name(), "2");
        EXPECT_EQ(animation.State(), each.state);
        EXPECT_EQ(ends, each.ends);
        // The listener refers to `ends` and `each`, which go with this pass of the loop, and the
        // restarted animation is still playing, so its node has to go first.
        animation.GetNode().Destroy();
        Frames();
    }
}

TEST_F(ImageAnimationTest, AStartAtAFrameShowsItAtOnceCountedRoundTheFramesAndGoesOnFromIt) {
    ImageAnimation& animation = Animation(4);
    // Counted round 4 frames, 6 becomes 2 and -1 becomes 3.
    for (const auto& [frame, shown] : {std::pair{2, "2"}, {6, "2"}, {-1, "3"}, {0, "0"}}) {
        animation.StopAnimation();
        animation.StartAnimationAt(frame);
        EXPECT_EQ(image->GetSprite().Name(), shown) << frame;
        EXPECT_EQ(animation.CurrentFrame(), std::stoi(shown)) << frame;
    }
    animation.StopAnimation();
    animation.StartAnimationAt(6);
    EXPECT_EQ(Watch(4), "2301");

    ImageAnimation& locked = Animation(8);
    locked.useDynamicFramerate = true;
    locked.dynamicLoopDuration = 0.4f;
    locked.StartAnimationAt(4);
    // Frame 4 of 8 puts the clock at 0.2 s of the 0.4 s loop, so a tenth later it shows frame 6,
    // and another tenth later the loop comes round to 0.
    EXPECT_EQ(Watch(2), "60");
}

TEST_F(ImageAnimationTest, AStartWhilePlayingRewindsTheScreenOnlyInTheFormThatAlwaysRestarts) {
    using enum ImageAnimation::Restart;
    for (const auto& [restart, shown] : {std::tuple{Always, "0"}, {OnlyWhenStopped, "2"}}) {
        ImageAnimation& animation = Animation(4, restart);
        animation.StartAnimation();
        EXPECT_EQ(Watch(3), "012");
        animation.StartAnimation();
        // The other form only rewinds the next step: the frame on screen stays until it comes.
        EXPECT_EQ(image->GetSprite().Name(), shown);
        // Both forms go on alike: the next step shows frame 0, whether or not the start had
        // already put it on the screen.
        EXPECT_EQ(Watch(2), "01");
    }
}

TEST_F(ImageAnimationTest, AStopLeavesTheFrameToComeForTheNextStartToRewind) {
    ImageAnimation& animation = Animation(4);
    animation.StartAnimation();
    EXPECT_EQ(Watch(3), "012");
    // Progress follows the frame to come, not the one on screen: after 0, 1 and 2 the next is 3,
    // and 3 / 4 = 0.75.
    EXPECT_FLOAT_EQ(animation.Progress(), 0.75f);
    animation.StopAnimation();
    // Without a rest picture, a stop shows the first frame.
    EXPECT_EQ(image->GetSprite().Name(), "0");
    EXPECT_FLOAT_EQ(animation.Progress(), 0.75f);
    EXPECT_FALSE(animation.HasCompletedLoop());
    animation.StartAnimation();
    EXPECT_FLOAT_EQ(animation.Progress(), 0);
    EXPECT_EQ(Watch(3), "012");
}

TEST_F(ImageAnimationTest, AStopWithoutFramesClearsTheStateOrKeepsIt) {
    for (const bool needsFrames : {false, true}) {
        ImageAnimation& animation = Animation(3, ImageAnimation::Restart::OnlyWhenStopped);
        animation.stopNeedsFrames = needsFrames;
        animation.StartAnimation();
        Watch(1);
        // The frames are taken away in the middle of a run, so that the stop finds none.
        animation.textureArray.clear();
        animation.StopAnimation();
        EXPECT_EQ(animation.State(), needsFrames ? ImageState::PLAYING : ImageState::NONE) << needsFrames;
    }
}

TEST_F(ImageAnimationTest, AStartBySelfWaitsItsDelayAndACancelDropsWhatIsStillToCome) {
    ImageAnimation& animation = Animation(3);
    EXPECT_FLOAT_EQ(animation.GetSequenceDuration(), 0.3f);
    animation.StartonShow = true;
    animation.animationStartDelay = 0.25f;
    animation.GetNode().SetActive(false);
    animation.GetNode().SetActive(true);
    EXPECT_EQ(Watch(2), "");
    // The start comes at 0.25 s and shows frame 0 at once; its steps at 0.35 s and 0.45 s show 0
    // and 1. Read at 0.3, 0.4 and 0.5 s, that is "001".
    EXPECT_EQ(Watch(3), "001");
    animation.CancelAllPending();
    EXPECT_EQ(animation.State(), ImageState::NONE);
    EXPECT_EQ(Watch(3), "111");

    animation.GetNode().SetActive(false);
    animation.GetNode().SetActive(true);
    animation.CancelAllPending();
    // Half a second is twice the delay, so a start that survived the cancel would be seen. Frame 1
    // also outlasts the deactivation, because stopping what is already stopped leaves the picture
    // alone.
    EXPECT_EQ(Watch(5), "11111");
    EXPECT_FALSE(animation.HasCompletedLoop());
    EXPECT_FLOAT_EQ(Animation(0).GetSequenceDuration(), 0);
    // A speed of zero or below gives no usable division; the 3 frames then take 0.05 s each.
    for (const float speed : {0.0f, -2.0f}) {
        animation.AnimationSpeed = speed;
        EXPECT_FLOAT_EQ(animation.GetSequenceDuration(), 0.15f) << speed;
    }
}

/// One made by `ImageAnimation::On`, which goes back to the image's own picture, "-".
struct RestingAnimationTest : SceneTest {
    /// A picture for each letter, a tenth of a second each.
    Kit::Frames Letters(std::string_view names) const {
        // The `Kit::` is needed, because inside the fixture a plain `Frames` is the method that
        // runs engine frames.
        Kit::Frames frames{.AnimationSpeed = float(names.size()) / 2.4f};
        for (const char name : names) frames.textureArray.emplace_back(sheet.GetTexture(), std::string(1, name));
        return frames;
    }

    /// What shows in the middle of each of the next tenths of a second.
    std::string Watch(int steps) {
        std::string seen;
        for (int step = 0; step < steps; ++step) {
            Frames(3);
            seen += image.GetSprite().Name();
            Frames(3);
        }
        return seen;
    }

    // Declared before `image`, whose initializer takes its texture: members are initialized in
    // this order.
    Sprite sheet = Sprite::FromBitmap(Bitmap(1, 1));
    Image& image = root.AddChild("Symbol").Add<Image>(Sprite(sheet.GetTexture(), "-"));
};

TEST_F(RestingAnimationTest, ARunEndsOnItsLastFrameAndStartsAgainOnlyAfterAStop) {
    ImageAnimation& animation = ImageAnimation::On(image, Letters("abc"), false);
    EXPECT_EQ(animation.CurrentFrame(), -1);
    animation.StartAnimation();
    // Read at 0.05 s and 0.15 s, on either side of the first step, which shows "a" again.
    EXPECT_EQ(Watch(2), "aa");
    for (const char* shown : {"b", "c"}) {
        EXPECT_EQ(image.GetSprite().Name(), shown);
        EXPECT_EQ(animation.CurrentFrame(), shown[0] - 'a');
        Frames(6);
    }
    EXPECT_EQ(Watch(1), "c");
    EXPECT_FALSE(animation.IsPlaying());
    // A run that has ended but was not stopped is merely rewound, so "c" stays until the stop
    // below.
    animation.StartAnimation();
    EXPECT_EQ(Watch(1), "c");
    EXPECT_EQ(animation.CurrentFrame(), 2);
    animation.StopAnimation();
    EXPECT_EQ(Watch(1), "-");
    EXPECT_EQ(animation.CurrentFrame(), -1);
}

// The borrowed run ends on "z" without looping. After the reset, the second "a" at 0.5 s proves
// that looping came back along with the frames: "b" comes at 0.2 s and is held for 0.1 + 0.2 s.
TEST_F(RestingAnimationTest, ABorrowedSequenceGivesWayToItsOwnLoop) {
    ImageAnimation& animation = ImageAnimation::On(image, Letters("ab"));
    animation.delayBetweenLoop = 0.2f;
    animation.PlaySequence(Letters("xyz"), false);
    EXPECT_EQ(Watch(5), "xxyzz");
    animation.ResetToFirstFrame();
    EXPECT_EQ(Watch(1), "-");
    animation.PlayAgain();
    EXPECT_EQ(Watch(7), "aabbbab");
}

TEST_F(RestingAnimationTest, TheEndSequenceLeavesWhatShowsUntilItsFirstStep) {
    ImageAnimation& animation = ImageAnimation::On(image, Letters("ab"));
    animation.endTextureArray = Letters("xy").textureArray;
    animation.StartAnimation();
    EXPECT_EQ(Watch(1), "a");
    animation.PlayEndSequence();
    // A usual start would show "x" at once; here "a" is still there at 0.05 s, and "x" comes with
    // the step at 0.1 s.
    EXPECT_EQ(Watch(3), "axy");
}

TEST_F(RestingAnimationTest, ASingleRunCanHoldItsLastFrameOrPutItsNodeAway) {
    for (const auto& [holds, deactivates, shown, active] :
         {std::tuple{false, false, "-", true}, {true, false, "b", true}, {false, true, "-", false}}) {
        ImageAnimation& animation = ImageAnimation::On(image, Letters("ab"), false);
        animation.holdAtLastFrame = holds;
        animation.deactivatesWhenDone = deactivates;
        animation.StartAnimation();
        Watch(4);
        animation.StopAnimation();
        EXPECT_EQ(image.GetSprite().Name(), shown);
        EXPECT_EQ(image.GetNode().IsActiveSelf(), active);
        image.GetNode().SetActive(true);
        animation.Destroy();
        // `On` takes the image's current picture as the one to rest on, so a "b" held by one case
        // would otherwise become the rest picture of the next.
        image.SetSprite(Sprite(sheet.GetTexture(), "-"));
    }
}

} // namespace
} // namespace Kit
