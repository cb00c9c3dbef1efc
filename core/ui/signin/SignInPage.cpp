#include "core/ui/signin/SignInPage.h"

#include "core/launch/media/GameThumbnailManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/loading/LoadingOverlayView.h"

namespace Platform::Core {

void SignInPage::Init() {
    for (std::size_t index = 0; index < fields.size(); ++index) {
        fields[index]->onSubmit.Add(this, [this, index] { OnFieldSubmitted(index); });
    }
    Input::OnKeyDown().Add(this, &SignInPage::OnLooseKey);
}

void SignInPage::OnFieldSubmitted(std::size_t index) {
    const bool moreToType = index + 1 < fields.size() && fields[index + 1]->GetText().empty();
    if (moreToType && !fields[index]->GetText().empty()) fields[index + 1]->Focus();
    else submitButton->Click();
}

/// A key that no field took. It is the page's unless something covers the page.
void SignInPage::OnLooseKey(const KeyEvent& event) {
    Node& button = submitButton->GetNode();
    if (event.repeat || !IsShowing() || Input::TapTargetAt(button.WorldBounds().Center()) != &button) return;
    if (event.key == Key::Enter) submitButton->Click();
    if (event.key == Key::Tab) fields.front()->Focus();
}

void SignInPage::ShowError(std::string_view message) {
    errorText->SetText(message.empty() ? "" : "*" + std::string(message));
}

void SignInPage::SetButtonsInteractable(bool on) {
    submitButton->SetInteractable(on);
    otherPageButton->SetInteractable(on);
}

LoadingOverlayView& SignInPage::Overlay() { return *UIManager::Instance()->GetView<LoadingOverlayView>(); }

void SignInPage::UseQuickOverlayFades() {
    Overlay().SetAnimationConfig(ViewInAnimationType::FadeIn, ViewOutAnimationType::FadeOut, 0.25f, 0.35f, Ease::Linear,
                                 Ease::OutQuad);
}

void SignInPage::RaiseOverlay(const std::string& message) {
    UIManager::Instance()->SetLoading(true, message, "Loading", LoadingSourceType::Login);
}

void SignInPage::LowerOverlay() {
    if (UIManager::Instance()->IsLoading()) UIManager::Instance()->SetLoading(false);
}

void SignInPage::StartLobbyLoad(float wait) { RestartRoutine(lobbyLoad, LoadLobby(wait)); }

Routine SignInPage::LoadLobby(float wait) {
    if (wait > 0) co_await WaitRealtime(wait);
    const auto report = [](float percent) { UIManager::Instance()->SetLoadingProgress(percent, PreparingMessage); };

    GameThumbnailManager::ClearCache();
    float shown = 15;
    report(shown);
    const SceneLoad load = SceneLoad::Start("LobbyScene", {.holdActivation = true});
    while (!load.IsDone() && load.Progress() < SceneLoad::ready) {
        shown = MoveTowards(shown, 15 + 35 * load.Progress() / SceneLoad::ready, 60 * Clock::RealDeltaTime());
        report(shown);
        co_await NextFrame();
    }

    shown = 50;
    report(shown);
    load.AllowActivation();
    while (!load.IsDone()) {
        shown = MoveTowards(shown, 55, 10 * Clock::RealDeltaTime());
        report(shown);
        co_await NextFrame();
    }
}

} // namespace Platform::Core
