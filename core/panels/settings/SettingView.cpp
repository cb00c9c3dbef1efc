#include "core/panels/settings/SettingView.h"

#include "core/launch/media/AudioManager.h"
#include "core/panels/profile/ProfileView.h"
#include "core/panels/settings/PasswordForm.h"
#include "core/ui/ThemeController.h"
#include "core/ui/theme/AnimationsSwitch.h"

namespace Platform::Core {
namespace {

const ViewEntry<SettingView> settingEntry{"SettingView"};

std::string GetCurrentPreferredMusicId(const MusicList& tracks) {
    const std::string chosen =
        FirstNotEmpty({AudioManager::Instance()->CurrentMusicId(), UserSession::Instance()->PreferredMusic()});
    if (!chosen.empty() || tracks.empty()) return chosen;
    for (const BackgroundMusicData& track : tracks)
        if (EqualsIgnoreCase(track.id, "default")) return track.id;
    return tracks.front().id;
}

} // namespace

void MusicButtonItem::SetData(std::string_view text, bool selected, std::function<void()> onClick) const {
    songNameText->SetText(text);
    SetSelected(selected);
    button->onClick.Clear();
    button->onClick.Add(button, std::move(onClick));
}

void MusicButtonItem::SetSelected(bool selected) const {
    selectedImage->SetActive(selected);
    dotImage->SetActive(selected);
}

void SettingView::Init() {
    closeButton->onClick.Add(this, &SettingView::CloseToLobby);
    backButton->onClick.Add(this, &SettingView::OnBack);
    animationButton->onClick.Add(this, &SettingView::OnAnimationButtonClicked);
    passwordChangeButton->onClick.Add(this, [this] {
        PlatformLogger::Log(logTag, "Password change panel opened.");
        ShowPasswordForm(true);
    });
    AudioManager::OnMusicListFetched.Add(this, &SettingView::PopulateMusicButtons);
    AudioManager::OnMusicTrackChanged.Add(
        this, [this](const BackgroundMusicData& track) { RefreshMusicSelectionState(track.id); });
}

void SettingView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    ShowPasswordForm(false);
    RefreshAnimationButtonVisual(AnimationsSwitch::AreAnimationsEnabled());
    AudioManager& audio = *AudioManager::Instance();
    PopulateMusicButtons(audio.CachedMusicList());
    if (audio.CachedMusicList().empty()) audio.FetchBackgroundMusicList();
    PopulateThemeButtons();
}

void SettingView::OnBeforeHide() {
    PanelView::OnBeforeHide();
    ShowPasswordForm(false);
}

void SettingView::OnBack() {
    if (!mainPage->IsActiveSelf()) return ShowPasswordForm(false);
    // Hiding takes whatever lies above this panel off the navigation path, so the profile comes back after it.
    PanelView::OnBack();
    if (const auto profile = ProfileView::Instance(); profile && !profile->IsShowing()) profile->Show();
}

void SettingView::ShowPasswordForm(bool shown) {
    mainPage->SetActive(!shown);
    passwordForm->GetNode().SetActive(shown);
    passwordForm->Reset();
}

void SettingView::OnAnimationButtonClicked() {
    const bool enabled = !AnimationsSwitch::AreAnimationsEnabled();
    RefreshAnimationButtonVisual(enabled);
    AnimationsSwitch::SetAnimationsEnabled(enabled);
    PlatformLogger::Log(logTag, fmt::format("Animations enabled: {} (AnimationsEnabled = {})", enabled,
                                            int(AnimationsSwitch::AreAnimationsEnabled())));
}

void SettingView::RefreshAnimationButtonVisual(bool enabled) {
    animationButton->GetNode().Require<Image>().SetColor(enabled ? Color::White : Color{0.45f, 0.45f, 0.45f, 0.55f});
    animationButton->label->SetText(enabled ? "Animation" : "Animation (Off)");
    animationButton->label->SetColor(enabled ? Color::White : Color{0.7f, 0.7f, 0.7f, 0.7f});
    animationSelectedIndicator->SetActive(enabled);
}

void SettingView::PopulateMusicButtons(const MusicList& tracks) {
    listedTracks = tracks;
    std::erase_if(listedTracks, [](const BackgroundMusicData& track) { return !track.HasPlayerAudio(); });
    const std::string selectedId = GetCurrentPreferredMusicId(listedTracks);
    listedTracks.resize(std::min(listedTracks.size(), musicButtons.size()));
    noMusicObject->SetActive(listedTracks.empty());
    for (std::size_t slot = 0; slot < musicButtons.size(); slot++) {
        musicButtons[slot].button->GetNode().SetActive(slot < listedTracks.size());
        if (slot >= listedTracks.size()) continue;
        const BackgroundMusicData& track = listedTracks[slot];
        musicButtons[slot].SetData(track.name, EqualsIgnoreCase(track.id, selectedId),
                                   [this, track] { OnMusicTrackSelected(track); });
    }
}

void SettingView::OnMusicTrackSelected(const BackgroundMusicData& track) {
    if (EqualsIgnoreCase(track.id, AudioManager::Instance()->CurrentMusicId())) return;
    PlatformLogger::Log(logTag, fmt::format("Selected music track: {} ({})", track.name, track.id));
    RefreshMusicSelectionState(track.id);
    AudioManager::Instance()->PlayMusicTrack(track);
    if (!UserSession::Instance()->IsAuthenticated()) return;

    ApiManager::Instance()->UpdatePreferredMusic(track.id).Then(
        this,
        [track] {
            PlatformLogger::LogSuccess(logTag, "Preferred music updated on server: " + track.name);
            UserSession::Instance()->SetPreferredMusic(track.id);
        },
        [](const ApiError& error) {
            PlatformLogger::LogWarning(
                logTag, fmt::format("Failed to update preferred music ({}): {}", error.status, error.ForLog()));
        });
}

void SettingView::RefreshMusicSelectionState(std::string_view trackId) {
    for (std::size_t slot = 0; slot < listedTracks.size(); slot++)
        musicButtons[slot].SetSelected(EqualsIgnoreCase(listedTracks[slot].id, trackId));
}

void SettingView::PopulateThemeButtons() {
    for (std::size_t slot = 0; slot < themeOrder.size(); slot++) {
        const ThemeType theme = themeOrder[slot];
        themeButtons[slot].SetData(ThemeName(theme), theme == ThemeController::CurrentTheme(),
                                   [this, theme] { OnThemeSelected(theme); });
    }
}

void SettingView::OnThemeSelected(ThemeType theme) {
    if (theme == ThemeController::CurrentTheme()) return;
    PlatformLogger::Log(logTag, fmt::format("Selected theme: {}", ThemeName(theme)));
    ThemeController::SetTheme(theme);
    for (std::size_t slot = 0; slot < themeOrder.size(); slot++)
        themeButtons[slot].SetSelected(themeOrder[slot] == theme);
    // The new theme has repainted the button's label.
    RefreshAnimationButtonVisual(AnimationsSwitch::AreAnimationsEnabled());
}

} // namespace Platform::Core
