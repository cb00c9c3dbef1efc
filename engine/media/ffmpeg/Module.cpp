/*
 * Offers the FFmpeg readers to the engine through a single exported function.
 */
#include "engine/media/ffmpeg/Stream.h"

namespace Engine::Ffmpeg {
namespace {

class Module final : public Decoders {
public:
    // Failures reach the caller as results, so FFmpeg prints nothing itself.
    Module() { av_log_set_level(AV_LOG_QUIET); }

    Result<std::unique_ptr<SoundReader>> OpenSound(Encoded file) const override {
        return Ffmpeg::OpenSound(std::move(file));
    }
    Result<std::unique_ptr<FilmReader>> OpenFilm(Encoded file) const override {
        return Ffmpeg::OpenFilm(std::move(file));
    }
};

} // namespace
} // namespace Engine::Ffmpeg

// C linkage keeps the name plain, as dlsym looks it up.
extern "C" [[gnu::visibility("default")]] const Engine::Decoders* MediaDecoders() {
    // The caller gets a pointer that it does not own.
    static const Engine::Ffmpeg::Module module;
    return &module;
}
