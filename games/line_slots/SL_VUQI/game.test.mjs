import { describe } from "node:test";
import {
  checkClipAfterReturns,
  heardNow,
  checkSilentAutoStop,
  clipsOf,
  checkQuietLinkLog,
  near,
  timeToHide,
  openWinPopup,
  paytableOfLaterInit,
  sentTexts,
  spin,
  checkStopSoundEveryReel,
} from "../../../kit/line_slot/player.mjs";
import { drawnLines, laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import { assert, FRAME, launch, prepare, test } from "../../../tests/support/game.mjs";
import {
  apart,
  checkEdgeScenery,
  checkKnobSlide,
  checkOnStrip,
  edgeViews,
  inside,
} from "../../../kit/widgets/testing.mjs";
import { templeColumns } from "../../../content/draw/interiors.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_VUQI", { before: (server) => (server.balance = balance) });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const boxed = (game, row, reel) => game.visible(`Window/Reel${reel}/Cell${row}/WinBox`);
const same = (list) => (shown) => JSON.stringify(shown) === JSON.stringify(list);

test("a spin sends the four keys; three won lines in turbo take 0.5 s each, then show together for 2 s", async (t) => {
  const game = await start(t);
  const texts = await Promise.all(["Balance", "LineBet", "TotalBet", "Win"].map((name) => game.text(`${name}/Value`)));
  assert.deepEqual(texts, ["1000.000", "0.05", "1", "0.000"]);
  await game.tap("BetPlus");
  await game.tap("Turbo");
  let wins;
  shape(game, (answer) => ({ wins } = answer.payload));
  await spin(game, "three lines");
  await game.until(() => spins(game).length === 1);
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":1,"Event":"","index":[],"option":0}}']);
  await game.rest();
  const numbers = wins.map(({ line }) => line + 1);
  const [first, second, third] = numbers;
  const until = (list) => game.timeUntil(async () => same(list)(await drawnLines(game, numbers)), { within: 10 });
  await until([first]);
  for (let pass = 0; pass < 2; pass++) {
    near(await until([second]), 0.5);
    near(await until([third]), 0.5);
    near(await until([...numbers].sort((a, b) => a - b)), 0.5);
    near(await until([first]), 2);
  }
  // The boxes of a line show in its own colour while it is drawn alone, and none while all are.
  const [row] = server.init({ player: {} }).gameData.lines[wins[0].line];
  assert.equal(await boxed(game, row, 0), true);
  assert.equal(await game.text("Win/Value"), wins.reduce((total, { amount }) => total + amount, 0).toFixed(3));
  await game.checkBalance();

  // A spin ends the show at once.
  await spin(game, "loss");
  await game.step(0.05);
  assert.deepEqual(await drawnLines(game, numbers), []);
  assert.equal(await boxed(game, row, 0), false);
  await game.rest();
});

test("reels land one after another, each at the end of its pass; turbo lands them all 0.3 s after the answer", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
  const timeToStop = (reel) => game.timeUntil(async () => !(await isTurning(reel)), { within: 5 });
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 1);
  // Ten looks at the stop button, then the pass under way.
  const first = await timeToStop(0);
  assert.ok(first >= 1 && first <= 1.4, `the first reel lands ${first} s after the answer`);
  for (let reel = 1; reel < 5; reel++) {
    const gap = await timeToStop(reel);
    assert.ok(gap >= 0.5 && gap <= 0.85, `reel ${reel} lands ${gap} s after the one before`);
  }
  await game.rest();

  await game.tap("Turbo");
  await spin(game, "loss");
  await game.until(() => game.server.requests.length === 2);
  assert.equal(await game.visible("Stop"), false);
  near(await timeToStop(0), 0.3, 0.05);
  assert.equal(await isTurning(4), false);
  await game.rest();
  await game.checkBalance();
});

test("the line and boxes of a single win stay until the next spin; the skip ends them", async (t) => {
  const game = await start(t);
  let wins;
  shape(game, (answer) => ({ wins } = answer.payload));
  await spin(game, "one line");
  await game.rest();
  const number = wins[0].line + 1;
  await game.step(6);
  assert.deepEqual(await drawnLines(game, [number]), [number]);
  await game.tap("SkipWin");
  assert.deepEqual(await drawnLines(game, [number]), []);
  assert.equal(await game.visible("SkipWin"), false);
});

test("back in front, the win's sound stops once the wins are marked, a reel's landing plays on; a pause leaves it", async (t) => {
  const game = await start(t);
  await checkClipAfterReturns(game, { outcome: "one line", clip: "stop", stops: { focus: false } });
  await checkClipAfterReturns(game, { outcome: "one line", clip: "win", stops: { focus: true, pause: false } });
  await game.checkBalance();
});

