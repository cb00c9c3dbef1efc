import { describe } from "node:test";
import { readFileSync } from "node:fs";
import path from "node:path";
import {
  cellsShowing,
  checkLeavingUnderLoading,
  checkPanelMotions,
  checkUnknownSymbolWarned,
  counterClearOfTheTop,
  crossesOver,
  fadesOut,
  freeBackdropUpright,
  musicFrom,
  rulesWithPayout,
  spin,
  spinCutsWinSound,
  uprightPiecesClear,
  checkRulesCards,
  autoPlayStopThroughRounds,
  triggerWinStandsIntoFreeSpins,
} from "../../../kit/presenter_slot/scenarios.mjs";
import {
  checkPagesOfDesignHeight,
  checkSoundPanelClosesThrough,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import { goesOnAfterARefusedFreeSpin, pushedWhileCashIsHeld } from "../../../kit/slot_client/scenarios.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT, assert, launch, test } from "../../../tests/support/game.mjs";
import {
  apart,
  checkEdgeScenery,
  checkEdgeSpotsClear,
  checkGlowWithinWindow,
  edgeViews,
  inside,
} from "../../../kit/widgets/testing.mjs";
import { bareMoon, moon, roofPlaces } from "./art.mjs";

const near = (actual, expected, slack = 0.08) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const spins = (game) => game.server.requests.filter(({ type }) => type === "SPIN");
const rolls = (game) => game.server.requests.filter(({ type }) => type === "BONUS");

/** With 100 in the purse and the lowest bet, 0.05, for a stake of 1. */
async function open(t, balance = 100) {
  return launch(t, "SL_ZOWI", { before: (server) => (server.balance = balance) });
}

/** Rolls until the board's win shows: three times, and once more for each throw that a wheel gives. The taps. */
async function rollOut(game) {
  const roll = "BoardBonus/Table/Roll";
  let taps = 0;
  while (!(await game.visible("BoardWin"))) {
    await game.until(async () => (await game.tappable(roll)) || (await game.visible("BoardWin")), { within: 30 });
    if (await game.tappable(roll)) {
      await game.tap(roll);
      taps += 1;
    }
  }
  return taps;
}

/** The tints of the cells: those showing `sprite`, and the rest. */
async function tintsOf(game, sprite) {
  const tints = { lit: new Set(), other: new Set() };
  for (let col = 0; col < 5; col++)
    for (let row = 0; row < 3; row++) {
      const cell = await game.node(`Reel${col}/Row${row}`);
      tints[cell.sprite === sprite ? "lit" : "other"].add(cell.tint);
    }
  return tints;
}

/** The cells of `sprite` lit over a dark grid. */
async function heldLit(game, sprite) {
  const { lit, other } = await tintsOf(game, sprite);
  assert.deepEqual([...lit], ["#ffffffff"]);
  assert.ok(![...other].includes("#ffffffff"), `the grid at ${[...other]}`);
}

/** Starts the game anew with its init changed. */
async function reenter(game, change) {
  await game.leave();
  game.server.fault("game:init", { edit: change, times: 1 });
  await game.enter();
}

test("the balance waits for the server, and a win of 20 stakes opens the big-win popup before the cells play", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Bet"), "TOTAL PAY 1");
  await spin(game, "lines", ({ payload }) => (payload.winAmount = 30.5));
  assert.equal(await game.shownBalance(), 100);
  await game.until(() => game.visible("WinTypePopup"), { within: 10, every: 0 });
  assert.equal((await game.nodes("WinBox")).length, 0);
  // The whole amount stands as the popup opens, with the decimals it has.
  assert.equal((await game.node("WinTypePopup/Plate/Amount")).text, "30.5");
  // It fades in over 0.25 s, and only then can it be skipped.
  near(await game.timeUntil(() => game.visible("WinTypePopup/Skip"), { every: 0 }), 0.25, 0.05);
  near((await game.node("WinTypePopup")).alpha, 1, 0.01);
  // The cat leaps in once, then bobs until the popup closes, and bows out.
  const cat = async () => (await game.node("WinTypePopup/Mascot")).animation;
  assert.equal(await cat(), "Pop_Up");
  await game.step(0.5);
  assert.equal(await cat(), "Loop");
  // 2 s of the whole win; then the fade waits for the cat's 0.4 s bow, longer than its own 0.3 s.
  near(await game.timeUntil(async () => !(await game.visible("WinTypePopup/Skip")), { every: 0 }), 2 - 0.5, 0.05);
  assert.equal(await cat(), "End");
  near(await game.timeUntil(async () => !(await game.visible("WinTypePopup")), { within: 5, every: 0 }), 0.4, 0.05);
  await game.untilVisible("WinBox", { within: 2 });
  await game.rest();
  await game.checkBalance();
  assert.equal(await game.visible("NoWinShade"), false);

  await spin(game, "loss");
  await game.rest();
  assert.equal(await game.visible("NoWinShade"), true);
});

test("the win sound fades out over 0.25 s as the big-win popup closes and as a spin cuts the wins short, and the board's take cuts it", async (t) => {
  const game = await open(t, 1000);
  const heard = async (clip) => (await game.playing()).filter((sound) => sound.clip === clip);
  await spin(game, "lines", ({ payload }) => (payload.winAmount = 30));
  await game.untilVisible("WinTypePopup", { within: 10 });
  await game.step(0.2);
  // The big win is heard once, on the win channel, at its level.
  assert.deepEqual(
    (await heard("big-win")).map(({ volume }) => volume),
    [1],
  );
  // One tap of its skip button ends the count and the wait, with the button's click as a popup closes.
  await game.untilTappable("WinTypePopup/Skip", { within: 1, every: 0 });
  const tapped = game.sounds.length;
  await game.tap("WinTypePopup/Skip");
  assert.equal((await game.node("WinTypePopup/Plate/Amount")).text, "30");
  assert.deepEqual(
    game.sounds.slice(tapped).map(({ clip }) => clip),
    ["click"],
  );
  await fadesOut(game, "big-win");

  // The lines of a smaller win sound it.
  await game.rest();
  await spin(game, "lines");
  await spinCutsWinSound(game);

  await spin(game, "board bonus");
  crossesOver(await musicFrom(game, "bonus-music", 1.4), "music", "bonus-music");
  await rollOut(game);
  await game.untilTappable("BoardWin/Take", { within: 30 });
  // The popup's fanfare is cut by the take, at once.
  assert.equal((await heard("fanfare")).length, 1);
  await game.tap("BoardWin/Take");
  await game.frames(1);
  assert.deepEqual(await heard("fanfare"), []);
});

test("the symbol card: the game's rule texts for the specials whatever the init says, each run's pay at the bet with two decimals, the game's own pays where the init has none", async (t) => {
  const game = await open(t);
  await reenter(game, (init) => {
    const symbols = init.uiData.paylines.symbols;
    symbols[1].payout = {};
    symbols[1].description = "High value symbol.";
    symbols[3].payout = {};
  });
  await spin(game, "loss", ({ payload }) => {
    payload.matrix = [
      ["0", "3", "5", "6", "1"],
      ["7", "8", "9", "10", "2"],
      ["7", "8", "9", "10", "8"],
    ];
  });
  await game.rest();
  for (const [cell, shown] of [
    ["Reel0/Row0", "Substitutes for all symbols except Cat Statue and BONUS."],
    // The game's own 30, 15 and 8 bets at 0.05, and no words of the init's for a symbol that pays on lines.
    ["Reel1/Row0", "X5 1.50 X4 0.75 X3 0.40"],
    ["Reel2/Row0", "X5 1.50 X4 0.75 X3 0.40"],
    ["Reel3/Row0", "X5 0.75 X4 0.20 X3 0.05"],
    ["Reel4/Row0", "3 / 4 / 5 anywhere award 7 / 9 / 11 free games."],
    ["Reel4/Row1", "One BONUS on each of reels 2, 3 and 4 starts Treasure Hunt Map."],
  ]) {
    await game.tap(cell);
    assert.equal(await game.visible("SymbolInfoCard"), true, cell);
    assert.equal((await game.text("SymbolInfoCard")).replace(/\s+/g, " ").trim(), shown, cell);
  }
});

test("the rules give each run's multiple of the line bet, whatever the bet", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  // The kitty: 2, 10 and 50 line bets for three, four and five.
  assert.equal(await game.text("RuleSymbol3"), "5    50\n4    10\n3    2");
});

test("a pay key that is no number is logged and passed over, and the symbol keeps its other pays", async (t) => {
  const game = await open(t);
  let name;
  await reenter(game, (init) => {
    // The init's second symbol is the kitty.
    const kitty = init.uiData.paylines.symbols[1];
    name = kitty.name;
    kitty.payout = { 5: 50, four: 10, 3: 2 };
  });
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "error" && text === `[InitDataConverter] Symbol '${name}' has a non-numeric payout key 'four'.`,
    ),
  );
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol3"), "5    50\n3    2");
});

test("the rules write a multiple in its shortest form, every decimal that it has", async (t) => {
  // The init's second symbol is the kitty.
  const game = await rulesWithPayout(t, "SL_ZOWI", 1, { 5: 1250, 4: 2.5, 3: 0.1234 });
  assert.equal(await game.text("RuleSymbol3"), "5    1250\n4    2.5\n3    0.1234");
});

test("the symbol card reads a rule word in a symbol's name whatever its case", async (t) => {
  const game = await open(t);
  await reenter(game, (init) => {
    const named = { 5: "Yarn WILD", 6: "Big Bonus Cake", 7: "SCATTERED Ace" };
    for (const symbol of init.uiData.paylines.symbols) if (named[symbol.id]) symbol.name = named[symbol.id];
  });
  await spin(game, "loss", ({ payload }) => {
    payload.matrix = [
      ["0", "3", "5", "6", "1"],
      ["7", "8", "9", "10", "2"],
      ["7", "8", "9", "10", "8"],
    ];
  });
  await game.rest();
  for (const [cell, shown] of [
    ["Reel2/Row0", "Substitutes for all symbols except Cat Statue and BONUS."],
    ["Reel3/Row0", "One BONUS on each of reels 2, 3 and 4 starts Treasure Hunt Map."],
    ["Reel0/Row1", "3 / 4 / 5 anywhere award 7 / 9 / 11 free games."],
  ]) {
    await game.tap(cell);
    assert.equal((await game.text("SymbolInfoCard")).replace(/\s+/g, " ").trim(), shown, cell);
  }
});

test("the rules show a card for each of the nine symbols that pay on lines, 3 to 11, each with its picture and its multiples", async (t) => {
  await checkRulesCards(await open(t), [3, 4, 5, 6, 7, 8, 9, 10, 11], (count, times) => `${count}    ${times}`);
});

test("the lines of a manual spin come in turn, each with its pay line drawn", async (t) => {
  const game = await open(t, 1000);
  const { payload } = await spin(game, "lines");
  const seen = [];
  await game.until(
    async () => {
      const line = await game.node("PayLine");
      if (line.visible && line.points && JSON.stringify(line.points) !== JSON.stringify(seen.at(-1)))
        seen.push(line.points);
      return seen.length > payload.lineWins.length;
    },
    { within: 40, every: 0.1 },
  );
  // Every line of the result once, then the first again.
  assert.equal(seen.length, payload.lineWins.length + 1);
  assert.deepEqual(seen.at(-1), seen[0]);
  assert.equal(new Set(seen.map((points) => JSON.stringify(points))).size, payload.lineWins.length);
  // The win is heard once for the whole presentation, not again with each line.
  assert.equal(game.sounds.filter(({ clip }) => clip === "win").length, 1);

  // A win without lines, and not big, is heard too.
  game.sounds.length = 0;
  await spin(game, "loss", ({ payload }) => Object.assign(payload, { lineWins: [], winAmount: 0.5 }));
  await game.rest();
  assert.equal(game.sounds.filter(({ clip }) => clip === "win").length, 1);
});

test("a big win without lines that starts free spins has its popup before the free spins' card, in manual play and autoplay", async (t) => {
  const pressed = { manual: (game) => game.tap("Spin"), autoplay: (game) => startAutoPlay(game, 10) };
  for (const [play, press] of Object.entries(pressed)) {
    const game = await open(t);
    game.server.force("free spins 4");
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { lineWins: [], winAmount: 30 }),
      times: 1,
    });
    await press(game);
    // The golden cats hold the last reels.
    await game.untilVisible("WinTypePopup", { within: 30 });
    assert.equal((await game.node("WinTypePopup/Plate/Amount")).text, "30", play);
    assert.equal(await game.visible("FreeSpinsPopup"), false, play);
    await game.untilHidden("WinTypePopup", { within: 10 });
    await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
    assert.equal(await game.text("FreeSpinsPopup/Card/Count"), "9", play);
    await game.leave();
  }
});

test("four golden cats without a server count give 9 free spins that count down, then the total for 3 s", async (t) => {
  const game = await open(t);
  await spin(game, "free spins 4", ({ payload }) => {
    delete payload.scatter;
    delete payload.freeSpinsRemaining;
  });
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  assert.equal(await game.text("FreeSpinsPopup/Card/Count"), "9");
  // Under the popup the golden cats stay lit over the dark grid, their rigs celebrating in their pictures' place.
  await heldLit(game, "symbol/1");
  const rigs = await game.nodes("WinRig");
  assert.deepEqual(
    rigs.map(({ animation }) => animation),
    ["Jump", "Jump", "Jump", "Jump"],
  );
  const balance = await game.shownBalance();
  await game.tap("FreeSpinsPopup/Card/Start");
  // Its cat bows out, and then the paws sweep in.
  assert.equal((await game.node("FreeSpinsPopup/Card/Mascot")).animation, "End");
  near(await game.timeUntil(() => game.visible("CatTransitionBlackScreen"), { every: 0 }), 0.4, 0.04);
  assert.equal(await game.visible("FreeSpinsPopup"), false);
  await game.untilHidden("CatTransitionBlackScreen");
  assert.equal(await game.text("FreeSpinsCounter"), "FREE SPINS 9 / 9");
  // The first free spin lands a wild, which stays as a copy through the next.
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.matrix[0][0] = "0"), times: 1 });
  await game.until(() => spins(game).length === 2);
  assert.deepEqual(spins(game).at(-1).payload, { betIndex: 0, isFreeSpin: true });
  // A free spin takes no stop, and the spin button stands there doing nothing.
  await game.step(0.5);
  assert.equal(await game.visible("SpinControls/Stop"), false);
  assert.equal(await game.visible("SpinControls/Spin"), true);
  assert.equal(await game.tappable("Spin"), false);
  await game.untilVisible("StickyWild0", { within: 10 });
  // The copy is the paw's rig, celebrating in a loop.
  assert.equal((await game.node("StickyWild0")).animation, "animation");
  assert.equal(await game.text("FreeSpinsCounter"), "FREE SPINS 8 / 9");
  // The balance that the free spins' answers carry waits for their end.
  assert.equal(await game.shownBalance(), balance);
  // A wild that lands again under its copy shows there as a plain symbol.
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.matrix[0][0] = "0"), times: 1 });
  await game.until(() => spins(game).length === 3, { within: 10 });
  const sprites = [];
  await game.until(
    async () => {
      sprites.push((await game.node("Reel0/Row0")).sprite);
      // Landed: the same for half a second.
      return sprites.length >= 5 && new Set(sprites.slice(-5)).size === 1;
    },
    { within: 10, every: 0.1 },
  );
  assert.equal(spins(game).length, 3);
  assert.match(sprites.at(-1), /^symbol\/([3-9]|1[01])$/);
  assert.equal(await game.visible("StickyWild0"), true);
  // The last free spin's running total is the server's, above the sum of the wins that showed.
  let total;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      if (payload.freeSpinsRemaining === 0) total = payload.grandTotalWin = payload.grandTotalWin + 7.25;
    },
  });
  await game.untilVisible("Congratulations", { within: 200 });
  assert.equal(spins(game).length, 10);
  // The total counts up for 3 s, and a collect 1 s in shows it whole.
  const amount = async () => Number((await game.text("Congratulations/Card/Amount")).replace(/[^0-9.]/g, ""));
  await game.step(1);
  const third = await amount();
  assert.equal(await game.tappable("Congratulations/Card/Collect"), true);
  await game.tap("Congratulations/Card/Collect");
  await game.tap("Congratulations/Card/Amount");
  await game.frames(1);
  const logged = (text) => game.log.filter((line) => line.text === text).length;
  assert.equal(logged("[FreeSpins] OnCollectPressed called!"), 1, "a second press is not a collect");
  assert.equal(logged("[FreeSpins] ShowTriggeredPopup activated! popup.activeInHierarchy=true"), 1);
  const whole = await amount();
  assert.ok(third < whole || whole === 0, `${third} of ${whole} after 1 s`);
  near(third, whole / 3, whole * 0.05 + 0.001);
  near(whole, total, 0.01);
  // The cat bows out as the total shrinks away.
  assert.equal((await game.node("Congratulations/Card/Mascot")).animation, "End");
  // The collect fades the total's sound out.
  await fadesOut(game, "fanfare", 0.25 - 1 / 60);
  // The taxi crosses a black screen, behind which the base look is back 1 s in.
  await game.untilVisible("CatCarTransitionBlackScreen/CatCar");
  assert.equal(await game.visible("FreeBackdrop"), true);
  near(await game.timeUntil(async () => !(await game.visible("FreeBackdrop"))), 1, 0.1);
  await game.untilHidden("CatCarTransitionBlackScreen", { within: 3 });
  assert.equal(await game.visible("StickyWild0"), false);
  await game.checkBalance();
});

