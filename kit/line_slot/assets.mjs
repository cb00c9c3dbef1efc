// The pictures and sounds that the line-slot template looks for by name. A game's art.mjs spreads them into its own.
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
