// With the sound switched off, a return to the front silences the music too; a switch of the settings brings it back.
import { heardNow } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const { code, settings, music = "music" } of [
  { code: "SL_TRUV", settings: ["MenuOpen", "Menu/Settings"] },
  { code: "SL_OKRU", settings: ["Settings_Button"] },
  { code: "SL_ZOKY", settings: ["MenuOpen", "Menu/Settings"] },
]) {
  test(`${code}: with the sound off, a return keeps the music silent, until a switch of the settings is turned`, async (t) => {
    const game = await launch(t, code);
    const heard = async () => (await heardNow(game))[music] ?? 0;
    await game.tapThrough(...settings);
    for (const turn of [["SettingsPopup/Sound"], ["SettingsPopup/Music", "SettingsPopup/Music"]]) {
      await game.tap("SettingsPopup/Sound");
      await game.step(0.3);
      assert.ok((await heard()) > 0, "the music after the sound went off");
      await game.focus(false);
      await game.step(0.3);
      await game.focus(true);
      await game.step(0.3);
      assert.equal(await heard(), 0, "the music after a return with the sound off");
      await game.tapThrough(...turn);
      await game.step(0.3);
      assert.ok((await heard()) > 0, `the music after ${turn.join(", ")}`);
    }
    assert.equal((await game.node("SettingsPopup/Sound")).on, false);
  });
}
