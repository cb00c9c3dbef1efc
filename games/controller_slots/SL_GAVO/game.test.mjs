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
import { impatientPresses } from "../../../tests/support/presses.mjs";

import { describe } from "node:test";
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

/** The rows top down as `[rank, amount]`, the amount "WIN TO RANK" where that shows; and the player's row. */
async function standings(game) {
  const rows = [];
  let player = -1;
  for (let index = 0; index < (await game.nodes("Tournament/Row")).length; index++) {
    const row = `Tournament/Row[${index}]`;
    const amount = (await game.visible(`${row}/WinToRank`)) ? "WIN TO RANK" : await game.text(`${row}/Amount`);
    rows.push([Number((await game.text(`${row}/Rank`)).slice(1)), amount]);
    if (await game.visible(`${row}/You`)) player = index;
  }
  return { rows, player, rank: rows[player][0] };
}

/** Steps to `seconds` into the next tournament cycle of 330 s, or of this one when that is still ahead. */
async function stepInto(game, seconds) {
  const into = (game.server.clock.now() % 330_000) / 1000;
  await game.step((seconds - into + 330) % 330);
}

test("the tournament runs on the device's clock: rounds of 300 s from the epoch, a rank that wanders, and the player's wins", async (t) => {
  const game = await open(t, "SL_GAVO");
  await stepInto(game, 0.8);
  assert.equal(await game.text("Timer/Value"), "05:00", "part of a second counts as a whole one");
  await game.step(0.3);
  assert.equal(await game.text("Timer/Value"), "04:59");
  await stepInto(game, 10);
  assert.equal(await game.text("Timer/Value"), "04:50");

  // The player stands in the last row under the four ranks above, whatever the server's tournament says.
  let { rows, player, rank } = await standings(game);
  assert.equal(player, 4);
  assert.deepEqual(
    rows.map(([shown]) => shown),
    [4, 3, 2, 1, 0].map((above) => rank - above),
  );
  assert.ok(rank >= 10 && rank <= 50, `rank ${rank}`);
  assert.equal(rows[4][1], "WIN TO RANK");
  await game.play("loss");
  assert.equal((await standings(game)).rows[4][1], "WIN TO RANK", "a loss keeps the call to win");

  // The win counts as soon as the result is in; the rows above always show more, by 0.50 to 5.00 a row.
  await spin(game, "small win");
  await untilResult(game);
  ({ rows } = await standings(game));
  assert.equal(rows[4][1], "4.00");
  for (let index = 3; index >= 0; index--) {
    const gap = Number(rows[index][1]) - Number(rows[index + 1][1]);
    assert.ok(gap >= 0.49 && gap <= 5.01, `row ${index}: ${rows[index][1]} over ${rows[index + 1][1]}`);
  }
  await game.rest();
  await game.play("small win");
  assert.equal((await standings(game)).rows[4][1], "8.00");

  // Every 4 s the rank moves by at most 3, within 10 to 50.
  for (let walk = 0; walk < 12; walk++) {
    const before = (await standings(game)).rank;
    await game.step(4);
    const after = (await standings(game)).rank;
    assert.ok(Math.abs(after - before) <= 3 && after >= 10 && after <= 50, `${before} to ${after}`);
  }

  // In the pause the podium shows with the player's last rank under it, and a spin counts for nothing.
  await stepInto(game, 310);
  ({ rows, rank } = await standings(game));
  assert.equal(await game.text("Timer/Value"), "TIMES UP");
  assert.deepEqual(rows, [
    [1, rows[0][1]],
    [2, rows[1][1]],
    [3, rows[2][1]],
    [4, rows[3][1]],
    [rank, "8.00"],
  ]);
  await game.play("small win");
  assert.equal((await standings(game)).rows[4][1], "8.00");

  // The next round starts afresh.
  await stepInto(game, 0.1);
  assert.equal(await game.text("Timer/Value"), "05:00");
  assert.equal((await standings(game)).rows[4][1], "WIN TO RANK");
});

test("a device whose clock reads 310 s into a cycle shows the pause at once, and the next round at 330 s", async (t) => {
  const before = (server) => {
    server.balance = 100;
    server.clock.advance((312_000 - (server.clock.now() % 330_000) + 330_000) % 330_000);
  };
  const game = await open(t, "SL_GAVO", { before });
  const into = (game.server.clock.now() % 330_000) / 1000;
  assert.ok(into >= 312 && into < 320, `${into} s into the cycle`);
  const { rows, rank } = await standings(game);
  assert.equal(await game.text("Timer/Value"), "TIMES UP");
  assert.deepEqual(
    rows.map(([shown]) => shown),
    [1, 2, 3, 4, rank],
  );
  assert.ok(rank >= 10 && rank <= 50, `rank ${rank}`);
  assert.equal(rows[4][1], "0.00");
  await game.step(330 - into - 0.1);
  assert.equal(await game.text("Timer/Value"), "TIMES UP");
  await game.step(0.2);
  assert.equal(await game.text("Timer/Value"), "05:00");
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

test("a wider window moves the fit from width to height over 0.2 s, slow at both ends", async (t) => {
  const game = await open(t, "SL_GAVO");
  await game.resize(1440, 1080);
  await game.step(1);
  await game.resize(2400, 1080);
  await game.until(() => game.log.at(-1).text.includes("Layout 2400x1080 applied"), { every: 1 / 60 });
  // The canvas scale is 1.25 fitted to the width (match 0) and 1 fitted to the height (match 1).
  const match = async () => 1 - Math.log((await game.node("OC")).scale.x) / Math.log(1.25);
  const seen = [];
  for (const seconds of [0.05, 0.05, 0.1]) {
    await game.step(seconds);
    seen.push(await match());
  }
  nearEach(seen, [0.125, 0.5, 1], 0.04);
});

test("the back key opens the quit popup, closes it while it shows, and opens it again", async (t) => {
  const game = await open(t, "SL_GAVO");
  const shown = [];
  for (let press = 0; press < 3; press++) {
    await game.back();
    await game.frames(2);
    shown.push(await game.visible("QuitPopup"));
    await game.step(0.5);
  }
  assert.deepEqual(shown, [true, false, true]);
});

linkLogScenario("SL_GAVO", quietLinkLog);

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "SL_GAVO", { start: "Spin", bets: ["BetPlus", "BetMinus"], bet: "TotalBet" }));

