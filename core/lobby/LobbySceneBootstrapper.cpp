/*
 * Registers the builder of the lobby's scene and runs the routine that fills it. The routine
 * assembles the lobby switched off, turns its parts on in three phases with a frame and a progress
 * report after each, adds the bonus view and then sets a flag that belongs to the process, not to
 * an instance. LobbyStartUp waits on that flag before it lowers the overlay early. If the assembly
 * throws, the routine shows the error and ends with the flag still false.
 */
#include "core/lobby/LobbySceneBootstrapper.h"

#include "core/launch/media/AudioManager.h"
#include "core/launch/minigames/hub/BonusGameView.h"
#include "core/lobby/LobbyController.h"
#include "core/services/PlatformContainer.h"
#include "core/services/PlatformLogger.h"
#include "core/ui/IUIManager.h"

namespace Platform::Core {
namespace {

constexpr std::string_view tag = "LobbySceneBootstrapper";
constexpr double initialDelaySeconds = 0.02;

struct ActivationPhase {
    float percent;
    std::string message;
    std::vector<std::string_view> parts;
};
const std::array<ActivationPhase, 3> phases{{{54, "Initializing interface...", {"TopBar", "BottomBar"}},
                                             {56, "Initializing navigation...", {"SideBar", "VersionTxt"}},
                                             {58, "Preparing game catalogue...", {"ScrollView"}}}};

// Awake clears it, or a second load of the scene would find the true left by the first.
bool isComplete = false;

const SceneBuilder scene(std::string(LobbyController::sceneName), [](Node& root) {
    root.AddChild("AudioManager").Add<AudioManager>();
    root.AddChild("LobbySceneBootstrapper").Add<LobbySceneBootstrapper>();
});

} // namespace

bool LobbySceneBootstrapper::IsBootstrappingComplete() { return isComplete; }

void LobbySceneBootstrapper::Awake() { isComplete = false; }

Routine LobbySceneBootstrapper::LoadAndInitializeLobbyRoutine() {
    co_await WaitRealtime(initialDelaySeconds);
    const auto ui = PlatformContainer::ResolveService<IUIManager>();
    // The result must be awaited: that gives the overlay a frame to draw the new value before the
    // next piece of work.
    const auto report = [ui](float percent, const std::string& message) {
        ui->SetLoadingProgress(percent, message);
        return NextFrame();
    };

    co_await report(25, "Loading Lobby assets...");
    co_await report(40, "Assembling Lobby interface...");
    Ref<Node> mainLobbyRoot;
    try {
        mainLobbyRoot = AssembleLobby();
    } catch (const std::exception& failure) {
        const std::string error = fmt::format("Could not load the lobby layout: {}", failure.what());
        PlatformLogger::LogError(tag, error);
        ui->SetLoading(false);
        ui->ShowError("Error", error);
        co_return;
    }
    co_await NextFrame();

    // Done while the root is still inactive, so that turning it on does not wake these parts in
    // the same frame.
    for (const ActivationPhase& phase : phases)
        for (const std::string_view part : phase.parts) (*mainLobbyRoot)[part].SetActive(false);
    mainLobbyRoot->SetActive(true);
    co_await report(52, "Initializing user profile...");
    for (const ActivationPhase& phase : phases) {
        for (const std::string_view part : phase.parts) (*mainLobbyRoot)[part].SetActive(true);
        co_await report(phase.percent, phase.message);
    }
    co_await report(60, phases.back().message);

    // The hub is there from the start, so that it knows the bonuses before it is first opened.
    BaseCanvasView::Create<BonusGameView>(GetNode().GetScene().Root(), "BonusGameView");
    isComplete = true;
    PlatformLogger::Log(tag, "MainLobby phased initialization complete! Handing over to LobbyController.");
}

Node& LobbySceneBootstrapper::AssembleLobby() {
    // Thrown before any node is made, so this failure leaves nothing to take down.
    if (!Assets::HasSprite("lobby/logo")) throw std::runtime_error("its pictures are not installed.");
    // Built under an inactive node, so that it does not wake yet.
    Node& workshop = GetNode().Build("Workshop", [](Node&) {}, false);
    Node& lobby = BaseCanvasView::Create<LobbyController>(workshop, "MainLobbyNew").GetNode();
    // Switched off by itself before the move, since an active parent would wake it. The workshop
    // can go once the lobby has left it.
    lobby.SetActive(false);
    lobby.SetParent(GetNode().GetScene().Root(), Keep::Local);
    workshop.Destroy();
    return lobby;
}

} // namespace Platform::Core
