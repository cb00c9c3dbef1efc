import { describe } from "node:test";
import { assert, farBalances, launch, test } from "../../../tests/support/game.mjs";
import { PORTRAIT } from "../../../tests/support/Client.mjs";
import {
  anotherDevice,
  backdropAfterQuestion,
  enteredByInits,
  loseLink,
  near,
  openSettings,
  sentTexts,
  toldSince,
} from "../../../kit/arcade/testing.mjs";

const shown = async (game, selector) => (await game.nodes(selector)).length;

test("the table follows risk and bet, and the request names both", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  for (const [risk, first, rows] of [
    ["Low", "3\n0.05", 7],
    ["High", "5\n1", 5],
    ["Medium", "4\n0.2", 6],
  ]) {
    await game.tap(risk);
    assert.equal(await game.text("Pays[0]"), first);
    assert.equal(await shown(game, "Pays"), rows);
  }
  await game.tap("Stake/Minus");
  assert.equal(await game.text("Pays[0]"), "4\n200");
  await game.play();
  assert.deepEqual(JSON.parse(sentTexts(game)[0]), {
    data: { currentBet: 0, currentLines: 0, spins: 0, selectedRisk: 0 },
    id: "",
    type: "BLOCK_SPIN",
    payload: { betIndex: 8, spins: 1, selectedRisk: 1 },
  });
});

test("two colours light their cubes and their rows; in turbo the buttons return early", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  game.server.force("two colours");
  await game.tap("Bet");
  near(await game.timeUntil(() => game.tappable("Bet")), 1.5);
  assert.deepEqual([await shown(game, "Glow"), await shown(game, "Highlight")], [7, 2]);
  assert.equal(await game.text("Win/Value"), "0.20");
  // The round's effects are the bet's and the win's alone: the cubes turn without a sound of their own.
  assert.deepEqual(
    game.sounds.map((sound) => sound.clip).filter((clip) => !["click", "music"].includes(clip)),
    ["bet", "win"],
  );

  await game.tap("Turbo");
  game.server.force("one colour");
  await game.tap("Bet");
  near(await game.timeUntil(async () => (await game.node("Bet")).interactable), 1);
  await game.rest();
  assert.deepEqual([await shown(game, "Glow"), await shown(game, "Highlight")], [5, 1]);
  await game.checkBalance();
});

test("what a bad matrix does not tell is not shown", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  await game.play("bad matrix");
  assert.deepEqual([await shown(game, "Glow"), await shown(game, "Highlight")], [1, 0]);
  await game.checkBalance();
});

test("another device's login warns with the link kept alive, and its button leaves", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  game.server.anotherDevice();
  await game.untilVisible("AnotherDevicePopup");
  const pings = game.server.received("ping").length;
  await game.step(4.1);
  assert.ok(game.server.received("ping").length >= pings + 2);
  assert.ok(!(await game.visible("DisconnectPopup")));
  await game.tap("AnotherDevicePopup/Ok");
  await game.untilLeft();
});

test("a run counts down to its end, and Stop, a bad answer or a low balance end it early", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  await game.tap("Auto");
  assert.ok(!(await game.tappable("Bet")));
  await game.tapThrough("AutoPanel/10", "Bet");
  for (let left = 10; left >= 0; left--)
    await game.until(async () => (await game.text("StopAuto")) === `Stop Auto Bet ${left}`, { every: 0.1 });
  await game.rest();
  assert.equal(game.server.requests.length, 10);

  await game.tapThrough("Bet", "StopAuto");
  await game.step(4);
  game.server.fault("BLOCK_SPIN", { edit: (answer) => delete answer.payload, times: 1 });
  await game.tap("Bet");
  await game.step(4);
  assert.equal(game.server.requests.length, 12);

  game.server.syncBalance(0.1);
  game.server.force("loss");
  await game.step(0.1);
  await game.tapThrough("Bet", "LowBalancePopup/Ok");
  assert.equal(game.server.requests.length, 13);
  assert.ok(await game.tappable("Bet"));
});

test("a bet short of the balance clears the last win's rows as it opens the low-balance popup", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  await game.play("one colour");
  assert.equal(await shown(game, "Highlight"), 1);
  game.server.syncBalance(0.05);
  await game.tapThrough("LowBalancePopup/Ok", "Bet");
  assert.deepEqual([await game.visible("LowBalancePopup"), await shown(game, "Highlight")], [true, 0]);
  assert.equal(game.server.requests.length, 1);
});

