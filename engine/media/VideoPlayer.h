#pragma once

#include "engine/base/Event.h"
#include "engine/media/Film.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"

namespace Engine {

class FilmPicture;
class Texture;

/// Plays a film, or a video at an address, without sound; any number of `VideoImage`s can show it.
///
/// Its time and events follow the clock's real time, whether or not frames are decoded: those are made only for a
/// picture that is drawn. It stops when it is disabled or its node is deactivated.
class VideoPlayer : public Component {
public:
    explicit VideoPlayer(Film first = {}, bool looping = false, bool autoPlay = false);
    ~VideoPlayer() override;

    /// These two stop it and forget the other source. An address is downloaded whole when it is prepared.
    void SetFilm(Film next);
    void SetUrl(std::string address);
    /// For an address, empty until it is prepared.
    const Film& GetFilm() const { return film; }
    const std::string& Url() const { return url; }

    /// Ends in a later frame with `onPrepared` or `onError`, also when it was prepared before.
    void Prepare();
    bool IsPrepared() const { return prepared; }
    /// Prepares if need be, and then starts or goes on; after the end it starts over.
    void Play();
    void Pause() { wanted = false; }
    /// Pauses and lets go of the decoder and the frame that it holds, for a film that nothing shows for a while; the
    /// time stays, and `Play` goes on from it.
    void Rest();
    /// Goes back to the start and shows nothing; it stays prepared.
    void Stop();
    /// False until it is prepared.
    bool IsPlaying() const { return wanted && prepared; }

    double Time() const { return time; }
    void SetTime(double seconds);
    double Length() const { return film.Length(); }

    /// The current frame, or null when there is none to show. For drawing.
    Texture* Picture();

    bool loop;
    bool playOnEnable;
    float speed = 1;

    Event<> onPrepared;
    /// Each time it starts or goes on.
    Event<> onStarted;
    /// At the end of every pass. Without `loop` it has stopped by then, on its last frame.
    Event<> onLoopPoint;
    Event<std::string> onError;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    Routine PrepareSource();
    void Fail(std::string reason);

    Film film;
    std::string url;
    RoutineHandle preparing;
    HttpTransfer download;
    std::unique_ptr<FilmPicture> picture;
    double time = 0;
    bool prepared = false;
    bool wanted = false;
    bool started = false;
    bool showing = false;
};

} // namespace Engine
