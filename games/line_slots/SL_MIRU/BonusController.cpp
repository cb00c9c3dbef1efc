/*
 * Builds the wheel bonus layer once, hidden, and plays it on demand. StartWheelBonus resets what
 * an earlier show left, runs Entrance to bring in the wheel and the jackpot panel, then
 * SpinSequence to turn the wheel once per entry, and hides the layer again. The outcome is settled
 * by the caller: the entries name where each turn must stop, and chance only picks among segments
 * of the same name. The routines share the nodes and the turner, so one show must end before the
 * next starts.
 */
#include "BonusController.h"

namespace Platform::Games::SL_MIRU {

BonusController& BonusController::Build(Node& parent, GameAudio& audio) {
    Node& layer = Group(parent, "WheelBonus");
    return layer.Add<BonusController>(layer, audio);
}

BonusController::BonusController(Node& node, GameAudio& audio) : audio(audio), layer(node) {
    Backdrop(node, "Shade", {.color = Rgb(0x12031f, 0.7f)});
    wheel = node.AddChild("Wheel", {.size = {860, 860}});
    disc = Picture(*wheel, "Disc", {.size = {820, 820}, .sprite = "wheel"}).GetNode();
    // Segment i stands under the pointer at the top when the disc has turned by i segments.
    turner = disc->Add<AngleWheel>(WheelOptions{
        .sliceCount = int(segments.size()), .startOffsetAngle = 90, .pointerAngle = 90, .turnsClockwise = true});
    // The hub and the pointer are children of the wheel, not of the disc, so they follow its moves
    // and scaling but stay still while the disc turns.
    Picture(*wheel, "Hub", {.size = {170, 170}, .sprite = "wheel-hub"});
    Picture(*wheel, "Pointer", {.at = {0, 410}, .size = {110, 130}, .sprite = "pointer"});
    pinataOnWheel =
        Picture(*wheel, "GreenPinataOnWheel", {.at = {-360, 300}, .size = {200, 200}, .sprite = "pinata/green/2"})
            .GetNode();

    tierPanel = Panel(node, "WheelBonusPanel", {.at = {590, 0}, .size = {360, 620}});
    Title(*tierPanel, "Heading", {.at = {0, 262}, .size = {320, 60}, .text = "JACKPOTS", .fontSize = 48});
    static constexpr std::array<const char*, 5> captions = {"MINI", "MINOR", "MAJOR", "MEGA", "GRAND"};
    for (int tier = 0; tier < 5; ++tier) {
        // Rows climb with the tier, 100 apart: tier 0 lies at 150 - 400 + 40 = -210 and tier 4 at
        // 190. The captions must keep the order of jackpotOrder, since one index picks both the
        // caption and the badge.
        Node& row =
            tierPanel->AddChild(captions.at(tier), {.at = {0, 150 - float(4 - tier) * 100 + 40}, .size = {320, 90}});
        Picture(row, "Badge",
                {.at = {-110, 0}, .size = {80, 80}, .sprite = fmt::format("jackpot/{}", jackpotOrder.at(tier))});
        Text(row, "Caption", {.at = {50, 22}, .size = {200, 30}, .text = captions.at(tier), .fontSize = 24});
        tierTexts.at(tier) = Title(row, "Value", {.at = {50, -14}, .size = {200, 48}, .text = "0.00", .fontSize = 42});
    }

    popupPanel = Backdrop(node, "PopupPanel");
    boostPopup = Panel(node, "Boost", {.size = {700, 300}});
    Picture(*boostPopup, "Heading", {.at = {0, 30}, .size = {640, 160}, .sprite = "tier/boost"});
    Text(*boostPopup, "Text", {.at = {0, -95}, .size = {600, 50}, .text = "The wheel turns again!", .fontSize = 38});
    winPopup = Panel(node, "WheelWin", {.size = {760, 420}});
    Picture(*winPopup, "Heading", {.at = {0, 80}, .size = {640, 200}, .sprite = "tier/wheel-win"});
    winAmountText = Title(*winPopup, "Amount", {.at = {0, -110}, .size = {640, 110}, .fontSize = 96});
    layer->SetActive(false);
}

// Returns indices in wheel order, for instance 0, 3 and 8 for "mini", and an empty list for a name
// the wheel lacks.
std::vector<int> BonusController::SegmentsNamed(std::string_view name) const {
    std::vector<int> found;
    for (int index = 0; index < int(segments.size()); ++index)
        if (segments[index] == name) found.push_back(index);
    return found;
}

// The list is taken by value because the routine outlives the call: its own copy lasts across the
// waits, and SpinSequence then takes it over.
Routine BonusController::StartWheelBonus(std::vector<std::string> spins, double award) {
    isBonusDone = false;
    popupPanel->SetActive(false);
    winPopup->SetActive(false);
    boostPopup->SetActive(false);
    // Written before the first turn, as SpinSequence is not given the award and only shows the
    // popup that holds it.
    winAmountText->SetText(FormatNumber(award, "F3"));
    audio->Play("bonus/music");
    pinataOnWheel->SetActive(false);
    tierPanel->SetActive(false);
    tierPanel->SetScale(1);
    layer->SetActive(true);
    co_await Entrance();
    co_await SpinSequence(std::move(spins));
    co_await Wait(1.5);
    audio->Play("music");
    wheel->SetPosition({0, 0});
    wheel->SetScale(1);
    // Set before the layer is hidden, so the flag does not depend on anything running after that.
    isBonusDone = true;
    layer->SetActive(false);
}

Routine BonusController::Entrance() {
    disc->SetRotation(0);
    wheel->SetPosition({0, 0});
    wheel->SetScale(0);
    StartSpinUp();
    co_await Tweens::Scale(*wheel, 1.2f, 0.7f).SetEase(Ease::OutBack);
    co_await Tweens::Scale(*wheel, 0.7f, 0.5f).SetEase(Ease::InOutCubic);
    // The disc has turned freely for the 0.7 + 0.5 seconds of the two scalings; it is stopped here
    // so that SpinSequence starts its own turn from rest.
    turner->Halt();
    pinataOnWheel->SetActive(true);
    // Makes room for the tier panel: at full size the wheel's right edge comes to -230 + 430 =
    // 200, while the panel begins at 590 - 180 = 410.
    co_await Tweens::Move(*wheel, {-230, 0}, 0.8f).SetEase(Ease::InOutCubic);
    tierPanel->SetActive(true);
    tierPanel->SetScale(0);
    // Not awaited, so the panel grows during the wheel's last scaling, which takes the same 0.6
    // seconds.
    Tweens::Scale(*tierPanel, 1, 0.6f).SetEase(Ease::OutBack);
    co_await Tweens::Scale(*wheel, 1.0f, 0.6f).SetEase(Ease::OutBack);
    co_await Wait(0.3);
}

void BonusController::StartSpinUp() {
    audio->Play("wheelSpin");
    turner->TurnFreely(turning);
}

Routine BonusController::SpinSequence(std::vector<std::string> spins) {
    for (const std::string& entry : spins) {
        const bool boost = entry == "boost";
        const std::vector<int> named = SegmentsNamed(entry);
        int segment = 0;
        // An unknown name is logged and the wheel stops on segment 0, so the show still runs to
        // its end.
        if (named.empty()) Log::Error("Segment '{}' not found in wheel segments list!", entry);
        else segment = named.at(std::size_t(Random::Range(0, int(named.size()))));
        StartSpinUp();
        co_await Wait(spinDuration);
        co_await turner->StopOn(segment);
        if (boost) {
            boostPopup->SetActive(true);
            boostPopup->SetScale(0);
            // Both popups grow on the tweens' own ease, to their size and no further.
            Tweens::Scale(*boostPopup, 1, 0.5f);
            popupPanel->SetActive(true);
            // The order matters: the backdrop goes in front of the wheel first, then the popup in
            // front of the backdrop. The other way round the backdrop would cover the popup.
            popupPanel->SetAsLastSibling();
            boostPopup->SetAsLastSibling();
            audio->Play("boost");
            co_await Wait(1.5);
            popupPanel->SetActive(false);
            boostPopup->SetActive(false);
            continue;
        }
        // Nothing here waits for or hides this popup. It stays up through the 1.5 second hold in
        // StartWheelBonus and goes with the layer, so the award belongs at the end of the list.
        winPopup->SetActive(true);
        winPopup->SetScale(0);
        Tweens::Scale(*winPopup, 1, 1);
        popupPanel->SetActive(true);
        popupPanel->SetAsLastSibling();
        winPopup->SetAsLastSibling();
        audio->Play("bigWin");
    }
}

} // namespace Platform::Games::SL_MIRU
