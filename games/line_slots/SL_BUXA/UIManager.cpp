/*
 * Builds the game's own panels over the shared system popups and ties them to the game manager's
 * stack and the audio controller. The constructor does all the building, and the menu comes last
 * because it hands the finished panels to the stack. The paytable's cards are made empty and kept
 * by index, to be filled when PopulateSymbolsPayout receives the symbols. Both kinds of win share
 * one popup, so what a tap does is set again before each showing.
 */
#include "UIManager.h"

#include "kit/widgets/SoundToggles.h"

namespace Platform::Games::SL_BUXA {
namespace {

// Opens a colour span that `endColor` must close; it works because the card labels are made with
// markup on.
constexpr auto gold = "<color=#F8D229>";
constexpr auto endColor = "</color>";
// Cards 0 to 8 list pays and cards 9 to 11 hold prose. PopulateSymbolsPayout finds the same split
// by counting three back from the end of its list, so the two agree for twelve symbols.
constexpr int paying = 9;
constexpr auto rules =
    "Twenty lines pay from the leftmost reel. Three or more jellies anywhere pay a scatter win. Three or more "
    "cocktails "
    "open the Juice Ring: for each of its spins the light runs three laps around the ring and stops on a fruit while "
    "the three inner reels land; a door on the ring costs the ring's one life. Every win of the ring is the server's "
    "and is paid with the spin that opened it. A malfunction voids all pays and plays.";

} // namespace

UIManager& UIManager::Build(const Cabinet& cabinet, AudioController& audio, GameManager& manager) {
    return cabinet.features->Add<UIManager>(cabinet, audio, manager);
}

UIManager::UIManager(const Cabinet& cabinet, AudioController& audio, GameManager& manager)
    : popups(cabinet.ui), audioController(audio), m_GameManager(manager), game(cabinet.game) {
    BuildPaytable();
    BuildRules();
    BuildSettings();
    BuildMenu();
    // The mega and the scatter win click as they open, and close without a sound, by their time or by a tap.
    winPopup = popups->AddWinPopup({.countSeconds = countSeconds,
                                    .closeSeconds = closeSeconds,
                                    .timedCloseClicks = false,
                                    .skipClicks = false,
                                    .rays = Rgb(0xffd166, 0.45f),
                                    .plateFill = Rgb(0x3a0d2e, 0.85f),
                                    .plateBorder = Rgb(0xffd166),
                                    .skipName = "megaWin_Disable",
                                    .skipLog = {}});
    winPopup->onOpening.Add(this, [this] { audioController->Play(Sources::m_Click_Audio); });
    // The back key's quit popup first puts away the paytable, the rules and the settings.
    popups->onQuitOpening.Add(this, [this] { ResetPopups(); });
    // Every other popup that closes takes the backdrop with it, whatever is still open, the disconnection popup too.
    popups->closingHidesBackdrop = true;
    popups->disconnectionKeepsBackdrop = false;
    // The game starts with everything heard, at the sliders' levels.
    audio.ToggleMute(false, "all");
    // Both levels are read from the sliders once here, so that what is heard matches what they
    // show before the player moves either.
    UpdateSoundVolume(audio, popups->Sound_slider->Value());
    UpdateMusicVolume(audio, popups->Music_slider->Value());
}

void UIManager::BuildMenu() {
    Menu& menu = popups->AddEmptyMenu(*game, LineSlot::UIManager::menuCorner, {0, 120});
    menu.slideSeconds = 0.3f;
    // The callback turns to page 0, so the paytable starts from the first fruits and not from the
    // page last read.
    m_GameManager->Opens(menu.AddItem("Paytable", "info"), *popups->PaytablePopup_Object,
                         [this] { ActivatePaytable(0); });
    m_GameManager->Opens(menu.AddItem("Rules", "book-open"), *Popup_Rules);
    m_GameManager->Opens(menu.AddItem("Settings", "settings"), *popups->SettingsPopup_Object);
    for (const Ref<Node>& panel : {popups->PaytablePopup_Object, Popup_Rules, popups->SettingsPopup_Object})
        m_GameManager->ExitButton(*(*panel)["Close"].Get<Button>());
    popups->AddExitButton(*game);
    // The exit button's quit confirmation comes onto the stack over the open panels, and its No and its cross close it
    // alone; the back key's, which puts the panels away first, closes with the backdrop.
    Node& quit = *popups->QuitPopup_Object;
    // The button is looked up by name, so this line must stay after AddExitButton.
    m_GameManager->Opens(game->Find("GameExit_Button")->Require<Button>(), quit);
    for (const char* name : {"No", "Close"}) {
        Button& button = quit.Find(name)->Require<Button>();
        // The handlers already on the button are dropped, or a press would run them as well as the
        // one added below. That one therefore plays the click itself.
        button.onClick.Clear();
        button.onClick.Add(this, [this, quit = Ref(quit)] {
            audioController->Play(Sources::m_Click_Audio);
            // Being on the stack tells how the popup was opened: from the exit button it is
            // popped, leaving the panels under it open; otherwise it is put away directly.
            if (m_GameManager->IsOpen(*quit)) m_GameManager->m_PopObject();
            else popups->PutAway({quit});
        });
    }
}

// Three pages: six fruits, then the other three that pay, then the three that tell what they do.
void UIManager::BuildPaytable() {
    // Cards must be made in symbol order, since each one appends to SymbolsPicture and SymbolsText
    // and is later found by its position there.
    pages = PaytablePages::Build(*popups, *audioController, {.count = pageCount});
    const auto card = [this](Node& parent, int index, Vec2 size, bool prose) {
        Node& box =
            Panel(parent, fmt::format("Pays{}", index), {.size = size, .fill = Rgb(0x3a0d2e, 0.8f), .radius = 18});
        // The picture is a square with 20 units free above, below and to its left, and the text
        // takes the rest. A 470 by 200 fruit card gives a side of 160, a picture centred at -135
        // and text from -31 to 215, so 246 wide.
        const float side = size.y - 40;
        const float left = -size.x / 2;
        SymbolsPicture.emplace_back(Picture(
            box, "Symbol", {.at = {left + 20 + side / 2, 0}, .size = {side, side}, .sprite = SymbolSprite(index)}));
        const float textLeft = left + side + 44, textRight = size.x / 2 - 20;
        SymbolsText.emplace_back(Text(box, "Text",
                                      {.at = {(textLeft + textRight) / 2, 0},
                                       .size = {textRight - textLeft, size.y - 24},
                                       .fontSize = prose ? 32.0f : 34.0f,
                                       .wrap = prose,
                                       .markup = true}));
    };
    const Vec2 fruit{470, 200};
    Node& first = Grid(pages->Page(0), "Fruits", {.cell = fruit, .columns = 3, .spacing = {24, 30}});
    for (int index = 0; index < 6; ++index) card(first, index, fruit, false);
    Node& second = Grid(pages->Page(1), "Fruits", {.cell = fruit, .columns = 3, .spacing = {24, 30}});
    for (int index = 6; index < paying; ++index) card(second, index, fruit, false);
    Node& specials = Column(pages->Page(2), "Specials", {.spacing = 24});
    // Indexes 9, 10 and 11 go one under another on wide cards, where the text wraps because it is
    // a sentence and not a list of pays.
    for (int index = paying; index < paying + 3; ++index) card(specials, index, {1400, 190}, true);
}

void UIManager::ActivatePaytable(int index) { pages->GoToPage(index); }

// Symbols are matched to cards by their place in the list, not by id. The loop stops at the
// shorter of the two: extra symbols are passed over, and cards without a symbol keep what they
// had.
void UIManager::PopulateSymbolsPayout(const std::vector<PaySymbol>& symbols) {
    const int count = int(symbols.size());
    for (int index = 0; index < count && index < int(SymbolsText.size()); ++index) {
        const PaySymbol& symbol = symbols[index];
        std::string text;
        if (index < count - 3) {
            // The place in `multiplier` gives the count of symbols: the first is for five, the
            // second for four, the third for three. A zero drops its line, so {100, 0, 5} shows
            // "5x - 100x" and "3x - 5x".
            static constexpr std::array<const char*, 3> lines = {"5x - ", "\n4x - ", "\n3x - "};
            for (std::size_t pay = 0; pay < lines.size() && pay < symbol.multiplier.size(); ++pay)
                if (symbol.multiplier[pay] != 0)
                    text += fmt::format("{}{}{}x{}", gold, lines[pay], symbol.multiplier[pay], endColor);
        } else {
            // Upper case makes the comparison ignore how the name was written. A special symbol
            // with any other name gets an empty text, which clears its card. The description is
            // escaped because the label reads markup, and a tag in it would otherwise be obeyed
            // and not shown.
            const std::string name = ToUpper(symbol.name);
            if (name == "WILD" || name == "SCATTER" || name == "JACKPOT" || name == "BONUS")
                text = EscapeMarkup(symbol.description);
        }
        SymbolsText[index]->SetText(text);
        // An id that names no picture, as a server's stray one, leaves the card's own.
        if (Assets::HasSprite(fmt::format("symbol/{}", symbol.id)))
            SymbolsPicture[index]->SetSprite(SymbolSprite(symbol.id));
    }
}

void UIManager::BuildRules() {
    Popup_Rules = popups->AddPopup("RulesPopup", "Rules", {1500, 760});
    Picture(*Popup_Rules, "Ring", {.at = {-480, -40}, .size = {360, 360}, .sprite = "ring-badge"});
    Text(*Popup_Rules, "Text", {.at = {180, -40}, .size = {900, 560}, .text = rules, .fontSize = 36, .wrap = true});
}

// Lays both icons on one button and gives them to OnOffLook as its two states. The nodes are also
// written to the caller's fields through the references, before the look is built from them. `y`
// counts from the popup's top edge, so the two switches at -178 and -298 stand 120 apart.
void UIManager::AddSwitch(std::string name, float y, std::string on, std::string off, Ref<Node>& onObject,
                          Ref<Node>& offObject, std::function<void(bool)> toggle) {
    Node& popup = *popups->SettingsPopup_Object;
    Button& button = RoundButton(popup, std::move(name), {.anchor = Anchor::Top, .at = {360, y}, .size = {64, 64}});
    onObject = Icon(button.GetNode(), "On", {.size = {38, 38}, .icon = std::move(on)}).GetNode();
    offObject = Icon(button.GetNode(), "Off", {.size = {38, 38}, .icon = std::move(off)}).GetNode();
    SoundSwitch::Build(OnOffLook(button, onObject, offObject), {.tell = std::move(toggle)});
}

void UIManager::BuildSettings() {
    const Ref<UIManager> ui = *this;
    AddSwitch("Music_Button", -178, "music", "volume-x", MusicOn_Object, MusicOff_Object,
              [ui](bool on) { ui->ToggleMusic(on); });
    AddSwitch("Sound_Button", -298, "volume-2", "volume-x", SoundOn_Object, SoundOff_Object,
              [ui](bool on) { ui->ToggleSound(on); });
}

// The music switch mutes the base music alone; the sound switch the clicks, the reels, the wins and the bonus.
void UIManager::ToggleMusic(bool isMusic) { audioController->MuteMusic(!isMusic); }

// The switch speaks of being on and the controller of being muted, so the flag is turned round, as
// for the music: on passes false.
void UIManager::ToggleSound(bool isSound) { audioController->MuteSound(!isSound); }

// Turns the pointer events of the popup's skip node on or off, finding it by the name given in the
// constructor's options. The setting stays until the next call, so a mega win must turn it on
// again after a scatter win has turned it off.
void UIManager::SkipOn(bool on) {
    winPopup->Popup().Find(winPopup->Options().skipName)->Require<PointerEvents>().SetEnabled(on);
}

// Removes the three panels by name and not by popping, so the order in which they were opened does
// not matter. The quit popup is not among them, which lets the back key run this while that popup
// opens.
void UIManager::ResetPopups() {
    for (const Ref<Node>& panel : {popups->PaytablePopup_Object, Popup_Rules, popups->SettingsPopup_Object})
        m_GameManager->m_RemoveObject(*panel);
}

} // namespace Platform::Games::SL_BUXA
