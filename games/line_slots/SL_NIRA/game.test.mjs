import {
  checkAnswerLog,
  checkFocusLog,
  checkLaterInitEchoedOnceLess,
  checkLinkLog,
  checkNoticesLog,
  checkPressShrinkOnly,
  checkSilentServer,
  checkWayOutLog,
  checkWinSwell,
  checkWinTiers,
  clipsOf,
  handOffLine,
  heardNow,
  litCells,
  near,
  openWinPopup,
  sentTexts,
  spin,
  timeToHide,
  timeToShow,
  wayOutLines,
} from "../../../kit/line_slot/player.mjs";
import { describe } from "node:test";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery, checkLandscapeSpotClear } from "../../../kit/widgets/testing.mjs";
import { places } from "./art.mjs";
import { checkAutoSpinWaitsOutFreeSpins } from "../freeSpinsInAutoSpin.mjs";
import rules from "./server.mjs";
import { drawnOver } from "../../../tests/support/drawOrder.mjs";

const start = (t, options = {}) =>
  launch(t, "SL_NIRA", { before: (server) => (server.balance = options.balance ?? 1000), ...options });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const { lines } = rules.init({ player: {} }).gameData;
/** A turning reel loops at least three cells above its place; a landing one falls from less than two. */
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 300;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));
const isDimmed = (game, { row, reel }) => game.visible(`LineImages/Dim/Hide${reel}_${row}`);
const symbolOf = async (game, row, reel) => (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite;

test("the bar opens with three decimals and nine lines, and a spin sends its bet index alone", async (t) => {
  const game = await start(t);
  const texts = async (...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
  assert.deepEqual(await texts("Balance", "LineBet", "TotalBet", "Win", "LineCount"), [
    "1000.000",
    "0.1",
    "0.9",
    "0.000",
    "9",
  ]);
  assert.equal(game.entered.length, 1);
  const logged = () => game.log.map(({ text }) => text);
  const { bets } = rules.init({ player: {} }).gameData;
  assert.ok(logged().includes(`bet count :${bets.length}`) && logged().includes("LineIDS : count 9"));
  assert.ok(logged().includes("nameSpace: playground"));
  assert.ok(logged().some((text) => text.startsWith("JSON OBJECT ") && text.includes('"initData"')));
  await game.tapThrough("BetPlus", "BetPlus");
  assert.deepEqual(await texts("LineBet", "TotalBet"), ["0.5", "4.5"]);
  await spin(game, "loss");
  await game.step(0.4);
  const counting = Number(await game.text("Balance/Value"));
  assert.ok(counting > 995.5 && counting < 1000, `${counting} counts down`);
  await game.rest();
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":2}}']);
  assert.ok(logged().some((text) => text.startsWith("JSON OBJECT ") && text.includes('"ResultData"')));
  // The effects are logged by their places in the game's list: a stop for each reel.
  const effects = logged().filter((text) => text.startsWith("STOP SPIN INDEX :"));
  assert.equal(effects.filter((text) => text === "STOP SPIN INDEX :3").length, 5);
  assert.equal(await game.text("Balance/Value"), "995.500");
  await game.checkBalance();
});

test("the reels start together and stop 0.1 s apart after a 0.8 s window, each with its own stop", async (t) => {
  const game = await start(t);
  const clips = await clipsOf(game, async () => {
    await spin(game, "loss");
    for (let reel = 0; reel < 5; reel++) assert.ok(await isTurning(game, reel), `reel ${reel} starts at once`);
    near(await timeToStop(game, 0), 0.8, 0.05);
    for (let reel = 1; reel < 5; reel++) near(await timeToStop(game, reel), 0.1, 0.03);
    // The last one settles half a second after its stop began: 1.7 s after the answer.
    near(await game.timeUntil(() => game.tappable("Spin")), 0.5, 0.06);
  });
  assert.equal(clips.filter((clip) => clip === "stop").length, 5);
  assert.ok(clips.includes("spin-loop"));

  // The stop button lands them a frame apart at the first check, with one stop sound for the last reel.
  const stopped = await clipsOf(game, async () => {
    await spin(game, "loss");
    await game.tap("Stop");
    near(await timeToStop(game, 4), 0.1 + 5 / 60, 0.05);
    await game.rest();
  });
  assert.equal(stopped.filter((clip) => clip === "stop").length, 1);

  // Turbo has no window, and hides the stop button.
  await game.tap("Turbo");
  assert.equal(game.log.filter(({ text }) => text === "IS TOGGLE 1").length, 1);
  await spin(game, "loss");
  assert.equal(await game.visible("Stop"), false);
  near(await timeToStop(game, 0), 0, 0.05);
  await game.rest();
});

test("wins on lines 2 and 5 show one after the other for 1.2 s (0.5 s in turbo), then together; auto spin shows them at once", async (t) => {
  const game = await start(t);
  const wins = [
    { line: 1, positions: [0, 1, 2] },
    { line: 4, positions: [0, 1, 2, 3] },
  ];
  const cellsOf = ({ line, positions }) => positions.map((reel) => ({ row: lines[line][reel], reel }));
  const twoLines = () => shape(game, (answer) => Object.assign(answer.payload, { winAmount: 1, wins }));
  twoLines();
  await spin(game, "loss");
  await game.untilVisible("PayoutLine2", { within: 5 });
  assert.equal(await game.visible("PayoutLine5"), false);
  for (const cell of cellsOf(wins[0])) assert.equal(await isDimmed(game, cell), false);
  assert.equal(await isDimmed(game, { row: lines[1][4], reel: 4 }), true);
  assert.deepEqual(
    (await litCells(game)).sort(),
    cellsOf(wins[0])
      .map(({ row, reel }) => `${row},${reel}`)
      .sort(),
  );

  near(await timeToHide(game, "PayoutLine2"), 1.2, 0.05);
  assert.equal(await game.visible("PayoutLine5"), true);
  near(await timeToShow(game, "PayoutLine2"), 1.2, 0.05);
  assert.equal(await game.visible("PayoutLine5"), true);
  const all = [...cellsOf(wins[0]), ...cellsOf(wins[1])].map(({ row, reel }) => `${row},${reel}`);
  assert.deepEqual((await litCells(game)).sort(), [...new Set(all)].sort());
  await game.step(0.5);
  assert.ok((await game.node("Win/Value")).scale.x > 1.05, "the win pulses");
  assert.equal(await game.visible("TotalWinGlow"), true);
  assert.equal(await game.visible("PayoutLine2"), true, "the lines stay until the next spin");

  // The next spin clears them.
  await spin(game, "loss");
  assert.equal(await game.visible("PayoutLine2"), false);
  assert.equal(await game.visible("TotalWinGlow"), false);
  assert.deepEqual(await litCells(game), []);
  await game.rest();

  // Turbo holds each line half a second.
  await game.tap("Turbo");
  twoLines();
  await spin(game, "loss");
  await game.untilVisible("PayoutLine2", { within: 5 });
  near(await timeToHide(game, "PayoutLine2"), 0.5, 0.05);
  near(await timeToShow(game, "PayoutLine2"), 0.5, 0.05);
  await game.rest();
  await game.tap("Turbo");

  twoLines();
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.untilVisible("PayoutLine2", { within: 5 });
  assert.equal(await game.visible("PayoutLine5"), true);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("a win of five total bets or more counts up for 5 s in a popup that closes at 6 s", async (t) => {
  const game = await start(t);
  // The total bet is 0.9: big from 4.5, huge from 9, mega from 13.5.
  const clips = await clipsOf(game, () =>
    checkWinTiers(game, [
      [4.4, null],
      [4.6, "big"],
      [9.1, "huge"],
      [13.6, "mega"],
    ]),
  );
  assert.equal(clips.filter((clip) => clip === "fanfare").length, 4, "megaWin for every tier and the skipped one");
  // Only the three timed closes are logged, each in two lines; the skipped popup is not.
  const closes = game.log
    .map(({ text }) => text)
    .filter((text) => /^(Delayed call triggered|CheckPopups false)$/.test(text));
  assert.deepEqual(closes, Array(3).fill(["Delayed call triggered", "CheckPopups false"]).flat());
});

test("gold columns turn reels 1 and 3 wild over 6.2 s before the lines show; an empty list shows nothing", async (t) => {
  const game = await start(t);
  await spin(game, "gold columns");
  await game.untilVisible("GoldWild1", { within: 5 });
  assert.equal(await game.visible("GoldWild3"), true);
  assert.equal(await game.visible("GoldWild0"), false);
  near(await timeToShow(game, "GoldCoins1"), 1.8, 0.05);
  near(await timeToHide(game, "GoldCoins1"), 3, 0.05);
  assert.equal(await game.visible("GoldWild1"), false);
  await game.step(0.25);
  for (const reel of [1, 3])
    for (let row = 0; row < 3; row++) assert.equal(await symbolOf(game, row, reel), "symbol/9");
  assert.equal(await game.visible("PayoutLine1"), false, "the round waits");
  await game.untilVisible("LineImages/Dim/Hide0_0", { within: 1.4 });
  await game.rest();

  await spin(game, "gold columns without a reel");
  await game.until(async () => !(await isTurning(game, 4)), { within: 5 });
  await game.untilTappable("Spin", { within: 1 });
  assert.equal(await game.visible("GoldWild1"), false);
});

test("all of a kind celebrates for 4.5 s and shows no lines", async (t) => {
  const game = await start(t);
  await spin(game, "all of a kind");
  await game.untilVisible("AllOfAKind", { within: 5 });
  near(await timeToHide(game, "AllOfAKind"), 4.5, 0.05);
  await game.untilVisible("WinPopup", { within: 1 });
  assert.equal(await game.visible("LineImages/Dim/Hide0_0"), false);
  for (let line = 1; line <= 9; line++) assert.equal(await game.visible(`PayoutLine${line}`), false);
  await game.tap("WinPopup");
  await game.rest();
  await game.checkBalance();
});

test("the lion stands whole and under nothing beside the free spins' board", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  const { size, spots } = places[2];
  const windows = [LANDSCAPE, [1280, 720], [1920, 1080], ODD_WINDOWS["wide phone"]];
  await checkLandscapeSpotClear(game, { size, ...spots[0] }, windows, { selector: "Scenery", piece: "lion" });
});

test("ten free spins: the scatters move, the popup holds 2 s, the board counts down from 10, nothing is staked", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 8 });
  game.server.force("loss");
  const lit = await litCells(game);
  assert.ok(lit.length >= 3, "the scatters animate");
  for (const cell of lit) assert.equal(await symbolOf(game, ...cell.split(",").map(Number)), "symbol/10");
  const balance = await game.text("Balance/Value");
  near(await timeToHide(game, "FreeSpinPopup"), 2, 0.05);
  const shown = [];
  while (shown.length < 10) {
    await game.until(async () => (await game.text("FreeSpinBoard/Value")) !== shown.at(-1), { within: 6 });
    shown.push(await game.text("FreeSpinBoard/Value"));
    assert.equal(await game.visible("Stop"), false);
    if (shown.length < 10) game.server.force("loss");
  }
  assert.deepEqual(shown, ["10", "9", "8", "7", "6", "5", "4", "3", "2", "1"]);
  assert.equal((await game.node("Scenery")).sprite, "backdrop-night");
  assert.equal(await game.text("Balance/Value"), balance);
  await game.untilHidden("FreeSpinBoard", { within: 6 });
  await game.rest();
  assert.equal((await game.node("Scenery")).sprite, "backdrop");
  assert.equal(spins(game).length, 11);
  await game.checkBalance();
});

