// A minute away closes the link while the game is in the background, with the disconnection popup. Focus back after
// that, the disconnection popup, shown once in a game's life, neither pops in again nor sounds; the games whose close
// for background time runs again on the return write its line a second time.
import { assert, test } from "../../tests/support/game.mjs";
import { open } from "../../kit/slot_manager/scenarios.mjs";

const byWindow = (game, away) => game.focus(!away);
const byHost = (game, away) => game.member("UIManager", "OnFocusChanged", away ? "0" : "1");

// The game, how it learns that it is away, and how many background lines stand once focus is back.
const rows = [
  ["SL_QERN", byHost, 1],
  ["SL_FUVI", byWindow, 0],
  ["SL_BUVI", byWindow, 2],
  ["SL_KOJY", byWindow, 1],
  ["SL_WERN", byWindow, 1],
  ["SL_ZEXA", byWindow, 2],
  ["SL_QEJU", byWindow, 0],
  ["SL_DAKU", byHost, 1],
];

for (const [code, away, lines] of rows) {
  test(`${code}: focus back after the link was closed away leaves the disconnection popup standing, with ${lines} background line(s)`, async (t) => {
    const game = await open(t, code);
    const written = () => game.log.filter(({ text }) => /background/i.test(text)).length;
    await away(game, true);
    await game.step(61);
    await game.untilVisible("DisconnectPopup", { within: 3 });
    await game.step(1);
    const heard = game.sounds.length;
    await away(game, false);
    await game.frames(2);
    assert.equal((await game.node("DisconnectPopup")).scale.x, 1, "no pop-in again");
    await game.step(1);
    assert.equal(await game.visible("DisconnectPopup"), true);
    assert.deepEqual(
      game.sounds.slice(heard).filter(({ clip }) => clip === "uiButton"),
      [],
    );
    assert.equal(written(), lines);
    await game.tap("DisconnectPopup/Ok");
    await game.untilLeft();
  });
}
