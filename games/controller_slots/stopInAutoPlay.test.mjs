// In auto play and in free spins the stop button does nothing: it is never at hand while their reels turn, so every
// spin of them lands reel by reel.
import { open } from "../../kit/slot_controller/scenarios.mjs";
import { assert, test } from "../../tests/support/game.mjs";

const GAMES = {
  SL_YOTR: { auto: ["Auto", "AutoSpinPopup/Preset15", "AutoSpinPopup/Start"], free: "free spins" },
  SL_KOZU: { auto: ["Auto", "AutoSpinPopup/Preset15"], free: "corvin spins" },
  SL_JOQE: { auto: ["Auto", "AutoSpinPopup/Preset15"], free: "free spins" },
  SL_QAZU: { auto: ["Auto"], free: "free spins" },
};

/** Watches frame by frame until `requests` spins have been asked, and tells whether the stop was ever at hand. */
async function stopAtHand(game, requests) {
  let atHand = false;
  await game.until(
    async () => {
      atHand ||= await game.tappable("Stop");
      return game.server.requests.length >= requests;
    },
    { every: 0, within: 120 },
  );
  return atHand;
}

for (const [code, { auto, free }] of Object.entries(GAMES))
  test(`${code}: neither auto play nor free spins offer the stop button`, async (t) => {
    const game = await open(t, code);
    await game.tapThrough(...auto);
    assert.equal(await stopAtHand(game, 3), false, "auto play");
    await game.tap("AutoStop");
    await game.untilTappable("Spin", { within: 60 });
    for (const outcome of [free, ...Array(14).fill("loss")]) game.server.force(outcome);
    const before = game.server.requests.length;
    await game.tap("Spin");
    // From the first free spin's request on.
    await game.until(() => game.server.requests.length > before + 1, { every: 0, within: 60 });
    assert.equal(await stopAtHand(game, before + 4), false, "free spins");
  });
