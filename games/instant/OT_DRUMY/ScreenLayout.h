#pragma once

#include "BallLauncher.h"
#include "kit/arcade/Widgets.h"

namespace Platform::Games::OT_DRUMY {

/// The popup that tells a catcher's profit and probability.
struct HoverPopup {
    Ref<Node> node, arrow;
    Ref<Label> profitText, probabilityText;
};

/// Everything that exists once for the landscape screen and once for the portrait one.
struct ScreenLayout {
    static ScreenLayout Build(Node& canvas, GameAudio& audio, bool horizontal);

    Ref<Node> root, boardArea, bottomPanel;
    Ref<BoardController> board;
    Ref<BallLauncher> launcher;
    /// The newest first.
    std::vector<Ref<Node>> historyCards;
    HoverPopup hover;

    Ref<Label> balanceText;
    Stepper stake;
    Ref<Dropdown> riskDropdown, rowDropdown;
    /// Manual and autoplay.
    std::vector<Ref<Button>> modeButtons;
    Ref<Node> manualPanel, autoplayPanel, infinityIcon;
    Ref<Button> betButton, autoplayToggleButton, increaseRoundsButton, decreaseRoundsButton;
    Ref<InputField> autoplayRoundsInput;
    Ref<Button> musicToggle, sfxToggle, gameInfoButton, forceCloseGameButton;
};

inline constexpr float historyPitch = 84;

} // namespace Platform::Games::OT_DRUMY
