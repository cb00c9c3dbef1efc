#include "ScatterWheelPresentationManager.h"

#include "ServerAmountFormatter.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr int scatterSegmentCount = 8;
constexpr int maxWheels = 3;
/// One turn at full speed, and at least three more while it slows.
constexpr float wheelSpinDuration = 4.5f;
constexpr float leafY = -310;
constexpr float handoffDuration = 1;
constexpr float handoffEndScale = 1.1f;
constexpr float resultTextMoveDuration = 0.8f;
const WheelOptions scatterSlices{.sliceCount = scatterSegmentCount, .spinDuration = wheelSpinDuration, .extraSpins = 4};

} // namespace

ScatterWheelPresentationManager::ScatterWheelPresentationManager(Node& layer, Kit::OCController& layout,
                                                                 GameAudio& sounds)
    : audio(sounds) {
    screen = Panel(layer, "ScatterWheels", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.6f)});
    screen->SetActive(false);
    Node& row =
        layout.Arrange(screen->AddChild("Row"), {.at = {0, 24}, .scale = 0.9f}, {.at = {0, -40}, .scale = 0.58f});
    Title(row, "Title", {.at = {0, 400}, .size = {1200, 110}, .text = "SCATTER WHEELS", .fontSize = 92});
    FaceOptions look{.picture = "scatter-wheel",
                     .diameter = 520,
                     .labelRadius = 180,
                     .labelSize = {110, 70},
                     .pointerSize = {72, 96},
                     .pointerOverlap = 12};
    look.style = {.font = Font::Display, .size = 44, .outline = {0.12f, Rgb(0x0b2a12)}};
    for (int i = 0; i < maxWheels; ++i) {
        Node& holder = row.AddChild(fmt::format("Wheel{}", i));
        const WheelFace face = BuildWheelFace(holder, {}, scatterSlices, look);
        Wheel& wheel = wheels.emplace_back(Wheel{.holder = holder, .labels = face.labels});
        wheel.wheel = face.wheel->Add<AngleWheel>(scatterSlices);
        wheel.wheel->onTick.Add(this, [this] { audio->Play("tick"); });
        Picture(holder, "Leaf", {.at = {0, leafY}, .size = {320, 124}, .sprite = "leaf"});
        wheel.prize = Title(holder, "Won", {.at = {0, leafY}, .size = {360, 90}, .text = "", .fontSize = 72});
    }
}

void ScatterWheelPresentationManager::Configure(const CloverHoardGameConfig& config) {
    for (std::size_t i = 0; i < wheels.size() && i < config.scatterWheels.size(); ++i) {
        const std::vector<int>& awards = config.scatterWheels[i].awards;
        for (std::size_t at = 0; at < awards.size() && at < wheels[i].labels.size(); ++at)
            wheels[i].labels[at]->SetText(ServerAmountFormatter::Format(awards[at]));
    }
}

Routine ScatterWheelPresentationManager::Play(ScatterBonus bonus) {
    const int count = std::min(int(bonus.wheelSpins.size()), maxWheels);
    constexpr float spacing = 620;
    for (int i = 0; i < maxWheels; ++i) {
        Wheel& wheel = wheels[i];
        wheel.holder->SetActive(i < count);
        wheel.holder->SetPosition({(float(i) - float(count - 1) / 2) * spacing, 0});
        wheel.prize->SetText("");
        if (i >= count) continue;
        const ScatterWheelSpin& spin = bonus.wheelSpins[i];
        for (std::size_t at = 0; at < spin.values.size() && at < wheel.labels.size(); ++at)
            wheel.labels[at]->SetText(spin.values[at]);
    }
    screen->SetActive(true);
    audio->Play("scatter-wheel");
    co_await Wait(0.6f);
    wheelsStopped = 0;
    // The spins belong to this component, so that hiding it ends them.
    for (int i = 0; i < count; ++i)
        StartRoutine([](Routine spin, Ref<ScatterWheelPresentationManager> self) -> Routine {
            co_await std::move(spin);
            ++self->wheelsStopped;
        }(Spin(wheels[i], bonus.wheelSpins[i]), Ref(this)));
    co_await WaitUntil([this, count] { return wheelsStopped >= count; });
    co_await Wait(0.8f);
}

Routine ScatterWheelPresentationManager::Spin(Wheel& wheel, ScatterWheelSpin spin) {
    // The wheel grows a little as it takes over from the symbol, and turns meanwhile.
    Node& face = *wheel.holder;
    Tweens::Kill(face);
    face.SetScale(1);
    Tweens::Number(face, 0, 1, handoffDuration, [node = Ref(face)](double u) {
        node->SetScale(1 + (handoffEndScale - 1) * float(u * u * (3 - 2 * u)));
    });
    co_await wheel.wheel->SpinToIndex(spin.stopIndex);
    const std::string text = spin.stopIndex < int(spin.values.size()) ? spin.values[spin.stopIndex] : "";
    wheel.prize->SetText(text);
    audio->Play("stop");
    // The prize moves from the wheel's middle down onto the leaf, and blinks there.
    Node& prize = wheel.prize->GetNode();
    Tweens::Kill(prize);
    prize.SetY(0);
    co_await Tweens::MoveY(prize, leafY, resultTextMoveDuration).SetEase(Ease::OutCubic);
    for (int blink = 0; blink < 3; ++blink) {
        co_await Wait(0.15f);
        prize.SetActive(false);
        co_await Wait(0.15f);
        prize.SetActive(true);
    }
}

} // namespace Platform::Games::SL_VUNO
