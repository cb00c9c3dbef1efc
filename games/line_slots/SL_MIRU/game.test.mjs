import { writeFileSync } from "node:fs";
import path from "node:path";
import { describe } from "node:test";
import {
  checkNothingGivesWay,
  checkFeatureExit,
  checkQuietLinkLog,
  clipsOf,
  near,
  pushInitAgain,
  sentTexts,
  spin,
  timeToHide,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";
import { drawOrder, draws, onScreen } from "../../../tests/support/drawOrder.mjs";
import { checkEdgeScenery, checkTickerPass } from "../../../kit/widgets/testing.mjs";

const start = (t, balance = 1000) => launch(t, "SL_MIRU", { before: (server) => (server.balance = balance) });
const typesSent = (game) => game.server.requests.map(({ type }) => type);
/** A reel loops at least two cells above its place, and lands from one. */
const isTurning = async (game, reel) => (await game.node(`Reel${reel}`)).position.y > 360;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));
/** The next answer to that request, changed by `edit` on top of its outcome. */
const shape = (game, request, edit) => game.server.fault(request, { edit, times: 1 });
/** Bubbles round a plain cell in the middle column, with `top` on the fourth column's top cell. */
const bubbles = (top = "0") => [
  ["0", "1", "1", top, "0"],
  ["1", "0", "2", "0", "1"],
  ["0", "1", "0", "1", "0"],
];
/** The next spin lands `matrix` with the coins `coinWins` and no win or feature; `more` goes into its payload. */
const landCoins = (game, matrix, coinWins, more = {}) =>
  shape(game, "SPIN", (answer) => {
    answer.matrix = matrix;
    Object.assign(answer.payload, { winAmount: 0, waysWins: [], coinWins, pendingFeatures: [], ...more });
  });

test("a spin sends the bet index, turns 2 s at least, and a stop within the window hurries the columns; the ticker takes turns", async (t) => {
  const game = await start(t);
  await game.tapThrough("BetPlus", "BetPlus");
  await spin(game, "loss");
  assert.equal(await game.text("Ticker/Message"), "GOOD LUCK");
  // The answer is there at once: 2 s of spinning, then 0.5 s for the stop button, then 0.2 s between the columns.
  near(await timeToStop(game, 0), 2.5, 0.1);
  near(await timeToStop(game, 4), 0.8, 0.1);
  await game.rest();
  assert.deepEqual(sentTexts(game), ['{"type":"SPIN","payload":{"betIndex":2,"Event":"","index":[],"option":0}}']);

  // Pressed early, the stop waits out the 2 s and then stops the columns 0.05 s apart.
  await spin(game, "loss");
  await game.step(1);
  await game.tap("Stop");
  assert.equal(await game.text("Ticker/Message"), "ALL THE BEST");
  near(await timeToStop(game, 0), 1, 0.1);
  near(await timeToStop(game, 4), 0.2, 0.06);
  await game.rest();
  await game.checkBalance();
});

test("a coin shows its value as its column stops, and the meters change once the pinatas have flown", async (t) => {
  const game = await start(t);
  // A red pinata on the fourth column.
  landCoins(game, bubbles("9"), [{ position: [1, 2], value: 0.5 }], {
    meters: { greenMeter: 0, redMeter: 7, blueMeter: 0 },
  });
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 1);
  await timeToStop(game, 2);
  assert.equal(await game.visible("Coin1_2"), true);
  assert.equal(await game.text("Coin1_2"), "0.50");
  assert.equal(await game.visible("Coin1_1"), false);
  // Column 3 stops 0.2 s later and lands in 0.5 s; its pinata flies 0.8 s to the red meter, which only then changes.
  near(await game.timeUntil(() => game.visible("FlyingPinata")), 0.7, 0.1);
  assert.equal(await game.text("RedPinata/Count"), "0");
  near(await game.timeUntil(async () => (await game.text("RedPinata/Count")) === "7"), 0.8, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("the jackpots are their multipliers times the bet, on the main screen and beside the wheel", async (t) => {
  const game = await start(t);
  // Once the opening has raised the board into view.
  await game.untilHidden("PinataTrio", { within: 10 });
  await game.tap("BetPlus");
  const tiers = ["Mini", "Minor", "Major", "Mega", "Grand"];
  const shown = await Promise.all(tiers.map((tier) => game.text(`JackpotBoard/${tier}/Value`)));
  assert.deepEqual(shown, ["2.00", "5.00", "10.00", "20.00", "100.00"]);
  // The wheel's board is hidden until the wheel comes.
  const wheel = await Promise.all(
    tiers.map(async (tier) => (await game.node(`WheelBonusPanel/${tier.toUpperCase()}/Value`)).text),
  );
  assert.deepEqual(wheel, shown);
  assert.equal(await game.text("TotalBet/Value"), "0.20");
});

test("a win of 2, 6 and 10 bets is big, mega and super; below 2 there is no celebration", async (t) => {
  const game = await start(t);
  for (const [win, tier] of [
    [0.19, null],
    [0.2, "big"],
    [0.6, "mega"],
    [1, "super"],
  ]) {
    shape(game, "SPIN", (answer) =>
      Object.assign(answer.payload, { winAmount: win, waysWins: [], pendingFeatures: [] }),
    );
    await spin(game, "loss");
    if (!tier) {
      await game.rest();
      assert.equal(await game.text("Win/Value"), "0.190");
      continue;
    }
    await game.untilVisible("BonusWin", { within: 10 });
    assert.equal((await game.node("BonusWin/Tier")).sprite, `tier/${tier}`);
    // The amount grows to its size from 0.56 s, and counts from 1.13 s to 2.63 s.
    await game.step(0.3);
    assert.equal((await game.node("BonusWin/Amount")).text, "0.000");
    await game.step(1.5);
    const amount = await game.node("BonusWin/Amount");
    near(amount.scale.x, 1, 0.01);
    const counted = Number(amount.text);
    assert.ok(counted > 0 && counted < win, `${amount.text} is on its way to ${win}`);
    await game.step(1);
    assert.equal(await game.text("BonusWin/Amount"), win.toFixed(3));
    near(await game.timeUntil(async () => !(await game.visible("BonusWin"))), 3.9 - 2.8, 0.15);
    await game.rest();
  }
  await game.checkBalance();
});

test("the wheel turns for every entry of its list, with a boost popup of 1.5 s after each boost", async (t) => {
  const game = await start(t);
  shape(game, "WHEELBONUS", (answer) => {
    Object.assign(answer.payload.triggeredFeatures[0], {
      spinHistory: ["boost", "boost", "major"],
      jackpotTier: "major",
    });
  });
  await spin(game, "wheel bonus");
  await game.untilVisible("WheelBonus", { within: 15 });
  assert.deepEqual(typesSent(game), ["SPIN", "WHEELBONUS"]);
  // The menu and its exit wait for the feature.
  for (const button of ["MenuOpen", "GameExit_Button"]) assert.equal((await game.node(button)).interactable, false);
  for (let boost = 0; boost < 2; boost++) {
    await game.untilVisible("WheelBonus/Boost", { within: 15 });
    near(await game.timeUntil(async () => !(await game.visible("WheelBonus/Boost"))), 1.5, 0.1);
  }
  await game.untilVisible("WheelBonus/WheelWin", { within: 15 });
  const award = game.server.session.state.lastAward;
  near(await game.timeUntil(async () => !(await game.visible("WheelBonus"))), 1.5, 0.1);
  await game.untilVisible("JackpotWin", { within: 5 });
  assert.equal((await game.node("JackpotWin/Tier")).sprite, "jackpot/major");
  await game.rest();
  assert.equal((await game.node("MenuOpen")).interactable, true);
  await game.tap("MenuOpen");
  await game.untilTappable("GameExit_Button", { within: 1 });
  assert.equal(award === undefined || award > 0, true);
  await game.checkBalance();
});

test("a wheel entry that names no segment is logged as an error, and the wheel plays on to the tier the server gave", async (t) => {
  const game = await start(t);
  shape(game, "WHEELBONUS", (answer) => {
    Object.assign(answer.payload.triggeredFeatures[0], { spinHistory: ["nowhere"], jackpotTier: "minor" });
  });
  await spin(game, "wheel bonus");
  await game.untilVisible("WheelBonus/WheelWin", { within: 20 });
  const errors = game.log.filter(({ level }) => level === "error").map(({ text }) => text);
  assert.deepEqual(errors, ["Segment 'nowhere' not found in wheel segments list!"]);
  await game.untilVisible("JackpotWin", { within: 8 });
  assert.equal((await game.node("JackpotWin/Tier")).sprite, "jackpot/minor");
  await game.rest();
  await game.checkBalance();
});

/** What of the reels, the pinatas and their meters the window shows. */
async function contentOnScreen(game, window) {
  const drawn = drawOrder(await game.tree()).filter((node) => node.path.includes("/GameContent/") && draws(node));
  return drawn.filter((node) => onScreen(node, window)).map(({ path }) => path);
}

test("for the wheel and the pick the reels and the pinatas slide out of the window, and come back after", async (t) => {
  const game = await start(t);
  for (const window of [LANDSCAPE, PORTRAIT, ODD_WINDOWS["wide phone"]]) {
    await game.resize(...window);
    await game.step(1.6);
    assert.ok((await contentOnScreen(game, window)).some((path) => path.endsWith("Reels/Frame")));
    await spin(game, "wheel bonus");
    await game.untilVisible("WheelBonus/Wheel", { within: 15 });
    // The wheel has come in and turns.
    await game.step(3);
    assert.deepEqual(await contentOnScreen(game, window), [], `${window}`);
    await game.rest();
    assert.ok((await contentOnScreen(game, window)).some((path) => path.endsWith("Reels/Frame")));
  }
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
  await spin(game, "jackpot pick");
  await game.untilVisible("PickJackpot/Pinata2", { within: 15 });
  await game.step(1);
  assert.deepEqual(await contentOnScreen(game, LANDSCAPE), []);
  await game.tap("PickJackpot/Pinata2");
  await game.rest();
  await game.checkBalance();
});

test("the pick is asked for only once a pinata is picked, at random after 10 s, and free spins follow", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata0", { within: 15 });
  await game.step(9.5);
  assert.deepEqual(typesSent(game), ["SPIN"]);
  await game.until(() => typesSent(game).length === 2, { within: 1 });
  assert.equal(typesSent(game)[1], "PICKJACKPOT");
  await game.rest();
  // Five free spins, none of which takes a stake.
  assert.deepEqual(typesSent(game).slice(2), Array(5).fill("SPIN"));
  await game.checkBalance();

  let goal;
  shape(game, "PICKJACKPOT", (answer) => (goal = answer.payload.triggeredFeatures[0].goalJackpot));
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata3", { within: 15 });
  await game.tap("PickJackpot/Pinata3");
  await game.until(() => goal !== undefined, { within: 2 });
  await game.untilVisible("PickJackpot/Reveal3", { within: 5 });
  assert.equal((await game.node("PickJackpot/Reveal3")).sprite, `jackpot/${goal}`);
  await game.rest();
  await game.checkBalance();
});

test("a free spin's own win is no big win; the pick ends on a celebration of its free spins' total, not of its jackpot", async (t) => {
  // The first free spin wins 10 bets; the total after the last is below 2 bets, then 6 bets.
  for (const [total, tier] of [
    [0.05, null],
    [0.6, "tier/mega"],
  ]) {
    const game = await start(t);
    await spin(game, "jackpot pick");
    await game.untilTappable("PickJackpot/Pinata0", { within: 15 });
    let answered = 0;
    const edit = (answer) => (answer.payload.winAmount = ++answered === 1 ? 1 : total);
    game.server.fault("SPIN", { edit, times: 5 });
    await game.tap("PickJackpot/Pinata0");
    let seenAfter = null;
    await game.until(
      async () => {
        if (seenAfter === null && (await game.visible("BonusWin"))) seenAfter = answered;
        return answered === 5 && (await game.tappable("Spin"));
      },
      { within: 120 },
    );
    if (!tier) {
      assert.equal(seenAfter, null);
      continue;
    }
    assert.equal(seenAfter, 5);
    const celebration = [(await game.node("BonusWin/Tier")).sprite, (await game.node("BonusWin/Amount")).text];
    assert.deepEqual(celebration, [tier, "0.600"]);
  }
});

test("a pick answered without its feature reveals no tier and sounds no jackpot, and its free spins play", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata0", { within: 15 });
  shape(game, "PICKJACKPOT", (answer) => (answer.payload.triggeredFeatures = []));
  const before = game.sounds.length;
  await game.tap("PickJackpot/Pinata0");
  await game.rest();
  assert.deepEqual(typesSent(game).slice(2), Array(5).fill("SPIN"));
  const jackpotClips = game.sounds.slice(before).filter(({ clip }) => clip.startsWith("jackpot-"));
  assert.deepEqual(jackpotClips, []);
  await game.checkBalance();
});

test("the pick's free spins play on a balance short of the bet, each sent with the bet of the spin that brought them", async (t) => {
  const game = await start(t, 0.2);
  await game.tap("BetPlus");
  // The spin takes the whole balance and wins nothing of its own.
  shape(game, "SPIN", (answer) => (answer.payload.winAmount = 0));
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata0", { within: 15 });
  await game.tap("PickJackpot/Pinata0");
  await game.rest();
  const spins = sentTexts(game).filter((text) => text.includes('"SPIN"'));
  assert.equal(spins.length, 6);
  for (const text of spins) assert.match(text, /"betIndex":1/);
  assert.equal(await game.visible("LowBalancePopup"), false);
});

