import { describe } from "node:test";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, prepare, test } from "../../../tests/support/game.mjs";
import { checkBurstShrink, checkEdgeScenery, drawnOver, edgeViews } from "../../../kit/widgets/testing.mjs";
import { ghostPlace } from "./art.mjs";
import {
  checkPlatesFloatThroughTurn,
  checkMidPanelClear,
  checkSpinControlsThroughFreeGames,
  jackpotFloat,
  pageSounds,
  reelStops,
  settingsSounds,
  soundPanelClosing,
  stopTimes,
  untilFreeGamesEnd,
} from "../../../kit/classic_slot/player.mjs";
import { pressJackpotPlates } from "../../../kit/slot_client/scenarios.mjs";
import {
  checkFullscreenReportsLogged,
  checkPagesOfDesignHeight,
  startAutoPlay,
} from "../../../kit/slot_client/player.mjs";
import { pressRapidly } from "../../../tests/support/presses.mjs";
import sharp from "sharp";
import { join } from "node:path";
import { writeFileSync } from "node:fs";

const near = (actual, expected, slack = 0.06) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
/** An amount as the bet and balance write it: up to three decimals, none that are zero. */
const plain = (amount) => String(Number(amount.toFixed(3)));
const logged = (game, text) => game.log.some((line) => line.text.includes(text));
const gaps = (times) => times.slice(1).map((time, index) => time - times[index]);

async function open(t) {
  return launch(t, "SL_WUXA", { before: (server) => (server.balance = 100) });
}

/** The trigger pays 2 and each free game 3, and the server tells no amounts of the free games; `change` edits each of
 * those answers further. */
function tellNoFreeGameAmounts(game, change = () => {}) {
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      const free = payload.freeGames;
      if (!free) return;
      for (const amount of ["totalWinCash", "gameWin", "featureWin", "totalWin"]) delete free[amount];
      payload.winAmount = free.triggered ? 2 : 3;
      payload.lineWins = [];
      change(payload);
    },
  });
}

/** Plays free games of ten losses from the trigger to their End, and reads its three amounts once it can be taken. */
async function endAmounts(game) {
  game.server.force("free games");
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
  await game.tap("FreeGames/Mid/StartButton");
  await game.untilVisible("FreeGames/End", { within: 200 });
  await game.untilTappable("FreeGames/End/TakeButton", { within: 8 });
  const amount = async (name) => (await game.node(`FreeGames/End/${name}`)).text;
  return [await amount("GameWin"), await amount("FeatureWin"), await amount("TotalWin")];
}

test("the reels stop left to right after their cycles, at the pace of each speed", async (t) => {
  const game = await open(t);
  assert.equal(await game.text("Balance"), "BALANCE : 100", "the balance shows the decimals it has, up to three");
  game.server.force("loss");
  await game.tap("Spin");
  assert.deepEqual(game.server.requests, [{ type: "SPIN", payload: { betIndex: 0, isFreeSpin: false } }]);
  assert.equal(await game.text("Balance"), "BALANCE : 99.6", "the stake is the bet times 40 lines");
  assert.equal(await game.text("Bet"), "TOTAL PAY 0.4");
  // Two cycles of 0.865 s and the drop of 0.25 s; then each reel waits for a new cycle.
  const normal = await stopTimes(game, 5, { within: 20 });
  near(normal[0], 1.98, 0.08);
  for (const gap of gaps(normal)) near(gap, 0.865, 0.05);
  await game.rest();

  await game.tap("NormalSpeed");
  game.server.force("loss");
  await game.tap("Spin");
  const turbo = await stopTimes(game, 5, { within: 20 });
  near(turbo[0], 1.37, 0.08);
  for (const gap of gaps(turbo)) near(gap, 0.4325, 0.04);
  await game.rest();

  await game.tap("TurboSpeed");
  game.server.force("loss");
  await game.tap("Spin");
  // One cycle of 0.299 s and the drop; the reels land together.
  const before = reelStops(game);
  near(await game.timeUntil(() => reelStops(game) >= before + 5, { every: 0 }), 0.55, 0.05);
  await game.rest();
});

/** A reel held under tension stops 3 s later than it could, and at most a cycle more for its boundary. */
const heldGap = (gap) => assert.ok(gap > 3.15 && gap < 4.2, `${gap} is no 3-s hold`);

test("two scatters on the first reels hold each later reel 3 s under tension, until a third lands", async (t) => {
  const game = await open(t);
  game.server.force("two scatters");
  await game.tap("Spin");
  const held = await stopTimes(game, 5, { within: 20 });
  near(held[1] - held[0], 0.865, 0.05);
  gaps(held).slice(1).forEach(heldGap);
  assert.ok(game.sounds.some(({ clip }) => clip === "tension"));
  await game.rest({ within: 60 });

  game.server.force("two scatters and a third");
  await game.tap("Spin");
  const freed = await stopTimes(game, 5, { within: 20 });
  gaps(freed).slice(1, 3).forEach(heldGap);
  near(freed[4] - freed[3], 0.865, 0.05);
  await game.rest();

  await game.tap("NormalSpeed");
  game.server.force("two scatters");
  await game.tap("Spin");
  const turbo = await stopTimes(game, 5, { within: 20 });
  for (const gap of gaps(turbo)) near(gap, 0.4325, 0.04);
  await game.rest({ within: 60 });
});

test("a win whose fourth decimal is a half counts with the decimals it keeps once the tie goes to the even digit", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.lineWins[0].payout = 1.1205;
      answer.payload.winAmount = 1.1205;
    },
    times: 1,
  });
  game.server.force("one line");
  await game.tap("Spin");
  await stopTimes(game, 5, { within: 20 });
  await game.frames(2);
  assert.match(await game.text("Win"), /^\d+\.\d\d$/, "every step shows two decimals: 1.1205 is 1.120 to three");
  await game.step(0.8);
  assert.equal(await game.text("Win"), "1.12");
});

test("a line win: balance and win at the stop, all cells, then the line with its connector and amount, twice", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.lineWins[0].payout = 12.5;
      answer.payload.winAmount = 12.5;
    },
    times: 1,
  });
  game.server.force("one line");
  await game.tap("Spin");
  await stopTimes(game, 5, { within: 20 });
  await game.frames(2);
  const counting = await game.text("Win");
  assert.match(counting, /^\d+\.\d$/, "every step of the count shows the win's one decimal");
  assert.notEqual(counting, "12.5", "the win counts up");
  await game.step(0.8);
  assert.equal(await game.text("Win"), "12.5");
  assert.ok(game.sounds.some(({ clip }) => clip === "win"));
  assert.ok((await game.node("WinLayer/Cell5/WinBox")).active, "the line's first cell is boxed");
  assert.equal(await game.visible("Lines/Line0"), false, "phase 1 draws no line");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(game.server.requests.length, 1, "a spin pressed while every winning cell shows is refused");
  await game.step(2.3);
  assert.ok(await game.visible("Lines/Line0/Segment_0"));
  assert.equal(await game.visible("Lines/Line1"), false, "only the winning line is drawn");
  assert.equal(
    (await game.node("WinAmountMid")).markup,
    "<sprite=1><sprite=2><sprite=10><sprite=5>",
    "glyphs 1, 2, the point and 5, on the centre reel's row",
  );
  await game.step(3);
  assert.ok(await game.visible("Lines/Line0"), "the second pass");
  await game.step(3);
  assert.equal(await game.visible("Lines/Line0"), false);
  assert.ok((await game.node("WinLayer/Cell5/WinBox")).active, "the endless loop of all cells");

  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(2);
  assert.equal(game.server.requests.length, 2, "once the first phase has shown, a press spins");
  assert.equal((await game.node("WinLayer/Cell0/WinBox")).active, false);
  await game.rest();
});

