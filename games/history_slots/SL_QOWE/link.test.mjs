import { popupAgainOnReturn } from "../../../kit/session/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkLinkLog } from "../../../kit/line_slot/player.mjs";
import { spinRequestLines } from "../../../kit/slot_client/player.mjs";
import { spacedResultIdPassedOver } from "../../../kit/slot_client/scenarios.mjs";

const near = (actual, expected, slack) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);

test("silent pongs show their count against fifteen from the first miss, and the fifteenth ends the game", async (t) => {
  const game = await launch(t, "SL_QOWE");
  game.server.fault("game:ping", { silence: true });
  const started = game.time;
  await game.untilVisible("ReconnectPopup/text=1 / 15", { within: 10 });
  near(game.time - started, 6, 2.1);
  await game.untilVisible("ReconnectPopup/text=14 / 15", { within: 30 });
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 4 });
  near(game.time - started, 34, 2.1);
});

test("an expired session says so, and its button leaves", async (t) => {
  const game = await launch(t, "SL_QOWE");
  game.server.socketError("Session expired");
  await game.untilVisible("ErrorPopup/text=Your session has expired. Please log in again.", { within: 2 });
  assert.ok(game.log.some(({ text }) => text === "[SocketIO] Session expired detected"));
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("a start without an init ends in the timed-out popup after 20 s", async (t) => {
  const game = await launch(t, "SL_QOWE");
  await game.leave();
  game.server.fault("game:init", { silence: true, times: 1 });
  await game.enter({ ready: false });
  near(
    await game.timeUntil(
      () => game.visible("ErrorPopup/text=Initialization timed out. Please check your connection."),
      {
        every: 0.1,
        within: 25,
      },
    ),
    19.4,
    0.5,
  );
});

test("the link logs its connect, the init, a spin's request and the background limit in the game's words, and no pushed balance", async (t) => {
  const game = await launch(t, "SL_QOWE");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0, spins=100"]);
  game.server.push("balance:sync", JSON.stringify({ balance: 1234.5 }));
  await game.step(0.5);
  await checkLinkLog(game, {
    told: [
      "[SocketIO] Connected",
      "[SocketIO] Init received: {init}",
      "[Socket] Background timeout - closing connection",
    ],
    untold: ["Balance Sync", "[SOCKET]"],
  });
});

test("a pushed balance that does not read is let go untold, and the balance stands until one that reads", async (t) => {
  const game = await launch(t, "SL_QOWE");
  const shown = await game.text("Purse/Balance/Value");
  const from = game.log.length;
  for (const text of ["{bad", JSON.stringify({ userId: "player" }), JSON.stringify({ balance: "many" })]) {
    game.server.push("balance:sync", text);
    await game.step(0.3);
    assert.equal(await game.text("Purse/Balance/Value"), shown, text);
  }
  assert.deepEqual(
    game.log.slice(from).filter(({ text }) => /balance|parse/i.test(text)),
    [],
  );
  game.server.push("balance:sync", JSON.stringify({ balance: 77.25 }));
  await game.step(1.5);
  assert.equal(await game.text("Purse/Balance/Value"), "77.250");
});

test("focus back after the link was closed away opens the disconnection popup again", async (t) => {
  const game = await launch(t, "SL_QOWE");
  // Its popups come and go without a sound.
  await popupAgainOnReturn(game, { cue: null });
});

test("the reconnection notice comes over an error popup, and a pong takes it away leaving the error up", async (t) => {
  const game = await launch(t, "SL_QOWE", { before: (server) => (server.balance = 0.1) });
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup", { within: 5 });
  const error = await game.texts("ErrorPopup");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  assert.equal(await game.visible("ErrorPopup"), true, "the error stays under it");
  game.server.clearFaults();
  await game.untilHidden("ReconnectPopup", { within: 10 });
  await game.step(1);
  assert.equal(await game.visible("ErrorPopup"), true);
  assert.deepEqual(await game.texts("ErrorPopup"), error);
  await game.tap("ErrorPopup/Ok");
  await game.step(1);
  assert.equal(await game.visible("ErrorPopup"), false);
});

test("a result written with a blank after its id's colon is passed over unlogged; the same without it lands", async (t) => {
  const game = await launch(t, "SL_QOWE");
  await spacedResultIdPassedOver(
    game,
    {
      success: true,
      matrix: [
        ["1", "2", "3", "4", "5"],
        ["6", "7", "8", "9", "10"],
        ["1", "2", "3", "4", "5"],
      ],
      payload: { currentWinning: 0, lineWins: [] },
      features: { wheelBonus: { triggered: false } },
      player: { balance: 99.75 },
    },
    {
      ignored: async (mark) =>
        assert.deepEqual(
          game.log.slice(mark).filter(({ text }) => /result/i.test(text)),
          [],
        ),
    },
  );
});

test("an init that cannot be read is logged and told at once as a failed start, whose button leaves", async (t) => {
  const game = await launch(t, "SL_QOWE");
  await game.leave();
  game.server.fault("game:init", { malformed: true, times: 1 });
  await game.enter({ ready: false });
  await game.until(() => game.log.some(({ text }) => text.startsWith("[SocketIO] Init parse failed: ")), { within: 5 });
  // The session tells of a server error, which the start-up's watch replaces in the next frame.
  await game.frames(2);
  assert.deepEqual(await game.texts("ErrorPopup"), ["Connection Error", "Game failed to initialize.", "Exit Game"]);
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("a sign-in on another device is logged and told as a warning, the link kept open until its button leaves", async (t) => {
  const game = await launch(t, "SL_QOWE");
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup", { within: 2 });
  assert.ok(game.log.some(({ text }) => text === "[SocketIO] Another device login"));
  assert.deepEqual(await game.texts("ErrorPopup"), [
    "Warning",
    "Your account has been logged in from another device. This session will be closed.",
    "Exit Game",
  ]);
  await game.step(3);
  assert.equal(game.server.world.host.sessions.size, 1, "the link stays open");
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("details: the fifteenth miss puts the disconnection in the reconnection popup's place in one frame", async (t) => {
  const game = await launch(t, "SL_QOWE");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=14 / 15", { within: 40 });
  await game.untilVisible("DisconnectPopup", { within: 4, every: 0 });
  assert.equal(await game.visible("ReconnectPopup"), false);
  assert.equal((await game.node("DisconnectPopup")).scale.x < 0.5, true, "it grows in from nothing");
});

test("details: a bet-history answer on the result event is passed over unlogged, and the game never asks for one", async (t) => {
  const game = await launch(t, "SL_QOWE", { before: (server) => (server.balance = 100) });
  await game.play("loss");
  const shown = await game.shownBalance();
  const mark = game.log.length;
  game.server.push(
    "result",
    JSON.stringify({ id: "BetHistoryResult", payload: { history: [{ bet: 1, win: 5 }] }, player: { balance: 7 } }),
  );
  await game.step(0.5);
  assert.deepEqual(
    game.log.slice(mark).filter(({ text }) => /result|history/i.test(text)),
    [],
  );
  assert.equal(await game.shownBalance(), shown);
  await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
  await game.step(0.5);
  assert.deepEqual([...new Set(game.server.requests.map(({ type }) => type))], ["SPIN"]);
});