test("details: a small win sounds red then yellow and keeps its light, a big one yellow alone until the next spin", async (t) => {
  const game = await open(t, "SL_GAVO");
  const heard = (clip, from) => played(game, clip).filter((time) => time >= from).length;
  let from = game.time;
  await spin(game, "small win", { multiple: 6.99 });
  await untilLanded(game);
  await game.step(4);
  assert.deepEqual([heard("redwin", from), heard("yellowwin", from)], [1, 1]);
  assert.equal(await game.visible("RedLight"), true, "the red light stays until the next spin");
  assert.equal(await digits(game, "Win"), "699");

  from = game.time;
  await spin(game, "win of seven bets");
  await untilLanded(game);
  assert.equal(await game.visible("RedLight"), false);
  await game.step(1);
  assert.deepEqual([heard("redwin", from), heard("yellowwin", from)], [0, 1]);
  assert.ok((await game.playing()).some(({ clip }) => clip === "yellowwin"));
  await spin(game, "loss");
  await game.frames(2);
  assert.ok(!(await game.playing()).some(({ clip }) => clip === "yellowwin"), "a spin start stops the big-win sound");
  await game.rest();
});

test("details: auto spin started by a long press during the big-win panel cuts the panel short and spins at once", async (t) => {
  const game = await open(t, "SL_GAVO");
  await spin(game, "win of seven bets");
  await untilLanded(game);
  await game.step(1.5);
  assert.ok(await game.visible("WinPanel"));
  game.server.force("blanks");
  const sent = game.server.requests.length;
  await game.hold("Spin", 1.6);
  await game.until(() => game.server.requests.length === sent + 1, { within: 1 });
  await game.untilHidden("WinPanel", { within: 0.6 });
  await game.tap("AutoStop");
  await game.rest();
});

test("details: a spin during the count-up fades the coins in 0.4 s and the panel in 0.5 s", async (t) => {
  const game = await open(t, "SL_GAVO");
  await spin(game, "win of seven bets");
  await untilLanded(game);
  await game.step(1.5);
  assert.ok((await game.nodes("WinPanel/Coins/Coin")).length > 0);
  await spin(game, "loss");
  await game.step(0.3);
  const coins = async () =>
    (
      await Promise.all((await game.nodes("WinPanel/Coins/Coin")).map((_, i) => game.node(`WinPanel/Coins/Coin[${i}]`)))
    ).filter((coin) => coin.alpha > 0.01 && coin.on !== false);
  assert.ok((await coins()).length > 0, "coins still fading at 0.3 s");
  assert.ok(await game.visible("WinPanel"));
  await game.step(0.15);
  assert.equal((await coins()).length, 0, "the coins are gone at 0.45 s");
  assert.ok(await game.visible("WinPanel"), "the panel is still fading at 0.45 s");
  await game.rest();
});

test("details: in turbo the four reels land together with one sound, and a stop press mid-landing sounds once more", async (t) => {
  const game = await open(t, "SL_GAVO");
  await game.tap((await game.visible("TurboOn")) ? "TurboOn" : "TurboOff");
  let before = played(game, "reelstop").length;
  await spin(game, "blanks");
  await game.rest();
  const landings = played(game, "reelstop").slice(before);
  assert.equal(landings.length, 1, JSON.stringify(landings));
  await game.tap((await game.visible("TurboOn")) ? "TurboOn" : "TurboOff");

  before = played(game, "reelstop").length;
  await spin(game, "blanks");
  await game.until(() => played(game, "reelstop").length === before + 2, { within: 10, every: 0 });
  await game.tap("Stop");
  await game.rest();
  assert.equal(played(game, "reelstop").length - before, 3);
});

test("details: unhurried, the four reels land 0.6 s apart, each with its sound, on blanks too", async (t) => {
  const game = await open(t, "SL_GAVO");
  for (const outcome of ["loss", "blanks"]) {
    const before = played(game, "reelstop").length;
    await spin(game, outcome);
    await game.rest();
    const landings = played(game, "reelstop").slice(before);
    assert.equal(landings.length, 4, `${outcome}: ${landings}`);
    for (let reel = 1; reel < 4; reel++) near(landings[reel] - landings[reel - 1], 0.6, 0.05);
  }
  await game.checkBalance();
});

