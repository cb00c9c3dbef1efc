#pragma once

#include "core/services/api/ApiResponse.h"
#include "core/ui/BaseCanvasView.h"

namespace Platform::Core {

class LoadingOverlayView;

/// What the login and sign-up pages share: the sky and the logo around a card, the error line, the keyboard, and the
/// way into the lobby.
class SignInPage : public BaseCanvasView {
public:
    /// "*" and the message; an empty one empties the line.
    void ShowError(std::string_view message);

protected:
    static constexpr float FieldWidth = 700;
    static constexpr const char* PreparingMessage = "Preparing for lobby...";

    /// Builds the page around a card, and returns the card's column with its title in it.
    Node& BuildPage(Node& content, std::string title, std::string lead);
    InputField& AddField(Node& column, std::string name, std::string placeholder, std::string icon);
    /// Masked, with an eye that shows it in clear.
    InputField& AddPasswordField(Node& column, const std::string& name, std::string placeholder);
    void AddErrorLine(Node& column);

    void Init() override;
    void SetButtonsInteractable(bool on);

    static LoadingOverlayView& Overlay();
    /// The short fades that the overlay has while a request runs.
    static void UseQuickOverlayFades();
    static void RaiseOverlay(const std::string& message);
    static void LowerOverlay();

    /// Loads the lobby behind the overlay after `wait` seconds. The lobby then replaces this scene.
    void StartLobbyLoad(float wait);
    void StopLobbyLoad() { lobbyLoad.Stop(); }

    Ref<VideoImage> bgVideo;
    /// Enter presses it.
    Ref<Button> submitButton;
    Ref<Button> otherPageButton;

private:
    Routine LoadLobby(float wait);
    void OnFieldSubmitted(std::size_t index);
    void OnLooseKey(const KeyEvent& event);

    Ref<Label> errorText;
    std::vector<Ref<InputField>> fields;
    RoutineHandle lobbyLoad;
};

} // namespace Platform::Core
