import { describe } from "node:test";
import {
  awayByHost,
  sentOf,
  checkLinkLog,
  clipsOf,
  checkNoticesLog,
  litCells,
  near,
  numbersAndRequestsLogged,
  spin,
  wayOutLines,
  checkTurnTimes,
} from "../../../kit/line_slot/player.mjs";
import { assert, launch, PORTRAIT, test } from "../../../tests/support/game.mjs";
import server from "./server.mjs";

const start = (t) => launch(t, "SL_NAVO", { before: (server) => (server.balance = 1000) });

test("a line is traced before its cells animate, and a new spin drops both", async (t) => {
  const game = await start(t);
  await spin(game, "one line");
  await game.untilVisible("Lines/Trace");
  await game.step(0.5);
  assert.deepEqual(await litCells(game, { reels: 3 }), []);
  await game.step(1);
  assert.deepEqual(await litCells(game, { reels: 3 }), ["0,0", "1,1", "2,2"]);
  assert.ok(await game.visible("WinTable/Lights"));

  await spin(game, "one line");
  await game.untilVisible("Lines/Trace");
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(await litCells(game, { reels: 3 }), []);
  assert.ok(!(await game.visible("WinTable/Lights")));
});

test("the jackpot popup counts to the win, and the paytable follows the bet", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot");
  await game.untilVisible("WinPopup");
  await game.step(5.2);
  assert.equal(await game.text("WinPopup/Amount"), await game.text("Win/Value"));
  await game.rest();

  await game.tapThrough("MaxBet", "Game/Paytable");
  const texts = [];
  for (const name of ["Pays0", "Pays9", "Specials/Jackpot"]) texts.push(await game.text(`${name}/Value`));
  assert.deepEqual(texts, ["250X", "7.5X", "1000X"]);
});

test("a hold of 2 s starts auto spin, which a press ends only between two spins", async (t) => {
  const game = await start(t);
  const { server } = game;
  for (const outcome of ["loss", "loss", "one line"]) server.force(outcome);
  await game.hold("Game/Spin", 1.9);
  await game.rest();
  assert.equal(server.requests.length, 1);

  const point = await game.aim("Game/Spin");
  await game.hold(point, 2.1);
  await game.hold(point, 0.1);
  await game.until(() => server.requests.length === 3);
  await game.untilVisible("Lines/Trace");
  await game.step(1.3);
  await game.hold(point, 0.1);
  await game.step(4);
  assert.equal(server.requests.length, 3);
  assert.ok(await game.tappable("Game/Spin"));
});

test("a hold of exactly 2 s starts auto spin", async (t) => {
  const game = await start(t);
  const { server } = game;
  for (const outcome of ["loss", "one line"]) server.force(outcome);
  await game.hold("Game/Spin", 2);
  await game.until(() => server.requests.length === 2, { within: 15 });
  await game.untilVisible("Lines/Trace");
  await game.step(1.3);
  await game.hold("Game/Spin", 0.1);
  await game.step(4);
  assert.equal(server.requests.length, 2);
  assert.ok(await game.tappable("Game/Spin"));
});

test("the link is set up in the game's own words, and the init is logged as it comes", async (t) => {
  const game = await start(t);
  const logged = game.log.map(({ text }) => text);
  const setUp = logged.indexOf("Setup socket manager");
  assert.ok(setUp > 0, "no set-up line");
  assert.match(logged[setUp - 1], /^\[SocketIOManager\] ReceiveAuthToken called - URL: \S+, NameSpace: playground$/);
  assert.equal(logged[setUp + 1], "Namespace used :playground");
  assert.ok(logged.some((text) => text.startsWith('Received some_event with data: {"id":"initData"')));
  assert.ok(!logged.some((text) => text.startsWith('{"id":"initData"')), "the init is logged bare");
  await game.play("loss");
  assert.ok(game.log.some(({ text }) => text.startsWith('{"id":"ResultData"')));
  await checkNoticesLog(game, ["my state is True"]);
  await checkLinkLog(game, {
    told: ["[SOCKET] Background timeout — closing connection", ...wayOutLines],
    untold: ["Balance Sync"],
    away: awayByHost(game),
  });
});

test("the hand-off is logged with its address and namespace, and its token nowhere", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  const { cookie, socketURL } = await game.handOffAgain({ nameSpace: "playground" });
  await game.step(1);
  const logged = game.log.slice(from).map(({ text }) => text);
  assert.ok(
    logged.includes(`[SocketIOManager] ReceiveAuthToken called - URL: ${socketURL}, NameSpace: playground`),
    logged.join("\n"),
  );
  assert.ok(cookie.length > 8);
  assert.deepEqual(
    game.log.filter(({ text }) => text.includes(cookie)),
    [],
  );
});

