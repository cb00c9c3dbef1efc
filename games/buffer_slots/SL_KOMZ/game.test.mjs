import { describe } from "node:test";
import { popupAgainOnReturn } from "../../../kit/session/scenarios.mjs";
import {
  checkBalanceWhenFreeGamesBreak,
  checkLeastTimeKept,
  checkMalformedSizes,
  checkMenuShutThrough,
  checkPlateClearsTheTop,
  boardAfterUprightSize,
  checkPortraitLayoutAtOnce,
  checkRefusedHandOffLog,
  checkRecordWithoutNameSpace,
  checkRelativeAddressTaken,
  checkSceneryClearOfFrame,
  checkSpinStartHeardAsItsLoop,
  checkWalkHeldUnderBigWin,
  heardAtPress,
  spinPlace,
  walksWhenAutoPlayStops,
  winEveryRound,
  checkInitNeverComes,
} from "../../../kit/buffer_reels/scenarios.mjs";
import { leavesThroughLoading, noticeBackAfterExitQuestion } from "../../../kit/popups/scenarios.mjs";
import {
  checkSoundPanelClosesThrough,
  checkSpinHold,
  checkUprightSceneryClear,
  openAutoPlay,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import {
  answerOverPushes,
  goesOnAfterARefusedFreeSpin,
  land,
  spacedResultIdPassedOver,
  spinsToItsLoop,
} from "../../../kit/slot_client/scenarios.mjs";
import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkRaysWithinWindow } from "../../../kit/widgets/testing.mjs";
import { sceneryPlaces } from "./art.mjs";
import { join } from "node:path";
import { writeFileSync } from "node:fs";

const near = (actual, expected, slack = 0.1) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const connects = ({ server }) => server.received("connect /playground");
const untilBalance = (game, amount) =>
  game.until(async () => (await game.text("Balance")) === `BALANCE : ${amount.toFixed(2)}`);
/** The amount that a label of glyphs shows. */
const glyphs = async (game, target) => {
  const { text } = await game.node(target);
  return text.replace(/<sprite=(\d+)>/g, (_, index) => "0123456789.,"[Number(index)]);
};

/** A losing answer with an orb on the top row of each of `columns` and none elsewhere. */
const orbsOn = (columns) => (answer) => {
  for (const row of answer.matrix) row.fill("5");
  for (const col of columns) answer.matrix[0][col] = "12";
  answer.payload.waysWins = [];
  answer.payload.winAmount = answer.payload.grandTotalWin = 0;
};

async function open(t, balance = 100) {
  return launch(t, "SL_KOMZ", { before: (server) => (server.balance = balance) });
}

/** Free games triggered and their last game started, a loss that ends them on these end prizes. */
async function startLastGame(game, prizes) {
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  const { free } = game.server.session.state;
  free.played = free.totalAwarded - 1;
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => {
      freeGames.endFramePrizes = prizes;
      freeGames.totalFreeGamesWin += prizes.reduce((sum, { winInCash }) => sum + winInCash, 0);
    },
    times: 1,
  });
  await game.tap("FreeGamesStart");
}

test("the reels turn to their spin loop, and it ends as they land", async (t) => spinsToItsLoop(await open(t)));

test("it joins with the token alone, shows the init's bet, ways and jackpots, and stakes on the press", async (t) => {
  const game = await launch(t, "SL_KOMZ", { road: "lobby", before: (server) => (server.balance = 100) });
  game.server.push("jackpot:sync", {
    values: { grandJackpot: "1250.50", majorJackpot: "$1,250.00", miniJackpot: "$7" },
  });
  await game.frames(2);
  assert.deepEqual(Object.keys(connects(game)[0].auth), ["token"]);
  assert.ok(!game.log.some(({ text }) => text.includes(connects(game)[0].auth.token)), "the token was logged");
  assert.equal(await game.text("Balance"), "BALANCE : 100.00");
  assert.equal(await game.text("Bet/Value"), "10.00");
  assert.match(await game.text("Lines"), /243/);
  // A pool's text is the server's, behind a "$" where it has none, its grouping kept.
  assert.deepEqual((await game.texts("Jackpots/Value")).slice(0, 2), ["$1250.50", "$1,250.00"]);

  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  assert.equal(await game.text("Balance"), "BALANCE : 90.00");
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 0 } });
  near(await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0.05 }), 3.5 + 0.48 + 0.5, 0.25);
  await game.rest();
  await game.checkBalance();
});

test("each held reel starts the tension sound afresh, once, as the reel before it lands", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: orbsOn([0, 1]), times: 1 });
  const mark = game.sounds.length;
  await game.tap("Spin");
  const glowsAt = [];
  for (const reel of [2, 3, 4]) {
    await game.untilVisible(`Reel${reel}/Anticipation`, { within: 10, every: 0 });
    glowsAt.push(game.time);
  }
  await game.rest();
  const tension = game.sounds.slice(mark).filter(({ clip }) => clip === "tension");
  assert.deepEqual(
    tension.map(({ loop }) => loop),
    [false, false, false],
  );
  tension.forEach(({ time }, at) => near(time, glowsAt[at], 0.05));
});

test("the reels land one after another, hold for the orbs that could still trigger, and refuse a short balance", async (t) => {
  const game = await open(t, 19);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: orbsOn([0, 1]), times: 1 });
  await game.tap("Spin");
  await game.step(3.5);
  // Reels 2 to 4 each wait a further 2 s, under their glow.
  await game.untilVisible("Reel2/Anticipation");
  near(await game.timeUntil(() => game.visible("Reel3/Anticipation")), 2.12, 0.15);
  assert.equal(await game.visible("Reel2/Anticipation"), false);
  await game.rest();
  assert.equal(game.sounds.filter(({ clip }) => clip === "scatter").length, 2);

  const sent = game.server.requests.length;
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(game.server.requests.length, sent);
});

test("a big win opens its popup 1.5 s after the cells, and the readouts change only after the first phase", async (t) => {
  const game = await open(t);
  await land(game, "10x", (payload, answer) => {
    payload.waysWins = payload.waysWins.slice(0, 1);
    payload.waysWins[0].winInCash = payload.winAmount = payload.grandTotalWin = 100;
    answer.player.balance = 190;
  });
  assert.equal(await game.text("Balance"), "BALANCE : 90.00");
  await game.untilVisible("WinAnimations");
  near(await game.timeUntil(() => game.visible("BigWin")), 1.5, 0.1);
  // The amount stands written, whole, while it waits to pop in; it counts from 0 as it shows.
  assert.equal((await game.node("BigWin/Card/Amount")).scale.x, 0);
  assert.equal(await glyphs(game, "BigWin/Card/Amount"), "100.00");
  await game.step(0.3);
  assert.ok(Number(await glyphs(game, "BigWin/Card/Amount")) < 100);
  assert.equal(await game.text("Balance"), "BALANCE : 90.00");
  assert.equal(await game.visible("Spin"), false);
  await untilBalance(game, 190);
  await game.tap("BigWinTake");
  await game.step(0.1);
  assert.equal(await glyphs(game, "BigWin/Card/Amount"), "100.00");
  await game.untilHidden("BigWin");
  await game.untilTappable("Spin");

  // Untaken, it plays its appearance, three loops and its way out: 1 + 3 x 0.8 + 0.4 s.
  await land(game, "10x");
  await game.untilVisible("BigWin");
  near(await game.timeUntil(async () => !(await game.visible("BigWin"))), 3.8, 0.15);
});

test("a big win's card stands alone over the reels, and the walk shows the line's amount once it has closed; the win readout takes it under the card", async (t) => {
  const game = await open(t);
  const at = [0, 1, 2].map((cell) => ({ row: cell, col: cell }));
  const bigWin = () =>
    land(game, "10x", (payload, answer) => {
      payload.waysWins = [{ symbolId: 5, matchCount: 3, waysCount: 1, matchedPositions: at, winInCash: 100 }];
      payload.winAmount = payload.grandTotalWin = 100;
      answer.player.balance = 190;
    });
  await checkWalkHeldUnderBigWin(game, bigWin, { row: 2, amount: "100.00" });
  await game.rest();
  // The win readout takes the win as the wins' first round ends, with the card still up.
  const won = async () => (await game.visible("WinReadout/Won")) && (await game.node("WinReadout/Won/Win")).text;
  await bigWin();
  assert.notEqual(await won(), "100.00");
  await game.until(async () => (await won()) === "100.00", { within: 8, every: 0 });
  assert.ok(await game.visible("BigWin"), "the readout waited for the card to close");
  await game.rest();
});

test("free games take the trigger over, chain after one press, and end on the server's total", async (t) => {
  const game = await open(t);
  let payload;
  game.server.force("loss");
  game.server.force("trigger");
  game.server.fault("SPIN", { edit: (answer) => (payload = answer.payload) });
  await startAutoPlay(game, 10);
  await game.until(() => payload?.freeGames);
  game.server.clearFaults();
  const balance = game.server.balance;
  assert.equal(payload.freeGames.totalAwarded, 8);
  await game.untilVisible("GamesAwarded");
  assert.equal(await glyphs(game, "GamesAwarded/Card/Count"), "8");
  assert.equal(await game.visible("WinAnimations"), true);
  await game.untilVisible("Transition");
  await game.untilVisible("TopPanel/Remaining");
  await game.untilTappable("FreeGamesStart");
  const framed = payload.freeGames.frames.flat().filter((level) => level > 0).length;
  assert.equal((await game.nodes("Frames/Frame")).length, framed);
  const asked = game.server.requests.length;
  await game.step(3);
  assert.equal(game.server.requests.length, asked);
  assert.equal(await game.text("Balance"), `BALANCE : ${balance.toFixed(2)}`);

  // The first free game has an orange hit of 5, the second a retrigger to 13.
  game.server.force("orange hit");
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => (freeGames.frameUpgrades[0].orangeHitCash = freeGames.orangeHitCash = 5),
    times: 1,
  });
  await game.tap("FreeGamesStart");
  await game.untilVisible("BigWin");
  assert.equal(game.server.requests.length, asked + 1);
  await game.step(4);
  assert.equal(await glyphs(game, "BigWin/Card/Amount"), "5.00");
  await game.untilHidden("BigWin");

  game.server.force("retrigger");
  await game.untilVisible("GamesAwarded");
  assert.equal(await glyphs(game, "GamesAwarded/Card/Count"), String(game.server.session.state.free.totalAwarded - 8));
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => freeGames?.isCompleted && (freeGames.totalFreeGamesWin += 2),
  });
  await game.untilTappable("Congratulations/Card/Collect", { within: 200 });
  assert.ok(
    game.log.some(({ text }) => /the win box reached .* — showing the server's\./.test(text)),
    "the off total is logged",
  );
  const total = game.server.session.state.free;
  assert.equal(total, null);
  assert.equal(await game.text("Balance"), `BALANCE : ${balance.toFixed(2)}`);
  await game.tap("Congratulations/Card/Collect");
  await untilBalance(game, game.server.balance);
  assert.ok(game.server.requests.every(({ payload }) => Object.keys(payload).join() === "betIndex"));
  // Autoplay goes on with the rounds it had left: ten, less the loss and the trigger.
  await game.untilVisible("AutoStop");
  assert.equal(await game.text("AutoStop/Remaining"), "8");
});

test("withheld pongs count to the fifth, which ends the game; another device is told", async (t) => {
  const game = await open(t);
  const untilCount = (count) => game.timeUntil(() => game.visible(`ReconnectPopup/text=${count} / 5`));
  game.server.fault("game:ping", { silence: true });
  await untilCount(1);
  near(await untilCount(4), 6, 0.2);
  const lost = "DisconnectPopup/text=Game disconnected due to network error. Please relaunch the game.";
  near(await game.timeUntil(() => game.visible(lost)), 2, 0.2);
  assert.equal(await game.text("Ping"), "-- ms");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();

  game.server.clearFaults();
  await game.enter();
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup");
  assert.equal(
    await game.text("ErrorPopup"),
    "Warning Your account has been logged in from another device. This session will be closed. Exit Game",
  );
});

test("two jackpot presses within a second send one request", async (t) => {
  const game = await open(t);
  for (const wait of [0.5, 0.6, 0]) {
    await game.tap("Jackpots/grand");
    await game.step(wait);
  }
  assert.deepEqual(game.server.requests, Array(2).fill({ type: "JACKPOT_OPEN", payload: { tier: "grand" } }));
});

test("leaving shows the loading popup and returns at once", async (t) => {
  await leavesThroughLoading(await launch(t, "SL_KOMZ", { road: "lobby" }));
});

