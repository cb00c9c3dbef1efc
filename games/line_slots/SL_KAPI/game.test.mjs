import {
  autoSpinGoesOnAfterFreeSpins,
  awayByHost,
  checkAnswerLog,
  checkLevelSliders,
  checkLinkLog,
  checkMusicSlider,
  checkNoticesLog,
  checkWayOutLog,
  clipsOf,
  echoedInitLines,
  handOffLine,
  wayOutLines,
  litCells,
  near,
  sentTexts,
  spin,
  timeToHide,
  topRow,
  checkLaterInitEchoedOnceLess,
  checkTurnTimes,
  nearEdges,
} from "../../../kit/line_slot/player.mjs";
import { drawnLines, laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import { describe } from "node:test";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery, edgeViews } from "../../../kit/widgets/testing.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_KAPI", { before: (server) => (server.balance = balance) });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const winText = (game) => game.text("Win/Value");
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
const stoppedAt = async (game, reel) => {
  await game.until(async () => !(await isTurning(game, reel)), { within: 10 });
  return game.time;
};
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const lines = server.init({ player: {} }).gameData.lines;
const cellsOf = ({ line, positions }) => positions.map((reel) => `${lines[line][reel]},${reel}`).sort();
const rows = async (game) => {
  const grid = [];
  for (let row = 0; row < 3; row++) {
    const ids = [];
    for (let reel = 0; reel < 5; reel++) ids.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite);
    grid.push(ids.map((sprite) => Number(sprite.split("/")[1])));
  }
  return grid;
};

test("the init comes on message; the start screen is fixed; a spin sends its bet index alone", async (t) => {
  const game = await start(t);
  assert.equal(game.entered.length, 1);
  assert.deepEqual(await rows(game), [
    [4, 4, 9, 4, 4],
    [9, 9, 9, 9, 6],
    [5, 6, 6, 6, 5],
  ]);
  assert.equal(await game.text("Balance/Value"), "1000.00");
  assert.equal(await game.text("LineBet/Value"), "0.1");
  assert.equal(await game.text("TotalBet/Value"), "0.9");
  assert.equal(await winText(game), "0.00");

  await spin(game, "loss");
  await game.until(() => spins(game).length === 1);
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":0}}']);
  await game.rest();
  assert.equal(await winText(game), "Better Luck Next Time");
  assert.equal(await game.text("Balance/Value"), (1000 - 0.9).toFixed(3));

  // The answers come on "message"; those on "result" and "game:init" are heard the same.
  await game.tap("BetPlus");
  game.server.push("result", JSON.stringify({ ...server.init({ player: { balance: 1000 } }), id: "initData" }));
  await game.step(0.1);
  assert.equal(game.entered.length, 1);
  await game.checkBalance();
});

test("a balance under the total bet opens the low-balance popup and sends nothing, also from auto spin", async (t) => {
  const game = await start(t, 0.5);
  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  await game.hold("Spin", 2.1);
  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  await game.step(2);
  assert.equal(spins(game).length, 0);
  assert.equal(await game.visible("AutoSpinStop"), false);
});

test("a drum on a reel rings the next reel and holds it back a second; the last reel and turbo tease nothing", async (t) => {
  const game = await start(t);
  const spun = async (outcome) => {
    const asked = spins(game).length;
    game.server.force(outcome);
    await game.tap("Spin");
    // Every reel turns once the request is out.
    await game.until(() => spins(game).length > asked);
  };
  for (const reel of [0, 1, 2, 3]) {
    await spun(`drum on reel ${reel + 1}`);
    const before = await stoppedAt(game, reel);
    assert.equal(await game.visible(`ReelOverlays/Overlay${reel + 1}`), true, `ring of reel ${reel + 1}`);
    const after = await stoppedAt(game, reel + 1);
    near(after - before, 1, 0.08);
    assert.equal(await game.visible(`ReelOverlays/Overlay${reel + 1}`), false);
    await game.rest();
  }
  // On the last reel nothing follows.
  await spun("drum on reel 5");
  const first = await stoppedAt(game, 0);
  near((await stoppedAt(game, 4)) - first, 0.8, 0.08);
  await game.rest();

  await game.tap("Turbo");
  await spun("drum on reel 3");
  const landed = await stoppedAt(game, 2);
  assert.equal(await game.visible("ReelOverlays/Overlay3"), false);
  near((await stoppedAt(game, 4)) - landed, 0.1, 0.06);
  await game.rest();
  await game.checkBalance();
});