describe("the round's finer points", () => {
  test("a press that slides off the spin button starts no auto spin, and its release still spins once", async (t) => {
    const game = await open(t, "SL_GAVO");
    game.server.force("loss");
    const from = await game.aim("Spin");
    await game.pointer("move", from);
    await game.pointer("down", from);
    await game.pointer("move", { x: from.x, y: from.y - 300 });
    await game.step(2);
    assert.equal(game.server.requests.length, 0);
    await game.pointer("up", { x: from.x, y: from.y - 300 });
    await game.rest();
    await game.step(3);
    assert.deepEqual([game.server.requests.length, await game.visible("AutoStop")], [1, false]);
  });

  test("at rest, a sync below the bet opens the low-balance popup and locks the controls; one that covers it undoes both", async (t) => {
    const game = await open(t, "SL_GAVO");
    game.server.syncBalance(0.01);
    await game.untilVisible("LowBalancePopup");
    assert.deepEqual([await game.tappable("BetPlus"), (await game.node("Spin")).interactable], [false, false]);
    game.server.syncBalance(50);
    await game.untilHidden("LowBalancePopup");
    assert.deepEqual([await game.tappable("BetPlus"), (await game.node("Spin")).interactable], [true, true]);
  });

  test("the big-win panel is whole 0.4 s after it starts, and its fountain throws 12 coins at a time", async (t) => {
    const game = await open(t, "SL_GAVO");
    await spin(game, "win of seven bets");
    await untilLanded(game);
    await game.until(async () => (await game.node("WinPanel")).alpha > 0, { every: 0 });
    const start = game.time;
    const flying = async () => {
      const coins = await game.nodes("WinPanel/Coins/Coin");
      const shown = await Promise.all(coins.map((_, i) => game.node(`WinPanel/Coins/Coin[${i}]`)));
      return shown.filter((coin) => coin.on !== false && coin.visible !== false).length;
    };
    await game.step(0.4 - (game.time - start) - 1 / 30);
    assert.ok((await game.node("WinPanel")).alpha < 1);
    await game.step(1 / 15);
    near((await game.node("WinPanel")).alpha, 1, 0.01);
    assert.equal(await flying(), 12);
    await game.step(0.35);
    assert.equal(await flying(), 24);
    await game.rest();
  });
});

describe("details of the amounts and auto spin's pace", () => {
  test("a mix reads its own value, unless a server symbol of its name in any letter case brings one", async (t) => {
    const edit = ({ uiData }) => uiData.paylines.symbols.push({ id: 99, name: "ANYBARS", payout: 3, multiplier: [] });
    for (const [before, bars] of [
      [() => {}, "BET x 2"],
      [(server) => server.fault("game:init", { edit }), "BET x 3"],
    ]) {
      const game = await open(t, "SL_GAVO", { before: (server) => ((server.balance = 100), before(server)) });
      await game.tap("Info");
      await game.untilVisible("Paytable");
      assert.deepEqual([await game.text("AnyBars/Value"), await game.text("AnySevens/Value")], [bars, "BET x 10"]);
      await game.close();
    }
  });

  test("the balance shows two decimals, or three when the third counts, and no grouping", async (t) => {
    const game = await open(t, "SL_GAVO");
    const shown = [];
    for (const balance of [7, 12.5, 0.125, 1234567.891, 0.1]) {
      game.server.syncBalance(balance);
      await game.frames(3);
      shown.push(await game.text("Balance/Value"));
    }
    assert.deepEqual(shown, ["7.00", "12.50", "0.125", "1234567.891", "0.10"]);
  });

  test("the total bet stands right-aligned in its digit slots, in cents, the slots before it clear", async (t) => {
    const game = await open(t, "SL_GAVO");
    const slots = async () =>
      (await game.nodes("TotalBet/Digit")).map(({ text, color }) => (color.endsWith("00") ? "_" : text)).join("");
    assert.equal(await slots(), "___100");
    await game.tap("BetMinus");
    assert.equal(await slots(), "_10000");
    await game.tap("BetPlus");
    assert.equal(await slots(), "___100");
  });

  test("a press sounds as it goes down, and auto spin waits out a small win's count and a big win's panel", async (t) => {
    const game = await open(t, "SL_GAVO");
    const at = await game.aim("Spin");
    await game.pointer("move", at);
    const heard = game.sounds.length;
    await game.pointer("down", at);
    await game.frames(1);
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      ["uibutton"],
    );
    await game.pointer("up", at);
    await game.rest();

    // The pause from each round's last reel to the next request.
    for (const outcome of ["loss", "loss", "small win", "loss", "win of seven bets", "loss"])
      game.server.force(outcome);
    await game.hold("Spin", 1.6);
    const pauses = [];
    for (let asked = game.server.requests.length; pauses.length < 6 && game.time < 200; await game.step(1 / 60))
      if (game.server.requests.length > asked) {
        pauses.push(game.time - played(game, "reelstop").at(-1));
        asked = game.server.requests.length;
      }
    await game.tap("AutoStop");
    // The first is from the press's own round; the small win is the fourth round, the big one the sixth.
    near(pauses[3] - pauses[2], 1.5, 0.1);
    // The count starts with the panel's way in: 3 s of it, a hold of 2 s and the fade of 0.5 s.
    near(pauses[5] - pauses[4], 3 + 2 + 0.5, 0.15);
    await game.rest();
  });
});

