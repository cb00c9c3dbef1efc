/*
 * Asks whether to leave and raises `onLeave` on yes. `Build` makes the hidden panel with its
 * backdrop and card; `Open` and `Close` animate the card, and `closing` marks the time when the
 * panel is still active but on its way out.
 */
#include "kit/slot_client/QuitPanel.h"

namespace Kit::Slot {

QuitPanel& QuitPanel::Build(Node& layer, const PopupOptions& popups) {
    Node& panel = Group(layer, "QuitPanel");
    Backdrop(panel, "Backdrop");
    const Dialog dialog = BuildDialog(
        panel, "QuitCard",
        {.icon = "log-out", .title = "Exit Game", .message = popups.exitQuestion, .confirm = "YES", .cancel = "NO"});
    // The card stays active; only the outer panel is switched.
    dialog.node->SetActive(true);
    panel.SetActive(false);
    return panel.Add<QuitPanel>(dialog, popups);
}

QuitPanel::QuitPanel(const Dialog& dialog, const PopupOptions& popups)
    : dialog(dialog), openSeconds(popups.popupScaleInDuration),
      close(popups.exitQuestionClose.value_or(
          PopupClose{popups.popupScaleOutPeak, popups.popupScaleOutDuration, popups.popupScaleOutSwellDuration})) {
    dialog.confirm->onClick.Add(this, [this] { onLeave.Raise(); });
    dialog.cancel->onClick.Add(this, &QuitPanel::Close);
}

void QuitPanel::Open() {
    if (IsOpen() && !closing) return;
    closing = false;
    GetNode().SetActive(true);
    GetNode().SetAsLastSibling();
    PopIn(*dialog.node, 1, openSeconds);
}

void QuitPanel::Close() {
    // `exchange` tests and sets the mark in one step; a hidden panel returns before it is touched.
    if (!IsOpen() || std::exchange(closing, true)) return;
    PopOut(*dialog.node, close.peak, close.duration, close.swellDuration).OnComplete([this] {
        closing = false;
        GetNode().SetActive(false);
        // Undoes the shrinking once the panel is hidden.
        dialog.node->SetScale(1);
    });
}

} // namespace Kit::Slot
