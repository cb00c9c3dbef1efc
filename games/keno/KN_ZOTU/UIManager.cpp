/*
 * Runs the player's side of a keno round: button clicks change the bet, picks, count panel or
 * turbo, and ShowControls then derives which buttons show and respond from that state. BeginDraw
 * puts the highlight bar on the row for no hits, Reveal paces the drawn balls and moves the bar at
 * each hit, and EndDraw takes the turbo switch away again. The flags turboSpin, offersTurbo and
 * clearShaded carry the state between these steps.
 */
#include "UIManager.h"

namespace Platform::Games::KN_ZOTU {

UIManager::UIManager(Keno::Table stand, Keno::KenoView shared, Controls own)
    : KenoBehaviour(std::move(stand), std::move(shared), 1, maximumPicks), controls(std::move(own)) {
    Bind(*view.StakePlus_Button, [this] { SelectBet(betCounter + 1); });
    Bind(*view.StakeMinus_Button, [this] { SelectBet(betCounter - 1); });
    Bind(*view.Reset_Button, [this] { controls.PayoutHighlight->SetActive(false); });
    Bind(*controls.Clear_Button, [this] { Clear(); });
    Bind(*controls.Turbo_Button, [this] { SetTurbo(!turboSpin); });
    Bind(*controls.RND_Button, [this] { ShowCountPanel(!controls.RNDPanel->IsActiveSelf()); });
    // The capture copies count before raising it, so the first button asks for 1 number and the
    // fifteenth for 15.
    for (int count = 1; const Ref<Button>& button : controls.RND_NumberButtons)
        button->onClick.Add(this, [this, asked = count++] { PickRandomIndices(asked); });
    view.board->onTap.Add(this, [this] { controls.PayoutHighlight->SetActive(false); });
    // A number picked or taken back while the count panel is open gives Clear back; the bet stays shaded.
    view.board->onPicksChanged.Add(this, [this] {
        clearShaded = false;
        ShowControls();
    });
    // Writes the switch's first text and colour, since the scene gives its label no text.
    SetTurbo(false);
}

// The action runs first because ShowControls reads the state it changes. The count buttons bypass
// this and play "button" instead of "control".
void UIManager::Bind(Button& button, std::function<void()> action) {
    button.onClick.Add(this, [this, action = std::move(action)] {
        action();
        ShowControls();
        table.audio->Play("control");
    });
}

void UIManager::ShowControls() {
    const bool canPlay = view.board->PickCount() > 0 && !isDrawing;
    const bool isChoosingCount = controls.RNDPanel->IsActiveSelf();
    view.Play_Button->SetInteractable(canPlay);
    controls.Clear_Button->SetInteractable(canPlay && !clearShaded);
    view.StakeMinus_Button->SetInteractable(betCounter > 0 && !isChoosingCount);
    view.StakePlus_Button->SetInteractable(betCounter < BetCount() - 1 && !isChoosingCount);
    view.Reset_Button->GetNode().SetActive(isReset && !isDrawing);
    controls.Turbo_Button->GetNode().SetActive(offersTurbo);
    for (const auto& button :
         {controls.RND_Button, controls.Clear_Button, view.StakePlus_Button, view.StakeMinus_Button})
        button->GetNode().SetActive(!offersTurbo);
}

void UIManager::DrawPayRows() {
    const int picks = view.board->PickCount();
    controls.PayoutInitialText->SetActive(picks == 0);
    if (picks > 0) view.payRows.Show(0, 0, "0.00");
    ShowPays(picks, 1);
}

void UIManager::Clear() {
    CleanButtons();
    controls.track->Reset();
    view.MainNumber_Text->SetText("00");
    controls.PayoutHighlight->SetActive(false);
}

void UIManager::ShowCountPanel(bool shown) {
    controls.RNDPanel->SetActive(shown);
    clearShaded = shown;
}

// Closing the panel also lifts the shade from Clear.
void UIManager::PickRandomIndices(int count) {
    table.audio->Play("button");
    ShowCountPanel(false);
    ResetGame();
    view.board->PickRandoms(count);
}

void UIManager::SetTurbo(bool on) {
    turboSpin = on;
    controls.Turbo_Button->label->SetText(on ? "TURBO<br>IS<br>ON" : "TURBO<br>IS<br>OFF");
    controls.Turbo_Button->image->shape = ButtonStyle::Solid(on ? Rgb(0xf59e0b) : Rgb(0x334155)).shape;
}

void UIManager::BeginDraw() {
    offersTurbo = true;
    ShowCountPanel(false);
    // A move still running from an earlier draw would pull the bar off row 0.
    Tweens::Kill(*controls.PayoutHighlight);
    controls.PayoutHighlight->SetPosition(view.payRows.PlaceOf(0));
    controls.PayoutHighlight->SetActive(true);
}

Routine UIManager::Reveal(std::vector<int> drawn) {
    co_await Wait(1);
    int hits = 0;
    for (int index = 0; index < int(drawn.size()); ++index) {
        const int number = drawn[std::size_t(index)];
        // A skipped number still uses up its index: if the third is skipped, the counter goes from
        // 2 to 4.
        if (!view.board->Cell(number)) continue;
        table.audio->Play("ball");
        controls.track->Announce(number);
        view.MainNumber_Text->SetText(std::to_string(index + 1));
        // Read once per ball, so a switch turned in mid-ball counts from the next one. Turbo skips
        // PopUp and takes 0.5 s a ball in waits, against 0.8 s plus PopUp.
        const bool isTurbo = turboSpin;
        if (!isTurbo) co_await controls.track->PopUp();
        controls.track->BallAnimation(index, number);
        co_await Wait(isTurbo ? 0.4 : 0.7);
        if (view.board->ResultColor(number)) HighlightPayout(++hits);
        co_await Wait(0.1);
    }
}

void UIManager::HighlightPayout(int hits) {
    table.audio->Play("hit");
    // Without a row for this count the bar stays where it is, though the sound has played.
    if (!view.payRows.Find(hits)) return;
    // In turbo the next hit can come after 0.5 s, before this 0.6 s move ends, so the old move
    // must stop first.
    Tweens::Kill(*controls.PayoutHighlight);
    Tweens::Move(*controls.PayoutHighlight, view.payRows.PlaceOf(hits), 0.6f);
}

void UIManager::EndDraw() {
    offersTurbo = false;
    // Turbo lasts for one draw; the next starts at normal pace.
    SetTurbo(false);
}

} // namespace Platform::Games::KN_ZOTU
