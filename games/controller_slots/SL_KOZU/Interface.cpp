/*
 * Builds the game's own panels in code and fills them with text: the bet popup, the paytable, the
 * jackpot plaques, the win popup, the free spin displays and the loading plate. The Build
 * functions make the nodes once, keep references to the parts that change and leave the popups
 * hidden. Later calls write into those parts or switch them on and off. Several nodes are found
 * again by name, so the names given here are also keys for the methods further down.
 */
#include "Interface.h"

#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/TextFormatter.h"
#include "kit/widgets/ButtonAnimator.h"
#include "kit/widgets/WithinWindow.h"

namespace Platform::Games::SL_KOZU {

// Also the most bets the popup can offer: PopulateBets hides buttons without a bet and gives no
// button to a seventh.
constexpr int betButtonCount = 6;
constexpr int symbolsOnPage = 10;
// How long the overlay stays when the player does not skip it.
constexpr float overlaySeconds = 1.5f;

// Makes the popup under the UI's holder and the button that opens it on the bar. The bet buttons
// get neither label nor action here; PopulateBets adds both once the bets are known.
BetPopup BetPopup::Build(UIManager& ui, Node& bar) {
    BetPopup popup;
    Node& node = ui.Holder().AddChild("BetPopup", {.size = {900, 560}});
    Picture(node, "Card", {.anchor = Anchor::Fill, .sprite = "card", .fit = Fit::Stretch});
    Title(node, "Heading", {.at = {0, 190}, .size = {700, 80}, .text = "TOTAL BET", .fontSize = 64});
    // Two rows of three. The division by 3 is done in whole numbers before the cast, which gives
    // the row: index 4 is column 1, row 1, and stands at x 0, y -60.
    for (int index = 0; index < betButtonCount; ++index) {
        Button& button = TextButton(node, fmt::format("Bet{}", index),
                                    {.at = {(float(index % 3) - 1) * 250, 60 - float(index / 3) * 120},
                                     .size = {220, 96},
                                     .color = Rgb(0x0f766e)});
        popup.betValueButtons.emplace_back(button);
        popup.betTexts.emplace_back(button.label);
    }
    popup.BetPopupClose =
        TextButton(node, "Close", {.at = {0, -200}, .size = {220, 76}, .text = "CLOSE", .color = Rgb(0x334155)});
    // The handlers hold the popup's node by reference, so the node has to live as long as the
    // buttons can be pressed.
    ui.SetButton(*popup.BetPopupClose, &ui, [&ui, &node] { ui.PlainPopups::ClosePopup(node); });
    node.SetActive(false);
    popup.betPopupObject = node;

    popup.betButton =
        RoundButton(bar, "Bet", {.at = {8, 0}, .size = {84, 84}, .icon = "coins", .color = Rgb(0x0f766e)});
    Node& pulse = popup.betButton->GetNode();
    Tweens::Scale(pulse, 1.1f, 1).SetLoops(Tween::endless, Loop::Yoyo);
    ui.SetButton(*popup.betButton, &ui, [&ui, &node] { ui.OpenPopup(node); });
    return popup;
}

// Labels each button with the bet times the number of lines, so a bet of 0.05 on 20 lines reads as
// a total of 1. The index, not this total, goes to choose. A shorter list of bets hides the
// buttons left over.
void BetPopup::PopulateBets(UIManager& ui, Owner owner, const std::vector<double>& bets, int totalLines,
                            std::function<void(int)> choose) const {
    for (int index = 0; index < std::ssize(betValueButtons); ++index) {
        Button& button = *betValueButtons[index];
        const bool offered = index < std::ssize(bets);
        button.GetNode().SetActive(offered);
        if (!offered) continue;
        betTexts[index]->SetText(FormatNumber(bets[index] * totalLines));
        // Copies the callback and the popup's reference, since the handler runs long after this
        // call and its parameters are gone. The bet is chosen first, then the popup closes.
        ui.SetButton(button, owner, [&ui, popup = betPopupObject, choose, index] {
            choose(index);
            ui.PlainPopups::ClosePopup(*popup);
        });
    }
}

// Lays out the page with empty value labels; PopulateSymbolsPayout writes them later. The labels
// are added in the order of the symbols' ids, so a label's place in SymbolsText is the id of its
// symbol.
Paytable::Paytable(UIManager& ui) : panel(InfoPanel::Build(ui, "Paytable")) {
    // One page, no turning: the symbols' pays in two rows of five over the feature cards, all within the page.
    Node& page = panel.AddPage("STORM PAYS");
    for (int id = 0; id < symbolsOnPage; ++id) {
        // Column from the remainder, row from the whole division: id 7 is column 2 of row 1, which
        // puts it at x 0, y 150.
        const Vec2 at(float(id % 5 - 2) * 290, 300 - float(id / 5) * 150);
        Node& room =
            PayCard(page, fmt::format("Symbol{}", id), {.at = at, .size = {282, 140}}, {fmt::format("symbol/{}", id)});
        SymbolsText.emplace_back(Text(room, "Value", {.size = room.Size(), .fontSize = 24, .align = Align::Left}));
    }
    // A wider card for a symbol that is described in words. Its text wraps, unlike the pays above,
    // because a description's length is not known here.
    const auto card = [&](std::string name, int id, Vec2 at, float width) {
        Node& room = PayCard(page, std::move(name), {.at = at, .size = {width, 130}}, {fmt::format("symbol/{}", id)});
        return Ref(Text(room, "Value", {.size = room.Size(), .fontSize = 24, .align = Align::Left, .wrap = true}));
    };
    // These four places must keep the order of the id list in PopulateSymbolsPayout, or a card
    // would show another symbol's description.
    FreeSpinsText[0] = card("Coins", CoinId, {-362, 5}, 716);
    FreeSpinsText[1] = card("Fennick", FennickId, {362, 5}, 716);
    FreeSpinsText[2] = card("Corvin", CorvinId, {-362, -135}, 716);
    FreeSpinsText[3] = card("Maeve", MaeveId, {362, -135}, 716);
    Wild_Text = card("Wild", WildId, {0, -275}, 900);
    ui.SetPaytable(*panel.node, *panel.close);
}

// Rewrites every text of the page from the table and the line bet, so it can be called again after
// either changes. A symbol missing from the table gets an empty text instead of keeping an old
// one.
void Paytable::PopulateSymbolsPayout(const UiData& table, double currentBetPerLine) const {
    const std::vector<Symbol>& symbols = table.paylines.symbols;
    for (int index = 0; index < std::ssize(SymbolsText); ++index) {
        SymbolsText[index]->SetText(
            index < std::ssize(symbols)
                ? TextFormatter::FormatPaysByCount(symbols[index].multiplier, currentBetPerLine, "{}x - {} \n")
                : "");
    }
    // The list of symbols is indexed by id, and an id past its end gives an empty description
    // rather than a read beyond the list.
    const auto description = [&symbols](int id) {
        return id < std::ssize(symbols) ? symbols[id].description : std::string();
    };
    for (int entry = 0; const int id : {CoinId, FennickId, CorvinId, MaeveId})
        FreeSpinsText[entry++]->SetText(description(id));
    Wild_Text->SetText(description(WildId));
}

// Places two plaques on each side of the board, mirrored about the middle. Each is 250 wide and
// the centres of a pair lie 270 apart, which leaves a gap of 20. The values stay blank until
// SetMajorMiniText.
Jackpots Jackpots::Build(Node& board) {
    Jackpots jackpots;
    // Between the frame's top and the stage's, beside the title and under the settings' button, so that they stand
    // clear of all three in every window.
    Node& row = board.AddChild("Jackpots", {.at = {0, 398}});
    const auto plaque = [&](std::string name, std::string caption, float x, Color color) {
        Node& plate = Panel(row, name, {.at = {x, 0}, .size = {250, 56}, .style = PlateShape(24)});
        Text(plate, "Caption",
             {.at = {-60, 0}, .size = {110, 50}, .text = std::move(caption), .fontSize = 28, .color = color});
        return Ref(Title(plate, "Value", {.at = {55, 0}, .size = {120, 56}, .fontSize = 40}));
    };
    jackpots.Minitxt = plaque("Mini", "MINI", -795, Rgb(0x86efac));
    jackpots.Majortxt = plaque("Major", "MAJOR", -525, Rgb(0x7dd3fc));
    jackpots.Megatxt = plaque("Mega", "MEGA", 525, Rgb(0xf0abfc));
    jackpots.Grandtxt = plaque("Grand", "GRAND", 795, Rgb(0xfde047));
    return jackpots;
}

// Writes the multipliers as they come, with no bet worked in, so the plaques read the same at
// every bet.
void Jackpots::SetMajorMiniText(const Features& features) const {
    Majortxt->SetText(std::to_string(features.majorMultiplier));
    Minitxt->SetText(std::to_string(features.miniMultiplier));
    Megatxt->SetText(std::to_string(features.megaMultiplier));
    Grandtxt->SetText(std::to_string(features.grandMultiplier));
}

// The popup component sits on the very node that it shows and hides. Opening and closing go
// through turn, while the skip area gets its action from the game manager.
WinPopup& WinPopup::Build(Node& layer, UIManager& ui) {
    Node& node = layer.AddChild("WinPopup", {.anchor = Anchor::Fill});
    WinPopup& popup = node.Add<WinPopup>();
    popup.WinPopup_Object = node;
    popup.turn = node.Add<PopupOnLayer>(ui, node);
    Panel(node, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x020617, 0.6f)});
    CelebrationRays(
        node,
        {.at = {0, 80}, .size = 1100, .color = Rgb(0xfacc15, 0.5f), .degreesPerSecond = 0, .blend = Blend::Additive});
    popup.specialWinTitle = Picture(node, "Title", {.at = {0, 120}, .size = {800, 400}, .sprite = "title-big"});
    popup.specialWinObject = popup.specialWinTitle->GetNode();
    popup.Win_Text = Title(node, "Amount", {.at = {0, -170}, .size = {1000, 150}, .text = "0", .fontSize = 124});
    popup.CancelWinAnim = ButtonArea(node, "Skip");
    node.SetActive(false);
    return popup;
}