test("every init enters the game again, on the same link and after a new hand-off alike", async (t) => {
  assert.deepEqual(await enteredByInits(t, "OT_NUVEX", { bet: "Bet" }), [1, 2, 3]);
});

test("the log tells each bet step, whether a run plays, and each cube that glows", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  const told = (from) => toldSince(game, from, /^(bet counter|#+ auto bet playing|Win animation enable|\d+$)/);
  await game.tapThrough("Stake/Minus", "Stake/Plus");
  assert.deepEqual(told(0), ["bet counter : 8  count : 9", "bet counter : 0  count : 9"]);

  let from = game.log.length;
  await game.play("two colours");
  // Cubes 0, 2 and 6 show colour 0, and cubes 1, 3, 5 and 7 colour 3.
  const glows = [0, 3, 0, 3, 3, 0, 3].flatMap((color) => [`Win animation enable 0 ${color}`, "Win animation enable 1"]);
  assert.deepEqual(told(from), ["########### auto bet playing False", "Win animation enable -1", ...glows]);

  from = game.log.length;
  game.server.force("loss");
  await game.tapThrough("Auto", "AutoPanel/10", "Bet");
  await game.until(() => told(from).length > 1, { every: 0.1 });
  // The count is told as it is chosen.
  assert.deepEqual(told(from), ["10", "########### auto bet playing True"]);
});

test("a low balance pushed in the middle of a run's round ends the run once the round is out, with its bet", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  game.server.force("one colour");
  await game.tapThrough("Auto", "AutoPanel/10", "Bet");
  await game.until(() => game.server.requests.length === 1, { every: 0.05 });
  game.server.syncBalance(0.05);
  await game.step(0.2);
  // The cubes are still turning to the colours of the bet that was sent.
  assert.deepEqual(
    [await game.visible("LowBalancePopup"), await game.tappable("Stake/Plus"), await game.tappable("Bet")],
    [false, false, false],
  );

  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  await game.untilTappable("Bet");
  assert.equal(await game.text("Win/Value"), "0.30");
  const lit = [];
  for (let row = 0; row < (await shown(game, "Row")); row++)
    if (await game.visible(`Row[${row}]/Highlight`)) lit.push(await game.text(`Row[${row}]/Pays`));
  assert.deepEqual(lit, ["5\n0.3"]);
  assert.ok(await game.tappable("Stake/Plus"));
  assert.equal(game.server.requests.length, 1);
});

test("in turbo the next round starts as soon as Bet is back, and the last round's end leaves it alone", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  await game.tap("Turbo");
  game.server.force("two colours");
  await game.tap("Bet");
  near(await game.timeUntil(() => game.tappable("Bet")), 1);
  game.server.force("loss");
  await game.tap("Bet");
  assert.equal(game.server.requests.length, 2);
  // Past the moment at which the first round's win display ends.
  await game.step(0.6);
  assert.deepEqual([await game.text("Win/Value"), await game.tappable("Stake/Plus")], ["", false]);
  await game.untilTappable("Bet");
  await game.rest();
  assert.equal(await game.text("Win/Value"), "0.00");
  await game.checkBalance();
});

test("the balance, the stake and the win are written with two decimals, the table's pays as they are", async (t) => {
  const bets = (init) => (init.gameData.bets = [0.01, 1000]);
  const game = await launch(t, "OT_NUVEX", { before: (server) => server.fault("game:init", { edit: bets }) });
  await game.checkPushedBalances(farBalances.twoDecimals);
  const pays = async (...rows) => Promise.all(rows.map((row) => game.text(`Pays[${row}]`)));
  assert.equal(await game.text("Stake/Value"), "0.01");
  assert.deepEqual(await pays(0, 1, 6), ["3\n0.005", "4\n0.015", "9\n10"]);
  await game.tapThrough("Stake/Plus", "High");
  assert.equal(await game.text("Stake/Value"), "1000.00");
  assert.deepEqual(await pays(0, 4), ["5\n10000", "9\n10000000"]);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("widest.png"));

  for (const [winAmount, text] of [
    [0.001, "0.00"],
    [0.5, "0.50"],
    [250000, "250000.00"],
  ]) {
    game.server.fault("BLOCK_SPIN", { edit: ({ payload }) => (payload.winAmount = winAmount), times: 1 });
    await game.play();
    assert.equal(await game.text("Win/Value"), text, `a win of ${winAmount}`);
    assert.deepEqual(await game.overflows(), []);
  }
  await game.screenshot(t.shot("win.png"));
});

