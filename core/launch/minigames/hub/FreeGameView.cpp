/*
 * Handles the three ways out of the game picker: close to the lobby, go back to the hub, or launch
 * a game. The tier was already chosen in the hub, so a launch passes on the game type alone.
 */
#include "core/launch/minigames/hub/FreeGameView.h"

#include "core/launch/minigames/MiniGameManager.h"
#include "core/launch/minigames/hub/BonusGameView.h"
#include "core/services/PlatformLogger.h"
#include "core/ui/ViewRegistryTable.h"

namespace Platform::Core {

static const ViewEntry<FreeGameView> entry{"FreeGameView"};

void FreeGameView::Init() {
    closeButton->onClick.Add(this, &FreeGameView::CloseToLobby);
    backButton->onClick.Add(this, &FreeGameView::OnBack);
    // The type is copied into the handler, so a click does not depend on items.
    for (const MiniGameItem& item : items)
        item.playButton->onClick.Add(this, [this, type = item.gameType] { OnPlayMiniGameClicked(type); });
}

void FreeGameView::OnBack() {
    BaseCanvasView::OnBack();
    // The hub may not exist, or may still be showing beneath, so it is shown only when it is there
    // and hidden.
    if (const auto hub = BonusGameView::Instance(); hub && !hub->IsShowing()) hub->Show();
}

void FreeGameView::OnPlayMiniGameClicked(MiniGameType type) {
    PlatformLogger::Log("FreeGameView",
                        fmt::format("Play clicked for mini-game: '{}'. Launching scene...", NameOf(type)));
    MiniGameManager::Instance()->LaunchMiniGame(type);
}

} // namespace Platform::Core