test("the stop button lands every reel a frame apart without a ring", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  game.server.force("drum on reel 2");
  await game.tap("Spin");
  await game.step(0.3);
  await game.tap("Stop");
  const first = await stoppedAt(game, 0);
  assert.equal(await game.visible("ReelOverlays/Overlay2"), false);
  near((await stoppedAt(game, 4)) - first, 4 / 60, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("won lines show one at a time for a second, in their own colours, then all together", async (t) => {
  const game = await start(t);
  let wins;
  shape(game, (answer) => (wins = answer.payload.wins));
  await spin(game, "three lines");
  await game.until(() => wins !== undefined, { within: 5 });
  assert.equal(wins.length, 3);
  await game.until(async () => (await winText(game)).startsWith(" Win\n"), { within: 10 });
  assert.match(await winText(game), /^ Win\n\d+\.\d{3}$/);
  const colours = new Set();
  for (const win of wins) {
    assert.deepEqual((await litCells(game)).sort(), cellsOf(win));
    assert.equal(await game.visible(`Lines/Line${win.line + 1}`), true);
    colours.add(JSON.stringify((await game.node(`Lines/Line${win.line + 1}`)).color));
    await game.step(1);
  }
  assert.equal(colours.size, new Set(wins.map(({ line }) => line)).size);
  const all = [...new Set(wins.flatMap(cellsOf))].sort();
  assert.deepEqual((await litCells(game)).sort(), all);
  for (const win of wins) assert.equal(await game.visible(`Lines/Line${win.line + 1}`), true);
  await game.rest();
  // They stay until the next spin.
  assert.deepEqual((await litCells(game)).sort(), all);
  await game.checkBalance();
});

test("a won round's two lines swell to half again their size and back, and stay on their plate", async (t) => {
  const game = await start(t);
  await spin(game, "one line");
  await game.rest();
  const plate = (await game.node("Win")).box;
  let peak;
  for (let step = 0; step < 44; step++, await game.step(0.05)) {
    const value = await game.node("Win/Value");
    if (!peak || value.scale.x > peak.scale.x) peak = value;
  }
  near(peak.scale.x, 1.5, 0.01);
  const { box } = peak;
  assert.ok(
    box.y >= plate.y && box.y + box.height <= plate.y + plate.height,
    `the label ${JSON.stringify(box)} runs over its plate ${JSON.stringify(plate)}`,
  );
  await game.checkBalance();
});

test("tiers start at 5, 10 and 15 total bets; the popup counts for 2.3 s and closes after 3.3 s", async (t) => {
  const game = await start(t);
  const cases = [
    [4.49, null],
    [4.5, "tier/big"],
    [9, "tier/huge"],
    [13.5, "tier/mega"],
  ];
  for (const [amount, tier] of cases) {
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: amount, wins: [] }));
    await spin(game, "loss");
    if (!tier) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false);
      assert.equal(await winText(game), ` Win\n${amount.toFixed(3)}`);
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    const opened = game.time;
    assert.equal((await game.node("WinPopup/Card/Tier")).sprite, tier);
    await game.step(1.15);
    assert.ok(Number(await game.text("WinPopup/Card/Plate/Amount")) < amount);
    await game.step(1.25);
    assert.equal(await game.text("WinPopup/Card/Plate/Amount"), amount.toFixed(3));
    await game.untilHidden("WinPopup", { within: 2 });
    near(game.time - opened, 3.3, 0.1);
    await game.rest();
  }
  await game.checkBalance();
});

test("a big win's picture throbs to half again its size and back as its popup opens, and is still after 2 s", async (t) => {
  const game = await start(t);
  shape(game, (answer) => Object.assign(answer.payload, { winAmount: 4.5, wins: [] }));
  await spin(game, "loss");
  await game.untilVisible("WinPopup", { within: 10 });
  const scales = [];
  for (let frame = 0; frame < 132; frame++, await game.frames(1))
    scales.push((await game.node("WinPopup/Card/Tier")).scale.x);
  near(Math.max(...scales), 1.5, 0.05);
  assert.ok(Math.min(...scales) < 0.9, `the picture swings back no further than ${Math.min(...scales)}`);
  assert.deepEqual(scales.slice(-10), Array(10).fill(1));
  await game.rest();
  await game.checkBalance();
});

test("ten free spins: the award shows 2 s, the board counts down from 10/10 and no spin is debited", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.until(async () => (await game.text("FreeSpinPopup/Message")) === "10 Free spins awarded.", { within: 10 });
  assert.equal(await winText(game), "Win\n10 Free Spins");
  near(await timeToHide(game, "FreeSpinPopup"), 2, 0.1);
  assert.equal(await game.text("FreeSpinBoard/Value"), "9/10");
  assert.equal((await game.node("Reels/Frame")).sprite, "frame-free");
  const lamp = async () => game.visible("FreeSpinBoard/Lights0");
  const lit = [];
  for (let step = 0; step < 4; step++) {
    lit.push(await lamp());
    await game.step(0.15);
  }
  assert.ok(lit.includes(true) && lit.includes(false), lit.join());
  await game.until(() => spins(game).length === 2, { within: 5 });
  const balance = await game.text("Balance/Value");
  await game.step(0.6);
  assert.equal(await game.text("Balance/Value"), balance);
  await game.untilHidden("FreeSpinBoard", { within: 60 });
  assert.equal(spins(game).length, 11);
  assert.equal((await game.node("Reels/Frame")).sprite, "frame");
  await game.rest();
  await game.checkBalance();
});

test("a symbol's frames step at the number of frames less ten: thirty frames every sixteenth of a second", async (t) => {
  const game = await start(t);
  let matrix;
  shape(game, (answer) => (matrix = answer.matrix));
  await spin(game, "free spins");
  await game.until(async () => (await winText(game)) === "Win\n10 Free Spins", { within: 10 });
  const row = matrix.findIndex((cells) => cells.includes("8"));
  const drum = `Window/Reel${matrix[row].indexOf("8")}/Cell${row}/Symbol`;
  const first = (await game.node(drum)).frame;
  await game.step(0.5);
  const steps = ((await game.node(drum)).frame - first + 30) % 30;
  assert.ok(Math.abs(steps - 8) <= 1, `${steps} steps in half a second`);
  await game.untilHidden("FreeSpinBoard", { within: 60 });
  await game.rest();
  await game.checkBalance();
});

