#pragma once

#include "kit/slot_client/Panels.h"

namespace Platform::Games::SL_ROJA {

/// The menu pops open and, closing, swells before it shrinks away; pressed in the open menu, the rules wait for the
/// menu to begin its close, heard as that close alone. The autoplay panel pops open and closes as the menu does; in it
/// a choice of rounds only marks it (the first is marked at the start), and a button under the choices starts the run
/// once the panel is away.
class Panels final : public Slot::Panels {
public:
    Panels(Node& layer, const Slot::Hud& hud, GameAudio& audio, Slot::ControlSounds& sounds, OCController& layout,
           const Slot::InterfaceOptions& options);

    void OpenRules() override;

private:
    void ShowMenu(Node& panel) override;
    void HideMenu(Node& panel) override;
    void ResetMenu(Node& panel) override;
    void SelectAutoPlayRounds(int rounds) override;
    void ShowAutoPlayPanel(Node& panel) override;
    void HideAutoPlayPanel(Node& panel) override;

    void BuildAutoPlayStart();
    void StartAutoPlay();

    /// The mark of each choice, by its rounds.
    std::map<int, Twin<Node>> selectedMarks;
    Twin<Button> startButton;
    int selectedRounds = 0;
    Timer rulesOpening;
};

} // namespace Platform::Games::SL_ROJA
