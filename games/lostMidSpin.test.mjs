// A link lost for good while a spin is out leaves the server's balance behind the disconnection popup, never the shown
// one less a stake that no answer will settle: for the rounds of the slot client, the classic slots, the line slots, the
// slot-controller template, the buffer-row and row slots, the slot-manager template, and the slots whose rounds are
// their own.
import { lostWhileASpinIsOut } from "../kit/session/scenarios.mjs";
import { launch, test } from "../tests/support/game.mjs";
import { SLOT_ROUNDS } from "../tests/support/slotRounds.mjs";

const GAMES = [
  ...SLOT_ROUNDS,
  // the tumbling grid, whose silent link is never given up: a spin left unanswered ends on its own wait, the stake
  // given back
  ["SL_TOKRA", { givesUpSilence: false }],
];

// The slot-manager slots whose losing spin leaves its stake's figure on the balance until the next figure.
const LEAVE_STAKE = ["SL_QERN", "SL_FUVI", "SL_BUVI", "SL_KOJY", "SL_WERN", "SL_ZEXA"];

for (const entry of GAMES) {
  const [code, own] = [entry].flat();
  const options = LEAVE_STAKE.includes(code) ? { ...own, leavesStake: true } : own;
  test(`${code}: a link lost while a spin is out leaves the server's balance behind its popup`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 100) });
    await lostWhileASpinIsOut(game, options);
  });
}
