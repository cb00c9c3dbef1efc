// A host's focus message is written to the log, with what the game made of it, by the slots that tell it; the
// coin-gamble slot, the slot of cascades and the slot of growing ways hear it without a line.
import { open } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

for (const [code, to, told] of [
  ["SL_FOXI", "UIManager", true],
  ["SL_GAVO", "UIManager", true],
  ["SL_PEXU", "UIManager", true],
  ["SL_KOZU", "UIManager", true],
  ["SL_YOTR", "UIManager", false],
  ["SL_QAZU", "UIManager", false],
  ["SL_JOQE", "GameManager", false],
])
  test(`${code}: a host's focus message is ${told ? "logged" : "heard without a line"}`, async (t) => {
    const game = await open(t, code);
    const from = game.log.length;
    await game.member(to, "OnFocusChanged", "0");
    await game.step(0.5);
    assert.ok(await game.playing().then((clips) => clips.every(({ volume }) => volume === 0)), "the game went silent");
    await game.member(to, "OnFocusChanged", "1");
    await game.step(0.5);
    const lines = game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.includes("Focus message"));
    assert.deepEqual(
      lines,
      told ? ["[UIManager] Focus message '0': focused is false", "[UIManager] Focus message '1': focused is true"] : [],
    );
  });

// The window's focus and a minimize reach the interface manager of the slots whose manager watches them, which logs
// each as it logs a host's message; the wheel slot's manager does not watch them, and the interface managers of the
// slot-controller variant tell them in their own words.
for (const [code, lines] of [
  ["SL_FOXI", (value) => `[UIManager] Focus message '${value}': focused is ${value === 1}`],
  ["SL_GAVO", (value) => `[UIManager] Focus message '${value}': focused is ${value === 1}`],
  ["SL_PEXU", null],
  ["SL_CK2", (value) => `[UIManager] Focus changed: ${value} (focused: ${value === 1})`],
])
  test(`${code}: the window's focus and a minimize are ${lines ? "logged" : "not logged"}`, async (t) => {
    const game = await open(t, code);
    const from = game.log.length;
    for (const report of [
      () => game.focus(false),
      () => game.focus(true),
      () => game.minimize(true),
      () => game.minimize(false),
    ]) {
      await report();
      await game.step(0.5);
    }
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => text.startsWith("[UIManager] Focus")),
      lines ? [0, 1, 0, 1].map(lines) : [],
    );
  });
