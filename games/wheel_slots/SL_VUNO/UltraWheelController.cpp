#include "UltraWheelController.h"

#include "ServerAmountFormatter.h"

namespace Platform::Games::SL_VUNO {
namespace {

constexpr int ultraSegmentCount = CloverHoardDefinition::UltraWheelValueCount;
constexpr float ultraReelSpin = 2;
constexpr float wheelSpin = 6;
const WheelOptions ultraSlices{.sliceCount = ultraSegmentCount, .spinDuration = wheelSpin, .extraSpins = 3};
constexpr std::array<const char*, 3> wheelPictures = {"ultra-wheel-green", "ultra-wheel-blue", "ultra-wheel-red"};

} // namespace

UltraWheelController::UltraWheelController(const Slot::Client& client) : audio(client.audio) {
    screen = Panel(*client.features, "UltraScreen", {.anchor = Anchor::Fill, .fill = Color::Black.WithAlpha(0.7f)});
    screen->SetActive(false);
    Node& stand = client.layout->Arrange(screen->AddChild("Stand"), {.at = {0, 20}}, {.at = {0, -40}, .scale = 0.56f});
    title = Title(stand, "Title", {.at = {0, 360}, .size = {1200, 100}, .text = "ULTRA SLOT", .fontSize = 88});
    board = Group(stand, "UltraBoard", {.at = {0, 0}});
    slot = board->Add<UltraSlotView>(*board);
    FaceOptions look{.diameter = 420, .labelRadius = 170, .labelSize = {70, 40}, .pointerSize = {56, 74}};
    look.style = {.font = Font::Display, .size = 26, .outline = {0.12f}};
    for (int i = 0; i < 3; ++i) {
        Node& holder = stand.AddChild(fmt::format("UltraWheel{}", i + 1));
        look.picture = wheelPictures[i];
        const WheelFace face = BuildWheelFace(holder, {}, ultraSlices, look);
        wheels[i] = face.wheel->Add<AngleWheel>(ultraSlices);
        wheels[i]->onTick.Add(this, [this] { audio->Play("tick"); });
        labels[i] = face.labels;
        wheelHolders[i] = holder;
    }
    // Green left, blue right and red in the middle, in a row below the board once it has landed.
    wheelHolders[0]->SetPosition({-560, -110});
    wheelHolders[1]->SetPosition({560, -110});
    wheelHolders[2]->SetPosition({0, -110});
    redLabel = Title(stand, "RedLabel", {.at = {0, -300}, .size = {600, 70}, .text = "", .fontSize = 56});
    totalText = Title(stand, "UltraTotal", {.at = {0, -410}, .size = {800, 90}, .text = "", .fontSize = 76});
    button =
        RoundButton(stand, "UltraButton",
                    {.at = {760, -380}, .size = {240, 240}, .style = ButtonStyle::Main(Assets::GetColor("button"))});
    buttonText = Title(button->GetNode(), "Caption", {.size = {200, 80}, .text = "START", .fontSize = 60});
    button->onClick.Add(this, [this] {
        audio->Play("button");
        pressed = true;
    });
}

Routine UltraWheelController::WaitForButton(const std::string& text) {
    pressed = false;
    buttonText->SetText(text);
    button->SetInteractable(true);
    co_await WaitUntil([this] { return pressed; });
    button->SetInteractable(false);
}

Routine UltraWheelController::Play(UltraBonus bonus, Matrix mainReels) {
    slot->Reset(mainReels);
    Tweens::Kill(board);
    board->SetPosition({0, 0});
    board->SetScale(1);
    title->GetNode().SetActive(true);
    for (int i = 0; i < 3; ++i) wheelHolders[i]->SetActive(false);
    redLabel->SetText("");
    totalText->SetText("");
    screen->SetActive(true);
    audio->Play("feature");

    co_await WaitForButton("START");
    co_await slot->SpinAndLand(bonus, ultraReelSpin);
    audio->Play("stop");

    std::vector<int> spinning;
    for (const UltraActiveWheel& active : bonus.activeWheels) {
        const int i = active.wheelIndex - 1;
        for (std::size_t at = 0; at < active.awards.size() && at < labels[i].size(); ++at)
            labels[i][at]->SetText(ServerAmountFormatter::Format(active.awards[at]));
        wheelHolders[i]->SetActive(true);
    }
    title->GetNode().SetActive(false);
    Tweens::Move(*board, {0, 250}, 0.4f);
    Tweens::Scale(*board, 0.45f, 0.4f);
    co_await WaitForButton("START");
    int stopped = 0;
    for (const UltraActiveWheel& active : bonus.activeWheels)
        StartRoutine([](Routine spin, int& stopped) -> Routine {
            co_await std::move(spin);
            ++stopped;
        }(wheels[active.wheelIndex - 1]->SpinToIndex(active.stopIndex), stopped));
    co_await WaitUntil([&] { return stopped == int(bonus.activeWheels.size()); });
    audio->Play("win");
    totalText->SetText(ServerAmountFormatter::Format(bonus.totalAward));

    co_await WaitForButton("TAKE");
    screen->SetActive(false);
}

} // namespace Platform::Games::SL_VUNO
