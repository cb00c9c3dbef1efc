import {
  checkButtonsInPlaceOfMenu,
  checkFocusLog,
  checkLongAbsence,
  checkNoticesLog,
  checkPopupButtons,
  checkSilentServer,
  checkSwitchTravel,
  clipsOf,
  fromButton,
  near,
  nearEdges,
  pushInitAgain,
  sentOf,
  spin,
  timeToHide,
  timeToShow,
} from "../../../kit/line_slot/player.mjs";
import {
  assert,
  EDGE_WINDOWS,
  FRAME,
  LANDSCAPE,
  launch,
  ODD_WINDOWS,
  PORTRAIT,
  test,
} from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { focusWhilePausedIsNoReturn, laterInitLightsItsCells } from "../../../kit/line_slot/scenarios.mjs";
import { describe } from "node:test";
import { checkLauncherTurnsBothWays } from "../../../kit/orientation/scenarios.mjs";

const start = (t, options = {}) =>
  launch(t, "SL_QULA", { before: (server) => (server.balance = options.balance ?? 1000), ...options });
const spins = (game) => sentOf(game, "SPIN");
const offers = (game) => sentOf(game, "GAMBLE_OFFER");
/** The next answer to a spin, changed by `edit` on top of its outcome. */
const shape = (game, edit) => game.server.fault("SPIN", { edit, times: 1 });
const texts = (grid) => grid.map((row) => row.map(String));
/** The next answer starts a flare of these boards, none of which wins; the first is the trigger's own. */
const shapeFlare = (game, boards) =>
  shape(game, (answer) => {
    answer.matrix = texts(boards[0]);
    answer.payload = { winAmount: 0, wins: [] };
    answer.features = {
      freeSpin: { isFreeSpin: true },
      novaFlareFreeSpins: boards.map((grid) => ({ matrix: texts(grid), payload: { winAmount: 0, wins: [] } })),
    };
  });
/** A board whose top row is purple, blue, orange, green, yellow, and no line of which pays by itself. */
const quiet = [
  [0, 1, 2, 3, 4],
  [1, 2, 3, 4, 0],
  [2, 3, 4, 0, 1],
];
const withRow = (grid, row, ids) => grid.map((each, index) => (index === row ? ids : [...each]));
/** The next spin lands `grid` and wins `amount` on each of `lines`, over its first three cells. */
const threeCellWins = (game, grid, amount, lines = [0]) =>
  shape(game, (answer) => {
    answer.matrix = texts(grid);
    answer.payload = {
      winAmount: amount * lines.length,
      wins: lines.map((line) => ({ line, positions: [0, 1, 2], amount, direction: "LTR" })),
    };
  });
const symbolOf = async (game, row, reel) => (await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).sprite;
const isTurning = async (game, reel) => (await game.node(`Window/Reel${reel}`)).position.y > 300;
const isDimmed = (game, row, reel) => game.visible(`Dim/Cell${reel}_${row}`);
/** A combo picture on show: grown and not faded out. The spin may end while the last one still shows. */
const comboShown = async (game) => {
  const combo = await game.node("Combo");
  return combo.scale.x > 0.01 && parseInt(combo.color.slice(7) || "ff", 16) > 2;
};
const rgb = (hex) => [1, 3, 5].map((at) => parseInt(hex.replace("#", "").slice(at - 1, at + 1), 16));

test("a spin sends the four keys; the line and total bet buttons step alike, wrap, and fill the gauge", async (t) => {
  const game = await start(t);
  const shown = async () => [await game.text("LineBet/Value"), await game.text("TotalBet/Value")];
  const gauge = async () => (await game.node("BetGauge/Fill")).fill;
  assert.deepEqual(await shown(), ["0.1", "1"]);
  near(await gauge(), 0.2, 0.001);
  await game.tapThrough("LinePlus", "BetPlus");
  assert.deepEqual(await shown(), ["0.5", "5"]);
  near(await gauge(), 0.6, 0.001);
  await game.tapThrough("LinePlus", "LinePlus");
  near(await gauge(), 1, 0.001);
  await game.tap("BetPlus");
  assert.deepEqual(await shown(), ["0.1", "1"], "the last bet wraps to the first");
  await game.tap("LineMinus");
  assert.deepEqual(await shown(), ["2", "20"], "the first wraps to the last");
  await game.tapThrough("BetMinus", "BetMinus");

  await spin(game, "loss");
  await game.step(0.4);
  assert.equal(await game.text("Balance/Value"), "1000.000", "the stake leaves after the reels have run 0.5 s");
  await game.step(0.5);
  const counting = Number(await game.text("Balance/Value"));
  assert.ok(counting < 1000 && counting > 995, `${counting} counts down`);
  await game.rest();
  assert.deepEqual(spins(game), ['{"type":"SPIN","payload":{"betIndex":2,"Event":"","index":[],"option":0}}']);
  assert.equal(await game.text("Balance/Value"), "995.000");
  await game.checkBalance();

  const logged = () => game.log.map(({ text }) => text);
  await game.hover("LineButton4");
  await game.hover("Spin");
  assert.deepEqual(
    logged().filter((text) => text.startsWith("Hover ")),
    ["Hover entered line button 4", "Hover exited line button 4"],
  );
  // A hand-off in its JSON form is logged as it comes, and the link is set up anew in the namespace that it names.
  const handOff = await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === 2, { within: 3 });
  const setUp = logged().lastIndexOf("Setup socket manager");
  assert.ok(logged().includes("[SocketIO] Auth received") && setUp >= 0);
  assert.equal(logged()[setUp + 1], "Namespace used :playground");
  assert.ok(!logged().some((text) => text.includes(handOff.cookie)), "the token was logged");
  await game.rest();
});

test("no sliding menu: the paytable and the settings open from buttons of their own, each with one click", async (t) => {
  const game = await start(t);
  await checkPopupButtons(game, [
    ["Paytable_Button", "PaytablePopup"],
    ["Settings_Button", "SettingsPopup"],
  ]);
  await checkButtonsInPlaceOfMenu(game, ["Paytable_Button", "Settings_Button", "GameExit_Button"]);
});

test("the line bet's buttons keep as far from the window's sides as the corner buttons do, in every window", async (t) => {
  const game = await start(t);
  const controls = ["LineMinus", "LinePlus", "LineBet", "BetMinus", "BetPlus", "TotalBet", "MaxBet", "Paytable_Button"];
  const near = [];
  for (const [name, [width, height]] of Object.entries({ LANDSCAPE, PORTRAIT, ...ODD_WINDOWS })) {
    await game.resize(width, height);
    await game.step(1);
    for (const control of controls) {
      if (!(await game.visible(control))) continue;
      const { x, width: w } = (await game.node(control)).box;
      // The corner and exit buttons stand 21 px in from the sides of a window as narrow as the game.
      const room = Math.min(x, width - x - w);
      if (room < 20) near.push(`${control} ${Math.round(room)} px from a side in ${name}`);
    }
  }
  assert.deepEqual(near, []);
});

test("a minute away on the real clock closes the link with the game's own warning", async (t) => {
  const game = await start(t);
  await checkLongAbsence(game, "[SocketIO] Background timeout - closing connection");
  assert.ok(!game.log.some(({ text }) => text === "Closing Socket"), "the way out writes no closing line");
});

test("unhurried, a reel lands as its loop comes round: the first at the end of the pass it is on, each next a loop later", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  const pressed = game.time;
  // All start together with a lead of 0.4 s, then loop every 0.4 s; the answer is in, and the hold over, 0.5 s and eight
  // frames after the press, in the loop's first pass.
  const landed = [];
  for (let reel = 0; reel < 5; reel++) {
    await game.until(async () => !(await isTurning(game, reel)), { within: 5, every: 1 / 60 });
    landed.push(game.time - pressed);
  }
  near(landed[0], 0.8, 0.04);
  for (let reel = 1; reel < 5; reel++) near(landed[reel] - landed[reel - 1], 0.4, 0.04);
  await game.rest();
});

test("the speed switch shows one button; fast spins land every reel at once, normal ones a loop apart", async (t) => {
  const game = await start(t);
  assert.equal(await game.visible("SpeedNormal"), true);
  assert.equal(await game.visible("SpeedFast"), false);
  await spin(game, "loss");
  assert.equal(await game.visible("Stop"), true);
  await game.until(() => spins(game).length === 1);
  await game.until(async () => !(await isTurning(game, 0)), { within: 3 });
  assert.equal(await isTurning(game, 4), true, "the others still turn");
  await game.rest();

  await game.tap("SpeedNormal");
  assert.equal(await game.visible("SpeedFast"), true);
  assert.equal(await game.visible("SpeedNormal"), false);
  await spin(game, "loss");
  assert.equal(await game.visible("Stop"), false);
  await game.until(async () => !(await isTurning(game, 0)), { within: 3 });
  // A frame apart.
  await game.frames(5);
  for (let reel = 1; reel < 5; reel++) assert.equal(await isTurning(game, reel), false, `reel ${reel} with it`);
  await game.rest();
});