test("an init that contradicts itself is logged and carried on; cells outside the grid are left out", async (t) => {
  const edit = (init) => {
    const fairy = init.uiData.paylines.symbols[0];
    Object.assign(fairy, { payouts: { 3: 5, 4: 10, 5: 20, 6: 1 }, minMatch: 2 });
    init.uiData.paylines.symbols[5].group = " LOW ";
    init.gameData.creditDivisor = 0;
  };
  const game = await launch(t, "SL_KOMZ", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit });
    },
  });
  const logged = (pattern) => game.log.some(({ text }) => pattern.test(text));
  assert.ok(logged(/Symbol id 0 sends a payout for '6' — not a match count on 5 reels; ignored\./));
  assert.ok(logged(/Symbol id 0 \(name 'Fairy'\) sends minMatch 2 but its paytable starts at 3-of-a-kind/));
  assert.ok(!logged(/unrecognised group/));
  assert.ok(logged(/Init carried no creditDivisor — total bet assumed to be bet x 50\./));
  assert.equal(await game.text("Bet/Value"), "10.00");

  game.server.force("loss");
  const outside = { symbolId: 5, matchCount: 3, waysCount: 1, matchedPositions: [{ row: 3, col: 0 }], winInCash: 0 };
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix[0][0] = "0";
      answer.payload.waysWins = [outside];
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  assert.ok(logged(/waysWins\[0\] cell \(3,0\) is outside the 3x5 grid — cell skipped\./));
  await game.tap("Reel0/Row0");
  assert.equal(await game.text("SymbolInfoCard"), "X5   4\nX4   2\nX3   1");
});

test("an init that never comes ends in the connection error after 20 s, from which the player can leave", async (t) => {
  const game = await launch(t, "SL_KOMZ");
  await checkInitNeverComes(game);
});

test("the rules write each pay at the bet in three spaces and no more decimals than it needs", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  // The first symbol pays 50, 150 and 500 for three, four and five, at a bet of 0.2.
  assert.equal(await game.text("RuleSymbol0/Pays"), "5   100\n4   30\n3   10");
  assert.equal(await game.text("RuleSymbol9/Pays"), "5   10\n4   3\n3   1");
});

test("the rules keep the line of a pay of nothing between two that pay", async (t) => {
  const edit = (init) => Object.assign(init.uiData.paylines.symbols[0], { payouts: { 3: 50, 5: 500 } });
  const game = await launch(t, "SL_KOMZ", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  assert.equal(await game.text("RuleSymbol0/Pays"), "5   100\n4   0\n3   10");
  assert.equal(await game.text("RuleSymbol9/Pays"), "5   10\n4   3\n3   1");
});

test("a symbol's card closes 1.5 s after it opens", async (t) => {
  const game = await open(t);
  await game.tap("Reel0/Row0");
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.step(1.4);
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.step(0.15);
  assert.equal(await game.visible("SymbolInfoCard"), false);
});

test("a sound switch that another game kept as a number other than 1 starts the game with it off", async (t) => {
  for (const [stored, heard] of [
    [1, true],
    [2, false],
    [0, false],
  ]) {
    const dataDir = t.temporaryFolder();
    const kept = { audio_music_enabled: stored, audio_sfx_enabled: stored };
    writeFileSync(join(dataDir, "preferences.json"), JSON.stringify(kept));
    const game = await launch(t, "SL_KOMZ", { dataDir, before: (server) => (server.balance = 100) });
    await game.step(1.5);
    const music = (await game.playing()).filter(({ clip, volume }) => /music/.test(clip) && volume > 0);
    const mark = game.sounds.length;
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest();
    const loud = game.sounds.slice(mark).filter(({ volume }) => volume > 0);
    assert.deepEqual([music.length > 0, loud.length > 0], [heard, heard], `switches stored as ${stored}`);
    await game.leave();
  }
});

test("the music falls silent over a quarter second and the next piece rises over one, both ways", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).filter(({ clip }) => /music/.test(clip));
  await game.until(async () => (await music()).length === 1);
  await game.step(1);
  const [base] = await music();
  /** From the moment the piece before begins to fall: half way down, gone, the next at half its level, at its level. */
  const passes = async (from) => {
    await game.until(async () => (await music()).some(({ volume }) => volume < from.volume - 0.01), { every: 0 });
    await game.step(0.12);
    const falling = await music();
    assert.deepEqual(
      falling.map(({ clip }) => clip),
      [from.clip],
      "the next piece waits",
    );
    near(falling[0].volume, from.volume / 2, 0.08);
    await game.step(0.25);
    const [rising, ...more] = await music();
    assert.equal(more.length, 0, `${from.clip} still sounds`);
    assert.notEqual(rising.clip, from.clip);
    near(rising.volume, base.volume / 2, 0.08);
    await game.step(0.2);
    const [next] = await music();
    near(next.volume, base.volume, 0.01);
    return next;
  };
  game.server.force("trigger");
  await game.tap("Spin");
  const free = await passes(base);
  await game.untilTappable("FreeGamesStart");
  await game.tap("FreeGamesStart");
  await game.untilTappable("Congratulations/Card/Collect", { within: 300 });
  await game.tap("Congratulations/Card/Collect");
  assert.equal((await passes(free)).clip, base.clip);
});

test("autoplay that stops, by the player in the first phase or at its last round, walks the wins it passed over", async (t) => {
  const game = await open(t, 1000);
  const at = [0, 1, 2].map((cell) => ({ row: cell, col: cell }));
  const way = { symbolId: 5, matchCount: 3, waysCount: 1, matchedPositions: at, winInCash: 3 };
  winEveryRound(game, { fill: "5", amount: 3, wins: (payload) => (payload.waysWins = [way]) });
  await walksWhenAutoPlayStops(game, { row: 2, amount: "3.00" });
});

test("the sound panel pops in to 1.4 in 0.3 s, and closes through 1.5 in 0.1 s before it shrinks away in 0.2 s", async (t) => {
  const game = await open(t);
  await checkSoundPanelClosesThrough(game, 1.5);
});

test("a hand-off that does not read, and one without an address, are warned of in the game's words", async (t) => {
  await checkRefusedHandOffLog(await launch(t, "SL_KOMZ"), "SL-KOMZ");
});

test("an address that is not absolute is no missing one: the link made from it fails, at the launch and later", async (t) => {
  await checkRelativeAddressTaken(t, "SL_KOMZ");
});

test("a hand-off as one JSON text without a namespace links to the root namespace", async (t) => {
  await checkRecordWithoutNameSpace(await launch(t, "SL_KOMZ"));
});

test("free games keep the menu shut from the trigger to the base game's return", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await checkMenuShutThrough(
    game,
    [
      ["over the games awarded", () => game.tap("Spin").then(() => game.untilVisible("GamesAwarded", { within: 20 }))],
      ["before the start press", () => game.untilTappable("FreeGamesStart", { within: 30 })],
      ["during a free game", () => game.tap("FreeGamesStart").then(() => game.step(2))],
      ["over the congratulations", () => game.untilTappable("Congratulations/Card/Collect", { within: 300 })],
      ["on the way back", () => game.tap("Congratulations/Card/Collect").then(() => game.step(0.2))],
    ],
    () => game.untilTappable("Spin", { within: 10 }),
  );
  await game.rest();
});

test("a free game's reels can be stopped while they turn, by one press, and the stop is unusable between them", async (t) => {
  const game = await open(t);
  const turning = async () => (await game.playing()).some(({ clip, loop }) => clip === "spin-loop" && loop);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  await game.tap("FreeGamesStart");
  await game.until(turning, { every: 0 });
  // The first free game is left to turn.
  const turned = await game.timeUntil(async () => !(await turning()), { every: 0.05 });
  assert.ok(turned >= 3.5, `a free game left to turn took ${turned} s`);
  assert.deepEqual([await game.visible("Stop"), await game.tappable("Stop")], [true, false]);
  await game.until(turning, { every: 0, within: 30 });
  await game.step(0.5);
  assert.equal(await game.tappable("Stop"), true);
  await game.tap("Stop");
  await game.frames(1);
  assert.equal(await game.tappable("Stop"), false, "a stop is heard once");
  const stopped = await game.timeUntil(async () => !(await turning()), { every: 0.05 });
  assert.ok(0.5 + stopped < 2, `a stopped free game took ${0.5 + stopped} s`);
  assert.deepEqual([await game.visible("Stop"), await game.tappable("Stop")], [true, false]);
});

test("from the trigger to the start press, and over the end, the spin button keeps its place, unusable", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilVisible("GamesAwarded", { within: 20 });
  const seen = new Set();
  while (!(await game.tappable("FreeGamesStart"))) {
    seen.add(await spinPlace(game));
    await game.step(0.1);
  }
  await game.tap("FreeGamesStart");
  await game.untilTappable("Congratulations/Card/Collect", { within: 300 });
  seen.add(await spinPlace(game));
  await game.tap("Congratulations/Card/Collect");
  while (!(await game.tappable("Spin"))) {
    seen.add(await spinPlace(game));
    await game.step(0.1);
  }
  assert.deepEqual([...seen], ["true,false,false"]);
});

test("a free game that the server refuses leaves the free games open, and the spin button plays it again for free", async (t) => {
  const game = await open(t);
  await goesOnAfterARefusedFreeSpin(game, {
    trigger: "trigger",
    loss: null,
    start: async () => {
      await game.untilTappable("FreeGamesStart", { within: 30 });
      await game.tap("FreeGamesStart");
    },
    finish: async () => {
      await game.untilTappable("Congratulations/Card/Collect", { within: 200 });
      await game.tap("Congratulations/Card/Collect");
    },
  });
});

test("free games that a lost link ends leave the server's balance behind the popup, not the held one", async (t) =>
  checkBalanceWhenFreeGamesBreak(() => open(t), {
    offer: async (game) => {
      game.server.force("trigger");
      await game.tap("Spin");
      await game.untilTappable("FreeGamesStart", { within: 30 });
    },
    start: (game) => game.tap("FreeGamesStart"),
  }));

test("the glade's mushroom and owl, and the free games' dandelion and seeds, stand at the edges only in windows wide enough to leave them clear of the frame", async (t) => {
  const game = await open(t);
  await checkSceneryClearOfFrame(game, { aspect: 2.15, places: sceneryPlaces });
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 60 });
  const free = { selector: "FreeGamesBackdrop/Background", full: "free-backdrop", bare: "bare-free-backdrop" };
  await checkSceneryClearOfFrame(game, { aspect: 2.15, places: sceneryPlaces, ...free });
  assert.equal(await game.visible("FreeGamesStart"), true);
});

test("the rays of a big win and of the free games' award end before the window's edges in every shape of window", async (t) => {
  const game = await open(t);
  await land(game, "10x", (payload, answer) => {
    payload.waysWins = payload.waysWins.slice(0, 1);
    payload.waysWins[0].winInCash = payload.winAmount = payload.grandTotalWin = 100;
    answer.player.balance = 190;
  });
  await game.untilVisible("BigWin/Rays", { within: 10 });
  await game.step(1);
  await checkRaysWithinWindow(game, "BigWin/Rays");

  const awarded = await open(t);
  await land(awarded, "trigger");
  await awarded.untilVisible("GamesAwarded/Rays", { within: 20 });
  await awarded.step(0.6);
  await checkRaysWithinWindow(awarded, "GamesAwarded/Rays");
});

test("a malformed size from the platform is warned of with its text, and an empty one leaves the size still waiting", async (t) =>
  checkMalformedSizes(await open(t), { empty: "ignored" }));

test("the win readout wishes good luck over the award, and reads the free games' win of nothing from their look to their start", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  // The triggering spin also wins by ways: the trigger takes the place of its win presentation.
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      const cells = [0, 1, 2].map((col) => ({ row: 1, col }));
      payload.waysWins = [
        { symbolId: 1, matchCount: 3, waysCount: 1, matchedPositions: cells, appliedMultiplier: 1, winInCash: 100 },
      ];
      payload.winAmount = payload.grandTotalWin = 100;
    },
    times: 1,
  });
  await game.tap("Spin");
  const readout = async () =>
    `${(await game.visible("TopPanel/Remaining")) ? "free games" : "base game"}: ${
      (await game.visible("WinReadout/GoodLuck"))
        ? await game.text("WinReadout/GoodLuck")
        : await game.text("WinReadout/Won/Win")
    }`;
  const seen = [];
  while (!(await game.tappable("FreeGamesStart"))) {
    const now = `${await readout()}${(await game.visible("BigWin")) ? " under a big win" : ""}`;
    if (seen.at(-1) !== now) seen.push(now);
    await game.step(0.1);
    assert.ok(game.time < 60, "the start button comes");
  }
  assert.deepEqual(seen, ["base game: GOOD LUCK!", "free games: 0.00"]);
});

