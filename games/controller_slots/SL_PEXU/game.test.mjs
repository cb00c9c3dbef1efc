import { describe } from "node:test";
import {
  linkLogScenario,
  logged,
  near,
  nearEach,
  open,
  played,
  spin,
  untilLanded,
  untilResult,
} from "../../../kit/slot_controller/scenarios.mjs";
import { awayByHost, handOffLine } from "../../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery } from "../../../kit/widgets/testing.mjs";
import { openAutoSpinPanel } from "./player.mjs";
import rules from "./server.mjs";

const centreOf = async (game, selector) => {
  const { x, y, width, height } = (await game.node(selector)).box;
  return [x + width / 2, y + height / 2];
};

/** Which of a wheel's eight segments is under the pointer. */
const segmentOf = async (game, wheel) => ((Math.round((await game.node(`${wheel}/Wheel`)).rotation / 45) % 8) + 8) % 8;

async function startAutoSpin(game, button) {
  await openAutoSpinPanel(game);
  await game.tap(button);
  await game.untilVisible("AutoStop");
}

test("a streak leads through two wheels to free spins, whose count is the server's", async (t) => {
  const game = await open(t, "SL_PEXU");
  const grid = [
    [0, 3, 4, 6, 1],
    [5, 5, 5, 0, 2],
    [2, 8, 3, 7, 4],
  ];
  await spin(game, "level up", { grid, gold: [0, 1, 2, 3].map((col) => ({ row: 1, col })) });
  await game.untilVisible("InARow");
  const [[left, y], [right]] = [await centreOf(game, "Reel1Row1"), await centreOf(game, "Reel2Row1")];
  nearEach(await centreOf(game, "InARow"), [(left + right) / 2, y], 1);

  for (const [wheel, segment] of [
    ["SmallWheel", 0],
    ["MediumWheel", 5],
  ]) {
    await game.untilVisible(wheel);
    const ticks = played(game, "Wheel").length;
    assert.ok((await game.timeUntil(() => game.visible(`${wheel}/Highlight`))) >= 2.95);
    assert.ok(played(game, "Wheel").length - ticks >= 10);
    assert.equal(await segmentOf(game, wheel), segment);
    assert.equal(await game.shownBalance(), 99);
  }
  assert.equal((await game.texts("MediumWheel/Prize")).includes("10"), true);
  await game.untilTappable("StartPanel/Ok");
  await game.checkBalance();
  assert.equal(await game.text("Award"), "10");

  for (const outcome of ["loss", "loss", "loss", "count mismatch"]) game.server.force(outcome);
  await game.tap("StartPanel/Ok");
  for (let spins = 0; spins < 4; spins++) await game.tapThrough("FreeStop", ...(spins < 3 ? ["FreeSkip"] : []));
  await game.untilVisible("FreeSkip");
  assert.equal(await game.text("FreeSpinPanel/Count"), "7");
  assert.ok(logged(game, "[FreeSpin] count desync: local=6, server=7, wild=false. Trusting server."));
});

test("in free spins a wild prize is not used up, and a retrigger adds its award", async (t) => {
  const game = await open(t, "SL_PEXU");
  for (const outcome of ["free spins", "wild prize", "free spins", ...Array(5).fill("loss")])
    game.server.force(outcome);
  await game.tapThrough("TurboOn", "Spin");
  await game.rest();
  assert.equal(game.server.requests.length, 8);
  assert.ok(!logged(game, "wild=true"), "the counts differed after the wild prize");
  assert.ok(logged(game, "count desync after retrigger: local=8, server=5."));
  await game.checkBalance();
});

test("a retrigger's count is the server's from its landing on, never the award added twice", async (t) => {
  const game = await open(t, "SL_PEXU");
  for (const outcome of ["free spins", "free spins", ...Array(5).fill("loss")])
    game.server.force(outcome, { wilds: [] });
  await game.tap("Spin");
  await game.untilTappable("StartPanel/Ok");
  await game.tap("StartPanel/Ok");
  await game.until(() => game.server.requests.length === 2);
  await game.untilTappable("StartPanel/Ok");
  const shown = new Set();
  const watch = async () => shown.add(await game.text("FreeSpinPanel/Count"));
  await watch();
  await game.tap("StartPanel/Ok");
  while (await game.visible("StartPanel")) {
    await watch();
    await game.frames(1);
  }
  await watch();
  assert.deepEqual([...shown], ["5"]);
  await game.rest();
  assert.equal(game.server.requests.length, 7);
});

test("a wild prize spins again for nothing, and its wilds come column by column before the landing", async (t) => {
  const game = await open(t, "SL_PEXU");
  await spin(game, "wild prize");
  await untilResult(game);
  game.server.force("loss", {
    wilds: [
      { row: 1, col: 2 },
      { row: 0, col: 2 },
      { row: 2, col: 0 },
    ],
  });
  await untilResult(game);
  const [start, landings] = [game.time, played(game, "spin_stop").length];
  assert.equal(await game.shownBalance(), 99);
  for (const [index, wild] of ["Wild0Row2", "Wild2Row0", "Wild2Row1"].entries()) {
    await game.untilVisible(wild);
    near(game.time - start, 2 * index, 0.15);
  }
  assert.equal(played(game, "spin_stop").length, landings);
  await game.rest();
  await game.checkBalance();
});

test("the wild prize's spin costs nothing, so it runs on a balance below the bet", async (t) => {
  const game = await launch(t, "SL_PEXU", { before: (server) => (server.balance = 1) });
  game.server.force("wild prize");
  game.server.force("loss", { wilds: [{ row: 1, col: 2 }] });
  await game.tap("Spin");
  await game.rest();
  assert.equal(game.server.requests.length, 2);
  assert.equal(await game.visible("LowBalancePopup"), false);
  await game.checkBalance();
  await game.tap("Spin");
  await game.untilVisible("LowBalancePopup");
  assert.equal(game.server.requests.length, 2, "a paid spin is refused");
});

test("a golden wild rides its strip, and a line's payout shows on its last cell", async (t) => {
  const game = await open(t, "SL_PEXU");
  await spin(game, "golden wild");
  await game.untilVisible("Wild2Row1");
  for (let look = 0; look < 3; look++) {
    await game.step(0.1);
    nearEach(await centreOf(game, "Wild2Row1"), await centreOf(game, "Reel2Row1"), 1);
  }
  await game.rest();
  await game.play("one line");
  await game.until(() => played(game, "blink").length > 0);
  assert.equal(await game.text("Reel2Row1/Amount"), "0.6");
  assert.match((await game.node("Reel0Row0/Dark")).color, /d7$/i);
});

test("bad wheel and golden data never lock the game", async (t) => {
  const game = await open(t, "SL_PEXU");
  await game.tap("TurboOn");
  const errors = {
    "bad wheel name": "Invalid wheel type in chain: giant",
    "bad segment": "No wheelItem matched bonus",
    "bad golden data": "Invalid golden symbols data from wheel bonus",
  };
  for (const [outcome, error] of Object.entries(errors)) {
    game.server.force(outcome);
    if (outcome !== "bad golden data") game.server.force("loss", { wilds: [] });
    await game.play();
    assert.ok(logged(game, error));
    assert.equal(await game.visible("WheelPanel"), false);
  }
});

test("a win whose wheel has no golden streak to show still reaches the balance", async (t) => {
  const game = await open(t, "SL_PEXU");
  const grid = [
    [0, 3, 4, 6, 1],
    [5, 5, 5, 0, 2],
    [2, 8, 3, 7, 4],
  ];
  const before = game.server.balance;
  game.server.force("bad golden data", { grid });
  await game.play();
  assert.ok(logged(game, "Invalid golden symbols data from wheel bonus"));
  assert.ok(game.server.balance > before - 1, "the line won back part of the stake");
  await game.checkBalance();
});

test("the guide shows once, and a relaunch starts idle", async (t) => {
  const game = await open(t, "SL_PEXU", { ready: false });
  await game.untilVisible("StartupPanel");
  await game.step(1);
  await game.tapThrough("StartupPanel/Play");
  await startAutoSpin(game, "Auto100");
  assert.equal(await game.text("AutoStop/Count"), "100");
  await game.leave();

  await game.enter({ ready: false });
  await game.untilTappable("Spin");
  const requests = game.server.requests.length;
  await game.step(3);
  assert.deepEqual([await game.visible("StartupPanel"), game.server.requests.length], [false, requests]);
  assert.equal(await game.tappable("BetMinus"), false);

  await game.tapThrough("Info", "Paytable/Left");
  await game.step(0.5);
  assert.ok(await game.visible("Paytable/text=PAY LINES"));
  await game.tap("Dot0");
  assert.deepEqual(await game.texts("Lady/Value"), ["25", "6", "2"]);
});

