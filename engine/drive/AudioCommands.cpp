// The commands that listen.

#include "engine/audio/AudioSource.h"
#include "engine/drive/DriveCommand.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

/// Every clip and one-shot under way, with the volume that it is heard at now, its source's pitch and the node that
/// plays it.
const DriveCommand playing("playing", [](const Json&) {
    Json all = Json::Array();
    for (const Ref<AudioSource>& source : FindComponents<AudioSource>(Search::All))
        for (const Audio::Played& sound : source->Heard())
            all.Push({{"clip", sound.clip},
                      {"volume", sound.volume},
                      {"loop", sound.loop},
                      {"at", sound.at},
                      {"pitch", source->pitch},
                      {"path", source->GetNode().Path()}});
    return all;
});

} // namespace
} // namespace Engine
