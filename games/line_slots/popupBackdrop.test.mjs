// Popups of a line slot share one backdrop. The quit popup, opened by the back key over the paytable and closed by it
// again, either takes the backdrop with it though the paytable still shows ("hides"), and the next popup brings it
// back, or leaves the backdrop to the paytable until the paytable closes too ("keeps"). Where the quit popup takes the
// paytable's place, or its close puts every popup away ("paytableGoes"), nothing is left over the game.
import { fromButton, fromMenu } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const hides = (code, more = {}) => ({ code, rule: "hides", ...more });
const keeps = (code, more = {}) => ({ code, rule: "keeps", ...more });

const GAMES = [
  hides("SL_ZIJO"),
  hides("SL_ZIPA"),
  hides("SL_NAVO"),
  hides("SL_HOTU"),
  hides("SL_KANU"),
  hides("SL_BIRQ"),
  keeps("SL_FAXU"),
  hides("SL_JOVU"),
  hides("SL_WIXO"),
  hides("SL_PINWE", { paytable: fromButton("PaytableEntry_Button", "PaytablePopup") }),
  hides("SL_MUFR"),
  hides("SL_NUXO"),
  hides("SL_QOZU"),
  hides("SL_WUPE"),
  // The paytable does not hold the backdrop; a low balance, a win or the quit popup would.
  hides("SL_JEZU", { paytable: fromButton("Paytable", "PaytablePopup") }),
  hides("SL_TRUV"),
  hides("SL_VUKO"),
  hides("SL_FIRO"),
  hides("SL_KAPI"),
  hides("SL_OKRU"),
  hides("SL_ZOXI", { paytableGoes: true }),
  hides("SL_MIVA", { paytableGoes: true, paytable: fromButton("Paytable_Button", "PaytablePopup") }),
  hides("SL_PAVU"),
  hides("SL_QOXE"),
  hides("SL_ZOKY"),
  keeps("SL_KOTI"),
  hides("SL_XOJU"),
  hides("SL_DUWA"),
  hides("SL_JOXU", { paytable: fromButton("Info_button", "PaytablePopup") }),
  hides("SL_NIRA"),
  hides("SL_DOXU"),
  hides("SL_QULA"),
  hides("SL_VUXO"),
  hides("SL_ROMIX"),
  hides("SL_MIRU"),
  hides("SL_ZUQI"),
  hides("SL_VUQI"),
  hides("SL_TOVU"),
  hides("SL_QOJE"),
  hides("SL_TRAX"),
  hides("SL_GOKI", { paytableGoes: true }),
  hides("SL_QUZA"),
  hides("SL_PAFO"),
  hides("SL_ZOKE"),
];

const dimmed = (game) => game.visible("Backdrop");

// The taps that open and close the paytable: the row's own, else the game's player's, else the menu's.
function paytableOf(game, own) {
  const panel = own ?? game.player.panels?.paytable;
  const { open, close } = typeof panel === "object" ? panel : fromMenu("Paytable", "PaytablePopup");
  return { open: [open].flat(), close: [close].flat() };
}

for (const { code, rule, paytableGoes = false, paytable } of GAMES) {
  const name =
    rule === "hides"
      ? "the quit popup closed over the paytable takes the backdrop with it"
      : "the quit popup closed over the paytable leaves the backdrop until the paytable closes";
  test(`${code}: ${name}`, async (t) => {
    const game = await launch(t, code);
    const { open, close } = paytableOf(game, paytable);
    await game.tapThrough(...open);
    await game.untilVisible("PaytablePopup", { within: 2 });
    // The back key takes a second press only a while after the first.
    await game.step(1);
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    assert.ok(await dimmed(game), "the backdrop under the quit popup");
    await game.step(1);
    await game.back();
    await game.untilHidden("QuitPopup", { within: 2 });
    await game.step(0.5);
    assert.equal(await game.visible("PaytablePopup"), !paytableGoes, "the paytable after the quit popup closed");
    assert.equal(await dimmed(game), rule === "keeps" && !paytableGoes, "the backdrop after the quit popup closed");
    if (rule === "hides") {
      // The next popup brings the backdrop back.
      await game.step(1);
      await game.back();
      await game.untilVisible("QuitPopup", { within: 2 });
      assert.ok(await dimmed(game), "the backdrop under the quit popup opened again");
      await game.step(1);
      await game.back();
      await game.untilHidden("QuitPopup", { within: 2 });
    }
    if (paytableGoes) return;
    await game.tapThrough(close[0]);
    await game.untilHidden("PaytablePopup", { within: 2 });
    await game.step(0.5);
    assert.equal(await dimmed(game), false, "the backdrop after the paytable closed");
  });
}
