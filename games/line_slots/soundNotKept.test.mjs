// The music and sound settings are not kept from one visit to the next: each visit starts as the game first did.
import { assert, launch, test } from "../../tests/support/game.mjs";

/** Two switches, both on at every start. */
const switches = (popup = "SettingsPopup") => ({
  turnDown: (game) => game.tapThrough(`${popup}/Music`, `${popup}/Sound`),
  read: async (game) => [(await game.node(`${popup}/Music`)).on, (await game.node(`${popup}/Sound`)).on],
  atStart: [true, true],
});

/** Two switches that show their state by an "Off" picture, both on at every start. */
const offPictures = (popup = "SettingsPopup") => ({
  turnDown: (game) => game.tapThrough(`${popup}/Music`, `${popup}/Sound`),
  read: async (game) => [!(await game.visible(`${popup}/Music/Off`)), !(await game.visible(`${popup}/Sound/Off`))],
  atStart: [true, true],
});

/** Two sliders, each back at its starting level at every start. */
const sliders = (music, sound, atStart) => ({
  turnDown: async (game) => {
    await game.drag(music, { x: -600 });
    await game.drag(sound, { x: -600 });
  },
  read: async (game) => [(await game.node(music)).value, (await game.node(sound)).value],
  atStart,
});

for (const [code, settings, music = "music"] of [
  ["SL_TRAX", switches()],
  ["SL_ZOKY", switches()],
  ["SL_ZOXI", switches()],
  // It plays no music of its own.
  ["SL_XOJU", switches(), null],
  ["SL_VUQI", switches()],
  ["SL_ZIJO", switches()],
  ["SL_ZIPA", switches()],
  ["SL_HOTU", switches()],
  ["SL_KANU", switches()],
  ["SL_NAVO", switches()],
  ["SL_MIVA", switches()],
  ["SL_TRUV", switches()],
  ["SL_QULA", switches()],
  ["SL_VUXO", offPictures()],
  ["SL_WIXO", sliders("SoundSettings/Music", "SoundSettings/Sound", [0.5, 1])],
  ["SL_WUPE", sliders("SettingsPopup/MusicSlider", "SettingsPopup/SoundSlider", [0.3, 1])],
]) {
  test(`${code}: music and sound turned down are back as they began at the next visit`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const { open, close } = game.player.panels.settings;
    const closing = [close].flat();
    await game.tapThrough(...open);
    await settings.turnDown(game);
    assert.notDeepEqual(await settings.read(game), settings.atStart);
    await game.tapThrough(...closing);
    await game.leave();
    await game.enter();
    if (music) assert.ok((await game.playing()).some(({ clip, volume }) => clip === music && volume > 0));
    await game.tapThrough(...open);
    assert.deepEqual(await settings.read(game), settings.atStart);
    await game.tapThrough(...closing);
  });
}
