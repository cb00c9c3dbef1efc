// The panels that a look finds opened, and what covers them, in small trees of the shape that the client's `tree` gives.
import assert from "node:assert/strict";
import { test } from "node:test";
import { drawOrder, openedPanels, panelFaults, shownOnScreen } from "./drawOrder.mjs";

const WINDOW = [1600, 900];

/** A visible node of `path` over `box` ([x, y, width, height]), painted unless `color` is undefined. */
function node(path, [x, y, width, height], { color = "#203040ff", children = [], sortingOrder } = {}) {
  return { path, visible: true, alpha: 1, color, box: { x, y, width, height }, children, sortingOrder };
}

/** The game at rest: a backdrop, a ribbon over its middle, and the menu's panel where `menuAt` puts it. */
function scene(menuAt, { ribbon = true } = {}) {
  const menu = node("Stage/Menu", [menuAt, 100, 500, 700], {
    children: [node("Stage/Menu/Text", [menuAt + 50, 150, 400, 80])],
  });
  const children = [node("Stage/Backdrop", [0, 0, 1600, 900]), menu];
  if (ribbon) children.push(node("Stage/Ribbon", [0, 400, 1600, 60]));
  return [node("Stage", [0, 0, 1600, 900], { color: undefined, children })];
}

test("a panel that slides in from beyond the window's edge is found as it comes on the screen, and what covers it", () => {
  for (const parked of [-2000, 1700, 5000]) {
    const before = shownOnScreen(scene(parked), WINDOW);
    assert.equal(before.has("Stage/Menu"), false, `parked at ${parked}, it is not on the screen`);
    assert.deepEqual(openedPanels(before, drawOrder(scene(100)), WINDOW), [
      { path: "Stage/Menu", covers: ["Stage/Ribbon"] },
    ]);
  }
  // One that shows a sliver at the edge is on the screen already, and nothing opened.
  const before = shownOnScreen(scene(1590), WINDOW);
  assert.deepEqual(openedPanels(before, drawOrder(scene(1590)), WINDOW), []);
});

test("a closed panel has left the screen: one still on it is told, one parked beyond its edge is not", () => {
  const opened = openedPanels(shownOnScreen(scene(-2000), WINDOW), drawOrder(scene(100)), WINDOW);
  const faults = (closedAt, closers = ["Stage/Menu/Text"]) =>
    panelFaults(opened, shownOnScreen(scene(closedAt), WINDOW), "menu", { closers });
  assert.deepEqual(faults(-2000), ["menu: Stage/Ribbon covers Stage/Menu"]);
  for (const stuck of [100, 1500])
    assert.deepEqual(faults(stuck), ["menu: Stage/Menu still shows 0.6 s after it closed"]);
  // What the round brought, which no tap of the player's closes, may stay.
  assert.deepEqual(faults(100, ["Stage/Ribbon"]), []);
});
