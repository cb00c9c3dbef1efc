// A sign-in elsewhere that the server tells of ("AnotherDevice"): told in the game's own words, or not at all where
// the game's handler writes nothing or the game does not listen to it.
import { assert, launch, test } from "../tests/support/game.mjs";

const DEVICE = "Received Device Error with data: elsewhere";
const byWords = (line, codes) => Object.fromEntries(codes.map((code) => [code, line]));

const TOLD = {
  ...byWords(DEVICE, [
    ...["KN_QUOB", "KN_ZOTU", "OT_MIRAJ", "OT_NUVEX", "OT_ZENTI", "SL_QERN", "SL_FUVI", "SL_BIRQ", "SL_FAXU"],
    ...["SL_NUXO", "SL_QOZU", "SL_WUPE", "SL_JEZU", "SL_TRUV", "SL_VUKO", "SL_OKRU", "SL_NIRA", "SL_DOXU", "SL_QULA"],
    ...["SL_ROMIX", "SL_VUQI", "SL_QOJE", "SL_GOKI", "SL_ZOKE", "SL_BUVI", "SL_KOJY", "SL_ZEXA", "SL_QEJU", "SL_WERN"],
    ...["SL_DAKU", "SL_YOTR", "SL_KOZU", "SL_CK", "SL_CK2", "SL_ZIJO", "SL_HOTU", "SL_ZIPA", "SL_KANU", "SL_NAVO"],
    "SL_ZOXI",
  ]),
  ...byWords("[SocketIO] Another device login", [
    ...["SL_TIKO", "SL_KIRO", "SL_RG", "SL_KOMZ", "SL_ZEKU", "SL_LOFA", "SL_NOXA", "SL_DUKI", "SL_YEBU", "SL_QOVI"],
    ...["SL_QOWE", "SL_ROJA", "SL_YUXI", "SL_JOZA", "SL_ZOWI", "SL_JAVU", "SL_TOKRA", "SL_QADO"],
  ]),
  KN_MUVO: "[Socket] Another device login",
  // The text alone.
  ...byWords("elsewhere", ["SL_MIRU", "SL_ZUQI"]),
  ...byWords(null, ["SL_JOXU", "ML_JEVO", "SL_TRAX", "SL_MIVA", "SL_VUXO", "SL_DUVA"]),
};

for (const [code, line] of Object.entries(TOLD)) {
  test(`${code}: a sign-in elsewhere is ${line === null ? "told nothing" : `told as "${line}"`}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    game.server.push("AnotherDevice", "elsewhere");
    await game.step(0.5);
    const told = game.log.slice(from).filter(({ text }) => /elsewhere|another ?device/i.test(text));
    assert.deepEqual(
      told.map(({ text }) => text),
      line === null ? [] : [line],
    );
    game.takeFaults();
  });
}
