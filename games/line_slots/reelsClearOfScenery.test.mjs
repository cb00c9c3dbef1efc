// In a window that shows the pictures at the backdrop's edges, nothing of the game's stands over them: the reels, their
// frame and the numbers of their lines keep inside the backdrop's middle, shrinking in a 16:9 window where they would
// reach into its outer sixths, and the pieces that the game puts beside them keep off the pictures. A wider window
// gives the reels their own size back.
import { sceneryPlaces } from "../../content/draw/backdrops.mjs";
import { shore } from "./SL_BUXA/art.mjs";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, test } from "../../tests/support/game.mjs";

const WINDOWS = [[1920, 1080], [1280, 720], LANDSCAPE, ODD_WINDOWS["wide phone"]];
// The backdrop is painted on a square whose middle rows the landscape view shows, 16:9.
const PAINTED = { width: 1920, top: 420, aspect: 16 / 9 };

// Each game's pictures among the usual places, and the pieces of its own that stand beside the reels over none of
// them; the other games that keep their reels clear of the pictures.
const GAMES = {
  SL_BIRQ: { pictures: 1, beside: ["Gamble"] },
  // The setting sun, with its glow, and the inner tips of the right palm's fronds, painted beside the line numbers:
  // its foot stands at 1890, its crown leans in by `lean` from 800 up, and its fronds are 352 long.
  SL_BUXA: {
    painted: [
      { x: shore.sun - 150, y: 910, width: 300, height: 300 },
      { x: 1890 - shore.lean - 352, y: 620, width: 160, height: 200 },
    ],
  },
  SL_DOXU: { pictures: 4, beside: ["LineCount", "FreeSpinBoard"] },
  SL_HOTU: {},
  SL_JOVU: { pictures: 2, beside: ["Gamble"] },
  SL_FIRO: { pictures: 3, beside: ["AutoCount"] },
  SL_FAXU: { pictures: 2, beside: ["Gamble", "FreeSpinBoard"] },
  SL_MUFR: { pictures: 2, beside: ["AutoCount", "BetOne", "Gamble"] },
  SL_WIXO: { pictures: 2, beside: ["Lines", "BetOne", "Gamble"] },
  ...Object.fromEntries(
    ["GOKI", "KAPI", "NIRA", "NUXO", "OKRU", "PAVU", "QOJE", "QOXE", "QOZU", "QULA", "TRUV", "VUKO", "VUQI", "WUPE"]
      .concat(["XOJU", "ZIJO", "ZOKY", "ZOXI"])
      .map((code) => [`SL_${code}`, {}]),
  ),
  // Reels a little smaller than the cabinet's, which a wide window leaves so.
  SL_ZOKE: { own: 0.92 },
};

/** The shown boxes of the buttons inside each "LineButtons" of the reels. */
async function lineButtons(game) {
  const boxes = [];
  const walk = (node, inButtons) => {
    if (!node.visible) return;
    if (inButtons) boxes.push([node.path.slice(node.path.lastIndexOf("/") + 1), node.box]);
    else for (const child of node.children) walk(child, node.path.endsWith("/LineButtons"));
  };
  for (const tree of await game.tree("Reels")) walk(tree, false);
  return boxes;
}

const overlaps = (one, other) =>
  one.x < other.x + other.width &&
  other.x < one.x + one.width &&
  one.y < other.y + other.height &&
  other.y < one.y + one.height;
const round = (box) => [box.x, box.y, box.width, box.height].map(Math.round).join(", ");

/** The backdrop as drawn over `box`, the window that it covers: its width, centre and scale from the painting. */
function drawnBackdrop(box) {
  const width = Math.max(box.width, box.height * PAINTED.aspect);
  return { width, centre: box.x + box.width / 2, middle: box.y + box.height / 2, scale: width / PAINTED.width };
}

/** The boxes of the first `count` usual places in the landscape view, in the window. */
function pictureBoxes(backdrop, count) {
  return sceneryPlaces.slice(0, count).map(({ size, spots: [spot] }) => {
    const side = (spot.size ?? size) * backdrop.scale;
    const x = backdrop.centre + (spot.x - PAINTED.width / 2) * backdrop.scale;
    const y = backdrop.middle + (spot.y - PAINTED.top - PAINTED.width / PAINTED.aspect / 2) * backdrop.scale;
    return { x: x - side / 2, y: y - side / 2, width: side, height: side };
  });
}

/** A box of the painting, in the window. */
function paintedBox(backdrop, { x, y, width, height }) {
  const left = backdrop.centre + (x - PAINTED.width / 2) * backdrop.scale;
  const top = backdrop.middle + (y - PAINTED.top - PAINTED.width / PAINTED.aspect / 2) * backdrop.scale;
  return { x: left, y: top, width: width * backdrop.scale, height: height * backdrop.scale };
}

for (const [code, { pictures = 0, beside = [], painted = [], own = 1 }] of Object.entries(GAMES)) {
  test(`${code}: the reels and the pieces beside them keep off the backdrop's pictures`, async (t) => {
    const game = await launch(t, code);
    const faults = [];
    const shown = async (selector) => (await game.visible(selector)) && (await game.node(selector)).box;
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      const scenery = await game.node("Scenery");
      assert.equal(scenery.sprite, "backdrop", `${width}x${height} shows the pictures`);
      const backdrop = drawnBackdrop(scenery.box);
      const [left, right] = [backdrop.centre - backdrop.width / 3, backdrop.centre + backdrop.width / 3];
      const pieces = [["the frame", await shown("Reels/Frame")], ...(await lineButtons(game))];
      assert.ok(pieces[0][1], `${width}x${height}: the frame shows`);
      for (const [name, box] of pieces)
        if (box.x < left - 0.5 || box.x + box.width > right + 0.5)
          faults.push(
            `${width}x${height}: ${name} (${round(box)}) reaches past ${Math.round(left)}..${Math.round(right)}`,
          );
      for (const [name, box] of pieces)
        for (const piece of painted.map((spot) => paintedBox(backdrop, spot)))
          if (overlaps(box, piece)) faults.push(`${width}x${height}: ${name} (${round(box)}) over ${round(piece)}`);
      for (const name of beside) {
        const box = await shown(name);
        if (!box) continue;
        for (const picture of pictureBoxes(backdrop, pictures))
          if (overlaps(box, picture)) faults.push(`${width}x${height}: ${name} (${round(box)}) over ${round(picture)}`);
      }
      // Where the backdrop's middle has room, the reels keep their own size.
      const scale = (await game.node("Reels")).scale;
      const frame = pieces[0][1];
      if (width / height >= 2.1) assert.equal(scale.x ?? scale, own, `${width}x${height}: the reels at their own size`);
      else assert.ok(frame.x > left && frame.x + frame.width < right, `${width}x${height}: the frame inside`);
    }
    assert.deepEqual(faults, []);
  });
}
