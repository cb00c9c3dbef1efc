// A sign-in elsewhere opens the another-device popup, whose one button leaves the game for the lobby; where a game
// logs the notice, `told` is its line.
import { assert, launch, test } from "../../tests/support/game.mjs";

const GAMES = [
  { code: "SL_BUXA" },
  { code: "SL_ROMIX" },
  { code: "SL_ZOKY", told: "Received Device Error with data: " },
  { code: "SL_VUKO" },
  { code: "SL_ZUQI" },
  { code: "SL_XOJU" },
  { code: "SL_ZOKE" },
];

for (const { code, told } of GAMES) {
  test(`${code}: another device's notice opens its popup, whose button leaves the game`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    game.server.anotherDevice();
    await game.untilVisible("AnotherDevicePopup", { within: 3 });
    if (told)
      assert.ok(
        game.log.some(({ text }) => text.startsWith(told)),
        told,
      );
    await game.tap("AnotherDevicePopup/Ok");
    await game.untilLeft();
  });
}