test("a namespace of blanks is the root namespace, taken without a namespace line", async (t) => {
  const game = await launch(t, "SL_NAVO", { nameSpace: "   ", before: (server) => (server.balance = 1000) });
  assert.deepEqual(
    game.server.record.filter(({ kind }) => kind === "connect").map(({ name }) => name),
    ["connect /"],
  );
  const logged = game.log.map(({ text }) => text);
  assert.ok(logged.includes("Setup socket manager"));
  assert.deepEqual(
    logged.filter((text) => text.startsWith("Namespace used")),
    [],
  );
  await game.play("loss");
  await game.checkBalance();
});

test("each music and sound switch clicks as it turns, the one that brings the sound back too", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("SettingsPopup");
  const heard = (button) => clipsOf(game, () => game.tap(`SettingsPopup/${button}`), { audible: true, frames: 2 });
  assert.deepEqual(await heard("Music"), ["click"], "music off");
  assert.deepEqual(await heard("Sound"), ["click"], "sound off");
  assert.deepEqual(await heard("Music"), [], "music with the sound off");
  assert.deepEqual(await heard("Sound"), ["click"], "sound on");
  assert.deepEqual(await heard("Music"), ["click"], "music on");
});

test("the server's ExitUser is logged as its link is let go, which the disconnection popup then tells", async (t) => {
  const game = await start(t);
  game.server.push("result", JSON.stringify({ id: "ExitUser" }));
  await game.step(0.5);
  assert.equal(game.log.filter(({ text }) => text === "Dispose my Socket").length, 1);
  assert.equal(await game.visible("DisconnectPopup"), true);
});

test("an expired session opens the disconnection popup as every popup opens: logged after the disconnect, with its click", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  const heard = game.sounds.length;
  game.server.socketError("Session expired for this token");
  await game.step(1);
  const lines = game.log.slice(from).map(({ text }) => text);
  const expired = lines.indexOf("Session expired detected");
  assert.deepEqual(lines.slice(expired, expired + 3), [
    "Session expired detected",
    "⚠️ Disconnected from server.",
    "mainExitPressed",
  ]);
  assert.deepEqual(
    game.sounds.slice(heard).map(({ clip }) => clip),
    ["click"],
  );
  assert.ok(await game.visible("DisconnectPopup"));
});

test("each popup that opens is logged, the menu's exit says so after its popup, and so does the quit popup's yes", async (t) => {
  const game = await start(t);
  const from = game.log.length;
  const logged = () => game.log.slice(from).map(({ text }) => text);
  await game.tapThrough("MenuOpen", "Menu/Settings");
  assert.deepEqual(logged(), ["mainExitPressed"]);
  await game.tapThrough("SettingsPopup/Close", "Menu/Exit");
  assert.deepEqual(logged().slice(1), ["mainExitPressed", "Quit event: pressed Big_X button"]);
  await game.tap("QuitPopup/Yes");
  await game.untilLeft();
  assert.equal(
    logged()
      .filter((text) => text.startsWith("quit event: "))
      .join(),
    "quit event: pressed YES Button ",
  );
});

test("the back key closes the quit popup, but no longer once the player has said yes", async (t) => {
  const game = await start(t);
  await game.tapThrough("MenuOpen", "Menu/Exit");
  await game.back();
  await game.step(0.36);
  assert.equal(await game.visible("QuitPopup"), false);
  await game.tapThrough("Menu/Exit", "QuitPopup/Yes");
  await game.back();
  await game.step(0.2);
  assert.equal(await game.visible("QuitPopup"), true);
  await game.untilLeft();
});

test("each spin logs its bet index alone, before the request that carries it", async (t) => {
  const game = await start(t);
  assert.deepEqual(await numbersAndRequestsLogged(game), [
    "1",
    'JSON data sent: {"type":"SPIN","payload":{"betIndex":1,"Event":"","lastWinning":0,"index":0}}',
  ]);
});

