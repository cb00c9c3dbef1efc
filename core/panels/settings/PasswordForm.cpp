/*
 * Drives the change-password page from input to logout. Submit checks the entries with
 * FirstBrokenPasswordRule, then looks for a user id, and sends the request if both hold. A failure
 * comes back as an error text with the button enabled again, while a success clears the saved
 * sign-in data, shows the popup and logs out after a second.
 */
#include "core/panels/settings/PasswordForm.h"

#include "core/panels/settings/PasswordRules.h"
#include "core/panels/settings/SettingView.h"
#include "core/services/Services.h"
#include "core/ui/UIManager.h"

namespace Platform::Core {

void PasswordForm::Awake() {
    resetPasswordButton->onClick.Add(this, &PasswordForm::Submit);
    for (const Field& field : {current, wanted, confirmation}) {
        field.reveal->onValueChanged.Add(this, [input = field.input](bool on) { input->SetPassword(!on); });
        // Submitting from a field clicks the button, so both ways lead through the same handler.
        field.input->onSubmit.Add(this, [this] { resetPasswordButton->Click(); });
    }
}

void PasswordForm::Reset() {
    for (const Field& field : {current, wanted, confirmation}) {
        field.input->SetText("");
        field.reveal->SetOn(false);
    }
    ShowError({});
    resetPasswordButton->SetInteractable(true);
    passwordSuccessPopup->SetActive(false);
}

void PasswordForm::ShowError(std::string_view message) {
    errorText->SetText(message);
    errorText->GetNode().SetActive(!message.empty());
}

void PasswordForm::Submit() {
    const ResetPasswordPayload passwords{current.input->GetText(), wanted.input->GetText(),
                                         confirmation.input->GetText()};
    const std::string_view broken = FirstBrokenPasswordRule(passwords);
    // An empty result also clears the error left by the attempt before.
    ShowError(broken);
    if (!broken.empty()) return;
    const std::string& userId = UserSession::Instance()->UserId();
    if (userId.empty()) return ShowError("User session not found. Please log in again.");

    // Guards against a second request while one is pending. A failure enables the button again;
    // after a success it stays disabled until Reset.
    resetPasswordButton->SetInteractable(false);
    ApiManager::Instance()
        ->ResetPassword(userId, passwords)
        .Then(
            this, [this] { HandlePasswordResetSuccess(); },
            [this](const ApiError& error) {
                resetPasswordButton->SetInteractable(true);
                ShowError(FirstNotEmpty({error.message, "Password reset failed. Please try again."}));
            });
}

void PasswordForm::HandlePasswordResetSuccess() {
    PlatformLogger::LogSuccess(SettingView::logTag, "Password reset successfully!");
    const std::string environment = UserSession::GetEnvironmentKey();
    // The saved password and token date from before the change, so they are dropped ahead of the
    // logout.
    SecureAuthStorage::ClearSavedPassword(environment);
    SecureAuthStorage::ClearRefreshToken(environment);
    Preferences::DeleteKey("SavedPassword");
    Preferences::Save();

    passwordSuccessPopup->SetActive(true);
    // A tween still running from an earlier popup would go on setting the scale, so it ends before
    // the dialog starts again from 0.
    Tweens::Kill(passwordSuccessDialog);
    passwordSuccessDialog->SetScale(0);
    Tweens::Scale(*passwordSuccessDialog, 1, 0.4f).SetEase(Ease::OutBack).SetRealTime();

    // The view manager owns the wait, so that closing the panel does not keep the player signed in.
    constexpr double autoLogoutWait = 1;
    const Ref<UIManager> views = UIManager::Instance();
    // The wait of 1 second leaves room for the 0.4 seconds in which the dialog grows; both run on
    // real time.
    After(views, autoLogoutWait, [views] { views->ExecuteLogout(); }, TimeBase::Real);
}

} // namespace Platform::Core