test("big, huge and mega wins start at 5, 10 and 15 total bets; the popup shrinks away after 3 s as the round ends", async (t) => {
  const game = await start(t);
  for (const [winAmount, tier] of [
    [4.99, null],
    [5, "tier/big"],
    [9.99, "tier/big"],
    [10, "tier/huge"],
    [15, "tier/mega"],
  ]) {
    shape(game, (answer) => Object.assign(answer.payload, { winAmount, wins: [] }));
    await spin(game, "loss");
    if (!tier) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false);
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal((await game.node("WinPopup/Card/Tier")).sprite, tier, `a win of ${winAmount}`);
    near(await game.timeUntil(() => game.member("SlotBehaviour", "IsAtRest")), 3, 0.1);
    assert.equal(await game.visible("WinPopup"), true);
    const shrunk = await game.timeUntil(async () => (await game.node("WinPopup/Card")).scale.x < 0.5);
    assert.ok(shrunk > 0.3, `half its size ${shrunk} s after the close`);
    near(shrunk + (await game.timeUntil(async () => !(await game.visible("WinPopup")))), 0.5, 0.05);
    await game.rest();
    assert.equal(await game.text("Win/Value"), winAmount.toFixed(3));
  }
  // A tap shrinks it away faster, and the round ends at once.
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 10, wins: [] }));
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.step(1);
  await game.tap("WinPopup/Skip");
  await game.step(0.05);
  assert.equal(await game.member("SlotBehaviour", "IsAtRest"), true);
  near(await game.timeUntil(async () => !(await game.visible("WinPopup"))), 0.15, 0.05);
  await game.checkBalance();
});

test("the popup's card grows in over 0.5 s, and its rays over 0.6 s, turning the other way once every 2 s", async (t) => {
  const game = await start(t);
  const opened = await openWinPopup(game, 5);
  const card = () => game.node("WinPopup/Card");
  const rays = () => game.node("WinPopup/Rays");
  const turned = (await rays()).rotation;
  // Along a quarter circle, they stand at 0.87 of their size halfway.
  await game.step(0.25);
  near((await card()).scale.x, 0.87, 0.03);
  await game.step(0.3 - (game.time - opened));
  near((await rays()).scale.x, 0.87, 0.03);
  await game.step(0.6 - (game.time - opened));
  assert.deepEqual([(await card()).scale.x, (await rays()).scale.x], [1, 1]);
  near((await rays()).rotation - turned, 0.6 * 180, 2);
  await game.rest();
});

test("a jackpot alone opens its popup over the reels, with no line to show", async (t) => {
  const game = await start(t);
  let answer;
  shape(game, (sent) => (answer = sent));
  await spin(game, "jackpot alone");
  await game.untilVisible("WinPopup", { within: 10 });
  assert.equal((await game.node("WinPopup/Card/Tier")).sprite, "tier/jackpot");
  await game.rest({ within: 10 });
  assert.equal(await game.text("Win/Value"), answer.payload.winAmount.toFixed(3));
  assert.deepEqual(await drawnLines(game, 20), []);
  await game.checkBalance();
});

/** Whether a reel moves down, as paid spins turn, or up, from two looks a frame apart within one pass. */
async function direction(game, reel) {
  for (;;) {
    const before = (await game.node(`Window/Reel${reel}`)).position.y;
    await game.frames(1);
    const moved = (await game.node(`Window/Reel${reel}`)).position.y - before;
    if (moved !== 0 && Math.abs(moved) < 500) return moved > 0 ? "up" : "down";
  }
}
const directions = async (game) => Promise.all([0, 1, 2, 3, 4].map((reel) => direction(game, reel)));

test("free spins: no stake, reels 2 and 4 turn upwards, and a retrigger counts what it adds over the spins shown", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 400, times: 1 });
  await spin(game, "loss");
  await game.step(0.3);
  assert.deepEqual(await directions(game), ["down", "down", "down", "down", "down"]);
  await game.rest();

  await spin(game, "free spins", { spins: 6 });
  await game.untilVisible("BonusOpening", { within: 10 });
  assert.equal(await game.tappable("Spin"), false);
  await game.step(1);
  assert.equal(await game.text("BonusOpening/Message"), "6 FREE SPINS.");
  assert.equal(await game.text("BonusGame/FreeSpins/Value"), "6");
  const first = spins(game).length;
  const balance = await game.text("Balance/Value");
  for (let played = 1; played <= 3; played++) {
    game.server.force(played === 3 ? "free spins" : "loss", { spins: 5 });
    if (played === 1) game.server.fault("SPIN", { delay: 400, times: 1 });
    await game.until(() => spins(game).length === first + played, { within: 20 });
    assert.equal(await game.text("BonusGame/FreeSpins/Value"), String(6 - played));
    if (played === 1) assert.deepEqual(await directions(game), ["down", "up", "down", "up", "down"]);
  }
  // The server now counts 8: the 3 shown and 5 more.
  await game.untilVisible("BonusInBonus", { within: 20 });
  await game.step(1);
  assert.equal(await game.text("BonusInBonus/Message"), "5 FREE SPINS.");
  await game.untilHidden("BonusInBonus", { within: 10 });
  assert.equal(await game.text("BonusGame/FreeSpins/Value"), "8");
  for (let played = 1; played <= 8; played++) {
    game.server.force("loss");
    await game.until(() => spins(game).length === first + 3 + played, { within: 20 });
    assert.equal(await game.text("BonusGame/FreeSpins/Value"), String(8 - played));
    assert.equal(await game.text("Balance/Value"), balance);
  }
  // Nothing won: the closing only plays its sequence.
  await game.untilVisible("BonusSequences", { within: 10 });
  assert.equal(await game.visible("BonusClosing"), false);
  await game.untilHidden("BonusGame", { within: 20 });
  await game.rest({ within: 10 });
  assert.equal(spins(game).length, first + 11);
  await game.checkBalance();
});

