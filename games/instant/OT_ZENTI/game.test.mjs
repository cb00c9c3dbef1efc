import { describe } from "node:test";
import { assert, farBalances, launch, test } from "../../../tests/support/game.mjs";
import { impatientPresses } from "../../../tests/support/presses.mjs";
import {
  anotherDevice,
  backdropAfterQuestion,
  enteredByInits,
  enterWithoutBets,
  logged,
  loseLink,
  near,
  openSettings,
  sentTexts,
  yesThenNoLeaves,
} from "../../../kit/arcade/testing.mjs";

const colorOf = async (game) => (await game.node("Multiplier")).color;

test("the target sets the chance and travels in the request; both lists wrap", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  const choice = async () => [await game.text("Target/Value"), await game.text("WinChance")];
  assert.deepEqual(await choice(), ["x2.00", "Win Chance: 49.50%"]);
  await game.tap("Target/Minus");
  assert.deepEqual(await choice(), ["x1000.00", "Win Chance: 0.10%"]);
  await game.tapThrough("Target/Plus", "Target/Plus", "Max", "Stake/Plus", "Stake/Plus", "Bet");
  assert.deepEqual(sentTexts(game), ['{"payload":{"betIndex":1,"spins":1,"providedMultiplier":3},"type":"SPIN"}']);
});

test("the count is timed by the crash point, ends in its colour, and the controls return after the drive", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  const white = await colorOf(game);
  const rounds = [
    { crashPoint: 1.2, seconds: 3, color: "#ff0000ff", win: "WIN:0.00" },
    { crashPoint: 450, seconds: 11, color: "#00ff00ff", win: "WIN:0.20" },
    { crashPoint: 450, seconds: 3.5, color: "#00ff00ff", win: "WIN:0.20", before: "Turbo" },
    { crashPoint: 1000.5, seconds: 1, color: "#00ff00ff", win: "WIN:0.20" },
    { crashPoint: 25.01, seconds: 6.5, color: "#00ff00ff", win: "WIN:0.20", before: "Turbo" },
  ];
  for (const { crashPoint, seconds, color, win, before } of rounds) {
    if (before) await game.tap(before);
    game.server.force({ crashPoint });
    await game.tap("Bet");
    near(await game.timeUntil(async () => (await colorOf(game)) === color), seconds);
    assert.equal(await game.text("Multiplier"), `${crashPoint.toFixed(2)}X`);
    assert.equal(await game.text("Win"), win);
    near(await game.timeUntil(() => game.tappable("Bet")), 1.8);
    assert.equal(await game.text("Multiplier"), "1.00X");
    assert.equal(await colorOf(game), white);
    await game.checkBalance();
  }
});

test("a low balance pushed in a round opens its popup and gives the buttons back at once, and no second round starts", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  await game.tap("Bet");
  await game.step(0.5);
  game.server.syncBalance(0.05);
  await game.step(0.1);
  assert.equal(await game.visible("LowBalancePopup"), true);
  await game.tap("LowBalancePopup/Ok");
  assert.deepEqual([await game.tappable("Bet"), await game.tappable("Stake/Plus")], [true, true]);
  game.server.syncBalance(50);
  await game.tap("Bet");
  await game.step(0.2);
  assert.equal(game.server.requests.length, 1);
  await game.step(15);
  await game.tap("Bet");
  await game.step(0.2);
  assert.equal(game.server.requests.length, 2);
});

test("an answer without its payload or player ends the round without a count", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  for (const key of ["payload", "player"]) {
    const known = await game.shownBalance();
    game.server.fault("SPIN", { edit: (answer) => delete answer[key], times: 1 });
    game.server.force("loss");
    await game.tap("Bet");
    await game.step(0.2);
    assert.ok(await game.tappable("Bet"));
    assert.equal(await game.text("Multiplier"), "1.00X");
    assert.equal(await game.shownBalance(), key === "player" ? known : game.server.balance);
  }
});

test("the link warns at the third missed pong and is lost at the fifth", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  const misses = () => logged(game, "Pong missed").length;
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup");
  assert.equal(misses(), 3);
  await game.untilVisible("DisconnectPopup");
  assert.equal(misses(), 5);
});

