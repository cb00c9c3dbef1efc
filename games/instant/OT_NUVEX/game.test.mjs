import { describe } from "node:test";
import { assert, farBalances, launch, test } from "../../../tests/support/game.mjs";
import { PORTRAIT } from "../../../tests/support/Client.mjs";
import { stageTurn } from "../../../kit/orientation/scenarios.mjs";
import {
  anotherDevice,
  backdropAfterQuestion,
  checkFocusLines,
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

test("a low balance pushed in the middle of a run's round ends the run at once, giving Bet and the stake back, and the round still finishes", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  game.server.force("one colour");
  await game.tapThrough("Auto", "AutoPanel/10", "Bet");
  await game.until(() => game.server.requests.length === 1, { every: 0.05 });
  game.server.syncBalance(0.05);
  await game.step(0.2);
  // The cubes are still turning to the colours of the bet that was sent.
  assert.equal(await game.visible("LowBalancePopup"), true);
  await game.tap("LowBalancePopup/Ok");
  await game.step(0.3);
  // The run ends as Stop ends it: Bet and the stake steps are back at once, while the cubes still turn.
  assert.deepEqual(
    [await game.text("Win/Value"), await game.tappable("Bet"), await game.tappable("Stake/Plus")],
    ["", true, true],
  );
  await game.step(2);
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
  test("a cube turns on the tweening's own ease, out-quad: half its way in 0.22 s of its 0.75 s", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    // The second cube opens on colour 4, tilted 90 about x, and turns to colour 3, upright.
    game.server.force("two colours");
    await game.tap("Bet");
    await game.frames(1);
    const halfway = async () => (await game.node("Cube[1]/Body")).tilt.x <= 45;
    const seconds = await game.timeUntil(halfway, { every: 0 });
    assert.ok(Math.abs(seconds - 0.22) < 0.04, `halfway after ${seconds} s`);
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

test("the exit question closed over the settings or another device's notice takes the backdrop with it, but not over the disconnection popup", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  assert.deepEqual(await backdropAfterQuestion(game, openSettings), [true, false]);
  await game.tap("Settings/Close");
  assert.deepEqual(await backdropAfterQuestion(game, anotherDevice), [true, false]);
  assert.deepEqual(await backdropAfterQuestion(game, loseLink), [true, true]);
});

describe("a run's stop", () => {
  test("a balance too low for the next round, or pushed low in a round, ends the run and leaves its count off the label", async (t) => {
    const game = await launch(t, "OT_NUVEX", { before: (server) => (server.balance = 0.15) });
    game.server.force("loss");
    await game.tapThrough("Auto", "AutoPanel/10", "Bet");
    await game.untilVisible("LowBalancePopup");
    // The label of the hidden Stop button, as it stands for the next run.
    const held = async () => (await game.node("StopAuto/Label")).text;
    assert.deepEqual([await held(), await game.visible("StopAuto")], ["Stop Auto Bet ", false]);
    assert.equal(game.server.requests.length, 1);

    await game.tap("LowBalancePopup/Ok");
    game.server.syncBalance(10);
    await game.step(0.1);
    await game.tap("Bet");
    await game.until(() => game.server.requests.length === 2, { every: 0.05 });
    assert.equal(await game.text("StopAuto"), "Stop Auto Bet 10");
    game.server.syncBalance(0.05);
    await game.untilVisible("LowBalancePopup");
    assert.equal(await held(), "Stop Auto Bet ");
    await game.tap("LowBalancePopup/Ok");
    await game.step(4);
    assert.deepEqual([await held(), game.server.requests.length], ["Stop Auto Bet ", 2]);
  });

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

describe("the window, the focus and the back key", () => {
  test("a size from the platform waits, the newest one wins, and one that does not read changes nothing", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    const size = (text) => game.member("OrientationChange", "SwitchDisplay", text);
    await size("1080,2340");
    await game.step(0.1);
    await size("2340,1080");
    await game.step(0.5);
    assert.equal(await stageTurn(game), 0, "the first size was applied");
    // Blanks round the numbers and a sign before them still read.
    await size(" 1080 , +2340 ");
    await game.step(0.5);
    assert.equal(await stageTurn(game), -90);
    const from = game.log.length;
    for (const text of ["2340,1080,1", "0,1080", "2340;1080", "2340,-1080"]) {
      await size(text);
      await game.step(0.5);
      assert.equal(await stageTurn(game), -90, text);
    }
    assert.equal(game.log.slice(from).filter(({ level }) => level === "warning").length, 4);
    await game.resize(1000, 1000);
    await game.step(1);
    assert.equal(await stageTurn(game), -90, "a square window is a tall one");
  });

  test("any word of the host but 1 silences the game, and a music switch turned before stays as it was", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    const heard = async (clip) => (await game.playing()).some((sound) => sound.clip === clip && sound.volume > 0);
    await game.step(1);
    await game.member("UIManager", "OnFocusChanged", "true");
    await game.step(0.2);
    assert.equal(await heard("music"), false);
    await game.member("UIManager", "OnFocusChanged", "1");
    await game.step(0.2);
    assert.equal(await heard("music"), true);

    await openSettings(game);
    await game.tap("Settings/Music");
    await game.tap("Settings/Close");
    await game.minimize(true);
    await game.step(0.5);
    await game.minimize(false);
    await game.step(0.5);
    await game.tap("Stake/Plus");
    assert.deepEqual([await heard("music"), await heard("plusminus")], [false, true]);
  });

  test("the back key asks whether to leave, and asked again closes the question; once leaving, No is out of reach", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    await game.back();
    await game.step(0.5);
    assert.equal(await game.visible("QuitPopup"), true);
    await game.back();
    await game.step(0.5);
    assert.equal(await game.visible("QuitPopup"), false);
    await game.back();
    await game.step(0.5);
    await game.tap("QuitPopup/Yes");
    assert.equal(await game.tappable("QuitPopup/No"), false);
    await game.untilLeft();
  });
});

describe("a run as the player sees it", () => {
  test("in a run's pause the table is out of reach, Bet is away and Stop stands", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.force("loss");
    await game.tapThrough("Auto", "AutoPanel/10", "Bet");
    await game.until(async () => (await game.text("StopAuto")) === "Stop Auto Bet 9", { every: 0.05 });
    await game.step(0.5);
    const reach = ["Stake/Plus", "Low", "High", "Manual", "StopAuto"];
    assert.deepEqual(await Promise.all(reach.map((control) => game.tappable(control))), [
      false,
      false,
      false,
      false,
      true,
    ]);
    assert.equal(await game.visible("Bet"), false);
  });
});