test("the rules take the server's words literally, each line after a coin", async (t) => {
  const game = await start(t, {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) => {
          const [scatter] = init.uiData.paylines.symbols.filter(({ name }) => name === "SCATTER");
          scatter.description = "Three <b>bundles</b>\n ten spins\nno break";
          init.uiData.paylines.symbols[0].multiplier = [100, 0, 20];
          init.uiData.paylines.symbols[1].multiplier = [0, 0, 0];
        },
      }),
  });
  const cells = (card) => Promise.all([5, 4, 3].map((count) => game.text(`${card}/Text${count}x`)));
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.deepEqual(await cells("Pays0"), ["100", "", "20"]);
  assert.deepEqual(await cells("Pays1"), ["", "", ""]);
  assert.deepEqual(await cells("Pays7"), ["400", "100", "30"]);
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.text("Scatter/Text"), "•Three <b>bundles</b>\n•ten spins\nno break");
  assert.equal(
    await game.text("GoldWild/Text").then((text) => text.split("\n").every((line) => line.startsWith("•"))),
    true,
  );
  assert.equal(await game.text("Award3/Spins"), "10 FREE SPINS");
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.text("Multiplier0/Times"), "50");
});

test("pays that fall short stop the paytable's filling at the first missing one, with an error", async (t) => {
  const game = await start(t, {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) => {
          init.uiData.paylines.symbols[3].multiplier = [40, 12];
        },
      }),
  });
  const cells = (card) => Promise.all([5, 4, 3].map((count) => game.text(`${card}/Text${count}x`)));
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  assert.deepEqual(
    [await cells("Pays2"), await cells("Pays3"), await cells("Pays4")],
    [
      ["60", "15", "6"],
      ["40", "12", ""],
      ["", "", ""],
    ],
  );
  assert.deepEqual(
    game.log.filter(({ level }) => level === "error").map(({ text }) => text),
    ["[UIManager] The init's symbol 3 has no multiplier for 3 of a kind"],
  );
});

