// The games back from a minimized window while focus is still away: where each focus and pause report
// sets the mute by its own value ("each"), the restore is heard at once; where the mute holds while either report is
// away ("both"), the game stays silent until focus is back too.
import { assert, launch, test } from "../tests/support/game.mjs";

const GAMES = [
  ["SL_QADO", "each"],
  ["SL_NOXA", "each"],
  ["SL_VOZU", "each"],
  ["SL_KIRO", "each"],
  ["SL_TIKO", "each"],
  ["SL_RG", "each"],
  ["SL_ZUNO", "both"],
  ["SL_KOMZ", "both"],
  ["SL_MIXO", "both"],
  ["SL_ZEKU", "both"],
  ["SL_LOFA", "each"],
  ["SL_WUXA", "each"],
  ["SL_YEBU", "both"],
  ["SL_ROJA", "both"],
  ["SL_QOWE", "both"],
  // Without music, it is heard by its turning reels.
  ["SL_QOVI", "both", { spins: true }],
  ["SL_YUXI", "each"],
  ["SL_VUNO", "both"],
  ["SL_JOZA", "each"],
  ["SL_ZOWI", "each"],
  ["SL_SV", "each"],
  // Its interface hands a resume on as lost focus while focus is still away, which holds the mute.
  ["SL_JAVU", "both"],
  ["SL_DUMO", "each"],
  ["SL_ZIJO", "each"],
  ["SL_ZIPA", "each"],
  ["SL_HOTU", "each"],
  ["SL_KANU", "each"],
  ["SL_NAVO", "each"],
  ["SL_BIRQ", "each"],
  ["SL_PINWE", "each"],
  ["SL_FAXU", "both"],
  ["SL_JOVU", "each"],
  ["SL_WIXO", "each"],
  ["SL_QOZU", "each"],
  ["SL_QUZA", "each"],
  ["SL_ZOXI", "each"],
  ["SL_KAPI", "each"],
  ["SL_PAVU", "each"],
  ["SL_ZOKE", "each"],
  ["SL_BUXA", "each"],
  ["SL_KOTI", "each"],
  ["SL_TRUV", "each"],
  ["SL_OKRU", "each"],
  ["SL_ZOKY", "each"],
  ["SL_JOXU", "each"],
  ["SL_MIRU", "each"],
  ["SL_ZUQI", "each"],
  ["SL_TRAX", "each"],
  ["SL_MIVA", "each"],
  ["SL_BUVI", "both"],
  ["SL_DAKU", "each"],
  ["SL_KOZU", "each"],
  ["SL_QAZU", "each"],
  ["SL_FOXI", "both"],
  ["SL_GAVO", "both", { spins: true }],
  ["SL_JOQE", "each"],
  ["SL_YOTR", "both"],
  ["SL_DUKI", "each"],
  ["SL_JEZU", "each"],
  ["SL_TOVU", "each"],
  ["SL_QERN", "both"],
  ["SL_QOJE", "both"],
  ["SL_KOJY", "both"],
  ["SL_FIRO", "both"],
  ["SL_QULA", "both"],
  ["SL_VUXO", "both"],
  ["SL_MUFR", "both"],
  ["SL_NUXO", "both"],
  ["SL_WUPE", "both"],
  ["SL_QOXE", "both"],
  ["SL_VUKO", "both"],
  ["SL_VUQI", "both"],
  ["SL_PAFO", "both"],
  ["SL_DUWA", "both"],
  ["SL_ZEXA", "both"],
  ["SL_WERN", "both"],
  ["SL_CK", "both"],
  ["SL_CK2", "both"],
  ["SL_DUVA", "both"],
  ["SL_FUVI", "both"],
  ["OT_ZYFO", "each"],
  ["OT_SOVIK", "each"],
  ["OT_ZYQE", "each"],
  ["OT_DRUMY", "each"],
  ["OT_NUVEX", "each"],
  ["OT_WUMO", "each"],
  ["OT_ZENTI", "each"],
  ["OT_MIRAJ", "each"],
  ["ML_PIRO", "each"],
  ["ML_KUV", "each"],
  ["ML_KUVX", "each"],
  ["ML_JEVO", "each"],
  ["KN_MUVO", "each"],
  ["KN_QUOB", "each"],
  ["KN_ZOTU", "each"],
  ["KN_SOBE", "each"],
];

for (const [code, rule, { spins = false } = {}] of GAMES)
  test(`${code}: back from a minimized window with focus still away, the sound ${rule === "each" ? "returns" : "waits for focus"}`, async (t) => {
    const game = await launch(t, code);
    const heard = async () => (await game.playing()).some(({ loop, volume }) => loop && volume > 0);
    await game.step(1.5);
    if (spins) {
      await game.tap("Spin");
      await game.step(0.2);
    }
    assert.ok(await heard(), "the music before focus went");
    await game.focus(false);
    await game.minimize(true);
    await game.step(0.2);
    assert.equal(await heard(), false, "minimized");
    await game.minimize(false);
    await game.step(0.2);
    assert.equal(await heard(), rule === "each", "restored, focus still away");
    await game.focus(true);
    await game.step(0.2);
    assert.ok(await heard(), "focus back");
  });