describe("the bet, the risk and the run, at their edges", () => {
  test("a loss that the server still pays plays the losing sound, lights nothing and shows the win", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.force("loss");
    game.server.fault("BLOCK_SPIN", { edit: ({ payload }) => (payload.winAmount = 0.5), times: 1 });
    const from = game.sounds.length;
    await game.play();
    const effects = game.sounds.slice(from).map((sound) => sound.clip);
    assert.deepEqual([effects.includes("lose"), effects.includes("win")], [true, false]);
    assert.deepEqual([await shown(game, "Glow"), await shown(game, "Highlight")], [0, 0]);
    assert.equal(await game.text("Win/Value"), "0.50");
  });

  test("a balance equal to the bet plays; a cent short opens the low-balance popup and sends nothing", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    await game.tapThrough("Stake/Plus", "Stake/Plus");
    assert.equal(await game.text("Stake/Value"), "1.00");
    game.server.syncBalance(1);
    await game.step(0.1);
    await game.play("loss");
    assert.equal(game.server.requests.length, 1);
    game.server.syncBalance(0.99);
    await game.untilVisible("LowBalancePopup");
    await game.tap("LowBalancePopup/Ok");
    await game.tap("Bet");
    await game.untilVisible("LowBalancePopup");
    await game.step(1);
    assert.equal(game.server.requests.length, 1);
  });

  test("the bet bar fills by the bet's place in the ladder, round both ends", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    const fill = async () => Math.round((await game.node("BetBar/Fill")).fill * 9);
    assert.equal(await fill(), 1);
    await game.tap("Stake/Minus");
    assert.equal(await fill(), 9);
    await game.tap("Stake/Plus");
    assert.equal(await fill(), 1);
  });

  test("a later init keeps the bet and shows the low table; the next bet step brings the risk last chosen", async (t) => {
    let first;
    const before = (server) => server.fault("game:init", { edit: (init) => (first ??= init), times: 1 });
    const game = await launch(t, "OT_NUVEX", { before });
    await game.tapThrough("High", "Stake/Plus");
    assert.equal(await game.text("Pays[0]"), "5\n5");
    game.server.push("game:init", JSON.stringify(first));
    await game.step(0.2);
    assert.deepEqual([await game.text("Stake/Value"), await game.text("Pays[0]")], ["0.50", "3\n0.25"]);
    await game.play("loss");
    assert.equal(JSON.parse(sentTexts(game).at(-1)).payload.selectedRisk, 0);
    await game.tap("Stake/Plus");
    assert.deepEqual([await game.text("Pays[0]"), await shown(game, "Pays")], ["5\n10", 5]);
  });

  test("at medium risk five cubes alike light the table's second row", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    await game.tap("Medium");
    await game.play("one colour");
    const lit = [];
    for (let row = 0; row < (await shown(game, "Row")); row++)
      if (await game.visible(`Row[${row}]/Highlight`)) lit.push(await game.text(`Row[${row}]/Pays`));
    assert.deepEqual(lit, ["5\n0.6"]);
    assert.equal(await game.text("Win/Value"), "0.60");
  });

  test("a chosen count cannot be pressed again, and Auto opens the panel with every count free", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    const free = async () =>
      Promise.all(
        ["5", "10", "25", "50", "100"].map(async (count) => (await game.node(`AutoPanel/${count}`)).interactable),
      );
    await game.tap("Auto");
    assert.deepEqual(await free(), [true, true, true, true, true]);
    await game.tap("AutoPanel/10");
    assert.equal((await game.node("AutoPanel/10")).interactable, false);
    assert.ok(await game.tappable("Bet"));
    await game.tapThrough("Manual", "Auto");
    assert.equal((await game.node("AutoPanel/10")).interactable, true);
    assert.ok(!(await game.tappable("Bet")));
  });

  test("in a run the next round is asked for 3 s after the last result came", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.force("loss");
    await game.tapThrough("Auto", "AutoPanel/10", "Bet");
    await game.until(() => game.server.requests.length === 1, { every: 0.05 });
    await game.frames(1);
    near(await game.timeUntil(() => game.server.requests.length === 2), 3);
  });
});

