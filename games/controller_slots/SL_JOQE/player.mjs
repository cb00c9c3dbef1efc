import { pictureMoments } from "../../../kit/line_slot/player.mjs";
import { controllerPlayer, pagedPaytable } from "../../../kit/slot_controller/player.mjs";

const noPopup = async (game) => !(await game.visible("WinPopup")) && !(await game.visible("FreeSpinPopup"));
/** The five strips stand level once every reel has landed; a landing one bounces past its rows. */
const reelsLanded = async (game) => {
  const heights = [];
  for (let reel = 0; reel < 5; reel++) heights.push((await game.node(`Reels/Window/Reel${reel}`)).position.y);
  return heights.every((height) => Math.abs(height - heights[0]) < 0.5);
};

/** The grid grown and the free spins under way, each once, and how long after they first show; free spins between spins. */
const moments = {
  grown: [async (game) => (await game.text("Meter/Ways")) !== "243\nways" && noPopup(game), 1.2],
  free: [async (game) => (await game.visible("FreeSpinPanel")) && (await noPopup(game)) && reelsLanded(game), 1.5],
};

export default {
  ...controllerPlayer,
  decimals: 3,
  prompts: [],
  assist: pictureMoments(moments),
  soak: { ...controllerPlayer.soak, startAutoPlay: (game) => game.tapThrough("Auto", "AutoSpinPopup/Preset15") },
  panels: {
    "auto spin": { open: "Auto", close: "AutoSpinPopup/Close" },
    settings: { open: "GamePanel/Settings", close: "SettingsPopup/Close" },
    paytable: pagedPaytable(3, (game) => game.tap("Paytable/Right")),
  },
};
