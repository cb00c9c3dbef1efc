// The stop and the autoplay stop are the spin button in its other modes: a press of one held for three seconds is no
// press, and its release stops nothing; a shorter one stops.
import { startAutoPlay } from "../../kit/slot_client/player.mjs";
import { assert, launch, test } from "../../tests/support/game.mjs";

for (const code of ["SL_KOMZ", "SL_MIXO", "SL_ZEKU", "SL_LOFA"])
  test(`${code}: a stop held for three seconds stops nothing, one let go before stops`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const stops = async (button, { autoPlay }) => {
      // The answer waits, so that the round is still out after the longest press.
      game.server.fault("SPIN", { delay: 15000, times: 1 });
      if (autoPlay) await startAutoPlay(game, 10);
      else await game.tap("Spin");
      await game.untilTappable(button, { within: 3 });
      await game.step(1);
      await game.hold(button, 3.05);
      await game.step(0.2);
      assert.equal(await game.tappable(button), true, `${button} held for 3 s was taken as a press`);
      await game.step(1);
      await game.hold(button, 2.9);
      await game.step(0.2);
      assert.equal(await game.tappable(button), false, `${button} let go after 2.9 s stopped nothing`);
      await game.rest({ within: 60 });
    };
    await stops("Stop", { autoPlay: false });
    await stops("AutoStop", { autoPlay: true });
  });