test("upright, the free games' plate stands a margin below the line count and the ping, above the jackpots", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilVisible("FreeGamesPanel/TopPanel", { within: 40 });
  await checkPlateClearsTheTop(game, "FreeGamesPanel/TopPanel");
});

test("a spin starts to the reels' loop alone, and a stop press sounds as the spin button's action", async (t) =>
  checkSpinStartHeardAsItsLoop(await open(t)));

test("the free games' start press sounds once as the spin button's action, and their first game turns to its loop", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 40 });
  const mark = game.sounds.length;
  await game.tap("FreeGamesStart");
  await game.step(0.3);
  const heard = game.sounds.slice(mark).map(({ clip }) => clip);
  assert.deepEqual(
    heard.filter((clip) => clip === "spin" || clip === "spin-loop"),
    ["spin", "spin-loop"],
    `the press was heard as ${heard}`,
  );
});

test("a big win's take and the free games' collect sound as the spin button's action", async (t) => {
  const game = await open(t);
  await land(game, "10x");
  assert.deepEqual(await heardAtPress(game, "BigWinTake"), ["spin"]);
  await game.untilHidden("BigWin");
  await game.rest();
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 40 });
  await game.tap("FreeGamesStart");
  const collect = await heardAtPress(game, "Congratulations/Card/Collect", { within: 300 });
  assert.deepEqual(collect.slice(0, 1), ["spin"], `the collect was heard as ${collect}`);
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_KOMZ", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "Bet/Value" }));

test("a press of 2.9 s on the spin button spins once, and one of 3 s opens autoplay without a spin", async (t) => {
  await checkSpinHold(await open(t), "Auto10");
});

test("details: a server's free-games total within half a cent of the win box is taken without a warning", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 60 });
  let total;
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => {
      if (!freeGames?.isCompleted) return;
      freeGames.totalFreeGamesWin += 0.004;
      total = freeGames.totalFreeGamesWin;
    },
  });
  await game.tap("FreeGamesStart");
  await game.untilTappable("Congratulations/Card/Collect", { within: 200 });
  assert.ok(total !== undefined);
  assert.ok(!game.log.some(({ text }) => text.includes("the win box reached")), "no warning");
  assert.equal(await game.text("WinReadout/Win"), total.toFixed(2));
});

test("in every upright window the mushroom and the owl stand whole, clear of the board, the jackpots and the buttons", async (t) => {
  await checkUprightSceneryClear(await launch(t, "SL_KOMZ"), sceneryPlaces, {
    board: "Board/Frame",
    names: ["the mushroom", "the owl"],
  });
});

test("a balance pushed during a spin shows at once, and the spin ends on its answer's balance", async (t) => {
  const game = await launch(t, "SL_KOMZ", { before: (server) => (server.balance = 100) });
  await answerOverPushes(game, { outcome: "loss", fromStake: false });
});

test("a window no wider than tall, a square one too, gets the portrait layout at once on any device; a fit within one layout glides", async (t) => {
  await checkPortraitLayoutAtOnce(await open(t), {
    frame: "Board/Frame",
    landscapeBoard: { x: 0, y: 12 },
    portraitBoard: { x: 0, y: -60 },
  });
});

test("details: the bet wraps at both ends, each way with its own cue, and a balance of just the stake spins, reading 0 until the answer", async (t) => {
  const game = await open(t);
  const press = async (button) => {
    const from = game.sounds.length;
    await game.tap(button);
    await game.frames(2);
    return [await game.text("Bet/Value"), game.sounds.slice(from).map(({ clip }) => clip)];
  };
  const bet = await game.text("Bet/Value");
  const [highest, down] = await press("BetMinus");
  const [lowest, up] = await press("BetPlus");
  assert.equal(lowest, bet);
  assert.notEqual(highest, bet);
  assert.notDeepEqual(down, up, "the highest bet has a cue of its own");

  const exact = await launch(t, "SL_KOMZ", { before: (server) => (server.balance = Number(bet)) });
  exact.server.force("loss");
  await exact.tap("Spin");
  await exact.frames(1);
  assert.equal(await exact.text("Balance"), "BALANCE : 0.00");
  await exact.rest();
  await exact.checkBalance();
});

test("details: the games awarded pop in over 0.4 s, rest 5 s, swell in 0.12 s and shrink away in 0.25 s", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilVisible("GamesAwarded", { within: 30, every: 0 });
  near(
    await game.timeUntil(async () => !(await game.visible("GamesAwarded")), { every: 0 }),
    0.4 + 5 + 0.12 + 0.25,
    0.05,
  );
});

test("a cell that is no number, or that a short row lacks, is symbol 0 and logged in the game's words", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ matrix }) => {
      matrix[0][1] = "x";
      matrix[2].pop();
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(
    game.log.filter(({ level }) => level === "error").map(({ text }) => text),
    [
      "[InitDataConverter] Could not parse symbol at row 0, col 1.",
      "[InitDataConverter] matrix has no cell at row 2, col 4.",
    ],
  );
  await game.takeFaults();
});

test("details: a result written with a blank after its id's colon is passed over; the same without it lands", async (t) => {
  const game = await open(t);
  await spacedResultIdPassedOver(game, {
    success: true,
    matrix: [
      ["1", "2", "3", "4", "5"],
      ["5", "6", "7", "8", "1"],
      ["2", "3", "4", "5", "6"],
    ],
    payload: { winAmount: 0, waysWins: [], grandTotalWin: 0 },
    player: { balance: 98 },
  });
});

test("end prizes open by their level, then by column, then by row", async (t) => {
  const game = await open(t);
  const prize = (row, col, level, winInCash) => ({ row, col, level, multiplier: 1, winInCash });
  await startLastGame(game, [prize(1, 2, 1, 1), prize(0, 2, 1, 2), prize(0, 0, 2, 3)]);
  const order = [];
  while (order.length < 3) {
    for (const cell of [7, 2, 0])
      if (!order.includes(cell) && (await game.visible(`Frames/Cell${cell}/Prize`))) order.push(cell);
    await game.step(1 / 30);
  }
  assert.deepEqual(order, [2, 7, 0]);
  await game.untilTappable("Congratulations/Card/Collect", { within: 30 });
  await game.tap("Congratulations/Card/Collect");
  await game.rest();
});

test("a speed chosen while the reels turn leaves the spin the least time of the speed it started at", async (t) => {
  await checkLeastTimeKept(await open(t), { taps: ["NormalSpeed"], shown: "TurboSpeed", least: 3.45 });
});

test("details: the reconnection notice leaves the short balance's popup standing, and the back key puts the exit question over it", async (t) => {
  const game = await launch(t, "SL_KOMZ", { road: "lobby", before: (server) => (server.balance = 0.01) });
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  const mark = game.sounds.length;
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=1 / 5", { within: 10 });
  assert.equal(await game.visible("ErrorPopup"), true);
  lift();
  await game.untilHidden("ReconnectPopup", { within: 5 });
  await game.step(0.5);
  assert.equal(await game.visible("ErrorPopup"), true);
  assert.equal(game.sounds.slice(mark).length, 2, "the notice is heard as it opens and as a pong closes it");

  await game.back();
  await game.frames();
  assert.deepEqual([await game.visible("ErrorPopup"), await game.visible("QuitPopup")], [false, true]);
  await game.step(0.5);
  await game.tap("QuitPopup/No");
  await game.step(0.5);
  assert.deepEqual([await game.visible("ErrorPopup"), await game.visible("QuitPopup")], [false, false]);
});

test("details: a bet changed under an open symbol card rewrites its pays and holds it 1.5 s more", async (t) => {
  const game = await open(t);
  // Whatever symbol the start grid put there: its pays at 0.20, then at 0.50.
  const pays = async () => (await game.text("SymbolInfoCard")).split("\n").map((line) => Number(line.split(/\s+/)[1]));
  await game.tap("Reel0/Row0");
  const before = await pays();
  assert.ok(before.length === 3 && before.every((pay) => pay > 0), `pays of ${before}`);
  await game.step(1);
  await game.tap("BetPlus");
  assert.deepEqual(
    (await pays()).map((pay) => Math.round(pay * 100)),
    before.map((pay) => Math.round(pay * 250)),
  );
  near(await game.timeUntil(async () => !(await game.visible("SymbolInfoCard"))), 1.5, 0.05);
});

test("details: a server's error over the short balance's popup takes its place, opening anew with its sound", async (t) => {
  const game = await open(t, 0.05);
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  const mark = game.sounds.length;
  game.server.socketError("<b>Out of order");
  await game.frames(1);
  assert.equal(await game.text("ErrorPopup"), "Server Error <b>Out of order Exit Game");
  assert.ok((await game.node("ErrorPopup")).scale.x < 1, "the popup did not open anew");
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    ["open"],
  );
});

test("details: the free games' panel counts the games left down to 2, then shows the last free game", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 40 });
  await game.tap("FreeGamesStart");
  const seen = [];
  for (let look = 0; look < 800 && !(await game.visible("Congratulations")); look++) {
    const state = (await game.visible("TopPanel/LastSpin"))
      ? "last"
      : (await game.visible("TopPanel/Remaining"))
        ? await game.text("TopPanel/Remaining/Count")
        : null;
    if (state && state !== seen.at(-1)) seen.push(state);
    await game.step(0.25);
  }
  assert.deepEqual(seen, ["8", "7", "6", "5", "4", "3", "2", "last"]);
});

test("focus back after the link was closed away opens the disconnection popup again", async (t) => {
  const game = await launch(t, "SL_KOMZ");
  await popupAgainOnReturn(game);
});

test("an award of one free game still reads the plural label", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => Object.assign(freeGames, { totalAwarded: 1, remaining: 1 }),
    times: 1,
  });
  await game.tap("Spin");
  await game.untilVisible("GamesAwarded", { within: 20 });
  await game.step(0.5);
  assert.deepEqual(await game.texts("GamesAwarded"), ["YOU HAVE WON", "1", "FREE GAMES"]);
});

test("details: the last free game stands completed 1 s before the end prizes' box pops in, over 0.4 s", async (t) => {
  const game = await open(t);
  await startLastGame(game, [{ row: 0, col: 0, level: 1, multiplier: 1, winInCash: 2 }]);
  await game.untilVisible("TopPanel/FeatureComplete", { within: 30, every: 0 });
  const completed = game.time;
  await game.untilVisible("TotalPrize", { within: 3, every: 0 });
  near(game.time - completed, 1, 0.05);
  const popped = game.time;
  const scale = async () => (await game.node("TotalPrize")).scale.x;
  const home = async () => Math.abs((await scale()) - 1) < 1e-3;
  assert.ok((await scale()) < 0.5, `the box starts at ${await scale()}`);
  await game.until(home, { within: 1, every: 0 });
  near(game.time - popped, 0.4, 0.05);
});

test("details: the menu opened over the autoplay panel hides it at once; it fades out over 0.35 s, from where its fade stands", async (t) => {
  const game = await open(t);
  await openAutoPlay(game);
  await game.tap("SettingsOpen");
  await game.frames(1);
  assert.equal(await game.visible("AutoPlayPanel"), false);
  await game.step(0.5);
  near((await game.node("SettingsPanel")).alpha, 1, 0.001);
  await game.tap("SettingsClose");
  near(await game.timeUntil(async () => !(await game.visible("SettingsPanel")), { every: 0 }), 0.35, 0.02);
  // A close half-way into the fade in fades down from there.
  await game.tap("SettingsOpen");
  await game.step(0.1);
  const reached = (await game.node("SettingsPanel")).alpha;
  assert.ok(reached > 0.2 && reached < 0.9, `the menu stands at ${reached}`);
  await game.tap("SettingsClose");
  await game.frames(1);
  const closing = (await game.node("SettingsPanel")).alpha;
  assert.ok(closing < reached && closing > reached - 0.2, `${closing} fades down from ${reached}`);
  await game.untilHidden("SettingsPanel", { within: 0.4, every: 0 });
});

test("details: the symbol card stands left of the middle reel's cell, and a tap on another cell moves it there with its full 1.5 s", async (t) => {
  const game = await open(t);
  const side = async (column) => {
    await game.tap(`Reel${column}/Row1`);
    const [card, cell] = [await game.node("SymbolInfoCard"), await game.node(`Reel${column}/Row1`)];
    return Math.sign(card.box.x + card.box.width / 2 - (cell.box.x + cell.box.width / 2));
  };
  assert.equal(await side(1), 1);
  await game.step(1);
  assert.equal(await side(2), -1, "the middle reel's card stands on its left");
  await game.step(1.4);
  assert.equal(await game.visible("SymbolInfoCard"), true);
  await game.step(0.15);
  assert.equal(await game.visible("SymbolInfoCard"), false);
});

