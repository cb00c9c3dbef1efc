// The platform's launch call (a new token) with a namespace of blanks: it is not empty, so it is taken as it stands
// and its link joins that namespace, not the root one; every line that tells the namespace tells it with its blanks.
import { blankNameSpaceJoined } from "../../kit/session/scenarios.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_QOVI", "SL_QOWE", "SL_ROJA"])
  test(`${code}: a namespace of blanks from the platform is joined as it stands`, async (t) =>
    blankNameSpaceJoined(await launch(t, code), code));

// SL_QOVI uses the namespace as it is handed over: an empty one is the root namespace, not the one in use.
test("SL_QOVI: an empty namespace from the platform joins the root namespace", async (t) => {
  const game = await launch(t, "SL_QOVI");
  const { server } = game;
  await game.member(
    "SocketIOManager",
    "ReceiveAuthToken",
    server.url,
    await server.launchToken("SL_QOVI"),
    "elsewhere",
  );
  await game.step(1);
  const [root, elsewhere] = [server.received("connect /").length, server.received("connect /elsewhere").length];
  await game.member("SocketIOManager", "ReceiveAuthToken", server.url, await server.launchToken("SL_QOVI"), "");
  await game.step(1);
  assert.deepEqual(
    [server.received("connect /").length - root, server.received("connect /elsewhere").length - elsewhere],
    [1, 0],
  );
});