test("in free spins a big win opens no popup, a jackpot does, and the bonus total counts both", async (t) => {
  const game = await start(t);
  await spin(game, "free spins", { spins: 2 });
  await game.untilVisible("BonusGame", { within: 10 });
  const first = spins(game).length;
  let mega, jackpot;
  game.server.force("mega win");
  shape(game, (answer) => (mega = answer.payload.winAmount));
  await game.until(() => spins(game).length === first + 1, { within: 20 });
  game.server.force("jackpot alone");
  shape(game, (answer) => (jackpot = answer.payload.winAmount));
  const popups = [];
  await game.until(
    async () => {
      if (await game.visible("WinPopup")) popups.push(spins(game).length - first);
      return game.visible("BonusClosing");
    },
    { within: 40 },
  );
  assert.deepEqual([...new Set(popups)], [2]);
  await game.step(1);
  assert.equal(await game.text("BonusClosing/Message"), (mega + jackpot).toFixed(3));
  await game.rest({ within: 20 });
  await game.checkBalance();
});

test("once the bonus is over, the win still reads nothing, as its free spins left it; the next spin writes its own", async (t) => {
  const game = await start(t);
  let paid;
  shape(game, (answer) => (paid = answer.payload.winAmount));
  await spin(game, "free spins and a line", { spins: 2 });
  await game.untilVisible("BonusGame", { within: 10 });
  for (let played = 0; played < 2; played++) game.server.force("one line");
  await game.untilVisible("BonusClosing", { within: 40 });
  // The free spins leave the win alone, at nothing.
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.step(1);
  const total = Number(await game.text("BonusClosing/Message"));
  assert.ok(paid > 0 && total > 0, `${paid} on the line and ${total} in the bonus`);
  await game.untilHidden("BonusGame", { within: 20 });
  await game.rest({ within: 10 });
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.tap("Spin");
  await game.step(0.1);
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.rest();
  await game.checkBalance();
});

test("free spins won in auto spin stop it for the bonus and start it again after the closing", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length >= 1, { within: 5 });
  game.server.force("free spins", { spins: 2 });
  await game.untilVisible("BonusGame", { within: 20 });
  assert.equal(await game.visible("AutoSpin"), true);
  game.server.force("one line");
  await game.untilVisible("BonusClosing", { within: 40 });
  await game.step(1);
  assert.match(await game.text("BonusClosing/Message"), /^\d+\.\d{3}$/);
  await game.untilHidden("BonusGame", { within: 20 });
  const after = spins(game).length;
  await game.until(() => spins(game).length > after, { within: 10 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 10 });
  await game.checkBalance();
});

test("a won round gives the spin back as its reels settle, and auto spin asks again 1 s after a win, 0.5 s after a loss", async (t) => {
  const game = await start(t);
  const isTurning = async () => (await game.node("Window/Reel4")).position.y > 400;
  const lastLands = async () => {
    await game.until(isTurning, { within: 3 });
    await game.until(async () => !(await isTurning()), { within: 8 });
  };
  // The win and the balance count on for 0.8 s after the last reel has settled, 0.5 s after its pass.
  await spin(game, "one line");
  await lastLands();
  near(await game.timeUntil(() => game.member("SlotBehaviour", "IsAtRest"), { within: 3 }), 0.5, 0.05);
  await game.rest();
  await game.checkBalance();

  // The pause, then the five reels' start, 0.1 s apart, before each next request.
  for (const outcome of ["one line", "loss", "loss"]) game.server.force(outcome);
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 2, { within: 3 });
  for (const pause of [1, 0.5]) {
    const asked = spins(game).length;
    await lastLands();
    near(await game.timeUntil(() => spins(game).length > asked, { within: 5 }), 0.5 + pause + 0.5, 0.05);
  }
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.checkBalance();
});

test("the reconnection popup opens at the third missed pong and the disconnection at the fifth", async (t) => {
  const game = await start(t);
  const missed = () => game.log.filter(({ text }) => text.includes("Pong missed")).map(({ text }) => text);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(missed().length, 3);
  assert.ok(missed().at(-1).includes("#3/5"), missed().at(-1));
  await game.untilVisible("DisconnectPopup", { within: 6 });
  assert.equal(missed().length, 5);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("pings answered again close the reconnection popup at the first cycle that finds none missed", async (t) => {
  const game = await start(t);
  const missed = () => game.log.filter(({ text }) => text.includes("Pong missed")).length;
  const answerPings = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10, every: 0 });
  answerPings();
  // The ping sent as the popup opened goes unanswered too; the next one's pong clears the count, and the cycle after
  // it closes the popup.
  near(await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { within: 6, every: 0 }), 4, 0.05);
  await game.step(10);
  assert.equal(missed(), 4);
  assert.deepEqual([await game.visible("ReconnectPopup"), await game.visible("DisconnectPopup")], [false, false]);
});

test("a login on another device leaves through the exit; a popup closed over its notice takes the backdrop", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  // Whatever opens closes the side menu, as every control does.
  await game.step(0.2);
  assert.equal(await game.visible("Menu/Items"), false);
  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup");
  // Low balance hides the paytable as it opens, and keeps its backdrop.
  game.server.syncBalance(0.5);
  await game.untilVisible("LowBalancePopup");
  assert.equal(await game.visible("PaytablePopup"), false);
  assert.equal(await game.visible("Popups/Backdrop"), true);
  await game.tap("LowBalancePopup/Ok");
  assert.equal(await game.visible("AnotherDevicePopup"), true);
  assert.equal(await game.visible("Popups/Backdrop"), false);
  await game.tap("AnotherDevicePopup/Ok");
  await game.untilLeft();
});

