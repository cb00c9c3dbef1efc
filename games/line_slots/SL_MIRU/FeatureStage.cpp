/*
 * Stages the opening and the way into and out of a feature by moving nodes that other code owns.
 * The rest positions of the content and the raised node are read at construction, and the later
 * moves lead away from them or back to them. PlayIntro runs the opening and FinishIntro jumps to
 * its end. For a feature, PlayFeatureIntro shows the struck pinata and the name, the slides clear
 * and return the content, and the setup and cleanup methods switch the meters, reels and grid.
 * Restore brings back the base game's look whatever was under way.
 */
#include "FeatureStage.h"

namespace Platform::Games::SL_MIRU {
namespace {

/// The speeds of the scene's two one-shot sequences, each frame showing for a 24th of a second times the number of
/// frames over the speed: the opening's 36 frames for a 24th of a second each, the struck pinata's 100 for 0.04 s.
constexpr float trioSpeed = 36;
// 100 / 24 is about 4.17, and divided by 0.04 that gives a speed of about 104.2, so the 100 frames
// last 4 seconds. The 100 must match the number of frames, or the pace changes.
constexpr float struckSpeed = 100 / 24.0f / 0.04f;

// An empty result means that no pinata belongs to the feature: PlayFeatureIntro then ends at once
// and CleanupFeaturePinata resets no meter.
std::optional<Colour> ColourOfFeature(std::string_view feature) {
    if (feature == "wheelBonus") return Colour::green;
    if (feature == "pickJackpot") return Colour::red;
    if (feature == "linkBonus") return Colour::blue;
    return std::nullopt;
}

} // namespace

FeatureStage& FeatureStage::Build(Node& layer, Node& content, Node& raised, Node& reels, Node& grid, Image& frame,
                                  PinataMeters& meters, GameAudio& audio) {
    Node& intro = Group(layer, "FeatureIntro");
    return intro.Add<FeatureStage>(intro, content, raised, reels, grid, frame, meters, audio);
}

// The content and the raised node must stand at their places when this runs, because their
// positions are kept as the rest positions for later moves.
FeatureStage::FeatureStage(Node& node, Node& content, Node& raised, Node& reels, Node& grid, Image& frame,
                           PinataMeters& meters, GameAudio& audio)
    : audio(audio), layer(node), content(content), MoveUpAfterIntro(raised), reels(reels), grid(grid), frame(frame),
      meters(meters), contentRest(content.Position()), raisedRest(raised.Position()) {
    introPinata = Picture(node, "Pinata", {.at = {0, 140}, .size = {460, 460}});
    introAnimation = ImageAnimation::On(*introPinata, {}, false);
    bat = Picture(node, "Bat", {.at = {330, 40}, .size = {260, 260}, .sprite = "bat"}).GetNode();
    introName = Picture(node, "Name", {.at = {0, -250}, .size = {900, 220}});
    layer->SetActive(false);

    // The trio hangs beside this layer, not in it: the layer is inactive during the opening and
    // would hide its children.
    trio = Group(*node.Parent(), "PinataTrio");
    trio->SetActive(false);
    for (int index = 0; index < 3; ++index) {
        const std::string colour(NameOf(Colour(index)));
        // The pinatas stand at x = -380, 0 and 380, with the middle one 70 higher than its
        // neighbours.
        Image& pinata = Picture(*trio, fmt::format("{}Pinata", colour),
                                {.at = {float(index - 1) * 380, index == 1 ? 110.0f : 40.0f},
                                 .size = {400, 400},
                                 .sprite = fmt::format("pinata/{}/2", colour)});
        trioAnimations.emplace_back(
            ImageAnimation::On(pinata, Frames::Paced(fmt::format("pinata-trio/{}", colour), trioSpeed), false));
    }
}

Routine FeatureStage::PlayIntro() {
    introPlaying = true;
    content->SetPosition(contentRest - Vec2{0, featureHideAmount});
    MoveUpAfterIntro->SetPosition(raisedRest - Vec2{0, raiseAfterIntro});
    meters->LowerPinatas();
    trio->SetActive(true);
    trio->SetPosition({0, 0});
    // All three are started before any is awaited, so they play together and the second loop lasts
    // only as long as the longest.
    for (const Ref<ImageAnimation>& animation : trioAnimations) animation->StartAnimation();
    for (const Ref<ImageAnimation>& animation : trioAnimations) co_await animation->UntilDone();
    co_await Wait(introHoldDuration);
    Tweens::MoveBy(*trio, {0, offscreenOffset}, 0.6f).SetEase(Ease::InBack);
    Tweens::MoveBy(*MoveUpAfterIntro, {0, raiseAfterIntro}, 0.8f).SetEase(Ease::OutCubic);
    // Of the three moves only this one is awaited. It takes 0.8 seconds against the trio's 0.6, so
    // the trio has flown off before it is hidden.
    co_await Tweens::Move(*content, contentRest, 0.8f).SetEase(Ease::OutCubic);
    trio->SetActive(false);
    co_await meters->RaisePinatas();
    // Cleared only at the very end: if the routine is stopped on the way the flag stays true,
    // which tells FinishIntro that there is something to finish.
    introPlaying = false;
}

void FeatureStage::FinishIntro() {
    if (!introPlaying) return;
    // Tweens are killed before positions are written, here and in Restore; a tween still running
    // would overwrite the position on its next step.
    Tweens::Kill(*trio);
    trio->SetActive(false);
    Tweens::Kill(*content);
    content->SetPosition(contentRest);
    Tweens::Kill(*MoveUpAfterIntro);
    MoveUpAfterIntro->SetPosition(raisedRest);
    meters->ShowRaised();
    introPlaying = false;
}

Routine FeatureStage::PlayFeatureIntro(std::string feature) {
    const std::optional<Colour> colour = ColourOfFeature(feature);
    if (!colour) co_return;
    layer->SetActive(true);
    layer->SetAsLastSibling();
    Node& name = introName->GetNode();
    name.SetActive(false);
    introName->SetSprite(fmt::format("intro/{}", feature));
    const Frames struck = Frames::Paced(fmt::format("pinata-struck/{}", NameOf(*colour)), struckSpeed);
    Node& pinata = introPinata->GetNode();
    // Without frames the strike is left out and the routine goes straight to the name.
    if (!struck.IsEmpty()) {
        pinata.SetActive(true);
        bat->SetActive(true);
        introAnimation->textureArray = struck.textureArray;
        introAnimation->AnimationSpeed = struck.AnimationSpeed;
        introAnimation->doLoopAnimation = false;
        // Relies on the frames and speed set just above, from which the duration comes. For 4
        // seconds of frames the punch waits 4 - 2.5 = 1.5 seconds, then runs 0.25 + 1.8 + 0.35 =
        // 2.4, ending just before the frames do. A sequence shorter than the offset gives a delay
        // of 0.
        StartRoutine(PunchGameContent(std::max(0.0f, introAnimation->GetSequenceDuration() - introShakeStartOffset)));
        introAnimation->StopAnimation();
        introAnimation->StartAnimation();
        StartRoutine(PlayBatHitSounds(*introAnimation));
        co_await introAnimation->UntilDone();
        pinata.SetActive(false);
        bat->SetActive(false);
    }
    name.SetActive(true);
    name.SetScale(0);
    introName->SetAlpha(1);
    // The growth lasts 1.5 seconds, as long as the wait of 1 and the fade of 0.5 together, so it
    // ends as the layer is hidden. The routine itself returns when the fade begins.
    Tweens::Scale(name, 1.2f, 1.5f).SetEase(Ease::OutQuad);
    co_await Wait(1.0);
    // The name fades out as the feature begins.
    Tweens::Fade(*introName, 0, 0.5f).OnComplete([this] { layer->SetActive(false); });
}

Routine FeatureStage::PlayBatHitSounds(const ImageAnimation& animation) {
    // Also keeps the division below from dividing by zero.
    if (animation.textureArray.empty()) co_return;
    const float frameTime = animation.GetSequenceDuration() / float(animation.textureArray.size());
    // Each hit is due at its frame's time from the start: waits counted from the hit before would each end on a
    // display frame after their time, and the sounds would fall behind the frames they strike on.
    const double start = Clock::Time();
    for (const float hit : batHitFrames) {
        // At 0.04 seconds a frame, the hit on frame 43 is due 1.72 seconds after the start and the
        // one on frame 95 after 3.8.
        const double due = start + double(hit * frameTime);
        co_await WaitUntil([due] { return Clock::Time() >= due - 1e-6; });
        audio->Play("batHit");
        // Hits can come faster than a swing ends: frames 89 and 90 are 0.04 seconds apart, the
        // swing lasts 0.18. Without the reset the next swing would start from a tilted bat.
        Tweens::Kill(*bat);
        bat->SetRotation(0);
        Tweens::PunchRotation(*bat, 35, 0.18f);
    }
}

Routine FeatureStage::PunchGameContent(float delay) {
    if (delay > 0) co_await Wait(delay);
    // Read after the delay and restored by the last tween, so the punch works at whatever scale
    // the content has.
    const Vec2 scale = content->Scale();
    co_await Tweens::Scale(*content, scale * 0.93f, 0.25f).SetEase(Ease::InOutQuad);
    co_await Tweens::ShakeScale(*content, Vec2(0.015f), 1.8f, {.vibrato = 20});
    co_await Tweens::Scale(*content, scale, 0.35f).SetEase(Ease::OutBack);
}

Routine FeatureStage::SlideContentDown() {
    // This move is relative, and SlideContentUp undoes it by the same distance, so the two must be
    // called in pairs or the raised node drifts. The content's own moves go to absolute places.
    Tweens::MoveBy(*MoveUpAfterIntro, {0, -sinkForFeature}, slideContentDuration).SetEase(Ease::InOutCubic);
    co_await Tweens::Move(*content, contentRest - Vec2{0, SinkDistance()}, slideContentDuration)
        .SetEase(Ease::InOutCubic);
    // Lowered once the content is down, ready for SlideContentUp to raise them again.
    meters->LowerPinatas();
}

// A content 1080 high sinks by 1080, one 400 high by the least distance of 550.
float FeatureStage::SinkDistance() const { return std::max(featureHideAmount, content->Size().y); }

Routine FeatureStage::SlideContentUp() {
    Tweens::MoveBy(*MoveUpAfterIntro, {0, sinkForFeature}, 0.5f).SetEase(Ease::OutCubic);
    Tweens::Move(*content, contentRest, 0.5f).SetEase(Ease::OutCubic);
    // Neither slide is awaited; the routine waits 0.5 - 0.15 = 0.35 seconds, so the pinatas start
    // while the content is still moving.
    co_await Wait(0.5f - pinataEarlyStart);
    co_await meters->RaisePinatas();
}

void FeatureStage::SetReelFrame(std::string_view feature) {
    if (feature == "wheelBonus" || feature == "linkBonus") return;
    frame->SetSprite(feature == "pickJackpot" ? "frame-red" : "frame");
}

void FeatureStage::SetupFeaturePinata(std::string_view feature) {
    if (feature == "pickJackpot") meters->EnterJackpotPick();
    if (feature != "linkBonus") return;
    meters->EnterLinkBonus();
    reels->SetActive(false);
    grid->SetActive(true);
}

// Undoes SetupFeaturePinata for the same feature name, and also resets the meter of the feature's
// colour, which applies to the wheel bonus too.
void FeatureStage::CleanupFeaturePinata(std::string_view feature) {
    if (feature == "pickJackpot") meters->LeaveJackpotPick();
    if (const std::optional<Colour> colour = ColourOfFeature(feature)) meters->ResetPinataStage(*colour);
    if (feature != "linkBonus") return;
    meters->LeaveLinkBonus();
    reels->SetActive(true);
    grid->SetActive(false);
}

void FeatureStage::Restore() {
    Tweens::Kill(*content);
    content->SetPosition(contentRest);
    Tweens::Kill(*MoveUpAfterIntro);
    MoveUpAfterIntro->SetPosition(raisedRest);
    // A punch cut short would otherwise leave the content at a scale such as 0.93.
    content->SetScale(1);
    meters->LeaveLinkBonus();
    meters->ShowRaised();
    layer->SetActive(false);
    SetReelFrame("default");
    reels->SetActive(true);
    grid->SetActive(false);
}

} // namespace Platform::Games::SL_MIRU
