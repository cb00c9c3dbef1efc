// A link lost for good while a spin's reels turn, in the slots of the slot client's round: the round stops and the
// disconnection popup covers the game. The cycling strips of two games end the spin there, their loop falling silent;
// every other game leaves its reels to turn on under the popup, heard, until the player leaves.
import { assert, launch, test } from "../tests/support/game.mjs";

const STOPS = ["SL_RG", "SL_ZUNO"];
const TURN_ON = {
  "spin-loop": ["SL_QADO", "SL_TIKO", "SL_KIRO", "SL_QOVI", "SL_YUXI", "SL_KOMZ", "SL_MIXO", "SL_ZEKU", "SL_LOFA"],
  "reel-spin": ["SL_SV", "SL_ZOWI"],
};

const loops = async (game) => (await game.playing()).filter(({ loop }) => loop).map(({ clip }) => clip);

async function loseTheLinkMidSpin(game) {
  game.server.fault("SPIN", { silence: true });
  const sent = game.server.requests.length;
  await game.tap("Spin");
  await game.until(() => game.server.requests.length > sent, { within: 20 });
  await game.step(0.5);
  const turning = await loops(game);
  game.server.drop();
  await game.untilVisible("DisconnectPopup", { within: 20 });
  await game.frames(2);
  return { turning, after: await loops(game) };
}

for (const code of STOPS)
  test(`${code}: a link lost while the reels turn silences their loop`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    const { turning, after } = await loseTheLinkMidSpin(game);
    assert.ok(turning.includes("spin-loop"), `heard as they turned: ${turning}`);
    assert.equal(after.includes("spin-loop"), false, `still heard: ${after}`);
  });

for (const [clip, codes] of Object.entries(TURN_ON))
  for (const code of codes)
    test(`${code}: a link lost while the reels turn leaves them turning, heard, under the popup`, async (t) => {
      const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
      const { turning, after } = await loseTheLinkMidSpin(game);
      assert.ok(turning.includes(clip), `heard as they turned: ${turning}`);
      await game.step(1);
      assert.ok((await loops(game)).includes(clip), `fell silent: ${after}`);
    });
