/*
 * Builds the game's own displays over the template (a big-win popup, the respin heading, the red
 * sign and a page of rules) and switches them as the reels' controller asks. One button both
 * starts and stops an auto-spin run, choosing by the controller's `IsAutoSpin`, while its face is
 * set separately as the run starts and ends. `slotManager` must be set before a run is started or
 * the tints are reset.
 */
#include "Game.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_DUVA {

UIManager::UIManager(Node& holder, const Cabinet& scene, const CabinetOptions& build)
    : Row::UIManager(holder, scene, build,
                     {.bonusTierAlwaysShows = false, .closingScalesFrame = false, .winPopupStep = 0.1f}) {
    // The one big-win popup, over the template's tiers.
    Node& popup = cabinet.NiceWinPopup->AddChild("CometWin", {.at = {0, 40}, .size = {900, 600}});
    CelebrationRays(popup, {.size = 900, .degreesPerSecond = 0});
    // It writes no amount: the win label counts the win.
    Picture(popup, "Heading", {.at = {0, 0}, .size = {800, 400}, .sprite = "heading/big-win"});
    WinPopup = popup;
    popup.SetActive(false);

    // The respin heading takes the game's place; the red comet's sign blinks under the reels, clear of it. Both stand
    // before the information panels, under the celebrations and the bar.
    Node& stage = *cabinet.stage;
    // The index is read once, before either node is put in. With the first panel at 5, the heading
    // takes 5 and the sign 6, which moves the panel to 7, so both are drawn before it.
    const int at = cabinet.lInfo1.front()->GetNode().SiblingIndex();
    DUVAHeading_object = cabinet.BonusCenterText->GetNode();
    RespinHeading_object =
        Title(stage, "RespinHeading", {.at = {0, 446}, .size = {1100, 110}, .text = "RESPIN", .fontSize = 84})
            .GetNode();
    RespinHeading_object->SetSiblingIndex(at);
    RespinHeading_object->SetActive(false);
    RedSpinSetup =
        Picture(stage, "RedSpin", {.at = {0, -290}, .size = {600, 104}, .sprite = "heading/red-spin"}).GetNode();
    RedSpinSetup->SetSiblingIndex(at + 1);
    RedSpinSetup->SetActive(false);

    // One page of rules, whose three feature texts the server's pay table may replace.
    Node& page = *cabinet.Popups.front();
    page["Text"].SetY(138);
    page["Text"].SetHeight(160);
    // Lays a title on the left and its text on the right at the same height, and returns the text
    // so that the cabinet can hold it. The title comes first because `name` is moved into the
    // text.
    const auto feature = [&page](std::string name, float y, std::string title, std::string text) {
        Title(page, name + "Title", {.at = {-300, y}, .size = {400, 50}, .text = std::move(title), .fontSize = 38});
        return Ref(Text(page, std::move(name),
                        {.at = {180, y}, .size = {640, 110}, .text = std::move(text), .fontSize = 28, .wrap = true}));
    };
    cabinet.ZeroSpin_Text = feature("ZeroSpin", -10, "GREEN RESPIN",
                                    "An empty reel can bring a green respin: the reels that did not stay spin again.");
    cabinet.RedSpin_Text = feature("RedSpin", -135, "RED RESPIN",
                                   "The red comet turns the reels red and spins them again while it returns; every "
                                   "reel that stays keeps its place to the end.");
    cabinet.ReelActivation_Text = feature("ReelActivation", -260, "REELS IN PLAY",
                                          "The level decides how many reels play: one, two or all three.");
    // There is a single page, so the dots and arrows for turning pages go.
    for (const Ref<Node>& dot : cabinet.Nav) dot->SetActive(false);
    cabinet.LeftBtn->GetNode().SetActive(false);
    cabinet.RightBtn->GetNode().SetActive(false);
}