// Tiers 1 to 4 pick the title at tier minus one, so 3 gives "title-mega" and 4 the thunder title.
// Tier 0 hides the title, and the range check keeps any other number from reading outside the
// array.
void WinPopup::EnableWinPopUp(int tier) {
    turn->Open();
    specialWinObject->SetActive(tier > 0);
    static constexpr std::array titles{"title-big", "title-huge", "title-mega", "title-thunder"};
    if (tier >= 1 && tier <= 4) specialWinTitle->SetSprite(titles[tier - 1]);
}

// Counts up for 2 seconds, holds the sum for 3 and then closes by itself. The game manager keeps
// the handle and stops the routine sooner, in which case the lines after the stop do not run and
// the caller closes the popup.
Routine WinPopup::WinTextAnim(double amount) {
    co_await Tweens::Number(this, 0, amount, 2, [this](double value) { Win_Text->SetText(FormatFixed(value, 3)); });
    // Writes the exact sum, so that the standing text does not depend on the last step of the
    // count.
    Win_Text->SetText(FormatFixed(amount, 3));
    co_await Wait(3);
    Close();
    co_await NextFrame();
}

// Callers use this without asking whether the popup is open, even just before opening it, so it
// must stay harmless when repeated. The amount goes back to 0 so that the next win does not open
// on the old sum.
void WinPopup::Close() {
    turn->CloseInItsTurn();
    specialWinObject->SetActive(false);
    Win_Text->SetText("0");
}

