// The popups of a keno or mines game share one backdrop. The quit popup, opened by the back key over the information
// and closed by it again, takes the backdrop with it though the information still shows; over the disconnection
// popup it leaves the notice its backdrop ("keeps"), or takes it like any other close ("hides").
import { assert, launch, test } from "../../tests/support/game.mjs";

const GAMES = [
  { code: "KN_QUOB", info: "InfoScreen", lost: "keeps" },
  { code: "KN_ZOTU", info: "InfoScreen", lost: "keeps" },
  // Each close sets the backdrop as it sets its popup.
  { code: "KN_SOBE", info: "InfoPanel", lost: "hides" },
];

const dimmed = (game) => game.visible("Popups/Backdrop");

// The back key opens the quit popup, and a while later closes it again.
async function quitAndBack(game) {
  await game.step(1);
  await game.back();
  await game.untilVisible("QuitPopup", { within: 2 });
  assert.ok(await dimmed(game), "the backdrop under the quit popup");
  await game.step(1);
  await game.back();
  await game.untilHidden("QuitPopup", { within: 2 });
  await game.step(0.5);
}

for (const { code, info, lost } of GAMES) {
  test(`${code}: the quit popup closed over the information takes the backdrop with it`, async (t) => {
    const game = await launch(t, code);
    await game.tap("Info");
    await game.untilVisible(info, { within: 2 });
    await quitAndBack(game);
    assert.deepEqual([await game.visible(info), await dimmed(game)], [true, false]);
    // The next popup brings it back.
    await game.step(1);
    await game.back();
    await game.untilVisible("QuitPopup", { within: 2 });
    assert.ok(await dimmed(game), "the backdrop under the quit popup opened again");
  });

  const words = lost === "keeps" ? "leaves it the backdrop" : "takes the backdrop with it";
  test(`${code}: the quit popup closed over the disconnection popup ${words}`, async (t) => {
    const game = await launch(t, code);
    game.server.disconnect();
    await game.untilVisible("DisconnectPopup", { within: 3 });
    await quitAndBack(game);
    assert.deepEqual([await game.visible("DisconnectPopup"), await dimmed(game)], [true, lost === "keeps"]);
  });
}
