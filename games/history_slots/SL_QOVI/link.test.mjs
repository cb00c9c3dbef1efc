import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkLinkLog } from "../../../kit/line_slot/player.mjs";
import { spinRequestLines } from "../../../kit/slot_client/player.mjs";

const near = (actual, expected, slack) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const isLinked = ({ server }) => server.world.host.sessions.size > 0;

test("an answer whose id is not written as the game expects it is not a result", async (t) => {
  const game = await launch(t, "SL_QOVI");
  game.server.fault("SPIN", {
    body: '{"id": "ResultData","success":true,"matrix":[["7","7","7"],["7","7","7"],["7","7","7"]]}',
  });
  await game.tap("Spin");
  await game.step(4);
  assert.ok(!game.log.some(({ text }) => text.startsWith("[SocketIO] Result received")));
  assert.equal(await game.visible("Stop"), true);
});

test("silent pongs show the count from the first miss, and the fifth ends the game", async (t) => {
  const game = await launch(t, "SL_QOVI");
  game.server.fault("game:ping", { silence: true });
  const started = game.time;
  await game.untilVisible("ReconnectPopup/text=1 / 5", { within: 10 });
  near(game.time - started, 6, 2.1);
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 12 });
  near(game.time - started, 14, 2.1);
});

test("a start that fails says so, and a connection error says the server cannot be reached", async (t) => {
  const game = await launch(t, "SL_QOVI");
  await game.leave();
  game.server.fault("game:init", { malformed: true, times: 1 });
  await game.enter({ ready: false });
  await game.untilVisible("ErrorPopup/text=Game failed to initialize.", { within: 3 });
  assert.equal(await game.text("ErrorPopup/Title"), "Connection Error");
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();

  await game.enter();
  game.server.socketError("Gateway down");
  await game.untilVisible("ErrorPopup/text=Unable to connect to the game server.", { within: 2 });
});

test('a link error that says "Session expired" is told as any other, as the server that cannot be reached', async (t) => {
  const game = await launch(t, "SL_QOVI");
  game.server.socketError("Session expired");
  await game.step(0.5);
  assert.equal(await game.text("ErrorPopup"), "Server Error Unable to connect to the game server. Exit Game");
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
});

test("leaving waits half a second under the loading popup", async (t) => {
  const game = await launch(t, "SL_QOVI", { road: "lobby" });
  await game.back();
  await game.untilTappable("QuitPopup/Yes");
  await game.tap("QuitPopup/Yes");
  near(await game.timeUntil(() => !isLinked(game)), 0.3, 0.15);
  const leaving = game.timeUntil(() => game.send("launching"));
  await game.untilVisible("LoadingPopup", { within: 0.3 });
  near(await leaving, 0.5, 0.1);
  await game.untilLeft();
});

test("a message that cannot be read is dropped with one line that quotes none of it", async (t) => {
  const game = await launch(t, "SL_QOVI");
  const deep = `${"[".repeat(200)}{"token":"deep-secret"}${"]".repeat(200)}`;
  for (const text of ['{"id":"ResultData","token":"cut-secret"', '{"token":"nul-secret"}\u0000', deep, "not json"]) {
    const before = game.log.length;
    game.server.push("result", text);
    await game.frames(2);
    const lines = game.log.slice(before).map((line) => line.text);
    assert.equal(lines.filter((line) => line.includes("cannot be read was dropped")).length, 1, lines.join("\n"));
    assert.ok(!lines.some((line) => line.includes("secret") || line.includes("\u0000")), lines.join("\n"));
  }
  // One that reads logs its text, without a secret in any shape. A pushed balance is not logged; an init is.
  const first = game.log.find(({ text }) => text.startsWith("[SocketIO] Init received: ")).text;
  const init = JSON.parse(first.slice(first.indexOf("{")));
  const before = game.log.length;
  game.server.push(
    "game:init",
    JSON.stringify({ ...init, token: ["list-secret"], session: { cookie: { value: "object-secret" } } }),
  );
  await game.frames(2);
  const synced = game.log.slice(before).map((line) => line.text);
  assert.ok(
    synced.some((line) => line.startsWith("[SocketIO] Init received: ")),
    synced.join("\n"),
  );
  assert.ok(!synced.some((line) => line.includes("secret")), synced.join("\n"));

  // An answer that the round takes by its id fails the round, which says so and quotes nothing either.
  game.server.fault("SPIN", { body: '{"id":"ResultData","token":"answer-secret","matrix":[["7"', times: 1 });
  const spun = game.log.length;
  await game.tap("Spin");
  await game.untilVisible("ErrorPopup/text=The outcome of the spin could not be read. Please restart the game.", {
    within: 4,
  });
  const lines = game.log.slice(spun).map((line) => line.text);
  assert.ok(
    lines.some((line) => line.startsWith("[SocketIO] Result parse failed: Invalid JSON")),
    lines.join("\n"),
  );
  assert.ok(!lines.some((line) => line.includes("secret") || line.includes("was dropped")), lines.join("\n"));
});

