#pragma once

#include "core/launch/media/IAudioManager.h"
#include "core/panels/shared/PanelView.h"

namespace Platform::Core {

class PasswordForm;

/// A button of the music or the theme choice.
struct MusicButtonItem {
    void SetData(std::string_view text, bool selected, std::function<void()> onClick) const;
    void SetSelected(bool selected) const;

    Ref<Button> button;
    Ref<Label> songNameText;
    /// Shown while it is the choice.
    Ref<Node> selectedImage, dotImage;
};

/// Sound, music, theme, animations, the change of password and the logout.
class SettingView final : public PanelView, public ILogoutPanel {
public:
    static constexpr std::string_view logTag = "SettingView";

    void OnBack() override;
    void SetLogoutInteractable(bool interactable) override { logoutButton->SetInteractable(interactable); }

private:
    static constexpr std::array themeOrder{ThemeType::Legacy, ThemeType::Neon, ThemeType::Glassy};

    void BuildScreen(Node& content) override;
    void BuildMusicCard(Node& card);
    void BuildThemeCard(Node& card);
    void BuildButtonRow(Node& page);
    void Init() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

    void ShowPasswordForm(bool shown);
    void OnAnimationButtonClicked();
    void RefreshAnimationButtonVisual(bool enabled);

    void PopulateMusicButtons(const MusicList& tracks);
    void OnMusicTrackSelected(const BackgroundMusicData& track);
    void RefreshMusicSelectionState(std::string_view trackId);
    void PopulateThemeButtons();
    void OnThemeSelected(ThemeType theme);

    /// Those that have a button, in the buttons' order.
    MusicList listedTracks;

    std::array<MusicButtonItem, 6> musicButtons;
    std::array<MusicButtonItem, themeOrder.size()> themeButtons;
    Ref<Button> backButton, passwordChangeButton, logoutButton, animationButton;
    Ref<Node> mainPage, animationSelectedIndicator, noMusicObject;
    Ref<PasswordForm> passwordForm;
};

} // namespace Platform::Core