test("each curve draws over 0.8 s in its first symbol's colour, and a line win of 1 on three cells flies 0.333 three times", async (t) => {
  const game = await start(t);
  threeCellWins(game, withRow(quiet, 1, [0, 0, 0, 3, 4]), 1);
  await spin(game, "loss");
  await game.untilVisible("Lines/Line1", { within: 5 });
  const drawn = [];
  const amounts = [];
  for (let frame = 0; frame < 120 && (await game.visible("Lines/Line1")); frame++) {
    const line = await game.node("Lines/Line1");
    drawn.push({
      time: game.time,
      points: line.points.length,
      color: rgb(line.color),
      third: !(await isDimmed(game, 1, 2)),
    });
    amounts.push(await game.texts("Amounts/Win Amount"));
    await game.frames(1);
  }
  assert.deepEqual(drawn[0].color, [190, 75, 255], "purple");
  // The head lights each cell as it passes it, the last at the end.
  assert.equal(drawn[0].third, false);
  const whole = drawn.findIndex(({ third }) => third);
  near(drawn[whole].time - drawn[0].time, 0.8, 0.04);
  assert.equal(drawn[whole].points, 17, "eight curve points between cells");
  assert.ok(drawn[1].points < drawn[whole].points, "the head moves along the curve");
  near(drawn.at(-1).time - drawn[whole].time, 0.3, 0.05);
  assert.equal(Math.max(...amounts.map((shown) => shown.length)), 3);
  assert.ok(amounts.flat().every((text) => text === "0.333"));
  assert.deepEqual(amounts[0], ["0.333"], "one cell apart");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "1.000");
  for (const [row, reel, dimmed] of [
    [1, 0, false],
    [1, 2, false],
    [1, 3, true],
    [0, 0, true],
  ])
    assert.equal(await isDimmed(game, row, reel), dimmed, `${row},${reel}`);
});

test("a cell whose text is no whole number is logged and keeps its symbol; the board's lines and win play on", async (t) => {
  const game = await start(t);
  shape(game, (answer) => (answer.matrix = texts(quiet)));
  await spin(game, "loss");
  await game.rest();
  const grid = withRow(quiet, 1, [0, 0, 0, 3, 4]).map((row) => row.map(String));
  grid[0][4] = "x";
  grid[2][3] = "";
  threeCellWins(game, grid, 1);
  await spin(game, "loss");
  await game.untilVisible("Lines/Line1", { within: 5 });
  await game.rest();
  assert.equal(await symbolOf(game, 0, 4), `symbol/${quiet[0][4]}`);
  assert.equal(await symbolOf(game, 2, 3), `symbol/${quiet[2][3]}`);
  assert.equal(await symbolOf(game, 1, 0), "symbol/0");
  const logged = game.log.filter(({ text }) => text.startsWith("Failed to parse result number"));
  assert.deepEqual(
    logged.map(({ text }) => text),
    ["Failed to parse result number at position [0, 4]: x", "Failed to parse result number at position [2, 3]: "],
  );
  assert.equal(await game.text("Win/Value"), "1.000");
  await game.checkBalance();
});

test("a line's flying amounts are cut to the thousandth, which holds past ten million", async (t) => {
  const game = await start(t);
  // Three cells share each win; the wins past ten million were a thousandth short when cut through their binary form.
  const cases = [
    [0.3, "0.100"],
    [2, "0.666"],
    [204321916.734, "68107305.578"],
    [102588544.464, "34196181.488"],
  ];
  for (const [amount, shown] of cases) {
    threeCellWins(game, withRow(quiet, 1, [0, 0, 0, 3, 4]), amount);
    await spin(game, "loss");
    await game.untilVisible("Amounts/Win Amount", { within: 5 });
    assert.deepEqual([...new Set(await game.texts("Amounts/Win Amount"))], [shown], `a win of ${amount}`);
    await game.rest();
  }
});

test("a later init whose lines the reels cannot show is refused, and the wins go on showing on the lines as they were", async (t) => {
  const game = await start(t);
  const damages = {
    "a line cut short": (lines) => (lines[0] = [1, 1]),
    "a row below the reels": (lines) => (lines[0][2] = 99),
    "a row above them": (lines) => (lines[0][1] = -1),
  };
  for (const [damage, edit] of Object.entries(damages)) {
    await pushInitAgain(game, (init) => {
      init.gameData.lines = structuredClone(init.gameData.lines);
      edit(init.gameData.lines);
    });
    threeCellWins(game, withRow(quiet, 1, [0, 0, 0, 3, 4]), 1);
    await spin(game, "loss");
    await game.rest();
    assert.equal(await game.text("Win/Value"), "1.000", damage);
    for (const [row, reel, dimmed] of [
      [1, 0, false],
      [1, 1, false],
      [1, 2, false],
      [1, 3, true],
    ])
      assert.equal(await isDimmed(game, row, reel), dimmed, `${damage}: ${row},${reel}`);
  }
});

test("a right-to-left win draws from its right-most cell, and a win of one cell draws nothing but lights it", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix = texts(
      quiet.map((row, index) => [
        ...row.slice(0, 2),
        index === 2 ? 3 : row[2],
        index === 1 ? 3 : row[3],
        index === 0 ? 3 : row[4],
      ]),
    );
    answer.payload = { winAmount: 0.5, wins: [{ line: 3, positions: [2, 3, 4], amount: 0.5, direction: "RTL" }] };
  });
  await spin(game, "loss");
  await game.untilVisible("Lines/Line4", { within: 5 });
  assert.deepEqual(rgb((await game.node("Lines/Line4")).color), [65, 220, 105], "green, the symbol where it starts");
  await game.step(0.82);
  const { points } = await game.node("Lines/Line4");
  assert.equal(points.length, 17);
  const centre = async (reel, row) => (await game.node(`Window/Reel${reel}/Cell${row}`)).box;
  const [right, left] = [await centre(4, 0), await centre(2, 2)];
  assert.ok(points[0].x > points[16].x, "drawn leftwards");
  assert.ok(right.x > left.x && points[0].y > points[16].y, "from the top right cell down to the bottom middle one");
  await game.rest();

  game.server.force("one-cell win");
  await game.tap("Spin");
  await game.rest();
  assert.equal(await game.visible("Lines/Line1"), false);
  assert.equal(await isDimmed(game, 1, 2), false, "the cell lights");
  assert.equal(await isDimmed(game, 0, 0), true);
});

test("a manual win is offered once after its presentation and its answer shows whenever it comes; auto spin offers nothing", async (t) => {
  const game = await start(t, { balance: 100 });
  threeCellWins(game, withRow(quiet, 1, [0, 0, 0, 3, 4]), 2.5);
  game.server.fault("GAMBLE_OFFER", { silence: true });
  await spin(game, "loss");
  await game.until(() => offers(game).length === 1, { within: 10 });
  assert.equal(await game.tappable("Spin"), true, "the round is over");
  assert.deepEqual(offers(game), ['{"type":"GAMBLE_OFFER","payload":{"winning":2.5}}']);
  game.server.push("gamble:result", JSON.stringify({ success: true, balance: 105, winAmount: 5 }));
  await game.until(async () => (await game.text("Balance/Value")) === "105.000", { within: 1 });
  assert.equal(await game.text("Win/Value"), "5.000");
  await game.step(2);
  assert.equal(offers(game).length, 1, "once");

  // A refusal changes nothing; a balance below the stake opens the low-balance popup.
  game.server.push("gamble:result", JSON.stringify({ success: false, balance: 1, winAmount: 0 }));
  await game.step(0.5);
  assert.equal(await game.text("Balance/Value"), "105.000");
  game.server.push("gamble:result", JSON.stringify({ success: true, balance: 0.5, winAmount: 0 }));
  await game.untilVisible("LowBalancePopup", { within: 1 });
  await game.tap("LowBalancePopup/Ok");
  game.server.push("gamble:result", JSON.stringify({ success: true, balance: 105, winAmount: 5 }));
  await game.step(0.5);

  game.server.force("one line");
  game.server.force("one line");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 3, { within: 15 });
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(offers(game).length, 1, "none in auto spin");
});

test("an answer during the next spin shows the balance less that spin's stake, and its win until that spin writes its own", async (t) => {
  const game = await start(t, { balance: 100 });
  game.server.fault("GAMBLE_OFFER", { silence: true, times: 1 });
  await spin(game, "one line");
  await game.until(() => offers(game).length === 1, { within: 10 });
  await game.untilTappable("Spin", { within: 5 });
  const before = await game.shownBalance();
  assert.equal(before, game.server.balance);

  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await spin(game, "loss");
  await game.step(1.6);
  assert.equal(await game.shownBalance(), before - 1, "the stake has left the balance");
  game.server.push("gamble:result", JSON.stringify({ success: true, balance: before + 2.5, winAmount: 5 }));
  await game.step(0.2);
  assert.equal(await game.text("Balance/Value"), (before + 1.5).toFixed(3));
  assert.equal(await game.text("Win/Value"), "5.000", "the offer's result is the win on show");
  await game.rest();
  await game.checkBalance();
  assert.equal(await game.text("Win/Value"), "0.000", "the spin's own, once it has landed");
});

test("the stand-in's double-up answers the offer of the last win, and doubles it or takes it", async (t) => {
  const game = await start(t);
  await spin(game, "gamble won");
  await game.until(() => offers(game).length === 1, { within: 10 });
  await game.step(0.5);
  const win = Number(JSON.parse(offers(game)[0]).payload.winning);
  assert.equal(await game.text("Win/Value"), (win * 2).toFixed(3));
  await game.checkBalance();
});