test("a second init after a win of 12.5 shows a win of 0 in the win's one decimal, with the good-luck line", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.payload.lineWins[0].payout = 12.5;
      answer.payload.winAmount = 12.5;
    },
    times: 1,
  });
  game.server.force("one line");
  await game.tap("Spin");
  await game.rest({ within: 30 });
  assert.equal(await game.text("Win"), "12.5");
  game.server.push("game:init", game.server.session.game.rules.init(game.server.session));
  await game.frames(3);
  assert.deepEqual(
    [(await game.node("WinReadout/Win")).text, (await game.node("PortraitPanel/Win")).text],
    ["0.0", "WIN 0.0"],
  );
  assert.equal(await game.visible("GoodLuck"), true);
});

test("free games: Start, then Mid with START, unpaid spins on a held balance, a retrigger, and the End taken", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(answer.payload) });
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilVisible("FreeGames/Start", { within: 20 });
  const shownAt = game.time;
  assert.equal((await game.node("FreeGames/Start/Games")).text, "10");
  const held = await game.text("Balance");
  await game.untilVisible("FreeGames/Mid/StartButton", { within: 4 });
  near(game.time - shownAt, 3, 0.15);
  const sent = game.server.requests.length;
  await game.step(1);
  assert.equal(game.server.requests.length, sent, "nothing spins before START");
  await game.tap("FreeGames/Mid/StartButton");
  await game.until(() => game.server.requests.length > sent, { within: 1 });
  assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 0, isFreeSpin: true });
  assert.equal(await game.text("Balance"), held);

  game.server.force("free games");
  await game.untilVisible("FreeGames/Start", { within: 30 });
  assert.equal((await game.node("FreeGames/Start/Games")).text, "5");
  // Chance may retrigger them again; each retrigger waits for START.
  await game.until(
    async () => {
      if (await game.visible("FreeGames/Mid/StartButton")) await game.tap("FreeGames/Mid/StartButton");
      return game.visible("FreeGames/End");
    },
    { within: 400, every: 0.5 },
  );
  const retriggers = game.log.filter(({ text }) => text.includes("[FreeGames] Retriggered 5 more games")).length;
  assert.equal(game.server.requests.filter(({ payload }) => payload.isFreeSpin).length, 10 + 5 * retriggers);
  assert.equal(await game.text("Balance"), held);
  assert.equal(await game.tappable("FreeGames/End/TakeButton"), false, "the take waits for the counts");
  assert.ok(await game.visible("FreeGames/End/ContinueButton"));
  assert.equal(await game.tappable("FreeGames/End/ContinueButton"), false);
  assert.ok((await game.node("FreeGames/Stars")).stars > 20, "stars burst behind the end");
  await game.step(6.2);
  const amount = async (name) => Number((await game.node(`FreeGames/End/${name}`)).text);
  near(await amount("TotalWin"), (await amount("GameWin")) + (await amount("FeatureWin")), 0.001);
  const told = answers.at(-1).freeGames.totalWin;
  assert.equal(Number(await game.text("Win")), told, "the readout shows the server's total of the free games");
  near(await amount("TotalWin"), told, 0.001);
  await game.untilTappable("FreeGames/End/ContinueButton", { within: 1 });
  assert.ok(await game.tappable("FreeGames/End/TakeButton"));
  await game.tap("FreeGames/End/ContinueButton");
  await game.frames(2);
  assert.equal(await game.text("Balance"), `BALANCE : ${plain(game.server.balance)}`);
  assert.ok(await game.visible("GoodLuck"), "the win is taken");
  await game.rest();
});

test("free games whose answers carry no amounts end on the trigger's win and the free games' own", async (t) => {
  const game = await open(t);
  tellNoFreeGameAmounts(game);
  assert.deepEqual(await endAmounts(game), ["2.00", "30.00", "32.00"]);
  assert.equal(await game.text("Win"), "32", "the readout's running win holds the trigger's win too");
  await game.tap("FreeGames/End/TakeButton");
  await game.rest();
});

test("the spin button gives way while START is awaited and while the end shows, and comes back unusable, then usable", async (t) => {
  await checkSpinControlsThroughFreeGames(await open(t));
});

test("free games come and count up without a sound of their own, and TAKE sounds the primary button", async (t) => {
  const game = await open(t);
  const heard = (from) => game.sounds.slice(from).map(({ clip }) => clip);
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  game.server.force("free games");
  for (let round = 0; round < 10; round++) game.server.force("loss");
  let before = game.sounds.length;
  await game.tap("Spin");
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
  assert.equal(heard(before).at(-1), "free-music", "the free games' music is the last that the award sounds");
  before = game.sounds.length;
  await game.tap("FreeGames/Mid/StartButton");
  assert.deepEqual(heard(before), ["click"]);
  await game.untilVisible("FreeGames/End", { within: 200 });
  before = game.sounds.length;
  await game.untilTappable("FreeGames/End/TakeButton", { within: 8 });
  assert.deepEqual(heard(before), [], "the end counts silently");
  await game.tap("FreeGames/End/TakeButton");
  assert.deepEqual(heard(before), ["spin"]);
  await game.rest();
});

test("a base answer with free games under way goes straight to Mid with the server's counts and win", async (t) => {
  const game = await open(t);
  game.server.force("restore");
  await game.tap("Spin");
  await game.untilVisible("FreeGames/Mid/StartButton", { within: 20 });
  assert.equal(await game.visible("FreeGames/Start"), false);
  assert.equal((await game.node("FreeGames/Mid/Remaining")).text, "7");
  assert.equal((await game.node("FreeGames/Mid/Win")).text, "12.50");
  assert.ok(logged(game, "[FreeGames] Restored server session to Mid with 7 games remaining. Waiting for START."));
  await game.leave();
});

test("free games left part-way come back with the next spin: Mid with the server's count and win, then the rest", async (t) => {
  const game = await open(t);
  const answers = [];
  game.server.fault("SPIN", { edit: (answer) => answers.push(answer.payload) });
  game.server.force("free games");
  game.server.force("one line");
  for (let round = 0; round < 12; round++) game.server.force("loss");
  const freeSpins = () => game.server.requests.filter(({ payload }) => payload.isFreeSpin).length;
  await game.tap("Spin");
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
  await game.tap("FreeGames/Mid/StartButton");
  await game.until(() => freeSpins() >= 3, { within: 60 });
  await game.leave();
  const played = freeSpins();
  const featureWin = answers
    .filter(({ freeGames }) => freeGames && !freeGames.triggered)
    .reduce((sum, { winAmount }) => sum + winAmount, 0);
  assert.ok(featureWin > 0, "a free game won");

  await game.enter();
  assert.equal(
    await game.visible("FreeGames/Mid"),
    false,
    "the base game shows until the server tells of the free games",
  );
  const balance = game.server.balance;
  await game.tap("Spin");
  assert.deepEqual(game.server.requests.at(-1).payload, { betIndex: 0, isFreeSpin: false });
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
  assert.equal((await game.node("FreeGames/Mid/Remaining")).text, String(10 - played));
  // The running win is the server's total: the trigger's win and the free games' so far.
  const trigger = answers.find(({ freeGames }) => freeGames?.triggered).winAmount;
  assert.equal(answers.at(-1).freeGames.totalWin, Number((trigger + featureWin).toFixed(2)));
  assert.equal((await game.node("FreeGames/Mid/Win")).text, (trigger + featureWin).toFixed(2));
  assert.equal(Number(await game.text("Win")), answers.at(-1).freeGames.totalWin);
  assert.ok(logged(game, `[FreeGames] Restored server session to Mid with ${10 - played} games remaining.`));
  await game.tap("FreeGames/Mid/StartButton");
  await untilFreeGamesEnd(game);
  assert.equal(freeSpins(), 10, "the free games go on to the last of the ten, and no further");
  assert.equal(game.server.session.saved.free, null);
  await game.untilTappable("FreeGames/End/TakeButton", { within: 10 });
  // The free games' win at their end is that of all ten, those before the player left included.
  const free = game.server.world.ledger.rounds(game.server.account).filter(({ bet }) => bet === 0);
  const freeWin = free.reduce((sum, { win }) => sum + win, 0);
  assert.equal((await game.node("FreeGames/End/FeatureWin")).text, freeWin.toFixed(2));
  await game.tap("FreeGames/End/TakeButton");
  await game.rest();
  // The spin that brought them back was paid; the free games were not.
  near(game.server.balance, balance - 0.4, 0.001);
  assert.equal(await game.text("Balance"), `BALANCE : ${plain(game.server.balance)}`);
});

