/*
 * Builds the game's own widgets over a ready cabinet and runs the popups that a round waits on.
 * The constructor makes the small-win caption, the paytable pages and the feature banners once and
 * keeps references, so later calls only set texts, start motions and open what already exists. The
 * win, bonus, free-spin and feature-end routines suspend until their popup's routine is over, and
 * the round resumes from there; the small-win caption runs beside the round on a timer.
 */
#include "UIManager.h"

namespace Platform::Games::SL_PINWE {
namespace {

const Color chosen = Rgb(0x00ff00);
const Color shade = Rgb(0x1e0630, 0.72f);
const Color plum = Rgb(0x4a044e, 0.94f);
constexpr float normalWinSeconds = 3;
constexpr float bonusIntroSeconds = 5;
constexpr float freeSpinSeconds = 6;
constexpr float featureEndSeconds = 6;

} // namespace

UIManager& UIManager::Build(const Cabinet& cabinet, Label& WinDescription_text, Node& bonusSounds) {
    return cabinet.features->Add<UIManager>(cabinet, WinDescription_text, bonusSounds);
}

// The cabinet's interface, with its win popup and paytable, must exist by now: the body subscribes
// to the one and fills the other.
UIManager::UIManager(const Cabinet& cabinet, Label& description, Node& bonusSounds)
    : audio(*cabinet.audio), bonusSounds(bonusSounds), core(cabinet.ui), game(cabinet.game),
      WinDescription_text(description) {
    BuildHud();
    BuildPaytable();
    BuildFeaturePopups();
    // The sound of the win's size stops as its popup goes.
    core->winPopup->onClosed.Add(this, [this] { audio->StopWLAaudio(); });
}

// Static, as the popup that these options describe has to exist before the constructor, which
// already subscribes to its onClosed.
WinPopupOptions UIManager::WinPopups() {
    return {
        .countSeconds = 1,
        .closeSeconds = 3,
        .backdrop = shade,
        .raysSize = 1100,
        .timedCloseClicks = false,
        .skipClicks = false,
        .closeHidesBackdrop = true,
        .shower = {},
        .rays = Assets::GetColor("accent"),
        .plateFill = plum,
        .amountPlate = {.at = {0, -180}, .size = {640, 150}, .borderWidth = 6, .textSize = {600, 120}, .fontSize = 100},
        .skipName = "WinHideBtn",
        .skipLog = {},
        .picture = Place{Anchor::Center, {0, 130}, {900, 420}},
        .frames = {{"tier/big", "pop/big"}, {"tier/great", "pop/great"}, {"tier/mega", "pop/mega"}},
        .framesOnce = true,
        .popsIn = false,
        .amountFormat = "F2",
        .clock = TimeBase::Game,
        .skipKeepsTimedClose = true};
}

// The small-win caption, the paytable's button and the sound switch.
void UIManager::BuildHud() {
    // NormalWin finds this panel again as the parent of the amount's label, so that label must
    // stay its direct child.
    Node& caption = Panel(*game, "NormalWin",
                          {.at = {-825, 20},
                           .size = {236, 190},
                           .fill = Rgb(0x4a044e, 0.9f),
                           .radius = 26,
                           .border = Assets::GetColor("accent"),
                           .borderWidth = 4});
    Image& burst = Picture(caption, "Burst", {.at = {0, 30}, .size = {150, 150}, .sprite = "small-win"});
    NormalWin_Anim = SkeletalAnimController::On(burst, "pop/small");
    NormalWinText_text = Title(caption, "Amount", {.at = {0, -52}, .size = {216, 70}, .fontSize = 56});
    caption.SetActive(false);

    PaytableEntry_Button =
        RoundButton(*game, "PaytableEntry_Button",
                    {.anchor = Anchor::BottomRight, .at = {-40, 42}, .size = {92, 92}, .icon = "info"});
    // Opening and closing the paytable both write the same description label: WELCOME! here, GOOD
    // LUCK! from the handler that BuildPaytable adds to the Close button.
    PaytableEntry_Button->onClick.Add(this, [this] {
        WinDescription_text->SetText("WELCOME!");
        core->OpenPopup(*core->PaytablePopup_Object);
    });
    // The switch reports whether the sound is muted, while ChangeSound asks whether it is on,
    // hence the negation: muted = true calls ChangeSound(false).
    MuteButtons(*game,
                {.name = "SoundOn_Button",
                 .mutedName = "SoundOff_Button",
                 .look = {.anchor = Anchor::BottomRight, .at = {-40, 162}, .size = {92, 92}, .icon = "volume-2"}},
                [this](bool muted) { ChangeSound(!muted); });
}

// Whole objects go off, so that nothing on them plays, and come back as the scene has them: its tune starts again
// from the beginning, while a sound that was cut off stays off. Nothing is stored.
void UIManager::ChangeSound(bool on) {
    audio->GetNode().SetActive(on);
    bonusSounds->SetActive(on);
}

// Five pages under tabs; the paytable shows the page last chosen.
void UIManager::BuildPaytable() {
    Node& popup = *core->PaytablePopup_Object;
    popup["Title"].SetActive(false);
    Button& close = *popup["Close"].Get<Button>();
    close.onClick.Add(this, [this] { WinDescription_text->SetText("GOOD LUCK!"); });

    // Both arrays are indexed by page: entry 2 is the PAYTABLE caption, the Paytable_Button name
    // and tabs.Page(2) below. Moving or adding a page means changing both arrays and the Page
    // calls together.
    const std::array<std::string, 5> titles = {"RULES", "PAYLINES", "PAYTABLE", "BONUS", "JACKPOT"};
    const std::array<std::string, 5> names = {"Rules_Button", "Paylines_Button", "Paytable_Button", "Bonus_Button",
                                              "Jackpot_Button"};
    // It holds both arrays by reference, so it may be called only while this method runs.
    const auto tab = [&titles, &names](Node& row, int index) -> Button& {
        Node& holder = Group(row, fmt::format("Tab{}", index), {.size = {230, 76}});
        Panel(holder, "Selected",
              {.anchor = Anchor::Fill, .fill = Rgb(0x14532d), .radius = 38, .border = chosen, .borderWidth = 3});
        Button& area = ButtonArea(holder, names[std::size_t(index)]);
        Text(holder, "Caption",
             {.anchor = Anchor::Fill, .text = titles[std::size_t(index)], .fontSize = 34, .font = Font::Bold});
        return area;
    };
    // Takes the button's parent for the tab's holder and finds Selected and Caption there by name,
    // so the button must sit directly in the holder and the names must match those given in tab.
    // It captures nothing, so it stays valid after this method has returned.
    const auto mark = [](Button& button, bool open) {
        Node& holder = *button.GetNode().Parent();
        holder["Selected"].SetActive(open);
        holder["Caption"].Get<Label>()->SetColor(open ? chosen : Color::White);
    };
    TabPages& tabs =
        TabPages::Build(popup, core->paytable->GetNode(), int(titles.size()),
                        {.row = {.anchor = Anchor::Top, .at = {0, -36}, .spacing = 18}, .tab = tab, .mark = mark});

    Node& rules = tabs.Page(0);
    Text(rules, "Text",
         {.size = {1400, 560},
          .text = "Thirty lines pay from the leftmost reel, one win a line, in bets of a line.\n\n"
                  "Three or more free-spin tickets anywhere start free spins; the server keeps their count.\n\n"
                  "Three or more joysticks anywhere start the lever bonus. Each pull lights a prize on the ring.\n\n"
                  "Hold the spin button to spin by itself, until you stop it.",
          .fontSize = 40,
          .wrap = true});
    Node& lines = tabs.Page(1);
    Picture(lines, "Lines", {.at = {0, 10}, .size = {1500, 640}, .sprite = "paylines"});

    Node& pays = Grid(tabs.Page(2), "Pays", {.cell = {380, 300}, .columns = 4});
    // Ids 0 to 7 in four columns make two rows, 4 x 380 = 1520 wide before any spacing.
    for (int id = 0; id < 8; ++id) core->paytable->AddSymbol(pays, id, {380, 300});

    // The layout that both feature pages share: the picture is 520 wide around -430, so it ends at
    // -170, and the text is 860 wide around 330, so it starts at -100. The label comes back
    // without words, for AddSpecial to take.
    const auto special = [](Node& page, std::string name, int id, std::string sprite) -> Label& {
        Picture(page, "Picture", {.at = {-430, 0}, .size = {520, 520}, .sprite = std::move(sprite)});
        // The symbol that starts it heads its description.
        Picture(page, "Symbol", {.at = {330, 150}, .size = {210, 210}, .sprite = SymbolSprite(id)});
        return Text(page, std::move(name), {.at = {330, -120}, .size = {860, 280}, .fontSize = 42, .wrap = true});
    };
    // Each special text takes the description of the server's symbol of its name, in any case.
    Kit::LineSlot::Paytable& texts = *core->paytable;
    texts.AddSpecial("BONUS", special(tabs.Page(3), "Bonus_Text", 10, "ring-preview"));
    texts.AddSpecial("JACKPOT", special(tabs.Page(4), "Jackpot_Text", 11, "jackpot-preview"));
    // Wild and scatter have no page of their own and share the paytable page, below its centre.
    // Their texts are 760 wide around -400 and 400, so they end at -20 and 20 and leave a gap of
    // 40.
    Node& wild = Group(tabs.Page(2), "Specials", {.at = {0, -330}, .size = {1600, 100}});
    texts.AddSpecial("WILD",
                     Text(wild, "Wild_Text", {.at = {-400, 0}, .size = {760, 96}, .fontSize = 30, .wrap = true}));
    texts.AddSpecial("SCATTER",
                     Text(wild, "Scatter_Text", {.at = {400, 0}, .size = {760, 96}, .fontSize = 30, .wrap = true}));
}

// BetCounter is an index into the server's bets, not an amount, and must name an existing entry.
// The payouts are filled for that one bet, so a changed bet needs another call.
void UIManager::PopulateSymbolsPayout(const InitData& init, int BetCounter) const {
    core->paytable->PopulateSymbolsPayout(init.symbols, init.gameData.bets.at(BetCounter));
}

// Each a banner over the shade that plays its motion once, with words of its own under it, until its time is up.
void UIManager::BuildFeaturePopups() {
    const auto banner = [](std::string name, std::string sprite, Vec2 at, float seconds, TimeBase clock) {
        // The motion's name is the sprite's name after the slash: "tier/bonus" gives "bonus" and
        // so "pop/bonus". It has to be worked out before the sprite's name is moved into the
        // frames below.
        const std::string motion = "pop/" + sprite.substr(sprite.find('/') + 1);
        return WinPopupOptions{.name = std::move(name),
                               .closeSeconds = seconds,
                               .backdrop = shade,
                               .raysSize = 0,
                               .timedCloseClicks = false,
                               .skipClicks = false,
                               .shower = {},
                               .skipName = "Shade",
                               .skipLog = {},
                               .showsAmount = false,
                               .picture = Place{Anchor::Center, at, {900, 420}},
                               .frames = {{std::move(sprite), motion}},
                               .framesOnce = true,
                               .popsIn = false,
                               .skips = false,
                               .clock = clock};
    };
    BonusPopup_Object =
        core->AddWinPopup(banner("BonusPopup", "tier/bonus", {0, 120}, bonusIntroSeconds, TimeBase::Real));
    // These words never change, so they are set once here, unlike the free-spin count, which its
    // routine writes at each award.
    Node& hint = Panel(BonusPopup_Object->Popup(), "HintPlate",
                       {.at = {0, -180},
                        .size = {1040, 110},
                        .fill = plum,
                        .radius = 55,
                        .border = Assets::GetColor("accent"),
                        .borderWidth = 5});
    Text(hint, "Hint",
         {.size = {980, 80}, .text = "Pull the lever and light up the prizes!", .fontSize = 50, .font = Font::Bold});

    // The free spins' award and the feature's end take the backdrop with them as they go, whatever is still up.
    WinPopupOptions freeSpins = banner("FreeSpinPopup", "tier/free", {0, 120}, freeSpinSeconds, TimeBase::Game);
    freeSpins.closeHidesBackdrop = true;
    FreeSpinPopup_Object = core->AddWinPopup(freeSpins);
    FreeSpinCount_text =
        Title(FreeSpinPopup_Object->Popup(), "Count", {.at = {0, -190}, .size = {900, 120}, .fontSize = 96});

    // Its motion loops, and only its button or its time takes it; like the bonus's opening, its time is real time.
    WinPopupOptions end = banner("FeatureEndPopup", "tier/feature", {0, 170}, featureEndSeconds, TimeBase::Real);
    // The changes to the banner's options have to come before AddWinPopup receives them. The
    // banner always fills in the picture, so writing its size through the arrow is valid.
    end.raysSize = 1100;
    end.rays = Rgb(0xf472b6);
    end.picture->size = {800, 370};
    end.framesOnce = false;
    end.closeHidesBackdrop = true;
    FeatureEndPopup_Object = core->AddWinPopup(end);
    Node& popup = FeatureEndPopup_Object->Popup();
    Node& plate = Panel(
        popup, "Plate",
        {.at = {0, -110}, .size = {640, 150}, .fill = plum, .radius = 75, .border = Rgb(0xf472b6), .borderWidth = 6});
    FeatureEndText_text = Title(plate, "FeatureEndText", {.size = {600, 120}, .fontSize = 96});
    TextButton(popup, "FeatureEndBtn", {.at = {0, -300}, .size = {340, 100}, .text = "COLLECT", .color = Rgb(0xdb2777)})
        .onClick.Add(this, &UIManager::FeatureEndTakeSeq);
}

void UIManager::NormalWin(double amount) {
    Node& caption = *NormalWinText_text->GetNode().Parent();
    caption.SetActive(true);
    // A single run that has ended still counts as playing, and Play ignores a call while playing.
    // Without this stop, a second small win would show its amount but no motion.
    NormalWin_Anim->Stop();
    NormalWin_Anim->Play(false);
    NormalWinText_text->SetText(FormatNumber(amount, "F2"));
    // The callback keeps its own Ref to the caption, as the local reference ends with this method.
    // Another small win within the 3 s puts a new timer in the same member.
    normalWinHide = After(this, normalWinSeconds, [caption = Ref(caption)] { caption->SetActive(false); });
}

Routine UIManager::PopulateWin(WinTier tier, double amount) {
    // Huge is the one tier that names its picture here, because this game's banner for it is
    // called great.
    co_await core->winPopup->PopulateWin(tier, amount, tier == WinTier::Huge ? "tier/great" : "");
}

// Big and 0 only fill the parameters, as this banner shows no amount. The sprite's name must be
// the one that BuildFeaturePopups paired with the motion.
Routine UIManager::BonusWinStartSequence() { co_await BonusPopup_Object->PopulateWin(WinTier::Big, 0, "tier/bonus"); }

Routine UIManager::FreeSpinProcess(int spins) {
    // Written before the popup opens, so that it does not come up with an earlier award's count;
    // 10 spins read "10 FREE SPINS".
    FreeSpinCount_text->SetText(fmt::format("{} FREE SPINS", spins));
    co_await FreeSpinPopup_Object->PopulateWin(WinTier::Big, 0, "tier/free");
}

Routine UIManager::FeatureEndSeq(std::string amount) {
    // The constructor's onClosed handler belongs to the win popup alone, so this routine has to
    // start and stop the sound of its own popup.
    audio->PlayKey("PlayWLAudio", "pinkwin");
    FeatureEndText_text->SetText(std::move(amount));
    co_await FeatureEndPopup_Object->PopulateWin(WinTier::Big, 0, "tier/feature");
    // Both ways out lead here, the button and the time running out, since either one ends the wait
    // above.
    audio->StopWLAaudio();
}

// A press before its time makes the timed close do nothing.
void UIManager::FeatureEndTakeSeq() { FeatureEndPopup_Object->OnClickMegaWinHide(); }

} // namespace Platform::Games::SL_PINWE
