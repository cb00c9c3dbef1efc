#include "kit/andar_bahar/LoadingScreenManager.h"

#include "kit/widgets/ImageAnimation.h"

namespace Kit::AndarBahar {
namespace {

constexpr double minimumLoadingTime = 0.5;
constexpr std::array texts{"Joining a table", "Leaving table", "", "Loading history", "Connecting"};

} // namespace

LoadingScreenManager::LoadingScreenManager(Node& layer) {
    loadingPage = Backdrop(layer, "LoadingPage", {.color = Darker(Assets::GetColor("dark"), 0.7f).WithAlpha(0.94f)});
    loadingPage->SetActive(false);
    Picture(*loadingPage, "Logo", {.at = {0, 200}, .sprite = "title"});
    Node& chip = Picture(*loadingPage, "Chip", {.size = {140, 140}}).GetNode();
    ImageAnimation& loadingAnimation = chip.Add<ImageAnimation>();
    loadingAnimation.SetSequence("loading");
    loadingAnimation.StartonShow = true;
    loadingText = Text(*loadingPage, "Text", {.at = {0, -150}, .size = {800, 70}, .fontSize = 44, .font = Font::Bold});
}

void LoadingScreenManager::ShowLoading(LoadingType type, std::function<void()> request) {
    if (type == LoadingType::LoadingHistory && hasLoadedHistoryPageOnce) return request();
    RestartRoutine(currentLoadingRoutine, Sequence(type, std::move(request)));
}

Routine LoadingScreenManager::Sequence(LoadingType type, std::function<void()> request) {
    loadingText->SetText(texts.at(std::size_t(type)));
    loadingPage->SetActive(true);
    co_await Wait(minimumLoadingTime);
    isWaitingForAck = true;
    if (request) request();
    if (type == LoadingType::LoadingHistory) hasLoadedHistoryPageOnce = true;
    co_await WaitWhile([this] { return isWaitingForAck; });
    loadingPage->SetActive(false);
}

void LoadingScreenManager::ForceHideLoading() {
    currentLoadingRoutine.Stop();
    isWaitingForAck = false;
    loadingPage->SetActive(false);
}

} // namespace Kit::AndarBahar
