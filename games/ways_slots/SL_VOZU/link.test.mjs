import { incidentPopups, pingsCountedToTheFifth } from "../../../kit/slot_client/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";

const disconnected = "Game disconnected due to network error. Please relaunch the game.";

test("unanswered pings show from the second, are forgiven by a pong, and end the game at the fifth", async (t) => {
  const game = await launch(t, "SL_VOZU");
  await pingsCountedToTheFifth(game, disconnected);
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
});

test("a lost link, an expired session, another device and a server's error each have their popup", async (t) => {
  const game = await launch(t, "SL_VOZU");
  await incidentPopups(game, disconnected);
});

test("the link joins / and the handed namespace, playground at launch, with the game's token as its one authentication member", async (t) => {
  const game = await launch(t, "SL_VOZU");
  const { server } = game;
  const [first] = server.received("connect /playground");
  assert.deepEqual(Object.keys(first.auth), ["token"]);
  const token = await server.launchToken("SL_VOZU");
  const joined = [];
  for (const nameSpace of ["elsewhere", ""]) {
    const before = server.received("connect /elsewhere").length;
    await game.member("SocketIOManager", "ReceiveAuthToken", server.url, token, nameSpace);
    await game.step(0.5);
    const opened = server.received("connect /elsewhere");
    joined.push([opened.length - before, opened.at(-1)?.auth]);
  }
  // An empty namespace keeps the one in use.
  assert.deepEqual(joined, [
    [1, { token }],
    [1, { token }],
  ]);
});
