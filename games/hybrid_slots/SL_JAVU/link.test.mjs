import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkLinkLog } from "../../../kit/line_slot/player.mjs";

test("the link logs a hand-off that does not read, the init and the background limit in the game's words", async (t) => {
  const game = await launch(t, "SL_JAVU");
  await game.member("SocketIOManager", "ReceiveAuthToken", "{");
  await game.step(0.2);
  const lines = game.log.map(({ text }) => text);
  const at = lines.indexOf("[SocketIO] Auth received");
  assert.ok(at >= 0 && lines[at + 1].startsWith("[SocketIO] Auth payload could not be parsed: "), lines[at + 1]);
  await checkLinkLog(game, {
    told: [
      "[SocketIO] Connected",
      "[SocketIO] Init received: {init}",
      "[SocketIO] Background timeout - closing connection",
    ],
    untold: ["[SOCKET]", "Auth parse failed"],
  });
});
