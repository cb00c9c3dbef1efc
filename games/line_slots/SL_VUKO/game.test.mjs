import { describe } from "node:test";
import {
  checkAnswerLog,
  checkLinkLog,
  checkNoticesLog,
  checkSilentAutoStop,
  checkTurnTimes,
  clipsOf,
  echoedInitLines,
  handOffLine,
  heardNow,
  litCells,
  near,
  paytableOfLaterInit,
  sentTexts,
  spin,
  timeToHide,
} from "../../../kit/line_slot/player.mjs";
import { LANDSCAPE, ODD_WINDOWS, PORTRAIT, assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery, checkLandscapeSpotClear } from "../../../kit/widgets/testing.mjs";
import { checkTooLowToSpin, laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import server from "./server.mjs";

const start = (t, balance = 1000) => launch(t, "SL_VUKO", { before: (server) => (server.balance = balance) });
const spins = (game) => sentTexts(game).filter((text) => text.includes('"type":"SPIN"'));
const texts = async (game, ...names) => Promise.all(names.map((name) => game.text(`${name}/Value`)));
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 400;
const timeToStop = (game, reel) => game.timeUntil(async () => !(await isTurning(game, reel)));
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const tierShown = async (game) => (await game.node("WinPopup/Card/Tier")).sprite;
const amountShown = (game) => game.text("WinPopup/Card/Plate/Amount");

test("each alert is answered once with YES I AM ALIVE and nothing else", async (t) => {
  const game = await start(t);
  for (const text of ["are you there?", "again"]) game.server.push("alert", text);
  await game.step(0.2);
  const answers = game.server.received("YES I AM ALIVE");
  assert.equal(answers.length, 2);
  for (const { args } of answers) assert.deepEqual(args ?? [], []);
});

test("a spin asks with its bet index; the reels wait up to five quarter seconds, none in turbo", async (t) => {
  const game = await start(t);
  assert.deepEqual(await texts(game, "Balance", "LineBet", "TotalBet", "Win"), ["1000.000", "0.1", "2", "0.00"]);
  await game.tap("BetPlus");
  await spin(game, "loss");
  await game.until(() => spins(game).length === 1);
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":1}}']);
  near(await timeToStop(game, 0), 1.25, 0.1);
  near(await timeToStop(game, 4), 0.8, 0.1);
  await game.rest();
  assert.deepEqual(await texts(game, "Balance", "Win"), ["995.000", "0.000"]);

  await game.tap("Turbo");
  await spin(game, "loss");
  await game.until(() => spins(game).length === 2);
  near(await timeToStop(game, 0), 0, 0.05);
  await game.rest();
  await game.checkBalance();
});

test("won lines show silently and hold 1.5 s before the popup; the lit cells stay until the next spin", async (t) => {
  const game = await start(t);
  let win;
  shape(game, (answer) => ([win] = answer.payload.wins));
  const clips = await clipsOf(game, () => game.play("one line"));
  const line = server.init({ player: {} }).gameData.lines[win.line];
  const cells = win.positions.map((reel) => `${line[reel]},${reel}`);
  assert.deepEqual((await litCells(game)).sort(), cells.sort());
  assert.equal(await game.visible(`Lines/Line${win.line + 1}`), true);
  assert.ok(!clips.includes("win"), clips.join());
  assert.equal((await game.node("Win/Value")).scale.x, 1);

  // A win of 5 total bets waits for its lines, then opens the first level.
  shape(game, (answer) => (answer.payload.winAmount = 10));
  await spin(game, "one line");
  await game.until(async () => (await game.text("Win/Value")) === "10.000", { within: 10 });
  const opening = await clipsOf(game, async () => near(await game.timeUntil(() => game.visible("WinPopup")), 1.5, 0.1));
  // The win's sound belongs to the popup.
  assert.ok(opening.includes("win"), opening.join());
  assert.equal(await tierShown(game), "tier/big");
  await game.rest({ within: 10 });
  await game.checkBalance();
});

test("two won lines show together with the cells of both, and hold 1.5 s before the popup", async (t) => {
  const game = await start(t);
  let wins;
  shape(game, (answer) => {
    const lines = new Set();
    wins = answer.payload.wins = answer.payload.wins
      .filter(({ line }) => !lines.has(line) && lines.add(line))
      .slice(0, 2);
    answer.payload.winAmount = 10;
  });
  await spin(game, "several lines");
  await game.until(async () => (await game.text("Win/Value")) === "10.000", { within: 10 });
  const { lines } = server.init({ player: {} }).gameData;
  const cells = new Set(wins.flatMap(({ line, positions }) => positions.map((reel) => `${lines[line][reel]},${reel}`)));
  assert.equal(wins.length, 2);
  near(await game.timeUntil(() => game.visible("WinPopup")), 1.5, 0.1);
  for (const { line } of wins) assert.equal(await game.visible(`Lines/Line${line + 1}`), true, `line ${line + 1}`);
  assert.deepEqual((await litCells(game)).sort(), [...cells].sort());
  await game.rest({ within: 10 });
  await game.checkBalance();
});

test("tiers start at 5, 10 and 15 total bets; a scatter pay takes the third with its own amount", async (t) => {
  const game = await start(t);
  const cases = [
    ["one line", { win: 9.99 }, null],
    ["one line", { win: 10 }, ["tier/big", "10.000"]],
    ["one line", { win: 20 }, ["tier/huge", "20.000"]],
    ["one line", { win: 30 }, ["tier/mega", "30.000"]],
    // The scatter's 3 wins over a line win of 20 times the bet.
    ["scatter with lines", { win: 40, scatter: 3 }, ["tier/mega", "3.000"]],
  ];
  for (const [outcome, { win, scatter }, shown] of cases) {
    shape(game, (answer) => {
      answer.payload.winAmount = win;
      if (scatter) answer.scatter.amount = scatter;
    });
    await spin(game, outcome);
    if (!shown) {
      await game.rest();
      assert.equal(await game.visible("WinPopup"), false);
      continue;
    }
    await game.untilVisible("WinPopup", { within: 10 });
    assert.equal(await tierShown(game), shown[0], `${outcome} of ${win}`);
    await game.step(1.05);
    assert.equal(await amountShown(game), shown[1]);
    near(await timeToHide(game, "WinPopup"), 0.95, 0.1);
    // In manual play the round ends as the popup closes.
    await game.until(() => game.tappable("Spin"), { within: 0.2 });
  }
  await game.checkBalance();
});

test("a scatter pay with no won line opens its popup as the win is written, with no lines to wait for", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.payload.wins = [];
    answer.payload.winAmount = answer.scatter.amount = 6;
  });
  await spin(game, "scatter");
  await game.until(async () => (await game.text("Win/Value")) === "6.000", { within: 10 });
  near(await game.timeUntil(() => game.visible("WinPopup")), 0, 0.05);
  assert.equal(await tierShown(game), "tier/mega");
  await game.rest({ within: 10 });
  await game.checkBalance();
});

