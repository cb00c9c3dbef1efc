#include "FeatureVideos.h"

namespace Platform::Games::SL_QOWE {

FeatureVideos::FeatureVideos(Node& layer) : screen(Group(layer, "FeatureVideo")) {
    Backdrop(*screen, "Shade", {.color = Color::Black});
    screen->SetActive(false);
}

void FeatureVideos::PreloadVideos() {
    if (!players.empty()) return;
    for (int index = 0; index < 3; ++index) {
        Node& view = screen->AddChild(fmt::format("Video{}", index), {.anchor = Anchor::Fill});
        VideoPlayer& player = view.Add<VideoPlayer>(Assets::FindFilm(fmt::format("video/{}", index)));
        view.Add<VideoImage>(player, Fit::Contain);
        player.onLoopPoint.Add(this, [this] { videoEnded = true; });
        player.onError.Add(this, [this](const std::string& reason) {
            Log::Warning("[VideoManager] Video failed: {0}", reason);
            videoEnded = true;
        });
        if (player.GetFilm()) player.Prepare();
        players.emplace_back(player);
        view.SetActive(false);
    }
}

Routine FeatureVideos::PlayVideo(int index) {
    PreloadVideos();
    if (index < 0 || index >= int(players.size()) || !players[index]->GetFilm()) {
        Log::Warning("[VideoManager] No video to play at index {0}", index);
        co_return;
    }
    VideoPlayer& player = *players[index];
    videoEnded = false;
    isVideoPlaying = true;
    screen->SetActive(true);
    player.GetNode().SetActive(true);
    player.loop = false;
    player.Play();
    co_await WaitUntil([this] { return videoEnded; });
    player.Stop();
    player.GetNode().SetActive(false);
    screen->SetActive(false);
    isVideoPlaying = false;
}

} // namespace Platform::Games::SL_QOWE
