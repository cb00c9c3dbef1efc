import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

const skip = "SkipCelebration";
const amount = "WinCelebration/Plate/Amount";
/** When each game's wheel was last pictured: the celebration of its prize then keeps that picture. */
const wheelsPictured = new WeakMap();

export default {
  ...lineSlotPlayer,
  prompts: ["LowBalancePopup/Ok"],
  // A round's lines and counted win are pictured as it ends.
  pictureAtRest: true,
  /**
   * The wheel is pictured once it has settled on its segment. A celebration is pictured as it holds, its labels grown
   * and its amount counted, and then skipped.
   */
  async assist(game) {
    const since = wheelsPictured.get(game);
    // The bonus's music plays from its start until 1.5 s after the wheel's stop; its banner stays once shown.
    const inBonus = (await game.playing()).some(({ clip }) => clip === "bonus-music");
    if (inBonus && (since === undefined || game.time - since > 10)) {
      // It turns from the bonus's start to its settling on the segment, and stands still until the reels are back.
      let turned;
      await game.until(
        async () => {
          const { rotation } = await game.node("Bonus/Wheel");
          const still = rotation === turned;
          turned = rotation;
          return still;
        },
        { within: 20, every: 0.25 },
      );
      wheelsPictured.set(game, game.time);
      return game.atHeight();
    }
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
    if (since === undefined || game.time - since > 10) await game.atHeight();
    await game.tap(skip);
  },
};