test("a second init finds every segment filled: each of its entries is warned of, and the wheels keep the first values", async (t) => {
  const game = await open(t, "SL_PEXU");
  const unplaced = (entries) => entries.filter(({ text }) => text.includes("PopulateValues could not place"));
  assert.deepEqual(unplaced(game.log), [], "the first init places every entry");
  const labels = async () => [await game.texts("UISmallWheel/Prize"), await game.texts("LargeWheel/Prize")];
  const before = await labels();
  // A copy: the stand-in's own tables stay as they are.
  const message = structuredClone(rules.init({ player: { balance: 100 } }));
  for (const size of ["small", "medium", "large"])
    for (const entry of message.features.bonus[`${size}WheelFeature`].featureValues) entry.value += 1;
  const from = game.log.length;
  game.server.push("game:init", message);
  await game.frames(3);
  const expected = ["Small", "Medium", "Large"].flatMap((size) =>
    [`UI${size}Wheel`, `${size}Wheel`].flatMap((wheel) =>
      message.features.bonus[`${size.toLowerCase()}WheelFeature`].featureValues.map(
        ({ type, value }) =>
          `[WheelView:${wheel}] PopulateValues could not place server entry type='${type}', value=${value} — no wheelItem with matching type and value==0.`,
      ),
    ),
  );
  const warned = unplaced(game.log.slice(from));
  assert.deepEqual(
    warned.map(({ text }) => text),
    expected,
  );
  assert.ok(warned.every(({ level }) => level === "warning"));
  assert.deepEqual(await labels(), before);
});

test("the dot of the page sliding in lets the slide run on; another dot jumps at once", async (t) => {
  const game = await open(t, "SL_PEXU");
  const pages = async () =>
    (await game.tree("Paytable/Pages"))[0].children.map(({ name, position }) => [name, Math.round(position.x)]);
  await game.tapThrough("Info", "Paytable/Right");
  await game.step(0.1);
  const clicks = played(game, "button").length;
  await game.tap("Dot1");
  assert.equal(played(game, "button").length, clicks + 1);
  const sliding = await pages();
  assert.deepEqual(
    sliding.map(([name]) => name),
    ["Page0", "Page1"],
  );
  const [[, out], [, into]] = sliding;
  assert.ok(out < 0 && into > 0, `the slide runs on: ${out}, ${into}`);
  assert.equal(await game.tappable("Paytable/Right"), false);
  await game.step(0.4);
  assert.deepEqual(await pages(), [["Page1", 0]]);

  await game.tap("Paytable/Right");
  await game.step(0.1);
  await game.tap("Dot0");
  assert.deepEqual(await pages(), [["Page0", 0]]);
  assert.ok(await game.tappable("Paytable/Right"), "a jump leaves both arrows at hand");
});

test("auto spin runs its count, or until a wheel; a tap on spin skips a count-up", async (t) => {
  const game = await open(t, "SL_PEXU");
  await game.tap("TurboOn");
  await openAutoSpinPanel(game);
  assert.deepEqual(await game.texts("AutoSpinPanel"), ["5", "10", "20", "50", "100"]);
  await game.hover("Info");
  await game.untilHidden("Auto5", { within: 0.5 });

  for (const outcome of ["super win", ...Array(4).fill("loss")]) game.server.force(outcome);
  await startAutoSpin(game, "Auto5");
  await game.untilVisible("WinText");
  await game.tapThrough("Spin");
  await game.until(() => game.server.requests.length === 2, { within: 1.8 });
  await game.rest();
  assert.equal(game.server.requests.length, 5);

  for (const outcome of ["loss", "wild prize", "loss"]) game.server.force(outcome);
  await startAutoSpin(game, "AutoUntilFeature");
  assert.ok(await game.visible("AutoStop/Infinity"));
  await game.rest();
  assert.equal(game.server.requests.length, 8);
});

test("the auto-spin stop button counts the spins still to come, from the choice down to 1, and leaves with the last", async (t) => {
  const game = await open(t, "SL_PEXU");
  for (let round = 0; round < 5; round++) game.server.force("loss");
  await startAutoSpin(game, "Auto5");
  const counts = [];
  for (let round = 1; round <= 5; round++) {
    await game.until(() => game.server.requests.length === round);
    counts.push(await game.text("AutoStop/Count"));
  }
  assert.deepEqual(counts, ["5", "4", "3", "2", "1"]);
  await game.rest();
  assert.deepEqual([game.server.requests.length, await game.visible("AutoStop")], [5, false]);
});

test("on a touch screen a tap opens the auto-spin panel and another closes it; a tap during either slide is ignored", async (t) => {
  const game = await open(t, "SL_PEXU");
  const touch = async (target) => {
    const point = await game.aim(target);
    await game.pointer("down", point, { id: 0 });
    await game.pointer("up", point, { id: 0 });
  };
  await touch("Auto");
  await game.step(0.05);
  await touch("Auto");
  await game.step(0.3);
  assert.equal(await game.tappable("Auto5"), true, "a tap while it opens leaves it opening");
  await touch("Auto");
  await game.step(0.05);
  await touch("Auto");
  await game.step(0.3);
  assert.equal(await game.tappable("Auto5"), false, "a tap while it closes leaves it closing");
  await game.step(0.3);
  assert.equal(await game.tappable("Auto5"), false);
});

test("the board is lit again once the last free spin or auto spin has shown its line", async (t) => {
  const game = await open(t, "SL_PEXU");
  const darkCells = async () =>
    (await game.nodes("Dark")).filter((dark) => parseInt(dark.color.slice(-2), 16) > 10).length;
  for (const outcome of ["free spins", "loss", "loss", "one line"]) game.server.force(outcome);
  await game.tap("Spin");
  await game.rest();
  await game.step(0.5);
  assert.equal(game.server.requests.length, 4);
  assert.equal(await darkCells(), 0);

  for (const outcome of ["loss", "loss", "loss", "loss", "one line"]) game.server.force(outcome);
  await startAutoSpin(game, "Auto5");
  await game.rest();
  await game.step(0.5);
  assert.equal(game.server.requests.length, 9);
  assert.equal(await darkCells(), 0);

  await spin(game, "one line");
  await untilLanded(game);
  await game.step(1.5);
  assert.ok((await darkCells()) > 0, "a line played by hand loops on a dark board");
});

test("the count-up's stage follows the size of the win", async (t) => {
  const game = await open(t, "SL_PEXU");
  await spin(game, "one line", { multiple: 4.99 });
  await untilLanded(game);
  await game.step(0.5);
  assert.equal(await game.visible("WinText"), false);

  for (const [multiple, seconds, isBig, isSuper] of [
    [5, 3, false, false],
    [10, 3.5, true, false],
    [15, 4, true, true],
  ]) {
    await game.rest();
    await spin(game, "one line", { multiple });
    await untilLanded(game);
    near(await game.timeUntil(() => game.visible(`WinCountUp/text=${multiple}.00`)), seconds);
    assert.deepEqual([await game.visible("big-win"), await game.visible("super-win")], [isBig, isSuper]);
  }
});

test("each pass of the win loop blinks once for every cell of its line, and the first pass is silent", async (t) => {
  const game = await open(t, "SL_PEXU");
  for (const outcome of ["one line", "two lines"]) {
    const earlier = played(game, "blink").length;
    await spin(game, outcome);
    await game.untilVisible("Lifted/Border");
    assert.equal(played(game, "blink").length, earlier, "the pass over all the lines together plays no sound");
    await game.rest();
    await game.step(3.5);
    const passes = {};
    for (const time of played(game, "blink").slice(earlier))
      passes[time.toFixed(2)] = (passes[time.toFixed(2)] ?? 0) + 1;
    assert.ok(Object.keys(passes).length >= 3);
    assert.deepEqual(Object.values(passes), Array(Object.keys(passes).length).fill(3));
  }
});

linkLogScenario("SL_PEXU", {
  title: "the hand-off and the way out's end told, and no notice, sign-in elsewhere or pushed balance",
  before: (game) => game.server.anotherDevice(),
  notices: [],
  told: [
    handOffLine,
    "✅ Connected to server.",
    "{init}",
    "[SOCKET] Background timeout — closing connection",
    "Closing Socket",
    "Socket Closed",
  ],
  untold: ["Received Device Error", "Balance Sync"],
  away: awayByHost,
});

