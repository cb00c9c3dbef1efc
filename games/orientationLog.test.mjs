// The line that a two-layout game logs for each size it applies writes its two flags in the game's own words, and a
// game that logs no such line logs none.
import { assert, launch, PORTRAIT, test } from "../tests/support/game.mjs";

const line = /^\[OrientationChange\] Dimensions: (\d+)x(\d+), Mode: (\w+), isLandscape: (\w+), isMobile: (\w+)$/;

/** The flags of each layout line logged while the game takes a tall window. */
async function flagsInATallWindow(t, code) {
  const game = await launch(t, code, { before: (server) => (server.balance = 100) });
  const from = game.log.length;
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  return game.log
    .slice(from)
    .map(({ text }) => text.match(line))
    .filter(Boolean)
    .map((found) => `${found[4]} ${found[5]}`);
}

for (const code of ["SL_BUVI", "SL_KOJY", "SL_NOXA", "SL_DUKI", "SL_WUXA", "SL_JOZA", "SL_SV"]) {
  test(`${code} logs each layout's flags as True or False`, async (t) => {
    const flags = await flagsInATallWindow(t, code);
    assert.ok(flags.length > 0, "no layout was logged for the tall window");
    assert.deepEqual([...new Set(flags)], ["False True"]);
  });
}

for (const code of ["SL_KOMZ", "SL_MIXO", "SL_LOFA", "SL_ZEKU", "SL_QOVI", "SL_QOWE", "SL_ROJA"])
  test(`${code} logs no layout line`, async (t) => assert.deepEqual(await flagsInATallWindow(t, code), []));
