#pragma once

#include "engine/Engine.h"

namespace Platform::Core {
using namespace Engine;

/// The loading overlay's nodes, and the flourishes that they play.
struct LoadingOverlayScreen {
    void Build(Node& content);

    void SetGameCard(const Sprite& picture, std::string_view gameName);
    /// Keeps the comet on the end of the bar.
    void PlaceBarHead();

    void PlayLobbyIntro();
    /// The card and the bar come in from `distance` to the right.
    void PlayGameIntro(float distance);
    void StartSubtitlePulse();
    void Exclaim(std::string_view text);
    void PlayRingBurst();
    /// Stops every flourish, and puts all at rest.
    void Rest();

    Ref<Node> background;
    Ref<VideoImage> loginVideoSlot;
    Ref<VideoImage> gameVideo;
    Ref<CanvasGroup> foreground;
    Ref<Label> titleText;
    Ref<Label> bubbleText;

    Ref<Node> barGroup;
    Ref<Image> progressBarFill;
    Ref<Node> barHead;
    Ref<Label> messageText;

    // The lobby look
    Ref<Node> logo;
    Ref<Label> subtitleText;

    // The game look
    Ref<Node> stepBadge;
    Ref<Label> stepBadgeText;
    Ref<Image> ringBurst;
    Ref<Node> gameCard;
    Ref<Image> gameCardImage;
    Ref<Label> gameCardName;
    Ref<Button> gameCardClose;

private:
    void BuildBar(Node& parent);
    void BuildGameCard(Node& parent);
    void BuildExclamation(Node& parent);

    Tween intro;
    Tween subtitlePulse;
};

} // namespace Platform::Core
