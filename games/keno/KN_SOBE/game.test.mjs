import { describe } from "node:test";
import { lossesKeepingTheSocket, wayOutAfterLoss } from "../../../kit/session/scenarios.mjs";
import { assert, farBalances, launch, test } from "../../../tests/support/game.mjs";
import { checkLauncherTurnsBothWays } from "../../../kit/orientation/scenarios.mjs";

const start = (t) => launch(t, "KN_SOBE", { before: (server) => (server.balance = 100) });
const near = (value, wanted) => assert.ok(Math.abs(value - wanted) <= 0.1, `${value} for ${wanted}`);
const untilStartReads = (game, text) => game.timeUntil(async () => (await game.text("Start")) === text);
const figures = async (game) => [await game.text("Bombs"), await game.text("Diamonds")];

async function faces(game) {
  const shown = [];
  for (let cell = 1; cell <= 25; cell++)
    if (await game.visible(`Cell${cell}/Face`)) shown.push((await game.node(`Cell${cell}/Face`)).sprite);
  return shown;
}

test("a manual round is cashed out, lost to a mine, or ended by an unusable answer", async (t) => {
  const game = await start(t);
  await game.tapThrough("MinePlus", "MinePlus", "Start");
  await game.step(0.2);
  assert.deepEqual([await game.text("Start"), await game.tappable("Start")], ["CASH OUT  0.00", false]);
  assert.deepEqual(game.server.requests, []);

  game.server.force({ mines: [1, 2, 25] });
  game.server.fault("DRAW", { edit: (answer) => (answer.payload.currentWinning = 1.5), times: 1 });
  await game.tap("Cell7");
  await untilStartReads(game, "CASH OUT  1.5");
  await game.tap("Start");
  await game.step(1);
  assert.deepEqual(
    game.server.requests.map((request) => JSON.stringify(request)),
    ["MN", "CASH"].map((kind) => `{"type":"DRAW","payload":{"betIndex":0,"Event":"${kind}","picks":[7],"mines":3}}`),
  );
  assert.deepEqual(await faces(game), ["bomb", "bomb", ...Array(22).fill("diamond"), "bomb"]);
  near(await untilStartReads(game, "START BET"), 2);

  for (const [outcome, revealed] of [
    ["mine at once", 25],
    ["no payload", 0],
  ]) {
    game.server.force(outcome);
    await game.tapThrough("Start", "Cell7");
    await game.step(1);
    assert.equal((await faces(game)).length, revealed);
    near(await untilStartReads(game, "START BET"), 2);
    await game.checkBalance();
  }
});

test("the slider and the buttons share one mine count, which limits the marks", async (t) => {
  const game = await start(t);
  await game.tap("MinesSlider");
  const mines = Number(await game.text("Bombs"));
  assert.ok(mines > 5);
  await game.tap("MinePlus");
  assert.deepEqual(await figures(game), [String(mines + 1), String(24 - mines)]);
  for (let presses = 0; presses < 15; presses++) await game.tap("MinePlus");
  assert.deepEqual(await figures(game), ["24", "1"]);

  await game.tapThrough("Tabs/Auto", "Cell1", "Cell2");
  assert.equal(await game.text("Toast"), "Can not select more than number of Diamonds");
  near(await game.timeUntil(async () => !(await game.visible("Toast"))), 3);
});

test("a music switch turned out of focus ends the silence at once", async (t) => {
  const game = await start(t);
  const music = async () => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
  await game.tapThrough("Settings", "SettingsPopup/Music");
  assert.equal(await music(), false);
  game.focus(false);
  await game.step(0.1);
  await game.tap("SettingsPopup/CloseMusic");
  await game.step(0.1);
  assert.equal(await music(), true);
});

test("muted effects stay silent, and a balance sync below the bet warns", async (t) => {
  const game = await start(t);
  const heard = async (...taps) => {
    const before = game.sounds.length;
    await game.tapThrough(...taps);
    return game.sounds.slice(before).map(({ clip }) => clip);
  };
  await game.tapThrough("Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
  assert.deepEqual(await heard("Auto", "Cell3"), []);
  await game.tapThrough("Settings", "SettingsPopup/CloseSound", "SettingsPopup/Close");
  assert.deepEqual(await heard("Cell4"), ["b2"]);

  game.server.syncBalance(0.05);
  await game.step(0.1);
  assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["0.05", true]);
});

test("a balance pushed below the bet during a round warns at once, and the round goes on", async (t) => {
  const game = await start(t);
  game.server.syncBalance(2.05);
  await game.tapThrough("BetAmount", "Option3");
  await game.step(0.5);
  game.server.force("mine on the third pick");
  await game.tapThrough("Start", "Cell7");
  await game.step(0.5);
  game.server.syncBalance();
  await game.step(0.1);
  assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["0.05", true]);
  await game.tapThrough("LowBalancePopup/Ok", "Cell8", "Cell9");
  await untilStartReads(game, "START BET");
  assert.equal(await game.visible("LowBalancePopup"), false, "the round's end does not warn again");

  // In an auto-bet run too; the next round's own check then ends the run.
  game.server.syncBalance(10);
  await game.tapThrough("Tabs/Auto", "Cell1", "Start");
  await game.step(0.5);
  game.server.syncBalance(1);
  await game.step(0.1);
  assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["1", true]);
  await game.tapThrough("LowBalancePopup/Ok");
  await untilStartReads(game, "START AUTOBET");
  assert.ok(await game.visible("LowBalancePopup"));
  assert.equal(game.server.requests.filter(({ payload }) => payload?.Event === "AT").length, 1);
});

