// Finding games in the lobby's strip, as a player does: with the mouse wheel.
import { FRAME } from "./Client.mjs";

const STRIP = "MainLobbyNew/Viewport";
/** Little enough that no tile is stepped over, also in a high window, where the tiles are larger. */
const NOTCHES = 5;

/** Along the strip's margin, where no tile or carousel takes the wheel. */
async function stripMargin(client) {
  const { x, y, width, height } = (await client.node(STRIP)).box;
  return width > height ? { x: x + width / 2, y: y + 1 } : { x: x + 1, y: y + height / 2 };
}

/** Turns the wheel and waits until the strip rests. False when it has not moved. */
export async function scrollStrip(client, notches) {
  const place = async () => (await client.node(`${STRIP}/Games`)).position.x;
  const before = await place();
  await client.wheel(await stripMargin(client), -notches);
  await client.step(0.5);
  return Math.abs((await place()) - before) > 1;
}

/** Whether all of the node lies inside the strip. */
async function isWhole(client, selector) {
  const strip = (await client.node(STRIP)).box;
  const [start, length] = strip.width > strip.height ? ["x", "width"] : ["y", "height"];
  const inside = ({ box }) => box[start] >= strip[start] && box[start] + box[length] <= strip[start] + strip[length];
  return (await client.nodes(selector)).some(inside);
}

/** Brings a game's tile into view, in the strip or in the carousel, and gives its selector. */
export async function revealTile(client, slug) {
  const tile = `Tile_${slug}`;
  if (!(await isWhole(client, tile))) {
    await scrollStrip(client, -1e6);
    while (!(await isWhole(client, tile)) && (await scrollStrip(client, NOTCHES))) await client.step(0.1);
    if (!(await client.visible(tile))) throw new Error(`the lobby does not list ${slug}`);
  }
  // A notch also keeps the carousel from turning away under the tap.
  for (let turn = 0; turn < 5 && (await client.visible(`SpecialZone/${tile}`)); turn++) {
    await client.wheel("SpecialZone/GameArea", 1);
    await client.step(0.45);
    if (await client.tappable(tile)) break;
  }
  await client.untilTappable(tile, { every: FRAME });
  return tile;
}

/** The tile acts at once: it downloads a game that is missing, and launches one that is not. */
export async function tapTile(client, slug) {
  await client.tap(await revealTile(client, slug));
}
