import { pagedRules, slotClientPlayer } from "../../../kit/slot_client/player.mjs";

export default { ...slotClientPlayer, prompts: [], panels: { ...slotClientPlayer.panels, rules: pagedRules(3) } };
