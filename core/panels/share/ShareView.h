#pragma once

#include "core/panels/share/Invitation.h"
#include "core/panels/shared/PanelView.h"

namespace Platform::Core {

/// The player's referral code and link, to copy or to send to one of five apps.
class ShareView final : public PanelView {
private:
    void BuildScreen(Node& content) override;
    void Init() override;
    void OnBeforeShow() override;

    void OnCopyRefCodeClicked();
    void OnCopyInviteLinkClicked();
    void OnWhatsAppClicked();
    void OnTelegramClicked();
    void OnTwitterClicked();
    void OnFacebookClicked();
    void OnInstagramClicked();

    Ref<Label> refCodeText, inviteLinkText, noteText;
    Ref<Button> copyRefCodeButton, copyInviteLinkButton;
    Ref<Button> whatsappButton, telegramButton, twitterButton, facebookButton, instagramButton;
    Invitation invitation;
};

} // namespace Platform::Core
