/*
 * Builds and plays a prize wheel with a silver, gold and diamond tier. The constructor makes the
 * node tree once and leaves it inactive. PlayProgressiveWheel then runs fixed phases: Enter resets
 * and shows the wheel, the start press is awaited, Spin turns the disc to the given slice,
 * ShowResult slides in the win, and the payout follows. The same nodes serve every play, so Enter
 * has to undo what the last one left. The wheel stays on screen until Close fades it out.
 */
#include "ProgressiveWheel.h"

namespace Platform::Games::SL_QERN {
namespace {

// The order matters: it sets the panels from left to right, Enter pairs a key with prizePanels by
// the same index, and the first key is the fallback in ShowResult.
const std::array<std::string, 3> PrizeKeys{"silver", "gold", "diamond"};

constexpr float progressiveFadeInDuration = 0.8f;
constexpr float progressiveShineFadeIn = 1.2f;
constexpr float progressiveSpinDuration = 8.5f;
constexpr float progressiveHoldDuration = 2.5f;
constexpr int progressiveTurns = 4;
constexpr float panelSlideOffset = 1100;
constexpr float resultSlideOffset = 1100;
// As the first wheel, between the jackpot plates and the win readout, clear of both.
constexpr Vec2 progressiveCentre{0, -48};
constexpr float progressiveScale = 0.95f;

} // namespace

ProgressiveWheel::ProgressiveWheel(Node& root, const Managed::Client& client, BonusStart& start)
    : client(client), start(start) {
    // Enter and Close work on this group's alpha to show and fade the whole wheel at once.
    root.Add<CanvasGroup>();
    progressiveBgShine = BuildSkeletal(root, "Shine", "shine", progressiveCentre);
    BuildWheel(root);
    progressiveResultRays = BuildSkeletal(root, "Rays", "shine", progressiveCentre);
    Node& column = BuildColumn(root);
    BuildPanels(column);
    BuildResult(column);
    root.SetActive(false);
}

void ProgressiveWheel::BuildWheel(Node& root) {
    Node& wheel = root.AddChild("Body", {.at = progressiveCentre});
    wheel.SetScale(progressiveScale);
    progressiveWheelGroup = wheel;
    wheel.Add<CanvasGroup>();
    // Spin turns this node alone; the lights, pointer and particles hang on the body and stay
    // still.
    progressiveInnerWheel = wheel.AddChild("ProgressiveDisc");
    // This wheel's slices are counted from its bottom.
    Picture(*progressiveInnerWheel, "Face", {.size = {840, 840}, .sprite = "tier-wheel"}).GetNode().SetRotation(180);
    progressiveInnerLights =
        BuildFrames(wheel, "Lights", {.size = {840, 840}, .sprite = "lights", .blend = Blend::Additive}, true);
    Picture(wheel, "Pointer", {.at = {0, 384}, .size = {110, 110}, .sprite = "pointer"});
    progressiveParticles = BuildSkeletal(wheel, "Particles", "stars");
}

void ProgressiveWheel::BuildPanels(Node& root) {
    for (const std::string& key : PrizeKeys) {
        const Color color = Assets::GetColor("tier-" + key);
        // The number of panels made so far gives -345, 0 and 345 for the three tiers, so the
        // push_back that ends each pass is what moves x on.
        const float x = (float(prizePanels.size()) - 1) * 345;
        Node& panel = Panel(root, key,
                            {.at = {x, 750},
                             .size = {326, 150},
                             .radius = 28,
                             .border = color,
                             .borderWidth = 6,
                             .glow = color.WithAlpha(0.6f)});
        Label& amount = Readout(panel, "Prize", {.size = {290, 124}, .caption = ToUpper(key), .captionColor = color});
        RigGraphic& bubbles = BuildSkeletal(root, "Bubbles", "bubble-burst", {x, 750});
        bubbles.GetNode().SetScale(0.35f);
        prizePanels.push_back({panel, amount, bubbles, x});
    }
}

void ProgressiveWheel::BuildResult(Node& root) {
    progressiveResult = root.AddChild("ProgressiveResult", {.at = progressiveCentre});
    Panel(*progressiveResult, "Shade",
          {.size = {960, 560}, .style = Shape{.radius = 200, .fill = Color::Black.WithAlpha(0.78f), .softness = 56}});
    progressiveResultTitle =
        Picture(*progressiveResult, "Title", {.at = {0, 110}, .size = {860, 200}, .sprite = "tier-title/silver"});
    progressiveResultBand =
        Picture(*progressiveResult, "Band", {.at = {0, -100}, .size = {860, 180}, .sprite = "tier-band/silver"});
    progressiveResultValue = Title(*progressiveResult, "Value", {.at = {0, -100}, .size = {600, 140}, .fontSize = 120});
}

Routine ProgressiveWheel::PlayProgressiveWheel(ProgressivePrizeWheel prize, bool inFreeSpins) {
    co_await Enter(prize);
    co_await start->WaitForStart();
    co_await Spin(prize);
    co_await ShowResult(prize);
    start->PayOut(prize.winCash, !inFreeSpins);
    co_await Wait(progressiveHoldDuration);
}

Routine ProgressiveWheel::Enter(ProgressivePrizeWheel prize) {
    // Effects still running from an earlier play would otherwise show before their cue in Spin or
    // ShowResult.
    for (const auto& effect : {progressiveBgShine, progressiveParticles, progressiveResultRays}) HideSkeletal(*effect);
    GetNode().SetActive(true);
    // Close leaves this alpha at 0, so without the reset a second play would be invisible.
    GetNode().Require<CanvasGroup>().alpha = 1;
    progressiveWheelGroup->Require<CanvasGroup>().alpha = 0;
    progressiveInnerWheel->SetRotation(0);
    progressiveResult->SetActive(false);
    client.controls->ShowStartButton(false);

    const Tween entry =
        Tweens::Sequence(this).Append(Tweens::Fade(*progressiveWheelGroup, 1, progressiveFadeInDuration));
    for (std::size_t tier = 0; tier < PrizeKeys.size(); ++tier) {
        const PrizePanel& panel = prizePanels[tier];
        // A tier that this wheel leaves out keeps whatever its panel showed.
        if (const auto amount = prize.prizes.find(PrizeKeys[tier]); amount != prize.prizes.end())
            panel.amount->SetText(FormatNumber(amount->second, "F2"));
        // Each panel starts 1100 to the right of its rest and slides in at 2, 2.35 or 2.7 s, so
        // the entry lasts 3.1 s. The bubbles of all three burst together at 2 s.
        panel.node->SetX(panel.restX + panelSlideOffset);
        entry.Insert(2 + 0.35f * float(tier), Tweens::MoveX(*panel.node, panel.restX, 0.4f).SetEase(Ease::OutBack));
        entry.InsertCallback(2, [bubbles = panel.bubbles] { PlaySkeletal(*bubbles, false); });
    }
    co_await entry;
}

Routine ProgressiveWheel::Spin(ProgressivePrizeWheel prize) {
    progressiveBgShine->SetAlpha(0);
    PlaySkeletal(*progressiveBgShine, true);
    Tweens::Fade(*progressiveBgShine, 1, progressiveShineFadeIn).SetEase(Ease::InQuad);
    PlaySkeletal(*progressiveParticles, true);
    PlayFrames(*progressiveInnerLights);
    client.audio->Play("wheelSpinning");

    // The lower bound of 1 keeps an empty slice list from dividing by zero.
    const float pitch = 360.0f / float(std::max<std::size_t>(prize.slices.size(), 1));
    Node& disc = *progressiveInnerWheel;
    // The 180 makes up for the face being mounted upside down. With 12 slices the pitch is 30, so
    // slice 3 asks for 3 * 30 + 180 = 270 degrees, reached after the extra turns.
    const float target = LandingAngle(disc.Rotation(), pitch * float(prize.sliceIndex) + 180, progressiveTurns);
    co_await Tweens::RotateFull(disc, target, progressiveSpinDuration).SetEase(Ease::OutQuart);
    client.audio->Play("wheelStop");

    // The panels leave one after another at 0, 0.3 and 0.6 s, and Spin returns at 0.9 s, so they
    // are gone before the result slides in.
    const Tween leave = Tweens::Sequence(this);
    for (std::size_t tier = 0; tier < prizePanels.size(); ++tier) {
        const PrizePanel& panel = prizePanels[tier];
        leave.Insert(0.3f * float(tier),
                     Tweens::MoveX(*panel.node, panel.restX + panelSlideOffset, 0.3f).SetEase(Ease::InBack));
    }
    co_await leave;
}

Routine ProgressiveWheel::ShowResult(ProgressivePrizeWheel prize) {
    // A prize name outside PrizeKeys shows the silver art, since the name becomes part of a sprite
    // path; the amount is still the one that was won.
    const std::string tier = std::ranges::count(PrizeKeys, prize.prizeName) ? prize.prizeName : PrizeKeys.front();
    progressiveResultTitle->SetSprite("tier-title/" + tier);
    progressiveResultBand->SetSprite("tier-band/" + tier);
    progressiveResultValue->SetText(FormatNumber(prize.winCash, "F2"));
    Node& band = progressiveResultBand->GetNode();
    // The band starts with no width and opens only after the result has arrived and the rays have
    // begun.
    band.SetScale({0, 1});
    progressiveResult->SetX(-resultSlideOffset);
    progressiveResult->SetActive(true);

    co_await Tweens::MoveX(*progressiveResult, 0, 1.2f).SetEase(Ease::OutCubic);
    co_await Wait(0.3);
    PlaySkeletal(*progressiveResultRays, true);
    co_await Tweens::ScaleX(band, 1, 0.8f).SetEase(Ease::OutCubic);
}

Tween ProgressiveWheel::Close(float seconds) {
    // The nodes are switched off only when the fade is done, and the lights separately, because
    // Enter activates the root again while the lights should wait for Spin. The tween is returned
    // so that the caller can wait for it.
    return Tweens::Fade(GetNode(), 0, seconds).OnComplete([this] {
        progressiveInnerLights->GetNode().SetActive(false);
        GetNode().SetActive(false);
    });
}

} // namespace Platform::Games::SL_QERN
