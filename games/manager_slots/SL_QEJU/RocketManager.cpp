/*
 * Flies a rocket from each coin to the cracker of its colour, then lets the crackers grow by what
 * the coins are worth. RocketAnimation and CrackerAnimation each start one routine per coin or
 * colour and wait on them, the first for any flight to end, the second for every cracker's done
 * flag. A cracker's stage outlives the call, so later coins build on it until a triggered bonus
 * bursts the cracker and sets it back to 0.
 */
#include "RocketManager.h"

#include "FrameAnimation.h"

namespace Platform::Games::SL_QEJU {
namespace {

/// A rocket shows 0.28 s after it leaves and hits 1.8 s later; its path runs over a longer time, so the hit ends
/// the flight before the path is done.
constexpr double rocketShown = 0.28;
// Counted from the moment the rocket shows, so the hit comes 0.28 + 1.8 = 2.08 s into a path of
// 2.8 s.
constexpr double rocketHits = 1.8;
constexpr float travelTime = 2.8f;
constexpr float scalePunch = 1.02f;
constexpr float delayBetweenBlasts = 0.15f;
constexpr float delayBeforeFullBurst = 0.3f;
constexpr float delayAfterShootUp = 0.5f;
constexpr float hitSpeed = 17;
constexpr float blastSpeed = 70;
constexpr float loopSpeed = 10;
constexpr float fullBurstSpeed = 20;
constexpr float shootUpSpeed = 10;
constexpr float symbolLoopSpeed = 47;

// Both arrays are indexed by Colour's value, so their order must stay green, blue, red.
const std::array colourTints{Rgb(0x3ddc84), Rgb(0x4fa3ff), Rgb(0xff4f4f)};
const std::array colourNames{"green", "blue", "red"};

} // namespace

RocketManager::RocketManager(Node& layer, const Managed::Client& parts, Managed::Reels& strips)
    : client(parts), reels(strips) {
    Node& row = client.layout->Arrange(layer.AddChild("Crackers"), {.at = {0, 360}}, {.at = {0, 250}});
    for (const Colour colour : colours) {
        // The same index picks the art and the place: green stands at -330, blue at 0, red at 330.
        const std::size_t index = std::size_t(colour);
        Cracker& cracker = crackers[index];
        const std::string name = colourNames[index];
        cracker.root = row.AddChild(fmt::format("{}Cracker", name == "green"  ? "Green"
                                                             : name == "blue" ? "Blue"
                                                                              : "Red"),
                                    {.at = {(float(index) - 1) * 330, 0}});
        Node& root = *cracker.root;
        cracker.symbol = Picture(root, "Symbol",
                                 {.at = {0, 40},
                                  .size = {150, 150},
                                  .sprite = fmt::format("symbol/{}", int(index == 0   ? GreenCoinId
                                                                         : index == 1 ? BlueCoinId
                                                                                      : RedCoinId))});
        cracker.body = Picture(root, "CrackerObject",
                               {.at = {0, -70}, .size = {260, 90}, .sprite = fmt::format("cracker-{}/0", name)});
        cracker.hit = Picture(root, "RocketHitObject",
                              {.at = {0, -20},
                               .size = {300, 300},
                               .sprite = "fx/glow",
                               .color = colourTints[index],
                               .blend = Blend::Additive});
        cracker.hit->GetNode().SetActive(false);
        PlayLoop(cracker, 0);
        Load(*cracker.symbol, fmt::format("symbol-{}-loop", name), symbolLoopSpeed, true);
    }
    rocketParent = Group(layer, "RocketParent");
}

// A cracker at rest flickers at its stage.
void RocketManager::PlayLoop(Cracker& cracker, int stage) {
    // The index comes from the address, so the argument must be an element of `crackers` itself,
    // never a copy.
    const std::size_t index = std::size_t(&cracker - crackers.data());
    Load(*cracker.body, fmt::format("cracker-{}-loop/{}", colourNames[index], stage), loopSpeed, true);
}

Routine RocketManager::RocketAnimation(const std::vector<BonusSymbolData>& coins) {
    std::vector<RoutineHandle> flights;
    for (const BonusSymbolData& coin : coins) flights.push_back(StartRoutine(RocketSequence(coin)));
    client.audio->Play("rocket");
    // One finished flight is enough to go on; the others run out on their own. It needs at least
    // one coin, because any_of over no flights stays false.
    co_await WaitUntil([&flights] {
        return std::ranges::any_of(flights, [](const RoutineHandle& flight) { return !flight.IsRunning(); });
    });
}

// The coin is taken by value because a flight can outlast the RocketAnimation call that started
// it.
Routine RocketManager::RocketSequence(BonusSymbolData coin) {
    if (!reels->Has(coin.cell)) co_return;
    const std::size_t index = std::size_t(coin.colour);
    Cracker& cracker = crackers[index];
    Image& rocket =
        Picture(*rocketParent, "Rocket", {.size = {90, 150}, .sprite = fmt::format("rocket-{}", colourNames[index])});
    Node& node = rocket.GetNode();
    const Vec2 from = reels->ResultImage(coin.cell).WorldPosition();
    const Vec2 to = cracker.body->GetNode().WorldPosition();
    node.SetWorldPosition(from);
    // The path starts at once but the rocket stays unseen until rocketShown has passed, so it
    // appears already on its way.
    rocket.SetAlpha(0);
    Load(rocket, fmt::format("rocket-{}", colourNames[index]), {}, true);
    // The path first swings away from the cracker, then comes up from below on the far side. For a
    // coin at x -300 and a cracker at 0, side is -260, so the second point lies at x -560 and the
    // third at x 78, 180 under the cracker.
    const Vec2 side{from.x < to.x ? -260.0f : 260.0f, 0};
    Tweens::MoveAlongWorld(node, {from, from + Vec2(0, 200) + side, to + Vec2(0, -180) - side * 0.3f, to}, travelTime)
        .SetEase(Ease::InOutSine);
    Tweens::PunchScale(node, scalePunch, 2, 1, 1);
    // The nose turns, a little each frame, towards where the rocket is going; the art points up.
    const Ref<Node> held = node;
    StartRoutine(AsRoutine([held]() -> Routine {
        Vec2 last = held ? held->WorldPosition() : Vec2();
        // The Ref turns empty once the rocket is destroyed, which ends this loop.
        while (held) {
            const Vec2 now = held->WorldPosition();
            // The floor on the frame time keeps a zero-length frame from dividing by zero.
            const Vec2 velocity = (now - last) / std::max(float(Clock::DeltaTime()), 1e-4f);
            last = now;
            // This is the squared speed; a rocket that barely moves has no useful direction and
            // keeps its heading.
            if (glm::dot(velocity, velocity) >= 0.001f) {
                const float target = glm::degrees(std::atan2(velocity.y, velocity.x)) - 90;
                // The remainder picks the shorter way round: from 170 to -170 degrees the
                // difference of -340 becomes a turn of 20.
                const float turn = std::remainder(target - held->Rotation(), 360.0f);
                // At 60 frames a second each step covers 12/60, a fifth of the remaining turn; the
                // cap at 1 stops a long frame from overshooting.
                held->SetRotation(held->Rotation() + turn * std::min(1.0f, float(Clock::DeltaTime()) * 12));
            }
            co_await NextFrame();
        }
    }));
    co_await Wait(rocketShown);
    rocket.SetAlpha(1);
    co_await Wait(rocketHits);
    node.Destroy();
    // A burst of the colour that is still playing is not played again.
    ImageAnimation& hit = FramesOf(*cracker.hit);
    if (hit.State() != ImageState::PLAYING) {
        client.audio->Play("rocketBlast");
        cracker.hit->GetNode().SetActive(true);
        Load(*cracker.hit, "rocket-hit", hitSpeed, false);
    }
    co_await Wait(0.5);
    // A pass that has ended still counts as playing, so without this stop the check above would
    // keep later hits from showing. Whichever flight gets here clears the bursts of all colours.
    for (Cracker& each : crackers) {
        FramesOf(*each.hit).StopAnimation();
        each.hit->GetNode().SetActive(false);
    }
}

Routine RocketManager::CrackerAnimation(const std::vector<BonusSymbolData>& coins, const BonusFlags& triggered) {
    for (const Colour colour : colours) {
        double added = 0;
        for (const BonusSymbolData& coin : coins)
            if (coin.colour == colour) added += coin.value;
        // A colour whose coins add up to nothing is not started and its done flag is left alone.
        if (added <= 0) continue;
        // Cleared before the routine starts, so the wait below cannot take an earlier call's flag
        // for this one's.
        crackers[std::size_t(colour)].done = false;
        StartRoutine(CrackerSequence(colour, added, triggered.Has(colour)));
    }
    co_await WaitUntil(
        [this] { return std::ranges::all_of(crackers, [](const Cracker& cracker) { return cracker.done; }); });
}

Routine RocketManager::CrackerSequence(Colour colour, double addedValue, bool isTriggerActive) {
    Cracker& cracker = crackers[std::size_t(colour)];
    const std::string name = colourNames[std::size_t(colour)];
    const int stage = cracker.stage;
    // A trigger fills the cracker whatever the coins are worth. Otherwise the fraction is dropped,
    // so stage 1 plus 0.5 stays at 1, and the sum is capped before the cast to int.
    const int target = isTriggerActive ? stageCount : int(std::min(addedValue + stage, double(stageCount)));
    Image& body = *cracker.body;
    const int symbolId = colour == Colour::Green ? GreenCoinId : colour == Colour::Blue ? BlueCoinId : RedCoinId;
    // Blasts are numbered by the stage they leave: going from 1 to 3 plays blast 1, then blast 2.
    // A missing sequence is logged and skipped, but the pause and the stage count go on.
    for (int next = stage + 1; next <= target; ++next) {
        const std::string blast = fmt::format("cracker-{}-blast/{}", name, next - 1);
        if (Frames::Named(blast).IsEmpty()) {
            Log::Warning("[CrackerAnim] No blast sprites for symbolId={0} stage={1}", symbolId, next);
        } else {
            co_await UntilComplete(Load(body, blast, blastSpeed, false));
        }
        co_await Wait(delayBetweenBlasts);
    }
    cracker.stage = target;
    if (!isTriggerActive) {
        PlayLoop(cracker, target);
        cracker.done = true;
        co_return;
    }
    co_await Wait(delayBeforeFullBurst);
    if (const std::string burst = fmt::format("cracker-{}-burst", name); Frames::Named(burst).IsEmpty())
        Log::Warning("[CrackerAnim] No full-burst sprites for symbolId={0}", symbolId);
    else co_await UntilComplete(Load(body, burst, fullBurstSpeed, false));
    if (const std::string up = fmt::format("symbol-{}-up", name); Frames::Named(up).IsEmpty())
        Log::Warning("[CrackerAnim] No shoot-up sprites for symbolId={0}", symbolId);
    else co_await UntilComplete(Load(*cracker.symbol, up, shootUpSpeed, false));
    // Set before the pause, so CrackerAnimation can return while the burst cracker rests and goes
    // back to stage 0 behind it.
    cracker.done = true;
    co_await Wait(delayAfterShootUp);
    cracker.stage = 0;
    PlayLoop(cracker, 0);
    // The shoot-up replaced the symbol's loop and does not repeat, so the loop has to be loaded
    // again.
    Load(*cracker.symbol, fmt::format("symbol-{}-loop", name), symbolLoopSpeed, true);
}

} // namespace Platform::Games::SL_QEJU