test("answers: an id in any case is taken, another is ignored, and a grid of four reels ends the round", async (t) => {
  const game = await open(t);
  game.server.force("resultdata");
  await game.tap("Spin");
  await stopTimes(game, 5, { within: 20 });
  await game.rest();

  const before = await game.text("Balance");
  game.server.force("four reels");
  await game.tap("Spin");
  await game.rest({ within: 10 });
  assert.equal(await game.text("Balance"), `BALANCE : ${plain(game.server.balance)}`);
  assert.notEqual(before, "");
  assert.deepEqual(game.takeFaults(), []);

  game.server.force("outBalance only");
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.text("Balance"), `BALANCE : ${plain(game.server.balance)}`);

  game.server.force("spinResult");
  await game.tap("Spin");
  await game.until(() => logged(game, "[SocketIO] Ignoring an unsupported result payload."), { within: 5 });
  await game.leave();
});

test("a tapped symbol shows its pays at the bet, longest run first; the rules list the server's pays", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  await game.tap("Spin");
  await game.rest();
  await game.tap("BetPlus");
  await game.tap("Reels/Reel0/Strip/Cell1");
  assert.equal(await game.text("SymbolInfoCard"), "X5   5\nX4   1.2\nX3   0.3");
  await game.tap("Reels/Reel0/Strip/Cell0");
  assert.equal(await game.text("SymbolInfoCard"), "X5   2\nX4   0.4\nX3   0.1");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  const rules = await game.texts("RulesPanel");
  assert.ok(rules.includes("5 - x250\n4 - x60\n3 - x15"), rules.join(" | "));
  assert.ok(rules.includes("3 or more Scatter Symbols Activate Free Games"));
  assert.equal(rules.filter((text) => text === "PAYTABLE").length, 1, "the page is named once");
});

test("a server of 25 lines has the rules and the readout say 25", async (t) => {
  const game = await launch(t, "SL_WUXA", {
    before: (server) =>
      server.fault("game:init", {
        edit: ({ gameData }) => {
          gameData.lines = gameData.lines.slice(0, 25);
          gameData.totalLines = 25;
        },
      }),
  });
  assert.equal(await game.text("LineCount"), "LINES 25");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  await game.wheel("RulesPanel/Scroll", -60);
  await game.step(1);
  const rules = await game.texts("RulesPanel");
  assert.ok(rules.includes("25 LINES"), rules.join(" | "));
  assert.ok(
    rules.some((text) => text.includes("along the 25 lines")),
    "the rule of the lines counts the server's",
  );
  assert.ok(!rules.some((text) => /\b40 lines\b/i.test(text)), "no rule speaks of 40 lines");
  await game.tapThrough("RulesPanel/Back", "SettingsOpen", "SettingsPanel/Guide");
  const guide = await game.texts("GuidePanel");
  assert.ok(!guide.some((text) => /\b40 lines\b/i.test(text)), guide.join(" | "));
});

test("the rules and the guide open without a sound and close with the popups' sound", async (t) => {
  const game = await open(t);
  const silentlyOpen = { opening: [], closing: ["open"] };
  assert.deepEqual(await pageSounds(game), { RulesPanel: silentlyOpen, GuidePanel: silentlyOpen });
});

test("a stop button that has been pressed stays whole, only dimmed", async (t) => {
  const game = await open(t);
  /** The colour of the button's face below its icon, from a picture of the screen. */
  const face = async () => {
    const { x, y, width, height } = (await game.node("Stop")).box;
    const file = join(t.temporaryFolder(), "stop.png");
    await game.screenshot(file);
    const { data, info } = await sharp(file).raw().toBuffer({ resolveWithObject: true });
    const at = (Math.round(y + height * 0.84) * info.width + Math.round(x + width / 2)) * info.channels;
    return [data[at], data[at + 1], data[at + 2]];
  };
  // The answer keeps the reels turning after the press.
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.3);
  const lit = await face();
  await game.tap("Stop");
  await game.frames(20);
  assert.equal(await game.tappable("Stop"), false);
  const dimmed = await face();
  // A dimmed face: every channel a like share of the lit one, with nothing of what lies behind showing through.
  const shares = lit.map((value, channel) => dimmed[channel] / Math.max(value, 1)).filter((_, c) => lit[c] > 60);
  assert.ok(shares.length > 0 && shares.every((share) => Math.abs(share - 0.6) < 0.06), `${lit} -> ${dimmed}`);
  await game.rest();
});

test("a spin starts with the primary button's click under the reels' one loop; the speed, sound and lobby buttons click", async (t) => {
  const game = await open(t);
  const heard = (from) => game.sounds.slice(from).map(({ clip, loop }) => (loop ? `${clip} (loop)` : clip));
  game.server.force("loss");
  let before = game.sounds.length;
  await game.tap("Spin");
  await game.frames(2);
  assert.deepEqual(heard(before), ["spin", "spin-loop (loop)"]);
  await game.rest();

  // The lobby button clicks, then the exit popup opens with its sound.
  assert.deepEqual(await settingsSounds(game), {
    soundPanel: { opening: ["click"], closing: ["open"] },
    lobby: ["click", "open"],
  });

  before = game.sounds.length;
  for (const speed of ["NormalSpeed", "TurboSpeed", "QuickSpeed"]) await game.tap(speed);
  assert.deepEqual(heard(before), ["click", "click", "click"]);
});

test("the portrait jackpot icons float from the start, in the wide window too, and go on through the turn", async (t) => {
  await checkPlatesFloatThroughTurn(await open(t), 12);
});

test("the portrait jackpot icons rise 12 over 2 s and sink back, 0.3 s apart; the sound panel shrinks through 1.1 as it closes", async (t) => {
  const game = await open(t);
  assert.deepEqual(await soundPanelClosing(game), { swell: 1.1, most: 1.2 });
  await game.resize(...PORTRAIT);
  assert.deepEqual(await jackpotFloat(game), { height: 12, fall: 2, stagger: 0.3 });
  await game.leave();
});

test("the stars that burst behind the end turn evenly along their way, as they fly, and shrink over its last four tenths", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  game.server.force("free games");
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.tap("Spin");
  await untilFreeGamesEnd(game);
  await game.step(0.7);
  const { turns } = await game.node("FreeGames/Stars");
  assert.ok(turns.length > 10, `${turns.length} stars set out`);
  for (const [progress, share] of turns) near(share, progress, 0.001);
  await game.step(1);
  await checkBurstShrink(game, "FreeGames/Stars");
  await game.untilTappable("FreeGames/End/TakeButton", { within: 8 });
  await game.tap("FreeGames/End/TakeButton");
  await game.rest();
});

test("the end's title grows from nothing for 1 s and shrinks back for the next, without end", async (t) => {
  const game = await open(t);
  await game.tap("NormalSpeed");
  await game.tap("TurboSpeed");
  game.server.force("free games");
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.tap("Spin");
  await untilFreeGamesEnd(game);
  const scales = [];
  for (let look = 0; look < 5; look++) {
    await game.step(0.5);
    scales.push((await game.node("FreeGames/End/Title")).scale.x);
  }
  [0.5, 1, 0.5, 0, 0.5].forEach((scale, look) => near(scales[look], scale, 0.05));
  await game.untilTappable("FreeGames/End/TakeButton", { within: 8 });
  await game.tap("FreeGames/End/TakeButton");
  await game.rest();
});