describe("the reels' pictures", () => {
  /** The symbol ids that the cells of each reel show, visible or not. */
  async function shown(game) {
    const ids = [];
    for (let reel = 0; reel < 4; reel++) {
      const [strip] = await game.tree(`Reel${reel}/Strip`);
      ids.push(new Set(strip.children.map((cell) => Number(cell.children[0].sprite.split("/")[1]))));
    }
    return ids;
  }
  const within = (ids, low, high) => [...ids].every((id) => id >= low && id <= high);

  test("a blank on the line shows a symbol in its own cell, and the multiplier column only multipliers from the spin's start", async (t) => {
    const game = await open(t, "SL_GAVO");
    const check = async (when) => {
      const ids = await shown(game);
      for (let reel = 0; reel < 3; reel++)
        assert.ok(within(ids[reel], 1, 7), `${when}, reel ${reel}: ${[...ids[reel]]}`);
      assert.ok(within(ids[3], 8, 11), `${when}, multipliers: ${[...ids[3]]}`);
      return ids[3];
    };
    await check("at the start");
    const multipliers = new Set();
    for (let round = 0; round < 4; round++) {
      await spin(game, "blanks");
      await game.step(0.3);
      for (const id of await check("spinning")) multipliers.add(id);
      await game.rest();
      await check("landed on blanks");
    }
    assert.ok(multipliers.size > 1, "the column is drawn anew");
  });

  test("the server's balance shows as the multiplier column comes to rest, 0.614 s after it starts landing", async (t) => {
    const game = await open(t, "SL_GAVO");
    await spin(game, "small win");
    await timesOf(game, "reelstop", 1);
    const before = await game.shownBalance();
    // The last reel starts landing 1.8 s after the first.
    near(await game.timeUntil(async () => (await game.shownBalance()) !== before, { every: 0 }), 1.8 + 0.614, 0.05);
  });
});

describe("the reels' wait and the link's popups", () => {
  test("the reels begin to land a full second after the answer", async (t) => {
    const game = await open(t, "SL_GAVO");
    const before = played(game, "reelstop").length;
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.until(() => game.server.requests.length > 0, { within: 5, every: 0 });
    const asked = game.time;
    await game.until(() => played(game, "reelstop").length > before, { within: 5, every: 0 });
    // The answer comes a second after the request.
    near(played(game, "reelstop")[before] - asked, 1 + 1, 0.06);
    await game.rest();
  });

  test("an answer that takes 25 s is still waited for, and its round lands as any other", async (t) => {
    const game = await open(t, "SL_GAVO");
    const before = played(game, "reelstop").length;
    game.server.fault("SPIN", { delay: 25_000, times: 1 });
    await spin(game, "loss");
    await game.until(() => game.server.requests.length > 0, { within: 5, every: 0 });
    const asked = game.time;
    await game.step(24);
    assert.equal(played(game, "reelstop").length, before, "nothing lands before the answer");
    await game.until(() => played(game, "reelstop").length > before, { within: 5, every: 0 });
    near(played(game, "reelstop")[before] - asked, 25 + 1, 0.06);
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
  });

  test("the fifth missed ping puts the reconnecting popup away for the disconnection popup", async (t) => {
    const game = await open(t, "SL_GAVO");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 20 });
    await game.untilVisible("DisconnectPopup", { within: 20 });
    assert.equal(await game.visible("ReconnectPopup"), false);
  });
});

describe("the tournament's finer points", () => {
  test("the player's row alone has the red rank, the mark and the overlay; the pool grows in two decimals and stands at the end", async (t) => {
    const game = await open(t, "SL_GAVO");
    await stepInto(game, 30);
    const rows = (await game.nodes("Tournament/Row")).length;
    const marks = [];
    for (let index = 0; index < rows; index++) {
      const row = `Tournament/Row[${index}]`;
      marks.push([
        (await game.node(`${row}/Rank`)).color,
        await game.visible(`${row}/You`),
        await game.visible(`${row}/Overlay`),
      ]);
    }
    const white = "#ffffffff";
    assert.deepEqual(marks.slice(0, -1), Array(rows - 1).fill([white, false, false]));
    // The scene's own red.
    assert.deepEqual(marks.at(-1), ["#ff5a64ff", true, true]);

    const pool = async () => game.text("Tournament/Pool/Value");
    const early = await pool();
    assert.match(early, /^\d+\.\d\d$/);
    await stepInto(game, 150);
    const middle = await pool();
    await stepInto(game, 270);
    const late = await pool();
    // Linear over the 300 s: the same growth for each 120 s.
    assert.ok(Math.abs(late - middle - (middle - early)) <= 0.011, `${early}, ${middle}, ${late}`);
    await stepInto(game, 305);
    const end = await pool();
    await stepInto(game, 325);
    assert.equal(await pool(), end, "the pool stands through the pause");
    assert.ok(Number(end) - Number(late) >= 0 && Number(end) - Number(late) < Number(late) - Number(middle));
  });

  test("the game opens silent: no sound starts before the first spin", async (t) => {
    const game = await open(t, "SL_GAVO");
    await game.step(2);
    assert.deepEqual(await game.playing(), []);
  });
});

