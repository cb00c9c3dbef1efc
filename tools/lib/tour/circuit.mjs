// One client that visits every game in turn, lap after lap, as a player's long evening would.
import { assert, prepare, Scenario, chooseGame } from "../../../tests/support/game.mjs";
import { playableGames } from "../repository.mjs";
import { checkGrowth } from "./growth.mjs";
import { deepPockets } from "./sound.mjs";

export async function circuitTour(report, { build, seed, road, repeat }) {
  const codes = playableGames();
  await new Scenario("circuit").run(async (t) => {
    const game = await prepare(t, codes[0], { build, seed, road });
    const laps = [];
    while (laps.length < Math.max(repeat, 3)) {
      for (const code of codes) {
        deepPockets(game.server);
        await chooseGame(game, code);
        try {
          await game.enter();
          await game.play();
          await game.checkBalance();
          await game.leave();
          assert.deepEqual(game.takeFaults(), []);
        } catch (error) {
          throw new Error(`${code}, lap ${laps.length + 1}: ${error.message}`, { cause: error });
        }
      }
      await game.step(3);
      laps.push(await game.statistics());
    }
    // The first lap loads the modules, which stay.
    Object.assign(report, { visits: laps.length * codes.length, rssMb: laps.at(-1).rssMb });
    report.rssGrowth = checkGrowth(laps[1], laps.at(-1), report);
  });
}