test("the link logs its connect, the init, a spin's request and the background limit in the game's words, and no pushed balance", async (t) => {
  const game = await launch(t, "SL_QOVI");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0"]);
  game.server.push("balance:sync", JSON.stringify({ balance: 1234.5 }));
  await game.step(0.5);
  await checkLinkLog(game, {
    told: ["[SocketIO] Connected", "[SocketIO] Init received: {init}"],
    untold: ["Balance Sync", "Background timeout", "[SocketIO] Disconnected"],
  });
});

test("a pushed balance that does not read is told in the game's own words, and the balance stands", async (t) => {
  const game = await launch(t, "SL_QOVI");
  const shown = await game.text("Purse/Balance");
  const from = game.log.length;
  game.server.push("balance:sync", "{bad");
  await game.step(0.3);
  const errors = game.log.slice(from).filter(({ level }) => level === "error");
  assert.deepEqual(
    errors.map(({ text }) => text),
    ["[SocketIO] Balance sync parse failed: Invalid JSON at character 2."],
  );
  assert.equal(await game.text("Purse/Balance"), shown);
});

test("details: the disconnection notice takes the reconnection notice's place at once", async (t) => {
  const game = await launch(t, "SL_QOVI");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=4 / 5", { within: 15 });
  await game.untilVisible("DisconnectPopup", { within: 5, every: 0 });
  assert.equal(await game.visible("ReconnectPopup"), false);
});

for (const [what, provoke] of [
  [
    "a refused spin is logged as failed",
    async (game) => {
      game.server.fault("SPIN", { edit: (answer) => (answer.success = false), times: 1 });
      await game.tap("Spin");
      await game.step(4);
      return ["[SocketIO] Spin failed", "error"];
    },
  ],
  [
    "the fifth silent ping is logged as the link given up",
    async (game) => {
      game.server.fault("game:ping", { silence: true });
      await game.untilVisible("DisconnectPopup", { within: 20 });
      return ["[SocketIO] Max pongs missed - disconnecting", "warning"];
    },
  ],
  [
    "a sign-in elsewhere is logged as a plain line",
    async (game) => {
      game.server.anotherDevice();
      await game.step(0.5);
      return ["[SocketIO] Another device login", "info"];
    },
  ],
  [
    "a link error is warned of with its message",
    async (game) => {
      game.server.socketError("Gateway down");
      await game.step(0.5);
      return ["[SocketIO] Connection error: Gateway down", "warning"];
    },
  ],
]) {
  test(`details: ${what}`, async (t) => {
    const game = await launch(t, "SL_QOVI", { before: (server) => (server.balance = 100) });
    const [text, level] = await provoke(game);
    assert.deepEqual(
      game.log.filter((line) => line.text === text).map((line) => line.level),
      [level],
    );
  });
}