test("a skipped popup ends the round 2 s later; in auto spin every popup holds 2 s more and no round waits", async (t) => {
  const game = await start(t);
  await spin(game, "big win");
  await game.untilVisible("WinPopup", { within: 10 });
  await game.tap("WinPopup/Skip");
  near(await game.timeUntil(() => game.tappable("Spin")), 2, 0.15);
  assert.equal(game.log.filter(({ text }) => text === "PressedDisable").length, 1);

  game.server.force("big win");
  await game.tap("AutoSpin");
  await game.untilVisible("WinPopup", { within: 10 });
  game.server.force("loss");
  // 2 s of the popup, 2 s more, and the next round's reels start in 0.5 s before it asks.
  near(await game.timeUntil(() => spins(game).length === 3), 4.5, 0.15);
  game.server.force("loss");
  // A round without a win follows the last at once.
  await game.until(() => spins(game).length === 4, { within: 10 });
  await game.tap("AutoSpinStop");
  await game.rest();
  // Auto spin tells that it goes on after its popup, and the skip in manual play told nothing.
  assert.equal(game.log.filter(({ text }) => text === "callAutoSpinAgain").length, 1);
  await game.checkBalance();
});

test("auto spin's stop button ends it without a click, after the round under way", async (t) => {
  await checkSilentAutoStop(await start(t));
});

test("pointing at a line button draws its line and logs the pointer's way in and out", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  await game.hover("LineButton3");
  assert.equal(await game.visible("Lines/Line3"), true);
  await game.hover("Spin");
  assert.equal(await game.visible("Lines/Line3"), false);
  assert.deepEqual(
    game.log.slice(from).map(({ text }) => text),
    ["run on pointer enter", "run on pointer exit"],
  );
});

test("a spin press clicks, then sounds as the spin button", async (t) => {
  const game = await start(t);
  const clips = await clipsOf(game, () => game.tap("Spin"));
  assert.deepEqual(clips.slice(0, 2), ["click", "spin"]);
  await game.rest();
});

test("the open menu's entries stand clear of the way out in every window shape", async (t) => {
  const game = await start(t);
  const apart = (a, b) =>
    a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
  for (const [name, size] of Object.entries({ landscape: LANDSCAPE, portrait: PORTRAIT, ...ODD_WINDOWS })) {
    await game.resize(...size);
    await game.step(2);
    await game.tap("MenuOpen");
    await game.step(0.3);
    const exit = (await game.node("GameExit_Button")).box;
    for (const entry of ["Menu/Paytable", "Menu/Settings", "MenuClose"]) {
      assert.ok(apart((await game.node(entry)).box, exit), `${entry} covers the way out in the ${name} window`);
    }
    await game.tap("GameExit_Button");
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/No");
    await game.tap("MenuClose");
    await game.step(0.3);
  }
});

test("once the player leaves, the back key neither closes the quit popup nor opens it again", async (t) => {
  const game = await start(t);
  // Before that, it closes and opens the popup.
  await game.tap("GameExit_Button");
  await game.back();
  await game.step(0.36);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.back();
  await game.step(0.36);
  assert.equal(await game.visible("QuitPopup"), true);
  await game.tap("QuitPopup/Yes");
  for (let press = 0; press < 2; press++) {
    await game.back();
    // Past the back key's debounce.
    await game.step(0.36);
    assert.equal(await game.visible("QuitPopup"), true);
  }
  await game.untilLeft();
});