describe("a refused spin, the spin button's glow and the win sounds", () => {
  test("a spin that the balance refuses leaves the last win and its red light on show", async (t) => {
    const game = await open(t, "SL_GAVO");
    await game.play("small win");
    game.server.syncBalance(0.05);
    await game.frames(3);
    await game.tap("LowBalancePopup/text=OK");
    await game.frames(2);
    await game.tap("Spin");
    await game.frames(3);
    assert.ok(await game.visible("LowBalancePopup"));
    assert.deepEqual([await digits(game, "Win"), await game.visible("RedLight")], ["400", true]);
    assert.equal(game.server.requests.length, 1);
  });

  test("the spin button's glow breathes while it can be pressed and is gone 0.25 s into a spin", async (t) => {
    const game = await open(t, "SL_GAVO");
    const alpha = async () => parseInt((await game.node("SpinGlow")).color.slice(-2), 16) / 255;
    const seen = [];
    for (let look = 0; look < 10; look++, await game.step(0.2)) seen.push(await alpha());
    // Up to the scene's brightest in 0.25 s, then down to its dimmest and back, 0.8 s each way.
    assert.ok(Math.max(...seen) > 0.85 && Math.min(...seen.slice(2)) < 0.4, seen.join());
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.26);
    assert.equal(await alpha(), 0);
    await game.rest();
    await game.step(0.3);
    assert.ok((await alpha()) > 0.5);
  });

  test("each bet button sounds its own way as the bet wraps, and the next spin stops the yellow win sound", async (t) => {
    const game = await open(t, "SL_GAVO");
    const heard = game.sounds.length;
    await game.tap("BetMinus");
    assert.equal(await digits(game, "TotalBet"), "10000", "the first bet steps back to the last");
    await game.tap("BetPlus");
    assert.equal(await digits(game, "TotalBet"), "100");
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      ["betminus", "betplus"],
    );
    await spin(game, "win of seven bets");
    await untilLanded(game);
    await game.step(0.5);
    assert.ok((await game.playing()).some(({ clip }) => clip === "yellowwin"));
    game.server.force("loss");
    // The panel is still up: the spin cuts it short.
    await game.tap("Spin");
    await game.frames(1);
    assert.ok(!(await game.playing()).some(({ clip }) => clip === "yellowwin"));
    await game.rest();
  });
});

test("a win in the tournament's pause is not counted, and the next round starts the player from nothing", async (t) => {
  const game = await open(t, "SL_GAVO");
  await stepInto(game, 20);
  await game.play("small win");
  assert.equal((await standings(game)).rows[4][1], "4.00");
  await stepInto(game, 305);
  const paused = await standings(game);
  await game.play("small win");
  assert.deepEqual(await standings(game), paused, "the pause keeps its rows");
  await stepInto(game, 1);
  const { rows, player } = await standings(game);
  assert.deepEqual([player, rows[4][1]], [4, "WIN TO RANK"]);
});

describe("a second look: the turbo switch's and the stop button's clicks", () => {
  test("turbo clicks as it goes on and as it goes off, and the stop button clicks as it is pressed", async (t) => {
    const game = await open(t, "SL_GAVO");
    const heardOn = async (tap) => {
      const mark = game.sounds.length;
      await game.tap(tap);
      await game.frames(1);
      return game.sounds.slice(mark).map(({ clip }) => clip);
    };
    const first = (await game.visible("TurboOn")) ? "TurboOn" : "TurboOff";
    const second = first === "TurboOn" ? "TurboOff" : "TurboOn";
    assert.deepEqual(await heardOn(first), ["uibutton"]);
    await game.untilVisible(second);
    assert.deepEqual(await heardOn(second), ["uibutton"]);
    await game.untilVisible(first);

    game.server.fault("SPIN", { delay: 800, times: 1 });
    await spin(game, "loss");
    await game.untilTappable("Stop");
    assert.deepEqual(await heardOn("Stop"), ["uibutton"]);
    await game.rest();
    assert.equal(await game.shownBalance(), game.server.balance);
  });
});

test("auto spin without a count runs until a spin's balance test fails, and then asks for nothing more", async (t) => {
  // Three spins at the first bet of 1.
  const game = await open(t, "SL_GAVO", { before: (server) => (server.balance = 3) });
  for (let round = 0; round < 3; ++round) game.server.force("loss");
  await game.hold("Spin", 5.2);
  await game.untilVisible("LowBalancePopup", { within: 30 });
  assert.deepEqual([game.server.requests.length, await game.visible("AutoStop")], [3, false]);
  await game.step(10);
  assert.equal(game.server.requests.length, 3);
});

describe("fresh details: the red light's fade and the yellow one's", () => {
  test("a big win's yellow light fades in over 0.4 s as its panel comes", async (t) => {
    const game = await open(t, "SL_GAVO");
    await spin(game, "win of seven bets");
    await untilLanded(game);
    await game.until(async () => (await game.node("YellowLight")).alpha > 0, { within: 5, every: 0 });
    const lit = game.time;
    await game.until(async () => (await game.node("YellowLight")).alpha >= 0.999, { within: 1, every: 0 });
    near(game.time - lit, 0.4, 0.05);
    assert.equal((await game.node("RedLight")).alpha, 0, "the red one stays out");
    await game.rest();
  });

  test("a small win's red light fades in over 0.4 s as its count begins", async (t) => {
    const game = await open(t, "SL_GAVO");
    await spin(game, "small win");
    await untilLanded(game);
    await game.until(async () => (await game.node("RedLight")).alpha > 0, { within: 5, every: 0 });
    const lit = game.time;
    await game.step(0.2);
    const half = (await game.node("RedLight")).alpha;
    assert.ok(half > 0.3 && half < 0.8, `${half}`);
    await game.until(async () => (await game.node("RedLight")).alpha >= 0.999, { within: 1, every: 0 });
    near(game.time - lit, 0.4, 0.05);
    await game.rest();
  });
});