describe("a second look", () => {
  const clips = (game, from) =>
    game.sounds
      .slice(from)
      .map(({ clip }) => clip)
      .filter((clip) => clip !== "music");
  const heard = async (game, clip) => (await game.playing()).some((sound) => sound.clip === clip && sound.volume > 0);

  test("an internal error, an alert and a message of no known id are no popups, and the game plays on", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.push("internalError", "oops");
    game.server.push("alert", "hello");
    game.server.push("result", JSON.stringify({ id: "Mystery" }));
    game.server.push("message", "not a message");
    await game.step(1);
    game.takeFaults();
    const popups = ["ErrorPopup", "DisconnectPopup", "ReconnectPopup", "AnotherDevicePopup", "LowBalancePopup"];
    assert.deepEqual(
      await Promise.all(popups.map((name) => game.visible(name))),
      popups.map(() => false),
    );
    await game.play("one colour");
    assert.equal(await game.text("Win/Value"), "0.30");
  });

  test("a round's answer that comes as a message is read by its id", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.fault("BLOCK_SPIN", { silence: true, times: 1 });
    await game.tap("Bet");
    await game.step(0.5);
    const answer = {
      id: "ResultData",
      matrix: [
        ["2", "2", "0"],
        ["2", "5", "2"],
        ["1", "2", "4"],
      ],
      payload: { winAmount: 0.3, winingColors: [2] },
      player: { balance: 55.5 },
    };
    game.server.push("message", JSON.stringify(answer));
    await game.untilTappable("Bet");
    assert.deepEqual(
      [await game.text("Win/Value"), await game.text("Balance/Value"), await shown(game, "Glow")],
      ["0.30", "55.50", 5],
    );
  });

  test("the cubes glow, the win is written and its sound plays 1 s after the answer, and Bet comes back 0.5 s on", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.force("one colour");
    await game.tap("Bet");
    await game.frames(1);
    const from = game.sounds.length;
    await game.step(0.95);
    assert.deepEqual([await shown(game, "Glow"), await game.text("Win/Value"), clips(game, from)], [0, "", []]);
    await game.step(0.1);
    assert.deepEqual(
      [await shown(game, "Glow"), await game.text("Win/Value"), clips(game, from)],
      [5, "0.30", ["win"]],
    );
    assert.equal(await game.tappable("Bet"), false);
    await game.step(0.5);
    assert.equal(await game.tappable("Bet"), true);
  });

  test("a run in turbo also asks for its next round 3 s after the last result", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.force("loss");
    await game.tapThrough("Turbo", "Auto", "AutoPanel/5", "Bet");
    await game.until(() => game.server.requests.length === 1, { every: 0.05 });
    await game.frames(1);
    near(await game.timeUntil(() => game.server.requests.length === 2), 3);
  });

  test("Stop pressed in turbo while a round still shows its win ends the run there, and that round still ends", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.force("one colour");
    await game.tapThrough("Turbo", "Auto", "AutoPanel/5", "Bet");
    await game.until(() => game.server.requests.length === 1, { every: 0.05 });
    await game.untilTappable("StopAuto");
    await game.tap("StopAuto");
    assert.deepEqual([await game.visible("StopAuto"), await game.tappable("Bet")], [false, true]);
    await game.step(0.6);
    assert.equal(await game.text("Win/Value"), "0.30");
    await game.step(4);
    assert.equal(game.server.requests.length, 1);
    await game.checkBalance();
  });

  test("the rules and the settings click as they open and as they close, and so does the low-balance notice's button", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    for (const [open, close] of [
      ["PaytableButton", "Paytable/Close"],
      ["SettingsButton", "Settings/Close"],
    ]) {
      const from = game.sounds.length;
      await game.tapThrough(open, close);
      assert.deepEqual(clips(game, from), ["click", "click"], open);
    }
    game.server.syncBalance(0.05);
    await game.untilVisible("LowBalancePopup");
    const from = game.sounds.length;
    await game.tap("LowBalancePopup/Ok");
    assert.deepEqual(clips(game, from), ["click"]);
  });

  test("the sound switch silences the effects and the click, and the switches are not kept for the next visit", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    await openSettings(game);
    await game.tapThrough("Settings/Sound", "Settings/Music", "Settings/Close");
    await game.tap("Stake/Plus");
    assert.deepEqual(
      [await heard(game, "plusminus"), await heard(game, "click"), await heard(game, "music")],
      [false, false, false],
    );
    await game.leave();
    await game.enter();
    await game.step(0.5);
    await game.tap("Stake/Plus");
    assert.deepEqual([await heard(game, "plusminus"), await heard(game, "music")], [true, true]);
  });

  test("pongs that stop: the warnings count 2 s apart, the reconnection at the third, the loss at the fifth, then no ping", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    const warnings = () => toldSince(game, 0, /^⚠️ Pong missed/);
    game.server.fault("game:ping", { silence: true });
    const silencedAt = game.server.received("ping").length;
    await game.until(() => game.server.received("ping").length > silencedAt, { every: 1 / 60 });
    // From the first ping left unanswered.
    near(await game.timeUntil(() => game.visible("ReconnectPopup"), { every: 1 / 60 }), 6);
    assert.deepEqual(warnings(), ["⚠️ Pong missed #1/5", "⚠️ Pong missed #2/5", "⚠️ Pong missed #3/5"]);
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { every: 1 / 60 }), 4);
    assert.equal(warnings().at(-1), "⚠️ Pong missed #5/5");
    const pings = game.server.received("ping").length;
    await game.step(6);
    assert.equal(game.server.received("ping").length, pings);
    assert.equal(pings - silencedAt, 5);
  });
});

