// A panel that the player opens (a menu, the paytable, the settings, the rules, the history) is drawn over the game's
// scenery and features in every shape of window: nothing that was on the screen before it opened is drawn over it.
import path from "node:path";
import { pathToFileURL } from "node:url";
import { playableGames, root } from "../tools/lib/repository.mjs";
import { drawOrder, openedPanels, panelFaults, shownOnScreen } from "../tests/support/drawOrder.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../tests/support/game.mjs";
import { signIn } from "../tests/support/player.mjs";

const SHAPES = { landscape: LANDSCAPE, portrait: PORTRAIT, square: ODD_WINDOWS.square };

const shown = async (game, window) => shownOnScreen(await game.tree(), window);
// Long enough for a panel to close, or for one that slides to come in.
const SETTLE = 0.6;

for (const code of playableGames())
  test(`${code}: an open panel is drawn over the game in every shape of window`, async (t) => {
    const game = await launch(t, code);
    const faults = [];
    for (const [shapeName, shape] of Object.entries(SHAPES)) {
      await game.resize(...shape);
      await game.step(1);
      for (const [name, panel] of Object.entries(game.player.panels)) {
        const before = await shown(game, shape);
        const seen = new Map();
        // What the player taps after a look closes what it found.
        let closers = [];
        const look = async () => {
          await game.step(SETTLE);
          for (const opened of openedPanels(before, drawOrder(await game.tree()), shape)) seen.set(opened.path, opened);
          closers = [];
        };
        const { tap } = game;
        game.tap = async (selector, ...rest) => {
          const found = typeof selector === "string" && (await game.nodes(selector))[0];
          if (found) closers.push(found.path);
          return tap.call(game, selector, ...rest);
        };
        if (typeof panel === "function") {
          await panel(game, look);
        } else {
          await game.tapThrough(...[panel.open].flat());
          await look();
          await game.tapThrough(...[panel.close].flat());
        }
        game.tap = tap;
        await game.step(SETTLE);
        const after = await shown(game, shape);
        faults.push(...panelFaults([...seen.values()], after, `${shapeName}, ${name}`, { closers, settle: SETTLE }));
      }
    }
    assert.deepEqual(faults, []);
  });

// The lobby's panels, as its screens' walks open them from the lobby at rest, and close them again.
for (const walk of ["core/panels/account.tour.mjs", "core/panels/rewards.tour.mjs"])
  test(`${path.basename(walk, ".tour.mjs")}: the lobby's open panels are drawn over it in every shape of window`, async (t) => {
    const { default: tour } = await import(pathToFileURL(path.join(root, walk)));
    const client = await signIn(t);
    const faults = [];
    for (const [shapeName, shape] of Object.entries(SHAPES)) {
      await client.resize(...shape);
      await client.step(1);
      const before = await shown(client, shape);
      await tour(client, async (name) => {
        for (const { path: panel, covers } of openedPanels(before, drawOrder(await client.tree()), shape))
          faults.push(...covers.map((over) => `${shapeName}, ${name}: ${over} covers ${panel}`));
      });
    }
    assert.deepEqual(faults, []);
  });
