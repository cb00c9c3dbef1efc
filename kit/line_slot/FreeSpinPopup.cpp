/*
 * Shows a card with the number of free spins won and holds its caller back until the spins are to
 * start. The constructor builds the card once and hides it; `Announce` then fills in the text,
 * opens it, waits for the time or the start button, and closes it through `Hide`. Hiding it early
 * does not end the wait, which depends on `started` and the clock alone.
 */
#include "kit/line_slot/FreeSpinPopup.h"

#include "kit/line_slot/WinPopup.h"
#include "kit/popups/Dialog.h"

namespace Kit::LineSlot {

FreeSpinPopup::FreeSpinPopup(Node& parent, const FreeSpinPopupOptions& options)
    : options(options), FreeSpinPopup_Object(Group(parent, "FreeSpinPopup")) {
    Node& popup = *FreeSpinPopup_Object;
    // Nobody can have subscribed to `onClosed` yet, so this first hide goes unheard.
    Hide();
    if (options.hasBackdrop) {
        Backdrop(popup, "Backdrop", {.color = options.backdropColor});
        if (options.rays) AddRays(popup, {0, 0}, 1500, Assets::GetColor("accent").WithAlpha(0.5f));
    }
    card = Panel(popup, "Card",
                 {.size = options.cardSize.value_or(Vec2{940, options.hasStartButton ? 660.0f : 520.0f}),
                  .radius = options.cardRadius});
    const Place& at = options.heading;
    heading = Picture(*card, "Heading", {.anchor = at.anchor, .at = at.at, .size = at.size});
    const Place& line = options.message;
    Free_Text = Title(*card, options.messageName,
                      {.anchor = line.anchor, .at = line.at, .size = line.size, .fontSize = options.messageFontSize});
    if (!options.hasStartButton) return;
    TextButton(
        *card, "Start",
        {.anchor = Anchor::Bottom, .at = {0, 50}, .size = {360, 112}, .text = "START", .style = ButtonStyle::Main()})
        .onClick.Add(this, [this] { started = true; });
}

// Hiding a popup that is already hidden returns here, so `onClosed` is raised once for each
// showing.
void FreeSpinPopup::Hide() {
    if (!FreeSpinPopup_Object->IsActiveSelf()) return;
    FreeSpinPopup_Object->SetActive(false);
    onClosed.Raise();
}

Routine FreeSpinPopup::Announce(int extra, bool retriggered) {
    // A press left from an earlier announcement would otherwise end this one at once.
    started = false;
    const bool opens = extra > 0 || options.showsNoneAdded;
    if (opens) {
        onOpening.Raise();
        heading->SetSprite("tier/free-spins");
        const bool added = retriggered && !options.retriggerText.empty();
        // A retrigger text wins over the single-spin text: one spin added during a run reads
        // `retriggerText` if there is one, else `singleText`, else `awardText`.
        const std::string& award = extra == 1 && !options.singleText.empty() ? options.singleText : options.awardText;
        Free_Text->SetText(fmt::format(fmt::runtime(added ? options.retriggerText : award), extra));
        FreeSpinPopup_Object->SetActive(true);
        PopIn(*card, 1, options.openSeconds);
    }
    // The wait also runs when nothing opened, so a result without spins still takes its time.
    co_await WaitUntil([this] { return started; }, options.seconds, TimeBase::Real);
    // A popup hidden during the wait has nothing to shrink.
    if (options.closeSeconds > 0 && FreeSpinPopup_Object->IsActive())
        co_await Tweens::Scale(*card, 0, options.closeSeconds).SetEase(Ease::InBack);
    if (opens) onTimeUp.Raise();
    Hide();
}

} // namespace Kit::LineSlot
