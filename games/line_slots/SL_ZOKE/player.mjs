import { freeSpinsInPlay, lineSlotPlayer, pictureFeatures, pictureMoments } from "../../../kit/line_slot/player.mjs";

/** The moments worth a picture, each once, and how long after they first show. */
const moments = {
  lit: [(game) => game.visible("WinOverlay/Label"), 0.1],
  banner: [(game) => game.visible("WinBanner/tier-big"), 0.8],
  stampede: [(game) => game.visible("Stampede"), 1],
};

/** The win banner's plaque shows from the banner's first frame, while its count still grows from nothing, to its last. */
const bannerDown = async (game) => !(await game.node("WinBanner/Plaque")).active;
const boardInPlay = freeSpinsInPlay();
// Free spins are pictured in play as a spin of the run stands, in the pause after its win banner has gone.
const freeSpins = pictureFeatures({
  "free spins": [async (game) => (await boardInPlay(game)) && (await bannerDown(game)), 0.1],
});
const pictured = pictureMoments(moments);

export default {
  ...lineSlotPlayer,
  prompts: [...lineSlotPlayer.prompts, "FreeSpin_Button"],
  /** The controls come back while a win banner still counts; a round is over once the banner has gone. */
  isAtRest: async (game) => (await lineSlotPlayer.isAtRest(game)) && (await bannerDown(game)),
  // The paytable and the settings put the menu away as they open.
  panels: {
    paytable: { open: ["MenuOpen", "Menu/Paytable"], close: "PaytablePopup/Close" },
    settings: { open: ["MenuOpen", "Menu/Settings"], close: "SettingsPopup/Close" },
  },
  soak: { ...lineSlotPlayer.soak, bet: ["BetButton", "BetPanel/Bet1", "BetPanel/Close"] },
  async assist(game) {
    await pictured(game);
    await freeSpins(game);
  },
};