describe("the figures, the sound and the rounds", () => {
  test("the balance and the win have three decimals, the bets as they stand, and the stake leaves at once", async (t) => {
    const game = await start(t);
    const readouts = async () =>
      Promise.all(["Balance", "LineBet", "TotalBet", "Win"].map((name) => game.text(`${name}/Value`)));
    assert.deepEqual(await readouts(), ["1000.000", "0.1", "0.9", "0.000"]);
    game.server.force("one line");
    await game.tap("Game/Spin");
    const debit = await game.timeUntil(async () => (await game.text("Balance/Value")) !== "1000.000");
    assert.ok(debit <= 0.35, `${debit} s`);
    assert.equal(await game.text("Balance/Value"), "999.100");
    await game.rest();
    assert.deepEqual(await readouts(), ["999.150", "0.1", "0.9", "0.050"]);
    game.server.syncBalance(0.5);
    await game.step(0.2);
    assert.deepEqual([await game.text("Balance/Value"), await game.visible("LowBalancePopup")], ["0.500", true]);
  });

  test("a music switch turned while the window is away holds once the sound comes back", async (t) => {
    const game = await start(t);
    const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
    await game.tapThrough("MenuOpen", "Menu/Settings");
    await game.untilVisible("SettingsPopup");
    await game.step(0.5);
    assert.deepEqual(await heard(), ["music"]);
    game.focus(false);
    await game.step(0.1);
    await game.tap("SettingsPopup/Music");
    await game.step(0.1);
    assert.deepEqual(await heard(), []);
    game.focus(true);
    await game.step(0.1);
    assert.deepEqual(await heard(), []);
    await game.tap("SettingsPopup/Close");
    assert.deepEqual(await heard(), ["click"]);
  });

  test("the menu opens downwards, the exit one step below and the settings two", async (t) => {
    const game = await start(t);
    const y = async (name) => (await game.node(name)).position.y;
    await game.tap("MenuOpen");
    await game.step(1);
    assert.deepEqual([await y("Menu/Exit"), await y("Menu/Settings")], [-125, -250]);
  });

  test("a win of fifty times the bet on every line opens no popup", async (t) => {
    const game = await start(t);
    await game.tap("MaxBet");
    await spin(game, "several lines", { grid: [0, 1, 2].map(() => [0, 0, 0]) });
    let popup = false;
    for (let frame = 0; frame < 60 && !(await game.tappable("Game/Spin")); frame++) {
      popup ||= await game.visible("WinPopup");
      await game.step(0.2);
    }
    assert.deepEqual([popup, await game.text("Win/Value")], [false, "2250.000"]);
  });
  test("the jackpot counts in three decimals for 5 s, stays 1 s, and a skip leaves it where it stands", async (t) => {
    const game = await start(t);
    await spin(game, "jackpot");
    await game.untilVisible("WinPopup");
    await game.step(2.5);
    assert.match(await game.text("WinPopup/Amount"), /^\d+\.\d{3}$/);
    await game.step(2.7);
    assert.equal(await game.text("WinPopup/Amount"), await game.text("Win/Value"));
    const open = await game.timeUntil(async () => !(await game.visible("WinPopup")));
    assert.ok(Math.abs(open - 0.8) < 0.1, `${open} s`);
    await game.rest();

    await spin(game, "jackpot");
    await game.untilVisible("WinPopup");
    await game.step(1);
    const from = game.log.length;
    await game.tap("WinPopup/Skip");
    await game.step(0.2);
    assert.ok(!(await game.visible("WinPopup")));
    assert.ok(game.log.slice(from).some(({ text }) => text === "Skip win called"));
    await game.rest();
    await game.checkBalance();
  });
  test("the stop button shows while an ordinary spin runs on, and never in turbo", async (t) => {
    const game = await start(t);
    const shownWhileSpinning = async () => {
      const shown = [];
      for (let frame = 0; frame < 24; frame++) {
        shown.push(await game.visible("Game/Stop"));
        await game.step(0.05);
      }
      await game.rest();
      return [shown[0], shown.at(-1)];
    };
    await spin(game, "loss");
    assert.deepEqual(await shownWhileSpinning(), [true, false]);
    await game.tap("Turbo");
    await spin(game, "loss");
    assert.deepEqual(await shownWhileSpinning(), [false, false]);
  });
});

describe("the pay table and the traced lines", () => {
  test("the pay table's amounts are the plain products at the smallest bet, and follow a bet step", async (t) => {
    const game = await start(t);
    const pays = async () => {
      const texts = [];
      for (const name of ["Pays5", "Pays9", "Pays11", "Specials/Jackpot"]) texts.push(await game.text(`${name}/Value`));
      return texts;
    };
    await game.tapThrough("Game/Paytable");
    assert.deepEqual(await pays(), ["0.3X", "0.15X", "0.05X", "1000X"]);
    await game.tapThrough("PaytablePopup/Close", "BetPlus", "Game/Paytable");
    assert.deepEqual(await pays(), ["0.6X", "0.3X", "0.1X", "1000X"]);
  });

  test("a position that is not a row and a reel is passed over, and the line still lights its cells", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", {
      edit: (answer) => (answer.payload.lineWins[0].positions = ["0,0", "row,1", "2,2"]),
      times: 1,
    });
    await spin(game, "one line");
    await game.untilVisible("Lines/Trace");
    await game.step(2);
    assert.deepEqual(await litCells(game, { reels: 3 }), ["0,0", "1,1", "2,2"]);
    await game.rest();
    assert.ok(await game.tappable("Game/Spin"));
  });

  test("a win whose lines all come without a position still gives the controls back", async (t) => {
    const game = await start(t);
    game.server.fault("SPIN", { edit: (answer) => (answer.payload.lineWins[0].positions = ["", "x", "1"]), times: 1 });
    await spin(game, "one line");
    await game.rest();
    assert.ok(await game.tappable("Game/Spin"));
    assert.equal(await game.text("Win/Value"), "0.050");
  });
});

test("a win of five hundred total bets opens no popup: only a jackpot has one", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => Object.assign(answer.payload, { winAmount: 450 }), times: 1 });
  await spin(game, "one line");
  await game.until(async () => (await game.text("Win/Value")) !== "0.000", { within: 10 });
  await game.step(6);
  assert.equal(await game.visible("WinPopup"), false);
  await game.rest();
  assert.equal(sentOf(game, "SPIN").length, 1);
});

