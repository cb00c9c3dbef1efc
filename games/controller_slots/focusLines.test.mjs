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

// Focus back to a window that is still minimized is no return: the interface tells it as "0" again, and the minute
// away runs on and closes the link; the restore is the return. A new hand-off after it is watched the same way.
for (const code of ["SL_FOXI", "SL_GAVO"])
  test(`${code}: focus back under a minimized window is still away, and a minute away ends a later link too`, async (t) => {
    const game = await open(t, code);
    const from = game.log.length;
    await game.focus(false);
    await game.minimize(true);
    await game.focus(true);
    await game.step(61);
    assert.ok(await game.visible("DisconnectPopup"), "the minute ran on while minimized");
    await game.minimize(false);
    await game.frames(2);
    assert.deepEqual(
      game.log
        .slice(from)
        .map(({ text }) => text)
        .filter((text) => text.startsWith("[UIManager] Focus")),
      [0, 0, 0, 1].map((value) => `[UIManager] Focus message '${value}': focused is ${value === 1}`),
    );
    assert.equal(game.server.received("disconnect /playground").length, 1);
    const entered = game.entered.length;
    await game.handOffAgain();
    await game.until(() => game.server.received("connect /playground").length === 2, { within: 5 });
    await game.step(1);
    assert.equal(game.entered.length, entered + 1, "the game is entered again once its init has come");
    await game.focus(false);
    await game.step(59);
    assert.equal(game.server.received("disconnect /playground").length, 1, "59 s away");
    await game.step(2);
    assert.equal(game.server.received("disconnect /playground").length, 2, "61 s away");
  });

// The sound that the player chose before the window went away is the sound after its return: a press while away is
// not heard then and is dropped at the return, and a mute from before stays. The button shows what is heard.
for (const code of ["SL_FOXI", "SL_GAVO"])
  for (const [when, heardAfter] of [
    ["while the window is away", true],
    ["before the window goes", false],
  ])
    test(`${code}: the sound button pressed ${when} gives the return the sound from before the loss`, async (t) => {
      const game = await open(t, code);
      const shown = async () => ((await game.visible("SoundOn")) ? "SoundOn" : "SoundOff");
      const heard = async (from) => game.sounds.slice(from).filter(({ volume }) => volume > 0).length > 0;
      if (!heardAfter) await game.tap("SoundOn");
      const before = await shown();
      await game.focus(false);
      await game.frames(2);
      if (heardAfter) await game.tap(before);
      await game.frames(2);
      let from = game.sounds.length;
      await game.play("loss");
      assert.equal(await heard(from), false, "silent while away");
      await game.focus(true);
      await game.frames(2);
      assert.equal(await shown(), before);
      from = game.sounds.length;
      await game.play("loss");
      assert.equal(await heard(from), heardAfter, "the sound from before the loss");
    });
