#include "UltraWheelController.h"

#include "ServerAmountFormatter.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr int ultraSegmentCount = CloverHoardDefinition::UltraWheelValueCount;
constexpr float wheelSpin = 6;
const WheelOptions ultraSlices{.sliceCount = ultraSegmentCount, .spinDuration = wheelSpin, .extraSpins = 3};
constexpr std::array<const char*, 3> wheelPictures = {"ultra-wheel-green", "ultra-wheel-blue", "ultra-wheel-red"};

} // namespace

UltraWheelController::UltraWheelController(Node& layer, Kit::OCController& layout, GameAudio& sounds) : audio(sounds) {
    screen = Panel(layer, "UltraScreen", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.7f)});
    screen->SetActive(false);
    Node& stand = layout.Arrange(screen->AddChild("Stand"), {.at = {0, 20}}, {.at = {0, -40}, .scale = 0.56f});
    board = Group(stand, "UltraWheelSlot", {});
    title = Title(*board, "Title", {.at = {0, 380}, .size = {1200, 100}, .text = "ULTRA SLOT", .fontSize = 88});
    slot = board->Add<UltraSlotView>(*board);
    wheelPanel = Group(stand, "UltraWheel Panel", {});
    FaceOptions look{.diameter = 420, .labelRadius = 170, .labelSize = {70, 40}, .pointerSize = {56, 74}};
    look.style = {.font = Font::Display, .size = 26, .outline = {0.12f}};
    for (int i = 0; i < 3; ++i) {
        Node& holder = wheelPanel->AddChild(fmt::format("UltraWheel{}", i + 1));
        look.picture = wheelPictures[i];
        const WheelFace face = BuildWheelFace(holder, {}, ultraSlices, look);
        wheels[i] = face.wheel->Add<AngleWheel>(ultraSlices);
        wheels[i]->onTick.Add(this, [this] { audio->Play("tick"); });
        labels[i] = face.labels;
        wheelHolders[i] = holder;
    }
    // Green left, blue right and red in the middle, over the room that the reward takes below them.
    wheelHolders[0]->SetPosition({-560, 100});
    wheelHolders[1]->SetPosition({560, 100});
    wheelHolders[2]->SetPosition({0, 100});
}

void UltraWheelController::Open(const Matrix& mainReels) {
    slot->Reset(mainReels);
    Tweens::Kill(board);
    board->SetActive(true);
    board->SetPosition({0, 0});
    board->SetScale(1);
    title->GetNode().SetActive(true);
    wheelPanel->SetActive(false);
    screen->SetActive(true);
}

Routine UltraWheelController::SpinSlot(const UltraBonus& bonus, float seconds) {
    co_await slot->SpinAndLand(bonus, seconds);
    audio->Play("three-number-icon");
}

Routine UltraWheelController::ShowWheels(const UltraBonus& bonus) {
    for (int i = 0; i < 3; ++i) wheelHolders[i]->SetActive(false);
    for (const UltraActiveWheel& active : bonus.activeWheels) {
        const int i = active.wheelIndex - 1;
        for (std::size_t at = 0; at < active.awards.size() && at < labels[i].size(); ++at)
            labels[i][at]->SetText(ServerAmountFormatter::Format(active.awards[at]));
        wheelHolders[i]->SetActive(true);
    }
    // The board makes way, down and out, and the wheels that it has won rise in.
    Tweens::Kill(board);
    co_await Tweens::MoveY(*board, -1200, 0.6f).SetEase(Ease::InCubic);
    board->SetActive(false);
    wheelPanel->SetActive(true);
    wheelPanel->SetY(-1200);
    co_await Tweens::MoveY(*wheelPanel, 0, 0.6f).SetEase(Ease::OutCubic);
}

Routine UltraWheelController::SpinWheels(const UltraBonus& bonus) {
    int started = 0;
    wheelsStopped = 0;
    // The spins belong to this component, so that closing it ends them.
    for (const UltraActiveWheel& active : bonus.activeWheels) {
        if (active.wheelIndex < 1 || active.wheelIndex > 3) continue;
        ++started;
        StartRoutine([](Routine spin, Ref<UltraWheelController> self) -> Routine {
            co_await std::move(spin);
            ++self->wheelsStopped;
        }(wheels[active.wheelIndex - 1]->SpinToIndex(active.stopIndex), Ref(this)));
    }
    co_await WaitUntil([this, started] { return wheelsStopped >= started; });
    audio->Play("win");
}

void UltraWheelController::Close() {
    StopAllRoutines();
    Tweens::KillInside(*screen);
    screen->SetActive(false);
}

} // namespace Platform::Games::SL_VUNO
