// The log of the full-screen reports in the slot client's games: each report, the host's message and the platform's,
// with the change that it makes to the indicators; the host's messages alone; or none, each as its game has it.
import { assert, launch, test } from "../tests/support/game.mjs";

const both = [
  "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=True",
  "[UI] Button states synced to fullscreen: EXPANDED",
  "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=True",
  "[UI] OnFullscreenChanged callback: isFullscreen=0, newState=False",
  "[UI] Button states synced to fullscreen: SHRINK",
];
// The platform's report in between takes the indicators back unlogged, so that the host's last word changes nothing.
const messages = [
  "[UI] OnFullscreenChanged callback: isFullscreen=1, newState=True",
  "[UI] Button states synced to fullscreen: EXPANDED",
  "[UI] OnFullscreenChanged callback: isFullscreen=0, newState=False",
];
const RULES = {
  SL_YUXI: both,
  SL_KOMZ: both,
  SL_ZEKU: both,
  SL_JOZA: both,
  SL_ZOWI: both,
  SL_SV: both,
  SL_VOZU: messages,
  SL_ROJA: messages,
  SL_LOFA: [],
  SL_QADO: [],
};

for (const [code, lines] of Object.entries(RULES)) {
  test(`${code}: the full-screen reports are logged as the game has them`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    const from = game.log.length;
    await game.member("UIManager", "OnFullscreenChanged", "1");
    await game.member("GameLauncherManager", "OnFullscreenChanged", lines === messages ? "0" : "1");
    await game.member("UIManager", "OnFullscreenChanged", "0");
    await game.frames(2);
    const logged = game.log
      .slice(from)
      .map(({ text }) => text)
      .filter((text) => text.startsWith("[UI] OnFullscreenChanged") || text.startsWith("[UI] Button states"));
    assert.deepEqual(logged, lines);
  });
}
