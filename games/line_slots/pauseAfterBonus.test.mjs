// The line slots whose pick bonus sets the round's win: after a spin without a line win, auto spin waits as that
// spin's own reels won, whatever the bonus leaves, nothing or a prize.
import { answerPick, editPick, near } from "../../kit/line_slot/player.mjs";
import { launch, test } from "../../tests/support/game.mjs";

const spinsAsked = (game) => game.server.requests.filter(({ type }) => type === "SPIN").length;

for (const { code, outcome, bonus, pick, left, opensWithin = 10, setup = [], answer = answerPick } of [
  {
    code: "SL_BIRQ",
    outcome: "graves, then nothing",
    bonus: "GraveBonus",
    pick: "Yard/Grave1",
    left: 5,
    opensWithin: 20,
  },
  { code: "SL_WIXO", outcome: "empty coffin", bonus: "CoffinBonus", pick: "Crypt/Coffin0", left: 5 },
  { code: "SL_QOZU", outcome: "empty chest", bonus: "ChestBonus", pick: "Yard/Chest0", left: 5, answer: editPick },
  { code: "SL_WUPE", outcome: "empty gem", bonus: "GemBonus", pick: "Yard/Gem0", left: 0.5, opensWithin: 12 },
  { code: "SL_ZOXI", outcome: "bonus that ends at once", bonus: "ChestBonus", pick: "Yard/Chest2", left: 0.5 },
  {
    code: "SL_MUFR",
    outcome: "empty grave",
    bonus: "GraveBonus",
    pick: "Yard/Grave0",
    left: 0.5,
    opensWithin: 12,
    setup: ["AutoCount/Plus"],
  },
  {
    code: "SL_FIRO",
    outcome: "bonus that ends at once",
    bonus: "ChestBonus",
    pick: "Yard/Chest0",
    left: 0.5,
    setup: ["AutoCount/Plus", "AutoCount/Plus", "AutoCount/Plus"],
  },
]) {
  test(`${code}: after its bonus, auto spin waits as the spin's own reels won, whatever the bonus leaves`, async (t) => {
    const gaps = [];
    for (const won of [0, left]) {
      const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
      for (const tap of setup) await game.tap(tap);
      game.server.force(outcome);
      for (let round = 0; round < 3; round++) game.server.force("loss");
      game.server.fault("SPIN", {
        edit: (answer) => Object.assign(answer.payload, { winAmount: 0, wins: [] }),
        times: 1,
      });
      await game.tap("AutoSpin");
      await game.untilVisible(`${bonus}/BonusGame`, { within: opensWithin });
      answer(game, { payout: 0, winAmount: won });
      await game.tap(`${bonus}/BonusGame/${pick}/Pick`);
      await game.untilHidden(`${bonus}/BonusGame`, { within: 10 });
      gaps.push(await game.timeUntil(() => spinsAsked(game) === 2, { within: 10 }));
      await game.tap("AutoSpinStop");
      await game.rest();
    }
    near(gaps[1], gaps[0], 0.05);
  });
}
