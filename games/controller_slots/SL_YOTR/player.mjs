import { pictureMoments } from "../../../kit/line_slot/player.mjs";
import { controllerPlayer, pagedPaytable } from "../../../kit/slot_controller/player.mjs";

export default {
  ...controllerPlayer,
  decimals: 3,
  prompts: [],
  // Free spins are pictured as they are won, before the first free spin's win covers them, a tease while its border
  // holds the reel, and the win popups once their amount has counted up.
  assist: pictureMoments({
    "big win": [async (game) => (await game.visible("WinPopup/Big")) && game.visible("WinPopup/Amount"), 1],
    win: [async (game) => (await game.visible("WinPopup/Normal")) && game.visible("WinPopup/Amount"), 1],
    "free spins": [(game) => game.visible("FreeSpinPopup"), 0.4],
    "red tease": [(game) => game.visible("RedBorder"), 0.5],
    "blue tease": [(game) => game.visible("BlueBorder"), 0.5],
  }),
  soak: { ...controllerPlayer.soak, startAutoPlay: (game) => game.tapThrough("Auto", "AutoSpinPopup/Start") },
  panels: {
    "auto spin": { open: "Auto", close: "AutoSpinPopup/Close" },
    settings: { open: "Settings", close: "SettingsPopup/Close" },
    // The paytable keeps its page between openings: the pages are turned back for the next one to start at the first.
    paytable: pagedPaytable(3, (game) => game.tap("Paytable/Right"), { back: (game) => game.tap("Paytable/Left") }),
    gamble: async (game, shot) => {
      await game.server.force("line win");
      await game.tap("Spin");
      await game.until(() => game.tappable("Double"));
      await game.tap("Double");
      await game.step(0.3);
      await shot("offer");
      await game.tap("Gamble/Card/Collect");
      await game.until(async () => !(await game.visible("Gamble")));
    },
  },
};