test("tiers: 5 times the bet plays megaWin, 10 times bigwin and loops the win image with its amount for 4 s over the cycling overlay", async (t) => {
  const game = await start(t);
  const bigWin = async (times) => {
    shape(game, (answer) => {
      answer.matrix = texts(withRow(quiet, 1, [4, 4, 4, 4, 4]));
      answer.payload = {
        winAmount: times,
        wins: [{ line: 0, positions: [0, 1, 2, 3, 4], amount: times, direction: "LTR" }],
      };
    });
    await spin(game, "loss");
  };
  const big = await clipsOf(game, async () => {
    await bigWin(5);
    await game.until(async () => (await game.node("WinImage")).scale.x > 0.99, { within: 8 });
    assert.equal((await game.node("WinImage")).sprite, "tier/big");
    assert.equal(await game.text("WinImage/Plate/Amount"), "5.000");
    await game.tap("SkipWin");
    await game.rest();
  });
  assert.ok(big.includes("fanfare") && !big.includes("big-win"));

  const huge = await clipsOf(game, async () => {
    await bigWin(10);
    await game.until(async () => (await game.node("WinImage")).scale.x > 0.99, { within: 8 });
    assert.equal((await game.node("WinImage")).sprite, "tier/huge");
    const overlay = await game.node("ColorCycle");
    assert.ok(overlay.alpha > 0.3, "the overlay is up");
    const first = rgb(overlay.color);
    await game.step(1);
    assert.notDeepEqual(rgb((await game.node("ColorCycle")).color), first, "its colour turns");
    // Of its 4 s, it grew for 0.2 and has stood a second since.
    const left = await game.timeUntil(async () => (await game.node("WinImage")).scale.x < 0.99);
    near(left, 2.8, 0.1);
    assert.equal(await game.text("WinImage/Plate/Amount"), "10.000");
    await game.rest();
  });
  assert.ok(huge.includes("big-win"));
});

test("the flare: the trigger shows its first board, the next follow without a request or a stake, and a wild on reel 2 holds that reel", async (t) => {
  const game = await start(t);
  const boards = [
    withRow(quiet, 0, [5, 1, 5, 3, 5]),
    withRow(quiet, 0, [1, 2, 7, 4, 0]),
    withRow(quiet, 0, [3, 3, 4, 3, 3]),
  ];
  shapeFlare(game, boards);
  const top = async () => Promise.all([0, 1, 2, 3, 4].map((reel) => symbolOf(game, 0, reel)));
  const star = await clipsOf(game, async () => {
    await spin(game, "loss");
    await game.until(async () => (await top()).join() === boards[0][0].map((id) => `symbol/${id}`).join(), {
      within: 6,
    });
    await game.step(1);
    const balance = await game.text("Balance/Value");
    assert.equal(balance, "999.000", "the trigger's stake");
    await game.until(async () => (await symbolOf(game, 0, 1)) === "symbol/2", { within: 6 });
    await game.untilVisible("Rainbow2", { within: 4 });
    await game.until(async () => (await symbolOf(game, 2, 2)) === "symbol/7", { within: 4 });
    assert.equal(await isTurning(game, 2), false);
    await game.until(async () => (await symbolOf(game, 0, 0)) === "symbol/3", { within: 8 });
    for (let row = 0; row < 3; row++) assert.equal(await symbolOf(game, row, 2), "symbol/7", "the reel stays wild");
    assert.equal(await game.text("Balance/Value"), balance, "no stake");
  });
  assert.ok(star.includes("wild"), "the Star sounds");
  await game.rest();
  assert.equal(spins(game).length, 1);
  assert.equal(await game.visible("Rainbow2"), false);
  assert.equal(offers(game).length, 0, "the flare offers nothing");
  await game.checkBalance();
});

test("the middle reel's stack plays bottom to top only for three Sevens or three Bars in a winning spin", async (t) => {
  const game = await start(t);
  const stacked = (middle, win) =>
    shape(game, (answer) => {
      answer.matrix = texts(quiet.map((row, index) => [row[0], row[1], middle[index], row[3], row[4]]));
      answer.payload = win
        ? { winAmount: 0.2, wins: [{ line: 1, positions: [0, 1], amount: 0.2, direction: "LTR" }] }
        : { winAmount: 0, wins: [] };
    });
  stacked([5, 5, 5], true);
  await spin(game, "loss");
  await game.untilVisible("Stack2", { within: 5 });
  assert.equal(await game.visible("Stack1"), false);
  near(await timeToShow(game, "Stack1"), 1, 0.05);
  near(await timeToShow(game, "Stack0"), 1, 0.05);
  await game.rest();

  for (const [middle, win] of [
    [[5, 5, 6], true],
    [[6, 6, 6], false],
    [[0, 0, 0], true],
  ]) {
    stacked(middle, win);
    await spin(game, "loss");
    await game.rest();
    assert.equal(await game.visible("Stack2"), false, `${middle} ${win}`);
  }
});

test("unanswered pings warn at 6 s and give up at 10 s; ExitUser is ignored; another device has a way out", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(1);
  assert.equal(await game.tappable("Spin"), true);

  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup", { within: 2 });
  await game.tap("AnotherDevicePopup/Ok");
  await game.untilLeft();

  const lost = await start(t);
  await checkSilentServer(lost);
});

test("a link that the server ends warns, stops the pings and opens the disconnection popup, which leads out", async (t) => {
  const game = await start(t);
  const pings = () => game.server.received("ping").length;
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 1 });
  assert.ok(game.log.some(({ text }) => text === "⚠️ Disconnected from server."));
  const given = pings();
  await game.step(5);
  assert.equal(pings(), given, "the pings stop");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a minute in the background closes the link, on the real clock", async (t) => {
  const game = await start(t);
  await game.focus(false);
  await game.step(59.5);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.untilVisible("DisconnectPopup", { within: 1.5 });
  await game.focus(true);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("each focus report logs one line: the window's focus and pause as one, the host's word as it reads", async (t) => {
  const game = await start(t);
  await game.rest();
  const from = game.log.length;
  await game.focus(false);
  await game.minimize(true);
  await game.minimize(false);
  await game.focus(true);
  await game.member("UIManager", "OnFocusChanged", "yes");
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(0.1);
  assert.deepEqual(
    game.log.slice(from).map(({ text }) => text),
    [
      "OnFocusChanged: 0 (focused: False)",
      "OnFocusChanged: 0 (focused: False)",
      "OnFocusChanged: 0 (focused: False)",
      "OnFocusChanged: 1 (focused: True)",
      "OnFocusChanged: yes (focused: False)",
      "OnFocusChanged: 1 (focused: True)",
    ],
  );
});

test("focus lost again while minimised, and found while still minimised, keeps the count from the minimise: a minute closes the link", async (t) => {
  await focusWhilePausedIsNoReturn(await start(t));
});

test("each switch of the settings slides its knob 108 off and back on", async (t) => {
  await checkSwitchTravel(await start(t), 108, fromButton("Settings_Button", "SettingsPopup"));
});

test("win visuals still up a while after the game comes back to the front are reset, unless a big win still shows", async (t) => {
  const STUCK = "[UI] Stuck win visual detected on focus regain - force resetting.";
  const resets = (game) => game.log.filter(({ text }) => text === STUCK).length;
  const alphaOf = async (selector) => parseInt((await game.node(selector)).color.slice(7, 9), 16) / 255;
  /** Back in front, then the machine sleeps past the watch's first look and past its second, or runs through it. */
  const comeBack = async (game, { sleeps }) => {
    await game.focus(false);
    await game.focus(true);
    await game.suspend(2.6);
    await (sleeps ? game.suspend(1.1) : game.step(1.1));
  };
  let game;
  /** Two small line wins on six cells: the third cell lit brings a combo picture. */
  const comboWin = async () => {
    threeCellWins(game, withRow(withRow(quiet, 1, [0, 0, 0, 3, 4]), 0, [1, 1, 1, 3, 4]), 0.5, [0, 1]);
    await spin(game, "loss");
    await game.until(async () => (await alphaOf("Combo")) > 0.9, { within: 10, every: 1 / 60 });
  };
  game = await start(t);
  await checkFocusLog(game);

  // At rest nothing is up, and nothing is reset.
  await comeBack(game, { sleeps: true });
  assert.equal(resets(game), 0);

  // The combo is up at both looks: it is taken down.
  await comboWin();
  await comeBack(game, { sleeps: true });
  assert.equal(resets(game), 1);
  await game.step(0.35);
  assert.ok((await alphaOf("Combo")) < 0.01, "the combo is down");
  await game.rest();

  // Up at the first look only: the combo ends by itself before the second, and nothing is reset.
  await comboWin();
  await comeBack(game, { sleeps: false });
  assert.equal(resets(game), 1);
  await game.rest();

  // A big win that is still being presented is left alone.
  shape(game, (answer) => {
    answer.matrix = texts(withRow(quiet, 1, [4, 4, 4, 4, 4]));
    answer.payload = { winAmount: 10, wins: [{ line: 0, positions: [0, 1, 2, 3, 4], amount: 10, direction: "LTR" }] };
  });
  await spin(game, "loss");
  await game.until(async () => (await game.node("WinImage")).scale.x > 0.99, { within: 8 });
  await comeBack(game, { sleeps: true });
  assert.equal(resets(game), 1);
  assert.ok((await game.node("WinImage")).scale.x > 0.99, "the win image is still up");
  await game.rest();
});

test("a symbol short of its three pays stops the paytable's filling there with a logged error, and the game plays on", async (t) => {
  const game = await start(t, {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) => {
          init.uiData = structuredClone(init.uiData);
          init.uiData.paylines.symbols[3].multiplier = [5, 2];
        },
      }),
  });
  const errors = game.log.filter(({ level }) => level === "error").map(({ text }) => text);
  assert.deepEqual(errors, ["The paytable's symbol 3 has 2 pays, not three: its filling stops there"]);
  await game.tap("Paytable_Button");
  assert.deepEqual(await Promise.all([0, 2, 3, 4].map((id) => game.text(`Pays${id}/Text`))), [
    "40x\n10x\n4x",
    "60x\n15x\n6x",
    "",
    "",
  ]);
  await game.tap("PaytablePopup/Close");
  await game.play("loss");
  await game.checkBalance();
});