void UIManager::Initialisation() {
    // The template binds its listeners first, so that the ones replaced below are there to be
    // removed; otherwise a click could run both the old action and the new.
    Row::UIManager::Initialisation();
    // The auto-spin button opens its panel, and the stop button beside it both starts and stops a run.
    for (const Ref<Button>& button : {hud.AutoSpin_Button, hud.AutoSpinStop_Button, hud.GameExit_Button})
        button->onClick.RemoveAll(this);
    Bind(*hud.AutoSpin_Button, [this] { panels.OnATClick(); });
    Bind(*hud.AutoSpinStop_Button, [this] { StoppingAutoSpin(); });
    Bind(*hud.GameExit_Button, [this] { TogglePopup(*QuitPopup, true); });
    // The notices' OK makes no click: it only takes the low-balance popup away, or leaves the game.
    RebindPopupButton(*LBPopup_Object, "Ok", [this] { PlainPopups::ClosePopup(*LBPopup_Object); }, false);
    RebindPopupButton(*DisconnectPopup_Object, "Ok", [this] { onLeave.Raise(); }, false);
    hud.AutoSpinStop_Button->GetNode().SetActive(true);
    // The button is in view from the start but takes no press until it is enabled elsewhere.
    hud.AutoSpinStop_Button->SetInteractable(false);
    ShowAutoFace(false);
    hud.totalBet_text->SetText("10.00");
}

void UIManager::StoppingAutoSpin() {
    if (isBetOpen) panels.OnBetClick();
    if (!slotManager->IsAutoSpin) return StartAutoSpin();
    // Disabled at once, so that a second press cannot ask for the stop again. The play sign comes
    // back in `StopAutoSpin`.
    hud.AutoSpinStop_Button->SetInteractable(false);
    slotManager->StopAutoSpin();
}

void UIManager::ShowAutoFace(bool running) {
    hud.AutoSpinStop_Button->icon->SetSprite(Assets::GetSprite(running ? "icon/square-filled" : "icon/play-filled"));
}

void UIManager::StartAutoSpin() {
    ShowAutoFace(true);
    controls.ToggleButtonGrp(false);
    slotManager->AutoSpin(SpinCount);
}

// Changes the display alone: the counter's holder is hidden and the play sign returns. Ending the
// run itself is the work of `slotManager`.
void UIManager::StopAutoSpin() {
    cabinet.AutoCounter_Text->GetNode().Parent()->SetActive(false);
    ShowAutoFace(false);
}

void UIManager::AddWinColor(int reel) {
    // A reel outside 0 to 2, or one without a plate, is passed over silently.
    if (reel < 0 || reel >= 3 || !Slots_image[reel]) return;
    Slots_image[reel]->SetColor(Win_Color);
}

void UIManager::resetWinColor() {
    for (int reel = 0; reel <= slotManager->SlotNumber && reel < 3; reel++)
        if (Slots_image[reel]) Slots_image[reel]->SetColor(Color::White);
}

void UIManager::ToggleWinPopup(bool isActive, double, int which) {
    if (!isActive) {
        WinPopup->SetActive(false);
        // Closing also goes through the template, so that its tiers close too. Showing does not,
        // and the tier asked for makes no difference.
        return Row::UIManager::ToggleWinPopup(false, 0, which);
    }
    // The popup is a child of this node and shows only while the parent is active.
    cabinet.NiceWinPopup->SetActive(true);
    StackWinPopups();
    WinPopup->SetActive(true);
}

void UIManager::GreenRespin(bool isActive) {
    // The message is written on the way in alone; switching off swaps the headings back and leaves
    // the text as it is.
    if (isActive) UpdateMessageText("Respin");
    DUVAHeading_object->SetActive(!isActive);
    RespinHeading_object->SetActive(isActive);
}

void UIManager::RedRespin(bool isActive) {
    // Started without being awaited, so the caller goes on while the sign blinks; `RedSpinLogic`
    // leaves 2 seconds for it.
    if (isActive) StartRoutine(RedRespinRoutine());
    else RedSpinSetup->SetActive(false);
}

Routine UIManager::RedRespinRoutine() {
    UpdateMessageText("Respin");
    // Even steps show the sign and odd ones hide it: on at 0, off at 0.5, on at 1, off at 1.5 and
    // on at 2 seconds. An odd number of steps is what leaves it lit, and the last needs no wait.
    for (int step = 0; step < 5; step++) {
        RedSpinSetup->SetActive(step % 2 == 0);
        if (step < 4) co_await Wait(0.5);
    }
}

} // namespace Platform::Games::SL_DUVA
