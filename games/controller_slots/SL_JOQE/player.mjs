import { pictureMoments } from "../../../kit/line_slot/player.mjs";
import { controllerPlayer, pagedPaytable } from "../../../kit/slot_controller/player.mjs";

const noPopup = async (game) => !(await game.visible("WinPopup")) && !(await game.visible("FreeSpinPopup"));

/** The grid grown and the free spins under way, each once, and how long after they first show. */
const moments = {
  grown: [async (game) => (await game.text("Meter/Ways")) !== "243\nways" && noPopup(game), 1.2],
  free: [async (game) => (await game.visible("FreeSpinPanel")) && noPopup(game), 1.5],
};

export default {
  ...controllerPlayer,
  decimals: 3,
  prompts: [],
  assist: pictureMoments(moments),
  soak: { ...controllerPlayer.soak, startAutoPlay: (game) => game.tapThrough("Auto", "AutoSpinPopup/Preset0") },
  panels: {
    "auto spin": { open: "Auto", close: "AutoSpinPopup/Close" },
    settings: { open: "GamePanel/Settings", close: "SettingsPopup/Close" },
    paytable: pagedPaytable(3, (game) => game.tap("Paytable/Right")),
  },
};