test("a failed first connect opens the disconnection popup, above the blockers", async (t) => {
  const before = (server) => server.fault("connect /playground", { refuse: "No" });
  const game = await launch(t, "OT_ZENTI", { before, ready: false });
  await game.tapThrough("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("an init without bets still enters the game, which waits behind its blocker for one that brings them", async (t) => {
  const gameData = { bets: [0.5, 1], houseEdge: 0.01, multipliers: [2, 3] };
  const game = await enterWithoutBets(t, "OT_ZENTI", { bet: "Bet", gameData });
  assert.deepEqual([game.entered.length, await game.text("Stake/Value")], [2, "0.50"]);
});

test("the log tells each stake step, each change of the controls and each count", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  const lines = () =>
    game.log
      .map(({ text }) => text)
      .filter((text) => /^(changeBetRan|toggleUI ran with|##### animate value)/.test(text));
  await game.tapThrough("Stake/Plus", "Stake/Minus", "Max", "Target/Plus");
  assert.deepEqual(lines(), ["changeBetRan", "changeBetRan"]);
  await game.tap("Min");
  game.server.force("loss");
  await game.tap("Bet");
  await game.untilTappable("Bet");
  assert.deepEqual(lines().slice(2), [
    "toggleUI ran with False",
    "##### animate value is  called :",
    "toggleUI ran with True",
  ]);
});

test("every init enters the game again, on the same link and after a new hand-off alike", async (t) => {
  assert.deepEqual(await enteredByInits(t, "OT_ZENTI", { bet: "Bet" }), [1, 2, 3]);
});

test("the balance, the stake, the count and the win are written with two decimals", async (t) => {
  const bets = (init) => (init.gameData.bets = [0.01, 1000]);
  const game = await launch(t, "OT_ZENTI", { before: (server) => server.fault("game:init", { edit: bets }) });
  await game.checkPushedBalances(farBalances.twoDecimals);
  assert.equal(await game.text("Stake/Value"), "0.01");
  await game.tapThrough("Max");
  assert.equal(await game.text("Stake/Value"), "1000.00");

  for (const [winAmount, crashPoint, texts] of [
    [0.001, 2, ["WIN:0.00", "2.00X"]],
    [0.5, 999.995, ["WIN:0.50", "1000.00X"]],
    [250000, 250000, ["WIN:250000.00", "250000.00X"]],
  ]) {
    game.server.force({ crashPoint });
    game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = winAmount), times: 1 });
    await game.tap("Bet");
    await game.until(async () => (await colorOf(game)) === "#00ff00ff", { within: 30 });
    assert.deepEqual([await game.text("Win"), await game.text("Multiplier")], texts);
    assert.deepEqual(await game.overflows(), []);
    if (winAmount === 250000) await game.screenshot(t.shot("win.png"));
    await game.rest();
  }
});

test("a double press stakes once, bet presses while the round is out change nothing, and leaving then reopens clean", (t) =>
  impatientPresses(t, "OT_ZENTI", { start: "Bet", bets: ["Max", "Min"], bet: "Stake/Value" }));

test("the count's extra time takes each band's upper edge into that band", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  const white = await colorOf(game);
  for (const [crashPoint, seconds] of [
    [1.3, 6],
    [25, 6],
    [50, 6.5],
    [1000, 16],
  ]) {
    game.server.force({ crashPoint });
    await game.tap("Bet");
    near(await game.timeUntil(async () => (await colorOf(game)) !== white), seconds);
    await game.untilTappable("Bet");
  }
});