test("the server's ExitUser returns to the lobby 0.5 s later, another device is only logged, and unanswered pings warn at 6 s and give up at 10 s", async (t) => {
  const left = await start(t);
  left.server.push("result", JSON.stringify({ id: "ExitUser" }));
  near(await left.timeUntil(() => left.send("launching")), 0.5);

  const game = await start(t);
  // A sign-in elsewhere is only logged.
  game.server.anotherDevice();
  await game.until(() => game.log.some(({ text }) => text.startsWith("Received Device Error with data: ")));
  await game.step(0.5);
  assert.equal(await game.visible("AnotherDevicePopup"), false);

  await checkSilentServer(game);
});

test("the window's focus mutes the game and a minute of it in the background closes the link", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.step(0.2);
  assert.equal((await heardNow(game)).music ?? 0, 0, "silent without focus");
  await game.step(58.5);
  await game.focus(true);
  await game.step(0.2);
  assert.ok((await heardNow(game)).music > 0);
  assert.equal(await game.visible("DisconnectPopup"), false);

  await game.focus(false);
  await game.step(59.5);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup", { within: 1.5 });
  await game.focus(true);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the music and sound switches click as they turn, the sound switch heard both ways", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("SettingsPopup");
  const heard = (play) => clipsOf(game, play, { audible: true, frames: 2 });
  assert.deepEqual(await heard(() => game.tap("SettingsPopup/Music")), ["click"], "music off");
  assert.deepEqual(await heard(() => game.tap("SettingsPopup/Music")), ["click"], "music on");
  assert.deepEqual(await heard(() => game.tap("SettingsPopup/Sound")), ["click"], "sound off");
  assert.deepEqual(await heard(() => game.tap("SettingsPopup/Sound")), ["click"], "sound on");
  assert.deepEqual(await heard(() => game.tap("SettingsPopup/Music")), ["click"], "music with the sound back");
});