test("full-screen reports, the host's message or the launcher's, are logged, and so is the change they make", async (t) => {
  const game = await open(t);
  await checkFullscreenReportsLogged(game);
  await game.leave();
});

test("the ghost stands at the backdrop's edge only in windows wide enough to show it whole", async (t) => {
  await checkEdgeScenery(await open(t));
});

test("the free games' panel stands clear of the ghost in every wide window", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await game.untilVisible("FreeGames/Mid/StartButton", { within: 20 });
  const { size, spots } = ghostPlace;
  const faults = [];
  const windows = [LANDSCAPE, [1280, 720], [1920, 1080], ODD_WINDOWS["wide phone"]];
  for await (const { width, height, backdrop, landscape } of edgeViews(game, windows)) {
    const square = landscape({ size, ...spots[0] });
    const over = (await drawnOver(game, square, { except: [backdrop.path] })).filter((path) =>
      path.includes("/FreeGames/"),
    );
    if (over.length) faults.push(`${width}x${height}: the ghost ${JSON.stringify(square)} under ${over.join(", ")}`);
  }
  assert.deepEqual(faults, []);
});

test("the free games' Mid panel keeps clear of the window's edges, the jackpot plates and the reels in every window", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  await game.tap("Spin");
  await checkMidPanelClear(game);
});

test("a jackpot plate asks for its pool by its name, at most once a second", async (t) => {
  const game = await launch(t, "SL_WUXA");
  assert.deepEqual(
    await pressJackpotPlates(game),
    ["grand", "minor"].map((tier) => ({ type: "JACKPOT_OPEN", payload: { tier } })),
  );
});

test("the end's total is the server's total of the free games where it tells one", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      const free = payload.freeGames;
      if (free && free.spinsRemaining === 0 && !free.triggered) free.totalWin = 99.5;
    },
  });
  assert.deepEqual(await endAmounts(game), ["0.80", "0.00", "99.50"]);
  assert.equal(await game.text("Win"), "99.5", "the readout agrees with the end");
  await game.tap("FreeGames/End/TakeButton");
  await game.rest();
});

test("an end whose server tells only the cash and the trigger's win counts the cash as the feature's and sums the two", async (t) => {
  const game = await open(t);
  tellNoFreeGameAmounts(game, (payload) => {
    const free = payload.freeGames;
    if (free.spinsRemaining === 0 && !free.triggered) Object.assign(free, { totalWinCash: 12, gameWin: 1.5 });
  });
  assert.deepEqual(await endAmounts(game), ["1.50", "12.00", "13.50"]);
  await game.tap("FreeGames/End/TakeButton");
  await game.rest();
});

describe("the free games' running win, at its edges", () => {
  /** Free games of ten losses after a trigger that pays 2, each free game 3, the server telling no amounts. */
  async function playToEnd(t, change = () => {}) {
    const game = await open(t);
    tellNoFreeGameAmounts(game, change);
    game.server.force("free games");
    for (let spin = 0; spin < 10; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    return game;
  }

  test("as a free game lands, its panel shows the server's running total, to which the bar counts up over 0.8 s", async (t) => {
    let told = 0;
    const game = await playToEnd(t, (payload) => {
      if (!payload.freeGames.triggered) payload.freeGames.totalWin = told = 7.25;
    });
    await game.tap("FreeGames/Mid/StartButton");
    await game.until(() => told > 0, { within: 5, every: 1 / 60 });
    const bar = async () => Number(await game.text("WinReadout/Won/Win"));
    await game.until(async () => (await bar()) > 2, { within: 10, every: 1 / 60 });
    await game.step(0.4);
    assert.ok((await bar()) < 7.25, `under way at ${await bar()}`);
    await game.step(0.45);
    assert.deepEqual([await bar(), (await game.node("FreeGames/Mid/Win")).text], [7.25, "7.25"]);
    await game.until(() => game.visible("FreeGames/End"), { within: 200, every: 0.5 });
    await game.untilTappable("FreeGames/End/TakeButton", { within: 8 });
    await game.tap("FreeGames/End/TakeButton");
    await game.rest();
  });
});

describe("details of the free games, the controls and the link", () => {
  test("the games left are the server's count of them, also where it tells more than the games awarded less those played", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        // Ten awarded and one played, the server says twelve are left.
        const free = payload.freeGames;
        if (free && !free.triggered && free.spinsRemaining === 9) free.spinsRemaining = payload.freeSpinsRemaining = 12;
      },
    });
    game.server.force("free games");
    game.server.force("loss");
    await game.tap("Spin");
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    await game.tap("FreeGames/Mid/StartButton");
    await game.until(() => game.server.requests.length > 1, { within: 10 });
    await game.frames(3);
    assert.equal((await game.node("FreeGames/Mid/Remaining")).text, "12");
  });
});

describe("the spin button through a win, the pace of free games, the card's side and a start that fails", () => {
  const fifthStop = (game) => {
    const first = reelStops(game);
    return game.until(() => reelStops(game) === first + 5, { every: 0 });
  };

  test("through a line win's first phase the spin button shows unusable; in autoplay that phase alone plays, and the next round follows 0.5 s later", async (t) => {
    const game = await open(t);
    game.server.force("one line");
    await game.tap("Spin");
    await fifthStop(game);
    await game.frames(1);
    assert.deepEqual([await game.visible("Spin"), await game.tappable("Spin")], [true, false]);
    near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 3, 0.1);
    await game.rest();

    for (let round = 0; round < 2; round++) game.server.force("one line");
    await startAutoPlay(game, "Endless");
    assert.equal(await game.text("Remaining"), "∞");
    await fifthStop(game);
    const sent = game.server.requests.length;
    near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 3 + 0.5, 0.1);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("free games: Start 3.5 s after the trigger lands, the first game 0.5 s after START, each next 0.8 s after a loss lands", async (t) => {
    const game = await open(t);
    game.server.force("free games");
    for (let spin = 0; spin < 10; spin++) game.server.force("loss");
    await game.tap("Spin");
    await fifthStop(game);
    // The trigger's cells loop once (1.5 s), then its scatters for 2 s.
    near(await game.timeUntil(() => game.visible("FreeGames/Start"), { every: 0 }), 1.5 + 2, 0.1);
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 5 });
    const sent = game.server.requests.length;
    await game.tap("FreeGames/Mid/StartButton");
    near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 0.5, 0.05);
    await fifthStop(game);
    near(await game.timeUntil(() => game.server.requests.length > sent + 1, { every: 0 }), 0.5 + 0.3);
  });

  test("a card opens to the left from the middle reel on, and tells the wild's and the scatter's words", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.matrix = [
          ["0", "1", "2", "3", "4"],
          ["5", "6", "7", "8", "9"],
          ["10", "11", "2", "3", "4"],
          ["5", "6", "7", "8", "9"],
        ];
        answer.payload.lineWins = [];
        answer.payload.winAmount = 0;
      },
      times: 1,
    });
    await game.tap("Spin");
    await game.rest();
    const card = "SymbolInfoCard";
    const centre = ({ x, width }) => x + width / 2;
    for (const [reel, text, side] of [
      [0, "SUBSTITUTES FOR ALL SYMBOLS EXCEPT SCATTER", 1],
      [1, "3 or more Scatter Symbols Activate Free Games", 1],
      [2, undefined, -1],
      [4, undefined, -1],
    ]) {
      const cell = `Reels/Reel${reel}/Strip/Cell0`;
      await game.tap(cell);
      if (text) assert.equal(await game.text(card), text, cell);
      const [{ box: shown }, { box: at }] = [await game.node(card), await game.node(cell)];
      assert.ok(side * (centre(shown) - centre(at)) > 0, `${cell}: the card stands on the wrong side`);
    }
    near(await game.timeUntil(async () => !(await game.visible(card))), 1.5);
  });

  test("a slider moved while the game is silenced out of focus leaves it silent", async (t) => {
    const game = await open(t);
    await game.until(async () => (await game.playing()).some(({ clip }) => clip === "music"));
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    const level = async () => (await game.node("SoundPanel/Music")).value;
    const before = await level();
    await game.drag("SoundPanel/Music", { x: 200, y: 0 });
    await game.frames(2);
    assert.ok((await level()) > before, "the slider moved");
    const playing = await game.playing();
    assert.ok(playing.length > 0 && playing.every(({ volume }) => volume === 0), JSON.stringify(playing));
  });

  test("an init without its symbols shows the server's error, and then the failed start that offers only to leave", async (t) => {
    const game = await prepare(t, "SL_WUXA", {
      before: (server) => server.fault("game:init", { edit: (init) => delete init.uiData, times: 1 }),
    });
    await game.enter({ ready: false });
    await game.untilVisible("ErrorPopup", { within: 5 });
    await game.frames(3);
    assert.equal(await game.text("ErrorPopup"), "Connection Error Game failed to initialize. Exit Game");
    assert.ok(game.log.some(({ text }) => text.includes("Initialization payload is missing gameData")));
  });
});

