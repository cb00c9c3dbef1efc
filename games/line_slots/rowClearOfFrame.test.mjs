// The row of controls under the reels (the line bet, the total bet and its steppers, max bet, auto spin and turbo) and
// the readouts about them (balance, win, lines) stand clear of the reels' frame in every window that lies on its side,
// and in the square one: a button or a plate over the frame's rail hides it and reads as part of the cabinet.
import { apart } from "../../kit/widgets/testing.mjs";
import { gameFolders } from "../../tools/lib/repository.mjs";
import { assert, launch, LANDSCAPE, ODD_WINDOWS, test } from "../../tests/support/game.mjs";

const WINDOWS = [LANDSCAPE, ODD_WINDOWS["wide phone"], ODD_WINDOWS.tablet, ODD_WINDOWS.square];
const ROW = ["LineBet", "TotalBet", "BetMinus", "BetPlus", "MaxBet", "AutoSpin", "Turbo"];
// A game of its own win readout names it so.
const READOUTS = ["Balance", "Win", "WinPanel", "LineCount"];
// The reels' frame of each game: the kit's, unless the game draws its own.
const FRAME = "Reels/Frame";
const LINE_SLOTS = {
  SL_BIRQ: FRAME,
  SL_BUXA: FRAME,
  SL_DOXU: FRAME,
  SL_DUWA: "SlotBorder",
  SL_FAXU: FRAME,
  SL_FIRO: FRAME,
  SL_GOKI: FRAME,
  SL_HOTU: FRAME,
  SL_JEZU: FRAME,
  SL_JOVU: FRAME,
  SL_JOXU: "SlotMain/GridFrame",
  SL_KANU: FRAME,
  SL_KAPI: FRAME,
  SL_KOTI: FRAME,
  SL_MIRU: FRAME,
  SL_MIVA: FRAME,
  SL_MUFR: FRAME,
  SL_NAVO: FRAME,
  SL_NIRA: FRAME,
  SL_NUXO: FRAME,
  SL_OKRU: FRAME,
  SL_PAFO: FRAME,
  SL_PAVU: FRAME,
  SL_PINWE: FRAME,
  SL_QOJE: FRAME,
  SL_QOXE: FRAME,
  SL_QOZU: FRAME,
  SL_QULA: FRAME,
  SL_QUZA: FRAME,
  SL_ROMIX: FRAME,
  SL_TRAX: FRAME,
  SL_TRUV: FRAME,
  SL_VUKO: FRAME,
  SL_VUQI: FRAME,
  SL_VUXO: FRAME,
  SL_WIXO: FRAME,
  SL_WUPE: FRAME,
  SL_XOJU: FRAME,
  SL_ZIJO: FRAME,
  SL_ZIPA: FRAME,
  SL_ZOKE: FRAME,
  SL_ZOKY: FRAME,
  SL_ZOXI: FRAME,
  SL_ZUQI: FRAME,
};

test("the table holds every line slot", () => {
  const folders = [...gameFolders()].filter(([, folder]) => folder.startsWith("games/line_slots/"));
  assert.deepEqual(Object.keys(LINE_SLOTS), folders.map(([code]) => code).sort());
});

const shown = ({ x, y, width, height }) => [x, y, width, height].map(Math.round).join(", ");

for (const [code, frameSelector] of Object.entries(LINE_SLOTS)) {
  test(`${code}: the row of controls under the reels and the readouts stand clear of their frame`, async (t) => {
    const game = await launch(t, code);
    // Some games raise their reels into place in an opening: the row is measured against the reels where they stay.
    await game.rest();
    await game.step(10);
    const over = [];
    let seen = 0;
    for (const [width, height] of WINDOWS) {
      await game.resize(width, height);
      await game.step(2);
      const frames = await game.nodes(frameSelector);
      assert.equal(frames.length, 1, `one frame of the reels shows in ${width}x${height}`);
      const frame = frames[0].box;
      for (const name of [...ROW, ...READOUTS]) {
        if (!(await game.visible(name))) continue;
        if (ROW.includes(name)) seen += 1;
        const { box } = await game.node(name);
        if (!apart(box, frame)) over.push(`${name} in ${width}x${height}: ${shown(box)} over ${shown(frame)}`);
      }
    }
    assert.ok(seen >= 2 * WINDOWS.length, `the row shows its bet and turbo (${seen} of its controls seen)`);
    assert.deepEqual(over, []);
  });
}
