import { pictureMoments } from "../../../kit/line_slot/player.mjs";
import { controllerPlayer } from "../../../kit/slot_controller/player.mjs";

/** The modes at their height, each once, and how long after they first show. */
const moments = {
  blade: [(game) => game.visible("Blade"), 0.5],
  colossal: [(game) => game.visible("FennickLayer/Colossal"), 2.6],
  border: [(game) => game.visible("MaeveLayer/Border"), 0.5],
  thunder: [async (game) => (await game.visible("ThunderLayer")) && !(await game.visible("FreeSpinPopup")), 1.5],
};

export default {
  ...controllerPlayer,
  decimals: 3,
  prompts: [],
  assist: pictureMoments(moments),
  soak: { ...controllerPlayer.soak, startAutoPlay: (game) => game.tapThrough("Auto", "AutoSpinPopup/Preset15") },
  panels: {
    bets: { open: "Bet", close: "BetPopup/Close" },
    "auto spin": { open: "Auto", close: "AutoSpinPopup/Close" },
    settings: { open: "Settings", close: "SettingsPopup/Close" },
    paytable: { open: "Info", close: "Paytable/Close" },
  },
};