test("a wheel answer with its list but no tier celebrates the mini, wherever the wheel stops", async (t) => {
  const game = await start(t);
  shape(game, "WHEELBONUS", (answer) => {
    const [feature] = answer.payload.triggeredFeatures;
    feature.spinHistory = ["major"];
    delete feature.jackpotTier;
  });
  const before = game.sounds.length;
  await spin(game, "wheel bonus");
  await game.rest();
  const jackpotClips = game.sounds.slice(before).filter(({ clip }) => clip.startsWith("jackpot-"));
  assert.deepEqual(
    jackpotClips.map(({ clip }) => clip),
    ["jackpot-mini"],
  );
});

test("the link bonus respins for as long as the server says it goes on", async (t) => {
  const game = await start(t);
  const flags = [];
  game.server.fault("SPIN", { edit: (answer) => flags.push(answer.payload?.isBluePinataLinkBonus) });
  await spin(game, "link bonus");
  await game.untilVisible("LinkBonus", { within: 15 });
  await game.untilVisible("LinkBonus/Zone", { within: 10 });
  await game.rest();
  // The trigger and every respin but the last say it goes on.
  assert.ok(flags.length >= 2);
  assert.deepEqual(flags, [...Array(flags.length - 1).fill(true), false]);
  assert.equal(await game.visible("LinkBonus"), false);
  await game.checkBalance();
});

test("the meters that the link bonus's respins carry wait for the next spin, and the blue pinata comes back at its first stage", async (t) => {
  const game = await start(t);
  const counts = () =>
    Promise.all(["Green", "Red", "Blue"].map(async (colour) => (await game.node(`${colour}Pinata/Count`)).text));
  const blueStage = async () => (await game.node("BluePinata/Picture")).sprite.match(/^pinata\/blue\/(\d)$/)?.[1];
  let respins = 0;
  game.server.fault("SPIN", {
    edit: (answer) => {
      if (answer.payload?.meters) return;
      respins += 1;
      answer.payload.meters = { greenMeter: 12, redMeter: 13, blueMeter: 19 };
    },
  });
  await spin(game, "link bonus");
  await game.untilVisible("LinkBonus", { within: 15 });
  const before = await counts();
  await game.untilHidden("LinkBonus", { within: 60 });
  await game.rest();
  assert.ok(respins >= 1);
  assert.deepEqual(await counts(), before);
  assert.equal(await blueStage(), "0");
  shape(game, "SPIN", (answer) => {
    answer.payload.meters = { greenMeter: 12, redMeter: 13, blueMeter: 19 };
  });
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(await counts(), ["12", "13", "19"]);
  assert.equal(await blueStage(), "2");
  await game.checkBalance();
});

test("the link bonus sounds its free-game start and its win alone: zones, respins, locks and the flying prizes are silent", async (t) => {
  const game = await start(t);
  await spin(game, "link bonus");
  await game.untilVisible("LinkBonus", { within: 15, every: 0 });
  const since = game.sounds.length;
  await game.rest();
  const heard = game.sounds.slice(since).map(({ clip }) => clip);
  for (const clip of ["whoosh", "tick", "coin", "spin-loop"]) assert.ok(!heard.includes(clip), `${clip}: ${heard}`);
  assert.equal(heard.filter((clip) => clip === "bonus").length, 1, `${heard}`);
  assert.ok(heard.includes("big-win"), `${heard}`);
});

test("the link bonus's respins wait the pause that the spin which brought them set, whatever each respin wins", async (t) => {
  // Each respin shows its glow for 0.5 s and stops its cells in 1.2 s; the pause is 0.2 s after a loss, 1.2 s after a win.
  for (const [triggerWin, respinWin, apart] of [
    [0, 0.5, 1.9],
    [0.5, 0, 2.9],
  ]) {
    const game = await start(t);
    let answers = 0;
    game.server.fault("SPIN", {
      edit: (answer) => {
        if (answer.payload) answer.payload.winAmount = answers++ === 0 ? triggerWin : respinWin;
      },
    });
    await spin(game, "link bonus");
    await game.untilVisible("LinkBonus", { within: 15 });
    const asked = [];
    let seen = game.server.requests.length;
    for (; await game.visible("LinkBonus"); await game.frames(1)) {
      if (game.server.requests.length === seen) continue;
      seen = game.server.requests.length;
      asked.push(game.time);
    }
    assert.ok(asked.length >= 2, `${asked.length} respins`);
    for (let respin = 1; respin < asked.length; respin++) near(asked[respin] - asked[respin - 1], apart, 0.1);
    await game.rest();
    await game.checkBalance();
  }
});

test("the pick's free spins wait the pause that each free spin's own win sets, unlike the link bonus's respins", async (t) => {
  const game = await start(t);
  let answers = 0;
  const asked = [];
  game.server.fault("SPIN", {
    edit: (answer) => {
      asked.push(game.time);
      if (answers++ === 0) return;
      // A winning free spin, then a losing one, then the last.
      answer.matrix = bubbles();
      Object.assign(answer.payload, {
        winAmount: answers === 2 ? 0.5 : 0,
        waysWins: [],
        coinWins: [],
        pendingFeatures: [],
        isFreeSpinActive: answers < 4,
      });
    },
  });
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata0", { within: 15 });
  await game.tap("PickJackpot/Pinata0");
  await game.until(() => answers === 4, { within: 40 });
  // The win's count of 1 s and its half second, then 1.2 s; after the loss 0.2 s alone.
  near(asked[2] - asked[1] - (asked[3] - asked[2]), 1.5 + 1.2 - 0.2, 0.1);
  await game.rest();
});

test("a triggered feature that the game does not know plays nothing, and its spin shows its win without a celebration", async (t) => {
  const game = await start(t);
  landCoins(game, bubbles(), [], {
    winAmount: 1,
    pendingFeatures: [{ feature: "freeSpins", triggered: true, bet: 0.1 }],
  });
  await spin(game);
  await game.untilVisible("SpinWin", { within: 10 });
  let celebrated = false;
  while (!(await game.tappable("Spin"))) {
    await game.step(0.1);
    celebrated ||= await game.visible("BonusWin");
  }
  assert.equal(celebrated, false, "ten bets, but a feature ran");
  assert.deepEqual(typesSent(game), ["SPIN"]);
  assert.equal((await game.node("Reels/Frame")).sprite, "frame");
  await game.checkBalance();
});

test("a result without payload ends the spin on the server's balance", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.rest();
  game.server.force("missing payload");
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
  assert.equal(await game.tappable("Spin"), true);
  game.takeFaults();
});

test("unanswered pings show nothing at the first, 2/15 at the second, and lose the link at the fifteenth", async (t) => {
  const game = await start(t);
  const missed = (count) => game.log.some(({ text }) => text.includes(`Pong missed #${count}/15`));
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  const quiet = clicks();
  game.server.fault("game:ping", { silence: true });
  await game.until(() => missed(1), { within: 5 });
  assert.equal(await game.visible("ReconnectPopup"), false);
  near(await game.timeUntil(() => game.visible("ReconnectPopup")), 2, 0.1);
  assert.equal(await game.text("ReconnectPopup/Attempts"), "2/15");
  assert.equal(clicks() - quiet, 1, "its opening clicks");
  await game.until(() => missed(3), { within: 3 });
  assert.equal(await game.text("ReconnectPopup/Attempts"), "3/15");
  assert.equal(clicks() - quiet, 2, "opened again at the next miss, it clicks again");
  near(await game.timeUntil(() => game.visible("DisconnectPopup")), 24, 0.1);
  // The reconnection popup stays up under it.
  assert.equal(await game.visible("ReconnectPopup"), true);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the fanfare of the game's start sounds once, as the first init is applied; a later init sounds nothing", async (t) => {
  const game = await start(t);
  const fanfares = () => game.sounds.filter(({ clip }) => clip === "fanfare").length;
  assert.equal(fanfares(), 1);
  await pushInitAgain(game, () => {});
  await game.step(1);
  assert.equal(fanfares(), 1);
});

test("the music switch outlasts the game", async (t) => {
  const game = await start(t);
  const switches = async () =>
    Promise.all(["Music", "Sound"].map(async (name) => (await game.node(`SettingsPopup/${name}`)).on));
  await game.tapThrough("MenuOpen", "Menu/Settings");
  assert.deepEqual(await switches(), [true, true]);
  await game.tap("SettingsPopup/Music");
  await game.tapThrough("SettingsPopup/Close", "MenuClose", "MenuOpen", "GameExit_Button", "QuitPopup/Yes");
  await game.untilLeft();
  await game.enter();
  await game.tapThrough("MenuOpen", "Menu/Settings");
  assert.deepEqual(await switches(), [false, true]);
});

test("in auto spin's rounds the spin button stays the quick stop: pressed, the columns stop 0.05 s apart", async (t) => {
  const game = await start(t);
  const spins = () => typesSent(game).filter((type) => type === "SPIN").length;
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins() === 1);
  await game.step(1);
  await game.tap("Stop");
  await timeToStop(game, 0);
  near(await timeToStop(game, 4), 0.2, 0.06);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("a free spin of the pick shows the quick stop closed: its face stands while the feature runs, and a press hurries nothing", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata0", { within: 15 });
  await game.tap("PickJackpot/Pinata0");
  await game.until(() => typesSent(game).length === 3, { within: 20 });
  await game.step(1);
  assert.equal(await game.visible("Stop"), true);
  assert.equal((await game.node("Stop")).interactable, false);
  await game.tap("Stop");
  await timeToStop(game, 0);
  near(await timeToStop(game, 4), 0.8, 0.06);
  await game.rest();
  await game.checkBalance();
});