test("the paytable reads multipliers over two pages; a later init refills it alone", async (t) => {
  const game = await start(t);
  const init = await paytableOfLaterInit(
    game,
    server,
    (init) => (init.uiData.paylines.symbols[9].multiplier = [0, 40, 10]),
  );
  // A count that pays nothing is left out, and the first line that stays keeps its line break.
  assert.equal(await game.text("Pays9/Text"), "\n4x - 40x\n3x - 10x");
  assert.equal(await game.text("Pays0/Text"), "5x - 100x\n4x - 30x\n3x - 10x");
  await game.tap("PaytablePopup/Next");
  for (const name of ["WILD", "FREESPIN", "JACKPOT"])
    assert.equal(
      await game.text(`About${name}/Text`),
      init.uiData.paylines.symbols.find((symbol) => symbol.name === name).description,
    );
  assert.equal(await game.balanceText(), "1000.000");
});

test("the strip stays under the controls and the menu in a window of any shape", async (t) => {
  const windows = [
    [1920, 1080],
    [1024, 768],
    [1200, 1000],
  ];
  await checkOnStrip(await start(t), "Bar", ["MenuOpen", "BetPlus", "Turbo"], windows);
});

test("the link tells each socket state by its value; no connect, pushed balance, background limit or step out", async (t) => {
  const game = await start(t);
  await checkQuietLinkLog(game, { told: ["my state is True", "my state is False"], untold: ["Connected to server"] });
});

test("the crescent moon, the black cat and the crystal ball stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_VUQI"), { selector: "Scenery" });
});

test("where a pillar's pale ring runs behind the balance or the win, their digits stand on a plate over it", async (t) => {
  const game = await launch(t, "SL_VUQI");
  const { columns, rings, ring } = templeColumns;
  // Each ring as a window box, both sides, from where the backdrop's spots stand: a spot as wide as the ring, and as
  // high.
  const ringBoxes = (landscape) =>
    columns.flatMap(([x, width]) =>
      [x, 1920 - x].flatMap((middle) =>
        rings.map((y) => {
          const square = landscape({ x: middle, y: y + ring / 2, size: width * 1.32 });
          const high = (square.height * ring) / (width * 1.32);
          return { ...square, y: square.y + (square.height - high) / 2, height: high };
        }),
      ),
    );
  let covered = 0;
  const windows = [LANDSCAPE, [1280, 720], [1280, 800], ODD_WINDOWS.tablet, ODD_WINDOWS.square];
  for await (const { width, height, landscape } of edgeViews(game, windows, { selector: "Scenery" })) {
    for (const name of ["Balance", "Win"]) {
      const digits = (await game.node(`${name}/Value`)).box;
      const readout = await game.node(name);
      const under = ringBoxes(landscape).filter((box) => !apart(box, digits));
      if (under.length === 0) continue;
      covered++;
      const plated = readout.sprite !== undefined && inside(digits, readout.box);
      assert.ok(plated, `${width}x${height}: the ${name} digits ${JSON.stringify(digits)} stand bare over a ring`);
    }
  }
  assert.ok(covered > 0, "no window puts a ring behind the readouts");
});

test("auto spin stopped while the reels turn keeps its stop button, unusable, until the round is over", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 1, { within: 5 });
  await game.tap("AutoSpinStop");
  await game.frames(2);
  assert.deepEqual(
    [
      await game.visible("AutoSpinStop"),
      (await game.node("AutoSpinStop")).interactable,
      await game.visible("AutoSpin"),
    ],
    [true, false, false],
  );
  await game.until(() => game.member("SlotBehaviour", "IsAtRest"), { within: 10 });
  await game.frames(1);
  assert.deepEqual([await game.visible("AutoSpinStop"), await game.tappable("AutoSpin")], [false, true]);
  await game.step(2);
  assert.equal(spins(game).length, 1);
});

test("the panels click as the player opens them; popups that open by themselves, and every close, are silent", async (t) => {
  const game = await start(t);
  const clicks = async (play) => (await clipsOf(game, play, { frames: 2 })).filter((clip) => clip === "click");
  // The menu clicks as it opens and as the settings close it.
  assert.deepEqual(await clicks(() => game.tapThrough("MenuOpen", "Menu/Settings")), ["click", "click", "click"]);
  assert.deepEqual(await clicks(() => game.tap("SettingsPopup/Close")), []);
  assert.deepEqual(await clicks(() => game.back()), ["click"], "the back key's quit popup");
  await game.step(0.5);
  assert.deepEqual(await clicks(() => game.tap("QuitPopup/No")), []);
  game.server.syncBalance(0.5);
  assert.deepEqual(await clicks(() => game.untilVisible("LowBalancePopup")), [], "a low balance");
  assert.deepEqual(await clicks(() => game.tap("LowBalancePopup/Ok")), []);
  game.server.fault("game:ping", { silence: true });
  assert.deepEqual(await clicks(() => game.untilVisible("ReconnectPopup", { within: 10 })), [], "missed pongs");
  game.server.anotherDevice();
  assert.deepEqual(await clicks(() => game.untilVisible("AnotherDevicePopup")), [], "another device");
  assert.deepEqual(await clicks(() => game.untilVisible("DisconnectPopup", { within: 6 })), [], "a lost link");
});

test("a win popup's skip shrinks it away in silence", async (t) => {
  const game = await start(t);
  await openWinPopup(game, 10);
  await game.step(1);
  assert.deepEqual(await clipsOf(game, () => game.tap("WinPopup/Skip"), { frames: 30 }), []);
  await game.rest();
});