test("the paytable reads the multipliers of five, four and three, and the wild's words literally", async (t) => {
  const game = await start(t, {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) => {
          init.uiData.paylines.symbols[1].multiplier = [0, 10, 5];
          init.uiData.paylines.symbols[7].description = "The <b>star</b> stands in for every symbol.";
        },
      }),
  });
  await game.tap("Paytable_Button");
  assert.equal(await game.text("Pays0/Text"), "40x\n10x\n4x");
  assert.equal(await game.text("Pays1/Text"), "\n10x\n5x");
  assert.equal(await game.text("Pays7/Text"), "The <b>star</b> stands in for every symbol.");
});

test("at rest a Seven or a Bar shines now and then, and nothing else does", async (t) => {
  const game = await start(t);
  const board = (ids) =>
    shape(game, (answer) => {
      answer.matrix = texts([ids, ids, ids]);
      answer.payload = { winAmount: 0, wins: [] };
    });
  // A cell whose frames have run once stands on the first of them: a shine is under way past it.
  const shining = async (past = -1) => {
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++)
        if ((await game.node(`Window/Reel${reel}/Cell${row}/Symbol`)).frame > past) return true;
    return false;
  };
  board([0, 1, 2, 3, 4]);
  await spin(game, "loss");
  await game.rest();
  for (let look = 0; look < 8; look++, await game.step(0.25)) assert.equal(await shining(), false);
  board([5, 6, 5, 6, 5]);
  await spin(game, "loss");
  await game.rest();
  await game.until(shining, { within: 4 });

  // Any cell may be picked: the bottom row's and the last reel's too.
  shape(game, (answer) => {
    answer.matrix = texts([
      [0, 1, 2, 3, 5],
      [1, 2, 3, 4, 6],
      [5, 6, 5, 6, 5],
    ]);
    answer.payload = { winAmount: 0, wins: [] };
  });
  await spin(game, "loss");
  await game.rest();
  await game.until(() => shining(0), { within: 10 });
});

test("the first special spin waits the pause after the trigger as each later one waits the pause after the last", async (t) => {
  const game = await start(t);
  // The trigger, then two boards without a wild, so that no reel turns wild in between.
  shapeFlare(game, [withRow(quiet, 0, [5, 1, 5, 3, 5]), quiet, quiet]);
  await spin(game, "loss");
  // From the last reel's stop to the first reel's start: the trigger, then the first special spin.
  const gaps = [];
  for (let board = 0; board < 2; board++) {
    await game.until(() => isTurning(game, 4), { within: 6 });
    await game.until(async () => !(await isTurning(game, 4)), { within: 6 });
    gaps.push(await game.timeUntil(() => isTurning(game, 0), { within: 4 }));
  }
  near(gaps[0], gaps[1], 0.04);
  await game.rest();
});

test("auto spin pauses for a flare, whose spins send nothing, and goes on after it", async (t) => {
  const game = await start(t);
  const boards = [
    withRow(quiet, 0, [5, 1, 5, 3, 5]),
    withRow(quiet, 0, [4, 4, 0, 1, 2]),
    withRow(quiet, 0, [3, 2, 1, 0, 4]),
  ];
  shape(game, (answer) => {
    answer.matrix = texts(boards[0]);
    answer.features = {
      freeSpin: { isFreeSpin: true },
      novaFlareFreeSpins: boards.map((grid) => ({ matrix: texts(grid), payload: { winAmount: 0, wins: [] } })),
    };
  });
  game.server.force("loss");
  await game.tap("AutoSpin");
  const top = async () => (await Promise.all([0, 1, 2, 3, 4].map((reel) => symbolOf(game, 0, reel)))).join();
  await game.until(async () => (await top()) === boards[2][0].map((id) => `symbol/${id}`).join(), { within: 20 });
  assert.equal(spins(game).length, 1, "the flare's boards came with the first answer");
  assert.equal(await game.tappable("Spin"), false);
  await game.until(() => spins(game).length === 2, { within: 10 });
  assert.equal(await game.visible("AutoSpinStop"), true, "auto spin goes on");
  await game.tap("AutoSpinStop");
  await game.rest();
  assert.equal(offers(game).length, 0);
});

test("through a flare in auto spin, auto spin's own button stands unusable in place of its stop; the start is logged once", async (t) => {
  const game = await start(t);
  shapeFlare(game, [withRow(quiet, 0, [5, 1, 5, 3, 5]), quiet, quiet]);
  game.server.force("loss");
  await game.tap("AutoSpin");
  await game.until(() => spins(game).length === 1, { within: 5 });
  await game.until(async () => (await symbolOf(game, 0, 0)) === "symbol/5", { within: 6 });
  for (let look = 0; look < 4; look++, await game.step(0.7)) {
    if (spins(game).length > 1) break;
    assert.equal(await game.visible("AutoSpinStop"), false);
    assert.equal(await game.visible("AutoSpin"), true);
    assert.equal(await game.tappable("AutoSpin"), false);
  }
  await game.until(() => spins(game).length === 2, { within: 10 });
  assert.equal(await game.visible("AutoSpinStop"), true);
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("isNovaFlare")).map(({ text }) => text),
    ["isNovaFlare True"],
  );
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("auto spin stopped as its spin starts a flare does not come back after it: the buttons return once it ends", async (t) => {
  const game = await start(t);
  const boards = [withRow(quiet, 0, [5, 1, 5, 3, 5]), quiet, quiet];
  game.server.fault("SPIN", {
    delay: 1000,
    times: 1,
    edit: (answer) => {
      answer.matrix = texts(boards[0]);
      answer.payload = { winAmount: 0, wins: [] };
      answer.features = {
        freeSpin: { isFreeSpin: true },
        novaFlareFreeSpins: boards.map((grid) => ({ matrix: texts(grid), payload: { winAmount: 0, wins: [] } })),
      };
    },
  });
  await game.tap("AutoSpin");
  await game.step(0.7);
  await game.tap("AutoSpinStop");
  await game.until(() => spins(game).length === 1, { within: 5 });
  // The flare's two later boards play out, and then nothing more is asked.
  await game.until(async () => (await symbolOf(game, 0, 0)) === "symbol/0", { within: 15 });
  await game.untilTappable("Spin", { within: 10 });
  assert.equal(await game.visible("AutoSpin"), true);
  assert.equal(await game.tappable("AutoSpin"), true);
  await game.step(3);
  assert.equal(spins(game).length, 1);
  await game.checkBalance();
});

test("a win counts the balance up from what the stake left, never past the server's, also in the flare", async (t) => {
  const game = await start(t);
  for (const outcome of ["one line", "flare"]) {
    game.server.force(outcome);
    await game.tap("Spin");
    let highest = -Infinity;
    while (!(await game.player.isAtRest(game))) {
      await game.step(0.05);
      if ((await game.text("Win/Value")) !== "0.000")
        highest = Math.max(highest, Number(await game.text("Balance/Value")));
    }
    assert.ok(highest > -Infinity, `${outcome} won`);
    assert.ok(highest <= game.server.balance + 0.0005, `${outcome}: ${highest} counted past ${game.server.balance}`);
    await game.checkBalance();
  }
});

test("a bet above the balance opens the low-balance popup, from max bet and from either pair of bet buttons", async (t) => {
  const game = await start(t, { balance: 3 });
  for (const [button, total, short] of [
    ["MaxBet", "20", true],
    ["BetPlus", "1", false],
    ["LineMinus", "20", true],
  ]) {
    await game.tap(button);
    assert.equal(await game.text("TotalBet/Value"), total);
    assert.equal(await game.visible("LowBalancePopup"), short, button);
    if (short) await game.tap("LowBalancePopup/Ok");
  }
  assert.equal(spins(game).length, 0);
});

test("the paytable turns from the pays to the rules with arrows that stop at either end, and opens on the pays", async (t) => {
  const game = await start(t);
  const arrows = async () => [
    (await game.node("PaytablePopup/Previous")).interactable,
    (await game.node("PaytablePopup/Next")).interactable,
  ];
  const open = async () => {
    await game.tap("Paytable_Button");
    await game.step(0.6);
  };
  await open();
  assert.equal(await game.visible("Pays7"), true);
  assert.deepEqual(await arrows(), [false, true]);
  await game.tap("PaytablePopup/Next");
  assert.equal(await game.visible("Rules"), true);
  assert.equal(await game.visible("Pays7"), false);
  assert.deepEqual(await arrows(), [true, false], "the last page greys its arrow");
  await game.tap("PaytablePopup/Close");
  await open();
  assert.equal(await game.visible("Pays7"), true, "every opening starts on the pays");
  assert.deepEqual(await arrows(), [false, true]);
});

test("a low balance that the server sends during a spin or the flare opens no popup there", async (t) => {
  const game = await start(t);
  for (const [outcome, after] of [
    ["one line", 1],
    ["flare", 4],
  ]) {
    game.server.force(outcome);
    await game.tap("Spin");
    await game.step(after);
    game.server.syncBalance(0.5);
    await game.step(0.5);
    assert.equal(await game.text("Balance/Value"), "0.500");
    assert.equal(await game.visible("LowBalancePopup"), false, outcome);
    await game.rest();
    await game.checkBalance();
    game.server.syncBalance(1000);
    await game.step(0.5);
  }
});

