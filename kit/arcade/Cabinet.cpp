/*
 * Sets up what an arcade game runs in: session and sound on the root, then a turning stage with
 * its layers, blockers and popups. `BuildCabinet` comes first, as `BuildCornerButtons` needs its
 * top layer and popups. The handles in `Cabinet` then serve the game, which binds its buttons
 * through them and asks them for the balance text.
 */
#include "kit/arcade/Cabinet.h"

#include "kit/orientation/TurningOrientation.h"

namespace Kit::Arcade {

void Cabinet::Bind(Button& button, const Owner& owner, std::string cue, std::function<void()> action) const {
    // Captures the sound's handle and not the `Cabinet`, so the handler still works when the copy
    // it was bound through is gone.
    button.onClick.Add(owner, [sound = audio, cue = std::move(cue), action = std::move(action)] {
        sound->Play(cue);
        action();
    });
}

bool Cabinet::TellUnread(const RoundFailure& failure) const { return ui->TellUnread(*doubt, failure); }

std::string Cabinet::BalanceText(double amount) const { return doubt->IsInDoubt() ? "" : Money(amount); }

SessionLog CabinetLog() {
    return {.balanceSync = "",
            .received = "{0}",
            .init = "",
            .result = "",
            .handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}",
            .socketNamespace = "nameSpace: {0}",
            .waitingToClose = "Waiting for socket to close",
            .closed = "Socket Closed",
            .socketStateTrue = "my state is True",
            .alert = ""};
}

Cabinet BuildCabinet(Node& root, const CabinetOptions& options) {
    AudioOptions sounds{.cues = {{.name = "click", .kind = Cue::Kind::Cut, .source = "button"}},
                        .eachReportSetsMute = options.eachReportSetsMute,
                        .muteRestoresSwitches = options.muteRestoresSwitches,
                        .switchesHeardUnderMute = options.switchesHeardUnderMute};
    // The cue list has to be complete before `GameAudio` is built from it below.
    for (const std::string& effect : options.effects) sounds.cues.push_back({.name = effect, .kind = Cue::Kind::Cut});

    Cabinet cabinet{.session = root.Add<Session>(options.session), .audio = root.Add<GameAudio>(sounds)};
    // Each size read is logged, and so is each match that the scaler moves to.
    const OrientationOptions orientation{.receivedLog = "Received width: {0}, height: {1}",
                                         .matchLog = "Match value set to: {0}",
                                         .animatesFirstLayout = options.animatesFirstLayout};
    Node& stage = BuildStage<TurningOrientation>(root, orientation).Stage();
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    cabinet.play = Group(stage, "Game");
    // Clear, so that the game stays visible beneath it. It starts inactive, because an active one
    // would keep clicks from the game before any round.
    cabinet.touchDisable = Backdrop(stage, "TouchDisable", {.color = Color::Clear});
    cabinet.touchDisable->SetActive(false);
    cabinet.top = Group(stage, "Top");
    // Made after the top layer, so it covers those buttons too, which `touchDisable` leaves
    // usable.
    cabinet.session->RaycastBlocker = InputBlocker(stage);
    // Taken from the session, so that `BalanceText` and `TellUnread` go by the doubt that the
    // session holds.
    cabinet.doubt = cabinet.session->Doubt();

    // Over both blockers, so that a player can leave a game that never starts or never answers.
    Button& exit = RoundButton(stage, "GameExit", {.anchor = Anchor::TopRight, .at = {-32, -24}, .icon = "log-out"});
    // Added after the exit button, so an open popup lies over it.
    Node& popups = Group(stage, "Popups");
    cabinet.ui = popups.Add<UIManager>(popups, *cabinet.session, *cabinet.audio, options.switchSlide);
    cabinet.ui->OpenOnClick(exit, *cabinet.ui->QuitPopup_Object);
    exit.onClick.Add(cabinet.ui.Get(), [ui = cabinet.ui] {
        // The flag is read at the click, so a game can still set it after the cabinet is built.
        if (ui->logsQuitChoices) Log::Info("Quit event: pressed Big_X button");
    });
    return cabinet;
}

void BuildCornerButtons(const Cabinet& cabinet, const std::string& rules, const CornerOptions& options) {
    // The buttons stand 92 apart, counted from the exit at -32: settings at -124, rules at -216.
    // One more to the left would go to -308.
    const auto add = [&](const std::string& name, const std::string& icon, float x, Node& popup) {
        cabinet.ui->OpenOnClick(
            RoundButton(*cabinet.top, name, {.anchor = Anchor::TopRight, .at = {x, -24}, .icon = icon}), popup);
    };
    add("PaytableButton", "info", -216,
        cabinet.ui->AddTextSheet("Paytable", "How to Play", rules, options.rulesOpenAtTop));
    add("SettingsButton", "settings", -124, *cabinet.ui->SettingsPopup_Object);
}

} // namespace Kit::Arcade