test("every layout applied is logged with its fit, and an empty size report is warned of as malformed", async (t) => {
  const game = await open(t, "SL_PEXU");
  const lines = () => game.log.filter(({ text }) => text.startsWith("[OrientationChange]"));
  assert.deepEqual(
    lines().map(({ level, text }) => [level, text]),
    [["warning", "[OrientationChange] Layout 1560x720 applied, landscape true, match 1.0000"]],
  );
  for (const [report, logged] of [
    ["", "Invalid format"],
    ["1920,1080", "Layout 1920x1080 applied, landscape true, match 0.5000"],
    ["2400,1080", "Layout 2400x1080 applied, landscape true, match 1.0000"],
    ["1440,1080", "Layout 1440x1080 applied, landscape true, match 0.0000"],
    ["1080,1920", "Layout 1080x1920 applied, landscape false, match 0.5000"],
    ["1080,2400", "Layout 1080x2400 applied, landscape false, match 0.4188"],
    ["1080,1080", "Layout 1080x1080 applied, landscape false, match 0.0000"],
    ["768,1024", "Layout 768x1024 applied, landscape false, match 0.3333"],
  ]) {
    const from = lines().length;
    await game.member("OrientationChange", "SwitchDisplay", report);
    await game.step(0.5);
    assert.deepEqual(
      lines()
        .slice(from)
        .map(({ text }) => text.includes(logged)),
      [true],
      JSON.stringify(report),
    );
  }
});

test("of two sizes within 0.2 s only the later is laid out, 0.2 s after it came; a size of other than two whole numbers above 0 is warned of", async (t) => {
  const game = await open(t, "SL_PEXU");
  const lines = () => game.log.filter(({ text }) => text.startsWith("[OrientationChange]"));
  let from = lines().length;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  await game.step(0.1);
  await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
  const asked = game.time;
  await game.until(() => lines().length > from, { within: 1, every: 1 / 60 });
  assert.ok(Math.abs(game.time - asked - 0.2) < 0.03, `${game.time - asked} s`);
  await game.step(0.5);
  assert.deepEqual(
    lines()
      .slice(from)
      .map(({ text }) => text.replace(/, match.*/, "")),
    ["[OrientationChange] Layout 1920x1080 applied, landscape true"],
  );
  for (const report of ["0,500", "500", "abc,10", "10,20,30"]) {
    from = lines().length;
    await game.member("OrientationChange", "SwitchDisplay", report);
    await game.step(0.5);
    const told = lines().slice(from);
    assert.deepEqual(
      told.map(({ level, text }) => [level, text.includes("Invalid format")]),
      [["warning", true]],
      report,
    );
  }
});

test("a later init's pay lines are the ones its pay lines page draws", async (t) => {
  const game = await open(t, "SL_PEXU");
  const numbers = () => game.texts("Paytable/Line/Number");
  const first = rules.init({ player: { balance: 100 } }).gameData.lines;
  if (await game.visible("StartupPanel")) await game.tapThrough("StartupPanel/Play");
  await game.tapThrough("Info", "Paytable/Left");
  await game.step(0.5);
  assert.ok(await game.visible("Paytable/text=PAY LINES"));
  assert.equal((await numbers()).length, Math.min(first.length, 20));
  const message = structuredClone(rules.init({ player: { balance: 100 } }));
  message.gameData.lines = [
    [0, 0, 0, 0, 0],
    [2, 1, 0, 1, 2],
    [1, 1, 1, 1, 1],
  ];
  game.server.push("game:init", message);
  await game.frames(3);
  assert.deepEqual(await numbers(), ["1", "2", "3"]);
});

test("the red columns at the backdrop's edges show only in a window wide enough for them", async (t) => {
  await checkEdgeScenery(await launch(t, "SL_PEXU"));
});

test("details: the free spins' count says games while two or more are left, and game at one and at none", async (t) => {
  const game = await open(t, "SL_PEXU");
  for (const outcome of ["free spins", ...Array(12).fill("loss")]) game.server.force(outcome);
  await game.tap("Spin");
  await game.untilTappable("StartPanel/Ok", { within: 60 });
  await game.tap("StartPanel/Ok");
  const seen = new Map();
  await game.until(
    async () => {
      if (await game.visible("FreeSpinPanel/Count"))
        seen.set(await game.text("FreeSpinPanel/Count"), await game.text("FreeSpinPanel/CountCaption"));
      return game.visible("EndPanel");
    },
    { within: 200, every: 0.1 },
  );
  assert.ok(seen.size >= 3 && seen.has("1") && seen.has("0"), JSON.stringify([...seen]));
  for (const [count, caption] of seen) assert.equal(caption, Number(count) < 2 ? "GAME LEFT" : "GAMES LEFT", count);
});