test("an expired session loses the link, and another socket error does not", async (t) => {
  const game = await start(t);
  game.server.socketError("Unexpected token");
  await game.step(0.5);
  assert.ok(!(await game.visible("DisconnectPopup")));
  game.server.socketError("Session expired, please sign in again");
  await game.untilVisible("DisconnectPopup");
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("auto-bet repeats the marked cells until it is stopped, or one round after the round that reaches a limit", async (t) => {
  const game = await start(t);
  await game.tapThrough("Tabs/Auto", "BetAmount", "Option3", "StopOnLoss");
  await game.step(0.3);
  assert.deepEqual(await game.texts("DropdownList"), ["0", "3", "3.5", "4", "5", "6", "8"]);
  await game.wheel("Option3", -3);
  await game.untilVisible("DropdownList/text=10");
  await game.wheel("Option3", 3);
  await game.step(0.5);
  await game.tapThrough("Option1", "Cell20", "Cell4");

  for (let round = 0; round < 2; round++) game.server.force("all diamonds");
  await game.tap("Start");
  await game.step(0.8);
  assert.deepEqual(game.server.requests[0].payload, { betIndex: 3, Event: "AT", picks: [4, 20], mines: 1 });
  assert.equal(await game.text("Start"), "STOP  2.11");
  near(await game.timeUntil(async () => !(await game.visible("Cell1/Face"))), 0.2);
  near(await game.timeUntil(() => game.server.requests.length === 2), 2);
  await game.tap("Start");
  near(await untilStartReads(game, "START AUTOBET"), 3);
  assert.equal(game.server.requests.length, 2);

  // A stake of 2 and a stop at a loss of 3: the second lost round reaches the limit, and the third is the run's last.
  const before = game.server.balance;
  for (let round = 0; round < 3; round++) game.server.force("mine at once");
  await game.tap("Start");
  await untilStartReads(game, "START AUTOBET");
  assert.deepEqual([game.server.requests.length, before - game.server.balance], [5, 6]);

  game.server.force("no payload");
  await game.tap("Start");
  await game.step(4);
  assert.deepEqual([game.server.requests.length, await game.text("Start")], [6, "START AUTOBET"]);
  await game.checkBalance();
});

test("a stop on profit ends the run one round after the round whose wins reach it to the cent", async (t) => {
  const game = await start(t);
  await game.tapThrough("Tabs/Auto", "StopOnProfit", "Option1", "Cell1");
  assert.equal(await game.text("StopOnProfit"), "0.15");
  // At a stake of 0.1, nothing and then 0.35 make a profit of 0.15 exactly.
  const wins = [0, 0.35, 0.1];
  game.server.fault("DRAW", { edit: (answer) => (answer.payload.currentWinning = wins.shift()), times: 3 });
  for (let round = 0; round < 3; round++) game.server.force("all diamonds");
  await game.tap("Start");
  await untilStartReads(game, "START AUTOBET");
  assert.equal(game.server.requests.length, 3);
});

test("the balance, the bets and the prize are written as the numbers they are, the stop limits to the cent", async (t) => {
  const bets = (init) => (init.gameData.bets = [0.01, 1000]);
  const game = await launch(t, "KN_SOBE", { before: (server) => server.fault("game:init", { edit: bets }) });
  await game.checkPushedBalances(farBalances.plain);
  const options = async (list, count) => {
    await game.tapThrough(list);
    const texts = [];
    for (let option = 0; option < count; option++) texts.push(await game.text(`DropdownList/Option${option}`));
    await game.tapThrough("DropdownList/Option0");
    return texts;
  };
  assert.deepEqual(await options("BetAmount", 2), ["0.01", "1000"]);
  await game.tapThrough("BetAmount", "DropdownList/Option1", "Tabs/Auto");
  assert.deepEqual(await options("StopOnProfit", 7), ["0", "1500", "1750", "2000", "2500", "3000", "4000"]);
  assert.deepEqual(await game.overflows(), []);
  await game.screenshot(t.shot("widest.png"));
  await game.tapThrough("BetAmount", "DropdownList/Option0");
  assert.deepEqual(await options("StopOnLoss", 7), ["0", "0.02", "0.02", "0.02", "0.03", "0.03", "0.04"]);
  await game.tapThrough("Tabs/Manual");

  for (const [win, text] of [
    [0.001, "CASH OUT  0.001"],
    [0.5, "CASH OUT  0.5"],
    [250000, "CASH OUT  250000"],
  ]) {
    game.server.force("all diamonds");
    game.server.fault("DRAW", { edit: (answer) => (answer.payload.currentWinning = win), times: 1 });
    await game.tapThrough("Start", "Cell7");
    await untilStartReads(game, text);
    assert.deepEqual(await game.overflows(), []);
    if (win === 250000) await game.screenshot(t.shot("win.png"));
    await game.tap("Start");
    await game.rest();
  }
});

describe("details of the mines round", () => {
  test("a tab names the start button in its own words", async (t) => {
    const game = await start(t);
    await game.tap("Tabs/Auto");
    assert.deepEqual([await game.text("Start"), await game.visible("StopOnProfit")], ["Start AutoBet", true]);
    await game.tap("Tabs/Manual");
    assert.deepEqual([await game.text("Start"), await game.visible("StopOnProfit")], ["Start Bet", false]);
    await game.tap("Start");
    await game.step(0.2);
    assert.equal(await game.text("Start"), "CASH OUT  0.00");
  });

  test("a mine on the first pick shows a prize of 0 on a locked button, and a cash-out keeps the prize shown", async (t) => {
    const game = await start(t);
    game.server.force("mine at once");
    await game.tapThrough("Start", "Cell7");
    await game.step(0.5);
    assert.deepEqual([await game.text("Start"), await game.tappable("Start")], ["CASH OUT  0", false]);
    near(await untilStartReads(game, "START BET"), 2.5);

    game.server.force("all diamonds");
    game.server.fault("DRAW", { edit: (answer) => (answer.payload.currentWinning = 0.25), times: 2 });
    await game.tapThrough("Start", "Cell7");
    await untilStartReads(game, "CASH OUT  0.25");
    await game.tap("Start");
    await game.step(1);
    assert.deepEqual([await game.text("Start"), await game.tappable("Start")], ["CASH OUT  0.25", false]);
    near(await untilStartReads(game, "START BET"), 2);
  });

  test("an auto-bet run reads STOP 0.00 until its first answer, and a stop press locks the button", async (t) => {
    const game = await start(t);
    await game.tapThrough("Tabs/Auto", "Cell1");
    game.server.force("all diamonds");
    game.server.force("all diamonds");
    game.server.fault("DRAW", { delay: 500, times: 1 });
    await game.tap("Start");
    await game.step(0.1);
    assert.deepEqual([await game.text("Start"), await game.tappable("Start")], ["STOP  0.00", true]);
    await game.step(1);
    await game.tap("Start");
    assert.equal(await game.tappable("Start"), false);
    await untilStartReads(game, "START AUTOBET");
    assert.equal(await game.tappable("Start"), true);
  });

  test("every init message enters again and brings its bets, their stop limits and the balance", async (t) => {
    const game = await start(t);
    const entered = game.entered.length;
    game.server.push("game:init", {
      id: "initData",
      gameData: { total: 25, isSpecial: false, draws: 0, maximumPicks: 24, bets: [3, 7], paytable: [] },
      uiData: {},
      player: { balance: 55 },
    });
    await game.step(0.3);
    assert.equal(game.entered.length, entered + 1);
    await game.tapThrough("Tabs/Auto", "StopOnLoss");
    await game.step(0.3);
    assert.deepEqual(
      [
        await game.text("BetAmount"),
        await game.text("Balance/Value"),
        ...(await game.texts("DropdownList")).slice(0, 3),
      ],
      ["3", "55", "0", "4.5", "5.25"],
    );
  });
});

describe("the auto-bet run", () => {
  test("a stop press frees the settings and the grid while the last round waits, and its revealed cells take no mark until the run ends", async (t) => {
    for (const stop of ["press", "limit"]) {
      const game = await start(t);
      await game.tapThrough("Tabs/Auto", "Cell1");
      game.server.fault("DRAW", { delay: 1000, times: 3 });
      if (stop === "limit") {
        // A stake of 0.1 and a stop at a loss of 0.15: the second lost round reaches it, and the third is the last.
        await game.tapThrough("StopOnLoss", "DropdownList/Option1");
        for (let round = 0; round < 3; round++) game.server.force("mine at once");
        await game.tap("Start");
        await game.step(10);
      } else {
        for (let round = 0; round < 2; round++) game.server.force("all diamonds");
        await game.tap("Start");
        await game.step(0.5);
        await game.tap("Start");
        // The last round's answer is still out: the grid is free, and takes a mark.
        await game.tap("Cell2");
        assert.ok(await game.visible("Cell2/Border"), "the grid takes a mark before the answer");
        await game.step(1.5);
      }
      assert.equal(game.server.requests.length, stop === "limit" ? 3 : 1, stop);
      assert.match(await game.text("Start"), /^STOP {2}/);
      // The revealed grid has been reset, and its cells stay shut until the run is over.
      await game.tap("Cell3");
      assert.equal(await game.visible("Cell3/Border"), false, `${stop}: a revealed cell takes no mark`);
      if (stop === "press") {
        await game.tap("BetAmount");
        await game.step(0.3);
        assert.ok(await game.visible("DropdownList"), "the bet list opens");
        await game.tapThrough("DropdownList/Option0");
      }
      await untilStartReads(game, "START AUTOBET");
      assert.equal(game.server.requests.length, stop === "limit" ? 3 : 1);
      await game.tap("Cell3");
      assert.ok(await game.visible("Cell3/Border"), `${stop}: the ended run's grid takes a mark`);
      await game.leave();
    }
  });
});

describe("the grid's finer points", () => {
  test("the minus button stops at one mine", async (t) => {
    const game = await start(t);
    for (let presses = 0; presses < 3; presses++) await game.tap("MineMinus");
    assert.equal(await game.text("Bombs"), "1");
    await game.tap("MinePlus");
    assert.equal(await game.text("Bombs"), "2");
  });

  test("a tab pressed during a round changes nothing", async (t) => {
    const game = await start(t);
    await game.tap("Start");
    await game.step(0.2);
    await game.tap("Tabs/Auto");
    await game.step(0.2);
    assert.deepEqual([await game.text("Start"), await game.visible("StopOnProfit")], ["CASH OUT  0.00", false]);
  });

  test("at the most marks a refused one still sounds and its toast rises to 10; unmarking one lets another in", async (t) => {
    const game = await start(t);
    for (let presses = 0; presses < 22; presses++) await game.tap("MinePlus");
    assert.equal(await game.text("Bombs"), "23");
    await game.tapThrough("Tabs/Auto", "Cell1", "Cell2");
    const heard = game.sounds.length;
    await game.tap("Cell3");
    assert.equal(await game.text("Toast"), "Can not select more than number of Diamonds");
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      ["b2"],
      "a refused mark still sounds",
    );
    // It rises to a height of 10 in 3 s, and fades in its last second.
    await game.step(2.9);
    near((await game.node("Toast")).position.y, 10);
    await game.tapThrough("Cell2", "Cell3");
    const marked = [];
    for (const cell of [1, 2, 3]) marked.push(await game.visible(`Cell${cell}/Border`));
    assert.deepEqual(marked, [true, false, true]);
  });

  test("an auto start with nothing marked only sounds", async (t) => {
    const game = await start(t);
    await game.tap("Tabs/Auto");
    const heard = game.sounds.length;
    await game.tap("Start");
    await game.step(0.5);
    assert.deepEqual(game.server.requests, []);
    assert.deepEqual(
      game.sounds.slice(heard).map(({ clip }) => clip),
      ["start"],
    );
    assert.equal(await game.text("Start"), "Start AutoBet");
  });

  test("outside a manual round the grid takes no tap", async (t) => {
    const game = await start(t);
    await assert.rejects(game.tap("Cell7"), /covered|not/i);
    assert.deepEqual(game.server.requests, []);
  });

  test("a picked cell pulses to 1.1 while its answer is out, and its face shows as the cover's 0.3 s shrink ends", async (t) => {
    const game = await start(t);
    game.server.force("all diamonds");
    game.server.fault("DRAW", { delay: 1000, times: 1 });
    await game.tapThrough("Start", "Cell7");
    const scales = [];
    for (let frame = 0; frame < 50; frame++) {
      scales.push((await game.node("Cell7/Cover")).scale.x);
      await game.frames(1);
    }
    near(Math.max(...scales), 1.1);
    const answered = await game.timeUntil(() => game.visible("Cell7/Face"), { within: 2 });
    // 1 s for the answer, from 50 frames in, and the cover's 0.3 s shrink.
    near(answered, 1 - 50 / 60 + 0.3);
  });

  test("the pulse of a picked cell swells over 0.5 s and back, easing in and out", async (t) => {
    const game = await start(t);
    game.server.force("all diamonds");
    game.server.fault("DRAW", { delay: 3000, times: 1 });
    await game.tapThrough("Start", "Cell7");
    const trace = [];
    for (let frame = 0; frame < 70; frame++) {
      trace.push([game.time, (await game.node("Cell7/Cover")).scale.x]);
      await game.frames(1);
    }
    // From the first frame that has grown, the pulse started a frame before.
    const begun = trace.find(([, scale]) => scale > 1)[0] - 1 / 60;
    const at = (seconds) => trace.find(([time]) => Math.abs(time - begun - seconds) < 0.001)[1];
    // In-out-sine is 0.165 of the way 8 frames in, where an even pace would be at 0.267; it peaks at 0.5 s and is back
    // at its size by 1 s.
    const inOutSine = (share) => (1 - Math.cos(Math.PI * share)) / 2;
    assert.ok(Math.abs(at(8 / 60) - (1 + 0.1 * inOutSine(8 / 30))) < 0.003, `${at(8 / 60)} 8 frames in`);
    assert.ok(Math.abs(at(0.5) - 1.1) < 0.002, `${at(0.5)} at 0.5 s`);
    assert.ok(Math.abs(at(1) - 1) < 0.002, `${at(1)} at 1 s`);
  });

  test("a cell under the pointer swells to 1.07", async (t) => {
    const game = await start(t);
    await game.tap("Start");
    await game.step(0.2);
    await game.hover("Cell7");
    await game.step(0.3);
    near((await game.node("Cell7")).scale.x, 1.07);
  });

  test("the server's ExitUser leaves for the lobby half a second on", async (t) => {
    const game = await start(t);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.step(0.4);
    assert.ok(await game.isInGame());
    await game.untilLeft();
  });

  test("after the first diamond the prize can be taken while a later pick is out", async (t) => {
    const game = await start(t);
    game.server.force("all diamonds");
    await game.tapThrough("Start", "Cell7");
    await game.until(() => game.tappable("Start"), { within: 2 });
    game.server.fault("DRAW", { delay: 1000, times: 1 });
    await game.tap("Cell8");
    await game.step(0.3);
    assert.ok(await game.tappable("Start"), "the prize can be taken while the pick is out");
  });

  test("a reported upright size turns the game -90 degrees 0.2 s later, a wide one back, a square one again, and a malformed one not at all", async (t) => {
    const game = await start(t);
    const turn = async () => Math.round((await game.node("Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.1);
    const early = await turn();
    await game.step(0.5);
    const upright = await turn();
    await game.member("OrientationChange", "SwitchDisplay", "1080x1920");
    await game.step(0.5);
    const refused = await turn();
    await game.member("OrientationChange", "SwitchDisplay", "1920,1080");
    await game.step(0.5);
    const wide = await turn();
    // A square is no wider than it is tall.
    await game.member("OrientationChange", "SwitchDisplay", "1000,1000");
    await game.step(0.5);
    assert.deepEqual([early, upright, refused, wide, await turn()], [0, -90, -90, 0, -90]);
  });

  test("a size with a zero, a negative, a third part or a broken number leaves the game as it stands", async (t) => {
    const game = await start(t);
    const turn = async () => Math.round((await game.node("Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.5);
    for (const text of ["1920,0", "1920,-1080", "1920,1080,1", "1920.5,1080", "1920,", "wide,1080"]) {
      await game.member("OrientationChange", "SwitchDisplay", text);
      await game.step(0.5);
      assert.equal(await turn(), -90, text);
    }
  });

  test("a manual round sounds its start, each diamond or mine, and a cash-out's start alone", async (t) => {
    const game = await start(t);
    const since = (from) =>
      game.sounds
        .slice(from)
        .map(({ clip }) => clip)
        .filter((clip) => clip !== "button");
    game.server.force("all diamonds");
    let from = game.sounds.length;
    await game.tapThrough("Start", "Cell7");
    await game.until(() => game.tappable("Start"), { within: 2 });
    await game.tap("Start");
    await game.rest();
    assert.deepEqual(since(from), ["start", "diamond", "start"]);
    game.server.force("mine at once");
    from = game.sounds.length;
    await game.tapThrough("Start", "Cell7");
    await game.rest();
    assert.deepEqual(since(from), ["start", "bomb"]);
  });

  test("a manual round locks the settings until its grid resets", async (t) => {
    const game = await start(t);
    game.server.force("all diamonds");
    await game.tapThrough("Start", "Cell7");
    await game.until(() => game.tappable("Start"), { within: 2 });
    assert.deepEqual([await game.tappable("MinePlus"), await game.tappable("BetAmount")], [false, false]);
    await game.tap("Start");
    await game.rest();
    assert.deepEqual([await game.tappable("MinePlus"), await game.tappable("BetAmount")], [true, true]);
  });
});

describe("the link, the toast and the marks", () => {
  test("unanswered pings bring the reconnection popup 6 s after the first and the disconnection at 10 s, after five pings", async (t) => {
    const game = await launch(t, "KN_SOBE", { before: (server) => server.fault("ping", { silence: true }) });
    const [connect] = game.server.received("connect /playground");
    const since = () => (game.server.clock.now() - connect.at) / 1000;
    await game.untilVisible("ReconnectPopup", { within: 15 });
    near(since(), 6);
    await game.untilVisible("DisconnectPopup", { within: 15 });
    near(since(), 10);
    await game.step(6);
    assert.equal(game.server.received("ping").length, 5);
  });

  test("59 s out of the host's focus keep the link, and 60 s close it", async (t) => {
    for (const [seconds, lost] of [
      [59, false],
      [60.2, true],
    ]) {
      const game = await start(t);
      await game.member("UIManager", "OnFocusChanged", "0");
      await game.step(seconds);
      if (!lost) await game.member("UIManager", "OnFocusChanged", "1");
      await game.step(2);
      assert.equal(await game.visible("DisconnectPopup"), lost, String(seconds));
      await game.leave();
    }
  });

  test("a balance that only just covers the stake starts a round", async (t) => {
    const game = await launch(t, "KN_SOBE", { before: (server) => (server.balance = 0.1) });
    await game.tap("Start");
    await game.step(0.3);
    assert.deepEqual([await game.text("Start"), await game.visible("LowBalancePopup")], ["CASH OUT  0.00", false]);
  });

  test("a cash-out after two diamonds sends the last cell picked", async (t) => {
    const game = await start(t);
    game.server.force("all diamonds");
    await game.tapThrough("Start", "Cell7");
    await game.until(() => game.tappable("Cell8"), { within: 2 });
    await game.tap("Cell8");
    await game.step(0.5);
    await game.tap("Start");
    await game.step(0.5);
    assert.deepEqual(
      game.server.requests.map(({ payload }) => [payload.Event, payload.picks]),
      [
        ["MN", [7]],
        ["MN", [8]],
        ["CASH", [8]],
      ],
    );
  });

  test("a change of the mine count or of the tab clears the marks", async (t) => {
    const game = await start(t);
    await game.tapThrough("Tabs/Auto", "Cell1", "Cell2", "MinePlus");
    assert.deepEqual([await game.visible("Cell1/Border"), await game.visible("Cell2/Border")], [false, false]);
    await game.tapThrough("Cell3", "Tabs/Manual", "Tabs/Auto");
    assert.equal(await game.visible("Cell3/Border"), false);
  });

  test("a second refused mark raises its toast afresh, for its own 3 s", async (t) => {
    const game = await start(t);
    for (let presses = 0; presses < 23; presses++) await game.tap("MinePlus");
    await game.tapThrough("Tabs/Auto", "Cell1", "Cell2");
    await game.step(2.5);
    await game.tap("Cell3");
    await game.step(0.1);
    near(await game.timeUntil(async () => !(await game.visible("Toast"))), 2.9);
  });

  test("auto rounds sound their diamond or mine, and the marks outlast the run", async (t) => {
    const game = await start(t);
    await game.tapThrough("Tabs/Auto", "Cell1");
    game.server.force("all diamonds");
    game.server.force("mine at once");
    const from = game.sounds.length;
    await game.tap("Start");
    await game.until(() => game.server.requests.length === 2, { within: 6 });
    await game.tap("Start");
    await untilStartReads(game, "START AUTOBET");
    const heard = game.sounds
      .slice(from)
      .map(({ clip }) => clip)
      .filter((clip) => clip !== "button");
    assert.deepEqual(heard.sort(), ["bomb", "diamond", "start", "start"]);
    assert.ok(await game.visible("Cell1/Border"));
  });
});

describe("a third look at the mines table", () => {
  test("no on the quit popup closes every popup that is open, the disconnection popup with it", async (t) => {
    const game = await start(t);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("DisconnectPopup", { within: 14 });
    await game.back();
    await game.step(0.4);
    assert.ok(await game.visible("QuitPopup"));
    const from = game.sounds.length;
    await game.tap("QuitPopup/No");
    await game.step(0.4);
    assert.deepEqual([await game.visible("QuitPopup"), await game.visible("DisconnectPopup")], [false, false]);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["button"],
    );
  });

  test("an auto run whose balance covers one round warns at the next and ends there", async (t) => {
    const game = await launch(t, "KN_SOBE", { before: (server) => (server.balance = 0.15) });
    await game.tapThrough("Tabs/Auto", "Cell1");
    game.server.force("mine at once");
    await game.tap("Start");
    await game.untilVisible("LowBalancePopup", { within: 8 });
    assert.deepEqual([game.server.requests.length, await game.text("Start")], [1, "START AUTOBET"]);
    await game.tap("LowBalancePopup/Ok");
    assert.equal(await game.tappable("Cell2"), true);
  });
});

describe("the stop lists, an auto round's order and pace, and the way out", () => {
  test("the stop lists are the bet times the multipliers, to two places at most", async (t) => {
    const bets = (init) => (init.gameData.bets = [0.1, 2]);
    const game = await launch(t, "KN_SOBE", { before: (server) => server.fault("game:init", { edit: bets }) });
    const options = async (list) => {
      await game.tapThrough(list);
      const texts = await game.texts("DropdownList");
      await game.wheel("DropdownList/Card/Options/Viewport", -5);
      await game.step(0.5);
      texts.push(await game.text("DropdownList/Option7"));
      await game.wheel("DropdownList/Card/Options/Viewport", 5);
      await game.step(0.5);
      await game.tapThrough("DropdownList/Option0");
      return texts;
    };
    await game.tap("Tabs/Auto");
    assert.deepEqual(await options("StopOnProfit"), ["0", "0.15", "0.18", "0.2", "0.25", "0.3", "0.4", "0.5"]);
    await game.tapThrough("BetAmount", "DropdownList/Option1");
    assert.deepEqual(await options("StopOnLoss"), ["0", "3", "3.5", "4", "5", "6", "8", "10"]);
  });

  test("an auto round sends its marks in grid order, whatever order they were marked in", async (t) => {
    const game = await start(t);
    await game.tapThrough("Tabs/Auto", "Cell9", "Cell3", "Cell15", "Start");
    await game.until(() => game.server.requests.length === 1);
    assert.deepEqual(game.server.requests[0].payload.picks, [3, 9, 15]);
    await game.tap("Start");
    await game.until(async () => /^start autobet$/i.test(await game.text("Start")), { within: 20 });
  });

  test("a disconnect while leaving is logged and shows no popup", async (t) => {
    const game = await start(t);
    await game.back();
    await game.step(0.3);
    await game.tap("QuitPopup/Yes");
    await game.step(0.3);
    assert.equal(await game.visible("DisconnectPopup"), false);
    assert.ok(game.log.some(({ text }) => text === "Disconnect during intentional exit — popup suppressed"));
    await game.untilLeft();
  });

  test("an auto round shows the grid, resets the cells a second on, and asks for the next round 3 s after the reveal", async (t) => {
    const game = await start(t);
    await game.tapThrough("Tabs/Auto", "Cell9", "Start");
    await game.until(async () => (await faces(game)).length === 25, { within: 5, every: 0 });
    const reset = await game.timeUntil(async () => (await faces(game)).length === 0, { every: 0 });
    const next = await game.timeUntil(() => game.server.requests.length === 2, { every: 0 });
    // The faces show as the covers' 0.3 s shrink ends.
    near(reset, 0.7);
    near(reset + next, 2.7);
    await game.tap("Start");
    await game.until(async () => /^start autobet$/i.test(await game.text("Start")), { within: 20 });
  });
});

describe("the start, the settings and the way out at their edges", () => {
  const clipsSince = (game, from) => game.sounds.slice(from).map(({ clip }) => clip);

  test("the scene starts with the sound of its mine count, and the init's stop lists sound theirs", async (t) => {
    const game = await start(t);
    assert.deepEqual(
      game.sounds.map(({ clip }) => clip),
      ["music", "button", "button"],
    );
  });

  test("leaving by the disconnection popup takes it away as the game begins to leave", async (t) => {
    const game = await start(t);
    game.server.drop();
    await game.untilVisible("DisconnectPopup");
    await game.tap("DisconnectPopup/Ok");
    await game.frames(2);
    assert.equal(await game.visible("DisconnectPopup"), false);
    await game.untilLeft();
  });

  test("an auto run ends on START AUTOBET, and its marks can then be taken back", async (t) => {
    const game = await start(t);
    await game.tapThrough("Tabs/Auto", "Cell1", "Cell2");
    game.server.force("all diamonds");
    game.server.fault("DRAW", { edit: (answer) => (answer.payload.currentWinning = 1.5), times: 1 });
    await game.tap("Start");
    await untilStartReads(game, "STOP  1.5");
    await game.tap("Start");
    await game.until(async () => (await game.text("Start")) === "START AUTOBET", { within: 10 });
    const from = game.sounds.length;
    await game.tap("Cell1");
    assert.deepEqual(clipsSince(game, from), ["b2"]);
    game.server.force("all diamonds");
    await game.tap("Start");
    await game.step(0.2);
    assert.deepEqual(game.server.requests.at(-1).payload.picks, [2]);
  });

  test("a pick carries the bet's place and the mine count, and while it is out the other cells take no tap", async (t) => {
    const game = await start(t);
    await game.tapThrough("BetAmount", "DropdownList/Option2", "MinePlus", "MinePlus", "MinePlus");
    game.server.force("all diamonds");
    game.server.fault("DRAW", { delay: 1000, times: 1 });
    await game.tapThrough("Start", "Cell12");
    await game.step(0.2);
    assert.deepEqual(game.server.requests[0].payload, { betIndex: 2, Event: "MN", picks: [12], mines: 4 });
    assert.deepEqual([await game.tappable("Cell8"), await game.tappable("Cell12")], [false, false]);
    await game.step(1);
    assert.deepEqual([await game.tappable("Cell8"), await game.tappable("Cell12")], [true, false]);
  });

  test("a mine frees the settings while its grid waits to reset, and the manual tab blocks the grid", async (t) => {
    const game = await start(t);
    game.server.force("mine at once");
    await game.tapThrough("Start", "Cell7");
    await game.step(0.5);
    assert.deepEqual(
      [await game.tappable("MinePlus"), await game.tappable("BetAmount"), await game.text("Start")],
      [true, true, "CASH OUT  0"],
    );
    await game.until(async () => (await game.text("Start")) === "START BET", { within: 5 });
    await game.tapThrough("Tabs/Auto", "Tabs/Manual");
    assert.equal(await game.tappable("Cell7"), false);
  });

  test("the start button shrinks to 0.8 under a press only while it can be pressed", async (t) => {
    const game = await start(t);
    const point = await game.aim("Start");
    const pressFor = async (seconds) => {
      await game.pointer("down", point);
      await game.step(seconds);
      const scale = (await game.node("Start")).scale.x;
      await game.pointer("up", point);
      return Math.round(scale * 100) / 100;
    };
    await game.send("pointer", { action: "move", ...point });
    const pressed = await pressFor(0.25);
    await game.step(0.3);
    const released = Math.round((await game.node("Start")).scale.x * 100) / 100;
    // That press began a round, whose button takes no press until the first answer.
    assert.equal(await game.tappable("Start"), false);
    assert.deepEqual([pressed, released, await pressFor(0.25)], [0.8, 1, 1]);
  });

  test("the plus button stops at 24 mines, and a start short of the stake only sounds and warns", async (t) => {
    const game = await launch(t, "KN_SOBE", { before: (server) => (server.balance = 0.05) });
    for (let press = 0; press < 26; press++) await game.tap("MinePlus");
    assert.deepEqual(await figures(game), ["24", "1"]);
    const from = game.sounds.length;
    await game.tap("Start");
    await game.step(0.2);
    assert.deepEqual(
      [
        clipsSince(game, from),
        await game.visible("LowBalancePopup"),
        await game.text("Start"),
        await game.tappable("Cell7"),
      ],
      [["start"], true, "START BET", false],
    );
  });

  test("the balance holds until the first pick's answer, and a bet chosen sounds the button once", async (t) => {
    const game = await start(t);
    let from = game.sounds.length;
    await game.tapThrough("BetAmount", "DropdownList/Option2");
    await game.step(0.3);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["button"],
    );
    game.server.force("all diamonds");
    await game.tap("Start");
    await game.step(0.3);
    assert.equal(await game.text("Balance/Value"), "100");
    await game.tap("Cell7");
    await game.step(0.5);
    assert.equal(await game.text("Balance/Value"), "99");
  });
});

describe("a fourth look at the mines table", () => {
  test("a refused mark's toast stays whole for 2 s and fades over its last second", async (t) => {
    const game = await start(t);
    for (let presses = 0; presses < 23; presses++) await game.tap("MinePlus");
    await game.tapThrough("Tabs/Auto", "Cell1", "Cell2");
    await game.step(1.9);
    near((await game.node("Toast")).alpha, 1);
    await game.step(0.6);
    const fading = (await game.node("Toast")).alpha;
    assert.ok(fading > 0.05 && fading < 0.95, `${fading}`);
  });

  test("with one mine 24 cells can be marked and the 25th is refused", async (t) => {
    const game = await start(t);
    await game.tap("Tabs/Auto");
    for (let cell = 1; cell <= 24; cell++) await game.tap(`Cell${cell}`);
    assert.equal(await game.visible("Toast"), false);
    await game.tap("Cell25");
    assert.deepEqual(
      [await game.visible("Cell24/Border"), await game.visible("Cell25/Border"), await game.text("Toast")],
      [true, false, "Can not select more than number of Diamonds"],
    );
  });

  test("the back key opens the quit popup without a sound, and closes it again", async (t) => {
    const game = await start(t);
    const from = game.sounds.length;
    await game.back();
    await game.step(0.4);
    assert.deepEqual([await game.visible("QuitPopup"), game.sounds.slice(from)], [true, []]);
    await game.back();
    await game.step(0.4);
    assert.equal(await game.visible("QuitPopup"), false);
    assert.ok(await game.isInGame());
  });

  test("the information and settings buttons open their popups over the backdrop with the button's sound", async (t) => {
    const game = await start(t);
    for (const [open, popup, close] of [
      ["Info", "InfoPanel", "InfoPanel/Close"],
      ["Settings", "SettingsPopup", "SettingsPopup/Close"],
    ]) {
      const from = game.sounds.length;
      await game.tap(open);
      await game.step(0.4);
      assert.deepEqual(
        [
          await game.visible(popup),
          await game.visible("Popups/Backdrop"),
          game.sounds.slice(from).map(({ clip }) => clip),
        ],
        [true, true, ["button"]],
        open,
      );
      await game.tap(close);
      await game.step(0.4);
    }
  });

  test("a cell the pointer leaves shrinks back to 1 in 0.2 s", async (t) => {
    const game = await start(t);
    await game.tap("Start");
    await game.step(0.2);
    await game.hover("Cell7");
    await game.step(0.3);
    await game.hover("Cell1");
    await game.step(0.1);
    const halfway = (await game.node("Cell7")).scale.x;
    assert.ok(halfway > 1.005 && halfway < 1.065, `${halfway}`);
    await game.step(0.15);
    near((await game.node("Cell7")).scale.x, 1);
  });

  test("effects switched off stay silent through a loss and return of focus", async (t) => {
    const game = await start(t);
    await game.tapThrough("Settings", "SettingsPopup/Sound", "SettingsPopup/Close");
    game.focus(false);
    await game.step(0.2);
    game.focus(true);
    await game.step(0.2);
    const from = game.sounds.length;
    await game.tapThrough("Tabs/Auto", "Cell3");
    assert.deepEqual(game.sounds.slice(from), []);
    const music = (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);
    assert.equal(music, true);
  });

  test("the stop lists stand only on the auto tab", async (t) => {
    const game = await start(t);
    const stops = async () => [await game.visible("StopOnProfit"), await game.visible("StopOnLoss")];
    assert.deepEqual(await stops(), [false, false]);
    await game.tap("Tabs/Auto");
    assert.deepEqual(await stops(), [true, true]);
    await game.tap("Tabs/Manual");
    assert.deepEqual(await stops(), [false, false]);
  });

  test("a cash-out's answer writes the balance the server gives", async (t) => {
    const game = await start(t);
    game.server.force("all diamonds");
    await game.tapThrough("Start", "Cell7");
    await game.until(() => game.tappable("Start"), { within: 2 });
    await game.tap("Start");
    await game.step(0.5);
    await game.checkBalance();
  });
});

describe("a fresh look at the auto runs and the faces", () => {
  test("a new run counts its profit from nothing, whatever the run before it won", async (t) => {
    const game = await start(t);
    await game.tapThrough("Tabs/Auto", "Cell1");
    // At a stake of 0.1 a win of 0.35 is a profit of 0.25; the run is stopped during that round.
    game.server.fault("DRAW", { edit: (answer) => (answer.payload.currentWinning = 0.35), times: 1 });
    game.server.force("all diamonds");
    await game.tap("Start");
    await game.step(0.5);
    await game.tap("Start");
    await untilStartReads(game, "START AUTOBET");
    assert.equal(game.server.requests.length, 1);

    await game.tapThrough("StopOnProfit", "Option1");
    assert.equal(await game.text("StopOnProfit"), "0.15");
    game.server.fault("DRAW", { edit: (answer) => (answer.payload.currentWinning = 0), times: 4 });
    for (let round = 0; round < 4; round++) game.server.force("all diamonds");
    await game.tap("Start");
    await game.until(() => game.server.requests.length === 4, { within: 15 });
    assert.match(await game.text("Start"), /^STOP {2}/);
    await game.tap("Start");
    await untilStartReads(game, "START AUTOBET");
    assert.equal(game.server.requests.length, 4);
  });

  test("a run that reached its limit keeps the start button pressable through its last round", async (t) => {
    const game = await start(t);
    await game.tapThrough("Tabs/Auto", "StopOnProfit", "Option1", "Cell1");
    game.server.fault("DRAW", { edit: (answer) => (answer.payload.currentWinning = 0.35), times: 2 });
    for (let round = 0; round < 2; round++) game.server.force("all diamonds");
    await game.tap("Start");
    await game.until(() => game.server.requests.length === 2, { within: 6 });
    assert.equal(await game.tappable("Start"), true);
    await untilStartReads(game, "START AUTOBET");
    assert.equal(game.server.requests.length, 2);
  });

  test("a face grows past its size and settles over 0.3 s", async (t) => {
    const game = await start(t);
    game.server.force("all diamonds");
    await game.tapThrough("Start", "Cell7");
    await game.untilVisible("Cell7/Face", { within: 2, every: 1 / 60 });
    const scales = [];
    for (let frame = 0; frame < 24; frame++) {
      scales.push((await game.node("Cell7/Face")).scale.x);
      await game.frames(1);
    }
    assert.ok(scales[0] < 0.3, `${scales}`);
    assert.ok(Math.max(...scales) > 1.03, `${scales}`);
    near(scales.findIndex((scale) => scale > 0.99) / 60, 0.2);
    near(scales.at(-1), 1);
  });
  test("a pong after the reconnection popup shows lets the next ping's round close it", async (t) => {
    const game = await start(t);
    const lift = game.server.fault("ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10 });
    lift();
    const closed = await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { within: 6 });
    assert.ok(closed <= 4.1, `closed ${closed} s on`);
    assert.equal(await game.visible("DisconnectPopup"), false);
  });

  test("a minute away logs the time-out in its own words", async (t) => {
    const game = await start(t);
    await game.member("UIManager", "OnFocusChanged", "0");
    await game.step(61);
    assert.ok(
      game.log.some(({ text }) => text.includes("[SOCKET] Background timeout — closing connection")),
      game.log.map(({ text }) => text).join("\n"),
    );
  });
  test("the host's focus message is logged as it comes", async (t) => {
    const game = await start(t);
    const told = () => game.log.filter(({ text }) => text.startsWith("[UIManager] Focus changed: ")).length;
    await game.member("UIManager", "OnFocusChanged", "0");
    assert.equal(told(), 1);
    await game.member("UIManager", "OnFocusChanged", "1");
    assert.equal(told(), 2);
  });
  test("the token that opens the link is never written to the log", async (t) => {
    const game = await start(t);
    const [connect] = game.server.received("connect /playground");
    assert.ok(connect.auth.token, "the link was opened with a token");
    assert.ok(!game.log.some(({ text }) => text.includes(connect.auth.token)), "the token was logged");
    assert.ok(game.log.some(({ text }) => text.startsWith("[SocketIOManager] ReceiveAuthToken called - URL: ")));
  });
});

test("details: an upright size turns the game over 0.2 s on an out-cubic curve, once its 0.2 s wait is over", async (t) => {
  const game = await start(t);
  const from = game.time;
  await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
  const turned = new Map();
  while (game.time - from < 0.45) {
    await game.frames(1);
    turned.set(Math.round((game.time - from) * 60), (await game.node("Stage")).rotation);
  }
  // At 0.2 s it has not moved; halfway through its turn seven eighths of it are done, and at 0.4 s all of it.
  assert.equal(turned.get(12), 0);
  assert.ok(Math.abs(turned.get(18) + 78.75) <= 1, `${turned.get(18)} halfway`);
  assert.ok(Math.abs(turned.get(24) + 90) <= 0.01, `${turned.get(24)} at the end`);
});

test("the launcher reads the game as neither landscape nor portrait only but both, and locks no orientation", async (t) =>
  checkLauncherTurnsBothWays(await start(t)));

describe("the way out from a link given up while its socket stays open", () => {
  for (const { how, reach } of lossesKeepingTheSocket)
    test(`after ${how}, the exit's close of the socket is told as an intentional disconnect`, async (t) =>
      wayOutAfterLoss(await start(t), { reach, line: "Disconnect during intentional exit — popup suppressed" }));
});

describe("a fifth look: the cash-out, the switches, the link's words and the way out", () => {
  const clips = (game, from) => game.sounds.slice(from).map(({ clip }) => clip);

  test("a cash-out frees the settings as it is pressed, while its answer is out", async (t) => {
    const game = await start(t);
    game.server.force("all diamonds");
    await game.tapThrough("Start", "Cell7");
    await game.until(() => game.tappable("Start"), { within: 2 });
    game.server.fault("DRAW", { delay: 1000, times: 1 });
    await game.tap("Start");
    await game.step(0.3);
    assert.deepEqual([await game.tappable("MinePlus"), await game.tappable("Start")], [true, false]);
  });

  test("an auto start short of the stake warns and starts nothing, and the marks stay free", async (t) => {
    const game = await launch(t, "KN_SOBE", { before: (server) => (server.balance = 0.05) });
    await game.tapThrough("Tabs/Auto", "Cell1", "Start");
    await game.step(0.5);
    assert.deepEqual(
      [game.server.requests.length, await game.visible("LowBalancePopup"), await game.text("Start")],
      [0, true, "Start AutoBet"],
    );
    await game.tap("LowBalancePopup/Ok");
    await game.tap("Cell2");
    assert.ok(await game.visible("Cell2/Border"));
  });

  test("the sound switch sounds as it mutes and not as it unmutes, the music switch both ways", async (t) => {
    const game = await start(t);
    await game.tap("Settings");
    await game.step(0.4);
    const heard = [];
    for (const name of ["Sound", "CloseSound", "Music", "CloseMusic"]) {
      const from = game.sounds.length;
      await game.tap(`SettingsPopup/${name}`);
      await game.step(0.1);
      heard.push(clips(game, from).filter((clip) => clip === "button").length);
    }
    assert.deepEqual(heard, [1, 0, 1, 1]);
  });

  test("an answer whose id differs in letter case is not the answer", async (t) => {
    const game = await start(t);
    game.server.force("all diamonds");
    game.server.fault("DRAW", { edit: (answer) => (answer.id = "resultData"), times: 1 });
    await game.tapThrough("Start", "Cell7");
    await game.step(1.5);
    assert.deepEqual([await game.visible("Cell7/Face"), await game.text("Start")], [false, "CASH OUT  0.00"]);
  });

  test("an empty namespace keeps playground, and one of blanks joins the root namespace", async (t) => {
    const game = await start(t);
    const { server } = game;
    const token = await server.launchToken("KN_SOBE");
    const before = server.received("connect /playground").length;
    await game.member("SocketIOManager", "ReceiveAuthToken", server.url, token, "");
    await game.step(0.5);
    assert.equal(server.received("connect /playground").length, before + 1);
    await game.member("SocketIOManager", "ReceiveAuthToken", server.url, token, "  ");
    await game.step(0.5);
    assert.equal(server.received("connect /").length, 1);
  });

  test("a reported size moves the match by the window's proportions to the design's", async (t) => {
    const game = await start(t);
    const matches = [];
    for (const size of ["1080,2400", "2400,1080", "1280,720"]) {
      const from = game.log.length;
      await game.member("OrientationChange", "SwitchDisplay", size);
      await game.step(0.5);
      const line = game.log.slice(from).find(({ text }) => text.startsWith("[OrientationChange] Match set to: "));
      matches.push(Math.round(Number(line.text.split(": ")[1]) * 1000) / 1000);
    }
    assert.deepEqual(matches, [0.419, 1, 0.5]);
  });

  test("the tab already chosen is chosen again, with its words, its sound and a cleared grid", async (t) => {
    const game = await start(t);
    const from = game.sounds.length;
    await game.tap("Tabs/Manual");
    assert.deepEqual([await game.text("Start"), clips(game, from)], ["Start Bet", ["button"]]);
    await game.tapThrough("Tabs/Auto", "Cell1", "Tabs/Auto");
    assert.equal(await game.visible("Cell1/Border"), false);
  });

  test("an auto round's balance is written 3 s after its reveal", async (t) => {
    const game = await start(t);
    await game.tapThrough("Tabs/Auto", "Cell1");
    game.server.force("mine at once");
    game.server.force("mine at once");
    await game.tap("Start");
    await game.until(async () => (await faces(game)).length === 25, { within: 3 });
    await game.step(2);
    const early = await game.text("Balance/Value");
    await game.step(1.2);
    assert.deepEqual([early, await game.text("Balance/Value")], ["100", "99.9"]);
    await game.tap("Start");
    await untilStartReads(game, "START AUTOBET");
  });

  test("a word of another device is only logged, and play goes on", async (t) => {
    const game = await start(t);
    game.server.push("AnotherDevice", "elsewhere");
    await game.step(0.5);
    assert.deepEqual(
      [await game.visible("DisconnectPopup"), await game.isInGame(), await game.tappable("Start")],
      [false, true, true],
    );
  });

  test("the exit button and the yes to leaving sound the button, and the way out covers the screen", async (t) => {
    const game = await start(t);
    let from = game.sounds.length;
    await game.tap("Exit");
    await game.step(0.4);
    assert.deepEqual(clips(game, from), ["button"]);
    from = game.sounds.length;
    await game.tap("QuitPopup/Yes");
    await game.step(0.1);
    assert.deepEqual(clips(game, from), ["button"]);
    await assert.rejects(game.tap("Start"), /cover/i);
    await game.untilLeft();
  });

  test("a link closed before the way out is not told as its intentional disconnect", async (t) => {
    for (const how of ["away", "dropped"]) {
      const game = await start(t);
      if (how === "away") {
        await game.member("UIManager", "OnFocusChanged", "0");
        await game.step(61);
        await game.member("UIManager", "OnFocusChanged", "1");
      } else game.server.drop();
      await game.untilVisible("DisconnectPopup", { within: 3 });
      const from = game.log.length;
      await game.tap("DisconnectPopup/Ok");
      await game.untilLeft();
      const lines = game.log.slice(from).map(({ text }) => text);
      assert.ok(
        !lines.includes("Disconnect during intentional exit — popup suppressed"),
        `${how}: ${lines.join("\n")}`,
      );
    }
  });

  test("the server's alert and internal error are only logged", async (t) => {
    const game = await start(t);
    game.server.push("alert", "hello");
    game.server.push("internalError", "oops");
    await game.step(0.5);
    assert.deepEqual(
      [await game.visible("ErrorPopup"), await game.visible("DisconnectPopup"), await game.tappable("Start")],
      [false, false, true],
    );
  });

  test("each popup's closer sounds the button", async (t) => {
    const game = await launch(t, "KN_SOBE", { before: (server) => (server.balance = 0.05) });
    const heard = [];
    for (const [open, close] of [
      ["Info", "InfoPanel/Close"],
      ["Settings", "SettingsPopup/Close"],
      ["Start", "LowBalancePopup/Ok"],
      ["Exit", "QuitPopup/No"],
    ]) {
      await game.tap(open);
      await game.step(0.4);
      const from = game.sounds.length;
      await game.tap(close);
      await game.step(0.4);
      heard.push(clips(game, from).join());
    }
    assert.deepEqual(heard, ["button", "button", "button", "button"]);
  });
});

describe("a sixth look: the link again, the ends of a round and the sources", () => {
  const music = async (game) => (await game.playing()).some(({ clip, volume }) => clip === "music" && volume > 0);

  test("after a lost link a hand-off in one text connects again, its first ping closes the notice, and play goes on", async (t) => {
    const game = await start(t);
    game.server.drop();
    await game.untilVisible("DisconnectPopup");
    const before = game.server.received("connect /playground").length;
    await game.handOffAgain({ nameSpace: "playground" });
    await game.step(0.5);
    assert.deepEqual(
      [game.server.received("connect /playground").length, await game.visible("DisconnectPopup")],
      [before + 1, false],
    );
    game.server.force("mine at once");
    await game.tapThrough("Start", "Cell7");
    await untilStartReads(game, "START BET");
    assert.equal(game.server.requests.length, 1);
  });

  test("a second ExitUser while leaving does not hold the way out back", async (t) => {
    const game = await start(t);
    const from = game.time;
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.step(0.3);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.until(async () => !(await game.isInGame()), { every: 1 / 60 });
    // One alone is gone 0.87 s on: its 0.5 s and the launcher's unloading.
    assert.ok(game.time - from < 1, `gone ${game.time - from} s on`);
  });

  test("with no init the screen stays shut, a pushed balance is written without a warning, and the quit popup still leaves", async (t) => {
    const game = await launch(t, "KN_SOBE", {
      ready: false,
      before: (server) => server.fault("game:init", { silence: true }),
    });
    await game.step(1);
    game.server.syncBalance(5);
    await game.step(0.3);
    assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["5", false]);
    await assert.rejects(game.tap("Start"), /cover/i);
    await game.back();
    await game.step(0.4);
    await game.tap("QuitPopup/Yes");
    await game.untilLeft();
  });

  test("a tab pressed while a mine's grid waits to reset changes nothing, and the reset grid takes no tap", async (t) => {
    const game = await start(t);
    game.server.force("mine at once");
    await game.tapThrough("Start", "Cell7");
    await game.step(0.5);
    await game.tap("Tabs/Auto");
    await game.step(0.2);
    assert.deepEqual([await game.text("Start"), await game.visible("StopOnProfit")], ["CASH OUT  0", false]);
    await untilStartReads(game, "START BET");
    await assert.rejects(game.tap("Cell7"), /cover|not/i);
    await game.tap("Tabs/Auto");
    assert.equal(await game.text("Start"), "Start AutoBet");
  });

  test("a cash-out pressed while a pick is out goes once, and the pick's answer writes its prize on a button still shut", async (t) => {
    const game = await start(t);
    game.server.force("all diamonds");
    await game.tapThrough("Start", "Cell7");
    await game.until(() => game.tappable("Start"), { within: 2 });
    // Both answers come late, in the order asked.
    game.server.fault("DRAW", { delay: 1000, times: 2 });
    await game.tap("Cell8");
    await game.step(0.2);
    await game.tap("Start");
    await untilStartReads(game, "CASH OUT  0.11");
    assert.equal(await game.tappable("Start"), false);
    await game.until(async () => (await faces(game)).length === 25, { within: 2 });
    assert.equal(await game.tappable("Start"), false);
    await untilStartReads(game, "START BET");
    assert.deepEqual(
      game.server.requests.map(({ payload }) => payload.Event),
      ["MN", "MN", "CASH"],
    );
  });

  test("a stop limit leaves the settings shut through the run's last round, which reads STOP 0 after a mine", async (t) => {
    const game = await start(t);
    // A stake of 0.1 and a stop at a loss of 0.15: the third round is the last.
    await game.tapThrough("Tabs/Auto", "StopOnLoss", "DropdownList/Option1", "Cell1");
    for (let round = 0; round < 3; round++) game.server.force("mine at once");
    await game.tap("Start");
    await game.until(() => game.server.requests.length === 3, { within: 12 });
    await game.until(async () => (await faces(game)).length === 25, { within: 3 });
    await game.step(0.5);
    assert.deepEqual(
      [await game.text("Start"), await game.tappable("BetAmount"), await game.tappable("MinePlus")],
      ["STOP  0", false, false],
    );
    await untilStartReads(game, "START AUTOBET");
    assert.equal(await game.tappable("BetAmount"), true);
  });

  test("one effect cuts off the one before it, and the music plays on", async (t) => {
    const game = await start(t);
    await game.tap("Tabs/Auto");
    await game.step(0.5);
    await game.tap("Cell1");
    await game.frames(2);
    await game.tap("Tabs/Manual");
    await game.frames(2);
    const clips = (await game.playing()).map(({ clip }) => clip);
    assert.deepEqual(clips.sort(), ["button", "music"]);
  });

  test("a sound switch turned out of focus lets the music be heard again too", async (t) => {
    const game = await start(t);
    await game.tap("Settings");
    await game.step(0.4);
    game.focus(false);
    await game.step(0.2);
    assert.equal(await music(game), false);
    await game.tap("SettingsPopup/Sound");
    await game.step(0.2);
    assert.equal(await music(game), true);
  });
});

test("a cash-out answered before the pick still out is the cash-out's, and the pick's late diamond is the pick's", async (t) => {
  const game = await start(t);
  game.server.force("all diamonds");
  await game.tapThrough("Start", "Cell7");
  await game.until(() => game.tappable("Start"), { within: 2 });
  game.server.fault("DRAW", { delay: 2000, times: 1 });
  await game.tap("Cell8");
  await game.step(0.2);
  await game.tap("Start");
  await game.until(async () => (await faces(game)).length === 25, { within: 0.7 });
  await game.step(0.5);
  assert.equal((await game.node("Cell8/Face")).scale.x, 1);
  // The pick's diamond comes a second later: the cell shows it anew, popping in again, and the cells still shut are
  // made usable, under the grid's blocker.
  const sizes = [];
  for (let frame = 0; frame < 90; frame++) {
    sizes.push((await game.node("Cell8/Face")).scale.x);
    await game.frames(1);
  }
  assert.ok(Math.min(...sizes) < 0.5, `Cell8's face kept a size of ${Math.min(...sizes)} or more`);
  assert.equal((await game.node("Cell12")).interactable, true);
  await game.until(async () => (await game.text("Start")) === "START BET", { within: 2 });
  await game.checkBalance();
});
