import { lineSlotPlayer } from "../../../kit/line_slot/player.mjs";

/** The celebrations, pictured once their amount has grown to its size and counted up to the win. */
const celebrations = ["BonusWin", "JackpotWin"];
/** The features' screens, pictured once they have shown for so long: the wheel as it turns, the grid as cells lock. */
const features = { wheel: ["WheelBonus/Wheel", 2.5], link: ["LinkBonus/Cell0_0", 8] };
/** A round whose feature was pictured keeps that picture rather than the celebration that ends it. */
const featureStands = 150;

async function pictureFeature(game) {
  game.featureSince ??= {};
  for (const [name, [selector, after]] of Object.entries(features)) {
    if (!(await game.visible(selector))) {
      delete game.featureSince[name];
      continue;
    }
    const since = (game.featureSince[name] ??= { time: game.time, pictured: false });
    if (since.pictured || game.time - since.time < after) continue;
    since.pictured = true;
    game.featurePictured = game.time;
    await game.atHeight();
  }
}

export default {
  ...lineSlotPlayer,
  prompts: ["PickJackpot/Pinata2", "LowBalancePopup/Ok"],
  async assist(game) {
    await pictureFeature(game);
    for (const name of celebrations) {
      if (!(await game.visible(name))) continue;
      const amount = await game.node(`${name}/Amount`);
      const seen = game.celebration;
      game.celebration = { name, text: amount.text, pictured: seen?.name === name && seen.pictured };
      // Once for each celebration, as its count has come to rest: the pictures of a round are of its last.
      if (amount.scale.x < 0.99 || amount.text === "0.000" || seen?.name !== name) return;
      if (seen.pictured || seen.text !== amount.text) return;
      game.celebration.pictured = true;
      if (game.featurePictured !== undefined && game.time - game.featurePictured < featureStands) return;
      return game.atHeight();
    }
    game.celebration = undefined;
  },
  soak: {
    ...lineSlotPlayer.soak,
    speed: [],
    // The wheel and the jackpot pick are rounds of their own, without a stake.
    rounds: ["SPIN", "WHEELBONUS", "PICKJACKPOT"],
    // Auto spin that a feature put aside goes on a frame after the feature's round has given the controls back.
    restsFor: 0.2,
  },
};