describe("the auto-spin panel under a mouse", () => {
  test("its labels are grey while it is shut, white once open and yellow under the pointer; it opens easing out and shuts easing in", async (t) => {
    const game = await open(t, "SL_PEXU");
    const label = async () => (await game.node("Auto5/Label")).color;
    const height = async () => (await game.node("Auto5")).box.y;
    const shut = await height();
    assert.equal(await label(), "#808080ff");
    await game.hover("Auto");
    await game.step(0.1);
    const opening = await height();
    await game.step(0.3);
    const opened = await height();
    // Half its time in, the slide out of the cubic ease is nearly done.
    const outShare = (opening - shut) / (opened - shut);
    assert.ok(outShare > 0.75 && outShare < 0.97, `${outShare} of the way at 0.1 s`);
    assert.equal(await label(), "#ffffffff");
    await game.hover("Auto5");
    await game.step(0.05);
    assert.equal(await label(), "#ffeb04ff");
    await game.tap("Auto5");
    await game.step(0.1);
    // Half its time back, the slide into the cubic ease has barely begun.
    const inShare = (opened - (await height())) / (opened - shut);
    assert.ok(inShare > 0.03 && inShare < 0.25, `${inShare} of the way back at 0.1 s`);
    await game.step(0.3);
    assert.equal(await height(), shut);
    assert.equal(await game.text("AutoStop/Count"), "5");
    await game.rest();
  });

  test("the panel stays open while the pointer goes from the button onto it, and one left while opening shuts once open", async (t) => {
    const game = await open(t, "SL_PEXU");
    await openAutoSpinPanel(game);
    await game.hover("Auto5");
    await game.step(0.5);
    assert.equal(await game.tappable("Auto5"), true, "the pointer on the panel keeps it open");
    await game.hover("Info");
    await game.step(0.5);
    assert.equal(await game.tappable("Auto5"), false);

    await game.hover("Auto");
    await game.step(0.1);
    await game.hover("Info");
    await game.step(0.15);
    assert.equal(await game.tappable("Auto5"), false, "still opening");
    await game.step(0.5);
    assert.equal(await game.tappable("Auto5"), false, "shut once it had opened");
    assert.ok(!(await game.visible("Auto5")));
  });

  test("hovering the auto-spin button in a spin opens nothing, and spins until a feature show no count", async (t) => {
    const game = await open(t, "SL_PEXU");
    game.server.fault("SPIN", { delay: 2000, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.1);
    await openAutoSpinPanel(game);
    assert.equal(await game.tappable("Auto5"), false);
    await game.hover("Info");
    await game.rest();

    for (const outcome of ["loss", "wild prize"]) game.server.force(outcome);
    await startAutoSpin(game, "AutoUntilFeature");
    assert.deepEqual([await game.visible("AutoStop/Infinity"), await game.visible("AutoStop/Count")], [true, false]);
    await game.rest();
  });
  test("free spins that win nothing end on a total of two decimals, in the running total and on the end panel", async (t) => {
    const game = await open(t, "SL_PEXU");
    for (const outcome of ["free spins", ...Array(12).fill("loss")]) game.server.force(outcome);
    await game.tap("Spin");
    await game.untilTappable("StartPanel/Ok", { within: 60 });
    await game.tap("StartPanel/Ok");
    await game.untilVisible("EndPanel", { within: 200 });
    await game.step(0.5);
    assert.deepEqual(
      [(await game.node("EndPanel/Total")).markup, await game.text("FreeSpinPanel/Total/Value")],
      ["<sprite=0><sprite=10><sprite=0><sprite=0>", "0.00"],
    );
  });
});

describe("the bet's ends and the spin's times", () => {
  test("turbo's button names what a tap selects, and sounds", async (t) => {
    const game = await open(t, "SL_PEXU");
    assert.deepEqual([await game.visible("TurboOn"), await game.visible("TurboOff")], [true, false]);
    const before = played(game, "turbo").length;
    await game.tap("TurboOn");
    assert.deepEqual([await game.visible("TurboOn"), await game.visible("TurboOff")], [false, true]);
    assert.equal(played(game, "turbo").length, before + 1);
  });

  test("auto spin's stop leaves the auto-spin button shown but off until the spin under way ends", async (t) => {
    const game = await open(t, "SL_PEXU");
    for (let spin = 0; spin < 6; spin++) game.server.force("loss");
    await startAutoSpin(game, "Auto5");
    await game.until(() => game.server.requests.length === 1, { within: 10, every: 0 });
    await game.tap("AutoStop");
    await game.frames(1);
    assert.deepEqual([await game.visible("Auto"), (await game.node("Auto")).interactable], [true, false]);
    await game.rest();
    assert.equal(game.server.requests.length, 1);
    assert.ok((await game.node("Auto")).interactable);
  });

  test("the bet stops at both ends, each step with its sound", async (t) => {
    const game = await open(t, "SL_PEXU");
    assert.equal(await game.tappable("BetMinus"), false);
    const before = played(game, "bet_change").length;
    let steps = 0;
    while ((await game.tappable("BetPlus")) && steps < 20) {
      await game.tap("BetPlus");
      steps++;
    }
    assert.equal(played(game, "bet_change").length - before, steps);
    assert.equal(steps, rules.init({ player: {} }).gameData.bets.length - 1);
    assert.ok(await game.tappable("BetMinus"));
  });

  test("the spin asks once every reel runs its loop, 1.05 s after the tap", async (t) => {
    const game = await open(t, "SL_PEXU");
    await spin(game, "loss");
    near(await game.timeUntil(() => game.server.requests.length > 0, { every: 0 }), 1.05, 0.05);
    await game.rest();
  });

  test("the first reel lands 0.4 s after the answer and the others 0.6 s apart, turbo shortening only the gaps", async (t) => {
    const game = await open(t, "SL_PEXU");
    for (const [turbo, gap] of [
      [false, 0.6],
      [true, 0.2],
    ]) {
      if (turbo) await game.tap("TurboOn");
      const before = played(game, "spin_stop").length;
      await spin(game, "loss");
      const tapped = game.time;
      await game.until(() => played(game, "spin_stop").length >= before + 5, { within: 10, every: 0 });
      const stops = played(game, "spin_stop").slice(before);
      near(stops[0] - tapped, 1.05 + 0.4, 0.08);
      nearEach(
        stops.slice(1).map((time, index) => time - stops[index]),
        [gap, gap, gap, gap],
        0.04,
      );
      await game.rest();
    }
  });

  test("a streak's banner shows a second after the landing ends, and its wheel 2.3 s after that", async (t) => {
    const game = await open(t, "SL_PEXU");
    const before = played(game, "spin_stop").length;
    await spin(game, "wild prize");
    await game.untilVisible("InARow", { within: 20, every: 0 });
    // The last reel's landing takes 0.7 s.
    near(game.time - played(game, "spin_stop").slice(before).at(-1), 0.7 + 1, 0.05);
    near(await game.timeUntil(() => game.visible("SmallWheel"), { every: 0 }), 0.5 + 1.8, 0.06);
    await game.rest();
  });
});

describe("free spins, gold, the count-up and the sound, as a player meets them", () => {
  test("the first free spin is asked once START's fade and a second have passed, and both its buttons count", async (t) => {
    const game = await open(t, "SL_PEXU");
    for (const outcome of ["free spins", "one line", "loss", "one line"]) game.server.force(outcome);
    await game.tap("Spin");
    await game.untilTappable("StartPanel/Ok", { within: 60 });
    await game.tap("StartPanel/Ok");
    // The panel fades for 0.4 s, a second passes, and the reels reach their loop 1.05 s after they start.
    near(await game.timeUntil(() => game.server.requests.length === 2, { every: 0 }), 0.4 + 1 + 1.05, 0.08);
    assert.deepEqual([await game.text("FreeStop"), await game.text("FreeSpinPanel/Count")], ["2", "2"]);
    await game.untilTappable("EndPanel/Ok", { within: 60 });
    assert.equal(await game.text("Win/Value"), "0.60", "the last free spin's own win");
    await game.tap("EndPanel/Ok");
    await game.frames(1);
    assert.equal(await game.text("Win/Value"), "1.20", "the whole run's, once the end panel is confirmed");
    await game.rest();
  });

  test("thunder sounds once for two or more golden symbols, and never for one", async (t) => {
    const game = await open(t, "SL_PEXU");
    await game.tap("TurboOn");
    for (const [outcome, thunder] of [
      ["gold without a wheel", 1],
      ["golden wild", 0],
    ]) {
      const before = played(game, "thunder").length;
      await spin(game, outcome);
      await untilLanded(game);
      assert.equal(played(game, "thunder").length - before, thunder, outcome);
      await game.rest();
    }
  });

  test("bigwin sounds as the count-up moves its text, and a skip shows the whole win before it shrinks away", async (t) => {
    const game = await open(t, "SL_PEXU");
    for (const [multiple, move] of [
      [10, 0.6 * 3.5],
      [15, 0.4 * 4],
    ]) {
      const [wins, before] = [played(game, "win").length, played(game, "bigwin").length];
      await spin(game, "one line", { multiple });
      await game.until(() => played(game, "win").length > wins, { within: 10, every: 0 });
      await game.until(() => played(game, "bigwin").length > before, { within: 6, every: 0 });
      near(played(game, "bigwin").at(-1) - played(game, "win").at(-1), move, 0.08);
      await game.rest();
    }
    await game.tap("TurboOn");
    for (const outcome of ["super win", "loss"]) game.server.force(outcome);
    await startAutoSpin(game, "Auto5");
    await game.untilTappable("Spin", { within: 10, every: 0 });
    assert.notEqual(await game.text("WinText"), "25.00");
    await game.tap("Spin");
    await game.frames(1);
    assert.equal(await game.text("WinText"), "25.00");
    await game.step(0.45);
    assert.equal(await game.visible("WinText"), false);
    await game.tap("AutoStop");
    await game.rest();
  });

  test("the sound switch pressed while the game is out of focus is heard at once", async (t) => {
    const game = await open(t, "SL_PEXU");
    const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
    await game.minimize(true);
    await game.step(0.2);
    assert.deepEqual(await heard(), [], "a minimised game is silent");
    await game.minimize(false);
    await game.tap("SoundOff");
    await game.focus(false);
    await game.step(0.2);
    await game.tap("SoundOn");
    await game.step(0.1);
    assert.deepEqual(await heard(), ["bg"]);
  });

  test("a stop pressed before the answer lands every reel at once, without a landing sound", async (t) => {
    const game = await open(t, "SL_PEXU");
    const before = played(game, "spin_stop").length;
    game.server.fault("SPIN", { delay: 300, times: 1 });
    await spin(game, "loss");
    await game.until(() => game.server.requests.length === 1, { every: 0 });
    await game.tap("Stop");
    // The answer comes 0.3 s later, and every reel's landing takes 0.7 s.
    near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 0.3 + 0.7, 0.08);
    assert.equal(played(game, "spin_stop").length, before);
  });
});

test("bad wild positions are told word for word and skipped, and a streak of six shows no banner but plays its wheel", async (t) => {
  const game = await open(t, "SL_PEXU");
  const since = (from, words) => game.log.slice(from).filter(({ text }) => text.includes(words));
  let from = game.log.length;
  const wildPositions = ["", "x,1", " 1 , 2 ", "5,0", "0,3,9", "1,-1", "+2,4"];
  game.server.fault("SPIN", { times: 1, edit: ({ payload }) => void (payload.wildPositions = wildPositions) });
  game.server.force("loss");
  await game.tap("Spin");
  await game.rest();
  assert.deepEqual(
    since(from, "Wild position").map(({ level, text }) => [level, text]),
    [
      ["error", "Wild position is empty: ''"],
      ["error", "Wild position malformed: 'x,1'"],
      ["error", "Wild position out of range (row=5, col=0): '5,0'"],
      ["error", "Wild position out of range (row=1, col=-1): '1,-1'"],
    ],
  );

  from = game.log.length;
  game.server.fault("SPIN", { times: 1, edit: ({ payload }) => void (payload.wheelBonus.goldenSymbols.count = 6) });
  game.server.force("wild prize");
  game.server.force("loss", { wilds: [] });
  await game.tap("Spin");
  let banner = false;
  await game.until(
    async () => {
      banner ||= await game.visible("InARow");
      return game.visible("SmallWheel");
    },
    { within: 20, every: 0.1 },
  );
  assert.equal(banner, false);
  assert.deepEqual(
    since(from, "Invalid feature count").map(({ text }) => text),
    ["Invalid feature count: 6"],
  );
  await game.rest();
});