test("a new hand-off sets the game up again as the first did: the first bet, no win, and it is entered once more", async (t) => {
  const game = await start(t, { balance: 100 });
  await game.tap("BetPlus");
  await spin(game, "one line");
  await game.rest();
  assert.notEqual(await game.text("Win/Value"), "0.000");
  game.server.balance = 50;
  await game.handOffAgain();
  await game.until(() => game.entered.length === 2, { within: 5 });
  assert.deepEqual(
    [await game.text("LineBet/Value"), await game.text("TotalBet/Value"), await game.text("Win/Value")],
    ["0.1", "1", "0.000"],
  );
  assert.equal(await game.text("Balance/Value"), "50.000");
  near((await game.node("BetGauge/Fill")).fill, 0.2, 0.001);
  await spin(game, "loss");
  await game.rest();
  assert.equal(JSON.parse(spins(game).at(-1)).payload.betIndex, 0);
});

test("a socket state is logged as True or False; a pushed balance is not logged", async (t) => {
  await checkNoticesLog(await start(t), ["my state is True", "my state is False"]);
});

test("an empty size is ignored as it comes, without a warning, and leaves a size on its way to be applied", async (t) => {
  const game = await start(t);
  const warnings = () => game.log.filter(({ text }) => text.includes("Invalid format")).length;
  const turned = async () => Math.abs((await game.node("OC/Stage")).rotation);
  await game.member("OrientationChange", "SwitchDisplay", "1080,2400");
  await game.member("OrientationChange", "SwitchDisplay", "");
  await game.step(0.6);
  assert.equal(warnings(), 0);
  near(await turned(), 90, 0.5);
  // A size that does not read is warned of.
  await game.member("OrientationChange", "SwitchDisplay", "1080x2400");
  await game.step(0.6);
  assert.equal(warnings(), 1);
});

test("the gem, the glowing star, the sparkles and the ringed planet stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_QULA"), { selector: "Scenery" });
});

test("a line button pointed at while the wins show keeps its line as each win line comes and goes", async (t) => {
  const game = await start(t);
  threeCellWins(game, withRow(withRow(quiet, 1, [0, 0, 0, 3, 4]), 0, [1, 1, 1, 0, 2]), 1, [0, 1]);
  await spin(game, "loss");
  await game.untilVisible("Lines/Line1", { within: 5 });
  await game.hover("LineButton5");
  await game.frames(2);
  assert.equal(await game.visible("Lines/Line5"), true);
  await game.untilVisible("Lines/Line2", { within: 5 });
  await game.frames(2);
  assert.equal(await game.visible("Lines/Line5"), true, "the next win line leaves it");
  await game.untilHidden("Lines/Line2", { within: 5 });
  assert.equal(await game.visible("Lines/Line5"), true, "the end of the lines leaves it");
  await game.hover("Spin");
  await game.frames(2);
  assert.equal(await game.visible("Lines/Line5"), false, "leaving the button takes it away");
  await game.rest();
});

test("a line button pointed at through auto spin loses its line as the next spin starts", async (t) => {
  const game = await start(t);
  for (let round = 0; round < 4; round++) game.server.force("loss");
  await game.tap("AutoSpin");
  await game.step(0.3);
  await game.hover("LineButton5");
  await game.frames(2);
  assert.equal(await game.visible("Lines/Line5"), true);
  await game.until(() => spins(game).length > 1, { within: 10, every: 0 });
  assert.equal(await game.visible("Lines/Line5"), false);
  await game.tap("AutoSpinStop");
  await game.rest();
});

test("a flying amount keeps its colour for 60 % of its path and fades out over the rest", async (t) => {
  const game = await start(t);
  threeCellWins(game, withRow(quiet, 1, [0, 0, 0, 3, 4]), 1);
  await spin(game, "loss");
  await game.untilVisible("Amounts/Win Amount", { within: 5, every: 0 });
  const seen = [];
  for (let frame = 0; frame < 120; frame++) {
    const [first] = await game.nodes("Amounts/Win Amount");
    if (seen.length && first.position.x < seen.at(-1).x) break;
    seen.push({ x: first.position.x, alpha: parseInt(first.color.slice(7), 16) / 255 });
    await game.frames(1);
  }
  const [from, to] = [seen[0].x, seen.at(-1).x];
  for (const { x, alpha } of seen) {
    const progress = (x - from) / (to - from);
    near(alpha, 1 - Math.min(Math.max((progress - 0.6) / 0.4, 0), 1), 0.08, `at ${progress.toFixed(2)}`);
  }
  assert.equal(seen.at(-1).alpha, 0);
  await game.rest();
});

test("the bet's gauge keeps the bar's margin from the window's foot in every shape of window", async (t) => {
  const game = await start(t);
  assert.deepEqual(await nearEdges(game, "BetGauge", [...EDGE_WINDOWS, [1280, 720]]), []);
});

describe("the flare's boards, read as the wilds are looked for", () => {
  test("an entry that is no whole number on reels 1 to 3 is logged again as the wilds are looked for, held reel or not", async (t) => {
    const game = await start(t);
    const boards = [quiet, withRow(quiet, 0, [1, 2, 7, 4, 0]), withRow(quiet, 0, [3, 3, 4, 3, 3])];
    shape(game, (answer) => {
      answer.matrix = texts(boards[0]);
      answer.payload = { winAmount: 0, wins: [] };
      const flare = boards.map(texts).map((matrix) => ({ matrix, payload: { winAmount: 0, wins: [] } }));
      // Beside the wild on reel 2, which turns that reel wild, and on that reel once it is held.
      flare[1].matrix[1][2] = "x";
      flare[2].matrix[1][2] = "y";
      flare[2].matrix[0][3] = "z";
      flare[2].matrix[0][4] = "w";
      answer.features = { freeSpin: { isFreeSpin: true }, novaFlareFreeSpins: flare };
    });
    await spin(game, "loss");
    await game.until(async () => (await symbolOf(game, 0, 0)) === "symbol/3", { within: 20 });
    await game.rest();
    const logged = game.log.filter(({ text }) => text.startsWith("Failed to parse result number"));
    assert.deepEqual(
      logged.map(({ text }) => text.replace("Failed to parse result number at position ", "")),
      ["[1, 2]: x", "[0, 3]: z", "[0, 4]: w", "[1, 2]: y", "[0, 3]: z"],
    );
    for (let row = 0; row < 3; row++) assert.equal(await symbolOf(game, row, 2), "symbol/7", "the reel stays wild");
    assert.equal(spins(game).length, 1);
    await game.checkBalance();
  });
});

describe("what a win brings after its lines, and the switches around a spin", () => {
  test("a small win on two lines brings the first combo after the third lit cell, one line none", async (t) => {
    const game = await start(t);
    const combos = async () => {
      const seen = [];
      for (let frame = 0, after = 0; frame < 600 && after < 0.3; frame++) {
        if (await game.tappable("Spin")) after += FRAME;
        if ((await comboShown(game)) && seen.at(-1)?.sprite !== (await game.node("Combo")).sprite)
          seen.push({ sprite: (await game.node("Combo")).sprite, time: game.time });
        await game.frames(1);
      }
      return seen;
    };
    // Two lines over six cells, none of them wild.
    threeCellWins(game, withRow(withRow(quiet, 1, [0, 0, 0, 3, 4]), 0, [1, 1, 1, 3, 4]), 0.5, [0, 1]);
    await spin(game, "loss");
    await game.untilVisible("Lines/Line2", { within: 5, every: 0 });
    await game.untilHidden("Lines/Line2", { within: 2, every: 0 });
    const ended = game.time;
    const two = await combos();
    assert.deepEqual(
      two.map(({ sprite }) => sprite),
      ["combo/0"],
    );
    near(two[0].time - ended, 3 * 0.2, 0.05);
    await game.rest();

    threeCellWins(game, withRow(quiet, 1, [0, 0, 0, 3, 4]), 0.5);
    await spin(game, "loss");
    await game.untilVisible("Lines/Line1", { within: 5, every: 0 });
    assert.deepEqual(await combos(), []);
    await game.rest();
  });

  test("15 times the bet shows the mega title with bigwin", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      edit: (answer) => {
        answer.matrix = texts(withRow(quiet, 1, [4, 4, 4, 4, 4]));
        answer.payload = {
          winAmount: 15,
          wins: [{ line: 0, positions: [0, 1, 2, 3, 4], amount: 15, direction: "LTR" }],
        };
      },
      times: 1,
    });
    const clips = await clipsOf(game, async () => {
      await spin(game, "loss");
      await game.until(async () => (await game.node("WinImage")).scale.x > 0.99, { within: 8 });
      assert.equal((await game.node("WinImage")).sprite, "tier/mega");
      await game.tap("SkipWin");
      await game.rest();
    });
    assert.ok(clips.includes("big-win") && !clips.includes("fanfare"), `${clips}`);
  });

  test("a special spin without a win plays the win sound and counts nothing", async (t) => {
    const game = await start(t);
    shapeFlare(game, [quiet, quiet]);
    const winSound = await clipsOf(game, async () => {
      await spin(game, "loss");
      await game.rest({ within: 30 });
    });
    const plain = await clipsOf(game, async () => {
      await spin(game, "loss");
      await game.rest();
    });
    const extra = winSound.filter((clip) => !plain.includes(clip));
    assert.ok(extra.length > 0, `${winSound} / ${plain}`);
    assert.equal(await game.text("Win/Value"), "0.000");
  });

  test("the speed switch clicks; stopping auto spin does not, and holds its button until the spin has ended", async (t) => {
    const game = await start(t);
    const clicks = (clips) => clips.filter((clip) => clip === "click").length;
    const switched = await clipsOf(game, () => game.tap("SpeedNormal"), { frames: 2 });
    assert.equal(clicks(switched), 1);
    await game.tap("SpeedFast");
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.step(0.2);
    assert.equal(await game.visible("Stop"), false, "no stop button in auto spin");
    const stopped = await clipsOf(game, async () => {
      await game.tap("AutoSpinStop");
      await game.step(0.1);
      assert.equal(await game.visible("AutoSpinStop"), true, "the stop stays while the spin turns");
      assert.equal((await game.node("AutoSpinStop")).interactable, false);
      assert.equal(await game.visible("AutoSpin"), false);
      await game.untilVisible("AutoSpin", { within: 10, every: 0 });
    });
    assert.equal(clicks(stopped), 0, `${stopped}`);
    assert.equal(await game.visible("AutoSpinStop"), false);
    assert.equal(await game.tappable("Spin"), true, "auto spin's button comes back as the spin ends");
    assert.equal(spins(game).length, 1);
  });
});

