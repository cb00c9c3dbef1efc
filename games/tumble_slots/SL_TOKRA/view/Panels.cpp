/*
 * Builds the panels of the game under one layer and gathers their nodes, buttons, labels and
 * sliders into a PanelParts for others to drive. BuildPanels first copies the controls that the
 * heads-up display already owns, then passes the same parts through one builder after another.
 * Panels with a sheet start from Card, which itself starts from Modal; the celebrations use Modal
 * directly and add TapAnywhere. The handlers added here only pass a press on to another button, so
 * what a press finally does is up to whoever holds the parts. The Hud has to be complete before
 * the call, because its references are copied.
 */
#include "../Scene.h"
#include "kit/popups/Sheet.h"

namespace Platform::Games::SL_TOKRA {
namespace {

/// A panel is the whole window, dimmed, with its sheet in the middle; it starts hidden.
Node& Modal(Node& layer, std::string name) {
    Node& panel = Group(layer, std::move(name));
    // The name is a key: TapAnywhere and Card both look this backdrop up as "Dim", so renaming it
    // breaks them.
    Backdrop(panel, "Dim");
    panel.SetActive(false);
    return panel;
}

/// A celebration closes on a tap anywhere: the dimmed backdrop, which keeps presses from the panel, hands its taps to
/// the panel's own button.
void TapAnywhere(Node& panel) {
    // The button sits on the panel's own node and goes into no field of the parts, so a listener
    // has to fetch it from the panel.
    Button& button = panel.Add<Button>();
    // Taps land on the dim, not on the panel behind it, so without this relay the panel's button
    // would not hear them.
    if (Node* dim = panel.Find("Dim"))
        dim->Add<PointerEvents>().onClick.Add(&panel, [button = Ref(&button)] { button->Click(); });
}

/// A panel with its sheet, which shows whenever the panel does; the panel goes to its part. Its dim only shades the
/// game: the bar and the menu beside the sheet stay in reach, so that a second press of the bar's bet buttons steps the
/// bet and another panel's button takes this panel's place.
Sheet Card(Node& layer, std::string name, Ref<Node>& part, const std::string& title, Vec2 size) {
    Node& panel = Modal(layer, std::move(name));
    panel.Find("Dim")->Get<Graphic>()->raycastTarget = false;
    // The part is set before Card returns, so a builder can use it at once, as BuildSound does for
    // its close handler.
    part = panel;
    Sheet sheet = BuildSheet(panel, "Sheet", title, {.size = size});
    sheet.node->SetActive(true);
    return sheet;
}

// A round icon button of the one size that steppers, page arrows and the mute button share.
// StepperRow's spacing counts on the 76.
Button& Small(Node& parent, std::string name, Vec2 at, std::string icon) {
    return RoundButton(parent, std::move(name), {.at = at, .size = {76, 76}, .icon = std::move(icon)});
}

/// A caption over a value between a minus and a plus: the minus, the plus and the value.
std::tuple<Ref<Button>, Ref<Button>, Ref<Label>> StepperRow(Node& parent, std::string name, float y,
                                                            const std::string& caption, float width = 560) {
    // The row is laid out from its width. At 560 the buttons stand at -236 and 236 and reach in to
    // -198 and 198, while the well is 360 wide and ends at -180 and 180, which leaves a gap of 18
    // on both sides. The value gets 320, so it stays inside the rounded ends.
    Node& row = Group(parent, std::move(name), {.at = {0, y}, .size = {width, 110}});
    Text(row, "Caption", {.at = {0, 34}, .text = caption, .fontSize = 26, .color = Assets::GetColor("accent")});
    Node& well = Panel(row, "Well", {.at = {0, -18}, .size = {width - 200, 66}, .radius = 33});
    Label& value = Title(well, "Value", {.size = {width - 240, 56}, .fontSize = 40});
    // Callers unpack this with std::tie in the same order. Both buttons have the same type, so a
    // swapped pair would compile and step the wrong way.
    return {Small(row, "Minus", {-width / 2 + 44, -18}, "minus"), Small(row, "Plus", {width / 2 - 44, -18}, "plus"),
            value};
}

/// A page of the rules, shown one at a time.
Node& RulesPage(PanelParts& parts, Node& card, std::string name, float width) {
    // Every page takes the same place on the card, so two pages active together would overlap.
    Node& page = Group(card, std::move(name), {.at = {0, -10}, .size = {width, 640}});
    // The order of the calls is the order of the pages: Pays, Tumble, Features.
    parts.rulesPageObjects.push_back(page);
    return page;
}

/// The rules' prose, in markup, set from the left.
void RulesText(Node& page, Vec2 at, Vec2 size, std::string text) {
    // The texts carry bold tags and long lines, hence markup and wrapping are both on.
    Text(page, "Text",
         {.at = at,
          .size = size,
          .text = std::move(text),
          .fontSize = 30,
          .align = Align::Left,
          .wrap = true,
          .markup = true});
}

// One labelled switch, 70 high. Callers place the rows 80 apart, which leaves 10 between
// neighbours.
Toggle& SwitchRow(Node& parent, std::string name, float y, const std::string& text) {
    Toggle& toggle = Switch(parent, std::move(name), {.at = {0, y}, .size = {640, 70}, .text = text});
    // The knob slides across in 0.15 s, easing out.
    toggle.slide = Toggle::Slide{.seconds = 0.15f, .ease = Ease::OutQuad};
    return toggle;
}

// Returns the node instead of the picture, since the parts keep stars as nodes.
Node& Star(Node& parent, std::string name, Vec2 at, float size) {
    return Picture(parent, std::move(name), {.at = at, .size = {size, size}, .sprite = "star"}).GetNode();
}

// Three pages share the card with a row of buttons below them. A page is 640 high around -10 and
// ends at -330; the buttons at -370 are 76 high and start at -332, so a taller page would run into
// them.
void BuildRules(PanelParts& parts, Node& layer, const Hud& hud) {
    const Sheet sheet = Card(layer, "Rules", parts.gameRulesPanel, "HOW TO PLAY", {1400, 860});
    parts.buttonOpenGameRules = hud.rules;
    parts.buttonCloseGameRules = sheet.close;
    Node& card = *sheet.node;

    Node& pays = RulesPage(parts, card, "Pays", 1300);
    using enum SymbolType;
    // This is the order on the page, from left to right and then down, and also the order of
    // parts.paytableSymbols. It is independent of the enum's own numbering.
    const std::array order{RedHeart, PurpleSquare, GreenPentagon, BlueOval, Apple,
                           Plum,     Watermelon,   Grapes,        Banana,   Lollipop};
    for (std::size_t index = 0; index < order.size(); ++index) {
        // Even indices go left and odd ones right. The integer division gives both symbols of a
        // pair the same row: Banana, at index 8, lands left in row 4 at y = 250 - 496 = -246. Rows
        // are 116 high and 124 apart.
        const float x = index % 2 == 0 ? -330 : 330;
        const float y = 250 - 124 * float(index / 2);
        // The node's name and the sprite both use the enum's value, not the index, so reordering
        // the array keeps each symbol with its picture, while renumbering the enum would change
        // the pictures.
        Node& row = Group(pays, fmt::format("Pay{}", int(order[index])), {.at = {x, y}, .size = {620, 116}});
        Picture(row, "Icon",
                {.at = {-240, 0}, .size = {104, 104}, .sprite = fmt::format("symbol/{}", int(order[index]))})
            .GetNode()
            .SetScale(order[index] == Lollipop ? 1.6f : 1.0f);
        PaytableSymbolEntry entry{.symbol = order[index]};
        // The three lines stand at 36, 0 and -36, so tier 0 is the top one and must go to
        // textTier1. They are created without text; whoever holds the entry fills them in.
        Label* tiers[3];
        for (int tier = 0; tier < 3; ++tier)
            tiers[tier] =
                &Text(row, fmt::format("Tier{}", tier + 1),
                      {.at = {90, 36 - 36 * float(tier)}, .size = {380, 34}, .fontSize = 28, .align = Align::Left});
        entry.textTier1 = *tiers[0];
        entry.textTier2 = *tiers[1];
        entry.textTier3 = *tiers[2];
        parts.paytableSymbols.push_back(entry);
    }

    // The figures in these texts are plain prose. A change to the grid, the bomb range or the
    // awards has to be repeated here by hand.
    RulesText(RulesPage(parts, card, "Tumble", 1240), {}, {1200, 620},
              "<b>EVERYWHERE PAYS</b>\nEight or more of a kind anywhere on the 6 x 5 grid win. Lollipops pay from "
              "four, wherever they land.\n\n<b>TUMBLES</b>\nWinning candy bursts, the rest falls down and new "
              "candy drops in from above. Tumbles go on for as long as new wins appear.\n\n<b>CANDY BOMBS</b>\n"
              "Bombs carry multipliers from 2x to 100x. When a round's tumbles win, every bomb on the grid goes "
              "off and their multipliers are added up and multiply the tumble win.");

    // The prose ends at -190 and the limits row begins at -215, so the text has little room to
    // grow. Only the two limits are labels that can be filled at run time.
    Node& features = RulesPage(parts, card, "Features", 1240);
    RulesText(features, {0, 60}, {1200, 500},
              "<b>FREE SPINS</b>\nFour or more lollipops award 10 free spins under the night sky. Three or more "
              "during free spins award 5 more.\n\n<b>ANTE BET</b>\nThe ante bet raises the stake by a quarter "
              "and brings more lollipops. Free spins cannot be bought while it is on.\n\n<b>BUY FREE SPINS</b>\n"
              "Start free spins at once for 100 times the bet.");
    // Captions and values are separate labels, so an amount can be replaced without rewriting its
    // caption.
    Node& limits = Group(features, "Limits", {.at = {0, -250}, .size = {900, 70}});
    Text(limits, "MinCaption",
         {.at = {-300, 0}, .text = "MIN BET", .fontSize = 28, .color = Assets::GetColor("accent")});
    parts.minBetText = Title(limits, "Min", {.at = {-150, 0}, .size = {180, 50}, .fontSize = 36});
    Text(limits, "MaxCaption",
         {.at = {120, 0}, .text = "MAX BET", .fontSize = 28, .color = Assets::GetColor("accent")});
    parts.maxBetText = Title(limits, "Max", {.at = {270, 0}, .size = {180, 50}, .fontSize = 36});

    // The arrows and the done button belong to the card and not to a page, so they stay when the
    // page changes.
    parts.buttonPrevRulesPage = Small(card, "Previous", {-560, -370}, "chevron-left");
    parts.buttonNextRulesPage = Small(card, "Next", {560, -370}, "chevron-right");
    // A second way to close, kept in its own part beside the sheet's close button; both need a
    // listener.
    parts.buttonGreenCloseGameRules = TextButton(
        card, "Done", {.at = {0, -370}, .size = {240, 76}, .text = "GOT IT", .color = Assets::GetColor("button")});
}

// The opener is the bar's menu button, and the sheet holds five switches above a bet stepper.
void BuildSettings(PanelParts& parts, Node& layer, const Hud& hud) {
    const Sheet sheet = Card(layer, "SettingsPanel", parts.systemSettingsPanel, "SETTINGS", {860, 820});
    parts.buttonOpenSettings = hud.menu;
    parts.buttonCloseSettings = sheet.close;
    Node& card = *sheet.node;
    // The switches are named for the fields that carry each setting.
    parts.toggleQuickSpin = SwitchRow(card, "BatterySaver", 230, "BATTERY SAVER");
    // Go by the caption and not by the field: toggleBatterySaver holds the ambient music switch,
    // and toggleIntroScreen below holds the promotions one.
    parts.toggleBatterySaver = SwitchRow(card, "AmbientMusic", 150, "AMBIENT MUSIC");
    parts.toggleAmbientMusic = SwitchRow(card, "SoundFx", 70, "SOUND EFFECTS");
    parts.toggleSoundFx = SwitchRow(card, "IntroScreen", -10, "FREE SPINS INTRO");
    parts.toggleIntroScreen = SwitchRow(card, "Promotions", -90, "SLOTS PROMOTIONS");
    std::tie(parts.buttonSystemSettingDecreaseBet, parts.buttonSystemSettingIncreaseBet, parts.settingsBetAmountText) =
        StepperRow(card, "TotalBet", -240, "TOTAL BET");
}

void BuildSound(PanelParts& parts, Node& layer, const Hud& hud) {
    const Sheet sheet = Card(layer, "SoundPanel", parts.soundSettingsPanel, "SOUND", {820, 420});
    parts.buttonOpenSound = hud.sound;
    // Closing presses the bar's sound button again, so one handler there serves both ways and has
    // to toggle the panel. No close button goes into the parts for this panel.
    sheet.close->onClick.Add(parts.soundSettingsPanel.Get(), [sound = hud.sound] { sound->Click(); });
    Node& card = *sheet.node;
    parts.buttonSoundMute = Small(card, "Mute", {-300, -40}, "volume-2");
    Slider& volume = SliderBar(card, "Volume", {.at = {40, -40}, .size = {480, 56}, .value = 0.5f});
    parts.masterVolumeSlider = volume;
    // The fill is optional: for a slider without one, soundFillImage is left as it was, so users
    // of the part have to allow for that.
    if (const Ref<Node>& fill = volume.Fill()) parts.soundFillImage = fill->Get<Image>();
    parts.soundVolumeText = Title(card, "Level", {.at = {330, -40}, .size = {110, 56}, .fontSize = 40});
}

void BuildBuy(PanelParts& parts, Node& layer, const Hud& hud) {
    const Sheet sheet = Card(layer, "BuyPanel", parts.buyFeatureConfirmPanel, "BUY FREE SPINS", {900, 700});
    // This is the cost on the bar's buy button; buyFeatureCostText below is the one inside the
    // panel. Both need updating when the bet changes the price.
    parts.buyFeatureButtonCostText = hud.buyCost;
    parts.buttonCancelBuyFeature = sheet.close;
    Node& card = *sheet.node;
    Picture(card, "Emblem", {.at = {-250, 130}, .size = {210, 210}, .sprite = "symbol/9"}).GetNode().SetScale(1.5f);
    // Labels passed through UseGlyphs take sprite tags from the SpriteTextUtility formatters. The
    // stepper's value below is not marked, so the same formatters give it plain text.
    parts.buyFeatureSpinsCountText =
        UseGlyphs(Title(card, "Spins", {.at = {90, 170}, .size = {200, 100}, .style = Glow(90)}));
    Title(card, "SpinsCaption", {.at = {110, 90}, .size = {420, 50}, .text = "FREE SPINS FOR", .fontSize = 34});
    parts.buyFeatureCostText = UseGlyphs(Title(card, "Cost", {.at = {110, 20}, .size = {380, 80}, .style = Glow(70)}));
    std::tie(parts.buyFeatureBetMinusBtn, parts.buyFeatureBetPlusBtn, parts.buyFeatureBetDisplayText) =
        StepperRow(card, "Bet", -120, "BET");
    parts.buttonConfirmBuyFeature = TextButton(
        card, "Confirm",
        {.at = {150, -260}, .size = {260, 84}, .text = "BUY", .style = ButtonStyle::Main(Assets::GetColor("button"))});
    // Cancel presses the sheet's close button, so a single listener on buttonCancelBuyFeature
    // covers both.
    TextButton(card, "Cancel", {.at = {-150, -260}, .size = {260, 84}, .text = "CANCEL", .style = ButtonStyle::Glass()})
        .onClick.Add(&card, [close = sheet.close] { close->Click(); });
}

// The Hud goes unused because this builder sets no opening button among the parts.
void BuildBetPanel(PanelParts& parts, Node& layer, const Hud&) {
    const Sheet sheet = Card(layer, "BetPanel", parts.betAdjustmentPanel, "BET", {900, 800});
    parts.buttonCloseBetAdjustment = sheet.close;
    Node& card = *sheet.node;
    parts.betMultiplierHeadingText =
        Text(card, "Multiplier",
             {.at = {0, 250}, .text = "BET MULTIPLIER 20x", .fontSize = 30, .color = Assets::GetColor("accent")});
    // The three steppers are 130 apart and 110 high, and each fills its own minus, plus and value.
    // The multiplier heading above them is one label, so an update has to write the caption along
    // with the number.
    std::tie(parts.buttonDecreaseBetLevel, parts.buttonIncreaseBetLevel, parts.betCoinsText) =
        StepperRow(card, "Level", 150, "BET LEVEL");
    std::tie(parts.buttonDecreaseCoinValue, parts.buttonIncreaseCoinValue, parts.coinValueText) =
        StepperRow(card, "Coin", 20, "COIN VALUE");
    std::tie(parts.buttonDecreaseTotalBet, parts.buttonIncreaseTotalBet, parts.totalBetAmountText) =
        StepperRow(card, "Total", -110, "TOTAL BET");
    parts.buttonBetMax = TextButton(card, "Max",
                                    {.at = {0, -270},
                                     .size = {300, 84},
                                     .text = "MAX BET",
                                     .style = ButtonStyle::Main(Assets::GetColor("primary"))});
}

void BuildAutoplay(PanelParts& parts, Node& layer, const Hud& hud) {
    const Sheet sheet = Card(layer, "AutoplayPanel", parts.autoplayPanel, "AUTOPLAY", {900, 820});
    parts.buttonOpenAutoplay = hud.autoplay;
    parts.buttonCloseAutoplay = sheet.close;
    Node& card = *sheet.node;
    Text(card, "Caption",
         {.at = {0, 250}, .text = "NUMBER OF SPINS", .fontSize = 28, .color = Assets::GetColor("accent")});
    parts.autoplaySpinsCountSliderText = Title(card, "Rounds", {.at = {0, 190}, .size = {200, 70}, .fontSize = 60});
    // The slider moves in whole steps up to 7, while the start button's caption opens on 10. Its
    // value is therefore not the number of spins and has to be translated.
    parts.autoplaySpinsSlider =
        SliderBar(card, "Spins", {.at = {0, 110}, .size = {640, 56}, .max = 7, .wholeNumbers = true});
    parts.toggleTurboSpin = SwitchRow(card, "TurboSpin", 10, "TURBO SPIN");
    parts.toggleQuickSpinAutoplay = SwitchRow(card, "QuickSpin", -70, "QUICK SPIN");
    parts.toggleSkipScreens = SwitchRow(card, "SkipScreens", -150, "SKIP SCREENS");
    Button& start = TextButton(card, "Start",
                               {.at = {0, -285},
                                .size = {480, 90},
                                .text = "START AUTOPLAY (10)",
                                .style = ButtonStyle::Main(Assets::GetColor("button"))});
    parts.buttonStartAutoplay = start;
    // The count on the start button is part of the button's own caption, so an update has to write
    // the whole text. The large number above the slider is a separate label.
    parts.autoplaySpinsCountText = start.label;
}

/// The intro and the outro share their box, heading and stars; a tap anywhere closes them.
struct FreeSpinsScreen {
    // The order of these fields matters, as BuildFreeSpinsScreen fills them by position: panel,
    // box, group, then the stars as big 1, big 2, small 1, small 2.
    Ref<Node> panel, box;
    Ref<CanvasGroup> group;
    std::tuple<Ref<Node>, Ref<Node>, Ref<Node>, Ref<Node>> stars;
};

// Builds what both screens share and leaves the badge and captions to the caller, who adds them to
// the returned box.
FreeSpinsScreen BuildFreeSpinsScreen(Node& layer, std::string name, const std::string& heading, float smallStarsY) {
    Node& panel = Modal(layer, std::move(name));
    TapAnywhere(panel);
    // The group is on the panel and so spans the dim as well as the box. The win celebration puts
    // its group on the content alone, beside the dim.
    CanvasGroup& group = panel.Add<CanvasGroup>();
    Node& box = Picture(panel, "Box", {.size = {980, 700}, .sprite = "modal"}).GetNode();
    Title(box, "Heading", {.at = {0, 230}, .size = {800, 110}, .text = heading, .style = Glow(90)});
    // Low stars move outwards. The outro passes -130 and gets 380, which is the half width of its
    // 760 wide plate, so they sit at its lower corners; the intro passes -60 and gets 330.
    const float smallX = smallStarsY < -100 ? 380 : 330;
    return {panel,
            box,
            group,
            {Star(box, "StarBig1", {-400, 240}, 120), Star(box, "StarBig2", {400, 240}, 120),
             Star(box, "StarSmall1", {-smallX, smallStarsY}, 70), Star(box, "StarSmall2", {smallX, smallStarsY}, 70)}};
}

// Adds the win celebration, the intro and the outro. Their amounts and counts use glyphs, while
// the headings and captions are fixed text.
void BuildCelebrations(PanelParts& parts, Node& layer) {
    {
        Node& panel = Modal(layer, "WinCelebration");
        TapAnywhere(panel);
        parts.winCelebrationPanel = panel;
        Node& content = Group(panel, "Content");
        parts.winDisplayGroup = content.Add<CanvasGroup>();
        parts.winStarsParent = Group(content, "Stars", {.size = {1200, 700}});
        for (int index = 0; index < 6; ++index) {
            // Six sparks stand 60 degrees apart on an ellipse, 480 wide and 260 high from its
            // centre. Index 0 is at 30 degrees, about (416, 130), and index 1 at 90 degrees, (0,
            // 260).
            const float angle = float(index) * 60 + 30;
            Star(*parts.winStarsParent, fmt::format("Spark{}", index),
                 {std::cos(glm::radians(angle)) * 480, std::sin(glm::radians(angle)) * 260}, 70);
        }
        parts.winStarCenter = Star(content, "StarCenter", {0, 300}, 150);
        parts.winStarLeft = Star(content, "StarLeft", {-420, 200}, 110);
        parts.winStarRight = Star(content, "StarRight", {420, 200}, 110);
        parts.winTitleTransform =
            Picture(content, "Title", {.at = {0, 130}, .size = {900, 240}, .sprite = "big-win"}).GetNode();
        Node& plate = Picture(content, "Label", {.at = {0, -120}, .size = {760, 200}, .sprite = "win-plate"}).GetNode();
        // The plate's node is kept because the amount is its child and moves with it.
        parts.winLabelTransform = plate;
        parts.winCelebrationAmountText = UseGlyphs(Title(plate, "Amount", {.size = {660, 130}, .style = Glow(110)}));
    }
    {
        const FreeSpinsScreen intro = BuildFreeSpinsScreen(layer, "FreeSpinsIntro", "SUGAR RUSH!", -60);
        parts.freeSpinsIntroPanel = intro.panel;
        parts.introAlphaGroup = intro.group;
        parts.introModalBox = intro.box;
        // All four are nodes, so the names must follow the order of the tuple; a mix-up would
        // compile unnoticed.
        std::tie(parts.introStarBig1, parts.introStarBig2, parts.introStarSmall1, parts.introStarSmall2) = intro.stars;
        Node& box = *intro.box;
        Node& badge = Picture(box, "Badge", {.at = {0, 20}, .size = {330, 270}, .sprite = "badge-big"}).GetNode();
        parts.introBadgeTransform = badge;
        parts.freeSpinsIntroCountText =
            UseGlyphs(Title(badge, "Count", {.at = {0, 16}, .size = {250, 150}, .style = Glow(140)}));
        Title(box, "Caption", {.at = {0, -170}, .size = {700, 70}, .text = "FREE SPINS WON", .style = Glow(56)});
        Node& press =
            Title(box, "Press", {.at = {0, -262}, .size = {600, 50}, .text = "TAP ANYWHERE TO START", .fontSize = 34})
                .GetNode();
        // The prompt has a group of its own, so it can fade apart from the rest of the box.
        parts.introPressGroup = press.Add<CanvasGroup>();
    }
    {
        const FreeSpinsScreen outro = BuildFreeSpinsScreen(layer, "FreeSpinsOutro", "SWEET TOTAL", -130);
        parts.freeSpinsOutroPanel = outro.panel;
        parts.outroAlphaGroup = outro.group;
        parts.outroModalBox = outro.box;
        // The same order as for the intro: big stars first, then small ones.
        std::tie(parts.outroStarBig1, parts.outroStarBig2, parts.outroStarSmall1, parts.outroStarSmall2) = outro.stars;
        Node& box = *outro.box;
        Node& badge = Picture(box, "Badge", {.at = {0, 10}, .size = {760, 220}, .sprite = "win-plate"}).GetNode();
        parts.outroBadgeTransform = badge;
        parts.freeSpinsOutroWinText = UseGlyphs(Title(badge, "Amount", {.size = {660, 130}, .style = Glow(110)}));
        Title(box, "Caption", {.at = {0, -190}, .size = {700, 70}, .text = "WON IN FREE SPINS", .style = Glow(52)});
    }
}

} // namespace

// Expects a finished Hud and an existing layer. The controls copied first belong to the bar and
// are not created here; each builder then fills its own fields of the parts.
PanelParts BuildPanels(Node& layer, const Hud& hud) {
    PanelParts parts;
    parts.homeButton = hud.home;
    parts.fullScreenButton = hud.fullScreen;
    parts.shrinkButton = hud.shrink;
    parts.anteBetSlider = hud.anteSlider;
    parts.anteBetHandleImage = hud.anteHandle;
    BuildRules(parts, layer, hud);
    BuildSettings(parts, layer, hud);
    BuildSound(parts, layer, hud);
    BuildBuy(parts, layer, hud);
    BuildBetPanel(parts, layer, hud);
    BuildAutoplay(parts, layer, hud);
    BuildCelebrations(parts, layer);
    return parts;
}

} // namespace Platform::Games::SL_TOKRA
