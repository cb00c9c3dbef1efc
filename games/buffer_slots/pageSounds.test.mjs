// The rules and the guide open without a sound, and their back buttons sound as a popup that opens or closes.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_KOMZ", "SL_MIXO", "SL_ZEKU", "SL_LOFA"]) {
  test(`${code}: the rules and the guide open silently and close with the popup's sound`, async (t) => {
    const game = await launch(t, code);
    const heard = async (target) => {
      const from = game.sounds.length;
      await game.tap(target);
      await game.frames(3);
      return game.sounds.slice(from).map(({ clip }) => clip);
    };
    for (const page of ["Rules", "Guide"]) {
      await game.tap("SettingsOpen");
      await game.step(0.5);
      assert.deepEqual(await heard(`SettingsPanel/${page}`), [], `${page} opens silently`);
      await game.step(0.5);
      assert.deepEqual(await heard("Back"), ["open"], `${page} closes as a popup`);
      await game.step(0.5);
    }
  });
}
