#include "Scene.h"

#include "AvatarPicker.h"
#include "HistoryPanel.h"
#include "Menu.h"
#include "SlotBehaviour.h"

namespace Platform::Games::OT_WUMO {

void BuildScene(Node& root) {
    SessionLog log = CabinetLog();
    // A disconnect and the missed pongs go unsaid; an alert is told.
    log.disconnected = log.missedPong = log.gaveUp = "";
    log.setup = "Setup socket manager";
    log.alert = SessionLog{}.alert;
    const Cabinet cabinet =
        // A namespace from the platform is joined as it stands: one of blanks is not the root namespace.
        BuildCabinet(root, {.session = {.trimsNameSpace = false,
                                        .keys = JsonKeys::AnyCase,
                                        .entering = Entering::ByGame,
                                        .exitUser = ExitUser::OrdinaryMessage,
                                        // Each stay away runs a check of its own, which tells of the time-out again; a
                                        // word of lost focus while away starts the minute over.
                                        .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                                        .log = log},
                            .effects = {"go", "crash", "cashout"},
                            // A switch turned while the window is away is heard at once, and given back as it
                            // stood once focus returns.
                            .muteRestoresSwitches = true,
                            .switchesHeardUnderMute = true,
                            .eachReportSetsMute = true,
                            // The settings' switches slide for a quarter of a second, easing in and out: 3t² - 2t³.
                            .switchSlide = Toggle::Slide{.seconds = 0.25f, .ease = Ease::SmoothStep},
                            // The first layout, at the start, turns in over the transition as every later one does.
                            .animatesFirstLayout = true});
    cabinet.ui->oneAtATime = true;
    // A popup that closes takes the backdrop along, unless the lost link's notice stays.
    cabinet.ui->closingHidesBackdrop = true;
    Node& play = *cabinet.play;
    Road& road = Road::Build(play, *cabinet.audio);
    Panel(play, "Shade",
          {.anchor = Anchor::TopEdge,
           .size = {0, 170},
           .fill = Gradient::Vertical(Rgb(0x0b1020, 0.85f), Rgb(0x0b1020, 0))});
    Picture(play, "Title", {.anchor = Anchor::TopLeft, .at = {16, -12}, .size = {580, 0}, .sprite = "title"});

    SlotBehaviour& rounds = root.Add<SlotBehaviour>(cabinet, Controls::Build(play), road);
    root.Add<AvatarPicker>(cabinet);
    Menu& menu = root.Add<Menu>(cabinet, *root.Add<HistoryPanel>(cabinet).HistoryPopup);
    rounds.onSeeds.Add(&menu, [&menu](const ProvablyFair& seeds) { menu.ShowSeeds(seeds); });
}

} // namespace Platform::Games::OT_WUMO
