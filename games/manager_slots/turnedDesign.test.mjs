// The coin-whirl and the trigger-wheel games have one wide design, turned a quarter in a window no wider than tall and
// logged as each size applies; a size from the platform stays applied until the next word.
import { checkKeepsThePlatformsSize, checkTurnsInTallWindows, stageTurn } from "../../kit/orientation/scenarios.mjs";
import { assert, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

for (const code of ["SL_WERN", "SL_DAKU"]) {
  const open = (t) => launch(t, code, { before: (server) => (server.balance = 100) });
  test(`${code} turns its wide design a quarter in a window no wider than tall, and logs each layout`, async (t) => {
    const game = await open(t);
    const from = game.log.length;
    await checkTurnsInTallWindows(game, { shot: (shape) => t.shot(`${code}-${shape}.png`) });
    const applied = game.log
      .slice(from)
      .filter(({ text }) => /^\[OrientationChange\] Layout \d+x\d+ applied/.test(text))
      .map(({ text }) => text);
    assert.ok(
      applied.includes("[OrientationChange] Layout 720x1560 applied, landscape false, match 0.4267"),
      `${applied}`,
    );
  });
  test(`${code} keeps a size from the platform that is not the window's own`, async (t) =>
    checkKeepsThePlatformsSize(await open(t)));
  test(`${code} turns to a later size over 0.2 s, easing out, 0.2 s after the word`, async (t) => {
    const game = await open(t);
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    await game.step(0.19);
    assert.equal(await stageTurn(game), 0, "not before the wait");
    await game.step(0.11);
    const turned = await stageTurn(game);
    assert.ok(turned < -70 && turned > -90, `${turned}`);
    await game.step(0.2);
    assert.equal(await stageTurn(game), -90);
  });
}

test("SL_QEJU keeps a size from the platform that is not the window's own, and logs none", async (t) => {
  const game = await launch(t, "SL_QEJU", { before: (server) => (server.balance = 100) });
  const scale = async () => (await game.node("Logo")).box.width;
  const wide = await scale();
  const from = game.log.length;
  await game.member("OrientationChange", "SwitchDisplay", `${PORTRAIT[0]},${PORTRAIT[1]}`);
  await game.step(0.5);
  const upright = await scale();
  assert.ok(upright > wide * 1.5, `the logo is ${upright} px wide, ${wide} in the window's own size`);
  await game.step(1);
  assert.equal(await scale(), upright, "the window's own size came back without a word from the platform");
  assert.deepEqual(
    game.log.slice(from).filter(({ text }) => text.startsWith("[OrientationChange]")),
    [],
  );
});

for (const code of ["SL_WERN", "SL_DAKU"]) {
  test(`${code} turns for a size from the platform 0.2 s after its word, easing out over 0.2 s`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await game.member("OrientationChange", "SwitchDisplay", "1080,1920");
    const from = game.time;
    const turns = [];
    for (let frame = 0; frame < 30; frame++, await game.frames(1))
      turns.push({ at: game.time - from, turn: (await game.node("OC/Stage")).rotation });
    const at = (seconds) => turns.find(({ at }) => Math.abs(at - seconds) < 1e-3).turn;
    assert.equal(at(0.2), 0);
    // Out-cubic: a fifth of the quarter turn in the first frame of twelve.
    assert.ok(Math.abs(at(0.2 + 1 / 60) + 90 * (1 - (11 / 12) ** 3)) < 0.5, `${at(0.2 + 1 / 60)}`);
    assert.ok(Math.abs(at(0.4) + 90) < 1e-3, `${at(0.4)}`);
  });
}
