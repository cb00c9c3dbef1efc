import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

export default {
  ...lineSlotPlayer,
  panels: { ...lineSlotPlayer.panels, paytable: { open: "Game/Paytable", close: "PaytablePopup/Close" } },
};
