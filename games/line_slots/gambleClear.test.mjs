// The gamble button stands beside the reels, under the line buttons and over the bar's corner: in every window on its
// side it keeps clear of both, and of the buttons of the bar, inside the window.
import { checkClearOf } from "../../kit/widgets/testing.mjs";
import { launch, LANDSCAPE, ODD_WINDOWS, test } from "../../tests/support/game.mjs";

const WINDOWS = [LANDSCAPE, [1280, 720], ODD_WINDOWS.tablet, ODD_WINDOWS.square, ODD_WINDOWS["wide phone"]];
const GAMBLES = ["SL_BIRQ", "SL_FAXU", "SL_JOVU", "SL_MUFR", "SL_NUXO", "SL_QOZU", "SL_WIXO", "SL_WUPE"];
const BAR = ["MenuOpen", "Turbo", "AutoSpin", "Spin"];

for (const code of GAMBLES)
  test(`${code}: the gamble button keeps clear of the line buttons and of the bar's buttons`, async (t) => {
    const game = await launch(t, code);
    await game.rest();
    const [buttons] = await game.tree("LineButtons");
    const lineButtons = buttons.children.map(({ name }) => name);
    await checkClearOf(game, ["Gamble"], [...lineButtons, ...BAR], WINDOWS);
  });