test("a reel's tension fades out evenly over the last 0.4 s of its 3 s", async (t) => {
  const game = await open(t);
  game.server.force("two scatters");
  await game.tap("Spin");
  const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension")?.volume;
  await game.until(async () => (await tension()) !== undefined, { within: 20, every: 0 });
  const volumes = [];
  for (let step = 0; step < 64; step++) {
    volumes.push(await tension());
    await game.step(0.05);
  }
  // Full for 2.6 s, then an eighth of the way down every 0.05 s, then gone.
  const fading = volumes.findIndex((volume) => volume < 0.99);
  near(fading * 0.05, 2.65, 0.06);
  for (const [index, volume] of volumes.slice(fading, fading + 7).entries()) near(volume, 1 - (index + 1) / 8, 0.02);
  assert.equal(volumes.at(-1), undefined);
  await game.rest();
});

test("details: a symbol named wild in any case tells the wild's words, and one named scatter and wild the scatter's", async (t) => {
  const renamed = (init) => {
    const [, , mummy, goblin] = init.uiData.paylines.symbols;
    mummy.name = "Mummy WILD";
    goblin.name = "scatter wild";
  };
  const game = await launch(t, "SL_WUXA", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: renamed });
    },
  });
  game.server.fault("SPIN", {
    edit: (answer) => {
      answer.matrix = [
        ["2", "3", "4", "5", "6"],
        ["5", "6", "7", "8", "9"],
        ["10", "11", "2", "3", "4"],
        ["5", "6", "7", "8", "9"],
      ];
      answer.payload.lineWins = [];
      answer.payload.winAmount = 0;
    },
    times: 1,
  });
  await game.tap("Spin");
  await game.rest();
  const told = [];
  for (const reel of [0, 1]) {
    await game.tap(`Reels/Reel${reel}/Strip/Cell0`);
    told.push(await game.text("SymbolInfoCard"));
  }
  assert.deepEqual(told, [
    "SUBSTITUTES FOR ALL SYMBOLS EXCEPT SCATTER",
    "3 or more Scatter Symbols Activate Free Games",
  ]);
});

test("details: the end's take shows the server's balance at once and gives endless autoplay back", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  game.server.force("free games");
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  await startAutoPlay(game, "Endless");
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 30 });
  await game.tap("FreeGames/Mid/StartButton");
  await game.untilTappable("FreeGames/End/TakeButton", { within: 200 });
  const asked = game.server.requests.length;
  await game.tap("FreeGames/End/TakeButton");
  await game.frames(2);
  assert.equal(await game.text("Balance"), `BALANCE : ${plain(game.server.balance)}`);
  await game.until(() => game.server.requests.length > asked, { within: 5 });
  assert.equal(await game.text("Remaining"), "∞");
  await game.tap("AutoStop");
  await game.rest();
});

test("the end counts the trigger's win, then the free games', then the total, 2 s each, with the menu locked", async (t) => {
  const game = await open(t);
  tellNoFreeGameAmounts(game);
  game.server.force("free games");
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
  await game.tap("FreeGames/Mid/StartButton");
  await game.untilVisible("FreeGames/End", { within: 200, every: 0 });
  const shown = game.time;
  const amounts = async () =>
    Promise.all(
      ["GameWin", "FeatureWin", "TotalWin"].map(async (name) => (await game.node(`FreeGames/End/${name}`)).text),
    );
  for (const [at, expected] of [
    [1, ["1.00", "0.00", "0.00"]],
    [3, ["2.00", "15.00", "0.00"]],
    [5, ["2.00", "30.00", "16.00"]],
  ]) {
    await game.step(at - (game.time - shown));
    assert.deepEqual(await amounts(), expected, `${at} s into the end`);
    assert.equal(await game.tappable("SettingsOpen"), false);
  }
  await game.untilTappable("FreeGames/End/TakeButton", { within: 2 });
  near(game.time - shown, 6, 0.05);
  await game.tap("FreeGames/End/TakeButton");
  await game.rest();
});

test("a retrigger keeps the games left and the win shown until START, which shows the games left with the new ones", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  game.server.force("one line");
  game.server.force("free games");
  for (let spin = 0; spin < 20; spin++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
  await game.tap("FreeGames/Mid/StartButton");
  await game.untilVisible("FreeGames/Start", { within: 30, every: 0 });
  const mid = async () =>
    Promise.all(["Remaining", "Win"].map(async (name) => (await game.node(`FreeGames/Mid/${name}`)).text));
  const [left, won] = await mid();
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 5 });
  assert.deepEqual(await mid(), [left, won]);
  await game.tap("FreeGames/Mid/StartButton");
  await game.frames(2);
  // The retriggering game was played too.
  assert.deepEqual(await mid(), [String(Number(left) - 1 + 5), won]);
  await untilFreeGamesEnd(game);
  await game.untilTappable("FreeGames/End/TakeButton", { within: 10 });
  await game.tap("FreeGames/End/TakeButton");
  await game.rest();
});