test("the right arrow on the last page brings the first in from the left, and a golden picture comes back as the next spin starts", async (t) => {
  const game = await open(t, "SL_PEXU");
  const pages = async () =>
    (await game.tree("Paytable/Pages"))[0].children
      .filter(({ active }) => active)
      .map(({ name, position }) => [name, Math.sign(Math.round(position.x))]);
  await game.tapThrough("Info", "Paytable/Left");
  await game.step(0.5);
  assert.deepEqual(await pages(), [["Page3", 0]]);
  await game.tap("Paytable/Right");
  await game.step(0.1);
  // A wrap to a lower page slides backward.
  assert.deepEqual(await pages(), [
    ["Page0", -1],
    ["Page3", 1],
  ]);
  await game.tapThrough("Paytable/Close");

  await game.tap("TurboOn");
  await game.play("gold without a wheel");
  const golden = () => game.node("Reel1Row0/Golden");
  assert.match((await golden()).color, /00$/, "faded out once the reels rest");
  game.server.fault("SPIN", { delay: 1500, times: 1 });
  await spin(game, "loss");
  await game.step(0.55);
  assert.deepEqual([(await golden()).active, (await golden()).color.slice(-2)], [true, "ff"]);
  await game.step(0.2);
  assert.equal((await golden()).active, false);
  await game.rest();
});

test("the pause between free spins lasts a second, and a skip starts the next spin at once", async (t) => {
  const game = await open(t, "SL_PEXU");
  for (const outcome of ["free spins", "loss", "loss", "loss"]) game.server.force(outcome);
  await game.tap("Spin");
  await game.untilTappable("StartPanel/Ok", { within: 60 });
  await game.tap("StartPanel/Ok");
  // The reels reach their loop, and the spin asks, 1.05 s after they start.
  for (const skips of [true, false]) {
    await game.untilTappable("FreeSkip", { within: 30, every: 0 });
    const asked = game.server.requests.length;
    if (skips) await game.tap("FreeSkip");
    near(await game.timeUntil(() => game.server.requests.length > asked, { every: 0 }), (skips ? 0 : 1) + 1.05, 0.05);
  }
  await game.rest();
});

const near0 = (seconds) => Math.abs(seconds) < 0.05;

describe("fresh details: the wheel's stop, its panel's fade, the free spins' end panel and the count-up's hold", () => {
  test("a wheel's stop is logged with its angles in two decimals, its segment and prize, and it ticks only while it turns", async (t) => {
    const game = await open(t, "SL_PEXU");
    await spin(game, "wild prize");
    await game.until(() => logged(game, "[WheelView:SmallWheel] Stopped at"), { within: 40, every: 0 });
    const { text } = game.log.find(({ text }) => text.startsWith("[WheelView:SmallWheel] Stopped at"));
    assert.match(
      text,
      /^\[WheelView:SmallWheel\] Stopped at z=\d+\.\d\d \(target stopAngle=\d+\.\d\d, index=\d, type='wild', value=3\)$/,
    );
    assert.ok(played(game, "Wheel").length > 0, "it ticked on its way");
    const ticks = played(game, "Wheel").length;
    await game.step(1);
    assert.equal(played(game, "Wheel").length, ticks, "no tick once it stands");
    await game.rest();
  });

  test("the wheel panel goes 2 s or more after the last wheel stands, with its win sound, fading over half a second", async (t) => {
    const game = await open(t, "SL_PEXU");
    await spin(game, "wild prize");
    await game.until(() => logged(game, "[WheelView:SmallWheel] Stopped at"), { within: 40, every: 0 });
    const stood = game.time;
    assert.ok(
      played(game, "wheel_win").some((time) => near0(time - stood)),
      "its win sounds as it stands",
    );
    const alpha = async () => (await game.node("WheelPanel")).alpha;
    await game.until(async () => (await alpha()) < 1, { within: 10, every: 0 });
    const fading = game.time;
    // After the shines of its highlight have played out.
    assert.ok(fading - stood >= 2 && fading - stood <= 3.6, `${fading - stood}`);
    await game.until(async () => !(await game.visible("WheelPanel")), { within: 3, every: 0 });
    near(game.time - fading, 0.5, 0.05);
    await game.rest();
  });

  test("the end panel comes a second after the last free spin, fading in over 0.4 s", async (t) => {
    const game = await open(t, "SL_PEXU");
    for (const outcome of ["free spins", ...Array(12).fill("loss")]) game.server.force(outcome);
    await game.tap("Spin");
    await game.untilTappable("StartPanel/Ok", { within: 60 });
    await game.tap("StartPanel/Ok");
    await game.untilVisible("EndPanel", { within: 200, every: 0 });
    const opened = game.time;
    const last = played(game, "spin_stop").at(-1);
    assert.ok(opened - last >= 1, `${opened - last} after the last landing`);
    await game.step(0.2);
    const half = (await game.node("EndPanel")).alpha;
    assert.ok(half > 0.3 && half < 0.95, `${half} on its way`);
    assert.equal(await game.tappable("EndPanel/Ok"), false, "not before it stands");
    await game.untilTappable("EndPanel/Ok", { within: 1, every: 0 });
    near(game.time - opened, 0.4, 0.05);
    await game.tap("EndPanel/Ok");
    await game.rest();
  });

  test("the count-up holds its whole amount 2 s, then shrinks away in 0.4 s", async (t) => {
    const game = await open(t, "SL_PEXU");
    await spin(game, "one line", { multiple: 5 });
    await untilLanded(game);
    await game.until(() => game.visible("WinCountUp/text=5.00"), { within: 10, every: 0 });
    const whole = game.time;
    const scale = async () => (await game.node("WinCountUp/Amount")).scale.x;
    // It shrinks easing in, swelling a little first.
    await game.until(async () => Math.abs((await scale()) - 1) > 0.001, { within: 5, every: 0 });
    near(game.time - whole, 2, 0.05);
    await game.until(async () => (await scale()) < 0.001, { within: 2, every: 0 });
    near(game.time - whole, 2.4, 0.05);
    await game.rest();
  });
});

describe("fresh details: the free spins' own stop button", () => {
  test("the free spins' stop lands every reel at once without a landing sound, and goes off once pressed", async (t) => {
    const game = await open(t, "SL_PEXU");
    for (const outcome of ["free spins", ...Array(12).fill("loss")]) game.server.force(outcome);
    await game.tap("Spin");
    await game.untilTappable("StartPanel/Ok", { within: 60 });
    await game.tap("StartPanel/Ok");
    await game.until(() => game.server.requests.length === 2, { within: 10, every: 0 });
    game.server.fault("SPIN", { delay: 300, times: 1 });
    const asked = game.server.requests.length;
    await game.until(() => game.server.requests.length > asked, { within: 10, every: 0 });
    await game.untilTappable("FreeStop", { within: 2, every: 0 });
    const before = played(game, "spin_stop").length;
    await game.tap("FreeStop");
    assert.equal(await game.tappable("FreeStop"), false);
    await game.step(0.3 + 0.7 + 0.1);
    assert.equal(played(game, "spin_stop").length, before, "no reel sounds its landing");
    await game.untilTappable("EndPanel/Ok", { within: 120 });
    await game.tap("EndPanel/Ok");
    await game.rest();
  });
});