test("a socket error is only logged, unless it says the session expired, which loses the link", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  game.server.socketError("Out of order");
  await game.frames(5);
  assert.deepEqual([await game.visible("DisconnectPopup"), await game.visible("ErrorPopup")], [false, false]);
  assert.equal(game.log.at(-1).text, "[ERROR] Socket error: Out of order");
  game.server.socketError("Your Session expired now");
  await game.frames(5);
  assert.equal(await game.visible("DisconnectPopup"), true);
  assert.deepEqual(
    game.log.slice(-3).map(({ level, text }) => [level, text]),
    [
      ["error", "[ERROR] Socket error: Your Session expired now"],
      ["warning", "Session expired detected"],
      ["warning", "⚠️ Disconnected from server."],
    ],
  );
});

test("a link lost once the player has chosen to leave opens no popup", async (t) => {
  const game = await launch(t, "OT_NUVEX");
  await game.tap("GameExit");
  await game.step(0.5);
  await game.tap("QuitPopup/Yes");
  game.server.drop();
  await game.frames(5);
  assert.equal(await game.visible("GameExit"), true, "the game is still leaving");
  assert.equal(await game.visible("DisconnectPopup"), false);
});

describe("the next bet and the way out", () => {
  test("the next bet clears the last win and its glows while its answer is out", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    game.server.force("two colours");
    await game.tap("Bet");
    await game.untilTappable("Bet");
    assert.deepEqual([await game.text("Win/Value"), await shown(game, "Glow")], ["0.20", 7]);
    game.server.fault("BLOCK_SPIN", { delay: 2000, times: 1 });
    await game.tap("Bet");
    await game.step(0.5);
    assert.deepEqual(
      [await game.text("Win/Value"), await shown(game, "Glow"), await shown(game, "Highlight")],
      ["", 0, 0],
    );
    await game.rest();
  });

  test("the way out logs its exit button and its no in the form's words", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    const told = () => game.log.map(({ text }) => text).filter((text) => /quit event/i.test(text));
    await game.tap("GameExit");
    await game.step(0.3);
    await game.tap("QuitPopup/No");
    await game.step(0.3);
    await game.tap("GameExit");
    await game.step(0.3);
    assert.deepEqual(told(), [
      "Quit event: pressed Big_X button",
      "quit event: pressed NO Button ",
      "Quit event: pressed Big_X button",
    ]);
  });
});

