/*
 * Covers the game while a request is under way. ShowLoading starts a sequence that shows the page,
 * waits, sends the request and then holds until HideLoading clears the shared flag.
 * ForceHideLoading ends it at any stage.
 */
#include "kit/andar_bahar/LoadingScreenManager.h"

namespace Kit::AndarBahar {
namespace {

constexpr double minimumLoadingTime = 0.5;
// Indexed by LoadingType, so both must keep the same order: LeavingTable is 1 and gives "Leaving
// table", InitWaiting is 2 and shows no text. A new type needs an entry here, or at() throws.
constexpr std::array texts{"Joining a table", "Leaving table", "", "Loading history", "Connecting"};

} // namespace

LoadingScreenManager::LoadingScreenManager(Node& layer) {
    loadingPage = Backdrop(layer, "LoadingPage", {.color = Darker(Assets::GetColor("dark"), 0.7f).WithAlpha(0.94f)});
    loadingPage->SetActive(false);
    Picture(*loadingPage, "Logo", {.at = {0, 200}, .sprite = "title"});
    // Stepped frame by frame, not by the clock: a start while it turns sends it back to its first picture at its next
    // step, and it goes on from there.
    loadingAnimation =
        ImageAnimation::On(Picture(*loadingPage, "Chip", {.size = {140, 140}}), Frames::Named("loading"));
    loadingText = Text(*loadingPage, "Text", {.at = {0, -150}, .size = {800, 70}, .fontSize = 44, .font = Font::Bold});
}

void LoadingScreenManager::ShowLoading(LoadingType type, std::function<void()> request) {
    if (type == LoadingType::LoadingHistory && hasLoadedHistoryPageOnce) return request();
    RestartRoutine(currentLoadingRoutine, Sequence(type, std::move(request)));
}

Routine LoadingScreenManager::Sequence(LoadingType type, std::function<void()> request) {
    loadingText->SetText(texts.at(std::size_t(type)));
    loadingPage->SetActive(true);
    loadingAnimation->StartAnimation();
    co_await Wait(minimumLoadingTime);
    // Raised before the request goes out, so that an answer arriving during the call itself still
    // ends the wait below.
    isWaitingForAck = true;
    if (request) request();
    if (type == LoadingType::LoadingHistory) hasLoadedHistoryPageOnce = true;
    co_await WaitWhile([this] { return isWaitingForAck; });
    loadingAnimation->StopAnimation();
    loadingPage->SetActive(false);
}

void LoadingScreenManager::ForceHideLoading() {
    currentLoadingRoutine.Stop();
    isWaitingForAck = false;
    loadingPage->SetActive(false);
}

} // namespace Kit::AndarBahar
