/*
 * Builds the prize wheel's screen and runs its spin, from the player's press to the stop on the
 * slice asked for. Open has to come before SpinToIndex, because it clears the press flag that the
 * routine waits on and shows the two buttons that set it. Either button leads to the same handler,
 * which raises the flag and takes both out of use. The labels outlive a round, so new server
 * segments are written over whatever the slices showed before.
 */
#include "WheelSpinController.h"

#include "BonusScreen.h"

namespace Platform::Games::SL_VOZU {
namespace {

constexpr int sliceCount = 12;
constexpr float textRadius = 250;
constexpr float wheelRotationDuration = 8;
/// A multiplier's few characters, in line down the wedge.
constexpr Vec2 labelSize{110, 186};
/// The six lines of free games take the wedge's length from the hub to the rim, their middle a little inside the
/// label's place, so that their letters stand nearly as large as a multiplier's and the first line stays off the rim.
constexpr Vec2 freeGamesLabelSize{120, 214};
constexpr float freeGamesLineSpacing = -0.28f;
constexpr Vec2 freeGamesPivot{0.5f, 0.64f};
constexpr float lineSpacing = -0.22f;

// Sets everything in which the two kinds of label differ. The default pivot matters: it brings a
// slice back to its centre after free games have moved it.
void Shape(Label& label, Vec2 size, float spacing, Vec2 pivot = {0.5f, 0.5f}) {
    TextStyle style = label.GetStyle();
    style.lineSpacing = spacing;
    label.SetStyle(style);
    label.GetNode().SetSize(size);
    label.GetNode().SetPivot(pivot);
}

/// "2.5" becomes the lines 2, ., 5 and X.
std::string MultiplierLabel(std::string_view value) {
    std::string text;
    for (const char character : value) text += {character, '\n'};
    return text + "X";
}

std::string MultiplierLabel(double multiplier) { return MultiplierLabel(FormatNumber(multiplier)); }

/// A multiplier of 0 keeps the value that the slice shows, and 20 where it shows none or free games.
std::string KeptMultiplierLabel(const Label& label) {
    std::string value;
    for (const char character : label.GetText())
        if (character != '\n' && character != 'X') value += character;
    const auto first = value.find_first_not_of(" \t\r");
    value = first == std::string::npos ? "" : value.substr(first, value.find_last_not_of(" \t\r") - first + 1);
    // Free games are recognised by their word or by the size tag, neither of which can occur in a
    // multiplier's number.
    if (value.empty() || value.find("Free") != std::string::npos || value.find('<') != std::string::npos) value = "20";
    return MultiplierLabel(std::string_view(value));
}

} // namespace

WheelSpinController::WheelSpinController(const Slot::Client& client)
    : audio(client.audio), wheelScreen(BuildBonusScreen(client, "WheelScreen")) {
    const Vec2 landscapeCentre{0, 2};
    const Vec2 portraitCentre{0, -70};
    Node& halo = client.layout->Arrange(wheelScreen->AddChild("Halo"), {landscapeCentre}, {portraitCentre});
    const Color light = Assets::GetColor("accent").WithAlpha(0.6f);
    Image& rays = Picture(halo, "Rays", {.size = {1700, 1700}, .sprite = "fx/rays", .color = light});
    // One turn per wheelRotationDuration: -360 / 8 is -45 degrees a second.
    rays.GetNode().Add<Spinner>().degreesPerSecond = -360 / wheelRotationDuration;
    wheelCoinFountain =
        Group(*wheelScreen, "Coins")
            .Add<StarFountain>(StarOptions{.sprite = "coin", .size = 80, .disableEndFadeAndScale = true});

    Node& stand = client.layout->Arrange(wheelScreen->AddChild("Stand"), {.at = landscapeCentre, .scale = 0.93f},
                                         {.at = portraitCentre, .scale = 0.98f});
    BuildWheel(stand);
    BuildButtons(client, stand);
    wheelTitle = BuildBonusTitle(client, *wheelScreen, "Title", "wheel-title").Add<Pulse>();
}

void WheelSpinController::BuildWheel(Node& stand) {
    // A slice index that the server gives beyond the slices is turned to as its own angle, never wrapped onto a slice.
    const WheelOptions slices{.sliceCount = sliceCount, .keepsTargetBehind = true};
    FaceOptions look{.labelRadius = textRadius,
                     .labelSize = labelSize,
                     .labelTurn = 0,
                     .pointerSize = {72, 96},
                     .pointerOverlap = 16};
    look.style = {.font = Font::Display, .size = 70, .outline = {0.09f, Rgb(0x2a0610)}, .lineSpacing = lineSpacing};
    look.style.markup = true;
    look.style.minSize = 24;
    const WheelFace face = BuildWheelFace(stand, {}, slices, look);
    mainWheel = face.wheel->Add<AngleWheel>(slices);
    // A starting value for slices that the server has not labelled yet; a later multiplier of 0
    // keeps it.
    for (const Ref<Label>& label : face.labels) label->SetText(MultiplierLabel(20));
    valueTexts = face.labels;
    pointer = face.pointer;
    mainWheel->onTick.Add(this, [this] {
        audio->Play("tick");
        // Ticks can follow each other faster than the 0.15 seconds the pointer takes to swing
        // back, so the running tween is ended before the pointer is knocked to 14 degrees again.
        Tweens::Kill(pointer);
        pointer->SetRotation(14);
        Tweens::Rotate(*pointer, 0, 0.15f);
    });
}

void WheelSpinController::BuildButtons(const Slot::Client& client, Node& stand) {
    const auto build = [](Node& parent, std::string name, Vec2 size) -> Button& {
        return RoundButton(parent, std::move(name),
                           {.size = size,
                            .text = "SPIN",
                            .style = ButtonStyle::Main(Assets::GetColor("button")),
                            .fontSize = size.x * 0.27f});
    };
    // Each spin button of the HUD gets a wheel button of its own size under the same parent,
    // hidden until Open.
    for (const Ref<Button>& spin : client.ui->hud.spinButton)
        wheelSpinButton.Add(build(*spin->GetNode().Parent(), "WheelSpin", spin->GetNode().Size()));
    wheelSpinButton.SetActive(false);
    wheelSpinButton.OnClick(this, [this] { OnWheelSpinClicked(); });
    wheelSpinButton2 = build(stand, "HubSpin", {200, 200});
    wheelSpinButton2->onClick.Add(this, &WheelSpinController::OnWheelSpinClicked);
}

void WheelSpinController::OverrideSegmentsWithData(const std::vector<USpinSegment>& serverSegments) {
    for (const USpinSegment& segment : serverSegments) {
        // Segments outside the 12 slices are skipped, as valueTexts has no label for them.
        if (segment.sliceIndex < 0 || segment.sliceIndex >= sliceCount) continue;
        Label& label = *valueTexts[segment.sliceIndex];
        if (segment.type == "FREE_GAMES") {
            Shape(label, freeGamesLabelSize, freeGamesLineSpacing, freeGamesPivot);
            label.SetText("<size= 30>Free</size>\nG\nA\nM\nE\nS");
        } else if (segment.type == "MULTIPLIER") {
            // The shape is set again even for a plain multiplier, since the slice may have held
            // free games until now. A segment of a further type changes nothing.
            Shape(label, labelSize, lineSpacing);
            label.SetText(segment.multiplier > 0 ? MultiplierLabel(segment.multiplier) : KeptMultiplierLabel(label));
        }
    }
}

void WheelSpinController::Open() {
    // Without this reset, the press of an earlier round would start the wheel at once.
    wheelSpinTriggered = false;
    wheelScreen->SetActive(true);
    wheelCoinFountain->PlayStarBurst();
    wheelTitle->StartPulse(1.2f, 0.6f);
    wheelSpinButton.SetActive(true);
    wheelSpinButton.SetInteractable(true);
    wheelSpinButton2->GetNode().SetActive(true);
}

void WheelSpinController::OnWheelSpinClicked() {
    audio->Play("spin-button");
    wheelSpinTriggered = true;
    // Both buttons go out of use on the first press, whichever was pressed; Open brings them back.
    wheelSpinButton.SetInteractable(false);
    wheelSpinButton2->GetNode().SetActive(false);
}

Routine WheelSpinController::SpinToIndex(int sliceIndex) {
    // The press only raises a flag, so a press made before this routine starts, but after Open,
    // still counts.
    co_await WaitUntil([this] { return wheelSpinTriggered; });
    audio->Play("spin-button");
    co_await mainWheel->SpinToIndex(sliceIndex);
}

void WheelSpinController::Close() {
    wheelScreen->SetActive(false);
    // The button in the HUD is not a child of the wheel's screen and has to be hidden by itself;
    // the hub's button goes with the screen.
    wheelSpinButton.SetActive(false);
}

} // namespace Platform::Games::SL_VOZU
