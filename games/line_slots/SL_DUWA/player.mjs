import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

const skip = "SkipCelebration";
const amount = "WinCelebration/Plate/Amount";

export default {
  ...lineSlotPlayer,
  prompts: ["LowBalancePopup/Ok"],
  /** A celebration is pictured as it holds, its labels grown and its amount counted, and then skipped. */
  async assist(game) {
    if (!(await game.tappable(skip))) return;
    let counted;
    await game.until(
      async () => {
        const now = await game.text(amount);
        const still = now === counted;
        counted = now;
        return still || !(await game.tappable(skip));
      },
      { within: 10, every: 0.25 },
    );
    await game.step(0.2);
    if (!(await game.tappable(skip))) return;
    await game.atHeight();
    await game.tap(skip);
  },
};