test("auto spin's stop ends it without a click", async (t) => {
  await checkSilentAutoStop(await start(t));
});

test("a tap on the screen beside the open menu closes it, and the controls still take theirs", async (t) => {
  const game = await start(t);
  await game.tap("MenuOpen");
  await game.step(0.3);
  await game.tap("MenuCatcher");
  await game.step(0.3);
  assert.equal(await game.visible("Menu/Items"), false);
  assert.equal(await game.visible("MenuCatcher"), false);
  await game.tap("MenuOpen");
  await game.step(0.3);
  await game.tap("BetPlus");
  await game.step(0.3);
  assert.deepEqual([await game.visible("Menu/Items"), await game.text("TotalBet/Value")], [false, "2"]);
});

test("the menu's close slides its buttons 125 and 250 back to the right in 0.1 s, and hides them as they arrive", async (t) => {
  const game = await start(t);
  const xs = async () =>
    Promise.all(["Menu/Paytable", "Menu/Settings"].map(async (name) => (await game.node(name)).position.x));
  await game.tap("MenuOpen");
  await game.step(0.3);
  const open = await xs();
  await game.tap("MenuClose");
  const closing = game.time;
  await game.step(0.05);
  const [info, settings] = (await xs()).map((x, index) => x - open[index]);
  assert.ok(info > 0 && info < 124 && settings > 0 && settings < 248, `${info}, ${settings} into the slide`);
  await game.until(async () => !(await game.visible("Menu/Settings")), { within: 1, every: 0 });
  near(game.time - closing, 0.1, 0.03);
  assert.equal(await game.visible("Menu/Paytable"), false);
  assert.deepEqual(
    (await xs()).map((x, index) => Math.round(x - open[index])),
    [125, 250],
  );
});

describe("the bets, the stake, a later init, the paytable's ends and the link", () => {
  test("the bet wraps at both ends of the server's list, each written in its plain form", async (t) => {
    const game = await start(t);
    const bar = async () => [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
    await game.tap("BetMinus");
    assert.deepEqual(await bar(), ["2", "40"]);
    await game.tap("BetPlus");
    assert.deepEqual(await bar(), ["0.05", "1"]);
    await game.tapThrough("BetPlus", "BetPlus");
    assert.deepEqual(await bar(), ["0.2", "4"]);
    await spin(game, "loss");
    await game.until(() => spins(game).length === 1);
    assert.match(spins(game)[0], /"betIndex":2,/);
    await game.rest();
    await game.checkBalance();
  });

  test("the stake counts the balance down over 0.3 s, and a synced balance keeps three decimals without grouping", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("Spin");
    // It starts as the request goes, once the five reels are under way.
    await game.until(() => spins(game).length === 1, { every: 0 });
    await game.step(0.15);
    const midway = Number(await game.text("Balance/Value"));
    assert.ok(midway > 999 && midway < 1000, `${midway}`);
    await game.step(0.2);
    assert.equal(await game.text("Balance/Value"), "999.000");
    await game.rest();
    game.server.syncBalance(12345.5);
    await game.frames(3);
    assert.equal(await game.text("Balance/Value"), "12345.500");
  });

  test("a later init that still offers the bet leaves the balance and the bet as they stand", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    game.server.push("game:init", JSON.stringify(server.init({ player: { balance: 42 } })));
    await game.frames(3);
    assert.deepEqual(
      [await game.text("Balance/Value"), await game.text("LineBet/Value"), await game.text("TotalBet/Value")],
      ["1000.000", "0.1", "2"],
    );
    assert.equal(game.entered.length, 1);
  });

  test("the server's alerts, errors and another device are told in the log in its words", async (t) => {
    const game = await start(t);
    game.server.push("alert", "low tide");
    game.server.push("internalError", "bad round");
    await game.frames(3);
    assert.ok(game.log.some(({ text }) => text.includes("Received alert with data: low tide")));
    assert.ok(game.log.some(({ text }) => text.includes("Received error with data: bad round")));
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup");
    assert.ok(game.log.some(({ text }) => text.includes("Received Device Error with data: ")));
  });

  test("the paytable's arrows: no way back on the first page, no way on from the last", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.deepEqual(
      [await game.tappable("PaytablePopup/Previous"), await game.tappable("PaytablePopup/Next")],
      [false, true],
    );
    await game.tap("PaytablePopup/Next");
    assert.deepEqual(
      [await game.tappable("PaytablePopup/Previous"), await game.tappable("PaytablePopup/Next")],
      [true, false],
    );
    await game.tap("PaytablePopup/Previous");
    assert.deepEqual(
      [await game.tappable("PaytablePopup/Previous"), await game.tappable("PaytablePopup/Next")],
      [false, true],
    );
  });

  test("a lost link puts the menu, the paytable and the low-balance notice away; after yes the back key opens nothing", async (t) => {
    const game = await start(t);
    game.server.syncBalance(0.5);
    await game.untilVisible("LowBalancePopup");
    await game.tapThrough("LowBalancePopup/Ok", "MenuOpen");
    await game.step(0.3);
    game.server.disconnect();
    await game.untilVisible("DisconnectPopup");
    await game.step(0.3);
    assert.equal(await game.visible("Menu/Items"), false);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();

    const paytable = await start(t);
    await paytable.tapThrough("MenuOpen", "Menu/Paytable");
    await paytable.untilVisible("PaytablePopup");
    paytable.server.syncBalance(0.5);
    await paytable.untilVisible("LowBalancePopup");
    paytable.server.disconnect();
    await paytable.untilVisible("DisconnectPopup");
    assert.deepEqual(
      [await paytable.visible("PaytablePopup"), await paytable.visible("LowBalancePopup")],
      [false, false],
    );

    const again = await start(t);
    await again.back();
    await again.untilVisible("QuitPopup");
    await again.step(0.5);
    await again.tap("QuitPopup/Yes");
    await again.frames(2);
    await again.back();
    await again.frames(2);
    assert.equal(await again.visible("QuitPopup"), false);
    await again.untilLeft();
  });

  test("59 s in the background keeps the link; ten minutes away shows it lost on the return", async (t) => {
    const game = await start(t);
    await game.focus(false);
    await game.step(59);
    await game.focus(true);
    await game.step(3);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await spin(game, "loss");
    await game.rest();
    await game.checkBalance();
    await game.focus(false);
    await game.suspend(600);
    await game.focus(true);
    await game.untilVisible("DisconnectPopup", { within: 3 });
  });

  test("the server's ExitUser ends the link, and the game tells the player it is lost", async (t) => {
    const game = await start(t);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.untilVisible("DisconnectPopup", { within: 1 });
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });
});

