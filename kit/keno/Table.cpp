/*
 * Assembles what a keno scene stands on: session, audio, a stage that turns with the window, the
 * play area, the input blocker and the popups. `BuildTable` creates them in order of need and
 * returns handles to them, through which the game later reaches the session and formats its
 * balance.
 */
#include "kit/keno/Table.h"

#include "kit/orientation/TurningOrientation.h"

namespace Kit::Keno {

Node& BuildTurningStage(Node& root, const OrientationOptions& orientation) {
    Node& stage = BuildStage<TurningOrientation>(root, orientation).Stage();
    // The theme goes on before any content is built, because widgets such as `PayRows` read it
    // while they are being constructed.
    SetTheme(stage, Theme(Assets::GetColor("secondary"), Assets::GetColor("dark")));
    Picture(stage, "Background", {.anchor = Anchor::Fill, .sprite = "backdrop", .fit = Fit::Cover});
    return stage;
}

Table BuildTable(Node& root, SessionOptions session, AudioOptions audio, bool logsFocus, bool animatesFirstLayout) {
    // Overrides whatever the caller put into the options.
    session.exitUser = ExitUser::LeaveGame;
    Table table{.session = root.Add<Session>(std::move(session)), .audio = root.Add<GameAudio>(std::move(audio))};
    // Each size that the platform reports is told as it applies, and so is the match that the scaler moves to.
    Node& stage = BuildTurningStage(root, {.receivedLog = "[OrientationChange] Size received: {0}x{1}",
                                           .matchLog = "[OrientationChange] Match set to: {0}",
                                           .animatesFirstLayout = animatesFirstLayout});
    table.play = Group(stage, "Table", {.size = {1920, 1080}});
    // Created after the play area and before the popups, so that it covers the table but leaves
    // the popups within reach.
    table.session->RaycastBlocker = InputBlocker(stage);
    table.doubt = table.session->Doubt();
    Node& holder = Group(stage, "Popups");
    table.popups =
        holder.Add<GamePopups>(holder, *table.session, *table.audio,
                               GamePopupOptions{.cue = "button", .showsAnotherDevice = false, .logsFocus = logsFocus});
    return table;
}

std::string Table::BalanceText(double amount, std::string_view format) const {
    // In doubt the amount is ignored, so callers can pass any figure without asking first.
    return doubt->IsInDoubt() ? "" : FormatNumber(amount, format);
}

SessionLog QuietLog() {
    // Only the lines named here are replaced; the other fields of `SessionLog` keep their
    // defaults, so a field added there is logged unless it is listed here too.
    return {.connected = "",
            .disconnected = "",
            .balanceSync = "",
            .init = "",
            .result = "",
            .closing = "",
            .socketState = "",
            .alert = ""};
}

} // namespace Kit::Keno
