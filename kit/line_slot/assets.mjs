// The pictures and sounds that the line-slot template looks for by name. A game's art.mjs spreads them into its own.
import fs from "node:fs";
import * as art from "#art";

const TIERS = { big: "BIG WIN", huge: "HUGE WIN", mega: "MEGA WIN", jackpot: "JACKPOT", "free-spins": "FREE SPINS" };

/** The frame around a grid of `cell`s; the numbers are those of the game's `ReelOptions`. */
export const reelFrame = ({ rows = 3, reels = 5, cell: [width, height], ...look }) =>
  art.frame({ size: [reels * width + 72, rows * height + 72], columns: reels, ...look });

/** The headings of the win and free-spin popups, under "tier". */
export const tierPictures = (look = {}, names = Object.keys(TIERS)) =>
  Object.fromEntries(names.map((name) => [name, art.title({ text: TIERS[name], stacked: true, ...look })]));

export const lineSlotSounds = () => ({ ...art.sounds("click", "spin", "spin-loop", "win"), music: art.music() });

export const wheelSounds = () => ({
  ...art.sounds("fanfare", "lose"),
  "wheel-turn": art.sound("roll", { duration: 3 }),
  "bonus-music": art.music({ bars: 4, variation: 1, lively: true }),
});

/**
 * The numbers of the C++ list `name` in `header`, so that the art draws from the scene's own numbers. The art file
 * makes the header's URL itself, from its `import.meta.url`, and the content build then follows the header.
 */
export function numbersIn(header, name) {
  const list = fs.readFileSync(header, "utf8").match(new RegExp(`\\b${name}\\s*\\{([^}]*)\\}`));
  if (!list) throw new Error(`${header.pathname} holds no list ${name}`);
  return list[1].split(",").map((number) => Number.parseFloat(number));
}

/**
 * The scale at which a win frame draws a symbol whose cell grows it by `growth` while it plays: the pictures fill
 * their cells, so that the symbol, grown, stands a quarter of its growth over its cell and its neighbours stay in sight.
 */
export const winFrameSize = (growth) => (1 + (growth - 1) / 4) / growth;
