#include "BoardBonus.h"
#include "Flourishes.h"

#include "kit/presenter_slot/Screens.h"
#include "kit/widgets/SpriteNumberFormatter.h"

namespace Platform::Games::SL_ZOWI {

using Presenter::Card, Presenter::MainButton;
namespace {

bool IsWholeNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The wheel gives extra throws unless it names coins, or pays coins without naming throws.
bool GivesExtraChances(const BoardRoll& roll, int chancesShown) {
    const std::string_view prize = roll.wheelPrize;
    if (Names(prize, {"COIN"})) return false;
    if (roll.coinWin > 0 && !Names(prize, {"DICE", "CHANCE"})) return false;
    return roll.diceThrows > 0 || Names(prize, {"CHANCE", "DICE"}) || IsWholeNumber(prize) ||
           roll.chancesRemaining > chancesShown;
}

} // namespace

BoardBonus::BoardBonus(const Slot::Client& client, GameManager& game, Presenter::SlotView& reels)
    : client(client), sound(Presenter::AudioManager::Of(*client.audio)), game(game), reels(reels) {
    screen = Backdrop(*client.celebrations, "BoardBonus");
    BuildBackground();
    table = client.layout->Arrange(screen->AddChild("Table"), {.at = {0, 0}}, {.at = {0, 60}, .scale = 0.95f});
    // Messages come in order: a push after a roll's answer is the newer balance, which the take then shows. The round
    // ignores one that no balance could be, and so does the board.
    client.session->onBalanceSync.Add(this, [this](double balance) {
        if (lastBalance && IsValidBalance(balance)) lastBalance = balance;
    });
    // In landscape the readouts, the die and the button sit inside the ring; the portrait screen has room for them
    // above and below it.
    const auto place = [&](Node& node, Vec2 landscape, Vec2 portrait, float portraitScale = 1) -> Node& {
        return client.layout->Arrange(node, {.at = landscape}, {.at = portrait, .scale = portraitScale});
    };
    title = place(Title(*table, "Title", {.size = {1100, 100}, .text = "TREASURE TRAIL", .fontSize = 88}).GetNode(),
                  {0, 390}, {0, 660}, 1.1f);
    ring = table->AddChild("Board").Add<BoardRing>(sound, *client.layout);
    // Coins burst at the cat and fly to the total, under the readouts, a golden trail ahead of them.
    coinLayer = table->AddChild("Coins");
    Node& trail = coinLayer->AddChild("CoinTrail");
    coinTrailRenderer = trail.Add<Trail>(10.0f, 2.75f, Assets::GetColor("accent"));
    coinTrailRenderer->blend = Blend::Additive;
    trail.SetActive(false);
    Node& burst = coinLayer->AddChild("CoinBurst");
    coinParticleEffect = burst.Add<Particles>(ParticleOptions{.sprites = {Assets::GetSprite("coin")},
                                                              .burst = 18,
                                                              .life = {0.5f, 0.9f},
                                                              .area = {60, 60},
                                                              .speed = {220, 520},
                                                              .gravity = {0, -900},
                                                              .drag = 1.5f,
                                                              .size = {30, 56},
                                                              .endScale = 0.6f,
                                                              .spin = {-180, 180},
                                                              .tumble = {240, 480},
                                                              .fadeOut = 0.35f,
                                                              .playOnEnable = false,
                                                              .maxCount = 60});
    burst.SetActive(false);

    readouts.Build(*table, *client.layout);
    // What swells when it changes stands in a spot of its own, which keeps the layout's scale.
    const auto spot = [&](std::string name, Vec2 landscape, Vec2 portrait, float portraitScale) -> Node& {
        return place(table->AddChild(std::move(name)), landscape, portrait, portraitScale);
    };
    die = place(Group(*table, "Dice", {.size = {104, 104}}), {-220, -90}, {0, -500}, 1.6f)
              .Add<RigGraphic>(Assets::FindRig("dice"));
    die->GetNode().SetActive(false);
    infoText = Title(spot("InfoSpot", {0, -12}, {0, -640}, 1.25f), "Info", {.size = {600, 40}, .fontSize = 36});
    rollButton = TextButton(spot("RollSpot", {60, -90}, {0, -780}, 1.3f), "Roll",
                            {.size = {320, 96},
                             .text = "ROLL",
                             .icon = "dices",
                             .style = ButtonStyle::Main(Assets::GetColor("button")),
                             .fontSize = 52});
    rollButton->onClick.Add(this, [this] {
        sound.PlayDiceRoll();
        Punch(rollButton->GetNode());
        rolled = true;
    });

    // Extra rolls and coins take turns round the wheel, a slice each.
    wheelPanel = Backdrop(*screen, "Wheel", {.color = Color::Black.WithAlpha(0.88f)});
    Node& wheelCard = client.layout->Arrange(wheelPanel->AddChild("Card"), {}, {.at = {0, 40}, .scale = 1.15f});
    Title(wheelCard, "Title", {.at = {0, 420}, .size = {900, 110}, .text = "PRIZE WHEEL", .fontSize = 96});
    wheelSpinner = wheelCard.AddChild("Spinner", {.at = {0, 50}});
    const WheelOptions slices{.sliceCount = 6, .spinDuration = 3.5f, .extraSpins = 4, .quiet = true};
    const WheelFace face =
        BuildWheelFace(*wheelSpinner, {}, slices, {.diameter = 580, .pointerSize = {70, 90}, .pointerOverlap = 14});
    for (const Ref<Label>& label : face.labels) label->GetNode().SetActive(false);
    wheel = face.wheel->Add<AngleWheel>(slices);
    // What the wheel gave shows in a window under it.
    wheelPrizeBox = Panel(wheelCard, "PrizeBox",
                          {.at = {0, -292},
                           .size = {500, 88},
                           .fill = Gradient::Vertical(Assets::GetColor("panel"), Assets::GetColor("dark")),
                           .radius = 44,
                           .border = Assets::GetColor("accent"),
                           .borderWidth = 4});
    wheelText = Title(wheelCard, "Prize", {.at = {0, -292}, .size = {460, 76}, .fontSize = 68});
    wheelButton = MainButton(wheelCard, "Spin", {0, -412}, "SPIN");
    wheelButton->onClick.Add(this, [this] { wheelPressed = true; });
    wheelPanel->SetActive(false);

    // The win is taken over the reels, once the board has gone.
    youWinTreasureHuntPopup = Backdrop(*client.celebrations, "BoardWin");
    // The cat's sparkles keep above the title.
    Node& winCard = Card(*youWinTreasureHuntPopup, "Card", {900, 520});
    Title(winCard, "Title", {.at = {0, 110}, .size = {800, 100}, .text = "BONUS WIN", .fontSize = 92});
    winText = SpriteDigits(Title(winCard, "Amount", {.at = {0, -50}, .size = {800, 160}, .fontSize = 140}), "digits");
    youWinTreasureHuntSkeletal = Mascot(winCard, 370, "board-win");
    // Take stands in the spin area of each layout, in the spin button's place, while the popup is up; it lives in the
    // popup, over its dimming, and follows the spin button wherever the layout puts it.
    Node& takeArea = youWinTreasureHuntPopup->AddChild("SpinArea");
    for (const Ref<Button>& spin : client.ui->hud.spinButton) {
        Button& take = RoundButton(takeArea, "Take",
                                   {.size = spin->GetNode().Size(),
                                    .text = "TAKE",
                                    .style = ButtonStyle::Main(Assets::GetColor("button")),
                                    .fontSize = 50});
        take.onClick.Add(this, [this] { Take(); });
        take.GetNode().SetActive(false);
        takeButtons.Add(take);
    }
    youWinTreasureHuntPopup->SetActive(false);
    screen->SetActive(false);

    // The paws sweep over a black screen as the board comes and goes.
    loadingScreen = Group(*client.celebrations, "HuntLoadingScreen");
    Panel(*loadingScreen, "Black", {.anchor = Anchor::Fill, .fill = Color::Black, .blocksInput = true});
    loadingSkeletal = Paws(*loadingScreen);
    upright = {.layout = client.layout,
               .controls = client.ui->hud.portrait,
               .portraitObj = loadingSkeletal->GetNode(),
               .coinParticleEffect = coinParticleEffect,
               .coinTrailRenderer = coinTrailRenderer};
    loadingScreen->SetActive(false);
    upright.ResetPortraitLoadingScreenSettings();
    client.layout->onChanged.Add(this, [this](LayoutKind) {
        upright.ShowControls(isRoundActive);
        // The coins in flight follow the turn; the trail behind them starts again from where they now are.
        coinTrailRenderer->Clear();
        // A turn of the screen during the bonus takes its look with it.
        if (!isRoundActive) return;
        this->client.layout->IsPortrait() ? upright.ApplyPortraitLoadingScreenSettings()
                                          : upright.ResetPortraitLoadingScreenSettings();
    });
}

void BoardBonus::BuildBackground() {
    // The board has a ground of its own, a jungle at dusk that covers the reels; in landscape the treasure and its map
    // stand beside the board.
    OCController& layout = *client.layout;
    layout.ShowIn(
        LayoutKind::Landscape,
        Picture(*screen, "LandscapeBackground", {.anchor = Anchor::Fill, .sprite = "board-backdrop", .fit = Fit::Cover})
            .GetNode());
    layout.ShowIn(LayoutKind::Portrait,
                  Picture(*screen, "PortraitBackground",
                          {.anchor = Anchor::Fill, .sprite = "board-backdrop-portrait", .fit = Fit::Cover})
                      .GetNode());
    Node& environment = layout.ShowIn(LayoutKind::Landscape, Group(*screen, "LandScapeEnvironment"));
    for (const auto& [name, sprite, x, turn] :
         {std::tuple{"Map", "board-map", -760.0f, 8.0f}, std::tuple{"Treasure", "board-chest", 760.0f, -6.0f}}) {
        Picture(environment, name, {.at = {x, -250}, .size = {300, 300}, .sprite = sprite}).GetNode().SetRotation(turn);
    }
}

bool BoardBonus::IsWheelTile(const BoardRoll& roll, bool intermediate, int at) const {
    if (!intermediate && !roll.wheelPrize.empty()) return true;
    std::string kind = intermediate || roll.boostedTileType.empty() ? roll.tileType : roll.boostedTileType;
    const std::vector<MapTile>& map = game->Tiles();
    if (kind.empty() && !map.empty() && at >= 0) kind = map[at % int(map.size())].type;
    return Names(kind, {"WHEEL", "RED"});
}

/// The die tumbles through its faces and lands on the server's: one throw of the rig for each face.
Routine BoardBonus::RollDie(int face) {
    const std::string faceThrow = std::to_string(face);
    if (!die->HasAnimation(faceThrow)) {
        co_await Wait(dieSeconds);
        co_return;
    }
    die->GetNode().SetActive(true);
    die->ClearTracks();
    die->SetToSetupPose();
    die->Play(faceThrow);
    die->Advance(0);
    co_await Wait(die->Duration(faceThrow) > 0 ? die->Duration(faceThrow) : dieSeconds);
}

void BoardBonus::HideTileEffects() {
    coinParticleEffect->Stop();
    coinParticleEffect->GetNode().SetActive(false);
    Tweens::Kill(coinTrailRenderer->GetNode());
    coinTrailRenderer->GetNode().SetActive(false);
    for (const Ref<Node>& coin : coinPool) {
        Tweens::Kill(*coin);
        coin->SetActive(false);
    }
    for (const auto& [kind, effect] : ring->tileEffects) {
        effect->ClearTracks();
        effect->GetNode().SetActive(false);
    }
}

void BoardBonus::PlayTileEffect(const BoardRoll& roll, bool intermediate) {
    HideTileEffects();
    std::string kind = intermediate ? roll.tileType : roll.boostedTileType;
    const std::vector<MapTile>& map = game->Tiles();
    if (kind.empty() && !map.empty() && ring->position >= 0) kind = map[ring->position % int(map.size())].type;
    const char* effect = Names(kind, {"WHEEL", "RED"})                                  ? "wheel"
                         : Names(kind, {"COIN"}) || (!intermediate && roll.coinWin > 0) ? "coin"
                         : Names(kind, {"BOOST", "ARROW", "SPEED"})                     ? "boost"
                                                                                        : nullptr;
    // Coins fly to the total from a coin tile, or from any tile that pays them at the end of the roll.
    if (effect && std::string_view(effect) == "coin") PlayCoinReachedEffects();
    const auto found = effect ? ring->tileEffects.find(effect) : ring->tileEffects.end();
    if (found == ring->tileEffects.end() || !found->second->HasAnimation("animation")) return;
    RigGraphic& graphic = *found->second;
    const bool coin = found->first == "coin";
    graphic.GetNode().SetPosition(ring->marker->Position() + (coin ? Vec2(44, -30) : Vec2(0, 0)));
    // At the cat's side it stands over the tile and beside the cat, not under it.
    coin ? graphic.GetNode().SetAsLastSibling() : ring->marker->SetAsLastSibling();
    graphic.GetNode().SetActive(true);
    graphic.ClearTracks();
    graphic.SetToSetupPose();
    graphic.Play("animation", true);
}

void BoardBonus::TriggerSpeedBoostVisualFeedback() {
    sound.PlayMaxBet();
    const auto found = ring->tileEffects.find("boost");
    if (found == ring->tileEffects.end() || !found->second->HasAnimation("animation")) return;
    RigGraphic& dash = *found->second;
    dash.GetNode().SetPosition(ring->marker->Position());
    dash.GetNode().SetActive(true);
    dash.Play("animation");
}

const std::vector<Ref<Node>>& BoardBonus::GetCoinPool() {
    while (int(coinPool.size()) < coinCount) {
        Node& coin =
            Picture(*coinLayer, fmt::format("FlyingCoin{}", coinPool.size()), {.size = {70, 70}, .sprite = "coin"})
                .GetNode();
        coin.SetActive(false);
        coinPool.emplace_back(coin);
    }
    return coinPool;
}

Vec2 BoardBonus::CoinStart() const { return ring->markerFigure->WorldPosition(); }

Vec2 BoardBonus::CoinTarget() const { return readouts.TotalPosition(); }

Tween BoardBonus::FlyToTotal(Node& node, float seconds) {
    // Both ends are read as it goes, so that a turn of the screen on the way takes the flight along.
    return Tweens::Number(node, 0, 1, seconds,
                          [this, node = Ref(node)](double done) {
                              node->SetWorldPosition(glm::mix(CoinStart(), CoinTarget(), float(done)));
                          })
        .SetEase(Ease::Linear);
}

void BoardBonus::PlayCoinReachedEffects() {
    const Vec2 start = CoinStart();
    Node& burst = coinParticleEffect->GetNode();
    burst.SetWorldPosition(start);
    burst.SetActive(true);
    coinParticleEffect->Play();

    Node& trail = coinTrailRenderer->GetNode();
    Tweens::Kill(trail);
    trail.SetWorldPosition(start);
    coinTrailRenderer->Clear();
    trail.SetActive(true);
    FlyToTotal(trail, trailMoveDuration);

    // One after another over one flight's time, each shown only while it flies.
    const std::vector<Ref<Node>>& coins = GetCoinPool();
    const int loops = coinAnimationLoops == 0 ? 1 : coinAnimationLoops < 0 ? Tween::endless : coinAnimationLoops;
    for (int index = 0; index < int(coins.size()); ++index) {
        Node& coin = *coins[index];
        Tweens::Kill(coin);
        coin.SetWorldPosition(start);
        coin.SetActive(false);
        const bool last = index + 1 == int(coins.size());
        FlyToTotal(coin, coinMoveDuration)
            .SetDelay(coinMoveDuration / float(coins.size()) * float(index))
            .SetLoops(loops)
            .OnStart([coin = Ref(coin)] { coin->SetActive(true); })
            .OnComplete([coin = Ref(coin), burst = Ref(burst), last] {
                coin->SetActive(false);
                if (last) burst->SetActive(false);
            });
    }
}

/// The total never goes down; a rise counts up from the total before, or shows at once.
Routine BoardBonus::AdvanceTotal(double total, bool countUp) {
    if (!std::isfinite(total) || total <= totalWin) co_return;
    const double from = std::exchange(totalWin, total);
    if (countUp) co_await readouts.AnimateTotalWin(from, total, totalCountSeconds);
    else readouts.ShowTotal(total);
}

/// The wheel grows in and waits for its button, or spins by itself after a while; it stops on a slice of rolls when the
/// server gives more of them, else on one of coins, and shrinks away after a moment.
Task<bool> BoardBonus::SpinWheel(const BoardRoll& roll, int chancesBefore) {
    Node& spinner = *wheelSpinner;
    Tweens::Kill(spinner);
    spinner.SetScale(0);
    // Every wheel starts unturned: its turn is the four turns and its slice's angle, wherever the last one stopped.
    wheel->GetNode().SetRotation(0);
    wheelText->SetText("");
    wheelPrizeBox->SetActive(false);
    // The die has had its say; the wheel's button takes its place, and its title the board's, whose readouts would
    // show through the dimming around it.
    die->GetNode().SetActive(false);
    title->SetActive(false);
    readouts.SetActive(false);
    wheelPanel->SetActive(true);
    wheelPressed = false;
    wheelButton->GetNode().SetActive(true);
    wheelButton->SetInteractable(true);
    co_await Tweens::Scale(spinner, 1, 0.45f).SetEase(Ease::OutBack);
    co_await WaitUntil([this] { return wheelPressed; }, wheelAutoSpin);
    wheelButton->SetInteractable(false);
    const bool extraRolls = GivesExtraChances(roll, chancesBefore);
    // Rolls on the even slices, coins on the odd.
    const int slice = 2 * Random::Range(0, 3) + (extraRolls ? 0 : 1);
    client.audio->Play("wheel");
    co_await wheel->SpinToIndex(slice);
    // Coins in the board's form of an amount, as the tile's win beside the cat will show them.
    wheelText->SetText(extraRolls ? "EXTRA ROLL!" : fmt::format("+{}", FormatNumber(roll.coinWin, "0.###")));
    wheelPrizeBox->SetActive(true);
    PopIn(*wheelPrizeBox, 1, 0.2f);
    co_await Wait(1);
    co_await Tweens::Scale(spinner, 0, 0.35f).SetEase(Ease::InBack);
    wheelButton->GetNode().SetActive(false);
    wheelPanel->SetActive(false);
    title->SetActive(true);
    readouts.SetActive(true);
    // Back beside the roll button, on the face it threw.
    die->GetNode().SetActive(true);
    co_return extraRolls;
}

/// Over the black screen until its paws have swept; what changes behind it changes there.
Routine BoardBonus::CoverWithLoadingScreen(std::function<void()> behind) {
    Node& black = *loadingScreen;
    Tweens::Kill(black);
    black.SetActive(true);
    Tweens::Fade(black, 1, 0);
    client.audio->Play("transition");
    PlayFromStart(*loadingSkeletal, "animation");
    co_await Wait(LengthOf(*loadingSkeletal, "animation", loadingSeconds));
    behind();
    co_await Tweens::Fade(black, 0, loadingFadeOut);
    black.SetActive(false);
}

void BoardBonus::Cancel() {
    if (!isRoundActive) return;
    isRoundActive = false;
    for (const Ref<Node>& node : {wheelPanel, screen, loadingScreen}) {
        Tweens::Kill(*node);
        node->SetActive(false);
    }
    CloseWinPopup();
    upright.ShowControls(isRoundActive);
    if (ring->marker) Tweens::Kill(*ring->marker);
    ring->HideTileWin();
    HideTileEffects();
    readouts.StopCount();
    upright.ResetPortraitLoadingScreenSettings();
    sound.PlayMainBg();
}

Routine BoardBonus::Play(int chances, int tileCount, bool inFreeGames) {
    Log::Info("Starting Treasure Hunt feature");
    // A board that a result opens stands where the result says: the cat's tile, the rolls left and the total won.
    const std::optional<TreasureHuntData> start = game->TakeHuntStart();
    totalWin = start && std::isfinite(start->totalBonusWin) ? std::max(start->totalBonusWin, 0.0) : 0;
    lastBalance.reset();
    ring->Build(std::max(tileCount, 8), game->Tiles());
    ring->position =
        start && start->markerPosition >= 0 && start->markerPosition < ring->TileCount() ? start->markerPosition : 0;
    ring->marker->SetPosition(ring->TileAt(ring->position));
    if (start) chances = start->isOver ? 0 : start->chancesRemaining >= 1 ? start->chancesRemaining : chances;
    readouts.ShowChances(chances);
    int shownChances = chances;
    readouts.ShowTotal(totalWin, SpriteNumberFormatter::DecimalsUsed(totalWin, 3));
    // The die rests beside the roll button until it is thrown.
    die->ClearTracks();
    die->SetToSetupPose();
    die->GetNode().SetActive(true);
    infoText->SetText("");
    title->SetActive(true);
    readouts.SetActive(true);
    youWinTreasureHuntPopup->SetActive(false);
    isRoundActive = true;
    upright.ShowControls(isRoundActive);
    if (client.layout->IsPortrait()) upright.ApplyPortraitLoadingScreenSettings();
    sound.PlayBonusBg();
    co_await CoverWithLoadingScreen([this] {
        reels->StopWins();
        screen->SetActive(true);
    });
    const auto showChances = [this](int count) { readouts.ShowChances(count); };
    bool isOver = false;
    while (!isOver && shownChances > 0) {
        rolled = false;
        rollButton->SetInteractable(true);
        co_await WaitUntil([this] { return rolled; });
        rollButton->SetInteractable(false);
        HideTileEffects();
        infoText->SetText("");
        // While the board is open, whatever result comes is the roll's.
        Log::Info("[SocketIO] Bonus request: betIndex={0}", game->wallet.BetIndex());
        Answer<Json> answer = client.session->Request<Json>(
            "BONUS", {{"betIndex", game->wallet.BetIndex()}},
            {.timeLimit = rollLimit,
             .unsentLine = "[SocketIO] Cannot send bonus request: socket is disconnected or null"});
        std::optional<BoardResponse> response;
        try {
            const Json message = co_await answer;
            Log::Info("[SocketIO] Bonus result received: {}", MaskSecrets(answer.Text()));
            if (message["success"].AsBool(true)) {
                response = ReadMessage<BoardResponse>(message);
                // A roll nested one level down under "treasureHunt" is the roll.
                const Json& nested = message["payload"]["treasureHunt"];
                if (response->payload && nested.IsObject()) response->payload = ReadMessage<BoardRoll>(nested);
            }
            if (!response || !response->payload) Log::Error("[SocketIO] Bonus result failed or was null");
        } catch (const RoundFailure& failure) {
            if (failure.kind == RoundFailure::Kind::TimedOut)
                Log::Error("[BonusManager] Timed out waiting for bonusResult from server.");
            else if (failure.kind == RoundFailure::Kind::Unusable)
                Log::Error("[SocketIO] Bonus result parse failed: {}", failure.what());
            // A roll that the server may have played leaves no balance of the board's to show as the server's, and a
            // board that only the server knows: the next launch takes it up.
            if (Presenter::TellFeatureUnread(client, failure, true)) lastBalance.reset();
            else Log::Error("[BonusManager] Roll failed: {}", failure.what());
        }
        if (!response || !response->payload) {
            // No usable answer: the bonus ends with what it has won.
            infoText->SetText("CONNECTION LOST");
            break;
        }
        // A balance below zero or not a number is no balance: the last good one stands.
        if (response->player && response->player->balance && IsValidBalance(*response->player->balance))
            lastBalance = response->player->balance;
        const BoardRoll& roll = *response->payload;
        const int dice = std::clamp(roll.dice, 1, 6);
        Log::Info(
            "[BonusManager] Roll result: dice={0}, finalPos={1}, tileType={2}, coinWin={3}, chancesRemaining={4}, "
            "isOver={5}",
            roll.dice, roll.finalPosition, roll.tileType, roll.coinWin, roll.chancesRemaining, roll.isOver);
        co_await RollDie(dice);
        // Where the server says the cat stood wins over where the board has it.
        if (roll.previousPosition >= 0 && roll.previousPosition < ring->TileCount() &&
            roll.previousPosition != ring->position) {
            ring->position = roll.previousPosition;
            ring->marker->SetPosition(ring->TileAt(ring->position));
        }
        const int count = std::max(ring->TileCount(), 1);
        const bool isWheel = IsWheelTile(roll, true, roll.currentPosition < 0 ? ring->position : roll.currentPosition);
        const bool isSpeedBoost = roll.boostSteps > 0 || ToUpper(roll.tileType) == "SPEED_BOOST" ||
                                  roll.currentPosition != roll.finalPosition;
        const bool boostedWheel = isSpeedBoost && IsWheelTile(roll, false, roll.finalPosition);
        // A wheel sets the chances when it has turned; until then the roll has spent one.
        shownChances = isWheel || boostedWheel ? std::max(shownChances - 1, 0) : std::max(roll.chancesRemaining, 0);
        showChances(shownChances);
        const auto teleportOn = [&]() -> Routine {
            if (roll.boostSteps > 0 || ((roll.finalPosition - ring->position) % count + count) % count >= 1) {
                infoText->SetText(roll.boostSteps > 0 ? fmt::format("BOOST +{}", roll.boostSteps) : "BOOST!");
                Punch(infoText->GetNode());
                co_await ring->Teleport(roll.finalPosition);
                HideTileEffects();
            }
        };
        const auto spinWheel = [&]() -> Routine {
            co_await Wait(0.35f);
            const bool extra = co_await SpinWheel(roll, shownChances);
            if (extra || roll.chancesRemaining >= 0) shownChances = std::max(roll.chancesRemaining, 0);
            showChances(shownChances);
            if (extra) {
                sound.PlayFreeSpinRewarded();
                readouts.PunchChances();
                if (ToUpper(roll.wheelPrize) == "SPEED_BOOST") TriggerSpeedBoostVisualFeedback();
                co_await Wait(0.6f);
            } else if (roll.coinWin > 0) {
                ring->tileWinShow = StartRoutine(ring->ShowTileWin(roll.coinWin));
                PlayCoinReachedEffects();
                co_await AdvanceTotal(roll.totalBonusWin, true);
            }
        };
        if (isWheel || isSpeedBoost) {
            co_await ring->Walk(ring->StepsTo(roll.currentPosition, dice));
            // The walk ends on the tile that the server's position wraps to, also one past the last tile.
            ring->position = (roll.currentPosition % count + count) % count;
            PlayTileEffect(roll, true);
            if (isWheel) {
                co_await spinWheel();
                co_await teleportOn();
            } else {
                // The boost: a dash, a moment, and on.
                TriggerSpeedBoostVisualFeedback();
                co_await Wait(0.15f);
                co_await teleportOn();
            }
        } else {
            co_await ring->Walk(ring->StepsTo(roll.finalPosition, dice));
        }
        if (roll.finalPosition >= 0 && roll.finalPosition < count) ring->position = roll.finalPosition;
        if (!isWheel || roll.boostSteps > 0) PlayTileEffect(roll, false);
        if (boostedWheel) co_await spinWheel();
        // A coin's win shows over the cat as the total counts up to it; any other rise shows at once.
        const bool coinWin = !isWheel && !boostedWheel && roll.coinWin > 0;
        if (coinWin) ring->tileWinShow = StartRoutine(ring->ShowTileWin(roll.coinWin));
        co_await AdvanceTotal(roll.totalBonusWin, coinWin);
        isOver = roll.isOver;
        if (!isOver) co_await Wait(0.4f);
    }
    co_await Wait(silentEndDelay);
    ring->HideTileWin();
    HideTileEffects();
    upright.ResetPortraitLoadingScreenSettings();
    sound.PlayFreeSpinRewarded();
    co_await CoverWithLoadingScreen([this] { screen->SetActive(false); });
    co_await ShowTreasureHuntWinPopup();
    isRoundActive = false;
    upright.ShowControls(isRoundActive);
    // Free spins that the board came in go on to their own music.
    inFreeGames ? sound.PlayFreeSpinBg() : sound.PlayMainBg();
}

Routine BoardBonus::ShowTreasureHuntWinPopup() {
    // The win grows in and counts up for 1.5 s; Take, in the spin button's place, comes after 1 s and cuts the count
    // short.
    const int decimals = SpriteNumberFormatter::DecimalsUsed(totalWin, 3);
    Node& amount = winText.GetLabel().GetNode();
    Tweens::Kill(amount);
    amount.SetScale(0);
    winText.SetText(FormatFixed(0, decimals));
    collected = false;
    winCredited = false;
    game->spinAreaTaken = true;
    PlaceTakeButtons();
    takeButtons.SetInteractable(false);
    youWinTreasureHuntPopup->SetActive(true);
    PlayFromStart(*youWinTreasureHuntSkeletal, "pop_up", "loop");
    sound.PlayTotalWin();
    Tweens::Scale(amount, 1, 0.35f).SetEase(Ease::OutBack);
    const double start = Clock::Time();
    for (double elapsed = 0; !collected; elapsed = Clock::Time() - start) {
        if (elapsed < countSeconds) winText.SetText(FormatFixed(totalWin * elapsed / countSeconds, decimals));
        else winText.SetText(FormatFixed(totalWin, decimals));
        if (elapsed >= treasureHuntTakeButtonDelay) takeButtons.SetInteractable(true);
        PlaceTakeButtons();
        co_await NextFrame();
    }
    // The amount shrinks away.
    Tweens::Kill(amount);
    co_await Tweens::Scale(amount, 0, 0.12f).SetEase(Ease::InBack);
    sound.PlayPopupClose();
    CloseWinPopup();
}

void BoardBonus::Take() {
    if (collected || !youWinTreasureHuntPopup->IsActiveSelf()) return;
    collected = true;
    // The count stops at the full amount, the fanfare is cut, the win goes to the balance and the spin button comes
    // back at once; the cat bows out.
    winText.SetText(FormatFixed(totalWin, SpriteNumberFormatter::DecimalsUsed(totalWin, 3)));
    if (youWinTreasureHuntSkeletal->HasAnimation("End")) {
        youWinTreasureHuntSkeletal->ClearTracks();
        youWinTreasureHuntSkeletal->Play("End");
    }
    client.audio->Stop("total-win");
    sound.PlayTakeButton();
    takeButtons.SetInteractable(false);
    takeButtons.SetActive(false);
    RestoreSpinButtonAfterTreasureHuntPopup();
    CreditTreasureHuntWin();
}

void BoardBonus::CreditTreasureHuntWin() {
    if (std::exchange(winCredited, true)) return;
    if (lastBalance) client.ui->UpdateBalanceDisplay(*lastBalance);
}

void BoardBonus::CloseWinPopup() {
    if (youWinTreasureHuntPopup->IsActiveSelf()) CreditTreasureHuntWin();
    Node& amount = winText.GetLabel().GetNode();
    Tweens::Kill(amount);
    amount.SetScale(1);
    winText.SetText("");
    youWinTreasureHuntSkeletal->ClearTracks();
    youWinTreasureHuntSkeletal->SetToSetupPose();
    takeButtons.SetInteractable(false);
    takeButtons.SetActive(false);
    RestoreSpinButtonAfterTreasureHuntPopup();
    reels->StopWin();
    youWinTreasureHuntPopup->SetActive(false);
}

void BoardBonus::RestoreSpinButtonAfterTreasureHuntPopup() {
    // The round shows the spin button again, usable as its state allows.
    game->spinAreaTaken = false;
}

void BoardBonus::PlaceTakeButtons() {
    // Each layout's take over its spin button, shown only with its layout.
    const Slot::Hud& hud = client.ui->hud;
    auto take = takeButtons.begin();
    for (const Ref<Button>& spin : hud.spinButton) {
        Node& from = spin->GetNode();
        Node& to = (*take++)->GetNode();
        // The portrait panel is hidden while the board is open; its Take stands alone.
        const bool shown = !collected && from.IsInside(*hud.portrait) == client.layout->IsPortrait();
        to.SetActive(shown);
        if (!shown) continue;
        to.SetWorldPosition(from.WorldPosition());
        to.SetScale(from.WorldScale() / to.Parent()->WorldScale());
        to.SetSize(from.Size());
    }
}

} // namespace Platform::Games::SL_ZOWI
