/*
 * Checks how RigGraphic plays animations: events, loops, queues, time scales, tracks, mixes,
 * clones and drawing. MakeRig builds a two-bone arm whose hand sits 50 to the right of its root,
 * and the expected positions follow from that. The fixture gathers event and completion names in
 * one list, in the order they are raised. The tests step time with Advance or whole frames, then
 * compare the list and the hand's position.
 */
#include "engine/anim/RigData.h"
#include "engine/render/Renderer.h"
#include "engine/testing/SceneTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

Rig MakeRig() {
    // Turn swings the hand half a circle in 1 second. Reach adds up to 40 to the hand's setup x of
    // 50 over 2 seconds, so after 1 second it is at 50 + 20 = 70. The glove skin has no fist.
    const std::shared_ptr<RigData> data = RigData::Read("arm", *Json::Parse(R"({
        "size": [200, 200],
        "bones": [{"name": "root", "parent": -1}, {"name": "hand", "parent": 0, "x": 50}],
        "slots": [{"name": "hand", "bone": 1, "attachment": "open"}],
        "skins": {"default": {"open": {"sprite": "red", "width": 20, "height": 20},
                              "fist": {"sprite": "lime", "width": 20, "height": 20}},
                  "glove": {"open": {"sprite": "blue", "width": 20, "height": 20}}},
        "animations": [
            {"name": "turn", "duration": 1, "events": [{"time": 0, "name": "go"}, {"time": 0.5, "name": "half"}],
             "timelines": [{"property": "rotation", "target": 0,
                            "keys": [{"time": 0, "value": [0]}, {"time": 1, "value": [180]}]}]},
            {"name": "reach", "duration": 2,
             "timelines": [{"property": "position", "target": 1,
                            "keys": [{"time": 0, "value": [0, 0]}, {"time": 2, "value": [40, 0]}]},
                           {"property": "attachment", "target": 0, "keys": [{"time": 0, "attachment": "fist"}]}]},
            {"name": "still", "duration": 0}]})"));
    // Each sprite is one solid colour, so a single pixel tells which attachment was drawn.
    for (RigData::Skin& skin : data->skins)
        for (auto& [number, picture] : skin.attachments)
            picture.sprite = Sprite::FromBitmap(Bitmap(2, 2,
                                                       picture.spriteName == "red"    ? Rgb(0xff0000)
                                                       : picture.spriteName == "lime" ? Rgb(0x00ff00)
                                                                                      : Rgb(0x0000ff)));
    return Rig(data);
}

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

class RigGraphicTest : public SceneTest {
protected:
    RigGraphicTest() {
        arm.onEvent.Add(root, [this](const std::string& name) { heard.push_back(name); });
        arm.onComplete.Add(root, [this](const std::string& name) { heard.push_back(name + " done"); });
    }

    // Must stay declared before arm, which is built from it.
    Node& node = root.AddChild("Arm");
    RigGraphic& arm = node.Add<RigGraphic>(MakeRig());
    std::vector<std::string> heard;
};

TEST_F(RigGraphicTest, APassRaisesEachEventOnceAndHoldsItsLastPose) {
    arm.Play("turn");
    // A step of 0 meets the event at 0, and the next step ends exactly on the one at 0.5. Neither
    // may be raised again by the frames that follow.
    arm.Advance(0);
    arm.Advance(0.5f);
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(0, 50));
    Seconds(3);
    EXPECT_THAT(heard, ElementsAre("go", "half", "turn done"));
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(-50, 0));

    arm.ClearTracks();
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(-50, 0));
    arm.SetToSetupPose();
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(50, 0));
}

TEST_F(RigGraphicTest, ALongFrameSkipsNoPassOfALoop) {
    arm.Play("turn", true);
    // Two whole passes and a quarter of a third, which reaches go but not half.
    arm.Advance(2.25f);
    EXPECT_THAT(heard, ElementsAre("go", "half", "turn done", "go", "half", "turn done", "go"));

    heard.clear();
    // A loop of no length could complete without end; it must report that once, however many
    // frames pass.
    arm.Play("still", true);
    Frames(5);
    EXPECT_THAT(heard, ElementsAre("still done"));
}

