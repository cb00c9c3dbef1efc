// The client's half of the lockstep with a server; tests/support/lockstep.mjs gives these commands.

#include "engine/base/Clock.h"
#include "engine/drive/DriveCommand.h"
#include "engine/drive/Driver.h"
#include "engine/net/Lockstep.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

/// Like "step", but it stops as soon as there is something to send, which may be before the first frame.
Json Run(const Json& request) {
    const int wanted = request["frames"].AsInt(1);
    const double seconds = Driver::FrameSeconds(request);
    int frames = 0;
    for (; frames < wanted && Lockstep::Queued() == 0 && !Application::IsQuitting(); ++frames)
        Driver::StepFrame(seconds);
    return {{"frames", frames},
            {"queued", Lockstep::Queued()},
            {"quit", Application::IsQuitting()},
            {"gameTime", Clock::Time()}};
}

Json Poll(const Json& request) {
    if (request["release"].AsBool()) Lockstep::ReleaseNext();
    Json exchanges = Json::Array();
    for (const auto& [tag, sent, received, isSending] : Lockstep::Poll())
        exchanges.Push({{"tag", tag}, {"sent", sent}, {"received", received}, {"isSending", isSending}});
    return {{"queued", Lockstep::Queued()}, {"exchanges", std::move(exchanges)}};
}

const DriveCommand run{"net.run", Run};
const DriveCommand poll{"net.poll", Poll};

} // namespace
} // namespace Engine
