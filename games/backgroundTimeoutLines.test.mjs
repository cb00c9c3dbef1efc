// A minute away from the game, once it has entered: the link closed for it is told in the game's own words and at
// its own level, a plain line for some, a warning or an error for others; a game that only shows it tells nothing.
import { assert, launch, test } from "../tests/support/game.mjs";

const dash = "[SOCKET] Background timeout — closing connection";
const hyphen = "[SOCKET] Background timeout - closing connection";
const byHost = (game, hidden) => game.member("UIManager", "OnFocusChanged", hidden ? "0" : "1");
const byWindow = (game, hidden) => game.focus(!hidden);
// The window's focus and the host's word both: for a game that hears either.
const byEither = async (game, hidden) => {
  await game.focus(!hidden);
  await byHost(game, hidden)
    .catch(() => game.member("UiManager", "OnFocusChanged", hidden ? "0" : "1"))
    .catch(() => {});
};
const socketIo = "[SocketIO] Background timeout - closing connection";

const TOLD = {
  KN_MUVO: { told: null },
  KN_QUOB: { told: ["warning", dash] },
  KN_SOBE: { told: ["info", dash] },
  KN_ZOTU: { told: ["warning", dash] },
  // Its debug line, off unless its debug lines are shown.
  ML_JEVO: { told: null },
  ML_KUV: { told: ["warning", dash] },
  ML_KUVX: {
    told: ["warning", dash],
    away: (game, hidden) => game.member("UiManager", "OnFocusChanged", hidden ? "0" : "1"),
  },
  ML_PIRO: { told: ["warning", dash], away: byWindow },
  OT_DRUMY: { told: ["warning", dash] },
  OT_MIRAJ: { told: ["warning", dash] },
  OT_NUVEX: { told: ["warning", dash] },
  OT_SOVIK: { told: ["warning", dash] },
  OT_WUMO: { told: ["warning", dash] },
  OT_ZENTI: { told: ["warning", dash] },
  OT_ZYFO: { told: ["warning", dash] },
  OT_ZYQE: { told: ["warning", dash] },
  SL_BIRQ: { told: ["warning", dash] },
  SL_DUKI: { told: ["warning", dash] },
  SL_LOFA: { told: ["warning", dash] },
  SL_NOXA: { told: ["warning", hyphen], away: byWindow },
  SL_NUXO: { told: null, away: byWindow },
  SL_QUZA: { told: ["warning", dash], away: (game, hidden) => game.member("SlotBehaviour", "HandleFocus", !hidden) },
  SL_QEJU: { told: null },
  SL_QERN: { told: ["info", dash] },
  SL_QOZU: { told: ["warning", dash] },
  SL_RG: { told: ["warning", dash] },
  SL_TIKO: { told: ["warning", hyphen], away: byWindow },
  SL_ZUNO: { told: ["warning", "[SL-ZUNO] Background timeout — closing connection"], away: byWindow },
  SL_KOMZ: { told: ["warning", "[SL-KOMZ] Background timeout: closing connection."], away: byEither },
  SL_ZEKU: { told: ["warning", "[SL-ZEKU] Background timeout: closing connection."], away: byEither },
  SL_MIXO: { told: ["warning", socketIo], away: byEither },
  SL_DAKU: { told: ["warning", dash], away: byEither },
  SL_JAVU: { told: ["warning", socketIo], away: byEither },
  SL_SV: { told: ["warning", socketIo], away: byEither },
  SL_VUNO: { told: ["warning", socketIo], away: byEither },
  SL_FIRO: { told: ["warning", socketIo], away: byEither },
  SL_QULA: { told: ["warning", socketIo], away: byEither },
  SL_VUXO: { told: ["warning", "[Socket] Background timeout - closing connection"], away: byEither },
  SL_QOWE: { told: ["warning", "[Socket] Background timeout - closing connection"], away: byEither },
  SL_ROJA: { told: ["warning", "[Socket] Background timeout - closing connection"], away: byEither },
  SL_ZEXA: { told: ["warning", "[Socket] Background timeout - closing connection"], away: byEither },
  SL_QOJE: { told: ["info", "[Socket] Background timeout - closing connection"], away: byEither },
  SL_BUXA: { told: ["info", dash], away: byEither },
  SL_NIRA: { told: ["warning", dash], away: byEither },
  SL_DOXU: { told: ["warning", dash], away: byEither },
  SL_FAXU: { told: null, away: byEither },
  SL_QOXE: { told: null, away: byEither },
  SL_MIVA: { told: null, away: byEither },
  SL_YOTR: { told: null, away: byEither },
  SL_QADO: { told: null, away: byEither },
  SL_VOZU: { told: ["warning", hyphen], away: byEither },
  SL_XOJU: { told: ["warning", hyphen], away: byEither },
  SL_WERN: { told: ["warning", hyphen], away: byEither },
  SL_KOJY: { told: ["warning", hyphen], away: byEither },
  SL_BUVI: { told: ["warning", "[SL-BUVI] Background timeout: closing connection."], away: byEither },
  SL_ROMIX: { told: ["warning", "[SL-ROMIX] Background timeout: closing connection."], away: byEither },
  SL_ZOKE: { told: ["warning", "⚠️ Backgrounded for 60s — force-closing socket."], away: byEither },
  // Their sessions close the link in silence: only the disconnection popup tells of it.
  SL_CK: { told: null, away: byEither },
  SL_CK2: { told: null, away: byEither },
  SL_DUVA: { told: null, away: byEither },
  SL_FOXI: { told: null, away: byEither },
  SL_GAVO: { told: null, away: byEither },
  SL_FUVI: { told: null, away: byEither },
  SL_KIRO: { told: null, away: byEither },
  SL_WUXA: { told: null, away: byEither },
  SL_YEBU: { told: null, away: byEither },
  SL_QOVI: { told: null, away: byEither },
  SL_YUXI: { told: null, away: byEither },
  SL_KOTI: { told: null, away: byEither },
  SL_MIRU: { told: null, away: byEither },
  SL_VUQI: { told: null, away: byEither },
  SL_PAFO: { told: null, away: byEither },
  SL_MUFR: { told: null, away: byEither },
  SL_WUPE: { told: null, away: byEither },
  SL_DUWA: { told: null, away: byWindow },
  SL_VUKO: { told: null, away: byWindow },
  // The template's warning; all but the last hear only the host's word.
  SL_PEXU: { told: ["warning", dash] },
  SL_JOVU: { told: ["warning", dash] },
  SL_WIXO: { told: ["warning", dash] },
  SL_JOZA: { told: ["warning", dash] },
  SL_ZOWI: { told: ["warning", dash] },
  SL_ZOXI: { told: ["warning", dash] },
  SL_ZUQI: { told: ["warning", dash] },
  SL_TOVU: {
    told: ["warning", dash],
    away: (game, hidden) => game.member("GameManager", "OnFocusChanged", hidden ? "0" : "1"),
  },
  SL_PINWE: { told: ["warning", dash], away: byEither },
  ...Object.fromEntries(
    [
      // The line-slot template's five games, the instant, keno, table and live games on their sessions, and the
      // slots whose own sessions warn in the template's words.
      ...["SL_ZIPA", "SL_NAVO", "SL_ZIJO", "SL_HOTU", "SL_KANU"],
      ...["OT_DRUMY", "OT_MIRAJ", "OT_NUVEX", "OT_WUMO", "OT_ZENTI", "KN_QUOB", "KN_ZOTU"],
      ...["OT_SOVIK", "OT_ZYFO", "OT_ZYQE", "ML_KUV", "ML_KUVX", "ML_PIRO"],
      ...["SL_TRAX", "SL_GOKI", "SL_JOXU", "SL_OKRU", "SL_TRUV", "SL_JEZU", "SL_DUMO", "SL_TOKRA"],
      ...["SL_JOQE", "SL_KOZU", "SL_QAZU", "SL_PAVU", "SL_ZOKY", "SL_KAPI"],
    ].map((code) => [code, { told: ["warning", dash], away: byEither }]),
  ),
};

for (const [code, { told: expected, away = byHost }] of Object.entries(TOLD)) {
  const level = { info: "a plain line", warning: "a warning", error: "an error" }[expected?.[0]];
  const how = expected === null ? "told nothing" : `told as "${expected[1]}", ${level}`;
  test(`${code}: a minute away is ${how}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    await away(game, true);
    await game.step(62);
    const told = game.log
      .slice(from)
      .filter(({ text }) => (expected === null ? /background/i.test(text) : text === expected[1]));
    game.takeFaults();
    assert.deepEqual(
      told.map(({ level, text }) => [level, text]),
      expected === null ? [] : [expected],
    );
    if (expected === null) assert.equal(await game.visible("DisconnectPopup"), true, "the link closes all the same");
  });
}