test("details: upright, the bet reads TOTAL PAY before its amount", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  assert.deepEqual(await game.texts("Bet"), ["TOTAL PAY : 10.00"]);
});

test("details: a big win's amount pops in 0.23 s into its appearance over 0.6 s, past its size and back, and goes in 0.07 s when taken", async (t) => {
  const game = await open(t);
  await land(game, "10x");
  await game.untilVisible("BigWin", { every: 0 });
  const opened = game.time;
  const scale = async () => (await game.node("BigWin/Card/Amount")).scale.x;
  const samples = [];
  while (game.time - opened < 1) {
    samples.push([game.time - opened, await scale()]);
    await game.step(0.05);
  }
  const grown = samples.filter(([, value]) => value > 0);
  near(grown[0][0], 0.25, 0.03);
  assert.ok(Math.max(...grown.map(([, value]) => value)) > 1.05, "it swells past its size");
  const settled = grown.find(([, value]) => Math.abs(value - 1) < 0.001 && grown.at(-1)[1] === value);
  near(settled[0], 0.85, 0.06);
  await game.tap("BigWinTake");
  await game.step(0.04);
  assert.ok((await scale()) > 0, "still going");
  await game.step(0.05);
  assert.equal(await scale(), 0);
});

test("details: a big win's rig loops from the end of its 1 s appearance, three times 0.8 s, and goes out at 3.4 s", async (t) => {
  const game = await open(t);
  await land(game, "10x");
  await game.untilVisible("BigWin", { every: 0 });
  const opened = game.time;
  const changes = [];
  while (game.time - opened < 4) {
    const { animation } = await game.node("BigWin/Skeletal");
    if (changes.at(-1)?.[1] !== animation) changes.push([game.time - opened, animation]);
    await game.step(1 / 60);
  }
  assert.deepEqual(
    changes.map(([, animation]) => animation),
    ["appear", "loop", "out"],
  );
  near(changes[1][0], 1, 0.02);
  near(changes[2][0], 3.4, 0.02);
});

test("the host's focus message mutes the lobby's music too, and leaving the muted game gives the lobby back its sound", async (t) => {
  const game = await launch(t, "SL_KOMZ", { road: "lobby" });
  const lobbyMusic = async () => (await game.playing()).find(({ path }) => path.startsWith("AudioManager/"))?.volume;
  const heard = await lobbyMusic();
  assert.ok(heard > 0);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(0.5);
  assert.equal(await lobbyMusic(), 0);
  await game.leave();
  await game.step(1);
  assert.equal(await lobbyMusic(), heard);
});

test("a later init leaves the rules and the guide where the player left them", async (t) => {
  const game = await launch(t, "SL_KOMZ", { before: (server) => (server.balance = 100) });
  const top = async (page) => (await game.tree(`${page}Panel/Scroll`))[0].children[0].children[0].box.y;
  const left = {};
  for (const page of ["Rules", "Guide"]) {
    await game.tapThrough("SettingsOpen", `SettingsPanel/${page}`);
    await game.step(0.5);
    const first = await top(page);
    await game.wheel(`${page}Panel/Scroll`, -10);
    await game.step(1);
    left[page] = await top(page);
    assert.ok(Math.abs(left[page] - first) > 1, `the ${page} did not scroll`);
    await game.tap(`${page}Panel/Back`);
    await game.step(0.5);
  }
  const entered = game.entered.length;
  game.server.push("game:init", JSON.stringify(game.server.session.game.rules.init(game.server.session)));
  await game.step(0.5);
  assert.equal(game.entered.length, entered + 1, "the later init is taken");
  for (const page of ["Rules", "Guide"]) {
    await game.tapThrough("SettingsOpen", `SettingsPanel/${page}`);
    await game.step(0.5);
    assert.ok(Math.abs((await top(page)) - left[page]) <= 1, page);
    await game.tap(`${page}Panel/Back`);
    await game.step(0.5);
  }
});

test("the free games' music rises from silence to its level at an even pace over a quarter second", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  const music = async () => (await game.playing()).find(({ clip }) => clip === "free-spins-music");
  await game.until(music, { within: 40, every: 0 });
  for (let frame = 0; frame < 20; frame++, await game.frames(1)) {
    const { at, volume } = await music();
    assert.ok(Math.abs(volume - 0.5 * Math.min(at / 0.25, 1)) < 0.01, `${volume} at ${at} s`);
  }
});

test("an upgrade or an end prize outside the grid is logged by its place in the list and left out", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => {
      if (!freeGames) return;
      freeGames.frameUpgrades = [null, { row: 3, col: 0, fromLevel: 0, toLevel: 1, orangeHitCash: 0 }];
      freeGames.endFramePrizes = [{ row: 0, col: 5, level: 1, winInCash: 0 }];
    },
    times: 1,
  });
  await game.tap("Spin");
  const logged = (pattern) => game.log.some(({ text }) => pattern.test(text));
  await game.until(() => logged(/endFramePrizes/), { within: 10 });
  assert.ok(logged(/^\[InitDataConverter\] freeGames\.frameUpgrades\[1\] is outside the 3x5 grid — cell skipped\.$/));
  assert.ok(logged(/^\[InitDataConverter\] freeGames\.endFramePrizes\[0\] is outside the 3x5 grid — cell skipped\.$/));
  game.takeFaults();
});

test("the ping readout tells a slow pong's round trip in whole milliseconds", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { delay: 250 });
  await game.until(async () => /^2\d\d ms$/.test(await game.text("Ping")), { within: 6 });
  const [, ms] = (await game.text("Ping")).match(/^(\d+) ms$/);
  assert.ok(Number(ms) >= 250 && Number(ms) <= 270, `${ms} ms`);
});

test("details: a press on the spin button that slides off it is silent: no spin, and past 3 s no autoplay, released on it or off it", async (t) => {
  const game = await open(t);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  const on = await game.aim("Spin");
  const off = { x: on.x - 500, y: on.y };
  for (const [seconds, backOn] of [
    [0.3, false],
    [3.3, false],
    [0.3, true],
    [3.3, true],
  ]) {
    await game.pointer("move", on);
    await game.pointer("down", on);
    await game.pointer("move", off);
    await game.step(seconds);
    if (backOn) await game.pointer("move", on);
    await game.pointer("up", backOn ? on : off);
    await game.step(0.5);
    assert.deepEqual(
      [spins(), await game.visible("Auto10")],
      [0, false],
      `${seconds} s, released ${backOn ? "on" : "off"}`,
    );
  }
  await game.tap("Spin");
  await game.step(0.5);
  assert.equal(spins(), 1, "a tap still spins");
});

test("details: autoplay ends after its last round with no word, and at a balance short of the stake with the short balance's popup", async (t) => {
  let bet;
  for (const [stakes, rounds, told] of [
    [null, 10, false],
    [3.5, 3, true],
  ]) {
    const game = await open(t, stakes ? stakes * bet : 100);
    bet = Number(await game.text("Bet/Value"));
    for (let round = 0; round < 12; round++) game.server.force("loss");
    await startAutoPlay(game, 10);
    await game.until(async () => !(await game.visible("AutoStop")), { within: 120 });
    await game.step(2);
    const spins = game.server.requests.filter(({ type }) => type === "SPIN").length;
    assert.deepEqual([spins, await game.visible("ErrorPopup")], [rounds, told], `${stakes ?? "100"}`);
    if (told)
      assert.equal(
        await game.text("ErrorPopup"),
        "Information Insufficient balance. Please add funds to continue. OKAY",
      );
    else assert.equal(await game.tappable("Spin"), true);
    await game.close();
  }
});

test("details: a tall size from the platform lays out upright after 0.2 s, fitted at once, and the landscape window takes its place the next frame", async (t) => {
  const game = await open(t);
  await game.resize(1440, 1080);
  await game.step(1);
  const layout = async () => {
    const board = await game.node("Board");
    const fit = Math.round((await game.node("OC")).scale.x * 1e4) / 1e4;
    return [await game.visible("PortraitPanel"), board.position.y, board.scale.x, fit];
  };
  await game.member("OrientationChange", "SwitchDisplay", "1080,1440");
  const seen = [];
  for (let frame = 1; frame <= 13; frame++) {
    await game.frames(1);
    seen.push(await layout());
  }
  // Fitted to the width of 1920 x 1080 (match 0), then at once to the height of the upright 1080 x 1920 (match 1).
  const landscape = [false, 12, 1, 0.75];
  assert.deepEqual(seen.slice(10), [landscape, [true, -60, 0.78, 0.5625], landscape]);
});

test("details: the size 1080,1920 from the platform on a landscape layout stands the board at (0, -60), scaled 0.78, after 0.2 s", async (t) => {
  assert.deepEqual(await boardAfterUprightSize(await open(t)), [0.2, 0, -60, 0.78]);
});

test("details: a free game's answer without its block ends the free games on the win box so far, told as an error", async (t) => {
  const game = await open(t);
  let won = 0;
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  game.server.force("orange hit");
  game.server.force("free game without block");
  // The win box adds each free game's line win and orange hit; the game without its block adds nothing.
  game.server.fault("SPIN", {
    edit: ({ payload }) => (won += payload.freeGames ? payload.winAmount + payload.freeGames.orangeHitCash : 0),
  });
  await game.tap("FreeGamesStart");
  await game.untilTappable("Congratulations/Card/Collect", { within: 120 });
  assert.ok(won > 0);
  assert.equal(await glyphs(game, "Congratulations/Card/Amount"), won.toFixed(2));
  assert.deepEqual(
    game.log.filter(({ level }) => level === "error").map(({ text }) => text),
    ["[GameManager] A free game's result carried no freeGames block — ending the round."],
  );
  assert.ok(!game.log.some(({ text }) => text.includes("the win box reached")), "nothing to reconcile with");
  await game.tap("Congratulations/Card/Collect");
  await game.untilTappable("Spin", { within: 10 });
});

test("a free game's win counts the win readout up from the free games' total at an even pace over a second", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 60 });
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      Object.assign(payload, { winAmount: 4, waysWins: [] });
      Object.assign(payload.freeGames, { frameUpgrades: [], orangeHitCash: 0 });
    },
    times: 1,
  });
  await game.tap("FreeGamesStart");
  const shown = async () => Number(await game.text("WinReadout/Won/Win"));
  await game.until(async () => (await shown()) > 0, { within: 20, every: 0 });
  const started = game.time;
  await game.until(async () => (await shown()) >= 2, { within: 2, every: 0 });
  near(game.time - started, 0.5, 0.04);
  await game.until(async () => (await shown()) === 4, { within: 2, every: 0 });
  near(game.time - started, 1, 0.04);
});

test("a press that slides off the spin button before it is let go spins nothing and opens nothing", async (t) => {
  const game = await open(t);
  const spin = await game.aim("Spin");
  const away = await game.aim("Balance").catch(() => ({ x: spin.x - 400, y: spin.y - 300 }));
  await game.pointer("move", spin);
  await game.pointer("down", spin);
  await game.step(0.5);
  await game.pointer("move", away);
  await game.step(3);
  await game.pointer("up", away);
  await game.step(0.5);
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 0);
  assert.equal(await game.visible("Auto10"), false, "no autoplay panel");
});

test("details: a second size from the platform within 0.2 s takes the place of the first, and is laid out 0.2 s after it came", async (t) => {
  const game = await open(t);
  await game.resize(1440, 1080);
  await game.step(1);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1440");
  await game.frames(6);
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  const upright = [];
  for (let frame = 1; frame <= 16; frame++) {
    await game.frames(1);
    if (await game.visible("PortraitPanel")) upright.push(frame);
  }
  // The upright layout stands for one frame, until the landscape window takes its place again.
  assert.deepEqual(upright, [12]);
});

test("details: the games awarded swell to 1.1 times their resting size over 0.12 s before they shrink away", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilVisible("GamesAwarded", { within: 30, every: 0 });
  const scale = async () => (await game.node("GamesAwarded/Card")).scale.x;
  await game.step(3);
  const resting = await scale();
  // Out-quad to 1.1 by 5.52 s, then in-back: it first draws back a little further before it shrinks.
  await game.step(0.4 + 5 - 3 - 3 / 60);
  const swell = [];
  for (let frame = 0; frame < 10; frame++) {
    await game.frames(1);
    swell.push((await scale()) / resting);
  }
  const ended = swell.findIndex((value) => Math.abs(value - 1.1) < 0.003);
  assert.ok(ended >= 8 && ended <= 10, swell.join());
  assert.ok(
    swell.slice(0, ended).every((value, i, all) => value >= 0.999 && (i === 0 || value >= all[i - 1])),
    swell.join(),
  );
});

