#include "kit/line_slot/FreeSpinPopup.h"

#include "kit/line_slot/WinPopup.h"
#include "kit/popups/Dialog.h"

namespace Kit::LineSlot {

FreeSpinPopup::FreeSpinPopup(Node& parent, const FreeSpinPopupOptions& options)
    : options(options), FreeSpinPopup_Object(Group(parent, "FreeSpinPopup")) {
    Node& popup = *FreeSpinPopup_Object;
    Hide();
    if (options.hasBackdrop) {
        Backdrop(popup, "Backdrop");
        AddRays(popup, {0, 0}, 1500, Assets::GetColor("accent").WithAlpha(0.5f));
    }
    card = Panel(popup, "Card", {.size = {940, options.hasStartButton ? 660 : 520}});
    heading = Picture(*card, "Heading", {.anchor = Anchor::Top, .at = {0, -30}, .size = {640, 320}});
    Free_Text = Title(*card, "Message", {.anchor = Anchor::Top, .at = {0, -370}, .size = {840, 90}});
    if (!options.hasStartButton) return;
    TextButton(
        *card, "Start",
        {.anchor = Anchor::Bottom, .at = {0, 50}, .size = {360, 112}, .text = "START", .style = ButtonStyle::Main()})
        .onClick.Add(this, [this] { started = true; });
}

Routine FreeSpinPopup::Announce(int extra, bool retriggered) {
    started = false;
    if (extra > 0 || options.showsNoneAdded) {
        onOpening.Raise();
        heading->SetSprite("tier/free-spins");
        const bool added = retriggered && !options.retriggerText.empty();
        const std::string& award = extra == 1 && !options.singleText.empty() ? options.singleText : options.awardText;
        Free_Text->SetText(fmt::format(fmt::runtime(added ? options.retriggerText : award), extra));
        FreeSpinPopup_Object->SetActive(true);
        PopIn(*card, 1, options.openSeconds);
    }
    co_await WaitUntil([this] { return started; }, options.seconds, TimeBase::Real);
    if (options.closeSeconds > 0 && FreeSpinPopup_Object->IsActive())
        co_await Tweens::Scale(*card, 0, options.closeSeconds).SetEase(Ease::InBack);
    Hide();
}

} // namespace Kit::LineSlot
