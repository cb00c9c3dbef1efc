// A link given up after missed pongs: the reconnection popup stays up under the disconnection popup ("stays"), or the
// disconnection popup takes its place ("goes").
import { assert, launch, test } from "../../tests/support/game.mjs";

const stays = (code) => ({ code, rule: "stays" });
const goes = (code) => ({ code, rule: "goes" });

for (const { code, rule } of [
  stays("SL_ZIJO"),
  stays("SL_ZIPA"),
  stays("SL_NAVO"),
  stays("SL_HOTU"),
  stays("SL_KANU"),
  stays("SL_BIRQ"),
  stays("SL_FAXU"),
  stays("SL_JOVU"),
  stays("SL_WIXO"),
  stays("SL_PINWE"),
  stays("SL_MUFR"),
  stays("SL_NUXO"),
  stays("SL_QOZU"),
  stays("SL_WUPE"),
  stays("SL_JEZU"),
  stays("SL_TRUV"),
  stays("SL_VUKO"),
  stays("SL_FIRO"),
  stays("SL_KAPI"),
  stays("SL_OKRU"),
  // One popup at a time: each that opens closes the one before.
  goes("SL_ZOXI"),
  goes("SL_MIVA"),
  stays("SL_PAVU"),
  stays("SL_QOXE"),
  stays("SL_ZOKY"),
  stays("SL_KOTI"),
  stays("SL_XOJU"),
  stays("SL_DUWA"),
  stays("SL_JOXU"),
  stays("SL_BUXA"),
  stays("SL_NIRA"),
  stays("SL_DOXU"),
  stays("SL_QULA"),
  stays("SL_VUXO"),
  goes("SL_ROMIX"),
  stays("SL_MIRU"),
  goes("SL_ZUQI"),
  stays("SL_VUQI"),
  stays("SL_TOVU"),
  stays("SL_QOJE"),
  stays("SL_TRAX"),
  stays("SL_GOKI"),
  stays("SL_QUZA"),
  stays("SL_PAFO"),
  stays("SL_ZOKE"),
]) {
  const name =
    rule === "stays"
      ? "a link given up leaves the reconnection popup under the disconnection popup"
      : "a link given up puts the disconnection popup in the reconnection popup's place";
  test(`${code}: ${name}`, async (t) => {
    const game = await launch(t, code);
    game.server.fault("game:ping", { silence: true });
    await game.untilVisible("ReconnectPopup", { within: 40 });
    await game.untilVisible("DisconnectPopup", { within: 40 });
    await game.step(0.5);
    assert.equal(await game.visible("ReconnectPopup"), rule === "stays");
  });
}
