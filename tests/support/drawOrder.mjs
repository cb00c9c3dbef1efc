// What a frame draws over what: the scenes' nodes in the order in which they are drawn.
import { assert } from "./scenario.mjs";

const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

/** Whether a node puts anything on the screen: a picture or a text that is not wholly clear. */
export const draws = (node) =>
  node.color !== undefined && node.alpha > 0 && !/00$/.test(node.color) && node.box.width > 0 && node.box.height > 0;

/**
 * The visible nodes from back to front. A node comes after its parent and the nodes before it in the tree, unless a
 * canvas above it sets it a higher sorting order: that subtree is drawn after every lower order.
 */
export function drawOrder(trees) {
  const drawn = [];
  const walk = (node, order) => {
    if (!node.visible) return;
    const sortingOrder = node.sortingOrder || order;
    drawn.push({ node, sortingOrder });
    for (const child of node.children) walk(child, sortingOrder);
  };
  for (const tree of trees) walk(tree, 0);
  // A stable sort keeps the tree's order among equal orders.
  return drawn.sort((a, b) => a.sortingOrder - b.sortingOrder).map(({ node }) => node);
}

/**
 * Of the nodes in draw order, those drawn over the face of `panel` that show something: each overlaps a picture or a
 * text of the panel that is drawn before it. A shade that fills the window `[width, height]` behind the panel is not
 * its face. The panel's own nodes are left out, and so is each node for which `besides(node)` holds, such as what is
 * meant to be over it.
 */
export function over(drawn, panel, { window: [width, height], besides = () => false }) {
  const inPanel = (node) => node === panel || node.path.startsWith(`${panel.path}/`);
  // Nearly: a shade of a turned layout may stop a little short of the window's edges.
  const fillsWindow = ({ box }) => {
    const across = Math.min(box.x + box.width, width) - Math.max(box.x, 0);
    const down = Math.min(box.y + box.height, height) - Math.max(box.y, 0);
    return across >= 0.97 * width && down >= 0.97 * height;
  };
  const faces = [];
  const covers = [];
  for (const node of drawn.slice(drawn.indexOf(panel))) {
    if (!draws(node)) continue;
    if (inPanel(node)) {
      if (!fillsWindow(node)) faces.push(node);
    } else if (faces.some((face) => overlap(face.box, node.box)) && !besides(node)) covers.push(node);
  }
  return covers;
}

/** Whether the box of `node` shares some area with the window `[width, height]`. */
export const onScreen = ({ box }, [width, height]) =>
  box.x < width && box.x + box.width > 0 && box.y < height && box.y + box.height > 0;

/**
 * The paths of the visible nodes that stand on the screen of a window `[width, height]`: a node parked out of sight,
 * such as a panel that slides in from beyond an edge, is not on it until it comes in.
 */
export const shownOnScreen = (trees, window) =>
  new Set(drawOrder(trees).flatMap((node) => (onScreen(node, window) ? [node.path] : [])));

const parentOf = (path) => path.slice(0, path.lastIndexOf("/"));

/**
 * The panels that opened since `before` (the paths of `shownOnScreen` then) among the nodes `now` in draw order: each
 * is a node that came on the screen since, whose parent did not, of at least `share` of the window, and not a clear area
 * that takes a press. With each, what was on the screen before and is drawn over it (`over`), a covering node told for
 * all of its children.
 */
export function openedPanels(before, now, window, { share = 0.04 } = {}) {
  const [width, height] = window;
  const appeared = new Set(
    now.filter((node) => !before.has(node.path) && onScreen(node, window)).map(({ path }) => path),
  );
  return now
    .filter(
      (node) =>
        appeared.has(node.path) &&
        !appeared.has(parentOf(node.path)) &&
        (node.color === undefined || draws(node)) &&
        node.box.width * node.box.height >= share * width * height,
    )
    .map((panel) => {
      const covers = over(now, panel, { window, besides: ({ path }) => appeared.has(path) }).map(({ path }) => path);
      return {
        path: panel.path,
        covers: covers.filter((path) => !covers.some((outer) => path.startsWith(`${outer}/`))),
      };
    });
}

/** What covers the open panel that `selector` finds in a window `[width, height]`, as `over` tells. */
export async function drawnOver(client, selector, options) {
  const { path } = await client.node(selector);
  const drawn = drawOrder(await client.tree());
  const panel = drawn.find((node) => node.path === path);
  assert.ok(panel, `${selector} is not drawn`);
  return over(drawn, panel, options);
}

/**
 * What is wrong with the panels that a look found open (`openedPanels`), once they were closed and the nodes on the
 * screen are `after` (`shownOnScreen`): a panel still on it that holds one of the `closers` (the paths of what was
 * tapped to close it), or else what covered it. A panel still on the screen that holds none of them came with the
 * round, not with the player's tap, and is passed over. Each fault begins with `label`.
 */
export function panelFaults(panels, after, label, { closers = [], settle = 0.6 } = {}) {
  const holds = (panel) => closers.some((path) => path === panel || path.startsWith(`${panel}/`));
  return panels.flatMap(({ path, covers }) => {
    if (!after.has(path)) return covers.map((over) => `${label}: ${over} covers ${path}`);
    return holds(path) ? [`${label}: ${path} still shows ${settle} s after it closed`] : [];
  });
}