describe("the round's edges", () => {
  const played = (game, since) => game.sounds.slice(since).map(({ clip }) => clip);

  test("a win pulses its label, sounds once, and the car shrinks to the horizon", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const white = await colorOf(game);
    const start = (await game.node("Car")).position;
    game.server.force({ crashPoint: 1.2 });
    const since = game.sounds.length;
    await game.tap("Bet");
    await game.step(0.3);
    near((await game.node("Car")).position.y, start.y - 3);
    await game.until(async () => (await colorOf(game)) !== white);
    assert.deepEqual((await game.node("Win")).scale, { x: 1, y: 1 });
    assert.ok(!played(game, since).includes("win"));
    await game.untilTappable("Bet");

    game.server.force("win");
    const before = game.sounds.length;
    await game.tap("Bet");
    await game.until(async () => (await colorOf(game)) === "#00ff00ff");
    assert.deepEqual(
      played(game, before).filter((clip) => ["numberchange", "win", "car"].includes(clip)),
      ["numberchange", "win"],
    );
    await game.step(1);
    near((await game.node("Win")).scale.x, 1.5, 0.05);
    await game.step(0.4);
    assert.ok(played(game, before).includes("car"));
    await game.step(0.35);
    near((await game.node("Win")).scale.x, 1, 0.05);
    assert.ok((await game.node("Car")).scale.x < 0.05);
    await game.untilTappable("Bet");
    assert.deepEqual([(await game.node("Car")).scale, (await game.node("Car")).position], [{ x: 1, y: 1 }, start]);
  });

  test("a balance just the stake plays, and turbo switched in a round times the next count", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.syncBalance(0.1);
    await game.step(0.1);
    game.server.force({ crashPoint: 2.5 });
    await game.tap("Bet");
    await game.step(0.2);
    assert.deepEqual([game.server.requests.length, await game.visible("LowBalancePopup")], [1, false]);
    await game.tap("Turbo");
    near(await game.timeUntil(async () => (await colorOf(game)) === "#00ff00ff"), 6 - 0.2, 0.1);
    await game.untilTappable("Bet");
    game.server.force({ crashPoint: 2.5 });
    await game.tap("Bet");
    near(await game.timeUntil(async () => (await colorOf(game)) === "#00ff00ff"), 1);
  });

  test("a later init keeps the stake and target chosen and shows the chance of its own house edge", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    await game.tapThrough("Stake/Plus", "Stake/Plus", "Target/Plus");
    const gameData = { bets: [0.1, 0.5, 1, 2], houseEdge: 0.04, multipliers: [2, 3, 5] };
    game.server.push("game:init", JSON.stringify({ id: "initData", gameData, player: { balance: 40 } }));
    await game.step(0.2);
    assert.deepEqual(
      [await game.text("Stake/Value"), await game.text("Target/Value"), await game.text("WinChance")],
      ["1.00", "x3.00", "Win Chance: 32.00%"],
    );
  });
  test("only init and result carry the game's messages: an exit on another event leaves it playing", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.push("message", JSON.stringify({ id: "ExitUser" }));
    await game.step(0.6);
    assert.deepEqual([game.hasQuit, await game.tappable("Bet")], [false, true]);
    game.server.push("result", JSON.stringify({ id: "ExitUser" }));
    await game.untilLeft();
  });

  test("a switch turned while the window is away is heard at once, and what it did not switch comes back with the focus", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music")?.volume ?? 0;
    const click = async () => {
      const from = game.sounds.length;
      await game.tap("Turbo");
      await game.step(0.2);
      return game.sounds.slice(from).map(({ clip, volume }) => [clip, volume]);
    };
    await game.step(1);
    for (const [name, away] of [
      ["Sound", [0, [["click", 1]]]],
      ["Music", [0.5, [["click", 0]]]],
    ]) {
      await game.tap("SettingsButton");
      await game.step(0.3);
      await game.focus(false);
      await game.step(0.5);
      await game.tapThrough(`Settings/${name}`, `Settings/${name}`, "Settings/Close");
      await game.step(0.2);
      assert.deepEqual([await music(), await click()], away, `${name} turned away`);
      await game.focus(true);
      await game.step(0.5);
      assert.deepEqual([await music(), await click()], [0.5, [["click", 1]]], `back from ${name}`);
    }
  });

  test("the sound switch silences the clicks, the count, the car and the win, and leaves the music", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    await game.tapThrough("SettingsButton", "Settings/Sound", "Settings/Close");
    const since = game.sounds.length;
    game.server.force("win");
    await game.tap("Bet");
    await game.untilTappable("Bet");
    const heard = game.sounds
      .slice(since)
      .filter(({ volume }) => volume > 0)
      .map(({ clip }) => clip);
    assert.deepEqual([...new Set(heard)], []);
    assert.deepEqual(
      (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip),
      ["music"],
    );
  });
});

test("the exit question closed over the settings or another device's notice takes the backdrop with it, but not over the disconnection popup", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  assert.deepEqual(await backdropAfterQuestion(game, openSettings), [true, false]);
  await game.tap("Settings/Close");
  assert.deepEqual(await backdropAfterQuestion(game, anotherDevice), [true, false]);
  assert.deepEqual(await backdropAfterQuestion(game, loseLink), [true, true]);
});