TEST_F(RigGraphicTest, AQueuedAnimationTakesOverAtTheEndOfAPassWithTheTimeLeftOver) {
    const Ref<RigPlayback> first = arm.Play("turn", true);
    arm.Advance(1.25f);
    arm.Queue("reach");
    arm.Advance(0.5f);
    EXPECT_EQ(arm.CurrentName(), "turn");
    heard.clear();
    // Turn stands at 1.75, so its pass ends after 0.25 and reach gets the remaining 1 second: 50 +
    // 20 = 70.
    arm.Advance(1.25f);
    EXPECT_THAT(heard, ElementsAre("turn done"));
    EXPECT_FALSE(first);
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(70, 0));
}

TEST_F(RigGraphicTest, TimeScalesMultiplyAndFreezingStopsTime) {
    const Ref<RigPlayback> playback = arm.Play("turn", true);
    playback->timeScale = 0.5f;
    arm.timeScale = 0.5f;
    Seconds(2);
    arm.frozen = true;
    Seconds(2);
    EXPECT_NEAR(playback->time, 0.5, 0.01);

    // Set by hand to its very end, a looping playback shows its last pose and does not wrap to 0.
    playback->timeScale = 0;
    playback->time = playback->Duration();
    arm.Advance(1);
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(-50, 0));
}

TEST_F(RigGraphicTest, TracksCombineAndAMixStartsFromThePoseBefore) {
    arm.Play("turn");
    arm.Play("reach", false, 1);
    // Reach has the hand at 70, and the root's half turn carries it to -70.
    arm.Advance(1);
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(-70, 0));

    arm.ClearTracks();
    arm.Play("reach");
    arm.Advance(2);
    // Halfway through the mix the hand is midway between the 90 it was left at and its setup 50.
    arm.Play("still")->mixTime = 1;
    arm.Advance(0.5f);
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(70, 0));
}

TEST_F(RigGraphicTest, ListenersMayReplaceOrDestroyWhatIsPlaying) {
    // A Play from inside the listener must win over the queued animation.
    arm.Play("turn", true)->onComplete.Add(root, [this] { arm.Play("reach"); });
    arm.Queue("still");
    arm.Advance(5);
    EXPECT_EQ(arm.CurrentName(), "reach");

    arm.Play("turn", true)->onEvent.Add(root, [this] { arm.SetRig({}); });
    arm.Advance(5);
    EXPECT_FALSE(arm.Play("turn"));
    EXPECT_EQ(TakeFaults().size(), 1);

    heard.clear();
    arm.SetRig(MakeRig());
    // The playback's own listeners run before those of arm, so the node is gone before go can be
    // heard.
    arm.Play("turn", true)->onEvent.Add(root, [this] { node.Destroy(); });
    Seconds(2);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(RigGraphicTest, ACloneGoesOnByItself) {
    arm.Play("reach");
    arm.Advance(1);
    RigGraphic& copy = node.Clone(root).Require<RigGraphic>();
    // The copy completes its pass here, yet nothing is heard: listeners are not cloned.
    copy.Advance(1);
    EXPECT_THAT(copy.BonePosition("hand"), IsAt(90, 0));
    EXPECT_THAT(arm.BonePosition("hand"), IsAt(70, 0));
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(RigGraphicTest, ItDrawsItsSkinFittedIntoTheNode) {
    node.SetSize({600, 400});
    // The rig's 200 by 200 fits into 600 by 400 at a scale of min(3, 2) = 2, which puts the hand
    // 100 pixels right of the centre.
    const auto hand = [] { return Renderer::Screenshot()->At(640 + 100, 360); };
    EXPECT_EQ(hand(), Rgb(0xff0000));
    EXPECT_TRUE(arm.SetSkin("glove"));
    EXPECT_FALSE(arm.SetSkin("mitten"));
    EXPECT_EQ(hand(), Rgb(0x0000ff));
    // Reach switches the slot to fist, which glove lacks, so the default skin's lime one is drawn.
    arm.Play("reach");
    EXPECT_EQ(hand(), Rgb(0x00ff00));
}

} // namespace
} // namespace Engine
