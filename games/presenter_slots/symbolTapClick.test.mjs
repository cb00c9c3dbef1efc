// A tap on a symbol clicks as a button does at every tap: at rest as its card opens, and while the reels turn, when
// the tap only puts the card away.
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_JOZA", "SL_ZOWI", "SL_SV"]) {
  test(`${code}: a tap on a symbol clicks at rest and while the reels turn`, async (t) => {
    const game = await launch(t, code);
    await game.step(1);
    game.sounds.length = 0;
    await game.tap("Reel1/Row0");
    assert.equal(await game.visible("SymbolInfoCard"), true);
    await game.frames(1);
    // The button's click, whichever clip the game gives it.
    const clicks = game.sounds.map(({ clip }) => clip);
    assert.equal(clicks.length, 1, `heard at rest: ${clicks}`);
    const heard = () => game.sounds.filter(({ clip }) => clip === clicks[0]).length;

    await game.tap("Spin");
    await game.step(0.3);
    const before = heard();
    await game.tap("Reel1/Row0");
    await game.frames(1);
    assert.equal(heard(), before + 1, "heard while the reels turn");
    assert.equal(await game.visible("SymbolInfoCard"), false);
    await game.rest();
  });
}