describe("the bonus's opening and closing messages", () => {
  test("each sequence goes as soon as it shows its last picture: the opening's 24th and a closing without a message's 14th", async (t) => {
    const game = await start(t);
    const sequence = async () => (await game.node("BonusSequences/Sequence")).frame;
    /** From the frame that shows the last picture to the one that has the sequence gone. */
    const lastHeld = async (last) => {
      await game.until(async () => (await sequence()) === last, { within: 20, every: FRAME });
      return game.timeUntil(async () => !(await game.visible("BonusSequences")), { within: 1, every: FRAME });
    };
    await spin(game, "free spins", { spins: 1 });
    await game.untilVisible("BonusSequences", { within: 10, every: FRAME });
    assert.ok((await lastHeld(23)) <= FRAME + 1e-6, "the opening");
    game.server.force("loss");
    await game.untilVisible("BonusSequences", { within: 20, every: FRAME });
    assert.equal(await game.visible("BonusClosing"), false);
    assert.ok((await lastHeld(13)) <= FRAME + 1e-6, "the closing");
    await game.rest({ within: 10 });
  });

  test("the opening counts its spins in 0.8 s under a title that swells for 4.5 s; the first free spin asks 1 s after the sequence", async (t) => {
    const game = await start(t);
    await spin(game, "free spins", { spins: 6 });
    await game.untilVisible("BonusOpening", { within: 10, every: FRAME });
    assert.equal(await game.text("BonusGame/BonusWin/Value"), "0.00");
    const message = () => game.text("BonusOpening/Message");
    await game.step(0.2);
    assert.match(await message(), /^[0-5] FREE SPINS\.$/);
    await game.step(0.6);
    assert.equal(await message(), "6 FREE SPINS.");
    near(await timeToHide(game, "BonusOpening"), 4.5 - 0.8, 0.05);
    const before = spins(game).length;
    game.server.force("loss");
    await game.untilHidden("BonusSequences", { within: 5, every: FRAME });
    near(await game.timeUntil(() => spins(game).length > before, { within: 3 }), 1, 0.05);
    await game.rest({ within: 60 });
    await game.checkBalance();
  });
});

test("a switch's knob slides its 95 in a tenth of a second, easing out, either way", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  for (const path of ["SettingsPopup/Sound", "SettingsPopup/Music", "SettingsPopup/Music"])
    await checkKnobSlide(game, path, { travel: 95, seconds: 0.1 });
});

test("each switch of the settings slides its knob 95 to the left as it goes off, and back as it comes on", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  for (const name of ["Sound", "Music"]) {
    // In the stage's units: the box is on the screen.
    const at = async () => {
      const { box, size } = await game.node(`SettingsPopup/${name}/Knob`);
      return (box.x * size.x) / box.width;
    };
    const on = await at();
    await game.tap(`SettingsPopup/${name}`);
    await game.step(0.4);
    near(on - (await at()), 95, 0.5);
    await game.tap(`SettingsPopup/${name}`);
    await game.step(0.4);
    near(await at(), on, 0.5);
  }
});

test("the bonus opens 2 s after the last reel has settled, and closes 1 s after the last free spin's pause", async (t) => {
  const game = await start(t);
  const stops = () => game.sounds.filter(({ clip }) => clip === "stop").length;
  const before = stops();
  await spin(game, "free spins", { spins: 1 });
  await game.until(() => stops() === before + 5, { within: 10, every: 0 });
  // The last reel settles for 0.5 s; a second passes, the crystals play, and another second.
  near(await game.timeUntil(() => game.visible("BonusSequences"), { within: 10, every: 0 }), 0.5 + 1 + 1, 0.05);
  game.server.force("loss");
  await game.untilHidden("BonusSequences", { within: 20, every: 0 });
  const asked = spins(game).length;
  await game.until(() => spins(game).length > asked, { within: 10, every: 0 });
  // The free spin's reels snap 0.3 s after its answer and settle for 0.5 s; 0.5 s after a loss, then a second.
  near(await game.timeUntil(() => game.visible("BonusSequences"), { within: 10, every: 0 }), 0.3 + 0.5 + 0.5 + 1, 0.05);
  await game.rest({ within: 30 });
  await game.checkBalance();
});

