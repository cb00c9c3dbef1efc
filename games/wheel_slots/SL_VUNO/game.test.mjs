import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { describe } from "node:test";
import { checkAutoPlayPanelSparesBetAndSpeed, checkPagesOfDesignHeight } from "../../../kit/slot_client/player.mjs";
import { pushesAroundTheAnswer } from "../../../kit/slot_client/scenarios.mjs";
import { initThatNeverComes } from "../../../kit/session/scenarios.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import rules from "./server.mjs";

const near = (actual, expected, slack = 1e-6) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const errors = (game) => game.log.filter(({ level }) => level === "error").map(({ text }) => text);
const untilLanded = (game) => game.until(async () => !(await game.visible("Stop")), { every: 0 });

/** With 100 in the purse and the bet of 1, so that a spin costs 30. */
async function open(t, balance = 100) {
  const game = await launch(t, "SL_VUNO", { before: (server) => (server.balance = balance) });
  for (let step = 0; step < 6; step++) await game.tap("BetPlus");
  return game;
}

async function spinOnce(game, outcome, edit) {
  game.server.force(outcome);
  if (edit) game.server.fault("SPIN", { edit, times: 1 });
  await game.tap("Spin");
}

/** The grand, major, minor and mini pools as shown once the server has sent these values for them. */
async function poolsAfterSync(game, [grandJackpot, majorJackpot, minorJackpot, miniJackpot]) {
  const values = { grandJackpot, majorJackpot, minorJackpot, miniJackpot };
  game.server.push("jackpot:sync", { gameId: "SL-VUNO", values });
  await game.frames(2);
  const shown = async (tier) => (await game.node(`Jackpots/${tier}/Pool/Value`)).text;
  return [await shown("grand"), await shown("major"), await shown("minor"), await shown("mini")];
}

/** Three scatter wheels, half a second into their turn. */
async function untilWheelsTurn(game) {
  let sent;
  await spinOnce(game, "three scatters", ({ payload }) => void (sent = payload.scatterBonus));
  const cells = sent.wheelSpins.map(({ col, row }) => `ScatterWheel${col}_${row}`);
  await game.untilVisible(`${cells[0]}/CanRotate`);
  await game.step(0.5);
  return { sent, cells };
}

test("an init that breaks the game's fixed shape fails the start, and OK leaves", async (t) => {
  const breaks = [
    (init) => delete init.matrix,
    (init) => (init.symbols[9].name = "wild"),
    (init) => init.lines[3].splice(4, 1, 3),
    (init) => (init.symbols[4].id = 3),
    (init) => (init.features.totalLines = 20),
  ];
  for (const edit of breaks) {
    const game = await launch(t, "SL_VUNO", { ready: false, before: (server) => server.fault("game:init", { edit }) });
    await game.untilVisible("ErrorPopup");
    assert.match(await game.text("ErrorPopup"), /INITIALIZATION FAILED Please restart the game\./);
    assert.equal(game.server.requests.length, 0);
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
  }
});

test("an init without its features plays on the lines it gives, a spin costing one bet for each of them", async (t) => {
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => delete init.features });
    },
  });
  assert.equal(await game.visible("ErrorPopup"), false);
  for (let step = 0; step < 6; step++) await game.tap("BetPlus");
  await spinOnce(game, "loss");
  await game.frames(2);
  assert.equal(await game.shownBalance(), 70);
  await game.rest();
  await game.checkBalance();
});

test("a nested init is played like a flat one, and its amounts are cut to three decimals", async (t) => {
  const nest = (init) => {
    init.gameData = { lines: init.lines, bets: init.bets, totalLines: 30, isSpecial: false };
    init.uiData = { paylines: { symbols: init.symbols } };
    for (const key of ["lines", "bets", "symbols", "matrix"]) delete init[key];
    init.id = "initData";
  };
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 0.1239;
      server.fault("game:init", { edit: nest });
    },
  });
  assert.equal(await game.text("Balance"), "BALANCE:  0.123");
  const lines = game.log.map(({ text }) => text);
  assert.ok(lines.some((line) => line.startsWith("[SocketIO] Platform auth received for URL '")));
  assert.ok(
    lines.some((line) => line.startsWith('[SocketIO] Clover Hoard config received: {"')),
    "the config is logged",
  );
});

test("a spin takes the stake at once and shows the server's balance when the reels land", async (t) => {
  const game = await open(t);
  await spinOnce(game, "one line");
  await game.frames(2);
  assert.equal(await game.shownBalance(), 70);
  assert.deepEqual(game.server.requests.at(-1), { type: "SPIN", payload: { betIndex: 6, isFreeSpin: false } });
  const landing = await game.timeUntil(async () => !(await game.visible("Stop")));
  assert.ok(landing >= 2, `the reels landed after ${landing} s`);
  await game.rest();
  await game.checkBalance();
});

test("a balance pushed before a spin's answer gives way to it; one pushed after it stays once the round is over", async (t) => {
  const game = await open(t);
  await pushesAroundTheAnswer(game, {
    spin: (outcome) => spinOnce(game, outcome),
    isTurning: () => game.visible("Stop"),
    outcomes: ["loss", "one line"],
  });
});

test("an answer that cannot be shown gives the stake back silently", async (t) => {
  const game = await open(t, 1000);
  for (const outcome of ["refused", "short row", "unknown id", "ultra and scatter", "no balance"]) {
    await spinOnce(game, outcome);
    await untilLanded(game);
    await game.rest();
    assert.equal(await game.visible("ErrorPopup"), false, outcome);
    await game.checkBalance();
  }
  const scatter = ({ payload }) => (payload.scatterBonus.wheelSpins[0].stopIndex = 8);
  let refused;
  await spinOnce(game, "three scatters", (answer) => {
    scatter(answer);
    refused = answer.payload.scatterBonus;
  });
  await untilLanded(game);
  await game.rest();
  for (const { col, row } of refused.wheelSpins) assert.equal(await game.visible(`ScatterWheel${col}_${row}`), false);
  await game.checkBalance();
});

test("a spin is logged by its bet index and its answer as it came; an answer that cannot be shown is logged with what is wrong", async (t) => {
  const game = await open(t, 1000);
  const lines = (level) => game.log.filter((line) => line.level === level).map(({ text }) => text);
  let answered;
  await spinOnce(game, "loss", (answer) => void (answered = JSON.stringify(answer)));
  await game.rest();
  assert.ok(lines("info").includes("[SocketIO] Spin request: betIndex=6"));
  assert.ok(lines("info").includes(`[SocketIO] Result received: ${answered}`));

  const board = "[SocketIO] Invalid spin matrix: ";
  for (const [edit, logged] of [
    [(answer) => answer.matrix.pop(), [board, "response.matrix has 2 rows; expected 3."]],
    [(answer) => answer.matrix[1].pop(), [board, "response.matrix row 1 has 4 columns; expected 5."]],
    [(answer) => (answer.matrix[1][2] = "x"), [board, "response.matrix[1][2] contains invalid symbol ID 'x'."]],
    [
      (answer) => (answer.matrix = []),
      [board, "Spin response contains neither response.matrix nor response.payload.reels."],
    ],
    [
      (answer) => (answer.matrix[1][2] = 13),
      [
        "",
        "The server result cannot be displayed: Result symbol ID 13 at column 2, row 1 has no assigned SlotView sprite.",
      ],
    ],
    [(answer) => (answer.success = false), ["", "The server reported that the spin failed."]],
  ]) {
    const mark = game.log.length;
    await spinOnce(game, "loss", edit);
    await game.rest();
    const errors = game.log
      .slice(mark)
      .filter(({ level }) => level === "error")
      .map(({ text }) => text);
    const [source, why] = logged;
    const told = source ? [source + why] : why.startsWith("The server reported") ? [`[SocketIO] ${why}`] : [];
    assert.deepEqual(errors, [...told, `[GameManager] Spin cancelled: ${why}`]);
    await game.checkBalance();
  }
  game.takeFaults();
  // The board may come as the payload's reels alone.
  const mark = game.log.length;
  let won;
  await spinOnce(game, "one line", (answer) => {
    answer.payload.reels = answer.matrix;
    delete answer.matrix;
    won = answer.payload.winAmount;
  });
  await untilLanded(game);
  await game.rest();
  assert.deepEqual(
    game.log.slice(mark).filter(({ level }) => level === "error"),
    [],
  );
  assert.equal(await game.text("WinReadout/Won/Win"), String(won));
  await game.checkBalance();
});

test("a line's cells given as texts and its symbol given by name play, a text or a name that reads as none is told", async (t) => {
  const game = await open(t, 1000);
  const warnings = () => game.log.filter(({ level }) => level === "warning").map(({ text }) => text);
  let sent;
  await spinOnce(game, "one line", ({ payload }) => {
    const [win] = payload.lineWins;
    win.positions = win.positions.map(([row, col]) => `${row},${col}`).concat("abc");
    delete win.winningSymbolId;
    win.symbolName = "Foo";
    sent = win;
  });
  await game.rest();
  assert.ok(warnings().includes("[ConvertWinningLines] Failed to parse position string: abc"));
  assert.ok(warnings().includes("[ConvertWinningLines] Unknown symbolName: Foo"));
  await game.checkBalance();
  assert.ok(sent.positions.length > 1);
});

test("each scatter symbol turns into its wheel on its own cell and stops on its award; the balance settles after the total", async (t) => {
  const game = await open(t);
  let sent;
  await spinOnce(game, "three scatters", ({ payload }) => void (sent = payload.scatterBonus));
  const cells = sent.wheelSpins.map(({ col, row }) => `ScatterWheel${col}_${row}`);
  await game.untilVisible(`${cells[0]}/Intro`);
  const held = await game.shownBalance();
  // The symbol plays its intro pictures first, over its own cell; the wheel takes over after them.
  const cellOf = ({ col, row }) => `Reel${col}/Row${row}`;
  const symbol = await game.node(cellOf(sent.wheelSpins[0]));
  const intro = await game.node(`${cells[0]}/Intro`);
  near(intro.box.x + intro.box.width / 2, symbol.box.x + symbol.box.width / 2, 2);
  near(intro.box.y + intro.box.height / 2, symbol.box.y + symbol.box.height / 2, 2);
  for (const cell of cells) assert.equal(await game.visible(`${cell}/CanRotate`), false, cell);
  const introLasted = await game.timeUntil(() => game.visible(`${cells[0]}/CanRotate`));
  near(introLasted, 1.6, 0.1);
  assert.equal(await game.visible(`${cells[0]}/Intro`), false);
  const awards = [
    [5, 10, 15, 20, 25, 50, 75, 100],
    [8, 12, 16, 20, 30, 40, 60, 150],
    [10, 15, 20, 25, 40, 60, 80, 200],
  ];
  // Each wheel carries its own table, clockwise from the marker at the top.
  for (const [index, spin] of sent.wheelSpins.entries())
    for (const slice of [0, 3, 7])
      assert.equal(
        await game.text(`${cells[index]}/CanRotate/Slice${slice}/Prize`),
        String(awards[spin.wheelIndex][slice]),
      );
  // It turns once at full speed and at least three times more while slowing: well over 4 s.
  await game.step(3);
  assert.equal(await game.visible(`${cells[0]}/OutputText`), false, "still turning");
  await game.untilVisible("TotalWinPanel");
  for (const [index, spin] of sent.wheelSpins.entries()) {
    const wheel = await game.node(`${cells[index]}/CanRotate`);
    near(((wheel.rotation % 360) + 360) % 360, spin.stopIndex * 45, 0.01);
    assert.equal(await game.text(`${cells[index]}/OutputText`), String(awards[spin.wheelIndex][spin.stopIndex]));
    // The prize has come down onto the leaf.
    near(
      (await game.node(`${cells[index]}/OutputText`)).position.y,
      (await game.node(`${cells[index]}/Leaf`)).position.y,
      0.01,
    );
  }
  assert.equal(await game.shownBalance(), held);
  // The wheel stands in its symbol's place: the symbol's square corners do not peek out from behind it.
  const opacity = async (spin) => (await game.node(cellOf(spin))).color.slice(7);
  assert.equal(await opacity(sent.wheelSpins[0]), "00");
  // It grows in for 0.4 s, counts for 1.2 s, holds for 1 s and shrinks away in 0.4 s.
  await game.step(1.65);
  assert.equal(await game.text("TotalWinPanel/Amount"), String(sent.totalAward));
  const left = await game.timeUntil(async () => !(await game.visible("TotalWinPanel")));
  near(1.65 + left, 3.0, 0.1);
  await game.rest();
  await game.checkBalance();
  // The wheels stay on their cells, their prizes blinking, until the reels set off again.
  assert.equal(await game.visible(`${cells[0]}/CanRotate`), true);
  await spinOnce(game, "loss");
  assert.equal(await game.visible(`${cells[0]}`), false);
  await untilLanded(game);
  for (const spin of sent.wheelSpins) assert.equal(await opacity(spin), "ff");
});

test("a scatter round that also wins on its lines reads and credits what its wheels paid, the lines' win left to the server's balance", async (t) => {
  const game = await open(t, 1000);
  for (const withBalance of [true, false]) {
    const before = await game.shownBalance();
    let sent;
    // A row of wilds makes sure the lines pay beside the wheels.
    await spinOnce(game, { scatters: 3, fill: 9 }, (answer) => {
      sent = answer.payload;
      if (!withBalance) delete answer.player;
    });
    await game.untilVisible("TotalWinPanel", { within: 30 });
    // The panel counts up to what the wheels paid.
    const counted = String(sent.scatterBonus.totalAward);
    await game.until(async () => (await game.text("TotalWinPanel/Amount")) === counted, { within: 3 });
    await game.untilHidden("TotalWinPanel", { within: 10 });
    await game.rest();
    assert.ok(sent.winAmount > 0 && sent.totalWin > sent.scatterBonus.totalAward, JSON.stringify(sent));
    assert.equal(await game.text("WinReadout/Won/Win"), counted);
    if (withBalance) await game.checkBalance();
    else near(await game.shownBalance(), before - 30 + sent.scatterBonus.totalAward);
  }
});

test("Take credits the round's winAmount, and its totalWin only when winAmount is not above 0", async (t) => {
  const game = await open(t, 1000);
  // Without the server's balance the shown balance is what the client credits.
  for (const [winAmount, totalWin, credited] of [
    [7.5, 0.35, 7.5],
    [0, 4, 4],
    // A round's total above what the wheels paid is not what the readout gives.
    [3, (award) => award + 3, 3],
  ]) {
    const before = await game.shownBalance();
    let sent;
    await spinOnce(game, "ultra one wheel", (answer) => {
      const total = typeof totalWin === "function" ? totalWin(answer.payload.ultraBonus.totalAward) : totalWin;
      Object.assign(answer.payload, { winAmount, totalWin: total });
      delete answer.player;
      sent = answer.payload;
    });
    await game.untilTappable("Start", { within: 30 });
    await game.tap("Start");
    await game.untilTappable("Start", { within: 30 });
    await game.tap("Start");
    await game.untilTappable("Take", { within: 30 });
    // The readout gives what the wheels paid.
    assert.equal(await game.text("WinReadout/Won/Win"), String(sent.ultraBonus.totalAward));
    await game.tap("Take");
    await game.rest();
    near(await game.shownBalance(), before - 30 + credited);
  }
});

test("the ultra slot goes Start, Start, Take, and Take shows the server's balance", async (t) => {
  const game = await open(t);
  await spinOnce(game, "ultra two wheels");
  await game.untilVisible("UltraBonusCaption");
  await game.untilTappable("Start");
  assert.equal(await game.visible("UltraBonusCaption"), false);
  // The board waits as it is configured, green, blue and red along the top.
  const top = await Promise.all([0, 1, 2].map(async (reel) => (await game.node(`UltraCell${reel}_0`)).sprite));
  assert.deepEqual(top, ["ultra/green", "ultra/blue", "ultra/red"]);
  const held = await game.shownBalance();
  assert.equal(await game.visible("Spin"), false, "Start stands in the spin button's place");
  await game.tap("Start");
  // The reels step like strips: each moves down by less than one cell and snaps back as its symbols move on.
  const steps = [];
  for (let sample = 0; sample < 12; ++sample) {
    await game.step(0.05);
    steps.push((await game.node("UltraReel0")).position.y);
  }
  assert.ok(
    steps.every((y) => y <= 0 && y > -200),
    steps.join(),
  );
  assert.ok(new Set(steps).size > 6, `the reel moves: ${steps.join()}`);
  // Then, after their 2 s, they finish the step under way and bring their column in over three more, 0.12 s apart.
  await game.step(1.4 + 0.12 * 3 + 0.36 + 0.05);
  assert.equal((await game.node("UltraCell0_1")).sprite, "ultra/blue");
  await game.step(0.75);
  for (const reel of [0, 1, 2]) assert.equal((await game.node(`UltraReel${reel}`)).position.y, 0);
  const middle = async (column) => (await game.node(`UltraCell${column}_1`)).sprite;
  assert.deepEqual(
    [await middle(0), await game.visible("UltraCell1_1"), await middle(2)],
    ["ultra/blue", false, "ultra/green"],
  );
  // The rows above and below are made up: one or two empty cells between them, and no row of one colour.
  const row = async (r) =>
    Promise.all(
      [0, 1, 2].map(async (col) => ((n) => (n.active ? n.sprite : "empty"))(await game.node(`UltraCell${col}_${r}`))),
    );
  const fillers = [await row(0), await row(2)];
  const empties = fillers.flat().filter((cell) => cell === "empty").length;
  assert.ok(empties >= 1 && empties <= 2, `${empties} empty cells`);
  for (const cells of fillers) assert.ok(cells.includes("empty") || new Set(cells).size > 1, cells.join());
  await game.untilTappable("Start");
  await game.tap("Start");
  await game.step(6.5);
  await game.untilVisible("UltraRewardPanel");
  assert.equal(await game.text("RedLabel"), "");
  await game.untilTappable("Take");
  assert.equal(await game.visible("Start"), false);
  assert.equal(await game.shownBalance(), held);
  await game.tap("Take");
  await game.rest();
  await game.checkBalance();
  const lines = game.log.map(({ text }) => text);
  const order = [
    "[GameManager] Ultra slot stopped on the server-provided reel states. Waiting for the result animation before showing the Ultra wheels.",
    "[GameManager] SERVER ULTRA RESULT | Wheel: ",
    "[GameManager] All 2 active Ultra wheel(s) finished.",
  ].map((start) => lines.findIndex((line) => line.startsWith(start)));
  assert.ok(order[0] >= 0 && order[0] < order[1] && order[1] < order[2], order.join());
  assert.equal(lines.filter((line) => line.startsWith("[GameManager] SERVER ULTRA RESULT")).length, 2);
  const clips = game.sounds.map(({ clip }) => clip);
  assert.ok(clips.includes("ultra-music"), "the ultra slot has its own tune");
  assert.ok(clips.lastIndexOf("music") > clips.lastIndexOf("ultra-music"), "the main tune comes back for the wheels");
});

