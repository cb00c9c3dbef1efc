#pragma once

#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

class AmbientAnimations;
class FloatingNotifications;
class JackpotTicker;
class LobbyHeader;
class LobbySections;
class LobbyStartUp;
class WhatsNewPrompt;

/// The lobby screen, as the rest of the platform sees it. The work is done by the components that it builds beside
/// itself; README.md names them.
class LobbyController final : public BaseCanvasView {
public:
    static constexpr std::string_view sceneName = "LobbyScene";

    /// Empty while the lobby's scene is not loaded.
    static Ref<LobbyController> Instance();

    LobbyController();

    /// Pauses the music and everything that moves, and leaves with the hide animation.
    void SuspendLobby();
    /// The same, but it is gone at once.
    void SuspendLobbyImmediate();
    /// Comes back from either, with the show animation, and reconnects the realtime link if that is down.
    void ResumeLobby(bool refreshUserMe);
    /// Stops the start-up road for good, and hides.
    void CancelLobbyInitialization();

    void PauseBackgroundAnimations() override;
    void ResumeBackgroundAnimations() override;

    bool IsUserScrollingOrTouching() const;
    /// Takes a game that is no favourite any more out of the favourites, if those are listed.
    void RefreshCurrentCategoryFilter();

    void RefreshUserHUD();
    /// The avatar with id N is at N - 1.
    static std::vector<Sprite> AvatarSprites();
    static Sprite GetAvatarSprite(int avatarId, std::string_view avatarName);

private:
    void BuildScreen(Node& content) override;
    void Awake() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;

    void StopMotion();

    Ref<LobbyHeader> header;
    Ref<JackpotTicker> ticker;
    Ref<LobbySections> sections;
    Ref<AmbientAnimations> ambient;
    Ref<WhatsNewPrompt> whatsNewPrompt;
    Ref<FloatingNotifications> floatingNotifications;
    Ref<LobbyStartUp> startUp;
};

} // namespace Platform::Core