test("the bonus plays its own music to the closing's end; the closing counts the total in 0.8 s, holds its message 4.5 s, and leaves the total at 0", async (t) => {
  const game = await start(t);
  const music = async () =>
    (await game.playing()).filter(({ clip }) => clip === "music" || clip === "bonus-music").map(({ clip }) => clip);
  await spin(game, "free spins", { spins: 1 });
  game.server.force("one line");
  await game.untilVisible("BonusOpening", { within: 10, every: FRAME });
  assert.deepEqual(await music(), ["bonus-music"]);
  await game.untilVisible("BonusClosing", { within: 40, every: FRAME });
  assert.deepEqual(await music(), ["bonus-music"]);
  const total = Number(await game.text("BonusGame/BonusWin/Value"));
  assert.ok(total > 0);
  await game.step(0.4);
  assert.ok(Number(await game.text("BonusClosing/Message")) < total, "still counting");
  await game.step(0.45);
  assert.equal(await game.text("BonusClosing/Message"), total.toFixed(3));
  near(await timeToHide(game, "BonusClosing"), 4.5 - 0.85, 0.05);
  await game.untilHidden("BonusGame", { within: 10 });
  assert.deepEqual(await music(), ["music"]);
  assert.equal((await game.node("BonusGame/BonusWin/Value")).text, "0");
  await game.rest({ within: 20 });
  await game.checkBalance();
});

describe("the sound's two switches and the focus", () => {
  /** The spin's sound as a spin that loses starts. */
  const heardSpin = async (game) => {
    await spin(game, "loss");
    await game.step(0.3);
    const heard = (await heardNow(game)).spin ?? 0;
    await game.rest();
    return heard;
  };
  test("with the sound off the music plays on; away both fall silent, and back each group follows its own switch", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound");
    await game.step(0.2);
    assert.ok(((await heardNow(game)).music ?? 0) > 0, "the music with the sound off");
    await game.focus(false);
    await game.step(0.2);
    assert.equal((await heardNow(game)).music ?? 0, 0, "away");
    await game.focus(true);
    await game.step(0.2);
    assert.ok(((await heardNow(game)).music ?? 0) > 0, "the music back");
    await game.tap("SettingsPopup/Close");
    assert.equal(await heardSpin(game), 0, "the spin stays unheard");
  });

  test("a switch turned while away lifts the silence of both groups", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.focus(false);
    await game.step(0.2);
    assert.equal((await heardNow(game)).music ?? 0, 0, "away");
    await game.tapThrough("SettingsPopup/Music", "SettingsPopup/Music");
    await game.step(0.2);
    assert.ok(((await heardNow(game)).music ?? 0) > 0, "the music, still away");
    await game.tap("SettingsPopup/Close");
    assert.ok((await heardSpin(game)) > 0, "the spin, still away");
  });
});

test("a cell whose special symbol once played its frames once plays them once in every later win, whatever it shows", async (t) => {
  const game = await start(t);
  const jackpotOn = (grid) =>
    game.server.fault("SPIN", {
      times: 1,
      edit: (answer) => {
        answer.matrix = grid.map((row) => row.map(String));
        answer.jackpot = { amount: 50 };
        answer.payload.winAmount = 50;
        answer.payload.wins = [];
      },
    });
  // The oracles of the top row play once, as the jackpot's.
  jackpotOn([
    [12, 12, 12, 12, 12],
    [1, 2, 3, 4, 5],
    [5, 4, 3, 2, 1],
  ]);
  await spin(game, "loss");
  await game.rest({ within: 30 });
  // Then a crystal ball in that row, and one in a row that never played once, both lit by the next jackpot.
  jackpotOn([
    [11, 1, 2, 3, 4],
    [12, 12, 12, 12, 12],
    [11, 4, 3, 2, 1],
  ]);
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  const frames = async () => [
    (await game.node("Window/Reel0/Cell0/Symbol")).frame,
    (await game.node("Window/Reel0/Cell2/Symbol")).frame,
  ];
  await game.step(3);
  const [once, looping] = await frames();
  const seen = new Set([looping]);
  for (let step = 0; step < 8; step++) {
    await game.step(0.25);
    const [still, going] = await frames();
    assert.equal(still, once, "the cell that played once stands on its last frame");
    seen.add(going);
  }
  assert.ok(seen.size > 3, `the other goes round: ${[...seen]}`);
  await game.rest({ within: 30 });
});

test("a result without a jackpot or free spins plays as one with neither", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    times: 1,
    edit: (answer) => {
      delete answer.jackpot;
      delete answer.freeSpin;
    },
  });
  await spin(game, "one line");
  await game.rest();
  assert.equal(await game.visible("WinPopup"), false);
  assert.equal(await game.visible("BonusGame"), false);
  assert.ok(Number(await game.text("Win/Value")) > 0);
  await game.checkBalance();
});

test("a stop pressed before the answer lands every reel together 0.1 s after it comes", async (t) => {
  const game = await start(t);
  const isTurning = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
  game.server.fault("SPIN", { delay: 800, times: 1 });
  await spin(game, "loss");
  await game.step(0.3);
  await game.tap("Stop");
  await game.until(() => game.server.requests.length === 1, { within: 3, every: 1 / 60 });
  // The answer is held 0.8 s.
  const answered = game.time + 0.8;
  await game.until(async () => !(await isTurning(0)), { within: 3, every: 1 / 60 });
  const landed = game.time - answered;
  assert.ok(landed > 0 && landed < 0.3, `the first reel lands ${landed} s after the answer`);
  for (let reel = 1; reel < 5; reel++) assert.equal(await isTurning(reel), false, `reel ${reel} with it`);
  await game.rest();
  await game.checkBalance();
});

