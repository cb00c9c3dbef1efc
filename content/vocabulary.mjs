// Everything that an art file can say; it is imported as "#art". docs/content.md describes the words.
export { times } from "./asset.mjs";
export {
  backdrop,
  besideSlotWinReadout,
  clearOfSlotButtons,
  highOverReadouts,
  inLandscapeAlone,
  sceneryPlaces,
} from "./draw/backdrops.mjs";
export { card, cardBack, deck, suit } from "./draw/cards.mjs";
export { button, frame, winBox } from "./draw/chrome.mjs";
export * as pen from "./draw/pen.mjs";
export { blank, emoji, icon, icons, svg } from "./draw/pictures.mjs";
export { avatar, banner, thumbnail } from "./draw/posters.mjs";
export { ball, bar, coin, gem, letter, seven, symbol } from "./draw/symbols.mjs";
export { chip, chips, dice, felt, feltPrint } from "./draw/table.mjs";
export { digits, glyphs, title } from "./draw/titles.mjs";
export { pointer, roulette, wheel } from "./draw/wheels.mjs";
export { actor } from "./motion/actors.mjs";
export { film } from "./motion/films.mjs";
export { rig } from "./motion/rigs.mjs";
export { flipbook, sequence } from "./motion/sequences.mjs";
export { seeded } from "./random.mjs";
export { bandedWash } from "./draw/scenery.mjs";
export { jingle, sound, sounds } from "./sound/cues.mjs";
export { music } from "./sound/music.mjs";
export { themed } from "./theme.mjs";