describe("the end of the free games, by its prizes", () => {
  /** Plays the last free game with these end prizes; resolves once the completed banner shows. */
  async function lastGame(game, prizes) {
    await startLastGame(game, prizes);
    await game.untilVisible("TopPanel/FeatureComplete", { within: 30, every: 0 });
  }

  test("a prize's cell on the reels is hidden as its orb pops in, the others stay", async (t) => {
    const game = await open(t);
    await lastGame(game, [{ row: 1, col: 2, level: 1, multiplier: 1, winInCash: 2 }]);
    await game.untilVisible("TotalPrize", { within: 3, every: 0 });
    assert.deepEqual([await game.visible("Reel2/Row1"), await game.visible("Reel0/Row0")], [false, true]);
    await game.untilTappable("Congratulations/Card/Collect", { within: 30 });
    await game.tap("Congratulations/Card/Collect");
    await game.rest();
  });

  test("details: the prizes' box is empty as it pops in, then counts each prize up from what it shows over 1 s", async (t) => {
    const game = await open(t);
    await lastGame(game, [
      { row: 0, col: 0, level: 1, multiplier: 0.5, winInCash: 2 },
      { row: 1, col: 3, level: 2, multiplier: 1, winInCash: 4 },
    ]);
    await game.untilVisible("TotalPrize", { within: 3, every: 0 });
    assert.equal(await glyphs(game, "TotalPrize/Amount"), "");
    await game.until(async () => (await glyphs(game, "TotalPrize/Amount")) !== "", { within: 5, every: 0 });
    const first = game.time;
    await game.step(0.5);
    near(Number(await glyphs(game, "TotalPrize/Amount")), 1, 0.1);
    await game.until(async () => Number(await glyphs(game, "TotalPrize/Amount")) > 2, { within: 5, every: 0 });
    const second = game.time;
    await game.step(0.5);
    near(Number(await glyphs(game, "TotalPrize/Amount")), 4, 0.15);
    await game.step(0.6);
    assert.equal(await glyphs(game, "TotalPrize/Amount"), "6.00");
    assert.ok(second - first > 1, `the second count began ${second - first} s after the first`);
  });

  test("details: a prize of a level without an orb of its own keeps its picture and opens after 1 s", async (t) => {
    const game = await open(t);
    await lastGame(game, [{ row: 1, col: 2, level: 4, multiplier: 1, winInCash: 2 }]);
    await game.untilVisible("Frames/Cell7/Orb", { within: 3, every: 0 });
    const picture = (await game.node("Frames/Cell7/Orb")).sprite;
    const before = game.sounds.length;
    await game.until(() => game.sounds.slice(before).some(({ clip }) => clip === "pop"), { within: 3, every: 0 });
    const seen = new Set();
    const opened = await game.timeUntil(
      async () => {
        seen.add((await game.node("Frames/Cell7/Orb")).sprite);
        return game.visible("Frames/Cell7/Prize");
      },
      { within: 5 },
    );
    assert.deepEqual([...seen].filter(Boolean), [picture]);
    near(opened, 1.3, 0.05);
  });

  test("details: two prizes of levels 2 and 1 pop in together, purple and blue, past their size and back in 0.4 s", async (t) => {
    const game = await open(t);
    await lastGame(game, [
      { row: 0, col: 1, level: 2, multiplier: 1, winInCash: 4 },
      { row: 2, col: 3, level: 1, multiplier: 1, winInCash: 2 },
    ]);
    await game.until(async () => (await game.visible("Frames/Cell1/Orb")) || game.visible("Frames/Cell13/Orb"), {
      within: 3,
      every: 0,
    });
    assert.deepEqual([await game.visible("Frames/Cell1/Orb"), await game.visible("Frames/Cell13/Orb")], [true, true]);
    assert.deepEqual(
      [(await game.node("Frames/Cell1/Orb")).sprite, (await game.node("Frames/Cell13/Orb")).sprite],
      ["orb/1", "orb/0"],
    );
    const scales = [];
    for (let frame = 0; frame < 24; frame++) {
      scales.push((await game.node("Frames/Cell1/Orb")).scale.x);
      await game.frames(1);
    }
    assert.ok(Math.max(...scales) > 1.05, scales.join());
    near(scales[23], 1, 0.01);
  });

  test("details: prizes opened in turn are each heard, and each puts the win box so far in the win readout", async (t) => {
    const game = await open(t);
    await lastGame(game, [
      { row: 0, col: 0, level: 1, multiplier: 1, winInCash: 2 },
      { row: 1, col: 3, level: 2, multiplier: 1, winInCash: 4 },
    ]);
    const box = Number(await game.text("WinReadout/Win"));
    const before = game.sounds.length;
    await game.untilVisible("Frames/Cell0/Prize", { within: 5, every: 0 });
    assert.equal(await game.text("WinReadout/Win"), (box + 2).toFixed(2));
    await game.untilVisible("Frames/Cell8/Prize", { within: 5, every: 0 });
    assert.equal(await game.text("WinReadout/Win"), (box + 6).toFixed(2));
    const heard = (clip) => game.sounds.slice(before).filter((sound) => sound.clip === clip).length;
    assert.deepEqual([heard("pop"), heard("coin")], [2, 2]);
  });

  test("free games that end without a prize pop in no prizes' box", async (t) => {
    const game = await open(t);
    await lastGame(game, []);
    let boxShown = false;
    await game.until(
      async () => {
        boxShown ||= await game.visible("TotalPrize");
        return game.visible("Congratulations/Card/Collect");
      },
      { within: 30, every: 0 },
    );
    assert.equal(boxShown, false);
    await game.untilTappable("Congratulations/Card/Collect", { within: 5 });
    await game.tap("Congratulations/Card/Collect");
    await game.rest();
  });
});

test("details: an orange frame hit again keeps its frame and opens a blue orb into the hit's cash", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  // The third reel's middle cell framed orange, whichever way the list is read.
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => {
      freeGames.frames = freeGames.frames.map((line) => line.map(() => 0));
      freeGames.frames[1][2] = freeGames.frames[2][1] = 3;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  assert.equal((await game.node("Frames/Cell7/Frame")).sprite, "cell-frame/2", "the hit cell starts orange");
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => {
      freeGames.frameUpgrades = [{ row: 1, col: 2, fromLevel: 3, toLevel: 3, orangeHitCash: 4 }];
      freeGames.orangeHitCash = 4;
    },
    times: 1,
  });
  const before = game.sounds.length;
  await game.tap("FreeGamesStart");
  await game.untilVisible("Frames/Cell7/Orb", { within: 10, every: 0 });
  assert.equal((await game.node("Frames/Cell7/Orb")).sprite, "orb/0", "a blue orb");
  await game.untilVisible("Frames/Cell7/Prize", { within: 3, every: 0 });
  assert.equal(await glyphs(game, "Frames/Cell7/Prize"), "4.00");
  const frame = await game.node("Frames/Cell7/Frame");
  assert.deepEqual([frame.sprite, await game.visible("Frames/Cell7/Frame")], ["cell-frame/2", true]);
  assert.equal(
    game.sounds.slice(before).filter(({ clip }) => clip === "reveal").length,
    0,
    "no frame changes, no frame effect",
  );
});

test("details: a big win's popup closed in autoplay hands the spin button back as autoplay's stop, and in manual play as the spin with the bets", async (t) => {
  const game = await open(t);
  for (const auto of [true, false]) {
    game.server.force("10x");
    if (auto) await startAutoPlay(game, 10);
    else await game.tap("Spin");
    await game.untilVisible("BigWin", { within: 20 });
    await game.tap("BigWinTake");
    await game.until(async () => !(await game.visible("BigWin")), { every: 0 });
    await game.frames(1);
    if (auto) {
      assert.deepEqual(
        [await game.visible("AutoStop"), await game.tappable("AutoStop"), await game.visible("Spin")],
        [true, true, false],
      );
      await game.tap("AutoStop");
    } else {
      assert.deepEqual(
        [
          await game.tappable("Spin"),
          await game.tappable("BetPlus"),
          await game.tappable("BetMinus"),
          await game.tappable("SettingsOpen"),
        ],
        [true, true, true, true],
      );
    }
    await game.rest();
  }
});

test("details: the end prizes' box takes the top panel's place until the base game's look is back", async (t) => {
  const game = await open(t);
  await startLastGame(game, [{ row: 0, col: 0, level: 1, multiplier: 1, winInCash: 2 }]);
  await game.untilVisible("TopPanel/FeatureComplete", { within: 30, every: 0 });
  assert.deepEqual(
    [await game.visible("TopPanel/Remaining"), await game.visible("TopPanel/LastSpin")],
    [false, false],
    "one state at a time",
  );
  await game.untilVisible("TotalPrize", { within: 3, every: 0 });
  assert.equal(await game.visible("TopPanel"), false);
  await game.rest({ within: 60 });
  assert.equal(await game.visible("TotalPrize"), false);
});

test("details: leaving while the reels land ends their stops with the view, and the lobby plays on undisturbed", async (t) => {
  const game = await launch(t, "SL_KOMZ", { road: "lobby" });
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(2.9);
  await game.back();
  const stops = () => game.sounds.filter(({ clip }) => clip === "stop").length;
  await game.until(() => stops() > 0, { within: 1, every: 0 });
  await game.tap("QuitPopup/Yes");
  assert.ok(stops() < 5, `${stops()} reels had landed as the game was asked to leave`);
  await game.untilLeft();
  const landed = stops();
  await game.step(5);
  assert.equal(stops(), landed, "a reel of the game landed after it was left");
});

test("details: behind the transition the free games' look comes 0.5 s in, and the transition goes once its pictures have played once", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilVisible("Transition", { within: 30, every: 0 });
  const frame = async () => (await game.node("Transition/Picture")).frame;
  const swap = await game.timeUntil(() => game.visible("TopPanel"), { within: 5, every: 0 });
  near(swap, 0.5, 1 / 30);
  assert.equal(await game.visible("Transition"), true, "the swap comes under the transition");
  let last = await frame();
  while (await game.visible("Transition")) {
    last = await frame();
    await game.frames(1);
  }
  // The pass ends in the step that shows the 30th picture, and the transition with it.
  assert.equal(last, 28, "the transition goes at the end of its single pass");
  await game.untilTappable("FreeGamesStart", { within: 10 });
});

test("details: a third orb on the third reel ends the hold there: only that reel waits, under its glow, and the rest land on time", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      for (const row of answer.matrix) row.fill("5");
      for (const col of [0, 1, 2]) answer.matrix[0][col] = "12";
      answer.payload.waysWins = [];
      answer.payload.winAmount = answer.payload.grandTotalWin = 0;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.step(3.5);
  await game.untilVisible("Reel2/Anticipation");
  let laterGlow = false;
  const held = await game.timeUntil(
    async () => {
      laterGlow ||= (await game.visible("Reel3/Anticipation")) || (await game.visible("Reel4/Anticipation"));
      return !(await game.visible("Reel2/Anticipation"));
    },
    { every: 0 },
  );
  // From the second reel's landing to the third's: its 0.12 s of stagger and the one hold of 2 s.
  near(held, 2.12, 0.15);
  // The fourth and fifth reels keep their plain stagger behind it: 0.12 s and 0.24 s later.
  const landed = await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0 });
  assert.ok(landed < 0.8, `the last reels took ${landed} s more`);
  assert.equal(laterGlow, false, "no reel after the third glowed");
  await game.rest();
  assert.equal(game.sounds.filter(({ clip }) => clip === "scatter").length, 3);
});

test("details: the walk clears each way before the next: one amount and one way's cells at a time, then all of them loop", async (t) => {
  const game = await open(t, 1000);
  const along = (row) => [0, 1, 2].map((col) => ({ row, col }));
  const ways = [0, 2].map((row) => ({
    symbolId: 5,
    matchCount: 3,
    waysCount: 1,
    matchedPositions: along(row),
    winInCash: 2,
  }));
  winEveryRound(game, { fill: "5", amount: 4, wins: (payload) => (payload.waysWins = ways) });
  await game.tap("Spin");
  await game.untilVisible("WinAmounts/Amount0", { within: 15, every: 0 });
  const all = [...Array(15).keys()];
  const cells = async () => {
    const shown = await Promise.all(all.map((cell) => game.visible(`WinAnimations/Cell${cell}`)));
    return all.filter((cell) => shown[cell]);
  };
  const seen = new Set();
  for (let look = 0; look < 300; look++) {
    const amounts = [];
    for (const row of [0, 1, 2]) if (await game.visible(`WinAmounts/Amount${row}`)) amounts.push(row);
    const shown = await cells();
    assert.ok(amounts.length <= 1, `amounts of rows ${amounts} at once`);
    if (amounts.length) {
      assert.deepEqual(shown, amounts[0] === 0 ? [0, 1, 2] : [10, 11, 12], `cells under the amount of row ${amounts}`);
      seen.add(amounts[0]);
    }
    await game.frames(6);
  }
  assert.deepEqual([...seen].sort(), [0, 2], "both ways walked");
  assert.deepEqual(await cells(), [0, 1, 2, 10, 11, 12], "all winning cells loop after the walk");
});