test("spins won during free spins start a run of the server's new count, 0.4 s apart", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 8 });
  game.server.force("loss");
  await game.untilHidden("FreeSpinPopup", { within: 3 });
  // The second spin of the run wins ten more: eight were left, so the new run has eighteen.
  game.server.force("free spins");
  await game.until(async () => (await game.text("FreeSpinBoard/Value")) === "9", { within: 5 });
  await game.untilVisible("FreeSpinPopup", { within: 8 });
  game.server.force("loss");
  await game.untilHidden("FreeSpinPopup", { within: 3 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "18");
  // A free spin has no window: its reels stop 0.1 s apart at once, the last rests 0.5 s later, and the next spin
  // follows 0.4 s after that.
  const asked = game.server.requests.length;
  await game.until(() => game.server.requests.length > asked, { within: 5 });
  game.server.force("loss");
  near(await game.timeUntil(() => game.server.requests.length > asked + 1), 0.4 + 0.5 + 0.4, 0.07);
});

test("a line won with no positions shows its picture but lights no cell", async (t) => {
  const game = await start(t);
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 1, wins: [{ line: 1, positions: [] }] }));
  await spin(game, "loss");
  await game.untilVisible("PayoutLine2", { within: 5 });
  assert.deepEqual(await litCells(game), []);
  assert.equal(await isDimmed(game, { row: lines[1][0], reel: 0 }), true);
  await game.rest();
  await game.checkBalance();
});

test("the way out logs each press, and the window's focus is logged as it comes and goes", async (t) => {
  const game = await start(t);
  await checkFocusLog(game);
  await checkWayOutLog(game);
});

test("the link logs its hand-off and namespace, each message as it came and as read, a true socket state and each step out", async (t) => {
  const game = await start(t);
  await checkLaterInitEchoedOnceLess(game);
  await checkNoticesLog(game, ["my state is True"]);
  await checkAnswerLog(game, { came: "JSON OBJECT {0}" });
  await checkLinkLog(game, {
    told: [
      handOffLine,
      "nameSpace: playground",
      " done",
      "Received some_event with data: {init}",
      "JSON OBJECT {init}",
      "{init}",
      "[SOCKET] Background timeout — closing connection",
      ...wayOutLines,
    ],
    untold: ["Setup socket manager", "Balance Sync"],
    away: (hidden) => game.focus(!hidden),
  });
});

test("the firecracker, the fireworks, the lion and the tangerine stand at the backdrop's edges only in windows wide enough to show them whole, by day and by night", async (t) => {
  const game = await start(t);
  await checkEdgeScenery(game, { selector: "Scenery" });
  await game.resize(...ODD_WINDOWS.tablet);
  await spin(game, "free spins");
  await game.until(async () => (await game.node("Scenery")).sprite === "bare-backdrop-night", { within: 10 });
  await game.resize(...LANDSCAPE);
  await game.step(1.6);
  assert.equal((await game.node("Scenery")).sprite, "backdrop-night");
});

describe("the rules' pages, a size from the platform, and music across the window's focus", () => {
  test("the rules' arrows turn past either end, and a closed paytable opens again on its first page", async (t) => {
    const game = await start(t);
    // Each page is told by what it alone holds: the symbols' pays, the scatter's words, the all-of-a-kind plates.
    const page = async () =>
      (await Promise.all(["Pays0", "Scatter", "Multiplier0"].map((name) => game.visible(name)))).indexOf(true);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    const seen = [await page()];
    for (const arrow of ["Previous", "Next", "Next"]) {
      await game.tap(`PaytablePopup/${arrow}`);
      seen.push(await page());
    }
    await game.tapThrough("PaytablePopup/Close", "Menu/Paytable");
    seen.push(await page());
    assert.deepEqual(seen, [0, 2, 0, 1, 0]);
  });

  test("a size turns the game only when it is two positive whole numbers, and of two sizes 0.1 s apart the last", async (t) => {
    const game = await start(t);
    const turned = async () => Math.round(Math.abs((await game.node("OC/Stage")).rotation));
    const warnings = () =>
      game.log.filter(({ level, text }) => level === "warning" && text === "Invalid format received in SwitchDisplay");
    const report = (size) => game.member("OrientationChange", "SwitchDisplay", size);
    for (const [size, turn, warns] of [
      ["1080, 2400", 90, false],
      ["2400,1080", 0, false],
      ...["1080", "1080,2400,1", "1080;2400", ",2400", "0,2400", "-1080,2400", ""].map((bad) => [bad, 0, true]),
      ["1000,1000", 90, false],
    ]) {
      const before = warnings().length;
      await report(size);
      await game.step(0.5);
      assert.deepEqual([size, await turned(), warnings().length - before], [size, turn, warns ? 1 : 0]);
    }
    await report("1080,2400");
    await game.step(0.1);
    await report("2400,1080");
    await game.step(0.15);
    assert.equal(await turned(), 90, "the first size is not applied, the second not yet");
    await game.step(0.3);
    assert.equal(await turned(), 0);
  });

  test("music switched off stays off when the window's focus comes back, and the sound comes back on its own", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music");
    await game.step(0.3);
    assert.equal((await heardNow(game)).music ?? 0, 0);
    for (const focused of [false, true, false, true]) {
      await game.focus(focused);
      await game.step(0.3);
    }
    assert.equal((await heardNow(game)).music ?? 0, 0, "the music came back with the focus");
    assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Sound"), { audible: true, frames: 2 }), [
      "click",
    ]);
  });
});

