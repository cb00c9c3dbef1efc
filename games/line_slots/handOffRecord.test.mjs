// A hand-off given as one JSON text is told as received, without its contents, and opens the link it names.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_ZIJO", "SL_ZIPA", "SL_NAVO", "SL_HOTU", "SL_KANU"]) {
  test(`${code}: a hand-off as one JSON text is logged as received, never with its token`, async (t) => {
    const game = await launch(t, code);
    const { server } = game;
    const cookie = await server.launchToken(code);
    const from = game.log.length;
    const connects = server.received("connect /playground").length;
    const record = JSON.stringify({ cookie, socketURL: server.url, nameSpace: "playground" });
    await game.member("SocketIOManager", "ReceiveAuthToken", record);
    await game.step(1);
    const lines = game.log.slice(from).map(({ text }) => text);
    assert.equal(lines[0], "[SocketIOManager] Auth data received");
    assert.match(lines[1], /^\[SocketIOManager\] ReceiveAuthToken called - URL: /);
    assert.ok(!lines.some((text) => text.includes(cookie) || text.includes(record)), "the hand-off was logged");
    assert.equal(server.received("connect /playground").length, connects + 1);
  });
}