test("the congratulations stay on screen after their collect, and go only once the transition covers the screen", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 60 });
  await game.tap("FreeGamesStart");
  await game.untilTappable("Congratulations/Card/Collect", { within: 300 });
  await game.tap("Congratulations/Card/Collect");
  await game.frames(1);
  assert.equal(await game.visible("Congratulations"), true);
  assert.equal(await game.tappable("Congratulations/Card/Collect"), false, "a second collect");
  assert.equal(await game.visible("Transition"), true);
  near(
    await game.timeUntil(async () => !(await game.visible("Congratulations")), { within: 5, every: 0 }),
    0.5,
    1 / 30,
  );
  assert.equal(await game.visible("Transition"), true, "gone under the transition");
  await game.untilTappable("Spin", { within: 10 });
});

test("details: back in the base game the win readout keeps the free games' total until the next spin", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 60 });
  let total;
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => freeGames?.isCompleted && (total = freeGames.totalFreeGamesWin),
  });
  await game.tap("FreeGamesStart");
  await game.untilTappable("Congratulations/Card/Collect", { within: 200 });
  assert.ok(total > 0);
  await game.tap("Congratulations/Card/Collect");
  await game.untilTappable("Spin", { within: 10 });
  await game.step(1);
  assert.equal(await game.text("WinReadout/Win"), total.toFixed(2));
});

const glows = async (game) =>
  (await Promise.all([2, 3, 4].map((reel) => game.visible(`Reel${reel}/Anticipation`)))).some(Boolean);

/** Triggers free games whose only frames are orange ones on `hits`, and rigs the first free game to hit each again. */
async function orangeHitsNext(game, hits) {
  game.server.force("trigger");
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => {
      freeGames.frames = freeGames.frames.map((line) => line.map(() => 0));
      for (const { row, col } of hits) freeGames.frames[row][col] = 3;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => {
      freeGames.frameUpgrades = hits.map(({ row, col, cash }) => ({
        row,
        col,
        fromLevel: 3,
        toLevel: 3,
        orangeHitCash: cash,
      }));
      freeGames.orangeHitCash = hits.reduce((sum, { cash }) => sum + cash, 0);
    },
    times: 1,
  });
}

test("details: in turbo each reel held for the orbs waits 1 s more, not 2", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  assert.equal(await game.visible("TurboSpeed"), true);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: orbsOn([0, 1]), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("Reel2/Anticipation", { within: 5, every: 0 });
  for (const reel of [3, 4])
    near(await game.timeUntil(() => game.visible(`Reel${reel}/Anticipation`), { every: 0 }), 1.12, 0.08);
});

test("details: at the quick speed, and after a stop press, the reels land without holding for the orbs", async (t) => {
  // The quick speed: 0.1 s of spin, then 4 x 0.06 s of stagger and 0.2 s of landing; a stop press 0.3 s in: its
  // 0.5 s, then the same quick landing.
  for (const { taps, stopAt, lands } of [
    { taps: ["NormalSpeed", "TurboSpeed"], lands: 0.55 },
    { taps: [], stopAt: 0.3, lands: 0.3 + 0.5 + 0.44 },
  ]) {
    const game = await open(t);
    for (const tap of taps) await game.tap(tap);
    game.server.force("loss");
    game.server.fault("SPIN", { edit: orbsOn([0, 1]), times: 1 });
    const mark = game.sounds.length;
    await game.tap("Spin");
    const pressed = game.time;
    if (stopAt) {
      await game.step(stopAt);
      await game.tap("Stop");
    }
    let glowed = false;
    await game.until(
      async () => {
        glowed ||= await glows(game);
        return game.visible("Spin");
      },
      { every: 0, within: 5 },
    );
    assert.equal(glowed, false);
    near(game.time - pressed, lands, 0.1);
    assert.equal(game.sounds.slice(mark).filter(({ clip }) => clip === "tension").length, 0);
  }
});

test("details: autoplay's stop ends autoplay alone: the spin still holds for the orbs", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: orbsOn([0, 1]), times: 1 });
  await startAutoPlay(game, 10);
  await game.step(0.5);
  await game.tap("AutoStop");
  await game.untilVisible("Reel2/Anticipation", { within: 6, every: 0 });
  near(await game.timeUntil(() => game.visible("Reel3/Anticipation"), { every: 0 }), 2.12, 0.08);
});

test("details: autoplay asks for its next round 0.3 s after a landing at the quick speed, 0.5 s at the others", async (t) => {
  for (const [taps, landing, pause] of [
    [[], 0.5, 0.5],
    [["NormalSpeed"], 0.5, 0.5],
    [["NormalSpeed", "TurboSpeed"], 0.2, 0.3],
  ]) {
    const game = await open(t);
    for (const tap of taps) await game.tap(tap);
    game.server.force("loss");
    await startAutoPlay(game, 10);
    const [asked, stops] = [game.server.requests.length, game.sounds.length];
    const landed = () => game.sounds.slice(stops).filter(({ clip }) => clip === "stop").length === 5;
    await game.until(landed, { within: 10, every: 0 });
    // From the last reel's stop: its landing, then the pause.
    near(await game.timeUntil(() => game.server.requests.length > asked, { every: 0 }), landing + pause, 0.06);
  }
});

test("details: autoplay counts a round down in the frame that settles it, not as it starts", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  await startAutoPlay(game, 10);
  const asked = game.server.requests.length;
  const seen = [`0: ${await game.text("AutoStop/Remaining")}`];
  while (game.server.requests.length < asked + 2) {
    await game.frames(1);
    const mark = `${game.server.requests.length - asked}: ${await game.text("AutoStop/Remaining")}`;
    if (mark !== seen.at(-1)) seen.push(mark);
  }
  assert.deepEqual(seen, ["0: 10", "1: 9", "2: 8"]);
});

test("details: a retrigger shows the games that were left plus those added, and the next game the server's count", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 40 });
  game.server.force("retrigger");
  await game.tap("FreeGamesStart");
  assert.equal(await game.text("TopPanel/Remaining/Count"), "8");
  await game.untilVisible("GamesAwarded", { within: 20 });
  assert.equal(await glyphs(game, "GamesAwarded/Card/Count"), "5");
  game.server.force("loss");
  const asked = game.server.requests.length;
  await game.untilHidden("GamesAwarded", { within: 20, every: 0 });
  assert.equal(await game.text("TopPanel/Remaining/Count"), "13");
  // The next free game starts by itself at once, and shows the server's count.
  await game.until(() => game.server.requests.length > asked, { within: 0.05, every: 0 });
  assert.equal(await game.text("TopPanel/Remaining/Count"), "12");
});

test("details: a way's amount swells to 1.7 times its size in 0.15 s and rests at 1.3 from 0.1 s later", async (t) => {
  const game = await open(t);
  const matchedPositions = [0, 1, 2].map((col) => ({ row: 0, col }));
  winEveryRound(game, {
    fill: "5",
    amount: 4,
    wins: (payload) =>
      (payload.waysWins = [{ symbolId: 5, matchCount: 3, waysCount: 1, matchedPositions, winInCash: 4 }]),
  });
  await game.tap("Spin");
  await game.untilVisible("WinAmounts/Amount0", { within: 15, every: 0 });
  const start = game.time;
  const samples = [];
  for (let frame = 0; frame < 30; frame++) {
    samples.push({ at: game.time - start, scale: (await game.node("WinAmounts/Amount0")).scale.x });
    await game.frames(1);
  }
  const peak = samples.reduce((most, sample) => (sample.scale > most.scale ? sample : most));
  const rest = samples.at(-1).scale;
  near(peak.scale / rest, 1.7 / 1.3, 0.03);
  near(peak.at, 0.15, 0.04);
  near(samples.find(({ at, scale }) => at > peak.at && Math.abs(scale - rest) < 1e-3).at, 0.25, 0.04);
});

test("details: a frame that the server sets to level 0 goes, with the frames' effect sound; the others stay", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => {
      freeGames.frames = freeGames.frames.map((line) => line.map(() => 0));
      freeGames.frames[1][2] = 1;
      freeGames.frames[0][0] = 2;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  assert.equal(await game.visible("Frames/Cell7/Frame"), true);
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => {
      freeGames.frameUpgrades = [{ row: 1, col: 2, fromLevel: 1, toLevel: 0, orangeHitCash: 0 }];
    },
    times: 1,
  });
  const before = game.sounds.length;
  await game.tap("FreeGamesStart");
  await game.until(() => game.sounds.slice(before).some(({ clip }) => clip === "reveal"), { within: 10, every: 0 });
  await game.step(1.5);
  assert.deepEqual([await game.visible("Frames/Cell7/Frame"), await game.visible("Frames/Cell0/Frame")], [false, true]);
});

test("details: an orange hit's amount stands until the next free game starts; its frame stays", async (t) => {
  const game = await open(t);
  await orangeHitsNext(game, [{ row: 1, col: 2, cash: 0.1 }]);
  const asked = game.server.requests.length;
  await game.tap("FreeGamesStart");
  await game.untilVisible("Frames/Cell7/Prize", { within: 10, every: 0 });
  let shownBefore = false;
  while (game.server.requests.length <= asked + 1) {
    shownBefore = await game.visible("Frames/Cell7/Prize");
    await game.frames(1);
  }
  assert.equal(shownBefore, true, "it stands until the next game's start");
  assert.deepEqual([await game.visible("Frames/Cell7/Prize"), await game.visible("Frames/Cell7/Frame")], [false, true]);
});

test("details: two orange hits open together, heard as one orb and one prize", async (t) => {
  const game = await open(t);
  await orangeHitsNext(game, [
    { row: 1, col: 2, cash: 0.1 },
    { row: 0, col: 0, cash: 0.1 },
  ]);
  const before = game.sounds.length;
  await game.tap("FreeGamesStart");
  await game.untilVisible("Frames/Cell7/Prize", { within: 10, every: 0 });
  assert.equal(await game.visible("Frames/Cell0/Prize"), true);
  const heard = (clip) => game.sounds.slice(before).filter((sound) => sound.clip === clip).length;
  assert.deepEqual([heard("pop"), heard("coin")], [1, 1]);
});

test("details: a free game's big win, once taken, leaves the stop shown and unusable", async (t) => {
  const game = await open(t);
  await orangeHitsNext(game, [{ row: 1, col: 2, cash: 5 }]);
  await game.tap("FreeGamesStart");
  await game.untilTappable("BigWinTake", { within: 15 });
  await game.tap("BigWinTake");
  await game.untilHidden("BigWin", { within: 5, every: 0 });
  assert.deepEqual([await game.visible("Stop"), await game.tappable("Stop")], [true, false]);
});

test("details: a free game's reels start together, the base game's 0.08 s apart", async (t) => {
  const game = await open(t);
  const heights = () =>
    Promise.all([0, 1, 2, 3, 4].map(async (reel) => (await game.node(`Reel${reel}/Strip`)).position.y));
  /** When each reel's strip first leaves its rest, from now. */
  const starts = async () => {
    const [rest, from, at] = [await heights(), game.time, [null, null, null, null, null]];
    for (let frame = 0; frame < 40 && at.includes(null); frame++) {
      (await heights()).forEach(
        (y, reel) => at[reel] === null && Math.abs(y - rest[reel]) > 0.5 && (at[reel] = game.time - from),
      );
      await game.frames(1);
    }
    return at;
  };
  game.server.force("trigger");
  await game.tap("Spin");
  const base = await starts();
  for (let reel = 1; reel < 5; reel++) near(base[reel] - base[0], 0.08 * reel, 0.035);
  await game.untilTappable("FreeGamesStart", { within: 40 });
  game.server.force("loss");
  await game.tap("FreeGamesStart");
  const free = await starts();
  for (let reel = 1; reel < 5; reel++) near(free[reel], free[0], 0.02);
});

test("autoplay started short of the stake tells the short balance at once and spins nothing", async (t) => {
  const bet = Number(await (await open(t)).text("Bet/Value"));
  const game = await open(t, bet / 2);
  await startAutoPlay(game, 10);
  await game.step(2);
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 0);
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(await game.visible("AutoStop"), false);
});

