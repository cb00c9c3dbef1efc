#include "Scene.h"

#include "GameManager.h"
#include "kit/session/HostFocus.h"
#include "kit/slot_client/JackpotFloat.h"
#include "kit/slot_client/TieredWinPopup.h"
#include "kit/widgets/EdgeScenery.h"

namespace Platform::Games::SL_KIRO {
namespace {

/// The menu fades evenly in real time, so that a slowed game does not slow it, and as it closes its close buttons stay
/// a moment, locked, before the open buttons take their place, unless it stands open when that moment comes. Each close
/// waits its own moment: a reopen does not call off the wait of the close before it.
class Panels final : public Slot::Panels {
public:
    using Slot::Panels::Panels;

private:
    void ShowMenu(Node& panel) override {
        Tweens::Fade(panel, 1, options.settingsFade).SetEase(Ease::Linear).SetRealTime();
    }
    void HideMenu(Node& panel) override {
        Tweens::Fade(panel, 0, options.settingsFade)
            .SetEase(Ease::Linear)
            .SetRealTime()
            .OnComplete([panel = Ref(panel)] { panel->SetActive(false); });
    }
    void SwapMenuButtons() override {
        hud.settingsCloseButton.SetInteractable(false);
        hud.settingsBgCloseButton.SetInteractable(false);
        After(
            this, 0.3f,
            [this] {
                if (!IsSettingsOpen()) ShowSettingsButtons(false);
            },
            TimeBase::Real);
    }
};

Slot::ClientOptions Options() {
    Slot::ClientOptions options{
        .layout = {.portraitBoard = {.at = {0, -55}, .scale = 0.92f}},
        .ui = {.lineCountText = "{0} LINE", .pagesOfDesignHeight = true, .settingsFade = 0.3f, .soundPanelPeak = 1.5f},
        .card = {.xSpacing = 300, .autoCloseDuration = 1.5f, .size = {340, 220}},
    };
    options.panels = Slot::PanelsOf<Panels>();
    options.session.connectTimeout = 3;
    // A lost link, and one closed after long in the background, are only shown.
    options.session.log.disconnected = "";
    options.session.log.backgroundTimeout = "";
    // The close for background time is skipped only on the way out: focus back after the limit shows the
    // disconnection popup again, also where it has already shown while away.
    options.session.background.toldAgain = true;
    // The window's focus and pause reach the interface, which silences or sounds the game before it tells the session.
    options.session.background.source = FocusSource::ApplicationViaGame;
    // A namespace from the platform loses only its slashes at either end: one of blanks is joined as it stands.
    options.session.checkedNameSpace = CheckedNameSpace::SlashesTrimmed;
    // The first layout, at launch, turns and fits over the transition as every later one does.
    options.orientation.animatesFirstLayout = true;
    // The music and effects switches are only read at the start: the sliders set the levels alone, and show them,
    // also while a switch that another game kept off silences one.
    options.audio.levelTurnsSwitchOn = false;
    options.ui.slidersShowLevels = true;
    return options;
}

CylinderOptions Reels() {
    return {.spinBufferCount = 11,
            // A tapped blank tells its pay as every other symbol does.
            .fill = {.fillers = {0, 1, 2, 3, 4, 5, 6, 7, 7, 7}, .blanks = {7}, .blanksTapped = true},
            .curve = {.middleRowBoost = 1.06f},
            .formatTotal = [](double amount) { return FormatNumber(amount, "0.###"); }};
}

/// Cylinders whose winning symbols without frames swell a still copy, and whose win boxes take their cells' scale.
class Cylinders final : public CylinderReels {
public:
    using CylinderReels::CylinderReels;

private:
    void ShowFramelessWin(int column, int row, bool looping) override { PulseStill(column, row, looping); }
    float BoxScale(const Image& cell) const override { return cell.GetNode().Scale().x; }
};

} // namespace

void BuildScene(Node& root) {
    const Slot::Client client = Slot::BuildClient(root, Options());
    FocusThrough(*client.session, *client.ui);
    // The prize rosettes stand at the backdrop's edges.
    EdgeScenery::OnStage(client.orientation->Stage());
    // The pigs by the reels only fit beside them.
    for (const float side : {-1.0f, 1.0f}) {
        Image& pig =
            Picture(*client.scenery, "Pig", {.at = {side * 790, -150}, .size = {300, 300}, .sprite = "mascot"});
        pig.GetNode().SetScale({-side, 1});
        client.layout->ShowIn(LayoutKind::Landscape, pig.GetNode());
    }

    Picture(*client.board, "Frame", {.size = {1120, 840}, .sprite = "frame"});
    CylinderReels& reels = CylinderReels::Build<Cylinders>(*client.board, *client.audio, Reels());
    Slot::WinPopup& winPopup = Slot::TieredWinPopup::Build(*client.celebrations, *client.audio, {.rainsStars = true});

    root.Add<Slot::JackpotFloat>(client);
    Slot::StandardGuide(*client.guide);
    root.Add<GameManager>(client, reels, winPopup, Paytable(*client.rules));
}

} // namespace Platform::Games::SL_KIRO
