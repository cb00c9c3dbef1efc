import { assert, launch, test } from "../../tests/support/game.mjs";

// The first piece, with no music before it, starts at its level at once; only a change of piece fades.
for (const code of ["SL_KOMZ", "SL_ZEKU", "SL_LOFA"]) {
  test(`${code}: the first music is heard at its level from its first frame`, async (t) => {
    const game = await launch(t, code);
    const music = async () => (await game.playing()).find(({ clip }) => clip === "music");
    await game.until(music, { within: 3, every: 0 });
    const heard = [];
    while ((await music()).at < 0.3) {
      heard.push((await music()).volume);
      await game.frames(1);
    }
    assert.deepEqual([...new Set(heard)], [0.5]);
  });
}
