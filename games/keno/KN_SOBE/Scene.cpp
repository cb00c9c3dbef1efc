#include "Scene.h"

#include "GameManager.h"
#include "kit/keno/Widgets.h"
#include "kit/widgets/MuteButtons.h"

namespace Platform::Games::KN_SOBE {
namespace {

constexpr Vec2 gridAt{340, -52};

AudioOptions Cues() {
    // A switch turned while the game is out of focus ends its silence; each focus and pause report sets the mute by
    // its own value.
    AudioOptions audio{.settingsLiftMute = true, .eachReportSetsMute = true};
    for (const char* name : {"button", "b2", "diamond", "bomb", "start"})
        audio.cues.push_back({.name = name, .kind = Cue::Kind::Cut});
    return audio;
}

std::vector<Ref<OptionBtn>> BuildCells(Node& grid) {
    std::vector<Ref<OptionBtn>> cells;
    for (int index = 0; index < cellCount; ++index) {
        const Vec2 place{index % 5 - 2, 2 - index / 5};
        Node& cell = Group(grid, fmt::format("Cell{}", index + 1), {.at = place * 164.0f, .size = {154, 154}});
        cells.emplace_back(cell.Add<OptionBtn>(cell));
    }
    return cells;
}

Node& BuildInfo(GamePopups& popups) {
    Node& sheet = popups.AddSheet("InfoPanel", "How to Play", {1560, 680});
    Node& row = Row(sheet, "Rules", {.at = {0, -46}, .spacing = 24});
    Keno::RuleCard(row, "cover", "Set up", "Choose a bet and 1 to 24 mines. More mines make each diamond worth more.");
    Keno::RuleCard(row, "diamond", "Dig", "Start, then open rocks one by one. Cash out after any diamond.");
    Keno::RuleCard(row, "bomb", "Beware", "One mine ends the round, and the bet is lost.");
    Keno::RuleCard(row, "marked", "Auto", "Mark rocks to open in every round, until you stop or a limit is reached.");
    return sheet;
}

Node& BuildSettings(const Keno::Table& table) {
    Node& sheet = table.popups->AddSheet("SettingsPopup", "Settings", {720, 440});
    const auto add = [&](std::string name, float x, std::string icon, std::string mutedIcon, auto setEnabled) {
        Text(sheet, "Caption", {.at = {x, -140}, .text = name, .fontSize = 36, .font = Font::Bold});
        MuteButtons(sheet,
                    {.name = name,
                     .mutedName = "Close" + name,
                     .look = {.at = {x, -20}, .size = {150, 150}, .icon = icon},
                     .mutedIcon = mutedIcon,
                     .mutedTint = Keno::mutedRed},
                    [audio = table.audio, setEnabled](bool muted) {
                        audio->Play("button");
                        std::invoke(setEnabled, *audio, !muted);
                    });
    };
    add("Music", -140, "music", "music", &GameAudio::SetMusicEnabled);
    add("Sound", 140, "volume-2", "volume-x", &GameAudio::SetSfxEnabled);
    return sheet;
}

} // namespace

void BuildScene(Node& root) {
    SessionLog log = Keno::QuietLog();
    log.handOff = "[SocketIOManager] ReceiveAuthToken called - URL: {0}, NameSpace: {1}";
    // Only a state of true is told.
    log.socketStateTrue = "my state is {0}";
    log.alert = SessionLog{}.alert;
    log.exitDisconnect = "Disconnect during intentional exit — popup suppressed";
    // A link given up while its socket is still open, to the pings or to an expired session, is closed by the way out
    // as any live link is.
    log.exitDisconnectAfterLoss = true;
    log.backgroundTimeoutLevel = Log::Level::Info;
    // The first layout, at the start, turns in over the transition as every later one does.
    const Keno::Table table = Keno::BuildTable(root,
                                               {.entering = Entering::EveryInit,
                                                // Each stay away runs a check of its own, which tells of the time-out
                                                // again; a word of lost focus while away starts the minute over.
                                                .background = {.toldAtEveryCheck = true, .repeatedLossRestarts = true},
                                                .log = log},
                                               Cues(),
                                               /* logsFocus */ true,
                                               /* animatesFirstLayout */ true);
    Node& play = *table.play;
    Picture(play, "Title", {.at = {-550, 420}, .size = {660, 150}, .sprite = "title"});
    Picture(play, "Frame", {.at = gridAt, .sprite = "frame"});
    Node& grid = Group(play, "Grid", {.at = gridAt, .size = {830, 830}});
    std::vector<Ref<OptionBtn>> cells = BuildCells(grid);
    Node& blocker = Panel(grid, "GridBlocker", {.anchor = Anchor::Fill, .fill = Color::Clear, .blocksInput = true});

    Node& panel = Panel(play, "Controls", {.at = {-550, -92}, .size = {640, 830}});
    root.Add<GameManager>(table, panel.Add<UIManager>(panel, table), std::move(cells), blocker);

    GamePopups& popups = *table.popups;
    // A popup that closes takes the backdrop with it, from under any other, the notice of a lost link too.
    popups.closingHidesBackdrop = true;
    popups.disconnectionKeepsBackdrop = false;
    popups.OpenOnClick(RoundButton(play, "Info", {.at = {576, 470}, .icon = "info"}), BuildInfo(popups));
    popups.OpenOnClick(RoundButton(play, "Settings", {.at = {666, 470}, .icon = "settings"}), BuildSettings(table));
    popups.OpenOnClick(RoundButton(play, "Exit", {.at = {756, 470}, .icon = "log-out"}), *popups.QuitPopup_Object);
    // Leaving takes the notices of an unsteady or a lost link away as it begins.
    table.session->onClosing.Add(&popups, [&popups] {
        for (const Ref<Node>& notice : {popups.ReconnectPopup_Object, popups.DisconnectPopup_Object})
            popups.ClosePopup(*notice);
    });
    // "No" to leaving closes every popup still up, the notice of a lost link too; the exit button still leaves.
    (*popups.QuitPopup_Object)["No"].Require<Button>().onClick.Add(&popups, [&popups] {
        for (const Ref<Node>& popup : std::vector(popups.OpenPopups())) popups.ClosePopup(*popup);
    });
}

} // namespace Platform::Games::KN_SOBE
