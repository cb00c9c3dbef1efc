// In every shape of window, the pictures that the backdrop shows at its edges stand clear of the reels' frame and of the
// pieces that a game puts beside it: a window
// whose board would stand over them shows the backdrop without them instead.
import { assert, LANDSCAPE, launch, ODD_WINDOWS, test } from "../../tests/support/game.mjs";
import { apart, landscapeSpotBox, portraitSpotBox } from "../../kit/widgets/testing.mjs";
import { clearOfPortraitButtons as bankPlaces } from "./SL_BUVI/art.mjs";
import { clearOfPortraitButtons as lanternPlaces } from "./SL_KOJY/art.mjs";
import { cantinaPlaces, freeSpinPlaces } from "./SL_DUMO/art.mjs";
import { seaFloor } from "./SL_QERN/art.mjs";

const WINDOWS = [LANDSCAPE, [1920, 1080], [1280, 720], ...Object.values(ODD_WINDOWS)];

// Each game's places of its pictures and how many of them it paints; the backdrop, for a game that lays its own, and
// the pieces of its own that stand beside the board.
const GAMES = {
  SL_BUVI: { places: bankPlaces, pictures: 2 },
  SL_DUMO: { places: cantinaPlaces, pictures: 4, backdrop: "Backdrop", beside: ["SpinHolder/Spin"] },
  // The free spins' backdrop, under the plates of their count and win, which stand whether shown or not.
  "SL_DUMO free spins": {
    code: "SL_DUMO",
    places: freeSpinPlaces,
    pictures: 4,
    backdrop: "Backdrop",
    beside: ["SpinHolder/Spin", "SpinCounter", "FeatureWin"],
  },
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

for (const [row, { code = row, places, pictures, backdrop = "Background", beside = [] }] of Object.entries(GAMES)) {
  test(`${row}: the backdrop's pictures stand clear of the reels' frame and the pieces beside it in every shape of window`, async (t) => {
    const game = await launch(t, code);
    const faults = [];
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      const background = await game.node(backdrop);
      if (background.sprite.startsWith("bare-")) continue;
      const portrait = background.sprite.endsWith("-portrait");
      for (const name of ["Frame", ...beside]) {
        const box = (await game.node(name)).box;
        for (const picture of pictureBoxes(background.box, portrait, places, pictures))
          if (!apart(box, picture))
            faults.push(`${width}x${height} (${background.sprite}): ${name} (${round(box)}) over ${round(picture)}`);
      }
    }
    assert.deepEqual(faults, []);
  });
}
