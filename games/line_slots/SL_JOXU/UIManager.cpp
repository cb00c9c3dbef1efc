/*
 * Builds the award and summary popups of free spins and swaps the screen between its two layouts
 * behind an animated door. A run opens with FreeSpinProcessStart, which brings in the KTR layout
 * and announces the added spins. UpdateUI then refreshes the board and adds each win to BonusWin,
 * and FreeSpinProcessStop shows that sum, restores the usual layout and clears it. Both popups
 * share one shade, MainPopup_Object, which is switched on and off together with them.
 */
#include "UIManager.h"
#include "kit/widgets/GroupAlpha.h"

#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_JOXU {
namespace {

constexpr float awardSeconds = 5;
constexpr float awardFade = 1;
constexpr float summaryFade = 1;
constexpr float summarySeconds = 2.5f;
// Must outlast the door's tweens, 0.9 s of scaling and 1.4 s of fading, or the door would vanish
// partway through.
constexpr float lockerSeconds = 2;
constexpr auto awardText = "You have been awarded with <size=100><color=green>{0}</color></size> free spins.";

} // namespace

UIManager& UIManager::Build(const Cabinet& cabinet, Layouts layouts) {
    return cabinet.features->Add<UIManager>(cabinet, std::move(layouts));
}

UIManager::UIManager(const Cabinet& cabinet, Layouts chosen)
    : core(cabinet.ui), audio(cabinet.audio), layouts(std::move(chosen)) {
    // The shade is a sibling of the two popups, not their parent, so showing or hiding a popup
    // takes two SetActive calls.
    MainPopup_Object = AddPopup("MainPopup");
    Backdrop(*MainPopup_Object, "Shade", {.color = Rgb(0x0b1a12, 0.78f)});
    BuildAwardPopup();
    BuildSummaryPopup();
    ToggleSquirrel(false);
}

// Over the game, its bonus, the paytable and the settings, under the system popups.
Node& UIManager::AddPopup(std::string name) {
    Node& popup = Group(core->Awards(), std::move(name));
    popup.SetActive(false);
    return popup;
}

void UIManager::BuildAwardPopup() {
    FreeSpinPopup_Object = AddPopup("FreeSpinPopup");
    AddRays(*FreeSpinPopup_Object, {0, 40}, 1400, Assets::GetColor("accent").WithAlpha(0.45f));
    FreeSpinCard = Panel(*FreeSpinPopup_Object, "Card", {.size = {1000, 660}, .blocksInput = true});
    Picture(*FreeSpinCard, "FSTitle_Image",
            {.anchor = Anchor::Top, .at = {0, -10}, .size = {520, 260}, .sprite = "tier/free-spins"});
    Picture(*FreeSpinCard, "FS_Image", {.at = {0, -50}, .size = {220, 184}, .sprite = "vault-open"});
    // Markup has to be on here, because awardText carries size and color tags around the number.
    FS_Text =
        Text(*FreeSpinCard, "FS_Text",
             {.at = {0, -225}, .size = {940, 140}, .fontSize = 46, .font = Font::Bold, .wrap = true, .markup = true});
}

void UIManager::BuildSummaryPopup() {
    FreeSpinCompletePopup_Object = AddPopup("FreeSpinCompletePopup");
    AddRays(*FreeSpinCompletePopup_Object, {0, 40}, 1400, Assets::GetColor("accent").WithAlpha(0.45f));
    FreeSpinCompleteCard = Panel(*FreeSpinCompletePopup_Object, "Card", {.size = {960, 700}, .blocksInput = true});
    Node& card = *FreeSpinCompleteCard;
    Picture(card, "FSComplete_Image",
            {.anchor = Anchor::Top, .at = {0, -20}, .size = {560, 280}, .sprite = "tier/vault"});
    Text(card, "FSComplete_Text",
         {.at = {0, 0}, .size = {800, 70}, .text = "THE VAULT PAID OUT", .fontSize = 48, .font = Font::Bold});
    Node& plate = Panel(card, "Plate",
                        {.at = {0, -120},
                         .size = {620, 130},
                         .fill = Rgb(0x0b1a12, 0.85f),
                         .radius = Shape::round,
                         .border = Assets::GetColor("accent"),
                         .borderWidth = 5});
    FSNum_Text = Title(plate, "FSNum_Text", {.size = {560, 110}, .fontSize = 96});
    // Clears the same flag as the summary's timer, so whichever comes first ends the wait in
    // FreeSpinProcessStop.
    TextButton(
        card, "SkipFreeSpinComplete_Button",
        {.anchor = Anchor::Bottom, .at = {0, 40}, .size = {320, 96}, .text = "COLLECT", .style = ButtonStyle::Main()})
        .onClick.Add(this, &UIManager::skipFreeSpinPopup);
}

Routine UIManager::PopulateWin(WinTier tier, double amount) { co_await core->winPopup->PopulateWin(tier, amount); }

