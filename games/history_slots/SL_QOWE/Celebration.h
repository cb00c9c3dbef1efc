#pragma once

#include "kit/audio/GameAudio.h"
#include "kit/slot_client/WinPopup.h"

namespace Platform::Games::SL_QOWE {

using namespace Kit;

/// Fireworks, a title and the amount counting for two seconds: the big title from 30 stakes, the colossal one above 50,
/// for wheel prizes and for the total of free games. Before a wheel prize or that total a win panel covers the
/// screen, behind which the game can change its look. It needs the pictures "big-win", "colossal-win" and
/// "fireworks", and plays "colossal-win" and "win-panel".
class Celebration : public Slot::WinPopup {
public:
    Celebration(Node& layer, GameAudio& audio);

    Routine ShowBigWin(double win, double ratio) override;
    Routine PlayBigWinVisuals(double win, bool isColossal);
    /// Covers the screen for a moment; `onOpaque` runs while it does.
    Routine WinPanelRoutine(std::function<void()> onOpaque);
    bool IsSpecialWinActive() const { return winPopupPanel->IsActiveSelf() || winPanel->IsActiveSelf(); }

    static constexpr double bigWinRatio = 30;
    static constexpr double colossalWinRatio = 50;

    /// The meter, as the amount counts.
    std::function<void(double)> onCount;
    /// While it holds, a round's big win is not celebrated: free games celebrate only their total.
    std::function<bool()> isQuiet = [] { return false; };

private:
    Ref<GameAudio> audio;
    Ref<Node> winPopupPanel, fireworks, winPanel;
    Ref<Image> winPopupTitleImage;
    Ref<Label> winPopupText;
};

} // namespace Platform::Games::SL_QOWE