test("a free spin that the server gives more spins left than the round holds raises its total by them, the spin just played counted", async (t) => {
  const game = await open(t);
  await spin(game, "free spins", ({ payload }) => (payload.scatter.spinsAwarded = 7));
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  // After the first of the 7, the server has 12 left: 13 in all, which it counts down to the end.
  let played = 0;
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.freeSpinsRemaining = 13 - ++played), times: 13 });
  await game.until(() => played === 1, { within: 30 });
  await game.until(async () => (await game.text("FreeSpinsCounter")) === "FREE SPINS 12 / 13", { within: 10 });
  await game.until(() => played === 2, { within: 30 });
  await game.until(async () => (await game.text("FreeSpinsCounter")) === "FREE SPINS 11 / 13", { within: 10 });
  await game.untilVisible("Congratulations", { within: 300 });
  assert.equal(played, 13);
  assert.equal(spins(game).length, 14);
});

test("the free-spin counter steps down as a free spin starts, and takes the server's count as its reels land", async (t) => {
  const game = await open(t);
  await spin(game, "free spins 4");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  assert.equal(await game.text("FreeSpinsPopup/Card/Count"), "9");
  await game.tap("FreeSpinsPopup/Card/Start");
  // Six free spins played, the server has 3 left of the 9.
  await game.until(() => spins(game).length === 7, { within: 120 });
  await game.until(async () => (await game.text("FreeSpinsCounter")) === "FREE SPINS 3 / 9", { within: 10 });
  // The next one's answer is slow: the counter has stepped down as it started, not as the answer came.
  game.server.fault("SPIN", { delay: 2000, times: 1 });
  await game.until(() => spins(game).length === 8, { within: 10 });
  await game.frames(1);
  assert.equal(await game.text("FreeSpinsCounter"), "FREE SPINS 2 / 9");
  // A server that counts 3 left after the eighth is shown as the reels land, not before: 8 played and 3 to come.
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.freeSpinsRemaining = 3), times: 1 });
  await game.until(() => spins(game).length === 9, { within: 20 });
  await game.step(0.5);
  assert.equal(await game.text("FreeSpinsCounter"), "FREE SPINS 1 / 9");
  await game.until(async () => (await game.text("FreeSpinsCounter")) !== "FREE SPINS 1 / 9", { within: 10 });
  assert.equal(await game.text("FreeSpinsCounter"), "FREE SPINS 3 / 11");
});

test("a free spin that the server refuses leaves the series open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  await goesOnAfterARefusedFreeSpin(game, {
    trigger: "free spins 4",
    start: async () => {
      await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
      await game.tap("FreeSpinsPopup/Card/Start");
    },
    finish: async () => {
      await game.untilTappable("Congratulations/Card/Collect", { within: 200 });
      await game.tap("Congratulations/Card/Collect");
    },
  });
});

test("the free spins' total stays on the win readout after their end, until the next spin", async (t) => {
  const game = await open(t);
  // A round of winning spins, then one that wins nothing at all, which ends as a base game's loss.
  const nothing = ({ payload }) =>
    Object.assign(payload, { winAmount: 0, totalWin: 0, grandTotalWin: 0, lineWins: [] });
  for (const outcome of ["lines", "loss"]) {
    await spin(game, "free spins", outcome === "loss" ? nothing : () => {});
    await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
    const awarded = Number(await game.text("FreeSpinsPopup/Card/Count"));
    for (let i = 0; i < awarded; i++) game.server.force(outcome);
    let total;
    game.server.fault("SPIN", {
      edit: (answer) => {
        if (outcome === "loss") nothing(answer);
        total = answer.payload.grandTotalWin;
      },
      times: awarded,
    });
    await game.tap("FreeSpinsPopup/Card/Start");
    await game.untilTappable("Congratulations/Card/Collect", { within: 300 });
    await game.tap("Congratulations/Card/Collect");
    await game.rest();
    assert.equal(total > 0, outcome === "lines");
    assert.equal(await game.visible("GoodLuck"), total === 0);
    if (total > 0) near(Number(await game.text("WinReadout/Won/Win")), total, 0.001);
  }
  await spin(game, "lines");
  await game.rest();
  await spin(game, "loss");
  await game.rest();
  assert.equal(await game.visible("GoodLuck"), true);
});

test("the board bonus rolls once per tap, walks to the server's tile and ends with its win, its music crossing over", async (t) => {
  const game = await open(t);
  // One map on each of the second, third and fourth reels, and none on the others.
  await spin(game, "board bonus", ({ payload }) => {
    for (const row of payload.matrix) for (const col of [0, 4]) if (row[col] === "2") row[col] = "5";
  });
  // The maps that won it stay lit over the dark grid until the board covers it.
  await game.untilVisible("HuntLoadingScreen", { within: 30 });
  await heldLit(game, "symbol/2");
  // One map on each of the second, third and fourth reels opened it, as the map's card tells.
  const mapReels = [];
  for (let col = 0; col < 5; col++)
    for (let row = 0; row < 3; row++)
      if ((await game.node(`Reel${col}/Row${row}`)).sprite === "symbol/2") mapReels.push(col);
  assert.deepEqual(mapReels, [1, 2, 3]);
  const taps = await rollOut(game);
  // Three rolls or more, one request for each.
  assert.ok(taps >= 3);
  assert.equal(rolls(game).length, taps);
  for (const { payload } of rolls(game)) assert.deepEqual(payload, { betIndex: 0 });
  await game.step(0.5);
  assert.equal(await game.tappable("BoardWin/Take"), false);
  await game.untilTappable("BoardWin/Take", { within: 1 });
  await game.tap("BoardWin/Take");
  crossesOver(await musicFrom(game, "music", 1.4), "bonus-music", "music");
  await game.untilHidden("BoardWin");
  // The grid is whole again behind it.
  assert.deepEqual([...(await tintsOf(game)).other], ["#ffffffff"]);
  await game.checkBalance();
});

test("the board's win sounds its fanfare in the frame that it opens, and not before", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus");
  const roll = "BoardBonus/Table/Roll";
  let before = game.sounds.length;
  while (!(await game.visible("BoardWin"))) {
    before = game.sounds.length;
    if (await game.tappable(roll)) await game.tap(roll);
    else await game.frames(1);
  }
  const fanfares = (sounds) => sounds.filter(({ clip }) => clip === "fanfare").length;
  assert.deepEqual([fanfares(game.sounds.slice(0, before)), fanfares(game.sounds.slice(before))], [0, 1]);
});

test("a balance pushed while the board is out shows at once, and a roll's answer leaves the readout for the board's win", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus");
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  game.server.push("balance:sync", JSON.stringify({ balance: 123.45 }));
  await game.frames(2);
  assert.equal(await game.text("Balance"), "BALANCE : 123.45");
  const sent = game.server.requests.length;
  await game.tap("BoardBonus/Table/Roll");
  await game.until(() => game.server.requests.length > sent);
  await game.step(1);
  assert.equal(await game.text("Balance"), "BALANCE : 123.45", "a roll's balance waits for the board's win");
  await rollOut(game);
  await game.untilTappable("BoardWin/Take", { within: 5 });
  await game.tap("BoardWin/Take");
  await game.untilHidden("BoardWin");
  await game.checkBalance();
});

test("a balance pushed after the board's last roll is the one that its take shows, not the roll's", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus");
  await game.untilVisible("HuntLoadingScreen", { within: 30 });
  await rollOut(game);
  await pushedWhileCashIsHeld(game, async () => {
    await game.untilTappable("BoardWin/Take", { within: 5 });
    await game.tap("BoardWin/Take");
    await game.untilHidden("BoardWin");
  });
});

test("the board's win puts Take in the spin button's place, of no use for 1 s, and a take cuts the count to the full amount", async (t) => {
  const game = await open(t);
  for (const size of [LANDSCAPE, PORTRAIT]) {
    await game.resize(...size);
    await game.step(1);
    const spinBox = (await game.node("SpinControls/Spin")).box;
    let total;
    game.server.fault("BONUS", { edit: ({ payload }) => (total = payload.totalBonusWin), times: 20 });
    await spin(game, "board bonus");
    await game.untilVisible("BoardBonus", { within: 30 });
    await rollOut(game);
    // The popup rises from its start, the spin button gone and Take where it stood.
    assert.equal((await game.node("BoardWin/Card/Mascot")).animation, "pop_up");
    assert.equal(await game.visible("SpinControls/Spin"), false);
    const take = await game.node("BoardWin/SpinArea/Take");
    near(take.box.x, spinBox.x, 1);
    near(take.box.y, spinBox.y, 1);
    near(take.box.width, spinBox.width, 1);
    assert.equal(await game.tappable("BoardWin/Take"), false);
    await game.step(0.9);
    assert.equal(await game.tappable("BoardWin/Take"), false);
    await game.untilTappable("BoardWin/Take", { within: 0.3 });
    // Before the 1.5 s count has ended: the amount jumps to the whole win, the fanfare stops, the balance is the
    // server's at once and the spin button is back.
    const counting = Number(await game.text("BoardWin/Card/Amount"));
    assert.ok(counting < total, `${counting} of ${total} at 1 s`);
    await game.tap("BoardWin/Take");
    assert.equal(Number(await game.text("BoardWin/Card/Amount")), total);
    assert.equal((await game.node("BoardWin/Card/Mascot")).animation, "End");
    // (The portrait panel, with its balance, is hidden until the bonus has ended.)
    if (size === LANDSCAPE) await game.checkBalance();
    // The amount shrinks away over 0.12 s and the popup closes.
    near(await game.timeUntil(async () => !(await game.visible("BoardWin"))), 0.12, 0.05);
    await game.untilVisible("SpinControls/Spin", { within: 5 });
    await game.checkBalance();
    await game.untilTappable("Spin", { within: 10 });
  }
});

test("a tile's win shows inside the board's frame on every side of the ring", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 9 }]);
  const roll = "BoardBonus/Table/Roll";
  const inside = (inner, outer, margin) =>
    inner.x >= outer.x + margin &&
    inner.y >= outer.y + margin &&
    inner.x + inner.width <= outer.x + outer.width - margin &&
    inner.y + inner.height <= outer.y + outer.height - margin;
  let at = 0;
  // The corners of the top row, a tile of the right side and the corner at the bottom right.
  for (const [index, to] of [8, 13, 6, 5].entries()) {
    game.server.fault("BONUS", {
      edit: ({ payload }) =>
        Object.assign(payload, {
          dice: 3,
          previousPosition: at,
          currentPosition: to,
          finalPosition: to,
          tileType: "COIN",
          boostSteps: 0,
          coinWin: 1 + index,
          totalBonusWin: 10 * (index + 1),
          isOver: false,
        }),
      times: 1,
    });
    at = to;
    await game.untilTappable(roll, { within: 30 });
    await game.tap(roll);
    await game.until(async () => (await game.text("Marker/TileWin/Amount")) === `${1 + index}`, { within: 15 });
    await game.untilVisible("Marker/TileWin", { within: 5 });
    await game.step(0.4);
    const frame = (await game.node("Board/Ground")).box;
    // Within the frame's rim, which is a thirtieth of its width.
    assert.ok(inside((await game.node("Marker/TileWin/Box")).box, frame, frame.width / 30), `on tile ${to}`);
  }
});

test("the board's total counts up to the server's and never down, and a coin's win shows over the cat", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus");
  const total = () => game.text("BoardBonus/Table/Total/Amount");
  for (const [coinWin, totalBonusWin, shown] of [
    [2, 2, "2"],
    [0, 0, "2"],
  ]) {
    game.server.fault("BONUS", {
      edit: ({ payload }) => Object.assign(payload, { coinWin, totalBonusWin, isOver: false }),
      times: 1,
    });
    await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
    await game.tap("BoardBonus/Table/Roll");
    if (coinWin > 0) {
      await game.untilVisible("Marker/TileWin", { within: 10 });
      assert.equal(await game.text("Marker/TileWin/Amount"), `${coinWin}`);
    }
    await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
    assert.equal(await total(), shown);
  }
});

test("a landing past the board's last tile is the tile it wraps to: the cat stands there without a boost", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 9 }]);
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  let count = 0;
  while (await game.visible(`Board/Tile${count}`)) count++;
  assert.ok(count > 6, `${count} tiles`);
  const at = async (selector) => Object.values((await game.node(selector)).position);
  const tile3 = await at("Board/Tile3");
  game.server.fault("BONUS", {
    edit: ({ payload }) =>
      Object.assign(payload, {
        dice: 3,
        boostSteps: 0,
        isOver: false,
        previousPosition: 0,
        currentPosition: count + 3,
        finalPosition: 3,
        tileType: "COIN",
      }),
    times: 1,
  });
  await game.tap("BoardBonus/Table/Roll");
  let sank = false;
  await game.until(
    async () => {
      sank ||= (await game.node("Board/Marker/Cat")).scale.x < 0.9;
      const [x, y] = await at("Board/Marker");
      return Math.hypot(x - tile3[0], y - tile3[1]) < 1;
    },
    { within: 10, every: 0 },
  );
  for (const end = game.time + 1.5; game.time < end; await game.step(1 / 30))
    sank ||= (await game.node("Board/Marker/Cat")).scale.x < 0.9;
  assert.equal(sank, false, "no teleport to the tile it stands on");
  assert.notEqual(await game.text("BoardBonus/Info"), "BOOST!");
  await game.rest({ within: 120 });
  await game.checkBalance();
});