describe("a second look at the run's start", () => {
  test("a run that the balance cannot start tells so, sends nothing and gives Bet back", async (t) => {
    const game = await launch(t, "OT_NUVEX", { before: (server) => (server.balance = 0.05) });
    await game.tapThrough("Auto", "AutoPanel/10", "Bet");
    await game.untilVisible("LowBalancePopup");
    assert.deepEqual([game.server.requests.length, await game.visible("StopAuto")], [0, false]);
    await game.tap("LowBalancePopup/Ok");
    await game.step(0.3);
    assert.ok(await game.tappable("Bet"));
    assert.ok(await game.tappable("Stake/Plus"));
  });

  test("a cube's colour number is read with blanks about it and a leading plus", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    const edit = (answer) => {
      answer.matrix = [
        [" 2", "+2", "2 "],
        ["0", "1", "4"],
        ["5", "0", "1"],
      ];
      answer.payload.winingColors = [2];
    };
    game.server.fault("BLOCK_SPIN", { edit, times: 1 });
    await game.tap("Bet");
    await game.untilTappable("Bet");
    assert.equal(await shown(game, "Glow"), 3);
  });
});

describe("the sizes that the platform reports", () => {
  test("each size read is logged with its width and height, and so is the match that the scaler moves to", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    const from = game.log.length;
    const told = () =>
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => /^(Received width|Match value)/.test(text));
    await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
    await game.step(0.3);
    assert.deepEqual(told(), ["Received width: 1920, height: 1080", "Match value set to: 0.5"]);
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(0.3);
    const [received, match] = told().slice(2);
    assert.equal(received, "Received width: 1080, height: 2340");
    // Turned, the design's 1920 fits the height 2340 and its 1080 the width 1080, which gives the smaller scale, 1.
    const wanted = Math.log(1 / (1080 / 1920)) / Math.log(2340 / 1080 / (1080 / 1920));
    assert.ok(Math.abs(Number(match.split(": ")[1]) - wanted) < 1e-4, match);
    await game.member("OrientationChange", "SwitchDisplay", "1080,0");
    await game.step(0.3);
    assert.deepEqual(told().slice(4), []);
  });

  test("the turn to an upright size eases out: half its 0.2 s on, seven eighths of the quarter", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    const turn = async () => (await game.node("OC/Stage")).rotation;
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.until(async () => (await turn()) !== 0, { every: 0 });
    const first = await turn();
    await game.frames(5);
    const half = await turn();
    assert.ok(Math.abs(first - -90 * (1 - (11 / 12) ** 3)) < 1, `${first}`);
    assert.ok(Math.abs(half - -90 * (1 - 0.5 ** 3)) < 1, `${half}`);
  });

  test("the way out closes the link and returns to the lobby half a second later", async (t) => {
    const game = await launch(t, "OT_NUVEX");
    await game.tapThrough("GameExit", "QuitPopup/Yes");
    await game.untilLeft();
    const at = (line) => game.log.find(({ text }) => text === line)?.time;
    near(at("Socket Closed") - at("Closing Socket"), 0.5);
    assert.ok(at("Waiting for socket to close") - at("Closing Socket") < 0.02);
  });

  test("the host's focus message is logged with its text and the focus it makes", async (t) => {
    await checkFocusLines(await launch(t, "OT_NUVEX"));
  });
});
