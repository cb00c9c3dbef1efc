import {
  linkLogScenario,
  near,
  nearEach,
  open,
  played,
  quietLinkLog,
  spin,
  timesOf,
  untilLanded,
  untilResult,
} from "../../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../../tests/support/game.mjs";

const digits = async (game, holder) => (await game.texts(`${holder}/Digit`)).join("");

test("a press spins on release, and a long one starts auto spin instead", async (t) => {
  const game = await open(t, "SL_GAVO");
  game.server.force("blanks");
  await game.hold("Spin", 1.4);
  assert.equal(game.server.requests.length, 0);
  await untilResult(game);
  nearEach(await timesOf(game, "reelstop", 4), [1, 1.6, 2.2, 2.8]);
  await game.rest();
  const restOf = async (reel) => (await game.node(`Reel${reel}/Strip`)).position.y;
  nearEach(await Promise.all([0, 1, 2, 3].map(restOf)), [0, 150, 0, 145.4]);

  await game.tap("TurboOff");
  await game.hold("Spin", 1.6);
  await game.until(() => game.server.requests.length === 3);
  await game.tap("AutoStop");
  await game.rest();
  await game.step(3);
  assert.equal(game.server.requests.length, 3);
  assert.equal(played(game, "reelstop").length, 4 + 2);
});

test("a win below seven bets counts up in red, and one of seven opens the panel", async (t) => {
  const game = await open(t, "SL_GAVO");
  await spin(game, "small win", { multiple: 6.99 });
  await untilLanded(game);
  near(await game.timeUntil(async () => (await digits(game, "Win")) === "699"), 1.5);
  assert.deepEqual([await game.visible("RedLight"), await game.visible("WinPanel")], [true, false]);

  await spin(game, "win of seven bets");
  await untilLanded(game);
  near(await game.timeUntil(async () => (await digits(game, "WinPanel")) === "700"), 3);
  assert.ok((await game.nodes("WinPanel/Coins/Coin")).length > 12);
  near(await game.timeUntil(async () => !(await game.visible("WinPanel"))), 2.5, 0.1);

  await spin(game, "win of seven bets");
  await untilLanded(game);
  await game.step(1);
  await spin(game, "loss");
  assert.deepEqual([await digits(game, "WinPanel"), await digits(game, "Win")], ["700", "000"]);
  await game.untilHidden("WinPanel", { within: 0.6 });
});

test("a win too long for the digit rows drops its cents and its point rather than its leading digits", async (t) => {
  const game = await open(t, "SL_GAVO");
  const point = (holder) => game.visible(`${holder}/Point`);
  for (const [multiple, shown, pointShown] of [
    [999999.99, "99999999", true],
    [1000000, "1000000", false],
    [12345678.9, "12345678", false],
    [123456789, "--------", false],
  ]) {
    await spin(game, "win of seven bets", { multiple });
    await untilLanded(game);
    await game.until(async () => (await digits(game, "WinPanel")) === shown, { within: 5 });
    assert.equal(await digits(game, "Win"), shown);
    assert.deepEqual([await point("WinPanel"), await point("Win")], [pointShown, pointShown]);
    await game.rest();
  }
  // The next, smaller win has its cents and its point again.
  await spin(game, "small win", { multiple: 6.99 });
  await untilLanded(game);
  await game.until(async () => (await digits(game, "Win")) === "699", { within: 3 });
  assert.equal(await point("Win"), true);
});

test("the paytable shows symbols and mixes as multiples of the bet", async (t) => {
  const game = await open(t, "SL_GAVO");
  await game.tapThrough("BetMinus", "Info");
  assert.equal(await digits(game, "TotalBet"), "10000");
  assert.deepEqual([await game.text("RedSeven/Value"), await game.text("AnyMixed/Value")], ["BET x 50", "BET x 0.5"]);
});

test("the tournament follows the clock, and counts the player's wins", async (t) => {
  const game = await open(t, "SL_GAVO");
  const intoCycle = () => (game.server.clock.now() / 1000) % 330;
  const ranks = async () => (await game.texts("Tournament/Rank")).map((rank) => Number(rank.slice(1)));
  const active = await ranks();
  assert.deepEqual(
    active,
    [4, 3, 2, 1, 0].map((above) => active[4] - above),
  );
  await game.play("loss");
  assert.ok(await game.visible("WinToRank"));
  await game.play("small win");
  assert.equal((await game.texts("Tournament/Amount")).at(-1), "4.00");

  await game.step(310 - intoCycle());
  assert.equal(await game.text("Timer/Value"), "TIMES UP");
  const paused = await ranks();
  assert.deepEqual(paused.slice(0, 4), [1, 2, 3, 4]);
  assert.ok(paused[4] >= 10 && paused[4] <= 50);
  await game.step(30.2);
  assert.equal(await game.text("Timer/Value"), "04:50");
  assert.ok(await game.visible("WinToRank"));
});

test("a new window shape turns the stage after a fifth of a second, and each layout is logged with its fit", async (t) => {
  const game = await open(t, "SL_GAVO");
  const applied = () => game.log.filter(({ text }) => text.includes("[OrientationChange] Layout"));
  assert.equal(applied().length, 1, "the first layout is logged too");
  await game.member("OrientationChange", "SwitchDisplay", "1080,2400");
  await game.step(0.15);
  near((await game.node("OC/Stage")).rotation, 0, 0.5);
  await game.step(0.3);
  near((await game.node("OC/Stage")).rotation, -90, 0.5);
  const last = applied().at(-1);
  assert.equal(last.text, "[OrientationChange] Layout 1080x2400 applied, landscape false, match 0.4188");
  assert.equal(last.level, "warning");
});

test("an empty size report changes nothing and is not logged; a malformed one is warned of", async (t) => {
  const game = await open(t, "SL_GAVO");
  const layouts = () => game.log.filter(({ text }) => text.includes("[OrientationChange] Layout")).length;
  for (const [report, warned] of [
    ["", false],
    ["0,500", true],
    ["abc,10", true],
  ]) {
    const from = game.log.length;
    const applied = layouts();
    await game.member("OrientationChange", "SwitchDisplay", report);
    await game.step(0.5);
    const warnings = game.log.slice(from).filter(({ text }) => text.includes("Invalid format"));
    assert.equal(warnings.length, warned ? 1 : 0, JSON.stringify(report));
    assert.equal(layouts(), applied, `${JSON.stringify(report)} applies no layout`);
    near((await game.node("OC/Stage")).rotation, 0, 0.5);
  }
});

linkLogScenario("SL_GAVO", quietLinkLog);
