import { describe } from "node:test";
import { pick, showing } from "../../../kit/keno/player.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import { checkRaysWithinWindow } from "../../../kit/widgets/testing.mjs";

const near = (value, wanted) => assert.ok(Math.abs(value - wanted) <= 0.15, `${value} for ${wanted}`);
const untilRevealed = (game) => game.timeUntil(() => game.visible("Reset"), { every: 0.05 });
const middleOf = async (game, selector) => (await game.node(selector)).position.y;

test("random picks, the pace of a draw, the hit bar, and turbo for one draw", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await game.tapThrough("Random", "Count5");
  assert.deepEqual([(await showing(game, "picked")).length, await game.visible("RandomPanel")], [5, false]);

  game.server.force("three hits");
  await game.tap("Play");
  assert.equal(await middleOf(game, "Highlight"), await middleOf(game, "Row0"));
  near(await untilRevealed(game), 23);
  await game.rest();
  assert.equal(game.server.requests[0].payload.betIndex, 1);
  await game.step(0.6);
  near(await middleOf(game, "Highlight"), await middleOf(game, "Row3"));

  await game.tapThrough("Play", "Turbo");
  assert.match(await game.text("Turbo"), /^TURBO\s+IS\s+ON$/);
  near(await untilRevealed(game), 11);
  await game.rest();
  await game.tap("Play");
  assert.match(await game.text("Turbo"), /^TURBO\s+IS\s+OFF$/);
});

test("clear after a draw takes the picks, the marks and the hit bar away", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await pick(game, 7, 23, 38);
  game.server.force("three hits");
  await game.tapThrough("Play", "Turbo");
  await game.rest();
  for (const look of ["hit", "drawn"]) assert.ok((await showing(game, look)).length > 0, look);
  await game.tap("Clear");
  for (const look of ["picked", "hit", "drawn"]) assert.deepEqual(await showing(game, look), [], look);
  assert.deepEqual(
    [await game.visible("Prompt"), await game.visible("Highlight"), await game.tappable("Play")],
    [true, false, false],
  );
  await pick(game, 9);
  assert.deepEqual([await game.visible("Prompt"), await game.text("PayTable/Row1/Hits")], [false, "1"]);
});

test("the sound button silences the effects until it is pressed again", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  const heard = async (number) => {
    const before = game.sounds.length;
    await pick(game, number);
    return game.sounds.slice(before).map(({ clip }) => clip);
  };
  await game.tap("Sound");
  assert.deepEqual(await heard(5), []);
  await game.tap("CloseSound");
  assert.ok((await heard(6)).length > 0);
});

test("a music switch used out of focus is heard at once, and the return of focus keeps it", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  await game.tap("Music");
  game.focus(false);
  await game.step(0.1);
  await game.tap("CloseMusic");
  await game.step(0.1);
  assert.equal(await music(), true);
  game.focus(true);
  await game.step(0.1);
  assert.equal(await music(), true);
  game.focus(false);
  await game.step(0.1);
  assert.equal(await music(), false);
  await game.tap("Music");
  game.focus(true);
  await game.step(0.1);
  assert.equal(await music(), false);
});

test("the bet stays inside a short list, and a missing pay row or number is skipped", async (t) => {
  const edit = ({ gameData }) => Object.assign(gameData, { bets: [0.25], paytable: [[3.8]] });
  const game = await launch(t, "KN_ZOTU", { before: (server) => server.fault("game:init", { edit }) });
  assert.deepEqual([await game.tappable("StakePlus"), await game.tappable("StakeMinus")], [false, false]);
  await pick(game, 1, 2, 80);
  game.server.force("numbers off the board");
  await game.tapThrough("Play", "Turbo");
  await game.rest();
  assert.equal(game.server.requests[0].payload.betIndex, 0);
  assert.deepEqual(await showing(game, "hit"), [1, 2]);
  await game.checkBalance();
});

test("the corner buttons mute the music and the effects, each on its own, and take it back", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  const heard = (clip) => game.sounds.filter((sound) => sound.clip === clip && sound.volume > 0).length;
  const press = async (button) => {
    await game.tapThrough(button);
    await game.step(0.3);
  };
  await press("Music");
  assert.deepEqual([await game.visible("CloseMusic"), await game.visible("Music")], [true, false]);
  await press("Sound");
  const clicks = heard("button");
  await press("CloseMusic");
  assert.equal(heard("button"), clicks);
  // A switch sounds with the setting it had.
  await press("CloseSound");
  assert.equal(heard("button"), clicks);
  await press("Music");
  assert.equal(heard("button"), clicks + 1);
  assert.deepEqual([await game.visible("CloseMusic"), await game.visible("Sound")], [true, true]);
});