/** Triggers free games framed only at `cells`, and rigs the first free game's block with `edit`. */
async function firstFreeGame(game, cells, edit) {
  game.server.force("trigger");
  game.server.fault("SPIN", {
    edit: ({ payload: { freeGames } }) => {
      freeGames.frames = freeGames.frames.map((line) => line.map(() => 0));
      for (const { row, col, level } of cells) freeGames.frames[row][col] = level;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.waysWins = [];
      payload.winAmount = payload.grandTotalWin = 0;
      edit(payload.freeGames);
    },
    times: 1,
  });
}

test("details: an orange hit of 1234.5 reads 1234.50 on its cell and in the big win", async (t) => {
  const game = await open(t, 5000);
  await orangeHitsNext(game, [{ row: 1, col: 2, cash: 1234.5 }]);
  await game.tap("FreeGamesStart");
  await game.untilVisible("Frames/Cell7/Prize", { within: 10, every: 0 });
  assert.equal(await glyphs(game, "Frames/Cell7/Prize"), "1234.50");
  await game.untilTappable("BigWinTake", { within: 15 });
  await game.tap("BigWinTake");
  assert.equal(await glyphs(game, "BigWin/Card/Amount"), "1234.50");
});

test("details: an orange hit's amount scales in over 0.3 s, and the big win opens 1 s after it, with the hits' cash at any bet", async (t) => {
  const game = await open(t);
  await orangeHitsNext(game, [
    { row: 1, col: 2, cash: 0.1 },
    { row: 0, col: 0, cash: 0.1 },
  ]);
  await game.tap("FreeGamesStart");
  await game.untilVisible("Frames/Cell7/Prize", { within: 10, every: 0 });
  const scales = [];
  const opened = await game.timeUntil(
    async () => {
      scales.push((await game.node("Frames/Cell7/Prize")).scale.x);
      return game.visible("BigWin");
    },
    { within: 5 },
  );
  near(opened, 1, 0.05);
  assert.ok(Math.max(...scales.slice(0, 18)) > 1.02, scales.join());
  near(scales[18], 1, 0.01);
  await game.untilTappable("BigWinTake", { within: 5 });
  await game.tap("BigWinTake");
  assert.equal(await glyphs(game, "BigWin/Card/Amount"), "0.20");
});

test("details: an orange hit whose block pays nothing opens no big win", async (t) => {
  const game = await open(t);
  await firstFreeGame(game, [{ row: 1, col: 2, level: 3 }], (freeGames) => {
    freeGames.frameUpgrades = [{ row: 1, col: 2, fromLevel: 3, toLevel: 3, orangeHitCash: 3 }];
    freeGames.orangeHitCash = 0;
  });
  const asked = game.server.requests.length;
  await game.tap("FreeGamesStart");
  await game.untilVisible("Frames/Cell7/Prize", { within: 10, every: 0 });
  let bigWin = false;
  await game.until(
    async () => {
      bigWin ||= await game.visible("BigWin");
      return game.server.requests.length > asked + 1;
    },
    { within: 5, every: 0 },
  );
  assert.equal(bigWin, false);
});

test("details: a purple frame raised to orange is no hit: its frame turns orange with the effect's sound, and no orb", async (t) => {
  const game = await open(t);
  await firstFreeGame(game, [{ row: 1, col: 2, level: 2 }], (freeGames) => {
    freeGames.frameUpgrades = [{ row: 1, col: 2, fromLevel: 2, toLevel: 3, orangeHitCash: 0 }];
    freeGames.orangeHitCash = 0;
  });
  const before = game.sounds.length;
  await game.tap("FreeGamesStart");
  let orb = false;
  await game.until(
    async () => {
      orb ||= await game.visible("Frames/Cell7/Orb");
      return game.sounds.slice(before).some(({ clip }) => clip === "reveal");
    },
    { within: 10, every: 0 },
  );
  await game.step(1.5);
  orb ||= await game.visible("Frames/Cell7/Orb");
  assert.equal((await game.node("Frames/Cell7/Frame")).sprite, "cell-frame/2");
  assert.equal(orb, false);
  assert.equal(game.sounds.slice(before).filter(({ clip }) => clip === "reveal").length, 1);
});

test("details: a free game that raises a frame and hits an orange one opens the orb once the raise's effect has played", async (t) => {
  const game = await open(t);
  await firstFreeGame(
    game,
    [
      { row: 0, col: 0, level: 1 },
      { row: 1, col: 2, level: 3 },
    ],
    (freeGames) => {
      freeGames.frameUpgrades = [
        { row: 0, col: 0, fromLevel: 1, toLevel: 2, orangeHitCash: 0 },
        { row: 1, col: 2, fromLevel: 3, toLevel: 3, orangeHitCash: 0.5 },
      ];
      freeGames.orangeHitCash = 0.5;
    },
  );
  const before = game.sounds.length;
  await game.tap("FreeGamesStart");
  await game.until(() => game.sounds.slice(before).some(({ clip }) => clip === "reveal"), { within: 10, every: 0 });
  assert.equal(await game.visible("Frames/Cell0/Effect"), true);
  assert.equal(await game.visible("Frames/Cell7/Orb"), false);
  await game.untilVisible("Frames/Cell7/Orb", { within: 3, every: 0 });
  assert.equal(await game.visible("Frames/Cell0/Effect"), false);
  assert.equal((await game.node("Frames/Cell0/Frame")).sprite, "cell-frame/1");
});

test("details: a free game whose total of games is no higher shows no games awarded", async (t) => {
  const game = await open(t);
  await firstFreeGame(game, [{ row: 1, col: 2, level: 1 }], (freeGames) => {
    freeGames.totalAwarded -= 1;
    freeGames.remaining -= 1;
  });
  const asked = game.server.requests.length;
  await game.tap("FreeGamesStart");
  let awarded = false;
  await game.until(
    async () => {
      awarded ||= await game.visible("GamesAwarded");
      return game.server.requests.length > asked + 1;
    },
    { within: 20, every: 0 },
  );
  assert.equal(awarded, false);
});

test("details: in an upright window the free games' transition picture is framed 3413 x 1920 about the centre, and turns back with the window", async (t) => {
  const game = await open(t);
  // In the interface's own units, and where its centre stands against the window's.
  const framed = async () => {
    const scale = (await game.node("OC")).scale.x;
    const { box } = await game.node("Transition/Picture");
    const window = await game.node("Transition");
    const centre = (b) => [b.box.x + b.box.width / 2, b.box.y + b.box.height / 2];
    const offset = centre({ box }).map((value, i) => Math.round(value - centre(window)[i]));
    return [Math.round(box.width / scale), Math.round(box.height / scale), ...offset];
  };
  assert.deepEqual(await framed(), [1920, 1920, 0, 0]);
  await game.resize(1080, 1920);
  await game.step(0.5);
  assert.deepEqual(await framed(), [3413, 1920, 0, 0]);
  await game.resize(1920, 1080);
  await game.step(0.5);
  assert.deepEqual(await framed(), [1920, 1920, 0, 0]);
});

/** Triggers free games and plays their last game at once; `edit` changes its answer. Resolves at the congratulations. */
async function toCongratulations(game, edit = () => {}) {
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  const { free } = game.server.session.state;
  free.played = free.totalAwarded - 1;
  game.server.force("loss");
  game.server.fault("SPIN", { edit: ({ payload: { freeGames } }) => edit(freeGames), times: 1 });
  await game.tap("FreeGamesStart");
  await game.untilVisible("Congratulations", { within: 60, every: 0 });
}

test("details: the congratulations count up over 2 s at an even pace, and the collect is usable only once they land", async (t) => {
  const game = await open(t);
  await toCongratulations(game, (freeGames) => {
    freeGames.endFramePrizes = [];
    freeGames.totalFreeGamesWin = 40;
  });
  assert.equal(await glyphs(game, "Congratulations/Card/Amount"), "0.00");
  await game.step(1);
  near(Number(await glyphs(game, "Congratulations/Card/Amount")), 20, 0.7);
  assert.equal(await game.tappable("Congratulations/Card/Collect"), false);
  const landed = await game.timeUntil(() => game.tappable("Congratulations/Card/Collect"), { within: 3, every: 0 });
  near(landed, 1, 1 / 30);
  assert.equal(await glyphs(game, "Congratulations/Card/Amount"), "40.00");
});

test("details: the total's count sounds from the congratulations until the collect cuts it", async (t) => {
  const game = await open(t);
  await toCongratulations(game);
  const counting = async () => (await game.playing()).some(({ clip }) => clip === "count");
  assert.equal(await counting(), true);
  await game.untilTappable("Congratulations/Card/Collect", { within: 5 });
  assert.equal(await counting(), true);
  await game.tap("Congratulations/Card/Collect");
  await game.frames(1);
  assert.equal(await counting(), false);
});

test("details: the games awarded open with the fanfare, once, and both transitions whoosh", async (t) => {
  const game = await open(t);
  const heard = (clip, from = 0) => game.sounds.slice(from).filter((sound) => sound.clip === clip).length;
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilVisible("GamesAwarded", { within: 30, every: 0 });
  assert.equal(heard("fanfare"), 1);
  assert.equal(heard("whoosh"), 0);
  await game.untilVisible("Transition", { within: 10, every: 0 });
  assert.equal(heard("whoosh"), 1);
  await game.untilTappable("FreeGamesStart", { within: 30 });
  const { free } = game.server.session.state;
  free.played = free.totalAwarded - 1;
  game.server.force("loss");
  await game.tap("FreeGamesStart");
  await game.untilTappable("Congratulations/Card/Collect", { within: 60 });
  assert.equal(heard("whoosh"), 1);
  await game.tap("Congratulations/Card/Collect");
  await game.untilVisible("Transition", { within: 5, every: 0 });
  assert.equal(heard("whoosh"), 2);
  assert.equal(heard("fanfare"), 1);
});

test("details: the balance held over the free games turns to the server's under the closing transition, not at the collect", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  const held = await game.text("Balance");
  const { free } = game.server.session.state;
  free.played = free.totalAwarded - 1;
  game.server.force("loss");
  game.server.fault("SPIN", { edit: ({ payload: { freeGames } }) => (freeGames.totalFreeGamesWin = 30), times: 1 });
  let paid;
  game.server.fault("SPIN", { edit: (answer) => (paid = answer.player.balance += 30), times: 1 });
  await game.tap("FreeGamesStart");
  await game.untilTappable("Congratulations/Card/Collect", { within: 60 });
  assert.equal(await game.text("Balance"), held);
  await game.tap("Congratulations/Card/Collect");
  await game.frames(1);
  assert.equal(await game.text("Balance"), held);
  const turned = await game.timeUntil(async () => (await game.text("Balance")) !== held, { within: 3, every: 0 });
  near(turned, 0.5, 1 / 30);
  assert.equal(await game.visible("Transition"), true);
  assert.equal(await game.text("Balance"), `BALANCE : ${paid.toFixed(2)}`);
});

test("details: back in the base game the board shows the triggering spin again", async (t) => {
  const game = await open(t);
  let matrix;
  game.server.force("trigger");
  game.server.fault("SPIN", { edit: (answer) => (matrix = answer.matrix.map((row) => [...row])), times: 1 });
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 30 });
  const board = async () => {
    const cells = [];
    for (let row = 0; row < 3; row++)
      for (let reel = 0; reel < 5; reel++) cells.push((await game.node(`Reel${reel}/Row${row}`)).sprite);
    return cells;
  };
  const before = await board();
  const { free } = game.server.session.state;
  free.played = free.totalAwarded - 1;
  game.server.force("loss");
  await game.tap("FreeGamesStart");
  await game.untilTappable("Congratulations/Card/Collect", { within: 60 });
  await game.tap("Congratulations/Card/Collect");
  await game.untilTappable("Spin", { within: 10 });
  assert.ok(matrix);
  assert.deepEqual(await board(), before);
});

for (const [amount, opens] of [
  [100, true],
  [99.99, false],
]) {
  test(`details: a free game's ways win of ${amount} on a stake of 10 ${opens ? "opens" : "opens no"} big win`, async (t) => {
    const game = await open(t);
    game.server.force("trigger");
    await game.tap("Spin");
    await game.untilTappable("FreeGamesStart", { within: 30 });
    game.server.force("loss");
    game.server.fault("SPIN", {
      edit: (answer) => {
        for (const row of answer.matrix) row.fill("5");
        answer.payload.freeGames.frameUpgrades = [];
        answer.payload.freeGames.orangeHitCash = 0;
        answer.payload.waysWins = [
          {
            symbolId: 5,
            matchCount: 3,
            waysCount: 1,
            matchedPositions: [0, 1, 2].map((col) => ({ row: 0, col })),
            appliedMultiplier: 1,
            winInCash: amount,
          },
        ];
        answer.payload.winAmount = answer.payload.grandTotalWin = amount;
      },
      times: 1,
    });
    await game.tap("FreeGamesStart");
    let seen = false;
    for (let look = 0; look < 200 && !seen; look++) {
      seen = await game.visible("BigWin");
      if (game.server.requests.length > 2) break;
      await game.step(0.05);
    }
    assert.equal(seen, opens);
    if (!opens) assert.equal(await game.text("WinReadout/Win"), amount.toFixed(2), "the answer was read");
  });
}

