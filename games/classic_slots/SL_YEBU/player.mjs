import { classicPlayer, freeGamesPanelsAssist } from "../../../kit/classic_slot/player.mjs";

export default { ...classicPlayer, assist: freeGamesPanelsAssist() };