test("auto spin stops for a feature and goes on once the spin that brought it has ended", async (t) => {
  const game = await start(t);
  const spins = () => typesSent(game).filter((type) => type === "SPIN").length;
  game.server.force("wheel bonus");
  await game.tap("AutoSpin");
  await game.untilVisible("WheelBonus", { within: 15 });
  assert.equal(spins(), 1);
  await game.untilHidden("WheelBonus", { within: 30 });
  await game.until(() => spins() >= 2, { within: 20 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("a short balance from the server stops a running auto spin at once and says so; outside auto spin it waits for a press", async (t) => {
  // Started short, the game opens nothing until a spin is pressed.
  const short = await start(t, 0.05);
  await short.step(1);
  assert.equal(await short.visible("LowBalancePopup"), false);
  await short.tap("Spin");
  await short.untilVisible("LowBalancePopup", { within: 1 });
  assert.deepEqual(
    typesSent(short).filter((type) => type === "SPIN"),
    [],
  );

  const game = await start(t);
  await game.server.syncBalance(0.05);
  await game.step(0.2);
  assert.equal(await game.text("Balance/Value"), "0.050");
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.server.syncBalance(1000);
  await game.step(0.2);
  await game.tap("AutoSpin");
  // Once the spin has been answered, so that the server does not refuse it.
  await game.until(() => typesSent(game).includes("SPIN"), { within: 2 });
  await game.step(0.1);
  await game.server.syncBalance(0.05);
  await game.step(0.2);
  // The spin under way plays on, but auto spin is over as the popup opens.
  assert.equal(await game.visible("LowBalancePopup"), true);
  assert.equal(await isTurning(game, 0), true);
  assert.equal(await game.visible("AutoSpinStop"), false);
  assert.equal(await game.visible("AutoSpin"), true);
  await game.rest();
  assert.equal(typesSent(game).filter((type) => type === "SPIN").length, 1);
});

test("a spin is heard by the reels' loop alone: a press makes no sound of its own, a refused one none at all", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  assert.deepEqual(await clipsOf(game, () => game.tap("Spin"), { frames: 10 }), ["spin-loop"]);
  await game.rest();
  await game.server.syncBalance(0.05);
  await game.step(0.2);
  // The popup that tells why clicks as every popup's opening does.
  assert.deepEqual(await clipsOf(game, () => game.tap("Spin"), { frames: 10 }), ["click"]);
  assert.equal(await game.visible("LowBalancePopup"), true);
});

test("neither the quick stop nor auto spin's stop makes a sound of its own", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.step(1);
  const stop = await clipsOf(game, () => game.tap("Stop"), { frames: 3 });
  await game.rest();
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.step(1);
  const autoStop = await clipsOf(game, () => game.tap("AutoSpinStop"), { frames: 3 });
  assert.deepEqual({ stop, autoStop }, { stop: [], autoStop: [] });
  await game.rest();
});

test("the stop button's window opens as the answer comes in, however late, and a press within it stops at once", async (t) => {
  const game = await start(t);
  // Asked once the columns have started, 0.5 s in, and answered 3 s later.
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await spin(game, "loss");
  near(await timeToStop(game, 0), 4, 0.1);
  await game.rest();

  await spin(game, "loss");
  await game.step(2.2);
  await game.tap("Stop");
  near(await timeToStop(game, 0), 0, 0.05);
  near(await timeToStop(game, 4), 0.2, 0.06);
  await game.rest();
  await game.checkBalance();
});

test("auto spin short of the bet only opens the popup, at its press or before its next round: the last win stays", async (t) => {
  const pressed = await start(t);
  await spin(pressed, "ways win");
  await pressed.rest();
  const won = await pressed.text("Win/Value");
  assert.ok(Number(won) > 0, won);
  await pressed.server.syncBalance(0.05);
  await pressed.step(0.2);
  assert.deepEqual(await clipsOf(pressed, () => pressed.tap("AutoSpin"), { frames: 10 }), ["click"]);
  assert.equal(await pressed.visible("LowBalancePopup"), true);
  assert.equal(await pressed.text("Win/Value"), won);
  assert.deepEqual([await pressed.visible("AutoSpin"), await pressed.visible("AutoSpinStop")], [true, false]);
  assert.equal(typesSent(pressed).filter((type) => type === "SPIN").length, 1);

  // The round that auto spin plays leaves less than the bet: the next finds it short before it starts.
  const game = await start(t);
  game.server.force("ways win");
  game.server.fault("SPIN", { edit: (answer) => (answer.player.balance = game.server.balance = 0.05), times: 1 });
  await game.tap("AutoSpin");
  await game.untilVisible("LowBalancePopup", { within: 20 });
  await game.rest();
  assert.ok(Number(await game.text("Win/Value")) > 0, "the auto round's win");
  assert.deepEqual([await game.visible("AutoSpin"), await game.visible("AutoSpinStop")], [true, false]);
  assert.equal(typesSent(game).filter((type) => type === "SPIN").length, 1);
});

test("the pick screen has a way out that asks first", async (t) => {
  const game = await start(t);
  await checkFeatureExit(game, { outcome: "jackpot pick", screen: "PickJackpot", exit: "GameExitBonus_Button" });
});

test("the pick screen's way out stands over home from its opening, while the panel grows to its size", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot pick");
  await game.untilVisible("PickJackpot/Panel", { within: 15 });
  const home = (await game.node("Home_Button")).box;
  // The panel grows to its size in a second; the way out and the shade over the slot stand still meanwhile.
  const opening = (await game.node("PickJackpot/Panel")).box.width;
  for (const [seconds, step] of [
    [0, 0],
    [0.3, 0.3],
    [0.6, 0.3],
    [1.1, 0.5],
  ]) {
    if (step) await game.step(step);
    const exit = (await game.node("PickJackpot/GameExitBonus_Button")).box;
    for (const key of ["x", "y", "width", "height"])
      assert.ok(Math.abs(exit[key] - home[key]) <= 1, `${key}: ${exit[key]} after ${seconds} s, home's ${home[key]}`);
  }
  const grown = (await game.node("PickJackpot/Panel")).box.width;
  assert.ok(opening < grown * 0.97, `the panel grows, from ${opening} to ${grown}`);
  await game.untilTappable("PickJackpot/Pinata0", { within: 5 });
  await game.tap("PickJackpot/Pinata0");
  await game.rest();
});

test("a wheel whose list ends with a boost closes without a win; one without records spins once for the mini", async (t) => {
  const game = await start(t);
  await spin(game, "boost-only wheel");
  await game.untilVisible("WheelBonus/Boost", { within: 20 });
  await game.untilHidden("WheelBonus/Boost", { within: 20 });
  await game.untilVisible("WheelBonus/Boost", { within: 20 });
  near(await game.timeUntil(async () => !(await game.visible("WheelBonus/Boost"))), 1.5, 0.1);
  near(await game.timeUntil(async () => !(await game.visible("WheelBonus"))), 1.5, 0.1);
  assert.equal(await game.visible("WheelBonus/WheelWin"), false);
  await game.rest();

  await spin(game, "missing feature records");
  await game.untilVisible("WheelBonus/WheelWin", { within: 20 });
  assert.equal(await game.text("WheelBonus/WheelWin/Amount"), "0.000");
  await game.untilVisible("JackpotWin", { within: 10 });
  assert.equal((await game.node("JackpotWin/Tier")).sprite, "jackpot/mini");
  await game.rest();
  await game.checkBalance();
});

test("two features of one spin play in the server's order, and a free spin may bring one of its own", async (t) => {
  const game = await start(t);
  await spin(game, "two features");
  await game.untilVisible("WheelBonus", { within: 15 });
  assert.equal(await game.visible("LinkBonus"), false);
  await game.untilVisible("LinkBonus", { within: 40 });
  assert.equal(await game.visible("WheelBonus"), false);
  await game.rest();
  assert.deepEqual(typesSent(game).slice(0, 3), ["SPIN", "WHEELBONUS", "SPIN"]);
  await game.checkBalance();

  const before = typesSent(game).length;
  await spin(game, "nested feature");
  await game.untilVisible("WheelBonus", { within: 40 });
  assert.equal(await game.visible("PickJackpot"), false);
  await game.rest();
  // The pick, its first free spin, the wheel that spin brought, and the four free spins left.
  assert.deepEqual(typesSent(game).slice(before), [
    "SPIN",
    "PICKJACKPOT",
    "SPIN",
    "WHEELBONUS",
    ...Array(4).fill("SPIN"),
  ]);
  await game.checkBalance();
});

test("a feature whose request the server refuses ends there, and the game takes its controls and whole pinatas back", async (t) => {
  const refuse = (game, request) => game.server.fault(request, { refuse: "Feature unavailable", times: 1 });
  const pick = async (game) => {
    await game.untilTappable("PickJackpot/Pinata1", { within: 15 });
    await game.tap("PickJackpot/Pinata1");
  };
  for (const { outcome, before = () => {}, after = () => {} } of [
    { outcome: "wheel bonus", before: (game) => refuse(game, "WHEELBONUS") },
    { outcome: "jackpot pick", before: (game) => refuse(game, "PICKJACKPOT"), after: pick },
    {
      // The first free spin after the pick.
      outcome: "jackpot pick",
      after: async (game) => {
        await pick(game);
        await game.until(() => typesSent(game).includes("PICKJACKPOT"), { within: 5 });
        refuse(game, "SPIN");
      },
    },
    {
      // The first respin of the link bonus.
      outcome: "link bonus",
      after: async (game) => {
        await game.untilVisible("LinkBonus", { within: 15 });
        refuse(game, "SPIN");
      },
    },
  ]) {
    const game = await start(t);
    // The stand-in says no as it does to a spin, under the spin's id.
    before(game);
    await spin(game, outcome);
    await after(game);
    await game.until(() => game.log.some(({ text }) => text.includes("Feature unavailable")), { within: 20 });
    await game.untilTappable("Spin", { within: 5 });
    assert.equal((await game.node("MenuOpen")).interactable, true);
    for (const screen of ["WheelBonus", "PickJackpot", "LinkBonus"])
      assert.equal(await game.visible(screen), false, `${outcome}: ${screen}`);
    for (const colour of ["Green", "Red", "Blue"]) {
      assert.equal(await game.visible(`${colour}Pinata/Picture`), true, `${outcome}: ${colour}`);
      assert.doesNotMatch((await game.node(`${colour}Pinata/Picture`)).sprite, /busted/, `${outcome}: ${colour}`);
    }
    await game.checkBalance();
  }
});

test("home leaves at once; the menu's exit asks first", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "GameExit_Button");
  await game.untilVisible("QuitPopup", { within: 2 });
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup", { within: 2 });
  assert.equal(await game.isInGame(), true);
  await game.tap("Home_Button");
  await game.step(0.1);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.untilLeft();
});

test("the menu's column slides 250 up as it opens and as far down as it closes, each in 0.1 s", async (t) => {
  const game = await start(t);
  const items = ["Menu/Items/Paytable", "Menu/Items/Settings", "Menu/Items/GameExit_Button"];
  const places = () => Promise.all(items.map(async (item) => (await game.node(item)).position));
  await game.tap("MenuOpen");
  await game.step(0.1);
  const open = await places();
  await game.tap("MenuClose");
  await game.step(0.1);
  const closed = await places();
  for (const index of items.keys()) {
    near(open[index].y - closed[index].y, 250, 0.01);
    near(open[index].x, closed[index].x, 0.01);
  }
  assert.equal(await game.visible("Menu/Items"), false);
  assert.equal(await game.tappable("MenuOpen"), true);
});

test("a pinata sways with its stage, and burst it bursts again and again until its feature ends", async (t) => {
  const game = await start(t);
  const picture = (colour) => game.node(`${colour}Pinata/Picture`);
  const turns = async () => {
    const { frame } = await picture("Red");
    return game.timeUntil(async () => (await picture("Red")).frame !== frame);
  };
  await turns();
  assert.equal((await picture("Red")).sprite, "pinata/red/0");
  // A frame shows for a 24th of a second times the frame count over 5: the 24 frames of the first stage 0.2 s each.
  near(await turns(), 0.2, 0.03);
  // Each respin of the link bonus bursts the blue pinata. One burst lasts 0.75 s; well after it the pinata still
  // bursts rather than holding a frame.
  await spin(game, "link bonus");
  await game.untilVisible("LinkBonus", { within: 15 });
  const spins = game.server.requests.length;
  await game.until(() => game.server.requests.length > spins, { within: 15, every: 0 });
  const frames = [];
  for (const seconds of [1.2, 0.3]) {
    await game.step(seconds);
    const shown = await picture("Blue");
    assert.equal(shown.sprite, "pinata/blue/busted");
    frames.push(shown.frame);
  }
  assert.notEqual(frames[0], frames[1]);
  await game.rest();
  // Whole again, at the stage that its meter gives it.
  assert.match((await picture("Blue")).sprite, /^pinata\/blue\/\d$/);
  await game.checkBalance();
});

test("the jackpot pick stands the burst red pinata in the middle once the content has slid away, until the pick ends", async (t) => {
  const game = await start(t);
  const burst = "RedPinata/BustedRedPinata";
  // Once the opening has raised the pinatas.
  await game.step(8);
  const [place, raised] = [(await game.node("RedPinata")).position, (await game.node("GreenPinata")).position.y];
  await spin(game, "jackpot pick");
  await game.untilVisible("FeatureIntro/Pinata", { within: 15, every: 0 });
  // Set up, out of the window, as the content's slide of 0.8 s ends, while the intro still plays.
  const active = async (path) => (await game.node(path)).active;
  near(await game.timeUntil(() => active(burst)), 0.8, 0.05);
  assert.equal(await game.visible("FeatureIntro/Pinata"), true);
  assert.equal(await active("RedPinata/Picture"), false);
  assert.equal((await game.node("RedPinata")).position.x, 0);
  await game.untilTappable("PickJackpot/Pinata1", { within: 10 });
  assert.equal(await active("RedPinata/Picture"), false);
  await game.tap("PickJackpot/Pinata1");
  // It rises with the others for the free spins, burst.
  const spins = game.server.requests.length;
  await game.until(() => game.server.requests.length > spins + 1, { within: 20 });
  assert.equal(await game.visible(burst), true);
  assert.equal(await active("RedPinata/Picture"), false);
  near((await game.node("RedPinata")).position.y, raised, 1);
  await game.rest();
  assert.equal(await game.visible(burst), false);
  assert.equal(await game.visible("RedPinata/Picture"), true);
  assert.equal((await game.node("RedPinata/Picture")).sprite, "pinata/red/0");
  assert.deepEqual((await game.node("RedPinata")).position, place);
  await game.checkBalance();
});

test("a feature's intro strikes its pinata on the frames of the bat's twelve hits while the content shakes", async (t) => {
  const game = await start(t);
  const batHits = async () => (await game.playing()).filter(({ clip }) => clip === "bat").length;
  await spin(game, "wheel bonus");
  await game.untilVisible("FeatureIntro/Pinata", { within: 15 });
  // 100 frames at 25 a second: the first hit on frame 43, the content squeezed from 1.5 s, the name after 4 s.
  near(await game.timeUntil(async () => (await batHits()) > 0), 1.72, 0.05);
  await game.step(0.1);
  near((await game.node("GameContent")).scale.x, 0.95, 0.03);
  near(await game.timeUntil(() => game.visible("FeatureIntro/Name")), 4 - 1.82, 0.06);
  assert.equal(await game.visible("FeatureIntro/Pinata"), false);
  await game.rest();
  await game.checkBalance();
});

test("the opening swings the three pinatas in and out, then raises the game and its pinatas; a spin ends it", async (t) => {
  const game = await start(t);
  const y = async (path) => (await game.node(path)).position.y;
  const rest = await y("GameContent");
  const raised = () => y("MoveUpAfterIntro");
  const lowered = await raised();
  assert.equal(await game.visible("PinataTrio/redPinata"), true);
  // 1.5 s of the swing, a hold of 3 s, then 0.8 s for the content and 0.9 s for the pinatas.
  near(await game.timeUntil(async () => !(await game.visible("PinataTrio"))), 5.3, 0.3);
  const low = await y("RedPinata");
  await game.step(1.5);
  near((await y("RedPinata")) - low, 250, 1);
  // The content rose 550 to its place, and the jackpots and the title 275 more.
  near((await y("GameContent")) - rest, 550, 1);
  near((await raised()) - lowered, 275, 1);

  await game.leave();
  await game.enter();
  await game.step(1);
  assert.equal(await game.visible("PinataTrio"), true);
  await spin(game, "loss");
  await game.step(0.1);
  assert.equal(await game.visible("PinataTrio"), false);
  near((await y("RedPinata")) - low, 250, 1);
  await game.rest();
});

test("the picked jackpot's token flies up as the pick leaves, drops beside the reels and stays through the free spins", async (t) => {
  const game = await start(t);
  let goal;
  shape(game, "PICKJACKPOT", (answer) => (goal = answer.payload.triggeredFeatures[0].goalJackpot));
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata1", { within: 15 });
  await game.tap("PickJackpot/Pinata1");
  await game.untilVisible("PickJackpot/FreeSpinsUntil", { within: 5 });
  await game.untilVisible("FallingJackpot", { within: 3 });
  const token = () => game.node("FallingJackpot");
  assert.equal((await token()).sprite, `jackpot/${goal}`);
  // Up to 500 in 0.6 s, turning half a turn, then down to its place in 0.5 s.
  await game.step(0.6);
  near((await token()).position.y, 500, 15);
  await game.step(0.6);
  near((await token()).position.y, 446, 1);
  const spins = game.server.requests.length;
  await game.until(() => game.server.requests.length > spins + 1, { within: 20 });
  assert.equal(await game.visible("FallingJackpot"), true);
  await game.untilVisible("JackpotWin", { within: 40 });
  await game.untilHidden("JackpotWin", { within: 10 });
  assert.equal(await game.visible("FallingJackpot"), false);
  await game.rest();
  await game.checkBalance();
});