test("with fast spins every reel sounds its stop as it lands", async (t) => {
  const game = await start(t);
  await game.tap("SpeedNormal");
  const clips = await clipsOf(game, async () => {
    await spin(game, "loss");
    await game.rest();
  });
  assert.equal(clips.filter((clip) => clip === "stop").length, 5, `${clips}`);
});

test("music and sound are on at every launch, whatever switches the last one left", async (t) => {
  const dataDir = t.temporaryFolder();
  const knobs = async (game) =>
    Promise.all(["Sound", "Music"].map(async (name) => (await game.node(`SettingsPopup/${name}/Knob`)).box.x));
  const game = await start(t, { dataDir });
  await game.tap("Settings_Button");
  await game.step(0.5);
  const on = await knobs(game);
  await game.tap("SettingsPopup/Sound");
  await game.tap("SettingsPopup/Music");
  await game.step(0.5);
  assert.notDeepEqual(await knobs(game), on);
  await game.close();
  const again = await start(t, { dataDir });
  const music = (await again.playing()).find(({ clip }) => clip === "music");
  assert.ok(music?.volume > 0, "the music is heard");
  await again.tap("Settings_Button");
  await again.step(0.5);
  assert.deepEqual(await knobs(again), on);
});

test("a switch's knob slides 108 across in 0.1 s, eased, without a click; the sound switch logs its press", async (t) => {
  const game = await start(t);
  await game.tap("Settings_Button");
  for (const [name, logged] of [
    ["Sound", ["Here"]],
    ["Music", []],
  ]) {
    const at = async () => {
      const { box, size } = await game.node(`SettingsPopup/${name}/Knob`);
      return (box.x * size.x) / box.width;
    };
    const on = await at();
    const from = game.log.length;
    const trail = [];
    const clips = await clipsOf(game, async () => {
      await game.tap(`SettingsPopup/${name}`);
      for (let frame = 0; frame < 6; frame++, await game.step(1 / 60)) trail.push((await at()) - on);
    });
    // A frame of the tap, then the slide: three quarters of the way at 0.05 s, there at 0.1 s.
    near(trail[2], -108 * 0.75, 2);
    near(trail[5], -108, 0.5);
    assert.ok(!clips.includes("click"), `${name}: ${clips}`);
    assert.deepEqual(
      game.log.slice(from).map(({ text }) => text),
      logged,
    );
    await game.tap(`SettingsPopup/${name}`);
    await game.step(0.2);
  }
});

test("a combo pops in over 0.2 s, holds 0.5 s and fades as it grows to 1.5 over 0.3 s, tilted at most 15 degrees", async (t) => {
  const game = await start(t);
  threeCellWins(game, withRow(withRow(quiet, 1, [0, 0, 0, 3, 4]), 0, [1, 1, 1, 3, 4]), 0.5, [0, 1]);
  await spin(game, "loss");
  await game.until(async () => (await game.node("Combo")).scale.x > 0.01, { within: 10, every: 0 });
  const at = async (seconds) => {
    await game.step(seconds);
    const { scale, color, rotation } = await game.node("Combo");
    return { scale: scale.x, alpha: parseInt(color.slice(7, 9), 16) / 255, rotation };
  };
  const popped = await at(0.2);
  near(popped.scale, 1, 0.02);
  assert.ok(Math.abs(popped.rotation) <= 15, `${popped.rotation}`);
  const held = await at(0.45);
  near(held.scale, 1, 0.02);
  near(held.alpha, 1, 0.02);
  const fading = await at(0.15);
  assert.ok(
    fading.scale > 1.1 && fading.scale < 1.5 && fading.alpha > 0.1 && fading.alpha < 0.9,
    JSON.stringify(fading),
  );
  near((await at(0.2)).alpha, 0, 0.01);
  await game.rest();
});

test("the overlay runs through the colours at 40 % every 5 s; a skip shrinks the win image and fades the overlay over 0.5 s", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix = texts(withRow(quiet, 1, [4, 4, 4, 4, 4]));
    answer.payload = { winAmount: 10, wins: [{ line: 0, positions: [0, 1, 2, 3, 4], amount: 10, direction: "LTR" }] };
  });
  await spin(game, "loss");
  const overlay = async () => (await game.node("BigWin/ColorCycle")).color;
  await game.until(async () => (await overlay()).endsWith("66"), { within: 10 });
  const hue = (color) => {
    const [r, g, b] = rgb(color).map((value) => value / 255);
    const max = Math.max(r, g, b);
    const span = max - Math.min(r, g, b);
    const turn = max === r ? (g - b) / span : max === g ? 2 + (b - r) / span : 4 + (r - g) / span;
    return (((turn / 6) % 1) + 1) % 1;
  };
  const first = hue(await overlay());
  await game.step(1);
  near((((hue(await overlay()) - first) % 1) + 1) % 1, 0.2, 0.02);
  await game.tap("SkipWin");
  await game.step(0.25);
  const { scale } = await game.node("WinImage");
  assert.ok(scale.x > 0.05 && scale.x < 0.95, `${scale.x}`);
  await game.step(0.3);
  assert.equal((await game.node("WinImage")).scale.x, 0);
  assert.ok((await overlay()).endsWith("00"), await overlay());
  await game.rest();
});

test("a switch turned while the game is away ends the silence of the lost focus, and holds for its own sounds", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  await game.tap("Settings_Button");
  await game.focus(false);
  await game.frames(2);
  assert.equal(await music(), 0, "silent while away");
  // The sound switch turned off: the music is heard again at once, while the switch's own sounds stay off.
  await game.tap("SettingsPopup/Sound");
  await game.frames(2);
  assert.equal(await music(), 0.5, "the music after the switch");
  assert.deepEqual(await clipsOf(game, () => game.tap("SettingsPopup/Close"), { audible: true, frames: 2 }), []);
  await game.focus(true);
  await game.frames(2);
  assert.equal(await music(), 0.5);
});

test("a big win's opening fades in over 0.2 s, starts the overlay ten frames before its end and fades out from five before it", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix = texts(withRow(quiet, 1, [4, 4, 4, 4, 4]));
    answer.payload = {
      winAmount: 5,
      wins: [{ line: 0, positions: [0, 1, 2, 3, 4], amount: 5, direction: "LTR" }],
    };
  });
  await spin(game, "loss");
  const alphaOf = async (name) => parseInt((await game.node(`BigWin/${name}`)).color.slice(7), 16) / 255;
  const seen = [];
  for (let frame = 0; frame < 900; frame++) {
    await game.frames(1);
    const [alpha, overlay] = [await alphaOf("BigWinStart"), await alphaOf("ColorCycle")];
    const { frame } = await game.node("BigWin/BigWinStart");
    if (alpha > 0 || seen.length > 0) seen.push({ time: game.time, alpha, frame, overlay });
    if (seen.length > 1 && alpha === 0 && seen.at(-2).alpha > 0) break;
  }
  // The opening has 24 frames; it stops as it reaches its last, which is therefore never seen.
  const last = 23;
  assert.equal(Math.max(...seen.map(({ frame }) => frame)), last - 1);
  const full = seen.find(({ alpha }) => alpha >= 0.999);
  near(full.time - seen[0].time + 1 / 60, 0.2, 0.035);
  // Each fade is seen from the frame after the one on which the opening reached its frame.
  assert.equal(seen[seen.findIndex(({ overlay }) => overlay > 0) - 1].frame, last - 9);
  const fading = seen.findIndex(({ alpha }, index) => index > seen.indexOf(full) && alpha < 0.999);
  assert.equal(seen[fading - 1].frame, last - 4);
  const gone = seen.findLastIndex(({ alpha }) => alpha > 0);
  near(seen[gone + 1].time - seen[fading].time + 1 / 60, 0.2, 0.035);
  await game.tap("SkipWin");
  await game.rest();
});

