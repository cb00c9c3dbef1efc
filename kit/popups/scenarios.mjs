// What the scenarios of the games on the animated popups share.
import { assert } from "../../tests/support/game.mjs";

/**
 * Drops the link (by default, a server that stops answering pings) and asks the exit question over the notice: the
 * question stands in its place, and No brings the notice back with its text, whose button then leaves the game. `ask`
 * opens the question (the back key by default), `notice` is the popup of the lost link.
 */
export async function noticeBackAfterExitQuestion(
  game,
  {
    drop = (game) => game.server.fault("game:ping", { silence: true }),
    ask = (game) => game.back(),
    notice = "DisconnectPopup",
    within = 90,
  } = {},
) {
  await drop(game);
  await game.untilTappable(`${notice}/Ok`, { within });
  const told = await game.text(notice);
  await ask(game);
  await game.untilTappable("QuitPopup/No");
  assert.equal(await game.visible(notice), false, "the question takes the notice's place");
  await game.tap("QuitPopup/No");
  await game.untilHidden("QuitPopup");
  await game.untilTappable(`${notice}/Ok`, { within: 1 });
  assert.equal(await game.text(notice), told);
  // Asked again and declined again, the notice still comes back.
  await game.step(1);
  await ask(game);
  await game.untilTappable("QuitPopup/No");
  await game.tap("QuitPopup/No");
  await game.untilTappable(`${notice}/Ok`, { within: 1 });
  await game.tap(`${notice}/Ok`);
  await game.untilLeft();
}
