/*
 * Runs the loading view: callers feed it a percentage, Update turns that into the bar and its text
 * each frame, and LateUpdate then moves the bar's head. In the lobby look the bar shows
 * currentProgress directly; in the game look ShowSteps owns the bar and lets stepDisplay chase the
 * progress at a limited speed. SetStyle picks the visible parts, and RunVideos starts or stops the
 * players to match. Hiding empties progress, transition, preview and card for the next show.
 */
#include "core/ui/loading/LoadingOverlayView.h"

#include "core/launch/IGameLauncherManager.h"
#include "core/services/PlatformContainer.h"
#include "core/services/PlatformLogger.h"
#include "core/ui/ViewRegistryTable.h"
#include "core/ui/signin/LoginController.h"

namespace Platform::Core {
namespace {

constexpr int StepCount = 4;
constexpr float StepMinSeconds = 1.15f;
constexpr std::array<float, StepCount + 1> PhaseBounds{0, 10, 35, 65, 100};
constexpr std::array StepLabels{"PREPARING GAME", "DOWNLOADING ASSETS", "LOADING ASSETS", "ESTABLISHING CONNECTIONS"};
// The last two are equal and Exclaim ignores a repeated text, so the fourth step does not pop the
// bubble again.
constexpr std::array GameBubbles{"ALMOST GAME TIME!", "BOOM! HERE WE GO!", "LET'S PLAY!", "LET'S PLAY!"};

const ViewEntry<LoadingOverlayView> entry{"LoadingCanvas"};

// Gives whole steps plus a fraction: 20 lies in the phase from 10 to 35, so it becomes 1 + 10 / 25
// = 1.4. A bound still belongs to the phase it ends, so 10 gives 0 + 1 = 1. The step stops at 3,
// which keeps the upper bound inside the array, and 100 gives 4.
float StepPosition(float progress) {
    int step = 0;
    while (step < StepCount - 1 && progress > PhaseBounds[step + 1]) ++step;
    return float(step) + InverseLerp(PhaseBounds[step], PhaseBounds[step + 1], progress);
}

/// Multiplied in double, with halves to even.
int PercentOf(float fill) { return int(std::nearbyint(double(fill) * 100)); }

} // namespace

LoadingOverlayView::LoadingOverlayView() {
    role = ViewRole::LoadingOverlay;
    keepAcrossScenes = true;
    hideOnWake = true;
    isBack = false;
}

void LoadingOverlayView::BuildScreen(Node& content) {
    screen.Build(content);
    gamePreview = Picture(GetNode(), "GamePreviewSlide", {.anchor = Anchor::Fill, .fit = Fit::Stretch});
    gamePreview->GetNode().SetActive(false);
    gamePreview->GetNode().SetAsFirstSibling();
    crt = CrtTransition::Build(GetNode());
    // The films are painted in Neon's colours; the other themes show their own backdrops.
    themeGroups.push_back({.toggleEntries = {{.target = screen.loginVideoSlot}, {.target = screen.gameVideo}}});
}

void LoadingOverlayView::Awake() {
    // A duplicate leaves before it sets anything up, which is why OnDestroy skips it too.
    if (instance) return GetNode().Destroy();
    instance = this;
    BaseCanvasView::Awake();
    // RunVideos makes the film transparent while it is unprepared; this is the other half, which
    // fades it in once it has started.
    screen.gameVideo->player->onStarted.Add(this, [this] {
        Tweens::Kill(screen.gameVideo);
        Tweens::Fade(*screen.gameVideo, 1, 0.2f).SetRealTime();
    });
    screen.gameCardClose->onClick.Add(this, [] {
        if (auto launcher = PlatformContainer::TryResolveService<IGameLauncherManager>()) launcher->CancelGameLaunch();
    });
    SetStyle(LoadingStyle::Lobby);
}

void LoadingOverlayView::Start() {
    BaseCanvasView::Start();
    if (!IsShowing()) StartRoutine(WarmCanvas());
}

/// Draws it unseen, so that the first real show does not wait for pictures and letters. Not in the first frame, which
/// would then wait for them instead.
Routine LoadingOverlayView::WarmCanvas() {
    co_await WaitFrames(1);
    if (IsShowing() || IsHiding()) co_return;
    ViewAlphaGroup().alpha = 0.004f;
    ViewAlphaGroup().blocksRaycasts = false;
    ViewCanvas().SetEnabled(true);
    co_await WaitFrames(2);
    // A show may have begun during the wait. It then owns the canvas and its alpha, and switching
    // them off here would blank it.
    if (IsShowing() || IsHiding()) co_return;
    ViewCanvas().SetEnabled(false);
    ViewAlphaGroup().alpha = 0;
}

void LoadingOverlayView::OnDestroy() {
    if (instance.Get() != this) return;
    BaseCanvasView::OnDestroy();
    instance = nullptr;
    if (const Action pending = std::exchange(onGamePreviewComplete, nullptr)) pending();
}

void LoadingOverlayView::MakePersistent() {
    if (!instance) return;
    Node& persistent = Scene::Persistent().Root();
    if (instance->GetNode().Parent() != &persistent) instance->GetNode().SetParent(persistent, Keep::Local);
    PlatformLogger::Log("LoadingOverlayView", "Restored LoadingCanvas to KeepAcrossScenes.");
}

// The two looks

VideoPlayer& LoadingOverlayView::TakeOverLoginVideo(VideoPlayer& pagePlayer) {
    // Made on the first call only: later calls keep this player and its film. The page's player is
    // destroyed below, so callers must go on with the returned one.
    if (!loginPlayer) {
        Node& holder = Scene::Persistent().Root().AddChild("LoginVideoPlayer");
        loginPlayer = holder.Add<VideoPlayer>(pagePlayer.GetFilm(), pagePlayer.loop);
    }
    if (!instance || instance->screen.loginVideoSlot->IsEnabled()) loginPlayer->Play();
    else loginPlayer->Rest();
    pagePlayer.Destroy();
    return *loginPlayer;
}

bool LoadingOverlayView::LoginVideoShown() const {
    return style == LoadingStyle::Lobby && screen.loginVideoSlot->IsEnabled();
}

bool LoadingOverlayView::GameVideoShown() const { return style == LoadingStyle::Game && screen.gameVideo->IsEnabled(); }

void LoadingOverlayView::SetStyle(LoadingStyle newStyle) {
    style = newStyle;
    const bool game = style == LoadingStyle::Game;
    screen.loginVideoSlot->GetNode().SetActive(!game);
    screen.logo->SetActive(!game);
    screen.subtitleText->GetNode().SetActive(!game);
    screen.gameVideo->GetNode().SetActive(GameVideoShown());
    screen.stepBadge->SetActive(game);
    screen.gameCard->SetActive(game);
    screen.background->SetActive(!LoginVideoShown());
    RunVideos();
    textKey = -1;
    SetDialogueScriptKey(game ? "GAME_LOADER" : "APP_LOADER");
}

void LoadingOverlayView::RunVideos() {
    screen.loginVideoSlot->player = loginPlayer;
    if (loginPlayer) {
        // Unseen, it keeps no frame: the next showing decodes the one it stopped at.
        const bool seen = LoginVideoShown() && (IsShowing() || LoginController::Instance());
        if (seen) loginPlayer->Play();
        else loginPlayer->Rest();
    }

    VideoPlayer& gamePlayer = *screen.gameVideo->player;
    if (!GameVideoShown() || !IsShowing()) return gamePlayer.Pause();
    if (!gamePlayer.IsPrepared()) screen.gameVideo->SetAlpha(0);
    gamePlayer.Play();
}

// Applied again because a theme can switch the film images on or off, which decides between film
// and backdrop.
void LoadingOverlayView::OnThemeApplied(ThemeType) { SetStyle(style); }

void LoadingOverlayView::SetTitle(std::string_view title) { screen.titleText->SetText(title); }

void LoadingOverlayView::SetGameCard(const Sprite& picture, std::string_view gameName) {
    screen.SetGameCard(picture, gameName);
}

// Showing and hiding

void LoadingOverlayView::OnBeforeShow() {
    BaseCanvasView::OnBeforeShow();
    if (const auto title = GetArg<std::string>(1); !title.empty()) SetTitle(title);
    if (currentProgress <= 0) ResetProgress();
    // A second show of a fully visible overlay changes only the title; a replayed intro would
    // throw card and bar aside again.
    if (!IsFullyVisible()) {
        RunVideos();
        PlayIntro();
    }
    // Comes after PlayIntro, whose Rest would kill the pulse.
    screen.StartSubtitlePulse();
}

void LoadingOverlayView::PlayIntro() {
    screen.Rest();
    if (style == LoadingStyle::Lobby) return screen.PlayLobbyIntro();
    screen.PlayGameIntro(0.6f * GetUiWidth());
    screen.Exclaim(GameBubbles.front());
}

void LoadingOverlayView::OnAfterHide() {
    BaseCanvasView::OnAfterHide();
    screen.Rest();
    ResetProgress();
    crt->End();
    // PlayCrtOff flattens the content, and a hide without PlayCrtOn would leave it flat.
    OcTarget().SetScale(1);
    RunVideos();
    ClearGamePreview();
    // The card's picture is the lobby's, which lets go of it while the game runs.
    screen.SetGameCard({}, "");
}

// Progress

void LoadingOverlayView::SetProgress(float percent, std::string_view) {
    // The input is clamped first and then the higher value kept: 40 followed by -5 stays 40.
    currentProgress = std::max(currentProgress, std::clamp(percent, 0.0f, 100.0f));
    if (style == LoadingStyle::Game) return;
    fillTween.Kill();
    screen.progressBarFill->SetFillAmount(currentProgress / 100);
}

Tween LoadingOverlayView::AnimateProgress(float target, float duration, Ease ease, std::string_view) {
    fillTween.Kill();
    // Here the bar leads and currentProgress is copied from it, past the maximum in SetProgress,
    // so a lower target does lower the progress.
    fillTween = Tweens::FillTo(*screen.progressBarFill, Clamp01(target / 100), duration)
                    .SetEase(ease)
                    .SetRealTime()
                    .OnUpdate([this] { currentProgress = screen.progressBarFill->FillAmount() * 100; });
    return fillTween;
}

void LoadingOverlayView::ResetProgress() {
    fillTween.Kill();
    stepDisplay = 0;
    textKey = -1;
    currentProgress = 0;
    burstPlayed = false;
    screen.progressBarFill->SetFillAmount(0);
}

bool LoadingOverlayView::IsStepSequenceDone() const { return stepDisplay >= StepCount; }

void LoadingOverlayView::Update() {
    if (style == LoadingStyle::Game) ShowSteps();
    else ShowPercent();
}

void LoadingOverlayView::LateUpdate() { screen.PlaceBarHead(); }

void LoadingOverlayView::ShowSteps() {
    // Moves by at most one step per 1.15 s: progress set to 100 at once still takes 4.6 s to show.
    stepDisplay = MoveTowards(stepDisplay, StepPosition(currentProgress), Clock::RealDeltaTime() / StepMinSeconds);
    // At the end stepDisplay is 4; holding the step at 3 gives a full bar instead of an empty
    // fifth step.
    const int step = std::min(int(stepDisplay), StepCount - 1);
    const float fill = stepDisplay - float(step);
    screen.progressBarFill->SetFillAmount(fill);

    const int percent = PercentOf(fill);
    // The third step at 48% has the key 2048, and dividing by 1000 gives its index 2 back. Texts
    // are formatted only when the key changes.
    if (const int key = percent + 1000 * step; key != textKey) {
        if (textKey < 0 || textKey / 1000 != step) screen.Exclaim(GameBubbles[step]);
        textKey = key;
        screen.stepBadgeText->SetText(fmt::format("STEP {0} / 4", step + 1));
        screen.messageText->SetText(fmt::format("{0}... {1}%", StepLabels[step], percent));
    }
    if (IsStepSequenceDone() && !std::exchange(burstPlayed, true)) screen.PlayRingBurst();
}

void LoadingOverlayView::ShowPercent() {
    // For 98.5 the fill is stored as about 0.98500001. In double, the product is just above 98.5
    // and rounds to 99, so "READY!" appears; a float product would land on 98.5 and round to 98.
    const int percent = PercentOf(screen.progressBarFill->FillAmount());
    if (std::exchange(textKey, percent) == percent) return;
    screen.messageText->SetText(percent < 99 ? fmt::format("{0}%", percent) : "READY!");
}

// Transitions

Routine LoadingOverlayView::PlayCrtOff(std::function<void()> show) {
    crt->Begin();
    if (show) show();
    OcTarget().SetScale({1, 0});
    co_await crt->SwitchOff();
}

Routine LoadingOverlayView::PlayCrtOn() {
    OcTarget().SetScale(1);
    co_await crt->SwitchOn();
}

Routine LoadingOverlayView::FadeOutForeground() {
    Tweens::Kill(screen.foreground);
    co_await Tweens::Fade(*screen.foreground, 0, 0.4f).SetRealTime();
}

void LoadingOverlayView::StartGamePreviewSlide(const Sprite& picture, float duration, Ease ease,
                                               std::function<void()> onComplete) {
    // Runs the callback of an earlier slide, which the next line would otherwise overwrite and
    // lose.
    ClearGamePreview();
    onGamePreviewComplete = std::move(onComplete);
    if (!picture) return ClearGamePreview();

    Node& slide = gamePreview->GetNode();
    gamePreview->SetSprite(picture);
    slide.SetActive(true);
    // From the design's right, which in portrait is the window's bottom: it follows the content out.
    slide.SetPosition(Rotated({GetUiWidth(), 0}, OcTarget().Rotation()));
    gamePreviewTween = Tweens::Move(slide, {0, 0}, duration).SetEase(ease).SetRealTime();
}

void LoadingOverlayView::ClearGamePreview() {
    gamePreviewTween.Kill();
    gamePreview->SetSprite(Sprite());
    gamePreview->GetNode().SetActive(false);
    // Called last and with the member already emptied, so the callback may itself clear or start a
    // slide without being run twice.
    if (const Action pending = std::exchange(onGamePreviewComplete, nullptr)) pending();
}

} // namespace Platform::Core