test("a window turned while the main reels slide back under the ultra reward leaves them where its layout puts them", async (t) => {
  // The main reels stand at (0, 14) in landscape and at (0, -70), smaller, in portrait.
  for (const [from, to, at] of [
    [LANDSCAPE, PORTRAIT, { y: -70, scale: 0.78 }],
    [PORTRAIT, LANDSCAPE, { y: 14, scale: 1 }],
  ]) {
    const game = await open(t);
    await game.resize(...from);
    await game.step(1);
    await spinOnce(game, "ultra two wheels");
    for (const press of [1, 2]) {
      await game.untilTappable("Start", { within: 30 });
      await game.tap("Start");
    }
    await game.untilVisible("UltraRewardPanel", { within: 30 });
    // The reels come back in once the wheels have gone; the window turns as they slide.
    await game.until(() => game.visible("SlotHolder"), { every: 0 });
    await game.resize(...to);
    await game.untilTappable("Take");
    await game.step(1);
    const reels = await game.node("SlotHolder");
    near(reels.position.y, at.y, 0.5);
    near(reels.scale.y, at.scale, 0.01);
    await game.tap("Take");
    await game.rest();
    near((await game.node("SlotHolder")).position.y, at.y, 0.5);
  }
});

test("the start plate waits below the ultra slot's wheels, clear of them and of Start, in every shape of window", async (t) => {
  const box = async (game, path) => (await game.node(path)).box;
  const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  for (const size of [LANDSCAPE, PORTRAIT, ...Object.values(ODD_WINDOWS)]) {
    const game = await open(t);
    await game.resize(...size);
    await game.step(1);
    await spinOnce(game, "ultra two wheels");
    await game.untilTappable("Start");
    await game.step(1);
    const plate = await box(game, "UltraStartPanel");
    const parts = ["UltraCell0_2", "UltraCell1_2", "UltraCell2_2", "Start"];
    for (const part of parts) {
      const other = await box(game, part);
      assert.ok(!overlaps(plate, other), `${size}: ${part} ${JSON.stringify({ plate, other })}`);
    }
    assert.ok(plate.y >= 0 && plate.y + plate.height <= size[1], `${size}: ${JSON.stringify(plate)}`);
  }
});

test("in upright windows the three ultra wheels fill the width whole, side by side, their prizes readable", async (t) => {
  const box = async (game, path) => (await game.node(path)).box;
  for (const size of [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]]) {
    const game = await open(t);
    await game.resize(...size);
    await game.step(1);
    await spinOnce(game, "ultra three wheels");
    await game.untilTappable("Start", { within: 30 });
    await game.tap("Start");
    await game.step(0.5);
    await game.untilTappable("Start", { within: 30 });
    const wheels = [];
    for (const wheel of [1, 3, 2]) wheels.push(await box(game, `UltraWheel${wheel}/Wheel`));
    const [width] = size;
    for (const [index, wheel] of wheels.entries()) {
      assert.ok(wheel.width >= width * 0.3, `${size}: wheel ${JSON.stringify(wheel)}`);
      assert.ok(wheel.x >= 0 && wheel.x + wheel.width <= width, `${size}: wheel ${JSON.stringify(wheel)}`);
      if (index) assert.ok(wheels[index - 1].x + wheels[index - 1].width <= wheel.x, `${size}: wheels overlap`);
    }
    // A prize stands along its slice's radius: its box is as long as the number is tall across the slice.
    const prize = await box(game, "UltraWheel3/Wheel/Slice0/Prize");
    assert.ok(prize.width >= width * 0.028, `${size}: prize ${JSON.stringify(prize)}`);
    await game.tap("Start");
    await game.untilVisible("UltraRewardPanel", { within: 60 });
    await game.step(0.6);
    const reward = await box(game, "UltraRewardPanel");
    for (const wheel of wheels) assert.ok(wheel.y + wheel.height <= reward.y + 2, `${size}: the reward covers a wheel`);
  }
});

test("the ultra reward names each wheel's win in the order in which the wheels stand above it, their turns unlogged", async (t) => {
  const centre = async (game, path) => ((box) => box.x + box.width / 2)((await game.node(path)).box);
  for (const size of [LANDSCAPE, PORTRAIT]) {
    const game = await open(t);
    await game.resize(...size);
    await game.step(1);
    await spinOnce(game, "ultra three wheels");
    for (const press of [1, 2]) {
      await game.untilTappable("Start", { within: 30 });
      await game.tap("Start");
    }
    await game.untilVisible("UltraRewardPanel", { within: 60 });
    assert.deepEqual(
      game.log.filter(({ text }) => text.startsWith("[WheelSpin]")),
      [],
    );
    await game.step(0.6);
    const order = async (paths) => {
      const xs = await Promise.all(paths.map((path) => centre(game, path)));
      return paths.map((_, index) => index).sort((a, b) => xs[a] - xs[b]);
    };
    // Wheels 1, 2 and 3 are the green, the blue and the red.
    assert.deepEqual(
      await order(["GreenLabelSlot", "BlueLabelSlot", "RedLabelSlot"]),
      await order(["UltraWheel1/Wheel", "UltraWheel2/Wheel", "UltraWheel3/Wheel"]),
      `${size}`,
    );
  }
});

test("ultra wheels that rise in as the window turns upright come to rest in the upright row", async (t) => {
  const game = await open(t);
  await spinOnce(game, "ultra three wheels");
  await game.untilTappable("Start", { within: 30 });
  await game.tap("Start");
  // The board shakes and drops out, and the wheels rise in from below.
  await game.untilVisible("UltraWheel Panel", { within: 30, every: 1 / 60 });
  await game.resize(...PORTRAIT);
  await game.untilTappable("Start", { within: 30 });
  await game.step(0.5);
  const [width] = PORTRAIT;
  const wheels = [];
  for (const wheel of [1, 3, 2]) wheels.push((await game.node(`UltraWheel${wheel}/Wheel`)).box);
  for (const [index, wheel] of wheels.entries()) {
    assert.ok(wheel.x >= 0 && wheel.x + wheel.width <= width, `wheel ${JSON.stringify(wheel)} runs past the window`);
    if (index) assert.ok(wheels[index - 1].x + wheels[index - 1].width <= wheel.x, "wheels overlap");
  }
});

test("details: the ping label shows each pong's round trip in whole milliseconds", async (t) => {
  const game = await open(t);
  await game.step(2.5);
  const quick = await game.text("Ping");
  game.server.fault("ping", { delay: 250 });
  await game.step(4.5);
  const slow = await game.text("Ping");
  assert.match(quick, /^\d+ ms$/);
  assert.equal(Number.parseInt(slow) - Number.parseInt(quick), 250);
});

test("silence shows the lost link at 6 s and the disconnection at 14 s; OK leaves", async (t) => {
  const game = await launch(t, "SL_VUNO", { before: (server) => server.fault("ping", { silence: true }) });
  const lost = await game.timeUntil(() => game.visible("ErrorPopup"));
  assert.match(await game.text("ErrorPopup"), /CONNECTION LOST Trying to reconnect\.\.\./);
  assert.equal(await game.visible("ErrorPopup/Ok"), false, "nothing the player can do but wait");
  assert.equal(await game.tappable("Spin"), false, "the bottom panel is blocked meanwhile");
  const dropped = await game.timeUntil(async () => /DISCONNECTED/.test(await game.text("ErrorPopup")));
  assert.ok(lost <= 6.1 && lost + dropped >= 13.5 && lost + dropped <= 14.5, `${lost} s, then ${dropped} s more`);
  assert.match(await game.text("ErrorPopup"), /DISCONNECTED Please restart the game\. OK/);
  // Each late check but the last waits on; the last gives the link up.
  const pongLines = game.log.filter(({ text }) => /pong/i.test(text) && text.startsWith("[SocketIO]"));
  assert.deepEqual(
    pongLines.map(({ level, text }) => `${level}: ${text}`),
    [1, 2, 3, 4]
      .map((miss) => `warning: [SocketIO] Waiting for pong ${miss}/5`)
      .concat("warning: [SocketIO] Max pongs missed - disconnecting"),
  );
  assert.equal(await game.text("Ping"), "-- ms");
  await game.tap("ErrorPopup/Ok");
  // The popup shrinks away in 0.25 s, and the game hands back to the lobby 0.5 s after; the lobby's own entry follows.
  const leaving = await game.timeUntil(async () => !(await game.isInGame()), { every: 0.05 });
  assert.ok(leaving >= 0.75 && leaving < 1.3, `left after ${leaving} s`);
  await game.untilLeft();
});

test("the lost link's popup comes once with its sound over the late checks, and 59 s away keeps the link", async (t) => {
  const silent = await launch(t, "SL_VUNO", { before: (server) => server.fault("ping", { silence: true }) });
  await silent.step(13);
  assert.equal(silent.sounds.filter(({ clip }) => clip === "open").length, 1);
  const game = await open(t);
  await game.focus(false);
  await game.step(59);
  await game.focus(true);
  await game.step(2);
  assert.equal(await game.visible("ErrorPopup"), false);
  await spinOnce(game, "loss");
  await game.rest();
  await game.checkBalance();
});

test("the exit question pops in over 0.3 s, past its size, and No shrinks it away in 0.2 s", async (t) => {
  const game = await open(t);
  await game.back();
  await game.untilVisible("QuitPopup", { every: 0 });
  await game.step(0.12);
  assert.ok((await game.node("QuitPopup")).scale.x > 1.05, "it swells past its size");
  await game.step(0.3);
  near((await game.node("QuitPopup")).scale.x, 1, 0.001);
  await game.tap("QuitPopup/No");
  near(await game.timeUntil(async () => !(await game.visible("QuitPopup")), { every: 0 }), 0.2, 0.04);
  assert.equal(await game.isInGame(), true);
});

test("details: a sign-in elsewhere is only logged, as information and then as a warning, and play goes on", async (t) => {
  const game = await open(t);
  game.server.anotherDevice();
  await game.step(1);
  assert.deepEqual(
    game.log.filter(({ text }) => text === "[SocketIO] Another device login").map(({ level }) => level),
    ["info", "warning"],
  );
  assert.equal(await game.visible("ErrorPopup"), false);
  assert.equal(await game.tappable("Spin"), true);
});

test("the exit question asked over DISCONNECTED brings it back on No, and Yes leaves", async (t) => {
  const game = await launch(t, "SL_VUNO", { before: (server) => server.fault("ping", { silence: true }) });
  await game.timeUntil(async () => /DISCONNECTED/.test(await game.text("ErrorPopup")));
  await game.back();
  await game.untilTappable("QuitPopup/No");
  assert.equal(await game.visible("ErrorPopup"), false, "the question stands alone");
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup");
  await game.untilTappable("ErrorPopup/Ok", { within: 1 });
  assert.match(await game.text("ErrorPopup"), /DISCONNECTED Please restart the game\. OK/);
  await game.step(1);
  await game.back();
  await game.tapThrough("QuitPopup/Yes");
  await game.untilLeft();
});

test("a minute in the background, or an expired session, drops the link with DISCONNECTED, and OK leaves", async (t) => {
  for (const [cause, drop, due, line] of [
    ["the background", (game) => game.focus(false), 60, "[SocketIO] Background timeout - closing connection"],
    ["an expired session", (game) => game.server.socketError("Session expired"), 0, "Session expired detected"],
  ]) {
    const game = await open(t);
    // A pushed balance is shown without a line of the log.
    game.server.push("balance:sync", JSON.stringify({ balance: 1234.5 }));
    await game.step(0.1);
    await drop(game);
    const dropped = await game.timeUntil(
      async () => (await game.visible("ErrorPopup")) && /DISCONNECTED/.test(await game.text("ErrorPopup")),
      { within: 70, every: 0.25 },
    );
    near(dropped, due, 1.2);
    assert.match(await game.text("ErrorPopup"), /DISCONNECTED Please restart the game\./, cause);
    const lines = game.log.map(({ text }) => text);
    assert.ok(lines.includes(line), line);
    assert.ok(!lines.some((text) => text.includes("Balance Sync") || text.startsWith("[SOCKET]")), cause);
    await game.tap("ErrorPopup/Ok");
    await game.untilLeft();
  }
});

test("too little balance sends nothing and says so; a covering sync closes the popup", async (t) => {
  const game = await open(t, 20);
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  assert.match(await game.text("ErrorPopup"), /INSUFFICIENT BALANCE Please add funds to continue\./);
  assert.equal(game.server.requests.length, 0);
  game.server.push("balance:sync", { currency: "EUR" });
  await game.step(0.5);
  assert.equal(await game.shownBalance(), 20, "a sync without a balance changes nothing");
  game.server.syncBalance(29);
  await game.step(1);
  assert.equal(await game.visible("ErrorPopup"), true, "29 does not cover a stake of 30");
  game.server.syncBalance(30);
  await game.untilHidden("ErrorPopup");
  assert.equal(await game.shownBalance(), 30);
});

test("a panel's opening and the highest bet cut off what the buttons still play on their source", async (t) => {
  const game = await launch(t, "SL_VUNO");
  const now = async () => (await game.playing()).map(({ clip }) => clip).filter((clip) => clip !== "music");
  await game.tap("BetPlus");
  await game.frames(1);
  assert.deepEqual(await now(), ["bet"]);
  await game.tap("SettingsOpen");
  await game.frames(1);
  assert.deepEqual(await now(), ["open"], "the panel's opening over the bet's");
  await game.tap("SettingsClose");
  await game.step(1);
  // Press by press to the top, each a frame after the one before.
  let presses = 0;
  while (!game.sounds.some(({ clip }) => clip === "max-bet") && presses++ < 20) {
    await game.tap("BetPlus");
    await game.frames(1);
  }
  assert.deepEqual(await now(), ["max-bet"], "the highest bet's sound over the bet's");
});

test("details: the error popup's OK clicks once and shrinks it away in 0.25 s, easing in; a second press on the way is not heard", async (t) => {
  const game = await open(t, 20);
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup");
  await game.step(0.5);
  const clicks = () => game.sounds.filter(({ clip }) => clip === "click").length;
  const before = clicks();
  await game.tap("ErrorPopup/Ok");
  const pressed = game.time - 1 / 60;
  const scales = [];
  while (await game.visible("ErrorPopup")) {
    scales.push([game.time - pressed, (await game.node("ErrorPopup")).scale.x]);
    if (scales.length === 4) await game.tap("ErrorPopup/Ok").catch(() => {});
    await game.frames(1);
  }
  assert.equal(clicks() - before, 1);
  // On an in-cubic ease over 0.25 s, the last frames the quickest.
  near(game.time - pressed, 0.25 + 1 / 60, 1 / 60 + 1e-6);
  for (const [at, scale] of scales) near(scale, 1 - (at / 0.25) ** 3, 0.01);
});

test("jackpots show as money, and a jackpot button asks at most once a second", async (t) => {
  const game = await open(t);
  game.server.push("jackpot:sync", { gameId: "SL-VUNO", values: { grandJackpot: "1234.5", miniJackpot: "7" } });
  await game.frames(2);
  assert.equal((await game.texts("Jackpots/Value"))[0], "$1,234.50");
  assert.equal(await game.text("GoodLuck"), "GOOD LUCK !");
  // The more-games and full-screen buttons only show; none of them can be pressed.
  for (const button of ["MoreGames", "Expand"]) {
    assert.equal(await game.visible(button), true, button);
    assert.equal(await game.tappable(button), false, button);
  }
  assert.equal(await game.visible("Shrink"), false);
  await game.tap("Jackpots/major");
  await game.tap("Jackpots/major");
  await game.step(1.1);
  await game.tap("Jackpots/major");
  assert.deepEqual(game.server.requests, [
    { type: "JACKPOT_OPEN", payload: { tier: "major" } },
    { type: "JACKPOT_OPEN", payload: { tier: "major" } },
  ]);
});