describe("the messages and the win label", () => {
  test("an init without its game data enters nothing, one without a player is warned of, and so is an unknown id", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const gameData = { bets: [0.5, 1], houseEdge: 0.01, multipliers: [1.5, 3] };
    const entered = game.entered.length + 1;
    game.server.push("game:init", { id: "initData", gameData });
    await game.step(0.3);
    assert.ok(game.log.some(({ text }) => text.startsWith('initData missing player data. JSON = {"id":"initData"')));
    assert.deepEqual(
      [game.entered.length, await game.text("Target/Value"), await game.text("WinChance")],
      [entered, "x1.50", "Win Chance: 66.00%"],
    );
    game.server.push("game:init", { id: "initData", player: { balance: 5 } });
    game.server.push("result", { id: "Bonus" });
    await game.step(0.3);
    assert.equal(game.entered.length, entered);
    assert.ok(game.log.some(({ text }) => text.startsWith('initData missing gameData. JSON = {"id":"initData"')));
    assert.ok(game.log.some(({ text }) => text === "Unknown id in JSON: Bonus"));
    assert.ok(await game.tappable("Bet"));
    game.takeFaults();
  });

  test("the win of the round before is cleared as the next bet is pressed, before its answer comes", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.force({ crashPoint: 450 });
    await game.tap("Bet");
    await game.untilTappable("Bet");
    assert.equal(await game.text("Win"), "WIN:0.20");
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    game.server.force("loss");
    await game.tap("Bet");
    await game.step(0.1);
    assert.deepEqual([await game.text("Win"), await game.text("Multiplier")], ["WIN:0.00", "1.00X"]);
    await game.rest();
    await game.checkBalance();
  });
});

describe("the track's finer points", () => {
  test("while the answer is out the car sinks 3 below the start line and trembles by a degree, a thousand times a second", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const rest = (await game.node("Car")).position.y;
    game.server.fault("SPIN", { delay: 1500, times: 1 });
    await game.tap("Bet");
    await game.step(0.3);
    const turns = [];
    for (let frame = 0; frame < 12; frame++) {
      turns.push((await game.node("Car")).rotation);
      await game.frames(1);
    }
    near(rest - (await game.node("Car")).position.y, 3, 0.01);
    assert.ok(
      turns.every((turn) => turn >= -0.001 && turn <= 1.001),
      turns.join(),
    );
    // A tilt of 1 degree and back takes 0.002 s: a frame of 1/60 s moves it on by a third of that, so that every
    // third frame finds the car at the same point of its tremble.
    assert.deepEqual(
      turns.slice(3).map((turn, at) => Math.abs(turn - turns[at]) < 0.02),
      Array(9).fill(true),
      turns.join(),
    );
    assert.ok(new Set(turns.map((turn) => turn.toFixed(2))).size > 1, turns.join());
  });

  test("the lowest-stake button goes back to the first stake", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const first = await game.text("Stake/Value");
    await game.tapThrough("Stake/Plus", "Stake/Plus");
    assert.notEqual(await game.text("Stake/Value"), first);
    await game.tap("Min");
    assert.equal(await game.text("Stake/Value"), first);
  });

  test("a button that stops taking input while it is held stays pressed on release; one that takes input springs back", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const held = await game.aim("Max");
    const bet = await game.aim("Bet");
    await game.pointer("down", held, { id: 11 });
    await game.step(0.3);
    near((await game.node("Max")).scale.x, 0.8, 0.01);
    await game.pointer("down", bet, { id: 12 });
    await game.pointer("up", bet, { id: 12 });
    await game.until(() => game.server.requests.length === 1);
    assert.equal(await game.tappable("Max"), false);
    await game.pointer("up", held, { id: 11 });
    await game.step(0.3);
    near((await game.node("Max")).scale.x, 0.8, 0.01);
    await game.step(0.3);
    near((await game.node("Bet")).scale.x, 1, 0.01);
  });

  test("turbo plays its button's frames, and switched off leaves the first of them on it", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const frameOf = async () => (await game.node("Turbo")).frame;
    const before = await frameOf();
    await game.tap("Turbo");
    const seen = new Set();
    for (let frame = 0; frame < 90; frame++) {
      seen.add(await frameOf());
      await game.frames(1);
    }
    await game.tap("Turbo");
    await game.frames(1);
    assert.equal(before, -1, "at rest the button shows its own picture");
    assert.deepEqual(
      [...seen].sort((a, b) => a - b),
      [...Array(12).keys()],
    );
    assert.equal(await frameOf(), 0, "switched off it shows the animation's first frame");
  });

  test("details: turbo's frames each stand their count / 24 / 5 seconds, 0.1 s for its twelve, and loop without a pause", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const frameOf = async () => (await game.node("Turbo")).frame;
    await game.tap("Turbo");
    await game.until(async () => (await frameOf()) === 1, { within: 1 });
    const changes = [];
    let last = 1;
    for (let frame = 0; frame < 240 && changes.length < 13; frame++) {
      await game.frames(1);
      const now = await frameOf();
      if (now !== last) changes.push([now, game.time]);
      last = now;
    }
    assert.deepEqual(
      changes.map(([frame]) => frame),
      [2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2],
    );
    for (let i = 1; i < changes.length; i++) near(changes[i][1] - changes[i - 1][1], 0.1, 0.02);
    near(changes.at(-1)[1] - changes[0][1], 1.2, 0.02);
  });

  test("a round sounds the bet, the count and the car, in that order", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const from = game.sounds.length;
    await game.tap("Bet");
    await game.rest();
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["bet", "numberchange", "car"],
    );
  });

  test("another device's notice leaves the link and its pings running", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    await anotherDevice(game);
    await game.frames(2);
    assert.ok(await game.visible("AnotherDevicePopup"));
    const pings = game.server.received("ping").length;
    await game.step(4.1);
    assert.ok(game.server.received("ping").length >= pings + 2, "the pings go on");
  });

  test("the socket's state and an internal error are logged, an alert is not", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.push("socketState", true);
    game.server.push("internalError", "Slow database");
    game.server.push("alert", "Maintenance");
    await game.frames(3);
    const lines = game.log.map(({ text }) => text);
    assert.ok(lines.includes("my state is True"));
    assert.ok(lines.includes("Received error with data: Slow database"));
    assert.ok(!lines.some((line) => line.includes("Maintenance")), "an alert is ignored");
  });

  test("once the player has said yes to leaving, no keeps nothing back", (t) => yesThenNoLeaves(t, "OT_ZENTI"));

  test("an upright size turns the track a quarter, three numbers change nothing, and a wide size turns it back", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const turn = async () => Math.round((await game.node("Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    await game.step(0.5);
    const upright = await turn();
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340,1");
    await game.step(0.5);
    const kept = await turn();
    await game.member("OrientationChange", "SwitchDisplay", "2340,1080");
    await game.step(0.5);
    assert.deepEqual([upright, kept, await turn()], [-90, -90, 0]);
  });

  test("the car settles for 0.3 s after the count, and its sound starts the drive", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.force({ crashPoint: 1.5 });
    await game.tap("Bet");
    await game.until(async () => (await colorOf(game)) !== "#ffffffff", { within: 10, every: 0 });
    const ended = game.time;
    await game.until(() => game.sounds.some(({ clip }) => clip === "car"), { within: 2, every: 0 });
    near(game.time - ended, 0.3, 0.05);
  });

  test("the car's sound cuts the count's, as both play on the one effect player", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.force({ crashPoint: 50 });
    await game.tap("Bet");
    const heard = async () => (await game.playing()).map(({ clip }) => clip);
    await game.step(1);
    assert.ok((await heard()).includes("numberchange"), `${await heard()}`);
    await game.until(async () => (await heard()).includes("car"), { within: 10, every: 0 });
    assert.ok(!(await heard()).includes("numberchange"), `${await heard()}`);
  });

  test("a win's sound has a source of its own, and plays on through the car's", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.force("win");
    await game.tap("Bet");
    const heard = async () => (await game.playing()).map(({ clip }) => clip);
    await game.until(async () => (await heard()).includes("car"), { within: 20, every: 0 });
    assert.ok((await heard()).includes("win"), `${await heard()}`);
  });
});

