// A link that the transport drops under the game, once it has entered: the socket's disconnect told in the game's own
// words and at its own level, a plain line for some and a warning for others; a game that only shows it tells nothing.
import { assert, launch, test } from "../tests/support/game.mjs";

const PLAIN = ["info", "[SocketIO] Disconnected"];
const WARNED = ["warning", "⚠️ Disconnected from server."];
const LIVE_ROOM = ["warning", "[DISCONNECT] Socket disconnected from server."];

const TOLD = {
  KN_MUVO: ["info", "[Socket] Disconnected"],
  // Its debug line, off unless its debug lines are shown.
  ML_JEVO: null,
  ML_KUV: LIVE_ROOM,
  ML_KUVX: LIVE_ROOM,
  OT_DRUMY: ["warning", "[DISCONNECT] Lost connection"],
  OT_NUVEX: WARNED,
  SL_BUVI: WARNED,
  SL_CK: WARNED,
  SL_CK2: WARNED,
  SL_DUKI: PLAIN,
  SL_DUMO: PLAIN,
  SL_DUVA: WARNED,
  SL_FOXI: WARNED,
  SL_FUVI: WARNED,
  SL_GAVO: WARNED,
  SL_JAVU: PLAIN,
  SL_JEZU: WARNED,
  SL_JOZA: PLAIN,
  SL_KOJY: WARNED,
  SL_KOMZ: PLAIN,
  SL_LOFA: PLAIN,
  SL_MIXO: PLAIN,
  SL_NOXA: PLAIN,
  SL_PEXU: WARNED,
  SL_QOJE: ["info", "⚠️ Disconnected from server."],
  SL_QOWE: PLAIN,
  SL_QOXE: WARNED,
  SL_RG: PLAIN,
  SL_ROJA: PLAIN,
  SL_ROMIX: WARNED,
  SL_SV: PLAIN,
  SL_TIKO: PLAIN,
  SL_TOKRA: PLAIN,
  SL_VOZU: PLAIN,
  SL_VUNO: PLAIN,
  SL_WUXA: null,
  SL_YEBU: null,
  SL_ZEKU: PLAIN,
  SL_ZOKE: ["warning", "Disconnected from server."],
  SL_ZOWI: PLAIN,
  SL_ZOXI: WARNED,
  SL_ZUNO: PLAIN,
  ML_PIRO: LIVE_ROOM,
  ...Object.fromEntries(
    [
      ...["OT_MIRAJ", "OT_SOVIK", "OT_ZENTI", "OT_ZYFO", "OT_ZYQE", "SL_BIRQ", "SL_BUXA", "SL_DAKU", "SL_DOXU"],
      ...["SL_DUWA", "SL_FAXU", "SL_FIRO", "SL_GOKI", "SL_HOTU", "SL_JOQE", "SL_JOVU", "SL_JOXU", "SL_KANU"],
      ...["SL_KAPI", "SL_KOTI", "SL_KOZU", "SL_MIRU", "SL_MIVA", "SL_MUFR", "SL_NAVO", "SL_NIRA", "SL_NUXO"],
      ...["SL_OKRU", "SL_PAVU", "SL_PINWE", "SL_QAZU", "SL_QEJU", "SL_QOZU", "SL_QULA", "SL_QUZA", "SL_TRAX"],
      ...["SL_TRUV", "SL_VUKO", "SL_VUXO", "SL_WERN", "SL_WIXO", "SL_WUPE", "SL_XOJU", "SL_YOTR", "SL_ZEXA"],
      ...["SL_ZIJO", "SL_ZIPA", "SL_ZOKY", "SL_ZUQI"],
    ].map((code) => [code, WARNED]),
  ),
  // Their disconnect handlers write no line.
  ...Object.fromEntries(
    [
      ...["KN_QUOB", "KN_SOBE", "KN_ZOTU", "OT_WUMO", "SL_KIRO", "SL_QADO", "SL_QOVI", "SL_YUXI", "SL_PAFO"],
      ...["SL_QERN", "SL_TOVU", "SL_VUQI"],
    ].map((code) => [code, null]),
  ),
};

for (const [code, expected] of Object.entries(TOLD)) {
  const how =
    expected === null
      ? "told nothing"
      : `told as "${expected[1]}", ${expected[0] === "info" ? "a plain line" : "a warning"}`;
  test(`${code}: a dropped link is ${how}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    game.server.drop();
    await game.step(2);
    const told = game.log
      .slice(from)
      .filter(({ text }) => (expected === null ? /disconnect/i.test(text) : text === expected[1]));
    game.takeFaults();
    assert.deepEqual(
      told.map(({ level, text }) => [level, text]),
      expected === null ? [] : [expected],
    );
  });
}
