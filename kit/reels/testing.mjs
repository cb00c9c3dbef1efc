/** Looks at the cells of strip reels frame by frame, and at a board through a refused spin. */
import assert from "node:assert/strict";

const alphaOf = (node) => node.alpha * (node.color ? parseInt(node.color.slice(-2), 16) / 255 : 1);

/**
 * Plays `seconds` one frame at a time and watches every cell of a grid of `reels` by `rows`: once a cell's frames
 * have stood over it, each frame in which neither its symbol nor its frames show (both below 0.9 of their opacity) is
 * an empty cell. Gives those frames, as "column:row at time", and how many frames showed frames over a cell.
 */
export async function watchUncover(game, { reels, rows, seconds, root = "Reels" }) {
  const covered = new Set();
  const seen = { empty: [], frames: 0 };
  for (const end = game.time + seconds; game.time < end;) {
    await game.frames(1);
    for (let column = 0; column < reels; column++)
      for (let row = 0; row < rows; row++) {
        const position = row * reels + column;
        const frames = await game.node(`${root}/WinAnimations/Cell${position}/WinAnimation`);
        const framesAlpha = frames.visible ? alphaOf(frames) : 0;
        if (framesAlpha >= 0.9) {
          covered.add(position);
          seen.frames++;
          continue;
        }
        if (!covered.has(position)) continue;
        const symbol = await game.node(`${root}/Window/Reel${column}/Strip/Row${row}`);
        if (alphaOf(symbol) < 0.9 && framesAlpha < 0.9) seen.empty.push(`${column}:${row} at ${game.time.toFixed(2)}`);
      }
  }
  return seen;
}

/**
 * After a round that left `board()` (what the reels show, read as a list) as it is, a spin that the server refuses a
 * second later: the reels turn while the answer is out, and the refusal stands them at once on that board, which
 * nothing moves on a second later. `settle(game)`, when given, waits for the game to come to rest after the refusal.
 */
export async function checkRefusalStandsOnLastBoard(game, board, { settle } = {}) {
  const last = await board();
  game.server.fault("SPIN", { refuse: "No.", delay: 1000, times: 1 });
  await game.tap("Spin");
  await game.step(0.5);
  assert.notDeepEqual(await board(), last, "the reels turn while the answer is out");
  const errors = game.log.filter(({ level }) => level === "error").length;
  await game.until(() => game.log.filter(({ level }) => level === "error").length > errors, { within: 3, every: 0 });
  await game.frames(2);
  assert.deepEqual(await board(), last);
  await settle?.(game);
  await game.step(1);
  assert.deepEqual(await board(), last, "a second later");
}
