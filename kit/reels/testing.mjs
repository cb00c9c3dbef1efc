/** Looks at the cells of strip reels frame by frame. */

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