test("an init during a spin ends the spin, gives the stake back, and the game plays on", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { silence: true, times: 1 });
  await game.tap("Spin");
  await game.step(3);
  assert.equal(await game.shownBalance(), 70);
  const init = rules.init({ player: { balance: 100 }, jackpotData: {}, saved: {} });
  game.server.push("game:init", JSON.stringify(init));
  await untilLanded(game);
  await game.rest();
  assert.equal(await game.shownBalance(), 100);
  await game.tap("Spin");
  await game.rest();
  assert.equal(game.server.requests.length, 2);
});

test("an init clears the win of the round before it, and of an ultra reward that waited for Take", async (t) => {
  const game = await open(t, 1000);
  const reinit = async () => {
    game.server.push("game:init", JSON.stringify(rules.init({ player: { balance: 900 }, jackpotData: {}, saved: {} })));
    await game.step(0.5);
    assert.equal(await game.visible("Win"), false);
    assert.equal(await game.visible("GoodLuck"), true);
    assert.equal(await game.shownBalance(), 900);
  };
  await spinOnce(game, "one line");
  await game.rest();
  assert.equal(await game.visible("Win"), true);
  await reinit();
  for (let step = 0; step < 6; step++) await game.tap("BetPlus");
  await spinOnce(game, "ultra one wheel");
  for (const press of ["Start", "Start"]) {
    await game.untilTappable(press, { within: 30 });
    await game.tap(press);
  }
  await game.untilTappable("Take", { within: 30 });
  assert.equal(await game.visible("Win"), true);
  await reinit();
  assert.equal(await game.visible("Take"), false);
});

test("an init while the scatter wheels turn leaves their round to finish, and the game plays on", async (t) => {
  const game = await open(t);
  const { sent, cells } = await untilWheelsTurn(game);
  const init = rules.init({ player: { balance: 500 }, jackpotData: {}, saved: {} });
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.2);
  for (const cell of cells) assert.equal(await game.visible(`${cell}/CanRotate`), true, cell);
  await game.untilVisible("TotalWinPanel");
  for (const [index, spin] of sent.wheelSpins.entries())
    assert.equal(
      await game.text(`${cells[index]}/OutputText`),
      await game.text(`${cells[index]}/CanRotate/Slice${spin.stopIndex}/Prize`),
    );
  await game.rest();
  // The init is the newer word on the balance: the answer's, taken before it, does not come back over it.
  assert.equal(await game.shownBalance(), 500);
  await game.tap("Spin");
  await game.rest();
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 2);
});

test("a link lost while the scatter wheels turn puts them away over their symbols, and OK leaves", async (t) => {
  const game = await open(t);
  const { sent, cells } = await untilWheelsTurn(game);
  game.server.socketError("Session expired");
  await game.untilVisible("ErrorPopup", { within: 5 });
  for (const [index, { col, row }] of sent.wheelSpins.entries()) {
    assert.equal(await game.visible(cells[index]), false, cells[index]);
    const symbol = await game.node(`Reel${col}/Row${row}`);
    assert.deepEqual([symbol.sprite, symbol.color.slice(7)], ["symbol/10", "ff"], cells[index]);
  }
  const turns = () => Promise.all(cells.map(async (cell) => (await game.node(`${cell}/CanRotate`)).rotation));
  const stood = await turns();
  await game.step(6);
  assert.deepEqual(await turns(), stood, "no wheel turns on");
  assert.match(await game.text("ErrorPopup"), /DISCONNECTED/);
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("a reel holds back after exactly two scatter wheels, or two ultra symbols, on the reels before it", async (t) => {
  const game = await open(t, 1000);
  for (const [columns, id, holds] of [
    [[0, 1], 10, 3],
    [[0, 1, 2], 10, 1],
    [[0], 10, 0],
    [[0, 3], 10, 1],
    [[1, 2], 11, 2],
  ]) {
    const place = (answer) => {
      answer.matrix = answer.matrix.map((row) => row.map((cell) => ([10, 11].includes(Number(cell)) ? 0 : cell)));
      for (const col of columns) answer.matrix[1][col] = id;
    };
    const before = game.sounds.filter(({ clip }) => clip === "tension").length;
    await spinOnce(game, "loss", place);
    // The first reel that holds back is lit while it does.
    const held = [2, 3, 4].find((reel) => columns.filter((col) => col < reel).length === 2);
    if (held) await game.untilVisible(`Anticipation${held}`);
    await untilLanded(game);
    for (const reel of [2, 3, 4]) assert.equal(await game.visible(`Anticipation${reel}`), false);
    await game.rest();
    const after = game.sounds.filter(({ clip }) => clip === "tension").length;
    assert.equal(after - before, holds, `${id} on ${columns}`);
  }
});

test("the bet wraps past the top, and a 0.75 s hold starts autoplay, its counter one below what remains", async (t) => {
  const game = await open(t, 1000);
  for (let step = 0; step < 3; step++) await game.tap("BetPlus");
  assert.equal(await game.text("Bet"), "TOTAL PAY 0.3");
  await game.hold("Spin", 0.8);
  await game.step(0.4);
  await game.tap("Auto10");
  await game.untilVisible("AutoStop");
  assert.equal(await game.text("AutoStop/Remaining"), "9");
  await game.tap("SettingsOpen");
  await game.step(0.4);
  assert.equal(await game.tappable("SettingsPanel/gameQuitButton"), false, "no way home while autoplay runs");
  await game.tap("SettingsClose");
  await game.until(() => game.server.requests.length === 10, { within: 120 });
  await game.rest();
  assert.equal(await game.visible("AutoStop"), false);
  assert.equal(game.server.requests.length, 10);
});

test("details: the total on the middle row counts at an even pace through the 1.2 s of its font's out-cubic growth", async (t) => {
  const game = await open(t, 1000);
  let total;
  await spinOnce(game, "lines with wilds", ({ payload }) => (total = payload.winAmount));
  await untilLanded(game);
  const label = "WinLineAmounts/WinLineMiddle";
  await game.untilVisible(label);
  const decimals = String(total).split(".")[1]?.length ?? 0;
  for (const seconds of [0.3, 0.6, 0.9]) {
    await game.step(0.3);
    // At a quarter of its time an out-cubic count would stand at 0.58 of the total.
    const shown = Number(await game.text(label));
    near(shown / total, seconds / 1.2, 0.03 + 10 ** -decimals / total);
  }
});

test("in manual play the total grows in on the middle row, then the lines follow in turn, wilds with their badges", async (t) => {
  const game = await open(t, 1000);
  let sent, total, grid;
  await spinOnce(game, "lines with wilds", ({ payload, matrix }) => {
    sent = payload.lineWins;
    total = payload.winAmount;
    grid = matrix.map((row) => row.map(Number));
  });
  await untilLanded(game);
  assert.ok(sent.length >= 2);
  const labels = ["WinLineTop", "WinLineMiddle", "WinLineBottom"].map((name) => `WinLineAmounts/${name}`);
  const rowOf = (line) => {
    const crossed = line.positions.filter(([, col]) => col === 2).map(([row]) => row);
    return [1, 0, 2].find((row) => crossed.includes(row));
  };
  // The total counts up as its font grows to 184 in 1.2 s, and settles at 148.
  await game.untilVisible(labels[1]);
  await game.step(0.6);
  const growing = await game.node(labels[1]);
  assert.ok(growing.fontSize > 148 && growing.fontSize < 184, `at 0.6 s: ${growing.fontSize}`);
  assert.ok(Number(growing.text) < total, `at 0.6 s: ${growing.text} of ${total}`);
  assert.equal(await game.visible("Phase1TotalWin"), false, "one total, not two");
  await game.step(0.9);
  const settled = await game.node(labels[1]);
  assert.equal(settled.fontSize, 148);
  assert.equal(settled.text, String(total));

  const shown = async (line) => (await game.visible(labels[rowOf(line)])) && (await game.text(labels[rowOf(line)]));
  const first = await game.timeUntil(async () => (await shown(sent[0])) === String(sent[0].winAmount));
  assert.ok(first >= 1.3, `the lines came ${first} s after the total had settled`);
  await game.step(1.5);
  for (const line of [...sent, sent[0]]) {
    assert.equal(await shown(line), String(line.winAmount));
    for (const other of labels.filter((_, row) => row !== rowOf(line)))
      assert.equal(await game.visible(other), false, "one amount at a time");
    // A line that a lone wild multiplied has its badge on that wild, and no other shows.
    const wilds = line.positions.filter(([row, col]) => grid[row][col] === 9);
    const badged = line.wildMultiplier > 1 && wilds.length === 1 ? wilds[0][0] * 5 + wilds[0][1] : -1;
    for (let cell = 0; cell < 15; cell++) {
      const badge = await game.node(`WildMultiplier${cell}`);
      assert.equal(badge.active, cell === badged, `badge ${cell} for line ${line.lineIndex}`);
      if (cell === badged) assert.equal(badge.sprite, `wild-badge/${line.wildMultiplier}`);
    }
    await game.step(3);
  }
});

test("a tapped symbol tells its pays at the bet, the features their fixed words, a special one the server's own", async (t) => {
  const special = (init) => {
    Object.assign(init.symbols[5], { group: "Special", description: "  <b>Cheers</b>  " });
    // A group that names a wild or a scatter makes one too, whatever the name says.
    Object.assign(init.symbols[6], { group: "Scatter Bonus", description: "Pays in any place" });
    Object.assign(init.symbols[7], { group: "WILDS", description: "Stands in for the others" });
  };
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: special });
    },
  });
  const row = [0, 10, 5, 11, 12];
  game.server.fault("SPIN", { edit: (answer) => (answer.matrix = [row, [1, 2, 3, 4, 6], [1, 2, 3, 4, 7]]), times: 1 });
  await game.play("loss");
  const cases = [
    ["Reel0/Row0", "X5 0.5\nX4 0.15\nX3 0.05"],
    ["Reel1/Row0", "3 or more, in any position, trigger the scatter wheel feature"],
    ["Reel2/Row0", "<b>Cheers</b>"],
    ["Reel3/Row0", "3 in any position on reels 2,3 and 4 trigger the ultra wheel bonus"],
    // The shrine's words are fixed up to "except"; what follows is ours to choose.
    ["Reel4/Row0", /^Multiplies wins by 5x when included, substitutes for all symbols except /],
    ["Reel4/Row1", "Pays in any place"],
    ["Reel4/Row2", "Stands in for the others"],
  ];
  for (const [target, text] of cases) {
    await game.tap(target);
    const shown = await game.text("SlotInfoRoot");
    if (text instanceof RegExp) assert.match(shown, text, target);
    else assert.equal(shown, text, target);
    // Right of the first two reels, left of the others, level with the symbol's middle and 75 units over it.
    const [card, cell] = [await game.node("SlotInfoRoot"), await game.node(target)];
    const [{ box }, symbol, units] = [card, cell.box, cell.box.width / cell.size.x];
    const column = Number(target.match(/Reel(\d)/)[1]);
    const over = column < 2 ? symbol.x + symbol.width - box.x : box.x + box.width - symbol.x;
    near(over / units, 75, 0.01);
    near(box.y + box.height / 2, symbol.y + symbol.height / 2, 0.01);
  }
  // It fades after a moment.
  await game.step(1.6);
  assert.equal(await game.visible("SlotInfoRoot"), true);
  await game.step(0.3);
  assert.equal(await game.visible("SlotInfoRoot"), false);
});

test("a symbol's card keeps the server's pays as written, halves included, or its multipliers when they are 0", async (t) => {
  const halves = (init) => {
    Object.assign(init.symbols[0], { payout3x: 0.5, payout4x: 2, payout5x: 10 });
    Object.assign(init.symbols[1], { payout3x: 0, payout4x: 0, payout5x: 0, multiplier: [10, 2, 0.5] });
  };
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: halves });
    },
  });
  // A bet of 2.
  for (let step = 0; step < 7; step++) await game.tap("BetPlus");
  game.server.fault("SPIN", {
    edit: (answer) =>
      (answer.matrix = [
        [0, 1, 2, 3, 4],
        [5, 6, 7, 8, 0],
        [1, 2, 3, 4, 5],
      ]),
    times: 1,
  });
  await game.play("loss");
  for (const target of ["Reel0/Row0", "Reel1/Row0"]) {
    await game.tap(target);
    assert.equal(await game.text("SlotInfoRoot"), "X5 20\nX4 4\nX3 1", target);
  }
});

test("an init that never comes keeps the controls blocked until the answer limit, which ends the start as failed", async (t) => {
  const silent = (server) => server.fault("game:init", { silence: true });
  const early = await launch(t, "SL_VUNO", { ready: false, before: silent });
  await early.step(20);
  assert.equal(await early.visible("ErrorPopup"), false);
  assert.equal(await early.tappable("Spin"), false, "the blocker lies over the controls");
  await early.back();
  await early.untilTappable("QuitPopup/Yes");
  await early.tap("QuitPopup/Yes");
  await early.untilLeft();

  const game = await launch(t, "SL_VUNO", { ready: false, before: silent });
  // A link lost before the first init is the start's failure.
  await initThatNeverComes(game, {
    lost: async (at) => /INITIALIZATION FAILED/.test(await at.text("ErrorPopup")),
    leave: "ErrorPopup/Ok",
  });
});

test("a connect that fails ends in the start's failure, and a later socket error shows nothing", async (t) => {
  const refused = await launch(t, "SL_VUNO", {
    ready: false,
    before: (server) => server.fault("connect /playground", { refuse: "no entry" }),
  });
  await refused.untilVisible("ErrorPopup");
  assert.match(await refused.text("ErrorPopup"), /INITIALIZATION FAILED Please restart the game\./);
  await refused.tap("ErrorPopup/Ok");
  await refused.untilLeft();

  const game = await open(t);
  game.server.socketError("Something went wrong");
  await game.step(2);
  assert.equal(await game.visible("ErrorPopup"), false);
  await game.tap("Spin");
  await game.rest();
  await game.checkBalance();
});

test("the speed cycles fast, skip and back; a skip spin turns half a second and lands at once, silently", async (t) => {
  const game = await open(t, 1000);
  for (const [face, next, least, most] of [
    ["NormalSpeed", "TurboSpeed", 0.75, 2],
    ["TurboSpeed", "QuickSpeed", 0.5, 0.8],
  ]) {
    await game.tap(face);
    assert.equal(await game.visible(next), true);
    assert.equal(
      game.log.findLast(({ text }) => text.startsWith("[GameManager] Spin mode selected: "))?.text,
      `[GameManager] Spin mode selected: ${next === "TurboSpeed" ? "FastSpin" : "SkipSpin"}.`,
    );
    const stops = game.sounds.filter(({ clip }) => clip === "stop").length;
    await spinOnce(game, "loss");
    await game.frames(1);
    const landing = await game.timeUntil(async () => !(await game.visible("Stop")));
    assert.ok(landing >= least - 0.05 && landing < most, `${next}: the reels took ${landing} s`);
    // A skip spin dips once, silently; a fast one lands each reel with its sound.
    const heard = game.sounds.filter(({ clip }) => clip === "stop").length - stops;
    assert.equal(heard, next === "QuickSpeed" ? 0 : 5, next);
    await game.rest();
    await game.checkBalance();
  }
  await game.tap("QuickSpeed");
  assert.equal(await game.visible("NormalSpeed"), true);
});

test("a balance broadcast during a spin shows at once, and the answer's balance wins at the landing", async (t) => {
  const game = await open(t);
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await spinOnce(game, "broadcast during a spin");
  await game.until(async () => (await game.shownBalance()) > 500);
  assert.equal(await game.visible("Stop"), true, "the reels still turn");
  await untilLanded(game);
  await game.rest();
  await game.checkBalance();
});

test("in portrait the logo takes its own picture and size, and the sound panel sits lower", async (t) => {
  const game = await open(t);
  const soundCard = async () => {
    await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
    await game.step(0.5);
    const { position } = await game.node("SoundPanel/Card");
    await game.tap("SoundPanel/Close");
    await game.step(0.5);
    return position;
  };
  const wide = { logo: await game.node("Logo"), card: await soundCard() };
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  const tall = { logo: await game.node("Logo"), card: await soundCard() };
  assert.deepEqual([wide.logo.sprite, tall.logo.sprite], ["title", "title-portrait"]);
  assert.deepEqual(
    [wide.logo.size, tall.logo.size],
    [
      { x: 760, y: 140 },
      { x: 1011, y: 179 },
    ],
  );
  near(wide.card.y - tall.card.y, 200, 0.5);
});

