import { popupAgainOnReturn } from "../../../kit/session/scenarios.mjs";
import { noticeBackAfterExitQuestion } from "../../../kit/popups/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkLinkLog, handOffLine } from "../../../kit/line_slot/player.mjs";
import { spinRequestLines } from "../../../kit/slot_client/player.mjs";

const near = (actual, expected, slack = 0.25) =>
  assert.ok(Math.abs(actual - expected) <= slack, `${actual} is not about ${expected}`);
const isLinked = ({ server }) => server.world.host.sessions.size > 0;

test("a ping counts as missed only 5 s after the last pong; the first miss shows, the fifth ends the game", async (t) => {
  const game = await launch(t, "SL_ROJA");
  await game.until(() => game.log.some(({ text }) => text === "[SocketIO] Connected"));
  game.server.fault("game:ping", { silence: true });
  const started = game.time;
  await game.untilVisible("ReconnectPopup/text=1 / 5", { within: 10 });
  near(game.time - started, 6, 2.1);
  await game.untilVisible("DisconnectPopup/text=Please restart the game.", { within: 12 });
  near(game.time - started, 14, 2.1);
  assert.equal(await game.visible("ReconnectPopup"), false);
});

test("the back key toggles the quit question, a copy of the error popup, whose Yes leaves at once", async (t) => {
  const game = await launch(t, "SL_ROJA", { road: "lobby" });
  for (const isOpen of [true, false, true]) {
    await game.back();
    await game.step(0.6);
    assert.equal(await game.visible("QuitPopup/text=Quit Game"), isOpen);
  }
  assert.equal(await game.text("QuitPopup/Message"), "Are you sure you want to quit?");
  assert.deepEqual(await game.texts("QuitPopup/Buttons"), ["Yes", "No"]);
  await game.tap("QuitPopup/Yes");
  near(await game.timeUntil(() => !isLinked(game)), 0, 0.05);
  await game.untilLeft();
});

test("the link logs its connect, the init, a spin's request and the background limit in the game's words, and no pushed balance", async (t) => {
  const game = await launch(t, "SL_ROJA");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0, isFreeSpin=False"]);
  game.server.push("balance:sync", JSON.stringify({ balance: 1234.5 }));
  await game.step(0.5);
  await checkLinkLog(game, {
    told: [
      handOffLine,
      "[SocketIO] Connected",
      "[SocketIO] Init received: {init}",
      "[Socket] Background timeout - closing connection",
    ],
    untold: ["Balance Sync", "[SOCKET]"],
  });
});

test("the exit question over a lost link gives way to its notice again on No", async (t) => {
  await noticeBackAfterExitQuestion(await launch(t, "SL_ROJA"));
});

test("a pushed balance that does not read is logged as an error of the link, and the balance stands", async (t) => {
  const game = await launch(t, "SL_ROJA");
  const shown = await game.shownBalance();
  const from = game.log.length;
  game.server.push("balance:sync", "{bad");
  await game.step(0.3);
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ level }) => level === "error")
      .map(({ text }) => text),
    ["[SocketIO] Balance Sync parse failed: Invalid JSON at character 2."],
  );
  assert.equal(await game.shownBalance(), shown);
});

test("focus back after the link was closed away opens the disconnection popup again, silently", async (t) => {
  const game = await launch(t, "SL_ROJA");
  await popupAgainOnReturn(game, { cue: null });
});

test("details: a refused spin is logged as failed; the fifth silent ping as the link given up, then as the disconnect", async (t) => {
  const game = await launch(t, "SL_ROJA", { before: (server) => (server.balance = 100) });
  const told = () =>
    game.log
      .filter(({ text }) => /^\[SocketIO\] (Spin failed|Max pongs|Disconnected)/.test(text))
      .map(({ level, text }) => [level, text]);
  game.server.fault("SPIN", { edit: (answer) => (answer.success = false), times: 1 });
  await game.tap("Spin");
  await game.step(4);
  assert.deepEqual(told(), [["error", "[SocketIO] Spin failed"]]);
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("DisconnectPopup", { within: 20 });
  assert.deepEqual(
    told()
      .slice(1)
      .map(([level, text]) => [text.endsWith("Disconnected") ? null : level, text]),
    [
      ["warning", "[SocketIO] Max pongs missed - disconnecting"],
      [null, "[SocketIO] Disconnected"],
    ],
  );
  game.takeFaults();
});

test("details: the reconnection popup counts on in place, without growing in again at each miss", async (t) => {
  const game = await launch(t, "SL_ROJA");
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup/text=1 / 5", { within: 10 });
  await game.step(0.5);
  near((await game.node("ReconnectPopup")).scale.x, 1, 0.001);
  let least = 1;
  while (!(await game.visible("ReconnectPopup/text=3 / 5")) && game.time < 30) {
    await game.frames(1);
    least = Math.min(least, (await game.node("ReconnectPopup")).scale.x);
  }
  assert.equal(await game.visible("ReconnectPopup/text=3 / 5"), true);
  near(least, 1, 0.001);
});