// Builds three displays in three places: the popup with the count under the UI's holder, the
// overlay on the given layer and the panel in the middle of the HUD. All start hidden, and the
// component on the layer keeps the references to them.
FreeSpinUi& FreeSpinUi::Build(Node& layer, UIManager& ui, AudioController& audio, const Hud& hud) {
    FreeSpinUi& free = layer.Add<FreeSpinUi>(ui, audio);
    Node& popup = ui.Holder().AddChild("FreeSpinPopup", {.size = {820, 520}});
    Picture(popup, "Card", {.anchor = Anchor::Fill, .sprite = "card", .fit = Fit::Stretch});
    // A mode's own light, inside the frame.
    for (const auto& [name, sprite] : {std::pair{"Corvin", "bg-corvin"}, std::pair{"Fennick", "bg-fennick"},
                                       std::pair{"Maeve", "bg-maeve"}, std::pair{"Thunder", "bg-thunder"}})
        Picture(popup, name, {.size = {740, 440}, .sprite = sprite, .fit = Fit::Stretch}).GetNode().SetActive(false);
    free.freeSpinHeading =
        Title(popup, "Heading", {.at = {0, 140}, .size = {700, 110}, .text = "FREE SPINS", .fontSize = 92});
    free.FreeSpinCount = Title(popup, "Count", {.at = {0, -70}, .size = {500, 220}, .text = "0", .fontSize = 200});
    popup.SetActive(false);
    free.FreeSPinPopUpObject = popup;

    Node& overlay = layer.AddChild("FreeSpinOverlay", {.anchor = Anchor::Fill});
    Panel(overlay, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x020617, 0.72f)});
    CelebrationRays(overlay,
                    {.size = 1300, .color = Rgb(0x22d3ee, 0.45f), .degreesPerSecond = 0, .blend = Blend::Additive});
    free.overlayWords = Picture(overlay, "Words", {.at = {0, 40}, .size = {900, 450}, .sprite = "overlay-art"});
    free.OverLaySkipButton =
        TextButton(overlay, "Skip", {.at = {0, -330}, .size = {220, 80}, .text = "SKIP", .color = Rgb(0x0f766e)});
    free.OverLaySkipButton->onClick.Add(&free, [&free] { free.CloseFreeSpinPopupOverlay(); });
    overlay.SetActive(false);
    free.FreeSpinPopupOverlayObject = overlay;

    Node& panel = Panel(*hud.centre, "FreeSpinPanel", {.at = {-140, 0}, .size = {380, 110}, .style = PlateShape(26)});
    free.freeSpinInfo =
        Readout(panel, "Left", {.at = {-95, 0}, .size = {170, 100}, .caption = "FREE SPINS", .text = "0"});
    // The readout's caption is looked up by node name, since CountsThunderAward changes it later.
    // The name "Left" has to match the one given to the readout just above.
    free.freeSpinInfoCaption = panel["Left"]["Caption"].Require<Label>();
    free.freeSpinWinnings =
        Readout(panel, "Won", {.at = {95, 0}, .size = {190, 100}, .caption = "WON", .text = "0.000"});
    panel.SetActive(false);
    free.freeSpinPanel = panel;
    return free;
}