test("the paytable is written from the init: pays, low-symbol any pay, the wild's cap, the shrine and the wheels", async (t) => {
  const edit = (init) => {
    Object.assign(init.symbols[4], { payout3x: 0, payout4x: 0, payout5x: 0, multiplier: [1, 2, 5, 10, 20] });
    init.features.ultraWheel.wheel3Range = [20, 1000];
  };
  const game = await launch(t, "SL_VUNO", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  const { features } = rules.init({ player: { balance: 100 }, jackpotData: {}, saved: {} });
  const [green, blue] = [features.ultraWheel.wheel1Awards, features.ultraWheel.wheel2Awards];
  const span = (awards) => `${Math.min(...awards)}X TO ${Math.max(...awards)}X`;
  const shown = async (label) => (await game.node(`RulesPanel/${label}`)).text;
  assert.equal(await game.text("RulesPanel/RuleSymbol4"), "5\u00a0X 20\n4\u00a0X 10\n3\u00a0X 5");
  const { payout3x, payout4x, payout5x } = features.lowSymbolAnyPay;
  assert.equal(await shown("LowSymbolAnyPay"), `5\u00a0X ${payout5x}\n4\u00a0X ${payout4x}\n3\u00a0X ${payout3x}`);
  assert.equal(
    await shown("WildMaximum"),
    `More than 1 wild multiplier may substitute \nand multiply any win, up to ${features.wildMultiplier.maxCumulative}x`,
  );
  assert.equal(
    await shown("JadeShrine"),
    `Multiplies wins by ${features.jadeShrine.multiplier}x when included, substitutes for all symbols except:`,
  );
  assert.equal(await shown("UltraWheelRanges"), `${span(green)}\n${span(blue)}\n20X TO 1,000X`);
});

test("the paytable reads whole in both layouts: under the shrine's words come the symbols it leaves out", async (t) => {
  const game = await launch(t, "SL_VUNO");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  for (const [width, height] of [
    [1920, 1080],
    [1080, 1920],
  ]) {
    await game.resize(width, height);
    await game.step(0.5);
    assert.deepEqual(await game.overflows("RulesPanel"), [], `${width}x${height}`);
    const words = await game.node("RulesPanel/JadeShrine");
    const except = [await game.node("RulesPanel/Except0"), await game.node("RulesPanel/Except1")];
    assert.deepEqual(
      except.map(({ sprite }) => sprite),
      ["symbol/10", "symbol/11"],
    );
    for (const { box } of except) assert.ok(box.y >= words.box.y + words.box.height, JSON.stringify([box, words.box]));
  }
});

test("a later init that leaves out a symbol's pays, the any pay, the shrine, the wild's cap and a wheel's range keeps the first init's", async (t) => {
  const game = await launch(t, "SL_VUNO");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  const shown = async (label) => (await game.node(`RulesPanel/${label}`)).text;
  const labels = ["RuleSymbol0/Pays", "LowSymbolAnyPay", "JadeShrine", "WildMaximum", "UltraWheelRanges"];
  const first = await Promise.all(labels.map(shown));
  const init = rules.init({ player: { balance: 100 }, jackpotData: {}, saved: {} });
  Object.assign(init.symbols[0], { payout3x: 0, payout4x: 0, payout5x: 0, multiplier: [] });
  Object.assign(init.features.lowSymbolAnyPay, { payout3x: 0, payout4x: 0, payout5x: 0 });
  init.features.jadeShrine.multiplier = 0;
  Object.assign(init.features.wildMultiplier, { maxCumulative: 0, maxCumulativeMultiplier: 0 });
  init.features.ultraWheel.wheel2Range = [100, 10];
  Object.assign(init.symbols[1], { payout3x: 1, payout4x: 2, payout5x: 3 });
  game.server.push("game:init", JSON.stringify(init));
  await game.step(0.5);
  assert.deepEqual(await Promise.all(labels.map(shown)), first);
  // The labels that the later init does give are written from it.
  assert.equal(await shown("RuleSymbol1/Pays"), "5\u00a0X 3\n4\u00a0X 2\n3\u00a0X 1");
});

test("a wild that the server names carries the badge of its own multiplier while the total shows", async (t) => {
  const game = await open(t, 1000);
  let named;
  await spinOnce(game, "lines with wilds", (answer) => {
    const grid = answer.matrix.map((row) => row.map(Number));
    const line = answer.payload.lineWins.find((win) => win.positions.some(([row, col]) => grid[row][col] === 9));
    const [row, col] = line.positions.find(([r, c]) => grid[r][c] === 9);
    for (const win of answer.payload.lineWins) delete win.wildDetails;
    line.wildDetails = [{ row, col, multiplier: 4 }];
    named = { cell: row * 5 + col, line: line.lineIndex };
  });
  await untilLanded(game);
  await game.step(0.5);
  const badge = await game.node(`WildMultiplier${named.cell}`);
  assert.deepEqual([badge.active, badge.sprite], [true, "wild-badge/4"]);
});

test("a wild's badge swells as the wild's own picture grows, to 1.1 at its largest", async (t) => {
  const game = await open(t, 1000);
  let cell;
  await spinOnce(game, "lines with wilds", (answer) => {
    const grid = answer.matrix.map((row) => row.map(Number));
    const line = answer.payload.lineWins.find((win) => win.positions.some(([row, col]) => grid[row][col] === 9));
    const [row, col] = line.positions.find(([r, c]) => grid[r][c] === 9);
    for (const win of answer.payload.lineWins) delete win.wildDetails;
    line.wildDetails = [{ row, col, multiplier: 4 }];
    cell = row * 5 + col;
  });
  await game.until(async () => cell !== undefined && (await game.node(`WildMultiplier${cell}`)).active, {
    every: 0,
    within: 20,
  });
  // The wild swings, from its size at rest to 1.08 times it halfway through its loop.
  const seen = [];
  for (let sample = 0; sample < 24; sample++) {
    const [badge, wild] = [
      await game.node(`WildMultiplier${cell}`),
      await game.node(`WinAnimations/Cell${cell}/WinAnimation`),
    ];
    if (!badge.active) break;
    const grown = ((wild.pose?.scale.x ?? 1) - 1) / 0.08;
    seen.push([badge.scale.x, 1 + 0.1 * grown]);
    await game.step(1 / 24);
  }
  assert.ok(seen.length >= 12, `${seen.length} samples`);
  for (const [badge, expected] of seen) assert.ok(Math.abs(badge - expected) < 0.006, JSON.stringify(seen));
  assert.ok(
    seen.some(([badge]) => badge > 1.095),
    "it never reached 1.1",
  );
});

test("a wheel given only by its awards shows their least and most on the paytable", async (t) => {
  const edit = (init) => {
    const wheels = init.features.ultraWheel;
    Object.assign(wheels, { wheel1Range: [5, 100], wheel2Range: [10, 250], wheel3Awards: [20, 30, 1000] });
    delete wheels.wheel3Range;
  };
  const game = await launch(t, "SL_VUNO", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.equal((await game.node("RulesPanel/UltraWheelRanges")).text, "5X TO 100X\n10X TO 250X\n20X TO 1,000X");
  // The red wheel cannot be labelled from three values: it stays blank, and the init is logged as an error for it.
  assert.equal(await game.text("UltraWheel3/Wheel/Slice0/Prize"), "");
  assert.deepEqual(errors(game), [
    "[GameManager] The server must supply a complete 21-value table for each Ultra wheel. Missing wheel labels remain blank.",
  ]);
});

test("an init without the ultra wheels' record is logged as an error, and the game still plays", async (t) => {
  const edit = (init) => delete init.features.ultraWheel;
  const game = await launch(t, "SL_VUNO", { before: (server) => server.fault("game:init", { edit }) });
  await game.untilTappable("Spin");
  assert.deepEqual(errors(game), [
    "[GameManager] The server configuration contains no Ultra wheel value tables. Ultra labels will remain blank.",
  ]);
  await spinOnce(game, "one line");
  await untilLanded(game);
  await game.rest();
  await game.checkBalance();
});

test("jackpots read as money, a word keeps its $ and a blank stays blank; the line count has its caption", async (t) => {
  const game = await open(t);
  assert.deepEqual(await poolsAfterSync(game, ["1234.5", " TBA ", "", "7"]), ["$1,234.50", "$TBA", "", "$7.00"]);
  for (const size of [undefined, PORTRAIT]) {
    if (size) await game.resize(...size);
    await game.step(1.5);
    assert.deepEqual((await game.text("Lines")).split(" ").sort(), ["30", "LINES"]);
  }
});

test("the clover and the rainbow stand at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  const game = await launch(t, "SL_VUNO");
  await checkEdgeScenery(game);
});

test("the open autoplay panel leaves the bet and speed buttons free in every shape of window", async (t) => {
  const game = await open(t, 1000);
  await checkAutoPlayPanelSparesBetAndSpeed(game, async () => {
    await game.hold("Spin", 0.8);
    await game.step(0.8);
  });
});

test("a pool is rounded to the cent, on either side of zero", async (t) => {
  const game = await open(t);
  assert.deepEqual(await poolsAfterSync(game, ["1234.567", "0.005", " -7 ", "-2.499"]), [
    "$1,234.57",
    "$0.01",
    "$-7.00",
    "$-2.50",
  ]);
  // Thousands may come grouped with commas.
  assert.deepEqual(await poolsAfterSync(game, ["1,234.5", "12,345,678.9", " -1,000 ", "1,2x"]), [
    "$1,234.50",
    "$12,345,678.90",
    "$-1,000.00",
    "$1,2x",
  ]);
});

test("the sound panel grows to 1.08 of its size in 0.28 s and settles in 0.12 s, and shrinks away in 0.25 s", async (t) => {
  const game = await open(t);
  const scale = async () => (await game.node("SoundPanel/Card")).scale.x;
  const about = (actual, expected, slack) =>
    assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  about(await game.timeUntil(async () => (await scale()) >= 1.079, { every: 0 }), 0.28, 0.035);
  await game.step(0.14);
  about(await scale(), 1, 1e-6);
  await game.tap("SoundPanel/Close");
  // Frame by frame, at 60 a second: no swell first, and easing in, it keeps most of its size halfway.
  const closing = [];
  while (await game.visible("SoundPanel")) {
    closing.push(await scale());
    await game.frames(1);
  }
  about(closing.length / 60, 0.25, 0.035);
  assert.ok(Math.max(...closing) <= 1, `${Math.max(...closing)} swells`);
  const halfway = closing[Math.floor(closing.length / 2)];
  assert.ok(halfway > 0.8 && halfway < 0.95, `${halfway} halfway`);
});

test("the paytable is written as it opens and when a new init comes while it shows, not at each bet", async (t) => {
  const game = await open(t);
  const writes = () => game.log.filter(({ text }) => text.startsWith("[InfoPage] Applied init paytable values")).length;
  await game.tap("BetPlus");
  await game.step(0.2);
  assert.equal(writes(), 0, "nothing is written while the page is closed");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.2);
  assert.equal(writes(), 1);
  await game.tap("RulesPanel/Back");
  await game.tap("BetMinus");
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.2);
  assert.equal(writes(), 2, "each opening writes it again");
  game.server.push("game:init", JSON.stringify(rules.init({ player: { balance: 100 }, jackpotData: {}, saved: {} })));
  await game.step(0.5);
  assert.equal(writes(), 3, "a new init writes the open page");
});

test("an endless autoplay's ∞ stands at 85, and the next counted one has the count's own size again", async (t) => {
  const game = await open(t, 100000);
  const counted = async (choice) => {
    await game.hold("Spin", 0.8);
    await game.step(0.8);
    await game.tap(choice);
    await game.untilVisible("AutoStop");
    const { text, fontSize } = await game.node("AutoStop/Remaining");
    await game.tap("AutoStop");
    await game.rest();
    return [text, fontSize];
  };
  const [, size] = await counted("Auto10");
  assert.deepEqual(await counted("AutoEndless"), ["∞", 85]);
  assert.deepEqual(await counted("Auto50"), ["49", size]);
});

test("an autoplay round stopped under way still shows only its total, and then clears the board", async (t) => {
  const game = await open(t, 1000);
  game.server.force("one line");
  await game.hold("Spin", 0.8);
  await game.step(0.8);
  await game.tap("Auto10");
  await game.untilVisible("AutoStop");
  await game.tap("AutoStop");
  const labels = ["WinLineTop", "WinLineMiddle", "WinLineBottom"].map((name) => `WinLineAmounts/${name}`);
  await game.untilVisible(labels[1]);
  const lasted = await game.timeUntil(async () => !(await game.visible(labels[1])), { within: 10 });
  near(lasted, 3, 0.2);
  await game.step(4);
  for (const label of labels) assert.equal(await game.visible(label), false, label);
  await game.rest();
  assert.equal(game.server.requests.length, 1);
});

test("all three ultra wheels rise in, each labelled from its own table, and only those the board won turn", async (t) => {
  const game = await open(t);
  const { features } = rules.init({ player: { balance: 100 }, jackpotData: {}, saved: {} });
  const tables = [features.ultraWheel.wheel1Awards, features.ultraWheel.wheel2Awards, features.ultraWheel.wheel3Awards];
  await spinOnce(game, "ultra one wheel");
  await game.untilTappable("Start");
  await game.tap("Start");
  await game.untilTappable("Start", { within: 20 });
  const turn = async (wheel) => (await game.node(`UltraWheel${wheel}/Wheel`)).rotation;
  const before = [await turn(1), await turn(2), await turn(3)];
  for (const wheel of [1, 2, 3]) {
    assert.equal(await game.visible(`UltraWheel${wheel}/Wheel`), true, `wheel ${wheel}`);
    for (const slice of [0, 10, 20])
      assert.equal(
        await game.text(`UltraWheel${wheel}/Wheel/Slice${slice}/Prize`),
        String(tables[wheel - 1][slice]),
        `wheel ${wheel}, slice ${slice}`,
      );
  }
  await game.tap("Start");
  await game.step(1);
  assert.notEqual(await turn(1), before[0], "the won wheel turns");
  assert.deepEqual([await turn(2), await turn(3)], before.slice(1), "the others stand");
  await game.untilTappable("Take", { within: 30 });
  await game.tap("Take");
  await game.rest();
  await game.checkBalance();
});

test("upright, the bet and the win stand bare under their captions, and the balance keeps its words", async (t) => {
  const game = await open(t);
  await game.resize(...PORTRAIT);
  await spinOnce(game, "one line");
  await untilLanded(game);
  await game.untilVisible("WinReadout/Won");
  const win = await game.text("WinReadout/Won/Win");
  assert.deepEqual(
    [
      await game.text("Stake/Bet/Caption"),
      await game.text("Stake/Bet/Value"),
      await game.text("WinReadout/Won/Caption"),
    ],
    ["TOTAL PAY", "30", "WIN"],
  );
  assert.match(win, /^\d+(\.\d+)?$/);
  assert.match(await game.text("Purse/Balance"), /^BALANCE: {2}\d/);
});

test("the open menu covers nothing beside it: a tap on the spin button spins and closes it, as an entry's tap does", async (t) => {
  const game = await open(t);
  const spins = () => game.server.requests.filter(({ type }) => type === "SPIN").length;
  await game.tap("SettingsOpen");
  await game.step(0.4);
  assert.equal(await game.visible("SettingsPanel"), true, "the press that opens the menu does not close it");
  game.server.force("loss");
  await game.tap("Spin");
  await game.step(0.4);
  assert.deepEqual([spins(), await game.visible("SettingsPanel")], [1, false]);
  await game.rest();

  await game.tap("SettingsOpen");
  await game.step(0.4);
  await game.tap("SettingsPanel/Sound");
  await game.step(0.4);
  assert.deepEqual([await game.visible("SoundPanel"), await game.visible("SettingsPanel")], [true, false]);
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_VUNO", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "Bet/Value" }));

test("the menu opens a frame after its press, and its buttons wait out each fade", async (t) => {
  const game = await open(t);
  const shown = async () => [
    await game.visible("SettingsPanel"),
    await game.visible("SettingsOpen"),
    await game.visible("SettingsClose"),
  ];
  const pressable = async (button) => (await game.node(button)).interactable;

  await game.tap("SettingsOpen");
  assert.deepEqual(await shown(), [false, true, false], "the frame of the press");
  await game.frames(1);
  // The fade starts from nothing on the next frame.
  assert.deepEqual([await game.visible("SettingsOpen"), await game.visible("SettingsClose")], [false, true]);
  assert.equal((await game.node("SettingsPanel")).alpha, 0);
  await game.frames(1);
  assert.deepEqual(await shown(), [true, false, true]);
  assert.equal(await pressable("SettingsClose"), false, "not while it fades in");
  near(await game.timeUntil(() => pressable("SettingsClose")), 0.3, 0.02);

  await game.tap("SettingsClose");
  assert.deepEqual([...(await shown()), await pressable("SettingsClose")], [true, false, true, false]);
  near(await game.timeUntil(() => game.visible("SettingsOpen")), 0.3, 0.02);
  assert.deepEqual([...(await shown()), await pressable("SettingsOpen")], [false, true, false, true]);
});

test("the menu's button is not pressable while the sound panel blocks the bottom panel, until it has shrunk away", async (t) => {
  const game = await open(t);
  const pressable = async () => (await game.node("SettingsOpen")).interactable;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  assert.deepEqual([await game.visible("SettingsPanel"), await game.visible("SettingsOpen")], [false, true]);
  assert.equal(await pressable(), false);
  await game.tap("SoundPanel/Close");
  await game.step(0.2);
  assert.equal(await pressable(), false, "not while the sound panel shrinks");
  await game.untilHidden("SoundPanel");
  assert.equal(await pressable(), true);
});

test("a turn with the menu open brings up the new layout's menu, without its opening sound", async (t) => {
  const game = await open(t);
  await game.tap("SettingsOpen");
  await game.step(0.5);
  const wide = (await game.node("SettingsPanel")).path;
  const heard = game.sounds.length;
  await game.resize(...PORTRAIT);
  await game.step(1.5);
  assert.equal(await game.visible("SettingsPanel"), true);
  assert.notEqual((await game.node("SettingsPanel")).path, wide);
  assert.deepEqual(game.sounds.slice(heard), []);
});

test("the sound panel's close is pressable only while the panel is open and no error stands over it", async (t) => {
  const game = await open(t);
  const pressable = async () => (await game.node("SoundPanel/Close")).interactable;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  assert.equal(await pressable(), true);
  const lift = game.server.fault("ping", { silence: true });
  await game.untilVisible("ErrorPopup", { within: 10 });
  assert.equal(await game.visible("SoundPanel"), true, "the panel stays under the popup");
  assert.equal(await pressable(), false, "not under the error popup");
  lift();
  await game.untilHidden("ErrorPopup", { within: 10 });
  assert.equal(await pressable(), true, "pressable again once the link is back");
  await game.tap("SoundPanel/Close");
  await game.untilHidden("SoundPanel");
});

/** At a bet of 0.5, so that the wheels can pay halves: the next three scatter wheels pay 2.5, 4 and 5. */
async function withWheelsPayingHalves(t) {
  const game = await launch(t, "SL_VUNO", { before: (server) => (server.balance = 1000) });
  for (let step = 0; step < 5; step++) await game.tap("BetPlus");
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      const awards = [2.5, 4, 5];
      payload.scatterBonus.wheelSpins.forEach((spin, index) => (spin.awardValue = awards[index]));
      payload.scatterBonus.totalAward = 11.5;
    },
    times: 1,
  });
  return game;
}