describe("fresh details: the host's word of focus, the low-balance OK and the back key on the way out", () => {
  test("the host's word of focus mutes every sound for any text but 1, and 1 brings them back", async (t) => {
    const game = await open(t, "SL_GAVO");
    await spin(game, "small win");
    await untilLanded(game);
    const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
    assert.ok((await heard()).length > 0);
    for (const text of ["", "0", "true"]) {
      await game.member("UIManager", "OnFocusChanged", text);
      await game.frames(1);
      assert.deepEqual(await heard(), [], JSON.stringify(text));
      await game.member("UIManager", "OnFocusChanged", "1");
      await game.frames(1);
      assert.ok((await heard()).length > 0, `${JSON.stringify(text)} then "1"`);
    }
    await game.rest();
  });

  test("the low-balance popup's OK clicks and gives the controls back", async (t) => {
    const game = await open(t, "SL_GAVO");
    game.server.syncBalance(0.1);
    await game.untilVisible("LowBalancePopup", { within: 5 });
    const clicks = played(game, "uibutton").length;
    await game.tap("LowBalancePopup/Ok");
    assert.equal(await game.visible("LowBalancePopup"), false);
    assert.equal(played(game, "uibutton").length, clicks + 1);
    assert.equal(await game.tappable("Spin"), true, "the confirmation turns them on, the balance short or not");
  });

  test("once the player has chosen to leave, the back key neither opens nor closes the quit popup", async (t) => {
    const game = await open(t, "SL_GAVO");
    await game.back();
    await game.frames(2);
    assert.ok(await game.visible("QuitPopup"));
    await game.tap("QuitPopup/Yes");
    await game.frames(2);
    await game.step(0.36);
    await game.back();
    await game.frames(2);
    assert.ok(await game.visible("QuitPopup"), "it stays up");
    await game.untilLeft();
  });
});

describe("the big-win panel's body and columns", () => {
  test("the panel's body swells and rises into place in 0.4 s, the yellow columns play through the win and stop at the next spin", async (t) => {
    const game = await open(t, "SL_GAVO");
    await spin(game, "win of seven bets");
    await untilLanded(game);
    await game.until(async () => (await game.node("WinPanel")).alpha > 0, { within: 5, every: 0 });
    const start = game.time;
    const body = async () => await game.node("WinPanel/Body");
    await game.until(async () => Math.abs((await body()).scale.x - 1) < 0.001 && (await body()).alpha !== 0, {
      within: 2,
      every: 0,
    });
    assert.ok(game.time - start <= 0.45, `${game.time - start}`);
    await game.step(0.5);
    const shown = (await body()).position.y;
    const frame = async () => (await game.node("YellowLight/Column")).frame;
    const first = await frame();
    await game.step(0.3);
    assert.notEqual(await frame(), first, "the columns play");
    await spin(game, "loss");
    await game.frames(2);
    const stopped = await frame();
    await game.step(0.5);
    assert.equal(await frame(), stopped, "the columns stand still");
    await game.untilHidden("WinPanel", { within: 1 });
    assert.equal((await body()).scale.x, 0);
    assert.ok((await body()).position.y < shown, "back down where it came from");
    await game.rest();
  });

  test("in manual play the spin button is back as the balance shows, while a small win still counts", async (t) => {
    const game = await open(t, "SL_GAVO");
    await spin(game, "small win");
    await untilLanded(game);
    await game.until(() => game.tappable("Spin"), { within: 2, every: 0 });
    const counted = await digits(game, "Win");
    await game.step(0.3);
    assert.notEqual(await digits(game, "Win"), counted, "the count goes on");
    assert.equal(await game.shownBalance(), game.server.balance);
    await game.rest();
  });
});

describe("a fountain coin's flight", () => {
  test("a coin fades in over 0.15 s as it rises", async (t) => {
    const game = await open(t, "SL_GAVO");
    await spin(game, "win of seven bets");
    await untilLanded(game);
    const flying = async () => {
      const all = await game.nodes("WinPanel/Coins/Coin");
      const nodes = await Promise.all(all.map((_, i) => game.node(`WinPanel/Coins/Coin[${i}]`)));
      return nodes.filter((coin) => coin.on !== false && coin.visible !== false);
    };
    await game.until(async () => (await flying()).length > 0, { every: 0, within: 3 });
    const [coin] = await flying();
    const selector = "WinPanel/Coins/Coin[0]";
    const alphaOf = async () => parseInt((await game.node(selector)).color.slice(-2), 16) / 255;
    const alphas = [await alphaOf()];
    let highest = coin.position.y;
    for (let frame = 1; frame < 12; frame++) {
      await game.frames(1);
      alphas.push(await alphaOf());
      highest = Math.max(highest, (await game.node(selector)).position.y);
    }
    assert.ok(alphas[8] < 1 && alphas[9] === 1, `${alphas}`);
    assert.ok(highest > coin.position.y + 20, `it rises ${highest - coin.position.y}`);
    await game.rest();
  });
});

