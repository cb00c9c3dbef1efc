/*
 * Assembles the whole game under one root node. The order follows the dependencies: the session
 * and the audio come first, then both screen layouts, the input blocker and the popups, and last
 * the managers and the orientation watcher that are handed these parts.
 */
#include "Scene.h"

#include "LayoutChange.h"

namespace Platform::Games::OT_DRUMY {

void BuildScene(Node& root) {
    SocketIOManager& session = root.Add<SocketIOManager>();
    // The music switch stops the music, and starts it again from its beginning. An effect asked for while the window
    // is away is not played at all.
    GameAudio& audio = root.Add<GameAudio>(AudioOptions{.cues = {{.name = "ball", .volume = 0.35f}},
                                                        .eachReportSetsMute = true,
                                                        .startsNothingMuted = true,
                                                        .startsMusic = false,
                                                        .stopsSilenced = true});
    Log::Info("[AudioManager] Audio sources initialized");
    Log::Info("[AudioManager] Fresh start - Music: {0}, SFX: {1}", audio.MusicEnabled() ? "True" : "False",
              audio.SfxEnabled() ? "True" : "False");
    Node& canvas = ScreenCanvas(root, "OC");
    SetTheme(canvas, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    // Both layouts exist from the start and only one is active, so a turn of the screen switches
    // between them and builds nothing.
    const ScreenLayout horizontal = ScreenLayout::Build(canvas, audio, true);
    const ScreenLayout vertical = ScreenLayout::Build(canvas, audio, false);
    // Made after the layouts and before the popups, so that it covers the controls while the
    // popups stay above it.
    session.RaycastBlocker = InputBlocker(canvas);
    Node& holder = Group(canvas, "Popups");
    Popups& popups = holder.Add<Popups>(holder, session, audio);

    UIManager& ui = root.Add<UIManager>(horizontal, vertical, popups, audio);
    BalanceDoubt& doubt = session.Doubt();
    GameManager& game = root.Add<GameManager>(session, ui, popups, audio, doubt);
    canvas.Add<LayoutChange>(canvas.Require<CanvasScaler>(), ui, game);
}

} // namespace Platform::Games::OT_DRUMY