test("the background counts in real time: back after 59.9 s the link holds, after 60 s it is given up at once; a pause outlasts focus", async (t) => {
  const game = await start(t);
  // A machine asleep moves the real clock alone.
  const away = async (seconds, { paused = false } = {}) => {
    if (paused) await game.minimize(true);
    await game.focus(false);
    await game.frames(1);
    // Focus that comes back to a paused window does not bring the game back.
    if (paused) await game.focus(true);
    await game.suspend(seconds);
    await (paused ? game.minimize(false) : game.focus(true));
    await game.frames(1);
    return game.visible("DisconnectPopup");
  };
  assert.equal(await away(59.9), false);
  assert.equal(await away(59.9, { paused: true }), false);
  assert.equal(await away(60, { paused: true }), true);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("ExitUser with an exit press leaves for the lobby once", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.tap("GameExit_Button");
  await game.untilLeft();
});

test("a later init rebuilds the paytable's pays and nothing else, all on the plate", async (t) => {
  const game = await start(t);
  await paytableOfLaterInit(game, server, (init) => (init.uiData.paylines.symbols[0].multiplier = [0, 40, 10]));
  assert.equal(await game.text("Pays0/Text"), "\n4x - 40x\n3x - 10x");
  assert.equal(await game.balanceText(), "1000.000");
  // Every pay stands on the paytable's plate, none over its edge.
  const plate = (await game.node("PaytablePopup")).box;
  for (let id = 0; id < 9; id++) {
    const { x, width } = (await game.node(`Pays${id}`)).box;
    assert.ok(x >= plate.x && x + width <= plate.x + plate.width, `the pay of symbol ${id} runs over the plate`);
  }
});

test("a later init of fewer symbols than pay texts leaves the texts past its list as they stood", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  const before = await Promise.all([...Array(9).keys()].map((id) => game.text(`Pays${id}/Text`)));
  assert.ok(before.every((text) => /\dx - /.test(text)));
  await game.tapThrough("PaytablePopup/Close", "MenuClose");
  await game.step(0.5);
  await paytableOfLaterInit(game, server, (init) => {
    init.uiData.paylines.symbols = init.uiData.paylines.symbols.slice(0, 3);
    init.uiData.paylines.symbols[0].multiplier = [70, 0, 0];
  });
  const after = await Promise.all([...Array(9).keys()].map((id) => game.text(`Pays${id}/Text`)));
  assert.deepEqual(after, ["5x - 70x", ...before.slice(1)]);
});

test("a later init names its specials in any case; one that it leaves out keeps its description", async (t) => {
  const game = await start(t);
  const init = server.init({ player: { balance: 5 } });
  const { symbols } = init.uiData.paylines;
  const scatter = symbols.find(({ name }) => name === "SCATTER").description;
  init.uiData.paylines.symbols = symbols
    .filter(({ name }) => name !== "SCATTER")
    .map((symbol) => (symbol.name === "WILD" ? { ...symbol, name: "wild", description: "A later wild." } : symbol));
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.1);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  assert.equal(await game.text("Specials/AboutWILD/Text"), "A later wild.");
  assert.equal(await game.text("Specials/AboutSCATTER/Text"), scatter);
});

test("a hand-off in its JSON form is logged without its text; the game it links again stays entered as it was", async (t) => {
  const game = await start(t);
  await game.tap("BetPlus");
  const handOff = { cookie: await game.server.launchToken("SL_VUKO"), socketURL: game.server.url };
  await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 3 });
  await game.step(1);
  assert.ok(game.log.some(({ text }) => text === "[SocketIOManager] Received authentication data."));
  assert.ok(!game.log.some(({ text }) => text.includes(handOff.cookie)), "the token was logged");
  // The new link's init only refreshes the paytable: the game was entered once, and keeps its bet.
  assert.equal(game.entered.length, 1);
  assert.equal(await game.text("LineBet/Value"), "0.25");
  await spin(game, "loss");
  await game.rest();
  assert.equal(spins(game).at(-1), '{"type":"SPIN","payload":{"betIndex":1}}');
});

test("until the first init the game stands behind its blocker and is not entered; the init lets the spin through", async (t) => {
  const game = await launch(t, "SL_VUKO", {
    ready: false,
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { delay: 3000, times: 1 });
    },
  });
  await game.until(() => game.visible("Spin"), { within: 3 });
  await game.step(0.5);
  assert.equal(game.entered.length, 0, "entered before the init");
  assert.equal(await game.tappable("Spin"), false, "the spin reached before the init");
  await game.until(() => game.entered.length === 1, { within: 5 });
  await game.step(0.1);
  assert.equal(await game.tappable("Spin"), true);
  await game.play("loss");
  await game.checkBalance();
});

test("the interface tells its wake and the click of its first button, once each", async (t) => {
  const game = await start(t);
  const lines = game.log.map(({ text }) => text);
  const awake = lines.indexOf("Awaken The Game...");
  assert.ok(awake >= 0, "no wake line");
  assert.equal(lines[awake + 1], "Called The Game...");
  assert.equal(lines.filter((text) => text.endsWith("The Game...")).length, 2);
});

test("a socket state of true is logged as True; one of false and a pushed balance are not logged", async (t) => {
  await checkNoticesLog(await start(t), ["my state is True"]);
});

test("the way in logs its address and namespace, and each message as it came and as read, the first init once more; neither the background's limit nor the way out logs a line", async (t) => {
  const game = await start(t);
  await checkAnswerLog(game, { came: "Received some_event with data: {0}" });
  await checkLinkLog(game, {
    told: [handOffLine, ...echoedInitLines, "{init}"],
    untold: ["Background timeout", "Closing Socket"],
  });
});

test("a new size turns the quarry 1 s later, over 0.5 s; an empty one is dropped without a warning", async (t) => {
  const game = await start(t);
  await checkTurnTimes(game, { wait: 1, seconds: 0.5 });
  const warnings = () => game.log.filter(({ text }) => text.includes("Invalid format")).length;
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(1.2);
  assert.equal(warnings(), 0);
  await game.member("OrientationChange", "SwitchDisplay", "1080x1920");
  await game.step(1.2);
  assert.equal(warnings(), 1);
});

test("the pick and the rock stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_VUKO"), { selector: "Scenery" });
});