test("ten spins won with three left add seven, and the board's total grows by seven", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  // The seventh free spin leaves three and brings the count back up to ten.
  for (let spin = 0; spin < 6; spin++) game.server.force("loss");
  game.server.force("free spins");
  await game.until(async () => (await game.text("FreeSpinBoard/Value")) === "3/10", { within: 60 });
  await game.until(async () => (await game.text("FreeSpinPopup/Message")) === "7 Free spins awarded.", { within: 10 });
  await game.untilHidden("FreeSpinPopup", { within: 3 });
  assert.equal(await game.text("FreeSpinBoard/Value"), "9/17");
  const counts = game.log.map(({ text }) => text).filter((text) => /^(ExtraSpins|Total Spins): /.test(text));
  assert.deepEqual(counts, ["ExtraSpins: 10", "Total Spins: 10", "ExtraSpins: 7", "Total Spins: 10"]);
  await game.untilHidden("FreeSpinBoard", { within: 60 });
  await game.rest();
  await game.checkBalance();
});

test("auto spin starts on a 2 s hold, stops for free spins and resumes after them", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.hold("Spin", 1.9);
  await game.until(() => spins(game).length === 1, { within: 2 });
  await game.rest();
  assert.equal(await game.visible("AutoSpinStop"), false);

  // Its stop takes the spin button's place; through the free spins it stays there, locked.
  game.server.force("loss");
  game.server.force("free spins", { spins: 2 });
  const { box } = await game.node("Spin");
  await game.hold("Spin", 2.1);
  assert.deepEqual([await game.visible("Spin"), await game.tappable("AutoSpinStop")], [false, true]);
  const stop = (await game.node("AutoSpinStop")).box;
  near(stop.x + stop.width / 2, box.x + box.width / 2, 1);
  near(stop.y + stop.height / 2, box.y + box.height / 2, 1);
  await game.untilVisible("FreeSpinBoard", { within: 10 });
  assert.deepEqual([await game.visible("AutoSpinStop"), await game.tappable("AutoSpinStop")], [true, false]);
  assert.equal(await game.visible("Spin"), false);
  await autoSpinGoesOnAfterFreeSpins(game);
  await game.checkBalance();
});

test("the next automatic spin waits 2 s after a current win, else 1 s", async (t) => {
  const game = await start(t);
  const gaps = [];
  for (const outcome of ["current win without a win", "loss", "loss"]) game.server.force(outcome);
  await game.hold("Spin", 2.1);
  for (const count of [1, 2]) {
    await game.until(() => spins(game).length === count, { within: 10 });
    const asked = game.time;
    await game.until(() => spins(game).length === count + 1, { within: 10 });
    gaps.push(game.time - asked);
  }
  await game.tap("AutoSpinStop");
  await game.rest();
  // Each gap is the round, its pause and the next round's 0.5 s to its request; the pauses differ by a second.
  near(gaps[0] - gaps[1], 1, 0.1);
  await game.checkBalance();
});

test("ExitUser on message returns to the lobby, also during a spin", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 5000, times: 1 });
  await spin(game, "loss");
  await game.step(0.3);
  game.server.push("message", JSON.stringify({ id: "ExitUser" }));
  await game.untilLeft();
});

test("the paytable shows each count's amount at the line bet after a break; max bet leaves it", async (t) => {
  const game = await start(t);
  const pays = async (...symbols) => {
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    const texts = await Promise.all(symbols.map((id) => game.text(`Pays${id}/Text`)));
    await game.tapThrough("PaytablePopup/Close", "MenuClose");
    return texts;
  };
  assert.deepEqual(await pays(0), ["\n5x - 4\n4x - 1.2\n3x - 0.4"]);
  await game.tap("BetPlus");
  assert.deepEqual(await pays(0), ["\n5x - 8\n4x - 2.4\n3x - 0.8"]);
  await game.tap("MaxBet");
  assert.equal(await game.text("TotalBet/Value"), "18");
  assert.deepEqual(await pays(0), ["\n5x - 8\n4x - 2.4\n3x - 0.8"]);

  // A later init refills them; a count that pays nothing is left out, and a symbol that pays nothing shows nothing.
  await game.tap("BetMinus");
  await game.tap("BetMinus");
  const init = server.init({ player: { balance: 1000 } });
  init.uiData.paylines.symbols[0].multiplier = [0, 5, 2];
  init.uiData.paylines.symbols[1].multiplier = [0, 0, 0];
  game.server.push("message", JSON.stringify(init));
  await game.step(0.1);
  assert.equal(await game.text("LineBet/Value"), "0.5");
  assert.deepEqual(await pays(0, 1), ["\n4x - 2.5\n3x - 1", ""]);
  assert.equal(game.entered.length, 1);
});