// Opens the popup with the count and switches on the named mode's light. An empty name leaves all
// lights as they are.
void FreeSpinUi::FreeSpinPopup(int count, std::string_view background) {
    FreeSpinCount->SetText(std::to_string(count));
    ui->OpenPopup(*FreeSPinPopUpObject);
    if (!background.empty()) (*FreeSPinPopUpObject)[background].SetActive(true);
}

// Needs the same background name as the opening call: the lights are switched one by one, and one
// left on would still shine behind the next mode's count.
void FreeSpinUi::CloseFreeSpinPopup(std::string_view background) {
    ui->CloseInItsTurn(*FreeSPinPopUpObject);
    FreeSpinCount->SetText("0");
    if (!background.empty()) (*FreeSPinPopUpObject)[background].SetActive(false);
}

// The overlay ends by the skip button or by the timer, whichever comes first, and both go through
// CloseFreeSpinPopupOverlay. overlayOpen tells whether it is still up.
void FreeSpinUi::OpenFreeSpinPopupOverlay() {
    FreeSpinPopupOverlayObject->SetActive(true);
    overlayOpen = true;
    audio->Play("bytheorder");
    overlayClose = After(this, overlaySeconds, [this] { CloseFreeSpinPopupOverlay(); });
}

void FreeSpinUi::CloseFreeSpinPopupOverlay() {
    FreeSpinPopupOverlayObject->SetActive(false);
    overlayOpen = false;
}

// A negative number means "leave this one as it is". So (-1, 0) clears the winnings and keeps the
// count, while (8, -1) writes 8 and keeps the winnings. Zero is a real value and is written, the
// winnings as 0.000.
void FreeSpinUi::UpdateFreeSpinInfo(int count, double winnings) const {
    if (count >= 0) freeSpinInfo->SetText(std::to_string(count));
    if (winnings >= 0) freeSpinWinnings->SetText(FormatFixed(winnings, 3));
}

// The count in the panel means spins awarded when thunder spins are won, and the caption says so.
// Passing false brings back the usual words, which nothing else here does.
void FreeSpinUi::CountsThunderAward(bool award) const {
    freeSpinInfoCaption->SetText(award ? "AWARDED" : "FREE SPINS");
}

void FreeSpinUi::NamesThunderSpins(bool thunder) const {
    freeSpinHeading->SetText(thunder ? "THUNDER SPINS" : "FREE SPINS");
    overlayWords->SetSprite(thunder ? "overlay-thunder" : "overlay-art");
}

// The panel and the game buttons take turns: showing one hides the other. Hiding the panel also
// sets both numbers to zero, so the next run does not open with the last one's figures.
void FreeSpinUi::ToggleFreeSpinPanel(bool shown) {
    freeSpinPanel->SetActive(shown);
    for (const Ref<Node>& node : gameButtonPanel) node->SetActive(!shown);
    if (!shown) UpdateFreeSpinInfo(0, 0);
}

// With a duration of 0 the button takes its pressed size, nine tenths, without a transition.
void ButtonAnimation(Button& selfButton) {
    selfButton.GetNode().Add<ButtonAnimator>(PressScaling{.pressed = 0.9f, .duration = 0});
}

// The component sits on the plate itself, so Hide takes the plate and its text away together.
LoadingText& LoadingText::Build(Node& layer) {
    Node& plate = Panel(layer, "Loading", {.at = {0, 40}, .size = {420, 110}, .style = PlateShape(30)});
    LoadingText& loading = plate.Add<LoadingText>();
    Title(plate, "Text", {.size = {280, 90}, .text = "Loading...", .fontSize = 56, .align = Align::Left});
    return loading;
}

void LoadingText::Hide() { GetNode().SetActive(false); }

} // namespace Platform::Games::SL_KOZU
