/*
 * Keeps one prepared player per film under a shared black screen and plays them one at a time. The
 * players' callbacks raise videoEnded, which PlayVideo clears before starting and then waits on.
 * Those flags are shared by all players, so two films must not overlap.
 */
#include "FeatureVideos.h"

namespace Platform::Games::SL_QOWE {

namespace {

/// The films by the index that the free games ask for.
constexpr std::array<std::string_view, 3> videoNames = {"DrumOn", "DrumOnWild", "VelvetRogue"};

} // namespace

FeatureVideos::FeatureVideos(Node& layer) : screen(Group(layer, "FeatureVideo")) {
    Backdrop(*screen, "Shade", {.color = Color::Black});
    screen->SetActive(false);
}

// Does nothing once the players exist, so PlayVideo can call it every time.
void FeatureVideos::PreloadVideos() {
    if (!players.empty()) return;
    for (int index = 0; index < int(videoNames.size()); ++index) {
        Node& view = screen->AddChild(fmt::format("Video{}", index), {.anchor = Anchor::Fill});
        VideoPlayer& player = view.Add<VideoPlayer>(Assets::FindFilm(fmt::format("video/{}", index)));
        view.Add<VideoImage>(player, Fit::Contain);
        player.onPrepared.Add(this,
                              [index] { Log::Info("[VideoManager] Preloaded and ready: {0}", videoNames[index]); });
        player.onStarted.Add(this, [this] {
            isVideoPlaying = true;
            Log::Info("Video started playing");
        });
        player.onLoopPoint.Add(this, [this] {
            if (!videoEnded) Log::Info("Video finished playing");
            videoEnded = true;
        });
        // A failure counts as an end, which releases a waiting PlayVideo.
        player.onError.Add(this, [this](const std::string& reason) {
            Log::Warning("[VideoManager] Video failed: {0}", reason);
            videoEnded = true;
        });
        if (player.GetFilm()) player.Prepare();
        // A player without a film is kept too, so that positions in players stay equal to film
        // indices.
        players.emplace_back(player);
        view.SetActive(false);
    }
}

Routine FeatureVideos::PlayVideo(int index) {
    PreloadVideos();
    // With three films, -1 and 3 both return here, before the screen is shown.
    if (index < 0 || index >= int(players.size())) {
        Log::Info("Invalid video type index: {0}", index);
        co_return;
    }
    VideoPlayer& player = *players[index];
    if (!player.GetFilm()) {
        Log::Info("Video clip missing for scenario index: {0}", index);
        co_return;
    }
    if (!player.IsPrepared())
        Log::Info("[VideoManager] {0} requested before preload finished, waiting...", videoNames[index]);
    // Without this, the end of an earlier film would finish the wait below at once.
    videoEnded = false;
    // Set here as well as in onStarted, so IsVideoPlaying already holds while a film is still
    // being prepared.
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
