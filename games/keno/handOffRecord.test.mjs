// The platform's launch call with one text, a token record: its namespace replaces the one in use only when it is
// given and not empty; a record without one keeps the namespace in use, and a text that is no record does nothing.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["KN_QUOB", "KN_ZOTU"])
  test(`${code}: a token record opens its namespace; one without a namespace keeps it, an unreadable one does nothing`, async (t) => {
    const game = await launch(t, code);
    const { server } = game;
    const record = async (fields) =>
      JSON.stringify({ cookie: await server.launchToken(code), socketURL: server.url, ...fields });
    const joined = () => ["/elsewhere", "/playground"].map((name) => server.received(`connect ${name}`).length);
    const handOff = async (text) => {
      await game.member("SocketIOManager", "ReceiveAuthToken", text);
      await game.step(1);
      return joined();
    };
    assert.deepEqual(await handOff(await record({ nameSpace: "elsewhere" })), [1, 1]);
    assert.deepEqual(await handOff(await record({})), [2, 1]);
    assert.deepEqual(await handOff(await record({ nameSpace: "" })), [3, 1]);
    assert.deepEqual(await handOff("{not a record"), [3, 1]);
    game.takeFaults();
  });