test("a sync in the stake's count-down takes over the label in two decimals; the round ends on the server's", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { delay: 600, times: 1 });
  await spin(game, "loss");
  await game.step(0.7);
  await game.server.syncBalance(500);
  await game.step(0.1);
  assert.equal(await game.text("Balance/Value"), "500.00");
  await game.step(0.4);
  assert.equal(await game.text("Balance/Value"), "500.00");
  await game.rest();
  assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(3));
});

test("popups open over each other: a low balance leaves the paytable open under it", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  await game.server.syncBalance(0.5);
  await game.step(0.1);
  assert.equal(await game.text("Balance/Value"), "0.50");
  assert.deepEqual([await game.visible("LowBalancePopup"), await game.visible("PaytablePopup")], [true, true]);
  await game.tap("LowBalancePopup/Ok");
  assert.equal(await game.tappable("PaytablePopup/Close"), true);
});

test("only the host's focus message counts towards the minute in the background", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.step(61);
  await game.focus(true);
  await game.step(1.5);
  assert.equal(await game.visible("DisconnectPopup"), false);

  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(61);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(1.5);
  assert.equal(await game.visible("DisconnectPopup"), true);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("the volume sliders set the music and the sounds, also while the game is in the background", async (t) => {
  await checkLevelSliders(await start(t), { levels: [0.5, 1], liftsMute: true });
});

test("the way out logs each press: the exit, then the quit popup's no, cross and yes", async (t) => {
  await checkWayOutLog(await start(t));
});

test("a hand-off in its JSON form is logged without its text, and the link's namespace as it is set up", async (t) => {
  const game = await start(t);
  const handOff = { cookie: await game.server.launchToken("SL_KAPI"), socketURL: game.server.url };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.step(1);
  const texts = game.log.map(({ text }) => text);
  assert.ok(texts.includes("Received data: "), "the hand-off");
  assert.ok(!texts.some((text) => text.includes(handOff.cookie)), "the token was logged");
  assert.ok(texts.includes("nameSpace: playground"));
  assert.equal(texts.includes("Setup socket manager"), false);
});

test("the link logs its hand-off, each message as it came and as read, an answer once more, a true socket state and each step out", async (t) => {
  const game = await start(t);
  await checkLaterInitEchoedOnceLess(game);
  await checkNoticesLog(game, ["my state is True"]);
  await checkAnswerLog(game, { came: "Received some_event with data: {0}", again: "{0}" });
  await checkLinkLog(game, {
    told: [
      handOffLine,
      "nameSpace: playground",
      ...echoedInitLines,
      "{init}",
      "[SOCKET] Background timeout — closing connection",
      ...wayOutLines,
    ],
    untold: ["Setup socket manager", "Balance Sync"],
    away: awayByHost(game),
  });
});

test("the drum, the wind chime and the fan stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_KAPI"), { selector: "Scenery" });
});

test("an upright window shows the wide painting turned, not an upright painting of its own", async (t) => {
  const game = await launch(t, "SL_KAPI");
  const faults = [];
  const windows = [ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]];
  for await (const { width, height, backdrop, shows } of edgeViews(game, windows, { selector: "Scenery" }))
    if (!shows) faults.push(`${width}x${height}: the scene shows ${backdrop.sprite}`);
  assert.deepEqual(faults, []);
});

test("the spin's hold hint and turbo stand whole inside every shape of window, as far in from its edges as the bar", async (t) => {
  const game = await start(t);
  assert.deepEqual(await nearEdges(game, ["Spin/Hint", "Turbo"], [LANDSCAPE, ...Object.values(ODD_WINDOWS)]), []);
});

test("auto spin's stop ends it without a click, after the round under way", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.hold("Spin", 2.1);
  await game.until(() => spins(game).length === 1, { within: 5 });
  assert.deepEqual(await clipsOf(game, () => game.tap("AutoSpinStop")), []);
  await game.rest();
  assert.deepEqual([await game.visible("Spin"), spins(game).length], [true, 1]);
  await game.checkBalance();
});

