/*
 * Runs a video's clock and events apart from its decoding. A routine prepares the source,
 * downloading and probing an address when there is no film yet, and makes the picture. From then
 * on Update moves the time, and a frame is asked for only when something draws. The wish to play
 * is kept while preparing, so playing begins by itself afterwards.
 */
#include "engine/media/VideoPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/media/FilmPicture.h"

namespace Engine {
namespace {

constexpr double downloadTimeout = 120;

} // namespace

VideoPlayer::VideoPlayer(Film first, bool looping, bool autoPlay)
    : loop(looping), playOnEnable(autoPlay), film(std::move(first)) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetFilm(Film next) {
    Stop();
    preparing.Stop();
    download.Abort();
    picture.reset();
    prepared = false;
    url.clear();
    film = std::move(next);
}

void VideoPlayer::SetUrl(std::string address) {
    // Comes first, because it clears the address too.
    SetFilm({});
    url = std::move(address);
}

void VideoPlayer::Prepare() {
    if (!preparing) preparing = StartRoutineFor(this, PrepareSource());
}

Routine VideoPlayer::PrepareSource() {
    // No event is raised from within Prepare, and the handle is set before the routine clears it.
    co_await NextFrame();
    if (!film && !url.empty()) {
        download = Http::Send(this, {.url = url, .timeout = downloadTimeout});
        HttpResponse response = co_await download;
        download = {};
        if (!response.IsSuccess()) co_return Fail(response.error);

        const Future<Result<Film>> probing;
        Workers::Run(
            this,
            [bytes = std::move(response.body)]() mutable { return Film::FromMemory("download", std::move(bytes)); },
            [probing](Result<Film> probed) { probing.Set(std::move(probed)); });
        const Result<Film> probed = co_await probing;
        if (!probed) co_return Fail(probed.Error());
        film = *probed;
    }
    if (!film) co_return Fail("There is no video to play.");

    if (!picture) picture = std::make_unique<FilmPicture>(film);
    // Cleared before the event, so a listener that calls Prepare gets a new run.
    preparing = {};
    prepared = true;
    onPrepared.Raise();
}

void VideoPlayer::Fail(std::string reason) {
    preparing = {};
    // Play returns early while this is set, so a failure must clear it for another try.
    wanted = false;
    Log::Error("[VideoPlayer] {}", reason);
    onError.Raise(reason);
}

void VideoPlayer::Play() {
    if (wanted || !IsActiveAndEnabled()) return;
    // An unprepared address has length 0, so any time would look like its end.
    if (time >= Length() && prepared) time = 0;
    wanted = true;
    started = false;
    if (!prepared) Prepare();
    // Made again for each start: a window's picture decodes its first frame at once, and a stopped film holds no
    // decoder.
    else if (!picture) picture = std::make_unique<FilmPicture>(film, Renderer::IsOnScreen(), time);
}

void VideoPlayer::Rest() {
    Pause();
    // Only a picture that has been showing is dropped; one that was prepared but not yet started
    // is kept.
    if (std::exchange(showing, false)) picture.reset();
}

void VideoPlayer::Stop() {
    Rest();
    time = 0;
}

// The length of an address is unknown until it is prepared, so until then only negative times are
// cut.
void VideoPlayer::SetTime(double seconds) { time = std::max(0.0, film ? std::min(seconds, Length()) : seconds); }

void VideoPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void VideoPlayer::Update() {
    if (!IsPlaying()) return;
    // The first update of each start only announces it; time moves from the next one.
    if (!std::exchange(started, true)) {
        showing = true;
        onStarted.Raise();
        return;
    }

    time += Clock::RealDeltaTime() * std::max(speed, 0.0f);
    if (time < Length()) return;
    wanted = loop;
    // In a looping film of 2 seconds, 2.5 becomes 0.5. A step across several ends raises the event
    // once, and a length of 0 never reaches fmod.
    time = loop && Length() > 0 ? std::fmod(time, Length()) : Length();
    onLoopPoint.Raise();
}

// While showing is set there is a picture: Rest clears both, and Update sets the flag only once
// prepared.
Texture* VideoPlayer::Picture() { return showing ? picture->At(time) : nullptr; }

} // namespace Engine
