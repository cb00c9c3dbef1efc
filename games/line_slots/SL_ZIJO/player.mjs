import { lineSlotPlayer, pictureMoments } from "../../../kit/line_slot/player.mjs";

// Free spins are pictured a few spins in, with their board over the reels, not at the popup that starts them.
export default {
  ...lineSlotPlayer,
  assist: pictureMoments({
    freeSpins: [async (game) => (await game.visible("FreeSpinBoard")) && !(await game.visible("FreeSpinPopup")), 2.5],
  }),
};