test("a spin that wins free spins offers no skip; a winning free spin offers the bonus's own", async (t) => {
  const game = await start(t);
  await spin(game, "free spins and a line");
  await game.until(() => spins(game).length === 1);
  const offered = async (name, frames) => {
    for (let frame = 0; frame < frames; frame++) {
      if (await game.visible(name)) return true;
      await game.frames(1);
    }
    return false;
  };
  assert.equal(await offered("SkipWin", 240), false);
  await game.untilVisible("BonusGame", { within: 20 });
  for (let played = 0; played < 12; played++) game.server.force("one line");
  assert.equal(await offered("BonusSkipWin", 1200), true);
  await game.rest({ within: 200 });
  await game.checkBalance();
});

test("a round with no win, no jackpot and no free spins ends on the lose sound; a win, a jackpot or an award do not", async (t) => {
  const game = await start(t);
  for (const [outcome, loses] of [
    ["loss", true],
    ["one line", false],
    ["jackpot alone", false],
    ["free spins", false],
  ]) {
    // The award's own round: up to the bonus's music, before any free spin plays.
    const clips = await clipsOf(game, async () => {
      await spin(game, outcome);
      if (outcome === "free spins") await game.untilVisible("BonusGame", { within: 20 });
      else await game.rest({ within: 30 });
    });
    assert.equal(clips.includes("lose"), loses, `${outcome}: ${clips.join()}`);
  }
  await game.rest({ within: 200 });
});

test("details: a null player or payload plays as one left out, and a spin after a balance left unknown is asked for", async (t) => {
  const game = await start(t);
  for (const what of ["player", "payload"]) {
    let won;
    shape(game, (answer) => ((won = answer.payload.winAmount), (answer[what] = null)));
    await spin(game, "one line");
    await game.rest();
    assert.equal(await game.visible("ErrorPopup"), false, `a null ${what} is played`);
    assert.equal(await game.text("Win/Value"), what === "player" ? won.toFixed(3) : "0.000");
    if (what === "payload") await game.checkBalance();
  }
  // Without a player the balance is not known: the next spin still goes out, and its answer tells the balance.
  shape(game, (answer) => ((answer.payload.winAmount = 50), delete answer.player));
  await spin(game, "loss");
  await game.rest();
  assert.equal(await game.balanceText(), "");
  // The server paid the win that it told.
  game.server.balance += 50;
  const sent = spins(game).length;
  await spin(game, "loss");
  await game.rest();
  assert.equal(spins(game).length, sent + 1);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.checkBalance();
});

test("a retrigger's message comes as its sequence reaches its sixth frame, which holds while the count runs", async (t) => {
  const game = await start(t);
  await spin(game, "free spins", { spins: 2 });
  await game.untilVisible("BonusGame", { within: 10 });
  game.server.force("free spins", { spins: 3 });
  const frame = async () => (await game.node("BonusSequences/Sequence")).frame;
  await game.until(() => game.visible("BonusInBonus"), { within: 20, every: 0 });
  assert.equal(await frame(), 5);
  await game.step(2);
  assert.deepEqual([await game.visible("BonusInBonus"), await frame()], [true, 5]);
  await game.rest({ within: 60 });
});

test("details: entered in a tall window, the temple stands turned a quarter from its first frame, with no word from the platform", async (t) => {
  const game = await prepare(t, "SL_VUQI");
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  await game.enter({ ready: false });
  await game.until(async () => (await game.isInGame()) && (await game.nodes("OC/Stage")).length > 0, {
    within: 30,
    every: 0,
  });
  near((await game.node("OC/Stage")).rotation, -90, 0.01);
  await game.rest();
  near((await game.node("OC/Stage")).rotation, -90, 0.01);
});

test("details: the back key closes an open quit popup, opens it again, and never leaves by itself", async (t) => {
  const game = await start(t);
  for (const shown of [true, false, true, false]) {
    await game.back();
    await game.step(0.8);
    assert.equal(await game.visible("QuitPopup"), shown, `the quit popup ${shown ? "opens" : "closes"}`);
    assert.equal(await game.isInGame(), true);
  }
});

test("details: a retrigger's sequence held for its count goes on one frame's time after the message goes", async (t) => {
  const game = await start(t);
  await spin(game, "free spins", { spins: 2 });
  await game.untilVisible("BonusGame", { within: 10 });
  game.server.force("free spins", { spins: 3 });
  const frame = async () => (await game.node("BonusSequences/Sequence")).frame;
  await game.untilVisible("BonusSequences", { within: 20, every: 0 });
  await game.until(async () => (await frame()) === 4, { within: 10, every: 0 });
  const step = await game.timeUntil(async () => (await frame()) === 5, { within: 5, every: 0 });
  assert.ok(step > 0.05, `${step} s a frame`);
  await game.untilHidden("BonusInBonus", { within: 20, every: 0 });
  assert.equal(await frame(), 5, "held until the message goes");
  near(await game.timeUntil(async () => (await frame()) === 6, { within: 5, every: 0 }), step, 0.02);
  await game.rest({ within: 60 });
});

test("reels stopped together in turbo each land to their own stop sound", async (t) =>
  checkStopSoundEveryReel(await start(t)));

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  await laterInitLightsItsCells(await start(t));
});