describe("a stop pressed in the reels' wait, and the spin's request", () => {
  test("the spin is asked once the reels' first falls are over, 0.72 s after the release", async (t) => {
    const game = await open(t, "SL_GAVO");
    game.server.force("loss");
    await game.tap("Spin");
    const released = game.time;
    await game.until(() => game.server.requests.length > 0, { within: 5, every: 1 / 60 });
    near(game.time - released, 0.718, 0.035);
    await game.rest();
  });

  test("a stop pressed while the reels wait out their second lands them at the next tenth", async (t) => {
    const game = await open(t, "SL_GAVO");
    const before = played(game, "reelstop").length;
    await spin(game, "loss");
    await untilResult(game);
    const answered = game.time;
    await game.step(0.35);
    assert.equal(played(game, "reelstop").length, before, "no reel has landed yet");
    await game.tap("Stop");
    await game.until(() => played(game, "reelstop").length > before, { within: 2, every: 0 });
    const landed = played(game, "reelstop")[before] - answered;
    assert.ok(landed > 0.35 && landed <= 0.45 + 0.02, `the first reel landed ${landed} s after the answer`);
    await game.rest();
  });
});

describe("the sound switch, a game put away and the link's popups", () => {
  const heard = (game, from) => game.sounds.slice(from).filter(({ volume }) => volume > 0);

  test("the sound switched off is not kept: the game comes back with its sound on", async (t) => {
    const game = await open(t, "SL_GAVO");
    await game.tap("SoundOn");
    assert.deepEqual([await game.visible("SoundOn"), await game.visible("SoundOff")], [false, true]);
    await game.leave();
    await game.enter();
    assert.deepEqual([await game.visible("SoundOn"), await game.visible("SoundOff")], [true, false]);
    const from = game.sounds.length;
    await game.play("loss");
    assert.ok(heard(game, from).some(({ clip }) => clip === "reelstop"));
  });

  test("a minimized game is silent, sounds again once restored, and a minute minimized loses the link", async (t) => {
    const game = await open(t, "SL_GAVO");
    await game.minimize(true);
    let from = game.sounds.length;
    await game.play("loss");
    assert.deepEqual(heard(game, from), []);
    await game.minimize(false);
    from = game.sounds.length;
    await game.play("loss");
    assert.ok(heard(game, from).some(({ clip }) => clip === "reelstop"));

    await game.minimize(true);
    await game.step(61);
    await game.minimize(false);
    await game.untilVisible("DisconnectPopup", { within: 3 });
  });

  test("details: focus that comes back while the game is still minimized is not a return: the minute away still counts", async (t) => {
    const game = await open(t, "SL_GAVO");
    await game.focus(false);
    await game.minimize(true);
    await game.step(30);
    await game.focus(true);
    await game.step(20);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.step(11);
    await game.minimize(false);
    await game.untilVisible("DisconnectPopup", { within: 3 });
  });

  test("the reconnecting popup comes at the third missed ping and goes once the pongs are back", async (t) => {
    const game = await open(t, "SL_GAVO");
    const lift = game.server.fault("game:ping", { silence: true });
    const silenced = game.time;
    await game.untilVisible("ReconnectPopup", { within: 10, every: 0 });
    const shown = game.time - silenced;
    // The first ping unanswered goes out within 2 s of the silence, and the popup comes 6 s after it.
    assert.ok(shown > 6 && shown <= 8.1, `${shown}`);
    lift();
    await game.untilHidden("ReconnectPopup", { within: 5 });
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("under the disconnection popup a balance that covers the bet again leaves the low-balance popup, and says why", async (t) => {
    const game = await open(t, "SL_GAVO");
    game.server.syncBalance(0.05);
    await game.untilVisible("LowBalancePopup");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 15 });
    assert.ok(await game.visible("LowBalancePopup"), "the disconnection popup opens over it");
    game.server.syncBalance(100);
    await game.frames(3);
    assert.equal(await game.text("Balance/Value"), "100.00");
    assert.ok(await game.visible("LowBalancePopup"));
    assert.ok(
      game.log.some(
        ({ level, text }) =>
          level === "error" && text === "Disconnect popup is active, cant open Popup: LowBalancePopup",
      ),
    );
  });
});

describe("amounts shown as they change", () => {
  test("a pushed balance shows at once, also while the reels turn", async (t) => {
    const game = await open(t, "SL_GAVO");
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await spin(game, "loss");
    await game.step(0.8);
    game.server.syncBalance(55.5);
    await game.frames(2);
    assert.equal(await game.text("Balance/Value"), "55.50");
    await game.rest();
  });

  test("a big win counts in the bar's digits as in the panel's", async (t) => {
    const game = await open(t, "SL_GAVO");
    await spin(game, "win of seven bets");
    await untilLanded(game);
    await game.step(1.2);
    const [panel, bar] = [await digits(game, "WinPanel"), await digits(game, "Win")];
    assert.ok(Number(panel) > 0 && Number(panel) < 700, panel);
    assert.equal(bar, panel);
    await game.rest();
    assert.equal(await digits(game, "Win"), "700");
  });
});

test("the sound the player switched off stays off through a loss of focus and its return", async (t) => {
  const game = await open(t, "SL_GAVO");
  await game.tap("SoundOn");
  await game.focus(false);
  await game.frames(2);
  await game.focus(true);
  await game.frames(2);
  assert.deepEqual(
    (await game.playing()).filter(({ volume }) => volume > 0),
    [],
  );
  const from = game.sounds.length;
  await game.play("loss");
  assert.deepEqual(
    game.sounds.slice(from).filter(({ volume }) => volume > 0),
    [],
  );
});

