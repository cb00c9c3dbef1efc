// A round's requests as they are sent: each told once, in the game's own words, by its text or by its bet, as a plain
// line; a game whose sending writes nothing tells nothing.
import { assert, launch, test } from "../tests/support/game.mjs";

const envelope = String.raw`\{".*\}`;
const sent = new RegExp(String.raw`^JSON data sent: ${envelope}$`);
const spin = String.raw`^\[SocketIO\] Spin request: betIndex=\d+`;
const byWords = (line, codes) => Object.fromEntries(codes.map((code) => [code, line]));

const TOLD = {
  ...byWords(sent, [
    ...["KN_QUOB", "KN_ZOTU", "OT_MIRAJ", "OT_NUVEX", "OT_WUMO", "OT_ZENTI", "OT_ZYQE", "OT_SOVIK", "SL_BIRQ"],
    ...["SL_BUVI", "SL_BUXA", "SL_CK", "SL_CK2", "SL_DAKU", "SL_DOXU", "SL_DUVA", "SL_DUWA", "SL_FAXU", "SL_FIRO"],
    ...["SL_FUVI", "SL_GOKI", "SL_HOTU", "SL_JEZU", "SL_JOQE", "SL_JOVU", "SL_KANU", "SL_KAPI", "SL_KOJY", "SL_KOZU"],
    ...["SL_MIVA", "SL_MUFR", "SL_NAVO", "SL_NIRA", "SL_NUXO", "SL_OKRU", "SL_PAVU", "SL_PINWE", "SL_QAZU", "SL_QEJU"],
    ...["SL_QOJE", "SL_QOXE", "SL_QOZU", "SL_QULA", "SL_QUZA", "SL_ROMIX", "SL_TRAX", "SL_TRUV", "SL_VUKO", "SL_VUQI"],
    ...["SL_VUXO", "SL_WERN", "SL_WIXO", "SL_WUPE", "SL_XOJU", "SL_YOTR", "SL_ZEXA", "SL_ZIJO", "SL_ZIPA", "SL_ZOKE"],
    ...["SL_ZOKY", "SL_ZOXI"],
  ]),
  OT_ZYFO: new RegExp(String.raw`^JSON data sent: request :${envelope}$`),
  KN_MUVO: new RegExp(String.raw`^\[Socket\] Sending request: ${envelope}$`),
  ...byWords(new RegExp(`${spin}$`), [
    "SL_KIRO",
    "SL_KOMZ",
    "SL_LOFA",
    "SL_MIXO",
    "SL_NOXA",
    "SL_QADO",
    "SL_QOVI",
    "SL_TIKO",
    "SL_ZEKU",
  ]),
  SL_VUNO: new RegExp(`${spin}$`),
  ...byWords(new RegExp(`${spin}, isFreeSpin=(True|False)$`), [
    "SL_DUKI",
    "SL_JAVU",
    "SL_JOZA",
    "SL_RG",
    "SL_SV",
    "SL_YEBU",
    "SL_YUXI",
    "SL_ZOWI",
    "SL_ZUNO",
  ]),
  SL_QOWE: new RegExp(`${spin}, spins=\\d+$`),
  // Their sending writes no line.
  ...byWords(null, [
    "SL_QERN",
    "SL_FOXI",
    "SL_GAVO",
    "OT_DRUMY",
    "SL_JOXU",
    "SL_MIRU",
    "SL_ZUQI",
    "SL_PAFO",
    "SL_TOVU",
  ]),
};

for (const [code, line] of Object.entries(TOLD)) {
  test(`${code}: a round's requests as they are sent are ${line === null ? "told nothing" : "each told"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    await game.player.playRound(game);
    await game.step(1);
    const told = game.log
      .slice(from)
      .filter(({ text }) => /"type":"|^\[SocketIO\] Spin request|^\[Socket\] Sending request/.test(text))
      .filter(({ text }) => !text.includes(`"ResultData"`));
    if (line === null) assert.deepEqual(told, []);
    else
      assert.ok(
        told.length > 0 && told.every(({ level, text }) => level === "info" && line.test(text)),
        JSON.stringify(told),
      );
    game.takeFaults();
  });
}