test("the scatter total counts with its own decimals from zero, and autoplay spins on the frame after it goes", async (t) => {
  const game = await withWheelsPayingHalves(t);
  game.server.force("three scatters");
  await game.hold("Spin", 0.8);
  await game.step(0.4);
  await game.tap("Auto10");
  game.server.force("loss");
  await game.untilVisible("TotalWinPanel", { within: 30, every: 0 });
  assert.equal(await game.text("TotalWinPanel/Amount"), "0.0");
  await game.step(0.8);
  assert.match(await game.text("TotalWinPanel/Amount"), /^\d+\.\d$/);
  const gone = await game.timeUntil(async () => !(await game.visible("TotalWinPanel")), { every: 0 });
  near(0.8 + gone, 3.0, 0.1);
  const next = await game.timeUntil(() => game.server.requests.length === 2, { every: 0 });
  assert.ok(next < 0.1, `the next spin came ${next} s after the panel`);
  await game.tap("AutoStop");
  await game.rest();
});

test("autoplay spins again 1 s after a loss, and after a win once its total has shown for 3 s, 1 s later", async (t) => {
  const game = await open(t, 1000);
  const landed = () => game.sounds.filter(({ clip }) => clip === "all-stopped").length;
  game.server.force("one line");
  await game.hold("Spin", 0.8);
  await game.step(0.4);
  await game.tap("Auto10");
  for (const [round, outcome, pause] of [
    [1, "loss", 4],
    [2, "loss", 1],
  ]) {
    await game.until(() => landed() === round, { every: 0 });
    game.server.force(outcome);
    near(await game.timeUntil(() => game.server.requests.length === round + 1, { every: 0 }), pause, 0.1);
  }
  await game.tap("AutoStop");
  await game.rest();
});

test("a line's amount shows at once by the centre reel's row it crosses, none for a line that misses that reel; a queen line is heard once", async (t) => {
  const game = await open(t, 1000);
  const labels = ["WinLineTop", "WinLineMiddle", "WinLineBottom"];
  const queens = () => game.sounds.filter(({ clip }) => clip === "queen").length;
  for (const [positions, shown] of [
    [
      [
        [2, 0],
        [2, 1],
        [2, 2],
      ],
      "WinLineBottom",
    ],
    [
      [
        [0, 0],
        [0, 1],
        [1, 3],
      ],
      undefined,
    ],
  ]) {
    let amount;
    const heard = queens();
    await spinOnce(game, "one line", ({ payload }) => {
      Object.assign(payload.lineWins[0], { positions, winningSymbolId: 2 });
      amount = payload.lineWins[0].winAmount;
    });
    await untilLanded(game);
    // The total shows for its 3 s; the line follows.
    await game.step(3.05);
    for (const label of labels)
      assert.equal(await game.visible(`WinLineAmounts/${label}`), label === shown, `${label} for ${positions}`);
    if (shown) assert.equal(await game.text(`WinLineAmounts/${shown}`), String(amount));
    await game.step(6);
    assert.equal(queens() - heard, 1, "the queen is heard with the total only");
    await game.rest();
  }
});

test("a line's cells are made up to its match count from its pay line, and past it cut to the first ones", async (t) => {
  const game = await open(t, 1000);
  const labels = ["WinLineTop", "WinLineMiddle", "WinLineBottom"];
  for (const [win, shown] of [
    // Two cells given as texts on the line 1, 1, 2, 1, 1: its third reel's row 2 makes up the three.
    [{ positions: ["1,0", "1,1"], lineIndex: 11, matchCount: 3 }, "WinLineBottom"],
    // Five cells for a match of three: the last two, the middle reel's row 1 among them, are left out.
    [
      {
        positions: [
          [0, 0],
          [0, 1],
          [2, 2],
          [1, 2],
          [1, 3],
        ],
        lineIndex: 3,
        matchCount: 3,
      },
      "WinLineBottom",
    ],
  ]) {
    await spinOnce(game, "one line", ({ payload }) => Object.assign(payload.lineWins[0], win, { winningSymbolId: 2 }));
    await untilLanded(game);
    await game.step(3.05);
    const seen = [];
    for (const label of labels) if (await game.visible(`WinLineAmounts/${label}`)) seen.push(label);
    assert.deepEqual(seen, [shown], JSON.stringify(win));
    await game.rest();
  }
});

test("a won line that has no cells, given or on a pay line, is passed over: alone, it shows no total and holds nothing up", async (t) => {
  const game = await open(t, 1000);
  const labels = ["WinLineTop", "WinLineMiddle", "WinLineBottom"].map((name) => `WinLineAmounts/${name}`);
  for (const edit of [
    (line) => Object.assign(line, { positions: [], lineIndex: 99 }),
    (line) => Object.assign(line, { positions: undefined, lineIndex: -1 }),
  ]) {
    await spinOnce(game, "one line", ({ payload }) => edit(payload.lineWins[0]));
    await untilLanded(game);
    const shown = new Set();
    for (let frame = 0; frame < 120; frame++) {
      await game.step(1 / 30);
      for (const label of labels) if (await game.visible(label)) shown.add(label);
    }
    assert.deepEqual([...shown], []);
    assert.equal(await game.tappable("Spin"), true);
    await game.rest();
    await game.checkBalance();
  }
});

test("a pong after two late checks closes the lost link, and the next outage shows it again at its first late check", async (t) => {
  const game = await open(t);
  let lift = game.server.fault("ping", { silence: true });
  await game.untilVisible("ErrorPopup", { within: 7 });
  await game.step(2.05);
  lift();
  await game.untilHidden("ErrorPopup", { within: 3 });
  lift = game.server.fault("ping", { silence: true });
  // The last pong came at 10 s: the check at 14 s finds it 4 s old, the one at 16 s 6 s old.
  near(await game.timeUntil(() => game.visible("ErrorPopup"), { within: 10 }), 6, 0.1);
  assert.match(await game.text("ErrorPopup"), /CONNECTION LOST/);
  lift();
  await game.untilHidden("ErrorPopup", { within: 3 });
  await spinOnce(game, "loss");
  await game.rest();
  await game.checkBalance();
});

test("a reel that lands a green hat sounds it, and a skip spin lands silently", async (t) => {
  const game = await open(t, 1000);
  const hats = () => game.sounds.filter(({ clip }) => clip === "hat").length;
  const place = (answer) => {
    answer.matrix = answer.matrix.map((row) => row.map((cell) => (Number(cell) === 6 ? 0 : cell)));
    answer.matrix[0][1] = answer.matrix[2][1] = answer.matrix[1][3] = 6;
  };
  for (const [faces, heard] of [
    [[], 2],
    [["NormalSpeed", "TurboSpeed"], 0],
  ]) {
    for (const face of faces) await game.tap(face);
    const before = hats();
    await spinOnce(game, "loss", place);
    await untilLanded(game);
    await game.rest();
    assert.equal(hats() - before, heard, faces.join() || "normal");
  }
});

test("a stop pressed before the answer keeps the reels turning until it comes", async (t) => {
  const game = await open(t, 1000);
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await spinOnce(game, "loss");
  await game.step(0.3);
  await game.tap("Stop");
  await game.step(2.6);
  assert.equal(await game.visible("Stop"), true, "still turning at 2.9 s");
  // The answer comes at 3 s, and the reels then stop quickly.
  const landing = await game.timeUntil(async () => !(await game.visible("Stop")), { every: 0 });
  assert.ok(landing > 0.1 && landing < 1.3, `landed ${landing} s later`);
  await game.rest();
  await game.checkBalance();
});

test("an answer is checked as its records stand: scatter wheels one per scatter up to three, reel states by their word, base awards to the half cent", async (t) => {
  const game = await open(t, 1000);
  const activeReel = (payload) => payload.ultraBonus.reelResults.find(({ wheelState }) => wheelState === "active");
  const cases = [
    ["four scatters", () => {}, "scatter"],
    [
      "four scatters",
      ({ payload: { scatterBonus: bonus } }) => {
        const extra = { ...bonus.wheelSpins[0], ...bonus.triggerPositions[3], wheelIndex: 0 };
        bonus.wheelSpins.push(extra);
        bonus.totalAward += extra.awardValue;
      },
      "refused",
    ],
    ["ultra one wheel", ({ payload }) => (activeReel(payload).wheelState = " ACTIVE "), "ultra"],
    ["ultra one wheel", ({ payload }) => (activeReel(payload).wheelState = "on"), "refused"],
    ["ultra one wheel", ({ payload }) => (activeReel(payload).multiplierValue = 0), "ultra"],
    [
      "ultra one wheel",
      ({ payload }) => Object.assign(activeReel(payload), { wheelState: "active_multiplier", multiplierValue: 0 }),
      "refused",
    ],
    ["ultra one wheel", ({ payload }) => (payload.ultraBonus.activeWheels[0].baseAward += 0.004), "ultra"],
    ["ultra one wheel", ({ payload }) => (payload.ultraBonus.activeWheels[0].baseAward += 0.006), "refused"],
  ];
  for (const [outcome, edit, shown] of cases) {
    const cancelled = game.log.filter(({ text }) => text.startsWith("[GameManager] Spin cancelled")).length;
    await spinOnce(game, outcome, edit);
    await untilLanded(game);
    if (shown === "scatter") await game.untilVisible("TotalWinPanel", { within: 30 });
    if (shown === "ultra") {
      for (const press of ["Start", "Start", "Take"]) {
        await game.untilTappable(press, { within: 30 });
        await game.tap(press);
      }
    }
    await game.rest();
    const refused = game.log.filter(({ text }) => text.startsWith("[GameManager] Spin cancelled")).length > cancelled;
    assert.equal(refused, shown === "refused", `${outcome}: ${edit}`);
    await game.checkBalance();
  }
});

test("an answer that carries its board as payload.reels lands on it", async (t) => {
  const game = await open(t, 1000);
  let grid;
  await spinOnce(game, "loss", (answer) => {
    answer.payload.reels = answer.matrix;
    grid = answer.matrix.map((row) => row.map(Number));
    delete answer.matrix;
  });
  await untilLanded(game);
  await game.rest();
  for (let row = 0; row < 3; row++)
    for (let col = 0; col < 5; col++)
      assert.equal((await game.node(`Reel${col}/Row${row}`)).sprite, `symbol/${grid[row][col]}`, `${col}, ${row}`);
  await game.checkBalance();
});

test("the init's bet multiplier sets the stake", async (t) => {
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.features.betMultiplier = 2) });
    },
  });
  // A bet of 0.5.
  for (let step = 0; step < 5; step++) await game.tap("BetPlus");
  assert.equal(await game.text("Bet"), "TOTAL PAY 1");
  await spinOnce(game, "loss");
  await game.frames(2);
  assert.equal(await game.shownBalance(), 99);
  await game.rest();
});

test("a second tap on a symbol holds its card for 1.5 s more, and a spin takes the card away at once", async (t) => {
  const game = await open(t, 1000);
  await game.play("loss");
  await game.tap("Reel0/Row0");
  await game.step(1);
  await game.tap("Reel0/Row0");
  await game.step(1.4);
  assert.equal(await game.visible("SlotInfoRoot"), true);
  await spinOnce(game, "loss");
  assert.equal(await game.visible("SlotInfoRoot"), false);
  await game.rest();
});

test("autoplay stopped under a round leaves no stop and the spin button unpressable until the round ends; the speed waits out an error", async (t) => {
  const game = await open(t, 1000);
  game.server.force("loss");
  await game.hold("Spin", 0.8);
  await game.step(0.8);
  await game.tap("Auto10");
  await game.untilVisible("AutoStop");
  await game.tap("AutoStop");
  await game.frames(2);
  assert.deepEqual(
    [await game.visible("Stop"), await game.visible("Spin"), await game.tappable("Spin")],
    [false, true, false],
  );
  await game.rest();
  assert.equal(await game.tappable("Spin"), true);
  const poor = await open(t, 10);
  await poor.tap("Spin");
  await poor.untilVisible("ErrorPopup");
  assert.equal((await poor.node("NormalSpeed")).interactable, false);
});

test("a server balance other than the one worked out is logged as reconciled, and shown", async (t) => {
  const game = await open(t);
  await spinOnce(game, "loss", (answer) => (answer.player.balance = 70.1));
  await untilLanded(game);
  await game.rest();
  assert.deepEqual(
    game.log.filter(({ text }) => text.includes(" BALANCE ")).map(({ level, text }) => `${level}: ${text}`),
    [
      "info: [GameManager] LOCAL BALANCE | Spin started | Before: 100.00 | Bet: -30.00 | Displayed: 70.00",
      "info: [GameManager] SERVER BALANCE CAPTURED: 70.10. It will be applied after the round presentation finishes.",
      "info: [GameManager] LOCAL BALANCE | Round completed | Win: +0.00 | Calculated: 70.00",
      "warning: [GameManager] BALANCE RECONCILED | Local: 70.00 | Server: 70.10. Using the server balance.",
    ],
  );
  assert.equal(await game.shownBalance(), 70.1);
});

test("a won ultra wheel turns three times round for 6 s and rests on its stop", async (t) => {
  const game = await open(t);
  // A stop that a wheel numbered the other way round would not rest on, among awards that are each their own.
  const stopIndex = 5;
  let sent;
  await spinOnce(game, "ultra one wheel", ({ payload }) => {
    sent = payload.ultraBonus.activeWheels[0];
    sent.awards = Array.from({ length: 21 }, (_, index) => (index === stopIndex ? sent.baseAward : 9000 + index));
    sent.stopIndex = stopIndex;
  });
  for (const press of ["Start", "Start"]) {
    await game.untilTappable(press, { within: 30 });
    await game.tap(press);
  }
  const wheel = `UltraWheel${sent.wheelIndex}/Wheel`;
  const turn = async () => (await game.node(wheel)).rotation;
  const from = await turn();
  await game.frames(2);
  // Easing out-quint, it creeps on through its last second.
  await game.step(5);
  const late = [await turn()];
  await game.step(0.1);
  late.push(await turn());
  assert.notEqual(late[0], late[1], "still turning at 5 s");
  await game.step(1.1);
  const rest = await turn();
  await game.step(0.5);
  assert.equal(await turn(), rest, "at rest after 6 s");
  assert.ok(Math.abs(late[0] - from) > 1000, `${late[0] - from} degrees`);
  // Segment 0 stands at the pointer on the unturned wheel, and the stop is turned to it counter-clockwise.
  const wrapped = (degrees) => ((degrees % 360) + 360) % 360;
  near(wrapped(rest - (stopIndex * 360) / 21 + 180) - 180, 0, 0.01);
  // The label under the pointer is the stop's own.
  const under = [];
  for (let slice = 0; slice < 21; slice++) {
    const spoke = await game.node(`${wheel}/Slice${slice}`);
    if (Math.abs(wrapped(spoke.rotation + rest + 180) - 180) < 1)
      under.push(await game.text(`${wheel}/Slice${slice}/Prize`));
  }
  assert.deepEqual(under, [String(sent.baseAward)]);
  await game.untilTappable("Take", { within: 30 });
  await game.tap("Take");
  await game.rest();
});

test("a balance of exactly the stake spins and shows 0 until the round settles", async (t) => {
  const game = await launch(t, "SL_VUNO", { before: (server) => (server.balance = 0.3) });
  await spinOnce(game, "loss");
  await game.frames(2);
  assert.equal(game.server.requests.filter(({ type }) => type === "SPIN").length, 1);
  assert.equal(await game.shownBalance(), 0);
});

test("a round that opens the ultra slot ends autoplay", async (t) => {
  const game = await open(t, 1000);
  game.server.force("ultra two wheels");
  await game.hold("Spin", 0.8);
  await game.step(0.4);
  await game.tap("Auto10");
  await game.untilTappable("Start", { within: 30 });
  assert.equal(await game.visible("AutoStop"), false);
});