test("a drawn ball is knocked as it lands in its slot, while it turns to rest", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await game.tapThrough("Random", "Count5", "Play");
  await game.untilVisible("Ball");
  const samples = [];
  for (let time = 0; time < 4; time += 0.05) {
    const { position, rotation } = await game.node("Ball[0]");
    samples.push({ time, ...position, rotation });
    await game.step(0.05);
  }
  const rest = samples.at(-1);
  const landed = samples.find(({ x, y }) => Math.abs(x - rest.x) < 0.5 && Math.abs(y - rest.y) < 0.5).time;
  const knockedUntil = samples.findLast(({ x }) => Math.abs(x - rest.x) > 0.5).time;
  assert.equal(Math.round(rest.rotation) % 320, 0);
  assert.ok(knockedUntil > landed, `knocked until ${knockedUntil}, landed at ${landed}`);
  assert.ok(knockedUntil <= landed + 0.35, `knocked until ${knockedUntil}, landed at ${landed}`);
});

test("random picks reach every number of the board, the last one too", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  const seen = new Set();
  for (let draw = 0; draw < 50 && !seen.has(80); draw++) {
    await game.tapThrough("Random", "Count15");
    for (const number of await showing(game, "picked")) seen.add(number);
  }
  assert.ok(seen.has(80), `80 never drawn in 50 random picks of 15 (${seen.size} numbers seen)`);
});

test("the count panel leaves the reset button and the board clear, and stands whole, in every shape of window", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await pick(game, 7, 23, 38);
  await game.tapThrough("Play", "Turbo");
  await game.rest();
  const overlap = (a, b) =>
    Math.min(a.x + a.width, b.x + b.width) > Math.max(a.x, b.x) &&
    Math.min(a.y + a.height, b.y + b.height) > Math.max(a.y, b.y);
  for (const [width, height] of [LANDSCAPE, PORTRAIT, ODD_WINDOWS.tablet]) {
    await game.resize(width, height);
    await game.tap("Random");
    await game.step(0.2);
    const { box: panel } = await game.node("RandomPanel");
    const window = `${width}x${height}`;
    assert.ok(await game.tappable("Reset"), `the reset button is not usable in ${window}`);
    assert.ok(!overlap(panel, (await game.node("Reset")).box), `the count panel covers the reset button in ${window}`);
    for (const number of [10, 70, 80])
      assert.ok(!overlap(panel, (await game.node(`Board/Number${number}`)).box), `it covers ${number} in ${window}`);
    const [{ children }] = await game.tree("RandomPanel");
    for (const { name, box } of children)
      assert.ok(
        box.x >= panel.x &&
          box.y >= panel.y &&
          box.x + box.width <= panel.x + panel.width &&
          box.y + box.height <= panel.y + panel.height,
        `${name} runs past the count panel in ${window}`,
      );
    await game.tap("Random");
  }
});

test("the win popup's rays end before the window's edges in every shape of window", async (t) => {
  const game = await launch(t, "KN_ZOTU");
  await pick(game, 7, 23, 38);
  game.server.force("all hits");
  await game.tapThrough("Play", "Turbo");
  await game.untilVisible("WinPopup/Prize/Rays", { within: 30 });
  await game.step(1);
  await checkRaysWithinWindow(game, "WinPopup/Prize/Rays");
});