test("the menu opens downwards with its way out and settings alone, 125 and 250 below", async (t) => {
  const game = await start(t);
  await game.tap("MenuOpen");
  await game.step(0.3);
  assert.deepEqual((await game.node("Menu/Exit")).position, { x: 0, y: -125 });
  assert.deepEqual((await game.node("Menu/Settings")).position, { x: 0, y: -250 });
  await assert.rejects(game.node("Menu/Paytable"));
});

test("a winning cell's position without a comma or an integer row is passed over; the line's cells still play", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", {
    edit: (answer) => (answer.payload.lineWins[0].positions = ["0,0", "x,1", "2"]),
    times: 1,
  });
  await spin(game, "one line");
  await game.step(3);
  assert.deepEqual(await litCells(game, { reels: 3 }), ["0,0", "1,1", "2,2"]);
  await game.rest();
});

test("in turbo the lines trace faster, so the cells light sooner", async (t) => {
  const game = await start(t);
  const timeToLight = async () => {
    await spin(game, "one line");
    await game.untilVisible("Lines/Trace", { within: 10, every: 0 });
    const lit = () => litCells(game, { reels: 3 }).then((cells) => cells.length > 0);
    const time = await game.timeUntil(lit, { within: 10, every: 0 });
    await game.rest();
    return time;
  };
  const normal = await timeToLight();
  await game.tap("Turbo");
  const turbo = await timeToLight();
  assert.ok(turbo < normal * 0.8, JSON.stringify({ normal, turbo }));
});

test("each traced line takes a light tint of its own", async (t) => {
  const game = await start(t);
  await spin(game, "several lines");
  await game.untilVisible("Lines/Trace", { within: 10, every: 0 });
  const tints = (await game.nodes("Lines/Trace")).map(({ color }) => color);
  assert.ok(tints.length > 2);
  assert.ok(new Set(tints).size > 1, tints.join());
  for (const tint of tints)
    for (const channel of [1, 3, 5]) assert.ok(parseInt(tint.slice(channel, channel + 2), 16) >= 210, tint);
  await game.rest();
});

test("the jackpot popup stands over a shade of the whole window, and its close clicks, by its time or by a tap", async (t) => {
  const game = await start(t);
  for (const skips of [false, true]) {
    await spin(game, "jackpot");
    await game.untilVisible("WinPopup", { within: 10 });
    const { box } = await game.node("WinPopup/Skip");
    assert.deepEqual([box.x, box.y], [0, 0]);
    await game.step(1);
    const before = game.sounds.length;
    if (skips) await game.tap("WinPopup/Skip");
    else await game.untilHidden("WinPopup", { within: 10, every: 0 });
    await game.step(0.05);
    const clicks = game.sounds.slice(before).filter(({ clip }) => clip === "click");
    assert.equal(clicks.length, 1, skips ? "the tap" : "the timed close");
    await game.rest({ within: 20 });
  }
});

test("a loss stops the spin's sound with the reels", async (t) => {
  const game = await start(t);
  await spin(game, "loss");
  await game.rest();
  assert.deepEqual(
    (await game.playing()).filter(({ clip }) => clip.startsWith("spin")),
    [],
  );
});