test("autoplay ends at a spin the server turns down, and at one the balance no longer covers, which says so", async (t) => {
  const autoTen = async (game) => {
    await game.hold("Spin", 0.8);
    await game.step(0.4);
    await game.tap("Auto10");
  };
  const refused = await open(t, 1000);
  refused.server.force("loss");
  refused.server.force("refused");
  await autoTen(refused);
  await refused.until(() => refused.server.requests.length === 2, { within: 30 });
  await refused.step(10);
  assert.deepEqual([refused.server.requests.length, await refused.visible("AutoStop")], [2, false]);
  assert.equal(await refused.visible("ErrorPopup"), false);
  await refused.leave();

  // Two stakes of 30 leave 10.
  const short = await open(t, 70);
  for (let spin = 0; spin < 2; spin++) short.server.force("loss");
  await autoTen(short);
  await short.untilVisible("ErrorPopup", { within: 30 });
  assert.match(await short.text("ErrorPopup"), /INSUFFICIENT BALANCE/);
  await short.step(10);
  assert.deepEqual([short.server.requests.length, await short.visible("AutoStop")], [2, false]);
});

test("details: an init's totalLines of 0 counts its lines, and a game id in lower case fails the start", async (t) => {
  const counted = await launch(t, "SL_VUNO", {
    before: (server) => server.fault("game:init", { edit: (init) => (init.features.totalLines = 0), times: 1 }),
  });
  assert.equal(await counted.text("Lines/Count"), "30");
  assert.deepEqual(errors(counted), []);
  await counted.leave();

  const game = await launch(t, "SL_VUNO", {
    ready: false,
    before: (server) => server.fault("game:init", { edit: (init) => (init.id = "sl-vuno") }),
  });
  await game.untilVisible("ErrorPopup");
  assert.match(await game.text("ErrorPopup"), /INITIALIZATION FAILED Please restart the game\./);
  assert.equal(game.server.requests.length, 0);
});

/** A start that the init ends, with the error that the log gives for it. */
async function failedStart(t, edit) {
  const game = await launch(t, "SL_VUNO", { ready: false, before: (server) => server.fault("game:init", { edit }) });
  await game.untilVisible("ErrorPopup");
  assert.match(await game.text("ErrorPopup"), /INITIALIZATION FAILED Please restart the game\./);
  const prefix = "[SocketIO] SL-VUNO config parse failed: ";
  return errors(game)
    .find((text) => text.startsWith(prefix))
    ?.slice(prefix.length);
}

test("details: an init's bets and rows are read as numbers: a bet in a text plays, a row of 2.5 reads 2, one of 2.6 reads 3 and fails", async (t) => {
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          init.bets = ["0.5", 1, 2.5];
          init.lines[0] = [2.5, 2.5, 2.5, 2.5, 2.5];
        },
        times: 1,
      });
    },
  });
  const bets = [await game.text("Bet")];
  for (let step = 0; step < 2; step++) {
    await game.tap("BetPlus");
    bets.push(await game.text("Bet"));
  }
  assert.deepEqual(bets, ["TOTAL PAY 15", "TOTAL PAY 30", "TOTAL PAY 75"]);
  assert.deepEqual(errors(game), []);
  await game.leave();
  assert.equal(
    await failedStart(t, (init) => (init.lines[3][0] = 2.6)),
    "Payline 3, reel 0 contains invalid row index 3.",
  );
});

test("details: an init without totalLines counts its own lines, a spin costing one bet for each; a nested one takes gameData's count, which must agree", async (t) => {
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: (init) => {
          init.lines = init.lines.slice(0, 20);
          init.features.totalLines = 0;
        },
        times: 1,
      });
    },
  });
  for (let step = 0; step < 6; step++) await game.tap("BetPlus");
  assert.equal(await game.text("Lines/Count"), "20");
  assert.equal(await game.text("Bet"), "TOTAL PAY 20");
  await spinOnce(game, "loss");
  await game.frames(2);
  assert.equal(await game.shownBalance(), 80);
  await game.rest();
  await game.leave();

  const nested = (init) => {
    init.gameData = { lines: init.lines, bets: init.bets, totalLines: 25 };
    init.uiData = { paylines: { symbols: init.symbols } };
    for (const key of ["lines", "bets", "symbols", "matrix"]) delete init[key];
    delete init.features.totalLines;
  };
  assert.equal(
    await failedStart(t, nested),
    "SL-VUNO features.totalLines is 25, but the server supplied 30 payline definitions.",
  );
});

test("details: an init's player balance that is no number fails the start, and so does a broken init after an accepted one", async (t) => {
  assert.equal(
    await failedStart(t, (init) => (init.player = { balance: "lots" })),
    "SL-VUNO init field 'player.balance' is not a number.",
  );
  const game = await open(t);
  game.server.fault("game:init", { edit: (init) => delete init.matrix });
  await game.handOffAgain({ nameSpace: "playground" });
  await game.untilVisible("ErrorPopup");
  assert.match(await game.text("ErrorPopup"), /INITIALIZATION FAILED Please restart the game\./);
});

test("details: a round without a win above 0 but with a total, and without a server balance, settles to the balance less the stake plus that total", async (t) => {
  const game = await open(t);
  await spinOnce(game, "loss", (answer) => {
    delete answer.player;
    answer.matrix = answer.matrix.map((row) => row.map((id) => ` +${id} `));
    Object.assign(answer.payload, { winAmount: 0, totalWin: 12.5 });
  });
  await game.rest();
  near(await game.shownBalance(), 100 - 30 + 12.5);
  assert.deepEqual(errors(game), []);
});

test("details: coming back after exactly a minute in the background drops the link", async (t) => {
  const game = await open(t);
  await game.focus(false);
  await game.step(60);
  await game.focus(true);
  await game.step(1);
  assert.match(await game.text("ErrorPopup"), /DISCONNECTED Please restart the game\./);
});

test("details: a scatter round that pays nothing still shows its total of 0 for 3 s", async (t) => {
  const game = await launch(t, "SL_VUNO", { before: (server) => (server.balance = 1000) });
  game.server.fault("SPIN", {
    edit: ({ payload }) => {
      payload.scatterBonus.wheelSpins.forEach((spin) => (spin.awardValue = 0));
      payload.scatterBonus.totalAward = 0;
    },
    times: 1,
  });
  game.server.force("three scatters");
  await game.tap("Spin");
  await game.untilVisible("TotalWinPanel", { within: 30, every: 0 });
  assert.equal(await game.text("TotalWinPanel/Amount"), "0");
  near(await game.timeUntil(async () => !(await game.visible("TotalWinPanel")), { every: 0 }), 3, 0.05);
  assert.deepEqual(errors(game), []);
});

test("details: the menu's way to the lobby cannot be pressed while autoplay runs", async (t) => {
  const game = await open(t, 1000);
  for (let round = 0; round < 5; round++) game.server.force("loss");
  await game.hold("Spin", 0.8);
  await game.step(0.4);
  await game.tap("Auto10");
  await game.step(0.5);
  await game.tap("SettingsOpen");
  await game.step(0.4);
  assert.equal(await game.visible("SettingsPanel/text=LOBBY"), true);
  assert.equal((await game.node("SettingsPanel/gameQuitButton")).interactable, false);
  assert.equal((await game.node("SettingsPanel/Sound")).interactable, true);
  await game.tap("AutoStop");
  await game.step(0.4);
  if (await game.visible("AutoStop")) await game.tap("AutoStop");
  await game.rest();
  await game.tap("SettingsOpen");
  await game.step(0.4);
  assert.equal((await game.node("SettingsPanel/gameQuitButton")).interactable, true);
});

test("details: a size from the platform that is not two whole numbers above 0 is warned of in the game's words; blanks around them are taken", async (t) => {
  const game = await open(t);
  const lines = (from) => game.log.slice(from).filter(({ text }) => /Orientation|SwitchDisplay/.test(text));
  for (const text of ["1920x1080", "1920", "1920,1080,0", "0,1080", "-1920,1080", "a,b", ""]) {
    const from = game.log.length;
    await game.member("OrientationChange", "SwitchDisplay", text);
    await game.step(0.3);
    assert.deepEqual(
      lines(from).map(({ level, text: line }) => [level, line]),
      [["warning", "Tovrin: Invalid format received in SwitchDisplay"]],
      text,
    );
  }
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1920 , 1080");
  await game.step(0.3);
  assert.ok(lines(from)[0].text.startsWith("[OrientationChange] Dimensions: 1920x1080, Mode: Landscape"));
});

test("details: each applied size is told with its layout's panels and the reels' pose", async (t) => {
  const game = await open(t);
  const applied = (from) =>
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[OCController] Applied "))
      .map(({ text }) => text);
  for (const [size, line] of [
    [
      PORTRAIT,
      "[OCController] Applied MobilePortrait presentation once for 720x1560; landscapeUI=false; portraitUI=true; slotScale=0.78; slotPosition=(0.00, -70.00).",
    ],
    [
      LANDSCAPE,
      "[OCController] Applied Landscape presentation once for 1560x720; landscapeUI=true; portraitUI=false; slotScale=1; slotPosition=(0.00, 14.00).",
    ],
  ]) {
    const from = game.log.length;
    await game.resize(...size);
    await game.step(0.6);
    const told = applied(from);
    assert.ok(told.length > 0, `nothing told for ${size}`);
    assert.deepEqual([...new Set(told)], [line]);
  }
});

test("details: a server balance within a ten-thousandth of the one worked out is logged as verified", async (t) => {
  const game = await open(t);
  await spinOnce(game, "loss", (answer) => (answer.player.balance = 70.00005));
  await untilLanded(game);
  await game.rest();
  assert.ok(
    game.log.some(
      ({ level, text }) => level === "info" && text === "[GameManager] BALANCE VERIFIED | Local and server: 70.00",
    ),
  );
  assert.ok(!game.log.some(({ text }) => text.includes("RECONCILED")));
  assert.ok(!game.log.some(({ text }) => text.startsWith("[GameManager] Stored a spin response")), "its own answer");
});

test("details: a result pushed while no spin turns is stored with a warning and changes nothing shown", async (t) => {
  const game = await open(t);
  const balance = await game.shownBalance();
  const board = await game.node("Reel0/Row0");
  game.server.push("result", {
    id: "ResultData",
    success: true,
    matrix: [
      ["1", "1", "1", "1", "1"],
      ["2", "2", "2", "2", "2"],
      ["3", "3", "3", "3", "3"],
    ],
    player: { balance: 5 },
    payload: { winAmount: 0, totalWin: 0, lineWins: [] },
  });
  await game.step(0.5);
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "warning" &&
        text === "[GameManager] Stored a spin response while the game state was Idle; it will not affect the reels.",
    ),
  );
  assert.equal(await game.shownBalance(), balance);
  assert.equal((await game.node("Reel0/Row0")).sprite, board.sprite);
});

test("details: a server line index beyond the thirty pay lines is passed over with a warning", async (t) => {
  const game = await open(t);
  await spinOnce(game, "one line", ({ payload }) => {
    (payload.lineWins.length ? payload.lineWins : payload.winningLines)[0].lineIndex = 40;
  });
  await untilLanded(game);
  await game.rest();
  assert.ok(
    game.log.some(
      ({ level, text }) =>
        level === "warning" &&
        text === "[GameManager] Ignoring server winning line index 40; configured range is 0-29.",
    ),
  );
});

test("details: music kept off shows its slider at 0; raising it switches music on at its level, and effects at 0 leave a spin silent", async (t) => {
  const dataDir = t.temporaryFolder();
  const file = path.join(dataDir, "preferences.json");
  writeFileSync(file, JSON.stringify({ audio_music_enabled: 0, audio_music_volume: 0.8 }));
  const stored = () => JSON.parse(readFileSync(file, "utf8"));
  const game = await launch(t, "SL_VUNO", { dataDir, before: (server) => (server.balance = 100) });
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume;
  assert.equal(await music(), 0);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  const slider = async (name) => (await game.node(`SoundPanel/${name}`)).value;
  assert.deepEqual([await slider("Music"), await slider("Effects")], [0, 1]);
  await game.drag("SoundPanel/Music", { x: 0 });
  const level = await slider("Music");
  assert.ok(level > 0.2, `${level}`);
  assert.equal(stored().audio_music_enabled, 1);
  near(stored().audio_music_volume, level, 0.001);
  near(await music(), level, 0.01);
  await game.drag("SoundPanel/Effects", { x: -400 });
  assert.deepEqual([await slider("Effects"), stored().audio_sfx_enabled], [0, 0]);
  await game.tap("SoundPanel/Close");
  await game.step(0.5);
  for (let step = 0; step < 6; step++) await game.tap("BetPlus");
  game.sounds.length = 0;
  await spinOnce(game, "loss");
  await untilLanded(game);
  await game.step(1);
  assert.deepEqual(game.sounds, []);
});

test("details: the scatter total swells past its size over 0.4 s and counts up easing out, by its own decimals", async (t) => {
  const game = await withWheelsPayingHalves(t);
  game.sounds.length = 0;
  await spinOnce(game, "three scatters");
  await game.until(async () => (await game.node("TotalWinPanel")).active, { within: 30, every: 0 });
  const opened = game.time;
  const at = (seconds) => game.step(seconds - (game.time - opened));
  assert.ok(
    game.sounds.some(({ clip }) => clip === "open"),
    "the panel opens with its sound",
  );
  await at(0.2);
  const swell = (await game.node("TotalWinPanel")).scale.x;
  assert.ok(swell > 1.02, `at 0.2 s: ${swell}`);
  // Halfway through its 1.2 s count: 11.5 × (1 - 0.5³), cut to one decimal.
  await at(0.4 + 0.6);
  assert.equal(await game.text("TotalWinPanel/Amount"), "10.0");
  await at(1.65);
  assert.equal(await game.text("TotalWinPanel/Amount"), "11.5");
  await game.rest();
});

test("the init's own jackpot values show as money before any sync", async (t) => {
  const values = { grandJackpot: 5000, majorJackpot: "750.5", minorJackpot: 120, miniJackpot: 25 };
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", { edit: (init) => (init.jackpotData = { values }) });
    },
  });
  await game.step(1);
  assert.deepEqual(await game.texts("Jackpots/Value"), ["$5,000.00", "$750.50", "$120.00", "$25.00"]);
});

test("details: an ultra answer against its rules is cancelled in the rule's own words, and the balance is the server's", async (t) => {
  const game = await open(t, 1000);
  const ultra =
    (change) =>
    ({ payload }) =>
      change(payload.ultraBonus, payload);
  const reel = (index, fields) => ultra((bonus) => Object.assign(bonus.reelResults[index], fields));
  for (const [edit, why] of [
    [
      ultra((bonus) => (bonus.isTriggered = "yes")),
      "The server Ultra result must explicitly contain isTriggered=true.",
    ],
    [ultra((bonus) => delete bonus.totalAward), "The server Ultra result is missing a valid totalAward."],
    [ultra((bonus) => (bonus.totalAward = -1)), "The server Ultra result is missing a valid totalAward."],
    [ultra((bonus) => bonus.reelResults.pop()), "The server Ultra result must contain exactly 3 reelResults."],
    [reel(1, { reelIndex: 1 }), "The server Ultra reelIndex 1 is invalid or duplicated."],
    [reel(0, { wheelState: "spinning" }), "The server Ultra reel 1 has an unsupported wheelState 'spinning'."],
    [
      reel(0, { wheelState: " ACTIVE_Multiplier ", multiplierValue: 0 }),
      "The server Ultra reel 1 contains an invalid multiplierValue 0.",
    ],
    [
      ultra((bonus) => bonus.reelResults.forEach((result) => (result.wheelState = "inactive"))),
      "The server triggered Ultra without an active wheel.",
    ],
    [
      ultra((bonus) => bonus.activeWheels.pop()),
      "The server Ultra activeWheels results do not exactly match the active reel assignments.",
    ],
    [ultra((bonus) => (bonus.activeWheels[0].stopIndex = 21)), "Server Ultra wheel 2 has invalid stopIndex 21."],
    [
      ultra((bonus) => (bonus.activeWheels[0].baseAward += 1)),
      "Server Ultra wheel 2 contains a baseAward that does not match its stopIndex.",
    ],
    [
      // A wheel's own list stands alone: one of 20 values is not completed from the init's table.
      ultra((bonus) => (bonus.activeWheels[0].awards = Array(20).fill(bonus.activeWheels[0].baseAward))),
      "Server Ultra wheel 2 has no complete 21-value server table.",
    ],
    [ultra((bonus) => (bonus.reelResults = {})), "ultraBonus.reelResults must be a server array."],
    [ultra((bonus) => (bonus.activeWheels[0] = 3)), "ultraBonus.activeWheels[0] must be an object."],
    [
      ultra((bonus, payload) => (payload.scatterBonus = { isTriggered: true, wheelSpins: [] })),
      "The server response triggered Ultra and Scatter in the same round. No bonus result will be displayed.",
    ],
  ]) {
    const mark = game.log.length;
    await spinOnce(game, "ultra two wheels", edit);
    await game.rest();
    const errors = game.log
      .slice(mark)
      .filter(({ level }) => level === "error")
      .map(({ text }) => text);
    assert.deepEqual(errors, [`[GameManager] Spin cancelled: ${why}`]);
    assert.equal(await game.visible("UltraBonusCaption"), false, why);
    await game.checkBalance();
  }
  // A plain active reel may carry a multiplier of 0, and a multiplier state may carry none; a wheel's own list of 21
  // values is taken over the init's table.
  for (const edit of [
    ultra(({ activeWheels: [wheel] }) => {
      wheel.baseAward += 1;
      wheel.awards = Array(21).fill(wheel.baseAward);
    }),
    reel(0, { multiplierValue: 0 }),
    reel(0, { wheelState: "active_multiplier", multiplierValue: undefined }),
  ]) {
    const mark = game.log.length;
    await spinOnce(game, "ultra two wheels", edit);
    await game.untilVisible("UltraBonusCaption", { within: 20 });
    assert.deepEqual(
      game.log.slice(mark).filter(({ level }) => level === "error"),
      [],
    );
    await game.leave();
    await game.enter();
  }
  game.takeFaults();
});

