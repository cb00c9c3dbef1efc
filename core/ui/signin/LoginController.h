#pragma once

#include "core/services/api/AccountRecords.h"
#include "core/ui/signin/SignInPage.h"

namespace Platform::Core {

/// The first screen: signs the player in, by hand or silently from a saved session, and loads the lobby.
class LoginController final : public SignInPage {
public:
    LoginController();

    static Ref<LoginController> Instance() { return instance; }

    /// Abandons a sign-in in progress and returns to the page.
    void CancelLogin();
    Ref<VideoPlayer> BackgroundPlayer() const { return bgVideo->player; }

private:
    void BuildScreen(Node& content) override;
    void Awake() override;
    void Init() override;
    void Start() override;

    static bool CanAutoLogin();
    Routine TryAutoLogin();
    void AbortAutoLogin(const ApiError& error);

    void OnLoginClicked();
    void OnLoginSuccess(const LoginResponseData& answer, const LoginRequest& request);
    void OnLoginError(const ApiError& error);
    void OnGoToSignUpClicked();

    void StartLobbyTransition();
    void ShowLobbyLoading();
    void RestorePage();
    CanvasGroup& BackgroundGroup() const { return *bgVideo->GetNode().GetInParent<CanvasGroup>(); }

    static inline Ref<LoginController> instance;

    Ref<InputField> usernameField;
    Ref<InputField> passwordField;
    Ref<Toggle> rememberMeToggle;
    RoutineHandle autoLogin;
    Tween loginFadeTween;
    bool isLoginCancelled = false;
};

} // namespace Platform::Core