describe("the finer points of a round and its link", () => {
  test("a bet short of the stake first clears the last win, then tells of the balance and sends nothing", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.force("win");
    await game.tap("Bet");
    await game.untilTappable("Bet");
    assert.equal(await game.text("Win"), "WIN:0.20");
    game.server.syncBalance(0.05);
    await game.untilVisible("LowBalancePopup");
    await game.tap("LowBalancePopup/Ok");
    await game.step(0.5);
    const sent = game.server.requests.length;
    await game.tap("Bet");
    await game.step(0.3);
    assert.deepEqual(
      [await game.text("Win"), await game.visible("LowBalancePopup"), game.server.requests.length],
      ["WIN:0.00", true, sent],
    );
  });

  test("the count eases out, as the car's drive does: each is 7/8 of the way or more at half its time", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.force("win");
    await game.tap("Bet");
    await game.until(async () => (await game.text("Multiplier")) !== "1.00X", { within: 2, every: 0 });
    await game.step(3);
    near(parseFloat(await game.text("Multiplier")), 1 + 6.35 * (1 - 2 ** -5), 0.05);
    await game.until(() => game.sounds.some(({ clip }) => clip === "car"), { within: 10, every: 0 });
    await game.step(0.75);
    near((await game.node("Car")).scale.x, 1 - 0.999 * (1 - 0.5 ** 3), 0.02);
  });

  test("the chance of far targets, and of a house edge of the server's own, is rounded to two decimals", async (t) => {
    const edit = (init) => {
      init.gameData.houseEdge = 0.03;
      init.gameData.multipliers = [7, 250, 1000];
    };
    const game = await launch(t, "OT_ZENTI", { before: (server) => server.fault("game:init", { edit }) });
    const seen = [];
    for (let i = 0; i < 3; i++) {
      seen.push([await game.text("Target/Value"), await game.text("WinChance")]);
      await game.tap("Target/Plus");
    }
    assert.deepEqual(seen, [
      ["x7.00", "Win Chance: 13.86%"],
      ["x250.00", "Win Chance: 0.39%"],
      ["x1000.00", "Win Chance: 0.10%"],
    ]);
  });

  test("an init without a house edge gives each target its whole chance", async (t) => {
    const edit = (init) => {
      delete init.gameData.houseEdge;
      init.gameData.multipliers = [2, 8];
    };
    const game = await launch(t, "OT_ZENTI", { before: (server) => server.fault("game:init", { edit }) });
    const seen = [[await game.text("Target/Value"), await game.text("WinChance")]];
    await game.tap("Target/Plus");
    seen.push([await game.text("Target/Value"), await game.text("WinChance")]);
    assert.deepEqual(seen, [
      ["x2.00", "Win Chance: 50.00%"],
      ["x8.00", "Win Chance: 12.50%"],
    ]);
  });

  test("the way out logs its exit button, its no and its yes in the form's words", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const told = () => game.log.map(({ text }) => text).filter((text) => /quit event/i.test(text));
    await game.tap("GameExit");
    await game.untilTappable("QuitPopup/No");
    await game.tap("QuitPopup/No");
    await game.step(0.3);
    await game.tap("GameExit");
    await game.untilTappable("QuitPopup/Yes");
    await game.tap("QuitPopup/Yes");
    assert.deepEqual(told(), [
      "Quit event: pressed Big_X button",
      "quit event: pressed NO Button ",
      "Quit event: pressed Big_X button",
      "quit event: pressed YES Button ",
    ]);
    await game.untilLeft();
  });

  test("a square size is upright, and of two sizes 0.1 s apart only the second is applied", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const turn = async () => Math.round((await game.node("Stage")).rotation);
    await game.member("OrientationChange", "SwitchDisplay", "1000,1000");
    await game.step(0.6);
    assert.equal(await turn(), -90);
    await game.member("OrientationChange", "SwitchDisplay", "2340,1080");
    await game.step(0.1);
    await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
    const seen = new Set();
    for (let i = 0; i < 12; i++) {
      await game.step(0.05);
      seen.add(await turn());
    }
    assert.deepEqual([...seen], [-90]);
  });

  test("a pong after the reconnection popup closes it at the next tick, and a balance that does not read is ignored", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.fault("game:ping", { silence: true, times: 3 });
    await game.untilVisible("ReconnectPopup", { within: 10, every: 0.05 });
    near(await game.timeUntil(async () => !(await game.visible("ReconnectPopup")), { within: 5, every: 0.05 }), 2, 0.1);
    const before = await game.text("Balance/Value");
    game.server.push("balance:sync", "{not json");
    game.server.push("balance:sync", "null");
    await game.frames(3);
    assert.deepEqual([await game.text("Balance/Value"), await game.tappable("Bet")], [before, true]);
  });
});