test("the bet steps round: minus at the first bet gives the last, plus at the last gives the first", async (t) => {
  const game = await start(t);
  const first = [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
  await game.tap("BetMinus");
  assert.equal(await game.text("TotalBet/Value"), "18");
  const last = await game.text("LineBet/Value");
  await game.tap("MaxBet");
  assert.equal(await game.text("LineBet/Value"), last);
  await game.tap("BetPlus");
  assert.deepEqual([await game.text("LineBet/Value"), await game.text("TotalBet/Value")], first);
  await spin(game, "loss");
  await game.rest();
  assert.match(spins(game).at(-1), /"betIndex":0\b/);
});

test("a line button pointed at after a win shows its line over the won ones, and leaving takes only it away", async (t) => {
  const game = await start(t);
  const lineCount = server.init({ player: {} }).gameData.lines.length;
  const shown = () => drawnLines(game, lineCount);
  let wins;
  shape(game, (answer) => (wins = answer.payload.wins));
  await spin(game, "three lines");
  await game.rest();
  const won = [...new Set(wins.map(({ line }) => line + 1))].sort((a, b) => a - b);
  assert.deepEqual(await shown(), won);
  const other = Array.from({ length: lineCount }, (_, index) => index + 1).find((line) => !won.includes(line));
  await game.hover(`LineButton${other}`);
  assert.deepEqual(
    await shown(),
    [...won, other].sort((a, b) => a - b),
  );
  await game.hover("Spin");
  assert.deepEqual(await shown(), won);
  await game.hover(`LineButton${won[0]}`);
  await game.hover("Spin");
  assert.deepEqual(await shown(), won);
});

test("the music slider silences the music below a tenth and sets its level from a tenth up", async (t) => {
  const game = await start(t);
  await checkMusicSlider(
    game,
    [
      [0.06, false],
      [0.14, true],
    ],
    { slack: 0.03 },
  );
});

test("the sound slider silences the buttons' clicks below a tenth and sets their level from a tenth up", async (t) => {
  const game = await start(t);
  const slide = async (x) => {
    await game.drag("SoundSlider", { x });
    return (await game.node("SoundSlider")).value;
  };
  await game.tapThrough("MenuOpen", "Menu/Settings");
  // A drag ends at its distance from the slider's middle.
  const middle = await slide(0);
  const perPixel = ((await slide(100)) - middle) / 100;
  for (const [wanted, heard] of [
    [0.06, false],
    [0.14, true],
  ]) {
    const value = await slide((wanted - middle) / perPixel);
    near(value, wanted, 0.03);
    const from = game.sounds.length;
    await game.tapThrough("SettingsPopup/Close", "MenuClose");
    const clicks = game.sounds.slice(from).filter(({ clip, volume }) => clip === "click" && volume > 0);
    assert.equal(clicks.length, heard ? 2 : 0, `clicks at ${value}`);
    for (const { volume } of clicks) near(volume, value, 0.01);
    await game.tapThrough("MenuOpen", "Menu/Settings");
  }
});

describe("turbo in the middle of a spin and in the lines' show", () => {
  test("turbo switched on after the answer still spares the ring and shortens its hold to 0.2 s", async (t) => {
    const game = await start(t);
    game.server.force("drum on reel 2");
    await game.tap("Spin");
    await game.until(() => spins(game).length === 1);
    await game.tap("Turbo");
    const before = await stoppedAt(game, 1);
    assert.equal(await game.visible("ReelOverlays/Overlay2"), false, "no ring");
    near((await stoppedAt(game, 2)) - before, 0.2, 0.06);
    await game.rest();
  });

  test("with turbo each won line shows alone for 0.3 s", async (t) => {
    const game = await start(t);
    await game.tap("Turbo");
    let wins;
    shape(game, (answer) => (wins = answer.payload.wins));
    await spin(game, "three lines");
    await game.until(async () => (await winText(game)).startsWith(" Win\n"), { within: 10, every: 0 });
    const [first, second] = wins;
    assert.deepEqual((await litCells(game)).sort(), cellsOf(first));
    near(
      await game.timeUntil(
        async () => JSON.stringify((await litCells(game)).sort()) === JSON.stringify(cellsOf(second)),
      ),
      0.3,
      0.05,
    );
    await game.rest();
  });
});

describe("the side menu, turbo, the stop button, a round's pace and a turn of the window", () => {
  test("the menu's items slide out 125 and 250 from its button in 0.1 s, each way with a click, and the button comes back 0.1 s after the close", async (t) => {
    const game = await start(t);
    const centre = async (name) => {
      const { box } = await game.node(name);
      return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    };
    const opener = await centre("MenuOpen");
    const away = async (item) => {
      const at = await centre(`Menu/${item}`);
      return Math.hypot(at.x - opener.x, at.y - opener.y);
    };
    const scale = (await game.node("MenuOpen")).box.height / 92;
    const opening = await clipsOf(game, () => game.tap("MenuOpen"));
    assert.deepEqual(opening, ["click"]);
    await game.step(0.05);
    const half = (await away("Paytable")) / scale;
    assert.ok(half > 10 && half < 115, `the paytable item ${half} out half way`);
    await game.step(0.1);
    near((await away("Paytable")) / scale, 125, 1);
    near((await away("Settings")) / scale, 250, 1);
    const closing = await clipsOf(game, () => game.tap("MenuClose"));
    assert.deepEqual(closing, ["click"]);
    near(await game.timeUntil(() => game.visible("MenuOpen"), { every: 0 }), 0.1, 0.03);
  });

  test("turbo's icon is white while it is on and grey while it is off, and it clicks either way", async (t) => {
    const game = await start(t);
    // 0.86 of full white is 0xdb.
    const tint = async () => (await game.node("Turbo/Icon")).color;
    assert.equal(await tint(), "#dbdbdbff");
    assert.deepEqual(await clipsOf(game, () => game.tap("Turbo")), ["click"]);
    assert.equal(await tint(), "#ffffffff");
    assert.deepEqual(await clipsOf(game, () => game.tap("Turbo")), ["click"]);
    assert.equal(await tint(), "#dbdbdbff");
  });

  test("a plain round: the reels start 0.1 s apart, the spin is asked at 0.5 s, they turn 0.5 s more and land 0.2 s apart", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.tap("Spin");
    const started = [];
    for (let frame = 0; frame < 40 && started.length < 5; frame++) {
      for (let reel = started.length; reel < 5 && (await isTurning(game, reel)); reel++) started.push(game.time);
      await game.frames(1);
    }
    const first = started[0];
    started.forEach((time, reel) => near(time - first, reel * 0.1, 0.04));
    await game.until(() => spins(game).length === 1, { every: 1 / 60 });
    near(game.time - first, 0.5, 0.04);
    const landed = [];
    for (let reel = 0; reel < 5; reel++) landed.push(await stoppedAt(game, reel));
    // The answer comes a frame after the ask, and the reels turn 0.5 s more before the first lands.
    near(landed[0] - first, 0.5 + 0.5, 0.08);
    for (let reel = 1; reel < 5; reel++) near(landed[reel] - landed[reel - 1], 0.2, 0.04);
    await game.rest();
  });

  test("the stop button clicks and goes; the next round after a win starts its label at 0.00 and ends on the balance in three decimals", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.rest();
    assert.match(await winText(game), /^ Win\n\d+\.\d{3}$/);
    game.server.fault("SPIN", { delay: 500, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.frames(1);
    assert.equal(await winText(game), "0.00");
    await game.step(0.2);
    assert.deepEqual(await clipsOf(game, () => game.tap("Stop")), ["click"]);
    assert.equal(await game.visible("Stop"), false);
    await game.rest();
    assert.match(await game.text("Balance/Value"), /^\d+\.\d{3}$/);
    await game.checkBalance();
  });

  test("a new size turns the festival 1 s later over 0.5 s; a size of no height is only warned of", async (t) => {
    const game = await start(t);
    await checkTurnTimes(game, { wait: 1, seconds: 0.5 });
    const warnings = game.log.filter(({ level }) => level === "warning").length;
    await game.member("OrientationChange", "SwitchDisplay", "1080,0");
    await game.step(1.6);
    assert.equal(Math.abs((await game.node("OC/Stage")).rotation), 0);
    assert.equal(game.log.filter(({ level }) => level === "warning").length, warnings + 1);
    game.takeFaults();
  });
});

describe("a skipped win, free spins on a thin balance and the award's backdrop", () => {
  test("a skipped big win keeps the count where it was, and lets the round end at once, closing no more", async (t) => {
    const game = await start(t);
    shape(game, (answer) => Object.assign(answer.payload, { winAmount: 9, wins: [] }));
    await spin(game, "loss");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(1);
    await game.tap("WinPopup");
    assert.equal(await game.visible("WinPopup"), false);
    const amount = async () => (await game.node("WinPopup/Card/Plate/Amount")).text;
    const stopped = await amount();
    assert.ok(Number(stopped) > 0 && Number(stopped) < 9, stopped);
    await game.untilTappable("Spin", { within: 0.2 });
    await game.step(3);
    assert.equal(await amount(), stopped);
    assert.equal(game.log.filter(({ text }) => text === "Skip win called").length, 1);
    await game.checkBalance();
  });

  test("free spins play on a balance under the total bet, with the award's backdrop for its 2 s", async (t) => {
    const game = await start(t, 1);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    assert.equal(await game.visible("Backdrop"), true);
    await game.untilHidden("FreeSpinPopup", { within: 3 });
    assert.equal(await game.visible("Backdrop"), false);
    await game.untilHidden("FreeSpinBoard", { within: 60 });
    assert.equal(spins(game).length, 11);
    await game.rest();
    await game.checkBalance();
  });

  test("a round that wins an amount and free spins names the amount on its label", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.payload.winAmount = 2.5));
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 10 });
    assert.equal(await winText(game), " Win\n2.500");
    await game.untilHidden("FreeSpinBoard", { within: 60 });
    await game.rest();
  });

  test("in auto spin no stop button shows", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    await game.hold("Spin", 2.1);
    let seen = false;
    for (let look = 0; look < 30; look++, await game.step(0.05)) seen ||= await game.visible("Stop");
    assert.equal(seen, false);
    await game.tap("AutoSpinStop");
    await game.rest();
  });
});