describe("the stake, the stop and auto spin's end", () => {
  test("the stake leaves the balance half a second into the spin, counted down over 0.8 s", async (t) => {
    const game = await start(t, { balance: 100 });
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    near(await game.timeUntil(async () => (await game.text("Balance/Value")) !== "100.000", { within: 2 }), 0.5, 0.04);
    const whole = await game.timeUntil(async () => (await game.text("Balance/Value")) === "99.000", { within: 2 });
    near(whole + 1 / 60, 0.8, 0.04);
    await game.rest();
  });

  test("the stop lands every reel at once and hides itself; auto spin shows no stop", async (t) => {
    const game = await start(t);
    await spin(game, "loss");
    await game.until(() => spins(game).length === 1);
    await game.tap("Stop");
    assert.equal(await game.visible("Stop"), false);
    await game.until(async () => !(await isTurning(game, 0)), { within: 3 });
    await game.frames(5);
    for (let reel = 1; reel < 5; reel++) assert.equal(await isTurning(game, reel), false, `reel ${reel} with it`);
    await game.rest();

    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 2, { within: 5 });
    assert.equal(await game.visible("Stop"), false);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("auto spin with the balance for one stake spins once, then opens the low-balance popup and stops", async (t) => {
    const game = await start(t, { balance: 1 });
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.untilVisible("LowBalancePopup", { within: 10 });
    assert.equal(spins(game).length, 1);
    await game.tap("LowBalancePopup/Ok");
    await game.until(() => game.visible("AutoSpin"), { within: 3 });
    assert.equal(await game.visible("AutoSpinStop"), false);
    assert.equal(await game.tappable("Spin"), true);
    await game.step(2);
    assert.equal(spins(game).length, 1);
  });

  test("auto spin's next spin starts 0.2 s after a loss has been shown", async (t) => {
    const game = await start(t);
    game.server.force("loss");
    game.server.force("loss");
    await game.tap("AutoSpin");
    await game.until(() => spins(game).length === 1, { within: 5 });
    await game.until(async () => !(await isTurning(game, 4)), { within: 6 });
    // From the frame on which the last reel comes to rest to the first on which the first reel moves again.
    const y = async (reel) => (await game.node(`Window/Reel${reel}`)).position.y;
    await game.until(async () => (await y(4)) === 0, { within: 1 });
    near(await game.timeUntil(async () => (await y(0)) !== 0, { within: 2 }), 0.2, 0.04);
    await game.tap("AutoSpinStop");
    await game.rest();
  });

  test("a flare that a winning spin starts offers nothing, neither then nor when it ends", async (t) => {
    const game = await start(t);
    const boards = [withRow(quiet, 1, [5, 0, 5, 0, 5]), quiet, quiet];
    shape(game, (answer) => {
      answer.matrix = texts(boards[0]);
      answer.payload = { winAmount: 2, wins: [{ line: 0, positions: [0, 1, 2], amount: 2, direction: "LTR" }] };
      answer.features = {
        freeSpin: { isFreeSpin: true },
        novaFlareFreeSpins: boards.map((grid, index) => ({
          matrix: texts(grid),
          payload:
            index === 0
              ? { winAmount: 2, wins: [{ line: 0, positions: [0, 1, 2], amount: 2, direction: "LTR" }] }
              : { winAmount: 0, wins: [] },
        })),
      };
    });
    await spin(game, "loss");
    await game.rest();
    await game.step(2);
    assert.equal(offers(game).length, 0);
  });
});

test("a big win's image grows to its full size over 0.2 s and stands there, never past it", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix = texts(withRow(quiet, 1, [4, 4, 4, 4, 4]));
    answer.payload = { winAmount: 5, wins: [{ line: 0, positions: [0, 1, 2, 3, 4], amount: 5, direction: "LTR" }] };
  });
  await spin(game, "loss");
  const scale = async () => (await game.node("WinImage")).scale.x;
  await game.until(async () => (await scale()) > 0, { within: 10, every: 1 / 60 });
  const seen = [];
  for (let frame = 0; frame < 120; frame++, await game.frames(1)) seen.push({ time: game.time, scale: await scale() });
  const whole = seen.findIndex(({ scale }) => scale === 1);
  near(seen[whole].time - seen[0].time + 1 / 60, 0.2, 0.035);
  assert.deepEqual(
    seen.filter(({ scale }, index) => scale > 1 || (index > whole && scale !== 1)),
    [],
    "it stands at its full size",
  );
  await game.tap("SkipWin");
  await game.rest();
});

test("in the flare, Sevens on reels 1 and 3 turn both wild, reel 1 first, and those on the outer reels turn nothing", async (t) => {
  const game = await start(t);
  shapeFlare(game, [
    quiet,
    [
      [7, 1, 2, 3, 7],
      [1, 7, 3, 4, 0],
      [2, 3, 4, 7, 1],
    ],
    withRow(quiet, 0, [3, 3, 4, 3, 3]),
  ]);
  await spin(game, "loss");
  await game.untilVisible("Rainbow1", { within: 10, every: 1 / 60 });
  assert.equal(await game.visible("Rainbow3"), false);
  // Reel 1's three cells turn half a second apart before reel 3 starts.
  near(await game.timeUntil(() => game.visible("Rainbow3"), { within: 3 }), 1.5, 0.05);
  await game.until(async () => (await symbolOf(game, 0, 0)) === "symbol/3", { within: 10 });
  for (const reel of [1, 3])
    for (let row = 0; row < 3; row++) assert.equal(await symbolOf(game, row, reel), "symbol/7", `reel ${reel} is held`);
  assert.equal(await symbolOf(game, 0, 4), "symbol/3", "reel 4 turns on");
  assert.deepEqual([await game.visible("Rainbow0"), await game.visible("Rainbow4")], [false, false]);
  await game.rest();
  await game.checkBalance();
});

test("a small win's combos: two after three lines over nine cells, all three after four", async (t) => {
  const game = await start(t);
  const combos = async () => {
    const seen = [];
    for (let frame = 0, after = 0; frame < 900 && after < 0.3; frame++, await game.frames(1)) {
      if (await game.tappable("Spin")) after += FRAME;
      const { sprite } = await game.node("Combo");
      if ((await comboShown(game)) && seen.at(-1) !== sprite) seen.push(sprite);
    }
    return seen;
  };
  // Rows of purple, blue and orange over the first three reels; a V of line 4 shares their cells.
  const board = [
    [1, 1, 1, 3, 4],
    [0, 0, 0, 3, 4],
    [2, 2, 2, 0, 1],
  ];
  for (const [lines, shown] of [
    [
      [0, 1, 2],
      ["combo/0", "combo/1"],
    ],
    [
      [0, 1, 2, 3],
      ["combo/0", "combo/1", "combo/2"],
    ],
  ]) {
    threeCellWins(game, board, 0.1, lines);
    await spin(game, "loss");
    await game.untilVisible("Lines/Line1", { within: 5, every: 0 });
    assert.deepEqual(await combos(), shown, `${lines.length} lines`);
    await game.rest();
  }
});

test("a refused double-up answer is logged as an error with its text", async (t) => {
  const game = await start(t, { balance: 100 });
  const text = JSON.stringify({ success: false, balance: 1, winAmount: 0 });
  game.server.push("gamble:result", text);
  await game.step(0.5);
  const errors = game.log
    .filter(({ text: line }) => /Gamble result/.test(line))
    .map(({ level, text: line }) => `${level} ${line}`);
  assert.deepEqual(errors, [`error Gamble result failed: ${text}`]);
  assert.equal(await game.text("Balance/Value"), "100.000");
});

test("details: of two sizes sent within the 0.2 s wait only the later one turns the game", async (t) => {
  const game = await start(t);
  const turned = async () => Math.round(Math.abs((await game.node("OC/Stage")).rotation));
  for (const [first, last, angle] of [
    ["1080,2400", "1920,1080", 0],
    ["1920,1080", "1080,2400", 90],
  ]) {
    await game.member("OrientationChange", "SwitchDisplay", first);
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", last);
    const angles = [];
    for (let sample = 0; sample < 12; sample++) {
      await game.step(0.05);
      angles.push(await turned());
    }
    assert.equal(angles.at(-1), angle, angles.join());
    if (angle === 0)
      assert.ok(
        angles.every((each) => each === 0),
        `the earlier size turns nothing: ${angles}`,
      );
    else assert.equal(angles[2], 0, `the later size waits its own 0.2 s: ${angles}`);
  }
});

test("from the big win's opening until its stop the overlay takes every touch but the skip's", async (t) => {
  const game = await start(t);
  shape(game, (answer) => {
    answer.matrix = texts(withRow(quiet, 1, [4, 4, 4, 4, 4]));
    answer.payload = { winAmount: 10, wins: [{ line: 0, positions: [0, 1, 2, 3, 4], amount: 10, direction: "LTR" }] };
  });
  await spin(game, "loss");
  await game.until(async () => (await game.node("WinImage")).scale.x > 0.99, { within: 8 });
  assert.equal(await game.visible("SkipWin"), true);
  const covered = async (target) => {
    try {
      await game.tap(target);
      return false;
    } catch (error) {
      return /covered by/.test(String(error));
    }
  };
  for (let probe = 0; probe < 3; probe++) {
    assert.equal(await covered("BetPlus"), true, `at ${probe} s of the win image`);
    await game.step(1);
  }
  await game.tap("SkipWin");
  await game.rest();
  assert.equal(await covered("BetPlus"), false);
});

test("after a manual win the server's balance stands in for the counted one as the buttons come back, and the win is offered", async (t) => {
  const game = await start(t, { balance: 100 });
  game.server.fault("GAMBLE_OFFER", { silence: true });
  shape(game, (answer) => {
    answer.matrix = texts(withRow(quiet, 1, [0, 0, 0, 3, 4]));
    answer.payload = { winAmount: 2.5, wins: [{ line: 0, positions: [0, 1, 2], amount: 2.5, direction: "LTR" }] };
    answer.player = { ...answer.player, balance: 250.25 };
  });
  await spin(game, "loss");
  await game.until(() => offers(game).length === 1, { within: 10 });
  assert.deepEqual([await game.text("Balance/Value"), await game.tappable("Spin")], ["250.250", true]);
  assert.deepEqual(offers(game), ['{"type":"GAMBLE_OFFER","payload":{"winning":2.5}}']);
});