describe("the wheels' chain, their fades and the free spins' backdrop", () => {
  test("a chain the answer leaves empty plays its named wheel alone, and a wheel name the chain disagrees with is warned of", async (t) => {
    const game = await open(t, "SL_PEXU");
    const cases = [
      { outcome: "streak of five", chain: [], wheelType: "Large", shown: ["LargeWheel"], warning: null },
      {
        outcome: "two level-ups",
        chain: ["small", "large"],
        wheelType: "medium",
        shown: ["SmallWheel", "LargeWheel"],
        warning: "[WheelController] wheelType='medium' disagrees with last chain entry 'large'; trusting chain.",
      },
    ];
    for (const { outcome, chain, wheelType, shown, warning } of cases) {
      const seen = new Set();
      game.server.fault("SPIN", {
        times: 1,
        edit: (answer) => Object.assign(answer.payload.wheelBonus, { wheelTypeChain: chain, wheelType }),
      });
      game.server.force(outcome);
      game.server.force("loss", { wilds: [] });
      await game.tap("Spin");
      await game.untilVisible("WheelPanel", { within: 30 });
      while (await game.visible("WheelPanel")) {
        for (const wheel of ["SmallWheel", "MediumWheel", "LargeWheel"]) if (await game.visible(wheel)) seen.add(wheel);
        await game.step(0.1);
      }
      assert.deepEqual([...seen], shown, outcome);
      assert.equal(logged(game, "disagrees with last chain entry"), warning !== null);
      if (warning) assert.ok(logged(game, warning));
      await game.rest();
    }
  });

  test("the wheel panel and a level-up's wheel fade in over half a second, the screen wheel of the one played fading out", async (t) => {
    const game = await open(t, "SL_PEXU");
    await spin(game, "level up");
    const alpha = async (selector) => (await game.node(selector)).alpha;
    await game.until(async () => (await alpha("WheelPanel")) > 0, { within: 30, every: 0 });
    const up = game.time;
    await game.until(async () => (await alpha("WheelPanel")) >= 1, { within: 2, every: 0 });
    near(game.time - up, 0.5, 0.05);
    assert.equal(await alpha("UISmallWheel"), 0);
    assert.equal(await alpha("UIMediumWheel"), 1);

    await game.until(() => logged(game, "[WheelView:SmallWheel] Stopped at"), { within: 20, every: 0 });
    await game.untilVisible("MediumWheel", { within: 10, every: 0 });
    const levelled = game.time;
    await game.until(async () => (await alpha("MediumWheel")) >= 1, { within: 2, every: 0 });
    near(game.time - levelled, 0.5, 0.05);
    assert.equal(await alpha("UISmallWheel"), 1);
    assert.equal(await alpha("UIMediumWheel"), 0);
    assert.equal(await game.visible("SmallWheel"), false, "the wheel it leaves is put away");
    assert.match((await game.node("WheelPanel/Heading")).sprite, /medium/);
    await game.untilTappable("StartPanel/Ok", { within: 30 });
    assert.equal(await alpha("UIMediumWheel"), 1, "shown again as the panel goes");
  });

  test("the prize's highlight fades in over half a second as the wheel stands", async (t) => {
    const game = await open(t, "SL_PEXU");
    await spin(game, "wild prize");
    await game.until(() => logged(game, "[WheelView:SmallWheel] Stopped at"), { within: 40, every: 0 });
    const stood = game.time;
    await game.until(async () => (await game.node("SmallWheel/Highlight")).alpha >= 1, { within: 2, every: 0 });
    near(game.time - stood, 0.5, 0.05);
    await game.rest();
  });

  test("the free spins' backdrop fades in over 0.4 s with START, a retrigger shows its own award, and OK fades it back", async (t) => {
    const game = await open(t, "SL_PEXU");
    for (const outcome of ["free spins", "free spins", ...Array(6).fill("loss")])
      game.server.force(outcome, { wilds: [] });
    await game.tap("Spin");
    await game.untilTappable("StartPanel/Ok", { within: 60 });
    const backdrop = async () => (await game.node("FreeSpinsBackground")).alpha;
    await game.tap("StartPanel/Ok");
    const started = game.time;
    await game.until(async () => (await backdrop()) >= 1, { within: 2, every: 0 });
    near(game.time - started, 0.4, 0.05);

    await game.until(() => game.server.requests.length === 2, { within: 20 });
    await game.untilTappable("StartPanel/Ok", { within: 60 });
    assert.equal(await game.text("Award"), "3");
    await game.tap("StartPanel/Ok");
    const again = game.time;
    await game.untilHidden("StartPanel", { within: 2, every: 0 });
    near(game.time - again, 0.4, 0.05);

    await game.untilTappable("EndPanel/Ok", { within: 200 });
    await game.tap("EndPanel/Ok");
    const done = game.time;
    await game.until(async () => !(await game.visible("FreeSpinsBackground")), { within: 2, every: 0 });
    near(game.time - done, 0.4, 0.05);
    await game.rest();
  });
});

describe("a choice on the auto-spin panel as it slides", () => {
  test("a count tapped while the panel still slides open is not taken; once open, it is", async (t) => {
    const game = await open(t, "SL_PEXU");
    for (let round = 0; round < 5; round++) game.server.force("loss");
    const touch = async (target) => {
      const point = await game.aim(target);
      await game.pointer("down", point, { id: 0 });
      await game.pointer("up", point, { id: 0 });
    };
    await touch("Auto");
    await game.step(0.15);
    await touch("Auto5");
    await game.step(1);
    assert.deepEqual([game.server.requests.length, await game.visible("AutoStop")], [0, false]);
    await touch("Auto5");
    await game.until(() => game.server.requests.length === 1, { within: 5 });
    assert.ok(await game.visible("AutoStop"));
    await game.tap("AutoStop");
    await game.rest();
  });
});

describe("a wheel's stop, the first page's left arrow, the guide's close and the gold's dimming", () => {
  test("gold in an answer dims every other cell over 0.5 s as it comes", async (t) => {
    const game = await open(t, "SL_PEXU");
    const dimmed = async (cell) => parseInt((await game.node(`${cell}/Dark`)).color.slice(-2), 16) / 255;
    game.server.force("gold without a wheel");
    await game.tap("Spin");
    await untilResult(game);
    const start = game.time - 1 / 60;
    const seen = [];
    for (let frame = 0; frame < 45; frame++, await game.frames(1))
      seen.push({ at: game.time - start, plain: await dimmed("Reel0Row0"), golden: await dimmed("Reel1Row0") });
    near(seen.find(({ plain }) => plain > 0.2).at, 0.5 * 0.25, 0.1);
    near(seen.find(({ plain }) => plain > 0.84).at, 0.5, 0.04);
    assert.ok(
      seen.every(({ golden }) => golden === 0),
      "the golden cell stays bright",
    );
    await game.rest();
  });

  test("a wheel leaves its turn at its speed and slows over at least a full turn and 3 s, twice the turn's length over its speed", async (t) => {
    const game = await open(t, "SL_PEXU");
    await spin(game, "wild prize");
    await game.untilVisible("WheelPanel", { within: 40, every: 1 / 60 });
    const disc = () => game.node("SmallWheel/Wheel");
    const from = (await disc()).rotation;
    const start = game.time;
    await game.until(() => logged(game, "[WheelView:SmallWheel] Stopped at"), { within: 20, every: 1 / 60 });
    const took = game.time - start;
    const { text } = game.log.find(({ text }) => text.startsWith("[WheelView:SmallWheel] Stopped at"));
    const target = Number(text.match(/stopAngle=([\d.]+)/)[1]);
    const wrap = (angle) => ((angle % 360) + 360) % 360;
    let turn = wrap(from - target);
    if (turn < 1) turn = 360;
    turn += 360 * Math.max(1, Math.ceil((360 * 3 * 0.5 - turn) / 360));
    assert.ok(turn >= 360 && (2 * turn) / 360 >= 3, `${turn}`);
    near(took, (2 * turn) / 360, 0.05);
    await game.rest();
  });

  test("the left arrow on the first page brings the last in from the right, as a step forward", async (t) => {
    const game = await open(t, "SL_PEXU");
    const pages = async () =>
      (await game.tree("Paytable/Pages"))[0].children
        .filter(({ active }) => active)
        .map(({ name, position }) => [name, Math.sign(Math.round(position.x))]);
    await game.tap("Info");
    await game.step(0.5);
    await game.tap("Paytable/Left");
    await game.step(0.1);
    assert.deepEqual(await pages(), [
      ["Page0", -1],
      ["Page3", 1],
    ]);
    assert.equal(await game.tappable("Paytable/Right"), false, "the arrows wait for the slide");
    await game.step(0.35);
    assert.deepEqual(await pages(), [["Page3", 0]]);
    assert.equal(await game.tappable("Paytable/Right"), true);
  });

  test("the guide's close is silent", async (t) => {
    const game = await open(t, "SL_PEXU", { ready: false });
    await game.untilVisible("StartupPanel");
    await game.step(1);
    const clicks = played(game, "button").length;
    await game.tap("StartupPanel/Play");
    await game.step(0.2);
    assert.deepEqual([await game.visible("StartupPanel"), played(game, "button").length], [false, clicks]);
  });
});

test("details: a pushed balance below the bet shuts the controls behind the low-balance popup at rest, never during a spin", async (t) => {
  const game = await open(t, "SL_PEXU");
  await game.step(1);
  const state = async () => [
    await game.visible("LowBalancePopup"),
    (await game.node("Spin")).interactable,
    await game.text("Balance/Value"),
  ];
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await spin(game, "loss");
  await game.step(0.5);
  game.server.syncBalance(0.01);
  await game.frames(3);
  assert.deepEqual(await state(), [false, false, "0.01"], "during the spin only the balance changes");
  await game.rest();
  assert.deepEqual(await state(), [false, true, "0.01"], "the spin's end opens the controls as ever");
  game.server.syncBalance(0.02);
  await game.frames(3);
  assert.deepEqual(await state(), [true, false, "0.02"]);
  // A balance that covers the bet again leaves both to the popup's OK.
  game.server.syncBalance(50);
  await game.frames(3);
  assert.deepEqual(await state(), [true, false, "50.00"]);
});

