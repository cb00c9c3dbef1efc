#include "kit/widgets/SkeletalAnimController.h"

#include "engine/anim/RigData.h"
#include "engine/testing/SceneTest.h"

namespace Kit {
namespace {

/// A rig whose "idle" lasts a second and whose "win" lasts two.
Rig MakeRig() {
    const std::shared_ptr<RigData> data = RigData::Read("symbol", *Json::Parse(R"({
        "size": [100, 100],
        "bones": [{"name": "root", "parent": -1}],
        "slots": [{"name": "body", "bone": 0, "attachment": "body"}],
        "skins": {"default": {"body": {"sprite": "plain", "width": 100, "height": 100}}},
        "animations": [
            {"name": "idle", "duration": 1,
             "timelines": [{"property": "position", "target": 0,
                            "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [0, 10]}]}]},
            {"name": "win", "duration": 2,
             "timelines": [{"property": "position", "target": 0,
                            "keys": [{"time": 0, "value": [0, 0]}, {"time": 2, "value": [0, 40]}]}]}]})"));
    for (RigData::Skin& skin : data->skins)
        for (auto& [number, picture] : skin.attachments) picture.sprite = Sprite::FromBitmap(Bitmap(2, 2));
    return Rig(data);
}

struct SkeletalAnimControllerTest : SceneTest {
    SkeletalAnimController& Build(float speed = 0.5f, StopLeaves stopLeaves = StopLeaves::Hidden) {
        Node& node = root.AddChild("Rig");
        graphic = node.Add<RigGraphic>();
        return node.Add<SkeletalAnimController>(*graphic, speed, stopLeaves);
    }
    double Time() const { return graphic->Current()->time; }

    Ref<RigGraphic> graphic;
};

TEST_F(SkeletalAnimControllerTest, ASynchronizedRigStandsAtTheCallersClockWhateverItsOwnLength) {
    SkeletalAnimController& controller = Build();
    controller.SetBoneData(MakeRig(), "win");
    ASSERT_TRUE(controller.BeginSynchronizedPlayback());
    EXPECT_TRUE(graphic->GetNode().IsActiveSelf());
    EXPECT_EQ(graphic->CurrentName(), "win");
    // Its own clock stands: only the caller moves it.
    Seconds(0.5);
    EXPECT_DOUBLE_EQ(Time(), 0);
    // A loop of 1.5 s spans the whole two-second animation; the end of a loop is its last pose.
    for (const auto& [elapsed, expected] :
         std::vector<std::pair<double, double>>{{0.75, 1}, {1.5, 2}, {1.875, 0.5}, {3, 2}, {-1, 0}}) {
        controller.SetSynchronizedTime(elapsed, 1.5f);
        EXPECT_NEAR(Time(), expected, 1e-9) << "at " << elapsed;
    }
    controller.EndSynchronizedPlayback();
    EXPECT_FALSE(graphic->GetNode().IsActiveSelf());
    EXPECT_EQ(graphic->CurrentName(), "");
    // Once ended, the clock moves nothing.
    controller.SetSynchronizedTime(1, 1.5f);
}

TEST_F(SkeletalAnimControllerTest, ARigWithoutTheNamedAnimationPlaysItsFirstAndNoRigPlaysNothing) {
    SkeletalAnimController& controller = Build();
    controller.SetBoneData(MakeRig(), "celebrate");
    ASSERT_TRUE(controller.BeginSynchronizedPlayback());
    EXPECT_EQ(graphic->CurrentName(), "idle");
    controller.SetBoneData(Rig(), "win");
    EXPECT_FALSE(controller.BeginSynchronizedPlayback());
    EXPECT_FALSE(graphic->GetNode().IsActiveSelf());
}

TEST_F(SkeletalAnimControllerTest, TheSameRigAgainGoesOnWhereItWasAndAnotherStartsAgainFromItsBeginning) {
    SkeletalAnimController& controller = Build();
    const Rig rig = MakeRig();
    controller.SetBoneData(rig, "win");
    controller.Play(true);
    Seconds(1);
    const double playedFor = Time();
    ASSERT_GT(playedFor, 0);
    // The same rig with no name keeps the animation running, and a play goes on from where it stands.
    controller.SetBoneData(rig);
    controller.Play(true);
    EXPECT_EQ(graphic->CurrentName(), "win");
    EXPECT_NEAR(Time(), playedFor, 1e-9);
    // The same rig with another of its animations plays that one from its start.
    controller.SetBoneData(rig, "idle");
    controller.Play(true);
    EXPECT_EQ(graphic->CurrentName(), "idle");
    EXPECT_NEAR(Time(), 0, 1e-9);
    // Another rig, its name kept since the rig has it too, starts it again.
    Seconds(1);
    controller.SetBoneData(MakeRig());
    controller.Play(true);
    EXPECT_EQ(graphic->CurrentName(), "idle");
    EXPECT_NEAR(Time(), 0, 1e-9);
}

TEST_F(SkeletalAnimControllerTest, ASpeedOfZeroOrLessPlaysAtOneAndTheDurationIsTheOnePlayed) {
    // The two-second "win" at each speed: its reported length, and how far half a second takes it.
    for (const auto& [speed, duration, halfSecondIn] :
         std::vector<std::tuple<float, float, double>>{{0.5f, 4, 0.25}, {2, 1, 1}, {0, 2, 0.5}, {-2, 2, 0.5}}) {
        SkeletalAnimController& controller = Build(speed);
        controller.SetBoneData(MakeRig(), "win");
        EXPECT_FLOAT_EQ(controller.GetAnimationDuration(), duration) << "at " << speed;
        controller.Play(true);
        Seconds(0.5);
        EXPECT_NEAR(Time(), halfSecondIn, 0.02) << "at " << speed;
        graphic->GetNode().Destroy();
    }
}

TEST_F(SkeletalAnimControllerTest, AStopHoldsTheLastPoseShownOrHidesTheRigAsTheGameChose) {
    for (const StopLeaves leaves : {StopLeaves::EndPose, StopLeaves::Hidden}) {
        SkeletalAnimController& controller = Build(0.5f, leaves);
        controller.SetBoneData(MakeRig(), "win");
        controller.Play(false);
        Seconds(1);
        controller.Stop();
        Seconds(1);
        EXPECT_EQ(graphic->GetNode().IsActiveSelf(), leaves == StopLeaves::EndPose);
        EXPECT_NEAR(Time(), 2, 1e-9) << "the last pose, where it stays";
        // Stopped, a play starts it again from its beginning, shown.
        controller.Play(false);
        EXPECT_TRUE(graphic->GetNode().IsActiveSelf());
        EXPECT_NEAR(Time(), 0, 1e-9);
        graphic->GetNode().Destroy();
    }
}

} // namespace
} // namespace Kit
