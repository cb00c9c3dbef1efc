import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkLinkLog } from "../../../kit/line_slot/player.mjs";
import { spinRequestLines } from "../../../kit/slot_client/player.mjs";
import { endsTheRoundThatAHandOffCutOff } from "../../../kit/slot_client/scenarios.mjs";

test("the link logs each hand-off, one that does not read, the init, a spin's request and the background limit in the game's words", async (t) => {
  const game = await launch(t, "SL_JAVU");
  assert.deepEqual(await spinRequestLines(game), ["[SocketIO] Spin request: betIndex=0, isFreeSpin=False"]);
  const { server } = game;
  const handOff = { cookie: await server.launchToken("SL_JAVU"), socketURL: server.url, nameSpace: "/playground/" };
  const from = game.log.length;
  // The same again, and then with a namespace of blanks, which is the one in use.
  for (const nameSpace of [handOff.nameSpace, handOff.nameSpace, "  "]) {
    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ ...handOff, nameSpace }));
    await game.step(0.5);
  }
  await game.member("SocketIOManager", "ReceiveAuthToken", "null");
  // A new token sets the link up anew, told with the address written in full, the same one again is skipped; the
  // token is never written.
  const skipped = "warning: [SocketIO] Matching auth data received; socket re-initialization was skipped.";
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => /auth (for|data)|Auth payload/.test(text))
      .map(({ level, text }) => `${level}: ${text}`),
    [
      `info: [SocketIO] Applying auth for URL '${new URL(server.url).href}' and namespace 'playground'.`,
      skipped,
      skipped,
      "error: [SocketIO] Auth payload was empty or invalid.",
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

test("a new hand-off ends the spin that waited on the old link at once, its stake back, and the game plays on", async (t) => {
  const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 100) });
  // Within 9 s of the press, before the 12 s after which a late result is told of.
  await endsTheRoundThatAHandOffCutOff(game);
});

test("details: a spin's result that comes while no spin is pending is logged as it came and passed over with a warning", async (t) => {
  const game = await launch(t, "SL_JAVU", { before: (server) => (server.balance = 100) });
  let answer;
  game.server.fault("SPIN", { edit: (message) => (answer = structuredClone(message)), times: 1 });
  await game.play("loss");
  const balance = await game.shownBalance();
  const from = game.log.length;
  game.server.push("result", JSON.stringify({ ...answer, player: { balance: 7 } }));
  await game.step(1);
  assert.deepEqual(
    game.log
      .slice(from)
      .filter(({ text }) => /^\[(SocketIO\] Result|SlotBehaviour\])/.test(text))
      .map(({ level, text }) => [level, text.replace(/: \{.*$/, ": {…}")]),
    [
      ["info", "[SocketIO] Result received: {…}"],
      ["warning", "[SlotBehaviour] Ignored an unexpected spin result because no spin is pending."],
    ],
  );
  assert.equal(await game.shownBalance(), balance);
  assert.equal(await game.tappable("Spin"), true);
});
