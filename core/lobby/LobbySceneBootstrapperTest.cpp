#include "core/lobby/LobbySceneBootstrapper.h"

#include "core/lobby/LobbyController.h"
#include "core/services/ServicesTest.h"

namespace Platform::Core {
namespace {

using LobbySceneBootstrapperTest = ServicesTest;

// This program mounts no pictures, as a broken installation would not.
TEST_F(LobbySceneBootstrapperTest, ALayoutThatCannotBeLoadedLowersTheOverlayAndSaysSo) {
    root.Add<LobbySceneBootstrapper>();
    Seconds(2);
    EXPECT_EQ(ui.calls,
              (Texts{"loading off",
                     "Error | Could not load the lobby layout: its pictures are not installed. | OK | close"}));
    EXPECT_FALSE(LobbySceneBootstrapper::IsBootstrappingComplete());
    EXPECT_FALSE(LobbyController::Instance());
}

} // namespace
} // namespace Platform::Core