test("the info slides turn round either way and close in silence, and while they are open the controls and auto spin wait", async (t) => {
  const game = await start(t);
  const slide = async () => ((await game.visible("PaytablePopup/Bubbles")) ? 0 : 1);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup", { within: 2 });
  assert.equal(await slide(), 0);
  assert.equal(await game.tappable("Spin"), false);
  // The arrows turn the slides silently.
  assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Previous")), []);
  assert.equal(await slide(), 1);
  await game.tap("PaytablePopup/Next");
  assert.equal(await slide(), 0);
  await game.tap("PaytablePopup/Next");
  // The way back to the game is silent too.
  assert.deepEqual(await clipsOf(game, () => game.tap("PaytablePopup/Close"), { frames: 2 }), []);
  assert.equal(await game.tappable("Spin"), true);
  await game.tapThrough("MenuClose");

  // Auto spin plays its round out, then waits for the slides to close; they open again at the first.
  const spins = () => typesSent(game).filter((type) => type === "SPIN").length;
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins() === 1, { within: 5 });
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.equal(await slide(), 0);
  await game.step(8);
  assert.equal(spins(), 1);
  await game.tapThrough("PaytablePopup/Close");
  await game.until(() => spins() === 2, { within: 4 });
  await game.tapThrough("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("a reported size turns the game 0.2 s later, in 0.2 s, and a second report within the wait replaces the first", async (t) => {
  const game = await start(t);
  const rotation = async () => (await game.node("OC/Stage")).rotation;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "2400,1080");
  await game.step(0.15);
  assert.equal(await rotation(), 0, "the first report was dropped");
  await game.member("OrientationChange", "SwitchDisplay", "1080,2400");
  await game.step(0.3);
  near(Math.abs(await rotation()), 90, 20);
  await game.step(0.2);
  near(Math.abs(await rotation()), 90, 0.5);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(0.5);
  near(await rotation(), 0, 0.5);
});

test("a size report that cannot be read only warns; an empty one drops the report before it, in silence", async (t) => {
  const game = await start(t);
  const rotation = async () => (await game.node("OC/Stage")).rotation;
  const warnings = () => game.log.filter(({ level }) => level === "warning").map(({ text }) => text);
  const before = warnings().length;
  for (const size of ["1080", "0,1080", "a,b", "1,2,3"]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.5);
  }
  assert.deepEqual(
    warnings().slice(before),
    Array(4).fill("[OrientationChange] Invalid format received in SwitchDisplay"),
  );
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(0.5);
  assert.equal(await rotation(), 0);
  assert.equal(warnings().length, before + 4);
  // Spaces round the numbers are read.
  await game.member("OrientationChange", "SwitchDisplay", " 1080 , 1920 ");
  await game.step(0.5);
  near(Math.abs(await rotation()), 90, 0.5);
});

test("the first screen's jackpots play their frames, and the bubbles stay still", async (t) => {
  const game = await start(t);
  const cells = async (reel) => {
    const found = [];
    for (let row = 0; row < 9; row++) {
      const path = `Reel${reel}/Cell${row}/Symbol`;
      if (await game.visible(path)) found.push(await game.node(path));
    }
    return found;
  };
  // The grand in the middle column; its twelve frames loop in 1.2 s.
  const grand = async () => (await cells(2)).find(({ sprite }) => sprite === "symbol/7");
  const before = (await grand()).frame;
  await game.step(0.35);
  const after = (await grand()).frame;
  assert.ok(before >= 0 && after >= 0 && after !== before, `frames ${before}, ${after}`);
  const bubbles = (await cells(0)).filter(({ sprite }) => sprite === "symbol/0");
  assert.ok(bubbles.length > 0);
  for (const bubble of bubbles) assert.equal(bubble.frame, -1);
});

test("the link bonus hangs the spins left in a small frame beside the burst blue pinata, which rise together", async (t) => {
  const game = await start(t);
  let left;
  game.server.fault("SPIN", { edit: (answer) => (left = answer.payload?.freeSpinsRemaining) });
  await spin(game, "link bonus");
  await game.untilVisible("LinkBonus", { within: 15 });
  await game.untilVisible("SmallReelFrame", { within: 2 });
  assert.equal(await game.visible("RedPinata"), false);
  assert.equal(await game.visible("GreenPinata"), false);
  // The blue pinata stands in the middle, its meter clear of the spins left.
  assert.equal((await game.node("BluePinata")).position.x, 0);
  assert.equal((await game.node("BluePinata/Picture")).sprite, "pinata/blue/busted");
  const [meter, frame] = [(await game.node("BluePinata/Meter")).box, (await game.node("SmallReelFrame")).box];
  assert.ok(
    meter.x + meter.width <= frame.x,
    `the meter ends at ${meter.x + meter.width}, the frame starts at ${frame.x}`,
  );
  const low = (await game.node("SmallReelFrame")).position.y;
  await game.step(2);
  near((await game.node("SmallReelFrame")).position.y - low, 250, 1);
  const spins = game.server.requests.length;
  await game.until(() => game.server.requests.length > spins, { within: 15 });
  // Each respin's count shows once its cells have stopped.
  await game.until(async () => (await game.text("SmallReelFrame/Count")) === String(left), { within: 5 });
  await game.rest();
  assert.equal(await game.visible("SmallReelFrame"), false);
  assert.equal(await game.visible("RedPinata"), true);
  assert.equal((await game.node("BluePinata")).position.x, 340);
  // The board is the reels' again, with the pinatas as they were and the blue one whole at its first stage.
  assert.equal(await game.visible("GreenPinata"), true);
  assert.equal(await game.visible("Reels"), true);
  assert.equal(await game.visible("LinkBonus"), false);
  assert.match((await game.node("BluePinata/Picture")).sprite, /^pinata\/blue\/\d$/);
  await game.checkBalance();
});

test("before the link bonus's prizes fly, the spins left slide down 260 and fade, and the total's frame rises 100, over 0.4 s", async (t) => {
  const game = await start(t);
  await spin(game, "link bonus");
  await game.untilVisible("LinkBonus", { within: 15 });
  await game.untilVisible("LinkBonus/TotalWin", { within: 60, every: 0 });
  const heightOf = async (name) => (await game.node(name)).position.y;
  const [area, frame] = [await heightOf("SmallReelFrame"), await heightOf("LinkBonus/TotalWin")];
  await game.step(0.2);
  // The spins left lean back before they drop; the frame springs up past its middle.
  assert.ok(area - (await heightOf("SmallReelFrame")) < 130, "the spins left drop as fast as they end");
  assert.ok((await heightOf("LinkBonus/TotalWin")) - frame > 50, "the total's frame rises as slowly as it ends");
  assert.equal(await game.visible("WinFlyCopy"), false, "a prize flies before the frames have moved");
  await game.step(0.2);
  near(area - (await heightOf("SmallReelFrame")), 260, 1);
  // Over the cells by then, it has faded away.
  assert.ok((await game.node("SmallReelFrame")).alpha < 0.05, "the spins left stand over the cells");
  near((await heightOf("LinkBonus/TotalWin")) - frame, 100, 1);
  await game.untilVisible("WinFlyCopy", { within: 0.2, every: 0 });
  await game.rest();
  assert.equal(await game.visible("LinkBonus/TotalWin"), false);
  await game.checkBalance();
});

test("a second link bonus slides its spins left and its total from where the first one's began", async (t) => {
  const game = await start(t);
  const places = [];
  for (let bonus = 0; bonus < 2; bonus++) {
    await spin(game, "link bonus");
    await game.untilVisible("LinkBonus/TotalWin", { within: 75, every: 0 });
    const [area, total] = [await game.node("SmallReelFrame"), await game.node("LinkBonus/TotalWin")];
    places.push([area.position, area.alpha, total.position]);
    await game.rest();
    assert.deepEqual(
      [await game.visible("LinkBonus"), await game.visible("LinkBonus/TotalWin")],
      [false, false],
      "the grid and its total are put away",
    );
  }
  assert.deepEqual(places[1], places[0]);
  await game.checkBalance();
});

test("the stake counts down in 0.8 s once the columns have started; a spin win counts up in three decimals for 1 s, grown to 1.2, and goes 0.5 s later", async (t) => {
  const game = await start(t);
  await spin(game, "ways win");
  // The five columns start 0.1 s apart, and then the count begins.
  await game.step(0.45);
  assert.equal(await game.text("Balance/Value"), "1000.000");
  await game.step(0.45);
  const counting = Number(await game.text("Balance/Value"));
  assert.ok(counting > 999.9 && counting < 1000, `${counting} counts down`);
  await game.step(0.45);
  assert.equal(await game.text("Balance/Value"), "999.900");
  await game.untilVisible("SpinWin", { within: 6 });
  assert.equal(await game.visible("SpinWinCoinSplash"), true, "coins splash behind it");
  await game.step(0.3);
  await game.step(0.75);
  const amount = await game.text("SpinWin/Amount");
  assert.match(amount, /^\d+\.\d{3}$/);
  assert.equal(await game.text("Win/Value"), amount);
  near(Object.values((await game.node("SpinWin")).scale)[0], 1.2, 0.02);
  near(await timeToHide(game, "SpinWin"), 0.45, 0.1);
  assert.equal(await game.visible("SpinWinCoinSplash"), false);
  await game.rest();
  await game.checkBalance();
});

test("a spin win shows in silence: the reels' stops are the last sounds before it", async (t) => {
  const game = await start(t);
  const from = game.sounds.length;
  await spin(game, "ways win");
  await game.untilVisible("SpinWin", { within: 6 });
  await game.step(0.3);
  const clips = game.sounds.slice(from).map(({ clip }) => clip);
  assert.deepEqual(clips.slice(clips.indexOf("stop")), ["stop", "stop", "stop", "stop", "stop"]);
  await game.rest();
});

test("the reels' loop ends one stagger after the last column's stop: 0.2 s, or 0.05 s after a quick stop", async (t) => {
  const game = await start(t);
  const looping = async () => (await game.playing()).some(({ clip }) => clip === "spin-loop");
  for (const quick of [false, true]) {
    const from = game.sounds.length;
    await spin(game, "loss");
    if (quick) {
      await game.step(1);
      await game.tap("Stop");
    }
    await game.until(() => game.sounds.slice(from).filter(({ clip }) => clip === "stop").length === 5, { within: 6 });
    assert.equal(await looping(), true, "the loop plays as the last column stops");
    near(await game.timeUntil(async () => !(await looping())), quick ? 0.05 : 0.2, 0.04);
    await game.rest();
  }
});

