// The symbols that take no part in a win on cycling-strip reels: left as they are, or shaded where the game darkens
// the grid under its winning cells.
import { assert, launch, test } from "../tests/support/game.mjs";

const SHADED = "#8c8c8cff";
const PLAIN = "#ffffffff";
const GAMES = [
  { code: "SL_VOZU", win: "one way", rest: PLAIN },
  { code: "SL_RG", win: "lines", rest: PLAIN },
  { code: "SL_ZUNO", win: "winning", rest: PLAIN },
  { code: "SL_JAVU", win: "lines", rest: PLAIN },
  { code: "SL_VUNO", win: "one line", rest: PLAIN },
  { code: "SL_JOZA", win: "lines", rest: PLAIN },
  { code: "SL_ZOWI", win: "lines", rest: SHADED },
  { code: "SL_SV", win: "lines", rest: SHADED },
];

/** The tints of the reels' images, in sight or not. */
async function tints(game) {
  const seen = [];
  for (let reel = 0; reel < 5; reel++)
    for (let row = 0; row < 9; row++) {
      const image = await game.node(`Window/Reel${reel}/Row${row}`).catch(() => null);
      if (image) seen.push(image.tint);
    }
  return seen;
}

for (const { code, win, rest } of GAMES) {
  test(`${code}: the symbols that take no part in a win are ${rest === PLAIN ? "left as they are" : "shaded"}`, async (t) => {
    const game = await launch(t, code);
    game.server.force(win);
    await game.tap("Spin");
    const seen = new Set();
    let boxed = false;
    for (let look = 0; look < 60; look++, await game.step(0.25)) {
      for (const tint of await tints(game)) seen.add(tint);
      for (const mark of ["WinBox", "WinAnimation", "WinRig"]) boxed ||= await game.visible(mark);
    }
    assert.ok(boxed, "the win shows its cells");
    assert.deepEqual([...seen].sort(), [...new Set([PLAIN, rest])].sort());
  });
}