for (const [width, height] of [
  [1080, 2400],
  [1200, 1920],
]) {
  test(`details: upright at ${width} x ${height} the free games' transition picture is framed 3413 x 1920 about the centre`, async (t) => {
    const game = await open(t);
    const scale = async () => (await game.node("OC")).scale.x;
    await game.resize(width, height);
    await game.step(0.5);
    const { box } = await game.node("Transition/Picture");
    const window = (await game.node("Transition")).box;
    const s = await scale();
    assert.deepEqual(
      [
        Math.round(box.width / s),
        Math.round(box.height / s),
        Math.round(box.x + box.width / 2 - (window.x + window.width / 2)),
        Math.round(box.y + box.height / 2 - (window.y + window.height / 2)),
      ],
      [3413, 1920, 0, 0],
    );
  });
}

test("details: congratulations of nothing read 0.00 and can be collected at once", async (t) => {
  const game = await open(t);
  await toCongratulations(game, (freeGames) => {
    freeGames.endFramePrizes = [];
    freeGames.totalFreeGamesWin = 0;
  });
  await game.frames(1);
  assert.equal(await glyphs(game, "Congratulations/Card/Amount"), "0.00");
  assert.equal(await game.tappable("Congratulations/Card/Collect"), true);
});

test("details: a free game that wins nothing and changes no frame asks for the next 0.5 s after its reels settle", async (t) => {
  const game = await open(t);
  await firstFreeGame(game, [], (freeGames) => {
    freeGames.frameUpgrades = [];
    freeGames.orangeHitCash = 0;
  });
  const asked = game.server.requests.length;
  const turning = async () => (await game.playing()).some(({ clip }) => clip === "spin-loop");
  await game.tap("FreeGamesStart");
  await game.until(async () => game.server.requests.length > asked && (await turning()), { within: 10, every: 0 });
  await game.until(async () => !(await turning()), { within: 10, every: 0 });
  near(await game.timeUntil(() => game.server.requests.length > asked + 1, { every: 0 }), 0.5, 0.05);
});

test("a free game whose answer does not read stops the series behind the server's error, keeping the win box in the readout", async (t) => {
  const game = await open(t);
  game.server.force("trigger");
  await game.tap("Spin");
  await game.untilTappable("FreeGamesStart", { within: 60 });
  let played = 0;
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      played += 1;
      if (played === 1) {
        Object.assign(payload, { winAmount: 4, waysWins: [] });
        Object.assign(payload.freeGames, { frameUpgrades: [], orangeHitCash: 0 });
      } else if (played === 2) {
        payload.waysWins = [{ symbol: "5", count: 3, ways: 1, winAmount: 1, matchedPositions: [7] }];
      }
    },
  });
  await game.tap("FreeGamesStart");
  await game.until(() => played === 2, { within: 60 });
  await game.untilVisible("ErrorPopup", { within: 10 });
  const requests = game.server.requests.length;
  await game.step(10);
  assert.equal(game.server.requests.length, requests, "no free game is asked for after it");
  assert.equal(await game.text("ErrorPopup"), "Server Error Spin failed Exit Game");
  assert.equal(await game.text("WinReadout/Won/Win"), "4.00");
  assert.deepEqual(
    game.log.filter(({ level }) => level === "error").map(({ text }) => text),
    ["[SocketIO] Result parse failed: Expected an object at $.payload.waysWins[0].matchedPositions[0]."],
  );
});

test("details: the bet levels step in the init's own order, unsorted", async (t) => {
  const game = await launch(t, "SL_KOMZ", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.gameData.bets = [1, 0.2, 0.5]), times: 1 });
    },
  });
  const shown = [await game.text("Bet/Value")];
  for (let press = 0; press < 2; press++) {
    await game.tap("BetPlus");
    shown.push(await game.text("Bet/Value"));
  }
  assert.deepEqual(shown, ["50.00", "10.00", "25.00"]);
});

/** A big win of 100 on the stake of 10, open from its first frame; resolves at the time it opened. */
async function bigWinOf100(game) {
  await land(game, "10x", (payload, answer) => {
    payload.waysWins = payload.waysWins.slice(0, 1);
    payload.waysWins[0].winInCash = payload.winAmount = payload.grandTotalWin = 100;
    answer.player.balance = 190;
  });
  await game.untilVisible("BigWin", { every: 0 });
  return game.time;
}

test("details: a big win counts for 3.8 s from its pop-in, still climbing as its rig goes out at 3.4 s, whose way out writes it whole", async (t) => {
  const game = await open(t);
  const opened = await bigWinOf100(game);
  await game.step(3.3 - (game.time - opened));
  assert.ok(Number(await glyphs(game, "BigWin/Card/Amount")) < 100, await glyphs(game, "BigWin/Card/Amount"));
  await game.until(async () => (await game.node("BigWin/Skeletal")).animation === "out", { within: 0.3, every: 0 });
  await game.frames(1);
  assert.equal(await glyphs(game, "BigWin/Card/Amount"), "100.00");
});

test("details: a big win taken plays its way out for 0.4 s before the popup goes and the spin button is back", async (t) => {
  const game = await open(t);
  await bigWinOf100(game);
  await game.step(1.5);
  await game.tap("BigWinTake");
  await game.step(0.3);
  assert.equal((await game.node("BigWin/Skeletal")).animation, "out");
  assert.deepEqual([await game.visible("BigWin"), await game.tappable("Spin")], [true, false]);
  await game.step(0.15);
  assert.equal(await game.visible("BigWin"), false);
  await game.untilTappable("Spin", { within: 0.2 });
});

test("details: an answer without the player's balance ends on the balance before it and all that the spin won", async (t) => {
  const game = await open(t);
  let won;
  await land(game, "ways", (payload, answer) => {
    won = payload.grandTotalWin;
    delete answer.player.balance;
  });
  await game.rest();
  assert.ok(won > 0);
  assert.equal(await game.text("Balance"), `BALANCE : ${(90 + won).toFixed(2)}`);
});

test("details: a spin that the server marks failed ends in its error, the stake given back, without turning on", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.fault("SPIN", { edit: (answer) => (answer.success = false), times: 1 });
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup", { within: 2 });
  assert.ok(game.log.some(({ text }) => text === "[SocketIO] Spin failed"));
  assert.equal(await game.text("ErrorPopup"), "Server Error Spin failed Exit Game");
  assert.equal(await game.visible("Stop"), false);
  assert.equal(await game.text("Balance"), "BALANCE : 100.00");
});

test("details: a pool pushed empty reads $0.00, one with its sign as sent", async (t) => {
  const game = await open(t);
  game.server.push("jackpot:sync", { values: { grandJackpot: "", majorJackpot: "$5", miniJackpot: "7" } });
  await game.frames(2);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["$0.00", "$5", "$0.00", "$7"]);
});

test("details: the same hand-off again changes nothing; one with another token links anew behind the blocker", async (t) => {
  const game = await open(t);
  const links = () => game.server.received("connect /playground");
  const [{ auth }] = links();
  const same = { cookie: auth.token, socketURL: game.server.url, nameSpace: "playground" };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(same));
  await game.step(1);
  assert.equal(links().length, 1);
  assert.equal(await game.visible("RaycastBlocker"), false);
  await game.handOffAgain({ nameSpace: "playground" });
  await game.frames(1);
  assert.equal(await game.visible("RaycastBlocker"), true);
  await game.step(1);
  assert.equal(links().length, 2);
  assert.equal(await game.visible("RaycastBlocker"), false);
  await game.checkBalance();
});

test("details: an unknown group, a wild and a scatter that the symbol table gainsays, and a payline off the grid are logged", async (t) => {
  const edit = (init) => {
    init.uiData.paylines.symbols[5].group = "bonus";
    init.features.wild.symbolId = 3;
    init.features.scatter.symbolId = 99;
    init.gameData.lines = [
      [1, 1, 1, 1, 1],
      [0, 0, 0, 0, 0],
      [0, 3, 0, 0, 0],
    ];
  };
  const game = await launch(t, "SL_KOMZ", { before: (server) => server.fault("game:init", { edit }) });
  const lines = game.log.map(({ text }) => text);
  for (const line of [
    "[InitDataConverter] Symbol id 5 (name 'A') has unrecognised group 'bonus' — it will be treated as an ordinary symbol.",
    "[InitDataConverter] features.wild names symbol 3 but the symbol table's wild is 11 — using the symbol table's.",
    "[InitDataConverter] features.scatter names symbol 99, which is not in the symbol table.",
    "[InitDataConverter] Payline 2 is not 5 rows within 0..2: [0,3,0,0,0].",
  ])
    assert.ok(lines.includes(line), line);
  assert.ok(!lines.some((text) => /Payline [01] /.test(text)));
});

test("details: a scatter feature without a symbol, or naming one that is not a scatter, is logged as sent", async (t) => {
  for (const [symbolId, expected] of [
    [undefined, ["[InitDataConverter] features.scatter names no symbolId — its trigger symbol is unknown."]],
    [
      5,
      [
        "[InitDataConverter] features.scatter names symbol 5 ('A'), which is not a scatter.",
        "[InitDataConverter] features.scatter names symbol 5 but the symbol table's scatter is 12 — free games use features.scatter's.",
      ],
    ],
  ]) {
    const edit = (init) => {
      if (symbolId === undefined) delete init.features.scatter.symbolId;
      else init.features.scatter.symbolId = symbolId;
    };
    const game = await launch(t, "SL_KOMZ", { before: (server) => server.fault("game:init", { edit }) });
    const lines = game.log.map(({ text }) => text).filter((text) => text.includes("features.scatter"));
    assert.deepEqual(lines, expected);
  }
});

test("details: autoplay that the free games stopped, with rounds left but a balance short of the stake after them, tells the short balance", async (t) => {
  const game = await open(t, 20);
  game.server.force("loss");
  game.server.force("trigger");
  await startAutoPlay(game, 10);
  await game.untilTappable("FreeGamesStart", { within: 30 });
  const { free } = game.server.session.state;
  free.played = free.totalAwarded - 1;
  game.server.force("loss");
  game.server.fault("SPIN", {
    edit: (answer) => {
      Object.assign(answer.payload.freeGames, { endFramePrizes: [], totalFreeGamesWin: 0 });
      answer.payload.grandTotalWin = 0;
      answer.player.balance = 5;
    },
    times: 1,
  });
  await game.tap("FreeGamesStart");
  await game.untilTappable("Congratulations/Card/Collect", { within: 60 });
  const asked = game.server.requests.length;
  await game.tap("Congratulations/Card/Collect");
  await game.untilVisible("ErrorPopup", { within: 10 });
  assert.equal(await game.text("ErrorPopup"), "Information Insufficient balance. Please add funds to continue. OKAY");
  assert.equal(await game.visible("AutoStop"), false);
  assert.equal(game.server.requests.length, asked);
});

test("details: a prize's orb without an opening of its own fades out over 0.3 s, slowly at first, before its amount shows", async (t) => {
  const game = await open(t);
  await startLastGame(game, [{ row: 1, col: 2, level: 4, multiplier: 1, winInCash: 2 }]);
  await game.untilVisible("Frames/Cell7/Orb", { within: 40, every: 0 });
  const before = game.sounds.length;
  await game.until(() => game.sounds.slice(before).some(({ clip }) => clip === "pop"), { within: 3, every: 0 });
  const alpha = async () => parseInt((await game.node("Frames/Cell7/Orb")).color.slice(7), 16) / 255;
  await game.step(0.95);
  near(await alpha(), 1, 0.01);
  await game.step(0.2);
  near(await alpha(), 1 - (0.15 / 0.3) ** 2, 0.03);
  await game.step(0.1);
  near(await alpha(), 1 - (0.25 / 0.3) ** 2, 0.03);
  assert.equal(await game.visible("Frames/Cell7/Prize"), false);
  await game.untilVisible("Frames/Cell7/Prize", { within: 0.2 });
});

test("the exit question over a lost link gives way to its notice again on No", async (t) => {
  await noticeBackAfterExitQuestion(await open(t));
});