describe("the free games' film, glass and logo through each panel, and what each step logs", () => {
  test("the dark film lies under Start and End but not Mid, the glass only under End, and the logo gives way to Mid only upright", async (t) => {
    const game = await open(t);
    const shown = (name) => game.node(`FreeGames/${name}`).then(({ active }) => active);
    const logo = () => game.node("Logo").then(({ active }) => active);
    await game.tap("NormalSpeed");
    await game.tap("TurboSpeed");
    game.server.force("free games");
    for (let round = 0; round < 10; round++) game.server.force("loss");
    const from = game.log.length;
    await game.tap("Spin");
    await game.untilVisible("FreeGames/Start", { within: 20 });
    assert.deepEqual([await shown("BlackFilm"), await shown("BrokenGlass"), await logo()], [true, false, true]);
    await game.untilVisible("FreeGames/Mid/StartButton", { within: 4 });
    assert.deepEqual([await shown("BlackFilm"), await shown("BrokenGlass"), await logo()], [false, false, true]);
    await game.resize(...PORTRAIT);
    await game.step(0.5);
    assert.deepEqual([await shown("BlackFilm"), await logo()], [false, false]);
    assert.ok(await game.tappable("FreeGames/Mid/StartButton"), "upright, START stands with the panel");
    await game.resize(...LANDSCAPE);
    await game.step(0.5);
    assert.equal(await logo(), true);
    await game.tap("FreeGames/Mid/StartButton");
    await game.untilVisible("FreeGames/End", { within: 200 });
    assert.deepEqual([await shown("BlackFilm"), await shown("BrokenGlass")], [true, true]);
    const lines = game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("[FreeGames]"));
    assert.deepEqual(lines, [
      "[FreeGames] Showing Start panel with 10 awarded spins.",
      "[FreeGames] Mid panel ready. Waiting for START before requesting free games.",
      "[FreeGames] START pressed. Beginning automatic free games from Mid.",
      "[FreeGames] Showing End with the existing BlackFilm and BrokenGlass.",
    ]);
    await game.untilTappable("FreeGames/End/TakeButton", { within: 8 });
    await game.tap("FreeGames/End/TakeButton");
    await game.frames(2);
    assert.deepEqual([await shown("BlackFilm"), await shown("BrokenGlass"), await logo()], [false, false, true]);
    await game.rest();
  });

  test("the boxes take one colour for all cells, each line's own as it shows, and the first again for the loop after", async (t) => {
    const game = await open(t);
    const from = game.log.length;
    game.server.force("lines on each centre row");
    await game.tap("Spin");
    await stopTimes(game, 5, { within: 20 });
    await game.frames(2);
    const colours = async () => [
      ...new Set((await game.nodes("WinBox")).filter(({ active }) => active).map(({ color }) => color)),
    ];
    const drawn = async () => {
      const lines = await Promise.all(Array.from({ length: 40 }, (_, id) => game.visible(`Lines/Line${id}`)));
      return lines.flatMap((visible, id) => (visible ? [id] : []));
    };
    const all = await colours();
    assert.equal(all.length, 1, `${all}`);
    const told = game.log.slice(from).filter(({ text }) => text.startsWith("[PlayTwoPhaseWinLines]"));
    assert.equal(told.length, 1);
    const [, icons, lines] = told[0].text.match(
      /^\[PlayTwoPhaseWinLines\] Phase 1: Showing all (\d+) winning icons at once for (\d+) win lines$/,
    );
    assert.equal(Number(icons), (await game.nodes("WinBox")).filter(({ active }) => active).length);
    const seen = new Map();
    for (let shown = 0; shown < 2 * Number(lines); shown++) {
      await game.step(3);
      const [line] = await drawn();
      const [colour, ...others] = await colours();
      assert.deepEqual(others, [], `${line} boxes its cells in one colour`);
      if (seen.has(line)) assert.equal(seen.get(line), colour, `${line} keeps its colour on the second pass`);
      seen.set(line, colour);
    }
    assert.equal(new Set(seen.values()).size, Number(lines), "each line has a colour of its own");
    await game.step(3);
    assert.deepEqual(await drawn(), []);
    assert.deepEqual(await colours(), all);
    await game.rest();
  });
});

test("a focus word from the host other than 1 silences the game, and 1 brings the music back", async (t) => {
  const game = await open(t);
  await game.step(1);
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  assert.deepEqual(await heard(), ["music"]);
  await game.member("UIManager", "OnFocusChanged", "true");
  await game.step(0.5);
  assert.deepEqual(await heard(), []);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.5);
  assert.deepEqual(await heard(), ["music"]);
});

describe("a retrigger's words and pace, the reels' tension cut short, and odd amounts and places from the server", () => {
  test("the bet stays from the trigger on; a retrigger tells its games and START after it, and the next game goes 0.5 s later", async (t) => {
    const game = await open(t);
    game.server.force("free games");
    game.server.force("one line");
    game.server.force("free games");
    for (let spin = 0; spin < 20; spin++) game.server.force("loss");
    const bet = await game.text("Bet/Value");
    await game.tap("Spin");
    await stopTimes(game, 5, { within: 20 });
    await game.tap("BetPlus");
    assert.equal(await game.text("Bet/Value"), bet);
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    await game.tap("FreeGames/Mid/StartButton");
    await game.untilVisible("FreeGames/Start", { within: 30, every: 0 });
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 5 });
    const sent = game.server.requests.length;
    await game.tap("FreeGames/Mid/StartButton");
    near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 0.5, 0.02);
    const lines = game.log.map(({ text }) => text).filter((text) => text.startsWith("[FreeGames]"));
    assert.deepEqual(lines.slice(3), [
      "[FreeGames] Retriggered 5 more games. Showing Start panel again.",
      "[FreeGames] Mid panel ready. Waiting for START before requesting free games.",
      "[FreeGames] START pressed after retrigger. Resuming Mid without resetting the accumulated WIN.",
    ]);
    await untilFreeGamesEnd(game);
    await game.untilTappable("FreeGames/End/TakeButton", { within: 10 });
    await game.tap("FreeGames/End/TakeButton");
    await game.rest();
  });

  test("a reel's tension ends within a frame at turbo speed, and a stop press under it drops the rest together", async (t) => {
    const game = await open(t);
    const tension = async () => (await game.playing()).some(({ clip }) => clip === "tension");
    const stopsAfter = async (press, spacing) => {
      game.server.force("two scatters");
      await game.tap("Spin");
      await game.until(tension, { within: 20, every: 0 });
      await game.step(1);
      const mark = game.sounds.length;
      await game.tap(press);
      const at = game.time;
      await game.frames(2);
      assert.equal(await tension(), false);
      await game.rest({ within: 60 });
      const stops = game.sounds.slice(mark).filter(({ clip }) => clip === "stop");
      assert.equal(stops.length, 3);
      for (const [index, { time }] of stops.entries()) near(time - at, 0.25 + index * spacing, 0.07);
    };
    // Turbo's drop is 0.173 s and its reels 0.4325 s apart; a stop skips every wait, each reel dropping in 0.25 s.
    await stopsAfter("Stop", 0);
    await stopsAfter("NormalSpeed", 0.4325);
  });

  test("win places beyond the reels are passed over, and the jackpot texts take a dollar sign only where they lack one", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", {
      edit: ({ payload }) => payload.lineWins[0].positions.push({ position: [4, 0] }, { position: [0, -1] }),
      times: 1,
    });
    game.server.force("one line");
    await game.tap("Spin");
    await stopTimes(game, 5, { within: 20 });
    await game.frames(3);
    const boxed = [];
    for (let cell = 0; cell < 20; cell++) if ((await game.node(`WinLayer/Cell${cell}/WinBox`)).active) boxed.push(cell);
    assert.deepEqual(boxed, [5, 6, 7]);
    await game.rest();
    game.server.push(
      "jackpot:sync",
      JSON.stringify({
        gameId: "SL_WUXA",
        values: { miniJackpot: "1250", minorJackpot: "$7", majorJackpot: "", grandJackpot: "1,250.00" },
      }),
    );
    await game.frames(3);
    const plates = await Promise.all(
      ["mini", "minor", "major", "grand"].map((tier) => game.text(`LandscapePanel/${tier}`)),
    );
    assert.deepEqual(plates, ["MINI $1250", "MINOR $7", "MAJOR $0.00", "GRAND $1,250.00"]);
  });
});

