/*
 * Fills in this game's part of a keno round on top of the shared behaviour, which holds the board,
 * the bets and the draw. Buttons change picks, stake or auto-play; the overrides then show the
 * draw ball by ball, mark hits and clear up afterwards. Two flags govern auto-play: one says that
 * it is wanted, the other that its loop is still running.
 */
#include "UIManager.h"

#include "kit/widgets/Pulse.h"

namespace Platform::Games::KN_QUOB {

UIManager::UIManager(Keno::Table stand, Keno::KenoView shared, Controls own)
    : KenoBehaviour(std::move(stand), std::move(shared), 0, maximumPicks), controls(std::move(own)) {
    Bind(*view.StakePlus_Button, [this] { ChangeStake(1); });
    Bind(*view.StakeMinus_Button, [this] { ChangeStake(-1); });
    Bind(*controls.Delete_Button, [this] { CleanButtons(); });
    Bind(*controls.Random_Button, [this] { PickRandomIndices(); });
    Bind(*controls.AutoPlay_Button, [this] { StartRoutine(AutoSpin()); });
    Bind(*controls.StopAutoPlay_Button, [this] {
        // The loop is not broken off: it reads the flag once the current draw is complete. Until
        // then AUTO is back in place of STOP but stays disabled.
        IsAutoPlay = false;
        ShowControls();
    });
}

void UIManager::Bind(Button& button, std::function<void()> action) {
    button.onClick.Add(this, [this, action = std::move(action)] {
        table.audio->Play("button");
        action();
    });
}

void UIManager::InitGame(const Keno::InitMessage& init) { controls.Desc_Text->SetText(init.uiData.description); }

void UIManager::ShowControls() {
    const bool isIdle = !isDrawing && !isAutoRunning;
    // With one pick the hint shows and Play, Random and Auto are disabled, while the stake and
    // Clear still work when idle.
    const bool hasPicks = view.board->PickCount() >= minimumPicks;
    for (const Ref<Button>& button : {view.Play_Button, controls.Random_Button, controls.AutoPlay_Button})
        button->SetInteractable(isIdle && hasPicks);
    for (const Ref<Button>& button : {view.StakePlus_Button, view.StakeMinus_Button, controls.Delete_Button})
        button->SetInteractable(isIdle);
    controls.PlayAnim_Object->SetActive(isIdle && hasPicks);
    controls.SelectionIndicatorObject->SetActive(!hasPicks);
    controls.AutoPlay_Button->GetNode().SetActive(!IsAutoPlay);
    controls.StopAutoPlay_Button->GetNode().SetActive(IsAutoPlay);
    view.Reset_Button->GetNode().SetActive(isIdle && isReset);
    // Copied from the total bet's label, which must be up to date before this runs.
    controls.Stake_Text->SetText(view.TotalBet_text->GetText());
}

// An empty board shows the table for one pick.
void UIManager::DrawPayRows() { ShowPays(std::max(view.board->PickCount(), 1), 0); }

void UIManager::PickRandomIndices() {
    ResetGame();
    view.board->PickRandoms(view.board->PickCount());
}

Routine UIManager::AutoSpin() {
    IsAutoPlay = true;
    isAutoRunning = true;
    // The order matters: PlayKeeno is called only if auto-play is still wanted and the picks
    // suffice, and its refusal ends the loop.
    while (IsAutoPlay && view.board->PickCount() >= minimumPicks && PlayKeeno())
        co_await WaitUntil([this] { return IsKenoComplete(); });
    IsAutoPlay = false;
    isAutoRunning = false;
    ShowControls();
}

void UIManager::PlayAccepted() {
    table.audio->Play("button");
    controls.StarAnim_Object->SetActive(true);
    After(this, 0.5, [this] { controls.StarAnim_Object->SetActive(false); }, TimeBase::Real);
}

void UIManager::BeginDraw() { table.audio->Play("draw"); }

Routine UIManager::Reveal(std::vector<int> drawn) {
    for (int index = 0; index < std::min(BallRow::ballCount, int(drawn.size())); ++index) {
        const int number = drawn[std::size_t(index)];
        // A number without a cell is skipped, yet its index is used up, so its place in the row
        // stays empty.
        if (!view.board->Cell(number)) continue;
        table.audio->Play("ball");
        view.MainNumber_Text->SetText(std::to_string(number));
        co_await controls.balls->Drop(index, number);
        if (view.board->ResultColor(number)) ShowHitMarker(*view.board->Cell(number));
        // With the 0.2 s fall this makes 0.3 s a ball, about 6 s for twenty. A slide takes 0.5 s,
        // so the next ball falls while the last one is still moving.
        co_await Wait(0.1);
    }
}

void UIManager::ShowHitMarker(Node& cell) {
    Node& marker = Picture(cell, "HitMarker", {.at = {2.6f, 0}, .size = {104, 88}, .sprite = "marker"}).GetNode();
    marker.SetAsFirstSibling();
    marker.Add<Pulse>().StartPulse(1.2f, 1);
    // Remembered so that ResetDraw can destroy it.
    hitMarkers.emplace_back(marker);
}

void UIManager::ResetDraw() {
    table.audio->Play("button");
    // The list is emptied before the loop, so a repeated reset finds no marker to destroy twice.
    for (const Ref<Node>& marker : std::exchange(hitMarkers, {})) marker->Destroy();
    controls.balls->Reset();
    controls.TitleAnim->StopAnimation();
}

} // namespace Platform::Games::KN_QUOB
