// A backdrop is painted once, as a square. Its middle rows are the landscape view and its middle columns the portrait.
import { Asset, choose, times } from "../asset.mjs";
import { seeded } from "../random.mjs";
import { interiors } from "./interiors.mjs";
import { landscapes } from "./landscapes.mjs";
import * as pen from "./pen.mjs";
import { side, wash } from "./scenery.mjs";

export const backdropStyles = { ...landscapes, ...interiors };

// Each stands once beside the play area in landscape, and once above or below it in portrait.
export const sceneryPlaces = [
  {
    size: 300,
    rotate: -4,
    spots: [
      { x: 170, y: 1160 },
      { x: 610, y: 1690 },
    ],
  },
  {
    size: 240,
    rotate: 6,
    spots: [
      { x: 1760, y: 1120 },
      { x: 1330, y: 1710 },
    ],
  },
  {
    size: 160,
    rotate: -12,
    spots: [
      { x: 170, y: 820 },
      { x: 560, y: 210 },
    ],
  },
  {
    size: 140,
    rotate: 12,
    spots: [
      { x: 1790, y: 780 },
      { x: 1370, y: 250 },
    ],
  },
];

// The two ground pieces where a slot client's buttons leave room: in portrait smaller, at the corners between the
// jackpots and a board that starts about two fifths down, where the landscape view has its reels over them; in
// landscape the second higher and smaller, clear of the spin button at the bottom right.
export const clearOfSlotButtons = sceneryPlaces.map((place, index) => {
  const spots = [
    [place.spots[0], { x: 600, y: 705, size: 120 }],
    [
      { x: 1810, y: 1090, size: 190 },
      { x: 1290, y: 705, size: 120 },
    ],
  ];
  return index < 2 ? { ...place, spots: spots[index] } : place;
});

// Where a slot client's upright window leaves its two ground pieces room, on the square: their middles across, and the
// rows below the landscape view's down to the buttons of a 9:16 window, the shortest.
const uprightRoom = { x: [640, 1280], top: 1500, height: 130 };

/** How much wider than its side a square turned by `degrees` stands. */
const turnedSpan = (degrees = 0) => {
  const turn = (degrees * Math.PI) / 180;
  return Math.abs(Math.cos(turn)) + Math.abs(Math.sin(turn));
};

// The two ground pieces of `places` low in an upright window's corners instead, beside a slot client's win readout,
// between its board and its buttons: whole, and clear of both, in every upright shape from 9:16 to 9:20, and wholly
// below the rows that the landscape view shows, where a wide window's translucent bar would let them through: each
// as large as that room allows it, turned. Where the client's autoplay toggle takes the right corner
// (`rightCornerTaken`), the second piece stands in the landscape view alone.
export const besideSlotWinReadout = (places = sceneryPlaces, { rightCornerTaken = false } = {}) =>
  places.map((place, index) => {
    if (index >= 2) return place;
    if (index === 1 && rightCornerTaken) return { ...place, spots: [place.spots[0]] };
    const size = Math.floor(uprightRoom.height / turnedSpan(place.rotate));
    const upright = { x: uprightRoom.x[index], y: uprightRoom.top + uprightRoom.height / 2, size };
    return { ...place, spots: [place.spots[0], upright] };
  });

/** `places` with each piece at its landscape spot alone, for a game whose one view is the landscape one. */
export const inLandscapeAlone = (places) => places.map((place) => ({ ...place, spots: place.spots.slice(0, 1) }));

// The two ground pieces raised clear of the portrait controls, one each side of the line of text over them: where
// a slot client's win readout stands, and as far below the landscape view's rows.
const raisedInPortraitPlaces = besideSlotWinReadout();

// A `high` sun or moon small enough, and high enough, to rise over the readouts along the top of a window a little
// narrower than 16:9, such as 16:10, where a line slot's balance and win stand.
export const highOverReadouts = { y: 458, radius: 30 };

function drawScenery(names, places, light, night) {
  if (names.length > places.length) throw new Error(`there is room for ${places.length} pieces of scenery`);
  return names.map((name, index) => {
    const { size: usual, rotate, spots } = places[index];
    return spots.map(({ x, y, size = usual }) => [
      pen.glow(x, y, size * 0.85, light, 0.22),
      pen.glow(x, y + size * 0.46, size * 0.6, night, index < 2 ? 0.8 : 0, size * 0.14),
      pen.emoji(name, x, y, size, { rotate }),
    ]);
  });
}

/**
 * A lit scene, as the sprites NAME and NAME-portrait. `scenery` is up to four emoji that stand around the play area,
 * the first two large and on the ground. `places` puts them elsewhere: for each, its size, its turn and its spots
 * (one for each view, either with a size of its own), as in `sceneryPlaces`, `clearOfSlotButtons` or
 * `besideSlotWinReadout(places, options)`; `raisedInPortrait` lifts the two ground pieces clear of the portrait
 * controls. `bare` paints the style without the pieces at its sides that a window narrower than 16:9 would cut in
 * half: some are left out, some moved in where the view shows them whole;
 * `high` (any of `x`, `y` and `radius`) sets where its sun or moon rises instead, for readouts or buttons that fill the
 * top of such a window. `planet` (`x` and `y`, and `scale`) moves the space style's ringed planet; `shore` (`sun`, its
 * x, and `lean`) the beach style's sun and the crowns of its palms.
 * `style` may be a painter of your own: `(colors, random) => drawing`, with `bare` beside the colours, which the lobby
 * tile borrows too with `onTile`.
 */
export function backdrop(style = "rays", options = {}) {
  const {
    scenery = [],
    raisedInPortrait = false,
    places = raisedInPortrait ? raisedInPortraitPlaces : sceneryPlaces,
    size: [width, height] = [1920, 1080],
    dim = 0,
    color = "primary",
    second = "secondary",
    bare = false,
    high,
    planet,
    shore,
    onTile,
  } = options;
  const painter = typeof style === "function" ? style : choose(backdropStyles, style, "backdrop style");
  const paint = (theme, bareForm = bare, random = seeded(theme.seed, style.name ?? style)) => {
    const { accent, trim } = theme.palette;
    return painter(
      { main: theme.color(color), second: theme.color(second), accent, trim, bare: bareForm, high, planet, shore },
      random,
    );
  };

  const asset = new Asset("picture", (theme) => {
    const random = seeded(theme.seed, "motes");
    const { accent } = theme.palette;
    const night = pen.tone(theme.color(color), 0.03);
    const drawing = [
      paint(theme),
      times(40, () =>
        pen.glow(random(0, side), random(0, side), random(5, 16), pen.tone(accent, 0.8), random(0.2, 0.6)),
      ),
      wash(
        pen.radial(
          [
            [0.5, pen.fade(night, dim)],
            [1, pen.fade(night, 0.55 + 0.45 * dim)],
          ],
          { r: 0.68 },
        ),
      ),
      drawScenery(scenery, places, accent, night),
    ];
    const margin = (width - height) / 2;
    return {
      svg: pen.withDefinitions(pen.place({ scale: width / side }, drawing)),
      size: [width, width],
      scale: 1440 / width,
      views: { "": [0, margin, width, height], "-portrait": [margin, 0, height, width] },
    };
  });
  // The game's own scene alone, without the motes, the vignette and the scenery that every backdrop adds, and with a
  // chance of the caller's.
  asset.scene = (theme, random) => paint(theme, bare, random);
  // The lobby tile borrows a landscape, and a painter of the game's own that asks for it, always in full.
  if (onTile ?? (typeof style === "string" && style in landscapes)) asset.landscape = (theme) => paint(theme, false);
  return asset;
}