test("a scatter record that is not triggered must still read as one, or the spin is cancelled in its own words", async (t) => {
  const game = await open(t, 1000);
  const scatter =
    (bonus) =>
    ({ payload }) =>
      (payload.scatterBonus = bonus);
  for (const [edit, why] of [
    [scatter("broken"), "The raw server response contains an invalid scatterBonus."],
    [scatter({ isTriggered: false, wheelSpins: {} }), "scatterBonus.wheelSpins must be a server array."],
    [scatter({ isTriggered: false, wheelSpins: [3] }), "scatterBonus.wheelSpins[0] must be an object."],
    [
      scatter({ isTriggered: false, wheelSpins: [{ awards: ["x"] }] }),
      "scatterBonus.wheelSpins[0].awards must be a numeric array.",
    ],
    [
      scatter({ isTriggered: false, wheelSpins: [{ values: ["1", null] }] }),
      "scatterBonus.wheelSpins[0].values must be a non-null array.",
    ],
  ]) {
    const mark = game.log.length;
    await spinOnce(game, "loss", edit);
    await game.rest();
    const errors = game.log
      .slice(mark)
      .filter(({ level }) => level === "error")
      .map(({ text }) => text);
    assert.deepEqual(errors, [`[GameManager] Spin cancelled: ${why}`]);
    await game.checkBalance();
  }
  const mark = game.log.length;
  await spinOnce(game, "loss", scatter({ isTriggered: false, wheelSpins: [{ awards: [1, "2"], values: ["a"] }] }));
  await game.rest();
  assert.deepEqual(
    game.log.slice(mark).filter(({ level }) => level === "error"),
    [],
  );
  game.takeFaults();
});

test("details: a second tap restarts the card's time; a symbol with two multipliers is warned of and shows none; a spin hides the card at once", async (t) => {
  const short = (init) =>
    Object.assign(init.symbols[1], { payout3x: 0, payout4x: 0, payout5x: 0, multiplier: [10, 2] });
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: short });
    },
  });
  game.server.fault("SPIN", {
    edit: (answer) =>
      (answer.matrix = [
        [0, 1, 2, 3, 4],
        [5, 6, 7, 8, 0],
        [2, 3, 4, 5, 6],
      ]),
    times: 1,
  });
  await game.play("loss");
  await game.tap("Reel0/Row0");
  await game.step(1);
  await game.tap("Reel0/Row0");
  await game.step(1.4);
  assert.equal(await game.visible("SlotInfoRoot"), true, "the second tap did not restart the card's time");

  await game.tap("Reel1/Row0");
  await game.frames(1);
  assert.equal(await game.visible("SlotInfoRoot"), false);
  assert.deepEqual(
    game.log.filter(({ text }) => text.startsWith("[SlotSymbolInfo]")).map(({ text, level }) => [text, level]),
    [["[SlotSymbolInfo] Init data contains no display information for symbol ID 1.", "warning"]],
  );

  await game.tap("Reel0/Row0");
  assert.equal(await game.visible("SlotInfoRoot"), true);
  game.server.force("loss");
  await game.tap("Spin");
  await game.frames(1);
  assert.equal(await game.visible("SlotInfoRoot"), false);
  await game.rest();
});

test("details: each round tells as its reels land how its result was applied, and the scatter wheels' end tells of their popup", async (t) => {
  const game = await open(t, 1000);
  const told = (from) =>
    game.log
      .slice(from)
      .filter(({ text }) => /^\[GameManager\] (SpinResult applied|Scatter wheels completed)/.test(text))
      .map(({ text }) => text);
  let from = game.log.length;
  await game.play("loss");
  assert.deepEqual(told(from), ["[GameManager] SpinResult applied. Round returned to Idle."]);

  from = game.log.length;
  await spinOnce(game, "three scatters");
  await game.until(() => told(from).length === 2, { within: 60 });
  assert.deepEqual(told(from), [
    "[GameManager] SpinResult applied. Showing the server Scatter Wheel results.",
    "[GameManager] Scatter wheels completed. Showing the Scatter total-win popup.",
  ]);
  await game.rest({ within: 60 });

  from = game.log.length;
  await spinOnce(game, "ultra one wheel");
  await game.untilTappable("Start", { within: 30 });
  assert.deepEqual(told(from), ["[GameManager] SpinResult applied. Round returned to Idle."]);
});

test("details: a result that comes while no spin turns is told as it came, and one that says it failed as an answer of no round", async (t) => {
  const game = await open(t);
  const told = (from) =>
    game.log
      .slice(from)
      .filter(({ text }) =>
        /^\[(SocketIO|GameManager)\] (Result received|The server reported|Invalid spin response|Stored a spin)/.test(
          text,
        ),
      )
      .map(({ level, text }) => [level, text]);
  let from = game.log.length;
  const failed = JSON.stringify({ id: "ResultData", success: false });
  game.server.push("result", failed);
  await game.step(1);
  assert.deepEqual(told(from), [
    ["info", `[SocketIO] Result received: ${failed}`],
    ["error", "[SocketIO] The server reported that the spin failed."],
    [
      "error",
      "[GameManager] Invalid spin response received while no round was active: The server reported that the spin failed.",
    ],
  ]);
  let answer;
  game.server.fault("SPIN", { edit: (message) => (answer = structuredClone(message)), times: 1 });
  await game.play("loss");
  from = game.log.length;
  game.server.push("result", JSON.stringify(answer));
  await game.step(1);
  assert.deepEqual(
    told(from).map(([level, text]) => [level, text.replace(/: \{.*$/, ": {…}")]),
    [
      ["info", "[SocketIO] Result received: {…}"],
      ["warning", "[GameManager] Stored a spin response while the game state was Idle; it will not affect the reels."],
    ],
  );
  assert.equal(await game.tappable("Spin"), true);
});

test("details: a result of another id is told as it came and changes nothing, in a spin or out of one", async (t) => {
  const game = await open(t);
  const other = JSON.stringify({ id: "JackpotData", success: false });
  const told = (from) => game.log.slice(from).map(({ level, text }) => [level, text]);
  let from = game.log.length;
  game.server.push("result", other);
  await game.step(0.5);
  assert.deepEqual(told(from), [["info", `[SocketIO] Result received: ${other}`]]);
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  await game.tap("Spin");
  await game.step(0.3);
  from = game.log.length;
  game.server.push("result", other);
  await game.step(0.3);
  assert.deepEqual(told(from), [["info", `[SocketIO] Result received: ${other}`]]);
  // The spin still waits for its own answer, and lands on it.
  assert.equal(await game.visible("Stop"), true);
  await game.rest();
  await game.checkBalance();
  assert.deepEqual(errors(game), []);
});

test("the wild's cap without a cumulative figure takes the multiplier's, and with neither the page keeps its words", async (t) => {
  const texts = [];
  for (const [maxCumulative, maxCumulativeMultiplier] of [
    [0, 50],
    [0, 0],
  ]) {
    const edit = (init) => Object.assign(init.features.wildMultiplier, { maxCumulative, maxCumulativeMultiplier });
    const game = await launch(t, "SL_VUNO", { before: (server) => server.fault("game:init", { edit }) });
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.step(0.5);
    texts.push((await game.node("RulesPanel/WildMaximum")).text);
  }
  assert.match(texts[0], /More than 1 wild multiplier may substitute \nand multiply any win, up to 50x$/);
  assert.equal(texts[1], "A line with wilds can be multiplied.");
});

describe("the wheels, the wins and the landings, as they show and sound", () => {
  /** The clips that start from now on, until `until` holds. */
  async function heardUntil(game, until) {
    const from = game.sounds.length;
    await game.until(until, { within: 40, every: 0.25 });
    return game.sounds.slice(from).map(({ clip }) => clip);
  }

  test("the ultra slot comes without a win's sound; its wheels turn out-quint, heard by the reels' spinning sound alone, cut as they rest", async (t) => {
    const game = await open(t);
    await spinOnce(game, "ultra one wheel");
    const triggered = await heardUntil(game, () => game.tappable("Start"));
    assert.ok(triggered.includes("ultra-all-three"), triggered.join());
    await game.tap("Start");
    await game.untilTappable("Start", { within: 30 });
    const wheel = async () => (await game.node("UltraWheel1/Wheel")).rotation;
    await game.tap("Start");
    const from = game.sounds.length;
    await game.until(async () => (await wheel()) !== 0, { every: 0 });
    const started = game.time;
    await game.step(1);
    const turned = await wheel();
    await game.until(async () => !(await game.playing()).some(({ clip }) => clip === "bonus-reel-spinning"), {
      every: 0,
    });
    const rest = await wheel();
    // Three whole turns and what is left to the stop, clockwise.
    const whole = 1080 + ((360 - rest) % 360);
    // A sixth of the way through its 6 s it has covered 1 - (5/6)^5 of the way, where an out-cubic turn covers 0.42.
    near(-turned / whole, 1 - (5 / 6) ** 5, 0.03);
    assert.ok(game.time - started <= 6.1, `the spinning sound went on ${game.time - started} s`);
    const heard = [
      ...game.sounds.slice(from).map(({ clip }) => clip),
      ...(await heardUntil(game, () => game.tappable("Take"))),
    ];
    assert.deepEqual(
      heard.filter((clip) => clip === "stop"),
      [],
      heard.join(),
    );
  });

  test("the scatter wheels are heard by their own sound as they come, and turn in silence", async (t) => {
    const game = await open(t);
    const landed = () => game.sounds.some(({ clip }) => clip === "all-stopped");
    await spinOnce(game, "three scatters");
    await game.until(landed, { every: 0 });
    const heard = await heardUntil(game, () => game.visible("TotalWinPanel"));
    assert.ok(heard.includes("scatter-wheel"), heard.join());
    assert.deepEqual(
      heard.filter((clip) => clip === "stop"),
      [],
      heard.join(),
    );
  });

  test("a line that no Queen wins is presented without a sound", async (t) => {
    const game = await open(t);
    const from = game.sounds.length;
    await spinOnce(game, "one line", ({ payload }) => {
      for (const line of payload.lineWins) assert.notEqual(line.symbolName, "Queen");
    });
    await game.until(async () => (await game.nodes("WinBox")).length > 0, { every: 0 });
    await game.step(4);
    const heard = game.sounds.slice(from).map(({ clip }) => clip);
    assert.deepEqual(
      heard.filter((clip) => clip === "queen"),
      [],
      heard.join(),
    );
  });

  test("a wild lands as any symbol does: still and heard by the reel's stop alone", async (t) => {
    const game = await open(t);
    game.server.force("loss");
    // The answer's rows run top to bottom: a wild on the second reel's top row.
    game.server.fault("SPIN", { edit: (answer) => (answer.matrix[0][1] = "9"), times: 1 });
    const from = game.sounds.length;
    await game.tap("Spin");
    let moved = false;
    while (await game.visible("Stop")) {
      moved ||= (await game.nodes("WinAnimation")).length > 0;
      await game.step(0.05);
    }
    for (let look = 0; look < 20; look++, await game.step(0.1)) moved ||= (await game.nodes("WinAnimation")).length > 0;
    assert.equal(moved, false, "the wild played its frames as it landed");
    const heard = game.sounds.slice(from).map(({ clip }) => clip);
    assert.deepEqual(
      heard.filter((clip) => clip === "stop"),
      ["stop", "stop", "stop", "stop", "stop"],
      heard.join(),
    );
  });
});

test("details: of two sizes from the platform 0.1 s apart only the second is applied, 0.2 s after it, and the window's own at the next frame", async (t) => {
  const game = await open(t);
  const told = (from) =>
    game.log
      .slice(from)
      .filter(({ text }) => text.startsWith("[OrientationChange] Dimensions: "))
      .map(({ text }) => text.split(",")[0]);
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "2340,1080");
  await game.step(0.15);
  assert.deepEqual(told(from), []);
  await game.step(0.1);
  assert.deepEqual(told(from), [
    "[OrientationChange] Dimensions: 2340x1080",
    "[OrientationChange] Dimensions: 1560x720",
  ]);
});

test("details: a device code tells a desktop from a phone, and a tall window on a desktop turns the wide layout", async (t) => {
  const game = await open(t);
  const told = (from) =>
    game.log
      .slice(from)
      .filter(({ text }) => /^\[OrientationChange\] Dimensions|^\[OCController\] Applied/.test(text))
      .map(({ text }) => text);
  // "desktop" is read before the phones' keywords, and each keyword is found anywhere in any case.
  const mobile = [];
  for (const code of ["DESKTOP-IP", "xMobileY", "Pixel", "ip"]) {
    const from = game.log.length;
    await game.member("OrientationChange", "DeviceCheck", code);
    await game.step(0.1);
    mobile.push(/isMobile: (\w+)/.exec(told(from)[0] ?? "")?.[1]);
  }
  assert.deepEqual(mobile, ["false", "true", "false", "true"]);
  await game.member("OrientationChange", "DeviceCheck", "Linux desktop");
  await game.step(0.1);
  const from = game.log.length;
  await game.resize(...PORTRAIT);
  await game.step(0.6);
  assert.deepEqual(
    [...new Set(told(from))],
    [
      "[OrientationChange] Dimensions: 720x1560, Mode: DesktopPortrait, isLandscape: false, isMobile: false",
      "[OCController] Applied DesktopPortrait presentation once for 720x1560; landscapeUI=true; portraitUI=false; slotScale=1; slotPosition=(0.00, 14.00).",
    ],
  );
});

test("details: a link lost while the ultra wheels turn stops them and their sound, and puts the main reels back", async (t) => {
  const game = await open(t);
  await spinOnce(game, "ultra two wheels");
  await game.untilTappable("Start", { within: 30 });
  await game.tap("Start");
  await game.untilTappable("Start", { within: 30 });
  await game.tap("Start");
  await game.step(1);
  const heard = async () => (await game.playing()).map(({ clip }) => clip);
  assert.ok((await heard()).includes("bonus-reel-spinning"), (await heard()).join());
  game.server.socketError("Session expired");
  await game.untilVisible("ErrorPopup", { within: 5 });
  await game.step(0.5);
  assert.deepEqual(
    (await heard()).filter((clip) => clip === "bonus-reel-spinning" || clip === "ultra-music"),
    [],
  );
  const wheel = async () => (await game.node("UltraWheel1/Wheel")).rotation;
  const stood = await wheel();
  await game.step(2);
  assert.equal(await wheel(), stood, "the wheel turns no further");
  assert.deepEqual(
    [await game.visible("UltraRewardPanel"), await game.visible("UltraWheelSlot"), await game.visible("SlotHolder")],
    [false, false, true],
  );
});

test("a line's winning symbols keep animating until the next spin", async (t) => {
  const game = await open(t, 1000);
  let cell;
  await spinOnce(game, "one line", ({ payload }) => {
    const [row, col] = payload.lineWins[0].positions[0];
    cell = row * 5 + col;
  });
  await untilLanded(game);
  await game.step(20);
  const looks = new Set();
  for (let sample = 0; sample < 12; sample++) {
    const shown = await game.node(`WinAnimations/Cell${cell}/WinAnimation`);
    assert.equal(shown.active, true, `sample ${sample}`);
    looks.add(JSON.stringify([shown.sprite, shown.pose]));
    await game.step(0.25);
  }
  assert.ok(looks.size > 1, [...looks].join());
});

test("a scatter wheel whose award table holds a negative value fails the round in the table's words", async (t) => {
  const game = await launch(t, "SL_VUNO", {
    before: (server) => {
      server.balance = 1000;
      server.fault("game:init", { edit: ({ features }) => (features.scatterWheel.wheels[0].awards[3] = -1) });
    },
  });
  for (let step = 0; step < 6; step++) await game.tap("BetPlus");
  await spinOnce(game, "three scatters", ({ payload }) => {
    for (const spin of payload.scatterBonus.wheelSpins) spin.wheelIndex = 0;
  });
  await untilLanded(game);
  await game.rest();
  const why = "Server Scatter wheel 0 contains an invalid value at index 3.";
  assert.ok(errors(game).includes(`[GameManager] Spin cancelled: ${why}`), errors(game).join("\n"));
  await game.checkBalance();
});

test("on a phone the rules' and guide's scroll areas take the design's height of each layout and glide to it", async (t) => {
  const game = await launch(t, "SL_VUNO");
  await checkPagesOfDesignHeight(game);
});

