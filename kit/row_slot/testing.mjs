// Checks that the row-slot games' scenarios share.
import { apart } from "../widgets/testing.mjs";
import { drawOrder } from "../../tests/support/drawOrder.mjs";
import { spin } from "../slot_controller/scenarios.mjs";

/**
 * Plays the bonus `offer` to its take-out and asserts that, frame by frame, wherever the sliding board's jackpots or
 * buttons meet the heading on their way in and out, the heading is drawn before them.
 */
export async function checkHeadingUnderBonusBoard(game, { assert, offer }) {
  const heading = (await game.node("Heading")).path;
  const met = [];
  const watch = async (until) => {
    for (let frame = 0; frame < 150 && !(await until()); frame++) {
      const order = drawOrder(await game.tree()).map(({ path }) => path);
      const { box } = await game.node("Heading");
      for (const plate of ["Jackpot0", "Jackpot1", "Jackpot2", "TakeOut", "TryAgain"]) {
        const { path, box: its } = await game.node(plate);
        if (apart(its, box) || !order.includes(path)) continue;
        met.push(plate);
        assert.ok(order.indexOf(heading) < order.indexOf(path), `${await game.text("Heading")} over ${plate}`);
      }
      await game.frames(1);
    }
  };
  await spin(game, offer);
  await game.until(async () => (await game.text("Heading")) === "1 OF 5 OFFER", { within: 30 });
  await watch(() => game.tappable("TakeOut"));
  await game.tap("TakeOut");
  await game.until(async () => (await game.text("Heading")) !== "1 OF 5 OFFER", { within: 30 });
  const gone = async () => {
    const { y, height } = (await game.node("BonusBoard")).box;
    return y + height < 0;
  };
  await watch(gone);
  assert.ok(met.length > 0, "the board passes the heading on its way");
  await game.rest();
  await game.checkBalance();
}
