// The platform's launch call (a new token) with a namespace of blanks: it is not empty, so it is taken as it stands
// and its link joins that namespace, not the root one; every line that tells the namespace tells it with its blanks.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_RG", "SL_ZUNO"])
  test(`${code}: a namespace of blanks from the platform is joined as it stands`, async (t) => {
    const game = await launch(t, code);
    const { server } = game;
    const cookie = await server.launchToken(code);
    await game.member("SocketIOManager", "ReceiveAuthToken", server.url, cookie, "elsewhere");
    await game.step(1);
    const [blanks, root] = [server.received("connect /  ").length, server.received("connect /").length];
    const from = game.log.length;
    await game.member("SocketIOManager", "ReceiveAuthToken", server.url, await server.launchToken(code), "  ");
    await game.step(1);
    assert.deepEqual(
      [server.received("connect /  ").length - blanks, server.received("connect /").length - root],
      [1, 0],
    );
    const told = game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => /name ?space/i.test(text));
    assert.deepEqual(
      told.filter((text) => !/name ?space.*  /i.test(text)),
      [],
    );
    game.takeFaults?.();
  });
