import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkLinkLog } from "../../../kit/line_slot/player.mjs";
import { spinRequestLines } from "../../../kit/slot_client/player.mjs";

test("the link logs each hand-off, one that does not read, the init, a spin's request and the background limit in the game's words", async (t) => {
  const game = await launch(t, "SL_JAVU");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0, isFreeSpin=False"]);
  const { server } = game;
  const handOff = { cookie: await server.launchToken("SL_JAVU"), socketURL: server.url, nameSpace: "/playground/" };
  const from = game.log.length;
  for (let time = 0; time < 2; time++) {
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify(handOff));
    await game.step(0.5);
  }
  // A new token sets the link up anew, the same one again is skipped; the token is never written.
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => /auth (for|data)/.test(text))
      .map(({ level, text }) => `${level}: ${text}`),
    [
      `info: [SocketIO] Applying auth for URL '${server.url}' and namespace 'playground'.`,
      "warning: [SocketIO] Matching auth data received; socket re-initialization was skipped.",
    ],
  );
  assert.doesNotMatch(JSON.stringify(game.log), new RegExp(handOff.cookie));
  await game.member("SocketIOManager", "ReceiveAuthToken", "{");
  await game.step(0.2);
  const lines = game.log.map(({ text }) => text);
  const at = lines.lastIndexOf("[SocketIO] Auth received");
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