describe("the ghost's answers at their edges", () => {
  test("cells that cannot be read log each and fail the round; an empty grid logs and fails it too", async (t) => {
    const game = await open(t);
    let from = game.log.length;
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        answer.matrix[0][2] = "X";
        answer.matrix[3].pop();
      },
    });
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest({ within: 20 });
    const errors = () =>
      game.log
        .slice(from)
        .filter(({ level }) => level === "error")
        .map(({ text }) => text);
    assert.deepEqual(errors(), [
      "Failed to parse symbol: X",
      "Invalid server data at row 3, col 4",
      "[SocketIO] Result parse failed: expected a symbol in every cell",
    ]);
    assert.equal(await game.shownBalance(), game.server.balance);
    assert.equal(await game.tappable("Spin"), true);
    game.takeFaults();
  });

  test("an empty grid logs and fails the round", async (t) => {
    const game = await open(t);
    const from = game.log.length;
    game.server.fault("SPIN", { times: 1, edit: (answer) => (answer.matrix = []) });
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest({ within: 20 });
    const errors = game.log
      .slice(from)
      .filter(({ level }) => level === "error")
      .map(({ text }) => text);
    assert.deepEqual(errors, [
      "Invalid server matrix: matrix is null or empty",
      "[SocketIO] Result parse failed: expected a matrix with rows",
    ]);
    assert.equal(await game.tappable("Spin"), true);
  });

  test("an answer without either balance shows the balance before it with the win added", async (t) => {
    const game = await open(t);
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        answer.player.balance = null;
        answer.payload.outBalance = null;
      },
    });
    game.server.force("one line");
    await game.tap("Spin");
    await game.rest({ within: 20 });
    assert.equal(await game.text("Balance"), `BALANCE : ${plain(game.server.balance)}`);
  });

  test("a scatter pay boxes its scatters as a win line of its own", async (t) => {
    const game = await open(t);
    const from = game.log.length;
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        Object.assign(answer.payload, { lineWins: [], scatterWin: 2, winAmount: 2 });
      },
    });
    game.server.force("two scatters");
    await game.tap("Spin");
    await game.until(() => game.log.slice(from).some(({ text }) => text.startsWith("[PlayTwoPhaseWinLines]")), {
      within: 20,
    });
    assert.ok(
      game.log
        .slice(from)
        .some(
          ({ text }) => text === "[PlayTwoPhaseWinLines] Phase 1: Showing all 2 winning icons at once for 1 win lines",
        ),
    );
    await game.rest({ within: 30 });
  });

  test("START pressed twice starts the free games once", async (t) => {
    const game = await open(t);
    game.server.force("free games");
    for (let spin = 0; spin < 10; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    const sent = game.server.requests.length;
    await pressRapidly(game, "FreeGames/Mid/StartButton");
    await game.step(0.6);
    assert.equal(game.server.requests.length, sent + 1);
    await untilFreeGamesEnd(game);
  });

  test("each init and each result is logged with the text it came in", async (t) => {
    const game = await open(t);
    const received = (prefix) =>
      game.log
        .filter(({ text }) => text.startsWith(prefix))
        .map(({ text }) => JSON.parse(text.slice(prefix.length)).id);
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest({ within: 20 });
    assert.deepEqual(
      [received("[SocketIO] Init received: "), received("[SocketIO] Result received: ")],
      [["initData"], ["ResultData"]],
    );
  });
});

test("the ping reads the answer's time in whole milliseconds, and -- ms once the link is lost", async (t) => {
  const game = await open(t);
  game.server.fault("game:ping", { delay: 120, times: 3 });
  await game.step(7);
  assert.match(await game.text("Ping"), /^\d+ ms$/);
  assert.ok(Number((await game.text("Ping")).split(" ")[0]) >= 100, await game.text("Ping"));
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 5 });
  assert.equal(await game.text("Ping"), "-- ms");
});

test("autoplay stopped while its round turns leaves the stop unusable until that round ends, and counts 10 down", async (t) => {
  const game = await open(t);
  for (let round = 0; round < 3; round++) game.server.force("loss");
  await startAutoPlay(game, 10);
  assert.equal(await game.text("Remaining"), "10");
  await game.until(() => game.server.requests.length === 2, { within: 20 });
  await game.step(0.1);
  assert.equal(await game.text("Remaining"), "9");
  await game.tap("AutoStop");
  await game.frames(1);
  assert.deepEqual(
    [await game.visible("AutoStop"), await game.tappable("AutoStop"), await game.visible("Spin")],
    [true, false, false],
  );
  await game.rest({ within: 20 });
  assert.deepEqual(
    [game.server.requests.length, await game.visible("AutoStop"), await game.tappable("Spin")],
    [2, false, true],
  );
});

test("the rules open at their top again after they were scrolled and closed", async (t) => {
  const game = await open(t);
  const top = async () => (await game.node("RulesPanel/Scroll/Viewport/Content")).position.y;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  const start = await top();
  await game.wheel("RulesPanel/Scroll", -60);
  await game.step(1);
  assert.notEqual(await top(), start, "the wheel scrolls the rules");
  await game.tapThrough("RulesPanel/Back", "SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.equal(await top(), start);
});

test("a stop pressed before the answer lands every reel together a drop after it comes, at either speed", async (t) => {
  const game = await open(t);
  for (const speed of ["normal", "turbo"]) {
    if (speed === "turbo") await game.tap("NormalSpeed");
    game.server.force("loss");
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    const heard = game.sounds.length;
    await game.tap("Spin");
    const start = game.time;
    await game.step(0.5);
    await game.tap("Stop");
    const landings = () => game.sounds.slice(heard).filter(({ clip }) => clip === "stop");
    await game.until(() => landings().length >= 5, { within: 10, every: 0 });
    // The answer comes at 3 s; the reels drop in 0.25 s with no wait before it.
    for (const { time } of landings()) near(time - start, 3.25, 0.07);
    await game.rest();
  }
});

test("a symbol card open as the bet goes up tells its pays at the new bet", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  await game.tap("Spin");
  await game.rest();
  await game.tap("Reels/Reel0/Strip/Cell1");
  assert.equal(await game.text("SymbolInfoCard"), "X5   2.5\nX4   0.6\nX3   0.15");
  await game.tap("BetPlus");
  assert.deepEqual(
    [await game.visible("SymbolInfoCard"), await game.text("SymbolInfoCard")],
    [true, "X5   5\nX4   1.2\nX3   0.3"],
  );
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_WUXA");
  await checkPagesOfDesignHeight(game);
});

test("the effects level silences the reels' stops and their loop as it does the buttons, the music going on", async (t) => {
  const game = await open(t);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  await game.drag("SoundPanel/Effects", { x: -400 });
  await game.tap("SoundPanel/Close");
  await game.step(0.5);
  if (await game.visible("SettingsBgClose")) await game.tap("SettingsBgClose");
  await game.step(0.5);
  const from = game.sounds.length;
  await game.play("loss");
  const heard = game.sounds.slice(from).filter(({ clip, volume }) => clip !== "music" && volume > 0);
  assert.deepEqual(heard, []);
  assert.ok(game.sounds.slice(from).length > 0, "the reels were heard of, at no volume");
  assert.ok((await game.playing()).find(({ clip }) => clip === "music").volume > 0);
});

test("the reels' loop plays on until the last reel has dropped, and ends with it", async (t) => {
  const game = await open(t);
  const looping = async () => (await game.playing()).some(({ clip }) => clip === "spin-loop");
  game.server.force("loss");
  await game.tap("Spin");
  await stopTimes(game, 4, { within: 20 });
  assert.ok(await looping(), "four reels down");
  const before = reelStops(game);
  await game.timeUntil(() => reelStops(game) > before, { every: 0, within: 10 });
  await game.frames(1);
  assert.equal(await looping(), false);
});

test("details: a line that shows when the window turns upright goes on through its cells", async (t) => {
  const game = await open(t);
  game.server.force("one line");
  await game.tap("Spin");
  await stopTimes(game, 5, { within: 20 });
  await game.untilVisible("Lines/Line0/Segment_1", { within: 5 });
  const centre = async (name) => {
    const { box } = await game.node(name);
    return [box.x + box.width / 2, box.y + box.height / 2];
  };
  // The second segment runs from the line's cell on the first reel to its cell on the second.
  const through = async () => {
    const [[x0, y0], [x1, y1]] = [await centre("WinLayer/Cell5"), await centre("WinLayer/Cell6")];
    const [x, y] = await centre("Lines/Line0/Segment_1");
    assert.ok(
      Math.hypot(x - (x0 + x1) / 2, y - (y0 + y1) / 2) < 3,
      `${[x, y]} is not between ${[x0, y0]} and ${[x1, y1]}`,
    );
  };
  await through();
  await game.resize(...PORTRAIT);
  await game.frames(2);
  assert.ok(await game.visible("Lines/Line0/Segment_1"));
  await through();
  await game.rest();
});

test("details: a spin press held just short of 3 s spins; one held 3 s offers autoplay and spins nothing", async (t) => {
  const game = await open(t);
  game.server.force("loss");
  const spins = () => game.server.requests.length;
  let before = spins();
  await game.hold("Spin", 2.9);
  await game.frames(2);
  assert.deepEqual([spins() - before, await game.visible("Auto10")], [1, false]);
  await game.rest();
  before = spins();
  await game.hold("Spin", 3.05);
  await game.step(0.4);
  assert.deepEqual([spins() - before, await game.visible("Auto10")], [0, true]);
});

