// A second word of lost focus while the game is already away: where the game stamps the time of each loss, the minute
// starts over from the second word; where a report equal to the focus it has changes nothing, the first word's minute
// holds.
import { assert, launch, test } from "../tests/support/game.mjs";

const byHost =
  (name = "UIManager", method = "OnFocusChanged", value = "0") =>
  (game) => ({
    first: () => game.member(name, method, value),
    again: () => game.member(name, method, value),
  });
// The window loses its focus, and is then minimized: a second report of the game away.
const byWindow = () => (game) => ({ first: () => game.focus(false), again: () => game.minimize(true) });

const RESTARTS = {
  OT_ZYFO: byHost(),
  OT_ZYQE: byHost(),
  OT_SOVIK: byHost(),
  KN_QUOB: byHost(),
  KN_ZOTU: byHost(),
  KN_SOBE: byHost(),
  OT_DRUMY: byHost(),
  OT_NUVEX: byHost(),
  OT_WUMO: byHost(),
  OT_MIRAJ: byHost(),
  OT_ZENTI: byHost(),
  ML_JEVO: byHost(),
  ML_PIRO: byWindow(),
  ML_KUV: byHost(),
  ML_KUVX: byHost("UiManager"),
  SL_QERN: byHost(),
  SL_DAKU: byHost(),
  SL_DUMO: byHost(),
  SL_RG: byHost(),
  SL_LOFA: byHost(),
  SL_DUKI: byHost(),
  SL_TOVU: byHost("GameManager"),
  SL_JOZA: byHost(),
  SL_ZOWI: byHost(),
  SL_TOKRA: byHost(),
  SL_ZIJO: byHost(),
  SL_HOTU: byHost(),
  SL_ZIPA: byHost(),
  SL_KANU: byHost(),
  SL_NAVO: byHost(),
  SL_BIRQ: byWindow(),
  SL_JOVU: byHost(),
  SL_WIXO: byHost(),
  SL_PINWE: byWindow(),
  SL_ZOXI: byHost(),
  SL_PAVU: byHost(),
  SL_ZOKY: byWindow(),
  SL_KOTI: byWindow(),
  SL_JOXU: byWindow(),
  SL_BUXA: byHost(),
  SL_TRAX: byHost(),
  SL_GOKI: byHost(),
  SL_NIRA: byWindow(),
  SL_DOXU: byWindow(),
  SL_QOZU: byHost(),
  SL_JEZU: byHost(),
  SL_TRUV: byWindow(),
  SL_OKRU: byWindow(),
  SL_KAPI: byHost(),
  SL_ZUQI: byHost(),
  // Its reels hand the host's word on to the session.
  SL_QUZA: byHost("SlotBehaviour", "HandleFocus", false),
  SL_ZOKE: byHost("SocketIOManager"),
  SL_JOQE: byHost("GameManager"),
  SL_KOZU: byHost(),
  SL_QAZU: byHost(),
  SL_PEXU: byHost(),
};

const HOLDS = {
  KN_MUVO: byWindow(),
  SL_FUVI: byWindow(),
  SL_KOJY: byWindow(),
  SL_WERN: byWindow(),
  SL_ZEXA: byWindow(),
  SL_MIXO: byWindow(),
  SL_MIVA: byWindow(),
  SL_ROMIX: byWindow(),
  SL_QULA: byWindow(),
  SL_VUXO: byWindow(),
  SL_FAXU: byWindow(),
  SL_MUFR: byWindow(),
  SL_NUXO: byWindow(),
  SL_WUPE: byWindow(),
  SL_VUKO: byWindow(),
  SL_MIRU: byWindow(),
  SL_VUQI: byWindow(),
  SL_QOJE: byWindow(),
  SL_PAFO: byWindow(),
  SL_DUWA: byWindow(),
  SL_XOJU: byWindow(),
  SL_FIRO: byWindow(),
  SL_QOXE: byWindow(),
  SL_FOXI: byWindow(),
  SL_GAVO: byWindow(),
  SL_YOTR: byWindow(),
  SL_CK: byWindow(),
  SL_CK2: byWindow(),
  SL_DUVA: byWindow(),
};

for (const [code, away] of Object.entries({ ...RESTARTS, ...HOLDS })) {
  const restarts = code in RESTARTS;
  test(`${code}: a second word of lost focus while away ${restarts ? "starts the minute over" : "leaves the first minute running"}`, async (t) => {
    const game = await launch(t, code);
    const { first, again } = away(game);
    await first();
    await game.step(40);
    await again();
    await game.step(21);
    assert.equal(await game.visible("DisconnectPopup"), !restarts, "61 s after the first word, 21 s after the second");
    await game.step(41);
    assert.equal(await game.visible("DisconnectPopup"), true);
  });
}