test("the round spin button keeps a gap from every line button in every window on its side", async (t) => {
  const game = await launch(t, "SL_VUKO");
  const near = [];
  for (const [width, height] of [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS.square]) {
    await game.resize(width, height);
    await game.step(3);
    const spin = (await game.node("Spin")).box;
    const centre = { x: spin.x + spin.width / 2, y: spin.y + spin.height / 2 };
    for (let line = 1; line <= 20; line++) {
      const { box } = await game.node(`LineButton${line}`);
      const dx = Math.max(box.x - centre.x, 0, centre.x - box.x - box.width);
      const dy = Math.max(box.y - centre.y, 0, centre.y - box.y - box.height);
      const gap = Math.hypot(dx, dy) - spin.width / 2;
      if (gap < 6) near.push(`line button ${line} ${gap.toFixed(1)} px from the spin in ${width}x${height}`);
    }
  }
  assert.deepEqual(near, []);
});

test("the paytable's pays and its wild and scatter boxes fill the plate evenly in every window", async (t) => {
  const game = await start(t);
  for (const window of [LANDSCAPE, [1024, 768]]) {
    await game.resize(...window);
    await game.step(1.5);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    const box = async (name) => (await game.node(name)).box;
    const [plate, first, below, last] = [
      await box("PaytablePopup"),
      await box("Pays0"),
      await box("Pays5"),
      await box("Pays8"),
    ];
    const specials = await Promise.all(["WILD", "SCATTER"].map((name) => box(`Specials/About${name}`)));
    const rowGap = below.y - (first.y + first.height);
    const band = Math.min(...specials.map(({ y }) => y)) - (last.y + last.height);
    const under = plate.y + plate.height - Math.max(...specials.map(({ y, height }) => y + height));
    assert.ok(band > 0 && band <= 3 * rowGap, `${window}: a band of ${band} between pays a row gap of ${rowGap} apart`);
    assert.ok(under > 0 && under <= 2 * band, `${window}: ${under} left under the boxes, ${band} over them`);
    await game.tap("PaytablePopup/Close");
    await game.untilHidden("PaytablePopup");
    await game.tapThrough("MenuClose");
    await game.step(0.5);
  }
});

test("under auto spin the bet stays as it is, between rounds too, until auto spin is stopped", async (t) => {
  const game = await start(t);
  game.server.force("loss");
  await game.tap("AutoSpin");
  const bet = await game.text("LineBet/Value");
  const seen = new Set();
  for (let tick = 0; tick < 60; tick++) {
    for (const button of ["BetPlus", "BetMinus", "MaxBet"]) if (await game.tappable(button)) seen.add(button);
    game.server.force("loss");
    await game.step(0.1);
  }
  assert.ok(spins(game).length >= 2, "auto spin ran one round");
  assert.deepEqual([...seen], []);
  assert.equal(await game.text("LineBet/Value"), bet);
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.tap("BetPlus");
  assert.notEqual(await game.text("LineBet/Value"), bet);
});

test("the line bet wraps round both ways and max takes the last; the stake counts down over 0.8 s in three decimals", async (t) => {
  const game = await start(t);
  const bets = async () => [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
  const seen = [];
  for (let press = 0; press < 5; press++) (await game.tap("BetPlus"), seen.push(await bets()));
  assert.deepEqual(seen, [
    ["0.25", "5"],
    ["0.5", "10"],
    ["1", "20"],
    ["2.5", "50"],
    ["0.1", "2"],
  ]);
  await game.tap("BetMinus");
  assert.deepEqual(await bets(), ["2.5", "50"]);
  await game.tap("BetPlus");
  await game.tap("MaxBet");
  assert.deepEqual(await bets(), ["2.5", "50"]);
  await game.tap("BetPlus");
  await spin(game, "loss");
  await game.until(() => spins(game).length === 1, { within: 2 });
  const asked = game.time;
  await game.step(0.4);
  const midway = await game.text("Balance/Value");
  assert.match(midway, /^99[89]\.\d{3}$/);
  assert.notEqual(midway, "998.000");
  await game.step(asked + 0.82 - game.time);
  assert.equal(await game.text("Balance/Value"), "998.000");
  await game.rest();
  await game.checkBalance();
});

test("a cell whose id is no number, or names none of the eleven symbols, keeps its picture; the round plays on", async (t) => {
  const game = await start(t);
  let first;
  shape(game, (answer) => (first = answer.matrix.map((row) => [...row])));
  await spin(game, "loss");
  await game.rest();
  // A win of three on the first reels, and three odd cells on the last two, which the won line does not light.
  const odd = [
    [0, 4, "x"],
    [1, 4, "11"],
    [2, 3, "-3"],
  ];
  let win, amount;
  shape(game, (answer) => {
    [win] = answer.payload.wins;
    amount = answer.payload.winAmount;
    for (const [row, reel, text] of odd) answer.matrix[row][reel] = text;
  });
  await spin(game, "one line");
  await game.rest({ within: 10 });
  await game.screenshot(t.shot("kept-cells.png"));
  for (const [row, reel] of odd)
    assert.equal((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite, `symbol/${first[row][reel]}`);
  const line = server.init({ player: {} }).gameData.lines[win.line];
  assert.deepEqual((await litCells(game)).sort(), win.positions.map((reel) => `${line[reel]},${reel}`).sort());
  assert.equal(await game.visible(`Lines/Line${win.line + 1}`), true);
  assert.equal(await game.text("Win/Value"), amount.toFixed(3));
  await game.checkBalance();
});

test("the low-balance popup puts the paytable away, and the disconnection popup the low-balance one", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Paytable");
  await game.untilVisible("PaytablePopup");
  game.server.push("balance:sync", JSON.stringify({ balance: 0.2 }));
  await game.step(0.3);
  assert.deepEqual([await game.visible("LowBalancePopup"), await game.visible("PaytablePopup")], [true, false]);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 15 });
  assert.equal(await game.visible("LowBalancePopup"), false);
});

