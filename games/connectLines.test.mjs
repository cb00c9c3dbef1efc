// The game's link connecting, once it is handed its session: told once, in the game's own words, as a plain line; a
// game whose connect handler writes nothing tells nothing.
import { assert, launch, test } from "../tests/support/game.mjs";

const TICKED = "✅ Connected to server.";
const SOCKET_IO = "[SocketIO] Connected";
const LIVE_ROOM = "[CONNECT] Socket connected to server.";

const byWords = (line, codes) => Object.fromEntries(codes.map((code) => [code, line]));
const TOLD = {
  ...byWords(TICKED, [
    ...["OT_MIRAJ", "OT_NUVEX", "OT_SOVIK", "OT_WUMO", "OT_ZENTI", "OT_ZYFO", "OT_ZYQE"],
    ...["SL_BIRQ", "SL_BUVI", "SL_CK", "SL_CK2", "SL_DAKU", "SL_DOXU", "SL_DUVA", "SL_FAXU", "SL_FIRO", "SL_FOXI"],
    ...["SL_FUVI", "SL_GAVO", "SL_GOKI", "SL_HOTU", "SL_JEZU", "SL_JOQE", "SL_JOVU", "SL_KANU", "SL_KAPI", "SL_KOJY"],
    ...["SL_KOTI", "SL_KOZU", "SL_MIVA", "SL_MUFR", "SL_NAVO", "SL_NIRA", "SL_OKRU", "SL_PAVU", "SL_PEXU", "SL_PINWE"],
    ...["SL_QAZU", "SL_QEJU", "SL_QOJE", "SL_QOXE", "SL_QOZU", "SL_QULA", "SL_ROMIX", "SL_TRAX", "SL_TRUV", "SL_VUKO"],
    ...["SL_VUXO", "SL_WERN", "SL_WIXO", "SL_WUPE", "SL_YOTR", "SL_ZEXA", "SL_ZIJO", "SL_ZIPA", "SL_ZOKE", "SL_ZOKY"],
    "SL_ZOXI",
  ]),
  ...byWords(SOCKET_IO, [
    ...["SL_DUKI", "SL_DUMO", "SL_JAVU", "SL_JOZA", "SL_KIRO", "SL_KOMZ", "SL_LOFA", "SL_MIXO", "SL_NOXA", "SL_QADO"],
    ...["SL_QOVI", "SL_QOWE", "SL_RG", "SL_ROJA", "SL_SV", "SL_TIKO", "SL_VOZU", "SL_VUNO", "SL_WUXA", "SL_YEBU"],
    ...["SL_YUXI", "SL_ZEKU", "SL_ZOWI", "SL_ZUNO"],
  ]),
  ML_KUV: LIVE_ROOM,
  ML_KUVX: LIVE_ROOM,
  OT_DRUMY: "[CONNECT] Connected",
  SL_TOKRA: "[SocketIO] Connected successfully",
  // Their connect handlers write no line; the dice room's is a debug line, off unless its debug lines are shown.
  ...byWords(null, [
    ...["KN_MUVO", "KN_QUOB", "KN_SOBE", "KN_ZOTU", "ML_JEVO", "ML_PIRO", "SL_NUXO", "SL_QUZA", "SL_VUQI"],
    ...["SL_QERN", "SL_XOJU", "SL_DUWA", "SL_JOXU", "SL_BUXA", "SL_MIRU", "SL_ZUQI", "SL_TOVU", "SL_PAFO"],
  ]),
};

for (const [code, line] of Object.entries(TOLD)) {
  test(`${code}: its link's connect is ${line === null ? "told nothing" : `told as "${line}"`}`, async (t) => {
    const game = await launch(t, code);
    const told = game.log.filter(({ text }) => /connected/i.test(text) && !/disconnect|not connected/i.test(text));
    assert.deepEqual(
      told.map(({ level, text }) => [level, text]),
      line === null ? [] : [["info", line]],
    );
  });
}