test("the line show logs each line as it comes, and a ring its reel's number straight after the word", async (t) => {
  const game = await start(t);
  let wins;
  shape(game, (answer) => (wins = answer.payload.wins));
  const from = game.log.length;
  await spin(game, "three lines");
  await game.rest();
  const told = () => game.log.slice(from).map(({ text }) => text);
  assert.deepEqual(
    told().filter((text) => text.startsWith("line come")),
    wins.map(({ line }) => `line come ${line}`),
  );
  await spin(game, "drum on reel 2");
  await game.rest();
  assert.deepEqual(
    told().filter((text) => text.startsWith("index")),
    ["index2"],
  );
});

test("a tap on the spin button logs its release as it spins; a hold that starts auto spin does not", async (t) => {
  const game = await start(t);
  const ups = (from) => game.log.slice(from).filter(({ text }) => text === "up").length;
  game.server.force("loss");
  let from = game.log.length;
  await game.tap("Spin");
  assert.equal(ups(from), 1);
  await game.rest();
  game.server.force("loss");
  from = game.log.length;
  await game.hold("Spin", 2);
  await game.until(() => spins(game).length === 2, { within: 3 });
  assert.equal(ups(from), 0);
  await game.tap("AutoSpinStop");
  await game.rest();
});

describe("the festival's free spins, teases and line show beyond the first run", () => {
  const awarded = async (game) => {
    await game.untilVisible("FreeSpinPopup", { within: 15 });
    await game.untilHidden("FreeSpinPopup", { within: 15 });
  };

  test("a second run counts from its own award, not on from the first", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await awarded(game);
    await game.untilHidden("FreeSpinBoard", { within: 60 });
    await game.rest();
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinPopup", { within: 15 });
    assert.equal(await game.text("FreeSpinPopup/Message"), "10 Free spins awarded.");
    await game.untilHidden("FreeSpinPopup", { within: 3 });
    assert.equal(await game.text("FreeSpinBoard/Value"), "9/10");
    await game.untilHidden("FreeSpinBoard", { within: 60 });
    await game.rest();
  });

  test("in free spins a drum rings no reel and holds none: they land a frame apart, and each won line shows for 0.3 s", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await awarded(game);
    let asked = spins(game).length;
    game.server.force("drum on reel 2");
    await game.until(() => spins(game).length > asked, { within: 5 });
    const first = await stoppedAt(game, 0);
    assert.equal(await game.visible("ReelOverlays/Overlay2"), false);
    near((await stoppedAt(game, 4)) - first, 4 / 60, 0.05);
    asked = spins(game).length;
    game.server.force("three lines");
    await game.until(() => spins(game).length > asked, { within: 10 });
    await game.until(async () => (await drawnLines(game, 9)).length === 1, { within: 10, every: 1 / 60 });
    const shown = game.time;
    await game.until(async () => (await drawnLines(game, 9)).length === 3, { within: 3, every: 1 / 60 });
    near(game.time - shown, 0.9, 0.05);
    await game.untilHidden("FreeSpinBoard", { within: 60 });
    await game.rest();
  });

  test("drums on the first two reels ring the second and the third, each for a second", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      answer.matrix = answer.matrix.map((row) => row.map((id) => (id === "8" ? "1" : id)));
      answer.matrix[0][0] = "8";
      answer.matrix[0][1] = "8";
    });
    game.server.force("loss");
    await game.tap("Spin");
    await game.until(() => spins(game).length === 1);
    const first = await stoppedAt(game, 0);
    assert.equal(await game.visible("ReelOverlays/Overlay1"), true);
    const second = await stoppedAt(game, 1);
    assert.equal(await game.visible("ReelOverlays/Overlay2"), true);
    near(second - first, 1, 0.08);
    near((await stoppedAt(game, 2)) - second, 1, 0.08);
    await game.rest();
  });

  test("the spin button held through a spin, locked, starts no auto spin", async (t) => {
    const game = await start(t);
    // With turbo no stop button stands over it.
    await game.tap("Turbo");
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(0.2);
    assert.equal((await game.node("Spin")).interactable, false);
    await game.hold("Spin", 2.5);
    await game.rest();
    assert.equal(await game.visible("AutoSpinStop"), false);
    const asked = spins(game).length;
    await game.step(3);
    assert.equal(spins(game).length, asked);
  });

  test("lines listed under an amount of 0 show nothing, and the label says so", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.payload.winAmount = 0));
    await spin(game, "one line");
    await game.rest();
    assert.deepEqual(await drawnLines(game, 9), []);
    assert.deepEqual(await litCells(game), []);
    assert.equal(await winText(game), "Better Luck Next Time");
  });

  test("the next spin ends the win label's pulse at its own size", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.rest();
    await game.step(0.3);
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    await spin(game, "loss");
    for (let step = 0; step < 10; step++, await game.step(0.1)) near((await game.node("Win/Value")).scale.x, 1, 0.01);
    await game.rest();
  });
});