describe("auto spin's pauses, the win's swell, a pressed button and turbo's stop", () => {
  test("auto spin asks again a second later after a win than after a loss", async (t) => {
    const game = await start(t);
    for (const outcome of ["loss", "loss", "one line", "loss"]) game.server.force(outcome);
    const asked = [];
    await game.hold("Game/Spin", 2.1);
    while (asked.length < 4) {
      await game.until(() => sentOf(game, "SPIN").length > asked.length, { within: 20, every: 0 });
      asked.push(game.time);
    }
    await game.tap("AutoSpinStop");
    // The same round after a loss and after a win; only the pause differs, 0.2 s against 1.2 s.
    near(asked[3] - asked[2] - (asked[2] - asked[1]), 1, 0.05);
    await game.rest({ within: 20 });
  });

  test("the win swells to 1.5 and back, a second each way, once its line has been traced", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.untilVisible("Lines/Trace", { within: 10, every: 0 });
    const scale = async () => (await game.node("Win/Value")).scale.x;
    assert.equal(await scale(), 1, "still tracing");
    await game.until(async () => (await litCells(game, { reels: 3 })).length > 0, { within: 5, every: 0 });
    await game.step(1);
    near(await scale(), 1.5, 0.03);
    await game.step(1);
    near(await scale(), 1, 0.03);
    await spin(game, "loss");
    await game.rest();
  });

  test("a pressed button shrinks to 0.8 in 0.2 s and springs back; one that takes no input stays", async (t) => {
    const game = await start(t);
    const press = async (name) => {
      const point = await game.aim(name);
      await game.pointer("move", point);
      await game.pointer("down", point);
      await game.step(0.2);
      const pressed = (await game.node(name)).scale.x;
      await game.pointer("up", point);
      await game.step(0.2);
      return [pressed, (await game.node(name)).scale.x];
    };
    assert.deepEqual(
      (await press("BetPlus")).map((x) => Math.round(x * 100) / 100),
      [0.8, 1],
    );
    game.server.fault("SPIN", { delay: 3000, times: 1 });
    await spin(game, "loss");
    await game.step(0.1);
    assert.deepEqual(
      (await press("BetPlus")).map((x) => Math.round(x * 100) / 100),
      [1, 1],
    );
    await game.rest({ within: 10 });
  });

  test("in turbo the reels land 0.1 s after the answer, a frame apart", async (t) => {
    const game = await start(t);
    await game.tap("Turbo");
    await spin(game, "loss");
    await game.until(() => sentOf(game, "SPIN").length === 1, { within: 3, every: 0 });
    const answered = game.time;
    const landing = [null, null, null];
    const last = [null, null, null];
    for (let frame = 0; frame < 40 && landing.includes(null); frame++, await game.frames(1)) {
      for (let reel = 0; reel < 3; reel++) {
        const { y } = (await game.node(`Window/Reel${reel}`)).position;
        // The loop runs one way; a landing turns the reel back.
        if (landing[reel] === null && last[reel] !== null && y > last[reel] + 1) landing[reel] = game.time - answered;
        last[reel] = y;
      }
    }
    assert.ok(!landing.includes(null), landing.join());
    near(landing[0], 0.1, 0.04);
    near(landing[2] - landing[0], 2 / 60, 0.02);
    await game.rest();
  });

  test("a hold begun while a spin turns starts no auto spin", async (t) => {
    const game = await start(t);
    // In turbo no stop button stands over the spin button.
    await game.tap("Turbo");
    game.server.fault("SPIN", { delay: 1000, times: 1 });
    await spin(game, "loss");
    await game.step(0.1);
    await game.hold("Game/Spin", 2.1);
    await game.rest({ within: 10 });
    // Its release, once the controls are back, is an ordinary press.
    assert.ok(sentOf(game, "SPIN").length <= 2);
    assert.equal(await game.visible("AutoSpinStop"), false);
  });

  test("the menu folds back up, and its close item goes with its last step", async (t) => {
    const game = await start(t);
    await game.tap("MenuOpen");
    await game.step(1);
    await game.tap("MenuClose");
    await game.step(1);
    assert.deepEqual(
      [(await game.node("Menu/Exit")).position.y, (await game.node("Menu/Settings")).position.y],
      [0, 0],
    );
    assert.equal(await game.visible("MenuClose"), false);
    assert.equal(await game.tappable("MenuOpen"), true);
  });

  test("auto spin's stop clicks", async (t) => {
    const game = await start(t);
    await game.hold("Game/Spin", 2.1);
    await game.untilTappable("AutoSpinStop", { within: 3 });
    assert.deepEqual(await clipsOf(game, () => game.tap("AutoSpinStop")), ["click"]);
    await game.rest({ within: 20 });
  });
});

test("a traced line's tip eases into its next reel, a little over a fifth of the way left each frame", async (t) => {
  const game = await start(t);
  await spin(game, "one line");
  await game.untilVisible("Lines/Trace", { within: 10, every: 0 });
  const tip = async () => {
    const { points } = await game.node("Lines/Trace");
    const last = points.at(-1);
    return [last.x ?? last[0], last.y ?? last[1]];
  };
  // The diagonal's second vertex is the middle of the board.
  const seen = [];
  for (let frame = 0; frame < 4; frame++) {
    seen.push(await tip());
    await game.frames(1);
  }
  for (let frame = 1; frame < seen.length; frame++)
    for (const axis of [0, 1]) near(seen[frame][axis] / seen[frame - 1][axis], 1 - 13 / 60, 0.01);
  await game.rest();
});

test("details: the host's word of lost focus keeps the link through 59.5 s, and gives it up within the 61st second", async (t) => {
  const game = await start(t);
  const told = () => game.log.filter(({ text }) => text === "[SOCKET] Background timeout — closing connection");
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(59.5);
  assert.deepEqual([told().length, await game.visible("DisconnectPopup")], [0, false]);
  await game.step(1.6);
  assert.deepEqual([told().length, await game.visible("DisconnectPopup")], [1, true]);
  game.takeFaults();
});

