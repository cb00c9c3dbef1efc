/*
 * Runs the fan of chips and the panels that take turns beside it. The chosen chip sits in
 * coinSelector, and the fan holds the remaining values, mapped to slots around the chosen index.
 * Opening the fan hides the undo and repeat panels; closing it brings back the one that fits
 * currentTotalBet and isRepeatbetActive, so the owner must keep those two fields up to date. The
 * animation timer serves as a lock that ignores taps while the fan moves.
 */
#include "kit/andar_bahar/ChipSelector.h"

#include "kit/andar_bahar/FormatHelper.h"
#include "kit/widgets/ButtonAnimator.h"

namespace Kit::AndarBahar {
namespace {

constexpr int fanSlots = 6;
// Negative, as the fan opens to the left of the chosen chip.
constexpr float fanPitch = -115;

Button& ActionButton(Node& panel, const char* name, const char* icon, float x, Color color) {
    Button& button = RoundButton(panel, name, {.at = {x, 12}, .size = {92, 92}, .icon = icon, .color = color});
    button.GetNode().Add<ButtonAnimator>();
    Line(panel, "Caption", {.at = {x, -52}, .size = {116, 28}, .text = ToUpper(name), .fontSize = 20});
    return button;
}

} // namespace

ChipSelector::ChipSelector(Node& area, AudioManager& sounds, float popFrom) : audio(sounds) {
    BuildPanels(area);
    chipPanel = area.AddChild("ChipPanel");
    tray = Panel(*chipPanel, "Tray", {.size = {136, 136}, .style = Plate(68)});
    // With the pivot on its right edge the tray grows leftwards only; x 68, half its closed width,
    // keeps it centred on the chosen chip while shut.
    tray->SetPivot({1, 0.5f});
    tray->SetX(68);
    for (int slot = 0; slot < fanSlots; ++slot) {
        // Halfway between neighbours: the first separator lies at -57.5, between the chosen chip
        // at 0 and the first coin at -115.
        const Vec2 at{(slot + 0.5f) * fanPitch, 0};
        ChipMiddleImages.emplace_back(
            Picture(*chipPanel, "Separator", {.at = at, .size = {22, 22}, .sprite = "fx/spark", .color = Gold}));
        Show(*ChipMiddleImages.back(), false);
        Coins.emplace_back(Chip::Build(*chipPanel, "Coin", 100, popFrom));
        // The handler keeps the slot, not a value, because the value behind a slot changes with
        // the chosen chip.
        Coins.back()->GetNode().Add<Button>().onClick.Add(this, [this, slot] { OnCoinSelected(slot); });
    }
    Picture(*chipPanel, "Glow", {.size = {210, 210}, .sprite = "fx/glow", .color = Gold});
    // Added after the coins so that it covers them while they are folded in at x 0.
    coinSelector = Chip::Build(*chipPanel, "CoinSelector", 124, popFrom);
    coinSelector->GetNode().Add<Button>().onClick.Add(this, &ChipSelector::ToggleCoins);
    Show(*coinSelector, true);
    chipPanel->SetActive(false);
}

void ChipSelector::BuildPanels(Node& area) {
    chiOptionpanel = area.AddChild("BetOptions");
    Undubtn = ActionButton(*chiOptionpanel, "Undo", "undo-2", -390, Rgb(0x4b5fd6));
    Canclebtn = ActionButton(*chiOptionpanel, "Cancel", "x", -270, BaharColor);
    Doublebtn = ActionButton(*chiOptionpanel, "Double", "chevrons-up", -150, Rgb(0xe09112));
    Repeatpanel = area.AddChild("RepeatPanel");
    Repeatbtn =
        TextButton(*Repeatpanel, "Repeat",
                   {.at = {-240, 0}, .size = {290, 92}, .text = "REPEAT", .icon = "repeat", .color = Rgb(0x1fa552)});
    Repeatbtn->onClick.Add(this, [this] { Repeatpanel->SetActive(false); });
    NetBetPanel = Panel(area, "NetBetPanel", {.at = {-90, 0}, .size = {310, 116}, .style = Plate(58)});
    Line(*NetBetPanel, "Caption", {.at = {0, 26}, .size = {240, 28}, .text = "NET BET", .fontSize = 22, .color = Gold});
    NetBet = Line(*NetBetPanel, "Value", {.at = {0, -16}, .size = {240, 52}, .fontSize = 44});
    for (const Ref<Node>& panel : {chiOptionpanel, Repeatpanel, NetBetPanel}) panel->SetActive(false);
}

void ChipSelector::SetCoinData(LevelChips chips) {
    level = std::move(chips);
    // An index from the former level might lie outside the new values.
    chipIndex = 0;
    ShowValues();
}

void ChipSelector::ShowValues() {
    const auto show = [this](Chip& chip, int index) {
        const double value = index < int(level.values.size()) ? level.values[index] : 0;
        chip.SetData(level.SpriteOf(ChipSet::Highlighted, value), value);
    };
    show(*coinSelector, chipIndex);
    // With five values and index 2 chosen, slots 0 to 3 show values 0, 1, 3 and 4.
    for (int slot = 0; slot < SlotCount(); ++slot) show(*Coins[slot], IndexInSlot(slot));
}

// The timer does nothing when it ends; only whether it is pending counts. A new lock replaces the
// old one.
void ChipSelector::LockFor(float seconds) {
    animation.Cancel();
    animation = After(this, seconds, [] {});
}

void ChipSelector::ToggleCoins() {
    if (animation.IsPending()) return;
    if (isExpanded) RetractCoins(true);
    else ExpandCoins();
}

void ChipSelector::ExpandCoins() {
    audio->PlayWLAudio("coinSelect");
    SetChipoption(false);
    Repeatpanel->SetActive(false);
    // Outlasts the slowest part: the sixth separator starts after 0.25 seconds and takes 0.3 more.
    LockFor(0.6f);
    isExpanded = true;
    Tweens::Kill(*tray);
    // Subtracting the negative pitch widens the tray: four slots give 136 + 460 = 596.
    Tweens::Resize(*tray, {136 - SlotCount() * fanPitch, 136}, 0.3f).SetEase(Ease::OutBack);
    for (int slot = 0; slot < SlotCount(); ++slot) {
        Image& separator = *ChipMiddleImages[slot];
        Tweens::Kill(separator);
        Show(separator, true);
        // Set afresh, since a closing that was cut short may have left the separator at any alpha
        // or scale.
        separator.SetAlpha(0);
        separator.GetNode().SetScale(0.5f);
        Tweens::Sequence(separator)
            .AppendInterval(slot * 0.05f)
            .Append(Tweens::Fade(separator, 1, 0.2f))
            .Join(Tweens::Scale(separator.GetNode(), 1.0f, 0.3f).SetEase(Ease::OutBack));

        Node& coin = Coins[slot]->GetNode();
        Tweens::Kill(coin);
        coin.SetActive(true);
        coin.SetPosition({0, 0});
        Tweens::MoveX(coin, (slot + 1) * fanPitch, 0.3f).SetEase(Ease::OutBack);
    }
}

void ChipSelector::RetractCoins(bool playSound, bool force) {
    if (animation.IsPending() && !force) return;
    if (playSound) audio->PlayWLAudio("coinSelect");
    LockFor(0.35f);
    isExpanded = false;
    Tweens::Kill(*tray);
    Tweens::Resize(*tray, {136, 136}, 0.2f).SetEase(Ease::InBack);
    // Goes over all the slots, not just SlotCount(), as a new level may have fewer chips than the
    // fan had when it opened.
    for (int slot = 0; slot < fanSlots; ++slot) {
        Image& separator = *ChipMiddleImages[slot];
        Tweens::Kill(separator);
        Tweens::Sequence(separator)
            .Append(Tweens::Fade(separator, 0, 0.15f).SetEase(Ease::InQuad))
            .Join(Tweens::Scale(separator.GetNode(), 0.5f, 0.15f).SetEase(Ease::InBack))
            .OnComplete([&separator] { Show(separator, false); });

        Node& coin = Coins[slot]->GetNode();
        Tweens::Kill(coin);
        Tweens::MoveX(coin, 0, 0.2f).SetEase(Ease::InBack).OnComplete([&coin] { coin.SetActive(false); });
    }
    // With bets closed, the panels that come back would only offer what the server refuses.
    if (!chipPanel->IsActiveSelf()) return;
    // A stake brings back undo, cancel and double; without one, repeat returns if there is a round
    // to repeat.
    if (currentTotalBet > 0) SetChipoption(true);
    Repeatpanel->SetActive(currentTotalBet <= 0 && isRepeatbetActive);
}

void ChipSelector::RetractCoinsForNewRound() {
    // The coins are checked too, because setCoins may have cleared isExpanded while they were
    // still out. Forcing gets past a lock that is still running.
    const bool anyOut =
        std::ranges::any_of(Coins, [](const Ref<Chip>& coin) { return coin->GetNode().IsActiveSelf(); });
    if (anyOut || isExpanded) RetractCoins(false, true);
}

void ChipSelector::OnCoinSelected(int slot) {
    SetChipoption(false);
    chipIndex = IndexInSlot(slot);
    // The new index shifts the slots: picking slot 2 while index 2 is chosen selects index 3, and
    // slot 2 then shows value 2.
    ShowValues();
    RetractCoins(true);
}

void ChipSelector::setCoins(bool on) {
    // Switched before the fan is pulled in, so that RetractCoins sees the closed state and leaves
    // the other panels hidden.
    chipPanel->SetActive(on);
    if (on) animation.Cancel();
    else if (std::exchange(isExpanded, false)) {
        // A fan still opening is left out under the hidden panel: the next round pulls it in.
        RetractCoins(true);
    }
}

void ChipSelector::SetNetBetPanel(std::optional<double> totalBet) {
    NetBet->SetText(FormatAmount(totalBet.value_or(0)));
    NetBetPanel->SetActive(totalBet.has_value());
}

void ChipSelector::ShowRepeatPanelBriefly() {
    if (!isRepeatbetActive || isExpanded) return;
    // Drops an earlier timer, which would otherwise hide the panel before its new time is up.
    CancelRepeatPanel();
    Repeatpanel->SetActive(true);
    repeatPanelEnd = After(this, 25, [this] { Repeatpanel->SetActive(false); });
}

void ChipSelector::CancelRepeatPanel() {
    repeatPanelEnd.Cancel();
    Repeatpanel->SetActive(false);
}

void ChipSelector::ShowNoStake() {
    SetChipoption(false);
    // Starts no timer of its own, unlike the brief showing.
    if (isRepeatbetActive) Repeatpanel->SetActive(true);
}

} // namespace Kit::AndarBahar