test("the cat walks tile by tile to the server's tile, and a wheel waits for its button or 5 s", async (t) => {
  const game = await open(t);
  // Rolls enough for every landing below.
  await spin(game, ["board bonus", { chances: 9 }]);
  const roll = async (landing) => {
    game.server.fault("BONUS", {
      edit: ({ payload }) => Object.assign(payload, { boostSteps: 0, isOver: false, ...landing }),
      times: 1,
    });
    await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
    await game.tap("BoardBonus/Table/Roll");
  };
  const at = async (selector) => Object.values((await game.node(selector)).position);
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  const tiles = [];
  for (let index = 0; index <= 5; index++) tiles.push(await at(`Board/Tile${index}`));
  const on = ([x, y]) => tiles.findIndex(([tx, ty]) => Math.hypot(tx - x, ty - y) < 1);

  const walked = async (to) => {
    const stood = [on(await at("Board/Marker"))];
    await game.until(
      async () => {
        const index = on(await at("Board/Marker"));
        if (index >= 0 && index !== stood.at(-1)) stood.push(index);
        return index === to;
      },
      { within: 10, every: 0 },
    );
    return stood;
  };
  await roll({ dice: 3, previousPosition: 0, currentPosition: 3, finalPosition: 3, tileType: "COIN" });
  // The die throws its face, and the coin tile's coins play at the cat once it stands there.
  await game.until(async () => (await game.node("Dice")).animation === "3", { within: 5, every: 0 });
  assert.deepEqual(await walked(3), [0, 1, 2, 3]);
  await game.until(() => game.visible("TileEffect-coin"), { within: 2, every: 0 });
  // A roll that lands on its own tile goes on by the die's count.
  await roll({ dice: 2, previousPosition: 3, currentPosition: 3, finalPosition: 3, tileType: "COIN" });
  assert.deepEqual(await walked(5), [3, 4, 5]);

  // Left alone, the wheel spins by itself; pressed, at once.
  const wheel = { previousPosition: 3, currentPosition: 5, finalPosition: 5, tileType: "WHEEL" };
  await roll({ dice: 2, ...wheel, wheelPrize: "COIN", coinWin: 1 });
  // It takes its button at once, and waits 5 s once it has grown in, over 0.45 s.
  await game.untilTappable("Wheel/Card/Spin", { within: 10 });
  // The board's readouts make way for it, and come back after it.
  for (const readout of ["BoardBonus/Table/Total", "BoardBonus/Table/Rolls"])
    assert.equal(await game.visible(readout), false, readout);
  near(await game.timeUntil(async () => !(await game.tappable("Wheel/Card/Spin")), { every: 0 }), 5.45, 0.1);
  await game.untilHidden("Wheel", { within: 8 });
  for (const readout of ["BoardBonus/Table/Total", "BoardBonus/Table/Rolls"])
    assert.equal(await game.visible(readout), true, readout);
  // What the wheel gives is read from its words, not guessed from the rolls left.
  for (const [prize, shown] of [
    [{ wheelPrize: "COIN", coinWin: 1, chancesRemaining: 5 }, "+1"],
    [{ wheelPrize: "DICE", diceThrows: 1, chancesRemaining: 1 }, "EXTRA ROLL!"],
    [{ wheelPrize: "CHANCE", chancesRemaining: 1 }, "EXTRA ROLL!"],
  ]) {
    await roll({ dice: 2, ...wheel, previousPosition: 3, ...prize });
    await game.untilTappable("Wheel/Card/Spin", { within: 15 });
    await game.step(0.5);
    await game.tap("Wheel/Card/Spin");
    // A spin of 3.5 s, and what it stopped on.
    near(await game.timeUntil(async () => (await game.text("Wheel/Card/Prize")) !== ""), 3.5, 0.1);
    assert.equal(await game.text("Wheel/Card/Prize"), shown);
    await game.untilHidden("Wheel", { within: 8 });
    assert.equal(await game.text("BoardBonus/Table/Rolls/Chances"), `${prize.chancesRemaining}`);
  }
});

test("each wheel of a bonus grows in at its unturned angle, so that its turn is four turns and its slice's angle, unlogged", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 9 }]);
  const wheel = { dice: 2, previousPosition: 3, currentPosition: 5, finalPosition: 5, tileType: "WHEEL" };
  for (const prize of [
    { wheelPrize: "COIN", coinWin: 1 },
    { wheelPrize: "DICE", diceThrows: 1 },
  ]) {
    game.server.fault("BONUS", {
      edit: ({ payload }) => Object.assign(payload, { boostSteps: 0, isOver: false, ...wheel, ...prize }),
      times: 1,
    });
    await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
    await game.tap("BoardBonus/Table/Roll");
    await game.untilTappable("Wheel/Card/Spin", { within: 15 });
    assert.equal((await game.node("Wheel/Card/Spinner/Wheel")).rotation % 360, 0, prize.wheelPrize);
    await game.tap("Wheel/Card/Spin");
    await game.untilHidden("Wheel", { within: 8 });
  }
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[WheelSpin]")),
    [],
  );
});

/** One roll of the board, its answer changed by `landing`. */
async function rollWith(game, landing) {
  game.server.fault("BONUS", {
    edit: ({ payload }) => Object.assign(payload, { boostSteps: 0, isOver: false, ...landing }),
    times: 1,
  });
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  await game.tap("BoardBonus/Table/Roll");
}

test("details: the board's total counts up from the total before at an even pace over 1.5 s", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 9 }]);
  const coin = { previousPosition: 0, currentPosition: 2, finalPosition: 2, dice: 2, tileType: "COIN" };
  await rollWith(game, { ...coin, coinWin: 10, totalBonusWin: 10 });
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  await rollWith(game, {
    ...coin,
    previousPosition: 2,
    currentPosition: 4,
    finalPosition: 4,
    coinWin: 2.5,
    totalBonusWin: 12.5,
  });
  const total = async () => game.text("BoardBonus/Table/Total/Amount");
  // The count writes one decimal from its first step: "10.0", where the total before stood as "10".
  await game.until(async () => /\./.test(await total()), { within: 10, every: 0 });
  for (const part of [0.25, 0.5, 0.75]) {
    await game.step(0.375);
    // At a quarter of the time an out-quad count would stand near 11.1.
    near(Number(await total()), 10 + 2.5 * part, 0.1);
  }
});

test("a die the server gives past six throws a six, and a wheel's coins read as the tile's win does, to three decimals", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 9 }]);
  const wheel = { previousPosition: 0, currentPosition: 5, finalPosition: 5, tileType: "WHEEL" };
  await rollWith(game, { dice: 9, ...wheel, wheelPrize: "COIN", coinWin: 0.125, totalBonusWin: 0.125 });
  await game.until(async () => (await game.node("Dice")).animation === "6", { within: 5, every: 0 });
  await game.untilTappable("Wheel/Card/Spin", { within: 15 });
  await game.tap("Wheel/Card/Spin");
  await game.until(async () => (await game.text("Wheel/Card/Prize")) !== "", { within: 5 });
  assert.equal(await game.text("Wheel/Card/Prize"), "+0.125");
  await game.untilVisible("Marker/TileWin", { within: 10 });
  assert.equal(await game.text("Marker/TileWin/Amount"), "0.125");
});

test("a coin's win bursts at the cat and flies to the total, six coins 0.125 s apart behind a trail, and the total counts with the decimals that it reaches", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 9 }]);
  const coin = { previousPosition: 0, currentPosition: 2, finalPosition: 2, dice: 2, tileType: "COIN" };
  await rollWith(game, { ...coin, coinWin: 10, totalBonusWin: 10 });
  await game.untilVisible("Coins/CoinBurst", { within: 10 });
  const started = game.time;
  const burst = await game.node("Coins/CoinBurst");
  const cat = await game.node("Board/Marker/Cat");
  near(burst.box.x + burst.box.width / 2, cat.box.x + cat.box.width / 2, 2);
  // Each coin shows only while it flies, the next one a sixth of a flight later.
  const left = [];
  const landed = [];
  await game.until(
    async () => {
      for (let index = 0; index < 6; index++) {
        const flying = await game.visible(`Coins/FlyingCoin${index}`);
        if (flying && left[index] === undefined) left[index] = game.time - started;
        if (!flying && left[index] !== undefined && landed[index] === undefined) landed[index] = game.time - started;
      }
      return landed.filter((at) => at !== undefined).length === 6;
    },
    { within: 3, every: 0 },
  );
  for (let index = 0; index < 6; index++) {
    near(left[index], 0.125 * index, 0.04);
    near(landed[index] - left[index], 0.75, 0.04);
  }
  // The burst goes with the last coin; the trail has reached the total's digits.
  assert.equal(await game.visible("Coins/CoinBurst"), false);
  const trail = await game.node("Coins/CoinTrail");
  const amount = await game.node("BoardBonus/Table/Total/Amount");
  assert.ok(
    trail.box.x >= amount.box.x && trail.box.x <= amount.box.x + amount.box.width / 2,
    "the trail ends off the total",
  );
  assert.ok(Math.abs(trail.box.y - (amount.box.y + amount.box.height / 2)) < 4, "the trail ends off the total");
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  assert.equal(await game.text("BoardBonus/Table/Total/Amount"), "10");

  // From 10 to 12.5 the count shows one decimal throughout, to the coins' sound.
  game.sounds.length = 0;
  await rollWith(game, {
    ...coin,
    previousPosition: 2,
    currentPosition: 4,
    finalPosition: 4,
    coinWin: 2.5,
    totalBonusWin: 12.5,
  });
  const shown = new Set();
  await game.until(
    async () => {
      const text = await game.text("BoardBonus/Table/Total/Amount");
      // The total as it stood, until the count begins.
      if (text !== "10") shown.add(text);
      return shown.has("12.5");
    },
    { within: 10, every: 0 },
  );
  assert.ok(shown.size > 3, `the total jumped: ${[...shown]}`);
  for (const text of shown) assert.match(text, /^1\d\.\d$/);
  assert.equal(game.sounds.filter(({ clip }) => clip === "coin").length, 1);

  // A turn of the screen on the way takes the coins to where the total has gone.
  await rollWith(game, {
    ...coin,
    previousPosition: 4,
    currentPosition: 6,
    finalPosition: 6,
    coinWin: 1,
    totalBonusWin: 13.5,
  });
  await game.untilVisible("Coins/FlyingCoin0", { within: 10 });
  await game.step(0.2);
  assert.ok((await game.node("Coins/CoinTrail")).trail.length > 3, "no trail behind the coins");
  await game.resize(...PORTRAIT);
  // The trail starts again from where the coins now fly, between the cat and the total, leaving no streak where they
  // flew before the turn.
  await game.step(0.1);
  const [start, end] = [
    (await game.node("Board/Marker/Cat")).box,
    (await game.node("BoardBonus/Table/Total/Amount")).box,
  ];
  const between = ({ x, y }) =>
    x >= Math.min(start.x, end.x) - 16 &&
    x <= Math.max(start.x + start.width, end.x + end.width) + 16 &&
    y >= Math.min(start.y, end.y) - 16 &&
    y <= Math.max(start.y + start.height, end.y + end.height) + 16;
  const points = (await game.node("Coins/CoinTrail")).trail;
  assert.ok(points.length > 0 && points.every(between), JSON.stringify([start, end, points]));
  await game.until(async () => !(await game.visible("Coins/CoinBurst")), { within: 3, every: 0 });
  const last = (await game.node("Coins/FlyingCoin5")).box;
  const landing = (await game.node("BoardBonus/Table/Total/Amount")).box;
  const [x, y] = [last.x + last.width / 2, last.y + last.height / 2];
  assert.ok(Math.abs(x - (landing.x + landing.width / 2)) < landing.width / 4, `the coins land at ${x}, off the total`);
  assert.ok(Math.abs(y - (landing.y + landing.height / 2)) < 4, `the coins land at ${y}, off the total`);
});

test("a boost sounds the max bet and dashes at the cat before it teleports on", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 9 }]);
  game.sounds.length = 0;
  await rollWith(game, {
    dice: 1,
    previousPosition: 0,
    currentPosition: 1,
    finalPosition: 4,
    boostSteps: 3,
    tileType: "SPEED_BOOST",
    coinWin: 0,
  });
  await game.until(() => game.sounds.some(({ clip }) => clip === "max-bet"), { within: 10, every: 0 });
  const dash = await game.node("TileEffect-boost");
  assert.equal(dash.visible, true);
  assert.equal(dash.animation, "animation");
  // The dash plays at the boost tile, before the cat sinks into it.
  assert.deepEqual(dash.position, (await game.node("Board/Marker")).position);
  assert.deepEqual(dash.position, (await game.node("Board/Tile1")).position);

  // A wheel that gives a boost's throws dashes too, once it has turned.
  await rollWith(game, {
    dice: 1,
    previousPosition: 4,
    currentPosition: 5,
    finalPosition: 5,
    tileType: "WHEEL",
    wheelPrize: "SPEED_BOOST",
    coinWin: 0,
    chancesRemaining: 9,
  });
  await game.untilTappable("Wheel/Card/Spin", { within: 10 });
  game.sounds.length = 0;
  await game.tap("Wheel/Card/Spin");
  await game.untilHidden("Wheel", { within: 8 });
  assert.equal(game.sounds.filter(({ clip }) => clip === "max-bet").length, 1);
  assert.equal((await game.node("TileEffect-boost")).visible, true);
});

test("in portrait the board's paws stand higher and its coins burst half as big, and a turn of the screen during the board takes that look along", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await game.step(1);
  await spin(game, "board bonus");
  await game.untilVisible("HuntLoadingScreen", { within: 30 });
  assert.equal((await game.node("HuntLoadingScreen/Paws")).position.y, 100);
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  assert.equal((await game.node("Coins/CoinBurst")).scale.x, 0.5);
  // The roll, the die and the readouts stand clear of the ring, over the empty part of the portrait screen.
  const ground = (await game.node("Board/Ground")).box;
  const roll = (await game.node("BoardBonus/Table/Roll")).box;
  const total = (await game.node("BoardBonus/Table/Total")).box;
  assert.ok(roll.y > ground.y + ground.height, "the roll is on the board");
  assert.ok(total.y + total.height < ground.y, "the total is on the board");
  assert.deepEqual(await game.offscreen(), []);
  // A roll's swell leaves the button and the rolls left at their portrait size.
  const sizes = async () => [(await game.node("Roll")).box.width, (await game.node("Chances")).box.width];
  const before = await sizes();
  await game.tap("BoardBonus/Table/Roll");
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  // (The pointer still over the button swells it a little.)
  for (const [index, width] of (await sizes()).entries()) near(width, before[index], before[index] * 0.03);

  await game.resize(...LANDSCAPE);
  await game.step(1);
  assert.equal((await game.node("Coins/CoinBurst")).scale.x, 1);
  assert.equal((await game.node("HuntLoadingScreen/Paws")).position.y, 0);
  await game.resize(...PORTRAIT);
  await game.step(1);
  assert.equal((await game.node("Coins/CoinBurst")).scale.x, 0.5);
  // The board's end leaves the look of the base game.
  await rollOut(game);
  await game.untilTappable("BoardWin/Take", { within: 30 });
  assert.equal((await game.node("Coins/CoinBurst")).scale.x, 1);
});

test("in portrait the controls hide while the board is open, and come back with its end", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await game.step(1);
  assert.equal(await game.visible("PortraitPanel"), true);
  await spin(game, "board bonus");
  await game.untilVisible("BoardBonus", { within: 30 });
  assert.equal(await game.visible("PortraitPanel"), false);
  await rollOut(game);
  await game.untilTappable("BoardWin/Take", { within: 30 });
  assert.equal(await game.visible("PortraitPanel"), false);
  await game.tap("BoardWin/Take");
  await game.untilHidden("BoardWin");
  assert.equal(await game.visible("PortraitPanel"), true);
});

test("the board's tiles picture what the map's words give, on the board's own ground for the screen's shape", async (t) => {
  const game = await open(t);
  // The words as the server may write them: a wheel is also "RED", a boost also "ARROW" or "SPEED", in any case.
  const words = ["START", "coin", "Red_Label", "arrow", "SPEED_BOOST", "WHEEL", "GOLD_COIN", "MYSTERY"];
  const pictured = ["start", "coin", "wheel", "boost", "boost", "wheel", "coin", "plain"];
  await reenter(game, (init) => {
    init.features.treasureHuntActive = true;
    init.features.treasureHunt.mapTiles = [...words, ...words].map((type) => ({ type, value: 1 }));
  });
  await game.untilVisible("BoardBonus", { within: 2 });
  for (let index = 0; index < 2 * words.length; index++)
    assert.equal(
      (await game.node(`Board/Tile${index}/Plate`)).sprite,
      `board-tile/${pictured[index % words.length]}`,
      words[index % words.length],
    );
  const grounds = async () =>
    Promise.all(
      ["LandscapeBackground", "LandScapeEnvironment", "PortraitBackground", "Board/Emblem"].map((name) =>
        game.visible(name),
      ),
    );
  assert.deepEqual(await grounds(), [true, true, false, false]);
  await game.resize(...PORTRAIT);
  await game.step(1);
  assert.deepEqual(await grounds(), [false, false, true, true]);
});

