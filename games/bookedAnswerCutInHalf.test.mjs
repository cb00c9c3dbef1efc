// A round that the server has played while its answer comes cut in half, in a game of each template and in the games
// with rounds of their own: the player is told, no stake comes back as if the round had not been played, and the
// server's balance shows once the server gives it again.
import { bookedAnswerCutInHalf } from "../kit/session/scenarios.mjs";
import { launch, test } from "../tests/support/game.mjs";

const toldIn = (popup, words) => async (game) =>
  (await game.visible(popup)) && (await game.text(popup)).includes(words);
const unread = toldIn("ErrorPopup", "could not be read");

async function pickFirstGift(game, cut) {
  await game.player.playRound(game);
  await game.untilTappable("GiftPick/Table/Start", { within: 30 });
  await game.tap("GiftPick/Table/Start");
  await game.untilTappable("Gift0");
  cut();
  await game.tap("Gift0");
}

/** The next spin asked for once the one under way has been answered: a respin. */
async function cutTheRespin(game, cut) {
  const asked = game.server.requests.length;
  await game.player.playRound(game);
  await game.until(() => game.server.requests.length > asked, { within: 10 });
  cut();
}

const cases = [
  // The slot client's round: the server-error popup leads out, or a popup to close where a failed round ends alone.
  { code: "SL_QADO", outcome: "line win", leave: "ErrorPopup/Ok" },
  { code: "SL_TIKO", outcome: "big" },
  // Buffer-row reels, presenter-style slots and classics, on their rounds.
  { code: "SL_KOMZ", outcome: "ways", leave: "ErrorPopup/Ok" },
  { code: "SL_JOZA", outcome: "lines", leave: "ErrorPopup/Ok" },
  { code: "SL_NOXA", outcome: "line win" },
  { code: "SL_WUXA", outcome: "one line" },
  // Rounds of their own.
  { code: "SL_VUNO", outcome: "lines with wilds" },
  { code: "SL_DUMO", outcome: "lines" },
  { code: "SL_YUXI", outcome: "ways win", leave: "ErrorPopup/Ok" },
  { code: "SL_JAVU", outcome: "lines", told: toldIn("ErrorPopup", "Failed to read the spin result from the server.") },
  // A pick whose answer comes cut in half: the pick goes on, and the next answer that carries a balance gives it.
  {
    code: "SL_JOZA",
    name: "a gift pick's answer",
    request: "BONUS",
    outcome: "gift pick",
    play: pickFirstGift,
    staked: false,
    next: async (game) => {
      await game.rest();
      await game.play("loss");
    },
  },
  {
    code: "SL_ZOWI",
    name: "a board roll's answer",
    request: "BONUS",
    outcome: "board bonus",
    async play(game, cut) {
      await game.player.playRound(game);
      await game.untilTappable("BoardBonus/Table/Roll", { within: 30 });
      cut();
      await game.tap("BoardBonus/Table/Roll");
    },
    staked: false,
    leave: "ErrorPopup/Ok",
  },
  // A feature's own request within the round.
  {
    code: "SL_YUXI",
    name: "a respin's answer",
    outcome: "cold respin",
    play: cutTheRespin,
    staked: false,
    leave: "ErrorPopup/Ok",
  },
  {
    code: "SL_DUMO",
    name: "a link respin's answer",
    outcome: "link from base",
    async play(game, cut) {
      await game.tap("Spin");
      await game.untilTappable("FeatureStart", { within: 40 });
      await game.tap("FeatureStart");
      await game.untilTappable("FeatureSpin", { within: 15 });
      cut();
      await game.tap("FeatureSpin");
    },
    staked: false,
    next: async (game) => {
      await game.rest();
      await game.play("loss");
    },
  },
];

for (const { code, name = "a spin's answer", told = unread, ...how } of cases) {
  test(`${code}: ${name} cut in half is told, and the balance is the server's once it says it again`, async (t) => {
    const game = await launch(t, code, { before: (server) => (server.balance = 1000) });
    await bookedAnswerCutInHalf(game, { told, ...how });
  });
}
