// The five games of the one launch call: a hand-off given as one JSON text without a namespace keeps the namespace in
// use, and one that does not read is dropped with no word beyond its receipt, its token told nowhere.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_ZIJO", "SL_ZIPA", "SL_NAVO", "SL_HOTU", "SL_KANU"])
  test(`${code}: a hand-off as one JSON text without a namespace keeps the one in use, and one that does not read is dropped untold`, async (t) => {
    const game = await launch(t, code);
    const { server } = game;
    const connects = (nameSpace) => server.received(`connect /${nameSpace}`).length;
    const linkLines = (from) =>
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => /Socket|Auth|nameSpace/.test(text));
    const cookie = await server.launchToken(code);
    await game.member("SocketIOManager", "ReceiveAuthToken", server.url, cookie, "elsewhere");
    await game.step(1);
    const atPlayground = connects("playground");

    await game.member("SocketIOManager", "ReceiveAuthToken", JSON.stringify({ cookie, socketURL: server.url }));
    await game.step(1);
    assert.deepEqual([connects("elsewhere"), connects("playground")], [2, atPlayground]);

    const from = game.log.length;
    await game.member("SocketIOManager", "ReceiveAuthToken", `{"cookie":"${cookie}","socketURL":`);
    await game.step(1);
    assert.deepEqual(linkLines(from), ["[SocketIOManager] Auth data received"]);
    assert.ok(!game.log.slice(from).some(({ text }) => text.includes(cookie)));
    assert.deepEqual([connects("elsewhere"), await game.visible("DisconnectPopup")], [2, false]);
  });

// A namespace of blanks is not empty, so it is the one taken: the reference's copies connect to it as it stands, and
// SL_NAVO and SL_KANU take it for the root namespace, telling no namespace.
for (const [code, room, line] of [
  ["SL_ZIJO", "/  ", "nameSpace:   "],
  ["SL_ZIPA", "/  ", "nameSpace:   "],
  ["SL_HOTU", "/  ", "nameSpace:   "],
  ["SL_NAVO", "/", null],
  ["SL_KANU", "/", null],
])
  test(`${code}: a hand-off as one JSON text whose namespace is blanks connects to ${JSON.stringify(room)}`, async (t) => {
    const game = await launch(t, code);
    const { server } = game;
    const before = server.received(`connect ${room}`).length;
    const from = game.log.length;
    await game.handOffAgain({ nameSpace: "  " });
    await game.step(1);
    assert.equal(server.received(`connect ${room}`).length, before + 1);
    const told = game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => /^(nameSpace: |Namespace used :)/.test(text));
    assert.deepEqual(told, line ? [line] : []);
    assert.ok(
      game.log.slice(from).some(({ text }) => text.endsWith(", NameSpace:   ")),
      "the hand-off as it came",
    );
  });
