// The line that a two-layout game logs for each size it applies writes its two flags in the game's own words.
import { assert, launch, PORTRAIT, test } from "../tests/support/game.mjs";

const line = /^\[OrientationChange\] Dimensions: (\d+)x(\d+), Mode: (\w+), isLandscape: (\w+), isMobile: (\w+)$/;

for (const code of ["SL_BUVI", "SL_KOJY", "SL_NOXA", "SL_DUKI", "SL_JOZA", "SL_SV"]) {
  test(`${code} logs each layout's flags as True or False`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    await game.resize(...PORTRAIT);
    await game.step(0.5);
    const flags = game.log
      .slice(from)
      .map(({ text }) => text.match(line))
      .filter((found) => found && found[1] === String(PORTRAIT[0]))
      .map((found) => `${found[4]} ${found[5]}`);
    assert.ok(flags.length > 0, "no layout was logged for the tall window");
    assert.deepEqual([...new Set(flags)], ["False True"]);
  });
}
