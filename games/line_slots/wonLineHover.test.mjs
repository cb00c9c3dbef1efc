// Line numbers that show and hide their line's one picture, the one that a win shows too: pointing at another number
// adds its line beside the drawn win, pointing away takes it off again, and pointing away from the won line's own
// number takes the won line away as well.
import { spin } from "../../kit/line_slot/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

const GAMES = [
  { code: "SL_BIRQ", lines: 20 },
  { code: "SL_FAXU", lines: 10 },
  { code: "SL_JOVU", lines: 20 },
];

for (const { code, lines } of GAMES)
  test(`${code}: pointing away from a won line's number takes that line away`, async (t) => {
    const game = await launch(t, code);
    const drawn = async () => {
      const shown = [];
      for (let line = 1; line <= lines; line++) if (await game.visible(`Reels/Lines/Line${line}`)) shown.push(line);
      return shown;
    };
    await spin(game, "one line");
    await game.rest();
    const [won] = await drawn();
    assert.ok(won, "a line is drawn");
    const other = won === 1 ? 2 : 1;
    await game.hover(`LineButtons/LineButton${other}`);
    await game.frames(2);
    assert.deepEqual(await drawn(), [Math.min(won, other), Math.max(won, other)]);
    await game.hover("Spin");
    await game.frames(2);
    assert.deepEqual(await drawn(), [won]);
    await game.hover(`LineButtons/LineButton${won}`);
    await game.frames(2);
    await game.hover("Spin");
    await game.frames(2);
    assert.deepEqual(await drawn(), []);
  });