describe("a win on no line, the run's lamps, a lone drum, the stake's count-down and the spin's sound", () => {
  test("a win with no line listed shows no line and leaves the label still", async (t) => {
    const game = await start(t);
    await spin(game, "win without lines");
    await game.until(async () => (await winText(game)).startsWith(" Win\n"), { within: 10 });
    for (let step = 0; step < 30; step++, await game.step(0.05)) near((await game.node("Win/Value")).scale.x, 1, 0.01);
    assert.deepEqual(await drawnLines(game, 9), []);
    await game.rest();
    await game.checkBalance();
  });

  test("the run's lamps swap 0.2 s after the board shows and every 0.15 s after, one pair lit at a time", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    await game.untilVisible("FreeSpinBoard", { within: 20, every: 1 / 60 });
    const began = game.time;
    const swaps = [];
    let first = await game.visible("FreeSpinBoard/Lights0");
    for (let frame = 0; frame < 60; frame++) {
      await game.frames(1);
      const lit = await game.visible("FreeSpinBoard/Lights0");
      assert.notEqual(await game.visible("FreeSpinBoard/Lights1"), lit);
      if (lit !== first) swaps.push(game.time - began);
      first = lit;
    }
    assert.equal(swaps.length, 6);
    swaps.forEach((time, index) => near(time, 0.2 + 0.15 * index, 0.02));
    await game.untilHidden("FreeSpinBoard", { within: 60 });
    assert.deepEqual([await game.tappable("Spin"), await game.tappable("BetPlus")], [true, true]);
    await game.rest();
    await game.checkBalance();
  });

  test("a run's pause is 2 s once the run has won, 1 s before", async (t) => {
    const game = await start(t);
    await spin(game, "free spins");
    for (const outcome of ["loss", "one line", "loss", "loss"]) game.server.force(outcome);
    const asked = [];
    for (const count of [2, 3, 4, 5]) {
      await game.until(() => spins(game).length === count, { within: 20 });
      asked.push(game.time);
    }
    // Each gap is the round (0.35 s), its line's 0.3 s when it won, the pause and the next round's 0.5 s.
    const gaps = asked.slice(1).map((time, index) => time - asked[index]);
    near(gaps[0], 0.35 + 1 + 0.5, 0.1);
    near(gaps[1], 0.35 + 0.3 + 2 + 0.5, 0.1);
    near(gaps[2], 0.35 + 2 + 0.5, 0.1);
    await game.untilHidden("FreeSpinBoard", { within: 60 });
    await game.rest();
    await game.checkBalance();
  });

  test("a drum that awards nothing stays still once the reels have landed", async (t) => {
    const game = await start(t);
    let matrix;
    shape(game, (answer) => (matrix = answer.matrix));
    await spin(game, "drum on reel 2");
    await game.rest();
    const row = matrix.findIndex((cells) => cells[1] === "8");
    const drum = `Window/Reel1/Cell${row}/Symbol`;
    const frame = (await game.node(drum)).frame;
    await game.step(0.5);
    assert.equal((await game.node(drum)).frame, frame);
  });

  test("the stake counts off from 0.5 s over 0.8 s in two decimals; the stop button goes 0.5 s after the answer", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await spin(game, "loss");
    const began = game.time;
    const shown = [];
    for (let step = 0; step < 16; step++, await game.step(0.1)) shown.push(await game.text("Balance/Value"));
    assert.equal(shown[5], "1000.00");
    assert.ok(Number(shown[6]) < 1000 && Number(shown[12]) > 999.1, shown.join());
    assert.deepEqual(shown.slice(13), ["999.10", "999.10", "999.10"]);
    assert.ok(
      shown.every((text) => /^\d+\.\d\d$/.test(text)),
      shown.join(),
    );
    // The answer comes at 2 s; the reels turn on 0.5 s more, the stop button with them.
    await game.until(() => game.time - began >= 2.4);
    assert.equal(await game.visible("Stop"), true);
    await game.until(async () => !(await game.visible("Stop")), { within: 1, every: 1 / 60 });
    near(game.time - began, 2.5, 0.1);
    await game.rest();
  });

  test("the spin's sound loops until the last reel has settled, before the lines show", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    const loops = async () => (await game.playing()).some(({ clip, loop }) => clip === "spin-loop" && loop);
    await game.until(() => isTurning(game, 4), { within: 2 });
    await game.until(async () => !(await isTurning(game, 4)), { within: 10, every: 1 / 60 });
    const landed = game.time;
    assert.equal(await loops(), true);
    assert.deepEqual(await drawnLines(game, 9), []);
    await game.until(async () => !(await loops()), { within: 1, every: 1 / 60 });
    near(game.time - landed, 0.2, 0.06);
    await game.rest();
  });

  test("a sync under the total bet opens the low-balance popup", async (t) => {
    const game = await start(t);
    await game.server.syncBalance(0.5);
    await game.step(0.2);
    assert.equal(await game.visible("LowBalancePopup"), true);
    assert.equal(await game.text("Balance/Value"), "0.50");
  });
});

