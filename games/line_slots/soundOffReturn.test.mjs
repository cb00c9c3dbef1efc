// With the sound switched off, a return to the front silences the music too. Each switch is then heard for its own
// sounds alone: the sound switch brings back the effects and leaves the music silent, and only the music switch, off
// and on again, brings the music back.
import { heardNow, spin } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const menu = ["MenuOpen", "Menu/Settings"];
const GAMES = [
  { code: "SL_TRUV", settings: menu },
  { code: "SL_OKRU", settings: ["Settings_Button"], reels: "reel-roll" },
  // Its menu stays open behind the settings.
  { code: "SL_ZOKY", settings: menu, reopen: ["Menu/Settings"] },
];

for (const { code, settings, reopen = settings, music = "music", reels = "spin-loop" } of GAMES) {
  const start = async (t) => {
    const game = await launch(t, code);
    const heard = async () => (await heardNow(game))[music] ?? 0;
    await game.tapThrough(...settings, "SettingsPopup/Sound");
    await game.step(0.3);
    assert.ok((await heard()) > 0, "the music after the sound went off");
    await game.focus(false);
    await game.step(0.3);
    await game.focus(true);
    await game.step(0.3);
    assert.equal(await heard(), 0, "the music after a return with the sound off");
    return { game, heard };
  };

  test(`${code}: with the sound off, a return keeps the music silent; the sound switch brings back the effects alone`, async (t) => {
    const { game, heard } = await start(t);
    await game.tapThrough("SettingsPopup/Sound", "SettingsPopup/Close");
    await spin(game, "loss");
    await game.step(0.3);
    assert.ok(((await heardNow(game))[reels] ?? 0) > 0, "the reels with the sound back on");
    assert.equal(await heard(), 0, "the music with the sound back on");
    await game.rest();
    await game.tapThrough(...reopen, "SettingsPopup/Music", "SettingsPopup/Music");
    await game.step(0.3);
    assert.ok((await heard()) > 0, "the music switched off and on again");
  });
}
