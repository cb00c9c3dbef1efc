#include "core/lobby/screen/LobbyScreen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/testing/Bench.h"

namespace Platform::Core {
namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr float flingSpeed = 4000;
constexpr int framesPerTurn = 240;

GameList Catalogue(int count) {
    GameList games;
    for (int i = 0; i < count; ++i) {
        games.push_back(std::make_shared<PlatformGameData>(
            PlatformGameData{.name = fmt::format("Lucky Game {}", i),
                             .slug = fmt::format("GAME_{}", i),
                             .type = i < 13 ? std::array{"SPECIAL", "HOT", "VIP"}[i % 3] : "",
                             .category = "Slot",
                             .expand = i % 3 == 0}));
    }
    return games;
}

/// The whole lobby screen, with its strip flung along. A frame is everything up to the finished batches. The games
/// have no pictures, so each tile that comes in has its name to set: the dearer of a tile's two looks.
class ScrollingLobby {
public:
    explicit ScrollingLobby(int gameCount) {
        Screen::SetSize(2340, 1080);
        *Assets::MountBuiltIn();
        Renderer::SetBuildsBatches(true);
        canvas = ScreenCanvas(Scene::Create("Lobby").Root(), "Lobby", {.reference = BaseCanvasView::designSize});
        const LobbyScreen screen(*canvas);
        canvas->Add<JackpotTicker>(*screen.jackpotLogo, screen.jackpotTiers).StartJackpotAnimation();
        LobbySections& sections = canvas->Add<LobbySections>(screen.sections);
        const RoutineHandle setUp = sections.StartRoutine(sections.SetupVirtualizedGamesRoutine(Catalogue(gameCount)));
        while (setUp.IsRunning()) RunFrame(frameSeconds);
        scroll = sections.Grid().GetNode().Require<ScrollView>();
        Scroll();
        milliseconds.clear();
    }

    /// One turn, up to the far end of the strip, where a walk from its start would cost the most.
    void Scroll() {
        canvas->SetActive(true);
        const float room = scroll->Content().Size().x - scroll->Viewport().Size().x;
        const float length = flingSpeed * frameSeconds * framesPerTurn;
        scroll->Content().SetX(length - room);
        RunFrame(frameSeconds);
        for (int frame = 0; frame < framesPerTurn; ++frame) {
            scroll->velocity.x = -flingSpeed;
            milliseconds.push_back(1000 * MedianSeconds(1, [] { RunFrame(frameSeconds); }));
        }
        canvas->SetActive(false);
    }

    double Percentile(double share) {
        std::ranges::sort(milliseconds);
        return milliseconds.at(std::size_t(share * double(milliseconds.size() - 1)));
    }

private:
    Ref<Node> canvas;
    Ref<ScrollView> scroll;
    std::vector<double> milliseconds;
};

double Catalogue100xCost() {
    ScrollingLobby small(100);
    ScrollingLobby large(10'000);
    // In turns, so that whatever else loads the machine falls on both alike.
    for (int turn = 0; turn < 10; ++turn) {
        small.Scroll();
        large.Scroll();
    }
    return large.Percentile(0.5) / small.Percentile(0.5);
}

double LobbyFrameMsP99() {
    ScrollingLobby lobby(10'000);
    for (int turn = 0; turn < 10; ++turn) lobby.Scroll();
    return lobby.Percentile(0.99);
}

const BenchFigure cost{"catalogue100xCost", 1.2, Catalogue100xCost};
const BenchFigure frame{"lobbyFrameMsP99", 1, LobbyFrameMsP99};

} // namespace
} // namespace Platform::Core
