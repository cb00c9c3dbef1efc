// The settings' panels open and close with the sounds of the buffer row: the sound panel opens with the button's
// click and closes as a popup, the rules and the guide open silently and close as a popup. The autoplay panel opens
// from a held spin button with its click and the panel's own sound, and every closing of it sounds as a popup's.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_KOMZ", "SL_MIXO", "SL_ZEKU", "SL_LOFA"]) {
  test(`${code}: the sound panel opens with the click, the rules and the guide silently; each closes as a popup`, async (t) => {
    const game = await launch(t, code);
    const heard = async (target) => {
      const from = game.sounds.length;
      await game.tap(target);
      await game.frames(3);
      const clips = game.sounds.slice(from).map(({ clip }) => clip);
      await game.step(0.6);
      return clips;
    };
    await game.tap("SettingsOpen");
    await game.step(0.5);
    assert.deepEqual(await heard("SettingsPanel/Sound"), ["click"], "the sound panel opens");
    assert.deepEqual(await heard("SoundPanel/Close"), ["open"], "the sound panel closes");
    if (await game.visible("SettingsClose")) await game.tap("SettingsClose");
    await game.step(0.5);
    for (const page of ["Rules", "Guide"]) {
      await game.tap("SettingsOpen");
      await game.step(0.5);
      assert.deepEqual(await heard(`SettingsPanel/${page}`), [], `${page} opens silently`);
      assert.deepEqual(await heard("Back"), ["open"], `${page} closes as a popup`);
    }
  });
}

for (const code of ["SL_KOMZ", "SL_MIXO", "SL_ZEKU", "SL_LOFA"]) {
  test(`${code}: the held spin button clicks and opens autoplay with its sound; its close and a round choice close as a popup`, async (t) => {
    const game = await launch(t, code);
    const heard = async (act) => {
      const from = game.sounds.length;
      await act();
      await game.frames(3);
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    assert.deepEqual(await heard(() => game.hold("Spin", 3.1)), ["click", "whoosh"], "the hold");
    await game.step(0.5);
    assert.deepEqual(await heard(() => game.tap("AutoPlayPanel/Close")), ["open"], "the close");
    await game.step(0.5);
    assert.equal(await game.visible("AutoPlayPanel"), false);
    await game.hold("Spin", 3.1);
    await game.step(0.5);
    // The choice clicks, the panel slides away as a popup closes, and the first round starts its reels.
    assert.deepEqual(await heard(() => game.tap("Auto10")), ["click", "open", "spin-loop"], "a round choice");
    await game.step(0.5);
    assert.equal(await game.visible("AutoPlayPanel"), false);
  });
}