test("a roll without an answer in 15 s ends the board bonus 3 s later, its popup paying what the rolls before won", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus");
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  // A first roll of two onto a tile of 2.5, with two chances left.
  const paid = { dice: 2, previousPosition: 0, currentPosition: 2, finalPosition: 2, tileType: "COIN", wheelPrize: "" };
  Object.assign(paid, { diceThrows: 0, coinWin: 2.5, chancesRemaining: 2, totalBonusWin: 2.5, isOver: false });
  game.server.fault("BONUS", { edit: (answer) => Object.assign(answer.payload, paid, { boostSteps: 0 }), times: 1 });
  await game.tap("BoardBonus/Table/Roll");
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  game.server.fault("BONUS", { silence: true, times: 1 });
  await game.tap("BoardBonus/Table/Roll");
  // The board closes behind its black screen.
  near(await game.timeUntil(() => game.visible("HuntLoadingScreen"), { every: 0.1 }), 18, 0.3);
  const timedOut = game.log.filter(
    ({ text }) => text === "[BonusManager] Timed out waiting for bonusResult from server.",
  );
  assert.equal(timedOut.length, 1);
  await game.untilVisible("BoardWin", { within: 10 });
  await game.step(3);
  assert.deepEqual(await game.texts("BoardWin"), ["BONUS WIN", "2.5", "TAKE"]);
});

test("each roll is logged with its bet, and an answer without a roll ends the board bonus", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus");
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  game.server.fault("BONUS", { edit: (answer) => delete answer.payload, times: 1 });
  await game.tap("BoardBonus/Table/Roll");
  await game.untilVisible("HuntLoadingScreen", { within: 10 });
  const lines = game.log.map(({ text }) => text);
  assert.ok(lines.includes("[SocketIO] Bonus request: betIndex=0"));
  assert.ok(lines.some((text) => text.startsWith('[SocketIO] Bonus result received: {"id":"bonusResult"')));
  assert.ok(lines.includes("[SocketIO] Bonus result failed or was null"));
});

test("an init resumes free spins 0.3 s later without their popup, and the board bonus from its first tile", async (t) => {
  const game = await open(t);
  await reenter(game, (init) => (init.features.freeSpinsRemaining = 5));
  await game.until(() => spins(game).length === 1, { within: 2 });
  assert.equal(spins(game)[0].payload.isFreeSpin, true);
  assert.equal(await game.visible("FreeSpinsPopup"), false);

  const other = await open(t);
  await reenter(other, (init) => {
    init.features.treasureHuntActive = true;
    delete init.features.treasureHunt.initialChances;
    Object.assign(init.features.treasureHunt, { goldenCoinPrizes: [5, 10, 20], purpleCoinPrizes: [50, 100] });
  });
  await other.untilVisible("BoardBonus", { within: 2 });
  assert.equal(await other.text("BoardBonus/Table/Rolls/Chances"), "3");
  const configs = other.log.map(({ text }) => text).filter((text) => text.startsWith("[BonusManager] InitFromConfig"));
  assert.deepEqual(configs, [
    "[BonusManager] InitFromConfig: initialChances=3, mapTiles=16, goldenCoinPrizes=, purpleCoinPrizes=",
    "[BonusManager] InitFromConfig: initialChances=0, mapTiles=16, goldenCoinPrizes=3, purpleCoinPrizes=2",
  ]);

  // The open feature may come as one name, not a list, or as the board's settings that say so.
  for (const change of [
    (features) => (features.activeFeature = "TreasureHunt"),
    (features) => (features.treasureHunt.triggered = true),
  ]) {
    const resumed = await open(t);
    await reenter(resumed, (init) => change(init.features));
    await resumed.untilVisible("BoardBonus", { within: 2 });
  }
});

test("a game left in its free spins or on its board comes back to them in their look and music", async (t) => {
  const music = async (game) => (await game.playing()).map(({ clip }) => clip).filter((clip) => /music/.test(clip));
  const game = await open(t);
  const won = () => game.server.world.ledger.rounds(game.server.account).reduce((sum, { win }) => sum + win, 0);
  await spin(game, "free spins");
  game.server.force("lines");
  game.server.force("lines");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.until(() => spins(game).length >= 3, { within: 60 });
  await game.step(4);
  assert.ok(won() > 0, "the spins before the player leaves win");
  await game.leave();
  await game.enter({ ready: false });
  await game.untilVisible("FreeSpinsCounter", { within: 2 });
  await game.step(1);
  assert.match(await game.text("FreeSpinsCounter"), /^FREE SPINS \d+ \/ \d+$/);
  assert.deepEqual(await music(game), ["free-spins-music"]);
  await game.untilTappable("Congratulations/Card/Collect", { within: 300 });
  // The total, once counted up, is the whole run's, the spins before the player left and the trigger's win included.
  await game.step(3.5);
  near(Number(await game.text("Congratulations/Card/Amount")), won(), 0.0005);
  await game.tap("Congratulations/Card/Collect");
  await game.untilTappable("Spin", { within: 30 });
  assert.equal(await game.visible("FreeSpinsCounter"), false);
  assert.deepEqual(await music(game), ["music"]);
  await game.checkBalance();

  await spin(game, "board bonus");
  await game.untilTappable("BoardBonus/Table/Roll", { within: 60 });
  await game.leave();
  await game.enter({ ready: false });
  await game.untilTappable("BoardBonus/Table/Roll", { within: 10 });
  assert.deepEqual(await music(game), ["bonus-music"]);
});

test("an init starts at the lowest bet, whatever bet index its player record names", async (t) => {
  const game = await open(t);
  await game.tap("BetPlus");
  await reenter(game, (init) => (init.player.currentBetIndex = 3));
  assert.equal(await game.text("Bet"), "TOTAL PAY 1");
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(spins(game).at(-1).payload, { betIndex: 0, isFreeSpin: false });
  assert.equal(await game.shownBalance(), 99);
});

test("an init's balance below 0 shows as 0", async (t) => {
  const game = await open(t);
  await reenter(game, (init) => (init.player.balance = -5));
  assert.equal(await game.shownBalance(), 0);
});

test("an init without features plays on its own settings: maps open the board, and it rolls to its win", async (t) => {
  const game = await open(t);
  await reenter(game, (init) => delete init.features);
  await spin(game, "board bonus");
  await game.untilVisible("BoardBonus", { within: 30 });
  assert.ok((await rollOut(game)) >= 1);
});

test("a result starts the board bonus by any of its words for it", async (t) => {
  for (const change of [
    (payload) => (payload.treasureHunt = { triggered: true }),
    (payload) => (payload.isBonusTriggered = true),
    (payload) => (payload.activeFeature = "treasureHunt"),
  ]) {
    const game = await open(t);
    await spin(game, "board bonus", ({ payload }) => {
      payload.treasureHuntActive = false;
      payload.triggeredFeatures = [];
      change(payload);
    });
    await game.untilVisible("HuntLoadingScreen", { within: 30 });
  }
});

test("a tap on the congratulations' amount collects it, as Collect does", async (t) => {
  const game = await open(t);
  await reenter(game, (init) => (init.features.freeSpinsRemaining = 1));
  await game.untilVisible("Congratulations", { within: 30 });
  await game.step(0.5);
  await game.tap("Congratulations/Card/Amount");
  await game.frames(1);
  assert.equal((await game.node("Congratulations/Card/Mascot")).animation, "End");
  await game.untilHidden("Congratulations", { within: 2 });
});

test("an init during the free spins' transition or the taxi's crossing leaves nothing covering the screen", async (t) => {
  const handOff = async (game) => {
    // A new hand-off links anew, and its init reaches the game that runs; this one says that no free spins are open.
    const { server } = game;
    server.fault("game:init", { edit: (init) => (init.features.freeSpinsRemaining = 0), times: 1 });
    const token = { cookie: await server.launchToken("SL_ZOWI"), socketURL: server.url, nameSpace: "playground" };
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(token));
    // Sooner than either black screen would lift by itself.
    await game.step(0.35);
  };
  const game = await open(t);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilVisible("CatTransitionBlackScreen");
  await handOff(game);
  assert.equal(await game.visible("CatTransitionBlackScreen"), false);
  assert.equal(await game.visible("FreeSpinsPopup"), false);
  await game.untilTappable("Spin", { within: 3 });

  // One free spin, then the congratulations and the taxi.
  await spin(game, "free spins", ({ payload }) => (payload.scatter = { freeGamesTriggered: true, spinsAwarded: 1 }));
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.freeSpinsRemaining = 0), times: 1 });
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilTappable("Congratulations/Card/Collect", { within: 30 });
  await game.tap("Congratulations/Card/Collect");
  await game.untilVisible("CatCarTransitionBlackScreen/CatCar");
  await handOff(game);
  assert.equal(await game.visible("CatCarTransitionBlackScreen"), false);
  await game.untilTappable("Spin", { within: 3 });
});

test("a result is known by its quoted id in any letter case", async (t) => {
  const game = await open(t);
  await spin(game, "lines", (answer) => (answer.id = "resultDATA"));
  await game.rest();
  await game.checkBalance();
});

test("an init during a spin drops the round and starts afresh from the message alone", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.until(() => spins(game).length === 1);
  const { server } = game;
  const handOff = { cookie: await server.launchToken("SL_ZOWI"), socketURL: server.url, nameSpace: "playground" };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.untilTappable("Spin", { within: 3 });
  await game.rest();
  await game.checkBalance();
  await spin(game, "loss");
  await game.rest();
  assert.equal(spins(game).length, 2);
});

test("a sync that takes the stake during a spin is the base of a result without a balance", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  game.server.force("no balance");
  await game.tap("Spin");
  await game.until(() => spins(game).length === 1);
  // The server has taken the stake of 1 and says so before its answer, which lacks the balance.
  game.server.push("balance:sync", { balance: 99 });
  await game.rest();
  await game.checkBalance();
});

test("free spins won beside the board bonus start after the next spin's wins", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus with free spins");
  await rollOut(game);
  await game.untilTappable("BoardWin/Take", { within: 30 });
  await game.tap("BoardWin/Take");
  await game.untilHidden("BoardWin");
  assert.equal(await game.visible("FreeSpinsPopup"), false);
  await game.untilTappable("Spin", { within: 5 });
  await spin(game, "loss");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  assert.equal(await game.text("FreeSpinsPopup/Card/Count"), "7");
  assert.deepEqual(
    spins(game).map(({ payload }) => payload.isFreeSpin),
    [false, false],
  );
});

test("a map on the first two reels holds the third back, and two golden cats every later reel", async (t) => {
  const game = await open(t, 1000);
  const stops = () => [...new Set(game.sounds.filter(({ clip }) => clip === "reel-stop").map(({ time }) => time))];
  const gaps = () =>
    stops()
      .slice(1)
      .map((time, index) => time - stops()[index]);
  for (const [rows, held] of [
    // One map: the third reel alone; without a second by then, the fourth lands as usual.
    [
      [
        ["3", "2", "4", "5", "6"],
        ["7", "8", "9", "10", "3"],
        ["4", "5", "6", "7", "8"],
      ],
      [false, true, false, false],
    ],
    // Two maps by the third reel hold the fourth as well.
    [
      [
        ["3", "2", "2", "5", "6"],
        ["7", "8", "9", "10", "3"],
        ["4", "5", "6", "7", "8"],
      ],
      [false, true, true, false],
    ],
    // Two golden cats on the first two: every later reel.
    [
      [
        ["1", "1", "4", "5", "6"],
        ["7", "8", "9", "10", "3"],
        ["4", "5", "6", "7", "8"],
      ],
      [false, true, true, true],
    ],
  ]) {
    game.sounds.length = 0;
    await spin(game, "loss", ({ payload }) => (payload.matrix = rows));
    await game.until(async () => stops().length === 5, { within: 30, every: 0 });
    gaps().forEach((gap, index) => near(gap, held[index] ? 0.6 + 2.5 : 0.6, 0.08));
    await game.rest();
  }
});

test("in autoplay a big win's popup is all its presentation, and a smaller win's cells play for 1.5 s", async (t) => {
  const game = await open(t, 1000);
  game.server.force("lines");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = 30), times: 1 });
  await startAutoPlay(game, 10);
  await game.untilVisible("WinTypePopup", { within: 30 });
  await game.untilHidden("WinTypePopup", { within: 10 });
  // The next spin comes without a cell having played.
  game.server.force("lines");
  await game.until(
    async () => {
      assert.equal(await game.visible("WinBox"), false);
      return spins(game).length === 2;
    },
    { within: 10, every: 0 },
  );
  await game.untilVisible("WinBox", { within: 15 });
  near(await game.timeUntil(async () => !(await game.visible("WinBox")), { every: 0 }), 1.5, 0.1);
  await game.rest();
  await game.checkBalance();
});

test("a big win of any size is a big win, its thousands grouped; a win under 20 stakes opens nothing", async (t) => {
  const game = await open(t, 10000);
  await spin(game, "lines", ({ payload }) => (payload.winAmount = 1234.5));
  await game.untilVisible("WinTypePopup", { within: 10 });
  assert.equal(await game.visible("WinTypePopup/big-win"), true);
  const amount = await game.node("WinTypePopup/Plate/Amount");
  assert.equal(amount.text, "1,234.5");
  // In the pictures of the game's digits: 0 to 9 by their own place, then "." and ",".
  assert.equal(amount.markup, [1, 11, 2, 3, 4, 10, 5].map((index) => `<sprite=${index}>`).join(""));
  // The amount pops in, then breathes between 0.95 and 1.05 of its size while the title breathes the other way.
  await game.step(0.8);
  const scales = async () => [
    (await game.node("WinTypePopup/big-win")).scale.x,
    (await game.node("WinTypePopup/Plate")).scale.y,
  ];
  const [title, plate] = await scales();
  await game.step(0.6);
  const [titleLater, plateLater] = await scales();
  for (const scale of [title, plate, titleLater, plateLater]) assert.ok(scale >= 0.94 && scale <= 1.06, `${scale}`);
  assert.ok(
    Math.sign(titleLater - title) === -Math.sign(plateLater - plate) && titleLater !== title,
    `${[title, titleLater, plate, plateLater]}`,
  );
  // A tap on its skip button ends the wait at once: the cat bows out and the popup fades.
  await game.tap("WinTypePopup/Skip");
  await game.frames(2);
  assert.equal(await game.visible("WinTypePopup/Skip"), false);
  assert.equal((await game.node("WinTypePopup/Mascot")).animation, "End");
  await game.untilHidden("WinTypePopup", { within: 1 });
  await game.rest();
  await spin(game, "lines", ({ payload }) => (payload.winAmount = 19.5));
  const shows = () => game.visible("WinTypePopup");
  await game.until(async () => (await shows()) || (await game.member("UIManager", "IsAtRest")), {
    within: 20,
    every: 0,
  });
  assert.equal(await shows(), false);
  assert.equal(await game.text("Win"), "19.5");
});

test("a line without a cell on the third reel carries its amount on its own last cell; amounts there have up to three decimals and no grouping", async (t) => {
  const game = await open(t, 100000);
  await spin(game, "lines", ({ payload }) => {
    payload.lineWins = [
      { lineIndex: 0, symbolId: 3, matchCount: 3, winInCash: 1234.5678, matchedPositions: ["0,0", "0,1", "0,2"] },
      { lineIndex: 1, symbolId: 3, matchCount: 2, winInCash: 3, matchedPositions: ["1,0", "1,1"] },
    ];
    payload.winAmount = payload.totalWin = 1237.5678;
  });
  assert.deepEqual(await cellsShowing(game, [2], "1234.568"), [2]);
  // The second line's cells stand on the first two reels of the middle row: its amount on the second.
  assert.deepEqual(await cellsShowing(game, [6, 7], "3"), [6]);
});

test("the board's total and its win round a half away from zero, as the amount is written", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus");
  const coin = { previousPosition: 0, currentPosition: 2, finalPosition: 2, dice: 2, tileType: "COIN" };
  await rollWith(game, { ...coin, coinWin: 1.0005, totalBonusWin: 1.0005 });
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  assert.equal(await game.text("BoardBonus/Table/Total/Amount"), "1.001");
  game.server.fault("BONUS", {
    edit: ({ payload }) => Object.assign(payload, { coinWin: 0, totalBonusWin: 1.0005 }),
    times: 20,
  });
  await rollOut(game);
  await game.untilTappable("BoardWin/Take", { within: 3 });
  await game.tap("BoardWin/Take");
  assert.equal(await game.text("BoardWin/Card/Amount"), "1.001");
});

