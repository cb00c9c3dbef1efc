#pragma once

#include "core/panels/shared/PanelView.h"

namespace Platform::Core {

/// The signed-in player's account, and the way to the avatar picker, the records, the settings and what's new.
class ProfileView final : public PanelView, public ILogoutPanel {
public:
    /// Empty until the panel is first opened.
    static Ref<ProfileView> Instance();

    void RefreshProfileData();
    void SetLogoutInteractable(bool interactable) override { logoutButton->SetInteractable(interactable); }

private:
    static constexpr std::string_view logTag = "ProfileView";

    void BuildScreen(Node& content) override;
    void BuildPlayerCard(Node& card);
    void BuildBalances(Node& area);
    void BuildActions(Node& area);
    void Init() override;
    void OnBeforeShow() override;

    Ref<Label> usernameText, idText, cashBalanceText, bonusBalanceText, totalBalanceText, levelText;
    Ref<Image> avatarImage, levelBarFillImage;
    Ref<Button> logoutButton;
    Ref<Button> openAvatarCanvasButton, openRecordsButton, openSettingButton, openWhatsNewButton;
};

} // namespace Platform::Core