test("details: a paid spin takes the spin and autoplay buttons, the bet, the paytable and turbo away", async (t) => {
  const game = await launch(t, "SL_PEXU", { before: (server) => (server.balance = 100) });
  const names = ["Spin", "Auto", "BetPlus", "BetMinus", "Info", "TurboOn"];
  game.server.force("loss");
  game.server.fault("SPIN", { delay: 1000, times: 1 });
  await game.tap("Spin");
  await game.step(0.3);
  const usable = [];
  for (const name of names) if ((await game.node(name)).interactable) usable.push(name);
  assert.deepEqual(usable, []);
  await game.rest();
});

test("the link pings every 2 s", async (t) => {
  const game = await launch(t, "SL_PEXU");
  await game.step(1);
  const pings = () => game.server.received("ping").map(({ at }) => at);
  const from = pings().length;
  await game.step(20.01);
  const times = pings().slice(from);
  assert.equal(times.length, 10);
  assert.deepEqual(
    times.slice(1).map((at, index) => Math.round((at - times[index]) / 10) / 100),
    Array(9).fill(2),
  );
});

test("a cell's dimming covers its picture: the lady's outline at 225 by 195, any other symbol 175 by 150", async (t) => {
  const game = await launch(t, "SL_PEXU");
  // The lady in the top left corner, dimmed while the line of fans below her wins.
  game.server.force({ grid: ["93461", "55502", "28374"].map((row) => [...row].map(Number)), gold: [] });
  await game.tap("Spin");
  await game.until(async () => parseInt((await game.node("Reel0Row0/Dark")).color.slice(-2), 16) > 200, {
    within: 10,
  });
  const dimming = async (cell) => {
    const { size, sprite } = await game.node(`${cell}/Dark`);
    return { size, sprite, icon: (await game.node(`${cell}/Icon`)).size };
  };
  const lady = await dimming("Reel0Row0");
  assert.deepEqual(lady, { size: { x: 225, y: 195 }, sprite: "symbol/9", icon: { x: 225, y: 195 } });
  const king = await dimming("Reel1Row0");
  assert.deepEqual(king, { size: { x: 175, y: 150 }, sprite: "", icon: { x: 175, y: 150 } });
  await game.rest();
});

const darkness = async (game, cell) => parseInt((await game.node(`${cell}/Dark`)).color.slice(-2), 16);

test("a line's payout on its last cell shows only the decimals that count", async (t) => {
  const game = await open(t, "SL_PEXU");
  for (const [payout, shown] of [
    [12.5, "12.5"],
    [7, "7"],
    [0.125, "0.125"],
    [1.1, "1.1"],
  ]) {
    game.server.fault("SPIN", { times: 1, edit: ({ payload }) => void (payload.lineWins[0].payout = payout) });
    await spin(game, "one line");
    await game.untilVisible("Reel2Row1/AmountBox", { within: 10 });
    assert.equal(await game.text("Reel2Row1/Amount"), shown);
    await game.rest();
  }
});

test("two lines take turns: none shows its payout together, and each goes dark again a quarter second after its turn", async (t) => {
  const game = await open(t, "SL_PEXU");
  // The middle row's line is the first, the top row's the second; the first is cut short to two cells of its pattern.
  game.server.fault("SPIN", {
    times: 1,
    edit: ({ payload }) => void (payload.lineWins[0].pattern = payload.lineWins[0].pattern.slice(0, 2)),
  });
  await spin(game, "two lines");
  await game.untilVisible("Lifted/Border");
  const shown = async () => [await game.visible("Reel2Row1/AmountBox"), await game.visible("Reel2Row0/AmountBox")];
  assert.deepEqual(await shown(), [false, false], "the pass over both lines together shows no payout");
  await game.until(async () => (await shown())[0], { within: 5, every: 0 });
  const firstTurn = await game.timeUntil(async () => (await shown())[1], { within: 5, every: 0 });
  assert.ok(firstTurn > 0.25);
  await game.step(0.6);
  // The first line's last cell lies past its pattern: it keeps its payout, lit, until the next spin.
  assert.deepEqual(await shown(), [true, true]);
  assert.deepEqual(
    await Promise.all(["Reel0Row1", "Reel1Row1", "Reel2Row1", "Reel0Row0"].map((cell) => darkness(game, cell))),
    [215, 215, 0, 0],
    "only the cells of its pattern go dark, the others stay lit until the next spin",
  );
});

test("a stop pressed after the first reel has landed lets that reel's pause run out, then lands the rest together in silence", async (t) => {
  const game = await open(t, "SL_PEXU");
  const before = played(game, "spin_stop").length;
  await spin(game, "loss");
  await game.until(() => played(game, "spin_stop").length > before, { within: 10, every: 0 });
  await game.step(0.1);
  await game.tap("Stop");
  // What is left of the first reel's 0.6 s, then the others' 0.7 s landing.
  near(await game.timeUntil(() => game.tappable("Spin"), { every: 0 }), 0.5 + 0.7, 0.08);
  assert.equal(played(game, "spin_stop").length, before + 1);
});

test("a count chosen while the auto-spin panel still slides open is not taken; once open it is", async (t) => {
  const game = await open(t, "SL_PEXU");
  await game.hover("Auto");
  await game.step(0.1);
  await game.tap("Auto5");
  await game.step(0.5);
  assert.deepEqual([game.server.requests.length, await game.visible("AutoStop")], [0, false]);
  await game.tap("Auto5");
  await game.step(0.5);
  assert.equal(await game.visible("AutoStop"), true);
  await game.rest();
});

test('the host\'s focus message "1" gives the sound back, and any other text, an empty one too, silences the game', async (t) => {
  const game = await open(t, "SL_PEXU");
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
  const seen = [];
  for (const value of ["0", "1", "", "1", "yes"]) {
    await game.member("UIManager", "OnFocusChanged", value);
    await game.step(0.2);
    seen.push([value, (await heard()).includes("bg")]);
  }
  assert.deepEqual(seen, [
    ["0", false],
    ["1", true],
    ["", false],
    ["1", true],
    ["yes", false],
  ]);
});

test("a spin pressed while the lines take turns lifts every cell's dimming before the reels move", async (t) => {
  const game = await open(t, "SL_PEXU");
  const dark = async () => {
    const alphas = [];
    for (let reel = 0; reel < 5; reel++)
      for (let row = 0; row < 3; row++) {
        const [cell] = await game.nodes(`Reel${reel}Row${row}/Dark`);
        if (cell?.visible) alphas.push(parseInt(cell.color.slice(-2), 16) / 255);
      }
    return Math.max(0, ...alphas);
  };
  await spin(game, "two lines");
  await game.rest();
  await game.step(2);
  assert.ok((await dark()) > 0, "the lines take turns over a dimmed board");
  game.server.force("loss");
  await game.tap("Spin");
  assert.equal(await dark(), 0);
  await game.rest();
});

test("details: a second hand-off links again, but its init is taken as a repeat and the game is not entered again", async (t) => {
  const game = await open(t, "SL_PEXU");
  const entries = game.entered.length;
  const connects = game.server.received("connect /playground").length;
  const from = game.log.length;
  await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === connects + 1, { within: 5 });
  await game.until(() => game.log.slice(from).some(({ text }) => text === "Received init again"), { within: 5 });
  await game.step(1);
  assert.equal(game.entered.length, entries);
  await spin(game, "loss");
  await untilResult(game);
  await untilLanded(game);
  await game.checkBalance();
});

test("details: after the fifth unanswered ping the link is given up where it stands: no ping more, and the socket stays open", async (t) => {
  const game = await launch(t, "SL_PEXU", { before: (server) => server.fault("game:ping", { silence: true }) });
  await game.untilVisible("DisconnectPopup", { within: 12 });
  const pings = game.server.received("ping").length;
  const closes = game.server.received("disconnect *").length;
  assert.equal(pings, 5);
  await game.step(10);
  assert.deepEqual([game.server.received("ping").length, game.server.received("disconnect *").length], [pings, closes]);
});

test("details: the win readout writes the answer's win in two decimals, or three when the third counts", async (t) => {
  const game = await open(t, "SL_PEXU");
  for (const [win, shown] of [
    [0.125, "0.125"],
    [5, "5.00"],
  ]) {
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = win), times: 1 });
    await spin(game, "one line");
    await game.rest();
    assert.equal(await game.text("Win/Value"), shown);
  }
});