describe("the boulevard away, turned and pointed at", () => {
  test("away from the window every sound falls silent, and the music comes back with it", async (t) => {
    const game = await start(t);
    const heard = async () => (await game.playing()).filter(({ volume }) => volume > 0).map(({ clip }) => clip);
    await game.step(0.5);
    assert.deepEqual(await heard(), ["music"]);
    game.focus(false);
    await game.step(0.1);
    assert.deepEqual(await heard(), []);
    game.focus(true);
    await game.step(0.1);
    assert.deepEqual(await heard(), ["music"]);
  });

  test("the win's sound takes over from the spin's as the first line starts to trace", async (t) => {
    const game = await start(t);
    await spin(game, "one line");
    await game.until(async () => (await game.nodes("Lines/Trace")).length > 0, { within: 10, every: 1 / 60 });
    const now = (await game.playing()).map(({ clip }) => clip);
    assert.ok(!now.some((clip) => clip.startsWith("spin")), now.join());
    assert.ok(now.includes("win"), now.join());
    await game.rest();
  });

  test("a new size turns the game 1 s later, over 0.5 s, and is not logged", async (t) => {
    await checkTurnTimes(await start(t), { wait: 1, seconds: 0.5 });
  });
});

test("a low balance, the reconnection and the disconnection each open beside what is up, and say so in the log", async (t) => {
  const game = await start(t);
  const up = async () => {
    const shown = [];
    for (const popup of ["SettingsPopup", "LowBalancePopup", "ReconnectPopup", "DisconnectPopup"])
      if (await game.visible(popup)) shown.push(popup);
    return shown;
  };
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("SettingsPopup");
  await game.server.syncBalance(0.5);
  await game.step(0.3);
  assert.deepEqual(await up(), ["SettingsPopup", "LowBalancePopup"]);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 8 });
  const from = game.log.length;
  await game.untilVisible("DisconnectPopup", { within: 8 });
  assert.deepEqual(await up(), ["SettingsPopup", "LowBalancePopup", "ReconnectPopup", "DisconnectPopup"]);
  assert.deepEqual(game.log.slice(from).filter(({ text }) => text === "mainExitPressed").length, 1);
});

describe("the stake against the balance, auto spin's rhythm and a second init", () => {
  test("a balance below the first stake asks at once, but a bet raised past it asks nothing", async (t) => {
    const poor = await launch(t, "SL_NAVO", { before: (server) => (server.balance = 0.5) });
    await poor.step(0.5);
    assert.equal(await poor.visible("LowBalancePopup"), true);
    const game = await launch(t, "SL_NAVO", { before: (server) => (server.balance = 2) });
    for (const button of ["BetPlus", "BetMinus", "MaxBet"])
      assert.deepEqual(await clipsOf(game, () => game.tap(button)), ["click"], button);
    assert.equal(await game.text("TotalBet/Value"), "45");
    await game.step(0.5);
    assert.equal(await game.visible("LowBalancePopup"), false);
  });

  test("in auto spin a loss asks again 2.92 s after it began: a second's rest, and no tenth after the reels land", async (t) => {
    const game = await start(t);
    for (const outcome of ["loss", "loss", "loss"]) game.server.force(outcome);
    await game.hold("Game/Spin", 2.1);
    await game.until(() => sentOf(game, "SPIN").length === 3, { within: 20 });
    const [first, second, third] = game.sounds.filter(({ clip }) => clip === "spin").map(({ time }) => time);
    near(second - first, 2.92, 0.03);
    near(third - second, 2.92, 0.03);
    await game.tap("AutoSpinStop");
    await game.rest();
    await game.checkBalance();
  });

  test("auto spin ends by itself once the balance no longer covers the total bet", async (t) => {
    const game = await launch(t, "SL_NAVO", { before: (server) => (server.balance = 2) });
    for (const outcome of ["loss", "loss", "loss"]) game.server.force(outcome);
    await game.hold("Game/Spin", 2.1);
    await game.until(() => sentOf(game, "SPIN").length === 2, { within: 20 });
    await game.step(10);
    assert.equal(sentOf(game, "SPIN").length, 2, "0.20 left does not cover 0.90");
    assert.equal(await game.visible("AutoSpinStop"), false);
    await game.checkBalance();
  });

  test("a spin that the balance no longer covers asks nothing, and gives the controls back 1 s later", async (t) => {
    const game = await launch(t, "SL_NAVO", { before: (server) => (server.balance = 2) });
    for (const outcome of ["loss", "loss"]) {
      await spin(game, outcome);
      await game.rest();
    }
    const sent = sentOf(game, "SPIN").length;
    const spinLive = async () => (await game.node("Game/Spin")).interactable;
    await game.tap("Game/Spin");
    await game.step(0.1);
    assert.equal(await game.visible("LowBalancePopup"), true);
    await game.step(0.8);
    assert.equal(await spinLive(), false);
    await game.step(0.2);
    assert.equal(await spinLive(), true);
    assert.equal(sentOf(game, "SPIN").length, sent);
    assert.equal(await game.shownBalance(), game.server.balance);
  });

  test("a second init on the same link writes the paytable anew for the bet that stands", async (t) => {
    const game = await start(t);
    await game.tap("BetPlus");
    const init = server.init({ player: { balance: 1000 } });
    init.features.jackpotMultiplier = 2000;
    game.server.push("game:init", JSON.stringify({ id: "initData", ...init }));
    await game.step(0.3);
    await game.tap("Game/Paytable");
    assert.deepEqual(
      [await game.text("Specials/Jackpot/Value"), await game.text("Pays0/Value"), await game.text("TotalBet/Value")],
      ["2000X", "10X", "1.8"],
    );
    assert.equal(game.entered.length, 1);
  });
});

