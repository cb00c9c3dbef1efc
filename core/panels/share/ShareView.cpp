#include "core/panels/share/ShareView.h"

#include "bridges/ShareBridge.h"

namespace Platform::Core {

namespace {

constexpr std::string_view tag = "ShareView";
const ViewEntry<ShareView> entry{"ShareView"};

void OpenTarget(const std::string& address, const Url::Parameters& query) {
    ShareBridge::OpenAddress(address + "?" + Url::BuildQuery(query));
}

void Copy(const std::string& text, const std::string& notification) {
    Input::SetClipboard(text);
    UIManager::Instance()->ShowToast(notification);
}

} // namespace

void ShareView::Init() {
    closeButton->onClick.Add(this, &ShareView::OnBack);
    copyRefCodeButton->onClick.Add(this, &ShareView::OnCopyRefCodeClicked);
    copyInviteLinkButton->onClick.Add(this, &ShareView::OnCopyInviteLinkClicked);
    whatsappButton->onClick.Add(this, &ShareView::OnWhatsAppClicked);
    telegramButton->onClick.Add(this, &ShareView::OnTelegramClicked);
    twitterButton->onClick.Add(this, &ShareView::OnTwitterClicked);
    facebookButton->onClick.Add(this, &ShareView::OnFacebookClicked);
    instagramButton->onClick.Add(this, &ShareView::OnInstagramClicked);
}

void ShareView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    refCodeText->SetText(invitation.Code());
    inviteLinkText->SetText(invitation.InviteUrl());
    noteText->SetText(invitation.Note());
    if (!UserSession::Instance()->IsAuthenticated()) return;

    const auto answered = [this](const std::optional<ReferralAdminConfigData>& config) {
        if (config) invitation.Learn(*config);
        noteText->SetText(invitation.Note());
    };
    const auto failed = [](const ApiError& error) {
        PlatformLogger::LogWarning(tag, "Referral admin config fetch failed: " + error.ForLog());
    };
    ApiManager::Instance()->GetReferralAdminConfig().Then(this, answered, failed);
}

void ShareView::OnCopyRefCodeClicked() {
    PlatformLogger::Log(tag, "Referral code copied: " + invitation.Code());
    Copy(invitation.Code(), "Referral code copied to clipboard!");
}

void ShareView::OnCopyInviteLinkClicked() {
    PlatformLogger::Log(tag, "Invite link copied: " + invitation.InviteUrl());
    Copy(invitation.InviteUrl(), "Invite link copied to clipboard!");
}

void ShareView::OnWhatsAppClicked() {
    PlatformLogger::Log(tag, "WhatsApp share clicked.");
    OpenTarget("whatsapp://send", {{"text", invitation.Message("whatsapp")}});
}

void ShareView::OnTelegramClicked() {
    PlatformLogger::Log(tag, "Telegram share clicked.");
    OpenTarget("https://t.me/share/url", {{"url", invitation.ShareLink("telegram")}, {"text", invitation.Pitch()}});
}

void ShareView::OnTwitterClicked() {
    PlatformLogger::Log(tag, "Twitter share clicked.");
    OpenTarget("https://twitter.com/intent/tweet", {{"text", invitation.Message("twitter")}});
}

void ShareView::OnFacebookClicked() {
    PlatformLogger::Log(tag, "Facebook share clicked.");
    OpenTarget("https://www.facebook.com/sharer/sharer.php",
               {{"u", invitation.ShareLink("facebook")}, {"quote", invitation.Message("facebook")}});
}

void ShareView::OnInstagramClicked() {
    PlatformLogger::Log(tag, "Instagram share clicked.");
    const ShareRequest request{.text = invitation.Message("instagram"),
                               .link = invitation.ShareLink("instagram"),
                               .subject = "Play & Win Velquora Rewards!",
                               .targetPackage = "com.instagram.android"};
    if (ShareBridge::Share(request)) return;
    // Its addresses carry no text, so the player pastes it.
    Copy(request.text, "Invite message copied! Opening Instagram...");
    ShareBridge::OpenAddress("instagram://direct_v2");
}

} // namespace Platform::Core
