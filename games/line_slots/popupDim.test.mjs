// Popups of a line slot share one dim over the game. Closing the quit popup over another popup leaves that one on its
// dim; only the last one's close takes the dim away.
import { assert, launch, test } from "../../tests/support/game.mjs";

const dimmed = (game) => game.visible("Popups/Backdrop");

// What stands under the quit popup, and how the quit popup is closed over it.
const cases = [
  { under: "PaytablePopup", panel: "paytable", closeQuit: (game) => game.back() },
  { under: "SettingsPopup", panel: "settings", closeQuit: (game) => game.tap("QuitPopup/No") },
  { under: "PaytablePopup", panel: "paytable", closeQuit: (game) => game.tap("QuitPopup/No") },
  { under: "LowBalancePopup", closeQuit: (game) => game.tap("QuitPopup/Close") },
];

// A round whose answer leaves the player nothing, then a press of the spin button, unless the popup came already.
async function spendAll(game) {
  game.server.fault("SPIN", { edit: (answer) => void (answer.player.balance = 0), times: 1 });
  await game.play("loss");
  if (!(await game.visible("LowBalancePopup"))) await game.tap("Spin");
}

for (const code of ["SL_TOVU", "SL_VUQI", "SL_ZIJO"]) {
  test(`${code}: the quit popup closed over the paytable, the settings or the low balance leaves them their dim`, async (t) => {
    const game = await launch(t, code);
    for (const { under, panel, closeQuit } of cases) {
      const { open, close } = panel ? game.player.panels[panel] : { open: [], close: [`${under}/Ok`] };
      if (panel) await game.tapThrough(...open);
      else await spendAll(game);
      await game.untilVisible(under, { within: 2 });
      // The back key takes a second press only a while after the first.
      await game.step(1);
      await game.back();
      await game.untilVisible("QuitPopup", { within: 2 });
      await game.step(1);
      await closeQuit(game);
      await game.untilHidden("QuitPopup", { within: 2 });
      await game.step(0.5);
      assert.ok(await game.visible(under), `${under} stays up`);
      assert.ok(await dimmed(game), `${under} keeps its dim`);
      await game.tapThrough(close[0]);
      await game.untilHidden(under, { within: 2 });
      await game.step(0.5);
      assert.equal(await dimmed(game), false, `the dim goes with ${under}`);
      await game.tapThrough(...close.slice(1));
    }
  });
}
