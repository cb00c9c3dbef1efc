// The pull-out menu's items, once out, stand whole inside every shape of window and clear of what a player reads or
// taps beside them: the bar's readouts and buttons, the line buttons, a gamble offered after a win, the reels, the
// panels of prizes. Each can be tapped, and no menu finds itself without room.
import { BAR_CONTROLS } from "../../kit/line_slot/player.mjs";
import { gameFolders } from "../../tools/lib/repository.mjs";
import { assert, EDGE_WINDOWS, launch, test } from "../../tests/support/game.mjs";

// 16:9 and 16:10 beside the shapes of the edge checks.
const WINDOWS = [[1280, 720], [1280, 800], ...EDGE_WINDOWS];
// The panels of prizes whose figures a player reads beside the reels: the jackpots and the joker prizes.
const PANELS = ["Jackpots", "MiniMajorMinor", "TopPayoutUI"];
const CONTROLS = [...BAR_CONTROLS, "Gamble", "Reels", ...PANELS];
const LINE_BUTTON = /^(Line)?Button\d+$/;
// The line slots with a pull-out menu, each with the round that puts its gamble in play, if it has one.
const MENUS = {
  SL_BIRQ: "one line",
  SL_BUXA: null,
  SL_DOXU: null,
  SL_DUWA: null,
  SL_FAXU: "one line",
  SL_FIRO: null,
  SL_GOKI: null,
  SL_HOTU: null,
  SL_JOVU: "one line",
  SL_KANU: null,
  SL_KAPI: null,
  SL_KOTI: null,
  SL_MIRU: null,
  SL_NAVO: null,
  SL_NIRA: null,
  SL_PAFO: null,
  SL_PAVU: null,
  SL_QOZU: "one line",
  SL_QUZA: null,
  SL_ROMIX: null,
  SL_TRAX: null,
  SL_TRUV: null,
  SL_VUKO: null,
  SL_VUQI: null,
  SL_WIXO: "one line",
  SL_WUPE: "one line",
  SL_XOJU: null,
  SL_ZIJO: null,
  SL_ZIPA: null,
  SL_ZOKE: null,
  SL_ZOKY: null,
  SL_ZOXI: null,
  SL_ZUQI: null,
};

test("the table holds every line slot with a pull-out menu", () => {
  const menuless = [
    "SL_JEZU",
    "SL_JOXU",
    "SL_MIVA",
    "SL_MUFR",
    "SL_NUXO",
    "SL_OKRU",
    "SL_PINWE",
    "SL_QOJE",
    "SL_QOXE",
    "SL_QULA",
    "SL_VUXO",
  ];
  const folders = [...gameFolders()].filter(([, folder]) => folder.startsWith("games/line_slots/"));
  const codes = folders.map(([code]) => code).filter((code) => !menuless.includes(code));
  assert.deepEqual(Object.keys(MENUS), codes.sort());
});

const visibleIn = (nodes, keep, found = []) => {
  for (const node of nodes) {
    if (!node.visible) continue;
    if (keep(node)) found.push(node);
    visibleIn(node.children ?? [], keep, found);
  }
  return found;
};
// More than a sliver along an edge, an eighth of the item's side deep.
const onTop = (item, control) => {
  const across = Math.min(item.x + item.width, control.x + control.width) - Math.max(item.x, control.x);
  const down = Math.min(item.y + item.height, control.y + control.height) - Math.max(item.y, control.y);
  const sliver = Math.max(1, Math.min(item.width, item.height) / 8);
  return across > sliver && down > sliver;
};
// A button on offer throbs: it is measured at its own scale of 1.
const atRest = ({ box, scale }) => {
  if (!scale.x || !scale.y) return box;
  const [width, height] = [box.width / Math.abs(scale.x), box.height / Math.abs(scale.y)];
  return { x: box.x + (box.width - width) / 2, y: box.y + (box.height - height) / 2, width, height };
};
const shown = ({ x, y, width, height }) => [x, y, width, height].map(Math.round).join(", ");

// Beside them, the games of other families that stand on the line slots' menu.
const ELSEWHERE = { SL_TOVU: null };

for (const [code, gamble] of Object.entries({ ...MENUS, ...ELSEWHERE })) {
  test(`${code}: the open menu's items stand inside the window and clear of the controls`, async (t) => {
    const game = await launch(t, code, { size: WINDOWS[0] });
    if (gamble) await game.play(gamble);
    const faults = [];
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      await game.tap("Menu/MenuOpen");
      await game.step(1);
      const items = visibleIn(await game.tree("Menu/Items"), ({ path }) => /\/Items\/[^/]+$/.test(path));
      assert.ok(items.length > 0, `the menu shows its items in ${width}x${height}`);
      const controls = [
        ...(await Promise.all(CONTROLS.map((name) => game.nodes(name)))).flat(),
        ...visibleIn(await game.tree(), ({ name }) => LINE_BUTTON.test(name)),
      ];
      for (const item of items) {
        const { x, y, width: w, height: h } = item.box;
        if (Math.min(x, y, width - x - w, height - y - h) < -0.5)
          faults.push(`${item.name} in ${width}x${height} is cut`);
        for (const control of controls)
          if (onTop(item.box, atRest(control)))
            faults.push(`${item.name} over ${control.name} in ${width}x${height}: ${shown(item.box)}`);
        if (!(await game.tappable(`Menu/${item.name}`))) faults.push(`${item.name} in ${width}x${height} is covered`);
      }
      await game.tap("Menu/MenuClose");
      await game.step(1);
    }
    // The menu tells when the layout leaves it no way with room, which the checks above may not catch.
    faults.push(...game.log.filter(({ text }) => text.startsWith("[Menu]")).map(({ text }) => text));
    assert.deepEqual(faults, []);
  });
}