describe("a third look at the limbo round", () => {
  test("the count's colour is the server's win, not the crash point against the target; turbo does not halve a low count", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    for (const [crashPoint, winAmount, color, seconds, turbo] of [
      [450, 0, "#ff0000ff", 11, false],
      [1.1, 0.5, "#00ff00ff", 1, true],
    ]) {
      if (turbo) await game.tap("Turbo");
      game.server.force({ crashPoint });
      game.server.fault("SPIN", { edit: ({ payload }) => (payload.winAmount = winAmount), times: 1 });
      await game.tap("Bet");
      near(await game.timeUntil(async () => (await colorOf(game)) === color), seconds);
      assert.equal(await game.text("Win"), `WIN:${winAmount.toFixed(2)}`);
      await game.untilTappable("Bet");
    }
  });
});

describe("what does not read, the balance through a count and at the stake", () => {
  test("a message that does not read, or reads as nothing, is logged as an error in the game's words and changes nothing", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.push("result", "{bad");
    game.server.push("game:init", "null");
    await game.step(0.3);
    const errors = game.log.filter(({ level }) => level === "error").map(({ text }) => text);
    assert.ok(
      errors.some(
        (text) => text.startsWith("Failed to deserialize JSON. Exception: ") && text.endsWith("\nJSON: {bad"),
      ),
      JSON.stringify(errors),
    );
    assert.ok(errors.includes("ParseResponse: myData is null. JSON = null"), JSON.stringify(errors));
    assert.ok(await game.tappable("Bet"));
    game.takeFaults();
  });

  test("through the count the balance is the one the bet left, and the server's comes with the win at its end", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const start = await game.shownBalance();
    const stake = Number(await game.text("Stake/Value"));
    game.server.force({ crashPoint: 40 });
    await game.tap("Bet");
    await game.step(3);
    assert.deepEqual(
      [await game.shownBalance(), await game.text("Win")],
      [Number((start - stake).toFixed(2)), "WIN:0.00"],
    );
    await game.until(async () => (await game.text("Win")) !== "WIN:0.00", { within: 10 });
    await game.checkBalance();
  });

  test("a balance sync of just the stake warns of nothing; a cent below it does", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const stake = Number(await game.text("Stake/Value"));
    game.server.syncBalance(stake);
    await game.step(0.3);
    assert.deepEqual(
      [await game.text("Balance/Value"), await game.visible("LowBalancePopup")],
      [stake.toFixed(2), false],
    );
    game.server.syncBalance(stake - 0.01);
    await game.step(0.3);
    assert.equal(await game.visible("LowBalancePopup"), true);
  });
});

