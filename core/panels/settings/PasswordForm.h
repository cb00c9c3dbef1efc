#pragma once

#include "core/ui/look/Ui.h"

namespace Platform::Core {

/// The settings' change-password page. A change that succeeds logs the player out.
class PasswordForm final : public Component {
public:
    /// The success popup goes into `overlay`, over the whole panel.
    void Build(Node& overlay);
    /// Empties and masks the fields, and takes away whatever the last attempt showed.
    void Reset();

private:
    struct Field {
        Ref<InputField> input;
        /// Shows the text in the clear while it is on.
        Ref<Toggle> reveal;
    };

    Field BuildField(Node& column, const std::string& name, std::string caption, std::string placeholder);
    void BuildSuccessPopup(Node& overlay);
    void Awake() override;
    void Submit();
    void HandlePasswordResetSuccess();
    /// An empty message hides the line.
    void ShowError(std::string_view message);

    Field current, wanted, confirmation;
    Ref<Label> errorText;
    Ref<Button> resetPasswordButton;
    Ref<Node> passwordSuccessPopup, passwordSuccessDialog;
};

} // namespace Platform::Core
