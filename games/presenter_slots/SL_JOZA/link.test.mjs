import { test } from "../../../tests/support/game.mjs";
import { linkScenarios, lostInFreeGames } from "../../../kit/presenter_slot/scenarios.mjs";

linkScenarios("SL_JOZA");

test("a link lost in the free games keeps the balance readout as they held it behind the disconnection popup", (t) =>
  lostInFreeGames(t, "SL_JOZA", { start: "SpinControls/Start" }));