test("the spin button keeps its stop face until the last column has come to rest, pressed or not, and a press once the columns stop hurries nothing", async (t) => {
  const game = await start(t);
  const stopShows = () => game.visible("Stop");
  for (const press of ["none", "within the window", "as the columns stop"]) {
    await spin(game, "loss");
    if (press === "within the window") {
      await game.step(1);
      await game.tap("Stop");
      assert.equal(await stopShows(), true, "pressed, it stays the stop");
    }
    await timeToStop(game, 0);
    assert.equal(await stopShows(), true, `as the first column stops, pressed ${press}`);
    if (press === "as the columns stop") await game.tap("Stop");
    near(await timeToStop(game, 4), press === "within the window" ? 0.2 : 0.8, 0.06);
    assert.equal(await stopShows(), true, `as the last column stops, pressed ${press}`);
    // Its landing takes 0.5 s.
    near(await game.timeUntil(async () => !(await stopShows())), 0.5, 0.05);
    assert.equal(await game.visible("Spin"), true);
    await game.rest();
  }
  // The next spin waits out its window as ever.
  await spin(game, "loss");
  near(await timeToStop(game, 0), 2.5, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("a pinata grows at a third and two thirds of its threshold, counted in whole numbers, and a meter that drops keeps it", async (t) => {
  const game = await start(t);
  const stageOf = async () => Number((await game.node("RedPinata/Picture")).sprite.match(/pinata\/red\/(\d)/)?.[1]);
  // Of 20: 20 × 33 / 100 = 6 and 20 × 66 / 100 = 13, the remainders dropped.
  for (const [red, stage] of [
    [5, 0],
    [6, 1],
    [12, 1],
    [13, 2],
    [3, 2],
  ]) {
    shape(game, "SPIN", (answer) => {
      answer.payload.meters = { greenMeter: 0, redMeter: red, blueMeter: 0 };
    });
    await spin(game, "loss");
    await game.rest();
    assert.equal(await game.text("RedPinata/Count"), String(red));
    assert.equal(await stageOf(), stage, `a red meter of ${red}`);
  }
});

test("the pinatas of the first spin reach their meters, and an answer without meters leaves them as they were", async (t) => {
  const game = await start(t);
  const counts = () => Promise.all(["Green", "Red", "Blue"].map((colour) => game.text(`${colour}Pinata/Count`)));
  await spin(game, "pinatas");
  await game.rest();
  const filled = await counts();
  assert.notDeepEqual(filled, ["0", "0", "0"]);
  shape(game, "SPIN", (answer) => delete answer.payload.meters);
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(await counts(), filled);
  await game.checkBalance();
});

test("with the sound switched off no sound of a spin plays, and the music plays on", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
  const clips = await clipsOf(game, async () => {
    await spin(game, "coins");
    await game.rest();
  });
  assert.deepEqual(clips, []);
  assert.ok(
    (await game.playing()).some(({ loop, volume }) => loop && volume > 0),
    "the music",
  );
});

test("with both switches on, the music, the bonus music and the reels' and the wheel's loop play at full level", async (t) => {
  const game = await start(t);
  const levelOf = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume;
  await game.step(1);
  assert.equal(await levelOf("music"), 1);
  await spin(game, "wheel bonus");
  await game.step(0.5);
  assert.equal(await levelOf("spin-loop"), 1, "the reels' loop");
  await game.untilVisible("WheelBonus/Wheel/GreenPinataOnWheel", { within: 20 });
  assert.equal(await levelOf("bonus-music"), 1);
  assert.equal(await levelOf("spin-loop"), 1, "the wheel's loop");
  await game.rest();
  assert.equal(await levelOf("music"), 1);
});

test("a switch clicks before it turns: the sound switched off clicks, and with it off no switch clicks", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  const heard = (button) => clipsOf(game, () => game.tap(`SettingsPopup/${button}`));
  assert.deepEqual(await heard("Sound"), ["click"]);
  assert.deepEqual(await heard("Music"), []);
  assert.deepEqual(await heard("Sound"), []);
  assert.deepEqual(await heard("Music"), ["click"]);
});

test("a coin named on a row or a column that the grid does not have is passed over, and the round lands", async (t) => {
  const game = await start(t);
  for (const stray of [
    [7, 2],
    [1, 9],
    [-1, 0],
  ]) {
    landCoins(game, bubbles(), [
      { position: stray, value: 2 },
      { position: [1, 2], value: 0.5 },
    ]);
    const clips = await clipsOf(game, async () => {
      const before = game.sounds.length;
      await spin(game, "loss");
      const stops = () => game.sounds.slice(before).filter(({ clip }) => clip === "stop").length;
      await game.until(() => stops() === 5, { within: 10 });
      await game.rest();
    });
    assert.deepEqual(
      [clips.filter((clip) => ["stop", "coin", "coins"].includes(clip)), await game.text("Coin1_2")],
      [["stop", "stop", "stop", "coin", "stop", "stop", "coins"], "0.50"],
      `a coin at ${stray}`,
    );
    await game.checkBalance();
  }
});

test("each coin sounds as its column stops, two of one column twice; coins without a jackpot sound once after", async (t) => {
  const game = await start(t);
  landCoins(game, bubbles(), [
    { position: [0, 2], value: 1 },
    { position: [1, 2], value: 0.5 },
  ]);
  const clips = await clipsOf(game, async () => {
    await spin(game, "loss");
    await game.rest();
  });
  // The third column's stop, then its two coins, before the last two columns stop.
  assert.deepEqual(
    clips.filter((clip) => ["stop", "coin", "coins"].includes(clip)),
    ["stop", "stop", "stop", "coin", "coin", "stop", "stop", "coins"],
  );
});

test("auto spin waits 0.2 s after a losing spin and 1.2 s after a winning one", async (t) => {
  const game = await start(t);
  const win = (amount) =>
    shape(game, "SPIN", (answer) =>
      Object.assign(answer.payload, { winAmount: amount, waysWins: [], coinWins: [], pendingFeatures: [] }),
    );
  const sent = () => game.server.requests.length;
  game.server.force("loss");
  game.server.force("loss");
  game.server.force("loss");
  win(0);
  await game.tap("AutoSpin");
  await game.until(() => sent() === 1);
  win(0.1);
  // The last column lands in 0.5 s; then the pause, and the next spin's five columns start 0.1 s apart before it asks.
  await timeToStop(game, 4);
  near(await game.timeUntil(() => sent() === 2), 0.5 + 0.2 + 0.5, 0.12);
  await timeToStop(game, 4);
  // A win of one bet: its count of 1 s and half a second, then the pause.
  near(await game.timeUntil(() => sent() === 3), 0.5 + 1.5 + 1.2 + 0.5, 0.15);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("a jackpot ways win celebrates its tier for 3.5 s, its amount counting from 1.86 s; the bets wrap at both ends", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot ways win");
  await game.untilVisible("JackpotWin", { within: 10 });
  assert.equal((await game.node("JackpotWin/Tier")).sprite, "jackpot/major");
  // A frame after it opens, the amount shrinks to nothing, and grows back 1.86 s later.
  await game.frames(2);
  assert.equal((await game.node("JackpotWin/Amount")).scale.x, 0);
  await game.step(1.75);
  assert.equal((await game.node("JackpotWin/Amount")).scale.x, 0, "the amount waits 1.86 s");
  await game.step(0.3);
  assert.ok((await game.node("JackpotWin/Amount")).scale.x > 0);
  near(await game.timeUntil(async () => !(await game.visible("JackpotWin"))), 3.5 - 2.1, 0.1);
  await game.rest();

  const bet = () => game.text("TotalBet/Value");
  const first = await bet();
  await game.tap("BetMinus");
  const last = await bet();
  assert.notEqual(last, first);
  await game.tap("BetPlus");
  assert.equal(await bet(), first, "from the last to the first");
  await game.tap("MaxBet");
  assert.equal(await bet(), last);
  await game.checkBalance();
});

test("a button grows by a tenth in 0.2 s while the pointer is over it, and shrinks back as it leaves", async (t) => {
  const game = await start(t);
  const size = async () => (await game.node("BetPlus")).scale.x;
  const rest = await size();
  await game.hover("BetPlus");
  await game.step(0.25);
  near(await size(), rest * 1.1, 0.01);
  await game.hover("BetMinus");
  await game.step(0.25);
  near(await size(), rest, 0.01);
});

test("a locked jackpot's prize sits under its ribbon, inside its cell", async (t) => {
  const game = await start(t);
  let planted = false;
  game.server.fault("SPIN", {
    edit: (answer) => {
      const locked = answer.payload?.linkBonusLockedCells;
      if (planted || !locked || answer.payload.linkBonusTargetZones) return;
      // A minor jackpot with its prize lands on the first free cell of the top row.
      const column = [0, 1, 2, 3, 4].find(
        (at) => !locked.some(({ position }) => position[0] === 0 && position[1] === at),
      );
      if (column === undefined) return;
      locked.push({ position: [0, column], symbolId: "4", prizeValue: 2.5 });
      answer.matrix[0][column] = "4";
      planted = `LinkBonus/Cell0_${column}`;
    },
  });
  await spin(game, "link bonus");
  await game.untilVisible("LinkBonus", { within: 15 });
  await game.until(async () => planted && (await game.visible(`${planted}/Prize`)), { within: 20 });
  assert.equal(await game.text(`${planted}/Prize`), "2.50");
  const cell = (await game.node(planted)).box;
  const symbol = (await game.node(`${planted}/Window/Strip/Symbol0`)).box;
  const prize = (await game.node(`${planted}/Prize`)).box;
  // The ribbon fills the lowest part of a jackpot's picture, down to about a tenth above its foot.
  assert.ok(prize.y >= symbol.y + 0.9 * symbol.height, "the prize covers the ribbon");
  assert.ok(prize.y + prize.height <= cell.y + cell.height, "the prize leaves its cell");
  assert.ok(symbol.y >= cell.y, "the symbol leaves its cell");
  await game.rest();
});

test("the link logs a true socket state; neither a pushed balance, the background's limit nor the way out", async (t) => {
  const game = await start(t);
  await checkQuietLinkLog(game, { told: ["my state is True"] });
});

test("each jackpot symbol that lands sounds once after the spin, and the coins then not at all", async (t) => {
  const game = await start(t);
  // A major on the fourth column's top and a mini on the first column's foot, beside a coin.
  const matrix = bubbles("5");
  matrix[2][0] = "3";
  const clips = await clipsOf(game, async () => {
    landCoins(game, matrix, [{ position: [1, 2], value: 0.5 }]);
    await spin(game, "loss");
    await game.rest();
  });
  assert.deepEqual(
    clips.filter((clip) => ["reveal", "coins"].includes(clip)),
    ["reveal", "reveal"],
  );
});

test("details: after the spin a jackpot symbol plays its frames at 200 by 200, and a coin without frames of its own stays still", async (t) => {
  const game = await start(t);
  // A mini on the first column's foot, beside a coin on a plain cell of the middle column.
  const matrix = bubbles();
  matrix[2][0] = "3";
  landCoins(game, matrix, [{ position: [1, 2], value: 0.5 }]);
  await spin(game, "loss");
  const jackpot = "Reel0/Cell2/Symbol";
  const coin = "Reel2/Cell1/Symbol";
  const resting = (await game.node(coin)).size;
  await game.until(async () => (await game.node(jackpot)).size.x === 200, { within: 20, every: 0 });
  assert.deepEqual((await game.node(jackpot)).size, { x: 200, y: 200 });
  const scales = [];
  for (let frame = 0; frame < 40; frame++) {
    scales.push((await game.node(coin)).scale.x);
    await game.frames(1);
  }
  assert.deepEqual([...new Set(scales)], [1], "the coin's cell does not pulse");
  assert.deepEqual((await game.node(coin)).size, resting);
  await spin(game, "loss");
  await game.until(async () => (await game.node(jackpot)).size.x !== 200, { within: 5, every: 0 });
  assert.deepEqual((await game.node(jackpot)).size, resting, "the next spin gives the picture its own size back");
  await game.rest();
});

test("the llama and the party popper stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_MIRU"), { selector: "Scenery" });
});

test("the low balance and the link's popups open over what is open and put nothing away", async (t) => {
  await checkNothingGivesWay(await start(t), await start(t, 0.01), { lostWithin: 40 });
});

describe("the round's finer points", () => {
  test("the link bonus's total counts the payload's prizes when its feature names no cells, and ends on the server's award", async (t) => {
    const game = await start(t);
    // The last respin locks two cells that no respin locked before, and these alone.
    let cells = [];
    game.server.fault("SPIN", {
      edit: (answer) => {
        const feature = answer.payload?.triggeredFeatures?.find(({ feature }) => feature === "linkBonus");
        if (!feature || answer.payload.linkBonusTargetZones) return;
        const taken = new Set(answer.payload.linkBonusLockedCells.map(({ position }) => position.join("_")));
        const [first, second] = Array.from({ length: 15 }, (_, at) => `${Math.floor(at / 5)}_${at % 5}`).filter(
          (at) => !taken.has(at),
        );
        cells = [
          { position: first.split("_").map(Number), symbolId: "0", prizeValue: 1.5 },
          { position: second.split("_").map(Number), symbolId: "0", prizeValue: 2.25 },
        ];
        answer.payload.linkBonusLockedCells = cells;
        delete feature.lockedCells;
        feature.awardValue = 7.0626;
      },
    });
    await spin(game, "link bonus");
    await game.untilVisible("LinkBonus/TotalWin", { within: 120, every: 1 / 30 });
    const shown = [];
    while (await game.visible("LinkBonus/TotalWin")) {
      const text = await game.text("LinkBonus/TotalWin/Amount");
      if (shown.at(-1) !== text) shown.push(text);
      if (text === "7.063") break;
      await game.frames(1);
    }
    const prizes = cells.map(({ position }) => game.text(`LinkBonus/Cell${position.join("_")}/Prize`));
    assert.deepEqual(await Promise.all(prizes), ["1.50", "2.25"]);
    assert.ok(
      shown.every((text) => /^\d+\.\d{3}$/.test(text)),
      `${shown}`,
    );
    assert.equal(shown[0], "0.000");
    assert.ok(shown.includes("1.500"), `${shown}`);
    assert.deepEqual(shown.slice(-2), ["3.750", "7.063"]);
    assert.ok(
      shown.slice(0, -1).every((text) => Number(text) <= 3.75),
      `${shown}`,
    );
    await game.rest();
    await game.checkBalance();
  });

  test("the pick's clock counts 10 down to 1 in whole seconds, each for a second, and picks as it runs out", async (t) => {
    const game = await start(t);
    await spin(game, "jackpot pick");
    await game.untilTappable("PickJackpot/Pinata0", { within: 15, every: 1 / 60 });
    const opened = game.time;
    const changes = [];
    while (typesSent(game).length < 2 && game.time - opened < 11) {
      const text = await game.text("PickJackpot/Timer/Seconds");
      if (changes.at(-1)?.text !== text) changes.push({ text, at: game.time - opened });
      await game.frames(1);
    }
    assert.deepEqual(
      changes.map(({ text }) => text),
      ["10", "9", "8", "7", "6", "5", "4", "3", "2", "1"],
    );
    changes.slice(1).forEach(({ at }, index) => near(at, index + 1, 0.05));
    near(game.time - opened, 10, 0.1);
    await game.rest();
    await game.checkBalance();
  });

  test("a wheel with an empty list closes 1.5 s after its entrance, with neither a spin nor a win", async (t) => {
    const game = await start(t);
    shape(game, "WHEELBONUS", (answer) => {
      answer.payload.triggeredFeatures[0].spinHistory = [];
    });
    await spin(game, "wheel bonus");
    await game.untilVisible("WheelBonus", { within: 15, every: 1 / 60 });
    // The entrance: 0.7, 0.5, 0.8 and 0.6 s, then 0.3 s; the disc halts in it.
    await game.step(2.95);
    const { rotation } = await game.node("WheelBonus/Wheel/Disc");
    const heard = await clipsOf(game, () => game.step(1.3));
    assert.equal((await game.node("WheelBonus/Wheel/Disc")).rotation, rotation);
    assert.equal(await game.visible("WheelBonus/WheelWin"), false);
    assert.ok(!heard.includes("big-win"), `${heard}`);
    near(await game.timeUntil(async () => !(await game.visible("WheelBonus"))), 0.15, 0.1);
    await game.rest();
    await game.checkBalance();
  });

  test("of two jackpot ways wins only the first is celebrated, with its own sound and its payout in three decimals", async (t) => {
    const game = await start(t);
    shape(game, "SPIN", (answer) => {
      const base = { matchCount: 3, ways: 1, payout: 0 };
      answer.payload.waysWins = [
        { ...base, symbolId: 1, symbolName: "pinkBubble", payout: 0.5, jackpotPayout: 0 },
        { ...base, symbolId: 4, symbolName: "minor", jackpotPayout: 12.3456 },
        { ...base, symbolId: 7, symbolName: "grand", jackpotPayout: 500 },
      ];
    });
    let celebrations = 0;
    const heard = await clipsOf(game, async () => {
      await spin(game, "jackpot ways win");
      await game.untilVisible("JackpotWin", { within: 10 });
      celebrations += 1;
      assert.equal((await game.node("JackpotWin/Tier")).sprite, "jackpot/minor");
      let last;
      while (await game.visible("JackpotWin")) {
        last = await game.text("JackpotWin/Amount");
        await game.frames(1);
      }
      assert.equal(last, "12.346");
      for (let look = 0; look < 24; look++) {
        await game.step(0.25);
        if (await game.visible("JackpotWin")) celebrations += 1;
      }
    });
    assert.equal(celebrations, 1);
    assert.ok(heard.includes("jackpot-minor"), `${heard}`);
    assert.ok(!heard.includes("jackpot-grand"), `${heard}`);
    await game.rest();
    await game.checkBalance();
  });

  test("a balance pushed while the stake counts down stops the count at once and stands until the spin's own", async (t) => {
    const game = await start(t);
    // The answer waits, so that the pushed balance stands for a while.
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.step(0.8);
    const counting = await game.text("Balance/Value");
    assert.ok(Number(counting) > 999.9 && Number(counting) < 1000, `${counting} counts down`);
    game.server.syncBalance(250.5);
    await game.until(async () => (await game.text("Balance/Value")) !== counting, { within: 0.2, every: 1 / 60 });
    const shown = [];
    for (let frame = 0; frame < 40; frame++) {
      shown.push(await game.text("Balance/Value"));
      await game.frames(1);
    }
    assert.deepEqual([...new Set(shown)], ["250.500"]);
    await game.rest();
    await game.checkBalance();
  });
});

