import { atLevelPage, linksAfterTextHandOff, tableScenarios } from "../../../kit/andar_bahar/scenarios.mjs";
import { assert, launch, test } from "../../../tests/support/game.mjs";
import { checkEdgeScenery, checkHighOrbClear, checkPortraitSpotClear } from "../../../kit/widgets/testing.mjs";
import { bareMoon, topLamp } from "./art.mjs";
import { ODD_WINDOWS, PORTRAIT } from "../../../tests/support/Client.mjs";

tableScenarios("ML_KUVX", "UiManager");

test("the back key opens the quit popup, and its cross closes it at once", async (t) => {
  const { game } = await atLevelPage(t, "ML_KUVX");
  await game.back();
  await game.step(0.5);
  await game.tap("QuitPopup/Close");
  assert.ok(!(await game.visible("QuitPopup")));
});

test("the loading page covers the opening, and the player can leave from behind it", async (t) => {
  const before = (server) => server.fault("connect /playground-multiplayer", { silence: true });
  const game = await launch(t, "ML_KUVX", { ready: false, before });
  assert.ok(await game.visible("LoadingPage"));
  await game.leave();
});

test("a hand-off as one text closes the earlier link", async (t) => {
  assert.equal(await linksAfterTextHandOff(t, "ML_KUVX"), 1);
});

test("the brass lamps hang at the backdrop's edges only in windows wide enough to show them whole", async (t) => {
  await checkEdgeScenery(await launch(t, "ML_KUVX"));
});

test("in every portrait window the backdrop's top lamp hangs whole, clear of the leaderboards and the top bar", async (t) => {
  const windows = [PORTRAIT, ODD_WINDOWS["short portrait"], ODD_WINDOWS["tall portrait"]];
  await checkPortraitSpotClear(await launch(t, "ML_KUVX"), topLamp, windows, { piece: "lamp" });
});

test("in windows narrower than 16:9 the bare backdrop's moon stands whole between the ids and the bet limits", async (t) => {
  await checkHighOrbClear(await launch(t, "ML_KUVX"), { high: bareMoon, selector: "Background" });
});