test("on a touch screen a press of a bet or turbo button closes the open auto-spin panel", async (t) => {
  const game = await open(t, "SL_PEXU");
  const touch = async (target) => {
    const point = await game.aim(target);
    await game.pointer("down", point, { id: 0 });
    await game.pointer("up", point, { id: 0 });
  };
  for (const button of ["BetPlus", "BetMinus", "TurboOn"]) {
    await touch("Auto");
    await game.step(0.6);
    assert.equal(await game.tappable("Auto5"), true, button);
    await touch(button);
    await game.step(0.6);
    assert.equal(await game.tappable("Auto5"), false, button);
  }
});

test("a chosen count takes the controls at once and spins only once the panel has slid shut", async (t) => {
  const game = await open(t, "SL_PEXU");
  game.server.force("loss");
  await openAutoSpinPanel(game);
  await game.tap("Auto10");
  const taken = [await game.tappable("Spin"), await game.tappable("BetPlus"), await game.tappable("Auto20")];
  await game.step(0.1);
  const early = game.server.requests.length;
  await game.untilVisible("AutoStop", { within: 0.5 });
  assert.deepEqual([taken, early, await game.text("AutoStop/Count")], [[false, false, false], 0, "10"]);
  await game.tap("AutoStop");
  await game.rest();
});

test("the back key shuts the open auto-spin panel as it opens the quit popup, and goes on closing and opening it once leaving is chosen", async (t) => {
  const game = await open(t, "SL_PEXU");
  const point = await game.aim("Auto");
  await game.pointer("down", point, { id: 0 });
  await game.pointer("up", point, { id: 0 });
  await game.step(0.6);
  assert.equal(await game.tappable("Auto5"), true);
  await game.back();
  await game.step(0.6);
  assert.deepEqual([await game.visible("QuitPopup"), await game.tappable("Auto5")], [true, false]);
  await game.back();
  await game.frames(2);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.step(1);
  await game.back();
  await game.untilVisible("QuitPopup");
  await game.step(0.6);
  await game.tap("QuitPopup/Yes");
  await game.back();
  await game.frames(2);
  const closed = await game.visible("QuitPopup");
  await game.step(0.4);
  await game.back();
  await game.frames(2);
  assert.deepEqual([closed, await game.visible("QuitPopup")], [false, true]);
  await game.untilLeft();
});

test("a popup that opens by itself leaves the open auto-spin panel open; the paytable's button shuts it", async (t) => {
  const game = await open(t, "SL_PEXU");
  const touch = async (target) => {
    const point = await game.aim(target);
    await game.pointer("down", point, { id: 0 });
    await game.pointer("up", point, { id: 0 });
  };
  const panelY = async () => (await game.node("AutoSpinPanel/Panel")).box.y;
  await touch("Auto");
  await game.step(0.6);
  const opened = await panelY();
  const lift = game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 20, every: 0 });
  await game.step(0.6);
  assert.equal(await panelY(), opened, "the reconnection popup leaves the panel where it stood");
  lift();
  await game.until(async () => !(await game.visible("ReconnectPopup")), { within: 6 });
  assert.equal(await game.tappable("Auto5"), true);
  await touch("Info");
  await game.step(0.6);
  assert.notEqual(await panelY(), opened, "the paytable's button shuts the panel");
});

test("the free spins of a raised bet ask with that bet index, as a paid spin does", async (t) => {
  const game = await open(t, "SL_PEXU");
  await game.tap("BetPlus");
  await game.tap("BetPlus");
  // The wild prize's spin again, too.
  for (const outcome of ["wild prize", "loss"]) game.server.force(outcome);
  await game.tap("Spin");
  await game.rest();
  assert.equal(game.server.requests.length, 2);
  for (const outcome of ["free spins", "loss", "loss", "loss", "loss"]) game.server.force(outcome);
  await game.tapThrough("TurboOn", "Spin");
  await game.rest();
  assert.ok(game.server.requests.length >= 6);
  for (const request of game.server.requests) assert.deepEqual(request, { type: "SPIN", payload: { betIndex: 2 } });
});

test("a square size counts as upright and turns the stage a quarter back; a wider one turns it home", async (t) => {
  const game = await open(t, "SL_PEXU");
  const turn = async () => Math.round((await game.node("OC/Stage")).rotation);
  for (const [report, turned] of [
    ["1080,1080", -90],
    ["1081,1080", 0],
    ["1000,1000", -90],
  ]) {
    await game.member("OrientationChange", "SwitchDisplay", report);
    await game.step(0.5);
    assert.equal(await turn(), turned, report);
  }
});

test("the server's prize kind finds its segment in any letter case", async (t) => {
  const game = await open(t, "SL_PEXU");
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.wheelBonus.featureType = "FREESPIN"), times: 1 });
  await spin(game, "free spins");
  await game.untilVisible("SmallWheel/Highlight", { within: 20 });
  await game.untilTappable("StartPanel/Ok", { within: 10 });
  assert.equal(await game.text("Award"), "3");
  assert.equal(logged(game, "No wheelItem matched bonus"), false);
});

test("the wild prize in capitals spins again for nothing, and an init's kinds in capitals fill the wheels", async (t) => {
  const game = await launch(t, "SL_PEXU", {
    before: (server) => {
      server.balance = 100;
      server.fault("game:init", {
        edit: ({ features }) => {
          for (const wheel of Object.values(features.bonus))
            for (const entry of wheel.featureValues ?? []) entry.type = entry.type.toUpperCase();
        },
      });
    },
  });
  assert.equal(logged(game, "could not place"), false);
  const values = rules
    .init({ player: {} })
    .features.bonus.smallWheelFeature.featureValues.map(({ value }) => `${value}`);
  assert.deepEqual((await game.texts("UISmallWheel/Prize")).sort(), values.sort());
  game.server.fault("SPIN", { edit: ({ payload }) => (payload.wheelBonus.featureType = "WILD"), times: 1 });
  for (const outcome of ["wild prize", "loss"]) game.server.force(outcome);
  await game.tap("Spin");
  await game.rest();
  assert.equal(game.server.requests.length, 2);
  assert.equal(logged(game, "No wheelItem matched bonus"), false);
});

describe("details: the free spins' sounds, total and skips, and gold's second", () => {
  const toFreeSpins = async (game, ...outcomes) => {
    for (const [outcome, rig] of [["free spins"], ...outcomes]) game.server.force(outcome, rig);
    await game.tap("Spin");
    await game.untilTappable("StartPanel/Ok", { within: 60 });
  };

  test("free spins begin with their sound; once OK is pressed the win readout holds their total and the game's sound comes back", async (t) => {
    const game = await open(t, "SL_PEXU");
    await toFreeSpins(game, ["one line"], ["loss"], ["one line"]);
    assert.equal(played(game, "FP").length, 1);
    const music = played(game, "bg").length;
    await game.tap("StartPanel/Ok");
    await game.untilTappable("EndPanel/Ok", { within: 200 });
    assert.deepEqual([await game.text("Win/Value"), played(game, "bg").length], ["0.60", music]);
    await game.tap("EndPanel/Ok");
    await game.rest();
    assert.deepEqual([await game.text("Win/Value"), played(game, "bg").length], ["1.20", music + 1]);
  });

  test("a free spin's count-up gives way to the skip button, or at once to a skip pressed in the pause before it", async (t) => {
    const game = await open(t, "SL_PEXU");
    await toFreeSpins(game, ["one line", { multiple: 10 }], ["one line", { multiple: 10 }], ["loss"]);
    await game.tap("StartPanel/Ok");
    await game.untilVisible("WinText", { within: 30 });
    await game.untilTappable("FreeSkip", { within: 10 });
    assert.deepEqual([await game.visible("FreeStop"), await game.visible("WinCountUp/text=10.00")], [false, false]);
    await game.tap("FreeSkip");
    await game.frames(2);
    assert.ok(await game.visible("WinCountUp/text=10.00"), "the whole win, before it shrinks away");
    await game.untilHidden("WinText", { within: 0.6 });

    // The pause's skip is still pending when the next spin's count-up starts: it shows the whole win once the
    // line has played, not after the 3.5 s of its count.
    await game.untilTappable("FreeSkip", { within: 10 });
    await game.tap("FreeSkip");
    await game.untilVisible("WinText", { within: 30 });
    near(await game.timeUntil(() => game.visible("WinCountUp/text=10.00"), { within: 3 }), 0.7, 0.3);
    await game.untilHidden("WinText", { within: 1 });
    await game.rest();
  });

  test("gold without a wheel shows the win a second after the reels land, once its gold has faded", async (t) => {
    const game = await open(t, "SL_PEXU");
    await spin(game, "one line", { gold: [{ row: 0, col: 0 }] });
    await untilLanded(game);
    near(await game.timeUntil(async () => (await game.text("Win/Value")) === "0.60", { every: 0 }), 1, 0.1);
    await game.rest();
  });
});