test("the rock stands whole and under nothing in every window from 16:9 to 20:9", async (t) => {
  const game = await start(t);
  const windows = [[1280, 720], [1440, 720], LANDSCAPE, [1920, 1080], [2400, 1080]];
  await checkLandscapeSpotClear(game, { x: 1835, y: 1012, size: 150 }, windows, { selector: "Scenery", piece: "rock" });
});

describe("the start screen, a pushed balance and the big win's count", () => {
  test("the start screen is the fixed one, cell by cell", async (t) => {
    const game = await start(t);
    const rows = [
      [0, 10, 9, 9, 0],
      [1, 9, 9, 9, 10],
      [2, 10, 0, 10, 1],
    ];
    for (const [r, row] of rows.entries())
      for (const [c, id] of row.entries())
        assert.equal((await game.node(`Window/Reel${c}/Cell${r}/Symbol`)).sprite, `symbol/${id}`, `row ${r} reel ${c}`);
  });

  test("a pushed balance shows in three decimals with no grouping; too low a one sends no spin", async (t) => {
    const game = await start(t);
    game.server.push("balance:sync", JSON.stringify({ balance: 12345.6786 }));
    await game.step(0.3);
    assert.equal(await game.balanceText(), "12345.679");
    // From the spin button the round holds the buttons 1 s; stopping auto spin gives them back at once.
    await checkTooLowToSpin(game, { balance: 1.5, locks: { Spin: 1, AutoSpin: 0 } });
  });

  test("the big win counts up in 1 s, in three decimals on the way", async (t) => {
    const game = await start(t);
    shape(game, (answer) => (answer.payload.winAmount = 30));
    await spin(game, "one line");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.step(0.5);
    const mid = Number(await amountShown(game));
    assert.match(await amountShown(game), /^\d+\.\d{3}$/);
    assert.ok(mid > 0 && mid < 30, `midway ${mid}`);
    await game.step(0.6);
    assert.equal(await amountShown(game), "30.000");
  });
});

describe("the middle of the rules: the pays, the holds, the scatter's cells and what comes after the exit", () => {
  test("a symbol of three 0 pays gets an empty pay text, and one of a single pay a single line", async (t) => {
    const edit = (init) => {
      init.uiData.paylines.symbols[0].multiplier = [0, 0, 0];
      init.uiData.paylines.symbols[1].multiplier = [250, 0, 0];
    };
    const game = await launch(t, "SL_VUKO", { before: (server) => server.fault("game:init", { edit }) });
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.deepEqual([await game.text("Pays0/Text"), await game.text("Pays1/Text")], ["", "5x - 250x"]);
  });

  test("an init that comes as a result is read as an init: the pays change and nothing enters again", async (t) => {
    const game = await start(t);
    const init = server.init({ player: { balance: 1000 } });
    init.uiData.paylines.symbols[0].multiplier = [900, 0, 0];
    game.server.push("result", JSON.stringify(init));
    await game.step(0.2);
    assert.equal(game.entered.length, 1);
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await game.text("Pays0/Text"), "5x - 900x");
  });

  test("in turbo the won lines hold 1 s before the popup", async (t) => {
    const game = await start(t);
    await game.tap("Turbo");
    shape(game, (answer) => (answer.payload.winAmount = 10));
    await spin(game, "one line");
    await game.until(async () => (await game.text("Win/Value")) === "10.000", { within: 10 });
    near(await game.timeUntil(() => game.visible("WinPopup")), 1, 0.1);
    await game.rest({ within: 10 });
    await game.checkBalance();
  });

  test("after a skip the next big win opens its popup as ever, and closes it with a click 2 s on", async (t) => {
    const game = await start(t);
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    await game.tap("WinPopup/Skip");
    await game.untilTappable("Spin", { within: 3 });
    await spin(game, "big win");
    await game.untilVisible("WinPopup", { within: 10 });
    const shown = game.time;
    const clips = await clipsOf(game, () => game.untilHidden("WinPopup", { within: 3 }));
    near(game.time - shown, 2, 0.1);
    assert.deepEqual(
      clips.filter((clip) => clip === "click"),
      ["click"],
    );
    await game.rest();
    await game.checkBalance();
  });

  test("a won line the game has no line for draws nothing and lights nothing", async (t) => {
    const game = await start(t);
    shape(game, (answer) => {
      answer.payload.wins = [{ line: 25, positions: [0, 1, 2] }];
      answer.payload.winAmount = 0.5;
    });
    await spin(game, "loss");
    await game.rest();
    assert.deepEqual(await litCells(game), []);
    assert.equal(await game.text("Win/Value"), "0.500");
    await game.checkBalance();
  });

  test("the gems light only when the scatter pays", async (t) => {
    const game = await start(t);
    const gemsOf = (matrix) =>
      matrix.flatMap((row, r) => row.flatMap((id, c) => (id === "10" ? [`${r},${c}`] : []))).sort();
    for (const [amount, lights] of [
      [3, true],
      [0, false],
    ]) {
      let gems;
      shape(game, (answer) => {
        answer.scatter.amount = amount;
        gems = gemsOf(answer.matrix);
      });
      await spin(game, "scatter");
      await game.rest({ within: 10 });
      assert.ok(gems.length >= 3, gems.join());
      assert.deepEqual((await litCells(game)).sort(), lights ? gems : [], String(amount));
    }
    await game.checkBalance();
  });

  test("a gem that a cell keeps from the last grid, where the answer names no symbol, is not lit by the scatter's pay", async (t) => {
    const game = await start(t);
    let kept;
    shape(
      game,
      (answer) => ([kept] = answer.matrix.flatMap((row, r) => row.flatMap((id, c) => (id === "10" ? [[r, c]] : [])))),
    );
    await spin(game, "scatter");
    await game.rest({ within: 10 });
    const [row, reel] = kept;
    let gems;
    shape(game, (answer) => {
      answer.matrix[row][reel] = "11";
      gems = answer.matrix.flatMap((cells, r) => cells.flatMap((id, c) => (id === "10" ? [`${r},${c}`] : [])));
    });
    await spin(game, "scatter");
    await game.rest({ within: 10 });
    assert.equal((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite, "symbol/10");
    assert.deepEqual((await litCells(game)).sort(), gems.sort());
    await game.checkBalance();
  });

  test("once the player has said yes to leaving, a pushed balance and a lost link change nothing on screen", async (t) => {
    const game = await start(t);
    await game.tap("GameExit_Button");
    await game.tap("QuitPopup/Yes");
    game.server.push("balance:sync", JSON.stringify({ balance: 5 }));
    await game.step(0.1);
    assert.equal(await game.text("Balance/Value"), "1000.000");
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("the music switched off stays off through a trip to the background; the sounds come back", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Music", "SettingsPopup/Close");
    await game.focus(false);
    await game.step(0.2);
    await game.focus(true);
    await game.step(0.2);
    const now = await heardNow(game);
    assert.equal(now.music, 0);
    await spin(game, "loss");
    await game.step(0.3);
    assert.ok((await heardNow(game))["spin-loop"] > 0);
    await game.rest();
  });

  test("the reconnection popup puts away an open settings popup, as the disconnection popup does", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.untilVisible("SettingsPopup");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    assert.equal(await game.visible("SettingsPopup"), false);
  });

  test("a stop pressed 0.6 s after the answer lands the reels at the end of that quarter second, all together", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.until(() => spins(game).length === 1);
    await game.step(0.6);
    await game.tap("Stop");
    const first = await timeToStop(game, 0);
    const last = await timeToStop(game, 4);
    // 0.75 s after the answer the third wait ends; the reels then land without the 0.2 s between them.
    near(first, 0.15, 0.07);
    near(last, 0, 0.07);
    await game.rest();
    await game.checkBalance();
  });
});

