// A presenter slot's columns fall from their rest as the spin starts, with no lift first, each its stagger after the
// one before.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_JOZA", "SL_ZOWI", "SL_SV"]) {
  test(`${code}: a spin's columns fall from their rest at once, none lifting first`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const strip = async (reel) => (await game.node(`Window/Reel${reel}/Strip`)).position.y;
    const rest = [await strip(0), await strip(1)];
    game.server.force("loss");
    await game.tap("Spin");
    const moved = [[], []];
    for (let frame = 0; frame < 12; frame++) {
      await game.frames(1);
      for (const reel of [0, 1]) moved[reel].push((await strip(reel)) - rest[reel]);
    }
    for (const reel of [0, 1])
      assert.ok(
        moved[reel].every((dy) => dy <= 0.01),
        `${code} reel ${reel}: ${moved[reel]}`,
      );
    assert.ok(moved[0][1] < -1, `the first column falls in its first frames: ${moved[0]}`);
    await game.rest();
  });
}
