#include "core/ui/signin/LoginController.h"

#include "core/launch/ScreenLocks.h"
#include "core/services/Services.h"
#include "core/ui/UIManager.h"
#include "core/ui/loading/LoadingOverlayView.h"
#include "core/ui/signin/SignUpController.h"
#include "engine/text/Unicode.h"

namespace Platform::Core {
namespace {

constexpr const char* Tag = "LoginController";
constexpr float AutoLoginDelaySeconds = 1.5f;
constexpr float LoginFadeOut = 0.5f;
constexpr float LoadingFadeIn = 0.4f;
constexpr float LobbyLoadDelay = 0.6f;

const auto reflection =
    Reflect<LoginController>("Platform.Core", "LoginController").Method("CancelLogin", &LoginController::CancelLogin);

std::string MessageFor(const ApiError& error) {
    if (!error.message.empty()) return error.message;
    if (error.status == 400) return "Incorrect username or password.";
    return fmt::format("Login failed ({0}). Please try again.", error.status);
}

} // namespace

LoginController::LoginController() {
    role = ViewRole::Login;
    isBack = false;
    isBackExit = true;
}

void LoginController::Awake() {
    instance = this;
    SignInPage::Awake();
    ScreenLocks::LockToLandscape();
    bgVideo->player = LoadingOverlayView::TakeOverLoginVideo(*bgVideo->player);
}

void LoginController::Init() {
    SignInPage::Init();
    submitButton->onClick.Add(this, &LoginController::OnLoginClicked);
    otherPageButton->onClick.Add(this, &LoginController::OnGoToSignUpClicked);
}

void LoginController::Start() {
    SignInPage::Start();
    // The scene opens on this page; only its later returns fade in.
    const ViewInAnimationType entrance = std::exchange(inAnimation, ViewInAnimationType::None);
    Show();
    inAnimation = entrance;

    const EncryptedAuthPayload saved = SecureAuthStorage::Load(UserSession::GetEnvironmentKey());
    rememberMeToggle->SetOn(saved.rememberMe);
    if (saved.rememberMe) {
        usernameField->SetText(saved.savedUsername.value_or(""));
        passwordField->SetText(saved.savedPassword.value_or(""));
    }
    if (CanAutoLogin()) RestartRoutine(autoLogin, TryAutoLogin());
    Overlay().GetNode().SetActive(true);
}

// The silent sign-in

bool LoginController::CanAutoLogin() {
    return !UIManager::Instance()->IsLogoutInProgress() && UserSession::Instance()->HasSavedRefreshSession();
}

Routine LoginController::TryAutoLogin() {
    SetButtonsInteractable(false);
    co_await WaitRealtime(AutoLoginDelaySeconds);
    if (!CanAutoLogin()) co_return SetButtonsInteractable(true);

    ShowError("");
    UseQuickOverlayFades();
    Overlay().ResetProgress();
    RaiseOverlay("Restoring session...");

    const auto refresh = co_await ApiManager::Instance()->RefreshAccessToken(false);
    if (!refresh) co_return AbortAutoLogin(*refresh.error);
    const auto user = co_await ApiManager::Instance()->GetUserMe();
    UserSession& session = *UserSession::Instance();
    if (!user) {
        if (user.error->status == 401 || user.error->status == 403) session.Clear();
        co_return AbortAutoLogin(*user.error);
    }
    session.SetFromUserMe(user.data);
    PlatformLogger::LogSuccess(
        Tag, fmt::format("Auto-logged in as {0}, balance {1}", session.Username(), session.Balance()));
    StartLobbyTransition();
}

void LoginController::AbortAutoLogin(const ApiError& error) {
    LowerOverlay();
    SetButtonsInteractable(true);
    if (error.status == 0) ShowError("Network unavailable. Please try again.");
}

// Signing in by hand

void LoginController::OnLoginClicked() {
    const LoginRequest request{Unicode::TrimWhiteSpace(usernameField->GetText()), passwordField->GetText()};
    if (request.username.empty() || request.password.empty()) return ShowError("Enter both username and password.");

    isLoginCancelled = false;
    ShowError("");
    SetButtonsInteractable(false);
    ApiManager::Instance()->Login(request).Then(
        this, [this, request](const LoginResponseData& answer) { OnLoginSuccess(answer, request); },
        [this](const ApiError& error) { OnLoginError(error); });
}

void LoginController::OnLoginSuccess(const LoginResponseData& answer, const LoginRequest& request) {
    if (isLoginCancelled)
        return PlatformLogger::Log(Tag, "Ignored OnLoginSuccess because login was cancelled by user.");
    UserSession& session = *UserSession::Instance();
    session.SetFromLogin(answer);
    SecureAuthStorage::SaveRememberedCredentials(UserSession::GetEnvironmentKey(), rememberMeToggle->IsOn(),
                                                 request.username, request.password);
    PlatformLogger::LogSuccess(Tag,
                               fmt::format("Logged in as {0}, balance {1}", session.Username(), session.Balance()));
    StartLobbyTransition();
}

void LoginController::OnLoginError(const ApiError& error) {
    if (isLoginCancelled) return;
    RestorePage();
    UseQuickOverlayFades();
    LowerOverlay();
    SetButtonsInteractable(true);
    ShowError(MessageFor(error));
    PlatformLogger::LogWarning(Tag, fmt::format("Login error [{0}]: {1}", error.status, error.ForLog()));
}

void LoginController::OnGoToSignUpClicked() {
    ShowError("");
    Hide();
    UIManager::Instance()->ShowView<SignUpController>();
}

void LoginController::CancelLogin() {
    autoLogin.Stop();
    isLoginCancelled = true;
    RestorePage();
    StopLobbyLoad();
    UserSession::Instance()->Clear();
    Overlay().SetAnimationConfig(ViewInAnimationType::FadeIn, ViewOutAnimationType::FadeOut, 0.4f, 1.0f,
                                 Ease::InOutQuad, Ease::InOutQuad);
    LowerOverlay();
    SetButtonsInteractable(true);
    PlatformLogger::Log(Tag, "Login flow cancelled by user.");
}

// Into the lobby

void LoginController::StartLobbyTransition() {
    Overlay().SetStyle(LoadingStyle::Lobby);
    Overlay().ResetProgress();
    loginFadeTween.Kill();
    BackgroundGroup().ignoreParentGroups = true;
    loginFadeTween = Tweens::Sequence(this)
                         .Append(Tweens::Fade(ViewAlphaGroup(), 0, LoginFadeOut).SetEase(Ease::OutQuad))
                         .InsertCallback(LoginFadeOut - LoadingFadeIn, [this] { ShowLobbyLoading(); })
                         .SetRealTime();
}

void LoginController::ShowLobbyLoading() {
    Overlay().SetAnimationConfig(ViewInAnimationType::FadeIn, ViewOutAnimationType::SlideToLeft, LoadingFadeIn, 1.3f,
                                 Ease::Linear, Ease::OutCubic);
    RaiseOverlay(PreparingMessage);
    StartLobbyLoad(LobbyLoadDelay);
}

void LoginController::RestorePage() {
    loginFadeTween.Kill();
    ViewAlphaGroup().alpha = 1;
    BackgroundGroup().ignoreParentGroups = false;
}

} // namespace Platform::Core