describe("what a round logs, and the menu's slide", () => {
  test("a round logs its lines, the scatter before and after its test, the popup it opens and a skip of it", async (t) => {
    const game = await start(t);
    const logged = async (what) => {
      const from = game.log.length;
      await what();
      return game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => /CheckPayoutLineBackend|Scatter amount|PopulateWin|PressedDisable/.test(text));
    };
    assert.deepEqual(
      await logged(async () => {
        await spin(game, "one line");
        await game.rest();
      }),
      ["CheckPayoutLineBackend called with LineId count: 1 and jackpot: 0", "Scatter amount before if: 0"],
    );
    const lines = await logged(async () => {
      await spin(game, "scatter");
      await game.untilVisible("WinPopup", { within: 10 });
      await game.tap("WinPopup/Skip");
      await game.rest();
    });
    const scatter = Number(lines[0]?.split(": ")[1]);
    assert.ok(scatter > 0, lines.join(" | "));
    assert.deepEqual(lines, [
      `Scatter amount before if: ${scatter}`,
      `Scatter amount: ${scatter}`,
      ` PopulateWin called with value: 3, amount: ${scatter}`,
      "PressedDisable",
    ]);
    await game.checkBalance();
  });

  test("the menu's entries slide out 120 and 240 in 0.1 s, and its button comes back 0.1 s after they slide in", async (t) => {
    const game = await start(t);
    const height = async (entry) => (await game.node(`Menu/${entry}`)).position.y;
    await game.tap("MenuOpen");
    await game.step(0.1);
    assert.deepEqual([await height("Paytable"), await height("Settings")], [120, 240]);
    await game.tap("MenuClose");
    await game.step(0.05);
    assert.equal(await game.visible("MenuOpen"), false);
    near(await game.timeUntil(() => game.visible("MenuOpen"), { within: 1 }), 0.05, 0.04);
  });

  test("the menu closed while its entries still slide out sends them back to their places, from which the next opening slides them out 120 and 240 again", async (t) => {
    const game = await start(t);
    const heights = async () => [
      (await game.node("Menu/Paytable")).position.y,
      (await game.node("Menu/Settings")).position.y,
    ];
    await game.tap("MenuOpen");
    await game.step(0.05);
    const [paytable, settings] = await heights();
    assert.ok(paytable > 0 && paytable < 120 && Math.abs(settings - 2 * paytable) < 0.01, `${paytable} ${settings}`);
    await game.tap("MenuClose");
    await game.step(0.3);
    assert.deepEqual(await heights(), [0, 0]);
    await game.untilVisible("MenuOpen");
    await game.tap("MenuOpen");
    await game.step(0.1);
    assert.deepEqual(await heights(), [120, 240]);
  });
});