test("a balance pushed during a draw waits for the numbers, so that it does not tell the win before them", async (t) => {
  const game = await launch(t, "KN_ZOTU", { before: (server) => (server.balance = 10) });
  await pick(game, 7, 23, 38);
  game.server.force("all hits");
  await game.tap("Play");
  await game.step(3);
  game.server.syncBalance(game.server.balance);
  await game.step(0.2);
  assert.deepEqual([await game.balanceText(), await game.text("Win/Value")], ["9.50", "0.00"]);
  await game.untilVisible("WinPopup", { within: 30 });
  await game.untilHidden("WinPopup", { within: 6 });
  assert.equal(await game.balanceText(), "33.50");
  game.server.syncBalance(40);
  await game.step(0.1);
  assert.equal(await game.balanceText(), "40.00");

  // One below the bet tells of it once the numbers are out.
  game.server.force("no hit");
  await game.tap("Play");
  await game.step(3);
  game.server.push("balance:sync", { balance: 0.2 });
  await game.step(0.2);
  assert.deepEqual([await game.balanceText(), await game.visible("LowBalancePopup")], ["39.50", false]);
  await game.untilVisible("LowBalancePopup", { within: 30 });
  assert.deepEqual([await game.balanceText(), await game.visible("Reset")], ["0.20", true]);
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "KN_ZOTU", {
    before: (game) => game.play("no hit"),
    start: "Play",
    bets: ["Board/Number1", "Board/Number7"],
    bet: "TotalBet/Value",
    outcome: "no hit",
  }));

describe("details of the keno draw", () => {
  test("the bet is written as it stands, the pay rows with two decimals, and the ends of the list disable", async (t) => {
    const edit = ({ gameData }) => (gameData.bets = [0.25, 0.5, 1.25]);
    const game = await launch(t, "KN_ZOTU", { before: (server) => server.fault("game:init", { edit }) });
    await pick(game, 9);
    const row = async (index) => [
      await game.text(`PayTable/Row${index}/Hits`),
      await game.text(`PayTable/Row${index}/Amount`),
    ];
    assert.deepEqual(
      [await game.text("TotalBet/Value"), await row(0), await row(1)],
      ["0.5", ["0", "0.00"], ["1", "1.90"]],
    );
    await game.tap("StakePlus");
    assert.deepEqual([await game.text("TotalBet/Value"), await row(1)], ["1.25", ["1", "4.75"]]);
    assert.deepEqual([await game.tappable("StakePlus"), await game.tappable("StakeMinus")], [false, true]);
  });

  test("numbers picked after a draw was cleared are the next draw's picks", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7, 23);
    game.server.force("no hit");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    await game.tap("Clear");
    await pick(game, 41, 9);
    game.server.force("no hit");
    await game.tap("Play");
    await game.step(0.2);
    assert.deepEqual(
      game.server.requests.map(({ payload }) => payload.picks),
      [
        [7, 23],
        [41, 9],
      ],
    );
  });

  test("the ball count reads 00 until the first ball and counts the balls out", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    assert.equal(await game.text("MainNumber/Value"), "00");
    game.server.force("no hit");
    await game.tapThrough("Play", "Turbo");
    await game.rest();
    assert.equal(await game.text("MainNumber/Value"), "20");
    await game.tap("Reset");
    assert.equal(await game.text("MainNumber/Value"), "00");
  });
});

describe("the ball flights", () => {
  test("the first ball flies the long track in 1.75 s, the thirteenth the short one in 0.9 s", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    for (const [index, slot, seconds] of [
      [0, { x: -197, y: -240 }, 1.75],
      [12, { x: 149, y: -70 }, 0.9],
    ]) {
      // The balls are launched in their order and stay in their slots, so the shown ones are the first ones.
      const ball = async () => (await game.nodes("Machine/Ball"))[index];
      await game.timeUntil(async () => Boolean(await ball()), { every: 1 / 60 });
      const flown = await game.timeUntil(
        async () => {
          const { position } = await ball();
          return Math.hypot(position.x - slot.x, position.y - slot.y) < 0.5;
        },
        { every: 1 / 60 },
      );
      assert.ok(Math.abs(flown - seconds) < 0.05, `ball ${index} flew ${flown} s`);
    }
  });

  test("turbo switched on during a draw quickens it from the ball after the one in flight", async (t) => {
    const game = await launch(t, "KN_ZOTU");
    await pick(game, 7);
    game.server.force("no hit");
    await game.tap("Play");
    const launched = (count) =>
      game.timeUntil(async () => (await game.nodes("Machine/Ball")).length >= count, { every: 1 / 60 });
    await launched(3);
    near(await launched(4), 1.1);
    const fourth = game.time;
    await game.tap("Turbo");
    assert.match(await game.text("Turbo"), /^TURBO\s+IS\s+ON$/);
    // The ball in flight keeps its pace; the next one flies at once, without the large ball's 0.3 s pop before it.
    await launched(5);
    near(game.time - fourth, 0.8);
    near(await launched(6), 0.5);
    near(await launched(7), 0.5);
  });
});
