/*
 * Builds and drives what the player sees besides the reels: the win popup, the paytable and the
 * on-board texts. WinPopup::WinPopupRoutine runs the popup through three clips, appear, loop and
 * close, and two flags shared with the skip button decide when the loop may be cut short. Paytable
 * creates its labels once in the constructor, and PopulateSymbolsPayout rewrites them from the
 * multipliers and the bet it is given, so it has to run again when either changes. Messages holds
 * references to labels and nodes and switches them on or off, which is why its methods can be
 * const.
 */
#include "Interface.h"

#include "kit/slot_controller/Hud.h"
#include "kit/slot_controller/TextFormatter.h"

namespace Platform::Games::SL_YOTR {

constexpr float winTextHold = 1.8f;
constexpr int symbolsOnPage = 11;

// The popup starts inactive, and IsShowing reads that active flag. Each rig sits in a "Rig" node
// under a named holder, so the routine switches a whole rig through the controller's parent.
WinPopup& WinPopup::Build(Node& layer, UIManager& ui) {
    Node& node = layer.AddChild("WinPopup", {.anchor = Anchor::Fill});
    WinPopup& popup = node.Add<WinPopup>(ui);
    popup.WinPopup_Object = node;
    popup.turn = node.Add<PopupOnLayer>(ui, node);
    Panel(node, "Shade", {.anchor = Anchor::Fill, .fill = Rgb(0x090104, 0.55f)});
    const auto rig = [&](std::string name, std::string_view asset) {
        Node& holder = node.AddChild(std::move(name)).AddChild("Rig");
        SkeletalAnimController& controller = holder.Add<SkeletalAnimController>(holder.Add<RigGraphic>());
        controller.SetBoneData(Assets::GetRig(asset), "appear");
        return Ref(controller);
    };
    popup.NormalWin = rig("Normal", "win-normal");
    popup.BigWin = rig("Big", "win-big");
    popup.Win_Text = Title(node, "Amount", {.at = {0, -270}, .size = {900, 150}, .text = "0", .fontSize = 120});
    popup.cancelWinButton = ButtonArea(node, "Skip");
    // A press counts only while the loop clip runs, since RequestSkipWin copies winLoopStarted
    // into the request.
    popup.cancelWinButton->onClick.Add(&popup, [&popup] { popup.RequestSkipWin(); });
    node.SetActive(false);
    return popup;
}

// Plays one win from start to end, and returns only after the popup has been told to close, so a
// caller can await it before going on. The label and both rigs are reused, so whatever an earlier
// show left behind is set again before the popup opens.
Routine WinPopup::WinPopupRoutine(bool isBigWin, double amount) {
    const Ref<SkeletalAnimController> shown = isBigWin ? BigWin : NormalWin;
    NormalWin->GetNode().Parent()->SetActive(!isBigWin);
    BigWin->GetNode().Parent()->SetActive(isBigWin);
    // Both flags are cleared, or a skip from the last win would end this loop at once.
    skipWinRequested = winLoopStarted = false;
    Node& text = Win_Text->GetNode();
    text.SetActive(false);
    // Under the title's last line, clear of its letters, and still over the reels.
    text.SetPosition({0, isBigWin ? -280.0f : -270.0f});
    text.SetScale(1);
    turn->Open();

    shown->SetBoneData(Assets::GetRig(isBigWin ? "win-big" : "win-normal"), "appear");
    shown->Restart(false);
    // The amount comes in half a second before the clip ends: a clip of 2 s gives a wait of 1.5 s.
    // A clip shorter than half a second gives no wait rather than a negative one.
    co_await Wait(std::max(0.0f, shown->GetAnimationDuration() - 0.5f));

    text.SetActive(true);
    co_await Tweens::Number(this, 0, amount, 0.8f, [this](double value) { Win_Text->SetText(FormatFixed(value, 3)); });
    // Sets the final text from the amount itself, whatever value the count showed last; 12.5 reads
    // "12.500".
    Win_Text->SetText(FormatFixed(amount, 3));
    shown->SetBoneData(Assets::GetRig(isBigWin ? "win-big" : "win-normal"), "loop");
    shown->Restart(true);
    // Set only after the count has finished, so presses during the appearance or the count are
    // dropped, not remembered.
    winLoopStarted = true;
    co_await WaitUntil([this] { return skipWinRequested; }, winTextHold);

    // From here a press stores false again, so the closing clip can't be skipped.
    winLoopStarted = false;
    shown->SetBoneData(Assets::GetRig(isBigWin ? "win-big" : "win-normal"), "close");
    shown->Restart(false);
    const float closing = shown->GetAnimationDuration();
    co_await Wait(closing);
    Tweens::MoveY(text, -411, 0.35f);
    Tweens::Scale(text, 0.0f, 0.4f);
    // At least 0.4 s, the length of the shrinking tween, so a short closing clip doesn't cut the
    // text's exit off.
    co_await Wait(std::max(0.4f, closing));
    // The tweens are stopped before the scale is put back, as one still running could overwrite
    // it.
    Tweens::Kill(text);
    text.SetScale(1);
    Win_Text->SetText("0");
    // Whatever popup shows now goes: this one, or one opened over it.
    turn->CloseInItsTurn();
}

Paytable::Paytable(UIManager& ui) : panel(InfoPanel::Build(ui, "Paytable")) {
    Node& symbols = panel.AddPage("NIGHT'S PAY");
    for (int id = 0; id < symbolsOnPage; ++id) {
        // Four cards to a row, centred on the page: id 5 is column 1 of row 1, at x = (1 - 1.5) *
        // 360 = -180 and y = 270 - 200 = 70.
        const Vec2 at(float(id % 4 - 1.5f) * 360, 270 - float(id / 4) * 200);
        Node& room = PayCard(symbols, fmt::format("Symbol{}", id), {.at = at, .size = {346, 186}},
                             {fmt::format("symbol/{}", id)});
        // The labels are added in order of id, because PopulateSymbolsPayout uses the same index
        // for the label and for the symbol in the table.
        SymbolsText.emplace_back(Text(room, "Value", {.size = {150, 170}, .fontSize = 26, .align = Align::Left}));
    }
    Node& specials = panel.AddPage("WILD AND BATS");
    Node& wild = PayCard(specials, "Wild", {.at = {-370, 230}, .size = {680, 220}}, {fmt::format("symbol/{}", WildId)});
    Wild_Text = Text(wild, "Value", {.size = {420, 200}, .fontSize = 32, .align = Align::Left});
    Node& bats = PayCard(specials, "Bats", {.at = {370, 230}, .size = {680, 220}}, {fmt::format("symbol/{}", BatId)});
    Bat_Text = Text(bats, "Value", {.size = {420, 200}, .fontSize = 32, .align = Align::Left});
    RuleCard(specials, -25, "symbol/11", "The wild",
             "The wild stands in for every paying symbol on a line, and pays by itself from three in a row.");
    RuleCard(specials, -250, "symbol/13", "Bats",
             "Bats pay anywhere on the reels from three, and fly out of the reels whenever two or more show.");
    Node& night = panel.AddPage("THE LONG NIGHT");
    RuleCard(night, 230, "symbol/12", "Vampire and human",
             "A vampire on the second reel and a human on the fourth win 8 free spins. Each pair keeps its place "
             "for the whole series and turns the cell beside it into a wild with a splash of blood.");
    RuleCard(night, 20, "symbol/14", "More of the night",
             "A second vampire and human during free spins add 5 more. Free spins are played at the bet that won "
             "them, and auto spin goes on once they are over.");
    RuleCard(night, -190, "coin-head", "Double or nothing",
             "After a win, DOUBLE lets you call a coin. Stake it all, or half of it up to three losses; collect "
             "whenever you like. A malfunction voids all pays and plays.");
    panel.AddIndicators();
    panel.AddArrows(ui);
    ui.SetPaytable(*panel.node, *panel.close);
}

void Paytable::PopulateSymbolsPayout(const UiData& table, const InitFeatures& features, double currentBet) const {
    const std::vector<Symbol>& symbols = table.paylines.symbols;
    // Goes by the labels, not the table: a symbol that the table lacks gets an empty text, and
    // symbols past the last label are passed over here. Multipliers 10, 5 and 2 at a bet of 2 give
    // 20 for 6x, 10 for 5x and 4 for 4x.
    for (int index = 0; index < std::ssize(SymbolsText); ++index) {
        std::string pays;
        // This paytable counts its lines down from six: the first entry reads "6x".
        if (index < std::ssize(symbols))
            for (int place = 0; place < std::ssize(symbols[index].multiplier); ++place)
                pays +=
                    fmt::format("{}x {} \n", 6 - place, FormatNumber(symbols[index].multiplier[place] * currentBet));
        SymbolsText[index]->SetText(pays);
    }
    std::string wild;
    // Unlike the symbols' lists, this one counts up: its first entry is for three in a row.
    for (int place = 0; place < std::ssize(features.wildMultiplier); ++place)
        wild += fmt::format("{}x - {} \n", place + 3, FormatNumber(features.wildMultiplier[place] * currentBet));
    Wild_Text->SetText(wild);
    std::string counts, pays;
    // The last entry stands for one bat and the first for as many as there are entries. With 50,
    // 20, 10, 0, 0 the labels are X5, X4 and X3; the zeros are skipped, but still count towards
    // the numbering.
    const int total = int(features.batsMultiplier.size());
    for (int place = 0; place < total; ++place) {
        if (features.batsMultiplier[place] == 0) continue;
        counts += fmt::format("X{}\t", total - place);
        pays += fmt::format("{}\t", FormatNumber(features.batsMultiplier[place] * currentBet));
    }
    // Counts and pays were built in step, one tab after each, so each pay falls in the column of
    // its count.
    Bat_Text->SetText(counts + "\n" + pays);
}

Messages Messages::Build(Node& board, Node& popups) {
    Messages messages;
    messages.gameStateText = Title(board, "GameState", {.at = {0, -398}, .size = {1100, 56}, .fontSize = 40});
    // One plate per row, 212 apart: y is 150, -62 and -274 from the top row down. The plate is the
    // label's parent, which SetActiveWinLineText relies on to show or hide it.
    for (int row = 0; row < 3; ++row) {
        Node& plate = Panel(board, fmt::format("LineWin{}", row),
                            {.at = {0, 10 + (1 - float(row)) * 212 - 72}, .size = {210, 58}, .style = PlateShape(26)});
        messages.winLineText[row] = Title(plate, "Value", {.size = {190, 50}, .fontSize = 36});
        plate.SetActive(false);
    }
    Node& popup = popups.AddChild("FreeSpinPopup", {.size = {820, 520}});
    Picture(popup, "Card", {.anchor = Anchor::Fill, .sprite = "card", .fit = Fit::Stretch});
    Title(popup, "Heading", {.at = {0, 130}, .size = {700, 110}, .text = "FREE SPINS", .fontSize = 92});
    messages.FreeSpinCount = Title(popup, "Count", {.at = {0, -70}, .size = {500, 220}, .text = "0", .fontSize = 200});
    popup.SetActive(false);
    messages.FreeSPinPopUpObject = popup;
    return messages;
}

// At most one plate shows at a time. A row outside 0 to 2 matches none and so hides all three.
void Messages::SetActiveWinLineText(int row, double amount) const {
    for (int index = 0; index < 3; ++index) {
        Node& plate = *winLineText[index]->GetNode().Parent();
        plate.SetActive(index == row);
        if (index == row) winLineText[index]->SetText(FormatFixed(amount, 3));
    }
}

void Messages::FreeSpinPopup(UIManager& ui, int amount) const {
    FreeSpinCount->SetText(std::to_string(amount));
    ui.OpenPopup(*FreeSPinPopUpObject);
}

void Messages::CloseFreeSpinPopup(UIManager& ui) const {
    ui.CloseInItsTurn(*FreeSPinPopUpObject);
    FreeSpinCount->SetText("0");
}

} // namespace Platform::Games::SL_YOTR