describe("the start screen, the reels' start and the turbo", () => {
  test("the start screen's cells animate until the first spin stops them", async (t) => {
    const game = await start(t);
    const frames = async () => {
      const all = [];
      for (let reel = 0; reel < 5; reel++)
        for (let row = 0; row < 3; row++) all.push((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame);
      return all;
    };
    await game.step(0.2);
    assert.ok(
      (await frames()).every((frame) => frame >= 0),
      `frames ${await frames()}`,
    );
    await spin(game, "loss");
    await game.frames(2);
    const stopped = await frames();
    await game.step(0.2);
    assert.deepEqual(await frames(), stopped);
    await game.rest();
  });

  test("the reels start 0.1 s apart to the spin's loop, which ends with the round; the win reads 0.000 until the answer", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    game.server.fault("SPIN", { delay: 300, times: 1 });
    await game.tap("Spin");
    await game.frames(2);
    assert.deepEqual([await isTurning(game, 0), await isTurning(game, 4)], [true, false]);
    assert.equal(await game.text("Win/Value"), "0.000");
    near(await game.timeUntil(() => isTurning(game, 4)), 0.4, 0.05);
    assert.ok((await heardNow(game))["spin-loop"] > 0);
    assert.equal(await game.text("Win/Value"), "0.000");
    await game.rest();
    assert.equal((await heardNow(game))["spin-loop"] ?? 0, 0);
  });

  test("the turbo clicks both ways; off, it rests dimmed on its picture", async (t) => {
    const game = await start(t);
    assert.deepEqual(await clipsOf(game, () => game.tap("Turbo")), ["click"]);
    await game.step(0.5);
    assert.ok((await game.node("Turbo/Icon")).frame >= 0, "on, it plays");
    assert.equal((await game.node("Turbo/Icon")).color, "#ffffffff");
    assert.deepEqual(await clipsOf(game, () => game.tap("Turbo")), ["click"]);
    const icon = await game.node("Turbo/Icon");
    assert.deepEqual([icon.frame, icon.sprite, icon.color], [-1, "icon/zap", "#dbdbdbff"]);
  });

  test("with the sound off, a trip away and back keeps the clicks and the reels silent", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
    await game.focus(false);
    await game.step(0.3);
    await game.focus(true);
    await game.step(0.3);
    assert.deepEqual(await clipsOf(game, () => game.tap("BetPlus"), { audible: true }), []);
    await spin(game, "loss");
    await game.step(0.5);
    assert.equal((await heardNow(game))["spin-loop"] ?? 0, 0);
    await game.rest();
  });
});

test("the reels stop one after another, 0.2 s apart", async (t) => {
  const game = await start(t);
  await game.tap("Spin");
  const stops = [];
  for (let frame = 0; frame < 600 && stops.length < 5; frame++) {
    await game.frames(1);
    while (stops.length < 5 && !(await isTurning(game, stops.length))) stops.push(game.time);
  }
  for (let reel = 1; reel < 5; reel++) near(stops[reel] - stops[reel - 1], 0.2, 0.02);
});

test("focus back to a window still minimised keeps every sound silent; the window's return brings the music back", async (t) => {
  const game = await start(t);
  await game.step(0.2);
  assert.ok((await heardNow(game)).music > 0);
  await game.minimize(true);
  await game.focus(false);
  await game.step(0.2);
  await game.focus(true);
  await game.step(0.2);
  assert.equal((await heardNow(game)).music ?? 0, 0, "still minimised");
  await game.minimize(false);
  await game.step(0.2);
  assert.ok((await heardNow(game)).music > 0);
});

describe("a result by the init's way, a pay card that starts on four, and the backdrop under the lost link", () => {
  test("a result that comes on the init's event ends the spin waiting for it", async (t) => {
    const game = await start(t);
    let held;
    // The spin's own answer goes out under an id the game does not read; its text then comes as an init would.
    shape(game, (answer) => {
      held = JSON.stringify(answer);
      answer.id = "Held";
    });
    await spin(game, "one line");
    await game.until(() => held !== undefined, { within: 3 });
    await game.step(1);
    assert.equal(await isTurning(game, 0), true, "the reels wait for a result");
    game.server.push("game:init", held);
    await game.rest();
    assert.equal(await texts(game, "Win").then(([win]) => win), JSON.parse(held).payload.winAmount.toFixed(3));
    assert.equal(game.entered.length, 1);
    await game.checkBalance();
  });

  test("a symbol that pays nothing for five starts its pay text on the line for four", async (t) => {
    const edit = (init) => (init.uiData.paylines.symbols[2].multiplier = [0, 100, 20]);
    const game = await launch(t, "SL_VUKO", { before: (server) => server.fault("game:init", { edit }) });
    await game.tapThrough("MenuOpen", "Menu/Paytable");
    await game.untilVisible("PaytablePopup");
    assert.equal(await game.text("Pays2/Text"), "\n4x - 100x\n3x - 20x");
  });
});

describe("a reel's landing", () => {
  test("a reel lands in 0.5 s on an elastic swing, past its place and back again, and rests there", async (t) => {
    const game = await start(t);
    const y = async () => (await game.node("Window/Reel0")).position.y;
    const rest = await y();
    await spin(game, "loss");
    const trace = [];
    for (let frame = 0; frame < 200; frame++, await game.frames(1)) trace.push({ time: game.time, y: await y() });
    const moves = trace.slice(1).map((now, index) => trace[index].y - now.y);
    const pace = Math.max(...moves.slice(0, 40));
    // The strip is set a little above its place as it lands, a longer step than any of its turn.
    const placed = moves.findIndex((move) => move > 2 * pace);
    const landed = trace.findIndex(({ y }, index) => index > placed && trace.slice(index).every((at) => at.y === rest));
    near(trace[landed].time - trace[placed].time, 0.5, 1 / 30);
    const sides = trace
      .slice(placed + 1, landed)
      .map(({ y }) => Math.sign(y - rest))
      .filter(Boolean);
    const swings = sides.filter((side, index) => index > 0 && side !== sides[index - 1]).length;
    assert.ok(swings >= 3, `it swings past its place and back: ${sides}`);
    await game.rest();
  });
});