describe("a second look at the limbo's ladder", () => {
  test("the stake wraps below the first to the last and past the last to the first", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    await game.tap("Stake/Minus");
    assert.equal(await game.text("Stake/Value"), "100.00");
    await game.tap("Stake/Plus");
    assert.equal(await game.text("Stake/Value"), "0.10");
  });

  test("the first target is chosen, whatever default the init names", async (t) => {
    const edit = ({ gameData }) => Object.assign(gameData, { multipliers: [3, 5, 10], defaultMultiplier: 10 });
    const game = await launch(t, "OT_ZENTI", { before: (server) => server.fault("game:init", { edit }) });
    assert.equal(await game.text("Target/Value"), "x3.00");
  });

  test("the count writes its value with two decimals and an X all the way", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.force({ crashPoint: 40 });
    await game.tap("Bet");
    const seen = new Set();
    for (let frame = 0; frame < 40; frame++) {
      await game.step(0.1);
      seen.add(await game.text("Multiplier"));
    }
    assert.ok(seen.size > 10, "the count moves");
    assert.deepEqual(
      [...seen].filter((text) => !/^\d+\.\d\dX$/.test(text)),
      [],
    );
  });
});

describe("the limbo's count, its win label, its turbo and its link, closer", () => {
  test("turbo counts to 1000 in 6 s: the extra 10 s halved on the base second", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const white = await colorOf(game);
    await game.tap("Turbo");
    game.server.force({ crashPoint: 1000 });
    await game.tap("Bet");
    near(await game.timeUntil(async () => (await colorOf(game)) !== white), 6);
  });

  test("a win's label grows to 1.5 and back at an even pace", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.force("win");
    await game.tap("Bet");
    await game.until(async () => (await colorOf(game)) === "#00ff00ff", { every: 0 });
    const scale = async () => (await game.node("Win")).scale.x;
    const close = async (wanted) => assert.ok(Math.abs((await scale()) - wanted) < 0.02, `${await scale()}`);
    await game.step(0.5);
    await close(1.25);
    await game.step(0.875);
    await close(1.25);
  });

  test("each stake and target button clicks once as it acts", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    for (const button of ["Stake/Plus", "Stake/Minus", "Min", "Max", "Target/Plus", "Target/Minus", "Turbo"]) {
      const from = game.sounds.length;
      await game.tap(button);
      await game.step(0.1);
      assert.deepEqual(
        game.sounds.slice(from).map(({ clip }) => clip),
        ["click"],
        button,
      );
    }
  });

  test("with the pongs gone the disconnection popup follows the reconnection popup by two ticks, 4 s", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 10, every: 0.05 });
    near(await game.timeUntil(() => game.visible("DisconnectPopup"), { within: 6 }), 4);
  });
});

test("a bet above the balance asks nothing, tells of the low balance, and leaves the bet button usable", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  game.server.syncBalance(0.05);
  await game.untilVisible("LowBalancePopup");
  await game.tap("LowBalancePopup/Ok");
  await game.untilHidden("LowBalancePopup");
  await game.tap("Bet");
  await game.step(0.3);
  assert.deepEqual([game.server.requests.length, await game.visible("LowBalancePopup")], [0, true]);
  await game.tap("LowBalancePopup/Ok");
  await game.untilHidden("LowBalancePopup");
  assert.equal(await game.tappable("Bet"), true);
});

