// The settings offer an "About" popup in the games that have one; the others' settings hold their sound alone.
import { assert, launch, test } from "../../tests/support/game.mjs";
import { fromMenu } from "../../kit/line_slot/player.mjs";

const WITH_ABOUT = [
  "SL_ZIPA",
  "SL_NAVO",
  "SL_HOTU",
  "SL_KANU",
  "SL_FIRO",
  "SL_KAPI",
  "SL_ZOXI",
  "SL_MIVA",
  "SL_XOJU",
  "SL_TRUV",
  "SL_QUZA",
  "SL_PAFO",
  "SL_ROMIX",
  "SL_MIRU",
];
const WITHOUT = ["SL_BIRQ", "SL_FAXU", "SL_JOVU", "SL_QOZU", "SL_NUXO", "SL_MUFR", "SL_WUPE", "SL_PAVU", "SL_ZOKY"];
/** Where the settings are a panel of the game's own. */
const SETTINGS = { SL_JEZU: "SettingsPanel" };

for (const [code, about] of [
  ...[...WITH_ABOUT, "SL_DUWA", "SL_ZUQI"].map((code) => [code, true]),
  ...[...WITHOUT, "SL_JEZU", "SL_TOVU"].map((code) => [code, false]),
])
  test(`${code}: the settings ${about ? "open" : "offer no"} "About" popup`, async (t) => {
    const game = await launch(t, code);
    const settings = SETTINGS[code] ?? "SettingsPopup";
    const { open, close } = game.player.panels?.settings ?? fromMenu("Settings", "SettingsPopup");
    await game.tapThrough(...open);
    await game.untilVisible(settings);
    const texts = await game.texts(settings);
    assert.equal(texts.includes("ABOUT"), about, `${texts}`);
    if (about) {
      await game.tap(`${settings}/About`);
      await game.untilVisible("AboutPopup");
      await game.tap("AboutPopup/Close");
      await game.untilHidden("AboutPopup");
    } else {
      const built = await game.node("AboutPopup").then(
        () => true,
        () => false,
      );
      assert.equal(built, false, "an about popup, hidden");
    }
    for (const tap of close) if (await game.visible(tap)) await game.tap(tap);
  });
