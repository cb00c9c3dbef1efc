/*
 * Checks the sign-up form, sends the registration and, on success, fills the session and starts
 * loading the lobby. A click validates first: a broken rule ends there with its message, otherwise
 * the buttons are locked, the overlay goes up and the request leaves. Success hands over to the
 * lobby transition with the buttons still locked; failure lowers the overlay and unlocks them.
 */
#include "core/ui/signin/SignUpController.h"

#include "core/services/Services.h"
#include "core/ui/UIManager.h"
#include "core/ui/loading/LoadingOverlayView.h"
#include "core/ui/signin/LoginController.h"
#include "engine/text/Unicode.h"

namespace Platform::Core {
namespace {

constexpr const char* Tag = "SignUpController";
constexpr float OverlayExitSeconds = 1.6f;

} // namespace

// The base Init comes first: the lines after it use bgVideo and the two buttons, which BuildScreen
// sets. The login page must exist too, since its video player is borrowed.
void SignUpController::Init() {
    SignInPage::Init();
    instance = this;
    bgVideo->player = LoginController::Instance()->BackgroundPlayer();
    submitButton->onClick.Add(this, &SignUpController::OnRegisterClicked);
    otherPageButton->onClick.Add(this, &SignUpController::OnBackToLoginClicked);
}

std::optional<std::string> SignUpController::ValidateInputs(std::string_view name, std::string_view password,
                                                            std::string_view confirmation,
                                                            std::string_view referralCode) {
    if (name.empty()) return "Name is required.";
    if (Contains(name, " ")) return "Name cannot contain spaces.";
    if (password.empty()) return "Password is required.";
    // Counted in UTF-16 units, so a character outside the basic plane, such as most emoji, counts
    // as two.
    if (Utf16Length(password) < 6) return "Password must be at least 6 characters.";
    if (Unicode::HasWhiteSpace(password)) return "Password cannot contain spaces.";
    if (confirmation.empty()) return "Please re-enter your password.";
    if (confirmation != password) return "Passwords do not match.";
    if (referralCode.empty()) return "Referral code is required.";
    return {};
}

void SignUpController::OnRegisterClicked() {
    const std::string name = Unicode::TrimWhiteSpace(nameInputField->GetText());
    // Not trimmed, unlike the name and the code, so that a blank at either end is reported instead
    // of silently dropped.
    const std::string& password = passwordInputField->GetText();
    const std::string referralCode = Unicode::TrimWhiteSpace(refCodeInputField->GetText());
    const auto broken = ValidateInputs(name, password, confirmPasswordInputField->GetText(), referralCode);
    // An empty message clears the one left by an earlier attempt.
    ShowError(broken.value_or(""));
    if (broken) return;

    SetButtonsInteractable(false);
    UseQuickOverlayFades();
    Overlay().ResetProgress();
    RaiseOverlay("Registering...");
    ApiManager::Instance()
        ->Signup({.name = name, .username = name, .password = password, .referralCode = referralCode})
        .Then(
            this, [this](const LoginResponseData& answer) { OnSignupSuccess(answer); },
            [this](const ApiError& error) { OnSignupError(error); });
}

void SignUpController::OnSignupSuccess(const LoginResponseData& answer) {
    // The session is filled before the log line reads it and before the lobby starts to load.
    UserSession& session = *UserSession::Instance();
    session.SetFromLogin(answer);
    PlatformLogger::LogSuccess(
        Tag, fmt::format("Registered and logged in as {0}, balance {1}", session.Username(), session.Balance()));
    StartLobbyTransition();
}

void SignUpController::StartLobbyTransition() {
    LoadingOverlayView& overlay = Overlay();
    // An overlay already up is snapped to full view and keeps its progress; one that is down
    // starts from zero and fades in. Both later slide out to the left.
    if (overlay.IsShowing()) {
        // A quick answer can come in the middle of its fade.
        overlay.KillCurrentTween();
        overlay.ResetTransformProperties(true);
        overlay.SetFullyVisible(true);
        overlay.SetAnimationConfig(ViewInAnimationType::None, ViewOutAnimationType::SlideToLeft, 0.0f,
                                   OverlayExitSeconds, Ease::OutQuad, Ease::OutCubic);
    } else {
        overlay.SetAnimationConfig(ViewInAnimationType::FadeIn, ViewOutAnimationType::SlideToLeft, 0.25f,
                                   OverlayExitSeconds, Ease::OutQuad, Ease::OutCubic);
        overlay.ResetProgress();
        RaiseOverlay(PreparingMessage);
    }
    StartLobbyLoad(0);
}

void SignUpController::OnSignupError(const ApiError& error) {
    UseQuickOverlayFades();
    LowerOverlay();
    SetButtonsInteractable(true);
    // The server's own message wins. Without one, status 503 reads "Registration failed (503).
    // Please try again."
    ShowError(error.message.empty() ? fmt::format("Registration failed ({0}). Please try again.", error.status)
                                    : error.message);
    PlatformLogger::LogWarning(Tag, fmt::format("Signup error [{0}]: {1}", error.status, error.ForLog()));
}

void SignUpController::OnBackToLoginClicked() {
    ShowError("");
    Hide();
    UIManager::Instance()->ShowView<LoginController>();
}

} // namespace Platform::Core
