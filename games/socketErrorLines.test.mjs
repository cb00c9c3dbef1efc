// A socket error that is not an expired session, heard once the game has entered: told in the game's own words, at
// its level (none where the game leaves it open), then, where the game handles every error as the socket's
// disconnect, as the disconnect too, right after it, and the disconnection popup opens.
import { assert, launch, test } from "../tests/support/game.mjs";

const DISCONNECTED = ["warning", "⚠️ Disconnected from server."];
const CONNECTION_ERROR = ["warning", "[SocketIO] Connection error: hiccup"];
const AS_DISCONNECT = { lines: [CONNECTION_ERROR, DISCONNECTED], popup: "DisconnectPopup" };
const SOCKETIO = { lines: [["error", "[SocketIO] Error: hiccup"]] };
const BRACKETED = { lines: [["error", "[ERROR] Socket error: hiccup"]] };
const BRACKETED_OPEN = { lines: [[null, "[ERROR] Socket error: hiccup"]] };
const MESSAGE = { lines: [["error", "Socket Error Message: hiccup"]] };
const MESSAGE_OPEN = { lines: [[null, "Socket Error Message: hiccup"]] };

const TOLD = {
  KN_MUVO: { lines: [[null, "[Socket] Error: hiccup"]] },
  KN_QUOB: BRACKETED_OPEN,
  KN_SOBE: BRACKETED,
  KN_ZOTU: BRACKETED_OPEN,
  ML_JEVO: BRACKETED_OPEN,
  ML_KUV: BRACKETED,
  ML_KUVX: BRACKETED,
  ML_PIRO: BRACKETED_OPEN,
  OT_DRUMY: BRACKETED_OPEN,
  OT_MIRAJ: BRACKETED,
  OT_NUVEX: BRACKETED,
  OT_SOVIK: BRACKETED_OPEN,
  OT_WUMO: BRACKETED,
  OT_ZENTI: BRACKETED,
  OT_ZYFO: BRACKETED_OPEN,
  OT_ZYQE: BRACKETED_OPEN,
  SL_BUVI: MESSAGE,
  SL_CK: AS_DISCONNECT,
  SL_CK2: AS_DISCONNECT,
  SL_DAKU: BRACKETED_OPEN,
  SL_DUKI: SOCKETIO,
  SL_DUMO: SOCKETIO,
  SL_DUVA: BRACKETED,
  SL_FAXU: AS_DISCONNECT,
  SL_FOXI: AS_DISCONNECT,
  SL_FUVI: MESSAGE,
  SL_GAVO: AS_DISCONNECT,
  SL_JAVU: SOCKETIO,
  SL_JOQE: BRACKETED,
  SL_JOZA: SOCKETIO,
  SL_KIRO: SOCKETIO,
  SL_KOJY: MESSAGE,
  SL_KOMZ: SOCKETIO,
  SL_KOZU: BRACKETED,
  SL_LOFA: SOCKETIO,
  SL_MIXO: SOCKETIO,
  SL_NOXA: SOCKETIO,
  SL_PEXU: BRACKETED,
  SL_QADO: SOCKETIO,
  SL_QAZU: BRACKETED,
  SL_QEJU: BRACKETED,
  SL_QERN: MESSAGE_OPEN,
  SL_QOVI: { lines: [CONNECTION_ERROR] },
  SL_QOWE: SOCKETIO,
  SL_RG: SOCKETIO,
  SL_ROJA: { lines: [[null, "[SocketIO] Error: hiccup"]] },
  SL_SV: SOCKETIO,
  SL_TIKO: SOCKETIO,
  SL_TOKRA: SOCKETIO,
  SL_VOZU: SOCKETIO,
  SL_VUNO: SOCKETIO,
  SL_WERN: MESSAGE_OPEN,
  SL_WUXA: SOCKETIO,
  SL_YEBU: SOCKETIO,
  SL_YOTR: BRACKETED,
  SL_YUXI: SOCKETIO,
  SL_ZEKU: { lines: [[null, "[SocketIO] Error: hiccup"]] },
  SL_ZEXA: MESSAGE_OPEN,
  SL_ZOWI: SOCKETIO,
  SL_ZUNO: SOCKETIO,
};

for (const [code, { lines: expected, popup }] of Object.entries(TOLD)) {
  test(`${code}: a socket error is told ${popup ? "as itself, then as the disconnect" : "as itself alone"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    game.server.socketError("hiccup");
    await game.step(2);
    const told = game.log.slice(from).filter(({ text }) => /hiccup|Disconnected/.test(text));
    game.takeFaults();
    assert.deepEqual(
      told.map(({ level, text }, at) => [expected[at]?.[0] === null ? null : level, text]),
      expected,
    );
    if (popup) assert.ok(await game.visible(popup), `${popup} shows`);
  });
}

// Before the first init, where the error is the disconnect too, the blocker is lifted under the disconnection popup.
for (const [code, { lines: expected, popup }] of Object.entries(TOLD).filter(([, { popup }]) => popup)) {
  test(`${code}: a socket error before the init leaves the disconnection popup free to use`, async (t) => {
    const game = await launch(t, code, {
      ready: false,
      before: (server) => server.fault("game:init", { silence: true }),
    });
    await game.step(0.5);
    const from = game.log.length;
    game.server.socketError("hiccup");
    await game.step(2);
    const told = game.log.slice(from).filter(({ text }) => /hiccup|Disconnected/.test(text));
    game.takeFaults();
    assert.deepEqual(
      told.map(({ level, text }) => [level, text]),
      expected,
    );
    assert.ok(await game.visible(popup), `${popup} shows`);
    assert.equal(await game.visible("RaycastBlocker"), false, "the blocker is lifted");
  });
}

// A socket error without words, where the game gives it words of its own: in the log and in what the player is shown.
// An error with no message at all (`{}` on the wire) is not one with an empty message.
for (const [code, blank, line, shown] of [
  ["SL_JAVU", "", "[SocketIO] Error: Unknown socket error.", ["ErrorPopup", "SERVER ERROR Unknown socket error. OKAY"]],
  [
    "SL_JAVU",
    "   ",
    "[SocketIO] Error: Unknown socket error.",
    ["ErrorPopup", "SERVER ERROR Unknown socket error. OKAY"],
  ],
  ["SL_VUNO", undefined, "[SocketIO] Error: <null>"],
  ["SL_VUNO", "", "[SocketIO] Error: "],
]) {
  const what = blank === undefined ? "no message" : JSON.stringify(blank);
  test(`${code}: a socket error of ${what} is told in the game's own words`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    game.server.socketError(blank);
    await game.step(2);
    const told = game.log.slice(from).filter(({ text }) => text.startsWith(line.slice(0, 12)));
    game.takeFaults();
    assert.deepEqual(
      told.map(({ level, text }) => [level, text]),
      [["error", line]],
    );
    if (shown) assert.equal(await game.text(shown[0]), shown[1]);
  });
}