describe("the link bonus's respins", () => {
  test("a respin's symbol that is no symbol of the game shows the empty look with its prize, and the bonus plays on", async (t) => {
    const game = await start(t);
    let planted = false;
    game.server.fault("SPIN", {
      edit: (answer) => {
        const locked = answer.payload?.linkBonusLockedCells;
        if (planted || !locked || answer.payload.linkBonusTargetZones) return;
        const column = [0, 1, 2, 3, 4].find(
          (at) => !locked.some(({ position }) => position[0] === 0 && position[1] === at),
        );
        if (column === undefined) return;
        locked.push({ position: [0, column], symbolId: "99", prizeValue: 1.5 });
        answer.matrix[0][column] = "99";
        planted = `LinkBonus/Cell0_${column}`;
      },
    });
    await spin(game, "link bonus");
    await game.untilVisible("LinkBonus", { within: 15 });
    await game.until(async () => planted && (await game.visible(`${planted}/Prize`)), { within: 20 });
    assert.deepEqual(
      [await game.text(`${planted}/Prize`), (await game.node(`${planted}/Window/Strip/Symbol0`)).sprite],
      ["1.50", "link-empty"],
    );
    await game.rest({ within: 120 });
    assert.ok(await game.tappable("Game/Spin"));
    await game.checkBalance();
  });
});

describe("the features' finer points", () => {
  test("a jackpot symbol without a multiplier shows 0.00 on both boards, and a later one of the same id counts", async (t) => {
    const game = await launch(t, "SL_MIRU", {
      before: (server) =>
        server.fault("game:init", {
          edit: (init) => {
            const symbols = init.uiData.paylines.symbols;
            symbols.find(({ id }) => id === 3).multiplier = [];
            symbols.push({ id: 4, name: "Minor", multiplier: [40] });
          },
        }),
    });
    await game.untilHidden("PinataTrio", { within: 10 });
    await game.tap("BetPlus");
    const values = (board, tiers) =>
      Promise.all(tiers.map(async (tier) => (await game.node(`${board}/${tier}/Value`)).text));
    assert.deepEqual(await values("JackpotBoard", ["Mini", "Minor", "Major"]), ["0.00", "8.00", "10.00"]);
    assert.deepEqual(await values("WheelBonusPanel", ["MINI", "MINOR", "MAJOR"]), ["0.00", "8.00", "10.00"]);
  });

  test("a win of 5.99 bets is still big", async (t) => {
    const game = await start(t);
    shape(game, "SPIN", (answer) =>
      Object.assign(answer.payload, { winAmount: 0.599, waysWins: [], pendingFeatures: [] }),
    );
    await spin(game, "loss");
    await game.untilVisible("BonusWin", { within: 10 });
    assert.equal((await game.node("BonusWin/Tier")).sprite, "tier/big");
    await game.rest();
  });

  test("a sign-in elsewhere opens its popup, whose button leaves", async (t) => {
    const game = await start(t);
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup");
    await game.tap("AnotherDevicePopup/Ok");
    await game.untilLeft();
  });

  test("a balance of exactly the bet spins, and shows 0.000 once the stake is counted", async (t) => {
    const game = await start(t, 0.1);
    await game.untilHidden("PinataTrio", { within: 10 });
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.until(() => typesSent(game).includes("SPIN"), { within: 2 });
    await game.step(1);
    assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["0.000", false]);
    await game.rest();
    await game.checkBalance();
  });

  test("auto spin cannot start while a spin turns", async (t) => {
    const game = await start(t);
    await game.untilHidden("PinataTrio", { within: 10 });
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    await game.step(0.5);
    assert.deepEqual([await game.tappable("AutoSpin"), await game.tappable("BetPlus")], [false, false]);
    await game.rest();
    assert.equal(await game.tappable("AutoSpin"), true);
    assert.equal(typesSent(game).filter((type) => type === "SPIN").length, 1);
  });

  test("meters sent as true and false count 1 and 0", async (t) => {
    const game = await start(t);
    await game.untilHidden("PinataTrio", { within: 10 });
    const counts = () => Promise.all(["GreenPinata", "RedPinata", "BluePinata"].map((p) => game.text(`${p}/Count`)));
    landCoins(game, bubbles(), [], { meters: { greenMeter: 2, redMeter: 2, blueMeter: 2 } });
    await spin(game, "loss");
    await game.rest();
    assert.deepEqual(await counts(), ["2", "2", "2"]);
    landCoins(game, bubbles(), [], { meters: { greenMeter: true, redMeter: false, blueMeter: 3 } });
    await spin(game, "loss");
    await game.rest();
    assert.deepEqual(await counts(), ["1", "0", "3"]);
  });
});

test("the pick's caption fades in over 1 s as its panel grows, the clock fades out 0.3 s after the pick, and the picked caption fades in over 0.4 s", async (t) => {
  const game = await start(t);
  const alpha = async (name) => (await game.node(`PickJackpot/${name}`)).alpha;
  await spin(game, "jackpot pick");
  await game.untilVisible("PickJackpot/Picking", { within: 15, every: 0 });
  near(await alpha("Picking"), 0, 0.1);
  // Out-quad, the fades' own curve: three quarters of the way at half the time.
  await game.step(0.5);
  near(await alpha("Picking"), 0.75, 0.05);
  await game.step(0.6);
  near(await alpha("Picking"), 1, 0.01);
  await game.tap("PickJackpot/Pinata2");
  await game.step(0.15);
  const clockAlpha = parseInt((await game.node("PickJackpot/Timer/Clock")).color.slice(7), 16) / 255;
  near(clockAlpha, 0.25, 0.07);
  await game.untilVisible("PickJackpot/Picked", { within: 10, every: 0 });
  near(await alpha("Picked"), 0, 0.1);
  await game.step(0.2);
  near(await alpha("Picked"), 0.75, 0.05);
  near(await alpha("Picking"), 0.25, 0.05);
  await game.step(0.25);
  near(await alpha("Picked"), 1, 0.01);
  near(await alpha("Picking"), 0, 0.01);
  await game.rest();
  await game.checkBalance();
});

