#include "Scene.h"

#include "BonusReelSlot.h"
#include "kit/widgets/EdgeScenery.h"
#include "kit/widgets/SoundToggles.h"

namespace Platform::Games::SL_TOVU {
namespace {

/// Only a press clicks: a popup that opens or closes by itself (low balance, link trouble) and the quit popup that
/// the back key opens do so in silence.
class NeonPopups final : public Kit::LineSlot::OwnSwitchesUIManager {
public:
    NeonPopups(Node& holder, Session& session, AudioController& audio, const InterfaceOptions& options)
        : OwnSwitchesUIManager(holder, session, audio, options) {
        // A quit popup that is up already opens no more, and hears nothing.
        onQuitOpening.Add(this, [this] { quitFromBackKey = !QuitPopup_Object->IsActiveSelf(); });
    }

protected:
    void PlayOpeningClick(const Ref<Node>& popup) override {
        if (std::exchange(quitFromBackKey, false) && popup == QuitPopup_Object) return;
        if (!OpensByItself(popup)) OwnSwitchesUIManager::PlayOpeningClick(popup);
    }
    void PlayClosingClick(const Ref<Node>& popup) override {
        if (!OpensByItself(popup)) OwnSwitchesUIManager::PlayClosingClick(popup);
    }

private:
    bool OpensByItself(const Ref<Node>& popup) const {
        return popup == LBPopup_Object || popup == ReconnectPopup_Object || popup == DisconnectPopup_Object;
    }
    bool quitFromBackKey = false;
};

constexpr Vec2 cell{236, 220};
constexpr Vec2 reelsAt{-200, 36};
constexpr Vec2 glassAt{615, 80};

SlotOptions Rules() {
    return {.Lines = 1,
            .hasPayLines = false,
            .moneyFormat = "F2",
            // A later init's pays show at the next bet change.
            .laterInitRefreshesPays = false,
            .payload = SpinPayload::SentDeta,
            // The press is the spin's one sound: the reels turn and land in silence.
            .spinSound = SpinSound::None,
            // The spin sound is the Spin and AutoSpin buttons' own: the rounds of auto spin and the replays of a respin
            // run start without it.
            .spinSoundOnPressOnly = true,
            .startGap = 0.01f,
            .debitSeconds = 0.8f,
            // A spin is checked against the server's balance, which a later init may have moved off the one shown.
            .pressTakesServerBalance = true,
            // The stake counts down from that balance too, wherever the bar stood.
            .debitsFromCheckedBalance = true,
            // A balance pushed while the stake counts down is written over by the count until it ends.
            .syncStopsDebit = false,
            // A spin that the balance refuses gives the controls back at once.
            .refusalLock = 0,
            // Five looks at the stop button, 0.1 s apart; turbo and respins land every reel at once.
            .hold = {.steps = 5, .step = 0.1f, .hurried = 0, .hurriesStops = true},
            .landsAfterPass = true,
            .pauseAfterWin = 0,
            .pauseAfterLoss = 0};
}

// Casino night: black lacquer, ruby rims and neon gold.
Theme Neon() {
    return FramedTheme({.accent = Rgb(0xffd23f),
                        .dark = Rgb(0x12060c),
                        .rimTop = Rgb(0xfff0b0),
                        .rimBottom = Rgb(0xc0182c),
                        .roundTop = Rgb(0xd42a3c),
                        .roundBottom = Rgb(0x5a0612),
                        .titleBottom = Rgb(0xff8a1e),
                        .caption = Rgb(0xffc9a0),
                        .panelRadius = 22,
                        .buttonRadius = 20,
                        .rimWidth = 4});
}

CabinetOptions LuckyCabinet() {
    using enum Cue::Kind;
    return {.theme = Neon(),
            // A "socketState" is told only when it is true.
            // A namespace from the platform is joined as it stands, blanks and all.
            .session = {.trimsNameSpace = false,
                        .entering = Entering::ByGame,
                        .exitUser = ExitUser::CloseLink,
                        // Each stay away runs a check of its own, which tells of the time-out again; a word of lost
                        // focus while away starts the minute over.
                        .background = {.source = FocusSource::HostMessage,
                                       .toldAtEveryCheck = true,
                                       .repeatedLossRestarts = true},
                        // Neither the connect, nor the disconnect, nor a pushed balance, nor a request sent is told.
                        .log = {.connected = "",
                                .disconnected = "",
                                .gaveUpLevel = Log::Level::Error,
                                .balanceSync = "",
                                .sent = "",
                                .expiredAsDisconnect = true,
                                .socketStateTrue = "my state is {0}"}},
            // The first size, applied at once as the game starts, turns and fits the stage over the usual time too.
            .orientation = {.transitionDuration = 0.5f, .waitForRotation = 1, .animatesFirstLayout = true},
            // The win, the bonus win and the respins sound only if heard as they start: one that lands while the
            // game is away is not heard half-way on its return.
            .cues = {{.name = "win", .clips = {"win"}, .kind = Cut, .source = "wl", .startsOnlyHeard = true},
                     {.name = "bonusWin", .clips = {"fanfare"}, .kind = Cut, .source = "wl", .startsOnlyHeard = true},
                     {.name = "respins", .clips = {"bonus"}, .kind = Cut, .source = "wl", .startsOnlyHeard = true}},
            // Away from the window each sound keeps the mute it had as the game left: a switch turned meanwhile is
            // heard at once, and lost on the return.
            .muteRestoresSwitches = true,
            .switchesHeardUnderMute = true,
            // The window's focus and pause reports each set the mute by their own value: a resume is heard while focus
            // is still away.
            .eachReportSetsMute = true,
            // The low-balance popup's OK closes it without a sound. A popup that opens by itself opens over
            // whatever is up and puts nothing away.
            .interface = {.conflicts = Kit::LineSlot::PopupConflicts::None,
                          .lowBalanceCloseClicks = false,
                          .showsAnotherDevice = false,
                          .make = InterfaceOf<NeonPopups>()}};
}

struct Glass {
    std::map<int, Ref<Node>> combos;
};

/// The pay glass: what each combination pays at the chosen bet, lit when it lands.
Glass BuildPayGlass(Node& game, UIManager& registry) {
    Node& glass = Panel(game, "PayGlass",
                        {.at = glassAt,
                         .size = {560, 660},
                         .fill = Gradient::Vertical(Rgb(0x2a0a14, 0.94f), Rgb(0x0c0306, 0.96f)),
                         .border = Gradient::Vertical(Rgb(0xfff0b0), Rgb(0xc0182c))});
    struct Line {
        const char* object;
        const char* sprite;
        const char* text;
        int id;
    };
    const Line lines[] = {{"Triple7_Combo", "symbol/1", "Tripple7Combo", triple7},
                          {"Double7_Combo", "symbol/2", "Double7Combo", double7},
                          {"Single7_Combo", "symbol/3", "Single7Combo", single7},
                          {"DoubleBar_Combo", "symbol/4", "DoubleBarCombo", doubleBar},
                          {"SingleBar_Combo", "symbol/5", "SingleBarCombo", singleBar},
                          {"AnySeven", "any-seven", "Any7", -1},
                          {"AnyBarLine", "any-bar", "AnyBar", -1},
                          {"AnyLine", "any", "Any", -1},
                          {"DoubleDollarLine", "symbol/9", "DoubleDollar", -1},
                          {"SingleDollarLine", "symbol/10", "SingleDollar", -1}};
    Glass built;
    float y = 284;
    for (const Line& line : lines) {
        Node& entry = Group(glass, line.object, {.at = {0, y}, .size = {520, 58}});
        Node& glow = Panel(entry, "Glow", {.size = {530, 60}, .fill = Rgb(0xffd23f, 0.28f), .border = Rgb(0xffe98a)});
        glow.SetActive(false);
        glow.Add<Pulse>();
        const int faces = line.id > 0 ? 3 : 1;
        for (int face = 0; face < faces; ++face)
            Picture(entry, "Face", {.at = {-215.0f + float(face) * 62, 0}, .size = {54, 54}, .sprite = line.sprite});
        Label& amount = Text(entry, "Amount",
                             {.at = {140, 0},
                              .size = {220, 56},
                              .text = "-",
                              .fontSize = 40,
                              .color = Rgb(0xffe98a),
                              .align = Align::Right});
        registry.uiText.push_back({line.text, amount});
        if (line.id > 0) built.combos.emplace(line.id, glow);
        y -= 63;
    }
    return built;
}

/// The line across the centre row, plain at rest and lit while it pays; an overlay for each face of the bonus reel.
WinParts BuildWinParts(Cabinet& cabinet, UIManager& registry, Glass glass) {
    Node& reels = cabinet.reels->GetNode();
    Node& plain = Panel(reels, "Normal_Win_Line", {.size = {cell.x * 4 + 40, 8}, .fill = Rgb(0xc0182c, 0.8f)});
    Node& lit = Group(reels, "Animated_Win_Line", {.size = {cell.x * 4 + 60, 40}});
    Picture(lit, "Beam", {.size = {cell.x * 4 + 60, 40}, .sprite = "win-line", .fit = Fit::Stretch});
    lit.Add<Pulse>();
    lit.SetActive(false);
    registry.uiSceneObject.push_back({"Normal_Win_Line", plain});
    registry.uiSceneObject.push_back({"Animated_Win_Line", lit});
    registry.uiSceneObject.push_back({"Reel_Ref", reels["Frame"]});

    WinParts parts{.Normal_Win_Line = plain, .Animated_Win_Line = lit, .combos = std::move(glass.combos)};
    const Vec2 bonusCell = cabinet.reels->CentreOf({1, bonusReel});
    const char* names[] = {"10X_Anim", "5X_Anim", "2X_Anim", "2Dollar_Anim", "1Dollar_Anim", "Respin_Anim"};
    for (int id = times10; id <= respin; ++id) {
        Node& overlay = Group(reels, names[id - times10], {.at = bonusCell, .size = cell + 40.0f});
        Picture(overlay, "Burst", {.size = cell + 60.0f, .sprite = "burst", .blend = Blend::Additive});
        overlay.Add<Pulse>();
        overlay.SetActive(false);
        registry.uiSceneObject.push_back({names[id - times10], overlay});
        parts.overlays.emplace(id, overlay);
    }
    return parts;
}

void BuildHud(Cabinet& cabinet, UIManager& registry, GameManager& manager) {
    Node& game = *cabinet.game;
    const auto below = [](float x, Vec2 size) { return Place{Anchor::Bottom, {x, 88 - size.y / 2}, size}; };
    Panel(game, "Bar",
          {.anchor = Anchor::BottomEdge,
           .at = {0, -4},
           .size = {8, 150},
           .fill = Gradient::Vertical(Rgb(0x2a0610, 0.94f), Rgb(0x0a0204, 0.96f)),
           .border = Rgb(0xffd23f)});
    cabinet.controls = BuildControls(game, {.balance = below(-700, {300, 108}),
                                            .lineBet = below(-2000, {10, 10}),
                                            .totalBet = below(-420, {190, 108}),
                                            // Clear of the menu, whose items slide out leftwards.
                                            .win = below(440, {260, 108}),
                                            // Raised off the window's foot, its top where it was.
                                            .spin = {Anchor::Bottom, {0, 20}, {184, 184}},
                                            .autoSpin = below(-190, {92, 92}),
                                            .maxBet = below(-2000, {10, 10}),
                                            .turbo = below(190, {92, 92}),
                                            .spinStyle = ButtonStyle::Main(Rgb(0xd42a3c))});
    Controls& controls = cabinet.controls;
    for (Node* hidden : {&game["LineBet"], &controls.MaxBet_Button->GetNode(), &controls.TBetPlus_Button->GetNode(),
                         &controls.TBetMinus_Button->GetNode()})
        hidden->SetActive(false);
    registry.uiText.push_back({"BalanceAmount", controls.Balance_text});
    registry.uiText.push_back({"BetAmount", controls.TotalBet_text});
    registry.uiText.push_back({"WinAmount", controls.TotalWin_text});
    // The win's own words stand before its amount.
    if (Node* caption = controls.TotalWin_text->GetNode().Parent()->Find("Caption"))
        if (Label* words = caption->Get<Label>()) words->SetText("Win:");

    // The bet: a button that opens a row of one button for each bet.
    Node& betPanel = Panel(game, "Bet_Panel",
                           {.anchor = Anchor::Bottom, .at = {-420, 170}, .size = {780, 120}, .blocksInput = true});
    betPanel.SetActive(false);
    for (int index = 0; index < 6; ++index) {
        Button& bet =
            TextButton(betPanel, fmt::format("BetButton{}", index),
                       {.at = {-315.0f + float(index) * 126, 0}, .size = {116, 84}, .text = "-", .fontSize = 32});
        manager.m_Bet_Buttons.emplace_back(bet);
        controls.lockedWithGroup.emplace_back(bet);
    }
    const Place betAt = below(-290, {84, 84});
    Button& open =
        RoundButton(game, "Bet", {.anchor = betAt.anchor, .at = betAt.at, .size = betAt.size, .icon = "coins"});
    open.onClick.Add(&betPanel, [panel = Ref(betPanel), audio = cabinet.audio] {
        audio->PlayButtonAudio();
        panel->SetActive(!panel->IsActiveSelf());
    });
    controls.lockedWithGroup.emplace_back(open);
    registry.uiButton.push_back({"Bet", open});
    registry.uiSceneObject.push_back({"Bet_Panel", betPanel});

    // The auto-spin count: a setting from 5 to 10 that the player sees; auto spin runs until it is stopped. MAX sets
    // it to the top at once.
    Node& count = Panel(game, "AutoSpinCount", {.at = glassAt + Vec2(0, -376), .size = {560, 80}});
    Text(count, "Caption", {.at = {-170, 0}, .size = {200, 50}, .text = "AUTO SPINS", .fontSize = 32});
    Label& total = Text(count, "TotalAutoSpin", {.at = {60, 0}, .size = {80, 60}, .text = "10", .fontSize = 40});
    registry.uiText.push_back({"TotalAutoSpin", total});
    const auto bind = [&](Button& button, std::function<void()> step) {
        button.onClick.Add(&manager, [step = std::move(step), audio = cabinet.audio] {
            step();
            audio->PlayButtonAudio();
        });
        registry.uiButton.push_back({button.GetNode().Name(), button});
    };
    const auto stepper = [&](std::string name, float x, std::string icon, bool up) {
        bind(RoundButton(count, std::move(name), {.at = {x, 0}, .size = {64, 64}, .icon = std::move(icon)}),
             [&manager, up] { manager.StepAutoSpinCount(up); });
    };
    stepper("AutoSpin_Minus", -20, "minus", false);
    stepper("AutoSpin_Plus", 140, "plus", true);
    bind(TextButton(count, "MaxAutoSpin",
                    {.at = {226, 0}, .size = {92, 60}, .text = "MAX", .color = Rgb(0xd42a3c), .fontSize = 28}),
         [&manager] { manager.MaxAutoSpinCount(); });

    cabinet.ui->AddMenu(game, {Anchor::BottomRight, {-40, 42}, {92, 92}}, {-125, 0});
    cabinet.ui->AddExitButton(game);

    // The respin board, at the reels' left: as far in from the window's side as the bar's controls, clear of the frame.
    Node& board = Panel(game, "FreeSpin_Panel",
                        {.at = {-834, 230}, .size = {190, 130}, .fill = Rgb(0x3a0a14, 0.94f), .border = Rgb(0xffd23f)});
    Text(board, "Caption", {.at = {0, 30}, .size = {174, 44}, .text = "RESPINS", .fontSize = 32});
    Label& left = Title(board, "FreeSpinCount", {.at = {0, -22}, .size = {174, 64}, .text = "0", .fontSize = 56});
    board.SetActive(false);
    registry.uiText.push_back({"FreeSpinCount", left});
    registry.uiSceneObject.push_back({"FreeSpin_Panel", board});
}

/// The paytable: one page that scrolls, each combination's pay in bets, then the bonus reel's rules from the server's
/// texts. Its close button scrolls it back to the top.
void BuildPaytable(Cabinet& cabinet, UIManager& registry) {
    Paytable& paytable = *cabinet.ui->paytable;
    paytable.showsAmounts = false;
    ScrollView& scroll =
        ScrollList(paytable.GetNode(), "Scroll", {.anchor = Anchor::Fill, .spacing = 40, .padding = {0, 20, 0, 30}});
    Node& page = scroll.Content();
    (*cabinet.ui->PaytablePopup_Object)["Close"].Require<Button>().onClick.Add(&scroll,
                                                                               [&scroll] { scroll.ScrollToTop(); });
    struct Entry {
        const char* sprite;
        const char* key;
    };
    const Entry pays[] = {{"symbol/1", "Pay_Tripple_7"},  {"symbol/2", "Pay_Double_7"},   {"symbol/3", "Pay_Single_7"},
                          {"symbol/4", "Pay_Double_Bar"}, {"symbol/5", "Pay_Single_Bar"}, {"any-seven", "Pay_Any_7"},
                          {"any-bar", "Pay_Any_Bar"},     {"any", "Pay_Any_Symbols"}};
    Node& grid = Grid(page, "Pays", {.cell = {560, 170}, .spacing = {40, 24}, .columns = 2});
    for (const Entry& entry : pays) {
        Node& card = Group(grid, entry.key, {.size = {560, 170}});
        Picture(card, "Face", {.at = {-150, 0}, .size = {150, 150}, .sprite = entry.sprite});
        Label& pay = Text(card, "Pay", {.at = {90, 0}, .size = {300, 70}, .text = "-", .fontSize = 44});
        pay.SetMarkup(true);
        registry.uiText.push_back({entry.key, pay});
    }
    const Entry rules[] = {{"symbol/6", "Pay_X_Description"},
                           {"symbol/9", "Pay_Dollar_Description"},
                           {"symbol/11", "Pay_Respin_Description"}};
    Node& specials = Grid(page, "Rules", {.cell = {1500, 130}, .spacing = {0, 20}, .columns = 1});
    for (const Entry& entry : rules) {
        Node& card = Group(specials, entry.key, {.size = {1500, 130}});
        Picture(card, "Face", {.at = {-680, 0}, .size = {120, 120}, .sprite = entry.sprite});
        // The respin rule keeps its right end for the range of respins, so that the range reads as the respin's.
        const bool respin = std::string_view(entry.key) == "Pay_Respin_Description";
        const float width = respin ? 1160 : 1300;
        registry.uiText.push_back({entry.key, Text(card, "Text",
                                                   {.at = {width / 2 - 590, 0},
                                                    .size = {width, 110},
                                                    .fontSize = 34,
                                                    .align = Align::Left,
                                                    .wrap = true})});
        if (!respin) continue;
        Label& range =
            Text(card, "RespinsRange", {.at = {670, 0}, .size = {120, 50}, .fontSize = 36, .color = Rgb(0xffd23f)});
        registry.uiText.push_back({"RespinsRange", range});
    }
}

/// The settings' two switches, each a pair of buttons of which one shows. The pair keyed "Music_On" and "Music_Off"
/// is the sound effects' switch and the pair keyed "Sound_On" and "Sound_Off" the music's: each row is labelled for
/// what it switches.
void BuildSoundSwitches(Cabinet& cabinet, UIManager& registry) {
    Node& settings = *cabinet.ui->SettingsPopup_Object;
    const auto row = [&](std::string caption, float y, std::string icon, std::string onKey, std::string offKey,
                         void (GameAudio::*set)(bool)) {
        Icon(settings, caption + "Icon", {.anchor = Anchor::Top, .at = {-270, y - 18}, .size = {54, 54}, .icon = icon});
        Text(settings, caption + "Label",
             {.anchor = Anchor::Top,
              .at = {-60, y - 18},
              .size = {300, 60},
              .text = caption,
              .fontSize = 38,
              .align = Align::Left});
        const Place place{Anchor::Top, {230, y - 6}, {150, 84}};
        Button& on = TextButton(
            settings, onKey,
            {.anchor = place.anchor, .at = place.at, .size = place.size, .text = "ON", .color = Rgb(0xd42a3c)});
        Button& off = TextButton(
            settings, offKey,
            {.anchor = place.anchor, .at = place.at, .size = place.size, .text = "OFF", .color = Rgb(0x3a2a30)});
        // Either button flips the switch; the click comes after the change, so that it goes unheard with the effects.
        const Ref<SoundSwitch> flipped = SoundSwitch::Build(OnOffLook(on, on.GetNode(), off.GetNode()),
                                                            {.tell = [audio = cabinet.audio, set](bool isOn) {
                                                                (*audio.*set)(isOn);
                                                                audio->PlayButtonAudio();
                                                            }});
        off.onClick.Add(&settings, [flipped] { flipped->Flip(); });
        registry.uiButton.push_back({onKey, on});
        registry.uiButton.push_back({offKey, off});
    };
    row("SOUND", -160, "volume-2", "Music_On", "Music_Off", &GameAudio::SetSfxEnabled);
    row("MUSIC", -280, "music", "Sound_On", "Sound_Off", &GameAudio::SetMusicEnabled);
}

} // namespace

void BuildScene(Node& root) {
    Cabinet cabinet = BuildCabinet(root, LuckyCabinet());
    // Every popup that closes takes the backdrop with it, whatever still shows, the disconnection popup too.
    cabinet.ui->closingHidesBackdrop = true;
    cabinet.ui->disconnectionKeepsBackdrop = false;
    cabinet.reels = Reels::Build(
        *cabinet.game,
        {.at = reelsAt,
         .reels = 4,
         .cell = cell,
         .randomSymbolsOf =
             [](int reel) {
                 return reel == bonusReel ? std::pair{int(times10), faceCount} : std::pair{int(triple7), int(times10)};
             },
         .symbols = {.speedOf = [](int) { return 5; }},
         .motion = {.loopSeconds = 0.7f, .landingCells = 1, .landingSeconds = 0.5f, .landingEase = Ease::OutQuad}});
    cabinet.PayCalculator = PayoutCalculation::Build(*cabinet.reels);
    AddTitle(*cabinet.game, {-200, 472}, {620, 124});
    // The slot machine and the money bag stand at the backdrop's edges.
    EdgeScenery::Build((*cabinet.stage)["Scenery"].Require<Image>(), "bare-backdrop");

    UIManager& registry = root.Add<UIManager>();
    GameManager& manager = root.Add<GameManager>(registry, *cabinet.ui);
    Glass glass = BuildPayGlass(*cabinet.game, registry);
    BuildHud(cabinet, registry, manager);
    BuildPaytable(cabinet, registry);
    BuildSoundSwitches(cabinet, registry);
    WinParts parts = BuildWinParts(cabinet, registry, std::move(glass));
    root.Add<BonusReelSlot>(cabinet, Rules(), manager, std::move(parts));
    cabinet.AnimateButtons({.hovered = 1.06f});
}

} // namespace Platform::Games::SL_TOVU