test("the sound settings kept under the classic slots' shared keys are heard from the start; a switch is on at 1 alone", async (t) => {
  for (const [effectsSwitch, heard] of [
    [1, true],
    [2, false],
  ]) {
    const dataDir = t.temporaryFolder();
    const kept = {
      audio_music_enabled: 1,
      audio_sfx_enabled: effectsSwitch,
      audio_music_volume: 0.3,
      audio_sfx_volume: 0.6,
    };
    writeFileSync(join(dataDir, "preferences.json"), JSON.stringify(kept));
    const game = await launch(t, "SL_WUXA", { dataDir, before: (server) => (server.balance = 100) });
    await game.step(1.2);
    const music = (await game.playing()).filter(({ loop }) => loop);
    assert.ok(music.length > 0, "the music plays");
    for (const { volume } of music) near(volume, 0.3, 0.001);
    const mark = game.sounds.length;
    game.server.force("loss");
    await game.tap("Spin");
    await game.rest();
    const effects = game.sounds.slice(mark).filter(({ clip }) => !music.some((loop) => loop.clip === clip));
    const levels = [...new Set(effects.filter(({ volume }) => volume > 0).map(({ volume }) => volume))];
    assert.deepEqual(levels, heard ? [0.6] : [], `effects switch ${effectsSwitch}`);
    await game.leave();
  }
});

test("second look: each later reel's tension starts again at full volume after the one before it faded out", async (t) => {
  const game = await open(t);
  game.server.force("two scatters");
  await game.tap("Spin");
  const tension = async () => (await game.playing()).find(({ clip }) => clip === "tension")?.volume;
  const starts = [];
  let last;
  for (let step = 0; step < 400 && starts.length < 3; step++) {
    const volume = await tension();
    if (volume !== undefined && last === undefined) starts.push(volume);
    last = volume;
    await game.step(0.05);
  }
  assert.equal(starts.length, 3, `${starts.length} teases heard`);
  for (const volume of starts) near(volume, 1, 0.02);
  await game.rest({ within: 60 });
});

test("details: the end's star burst opens on 25 to 39 stars under way and keeps 2 or 3 coming every 0.04 to 0.07 s", async (t) => {
  const game = await open(t);
  game.server.force("free games");
  for (let spin = 0; spin < 10; spin++) game.server.force("loss");
  await game.tap("Spin");
  await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
  await game.tap("FreeGames/Mid/StartButton");
  await game.untilVisible("FreeGames/End", { within: 200, every: 0 });
  const stars = async () => (await game.node("FreeGames/Stars")).stars;
  // The prewarm, and the routine's first spawn on the same frame at most.
  const first = await stars();
  assert.ok(first >= 25 && first <= 42, `${first} stars on the first frame`);
  // Each star flies 1.4 to 2.2 s, and 2 or 3 set out every 0.04 to 0.07 s: between about 40 and 165 in flight.
  await game.step(3);
  const steady = await stars();
  assert.ok(steady >= 38 && steady <= 168, `${steady} stars after 3 s`);
});

describe("the win readout's zero, the quick pace and a second end", () => {
  const fifthStop = (game) => {
    const first = reelStops(game);
    return game.until(() => reelStops(game) === first + 5, { every: 0 });
  };
  const readouts = async (game) => [
    (await game.node("WinReadout/Win")).text,
    (await game.node("PortraitPanel/Win")).text,
  ];

  test("the win goes back to 0 in the last win's decimals as a spin starts and as the end is taken; a free game of nothing shows its 0", async (t) => {
    const game = await open(t);
    // The trigger pays nothing, nor does the first free game; each later one pays 0.25, without the server's sums.
    let freeGame = 0;
    game.server.fault("SPIN", {
      edit: ({ payload }) => {
        const free = payload.freeGames;
        if (!free) {
          if (payload.lineWins.length) payload.winAmount = payload.lineWins[0].payout = 12.5;
          return;
        }
        for (const amount of ["totalWinCash", "gameWin", "featureWin", "totalWin"]) delete free[amount];
        payload.lineWins = [];
        payload.scatterWin = 0;
        payload.winAmount = free.triggered || freeGame++ === 0 ? 0 : 0.25;
      },
    });
    game.server.force("one line");
    await game.tap("Spin");
    await game.rest({ within: 30 });
    game.server.force("free games");
    for (let spin = 0; spin < 10; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.frames(2);
    assert.deepEqual(await readouts(game), ["0.0", "WIN 0.0"], "the spin starts from 12.5's one decimal");
    assert.equal(await game.visible("GoodLuck"), true);
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    await game.tap("FreeGames/Mid/StartButton");
    await fifthStop(game);
    await game.step(1);
    assert.deepEqual(
      [await game.visible("GoodLuck"), (await readouts(game))[0]],
      [false, "0"],
      "a free game that pays nothing shows its win of 0",
    );
    await game.untilTappable("FreeGames/End/TakeButton", { within: 200 });
    await game.tap("FreeGames/End/TakeButton");
    await game.frames(2);
    assert.deepEqual(await readouts(game), ["0.00", "WIN 0.00"], "the take keeps the running win's two decimals");
    assert.equal(await game.visible("GoodLuck"), true);
    await game.rest();
  });

  test("at quick speed autoplay's next round follows 0.3 s after the last reel, and each next free game 0.6 s", async (t) => {
    const game = await open(t);
    await game.tap("NormalSpeed");
    await game.tap("TurboSpeed");
    assert.ok(await game.visible("QuickSpeed"));
    game.server.force("free games");
    for (let spin = 0; spin < 10; spin++) game.server.force("loss");
    await game.tap("Spin");
    await game.untilTappable("FreeGames/Mid/StartButton", { within: 20 });
    const sent = game.server.requests.length;
    await game.tap("FreeGames/Mid/StartButton");
    near(await game.timeUntil(() => game.server.requests.length > sent, { every: 0 }), 0.5, 0.05);
    await fifthStop(game);
    near(await game.timeUntil(() => game.server.requests.length > sent + 1, { every: 0 }), 0.3 + 0.3);
    await untilFreeGamesEnd(game);
    await game.untilTappable("FreeGames/End/TakeButton", { within: 8 });
    await game.tap("FreeGames/End/TakeButton");
    await game.rest({ within: 30 });

    for (let round = 0; round < 2; round++) game.server.force("loss");
    await startAutoPlay(game, "Endless");
    await fifthStop(game);
    const before = game.server.requests.length;
    near(await game.timeUntil(() => game.server.requests.length > before, { every: 0 }), 0.3);
    await game.tap("AutoStop");
    await game.rest({ within: 30 });
  });

  test("a second end opens as the first: its title grows from nothing, a new burst is under way, its amounts at 0.00", async (t) => {
    const game = await open(t);
    await game.tap("NormalSpeed");
    await game.tap("TurboSpeed");
    for (let feature = 0; feature < 2; feature++) {
      game.server.force("free games");
      for (let spin = 0; spin < 10; spin++) game.server.force("loss");
      await game.tap("Spin");
      await untilFreeGamesEnd(game);
      near((await game.node("FreeGames/End/Title")).scale.x, 0, 0.02);
      const { stars } = await game.node("FreeGames/Stars");
      assert.ok(stars >= 25 && stars <= 39 + 3, `${stars} stars at the end's first frame`);
      assert.equal((await game.node("FreeGames/End/TotalWin")).markup, "<sprite=0><sprite=10><sprite=0><sprite=0>");
      await game.step(0.5);
      near((await game.node("FreeGames/End/Title")).scale.x, 0.5, 0.05);
      await game.untilTappable("FreeGames/End/TakeButton", { within: 8 });
      await game.tap("FreeGames/End/TakeButton");
      await game.frames(2);
      assert.equal((await game.node("FreeGames/Stars")).stars, 0, "the take ends the burst");
      await game.rest({ within: 30 });
    }
  });
});