test("a win that names no line shows its amount alone: no table, no swell, no win sound", async (t) => {
  const game = await start(t);
  game.server.fault("SPIN", { edit: (answer) => (answer.payload.lineWins = []), times: 1 });
  const clips = await clipsOf(game, async () => {
    await spin(game, "one line");
    await game.rest();
  });
  assert.equal(await game.visible("WinTable/Lights"), false);
  assert.equal((await game.node("Win/Value")).scale.x, 1);
  assert.equal(await game.text("Win/Value"), "0.050");
  assert.ok(!clips.includes("win"), clips.join());
  assert.ok(await game.tappable("Game/Spin"));
});

test("the bet steps wrap round at both ends, and max bet writes the pay table at the last bet", async (t) => {
  const game = await start(t);
  const bets = async () => [await game.text("LineBet"), await game.text("TotalBet")];
  await game.tap("BetMinus");
  assert.deepEqual(await bets(), ["LINE BET 5", "TOTAL BET 45"]);
  await game.tap("BetPlus");
  assert.deepEqual(await bets(), ["LINE BET 0.1", "TOTAL BET 0.9"]);
  await game.tapThrough("MaxBet", "Game/Paytable");
  const pays = [];
  for (const name of ["Pays5", "Pays9", "Pays11"]) pays.push(await game.text(`${name}/Value`));
  assert.deepEqual(
    [await bets(), pays],
    [
      ["LINE BET 5", "TOTAL BET 45"],
      ["15X", "7.5X", "2.5X"],
    ],
  );
});

test("a tall window turns the game a quarter turn a second after its size comes, and a game opened in one stands turned", async (t) => {
  const game = await start(t);
  const turn = async (client = game) => Math.round((await client.node("OC/Stage")).rotation);
  await game.resize(...PORTRAIT);
  await game.step(0.95);
  assert.equal(await turn(), 0);
  await game.step(0.6);
  assert.equal(await turn(), -90);
  await game.resize(1600, 900);
  await game.step(1.6);
  assert.equal(await turn(), 0);

  const tall = await launch(t, "SL_NAVO", { size: PORTRAIT });
  assert.equal(await turn(tall), -90);
});

test("a 4:3 window keeps the stage at its full scale: the game has no tablet scale", async (t) => {
  const game = await start(t);
  await game.resize(1024, 768);
  await game.step(1.6);
  assert.deepEqual([(await game.node("OC/Stage")).scale.x, await game.offscreen()], [1, []]);
});

test("the menu's opening hides its button and slides the exit out over 0.1 s, easing out", async (t) => {
  const game = await start(t);
  await game.tap("MenuOpen");
  assert.equal(await game.visible("MenuOpen"), false);
  // The tap's own frame is the first sixth of the slide.
  for (let frame = 1; frame <= 7; frame++) {
    const done = Math.min(frame, 6) / 6;
    near((await game.node("Menu/Exit")).position.y, -125 * (1 - (1 - done) ** 2), 0.01);
    await game.frames(1);
  }
});

test("the line buttons are numbered from 1 and shown for each line of the first init", async (t) => {
  for (const count of [9, 6]) {
    const game = await launch(t, "SL_NAVO", {
      before: (server) => server.fault("game:init", { edit: (init) => init.gameData.lines.splice(count), times: 1 }),
    });
    const shown = [];
    for (let line = 1; line <= 9; line++) {
      if (!(await game.visible(`LineButton${line}`))) continue;
      shown.push(line);
      assert.equal(await game.text(`LineButton${line}/Number`), String(line));
    }
    assert.deepEqual(
      shown,
      Array.from({ length: count }, (_, at) => at + 1),
    );
  }
});

test("a popup opens over the settings and closes nothing: the low-balance popup, then a lost link's", async (t) => {
  const game = await start(t);
  const shown = async (...popups) => Promise.all(popups.map((popup) => game.visible(popup)));
  await game.tapThrough("MenuOpen", "Menu/Settings");
  await game.untilVisible("SettingsPopup");
  await game.server.syncBalance(0.01);
  await game.untilVisible("LowBalancePopup", { within: 2 });
  assert.deepEqual(await shown("SettingsPopup", "LowBalancePopup"), [true, true]);
  game.server.disconnect();
  await game.untilVisible("DisconnectPopup", { within: 2 });
  assert.deepEqual(await shown("SettingsPopup", "LowBalancePopup", "DisconnectPopup"), [true, true, true]);
});

