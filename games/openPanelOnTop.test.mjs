// A panel that the player opens (a menu, the paytable, the settings, the rules, the history) is drawn over the game's
// scenery and features in every shape of window: nothing that was on the screen before it opened is drawn over it.
import path from "node:path";
import { pathToFileURL } from "node:url";
import { playableGames, root } from "../tools/lib/repository.mjs";
import { draws, drawOrder, over } from "../tests/support/drawOrder.mjs";
import { assert, LANDSCAPE, launch, ODD_WINDOWS, PORTRAIT, test } from "../tests/support/game.mjs";
import { signIn } from "../tests/support/player.mjs";

const SHAPES = { landscape: LANDSCAPE, portrait: PORTRAIT, square: ODD_WINDOWS.square };
// What opens with a panel and covers less of the window than this is a button's look, not a panel.
const PANEL_SHARE = 0.04;

const shown = async (game) => new Set(drawOrder(await game.tree()).map(({ path }) => path));
const parent = (path) => path.slice(0, path.lastIndexOf("/"));

/**
 * What covers the panels that are open now, by the panel: the nodes that were on the screen before they opened and are
 * drawn over them. A panel is what opened since `before`, of some size, and not a clear area that takes a press.
 */
async function covering(game, before, [width, height]) {
  const now = drawOrder(await game.tree());
  const appeared = new Set(now.filter(({ path }) => !before.has(path)).map(({ path }) => path));
  const panels = now.filter(
    (node) =>
      appeared.has(node.path) &&
      !appeared.has(parent(node.path)) &&
      (node.color === undefined || draws(node)) &&
      node.box.width * node.box.height >= PANEL_SHARE * width * height,
  );
  const found = new Map();
  for (const panel of panels) {
    const covers = over(now, panel, { window: [width, height], besides: ({ path }) => appeared.has(path) }).map(
      ({ path }) => path,
    );
    // A node that covers it is told, not each of its children.
    const told = covers.filter((path) => !covers.some((outer) => path.startsWith(`${outer}/`)));
    if (told.length) found.set(panel.path, told);
  }
  return found;
}

for (const code of playableGames())
  test(`${code}: an open panel is drawn over the game in every shape of window`, async (t) => {
    const game = await launch(t, code);
    const faults = [];
    for (const [shapeName, shape] of Object.entries(SHAPES)) {
      await game.resize(...shape);
      await game.step(1);
      for (const [name, panel] of Object.entries(game.player.panels)) {
        const before = await shown(game);
        const seen = new Map();
        const look = async () => {
          await game.step(0.6);
          for (const [path, told] of await covering(game, before, shape)) seen.set(path, told);
        };
        if (typeof panel === "function") {
          await panel(game, look);
        } else {
          await game.tapThrough(...[panel.open].flat());
          await look();
          await game.tapThrough(...[panel.close].flat());
        }
        await game.step(0.6);
        // What stays once the panel is closed came with the round, not with the panel.
        const after = await shown(game);
        for (const [path, told] of seen)
          if (!after.has(path)) faults.push(...told.map((over) => `${shapeName}, ${name}: ${over} covers ${path}`));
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
      const before = await shown(client);
      await tour(client, async (name) => {
        for (const [panel, told] of await covering(client, before, shape))
          faults.push(...told.map((over) => `${shapeName}, ${name}: ${over} covers ${panel}`));
      });
    }
    assert.deepEqual(faults, []);
  });