test("the win is heard with its lines, unless the big-win popup has sounded for it or golden cats have won free spins", async (t) => {
  const game = await open(t, 1000);
  const oneLine = ({ payload }) => {
    payload.lineWins = [
      { lineIndex: 0, symbolId: 3, matchCount: 3, winInCash: 2, matchedPositions: ["0,0", "0,1", "0,2"] },
    ];
    payload.winAmount = payload.totalWin = 2;
  };
  const heard = () => game.sounds.filter(({ clip }) => clip === "win" || clip === "big-win").map(({ clip }) => clip);

  game.sounds.length = 0;
  await spin(game, "lines", ({ payload }) => (payload.winAmount = 30));
  await game.untilVisible("WinTypePopup", { within: 10 });
  await game.untilHidden("WinTypePopup", { within: 10 });
  await game.untilVisible("WinBox", { within: 5 });
  await game.step(2);
  assert.deepEqual(heard(), ["big-win"]);
  await game.rest();

  // The board bonus that follows a line's win waits for its sound.
  game.sounds.length = 0;
  await spin(game, "board bonus", oneLine);
  await game.untilVisible("HuntLoadingScreen", { within: 30 });
  assert.deepEqual(heard(), ["win"]);
  await rollOut(game);
  await game.untilTappable("BoardWin/Take", { within: 3 });
  await game.tap("BoardWin/Take");
  await game.rest();

  game.sounds.length = 0;
  await spin(game, "free spins", oneLine);
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  assert.deepEqual(heard(), []);
});

test("a win is told a second after the reels have landed: its lines' sound, the sound of a win without lines and the big-win popup alike", async (t) => {
  const game = await open(t, 1000);
  const lastThud = () => game.sounds.filter(({ clip }) => clip === "reel-stop").at(-1).time;
  const landed = () => game.until(async () => game.sounds.filter(({ clip }) => clip === "reel-stop").length >= 5);
  const heardAfterLanding = async (change) => {
    await game.rest();
    game.sounds.length = 0;
    await spin(game, "lines", change);
    await game.until(async () => game.sounds.some(({ clip }) => clip === "win"), { within: 20, every: 0 });
    return game.sounds.find(({ clip }) => clip === "win").time - lastThud();
  };
  // The last reel lands over 0.665 s after its thud.
  const lines = await heardAfterLanding();
  near(lines, 0.665 + 1, 0.05);
  near(await heardAfterLanding(({ payload }) => Object.assign(payload, { lineWins: [], winAmount: 0.5 })), lines, 0.05);
  await game.rest();
  game.sounds.length = 0;
  await spin(game, "lines", ({ payload }) => (payload.winAmount = 30));
  await landed();
  await game.untilVisible("WinTypePopup", { within: 10, every: 0 });
  near(game.time - lastThud(), lines, 0.05);
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.1 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.1);
});

test("the cats and the yarn stand at the backdrops' edges only in windows wide enough to show them whole", async (t) => {
  const game = await open(t);
  await checkEdgeScenery(game);
  await spin(game, "free spins 4");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilVisible("FreeBackdrop", { within: 10 });
  await checkEdgeScenery(game, { selector: "FreeBackdrop", full: "backdrop-free", bare: "bare-backdrop-free" });
});

test("the cat, over the rooftops and in the free spins, stands clear of the reels' frame and above the bar in every window that shows it", async (t) => {
  const [{ size, spots }] = roofPlaces;
  const cat = { cat: { size, ...spots[0] } };
  const windows = [[1280, 720], [1600, 900], [1920, 1080], LANDSCAPE, [2400, 1080]];
  const clear = { clearOf: ["Board/Frame", "Bar/Rim"], gap: 4 };
  const game = await open(t);
  await checkEdgeSpotsClear(game, cat, windows, clear);
  await spin(game, "free spins 4");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilVisible("FreeBackdrop", { within: 10 });
  await checkEdgeSpotsClear(game, cat, windows, { ...clear, selector: "FreeBackdrop", full: "backdrop-free" });
});

test("the yarn, over the rooftops and in the free spins, keeps 20 px from the window's edges, clear of the reels' frame, the spin button and the bar, in every window that shows it", async (t) => {
  const [, { size, spots }] = roofPlaces;
  const windows = [[1280, 720], LANDSCAPE, [1600, 900], [1920, 1080], ODD_WINDOWS["wide phone"]];
  const game = await open(t);
  const faults = async (selector, full) => {
    const found = [];
    for await (const { width, height, backdrop, shows, landscape } of edgeViews(game, windows, { selector, full })) {
      assert.ok(shows, `${width}x${height}: ${backdrop.sprite}`);
      const box = landscape({ size, ...spots[0] });
      if (!inside(box, { x: 0, y: 0, width, height }, 20)) found.push(`${width}x${height}: near the window's edge`);
      for (const piece of ["Board/Frame", "Spin", "Bar/Rim"])
        if (!apart(box, (await game.node(piece)).box, 4)) found.push(`${width}x${height}: on ${piece}`);
    }
    await game.resize(...LANDSCAPE);
    await game.step(1.6);
    return found;
  };
  assert.deepEqual(await faults("Background", "backdrop"), []);
  await spin(game, "free spins 4");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilVisible("FreeBackdrop", { within: 10 });
  assert.deepEqual(await faults("FreeBackdrop", "backdrop-free"), []);
});

test("the moon over the rooftops stands whole in every window at least as wide as tall, clear of the title and the jackpots", async (t) => {
  const game = await open(t);
  const faults = [];
  const windows = [LANDSCAPE, ...Object.values(ODD_WINDOWS)].filter(([w, h]) => w >= h);
  for await (const { width, height, backdrop, landscape } of edgeViews(game, windows)) {
    const box = landscape(backdrop.sprite === "bare-backdrop" ? bareMoon : moon);
    if (!inside(box, { x: 0, y: 0, width, height })) faults.push(`${width}x${height}: cut at the window's edge`);
    for (const piece of ["Logo", ...["grand", "major", "minor", "mini"].map((tier) => `Jackpots/${tier}`)])
      if (!apart(box, (await game.node(piece)).box)) faults.push(`${width}x${height}: under ${piece}`);
  }
  assert.deepEqual(faults, []);
});

test("the big-win popup's glow ends inside the window in every shape of window", async (t) => {
  const game = await open(t);
  await spin(game, "lines", ({ payload }) => (payload.winAmount = 30.5));
  await game.until(() => game.visible("WinTypePopup/Glow"), { within: 10, every: 0 });
  await checkGlowWithinWindow(game, "WinTypePopup/Glow");
});

test("a board bonus that a spin opens starts where the spin's treasure hunt stands: tile, chances and total", async (t) => {
  const at = async (game, selector) => Object.values((await game.node(selector)).position);
  const cases = [
    // The cat on tile 5 with 7 rolls and 1.5 won; a tile past the board starts at the first.
    { hunt: { markerPosition: 5, chancesRemaining: 7, totalBonusWin: 1.5 }, tile: 5, chances: "7", total: "1.5" },
    { hunt: { markerPosition: 99, chancesRemaining: 0, totalBonusWin: 0 }, tile: 0, chances: "3", total: "0" },
  ];
  for (const { hunt, tile, chances, total } of cases) {
    const game = await open(t);
    await spin(game, "board bonus", ({ payload }) => (payload.treasureHunt = { triggered: true, ...hunt }));
    await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
    assert.equal(await game.text("BoardBonus/Table/Rolls/Chances"), chances);
    assert.equal(await game.text("BoardBonus/Table/Total/Amount"), total);
    const [x, y] = await at(game, "Board/Marker");
    const [tx, ty] = await at(game, `Board/Tile${tile}`);
    assert.ok(Math.hypot(x - tx, y - ty) < 1, `the cat at ${x},${y}, tile ${tile} at ${tx},${ty}`);
  }
  // One that is already over shows the board without a roll, and ends with what it has won.
  const over = await open(t);
  await spin(over, "board bonus", ({ payload }) => {
    payload.treasureHunt = { triggered: true, isOver: true, chancesRemaining: 2, totalBonusWin: 4 };
  });
  await over.untilVisible("BoardBonus", { within: 30 });
  assert.equal(await over.text("BoardBonus/Table/Rolls/Chances"), "0");
  await over.untilVisible("BoardWin", { within: 15 });
  assert.equal(rolls(over).length, 0);
  await over.untilTappable("BoardWin/Take", { within: 5 });
  await over.tap("BoardWin/Take");
  assert.equal(Number(await over.text("BoardWin/Card/Amount")), 4);
});

test("a roll's answer that nests it under treasureHunt is read through it", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 9 }]);
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  let sent;
  game.server.fault("BONUS", {
    edit: (answer) => {
      sent = { ...answer.payload, isOver: false, chancesRemaining: 6, coinWin: 0, totalBonusWin: 0 };
      answer.payload = { treasureHunt: sent };
    },
    times: 1,
  });
  await game.tap("BoardBonus/Table/Roll");
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  assert.equal(await game.text("BoardBonus/Table/Rolls/Chances"), "6");
  assert.equal(await game.visible("BoardWin"), false);
});

test("in an upright window the free spins stand on their upright backdrop, their counter clear of the line count, the ping and the screen switch", async (t) => {
  const game = await open(t, 1000);
  await game.resize(...PORTRAIT);
  await spin(game, "free spins 4");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilVisible("FreeSpinsCounter", { within: 10 });
  await counterClearOfTheTop(game, "FreeSpinsCounter");
  await freeBackdropUpright(game);
});

test("in every upright window the cat and the yarn stand whole and under nothing, over the rooftops and in the free spins", async (t) => {
  const game = await open(t, 1000);
  await uprightPiecesClear(game, roofPlaces, ["cat", "yarn"]);
  await spin(game, "free spins 4");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilVisible("FreeSpinsCounter", { within: 10 });
  await uprightPiecesClear(game, roofPlaces, ["golden cat", "yarn"], { selector: "FreeBackdrop" });
});

test("a roll's answer with a balance below zero leaves the balance at the last good one, and the take shows that", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus");
  await game.untilVisible("BoardBonus", { within: 30 });
  let good;
  let rolls = 0;
  game.server.fault("BONUS", {
    edit: (answer) => {
      // The first roll's answer is sound; every later one says -5.
      if (rolls++ === 0) good = answer.player.balance;
      else answer.player.balance = -5;
    },
  });
  await rollOut(game);
  assert.ok(rolls > 1, "the board took one roll");
  await game.untilTappable("BoardWin/Take", { within: 3 });
  await game.tap("BoardWin/Take");
  await game.untilTappable("Spin", { within: 10 });
  assert.equal(await game.text("Balance"), `BALANCE : ${good}`);
});

describe("the link and the balance's pushes", () => {
  test("the ping readout tells a pong's round trip in whole milliseconds, and -- ms once the link is lost", async (t) => {
    const game = await open(t);
    game.server.fault("game:ping", { delay: 250 });
    await game.step(4.5);
    const shown = await game.text("Latency/Ping");
    const [, ms] = /^(\d+) ms$/.exec(shown) ?? [];
    assert.ok(ms && Number(ms) >= 250 && Number(ms) <= 290, shown);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 10 });
    assert.equal(await game.text("Latency/Ping"), "-- ms");
  });

  test("a pushed balance below zero is passed over with its value in the warning, the balance as it stood", async (t) => {
    const game = await open(t);
    const from = game.log.length;
    game.server.push("balance:sync", { userId: game.server.account.id, gameId: "SL_ZOWI", balance: -5 });
    await game.frames(2);
    const said = game.log.slice(from).map(({ level, text }) => `${level} ${text}`);
    assert.ok(said.includes("warning [GameManager] Ignoring invalid balance sync value: -5"), said.join("\n"));
    assert.equal(await game.text("Balance"), "BALANCE : 100");
  });

  test("the controls all sound the button's click, but for a bet step onto the highest bet, which sounds the max bet", async (t) => {
    const game = await open(t, 1000);
    const heard = async (act) => {
      const from = game.sounds.length;
      await act();
      await game.step(0.1);
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    // Five bets: three steps up land on ordinary bets, the fourth on the highest, and one more wraps to the first.
    for (const step of [1, 2, 3]) assert.deepEqual(await heard(() => game.tap("BetPlus")), ["click"], `step ${step}`);
    assert.deepEqual(await heard(() => game.tap("BetPlus")), ["max-bet"]);
    assert.deepEqual(await heard(() => game.tap("BetPlus")), ["click"]);
    assert.deepEqual(await heard(() => game.tap("BetMinus")), ["max-bet"]);
    await game.tap("BetPlus");
    assert.deepEqual((await heard(() => game.tap("Spin"))).slice(0, 1), ["click"]);
    await game.rest();
  });

  test("the symbol card: a second tap closes it, another symbol's restarts its 1.5 s, and a bet step refills it", async (t) => {
    const game = await open(t);
    await spin(game, "loss", ({ payload }) => {
      payload.matrix = [
        ["7", "8", "5", "6", "9"],
        ["7", "8", "9", "10", "2"],
        ["7", "8", "9", "10", "8"],
      ];
    });
    await game.rest();
    const card = async () =>
      (await game.visible("SymbolInfoCard")) ? (await game.text("SymbolInfoCard")).replace(/\s+/g, " ").trim() : null;
    await game.tap("Reel2/Row0");
    const atFirstBet = await card();
    assert.match(atFirstBet, /^X5 \d+\.\d\d X4/);
    await game.tap("Reel2/Row0");
    assert.equal(await card(), null, "a second tap closes it");
    await game.tap("Reel2/Row0");
    await game.step(1);
    await game.tap("Reel3/Row0");
    await game.step(1);
    assert.notEqual(await card(), null, "the other symbol's card keeps its own 1.5 s");
    await game.step(0.6);
    assert.equal(await card(), null, "closed 1.5 s after the last tap");
    await game.tap("Reel2/Row0");
    await game.step(1);
    await game.tap("BetPlus");
    const atSecondBet = await card();
    assert.notEqual(atSecondBet, atFirstBet);
    assert.match(atSecondBet, /^X5 \d+\.\d\d X4/);
    await game.step(1);
    assert.notEqual(await card(), null, "a bet step starts its 1.5 s over");
  });

  test("a tap on a symbol clicks as it opens its card and as it closes it", async (t) => {
    const game = await open(t);
    await spin(game, "loss");
    await game.rest();
    const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
    const before = clicks();
    await game.tap("Reel2/Row1");
    assert.equal(await game.visible("SymbolInfoCard"), true);
    await game.tap("Reel2/Row1");
    assert.equal(await game.visible("SymbolInfoCard"), false);
    await game.frames(1);
    assert.equal(clicks(), before + 2);
  });

  test("a sign-in elsewhere is logged and warned of in the game's words, whose button leaves; the link stays open", async (t) => {
    const game = await open(t);
    const from = game.log.length;
    game.server.push("AnotherDevice", "elsewhere");
    await game.untilVisible("ErrorPopup", { within: 2 });
    assert.ok(game.log.slice(from).some(({ text }) => text === "[SocketIO] Another device login"));
    assert.equal(
      await game.text("ErrorPopup"),
      "Warning Your account has been logged in from another device. This session will be closed. Exit Game",
    );
    await game.step(6);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
  });

  test("an unreadable init is logged and ends in the failed start's popup; a session expired in lower case is only a server error", async (t) => {
    const game = await open(t);
    await game.leave();
    game.server.fault("game:init", { malformed: true, times: 1 });
    await game.enter({ ready: false });
    await game.untilVisible("ErrorPopup", { within: 5 });
    // The failure flag brings the start's watchdog on at once, over the server error.
    assert.equal(await game.text("ErrorPopup"), "Connection Error Game failed to initialize. Exit Game");
    assert.ok(
      game.log.some(({ level, text }) => level === "error" && text.startsWith("[SocketIO] Init parse failed: ")),
    );
    game.takeFaults();

    const other = await open(t);
    other.server.socketError("session expired");
    await other.untilVisible("ErrorPopup", { within: 2 });
    assert.equal(await other.visible("DisconnectPopup"), false);
    other.takeFaults();
  });
});

