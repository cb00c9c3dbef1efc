// The line that a two-layout game logs for each size it applies writes its two flags in the game's own words, and a
// game that logs no such line logs none; a line slot that turns its one design logs its own lines of each size.
import { assert, launch, PORTRAIT, test } from "../tests/support/game.mjs";

const line = /^\[OrientationChange\] Dimensions: (\d+)x(\d+), Mode: (\w+), isLandscape: (\w+), isMobile: (\w+)$/;

/** The flags of each layout line logged while the game takes a tall window. */
async function flagsInATallWindow(t, code) {
  const game = await launch(t, code, { before: (server) => (server.balance = 100) });
  const from = game.log.length;
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  return game.log
    .slice(from)
    .map(({ text }) => text.match(line))
    .filter(Boolean)
    .map((found) => `${found[4]} ${found[5]}`);
}

for (const code of ["SL_BUVI", "SL_KOJY", "SL_NOXA", "SL_DUKI", "SL_WUXA", "SL_JOZA", "SL_SV"]) {
  test(`${code} logs each layout's flags as True or False`, async (t) => {
    const flags = await flagsInATallWindow(t, code);
    assert.ok(flags.length > 0, "no layout was logged for the tall window");
    assert.deepEqual([...new Set(flags)], ["False True"]);
  });
}

for (const code of ["SL_KOMZ", "SL_MIXO", "SL_LOFA", "SL_ZEKU", "SL_QOVI", "SL_QOWE", "SL_ROJA"])
  test(`${code} logs no layout line`, async (t) => assert.deepEqual(await flagsInATallWindow(t, code), []));

/**
 * The turning line slots' own lines, from the launch through a tall window that the platform reports, each with the
 * seconds since the platform last handed a size over (the start's own fit comes before any): the scene's start fits
 * the wide window, and each size handed over is fitted after the game's wait.
 */
async function turnLines(t, code) {
  const handOver = "[GameLauncherManager]</b> Applying orientation change to active game: ";
  const game = await launch(t, code, { before: (server) => (server.balance = 100) });
  await game.step(0.5);
  await game.resize(...PORTRAIT);
  await game.step(0.5);
  let handedAt = null;
  const lines = [];
  for (const { time, level, text } of game.log) {
    if (text.includes(handOver)) handedAt = time;
    else if (/^(Received Dimensions|matchWidthOrHeight)/.test(text))
      lines.push(`${handedAt === null ? "start" : (time - handedAt).toFixed(2)} ${level} ${text}`);
  }
  return lines;
}

// The design of 1920 x 1080 turned a quarter fits 720 x 1560 at the match ln(16/9) / ln(104/27).
const tallMatch = "matchWidthOrHeight set to: 0.42665267";

for (const [code, readSize] of [
  ["SL_ZOXI", true],
  ["SL_PAVU", true],
  ["SL_ZOKY", true],
  ["SL_BUXA", true],
  ["SL_KOTI", true],
  ["SL_TRUV", false],
]) {
  test(`${code} logs ${readSize ? "each size it reads and" : "only"} the match it moves to, 0.2 s after the platform's word`, async (t) => {
    const read = (width, height) =>
      readSize ? [`0.20 info Received Dimensions - Width: ${width}, Height: ${height}`] : [];
    assert.deepEqual(await turnLines(t, code), [
      "start info matchWidthOrHeight set to: 1",
      ...read(1560, 720),
      "0.20 info matchWidthOrHeight set to: 1",
      ...read(720, 1560),
      `0.20 info ${tallMatch}`,
    ]);
  });
}
