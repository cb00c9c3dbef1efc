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

/** What covers the open panel that `selector` finds in a window `[width, height]`, as `over` tells. */
export async function drawnOver(client, selector, options) {
  const { path } = await client.node(selector);
  const drawn = drawOrder(await client.tree());
  const panel = drawn.find((node) => node.path === path);
  assert.ok(panel, `${selector} is not drawn`);
  return over(drawn, panel, options);
}
