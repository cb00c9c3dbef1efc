import { assert, LANDSCAPE, launch, PORTRAIT, test } from "../../tests/support/game.mjs";

// These games leave the way out usable while free games run: the menu is locked, and a lobby button stands in its
// place.
for (const code of ["SL_WUXA", "SL_YEBU"])
  for (const [shape, window] of Object.entries({ landscape: LANDSCAPE, portrait: PORTRAIT }))
    test(`${code}: during free games a lobby button in the menu's place leads back to the lobby (${shape})`, async (t) => {
      const game = await launch(t, code, { before: (server) => (server.balance = 100) });
      await game.resize(...window);
      game.server.force("free games");
      for (let spin = 0; spin < 10; spin++) game.server.force("loss");
      await game.tap("Spin");
      await game.untilTappable("FreeGames/Mid/StartButton", { within: 30 });
      assert.ok(await game.tappable("FreeGamesLobby"), "no way to the lobby while START is awaited");
      await game.tap("FreeGames/Mid/StartButton");
      const sent = game.server.requests.length;
      await game.until(() => game.server.requests.length > sent, { within: 5, every: 0 });
      assert.equal(game.server.requests.at(-1).payload.isFreeSpin, true);
      assert.equal(await game.tappable("SettingsOpen"), false, "the menu is usable during free games");
      assert.ok(await game.tappable("FreeGamesLobby"), "no way to the lobby on screen during a free spin");
      await game.tap("FreeGamesLobby");
      await game.tap("QuitPopup/Yes");
      await game.untilLeft();
    });
