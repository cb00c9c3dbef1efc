// A socket error that is not an expired session, heard once the game has entered: told in the game's own words at
// its level, then, where the game handles the error as the socket's disconnect and that disconnect writes a
// warning, as the disconnect too, right after it. A game whose error loses the link shows its disconnection popup.
import { assert, launch, test } from "../tests/support/game.mjs";

const CONNECTION_ERROR = "[SocketIO] Connection error: hiccup";
const DISCONNECTED = "⚠️ Disconnected from server.";
const told = (level, text) => `${level}: ${text}`;

const LINES = {
  SL_CK: { lines: [told("warning", CONNECTION_ERROR), told("warning", DISCONNECTED)], popup: "DisconnectPopup" },
  SL_CK2: { lines: [told("warning", CONNECTION_ERROR), told("warning", DISCONNECTED)], popup: "DisconnectPopup" },
  SL_DUVA: { lines: [told("error", "[ERROR] Socket error: hiccup")] },
  SL_FAXU: { lines: [told("warning", CONNECTION_ERROR), told("warning", DISCONNECTED)], popup: "DisconnectPopup" },
  SL_FOXI: { lines: [told("warning", CONNECTION_ERROR), told("warning", DISCONNECTED)], popup: "DisconnectPopup" },
  SL_GAVO: { lines: [told("warning", CONNECTION_ERROR), told("warning", DISCONNECTED)], popup: "DisconnectPopup" },
  SL_PEXU: { lines: [told("error", "[ERROR] Socket error: hiccup")] },
  SL_QOVI: { lines: [told("warning", CONNECTION_ERROR)] },
};

for (const [code, { lines: expected, popup }] of Object.entries(LINES)) {
  test(`${code}: a socket error is told ${expected.length > 1 ? "as itself, then as the disconnect" : "alone"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    game.server.socketError("hiccup");
    await game.step(2);
    const lines = game.log.slice(from).map(({ level, text }) => told(level, text));
    game.takeFaults();
    assert.deepEqual(
      lines.filter((line) => /error: hiccup|Disconnected from/.test(line)),
      expected,
    );
    if (popup) assert.ok(await game.visible(popup), `${popup} shows`);
  });
}