Routine UIManager::FreeSpinProcessStart(int spins, double totalBet) {
    // `spins` is the new total, not the increase: the exchange stores it and hands back the
    // previous one. With FreeSpins at 3 and `spins` at 13, the popup announces 10 while the board
    // shows 13.
    const int added = spins - std::exchange(FreeSpins, spins);
    ToggleKTR(true);
    layouts.TotalBetKTR_Text->SetText(FormatNumber(totalBet));
    layouts.BonusWinKTR_Text->SetText("0.00");
    layouts.FreeSpinKTR_Text->SetText(std::to_string(spins));

    FS_Text->SetText(fmt::format(fmt::runtime(awardText), added));
    // The previous award faded this card to 0, so without the reset a second one would open
    // invisible.
    SetGroupAlpha(*FreeSpinCard, 1);
    MainPopup_Object->SetActive(true);
    FreeSpinPopup_Object->SetActive(true);
    core->RaiseAwards();
    PopIn(*FreeSpinCard);
    co_await Wait(awardSeconds);
    Tweens::Fade(*FreeSpinCard, 0, awardFade);
    // The fade runs alongside this routine; waiting just as long keeps the popup active until the
    // card is transparent, 5 + 1 = 6 s after opening.
    co_await Wait(awardFade);
    MainPopup_Object->SetActive(false);
    FreeSpinPopup_Object->SetActive(false);
}

void UIManager::UpdateUI(int freeSpins, double currentWin) {
    // The sum is kept for the summary, while the board shows the latest win alone: after wins of 2
    // and 3.5 it reads 3.5 and BonusWin has grown by 5.5.
    BonusWin += currentWin;
    layouts.FreeSpinKTR_Text->SetText(std::to_string(freeSpins));
    layouts.BonusWinKTR_Text->SetText(FormatNumber(currentWin, "F3"));
}

Routine UIManager::FreeSpinProcessStop() {
    // Raised before the button can be tapped and before the timer starts, since both end the popup
    // by lowering it.
    isFreeSpinPopupActive = true;
    // The picture, the heading and the amount fade in; the collect button is there at once.
    Node& card = *FreeSpinCompleteCard;
    const std::array<Node*, 3> fading{&card["FSComplete_Image"], &card["FSComplete_Text"], &card["Plate"]};
    for (Node* node : fading) SetGroupAlpha(*node, 0);
    FSNum_Text->SetText(FormatNumber(BonusWin, "F3"));
    FreeSpinCompletePopup_Object->SetActive(true);
    MainPopup_Object->SetActive(true);
    core->RaiseAwards();
    for (Node* node : fading) Tweens::Fade(*node, 1, summaryFade);
    const Timer close = After(this, summarySeconds, [this] { isFreeSpinPopupActive = false; }, TimeBase::Real);
    co_await WaitWhile([this] { return isFreeSpinPopupActive; });
    FreeSpinCompletePopup_Object->SetActive(false);
    MainPopup_Object->SetActive(false);
    ToggleKTR(false);
    audio->SwitchBGSound(false);
    // Cleared only after the summary has read it, so that the next run counts from zero.
    BonusWin = 0;
}

void UIManager::ToggleKTR(bool on) {
    audio->PlayBonusAudio("vault");
    layouts.LockerMain_Object->SetActive(true);
    layouts.LockerOpen_Object->SetActive(on);
    layouts.LockerClose_Object->SetActive(!on);
    Node& door = on ? *layouts.LockerOpen_Object : *layouts.LockerClose_Object;
    // Opening, the door swings away from a full face; closing, it swings shut onto one.
    door.SetScale(on ? Vec2(1, 1) : Vec2(0.05f, 1));
    // Opening leaves its door at alpha 0 and a width of 0.05, so scale and alpha are both set anew
    // before the tweens start.
    SetGroupAlpha(door, 1);
    Tweens::Scale(door, on ? Vec2(0.05f, 1) : Vec2(1, 1), 0.9f).SetEase(on ? Ease::InCubic : Ease::OutBounce);
    if (on) Tweens::Fade(door, 0, 1.4f);

    // The layouts trade places within this call, while the door has only begun to move; nothing
    // waits for the animation to end.
    for (const Ref<Node>& node : {layouts.SlotMainKTR_Object, layouts.FGSetupKTR_Object, layouts.ButtonSetupKTR_Object,
                                  layouts.SlotBgSetupKTR_Object})
        node->SetActive(on);
    for (const Ref<Node>& node :
         {layouts.SlotMain_Object, layouts.FGSetup_Object, layouts.ButtonSetup_Object, layouts.SlotBGSetup_Object})
        node->SetActive(!on);
    lockerHide = After(this, lockerSeconds, [this] { layouts.LockerMain_Object->SetActive(false); }, TimeBase::Real);
}

void UIManager::ToggleSquirrel(bool spinning) {
    layouts.SquirrelStanding_Object->SetActive(spinning);
    layouts.SquirrelCoins_Object->SetActive(!spinning);
}

} // namespace Platform::Games::SL_JOXU
