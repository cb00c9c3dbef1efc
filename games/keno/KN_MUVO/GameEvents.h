#pragma once

#include "AudioManager.h"
#include "GameModel.h"

namespace Platform::Games::KN_MUVO {

/// The bus on which the views, the controller and the backend meet; none of them calls another.
struct GameEvents : Component {
    // What the player asks for. The controller may refuse, so views draw from its answers below.
    Event<int> OnNumberSelected, OnNumberDeselected, OnAutoBetRoundsChanged;
    Event<> OnAllNumbersCleared, OnPlayButtonClicked, OnGameExit;
    Event<std::vector<int>> OnQuickPickSelected;
    Event<double> OnBetChanged;
    Event<bool> OnAutoPlayToggled;
    Event<SpeedMode> OnSpeedModeChanged;

    // What the controller has made of it
    Event<> OnGameInitialized, OnPicksReplaced, OnBetAccepted, OnPaytableUpdate, OnPaytableHighlight;
    Event<int, bool> OnNumberVisualUpdate;
    Event<> OnGameStarted, OnGameEnded;
    Event<GameResultData> OnGameResultReceived;
    Event<double> OnBalanceUpdated, OnWinAmountUpdated;
    Event<std::string> OnError;

    // The presentation
    Event<int, bool> OnBallDrawn;
    Event<double> OnShowWinPopup;
    Event<> OnAnimationCompleted, OnIntroAnimationStarted, OnIntroAnimationCompleted;

    // The link
    Event<> OnConnectionLost, OnConnectionRestored, OnConnectionUnstable, OnAnotherDeviceLogin;
    Event<std::string> OnConnectionError;
};

/// What every view is given: handles to what the scene owns.
struct Game {
    Ref<GameEvents> events;
    Ref<GameModel> model;
    Ref<AudioManager> audio;
};

namespace ErrorMessages {
inline constexpr auto NO_NUMBERS_SELECTED = "Please select at least one number to play";
inline constexpr auto INSUFFICIENT_BALANCE = "Insufficient balance to place bet";
/// Fifteen, whatever the server's own limit of picks.
inline constexpr auto TOO_MANY_NUMBERS = "Maximum 15 numbers can be selected";
inline constexpr auto GAME_IN_PROGRESS = "Please wait for current game to finish";
inline constexpr auto CONNECTION_LOST = "Connection lost. Attempting to reconnect...";
inline constexpr auto SERVER_ERROR = "Server error occurred. Please try again";
inline constexpr auto INVALID_BET = "Please select a valid bet amount";
inline constexpr auto AUTOPLAY_NO_ROUNDS = "Please select number of rounds for auto-play";
} // namespace ErrorMessages

} // namespace Platform::Games::KN_MUVO
