#include "RocketManager.h"

namespace Platform::Games::SL_QEJU {
namespace {

constexpr float rocketTravelTime = 1.8f;
constexpr float delayBetweenBlasts = 0.12f;
constexpr float delayBeforeFullBurst = 0.3f;
constexpr float delayAfterShootUp = 0.4f;

const std::array colourTints{Rgb(0x3ddc84), Rgb(0x4fa3ff), Rgb(0xff4f4f)};
const std::array colourNames{"green", "blue", "red"};

} // namespace

RocketManager::RocketManager(Node& layer, const Managed::Client& parts, Managed::Reels& strips)
    : client(parts), reels(strips) {
    Node& row = client.layout->Arrange(layer.AddChild("Crackers"), {.at = {0, 360}}, {.at = {0, 250}});
    for (const Colour colour : colours) {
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
                               {.at = {0, -70}, .size = {260, 90}, .sprite = fmt::format("cracker-{}", name)});
        for (int pip = 0; pip < stageCount; ++pip)
            cracker.pips.emplace_back(Picture(root, fmt::format("Stage{}", pip),
                                              {.at = {float(pip) * 28 - 98, -70}, .size = {24, 24}, .sprite = "pip"}));
        cracker.hit = Picture(root, "RocketHitObject",
                              {.at = {0, -20},
                               .size = {300, 300},
                               .sprite = "fx/glow",
                               .color = colourTints[index],
                               .blend = Blend::Additive});
        cracker.hit->GetNode().SetActive(false);
        ShowStage(cracker);
    }
    rocketParent = Group(layer, "RocketParent");
}

void RocketManager::ShowStage(Cracker& cracker) {
    const std::size_t index = std::size_t(&cracker - crackers.data());
    for (int pip = 0; pip < stageCount; ++pip)
        cracker.pips[std::size_t(pip)]->SetColor(pip < cracker.stage ? colourTints[index] : Rgb(0x3a1010, 0.8f));
}

Routine RocketManager::RocketAnimation(const std::vector<BonusSymbolData>& coins) {
    std::vector<RoutineHandle> flights;
    for (const BonusSymbolData& coin : coins) flights.push_back(StartRoutine(RocketSequence(coin)));
    co_await WaitUntil([&flights] {
        return std::ranges::any_of(flights, [](const RoutineHandle& flight) { return !flight.IsRunning(); });
    });
}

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
    rocket.SetAlpha(0);
    client.audio->Play("rocket");
    const Vec2 side{from.x < to.x ? -260.0f : 260.0f, 0};
    Tweens::MoveAlongWorld(node, {from, from + Vec2(0, 200) + side, to + Vec2(0, -180) - side * 0.3f, to},
                           rocketTravelTime)
        .SetEase(Ease::InOutSine);
    Tweens::PunchScale(node, 0.25f, 2, 1, 1);
    // The nose turns, a little each frame, towards where the rocket is going; the art points up.
    const Ref<Node> held = node;
    StartRoutine(AsRoutine([held]() -> Routine {
        Vec2 last = held ? held->WorldPosition() : Vec2();
        while (held) {
            const Vec2 now = held->WorldPosition();
            const Vec2 velocity = (now - last) / std::max(float(Clock::DeltaTime()), 1e-4f);
            last = now;
            if (glm::dot(velocity, velocity) >= 0.001f) {
                const float target = glm::degrees(std::atan2(velocity.y, velocity.x)) - 90;
                const float turn = std::remainder(target - held->Rotation(), 360.0f);
                held->SetRotation(held->Rotation() + turn * std::min(1.0f, float(Clock::DeltaTime()) * 10));
            }
            co_await NextFrame();
        }
    }));
    co_await Wait(0.28);
    rocket.SetAlpha(1);
    co_await Wait(rocketTravelTime - 0.28);
    node.Destroy();
    Node& hit = cracker.hit->GetNode();
    if (!hit.IsActive()) {
        client.audio->Play("rocketBlast");
        hit.SetActive(true);
        hit.SetScale(0.4f);
        Tweens::Scale(hit, 1.3f, 0.4f).SetEase(Ease::OutQuad);
        Tweens::Fade(*cracker.hit, 0, 0.45f).OnComplete([held = Ref(&hit), image = cracker.hit] {
            image->SetAlpha(1);
            held->SetActive(false);
        });
    }
    co_await Wait(0.5);
}

Routine RocketManager::CrackerAnimation(const std::vector<BonusSymbolData>& coins, const BonusFlags& triggered) {
    for (const Colour colour : colours) {
        double added = 0;
        for (const BonusSymbolData& coin : coins)
            if (coin.colour == colour) added += coin.value;
        if (added <= 0) continue;
        crackers[std::size_t(colour)].done = false;
        StartRoutine(CrackerSequence(colour, added, triggered.Has(colour)));
    }
    co_await WaitUntil(
        [this] { return std::ranges::all_of(crackers, [](const Cracker& cracker) { return cracker.done; }); });
}

Routine RocketManager::CrackerSequence(Colour colour, double addedValue, bool isTriggerActive) {
    Cracker& cracker = crackers[std::size_t(colour)];
    const int stage = cracker.stage;
    const int target = isTriggerActive ? stageCount : int(std::min(addedValue + stage, double(stageCount)));
    Node& body = cracker.body->GetNode();
    for (int next = stage + 1; next <= target; ++next) {
        cracker.stage = next;
        ShowStage(cracker);
        client.audio->Play("crackerPop");
        co_await Tweens::PunchScale(body, 0.2f, 0.25f, 4, 0.6f);
        co_await Wait(delayBetweenBlasts);
    }
    cracker.stage = target;
    if (!isTriggerActive) {
        cracker.done = true;
        co_return;
    }
    co_await Wait(delayBeforeFullBurst);
    client.audio->Play("rocketBlast");
    Node& hit = cracker.hit->GetNode();
    hit.SetActive(true);
    cracker.hit->SetAlpha(1);
    hit.SetScale(0.5f);
    Tweens::Scale(hit, 2.4f, 0.6f).SetEase(Ease::OutQuad);
    co_await Tweens::Fade(*cracker.hit, 0, 0.6f);
    hit.SetActive(false);
    cracker.hit->SetAlpha(1);
    Node& symbol = cracker.symbol->GetNode();
    const Vec2 rest = symbol.Position();
    Tweens::Fade(*cracker.symbol, 0, 0.6f);
    co_await Tweens::Move(symbol, rest + Vec2(0, 320), 0.6f).SetEase(Ease::InQuad);
    cracker.done = true;
    co_await Wait(delayAfterShootUp);
    cracker.stage = 0;
    ShowStage(cracker);
    symbol.SetPosition(rest);
    symbol.SetScale(0.3f);
    cracker.symbol->SetAlpha(1);
    Tweens::Scale(symbol, 1, 0.4f).SetEase(Ease::OutBack);
}

} // namespace Platform::Games::SL_QEJU
