#pragma once

#include "Messages.h"
#include "kit/slot_manager/Client.h"

namespace Platform::Games::SL_WERN {

/// Glints that come and go over the backdrop, one every tenth of a second, for as long as the game is connected.
class BackgroundShine : public Component {
public:
    BackgroundShine(Node& parentRect, const Managed::Client& client);

    /// (Re)starts the spawner; it ends by itself once the link is down.
    void StartBGAnimation();
    void StopBGAnimation() { spawner.Stop(); }
    bool IsSpawning() const { return spawner.IsRunning(); }

private:
    Routine Spawn();
    void Shine();

    Ref<Node> parentRect;
    Managed::Client client;
    RoutineHandle spawner;
};

} // namespace Platform::Games::SL_WERN