test("details: three golden cats without a server count give 7 free spins, and the stop never shows through them", async (t) => {
  const game = await open(t);
  await spin(game, "free spins", ({ payload }) => {
    delete payload.scatter;
    delete payload.freeSpinsRemaining;
  });
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  assert.equal(await game.text("FreeSpinsPopup/Card/Count"), "7");
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilHidden("CatTransitionBlackScreen", { within: 10 });
  const seen = [];
  while (spins(game).length < 4) {
    if (await game.visible("Stop")) seen.push(game.time);
    await game.step(0.1);
  }
  assert.deepEqual(seen, [], "the stop shows in the free spins");
  assert.equal(await game.tappable("Spin"), false);
});

test("details: a wild that lands in the base game leaves no copy over its cell", async (t) => {
  const game = await open(t);
  await spin(game, "loss", ({ payload }) => (payload.matrix[0][0] = "0"));
  let copied = false;
  await game.until(async () => {
    copied ||= await game.visible("StickyWild0");
    return game.tappable("Spin");
  });
  await game.step(1);
  assert.equal(copied || (await game.visible("StickyWild0")), false);
});

test("details: a result with a balance below zero takes its win on the balance the stake left; a square window stands upright, a desktop's tall one turns", async (t) => {
  const game = await open(t);
  await spin(game, "lines", (answer) => (answer.player.balance = -1));
  await game.rest();
  await game.checkBalance();
  game.takeFaults();
  await game.resize(1000, 1000);
  await game.step(0.6);
  assert.deepEqual([await game.visible("PortraitPanel"), (await game.node("OC/Stage")).rotation], [true, 0]);
  await game.member("OrientationChange", "DeviceCheck", "desktop");
  await game.resize(...PORTRAIT);
  await game.step(0.6);
  assert.deepEqual([await game.visible("PortraitPanel"), (await game.node("OC/Stage")).rotation], [false, -90]);
});

test("details: a board bonus that the server opens with no chances gives three, and a die of 0 throws a one", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 0 }]);
  await game.untilVisible("BoardBonus/Table/Rolls/Chances", { within: 30 });
  assert.equal(await game.text("BoardBonus/Table/Rolls/Chances"), "3");
  game.takeFaults();

  const next = await open(t);
  await spin(next, ["board bonus", { chances: 9 }]);
  // A four first, so that the one is thrown, not left standing.
  for (const [dice, finalPosition, chancesRemaining] of [
    [4, 4, 8],
    [0, 5, 7],
  ]) {
    const shown = String(Math.max(dice, 1));
    await rollWith(next, {
      dice,
      previousPosition: finalPosition - Math.max(dice, 1),
      currentPosition: finalPosition,
      finalPosition,
      tileType: "EMPTY",
      chancesRemaining,
    });
    await next.until(async () => (await next.node("Dice")).animation === shown, { within: 5, every: 0 });
  }
});

test("details: the bonus symbol is 2 when the init's treasure hunt names none, names 0 or is missing", async (t) => {
  for (const edit of [
    (init) => delete init.features.treasureHunt.bonusSymbolId,
    (init) => (init.features.treasureHunt.bonusSymbolId = 0),
    (init) => delete init.features.treasureHunt,
  ]) {
    const game = await launch(t, "SL_ZOWI", {
      before: (server) => {
        server.balance = 100;
        server.fault("game:init", { edit, times: 1 });
      },
    });
    const from = game.log.length;
    await spin(game, "loss", ({ payload }) => {
      // Two maps, and three fish that no bonus count takes.
      payload.matrix = payload.matrix.map((row) => row.map(() => "5"));
      payload.matrix[0][0] = payload.matrix[1][1] = "2";
      payload.matrix[0][2] = payload.matrix[1][3] = payload.matrix[2][4] = "4";
    });
    await game.frames(2);
    const said = game.log.slice(from).map(({ text }) => text);
    assert.ok(said.includes("Checking bonus symbols in resultMatrix- Count = 2, Required = 3"), said.join("\n"));
    await game.rest();
  }
});

test("details: an init without treasure hunt settings keeps the board out of free spins", async (t) => {
  const game = await launch(t, "SL_ZOWI", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => delete init.features.treasureHunt, times: 1 });
    },
  });
  await spin(game, "free spins 4");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  const from = game.log.length;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.treasureHuntActive = true;
      payload.triggeredFeatures = ["treasureHunt"];
    },
    times: 1,
  });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.until(() => spins(game).length === 3, { within: 30 });
  const said = game.log.slice(from).map(({ text }) => text);
  assert.ok(!said.some((text) => text.startsWith("[TreasureHunt] Feature Triggered!")), said.join("\n"));
  assert.equal(await game.visible("BoardBonus"), false);
});

test("autoplay ends as free spins start: they play without its stop, and the base game stands still after them", async (t) => {
  const game = await open(t);
  game.server.force("free spins 4");
  await startAutoPlay(game, 10);
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilHidden("CatTransitionBlackScreen", { within: 10 });
  const before = spins(game).length;
  await game.until(() => spins(game).length > before, { within: 10 });
  await game.step(0.5);
  assert.equal(await game.visible("AutoStop"), false);
  await game.untilVisible("Congratulations", { within: 200 });
  await game.tap("Congratulations/Card/Collect");
  await game.rest({ within: 30 });
  const played = spins(game).length;
  await game.step(3);
  assert.equal(spins(game).length, played);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: the first music rises to half over 1 s, and each reel's stop is heard from 0.2 s into its sound at full", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  near(await music(), 0, 0.05);
  await game.step(0.5);
  const half = await music();
  assert.ok(half > 0.1 && half < 0.45, `the music at ${half} halfway`);
  await game.step(0.55);
  near(await music(), 0.5, 0.01);

  game.server.force("loss");
  await game.tap("Spin");
  const stop = await game.until(async () => (await game.playing()).find(({ clip }) => clip === "reel-stop"), {
    within: 10,
    every: 0,
  });
  near(stop.at, 0.2, 0.02);
  near(stop.volume, 1, 0.01);
});

test("details: five golden cats without a server count give 11 free spins", async (t) => {
  const game = await open(t);
  await spin(game, "free spins 4", (answer) => {
    delete answer.payload.scatter;
    delete answer.payload.freeSpinsRemaining;
    // A fifth cat on a reel that shows none.
    const { matrix } = answer.payload;
    const reel = [0, 1, 2, 3, 4].find((col) => matrix.every((row) => row[col] !== "1"));
    matrix[1][reel] = "1";
  });
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  assert.equal(await game.text("FreeSpinsPopup/Card/Count"), "11");
});

test("details: a board bonus that the server opens is logged with the maps counted against the three it needs", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus");
  await game.untilVisible("HuntLoadingScreen", { within: 30 });
  const lines = game.log.map(({ text }) => text);
  const counted = lines.find((text) => text.startsWith("Checking bonus symbols"));
  assert.match(counted, /^Checking bonus symbols in resultMatrix- Count = (\d+), Required = 3$/);
  const count = counted.match(/Count = (\d+)/)[1];
  assert.ok(lines.includes(`[TreasureHunt] Feature Triggered! (Bonus symbols: ${count}, Server triggered: True)`));
  assert.ok(lines.includes("Starting Treasure Hunt feature"));
});

test("details: the board's win of 1250 counts in whole numbers, one of 12.5 in tenths and one of 0.125 in thousandths", async (t) => {
  for (const [win, counting, end] of [
    [1250, /^\d+$/, "1250"],
    [12.5, /^\d+\.\d$/, "12.5"],
    [0.125, /^0\.\d{3}$/, "0.125"],
  ]) {
    const game = await open(t);
    game.server.fault("BONUS", {
      edit: ({ payload }) => {
        payload.totalBonusWin = win;
      },
      times: 20,
    });
    await spin(game, "board bonus");
    await game.untilVisible("BoardBonus", { within: 30 });
    await rollOut(game);
    await game.until(() => game.visible("BoardWin/Card/Amount"), { within: 2, every: 0 });
    await game.step(0.5);
    assert.match(await game.text("BoardWin/Card/Amount"), counting);
    await game.step(1.1);
    assert.equal(await game.text("BoardWin/Card/Amount"), end);
    await game.untilTappable("BoardWin/Take", { within: 2 });
    await game.tap("BoardWin/Take");
    await game.rest();
  }
});

/** Free spins of losses from the next spin, started, whose last answer makes their total `total`. */
async function playFreeSpinsTo(game, total) {
  await spin(game, "free spins");
  for (let round = 0; round < 7; round++) game.server.force("loss");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  game.server.fault("SPIN", {
    edit: ({ payload }) => payload.freeSpinsRemaining === 0 && (payload.grandTotalWin = total),
  });
  await game.untilVisible("Congratulations", { within: 300, every: 0 });
}

test("details: two quick presses of the free spins' start are heard once; the paws' dark lifts in 0.5 s", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  const mark = game.sounds.length;
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.frames(2);
  const heard = game.sounds.slice(mark).map(({ clip }) => clip);
  assert.deepEqual(
    [heard.filter((clip) => clip === "click").length, heard.filter((clip) => clip === "bonus").length],
    [1, 1],
    `${heard}`,
  );
  await game.until(() => game.visible("FreeBackdrop"), { within: 5, every: 0 });
  const lifting = game.time;
  await game.until(async () => !(await game.visible("CatTransitionBlackScreen")), { within: 2, every: 0 });
  near(game.time - lifting, 0.5, 0.05);
});

test("details: a free spins' total of 50 counts in whole numbers, one of 3 in tenths and one of 0 in thousandths; the balance is written as the total goes, before the taxi, and the bet stays locked under it", async (t) => {
  for (const [total, first, halfway, whole] of [
    [50, "0", "25", "50"],
    [0, "0.000", "0.000", "0.000"],
    // Under 30 in tenths: one decimal more.
    [3, "0.0", "1.5", "3.0"],
  ]) {
    const game = await open(t);
    await playFreeSpinsTo(game, total);
    const amount = () => game.text("Congratulations/Card/Amount");
    assert.equal(await amount(), first, `${total} at first: ${await amount()}`);
    await game.step(1.5);
    assert.equal(await amount(), halfway, "halfway through its 3 s");
    await game.step(2);
    assert.equal(await amount(), whole);
    assert.deepEqual([await game.tappable("BetPlus"), await game.tappable("BetMinus")], [false, false]);
    await game.tap("Congratulations/Card/Collect");
    await game.untilVisible("CatCarTransitionBlackScreen/CatCar", { within: 3 });
    assert.equal(await game.shownBalance(), game.server.balance, `${total}: the balance before the taxi`);
    await game.rest();
  }
});

test("details: the big win's title pops to 1.2 in 0.18 s and settles at 0.95 in 0.12 s; its amount follows 0.04 s later and settles at 1.05", async (t) => {
  const game = await open(t, 10000);
  await spin(game, "lines", ({ payload }) => (payload.winAmount = 1234.5));
  await game.until(() => game.visible("WinTypePopup"), { within: 10, every: 0 });
  const opened = game.time;
  const at = async (seconds) => {
    await game.step(opened + seconds - game.time);
    return [(await game.node("WinTypePopup/big-win")).scale.x, (await game.node("WinTypePopup/Plate")).scale.x];
  };
  const [titleAtPeak] = await at(0.18);
  near(titleAtPeak, 1.2, 0.03);
  const [, plateAtPeak] = await at(0.22);
  near(plateAtPeak, 1.2, 0.03);
  const [titleSettled] = await at(0.3);
  near(titleSettled, 0.95, 0.02);
  const [, plateSettled] = await at(0.34);
  near(plateSettled, 1.05, 0.02);
  await game.tap("WinTypePopup/Skip");
  await game.rest();
});

test("details: the cat takes a tile every 0.44 s, its squash, its spring back and a pause, each step heard", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 9 }]);
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  const at = async (selector) => Object.values((await game.node(selector)).position);
  const tiles = [];
  for (let index = 0; index <= 4; index++) tiles.push(await at(`Board/Tile${index}`));
  const on = ([x, y]) => tiles.findIndex(([tx, ty]) => Math.hypot(tx - x, ty - y) < 1);
  const mark = game.sounds.length;
  await rollWith(game, { dice: 4, previousPosition: 0, currentPosition: 4, finalPosition: 4, tileType: "COIN" });
  const arrivals = [];
  let stood = 0;
  await game.until(
    async () => {
      const index = on(await at("Board/Marker"));
      if (index > stood) {
        stood = index;
        arrivals.push(game.time);
      }
      return index === 4;
    },
    { within: 10, every: 0 },
  );
  const gaps = arrivals.slice(1).map((time, index) => time - arrivals[index]);
  assert.equal(gaps.length, 3);
  for (const gap of gaps) near(gap, 0.34 + 0.1, 0.03);
  assert.equal(game.sounds.slice(mark).filter(({ clip }) => clip === "tick").length, 4);
});

test("details: free spins count no maps where the board stays out of them, and golden cats that the server says won nothing give none", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  const from = game.log.length;
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.until(() => spins(game).length === 3, { within: 30 });
  const said = game.log.slice(from).map(({ text }) => text);
  assert.ok(!said.some((text) => text.startsWith("Checking bonus symbols")), said.join("\n"));
  await game.rest({ within: 300 });

  const before = spins(game).length;
  await spin(game, "free spins", ({ payload }) => {
    payload.scatter = { freeGamesTriggered: true, spinsAwarded: 0 };
    delete payload.freeSpinsRemaining;
  });
  await game.rest();
  assert.equal(await game.visible("FreeSpinsPopup"), false);
  assert.equal(spins(game).length, before + 1);
});

test("details: the board's win grows in over 0.35 s past its size and back, counts evenly over 1.5 s, and shrinks away past it in 0.12 s", async (t) => {
  const game = await open(t);
  game.server.fault("BONUS", { edit: ({ payload }) => (payload.totalBonusWin = 100), times: 20 });
  await spin(game, "board bonus");
  await game.untilVisible("BoardBonus", { within: 30 });
  await rollOut(game);
  await game.until(() => game.visible("BoardWin/Card/Amount"), { within: 2, every: 0 });
  const scale = async () => (await game.node("BoardWin/Card/Amount")).scale.x;
  const amount = async () => Number(await game.text("BoardWin/Card/Amount"));
  // Out of a back ease at its half: 1.088.
  await game.step(0.175);
  near(await scale(), 1.088, 0.03);
  // Evenly: a third of the win in each half second.
  await game.step(0.325);
  const first = await amount();
  await game.step(0.5);
  near((await amount()) - first, 33.3, 1.5);
  await game.untilTappable("BoardWin/Take", { within: 2 });
  await game.step(0.6);
  assert.equal(await amount(), 100);
  await game.tap("BoardWin/Take");
  // Into a back ease at its half: it swells to 1.088 before it goes.
  await game.step(0.06);
  near(await scale(), 1.088, 0.03);
  await game.rest();
});

test('details: a feature named with "bonus" in any case starts the board; another feature\'s name does not', async (t) => {
  for (const [features, opens] of [
    [["freeSpins", "BONUS_ROUND"], true],
    [["freeSpins"], false],
  ]) {
    const game = await open(t);
    await spin(game, "board bonus", ({ payload }) => {
      payload.treasureHuntActive = false;
      delete payload.treasureHunt;
      payload.triggeredFeatures = features;
    });
    if (opens) await game.untilVisible("HuntLoadingScreen", { within: 30 });
    else {
      await game.rest({ within: 30 });
      assert.equal(await game.visible("HuntLoadingScreen"), false);
      assert.equal(await game.tappable("Spin"), true);
    }
  }
});

test("details: the board bonus ends autoplay as it starts, and nothing takes autoplay up again after it", async (t) => {
  const game = await open(t);
  game.server.force("board bonus");
  await startAutoPlay(game, 10);
  await game.untilVisible("HuntLoadingScreen", { within: 30 });
  assert.equal(await game.visible("AutoStop"), false);
  await rollOut(game);
  await game.untilTappable("BoardWin/Take", { within: 10 });
  await game.tap("BoardWin/Take");
  await game.rest({ within: 30 });
  const played = spins(game).length;
  await game.step(3);
  assert.equal(spins(game).length, played);
  assert.equal(await game.tappable("Spin"), true);
});