test("the link bonus reveals its zones one by one, each with its multiplier, and asks its first respin 4.7 s after the grid shows", async (t) => {
  const game = await start(t);
  let zones;
  shape(game, "SPIN", (answer) => {
    answer.payload.winAmount = 0;
    zones = answer.payload.linkBonusTargetZones;
  });
  await spin(game, "link bonus");
  await game.untilVisible("LinkBonus", { within: 15, every: 0 });
  const shown = game.time;
  const asked = game.server.requests.length;
  // The flicker takes 0.8 s; each zone 0.6 s of the circle and 0.3 s after it.
  for (const [index, { position, zoneMultiplier }] of zones.entries()) {
    const path = `LinkBonus/Cell${position[0]}_${position[1]}/Multiplier`;
    await game.untilVisible(path, { within: 5, every: 0 });
    near(game.time - shown, 1.4 + index * 0.9, 0.1);
    assert.equal(await game.text(path), `${zoneMultiplier}x`);
  }
  // Then the glow for 0.5 s, the losing spin's pause of 0.2 s and the respin's own glow of 0.5 s.
  await game.until(() => game.server.requests.length > asked, { within: 10, every: 0 });
  near(game.time - shown, 4.7, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("the wheel's popup shows its award in three decimals, and the spin that brought it counts the wheel answer's win", async (t) => {
  const game = await start(t);
  let award;
  shape(game, "SPIN", (answer) => (answer.payload.winAmount = 0));
  shape(game, "WHEELBONUS", (answer) => {
    award = answer.payload.triggeredFeatures[0].awardValue;
    answer.payload.winAmount = 3.25;
  });
  assert.equal((await game.node("Reels/Frame")).sprite, "frame");
  await spin(game, "wheel bonus");
  await game.untilVisible("WheelBonus/WheelWin", { within: 40 });
  assert.equal(await game.text("WheelBonus/WheelWin/Amount"), award.toFixed(3));
  // The wheel leaves the reels' frame as it is.
  assert.equal((await game.node("Reels/Frame")).sprite, "frame");
  await game.untilVisible("SpinWin", { within: 20 });
  let last;
  for (; await game.visible("SpinWin"); await game.frames(1)) last = await game.text("SpinWin/Amount");
  assert.equal(last, "3.250");
  await game.rest();
});

test("the pick frames the reels in red, shows the others' tiers dim beside the grown pick, and celebrates the award", async (t) => {
  const game = await start(t);
  let goal;
  shape(game, "PICKJACKPOT", (answer) => {
    goal = answer.payload.triggeredFeatures[0].goalJackpot;
    answer.payload.triggeredFeatures[0].awardValue = 12.5;
  });
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata4", { within: 15 });
  assert.equal((await game.node("Reels/Frame")).sprite, "frame-red");
  await game.tap("PickJackpot/Pinata1");
  await game.untilVisible("PickJackpot/Reveal1", { within: 5, every: 0 });
  // The fades take 0.5 s and the pick grows for 0.3 s.
  await game.step(0.9);
  const reveals = [];
  for (let index = 0; index < 5; index++) reveals.push(await game.node(`PickJackpot/Reveal${index}`));
  assert.deepEqual(
    reveals.map(({ sprite }) => sprite).sort(),
    ["grand", "major", "mega", "mini", "minor"].map((tier) => `jackpot/${tier}`),
  );
  assert.equal(reveals[1].sprite, `jackpot/${goal}`);
  assert.deepEqual(
    reveals.map(({ color }) => color.slice(7)),
    ["66", "ff", "66", "66", "66"],
  );
  near(reveals[1].scale.x, 1.3, 0.01);
  // The jackpot's celebration counts the pick's award, not what the free spins won.
  await game.untilVisible("JackpotWin", { within: 60 });
  let last;
  for (; await game.visible("JackpotWin"); await game.frames(1)) last = await game.text("JackpotWin/Amount");
  assert.equal(last, "12.500");
  await game.rest();
  assert.equal((await game.node("Reels/Frame")).sprite, "frame");
  await game.checkBalance();
});

test("59 s out of focus keeps the link; 60 s loses it", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.step(59);
  await game.focus(true);
  await game.step(1);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.focus(false);
  await game.step(61);
  assert.equal(await game.visible("DisconnectPopup"), true);
});

test("the wheel's boost popup grows to its size in 0.5 s and its win popup in 1 s, neither past it", async (t) => {
  const game = await start(t);
  shape(game, "WHEELBONUS", (answer) => {
    Object.assign(answer.payload.triggeredFeatures[0], { spinHistory: ["boost", "major"], jackpotTier: "major" });
  });
  await spin(game, "wheel bonus");
  for (const [popup, seconds] of [
    ["WheelBonus/Boost", 0.5],
    ["WheelBonus/WheelWin", 1],
  ]) {
    await game.untilVisible(popup, { within: 30, every: 0 });
    const scales = [];
    for (let frame = 0; frame < 60 * seconds + 6; frame++, await game.frames(1))
      scales.push((await game.node(popup)).scale.x);
    assert.ok(Math.max(...scales) <= 1.0001, `${popup} grows past its size: ${Math.max(...scales)}`);
    near(scales[Math.round(60 * seconds) - 1], 1, 0.01);
    assert.ok(scales[Math.round(30 * seconds)] < 0.9, `${popup} at half its time: ${scales[Math.round(30 * seconds)]}`);
  }
  await game.rest({ within: 60 });
});

test("a respin stops its cells column by column, top to bottom, 0.08 s apart, each flashing its glow for 0.2 s", async (t) => {
  const game = await start(t);
  await spin(game, "link bonus");
  await game.untilVisible("LinkBonus", { within: 15 });
  const asked = game.server.requests.length;
  await game.until(() => game.server.requests.length > asked, { within: 10, every: 0 });
  const lit = new Map();
  const dark = new Map();
  for (let frame = 0; frame < 100; frame++, await game.frames(1))
    for (let column = 0; column < 5; column++)
      for (let row = 0; row < 3; row++) {
        const cell = `${row}_${column}`;
        const on = await game.visible(`LinkBonus/Cell${cell}/PinkGlow`);
        if (on && !lit.has(cell)) lit.set(cell, game.time);
        if (!on && lit.has(cell) && !dark.has(cell)) dark.set(cell, game.time);
      }
  const order = [...lit.keys()];
  assert.deepEqual(
    order,
    [0, 1, 2, 3, 4].flatMap((column) => [0, 1, 2].map((row) => `${row}_${column}`)).filter((cell) => lit.has(cell)),
  );
  assert.ok(order.length >= 10, `${order.length} cells stopped unlocked`);
  // Each wait ends on the frame at or after its 0.08 s.
  near(lit.get("2_4") - lit.get("0_0"), 14 * 0.08, 0.06);
  for (const cell of order) near(dark.get(cell) - lit.get(cell), 0.2, 0.02);
  await game.rest();
  await game.checkBalance();
});

test("a pick locks every pinata at once: a second tap sends nothing more, and they stop swaying, upright", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata0", { within: 15 });
  const pinatas = [0, 1, 2, 3, 4];
  const leans = async () => Promise.all(pinatas.map(async (i) => (await game.node(`PickJackpot/Pinata${i}`)).rotation));
  await game.step(0.5);
  assert.ok(
    (await leans()).some((lean) => Math.abs(lean) > 0.5),
    "they sway until the pick",
  );
  await game.tap("PickJackpot/Pinata1");
  await game.frames(1);
  for (const i of pinatas) assert.equal(await game.tappable(`PickJackpot/Pinata${i}`), false, `pinata ${i}`);
  assert.deepEqual(await leans(), [0, 0, 0, 0, 0]);
  await game.tap("PickJackpot/Pinata3");
  await game.step(1);
  assert.deepEqual(typesSent(game), ["SPIN", "PICKJACKPOT"]);
  await game.rest();
  assert.equal(typesSent(game).filter((type) => type === "PICKJACKPOT").length, 1);
  await game.checkBalance();
});

describe("the wheel's turn", () => {
  test("a wheel spin holds full speed 3 s, cruises and brakes 2.5 s clockwise, and rests on the segment the server named", async (t) => {
    const game = await start(t);
    // Grand lies on segment 11 alone, mega on segment 7 alone, of twelve.
    for (const [tier, segment] of [
      ["grand", 11],
      ["mega", 7],
    ]) {
      shape(game, "WHEELBONUS", (answer) =>
        Object.assign(answer.payload.triggeredFeatures[0], { spinHistory: [tier], jackpotTier: tier }),
      );
      await spin(game, "wheel bonus");
      await game.untilVisible("WheelBonus", { within: 15, every: 0 });
      const opened = game.time;
      const angles = [];
      await game.until(
        async () => {
          angles.push((await game.node("WheelBonus/Wheel/Disc")).rotation);
          return game.visible("WheelBonus/WheelWin");
        },
        { within: 20, every: 0 },
      );
      // The entrance's 2.9 s, 3 s at speed, a cruise of 270 to 630 degrees at a turn a second, 2.5 s of braking.
      const took = game.time - opened;
      assert.ok(took >= 2.9 + 3 + 0.75 + 2.5 - 0.05 && took <= 2.9 + 3 + 1.75 + 2.5 + 0.05, `${tier}: ${took} s`);
      near(((angles.at(-1) % 360) + 360) % 360, segment * 30, 0.02);
      const steps = angles
        .slice(-30)
        .map((angle, index, all) => (index ? all[index - 1] - angle : 0))
        .slice(1);
      assert.ok(
        steps.every((step) => step >= -0.001),
        `clockwise: ${steps}`,
      );
      assert.ok(steps.at(-1) < steps[0], `it slows to its rest: ${steps}`);
      await game.rest({ within: 30 });
    }
  });
});

describe("the link bonus's unlocked cells", () => {
  test("an unlocked cell that lands a jackpot symbol shows it moving, without a prize; one that lands a plain symbol shows the empty look", async (t) => {
    const game = await start(t);
    let planted;
    game.server.fault("SPIN", {
      edit: (answer) => {
        const locked = answer.payload?.linkBonusLockedCells;
        if (planted || !locked || answer.payload.linkBonusTargetZones) return;
        const free = [0, 1, 2, 3, 4].filter(
          (at) => !locked.some(({ position }) => position[0] === 0 && position[1] === at),
        );
        if (free.length < 2) return;
        answer.matrix[0][free[0]] = "5";
        answer.matrix[0][free[1]] = "1";
        planted = free.map((column) => `LinkBonus/Cell0_${column}`);
      },
    });
    await spin(game, "link bonus");
    await game.untilVisible("LinkBonus", { within: 15 });
    await game.until(() => planted !== undefined, { within: 30 });
    const [jackpot, plain] = planted;
    const symbol = (cell) => game.node(`${cell}/Window/Strip/Symbol0`);
    await game.until(async () => (await symbol(plain)).sprite === "link-empty", { within: 5 });
    await game.until(async () => (await symbol(jackpot)).sprite !== "link-empty", { within: 5 });
    await game.step(0.5);
    const shown = await symbol(jackpot);
    assert.notEqual(shown.sprite, "link-empty");
    assert.ok(shown.frame >= 0, `the jackpot symbol moves: ${JSON.stringify(shown)}`);
    assert.equal(await game.visible(`${jackpot}/Prize`), false);
    await game.rest({ within: 120 });
    await game.checkBalance();
  });
});

describe("the reconnection popup's words", () => {
  test("the reconnection popup reads Reconnecting... over the count of answers missed", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 8 });
    assert.deepEqual(
      [await game.text("ReconnectPopup/Message"), await game.text("ReconnectPopup/Attempts")],
      ["Reconnecting...", "2/15"],
    );
  });
});

describe("pinatas of one column", () => {
  test("two pinatas of one column fly together, and their meters change once both have landed", async (t) => {
    const game = await start(t);
    // A green pinata on the fourth column's top cell and a red one on its bottom cell.
    const matrix = bubbles("8");
    matrix[2][3] = "9";
    landCoins(game, matrix, [], { meters: { greenMeter: 4, redMeter: 6, blueMeter: 0 } });
    await spin(game, "loss");
    await game.untilVisible("FlyingPinata", { within: 6, every: 0 });
    const flying = async () => (await game.nodes("FlyingPinata")).filter(({ visible }) => visible).length;
    assert.equal(await flying(), 2);
    const counts = async () => [await game.text("GreenPinata/Count"), await game.text("RedPinata/Count")];
    assert.deepEqual(await counts(), ["0", "0"]);
    await game.until(async () => (await flying()) === 0, { within: 3, every: 0 });
    await game.frames(2);
    assert.deepEqual(await counts(), ["4", "6"]);
    await game.rest();
    await game.checkBalance();
  });
});

describe("auto spin during a feature", () => {
  test("auto spin cannot start while the wheel plays, and no spin follows the feature by itself", async (t) => {
    const game = await start(t);
    await game.untilHidden("PinataTrio", { within: 10 });
    await spin(game, "wheel bonus");
    await game.untilVisible("WheelBonus", { within: 15 });
    assert.equal(await game.tappable("AutoSpin"), false);
    await game.tap("AutoSpin").catch(() => {});
    await game.rest({ within: 60 });
    assert.equal(typesSent(game).filter((type) => type === "SPIN").length, 1);
    assert.equal(await game.visible("AutoSpinStop"), false);
    assert.equal(await game.tappable("AutoSpin"), true);
    await game.checkBalance();
  });
});

describe("the wheel's coming and going", () => {
  test("the wheel comes in 1.2 s before its pinata shows, its tiers grow in after the move, and it first spins 0.3 s after", async (t) => {
    const game = await start(t);
    await spin(game, "wheel bonus");
    await game.untilVisible("WheelBonus/Wheel", { within: 15, every: 0 });
    near(await game.timeUntil(() => game.visible("WheelBonus/Wheel/GreenPinataOnWheel")), 1.2, 0.05);
    near(await game.timeUntil(() => game.visible("WheelBonusPanel")), 0.8, 0.05);
    await game.step(0.6);
    near((await game.node("WheelBonusPanel")).scale.x, 1, 0.02);
    await game.rest();
  });

  test("the base music comes back as the wheel closes, before the jackpot's celebration", async (t) => {
    const game = await start(t);
    await spin(game, "wheel bonus");
    await game.untilVisible("JackpotWin", { within: 40, every: 0 });
    const clips = (await game.playing()).map(({ clip }) => clip);
    assert.ok(clips.includes("music"), clips.join());
    assert.ok(!clips.includes("bonus-music"), clips.join());
    await game.rest();
  });
});

describe("the pick's reveal", () => {
  test("the grown pick stands 1 s, moves to the middle in 0.5 s, and only then the free spins' caption shows", async (t) => {
    const game = await start(t);
    await spin(game, "jackpot pick");
    await game.untilTappable("PickJackpot/Pinata3", { within: 15 });
    await game.tap("PickJackpot/Pinata3");
    await game.untilVisible("PickJackpot/Reveal3", { within: 5, every: 0 });
    const stand = (await game.node("PickJackpot/Reveal3")).position;
    // 0.5 s of fades, 0.3 s of growth, then a second's stand.
    await game.step(1.7);
    assert.deepEqual((await game.node("PickJackpot/Reveal3")).position, stand);
    assert.equal(await game.visible("PickJackpot/FreeSpinsUntil"), false);
    near(await game.timeUntil(() => game.visible("PickJackpot/FreeSpinsUntil")), 0.6, 0.1);
    const { position } = await game.node("PickJackpot/Reveal3");
    near(position.x, 0, 1);
    near(position.y, -90, 1);
    await game.rest();
  });
});

describe("the feature's name", () => {
  test("the feature's name grows to 1.2 over 1.5 s and fades from 1 s on over 0.5 s", async (t) => {
    const game = await start(t);
    await spin(game, "link bonus");
    await game.untilVisible("FeatureIntro/Name", { within: 20, every: 0 });
    await game.step(0.95);
    const name = await game.node("FeatureIntro/Name");
    assert.equal(name.color, "#ffffffff");
    assert.ok(name.scale.x > 1 && name.scale.x < 1.2, `${name.scale.x}`);
    await game.step(0.3);
    // Halfway through the fade, on the tweens' own ease.
    near(parseInt((await game.node("FeatureIntro/Name")).color.slice(7), 16) / 255, 0.25, 0.06);
    await game.step(0.3);
    assert.equal(await game.visible("FeatureIntro/Name"), false);
    await game.rest();
  });
});

describe("the pinatas' moves", () => {
  test("a pinata that a flight reaches pops to 1.2 in 0.12 s and back in 0.1 s", async (t) => {
    const game = await start(t);
    landCoins(game, bubbles("9"), [], { meters: { greenMeter: 0, redMeter: 1, blueMeter: 0 } });
    await spin(game, "loss");
    await game.untilVisible("FlyingPinata", { within: 8, every: 0 });
    await game.untilHidden("FlyingPinata", { within: 2, every: 0 });
    await game.step(0.11);
    near((await game.node("RedPinata/Picture")).scale.x, 1.2, 0.03);
    await game.step(0.12);
    near((await game.node("RedPinata/Picture")).scale.x, 1, 0.01);
    await game.rest();
  });

  test("as the wheel leaves, the green and blue pinatas rise 0.35 s after the content, and the red 0.3 s after them", async (t) => {
    const game = await start(t);
    await spin(game, "wheel bonus");
    await game.untilVisible("WheelBonus", { within: 15 });
    await game.untilHidden("WheelBonus", { within: 40, every: 0 });
    const y = async (path) => (await game.node(path)).position.y;
    const [content, green, red] = [await y("GameContent"), await y("GreenPinata"), await y("RedPinata")];
    near(await game.timeUntil(async () => (await y("GameContent")) !== content), 0, 0.05);
    near(await game.timeUntil(async () => (await y("GreenPinata")) !== green), 0.35, 0.05);
    assert.equal(await y("RedPinata"), red);
    near(await game.timeUntil(async () => (await y("RedPinata")) !== red), 0.3, 0.05);
    await game.rest();
  });
});

describe("the link bonus's total", () => {
  test("each cell whose prize flies dims to 0.4 over 0.3 s, 0.5 s after the one before, and the total stands 2 s", async (t) => {
    const game = await start(t);
    let locked;
    game.server.fault("SPIN", {
      edit: (answer) => {
        const feature = answer.payload?.triggeredFeatures?.find(({ feature }) => feature === "linkBonus");
        if (feature && !answer.payload.linkBonusTargetZones) locked = feature.lockedCells;
      },
    });
    await spin(game, "link bonus");
    await game.untilVisible("LinkBonus/TotalWin", { within: 120, every: 0 });
    assert.ok(locked?.length >= 2, "two cells at least fly");
    const box = (at) => game.node(`LinkBonus/Cell${locked[at].position.join("_")}/Box`);
    const alpha = async (at) => parseInt((await box(at)).color.slice(7), 16) / 255;
    // The spins left slide out for 0.4 s before the first prize flies.
    await game.step(0.4 + 0.3);
    near(await alpha(0), 0.4, 0.02);
    near(await alpha(1), 1, 0.02);
    await game.step(0.5);
    near(await alpha(1), 0.4, 0.02);
    const flown = 0.4 + locked.length * 0.5;
    await game.step(flown - 1.2 + 1.9);
    assert.equal(await game.visible("LinkBonus/TotalWin"), true);
    await game.rest();
  });
});

