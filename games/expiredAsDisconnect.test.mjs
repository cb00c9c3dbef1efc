// A socket error that says "Session expired": told as such, then, where the game handles it as the socket's
// disconnect, as the disconnect too, once, right after it, at the disconnect's own level (a warning, or a plain line
// where it is given as `[level, text]`). A game whose disconnect writes nothing tells only the expired session.
import { assert, launch, test } from "../tests/support/game.mjs";

const WARNING = "⚠️ Disconnected from server.";
const LIVE_ROOM = "[DISCONNECT] Socket disconnected from server.";

const AFTER = {
  KN_MUVO: ["info", "[Socket] Disconnected"],
  KN_QUOB: null,
  KN_SOBE: null,
  KN_ZOTU: null,
  ML_JEVO: null,
  ML_KUV: LIVE_ROOM,
  ML_KUVX: LIVE_ROOM,
  ML_PIRO: LIVE_ROOM,
  OT_DRUMY: "[DISCONNECT] Lost connection",
  OT_MIRAJ: WARNING,
  OT_NUVEX: WARNING,
  OT_SOVIK: WARNING,
  OT_WUMO: null,
  OT_ZENTI: WARNING,
  OT_ZYFO: WARNING,
  OT_ZYQE: WARNING,
  SL_BIRQ: WARNING,
  SL_BUVI: WARNING,
  SL_BUXA: WARNING,
  SL_DAKU: WARNING,
  SL_DOXU: WARNING,
  SL_DUVA: WARNING,
  SL_DUWA: WARNING,
  SL_FAXU: WARNING,
  SL_FIRO: WARNING,
  SL_FUVI: WARNING,
  SL_GOKI: WARNING,
  SL_HOTU: WARNING,
  SL_JEZU: WARNING,
  SL_JOQE: WARNING,
  SL_JOVU: WARNING,
  SL_JOXU: WARNING,
  SL_KANU: WARNING,
  SL_KAPI: WARNING,
  SL_KOJY: WARNING,
  SL_KOTI: null,
  SL_KOZU: WARNING,
  SL_MIRU: WARNING,
  SL_MIVA: WARNING,
  SL_MUFR: WARNING,
  SL_NAVO: WARNING,
  SL_NIRA: WARNING,
  SL_NUXO: WARNING,
  SL_OKRU: WARNING,
  SL_PAFO: null,
  SL_PAVU: WARNING,
  SL_PEXU: WARNING,
  SL_PINWE: WARNING,
  SL_QAZU: WARNING,
  SL_QEJU: WARNING,
  SL_QERN: null,
  SL_QOJE: ["info", WARNING],
  SL_QOXE: WARNING,
  SL_QOZU: WARNING,
  SL_QULA: WARNING,
  SL_QUZA: WARNING,
  SL_ROMIX: WARNING,
  SL_TOVU: null,
  SL_TRAX: WARNING,
  SL_TRUV: WARNING,
  SL_VUKO: WARNING,
  SL_VUQI: null,
  SL_VUXO: WARNING,
  SL_WERN: WARNING,
  SL_WIXO: WARNING,
  SL_WUPE: WARNING,
  SL_XOJU: WARNING,
  SL_YOTR: WARNING,
  SL_ZEXA: WARNING,
  SL_ZIJO: WARNING,
  SL_ZIPA: WARNING,
  SL_ZOKE: "Disconnected from server.",
  SL_ZOKY: WARNING,
  SL_ZOXI: WARNING,
  SL_ZUQI: WARNING,
};

for (const [code, told] of Object.entries(AFTER)) {
  const [level, line] = Array.isArray(told) ? told : ["warning", told];
  test(`${code}: an expired session is told ${line ? "as one, then as the disconnect it is" : "as one alone"}`, async (t) => {
    const game = await launch(t, code);
    const from = game.log.length;
    game.server.socketError("Session expired for this token");
    await game.step(1);
    const lines = game.log.slice(from);
    const expired = lines.findIndex(({ text }) => text === "Session expired detected");
    assert.ok(expired >= 0, "the expired session is told");
    const told = lines.filter(({ text }) => text === WARNING || text === line);
    if (line === null) return assert.deepEqual(told, []);
    assert.deepEqual(lines[expired + 1], { ...lines[expired + 1], level, text: line });
    assert.equal(told.length, 1, "told once");
  });
}
