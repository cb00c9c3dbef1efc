/*
 * Builds the loading screen on the celebrations layer and runs it as one routine begun in `Start`.
 * The bar is paced by random stops and the clock, not by real progress; once it is full, the
 * routine waits for the session or a failure. Success leads through the intro to the music, while
 * failure ends the routine with the screen still up.
 */
#include "LoadingScreen.h"

#include "kit/popups/Dialog.h"

namespace Platform::Games::SL_ROJA {

LoadingScreen::LoadingScreen(const Slot::Client& client, Slot::GameManager& game, Interface& ui)
    : client(client), game(game), ui(ui) {
    loadingScreen = Group(*client.celebrations, "LoadingScreen");
    Picture(*loadingScreen, "Backdrop", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
    Backdrop(*loadingScreen, "Shade", {.color = Color::Black.WithAlpha(0.35f)});
    Node& stand = client.layout->Arrange(loadingScreen->AddChild("Stand", {.size = {1000, 600}}), {}, {.scale = 0.95f});
    loadingBar = stand;
    Picture(stand, "Title", {.at = {0, 120}, .size = {900, 166}, .sprite = "title"});
    loadingBarFill = ProgressBar(stand, "Bar", {.at = {0, -120}, .size = {barWidth, 36}, .fill = Rgb(0xf5c542)});
    loadingBarEndMarker =
        Picture(stand, "Marker", {.at = {-barWidth / 2, -120}, .size = {84, 84}, .sprite = "loading-marker"}).GetNode();
    Text(stand, "Caption", {.at = {0, -190}, .size = {600, 50}, .text = "LOADING", .fontSize = 36, .font = Font::Bold});
    introAnimationObject = Picture(*loadingScreen, "Intro", {.size = {1100, 620}, .sprite = "intro-title"}).GetNode();
    introAnimationObject->SetActive(false);
}

void LoadingScreen::Start() { StartRoutine(Loading()); }

void LoadingScreen::SetFill(float amount) {
    loadingBarFill->SetFillAmount(amount);
    // The marker's place is measured from the bar's middle: with a width of 900, 0 puts it at -450
    // and 1 at 450.
    loadingBarEndMarker->SetX((amount - 0.5f) * barWidth);
}

// Moves only forward and lands exactly on the target; one at or below the present fill ends at
// once. At 0.5 a second, going from 0.2 to 0.9 takes 1.4 seconds.
Routine LoadingScreen::FillTo(float target) {
    float fill = loadingBarFill->FillAmount();
    while (fill < target) {
        fill = std::min(fill + loadingSpeed * Clock::DeltaTime(), target);
        SetFill(fill);
        co_await NextFrame();
    }
}

Routine LoadingScreen::Loading() {
    SetFill(0);
    std::vector<float> stops(Random::Range(minStops, maxStops + 1));
    for (float& stop : stops) stop = Random::Range(minStopPosition, maxStopPosition);
    // `FillTo` never moves back, so an unsorted lower stop would pause the bar without moving it.
    std::ranges::sort(stops);
    for (const float stop : stops) {
        co_await FillTo(stop);
        co_await Wait(Random::Range(minStopDuration, maxStopDuration));
    }
    co_await FillTo(1);
    const auto hasFailed = [this] { return game->link.HasInitializationFailed(); };
    // This also ends on the timeout, so the outcome has to be tested again afterwards.
    co_await WaitUntil([&] { return client.session->IsInitialized() || hasFailed(); }, initializationTimeout);
    // A start that fails is told by its popup, over this screen.
    if (!client.session->IsInitialized() || hasFailed()) {
        // A session that is already exiting gets no message. The argument tells a reported failure
        // from a wait that ran out.
        if (!client.session->isExiting) ui->TellFailedStart(hasFailed());
        co_return;
    }
    loadingBar->SetActive(false);
    introAnimationObject->SetActive(true);
    PopIn(*introAnimationObject, 1, 0.5f);
    client.audio->Play("game-start");
    co_await Wait(introAnimDuration);
    loadingScreen->SetActive(false);
    ui->PlayMusic();
}

} // namespace Platform::Games::SL_ROJA
