#pragma once

#include "core/services/api/AccountRecords.h"
#include "core/ui/signin/SignInPage.h"

namespace Platform::Core {

/// Registers a new player, signs them in, and loads the lobby. It is opened from the login screen and returns to it.
class SignUpController final : public SignInPage {
public:
    static Ref<SignUpController> Instance() { return instance; }

    /// The message of the first rule that is broken, if any. The name and the code come trimmed.
    static std::optional<std::string> ValidateInputs(std::string_view name, std::string_view password,
                                                     std::string_view confirmation, std::string_view referralCode);

    void OnBack() override { OnBackToLoginClicked(); }

private:
    void BuildScreen(Node& content) override;
    void Init() override;

    void OnRegisterClicked();
    void OnSignupSuccess(const LoginResponseData& answer);
    void OnSignupError(const ApiError& error);
    void OnBackToLoginClicked();
    void StartLobbyTransition();

    static inline Ref<SignUpController> instance;

    Ref<InputField> nameInputField;
    Ref<InputField> passwordInputField;
    Ref<InputField> confirmPasswordInputField;
    Ref<InputField> refCodeInputField;
};

} // namespace Platform::Core
