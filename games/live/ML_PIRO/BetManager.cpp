/*
 * Lays out the bet board with its control buttons and keeps the chips on it in line with the
 * answers to the player's bets. A click only sends a request; chips, balance and total change when
 * the matching answer handler runs. The round handlers open and close betting and remember whether
 * the player has ever had a stake at a round's close or end, which decides if Repeat is offered.
 * Two control panels share one place, and sliding one in hides the other.
 */
#include "BetManager.h"
#include "Hud.h"
#include "Settlement.h"
#include "SocketIOManager.h"
#include "kit/live_room/ChipSplit.h"

namespace Platform::Games::ML_PIRO {

constexpr float spawnYOffset = 80, chipDropDuration = 0.22f, panelSlide = 200;

BetManager::BetManager(Node& page, Table& parts) : table(parts) {
    BuildBoard(page);
    BuildPanels(page);
}

void BetManager::BuildBoard(Node& page) {
    const Shape cloth{.radius = 30,
                      .fill = Gradient::Radial(Rgb(0x4b1d80), Rgb(0x220c3e)),
                      .borderWidth = 5,
                      .border = Gradient::Vertical(Rgb(0xfff3b0), Rgb(0xb56f12)),
                      .shadow = {Rgb(0, 0.7f), 30, {0, -8}}};
    Node& board = Panel(page, "Board", {.at = {410, -10}, .size = {1030, 574}, .style = cloth});
    // Braces evaluate their items from left to right, so the layers are added in this order: the
    // spots under the dimming panel, and the lights, chips and marks after it.
    const BoardLayers layers{
        Group(board, "Spots"),
        Panel(board, "CardBlackBg", {.size = {1020, 564}, .fill = Rgb(0x08020f, 0.55f), .radius = 26}),
        Group(board, "Lights"), Group(board, "Chips"), Group(board, "Marks")};
    CardBlackBg = layers.dimming;
    CardBlackBg->Add<CanvasGroup>();
    for (int row = 0; row <= 3; ++row) {
        for (int column = 0; column <= 4; ++column) {
            // Cells are 200 by 136 apart and centred on the board. Row 0 holds the suits and
            // column 0 the ranks, so row 2, column 3 lies at (200, -68) and takes Ranks[1] with
            // Suits[2].
            const Vec2 at = (SpotSize + Vec2(8)) * Vec2(float(column) - 2, 1.5f - float(row));
            if (row == 0 && column == 0) corner = Group(board, "Corner", {.at = at, .size = SpotSize});
            else spots.emplace_back(layers, row ? Ranks[row - 1] : "", column ? Suits[column - 1] : "", at);
        }
    }
    // Waits until all spots exist, since each handler keeps a reference to its spot and a growing
    // container may move its elements.
    for (BetButton& spot : spots) spot.slotButton->onClick.Add(this, [this, &spot] { PlaceBet(spot); });
}

void BetManager::BuildPanels(Node& page) {
    Node& place = page.AddChild("Controls", {.at = {270, -420}});
    BetButtonPanel = Group(place, "BetButtonPanel", {.size = {660, 100}});
    RepeatBetPanel = Group(place, "RepeatBetPanel", {.size = {660, 100}});
    const auto control = [this](Node& panel, const char* name, float x, const char* icon, Color color,
                                void (SocketIOManager::*send)()) -> Button& {
        Button& button = TextButton(
            panel, name, {.at = {x, 0}, .size = {212, 92}, .text = name, .icon = icon, .color = color, .fontSize = 30});
        // The socket manager is looked up at the click, not while the panels are built.
        button.onClick.Add(this, [this, send] { (table.socketManager.Get()->*send)(); });
        return button;
    };
    UndoButton = control(*BetButtonPanel, "Undo", -224, "undo-2", Rgb(0x6d3bc4), &SocketIOManager::SendUndo);
    CancelButton = control(*BetButtonPanel, "Cancel", 0, "x", Rgb(0xc4283c), &SocketIOManager::SendCancle);
    DoubleButton = control(*BetButtonPanel, "Double", 224, "chevrons-up", Green, &SocketIOManager::SendDouble);
    RepeatBetButton = control(*RepeatBetPanel, "Repeat", 0, "repeat", Green, &SocketIOManager::SendRepeat);
    // Blocks a second Repeat. SetControlsInteractable(true), which runs when a panel's slide
    // completes, enables the button again.
    RepeatBetButton->onClick.Add(this, [this] { RepeatBetButton->SetInteractable(false); });
    BetButtonPanel->SetActive(false);
    RepeatBetPanel->SetActive(false);
}

BetButton* BetManager::Find(const std::string& betOption) {
    const auto spot = std::ranges::find(spots, betOption, &BetButton::betOption);
    return spot == spots.end() ? nullptr : &*spot;
}

std::vector<const BetButton*> BetManager::SpotsByGroup() const {
    std::vector<const BetButton*> ordered;
    for (const char* group : {"main_bets", "side_bets", "op_bets"}) {
        for (const BetButton& spot : spots) {
            if (spot.betType == group) ordered.push_back(&spot);
        }
    }
    return ordered;
}

void BetManager::PlaceBet(const BetButton& spot) {
    if (isBettingOpen) table.socketManager->BetPlaced(selectedChipIndex, spot.betType, spot.betOption);
    else Log::Warning("BetManager: Betting is closed");
}

void BetManager::SetTotalBet(double totalBet) {
    currentTotalBet = totalBet;
    table.hud->totalBetLabel->SetText(totalBet > 0 ? FormatAmount(totalBet) : "0");
}

void BetManager::ShowStake(double balance, double totalBet) {
    // The board writes the balance compactly, as it writes the stakes: 12500 reads 12.5K. The init, a pushed balance
    // and the cash-out write it in full.
    table.hud->Balance_Text->SetText(FormatAmount(balance));
    SetTotalBet(totalBet);
}

void BetManager::OnBetPlaced(const Payload& answer) {
    table.audioManager->Play("ChipSound");
    ShowStake(answer.balance, answer.totalBet);
    SpawnChipsForAmount(answer.bet.betOption, answer.bet.amount);
    // A panel that is already in place stays there for further bets: sliding it in again would
    // throw it back to the left and lock its buttons meanwhile.
    if (!BetButtonPanel->IsActiveSelf() || Tweens::IsTweening(RepeatBetPanel)) SlideInFromLeft(*BetButtonPanel);
}

void BetManager::OnUndoDone(const Payload& answer) {
    ShowStake(answer.balance, answer.totalBet);
    RemoveChipsByAmount(answer.bet.betOption, answer.bet.amount);
    if (answer.totalBet != 0) return;
    SlideOutToLeft(*BetButtonPanel);
    if (hasPlacedBet && isBettingOpen) SlideInFromLeft(*RepeatBetPanel);
}

void BetManager::OnRepeatDone(const Payload& answer) {
    // The old chips go first, because SpawnChipsForAmount adds to a spot's total instead of
    // replacing it.
    ClearAllChips();
    ShowStake(answer.balance, answer.totalBet);
    SlideInFromLeft(*BetButtonPanel);
    for (const Bet& bet : answer.bets) SpawnChipsForAmount(bet.betOption, bet.amount);
}

void BetManager::OnDoubleDone(const Payload& answer) {
    ShowStake(answer.balance, answer.totalBet);
    // Only the increase is put on: a spot with 50 and a delta of 50 ends at 100.
    for (const Bet& bet : answer.bets) SpawnChipsForAmount(bet.betOption, bet.delta);
}

void BetManager::OnCancelDone(double balance) {
    ShowStake(balance, 0);
    table.settlement->CancelFlyOutAnimation();
    if (hasPlacedBet) SlideInFromLeft(*RepeatBetPanel);
    SlideOutToLeft(*BetButtonPanel);
}

void BetManager::OnRoundStart() {
    isBettingOpen = true;
    SetTotalBet(0);
    Log::Info("Has placed bet : {}", hasPlacedBet ? "True" : "False");
    if (hasPlacedBet) SlideInFromLeft(*RepeatBetPanel);
}

void BetManager::OnBettingClose() {
    isBettingOpen = false;
    // Once set, the flag survives rounds without a bet; OnHome clears it.
    hasPlacedBet |= currentTotalBet > 0;
    SlideOutToLeft(*BetButtonPanel);
    SlideOutToLeft(*RepeatBetPanel);
}

void BetManager::OnRoundEnd() {
    isBettingOpen = false;
    // Has to read the total before it is zeroed below. Repeating the test here also counts a round
    // that ends without OnBettingClose.
    hasPlacedBet |= currentTotalBet > 0;
    ClearAllChips();
    SetTotalBet(0);
}

void BetManager::OnHome() {
    OnRoundEnd();
    // Must follow OnRoundEnd, which can set the flag again.
    hasPlacedBet = false;
}

void BetManager::ToggleCardBlackBg(bool show) {
    Tweens::Kill(CardBlackBg);
    CardBlackBg->Require<CanvasGroup>().alpha = show ? 0 : 1;
    if (show) CardBlackBg->SetActive(true);
    // The panel is switched on before it fades in, but off only once it has faded out.
    Tweens::Fade(*CardBlackBg, show ? 1 : 0, 0.7f)
        .SetEase(show ? Ease::InOutSine : Ease::OutSine)
        .OnComplete([this, show] { CardBlackBg->SetActive(show); });
}

Node& BetManager::NewChip(Node& parent, double value) const {
    // The pictures are matched to the denominations by index, so if the counts differ every chip
    // gets the first picture. At least one picture must be loaded.
    const bool hasPictures = chipSprites.size() == chipDenominations.size();
    const int picture = hasPictures ? Live::findChipindex(value, chipDenominations) : 0;
    return ChipNode(parent, "Chip", chipSprites.at(picture), FormatAmount(value), 58);
}

// Does nothing for an unknown option or an amount of zero or less. The chips fall 0.08 seconds
// apart, so the third starts after 0.16, while the list and the total are updated at once without
// waiting for them.
void BetManager::SpawnChipsForAmount(const std::string& betOption, double amount) {
    BetButton* spot = Find(betOption);
    if (!spot || amount <= 0) return;
    float delay = 0;
    for (const double value : Live::BreakAmountIntoChips(amount, chipDenominations)) {
        Node& chip = NewChip(*spot->chipParent, value);
        const float x = Random::Range(-landingScatterRadius, landingScatterRadius);
        chip.SetPosition({x, spawnYOffset});
        Tweens::Scale(chip, 1.f, 0.15f).SetEase(Ease::OutBack).SetDelay(delay);
        Tweens::Move(chip, {x, 0}, chipDropDuration).SetEase(Ease::InQuad).SetDelay(delay).OnComplete([&chip] {
            Tweens::PunchScale(chip, Vec2(0.15f, -0.15f), 0.18f, 4, 0.4f);
        });
        spot->chips.push_back({chip, value});
        delay += 0.08f;
    }
    spot->SetTotal(spot->total + amount);
}

// Takes chips off from the last one placed until the amount is covered. With chips of 10 and 50 on
// the spot, taking back 20 removes the 50, puts 30 back on and leaves a stake of 40.
void BetManager::RemoveChipsByAmount(const std::string& betOption, double amount) {
    BetButton* spot = Find(betOption);
    if (!spot || amount <= 0) return;
    double left = amount;
    for (; left > 0.001 && !spot->chips.empty(); spot->chips.pop_back()) {
        left -= spot->chips.back().value;
        ShrinkAway(spot->chips.back().node, 0.15f);
    }
    // Worked out before any change goes back on, because SpawnChipsForAmount raises the total: in
    // that example to 90, which the last line sets to 40.
    const double stake = spot->total - amount;
    // The chips taken off came to more than was taken back (a bet under them was): the change goes back on, so
    // that the chips on the spot still add up to its stake.
    if (left < -0.001) SpawnChipsForAmount(betOption, -left);
    spot->SetTotal(stake);
}

void BetManager::ClearAllChips() {
    for (BetButton& spot : spots) {
        for (const Ref<Node>& chip : spot.TakeChips()) chip->Destroy();
    }
}

void BetManager::SetControlsInteractable(bool on) {
    for (const Ref<Button>& button : {UndoButton, CancelButton, DoubleButton, RepeatBetButton})
        button->SetInteractable(on);
}

// The other panel vanishes at once, without a slide. All four buttons stay locked until this one
// arrives.
void BetManager::SlideInFromLeft(Node& panel) {
    Tweens::Kill(&panel, true);
    SetControlsInteractable(false);
    BetButtonPanel->SetActive(&panel == BetButtonPanel.Get());
    RepeatBetPanel->SetActive(&panel == RepeatBetPanel.Get());
    panel.SetX(-panelSlide);
    Tweens::MoveX(panel, 0, 0.7f).SetEase(Ease::OutCubic).OnComplete([this] { SetControlsInteractable(true); });
}

void BetManager::SlideOutToLeft(Node& panel) {
    Tweens::Kill(&panel, true);
    SetControlsInteractable(false);
    // The panel returns to x 0 only after it is hidden, so the jump is not seen.
    Tweens::MoveX(panel, -panelSlide, 0.5f).SetEase(Ease::InCubic).OnComplete([this, &panel] {
        panel.SetActive(false);
        panel.SetX(0);
        SetControlsInteractable(true);
    });
}

} // namespace Platform::Games::ML_PIRO