describe("auto spin on a short balance", () => {
  test("auto spin pressed on a balance under the bet opens the low-balance popup and starts nothing", async (t) => {
    const game = await start(t, 0.05);
    await game.step(1);
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 1 });
    assert.equal(await game.visible("AutoSpinStop"), false);
    await game.step(2);
    assert.deepEqual(typesSent(game), []);
    assert.equal(await isTurning(game, 0), false);
  });
});

test("details: the ticker's message comes in at once from just beyond the strip's right edge, and has just left by its left edge 3 s later", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await checkTickerPass(game);
  await game.rest();
});

test("the info slides are the game's own, whatever pays the init lists", async (t) => {
  const slides = [];
  for (const edit of [
    () => {},
    (init) => init.uiData.paylines.symbols.forEach((symbol) => (symbol.multiplier = [999])),
  ]) {
    const game = await launch(t, "SL_MIRU", { before: (server) => server.fault("game:init", { edit }) });
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup", { within: 2 });
    const first = await game.texts("PaytablePopup");
    await game.tap("PaytablePopup/Next");
    slides.push([...first, ...(await game.texts("PaytablePopup"))]);
  }
  assert.deepEqual(slides[1], slides[0]);
  assert.doesNotMatch(slides[0].join(" "), /\d/);
});

test("a picked pinata fades out with the others over 0.5 s while its tier comes up whole and the other tiers at 0.4", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata3", { within: 15 });
  await game.tap("PickJackpot/Pinata3");
  await game.untilVisible("PickJackpot/Reveal3", { within: 5 });
  const alphaOf = async (name) => parseInt((await game.node(`PickJackpot/${name}`)).color.slice(-2), 16) / 255;
  await game.step(0.25);
  const halfway = await Promise.all(["Reveal0", "Reveal3", "Pinata0/Picture"].map(alphaOf));
  assert.ok(
    halfway[0] > 0.05 && halfway[0] < 0.4 && halfway[1] > 0.2 && halfway[1] < 1 && halfway[2] > 0.05,
    `${halfway}`,
  );
  await game.step(0.3);
  const [other, picked, pinata] = await Promise.all(["Reveal0", "Reveal3", "Pinata0/Picture"].map(alphaOf));
  near(other, 0.4, 0.01);
  near(picked, 1, 0.01);
  near(pinata, 0, 0.01);
  await game.rest();
});

describe("the features' staging", () => {
  test("the opening's pinatas leave 1200 up in 0.6 s, dipping first, 4.5 s after the opening starts", async (t) => {
    const game = await start(t);
    const trio = async () => (await game.node("PinataTrio")).position.y;
    // 36 frames for a 24th of a second each, then a hold of 3 s.
    near(await game.timeUntil(async () => (await trio()) !== 0, { every: 0 }), 4.5, 0.05);
    await game.step(0.3 - 1 / 60);
    near(await trio(), -105, 12);
    await game.step(0.3);
    near(await trio(), 1200, 0.5);
  });

  test("for a feature the raised layer sinks 325 in 0.8 s, in-out, and the pinatas then hang where the opening found them", async (t) => {
    const game = await start(t);
    const y = async (path) => (await game.node(path)).position.y;
    await game.step(8);
    const [raised, red] = [await y("MoveUpAfterIntro"), await y("RedPinata")];
    await spin(game, "wheel bonus");
    await game.untilVisible("FeatureIntro/Pinata", { within: 15, every: 0 });
    await game.step(0.4);
    near(raised - (await y("MoveUpAfterIntro")), 162.5, 6);
    await game.step(0.4);
    near(raised - (await y("MoveUpAfterIntro")), 325, 0.5);
    near(red - (await y("RedPinata")), 250, 0.5);
    await game.rest();
    near(await y("MoveUpAfterIntro"), raised, 0.5);
    await game.checkBalance();
  });

  test("a feature's intro sounds the bat on each of its twelve hits", async (t) => {
    const game = await start(t);
    await game.step(8);
    const heard = game.sounds.length;
    await spin(game, "link bonus");
    await game.untilVisible("FeatureIntro/Pinata", { within: 15, every: 0 });
    await game.step(4.2);
    const hits = game.sounds.slice(heard).filter(({ clip }) => clip === "bat");
    const due = [1.72, 2.24, 2.64, 2.8, 2.88, 3.08, 3.28, 3.4, 3.56, 3.6, 3.72, 3.8];
    assert.equal(hits.length, due.length);
    // Each on the display's first frame at or after its time.
    for (const [index, at] of due.entries()) near(hits[index].time - hits[0].time, at - due[0], 0.02);
    await game.rest();
  });

  test("the free games' sound of the pick plays once its token has landed, before the first free spin is asked", async (t) => {
    const game = await start(t);
    await spin(game, "jackpot pick");
    await game.untilTappable("PickJackpot/Pinata2", { within: 15 });
    await game.tap("PickJackpot/Pinata2");
    const heard = game.sounds.length;
    await game.until(() => game.sounds.slice(heard).some(({ clip }) => clip === "bonus"), { within: 10, every: 0 });
    near((await game.node("FallingJackpot")).position.y, 446, 0.5);
    assert.deepEqual(typesSent(game), ["SPIN", "PICKJACKPOT"]);
    await game.until(() => typesSent(game).length === 3, { within: 2 });
    await game.rest();
    await game.checkBalance();
  });

  test("the link bonus's spins left start at the count of the answer that brought it", async (t) => {
    const game = await start(t);
    shape(game, "SPIN", (answer) => (answer.payload.freeSpinsRemaining = 7));
    await spin(game, "link bonus");
    await game.untilVisible("SmallReelFrame", { within: 15 });
    assert.equal(await game.text("SmallReelFrame/Count"), "7");
    await game.rest();
    await game.checkBalance();
  });

  test("the wheel's end takes the green pinata back to its first stage", async (t) => {
    const game = await start(t);
    shape(game, "SPIN", (answer) =>
      Object.assign(answer.payload, { meters: { greenMeter: 40, redMeter: 0, blueMeter: 0 } }),
    );
    await spin(game, "wheel bonus");
    await game.untilVisible("FeatureIntro/Pinata", { within: 15 });
    assert.equal((await game.node("GreenPinata/Picture")).sprite, "pinata/green/2");
    await game.rest();
    assert.equal((await game.node("GreenPinata/Picture")).sprite, "pinata/green/0");
    await game.checkBalance();
  });

  test("a wheel within the pick's free spins leaves the red frame; the frame is the usual one after it", async (t) => {
    const game = await start(t);
    const frame = async () => (await game.node("Reels/Frame")).sprite;
    await spin(game, "nested feature");
    await game.untilTappable("PickJackpot/Pinata0", { within: 15 });
    await game.tap("PickJackpot/Pinata0");
    await game.untilVisible("WheelBonus", { within: 40 });
    assert.equal(await frame(), "frame-red");
    await game.untilHidden("WheelBonus", { within: 60 });
    const spins = typesSent(game).length;
    await game.until(() => typesSent(game).length > spins, { within: 30 });
    assert.equal(await frame(), "frame");
    await game.rest();
    assert.equal(await frame(), "frame");
    await game.checkBalance();
  });
});

test("a wheel of an empty list waits 1.5 s after its entrance and closes without a turn", async (t) => {
  const game = await start(t);
  shape(game, "WHEELBONUS", (answer) => Object.assign(answer.payload.triggeredFeatures[0], { spinHistory: [] }));
  await spin(game, "wheel bonus");
  await game.untilVisible("WheelBonus", { within: 15 });
  // The entrance: 0.7 s to appear, 0.5 s down, 0.8 s across and 0.6 s up, the disc halted from its third step on.
  const shown = game.time;
  await game.step(2.7);
  const turns = new Set();
  while (await game.visible("WheelBonus")) {
    turns.add((await game.node("WheelBonus/Wheel/Disc")).rotation);
    await game.frames(1);
    assert.ok(game.time - shown < 8, "the wheel stays");
  }
  near(game.time - shown, 2.6 + 0.3 + 1.5, 0.1);
  assert.equal(turns.size, 1, "the disc turned after its entrance");
  assert.equal(await game.visible("WheelBonus/Boost"), false);
  await game.rest();
});

test("the host's word of lost focus mutes every sound and its word of focus brings them back", async (t) => {
  const game = await start(t);
  await game.step(1);
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  assert.ok((await heard()).length > 0, "the music plays");
  await game.member("SocketIOManager", "OnFocusChanged", "0");
  await game.step(0.5);
  assert.deepEqual(await heard(), []);
  await game.member("SocketIOManager", "OnFocusChanged", "true");
  await game.step(0.5);
  assert.deepEqual(await heard(), [], 'only "1" is focus');
  await game.member("SocketIOManager", "OnFocusChanged", "1");
  await game.step(0.5);
  assert.ok((await heard()).length > 0, "the music is back");
});

test("the music switch and the mute out of focus never undo each other", async (t) => {
  const game = await start(t);
  await game.step(1);
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  const focus = async (word) => {
    await game.member("SocketIOManager", "OnFocusChanged", word);
    await game.step(0.5);
  };
  await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music");
  await focus("0");
  await focus("1");
  assert.equal(await music(), false, "the music stays off when focus comes back");
  await focus("0");
  await game.tap("SettingsPopup/Music");
  await game.step(0.5);
  assert.equal(await music(), false, "music switched on out of focus stays muted");
  await focus("1");
  assert.equal(await music(), true, "and plays when focus comes back");
});

test("a spin started while the ticker's pass runs cuts it short and brings the next message in from the right edge", async (t) => {
  const game = await start(t);
  const strip = async () => (await game.node("Ticker")).box;
  const message = async () => (await game.node("Ticker/Message")).box;
  await spin(game, "loss");
  await game.step(1);
  await game.tap("Stop");
  await game.until(async () => await game.tappable("Spin"), { every: 0 });
  const passing = await message();
  const edge = await strip();
  assert.ok(
    passing.x + passing.width > edge.x && passing.x < edge.x + edge.width / 2,
    "the first pass is still under way",
  );
  const before = await game.text("Ticker/Message");
  await spin(game, "loss");
  await game.frames(1);
  const after = await message();
  assert.notEqual(await game.text("Ticker/Message"), before);
  assert.ok(
    Math.abs(after.x - (edge.x + edge.width)) < 0.05 * edge.width,
    `${JSON.stringify(after)} from ${JSON.stringify(edge)}`,
  );
  await game.rest();
});

test("details: a coin on a symbol with frames plays them at 300 by 300 once its column has landed; a jackpot's then go to 200", async (t) => {
  const game = await start(t);
  const matrix = bubbles();
  matrix[1][2] = "4";
  landCoins(game, matrix, [{ position: [1, 2], value: 0.5 }]);
  await spin(game, "loss");
  const cell = "Reel2/Cell1/Symbol";
  const resting = (await game.node(cell)).size;
  await game.until(() => game.server.requests.length === 1);
  await timeToStop(game, 2);
  // Its column lands over 0.5 s; the last one, 0.4 s behind it, has yet to.
  await game.step(0.6);
  assert.deepEqual((await game.node(cell)).size, { x: 300, y: 300 });
  await game.rest();
  assert.deepEqual((await game.node(cell)).size, { x: 200, y: 200 });
  await spin(game, "loss");
  await game.until(async () => (await game.node(cell)).size.x !== 200, { within: 5, every: 0 });
  assert.deepEqual((await game.node(cell)).size, resting);
  await game.rest();
});

test("a kept switch of 1 is on, any other value off, and a switch never kept is on", async (t) => {
  for (const [kept, expected] of [
    [{ audio_music_enabled: 2 }, [false, true]],
    [{ audio_music_enabled: 1, audio_sfx_enabled: 0 }, [true, false]],
    [{}, [true, true]],
  ]) {
    const dataDir = t.temporaryFolder();
    writeFileSync(path.join(dataDir, "preferences.json"), JSON.stringify(kept));
    const game = await launch(t, "SL_MIRU", { dataDir, before: (server) => (server.balance = 100) });
    await game.tapThrough("MenuOpen", "Menu/Settings");
    const on = await Promise.all(["Music", "Sound"].map(async (name) => (await game.node(`SettingsPopup/${name}`)).on));
    assert.deepEqual(on, expected, JSON.stringify(kept));
    await game.close();
  }
});

test("the jackpot pick's free spins begin with the free-game sound, once its tier is revealed and before the first is asked for", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot pick");
  await game.untilTappable("PickJackpot/Pinata1", { within: 15 });
  const from = game.sounds.length;
  await game.tap("PickJackpot/Pinata1");
  await game.untilVisible("PickJackpot/Reveal1", { within: 5 });
  const sounded = () => game.sounds.slice(from).filter(({ clip }) => clip === "bonus").length;
  await game.until(() => sounded() > 0, { within: 15, every: 0 });
  assert.equal(sounded(), 1);
  assert.deepEqual(typesSent(game), ["SPIN", "PICKJACKPOT"], "no free spin asked for before it sounds");
  await game.rest();
  assert.equal(sounded(), 1, "once for the whole run of free spins");
  await game.checkBalance();
});