test("the quit popup's yes clicks once and leaves; a second exit on the way adds nothing", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilTappable("QuitPopup/Yes", { within: 2 });
  const clips = await clipsOf(game, async () => {
    await game.tap("QuitPopup/Yes");
    await game.member("UIManager", "CallOnExitFunction");
    await game.frames(2);
  });
  assert.deepEqual(
    clips.filter((clip) => clip === "click"),
    ["click"],
  );
  await game.untilLeft();
});

test("details: every start of the reels sounds the spin button, by a press, by auto spin and by each special spin", async (t) => {
  const game = await start(t);
  shapeFlare(game, [withRow(quiet, 0, [5, 1, 5, 3, 5]), quiet, quiet]);
  game.server.force("loss");
  const from = game.sounds.length;
  let starts = 0;
  let turning = false;
  const countStarts = async () => {
    const now = await isTurning(game, 0);
    if (now && !turning) starts++;
    turning = now;
  };
  await game.tap("Spin");
  await game.frames(1);
  assert.deepEqual(
    game.sounds.slice(from).map(({ clip }) => clip),
    ["spin"],
    "the press",
  );
  await game.until(
    async () => {
      await countStarts();
      return !turning && (await game.tappable("Spin"));
    },
    { within: 60, every: 0 },
  );
  await game.tap("AutoSpin");
  await game.until(
    async () => {
      await countStarts();
      return spins(game).length === 3;
    },
    { within: 30, every: 0 },
  );
  await game.tap("AutoSpinStop");
  await game.until(
    async () => {
      await countStarts();
      return !turning && (await game.tappable("Spin"));
    },
    { within: 30, every: 0 },
  );
  const heard = game.sounds.slice(from).filter(({ clip }) => clip === "spin").length;
  // The trigger, its special spins, and the two of auto spin.
  assert.ok(starts >= 5, `${starts} starts`);
  assert.equal(heard, starts);
});

test("music switched off stays off after the game is sent away and brought back, and the effects sound again", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  assert.ok((await music()) > 0);
  await game.tap("Settings_Button");
  await game.tap("SettingsPopup/Music");
  await game.tap("SettingsPopup/Close");
  await game.frames(2);
  assert.equal(await music(), 0);
  await game.minimize(true);
  await game.frames(2);
  await game.minimize(false);
  await game.frames(2);
  assert.equal(await music(), 0, "the music stays off");
  const from = game.sounds.length;
  await spin(game, "loss");
  await game.rest();
  const heard = game.sounds.slice(from).filter(({ clip, volume }) => clip !== "music" && volume > 0);
  assert.ok(heard.length > 0, "the effects sound again");
  assert.equal(await music(), 0);
});

test("after the quit popup's yes its no and its cross take no press: the popup stays up until the game has gone", async (t) => {
  const game = await start(t);
  await game.back();
  await game.untilTappable("QuitPopup/Yes", { within: 2 });
  const no = await game.aim("QuitPopup/No");
  const cross = await game.aim("QuitPopup/Close");
  await game.tap("QuitPopup/Yes");
  for (const point of [no, cross]) {
    await game.tap(point);
    assert.equal(await game.visible("QuitPopup"), true);
  }
  await game.untilLeft();
});

test("the dimming that a win leaves over the board at rest is lifted from every cell as the next spin starts", async (t) => {
  const game = await start(t);
  threeCellWins(game, withRow(quiet, 1, [0, 0, 0, 3, 4]), 1);
  await spin(game, "loss");
  await game.until(() => offers(game).length === 1, { within: 10 });
  await game.untilTappable("Spin");
  const board = async () => {
    const dimmed = [];
    for (let row = 0; row < 3; row++)
      for (let reel = 0; reel < 5; reel++) if (await isDimmed(game, row, reel)) dimmed.push(`${row},${reel}`);
    return dimmed;
  };
  const atRest = await board();
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  assert.deepEqual([atRest.length, atRest.includes("1,0"), await board()], [12, false, []]);
  await game.rest();
});

test("details: the music switched off while the game is away ends the silence: the reels' stops are heard, the music not", async (t) => {
  const game = await start(t);
  await game.rest();
  await game.focus(false);
  await game.step(0.3);
  await game.tapThrough("Settings_Button", "SettingsPopup/Music", "SettingsPopup/Close");
  await game.step(0.3);
  const mark = game.sounds.length;
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  const heard = game.sounds
    .slice(mark)
    .filter(({ volume }) => volume > 0)
    .map(({ clip }) => clip);
  assert.ok(heard.includes("stop"), `${heard}`);
  assert.equal((await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0, 0);
});

test("a winning cell's effect plays once and its symbol stands again; the spin ends once the last effect has run", async (t) => {
  const game = await start(t);
  // [the wins' lines, the seconds from the last line's end to the presentation's, as the boxes go: the combos' 0.2 s a
  // lit cell, or the rest of the last effect, which started as the line reached its last cell 0.3 s before its end,
  // when that runs longer]
  for (const [lines, untilFree] of [
    [[0, 1], 6 * 0.2],
    [[0], 1 - 1 / 24 - 0.3],
  ]) {
    threeCellWins(game, withRow(withRow(quiet, 1, [0, 0, 0, 3, 4]), 0, [1, 1, 1, 3, 4]), 0.5, lines);
    await spin(game, "loss");
    await game.untilVisible("Lines/Line1", { within: 5, every: 0 });
    const from = game.time;
    const last = `Lines/Line${lines.at(-1) + 1}`;
    const seen = [];
    // Until the presentation's end takes the first cell's box away.
    for (let frame = 0; frame < 600 && (frame === 0 || seen.at(-1).boxed); frame++, await game.frames(1))
      seen.push({
        time: game.time - from,
        frame: (await game.node("Window/Reel0/Cell1/Symbol")).frame,
        line: await game.visible(last),
        boxed: await game.visible("Window/Reel0/Cell1/WinBox"),
      });
    // One pass of 24 frames at 1/24 s each; then the picture (which reads as frame 0) until the end.
    const through = seen.findIndex(({ frame }) => frame === 23);
    const back = seen.findIndex(({ frame }, index) => index > through && frame === 0);
    assert.ok(through >= 0 && back > through, "the first cell plays and stands again");
    near(seen[back].time, 1, 0.06);
    assert.ok(
      seen.slice(back).every(({ frame }) => frame === 0),
      "no second pass",
    );
    near(seen.at(-1).time - seen.findLast(({ line }) => line).time, untilFree, 0.08);
    await game.rest();
  }
});

test("a winning Seven or Bar has no winning effect: it stands still and lit in its box while a gem on the line plays", async (t) => {
  const game = await start(t);
  // [the middle row, whose first three cells win on line 1; which of those three play their frames]
  for (const [row, plays] of [
    [
      [5, 5, 5, 3, 4],
      [false, false, false],
    ],
    [
      [6, 6, 6, 3, 4],
      [false, false, false],
    ],
    [
      [0, 5, 6, 3, 4],
      [true, false, false],
    ],
  ]) {
    threeCellWins(game, withRow(quiet, 1, row), 0.5);
    await spin(game, "loss");
    await game.untilVisible("Lines/Line1", { within: 5, every: 0 });
    const highest = [0, 0, 0];
    const boxed = [false, false, false];
    for (let frame = 0; frame < 600 && (await game.visible("Lines/Line1")); frame++, await game.frames(1))
      for (const reel of [0, 1, 2]) {
        highest[reel] = Math.max(highest[reel], (await game.node(`Window/Reel${reel}/Cell1/Symbol`)).frame);
        boxed[reel] ||= await game.visible(`Window/Reel${reel}/Cell1/WinBox`);
      }
    for (let frame = 0; frame < 600 && !(await game.tappable("Spin")); frame++, await game.frames(1))
      for (const reel of [0, 1, 2])
        highest[reel] = Math.max(highest[reel], (await game.node(`Window/Reel${reel}/Cell1/Symbol`)).frame);
    assert.deepEqual(
      highest.map((frame) => frame > 0),
      plays,
      `${row}: ${highest}`,
    );
    assert.deepEqual(boxed, [true, true, true], `${row}`);
    for (const reel of [0, 1, 2]) assert.equal(await isDimmed(game, 1, reel), false, `${row}: reel ${reel} lit`);
    await game.rest();
  }
});

test("the spin settles as the presentation ends, or as the count of its win ends when that runs longer", async (t) => {
  const game = await start(t);
  // [the round's win, the seconds from the presentation's end to the spin button's return: the count runs 0.8 s from
  // the lines' end, the last effect ends 1 - 1/24 s after it started, 0.3 s before the lines' end]
  for (const [amount, after] of [
    [0.5, 0.8 - (1 - 1 / 24 - 0.3)],
    [0, 0],
  ]) {
    threeCellWins(game, withRow(quiet, 1, [0, 0, 0, 3, 4]), amount);
    await spin(game, "loss");
    await game.untilVisible("Window/Reel0/Cell1/WinBox", { within: 5, every: 0 });
    await game.until(async () => !(await game.visible("Window/Reel0/Cell1/WinBox")), { within: 5, every: 0 });
    const ended = game.time;
    await game.untilTappable("Spin", { within: 5, every: 0 });
    near(game.time - ended, after, 0.06);
    await game.rest();
  }
});

test("the launcher reads the game as turning both ways and locks no orientation", async (t) =>
  checkLauncherTurnsBothWays(await start(t)));

test("details: a later init's line table gives the cells that a win lights", async (t) => {
  const lit = async (game) => {
    const bright = [];
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++) if (!(await isDimmed(game, row, reel))) bright.push(`${row},${reel}`);
    return bright;
  };
  const win = { wins: [{ line: 1, positions: [0, 1, 2] }] };
  await laterInitLightsItsCells(await start(t), { lit, win, drawn: null });
});
