/*
 * Builds the three pinatas and keeps their meters, stages and places. `UpdateMeters` turns counts
 * into stages by the thresholds set before it, and a stage only climbs until `ResetPinataStage`
 * puts it back to 0. The enter and leave methods of the pick and the link bonus set a pinata's x,
 * while `LowerPinatas`, `RaisePinatas` and `ShowRaised` set its y, so neither undoes the other.
 * `pinatas` is indexed by `Colour`, in the order green, red, blue.
 */
#include "PinataMeters.h"

#include "kit/widgets/GroupAlpha.h"

namespace Platform::Games::SL_MIRU {

Colour ColourOf(int symbolId) {
    if (symbolId == greenPinata) return Colour::green;
    if (symbolId == redPinata) return Colour::red;
    // Any other id counts as blue, so this is meant for ids that pass `IsPinata`.
    return Colour::blue;
}

std::string_view NameOf(Colour colour) {
    static constexpr std::array<std::string_view, 3> names = {"green", "red", "blue"};
    return names.at(int(colour));
}

int GetMeterStage(int meter, int threshold) {
    // With a threshold of 0 the test below would pass at a count of 0 and give stage 2.
    if (threshold < 1) return 0;
    // Whole-number division rounds the limits down: a threshold of 50 gives stage 2 from 33 and
    // stage 1 from 16. The higher limit goes first, as a count past it is past the lower one too.
    if (meter >= threshold * 66 / 100) return 2;
    if (meter >= threshold * 33 / 100) return 1;
    return 0;
}

PinataMeters& PinataMeters::Build(Node& parent) {
    Node& node = parent.AddChild("Pinatas", {.anchor = Anchor::Top, .at = {0, -104}, .size = {1000, 200}});
    return node.Add<PinataMeters>(node);
}

PinataMeters::PinataMeters(Node& node) {
    static constexpr std::array<const char*, 3> names = {"GreenPinata", "RedPinata", "BluePinata"};
    static constexpr std::array<const char*, 3> captions = {"WHEEL", "PICK", "LINK"};
    for (int index = 0; index < 3; ++index) {
        Pinata& pinata = pinatas.at(index);
        const std::string colour(NameOf(Colour(index)));
        // The lowered place, `pinataScrollAmount` under the raised one at y 10; the three stand at
        // x -340, 0 and 340.
        pinata.origin = {float(index - 1) * 340, 10 - pinataScrollAmount};
        pinata.node = node.AddChild(names.at(index), {.at = pinata.origin, .size = {300, 190}});
        Picture(*pinata.node, "Rope", {.at = {0, 80}, .size = {8, 60}, .sprite = "rope"});
        pinata.picture = Picture(*pinata.node, "Picture",
                                 {.at = {-60, 0}, .size = {150, 150}, .sprite = fmt::format("pinata/{}/0", colour)});
        // Every frame shows for a 24th of a second times the number of frames over 5: a stage of fewer frames sways
        // faster.
        pinata.animation = ImageAnimation::On(*pinata.picture, Frames::Paced(fmt::format("pinata-stage/{}/0", colour)));
        pinata.animation->StartOnWake = true;
        Node& plate = Panel(*pinata.node, "Meter", {.at = {70, -6}, .size = {150, 96}});
        Text(plate, "Caption", {.at = {0, 26}, .size = {130, 30}, .text = captions.at(index), .fontSize = 24});
        pinata.count = Title(plate, "Count", {.at = {0, -12}, .size = {130, 50}, .text = "0", .fontSize = 44});
    }
    Pinata& red = pinatas.at(int(Colour::red));
    // A child of the red pinata, in the same place as its picture, so it moves along and can stand
    // in for it.
    bustedRedPinata =
        Picture(*red.node, "BustedRedPinata",
                {.at = red.picture->GetNode().Position(), .size = {150, 150}, .sprite = "pinata/red/busted"})
            .GetNode();
    bustedRedPinata->SetActive(false);
    // Its stripes leave 36 on each side for the count; it clears the meter of the blue pinata in the middle.
    smallReelFrameOrigin = {330, 10 - pinataScrollAmount};
    smallReelFrame =
        Panel(node, "SmallReelFrame", {.at = smallReelFrameOrigin, .size = {320, 180}, .sprite = "spins-frame"});
    Text(*smallReelFrame, "Caption", {.at = {0, 26}, .size = {230, 32}, .text = "SPINS LEFT", .fontSize = 26});
    spinsRemaining = Title(*smallReelFrame, "Count", {.at = {0, -16}, .size = {180, 56}, .text = "3", .fontSize = 52});
    smallReelFrame->SetActive(false);
}

void PinataMeters::EnterJackpotPick() {
    Pinata& red = pinatas.at(int(Colour::red));
    red.animation->StopAnimation();
    red.picture->GetNode().SetActive(false);
    // Only x is set, so the pinata keeps its height, lowered or raised.
    red.node->SetPosition({0, red.node->Position().y});
    bustedRedPinata->SetActive(true);
}

void PinataMeters::LeaveJackpotPick() {
    Pinata& red = pinatas.at(int(Colour::red));
    bustedRedPinata->SetActive(false);
    red.picture->GetNode().SetActive(true);
    red.node->SetPosition({red.origin.x, red.node->Position().y});
}

void PinataMeters::EnterLinkBonus() {
    Pinata& blue = pinatas.at(int(Colour::blue));
    pinatas.at(int(Colour::green)).node->SetActive(false);
    pinatas.at(int(Colour::red)).node->SetActive(false);
    // Stopped first, or its next frame would replace the busted picture.
    blue.animation->StopAnimation();
    blue.picture->SetSprite("pinata/blue/busted");
    blue.node->SetPosition({0, blue.node->Position().y});
    smallReelFrame->SetActive(true);
}

void PinataMeters::LeaveLinkBonus() {
    Pinata& blue = pinatas.at(int(Colour::blue));
    pinatas.at(int(Colour::green)).node->SetActive(true);
    pinatas.at(int(Colour::red)).node->SetActive(true);
    // The busted picture stays on here; `ResetPinataStage` brings the moving frames back.
    blue.node->SetPosition({blue.origin.x, blue.node->Position().y});
    // The frame may have slid down and faded out, as `PlayTotalWinSequence` does to the area it is
    // given, so place and alpha are both put back.
    Tweens::Kill(*smallReelFrame);
    smallReelFrame->SetPosition(smallReelFrameOrigin);
    SetGroupAlpha(*smallReelFrame, 1);
    smallReelFrame->SetActive(false);
}

void PinataMeters::UpdateLinkBonusSpinsRemaining(int count) { spinsRemaining->SetText(std::to_string(count)); }

void PinataMeters::LowerPinatas() {
    for (Pinata& pinata : pinatas) {
        // A raise still running would carry the pinata up again.
        Tweens::Kill(*pinata.node);
        pinata.node->SetPosition({pinata.node->Position().x, pinata.origin.y});
    }
    Tweens::Kill(*smallReelFrame);
    smallReelFrame->SetPosition(smallReelFrameOrigin);
}

Routine PinataMeters::RaisePinatas() {
    const auto raise = [this](Colour colour) {
        Pinata& pinata = pinatas.at(int(colour));
        // Measured from `origin`, not from where the pinata is, so raising twice goes no higher.
        const Vec2 raised{pinata.node->Position().x, pinata.origin.y + pinataScrollAmount};
        return Tweens::Move(*pinata.node, raised, 0.6f).SetEase(Ease::OutBack);
    };
    raise(Colour::green);
    raise(Colour::blue);
    co_await Wait(pinataRedDelay);
    if (smallReelFrame->IsActiveSelf())
        Tweens::Move(*smallReelFrame, smallReelFrameOrigin + Vec2{0, pinataScrollAmount}, 0.6f).SetEase(Ease::OutBack);
    // Green and blue went up together before the delay. Red starts last and takes as long, so
    // waiting for it covers them too.
    co_await raise(Colour::red);
}

void PinataMeters::ShowRaised() {
    // The end of `RaisePinatas` without its motion, except that the frame of the spins left is not
    // moved.
    for (Pinata& pinata : pinatas) {
        Tweens::Kill(*pinata.node);
        pinata.node->SetPosition({pinata.node->Position().x, pinata.origin.y + pinataScrollAmount});
    }
}

void PinataMeters::SetMeterThresholds(const Meters& thresholds) {
    // Only stored: the stages follow at the next `UpdateMeters`.
    pinatas[0].threshold = thresholds.green;
    pinatas[1].threshold = thresholds.red;
    pinatas[2].threshold = thresholds.blue;
}

void PinataMeters::UpdateMeters(const Meters& counts) {
    const std::array<int, 3> values = {counts.green, counts.red, counts.blue};
    for (int index = 0; index < 3; ++index) {
        Pinata& pinata = pinatas.at(index);
        const int value = values.at(index);
        // The count alone, as a whole number; its threshold only decides the stage.
        pinata.count->SetText(std::to_string(value));
        const int stage = GetMeterStage(value, pinata.threshold);
        // At a threshold of 50, counts of 10, 20 and 40 give stages 0, 1 and 2. A lower count
        // after that changes the text but not the stage, and an unchanged stage neither swaps the
        // frames nor pops.
        if (stage <= pinata.stage) continue;
        pinata.stage = stage;
        ShowStage(Colour(index));
        Pop(pinata);
    }
}

void PinataMeters::ShowStage(Colour colour) {
    Pinata& pinata = pinatas.at(int(colour));
    if (pinata.stage == 0) {
        // Its own frames, which it took from the start.
        pinata.animation->ResetToFirstFrame();
        pinata.animation->StopAnimation();
        pinata.animation->StartAnimation();
        return;
    }
    SwapPinataAnimation(pinata, Frames::Paced(fmt::format("pinata-stage/{}/{}", NameOf(colour), pinata.stage)));
}

void PinataMeters::SwapPinataAnimation(Pinata& pinata, const Frames& frames) {
    // Without frames the pinata keeps the animation it has, rather than standing still.
    if (frames.IsEmpty()) return;
    pinata.animation->StopAnimation();
    pinata.animation->PlaySequence(frames, true);
}

void PinataMeters::Pop(Pinata& pinata) {
    Node& picture = pinata.picture->GetNode();
    Tweens::Kill(picture);
    // A pop cut short could leave the picture larger, so each one starts from 1.
    picture.SetScale(1);
    Tween pop = Tweens::Sequence(this);
    pop.Append(Tweens::Scale(picture, 1.2f, 0.12f).SetEase(Ease::OutBack));
    pop.Append(Tweens::Scale(picture, 1.0f, 0.1f).SetEase(Ease::InBack));
}

void PinataMeters::PopPinata(int symbolId) { Pop(pinatas.at(int(ColourOf(symbolId)))); }

Vec2 PinataMeters::TargetOf(int symbolId) const {
    // The picture's place, not the middle of the pinata's node, which lies 60 to the right of it.
    return pinatas.at(int(ColourOf(symbolId))).picture->GetNode().WorldPosition();
}

void PinataMeters::ResetPinataStage(Colour colour) {
    // Set before `ShowStage`, which reads it.
    pinatas.at(int(colour)).stage = 0;
    ShowStage(colour);
}

void PinataMeters::PlayBustedPinataOnce(Colour colour) {
    // The stage is left alone: at stage 2 no count can raise it, so `UpdateMeters` lets the burst
    // play on.
    Pinata& pinata = pinatas.at(int(colour));
    // The burst plays again each time that it ends, until the end of its feature gives the pinata its first stage.
    SwapPinataAnimation(pinata, Frames::Paced(fmt::format("pinata-burst/{}", NameOf(colour))));
}

} // namespace Platform::Games::SL_MIRU