test("details: Take on the board's win cuts its fanfare and clicks at once, and the popup's close clicks again as the amount has shrunk", async (t) => {
  const game = await open(t);
  await spin(game, "board bonus");
  await game.untilVisible("BoardBonus", { within: 30 });
  await rollOut(game);
  await game.untilTappable("BoardWin/Take", { within: 5 });
  assert.ok(
    (await game.playing()).some(({ clip }) => clip === "fanfare"),
    "no fanfare under the board's win",
  );
  const mark = game.sounds.length;
  await game.tap("BoardWin/Take");
  const tapped = game.time;
  await game.frames(1);
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    ["click"],
  );
  assert.equal(
    (await game.playing()).some(({ clip }) => clip === "fanfare"),
    false,
  );
  const clicks = () => game.sounds.slice(mark).filter(({ clip }) => clip === "click");
  await game.until(() => clicks().length === 2, { within: 1, every: 0 });
  near(clicks()[1].time - tapped, 0.12, 0.04);
});

test("details: two golden cats hold every later reel 2.5 s, the tension starting as the second lands; a map on the first two reels holds only the third", async (t) => {
  const CAT = "1";
  const MAP = "2";
  for (const [cells, gaps] of [
    // [row, reel] of the specials; the gaps between the reels' stops after the first.
    [
      [
        [0, 0, CAT],
        [2, 1, CAT],
      ],
      [0.6, 3.1, 3.1, 3.1],
    ],
    [[[1, 1, MAP]], [0.6, 3.1, 0.6, 0.6]],
    // A map on the first reel counts as one by the second; a second by the third holds the fourth too.
    [[[0, 0, MAP]], [0.6, 3.1, 0.6, 0.6]],
    [
      [
        [0, 0, MAP],
        [2, 2, MAP],
      ],
      [0.6, 3.1, 3.1, 0.6],
    ],
    // Two maps that come only by the third and fourth reels hold nothing.
    [
      [
        [0, 2, MAP],
        [1, 3, MAP],
      ],
      [0.6, 0.6, 0.6, 0.6],
    ],
  ]) {
    const game = await open(t);
    const mark = game.sounds.length;
    await spin(game, "loss", ({ payload }) => {
      payload.matrix = payload.matrix.map((row) => row.map((id) => (id === CAT || id === MAP ? "5" : id)));
      for (const [row, reel, id] of cells) payload.matrix[row][reel] = id;
    });
    await game.rest({ within: 30 });
    const heard = (clip) => game.sounds.slice(mark).filter((sound) => sound.clip === clip);
    const stops = heard("reel-stop").map(({ time }) => time);
    assert.equal(stops.length, 5);
    stops.slice(1).forEach((time, i) => near(time - stops[i], gaps[i], 0.05));
    // One loop, which a later held reel raises again rather than starting anew.
    const held = gaps.some((gap) => gap > 1);
    assert.equal(heard("tension").length, held ? 1 : 0);
    if (held) near(heard("tension")[0].time, stops[1], 0.05);
  }
});

test("the tension loop runs on from the second reel's landing to the last reel's, also past reels no longer held", async (t) => {
  const CAT = "1";
  const MAP = "2";
  for (const cells of [
    [
      [0, 0, CAT],
      [2, 1, CAT],
    ],
    [[1, 1, MAP]],
  ]) {
    const game = await open(t);
    const mark = game.sounds.length;
    await spin(game, "loss", ({ payload }) => {
      payload.matrix = payload.matrix.map((row) => row.map((id) => (id === CAT || id === MAP ? "5" : id)));
      for (const [row, reel, id] of cells) payload.matrix[row][reel] = id;
    });
    const stops = () => game.sounds.slice(mark).filter(({ clip }) => clip === "reel-stop").length;
    const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension")?.volume ?? 0;
    await game.until(() => stops() === 2, { within: 30, every: 0 });
    await game.step(0.2);
    const low = [];
    // From the third reel's stop to the fifth's: a held reel's end neither fades nor restarts it.
    while (stops() < 5) {
      if (stops() >= 3 && (await tension()) < 0.95) low.push([game.time.toFixed(2), stops(), await tension()]);
      await game.frames(1);
    }
    assert.deepEqual(low, [], `the tension fell at ${JSON.stringify(low)}`);
    await game.rest({ within: 30 });
  }
});

test("details: a held reel glows from the pause after the reel before it through its own landing and the pause after; the reels' sound falls 0.6 s past the last thud", async (t) => {
  const CAT = "1";
  const MAP = "2";
  const game = await open(t);
  await spin(game, "loss", ({ payload }) => {
    payload.matrix = payload.matrix.map((row) => row.map((id) => (id === CAT || id === MAP ? "5" : id)));
    payload.matrix[0][0] = payload.matrix[2][1] = CAT;
  });
  const thuds = () => game.sounds.filter(({ clip }) => clip === "reel-stop").map(({ time }) => time);
  const volume = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume ?? 0;
  await game.until(() => thuds().length === 2, { within: 30, every: 0 });
  near(await game.timeUntil(() => game.visible("Anticipation2")), 0.6, 0.05);
  await game.until(() => thuds().length === 3, { within: 5, every: 0 });
  await game.step(0.5);
  assert.equal(await game.visible("Anticipation2"), true, "the glow went with its reel's landing");
  near(await game.timeUntil(async () => !(await game.visible("Anticipation2"))), 0.1, 0.05);
  // The next held reel takes the glow over.
  await game.frames(2);
  assert.equal(await game.visible("Anticipation3"), true);
  await game.until(() => thuds().length === 5, { within: 10, every: 0 });
  await game.step(0.5);
  assert.equal(await volume("tension"), 1, "the tension fell before the pause after the last reel");
  assert.equal(await game.visible("Anticipation4"), true);
  await game.step(0.13);
  const falling = await volume("tension");
  assert.ok(falling > 0 && falling < 1, `the tension at ${falling} 0.63 s after the last thud`);
  await game.rest({ within: 30 });
});

test("details: in autoplay a win without lines holds the next round only for the second before it is told, with no wait after its sound", async (t) => {
  const gaps = {};
  for (const win of [3, 0]) {
    const game = await open(t);
    game.server.force("loss");
    game.server.force("loss");
    game.server.fault("SPIN", {
      edit: ({ payload }) => Object.assign(payload, { winAmount: win, lineWins: [] }),
      times: 1,
    });
    await startAutoPlay(game, 10);
    const sent = game.server.requests.length;
    const mark = game.sounds.length;
    gaps[win] = await game.timeUntil(() => game.server.requests.length > sent, { every: 0, within: 20 });
    assert.equal(
      game.sounds.slice(mark).some(({ clip }) => clip === "win"),
      win > 0,
    );
  }
  near(gaps[3] - gaps[0], 1, 0.05);
});

test("details: in turn a line whose index names no pay line shows none, and a line without cells is passed over", async (t) => {
  const game = await open(t, 1000);
  let lines;
  await spin(game, "lines", ({ payload }) => {
    payload.lineWins[0].lineIndex = 99;
    payload.lineWins.push({ ...payload.lineWins[1], matchedPositions: [] });
    lines = payload.lineWins.length;
    // No paw, whose rig would hold its line's turn longer than the others'.
    payload.matrix = payload.matrix.map((row) => row.map((id) => (id === "0" ? "5" : id)));
  });
  // Each line that has cells stands 2 s; one round of the turns, from its second line to its second again.
  const drawn = [];
  await game.until(
    async () => {
      const line = await game.node("PayLine");
      const points = line.visible ? JSON.stringify(line.points) : "none";
      if (drawn.at(-1)?.points !== points) drawn.push({ points, at: game.time });
      return (
        drawn.filter(({ points: shown }) => shown === drawn.find(({ points }) => points !== "none")?.points).length > 1
      );
    },
    { within: 40, every: 0.05 },
  );
  const round = drawn.slice(drawn.findIndex(({ points }) => points !== "none"));
  assert.equal(round.length, lines - 1 + 1, JSON.stringify(round.map(({ points }) => points.slice(0, 20))));
  assert.equal(round.filter(({ points }) => points === "none").length, 1, "the line of index 99 draws nothing");
  near(round.at(-1).at - round[0].at, 2 * (lines - 1), 0.1);
});

test("details: leaving shows the loading popup as the link closes, its dots counting from one, until the game is gone", async (t) =>
  checkLeavingUnderLoading(await open(t)));

test("details: the autoplay panel slides up over 0.35 s and back down before it hides; the settings fade in over 0.35 s", async (t) =>
  checkPanelMotions(await open(t)));

test("the taxi crosses for 2.5 s, and its black screen then fades in 0.5 s", async (t) => {
  const game = await open(t);
  await spin(game, "free spins", ({ payload }) => (payload.scatter = { freeGamesTriggered: true, spinsAwarded: 1 }));
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.freeSpinsRemaining = 0), times: 1 });
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilTappable("Congratulations/Card/Collect", { within: 60 });
  await game.tap("Congratulations/Card/Collect");
  await game.untilVisible("CatCarTransitionBlackScreen/CatCar", { within: 5, every: 0 });
  const gone = (selector) => game.timeUntil(async () => !(await game.visible(selector)), { every: 0 });
  near(await gone("CatCarTransitionBlackScreen/CatCar"), 2.5, 0.05);
  near(await gone("CatCarTransitionBlackScreen"), 0.5, 0.05);
});

test("the free games' start clicks and plays their reward once, then takes no more presses", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  await game.step(0.5);
  const from = game.sounds.length;
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.frames(3);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["click", "bonus"],
  );
  assert.equal(await game.tappable("FreeSpinsPopup/Card/Start"), false);
  await game.rest({ within: 200 });
});

test("details: the reels' sound repeats for as long as the reels wait for a late answer", async (t) => {
  const game = await open(t);
  const reels = async () => (await game.playing()).find(({ clip }) => clip === "reel-spin");
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 12000, times: 1 });
  await game.tap("Spin");
  await game.step(0.2);
  assert.equal((await reels())?.loop, true, "the reels' sound was not set to repeat");
  // Past the clip's own length, still heard while nothing has landed.
  await game.step(9);
  assert.equal((await reels())?.volume, 1);
  await game.rest();
});

test("details: a symbol of the result that the game has no picture for is warned of and drawn as symbol 0", async (t) =>
  checkUnknownSymbolWarned(await open(t)));

test("details: lines that a round names at a win of 0 still show, in silence and without the loss's shade", async (t) => {
  const game = await open(t);
  const from = game.sounds.length;
  await spin(game, "lines", ({ payload }) => Object.assign(payload, { winAmount: 0, totalWin: 0, grandTotalWin: 0 }));
  let boxed = false;
  let shaded = false;
  for (let look = 0; look < 40; look++, await game.step(0.25)) {
    boxed ||= await game.visible("WinBox");
    shaded ||= await game.visible("NoWinShade");
  }
  assert.deepEqual([boxed, shaded], [true, false]);
  assert.deepEqual(
    game.sounds.slice(from).filter(({ clip }) => clip === "win"),
    [],
  );
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_ZOWI");
  await checkPagesOfDesignHeight(game);
});

test("details: an init whose symbol list holds a null entry is unreadable: logged, and the failed start's popup", async (t) => {
  const game = await open(t);
  await game.leave();
  game.server.fault("game:init", { edit: (init) => (init.uiData.paylines.symbols[1] = null), times: 1 });
  await game.enter({ ready: false });
  await game.untilVisible("ErrorPopup", { within: 5 });
  assert.ok(game.log.some(({ level, text }) => level === "error" && text.startsWith("[SocketIO] Init parse failed: ")));
});

test("details: a plain landing plays its board tile's effect, whatever tile the answer names, unless it pays coins", async (t) => {
  const game = await open(t);
  await spin(game, ["board bonus", { chances: 9 }]);
  // The fourth tile of the board is a boost.
  await rollWith(game, {
    dice: 3,
    previousPosition: 0,
    currentPosition: 3,
    finalPosition: 3,
    tileType: "COIN",
    coinWin: 0,
  });
  await game.until(() => game.visible("TileEffect-boost"), { within: 10, every: 0 });
  assert.equal(await game.visible("TileEffect-coin"), false);
  // So is the eighth, but coins paid at the end of a roll fly from any tile.
  await rollWith(game, {
    dice: 4,
    previousPosition: 3,
    currentPosition: 7,
    finalPosition: 7,
    tileType: "",
    coinWin: 0.5,
  });
  await game.until(() => game.visible("TileEffect-coin"), { within: 10, every: 0 });
  assert.equal(await game.visible("TileEffect-boost"), false);
});

test("details: a later init on the link whose symbol list holds a null entry is unreadable too", async (t) => {
  const game = await open(t);
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  init.uiData.paylines.symbols.push(null);
  game.server.push("game:init", JSON.stringify(init));
  await game.untilVisible("ErrorPopup", { within: 5 });
  assert.ok(game.log.some(({ level, text }) => level === "error" && text.startsWith("[SocketIO] Init parse failed: ")));
});

test("details: an init without a symbol table still starts the game, and its spins play and pay", async (t) => {
  const game = await open(t);
  for (const [what, edit] of [
    ["symbols null", (init) => (init.uiData.paylines.symbols = null)],
    ["no paylines", (init) => delete init.uiData.paylines],
    ["no uiData", (init) => delete init.uiData],
  ]) {
    await reenter(game, edit);
    assert.equal(await game.visible("ErrorPopup"), false, what);
    await spin(game, "lines");
    await game.rest();
    // The readout writes three decimals at most.
    near(await game.shownBalance(), game.server.balance, 0.001);
    assert.ok(game.server.balance > 0, what);
  }
});

test("details: a scatter record without an id marks symbol 0 a scatter, the golden cat keeping its rule", async (t) => {
  const game = await open(t);
  await reenter(game, (init) => {
    delete init.features.scatter.scatterSymbolId;
    // So that symbol 0 is no wild, which the card would name first.
    init.features.wildSubstitution.wildSymbolIds = [7];
  });
  await spin(game, "loss", ({ payload }) => {
    payload.matrix = [
      ["0", "3", "5", "6", "1"],
      ["7", "8", "9", "10", "2"],
      ["7", "8", "9", "10", "8"],
    ];
  });
  await game.rest();
  for (const cell of ["Reel0/Row0", "Reel4/Row0"]) {
    await game.tap(cell);
    assert.equal(
      (await game.text("SymbolInfoCard")).replace(/\s+/g, " ").trim(),
      "3 / 4 / 5 anywhere award 7 / 9 / 11 free games.",
      cell,
    );
  }
});

test("details: the stake is the init's credit divisor in bets, else its lines, counted by totalLines where it lists none", async (t) => {
  const game = await open(t);
  for (const [what, edit, stake] of [
    ["a divisor of 10", ({ gameData }) => (gameData.creditDivisor = 10), "TOTAL PAY 0.5"],
    [
      "25 lines by count",
      ({ gameData }) => {
        delete gameData.lines;
        delete gameData.creditDivisor;
        gameData.totalLines = 25;
      },
      "TOTAL PAY 1.25",
    ],
  ]) {
    await reenter(game, edit);
    assert.equal(await game.text("Bet"), stake, what);
  }
});

