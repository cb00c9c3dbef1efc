// The rules page's close button, shared by every slot whose menu opens the slot client's pages, keeps the bar's margin
// from the window's edges in every shape of window, so that it is never jammed against the glass.
import { nearEdges } from "../kit/line_slot/player.mjs";
import { assert, EDGE_WINDOWS, launch, ODD_WINDOWS, test } from "../tests/support/game.mjs";

const WINDOWS = [...EDGE_WINDOWS, [1280, 720], ODD_WINDOWS["wide phone"], ODD_WINDOWS["tall portrait"]];
// One or two of each family that stands on the slot client's interface.
const GAMES = ["SL_KIRO", "SL_RG", "SL_ZUNO", "SL_QOVI", "SL_ZOWI", "SL_JAVU", "SL_VUNO", "SL_BUVI"];

for (const code of GAMES)
  test(`${code}: the rules page's close button keeps the bar's margin in every window`, async (t) => {
    const game = await launch(t, code);
    await game.tapThrough("SettingsOpen", "SettingsPanel/Rules");
    await game.untilVisible("RulesPanel/Back");
    assert.deepEqual(await nearEdges(game, "RulesPanel/Back", WINDOWS), []);
    await game.tap("RulesPanel/Back");
    await game.untilHidden("RulesPanel");
  });
