const SCRIPTS = {
  // Spoken both on the way in and on the way out, so no line greets or says goodbye.
  APP_LOADER: [
    "Hold tight, I'm polishing the reels.",
    "Your hourly bonus keeps ticking, even while you are away.",
    "Every bet feeds the four jackpots.",
  ],
  GAME_LOADER: [
    "Good choice. I like this one!",
    "Shuffling the luck, one moment...",
    "Tap the heart on a tile to keep a favourite.",
  ],
  RECORD: ["I wrote it all down for you.", "Pick a tab to look back."],
  SESSION_RECORD: ["Here is every visit to a game.", "What you came with, and what you left with."],
  SPIN_RECORD: ["Every round, bet and win.", "The newest one is on top."],
  TRANSACTION: ["Deposits, cashback and jackpots land here.", "Power Hour deposits show their multiplier."],
  BONUS_RECORD: ["All the gifts you have collected!", "Play your bonuses before they expire."],
};

/** The lines that the mascot speaks. */
export function comicScripts({ rest }) {
  rest.openRoute("GET /features/comic-scripts", () => SCRIPTS);
}