test("the first init logs the server's line table in JSON once the bar is set up; a later one does not", async (t) => {
  const game = await start(t);
  const logged = () => game.log.filter(({ text }) => text === JSON.stringify(lines)).length;
  assert.equal(logged(), 1);
  game.server.push("game:init", JSON.stringify(server.init({ player: { balance: 1000 } })));
  await game.step(0.5);
  assert.equal(logged(), 1);
});

test("a round that awards free spins moves the cells of its free-spin symbol, and no other", async (t) => {
  const game = await start(t);
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinPopup", { within: 10 });
  const grid = await rows(game);
  assert.ok(grid.flat().includes(8), JSON.stringify(grid));
  const frames = async () => {
    const shown = [];
    for (let row = 0; row < 3; row++)
      for (let reel = 0; reel < 5; reel++) shown.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame);
    return shown;
  };
  const seen = (await frames()).map((frame) => new Set([frame]));
  for (let sample = 0; sample < 4; sample++) {
    await game.step(0.07);
    (await frames()).forEach((frame, cell) => seen[cell].add(frame));
  }
  assert.deepEqual(
    seen.map((shown) => shown.size > 1),
    grid.flat().map((id) => id === 8),
    JSON.stringify(seen.map((shown) => [...shown])),
  );
  await game.untilHidden("FreeSpinBoard", { within: 60 });
  await game.rest();
});

test("free spins dress the reels in their own frame for the run, and the plain frame comes back after it", async (t) => {
  const game = await start(t);
  const frame = async () => (await game.node("Reels/Frame")).sprite;
  assert.equal(await frame(), "frame");
  await spin(game, "free spins");
  await game.untilVisible("FreeSpinBoard", { within: 20 });
  assert.equal(await frame(), "frame-free");
  await game.rest({ within: 300 });
  assert.deepEqual([await frame(), await game.visible("FreeSpinBoard")], ["frame", false]);
  await game.checkBalance();
});

test("details: a later init's line table gives the cells that a win lights, its lines drawn from the first", async (t) => {
  await laterInitLightsItsCells(await start(t), { win: { wins: [{ line: 1, positions: [0, 1, 2] }] } });
});
