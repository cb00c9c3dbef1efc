/*
 * Carries won values over the screen as glowing trails and adds them into counters. A counter's
 * label is also its memory: an addition reads the shown text, tweens to the sum and writes the
 * final figure, so the label has to be set to 0 before a new round of trails. TrailObject flies
 * the pictures and remembers them for ResetTrail, while AnimationManager times the waits, flights
 * and blasts around them. The constructor leaves the collect counter's label, panel and blast
 * empty; BonusManger fills them in, and the collect routines need that done first.
 */
#include "AnimationManager.h"

#include "kit/slot_manager/SpriteAmounts.h"

namespace Platform::Games::SL_ZEXA {
namespace {

// Seconds in flight, for the trails to the moon meter and to the boost counter alike.
constexpr float logoFlight = 0.8f;
constexpr float multiplierFlight = 0.5f;

Color trailColor() { return Rgb(0xffe08a); }

// A missing label counts as 0, and Write passes over it likewise.
double Read(const Ref<Label>& label) { return label ? Managed::FromSpriteString(label->GetText()) : 0; }

void Write(const Ref<Label>& label, double value) {
    if (label) label->SetText(Managed::ToSpriteString(value, "F3"));
}

} // namespace

Routine TrailObject::Fly(Vec2 from, Vec2 to, float seconds, Color color, float linger) {
    Image& glow =
        Picture(*layer, "Trail", {.size = {110, 110}, .sprite = "fx/glow", .color = color, .blend = Blend::Additive});
    Node& trail = glow.GetNode();
    Picture(trail, "Spark", {.size = {46, 46}, .sprite = "fx/star", .color = Color::White, .blend = Blend::Additive});
    flying.emplace_back(trail);
    trail.SetWorldPosition(from);
    // The curve bows away from the straight line, as a thrown light would.
    const Vec2 span = to - from;
    // The middle point is the midpoint pushed sideways by a quarter of the distance: from (0, 0)
    // to (400, 0) it is (200, 100). The way back bows to the other side.
    const Vec2 bow = from + span * 0.5f + Vec2(-span.y, span.x) * 0.25f;
    Tween flight = Tweens::MoveAlongWorld(trail, {from, bow, to}, seconds).SetEase(Ease::InOutSine);
    Tweens::RotateBy(trail, 360, seconds);
    // ResetTrail may destroy the picture during the flight, so the reference is tested again after
    // the wait, before the fade touches it.
    const Ref<Image> held = glow;
    co_await flight;
    if (held) Tweens::Fade(*held, 0, linger).SetEase(Ease::InQuad).OnComplete([held] { held->GetNode().Destroy(); });
}

void TrailObject::ResetTrail() {
    // Trails that have arrived and faded out are still in the list, but their nodes are gone and
    // their references test as empty.
    for (const Ref<Node>& trail : flying)
        if (trail) trail->Destroy();
    flying.clear();
}

AnimationManager::AnimationManager(Node& layer, const Managed::Client& parts, ReelCells& reelCells, MoonPhases& moon,
                                   TrailObject& trailObject)
    : client(parts), cells(reelCells), moonPhases(moon), trails(trailObject) {
    Node& counter = layer.AddChild("BoostMiltiplierObject", {.at = {sideCounterX, 60}});
    Panel(counter, "Plate",
          {.size = {330, 190},
           .fill = Gradient(Rgb(0x3a1a08, 0.85f)),
           .radius = 36.0f,
           .border = Gradient(Rgb(0xff9a2a)),
           .glow = Rgb(0xff7a1a)});
    boostCounterFrames =
        Picture(counter, "Frames", {.size = {sideCounterFrameWidth, sideCounterFrameHeight}, .sprite = "counter-glow"});
    Title(counter, "Caption",
          {.at = {0, 50}, .size = {300, 50}, .text = "BOOST", .fontSize = 44, .color = Rgb(0xffc46a)});
    boostMultiplierText = Managed::AmountLabel(counter, "BoostMultiplierText", {0, -26}, {290, 76});
    boostAnimationObject = CounterBlast(counter, "BoostAnimationObject");
    boostMultiplierObject = counter;
    counter.SetActive(false);

    wolfAnimationObject = Picture(layer, "WolfAnimationObject", {.size = {760, 760}, .sprite = "wolf"});
    wolfAnimationObject->GetNode().SetActive(false);
}

Image& AnimationManager::CounterBlast(Node& counter, std::string name) {
    Image& blast = Picture(counter, std::move(name), {.size = {360, 360}, .sprite = "blast", .blend = Blend::Additive});
    blast.GetNode().SetActive(false);
    return blast;
}

void AnimationManager::PlayBlast(const Ref<Image>& blast) {
    // The collect counter's blast is empty until BonusManger has built that counter.
    if (blast) PlayOn(*blast, "counter-blast", {}, false).deactivatesWhenDone = true;
}

Routine AnimationManager::BoostAnimation(const std::vector<BoostPosition>& positions) {
    // Each mark plays to its end before the next starts, so the time grows with the number of
    // boosts. Positions outside the grid are skipped.
    for (const BoostPosition& position : positions) {
        const Cell cell = position.ToCell();
        if (!cells->GetReels().Has(cell)) continue;
        Image& mark = *cells->At(cell).boostMark;
        co_await PlayOn(mark, "boost-mark", {}, false).UntilDone();
    }
    boostMultiplierObject->SetActive(true);
    PlayOn(*boostCounterFrames, "counter-glow", {}, true);
    Write(boostMultiplierText, 0);
}

Routine AnimationManager::BoostBlastAnimation(double amount) {
    Log::Info("Starting Multiplier Animation with amount: {}", amount);
    PlayBlast(boostAnimationObject);
    // The start is read once, before the tween changes the label. From 1.5 an amount of 2 runs to
    // 3.5, and the last write sets that sum whatever the tween showed last.
    const double start = Read(boostMultiplierText);
    multiplierTextTween =
        Tweens::Number(this, start, start + amount, 0.2f, [this](double shown) { Write(boostMultiplierText, shown); });
    co_await multiplierTextTween;
    Write(boostMultiplierText, start + amount);
}

void AnimationManager::ResetBoostAnimation() {
    Log::Info("Resetting Boost Animation");
    boostMultiplierObject->SetActive(false);
    // The handle is shared with the collect counter, so this ends whichever of the two counts was
    // started last.
    multiplierTextTween.Kill();
    for (const Cell cell : cells->Cells()) {
        ResultCell& parts = cells->At(cell);
        if (ImageAnimation* frames = parts.boostMark->GetNode().Get<ImageAnimation>()) frames->StopAnimation();
        parts.boostMark->GetNode().SetActive(false);
        cells->Wins().SetDimmed(cell, false);
    }
}

Routine AnimationManager::StartLogoAnimation(Cell cell) {
    co_await Wait(0.5);
    const Vec2 from = cells->GetReels().ResultImage(cell).WorldPosition();
    co_await trails->Fly(from, moonPhases->Moon().WorldPosition(), logoFlight, trailColor(), 2);
    co_await Wait(0.5);
    // The blast runs as a routine of its own on the moon meter; this one does not wait for its
    // end, only for the fixed 1.5 s.
    moonPhases->StartRoutine(moonPhases->BlastAnimation());
    co_await Wait(1.5);
}

Routine AnimationManager::StartBoostAnimation(Cell cell, double amount) {
    co_await Wait(0.5);
    // The cell stays dimmed after its value has left, until ResetBoostAnimation lights it again.
    cells->Wins().SetDimmed(cell, true);
    const Vec2 from = cells->GetReels().ResultImage(cell).WorldPosition();
    co_await trails->Fly(from, boostMultiplierObject->WorldPosition(), logoFlight, Rgb(0xff9a2a), 0.3f);
    co_await Wait(0.3);
    co_await BoostBlastAnimation(amount);
}

Routine AnimationManager::StartMultiplierAnimation(Node& from, double amount) {
    Log::Info("Multiplier trail started for amount: {}", amount);
    co_await trails->Fly(from.WorldPosition(), multiplierPanel->WorldPosition(), multiplierFlight, trailColor(), 0.3f);
    co_await MultiplierAnimation(amount);
    co_await Wait(0.3);
}

Routine AnimationManager::MultiplierAnimation(double amount) {
    Log::Info("Starting Multiplier Animation with boost amount: {}", amount);
    PlayBlast(bonusBoostAnimationObject);
    const double start = Read(multiplierText);
    // With nothing to add there is no tween to wait for. The figure is written directly, and the
    // blast has still played.
    if (std::abs(amount) < 0.0001) {
        Write(multiplierText, start + amount);
        co_return;
    }
    multiplierTextTween =
        Tweens::Number(this, start, start + amount, 0.4f, [this](double shown) { Write(multiplierText, shown); });
    co_await multiplierTextTween;
    Write(multiplierText, start + amount);
}

Routine AnimationManager::BonusWolfAnimation() {
    Image& wolf = *wolfAnimationObject;
    client.audio->Play("WolfAppear");
    co_await PlayOn(wolf, "wolf-howl", {}, false).UntilDone();
    wolf.GetNode().SetActive(false);
}

} // namespace Platform::Games::SL_ZEXA
