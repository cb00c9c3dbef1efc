// A hand-off whose address is not absolute fails to whoever handed it over: the link in use is closed, and no other
// is made, so that no socket reports an error of its own.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_BIRQ", "SL_FAXU", "SL_JOVU", "SL_WIXO", "SL_PINWE"]) {
  test(`${code}: a hand-off to an address that is not absolute fails, and opens no link`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const links = () => game.server.world.host.sessions.size;
    assert.equal(links(), 1);
    const from = game.log.length;
    await assert.rejects(game.member("SocketIOManager", "ReceiveAuthToken", "127.0.0.1:9/game", "token", "playground"));
    await game.step(1);
    assert.equal(links(), 0, "the link in use is closed, and none is made");
    const lines = game.log.slice(from).map(({ text }) => text);
    assert.ok(!lines.some((text) => text.includes("Socket error")), `${lines}`);
    assert.ok(!lines.some((text) => text.includes("token")), "the token is never written");
  });
}
