#pragma once

#include "core/launch/minigames/MiniGameAudioController.h"
#include "core/launch/minigames/MiniGameType.h"
#include "core/launch/minigames/MiniGameUtils.h"
#include "core/services/PlatformLogger.h"
#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

/// What the four games share: the stage, the claim, the popup at the end, and the way back. The server decides the
/// amount when a game claims it; the game then plays toward that result.
class BaseMiniGameView : public BaseCanvasView {
public:
    virtual MiniGameType GameType() const = 0;
    /// While it is, the player cannot go back.
    virtual bool IsActionInProgress() const = 0;

    void SetupGame(double reward);
    void OnBack() override { HandleBackNavigation(); }

protected:
    struct StageOptions {
        /// The folder of its "backdrop" and "title" pictures.
        std::string art;
        std::string hint;
        Vec2 titleAt{0, 440};
        Place hintPlace{.at = {0, -478}, .size = {1200, 60}};
    };

    /// The backdrop, the title, the chosen tier, the back button and the hint.
    void BuildStage(Node& content, const StageOptions& options);
    /// The one round button that starts a game.
    static Button& BuildPlayButton(Node& content, std::string name, std::string text, Vec2 at);

    void Init() override { backButton->onClick.Add(this, &BaseMiniGameView::HandleBackNavigation); }
    virtual void OnSetupGame() = 0;

    /// The prizes of the chosen tier; none when they cannot be had.
    Task<std::vector<double>> LoadTierCoins();
    /// Claims the bonus. Nothing comes of a failure, which the REST client has shown to the player.
    Task<std::optional<TriggerBonusSpinData>> TriggerBonus();
    /// After a moment in which the result can be seen.
    void ShowCongratulationPopup();

    static MiniGameAudioController& MiniGameAudio();
    static void PlayButtonClickSfx() { MiniGameAudio().PlayButtonClickSfx(); }
    /// The name of the game's class.
    std::string LogTag() const { return TypeName(typeid(*this).name()); }

    double rewardAmount = 0;
    /// Tells the player what to do next.
    Ref<Label> hint;

private:
    void HandleBackNavigation();

    Ref<Button> backButton;
    Timer popupTimer;
};

} // namespace Platform::Core
