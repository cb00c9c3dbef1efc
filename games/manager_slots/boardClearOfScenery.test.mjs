// In every shape of window, the pictures that the backdrop shows at its edges stand clear of the reels' frame: a window
// whose board would stand over them shows the backdrop without them instead.
import { assert, LANDSCAPE, launch, ODD_WINDOWS, test } from "../../tests/support/game.mjs";
import { apart, landscapeSpotBox, portraitSpotBox } from "../../kit/widgets/testing.mjs";
import { clearOfPortraitButtons as bankPlaces } from "./SL_BUVI/art.mjs";
import { clearOfPortraitButtons as lanternPlaces } from "./SL_KOJY/art.mjs";
import { seaFloor } from "./SL_QERN/art.mjs";

const WINDOWS = [LANDSCAPE, [1920, 1080], [1280, 720], ...Object.values(ODD_WINDOWS)];

// Each game's places of its pictures, and how many of them it paints.
const GAMES = {
  SL_BUVI: { places: bankPlaces, pictures: 2 },
  SL_KOJY: { places: lanternPlaces, pictures: 2 },
  SL_QERN: { places: seaFloor, pictures: 2 },
};

const round = (box) => [box.x, box.y, box.width, box.height].map(Math.round).join(", ");

/** The boxes in the window of the pictures that the backdrop, covering `box`, shows in the view `portrait` or not. */
function pictureBoxes(box, portrait, places, count) {
  return places.slice(0, count).flatMap(({ size, spots }) => {
    const spot = spots[portrait ? 1 : 0];
    // A picture that the view leaves out.
    if (!spot) return [];
    return [(portrait ? portraitSpotBox : landscapeSpotBox)(box, { size, ...spot })];
  });
}

for (const [code, { places, pictures }] of Object.entries(GAMES)) {
  test(`${code}: the backdrop's pictures stand clear of the reels' frame in every shape of window`, async (t) => {
    const game = await launch(t, code);
    const faults = [];
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      const background = await game.node("Background");
      if (background.sprite.startsWith("bare-")) continue;
      const frame = (await game.node("Frame")).box;
      const portrait = background.sprite.endsWith("-portrait");
      for (const picture of pictureBoxes(background.box, portrait, places, pictures))
        if (!apart(frame, picture))
          faults.push(`${width}x${height} (${background.sprite}): the frame (${round(frame)}) over ${round(picture)}`);
    }
    assert.deepEqual(faults, []);
  });
}