test("details: a minimize of a minute drops the link, and focus that comes back while minimized is told as away", async (t) => {
  const game = await open(t);
  const from = game.log.length;
  await game.minimize(true);
  await game.focus(false);
  await game.focus(true);
  await game.step(0.5);
  assert.deepEqual(
    game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("[UIManager] Focus")),
    [0, 0, 0].map((value) => `[UIManager] Focus changed: ${value} (focused: false)`),
  );
  assert.equal((await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0, 0, "silent while minimized");
  const dropped = await game.timeUntil(
    async () => (await game.visible("ErrorPopup")) && /DISCONNECTED/.test(await game.text("ErrorPopup")),
    { within: 70, every: 0.25 },
  );
  near(dropped, 59.5, 1.2);
});

test("details: a first start plays music at half and effects whole; a slider moved out of focus lifts the silence at once, and the next loss of focus silences again", async (t) => {
  const game = await open(t);
  const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
  await game.tapThrough("SettingsOpen", "SettingsPanel/Sound");
  await game.step(0.5);
  // Nothing kept yet: the music at half, the effects whole.
  const slider = async (name) => (await game.node(`SoundPanel/${name}`)).value;
  assert.deepEqual([await slider("Music"), await slider("Effects")], [0.5, 1]);
  near(await music(), 0.5, 0.01);
  await game.focus(false);
  await game.step(0.2);
  assert.equal(await music(), 0);
  await game.drag("SoundPanel/Music", { x: 100 });
  await game.step(0.2);
  const level = await slider("Music");
  assert.ok(level > 0.55, `${level}`);
  near(await music(), level, 0.01);
  await game.focus(true);
  await game.step(0.2);
  near(await music(), level, 0.01);
  await game.focus(false);
  await game.step(0.2);
  assert.equal(await music(), 0);
});

test("details: the way out closes the link as its question has shrunk, shows no popup through its half second, and leaves once", async (t) => {
  const game = await open(t);
  const isLinked = () => game.server.world.host.sessions.size > 0;
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  near(await game.timeUntil(() => !isLinked(), { every: 0 }), 0.2, 0.04);
  // A drop told by the server as the link goes changes nothing either.
  game.server.disconnect();
  let shown = false;
  for (let step = 0; step < 40 && (await game.isInGame()); step++) {
    await game.step(0.05);
    shown ||= await game.visible("ErrorPopup");
  }
  assert.equal(shown, false);
  await game.untilLeft();
  assert.equal(game.entered.length, 1);
});

test("details: the boards change places halfway through the burst of leaves, which ends with its caption's shrink", async (t) => {
  const game = await open(t);
  await spinOnce(game, "ultra two wheels");
  await game.until(() => game.visible("UltraEntryTransition"), { within: 20, every: 0 });
  // Thirty pictures at 30 a second: the swap as the sixteenth shows, the caption gone 0.3 s after the last.
  const swapped = await game.timeUntil(async () => !(await game.visible("SlotHolder")));
  near(swapped, 0.5, 0.04);
  const cleared = await game.timeUntil(async () => !(await game.visible("UltraEntryTransition")));
  near(swapped + cleared, 1.0, 0.04);
  near(swapped + cleared + (await game.timeUntil(async () => !(await game.visible("UltraBonusCaption")))), 1.3, 0.05);
});

test("details: entries of the win lines that are no records are passed over, and the round plays its lines", async (t) => {
  const game = await open(t, 1000);
  const shown = new Set();
  let lines;
  await spinOnce(game, "lines with wilds", ({ payload }) => {
    lines = payload.lineWins.length;
    payload.lineWins = [7, "line", null, ...payload.lineWins, []];
  });
  await untilLanded(game);
  const labels = ["WinLineTop", "WinLineMiddle", "WinLineBottom"].map((name) => `WinLineAmounts/${name}`);
  for (let step = 0; step < 200; step++, await game.step(0.05))
    for (const label of labels) if (await game.visible(label)) shown.add(label);
  assert.ok(lines >= 2);
  assert.ok(shown.size > 0, "the lines are presented");
  assert.deepEqual(errors(game), []);
  await game.rest();
  await game.checkBalance();
});

test("a symbol with one pay of its own shows its three pays, zeros too, before its multipliers, cut to three decimals", async (t) => {
  const edit = (init) =>
    Object.assign(init.symbols[2], { payout3x: 0, payout4x: 0, payout5x: 2.34567, multiplier: [1, 2, 5, 10, 20] });
  const game = await launch(t, "SL_VUNO", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.equal((await game.node("RulesPanel/RuleSymbol2/Pays")).text, "5\u00a0X 2.345\n4\u00a0X 0\n3\u00a0X 0");
});

test("details: a balance broadcast is taken with its fractions, and one without its balance leaves the shown one", async (t) => {
  const game = await open(t);
  game.server.push("balance:sync", { balance: 123.456 });
  await game.step(0.2);
  assert.equal(await game.shownBalance(), 123.456);
  // No balance at all is no news of one: it is not shown as a balance of 0.
  game.server.push("balance:sync", {});
  await game.step(0.2);
  assert.equal(await game.shownBalance(), 123.456);
});

test("details: a second hand-off from the platform starts the session again, with no lost-link popup, and the game plays on", async (t) => {
  const game = await open(t);
  const connects = () => game.server.record.filter(({ kind }) => kind === "connect").length;
  const before = connects();
  const from = game.log.length;
  await game.handOffAgain({ nameSpace: "playground" });
  await game.step(2);
  assert.equal(connects(), before + 1);
  assert.equal(await game.visible("ErrorPopup"), false);
  assert.ok(game.log.slice(from).some(({ text }) => text.startsWith("[SocketIO] Clover Hoard config received: ")));
  await spinOnce(game, "loss");
  await game.rest();
  await game.checkBalance();
});

test("details: a symbol with too few multipliers and no payouts warns by its name, and the others are written", async (t) => {
  const edit = (init) => Object.assign(init.symbols[2], { payout3x: 0, payout4x: 0, payout5x: 0, multiplier: [7, 8] });
  const game = await launch(t, "SL_VUNO", { before: (server) => server.fault("game:init", { edit }) });
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  const { name } = rules.init({ player: { balance: 100 }, jackpotData: {}, saved: {} }).symbols[2];
  const lines = game.log.map(({ text }) => text).filter((text) => text.startsWith("[InfoPage] "));
  for (const line of [
    `[InfoPage] Symbol '${name}' has no 3x/4x/5x payout values.`,
    "[InfoPage] Applied init paytable values for 8/9 standard symbols.",
  ])
    assert.ok(lines.includes(line), `${line} in ${lines.join(" | ")}`);
  assert.equal(await game.text("RulesPanel/RuleSymbol2"), "");
  assert.notEqual(await game.text("RulesPanel/RuleSymbol3"), "");
});

test("details: the burst of leaves comes in opaque at once, and its caption grows from nothing to its size over 0.3 s, eased at both ends", async (t) => {
  const game = await open(t);
  await spinOnce(game, "ultra two wheels");
  await game.until(() => game.visible("UltraEntryTransition"), { within: 20, every: 0 });
  const scale = async () => (await game.node("UltraBonusCaption")).scale.x;
  assert.equal((await game.node("UltraEntryTransition")).alpha, 1);
  const first = await scale();
  await game.step(0.15);
  const half = await scale();
  await game.step(0.2);
  const full = await scale();
  assert.ok(full > 0 && first < 0.1 * full, `the caption began at ${first} of ${full}`);
  near(half / full, 0.5, 0.08);
});

test("a scatter answer with too few wheel spins is cancelled with what it gave and what its board asked for", async (t) => {
  const game = await open(t, 1000);
  await spinOnce(game, "four scatters", ({ payload }) => payload.scatterBonus.wheelSpins.pop());
  await untilLanded(game);
  await game.rest();
  assert.ok(
    errors(game).includes(
      "[GameManager] Spin cancelled: The server Scatter supplied 2 wheelSpins, but 3 were expected from 4 Scatter Wheel symbols with a 3-wheel maximum.",
    ),
    errors(game).join("\n"),
  );
  game.takeFaults();
  await game.checkBalance();
});

test("a tap on another symbol while the card fades brings it back whole beside that symbol", async (t) => {
  const game = await launch(t, "SL_VUNO", { before: (server) => (server.balance = 1000) });
  await game.play("loss");
  await game.tap("Reel0/Row0");
  const first = await game.text("SlotInfoRoot");
  await game.step(1.6);
  const fading = await game.node("SlotInfoRoot");
  await game.tap("Reel4/Row2");
  await game.frames(1);
  const card = await game.node("SlotInfoRoot");
  const symbol = await game.node("Reel4/Row2");
  const [cell, units] = [symbol.box, symbol.box.width / symbol.size.x];
  assert.ok(fading.alpha < 1);
  assert.notEqual(await game.text("SlotInfoRoot"), first);
  assert.equal(card.alpha, 1);
  near((card.box.x + card.box.width - cell.x) / units, 75, 0.01);
  near(card.box.y + card.box.height / 2, cell.y + cell.height / 2, 0.01);
  await game.step(1.4);
  assert.equal(await game.visible("SlotInfoRoot"), true);
  assert.equal((await game.node("SlotInfoRoot")).alpha, 1);
  await game.step(0.4);
  assert.equal(await game.visible("SlotInfoRoot"), false);
});

test("a machine that stalls under a scatter wheel's intro, growth or prize drop finds each where it was, on game time", async (t) => {
  const game = await open(t);
  let sent;
  await spinOnce(game, "three scatters", ({ payload }) => void (sent = payload.scatterBonus));
  const cell = `ScatterWheel${sent.wheelSpins[0].col}_${sent.wheelSpins[0].row}`;
  // A stall counts for a third of a second of game time at most.
  await game.untilVisible(`${cell}/Intro`);
  await game.suspend(2);
  assert.equal(await game.visible(`${cell}/CanRotate`), false, "the intro jumped to its end");
  near(await game.timeUntil(() => game.visible(`${cell}/CanRotate`), { every: 0 }), 1.6 - 1 / 3, 0.1);
  const resting = (await game.node(`${cell}/CanRotate`)).scale.x;
  await game.suspend(2);
  const grown = (await game.node(`${cell}/CanRotate`)).scale.x / resting;
  assert.ok(grown > 1.01 && grown < 1.05, `grown ${grown} times after a stall`);
  await game.untilVisible(`${cell}/OutputText`, { every: 0 });
  const from = (await game.node(`${cell}/OutputText`)).position.y;
  const leaf = (await game.node(`${cell}/Leaf`)).position.y;
  await game.suspend(2);
  // 0.8 s, slowing to its end: after a third of a second the prize has come 1 - (2/3)^3 of the way.
  const done = ((await game.node(`${cell}/OutputText`)).position.y - from) / (leaf - from);
  near(done, 1 - (1 - 1 / 3 / 0.8) ** 3, 0.06);
  await game.rest();
  await game.checkBalance();
});

test("a machine that stalls while a reel holds back finds its glow's pictures where game time left them", async (t) => {
  const game = await open(t);
  await spinOnce(game, "loss", (answer) => {
    answer.matrix = answer.matrix.map((row) => row.map((cell) => ([10, 11].includes(Number(cell)) ? 0 : cell)));
    answer.matrix[1][0] = answer.matrix[1][1] = 10;
  });
  await game.untilVisible("Anticipation2", { every: 0 });
  // Twenty pictures in 0.8 s, swelling twice a pass. A stall of 0.41 s counts for a third of a second of game time:
  // some eight pictures on, half swollen, where 0.41 s of real time would end on the resting tenth.
  await game.suspend(0.41);
  assert.equal(await game.visible("Anticipation2"), true);
  // A picture at rest carries no pose.
  const { pose } = await game.node("Anticipation2");
  near(pose?.scale.x ?? 1, 1 + 0.06 * Math.sin((2 * Math.PI * 8) / 20) ** 2, 0.004);
  await untilLanded(game);
  await game.rest();
});

test("details: every bonus record an answer carries is read strictly, triggered or not, in the record's own words", async (t) => {
  const game = await open(t, 1000);
  const idle =
    (key, record) =>
    ({ payload }) =>
      (payload[key] = record);
  const idleUltra = { isTriggered: false, triggerPositions: [], reelResults: [], activeWheels: [], totalAward: 0 };
  const idleScatter = { isTriggered: false, triggerPositions: [], wheelSpins: [], totalAward: 0 };
  const ultra =
    (change) =>
    ({ payload }) =>
      change(payload.ultraBonus);
  const scatter =
    (change) =>
    ({ payload }) =>
      change(payload.scatterBonus);
  for (const [outcome, edit, why] of [
    ["loss", idle("ultraBonus", { ...idleUltra, triggerPositions: 4 }), "triggerPositions must be a server array."],
    [
      "loss",
      idle("ultraBonus", { ...idleUltra, activeWheels: [{ wheelIndex: 1, awards: [5, "five"] }] }),
      "ultraBonus.activeWheels[0].awards must be an integer array.",
    ],
    [
      "loss",
      idle("scatterBonus", { ...idleScatter, wheelSpins: "none" }),
      "scatterBonus.wheelSpins must be a server array.",
    ],
    [
      "loss",
      idle("scatterBonus", { ...idleScatter, wheelSpins: [{ values: [null] }] }),
      "scatterBonus.wheelSpins[0].values must be a non-null array.",
    ],
    ["ultra two wheels", ultra((bonus) => (bonus.triggerPositions = [7])), "triggerPositions[0] must be an object."],
    [
      "ultra two wheels",
      ultra((bonus) => (bonus.activeWheels[0].awards = "all of them")),
      "ultraBonus.activeWheels[0].awards must be an integer array.",
    ],
    [
      "ultra two wheels",
      ultra(({ activeWheels: [wheel] }) => (wheel.awards = [3000000000, ...Array(20).fill(wheel.baseAward)])),
      "ultraBonus.activeWheels[0].awards must be an integer array.",
    ],
    [
      "three scatters",
      scatter((bonus) => (bonus.wheelSpins[1].awards = ["x"])),
      "scatterBonus.wheelSpins[1].awards must be a numeric array.",
    ],
    [
      "three scatters",
      scatter((bonus) => (bonus.wheelSpins[2].values = ["5", null])),
      "scatterBonus.wheelSpins[2].values must be a non-null array.",
    ],
  ]) {
    const mark = game.log.length;
    await spinOnce(game, outcome, edit);
    await untilLanded(game);
    await game.rest();
    assert.deepEqual(errors({ log: game.log.slice(mark) }), [`[GameManager] Spin cancelled: ${why}`], why);
    assert.equal(await game.visible("UltraBonusCaption"), false, why);
    await game.checkBalance();
  }
  game.takeFaults();
});

test("details: a reel's bonus stop of the least 32-bit value is taken as sent", async (t) => {
  const game = await open(t, 1000);
  await spinOnce(game, "ultra two wheels", ({ payload }) => {
    payload.ultraBonus.reelResults[1].bonusWheelStopIndex = -2147483648;
  });
  await game.untilVisible("UltraBonusCaption", { within: 20 });
  assert.deepEqual(errors(game), []);
});

test("details: an init of 20 valid lines with totalLines 20 is played", async (t) => {
  const game = await launch(t, "SL_VUNO", {
    before: (server) =>
      server.fault("game:init", {
        edit: (init) => {
          init.lines = init.lines.slice(0, 20);
          init.features.totalLines = 20;
        },
        times: 1,
      }),
  });
  assert.equal(await game.text("Lines/Count"), "20");
  assert.deepEqual(errors(game), []);
  assert.equal(await game.visible("ErrorPopup"), false);
});

test("details: the first ping goes out 2 s after the connect, with nothing in it, and then every 2 s", async (t) => {
  const game = await launch(t, "SL_VUNO");
  await game.step(7);
  const record = game.server.record;
  const connect = record.find(({ kind, name }) => kind === "connect" || /^connect /.test(name));
  const pings = record.filter(({ name }) => name === "ping");
  assert.deepEqual(
    pings.slice(0, 3).map(({ at }) => Math.round((at - connect.at) / 100) / 10),
    [2, 4, 6],
  );
  for (const { payload } of pings) assert.ok(payload === undefined || payload.length === 0, JSON.stringify(payload));
});

test("a scatter wheel sent without its cell stands on its trigger, and is labelled from the init's table, its own values and awards set aside", async (t) => {
  const game = await open(t);
  let sent;
  await spinOnce(game, "three scatters", ({ payload }) => {
    sent = payload.scatterBonus;
    const [first] = sent.wheelSpins;
    sent.triggerPositions[0] = { row: first.row, col: first.col };
    delete first.row;
    delete first.col;
    first.values = Array(8).fill("9999");
    first.awards = Array(8).fill(9999);
  });
  const cell = `ScatterWheel${sent.triggerPositions[0].col}_${sent.triggerPositions[0].row}`;
  await game.untilVisible(`${cell}/CanRotate`, { within: 10 });
  const table = [
    [5, 10, 15, 20, 25, 50, 75, 100],
    [8, 12, 16, 20, 30, 40, 60, 150],
    [10, 15, 20, 25, 40, 60, 80, 200],
  ][sent.wheelSpins[0].wheelIndex];
  for (const slice of [0, 7])
    assert.equal(await game.text(`${cell}/CanRotate/Slice${slice}/Prize`), String(table[slice]));
  await game.untilVisible("TotalWinPanel", { within: 20 });
  await game.rest();
  await game.checkBalance();
});
