// The acknowledged-link slots keep none of their settings: the music switched off in the settings plays again at the
// next visit.
import { open } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

for (const code of ["SL_YOTR", "SL_KOZU", "SL_QAZU", "SL_JOQE"])
  test(`${code}: the music switched off plays again at the next visit`, async (t) => {
    const game = await open(t, code);
    const music = async () => (await game.playing()).filter(({ clip, volume }) => clip === "bg" && volume > 0).length;
    await game.step(1);
    assert.equal(await music(), 1);
    await game.tapThrough("Settings", "SettingsPopup/Music", "SettingsPopup/Close");
    await game.step(0.5);
    assert.equal(await music(), 0);
    await game.tap("Exit");
    await game.untilVisible("QuitPopup");
    await game.tap("QuitPopup/Yes");
    await game.untilLeft();
    await game.enter();
    await game.step(1);
    assert.equal(await music(), 1);
  });
