import { linkScenarios } from "../../../kit/presenter_slot/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

linkScenarios("SL_ZOWI");

test("a roll of the board bonus without a link is told by the bonus's own error", async (t) => {
  const game = await launch(t, "SL_ZOWI", { before: (server) => (server.balance = 100) });
  game.server.force("board bonus");
  await game.tap("Spin");
  await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
  // The platform closes the link by name, which the session is not told of.
  await game.member("SessionLink", "Close");
  const from = game.log.length;
  await game.tap("BoardBonus/Table/Roll");
  await game.step(0.5);
  const lines = game.log.slice(from).map(({ level, text }) => `${level}: ${text}`);
  assert.ok(lines.includes("info: [SocketIO] Bonus request: betIndex=0"), lines.join("\n"));
  assert.ok(
    lines.includes("error: [SocketIO] Cannot send bonus request: socket is disconnected or null"),
    lines.join("\n"),
  );
  assert.ok(!lines.some((line) => line.includes("Socket is not connected.")), lines.join("\n"));
});