test("details: a result's grid, scatter and spins left come from their second places when the first is empty", async (t) => {
  const game = await open(t);
  // The grid of texts beside the payload, for a payload without one.
  const grid = [
    ["5", "6", "7", "8", "9"],
    ["10", "5", "6", "7", "8"],
    ["9", "10", "5", "6", "7"],
  ];
  await spin(game, "loss", (answer) => {
    delete answer.payload.matrix;
    answer.matrix = grid;
  });
  await game.rest();
  for (const [row, col] of [
    [0, 0],
    [1, 1],
    [2, 4],
  ])
    assert.equal((await game.node(`Reel${col}/Row${row}`)).sprite, `symbol/${grid[row][col]}`);
  // The scatter beside the payload awards the free spins; the count of spins left comes second.
  await spin(game, "free spins", (answer) => {
    answer.scatter = { ...answer.payload.scatter, spinsAwarded: 12 };
    delete answer.payload.scatter;
    delete answer.payload.freeSpinsRemaining;
  });
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  assert.equal(await game.text("FreeSpinsPopup/Card/Count"), "12");
  await game.tap("FreeSpinsPopup/Card/Start");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      delete payload.freeSpinsRemaining;
      payload.freespinCount = 14;
    },
    times: 1,
  });
  await game.until(() => spins(game).length === 3, { within: 30 });
  await game.until(async () => (await game.text("FreeSpinsCounter")) === "FREE SPINS 14 / 15", { within: 10 });
});
test("details: 1080 x 1920 on a phone is the upright design unturned, its own panel shown; on a desktop the wide design turned", async (t) => {
  const game = await open(t);
  for (const [device, expected] of [
    ["MB", { size: { x: 1080, y: 1920 }, rotation: 0, portrait: true, landscape: false }],
    ["desktop", { size: { x: 1920, y: 1080 }, rotation: -90, portrait: false, landscape: true }],
  ]) {
    await game.member("OrientationChange", "DeviceCheck", device);
    await game.resize(1080, 1920);
    await game.step(1);
    const { size, rotation } = await game.node("OC/Stage");
    const [portrait, landscape] = [await game.visible("PortraitPanel"), await game.visible("LandscapePanel")];
    assert.deepEqual({ size, rotation, portrait, landscape }, expected, device);
  }
});

test("details: a spin press that slides off the button yields nothing: no autoplay after 3 s, no spin at the release", async (t) => {
  const game = await open(t);
  const at = await game.send("aim", { selector: "Spin" });
  await game.send("pointer", { action: "move", ...at });
  await game.pointer("down", at);
  await game.step(0.5);
  await game.send("pointer", { action: "move", ...at, y: at.y - 220 });
  await game.step(3);
  assert.equal(await game.visible("Auto10"), false, "no autoplay panel");
  await game.send("pointer", { action: "move", ...at });
  await game.pointer("up", at);
  await game.step(0.5);
  assert.deepEqual([spins(game).length, await game.visible("Auto10")], [0, false]);
  // Held as long on the button, the press opens the panel.
  await game.hold("Spin", 3.1);
  await game.step(0.4);
  assert.equal(await game.visible("Auto10"), true);
});

test("details: the free spins' card opens only once the golden cats' trigger pass, heard with its sound, has played out", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  await game.until(() => game.sounds.some(({ clip }) => clip === "scatter"), { within: 30, every: 0 });
  const heardAt = game.sounds.find(({ clip }) => clip === "scatter").time;
  assert.equal(await game.visible("FreeSpinsPopup"), false, "not with the sound");
  await game.untilVisible("FreeSpinsPopup", { within: 10, every: 0 });
  // One pass of the golden cat's 1.2 s jump.
  near(game.time - heardAt, 1.2, 0.05);
});

test("details: the maps that open the board play their pass with the golden cats' trigger sound", async (t) => {
  const game = await open(t);
  const from = game.sounds.length;
  await spin(game, "board bonus");
  await game.untilVisible("HuntLoadingScreen", { within: 30, every: 0 });
  const heard = game.sounds.slice(from).map(({ clip }) => clip);
  assert.deepEqual([heard.includes("scatter"), heard.includes("bonus")], [true, false], `${heard}`);
});

test("details: a win of exactly 20 stakes is a big win", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Bet"), "TOTAL PAY 1");
  await spin(game, "lines", ({ payload }) => (payload.winAmount = 20));
  await game.until(() => game.visible("WinTypePopup"), { within: 10, every: 0 });
  assert.equal(await game.visible("WinTypePopup/big-win"), true);
  assert.equal((await game.node("WinTypePopup/Plate/Amount")).text, "20");
});

test("details: a lost link, a session expired and the fifth missed pong stop autoplay behind the disconnection popup; so does a minute away", async (t) => {
  const message = "Game disconnected due to network error. Please relaunch the game.";
  for (const [cause, lose] of [
    ["disconnect", (game) => game.server.disconnect()],
    ["session expired", (game) => game.server.socketError("Session expired for this token")],
    ["missed pongs", (game) => game.server.fault("game:ping", { silence: true })],
    ["a minute away", (game) => game.member("UIManager", "OnFocusChanged", "0")],
  ]) {
    const game = await open(t, 1000);
    game.server.force("loss");
    await startAutoPlay(game, 10);
    await game.until(() => spins(game).length >= 1, { within: 10 });
    assert.equal(await game.visible("AutoStop"), true, cause);
    await lose(game);
    await game.untilVisible(`DisconnectPopup/text=${message}`, { within: 70 });
    const sent = spins(game).length;
    await game.step(8);
    assert.equal(spins(game).length, sent, `${cause}: autoplay went on`);
    assert.equal(await game.visible("AutoStop"), false, cause);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  }
});

test("details: a press on the spin button while a big win holds it raises nothing: no spin, no autoplay after 3 s", async (t) => {
  const game = await open(t);
  await spin(game, "big win");
  const aim = async () => {
    if (!(await game.visible("Spin")) || (await game.node("Spin")).interactable) return null;
    return game.send("aim", { selector: "Spin" }).catch(() => null);
  };
  let at = null;
  await game.until(async () => (at = await aim()), { within: 30, every: 1 / 60 });
  await game.send("pointer", { action: "move", ...at });
  await game.pointer("down", at);
  await game.step(3.1);
  const panel = await game.visible("Auto10");
  await game.pointer("up", at);
  await game.step(0.4);
  assert.deepEqual([spins(game).length, panel, await game.visible("Auto10")], [1, false, false]);
});

test("details: the sliders set the music at once and the effects from the next sound, and both levels are kept", async (t) => {
  const game = await open(t);
  await game.step(1.2);
  const heard = async (clip) => (await game.playing()).find((sound) => sound.clip === clip)?.volume;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Music", { x: -60 });
  await game.drag("SoundPanel/Effects", { x: -100 });
  const music = (await game.node("SoundPanel/Music")).value;
  const effects = (await game.node("SoundPanel/Effects")).value;
  assert.ok(music > 0.05 && music < 0.45 && effects > 0.05 && effects < 0.9, `${music} and ${effects}`);
  assert.equal(await heard("music"), music);
  const kept = JSON.parse(readFileSync(path.join(game.dataDir, "preferences.json"), "utf8"));
  assert.deepEqual([kept.audio_music_volume, kept.audio_sfx_volume], [music, effects]);
  await game.tapThrough("SoundPanel/Close", "SettingsClose");
  await game.step(1);
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.3);
  assert.equal(await heard("reel-spin"), effects);
  await game.rest();
});

test("the init's four pools each show on their own tier, and a sync's pools replace them", async (t) => {
  const game = await launch(t, "SL_ZOWI", {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) =>
          (init.jackpotData = {
            values: { miniJackpot: "1", minorJackpot: "22", majorJackpot: "333", grandJackpot: "4444" },
          }),
      }),
  });
  const pools = async () => {
    const shown = {};
    for (const tier of ["mini", "minor", "major", "grand"])
      shown[tier] = (await game.node(`Jackpots/${tier}/Value`)).text.replace(
        /<sprite=(\d+)>/g,
        (_, index) => "0123456789.,$"[Number(index)],
      );
    return shown;
  };
  assert.deepEqual(await pools(), { mini: "$1", minor: "$22", major: "$333", grand: "$4,444" });
  game.server.push("jackpot:sync", {
    gameId: "SL_ZOWI",
    values: { miniJackpot: "5.5", minorJackpot: "66", majorJackpot: "777", grandJackpot: "8888.25" },
  });
  await game.frames(2);
  assert.deepEqual(await pools(), { mini: "$5.5", minor: "$66", major: "$777", grand: "$8,888.25" });
});

test("details: a second init on the same link starts the game over from it and tells the lobby it is entered again", async (t) => {
  const game = await open(t);
  const before = game.entered.length;
  const init = structuredClone(game.server.session.game.rules.init(game.server.session));
  init.player.balance = 42.5;
  game.server.push("game:init", JSON.stringify(init));
  await game.until(async () => (await game.shownBalance()) === 42.5, { within: 5 });
  assert.equal(game.entered.length, before + 1);
  assert.equal(await game.visible("ErrorPopup"), false);
});

test("details: in autoplay a win's presentation leaves the stop unusable, given back for the pause before the next round", async (t) => {
  const game = await open(t, 1000);
  assert.deepEqual(await autoPlayStopThroughRounds(game, ["lines", "loss"]), [[true, false, true], [true]]);
});

test("details: free spins start with their trigger's win still on the readout, until their first game lands", async (t) => {
  await triggerWinStandsIntoFreeSpins(await open(t, 1000), "FreeSpinsPopup/Card/Start");
});

test("details: an init without a list of wilds makes every symbol named a wild one, the second too, which stays through free spins as the first symbol's rig", async (t) => {
  const game = await launch(t, "SL_ZOWI", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          delete init.features.wildSubstitution;
          const named = (id, name) => (init.uiData.paylines.symbols.find((symbol) => symbol.id === id).name = name);
          named(4, "Wild Bell");
          named(5, "Wild Coin");
        },
        times: 1,
      });
    },
  });
  await spin(game, "free spins");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.matrix[0][0] = "5"), times: 1 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilVisible("StickyWild0", { within: 20 });
  // The coin has no rig of its own: its copy takes the first symbol's, the paw's, looping.
  const copy = await game.node("StickyWild0");
  assert.deepEqual([copy.animation, copy.sprite], ["animation", undefined]);
});

test("the free spins won wait for the player as long as it takes, and take one press", async (t) => {
  const game = await open(t);
  await spin(game, "free spins 4");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  const asked = spins(game).length;
  await game.step(90);
  assert.deepEqual(
    [await game.tappable("FreeSpinsPopup/Card/Start"), spins(game).length],
    [true, asked],
    "the popup still waits 90 s on",
  );
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.frames(1);
  assert.equal(await game.tappable("FreeSpinsPopup/Card/Start"), false, "a second press while it bows out");
  await game.until(async () => spins(game).length > asked, { within: 30 });
  await game.rest({ within: 300 });
});

test("a symbol's win frames step on timed calls: the first frame stands for two steps, every later one for one", async (t) => {
  const game = await open(t);
  game.server.force("lines");
  await game.tap("Spin");
  const playing = async () => (await game.nodes("WinAnimation")).find(({ frame }) => frame >= 0);
  await game.until(async () => Boolean(await playing()), { within: 15, every: 0 });
  const { path } = await playing();
  const runs = [];
  for (let seen = 0; seen < 120; seen++, await game.frames(1)) {
    const { frame } = await game.node(path);
    if (runs.at(-1)?.frame === frame) runs.at(-1).frames += 1;
    else runs.push({ frame, frames: 1 });
  }
  assert.deepEqual(
    runs.slice(0, 3).map(({ frame }) => frame),
    [0, 1, 2],
  );
  // At 60 frames a second the later frames stand for two or three each.
  const step = runs.slice(1, 9).reduce((sum, { frames }) => sum + frames, 0) / 8;
  near(runs[0].frames, 2 * step, 1);
});

test("details: a line's symbols in turn keep their last frame or pose after their pass, until the next line comes", async (t) => {
  const game = await open(t);
  const { payload } = await spin(game, "lines");
  const cellsOf = (line) =>
    line.matchedPositions.map((place) => {
      const [row, column] = place.split(",").map(Number);
      return row * 5 + column;
    });
  const first = cellsOf(payload.lineWins[0]);
  const shown = async () => {
    const frames = (await game.nodes("WinAnimation")).filter(({ visible, frame }) => visible && frame >= 0);
    const rigs = (await game.nodes("WinRig")).filter(({ visible }) => visible);
    return [...frames, ...rigs].map((node) => ({
      cell: Number(/Cell(\d+)\//.exec(node.path)?.[1]),
      frame: node.frame,
    }));
  };
  await game.until(async () => (await shown()).length > 0, { within: 15, every: 0 });
  // Past the one pass of every cell, and before the line's delay of 1 s has run out.
  await game.step(1.5);
  const held = await shown();
  assert.deepEqual(
    held.map(({ cell }) => cell).sort((a, b) => a - b),
    [...first].sort((a, b) => a - b),
    `the first line's cells ${first}`,
  );
  for (const { frame } of held) if (frame !== undefined) assert.equal(frame, 23, "the last of the 24 frames");
  assert.equal((await game.node("PayLine")).visible, true);
});

test("details: a paw stuck over its cell takes no part in a free spin's win, the line's other cells playing", async (t) => {
  const game = await open(t);
  await spin(game, "free spins");
  for (let round = 0; round < 7; round++) game.server.force("loss");
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.matrix[0][0] = "0"), times: 1 });
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.untilVisible("StickyWild0", { within: 20 });
  // The next free spin wins on the first reel, through the paw's cell.
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.lineWins = [
        { lineIndex: 1, symbolId: 3, matchCount: 3, winInCash: 2, matchedPositions: ["0,0", "1,0", "2,0"] },
      ];
      payload.winAmount = 2;
    },
    times: 1,
  });
  await game.until(() => spins(game).length === 3, { within: 20 });
  const played = new Set();
  await game.until(
    async () => {
      for (const { path, frame, visible } of [...(await game.nodes("WinAnimation")), ...(await game.nodes("WinRig"))])
        if (visible && frame !== -1) played.add(Number(/Cell(\d+)\//.exec(path)?.[1]));
      return spins(game).length === 4;
    },
    { within: 30, every: 0 },
  );
  assert.deepEqual(
    [...played].sort((a, b) => a - b),
    [5, 10],
  );
});

test("details: a spin whose balance comes only in a sync carrying its win is paid once; a sync that is none of the spin's is the base", async (t) => {
  // From 100 at a stake of 1, a spin that wins 5.
  for (const [synced, shown] of [
    [104, 104],
    [154, 158],
  ]) {
    const game = await open(t);
    game.server.fault("SPIN", {
      delay: 1000,
      times: 1,
      edit: (answer) => {
        delete answer.player;
        Object.assign(answer.payload, { winAmount: 5, lineWins: [] });
      },
    });
    await game.tap("Spin");
    await game.until(() => spins(game).length === 1);
    await game.step(0.2);
    game.server.push("balance:sync", { balance: synced });
    await game.rest();
    assert.equal(await game.shownBalance(), shown, `after a sync of ${synced}`);
  }
});

test("details: 1250 free spins won are written without grouping on their card and their counter", async (t) => {
  const game = await open(t);
  await spin(game, "free spins", ({ payload }) => {
    payload.scatter.spinsAwarded = 1250;
    payload.freeSpinsRemaining = 1250;
  });
  await game.untilTappable("FreeSpinsPopup/Card/Start", { within: 30 });
  assert.equal(await game.text("FreeSpinsPopup/Card/Count"), "1250");
  await game.tap("FreeSpinsPopup/Card/Start");
  await game.until(() => spins(game).length === 2, { within: 20 });
  await game.step(0.5);
  assert.equal(await game.text("FreeSpinsCounter"), "FREE SPINS 1249 / 1250");
});

test("details: autoplay that the balance no longer covers stops on the insufficient balance's popup, with no request", async (t) => {
  const game = await open(t, 1.5);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  await game.untilTappable("ErrorPopup/Ok", { within: 30 });
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  await game.step(5);
  assert.equal(spins(game).length, 1);
  assert.equal(await game.visible("AutoStop"), false);
});

test("the next spin takes the drawn pay line away, and a line outside the pay lines draws none", async (t) => {
  const game = await open(t, 1000);
  await spin(game, "lines");
  await game.until(async () => (await game.node("PayLine")).visible, { within: 20, every: 0.05 });
  await game.untilTappable("Spin", { within: 20 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  assert.equal((await game.node("PayLine")).visible, false, "after the next spin's start");
  await game.rest();
  await spin(game, "lines", ({ payload }) => payload.lineWins.forEach((line) => (line.lineIndex = 999)));
  for (let step = 0; step < 80; step++) {
    await game.step(0.1);
    assert.equal((await game.node("PayLine")).visible, false, `${step / 10} s on`);
  }
});