test("a symbol's animation logs its stop once, as the next spin clears the win", async (t) => {
  const game = await start(t);
  const stops = () => game.log.filter(({ text }) => text.startsWith(" Stop animation called ")).map(({ text }) => text);
  await spin(game, "one line");
  await game.rest();
  const lit = (await litCells(game)).length;
  assert.ok(lit >= 3, `${lit} cells lit`);
  assert.deepEqual(stops(), [], "nothing stops while the win shows");
  await spin(game, "loss");
  await game.rest();
  assert.equal(stops().length, lit);
});

describe("the balance around a spin, a skipped count-up and a second award", () => {
  test("the stake leaves the shown balance in 0.8 s, which then waits for a late answer", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    near(await game.timeUntil(async () => (await game.text("Balance/Value")) === "999.100"), 0.8, 0.05);
    await game.step(1.5);
    assert.equal(await game.text("Balance/Value"), "999.100");
    await game.rest();
    await game.checkBalance();
  });

  test("a skip keeps the count where it stood, closes the popup at once and leaves no timed close behind", async (t) => {
    const game = await start(t);
    await openWinPopup(game, 50);
    // Read from the label itself, which keeps its text once the popup has gone.
    const amount = async () => Number((await game.node("WinPopup/Card/Plate/Amount")).text);
    await game.step(2);
    await game.tap("WinPopup/Skip");
    const kept = await amount();
    assert.ok(kept > 20 && kept < 40, `${kept} is where the count stood`);
    assert.equal(await game.visible("WinPopup"), false);
    await game.step(6);
    const logged = game.log.map(({ text }) => text);
    assert.ok(logged.includes("Skip win called"));
    assert.ok(!logged.includes("Delayed call triggered"));
    assert.equal(await amount(), kept);
    await game.rest();
  });

  test("a spin short of the stake sends nothing and gives the spin back 1 s later; auto spin's stop gives it back at once", async (t) => {
    const game = await start(t, { balance: 0.85 });
    const spinTakes = async () => (await game.node("Spin")).interactable;
    for (const [button, heldBack] of [
      ["Spin", true],
      ["AutoSpin", false],
    ]) {
      await game.tap("LowBalancePopup/Ok");
      await game.tap(button);
      await game.untilVisible("LowBalancePopup", { within: 0.5 });
      assert.deepEqual([await game.visible("AutoSpinStop"), await game.visible("AutoSpin")], [false, true], button);
      await game.step(0.8);
      assert.equal(await spinTakes(), !heldBack, button);
      await game.step(0.3);
      assert.equal(await spinTakes(), true, button);
    }
    assert.equal(game.server.requests.length, 0);
    assert.equal(await game.text("Balance/Value"), "0.850");
  });

  test("a balance pushed while the answer is late shows at once, and the answer's own balance follows it", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(1);
    await game.server.syncBalance(500);
    await game.step(0.2);
    assert.equal(await game.text("Balance/Value"), "500.000");
    await game.rest();
    await game.checkBalance();
  });

  test("an award inside a run logs the spins it adds to those left, and the server's new count", async (t) => {
    const game = await start(t);
    const awards = () => game.log.map(({ text }) => text).filter((text) => /^(ExtraSpins|Total Spins): /.test(text));
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 8 });
    assert.deepEqual(awards(), ["ExtraSpins: 10", "Total Spins: 10"]);
    game.server.force("loss");
    await game.untilHidden("FreeSpinPopup", { within: 3 });
    game.server.force("free spins");
    await game.until(async () => (await game.text("FreeSpinBoard/Value")) === "9", { within: 5 });
    await game.untilVisible("FreeSpinPopup", { within: 8 });
    // Eight were left when the second spin of the run won ten more.
    assert.deepEqual(awards().slice(2), ["ExtraSpins: 10", "Total Spins: 18"]);
    for (let spin = 0; spin < 18; spin++) game.server.force("loss");
    await game.rest({ within: 60 });
  });
});

