/*
 * Adapts the shared slot panels so that autoplay takes a choice and then a start, and popups open
 * and close by scaling. The constructor extends the autoplay panels that the base has built, then
 * wires the start button and marks the first choice. `selectedRounds` carries the choice to the
 * press, and `onAutoPlayChosen` is raised with it after the close.
 */
#include "Panels.h"

#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_ROJA {
namespace {

/// The start button's row, under the choices.
constexpr float startRow = 130;

/// A popup's close: a swell to 1.1 in a tenth of a second, then a shrink to nothing in a fifth.
constexpr float closePeak = 1.1f;
// `StartAutoPlay` waits for the swell and shrink together, 0.3 seconds, so a change to either
// keeps the run behind the close.
constexpr float closeSwell = 0.1f;
constexpr float closeShrink = 0.2f;

} // namespace

Panels::Panels(Node& layer, const Slot::Hud& hud, GameAudio& audio, Slot::ControlSounds& sounds, OCController& layout,
               const Slot::InterfaceOptions& options)
    : Slot::Panels(layer, hud, audio, sounds, layout, options) {
    // Has to come first: the click handler and the first selection need the buttons and marks made
    // here. `this->options` is the base's member, not the parameter of the same name.
    BuildAutoPlayStart();
    startButton.OnClick(this, [this] { StartAutoPlay(); });
    if (!this->options.autoPlayRounds.empty()) SelectAutoPlayRounds(this->options.autoPlayRounds.front());
}

void Panels::BuildAutoPlayStart() {
    for (const Ref<Node>& panel : hud.autoPlayPanel) {
        // The panel grows by 130. The choices lose 130 of their size delta and move up by half of
        // it, 65, so the freed room lies beneath them.
        panel->SetHeight(panel->Size().y + startRow);
        Node& choices = (*panel)["Choices"];
        choices.SetY(choices.Position().y + startRow / 2);
        choices.SetSizeDelta(choices.SizeDelta() - Vec2(0, startRow));
        startButton.Add(TextButton(*panel, "AutoPlayStart",
                                   {.anchor = Anchor::Bottom,
                                    .at = {0, 40 + 45},
                                    .size = {520, 90},
                                    .fontSize = 40,
                                    .style = ButtonStyle::Main(Assets::GetColor("button"))}));
    }
    // Marks are grouped by rounds, so one selection lights the matching button in each layout.
    // Their fill is transparent, leaving only the border to see.
    for (const auto& [rounds, choice] : hud.autoPlayButtons)
        for (const Ref<Button>& button : choice)
            selectedMarks[rounds].Add(Panel(button->GetNode(), "Selected",
                                            {.anchor = Anchor::Fill,
                                             .fill = Color::Black.WithAlpha(0),
                                             .radius = 28,
                                             .border = Rgb(0xffd34a),
                                             .borderWidth = 6}));
}

void Panels::SelectAutoPlayRounds(int rounds) {
    selectedRounds = rounds;
    for (const auto& [each, mark] : selectedMarks) mark.SetActive(each == rounds);
    for (const Ref<Button>& button : startButton) button->label->SetText(fmt::format("START AUTOPLAY({0})", rounds));
}

void Panels::StartAutoPlay() {
    // The rounds are those chosen at the press; the run starts once the panel is away.
    const int rounds = selectedRounds;
    CloseAutoPlayPanel();
    Tweens::Delay(this, closeSwell + closeShrink).OnComplete([this, rounds] { onAutoPlayChosen.Raise(rounds); });
}

// With the menu closed the base opens the rules directly. Otherwise they wait 0.15 seconds, half
// of the menu's close, and cancelling the earlier timer makes repeated presses open them once.
void Panels::OpenRules() {
    if (!IsSettingsOpen()) return Slot::Panels::OpenRules();
    CloseSettingsPanel();
    rulesOpening.Cancel();
    rulesOpening = After(this, 0.15f, [this] { ShowPage(rules); });
}

void Panels::ShowAutoPlayPanel(Node& panel) {
    panel.SetY(0);
    PopIn(panel, 1, 0.3f);
}

void Panels::HideAutoPlayPanel(Node& panel) {
    // The callback runs after this method has returned, so it holds its own `Ref`. The scale goes
    // back to 1 once the panel is inactive, since the shrink leaves it at nothing.
    PopOut(panel, closePeak, closeShrink, closeSwell).OnComplete([panel = Ref(panel)] {
        panel->SetActive(false);
        panel->SetScale(1);
    });
}

void Panels::ShowMenu(Node& panel) {
    panel.Require<CanvasGroup>().alpha = 1;
    PopIn(panel, 1, 0.3f);
}

void Panels::HideMenu(Node& panel) {
    PopOut(panel, closePeak, closeShrink, closeSwell).OnComplete([panel = Ref(panel)] {
        panel->SetActive(false);
        panel->SetScale(1);
    });
}

void Panels::ResetMenu(Node& panel) {
    Slot::Panels::ResetMenu(panel);
    // A pop cut short stands at its full size for the next one.
    panel.SetScale(1);
}

} // namespace Platform::Games::SL_ROJA
