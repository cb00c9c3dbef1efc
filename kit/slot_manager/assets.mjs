// The pictures and sounds that every game of the slot-manager template needs. Spread them into the game's own.
import * as art from "#art";

const banner = (text, color) => art.title({ text, color, stacked: true, size: [760, 380] });

export const pictures = {
  title: art.title(),
  digits: art.digits({ characters: "0123456789.,+", height: 160 }),
  "big-win": banner("BIG WIN", "gold"),
  "huge-win": banner("HUGE WIN", "orange"),
  "mega-win": banner("MEGA WIN", "pink"),
};

export const sequences = { "coin-flip": art.sequence("fx/coin", "flip", { frames: 12 }) };

/** Cues under the names that a game plays them by. */
export const soundsNamed = (cues) =>
  Object.fromEntries(Object.entries(cues).map(([name, cue]) => [name, art.sound(cue)]));

export const sounds = soundsNamed({
  uiButton: "click",
  maxBet: "max-bet",
  turboActivate: "whoosh",
  autoplayOpen: "open",
  autoplaySelect: "select",
  reelSpinning: "spin-loop",
  reelStop: "stop",
  paylineHighlight: "pop",
});