describe("auto spin's pace, its stop and free spins won on its way", () => {
  test("auto spin goes on 0.7 s and then 1.2 s after a win lands, 0.2 s after a loss", async (t) => {
    const game = await start(t);
    const sent = () => spins(game).length;
    shape(game, (answer) =>
      Object.assign(answer.payload, { winAmount: 0.5, wins: [{ line: 1, positions: [0, 1, 2] }] }),
    );
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => sent() === 1, { every: 0 });
    await game.until(async () => !(await isTurning(game, 4)), { within: 5, every: 0 });
    // The last reel settles, and the lines start as it does.
    const settle = await game.timeUntil(() => game.visible("PayoutLine2"));
    game.server.force("loss");
    near(await game.timeUntil(() => sent() === 2), 0.7 + 1.2, 0.05);
    await game.until(async () => !(await isTurning(game, 4)), { within: 5, every: 0 });
    game.server.force("loss");
    near(await game.timeUntil(() => sent() === 3), settle + 0.2, 0.05);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("turbo lasts round after round until pressed again, and a new visit starts without it", async (t) => {
    const game = await start(t, { road: "lobby" });
    const stopShown = async () => {
      await spin(game, "loss");
      await game.until(() => spins(game).length > 0, { within: 3, every: 0 });
      const shown = await game.visible("Stop");
      await game.rest();
      return shown;
    };
    await game.tap("Turbo");
    assert.deepEqual([await stopShown(), await stopShown()], [false, false]);
    await game.leave();
    await game.enter();
    assert.equal(await stopShown(), true);
  });

  test("turbo logs each press, and stopping auto spin clicks", async (t) => {
    const game = await start(t);
    await game.tapThrough("Turbo", "Turbo");
    assert.equal(game.log.filter(({ text }) => text === "IS TOGGLE 1").length, 2);
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.step(0.2);
    const clips = await clipsOf(game, () => game.tap("AutoSpinStop"), { frames: 2 });
    assert.ok(clips.includes("click"), `${clips}`);
    await game.rest();
  });

  test("free spins won in auto spin stop it for the run, and it goes on by itself after", async (t) => {
    await checkAutoSpinWaitsOutFreeSpins(await start(t), { shown: "FreeSpinBoard", count: 10 });
  });
});

test("a spin pressed while the first of two lines shows ends their showing: the second never comes", async (t) => {
  const game = await start(t);
  const wins = [
    { line: 1, positions: [0, 1, 2] },
    { line: 4, positions: [0, 1, 2, 3] },
  ];
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 1, wins }));
  await spin(game, "loss");
  await game.untilVisible("PayoutLine2", { within: 5 });
  await game.step(0.3);
  await spin(game, "loss");
  let shown = false;
  await game.until(
    async () => {
      shown ||= (await game.visible("PayoutLine5")) || (await game.visible("PayoutLine2"));
      return game.player.isAtRest(game);
    },
    { within: 20 },
  );
  assert.equal(shown, false);
  assert.deepEqual(await litCells(game), []);
});

test("in free spins every winning line shows at once", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  const asked = spins(game).length;
  shape(game, (answer) =>
    Object.assign(answer.payload, {
      winAmount: 1,
      wins: [
        { line: 1, positions: [0, 1, 2] },
        { line: 4, positions: [0, 1, 2, 3] },
      ],
    }),
  );
  await game.until(() => spins(game).length > asked, { within: 20 });
  // Shown one by one, the first line would be gone as the second shows.
  await game.untilVisible("PayoutLine5", { within: 20, every: 0 });
  assert.equal(await game.visible("PayoutLine2"), true);
  await game.rest({ within: 200 });
});

test("the win reads 0.000 from a spin's start until its reels have stopped, then the server's in three decimals", async (t) => {
  const game = await start(t);
  await game.play("one line");
  await spin(game, "one line");
  const seen = new Set();
  await game.until(
    async () => {
      seen.add(await game.text("Win/Value"));
      return !(await isTurning(game, 4));
    },
    { within: 10, every: 0 },
  );
  assert.deepEqual([...seen], ["0.000"]);
  await game.rest({ within: 20 });
  assert.match(await game.text("Win/Value"), /^\d+\.\d{3}$/);
});

test("a win popup left alone closes at its time without a click", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  const before = game.sounds.length;
  await game.untilHidden("WinPopup", { within: 10, every: 0 });
  await game.step(0.05);
  assert.deepEqual(
    game.sounds.slice(before).filter(({ clip }) => clip === "click"),
    [],
  );
  await game.rest({ within: 20 });
});

test("pointing at line button 7 shows line 7 alone; on a desktop a press there changes nothing, and leaving hides it", async (t) => {
  const game = await start(t);
  await game.hover("Button7");
  assert.equal(await game.visible("PayoutLine7"), true);
  assert.equal(await game.visible("PayoutLine6"), false);
  await game.tap("Button7");
  await game.step(0.3);
  assert.equal(await game.visible("PayoutLine7"), true);
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("@@ lines index")),
    [],
  );
  await game.hover("Spin");
  assert.equal(await game.visible("PayoutLine7"), false);
});