describe("line buttons over a won line", () => {
  test("pointing from one line button to another shows the second alone, and a won line stays through both", async (t) => {
    const game = await start(t);
    let win;
    shape(game, (answer) => ([win] = answer.payload.wins));
    await game.play("one line");
    const won = `Lines/Line${win.line + 1}`;
    const [first, second] = [1, 2, 3, 4].filter((line) => line !== win.line + 1);
    await game.hover(`LineButton${first}`);
    assert.deepEqual([await game.visible(`Lines/Line${first}`), await game.visible(won)], [true, true]);
    await game.hover(`LineButton${second}`);
    assert.deepEqual(
      [await game.visible(`Lines/Line${first}`), await game.visible(`Lines/Line${second}`), await game.visible(won)],
      [false, true, true],
    );
    await game.hover("Spin");
    assert.deepEqual([await game.visible(`Lines/Line${second}`), await game.visible(won)], [false, true]);
  });
});

describe("the quarry's menu clicks", () => {
  test("the menu clicks as it opens and as it closes", async (t) => {
    const game = await start(t);
    assert.deepEqual(await clipsOf(game, () => game.tap("MenuOpen"), { frames: 2 }), ["click"]);
    await game.step(0.3);
    assert.deepEqual(await clipsOf(game, () => game.tap("MenuClose"), { frames: 2 }), ["click"]);
  });
});

describe("the settings' switches", () => {
  test("the music and sound switches turn without a click, both ways, while the settings' own buttons click", async (t) => {
    const game = await start(t);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.untilVisible("SettingsPopup");
    for (const button of ["Music", "Music", "Sound", "Sound"]) {
      const clips = await clipsOf(game, () => game.tap(`SettingsPopup/${button}`), { frames: 2 });
      assert.deepEqual(clips, [], button);
    }
    const closing = await clipsOf(game, () => game.tap("SettingsPopup/Close"), { frames: 2 });
    assert.ok(closing.includes("click"), closing.join());
  });
});

test("the stop button shows in a round by hand, and neither in auto spin's rounds nor in turbo", async (t) => {
  const game = await start(t);
  const stopShown = async (frames) => {
    for (let frame = 0; frame < frames; frame += 2) {
      if (await game.visible("Stop")) return true;
      await game.frames(2);
    }
    return false;
  };
  game.server.force("loss");
  await game.tap("AutoSpin");
  assert.equal(await stopShown(120), false, "auto spin");
  await game.tap("AutoSpinStop");
  await game.rest();
  await game.tap("Turbo");
  await spin(game, "loss");
  assert.equal(await stopShown(80), false, "turbo");
  await game.rest();
  await game.tap("Turbo");
  await spin(game, "loss");
  assert.equal(await stopShown(80), true, "by hand");
  await game.rest();
});

test("a stop pressed 0.3 s after the answer lands the reels at the second quarter second, a frame apart, and goes", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.until(() => spins(game).length === 1, { every: 0 });
  const asked = game.time;
  await game.step(0.3);
  await game.tap("Stop");
  const pressed = game.time - asked;
  near(await timeToStop(game, 0), 0.5 - pressed, 0.05);
  assert.equal(await game.visible("Stop"), false);
  near(await timeToStop(game, 4), 4 / 60, 0.02);
  await game.rest();
  await game.checkBalance();
});

describe("the way out, auto spin's last popup and the balance's checks", () => {
  test("yes to leaving waits its half second on the real clock, so a machine asleep meanwhile leaves on waking", async (t) => {
    const game = await start(t);
    await game.tapThrough("GameExit_Button", "QuitPopup/Yes");
    await game.suspend(5);
    // What is left is the lobby's own hand-back; the game's half second has passed in the sleep.
    const left = await game.timeUntil(async () => !(await game.isInGame()), { every: 0 });
    assert.ok(left < 0.45, `left ${left} s after waking`);
    await game.untilLeft();
  });

  test("auto spin stopped after its big win's popup ends the round 2 s after the close, with no round more", async (t) => {
    const game = await start(t);
    game.server.force("big win");
    await game.tap("AutoSpin");
    await game.untilVisible("WinPopup", { within: 10 });
    await timeToHide(game, "WinPopup");
    await game.tap("AutoSpinStop");
    near(await game.timeUntil(() => game.tappable("Spin")), 2, 0.15);
    await game.step(3);
    assert.equal(spins(game).length, 1);
    assert.equal(game.log.filter(({ text }) => text === "callAutoSpinAgain").length, 0);
  });

  test("max bet past the balance clicks and opens nothing; a pushed balance under the bet opens the low-balance popup", async (t) => {
    const game = await start(t, 10);
    assert.deepEqual(await clipsOf(game, () => game.tap("MaxBet")), ["click"]);
    await game.step(0.3);
    assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["2.5", "50"]);
    assert.equal(await game.visible("LowBalancePopup"), false);
    game.server.push("balance:sync", JSON.stringify({ balance: 20 }));
    await game.step(0.3);
    assert.equal(await game.visible("LowBalancePopup"), true);
  });

  test("a scatter that pays alone opens its popup as the reels settle, without the lines' hold", async (t) => {
    const game = await start(t);
    await spin(game, "scatter");
    await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10 });
    near(await game.timeUntil(() => game.visible("WinPopup")), 0, 0.1);
    await game.rest();
  });
});

test("a server table of 25 lines leaves the total bet at 20 line bets", async (t) => {
  let sent = 0;
  const game = await launch(t, "SL_VUKO", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", {
        edit: (init) => (sent = init.gameData.lines.push(...init.gameData.lines.slice(0, 5))),
      });
    },
  });
  assert.equal(sent, 25);
  assert.deepEqual(await texts(game, "LineBet", "TotalBet"), ["0.1", "2"]);
});

test("details: a later init's line table gives a win's cells, while its line shows as the first init gave it", async (t) => {
  await laterInitLightsItsCells(await start(t));
});
