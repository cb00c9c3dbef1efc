// While the first init is held back, the slot of character free-spin modes says that it loads in a text that stands
// still; the other three acknowledged-link slots write no loading text at all, let alone one whose dots run.
import { open } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

for (const [code, shown] of [
  ["SL_KOZU", ["Loading..."]],
  ["SL_YOTR", []],
  ["SL_QAZU", []],
  ["SL_JOQE", []],
])
  test(`${code}: until the init comes, ${shown.length ? `"${shown[0]}" stands still` : "no loading text shows"}`, async (t) => {
    const game = await open(t, code, {
      ready: false,
      before: (server) => server.fault("game:init", { delay: 2000, times: 1 }),
    });
    const seen = new Set();
    await game.until(
      async () => {
        for (const text of await game.texts()) if (/loading/i.test(text)) seen.add(text);
        return game.entered.length > 0;
      },
      { within: 5, every: 0.25 },
    );
    assert.deepEqual([...seen], shown);
    await game.rest();
  });