describe("the free spins' jingle and start, the menu's slide, the win's swell and a bet over the balance", () => {
  test("the free spins' popup opens to its jingle, and its start button begins the spins at once", async (t) => {
    const game = await start(t);
    const clips = await clipsOf(game, async () => {
      await spin(game, "free spins");
      await game.untilVisible("FreeSpinPopup", { within: 8, every: 0 });
    });
    assert.equal(clips.at(-1), "bonus", clips.join());
    const asked = spins(game).length;
    await game.step(0.5);
    await game.tap("FreeSpinPopup/Start");
    await game.until(() => spins(game).length > asked, { within: 1, every: 0 });
    assert.equal(await game.visible("FreeSpinPopup"), false);
    await game.rest({ within: 60 });
  });

  test("the menu slides 125 up in 0.1 s, and its items go 0.1 s after it slides back", async (t) => {
    const game = await start(t);
    const y = async () => (await game.node("Menu/Paytable")).position.y;
    const closed = await y();
    await game.tap("MenuOpen");
    await game.step(0.12);
    near((await y()) - closed, 125, 1);
    await game.tap("MenuClose");
    await game.step(0.05);
    assert.equal(await game.visible("Menu/Paytable"), true);
    await game.step(0.07);
    assert.equal(await game.visible("Menu/Paytable"), false);
    near(await y(), closed, 1);
  });

  test("the win swells to 1.5 and back", async (t) => {
    await checkWinSwell(await start(t), 1.5);
  });

  test("a bet raised over the balance is taken without a word, and the spin then refuses it", async (t) => {
    const game = await start(t, { balance: 1 });
    await game.tap("BetPlus");
    await game.step(0.5);
    assert.equal(await game.visible("LowBalancePopup"), false);
    await game.tap("Spin");
    await game.untilVisible("LowBalancePopup", { within: 2 });
    assert.equal(spins(game).length, 0);
  });

  test("in turbo the reels begin to stop as the answer comes, still 0.1 s apart", async (t) => {
    const game = await start(t);
    await game.tap("Turbo");
    await spin(game, "loss");
    near(await timeToStop(game, 0), 0, 0.05);
    for (let reel = 1; reel < 5; reel++) near(await timeToStop(game, reel), 0.1, 0.03);
    await game.rest();
  });

  test("the bet steps wrap: down from the first is the last, up from the last the first", async (t) => {
    const game = await start(t);
    const bets = async () => [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
    await game.tap("BetMinus");
    assert.deepEqual(await bets(), ["5", "45"]);
    await game.tap("BetPlus");
    assert.deepEqual(await bets(), ["0.1", "0.9"]);
  });
});

test("a press shrinks a button to 0.8 in 0.2 s and its release gives it back; the pointer over it, or over a locked one, changes nothing", async (t) => {
  await checkPressShrinkOnly(await start(t));
});

describe("the rules' page dots and a pushed balance", () => {
  test("a dot for each page of the rules lights the page shown; the dots only show it, and the arrows turn it", async (t) => {
    const game = await start(t);
    const lit = async () => {
      const on = [];
      for (let page = 0; page < 3; page++) on.push(await game.visible(`PaytablePopup/Lights/Light${page}/On`));
      return on.indexOf(true);
    };
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await lit(), 0);
    await game.tap("PaytablePopup/Next");
    assert.equal(await lit(), 1);
    await game.tap("PaytablePopup/Previous");
    await game.tap("PaytablePopup/Previous");
    assert.equal(await lit(), 2);
    // A press on a dot turns nothing.
    const { box } = await game.node("PaytablePopup/Lights/Light0");
    const point = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await game.pointer("down", point);
    await game.pointer("up", point);
    await game.step(0.1);
    assert.equal(await lit(), 2);
    assert.deepEqual(await game.nodes("PaytablePopup/PageButtons"), []);
    await game.tapThrough("PaytablePopup/Close", "Menu/Paytable");
    assert.equal(await lit(), 0);
  });

  test("a pushed balance under the total bet shows in three decimals and opens the low-balance popup", async (t) => {
    const game = await start(t);
    await game.server.syncBalance(0.5);
    await game.step(0.1);
    assert.equal(await game.text("Balance/Value"), "0.500");
    assert.equal(await game.visible("LowBalancePopup"), true);
  });
});

test("the win lines log how many came, and then each line as it comes, in the server's order", async (t) => {
  const game = await start(t);
  const wins = [
    { line: 4, positions: [0, 1, 2, 3] },
    { line: 1, positions: [0, 1, 2] },
  ];
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 1, wins }));
  const from = game.log.length;
  await spin(game, "loss");
  await game.rest();
  // The round does not wait for the lines, which go on one by one.
  await game.step(3);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("Total line come") || text.startsWith("line come")),
    ["Total line come : 2", "line come 4", "line come 1"],
  );
});

test("the back key opens the quit popup, and closes it with a click when it is open", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilVisible("QuitPopup", { within: 1 });
  // Past the back key's own pause between two presses.
  await game.step(0.5);
  const clips = await clipsOf(game, async () => {
    await game.back();
    await game.step(0.5);
  });
  assert.equal(await game.visible("QuitPopup"), false);
  assert.deepEqual(clips, ["click"]);
});

test("a host's focus message other than 1 counts as focus lost: a minute of it closes the link", async (t) => {
  const game = await start(t);
  await game.member("UIManager", "OnFocusChanged", "true");
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(2);
  assert.equal(await game.visible("DisconnectPopup"), true);
});

test("a win of exactly five, ten or fifteen total bets takes that tier", async (t) => {
  const game = await start(t);
  // The total bet is 0.9.
  await checkWinTiers(game, [
    [4.5, "big"],
    [9, "huge"],
    [13.5, "mega"],
  ]);
});