test("a second result during the count leaves the round to its own: counted, coloured and won by the first, the balance the newest", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  game.server.force({ crashPoint: 7.35 });
  await game.tap("Bet");
  await game.step(1);
  const balance = game.server.balance + 40;
  game.server.push("result", { id: "ResultData", payload: { winAmount: 0, crashPoint: 1.2 }, player: { balance } });
  await game.until(async () => (await colorOf(game)) !== "#ffffffff", { within: 10 });
  assert.deepEqual(
    [await game.text("Multiplier"), await colorOf(game), await game.text("Win"), await game.shownBalance()],
    ["7.35X", "#00ff00ff", "WIN:0.20", balance],
  );
  await game.untilTappable("Bet");
  assert.deepEqual(game.takeFaults(), []);
});

describe("a third look at the count and the rules", () => {
  test("a crash at 1 counts for the short 3 s, stays at 1.00X and ends red", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const white = await colorOf(game);
    game.server.force({ crashPoint: 1 });
    await game.tap("Bet");
    const seen = new Set();
    const seconds = await game.timeUntil(async () => {
      seen.add(await game.text("Multiplier"));
      return (await colorOf(game)) !== white;
    });
    near(seconds, 3);
    assert.deepEqual([[...seen], await colorOf(game), await game.text("Win")], [["1.00X"], "#ff0000ff", "WIN:0.00"]);
    await game.untilTappable("Bet");
    await game.checkBalance();
  });

  test("the rules open over the backdrop with a click, and their close takes both away with a click", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    const from = game.sounds.length;
    await game.tap("PaytableButton");
    assert.deepEqual([await game.visible("Paytable"), await game.visible("Backdrop")], [true, true]);
    await game.tap("Paytable/Close");
    await game.frames(1);
    assert.deepEqual([await game.visible("Paytable"), await game.visible("Backdrop")], [false, false]);
    assert.deepEqual(
      game.sounds.slice(from).map(({ clip }) => clip),
      ["click", "click"],
    );
  });

  test("a balance synced during the count shows at once, and the count's end keeps it over the older result's", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.force({ crashPoint: 40 });
    await game.tap("Bet");
    await game.step(2);
    game.server.syncBalance(777);
    await game.frames(2);
    assert.equal(await game.text("Balance/Value"), "777.00");
    const white = await colorOf(game);
    await game.until(async () => (await colorOf(game)) !== white, { within: 10 });
    await game.frames(1);
    assert.equal(await game.text("Balance/Value"), "777.00");
    await game.untilTappable("Bet");
    await game.checkBalance();
  });

  test("a link dropped during the count lets the count end in its colour with the result's balance, behind the popup", async (t) => {
    const game = await launch(t, "OT_ZENTI");
    game.server.force({ crashPoint: 40 });
    await game.tap("Bet");
    await game.step(2);
    game.server.drop();
    await game.untilVisible("DisconnectPopup", { within: 5 });
    const white = await colorOf(game);
    await game.until(async () => (await colorOf(game)) !== white, { within: 10 });
    await game.frames(1);
    assert.equal(await game.text("Balance/Value"), game.server.balance.toFixed(2));
    assert.ok(await game.visible("DisconnectPopup"));
    game.takeFaults();
  });
});

test("a hand-off with no token and no namespace connects to the playground with the configured token", async (t) => {
  const game = await launch(t, "OT_ZENTI", { settings: { games: { testToken: "__token__" } } });
  const before = game.server.received("connect /playground").length;
  await game.handOffAgain({ cookie: "", nameSpace: "" });
  await game.until(() => game.server.received("connect /playground").length > before, { within: 5 });
  assert.deepEqual(game.server.received("connect /playground").at(-1).auth, { token: "__token__" });
  assert.equal(JSON.stringify(game.log).includes("__token__"), false);
});

test("the scaler's match fits the turned design in an upright size, and is 0.5 in the design's own shape", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  const matches = [];
  for (const size of ["1080,2340", "1920,1080", "2340,1080"]) {
    await game.member("OrientationChange", "SwitchDisplay", size);
    await game.step(0.5);
    const line = game.log.filter(({ text }) => text.startsWith("Match value set to: ")).at(-1).text;
    matches.push(Number(line.slice("Match value set to: ".length)).toFixed(3));
  }
  assert.deepEqual(matches, ["0.427", "0.500", "1.000"]);
});

test("details: a pushed balance is taken as the server gives it, a negative one too, and opens the low-balance popup", async (t) => {
  const game = await launch(t, "OT_ZENTI");
  game.server.push("balance:sync", JSON.stringify({ balance: -3.5 }));
  await game.step(0.2);
  assert.equal(await game.balanceText(), "-3.50");
  assert.equal(await game.visible("LowBalancePopup"), true);
});