describe("bets that are totals, a stake of nothing, and a pay of nothing", () => {
  test("the bets are totals whatever lines the init brings, and plus on the last comes round to the first", async (t) => {
    const edit = (init) => Object.assign(init.gameData, { bets: [0.2, 0.5], lines: Array(20).fill([1, 1, 1, 1]) });
    const game = await open(t, "SL_GAVO", {
      before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
    });
    const total = async () => Number(await digits(game, "TotalBet")) / 100;
    const totals = [await total()];
    for (let press = 0; press < 2; press++) {
      await game.tap("BetPlus");
      totals.push(await total());
    }
    assert.deepEqual(totals, [0.2, 0.5, 0.2]);
  });

  test("a win at a stake of nothing takes the small win's count, never the panel", async (t) => {
    const edit = (init) => (init.gameData.bets = [0, 1]);
    const game = await open(t, "SL_GAVO", {
      before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
    });
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.currentWinning = 50), times: 1 });
    await spin(game, "loss");
    await untilLanded(game);
    await game.step(2);
    assert.deepEqual([await game.visible("RedLight"), await game.visible("WinPanel")], [true, false]);
    await game.rest();
    game.takeFaults();
  });

  test("a symbol whose pay is 0 shows nothing on the paytable", async (t) => {
    const edit = (init) => (init.uiData.paylines.symbols.find(({ name }) => /red\s*seven/i.test(name)).payout = 0);
    const game = await open(t, "SL_GAVO", {
      before: (server) => ((server.balance = 100), server.fault("game:init", { edit })),
    });
    await game.tap("Info");
    assert.equal((await game.node("RedSeven/Value")).text, "");
  });
});

test("details: a bet stepped above the balance opens nothing; the spin's test refuses it", async (t) => {
  const game = await open(t, "SL_GAVO", { before: (server) => (server.balance = 3) });
  await game.tapThrough("BetPlus", "BetPlus");
  await game.frames(3);
  assert.deepEqual(
    [await digits(game, "TotalBet"), await game.visible("LowBalancePopup"), await game.tappable("Spin")],
    ["500", false, true],
  );
  await game.tap("Spin");
  await game.frames(3);
  assert.ok(await game.visible("LowBalancePopup"));
  assert.equal(game.server.requests.length, 0);
});

test("a hand-off after the minute away connects again, and the next init enters the game again", async (t) => {
  const game = await open(t, "SL_GAVO");
  const entries = game.entered.length;
  await game.focus(false);
  await game.step(61);
  await game.focus(true);
  await game.untilVisible("DisconnectPopup", { within: 2 });
  const connects = game.server.received("connect /playground").length;
  await game.handOffAgain();
  await game.until(() => game.server.received("connect /playground").length === connects + 1, { within: 5 });
  await game.until(() => game.entered.length === entries + 1, { within: 5 });
});

test("details: a spin at the fourth bet of the ladder asks with bet index 3, in those keys alone", async (t) => {
  const game = await open(t, "SL_GAVO");
  for (let press = 0; press < 3; press++) await game.tap("BetPlus");
  await spin(game, "loss");
  await untilResult(game);
  const texts = game.server
    .received("request")
    .map(({ payload }) => (typeof payload === "string" ? payload : JSON.stringify(payload)));
  assert.deepEqual(texts, ['{"type":"SPIN","payload":{"betIndex":3}}']);
  await game.rest();
});

test("details: a win ends on the balance the server reports, not on one worked out from the stake and the win", async (t) => {
  const game = await open(t, "SL_GAVO", { before: (server) => (server.balance = 100) });
  game.server.fault("SPIN", { edit: (answer) => (answer.player.balance = 321.5), times: 1 });
  await spin(game, "small win");
  await game.rest();
  assert.equal(await game.shownBalance(), 321.5);
  game.takeFaults();
});

test("out of focus every sound is muted, and its return brings back the choice made before it, not one made meanwhile", async (t) => {
  const game = await open(t, "SL_GAVO");
  const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0);
  game.server.fault("SPIN", { delay: 3000, times: 1 });
  await spin(game, "loss");
  await game.step(0.5);
  assert.ok((await heard()).length > 0, "the reels are heard");
  await game.focus(false);
  await game.frames(2);
  assert.deepEqual(await heard(), []);
  await game.tap("SoundOn");
  await game.frames(2);
  await game.focus(true);
  await game.frames(2);
  assert.ok((await heard()).some(({ clip }) => clip === "reelspin"));
  await game.rest();
});

test("details: coins cut off in their flight by the panel's close fly whole again, 12 a batch, at the next big win", async (t) => {
  const game = await open(t, "SL_GAVO");
  const flying = async () => {
    const coins = await game.nodes("WinPanel/Coins/Coin");
    const shown = await Promise.all(coins.map((_, i) => game.node(`WinPanel/Coins/Coin[${i}]`)));
    return shown.filter((coin) => coin.on !== false && coin.visible !== false);
  };
  await spin(game, "win of seven bets");
  await untilLanded(game);
  await game.step(1.5);
  assert.ok((await flying()).length > 12);
  // The next spin closes the panel while coins are still in the air; their flights end where they are.
  await spin(game, "win of seven bets");
  await game.step(0.6);
  assert.deepEqual(await flying(), []);
  await untilLanded(game);
  await game.until(async () => (await game.node("WinPanel")).alpha > 0, { every: 0 });
  await game.until(async () => (await flying()).length > 0, { every: 0, within: 2 });
  assert.equal((await flying()).length, 12);
  await game.step(0.35);
  assert.equal((await flying()).length, 24);
  await game.rest();
});