test("a big win's round ends as its lines have shown in turn, while its popup stays up to its time", async (t) => {
  const game = await start(t);
  const wins = [{ line: 1, positions: [0, 1, 2] }];
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 5, wins }));
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
  // The one line shows alone for 1.2 s, then with the rest; the spin comes back then, under the popup.
  near(await game.timeUntil(async () => (await game.node("Spin")).interactable, { within: 8 }), 1.2, 0.05);
  assert.equal(await game.visible("WinPopup"), true);
  near(await timeToHide(game, "WinPopup"), 6 - 1.2, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("free spins won in auto spin click as they stop it, beside the award's jingle", async (t) => {
  const game = await start(t);
  game.server.force("free spins");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 1);
  const clips = await clipsOf(game, () => game.untilVisible("FreeSpinPopup", { within: 10, every: 0 }), { frames: 2 });
  // In the same frame.
  assert.deepEqual(clips.filter((clip) => clip !== "stop").sort(), ["bonus", "click"]);
  for (let round = 0; round < 12; round++) game.server.force("loss");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.untilHidden("FreeSpinBoard", { within: 100 });
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("a free spin's reels begin to stop as its answer comes, with no window, still 0.1 s apart", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  game.server.force("loss");
  const asked = game.server.requests.length;
  await game.until(() => game.server.requests.length > asked, { within: 10, every: 0 });
  assert.equal(await game.visible("Stop"), false);
  near(await timeToStop(game, 0), 0, 0.05);
  for (let reel = 1; reel < 5; reel++) near(await timeToStop(game, reel), 0.1, 0.03);
  for (let spin = 0; spin < 9; spin++) game.server.force("loss");
  await game.untilHidden("FreeSpinBoard", { within: 60 });
  await game.rest();
  await game.checkBalance();
});

test("free spins won with a big win open over its popup, which stays up beneath them", async (t) => {
  const game = await start(t);
  const wins = [{ line: 1, positions: [0, 1, 2] }];
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 5, wins }));
  await spin(game, "free spins");
  await game.untilVisible("WinPopup", { within: 10, every: 1 / 60 });
  // The line shows alone for 1.2 s; the round then goes on under the popup and announces the spins.
  await game.untilVisible("FreeSpinPopup", { within: 3, every: 1 / 60 });
  await game.step(0.6);
  assert.equal(await game.visible("WinPopup"), true);
  const paths = async (selector) => (await drawnOver(game, selector, { window: LANDSCAPE })).map(({ path }) => path);
  assert.deepEqual(await paths("FreeSpinPopup"), [], "nothing covers the award");
  assert.ok(
    (await paths("WinPopup")).some((path) => path.includes("/FreeSpinPopup/")),
    "the award covers the win",
  );
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.untilHidden("FreeSpinBoard", { within: 100 });
  await game.rest();
  await game.checkBalance();
});

test("free spins play on with the balance below the total bet, and the spin after them is refused", async (t) => {
  const game = await start(t, { balance: 1 });
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 0, wins: [] }));
  await spin(game, "free spins");
  for (let round = 0; round < 10; round++) game.server.force("loss");
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  await game.untilHidden("FreeSpinBoard", { within: 100 });
  await game.rest();
  assert.equal(spins(game).length, 11);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.tap("Spin");
  await game.step(0.2);
  assert.equal(spins(game).length, 11);
  assert.equal(await game.visible("LowBalancePopup"), true);
});

test("a game:init that carries a spin's answer completes the spin", async (t) => {
  const game = await start(t);
  let answer;
  shape(game, (sent) => (answer = structuredClone(sent)));
  await spin(game, "one line");
  await game.rest();
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.step(2);
  assert.equal(await game.tappable("Spin"), false);
  answer.player.balance = 123.25;
  game.server.push("game:init", JSON.stringify(answer));
  await game.rest();
  assert.equal(await game.text("Balance/Value"), "123.250");
  assert.equal(await game.tappable("Spin"), true);
});

test("details: a sound switch turned away from the window leaves the music silent until the focus comes back", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("SettingsPopup");
  await game.focus(false);
  await game.step(0.3);
  await game.tapThrough("SettingsPopup/Sound", "SettingsPopup/Sound");
  await game.step(0.3);
  assert.equal((await heardNow(game)).music ?? 0, 0, "the music came back with the sound switch");
  await game.focus(true);
  await game.step(0.3);
  assert.ok((await heardNow(game)).music > 0);
});

test("a result naming symbol 11, which the game has no picture of, ends its round on the old symbols and the server's balance", async (t) => {
  const game = await start(t);
  await game.play("one line");
  const grid = async () => {
    const rows = [];
    for (let row = 0; row < 3; row++) {
      rows.push([]);
      for (let reel = 0; reel < 5; reel++) rows[row].push(await symbolOf(game, row, reel));
    }
    return rows;
  };
  const before = await grid();
  const logged = game.log.length;
  shape(game, (answer) => {
    answer.matrix[1][3] = "11";
    answer.payload.winAmount = 0;
    answer.payload.wins = [];
  });
  await spin(game, "loss");
  await game.rest({ within: 20 });
  assert.deepEqual(await grid(), before, "the reels land back on the old symbols");
  assert.equal(await game.text("Win/Value"), "0.000");
  await game.checkBalance();
  assert.deepEqual(await litCells(game), []);
  assert.deepEqual(
    game.log.slice(logged).filter(({ level }) => level === "error"),
    [],
    "the answer is the server's fault, not the game's",
  );
  assert.equal(await game.tappable("Spin"), true);
  await game.play("loss");
  await game.checkBalance();
});