describe("the sounds, the round's controls and the cubes' turn", () => {
  test("each control plays its own effect, and a new effect cuts the one still playing", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.force("loss");
    const effects = [];
    for (const [control, clip] of [
      ["Stake/Plus", "plusminus"],
      ["Stake/Minus", "plusminus"],
      ["High", "toggle"],
      ["Auto", "toggle"],
      ["AutoPanel/5", "toggle"],
      ["Manual", "toggle"],
      ["Turbo", "click"],
      ["Bet", "bet"],
    ]) {
      const from = game.sounds.length;
      await game.tap(control);
      effects.push([
        control,
        game.sounds
          .slice(from)
          .map((sound) => sound.clip)
          .filter((name) => name !== "music"),
      ]);
      assert.deepEqual(effects.at(-1), [control, [clip]]);
    }
    await game.rest();
    await game.tap("Stake/Plus");
    await game.tap("Low");
    const heard = (await game.playing()).map((sound) => sound.clip).filter((name) => name !== "music");
    assert.deepEqual(heard, ["toggle"]);
  });

  test("while the answer is out the balance shows the stake taken off, and no round control can be pressed", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.syncBalance(1000);
    await game.step(0.1);
    game.server.fault("BLOCK_SPIN", { delay: 2000, times: 1 });
    await game.tap("Bet");
    await game.step(0.5);
    assert.equal(await game.text("Balance/Value"), "999.90");
    const controls = ["Stake/Plus", "Stake/Minus", "Bet", "Low", "Medium", "High", "Manual", "Auto"];
    assert.deepEqual(
      await Promise.all(controls.map(async (control) => (await game.node(control)).interactable)),
      controls.map(() => false),
    );
    await game.untilTappable("Bet");
    await game.checkBalance();
  });

  test("a cube comes to its colour in 0.3 of its turn: 0.75 s, and 0.3 s in turbo", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    // The second cube opens on colour 4 and turns to colour 3.
    const turned = async () => {
      const { tilt } = await game.node("Cube[1]/Body");
      return Math.abs(tilt.x) < 0.01 && Math.abs(tilt.y + 90) < 0.01;
    };
    for (const [turbo, seconds] of [
      [false, 0.75],
      [true, 0.3],
    ]) {
      if (turbo) {
        await game.play("one colour");
        await game.tap("Turbo");
      }
      game.server.force("two colours");
      await game.tap("Bet");
      await game.frames(1);
      near(await game.timeUntil(turned), seconds);
      await game.rest();
    }
  });
  test("in a portrait window the turned interface keeps every part on screen, and its controls still play", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    await game.resize(...PORTRAIT);
    await game.step(1);
    await game.tap("High");
    await game.play("one colour");
    assert.deepEqual([await game.offscreen(), await game.overflows()], [[], []]);
    assert.deepEqual([await shown(game, "Highlight"), await game.text("Win/Value")], [1, "1.00"]);
    await game.screenshot(t.shot("portrait.png"));
  });
});

test("the exit question closed over the settings takes the backdrop with it, but not over a notice that the game is over", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  assert.deepEqual(await backdropAfterQuestion(game, openSettings), [true, false]);
  await game.tap("Settings/Close");
  assert.deepEqual(await backdropAfterQuestion(game, anotherDevice), [true, true]);
  assert.deepEqual(await backdropAfterQuestion(game, loseLink), [true, true]);
});

describe("a run's stop", () => {
  test("Stop pressed in the pause between a run's rounds brings Bet back at once and asks for no more", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.force("loss");
    await game.tapThrough("Auto", "AutoPanel/10", "Bet");
    await game.until(async () => (await game.text("StopAuto")) === "Stop Auto Bet 9", { every: 0.05 });
    await game.step(0.5);
    assert.equal(game.server.requests.length, 1);
    await game.tap("StopAuto");
    await game.frames(2);
    assert.deepEqual([await game.tappable("Bet"), await game.visible("StopAuto")], [true, false]);
    await game.step(5);
    assert.equal(game.server.requests.length, 1);
  });
});