test("a winning symbol's frames each stand a 24th of a second times their number over 24, and a pass all of them", async (t) => {
  const game = await start(t);
  await spin(game, "one line");
  await game.until(async () => (await litCells(game, { reels: 3 })).length > 0, { within: 10, every: 1 / 60 });
  const frame = async () => (await game.node("Window/Reel0/Cell0/Symbol")).frame;
  // Its changes of frame over two seconds, from the first frame it shows.
  const changes = [];
  let last = await frame();
  for (let step = 0; step < 480; step++, await game.step(1 / 240)) {
    const now = await frame();
    if (now !== last) changes.push([game.time, now]);
    last = now;
  }
  const count = Math.max(...changes.map(([, shown]) => shown)) + 1;
  const delay = count / 24 / 24;
  const wraps = changes.filter(([, shown]) => shown === 0).map(([time]) => time);
  assert.ok(wraps.length >= 2, JSON.stringify(changes));
  near(wraps[1] - wraps[0], count * delay, 0.01);
  // Steps fall on the frames of the game: six of them take six frame delays, to within a frame.
  const [sixth] = changes.filter(([time, shown]) => time > wraps[0] && shown === 6);
  near(sixth[0] - wraps[0], 6 * delay, 1 / 60 + 0.001);
});

test("details: no and the cross close the quit popup, but no longer once the player has said yes", async (t) => {
  const game = await start(t);
  await game.tap("MenuOpen");
  for (const decline of ["QuitPopup/No", "QuitPopup/Close"]) {
    await game.tapThrough("Menu/Exit", decline);
    await game.step(0.4);
    assert.equal(await game.visible("QuitPopup"), false, decline);
  }
  await game.tapThrough("Menu/Exit", "QuitPopup/Yes");
  await game.step(0.1);
  assert.deepEqual(
    [await game.tappable("QuitPopup/No"), await game.tappable("QuitPopup/Close"), await game.visible("QuitPopup")],
    [false, false, true],
    "the way out has begun",
  );
  await game.untilLeft();
});

test("details: the jackpot popup counts from 0.000 in three decimals for 5 s, and closes 6 s after it opened", async (t) => {
  const game = await start(t);
  await spin(game, "jackpot");
  await game.untilVisible("WinPopup", { within: 10, every: 0 });
  const opened = game.time;
  const win = Number(await game.text("Win/Value"));
  const amount = async () => (await game.node("WinPopup/Amount")).text;
  const counted = [await amount()];
  for (const at of [2.5, 5.05]) {
    await game.step(at - (game.time - opened));
    counted.push(await amount());
  }
  assert.equal(counted[0], "0.000");
  assert.match(counted[1], /^\d+\.\d{3}$/);
  assert.ok(Number(counted[1]) > 0 && Number(counted[1]) < win, counted[1]);
  assert.equal(counted[2], win.toFixed(3));
  await game.untilHidden("WinPopup", { within: 3, every: 0 });
  assert.ok(Math.abs(game.time - opened - 6) < 0.05, `closed ${game.time - opened} s after it opened`);
  await game.rest({ within: 20 });
});

test("details: through auto spin, its pauses too, the spin, max bet and bet steps take no press until it has stopped", async (t) => {
  const game = await start(t);
  for (const outcome of ["loss", "one line", "loss", "loss"]) game.server.force(outcome);
  const buttons = ["Game/Spin", "MaxBet", "BetMinus", "BetPlus"];
  const live = async () =>
    (await Promise.all(buttons.map((button) => game.node(button)))).map((node) => node.interactable);
  await game.hold("Game/Spin", 2.1);
  const seen = new Set();
  while (sentOf(game, "SPIN").length < 4) {
    seen.add(String(await live()));
    await game.step(0.05);
  }
  assert.deepEqual([...seen], [String(buttons.map(() => false))]);
  await game.tap("AutoSpinStop");
  await game.rest({ within: 20 });
  assert.deepEqual(
    await live(),
    buttons.map(() => true),
  );
  assert.equal(sentOf(game, "SPIN").length, 4);
});

test("details: the platform's portrait size turns the game a second later, over half a second, and the turn stays", async (t) => {
  const game = await start(t);
  const turn = async () => (await game.node("OC/Stage")).rotation;
  await game.step(0.5);
  await game.member("OrientationChange", "SwitchDisplay", "1080,2340");
  await game.step(0.95);
  assert.equal(await turn(), 0);
  await game.step(0.3);
  const midway = await turn();
  assert.ok(midway < -45 && midway > -90, `${midway} a quarter of a second into the turn`);
  await game.step(0.4);
  assert.equal(await turn(), -90);
  await game.step(1);
  assert.equal(await turn(), -90, "the window's own size came back without a word from the platform");
});

test("details: the scaler fits the 1920 x 1080 design whole, turned across a tall or square window", async (t) => {
  const game = await start(t);
  for (const [width, height, scale] of [
    [2340, 1080, 1],
    [1080, 2340, 1],
    [1000, 1000, 1000 / 1920],
    [1280, 1024, 1280 / 1920],
  ]) {
    await game.resize(width, height);
    await game.step(1.6);
    const drawn = (await game.node("OC")).scale.x;
    assert.ok(Math.abs(drawn - scale) < 0.001, `${width} x ${height}: drawn at ${drawn}, not ${scale}`);
  }
});
