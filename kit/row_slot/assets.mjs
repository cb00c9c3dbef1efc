// Art that the games of the row-slot template share.
import * as art from "#art";
import { keyed } from "../slot_controller/assets.mjs";

/**
 * The sounds that the template plays, under its keys, with a game's own cues added: clicks, the spin's loop, each
 * reel's "dot", the respin, the wins, and the music.
 */
export const rowSlotSounds = (cues = {}) => ({
  ...keyed({
    button: "click",
    spinbutton: "select",
    bigwin: "big-win",
    win: "win",
    dot: "stop",
    respin: "whoosh",
    spin: "spin-loop",
    ...cues,
  }),
  bg: art.music(),
});
