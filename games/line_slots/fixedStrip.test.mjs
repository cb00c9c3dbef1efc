// A turning reel is one strip that slides and starts over: in the slots whose strip stays as it is, each pass shows
// the same pictures, and the end of a pass shows what its start does, so the restart has no seam. The others draw
// fresh pictures into the strip at every pass.
import { assert, launch, test } from "../../tests/support/game.mjs";

const rows = 3;

/** The pictures of the first reel's strip, top first, with the one above the result cells first of all. */
async function stripOf(game) {
  const [reel] = await game.tree("Window/Reel0");
  return reel.children.filter((node) => node.name === "Filler").map((node) => node.sprite);
}

// [code, whether its strip keeps its pictures while it turns]
for (const [code, keeps] of [
  ["SL_BIRQ", true],
  ["SL_FAXU", true],
  ["SL_JOVU", true],
  ["SL_WIXO", true],
  ["SL_PINWE", true],
  ["SL_ZIJO", false],
  ["SL_NAVO", false],
]) {
  test(`${code}: a turning strip ${keeps ? "keeps its pictures from pass to pass" : "draws new pictures"}`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000), seed: 11 });
    game.server.fault("request", { delay: 4000, times: 1 });
    game.server.force("loss");
    await game.tap("Spin");
    await game.step(0.7);
    const first = await stripOf(game);
    // Below the one above the cells: the loop's cells, then the rows in view at a pass's start.
    const loopCells = first.length - 1 - rows;
    const strips = [first];
    for (let read = 0; read < 12; read++) {
      await game.step(0.13);
      strips.push(await stripOf(game));
    }
    await game.rest();
    const changed = strips.filter((strip) => strip.join() !== first.join()).length;
    if (!keeps) {
      assert.ok(changed > 0, `the strip kept ${first.join()}`);
      return;
    }
    assert.equal(changed, 0, `the strip went from ${first.join()} to ${strips.find((s) => s.join() !== first.join())}`);
    for (let row = 0; row < rows; row++)
      assert.equal(first[1 + loopCells + row], first[1 + row], `the restart shows another row ${row}: ${first.join()}`);
  });
}
