// What the scenarios of the games on these popups share.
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

/**
 * Opens a popup with `under`, asks the exit question over it by the back key and takes the question away by the back
 * key again; then tells whether the first popup and the backdrop still show. `under` returns the first popup's name.
 */
export async function backdropAfterQuestion(game, under) {
  const first = await under(game);
  await game.untilVisible(first, { within: 90 });
  // Presses of the back key closer than the platform's pause between two are not heard.
  await game.step(0.5);
  await game.back();
  await game.untilVisible("QuitPopup");
  assert.equal(await game.visible("Popups/Backdrop"), true, "no backdrop behind the question");
  await game.step(0.5);
  await game.back();
  await game.untilHidden("QuitPopup");
  return [await game.visible(first), await game.visible("Popups/Backdrop")];
}

/**
 * Lets the server stop answering pings until the link is given up: returns the clips heard on the way, from the
 * reconnection popup to the disconnection popup, and whether the reconnection popup still shows under the latter.
 */
export async function soundsUntilLost(game) {
  const before = game.sounds.length;
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 10 });
  await game.untilVisible("DisconnectPopup", { within: 6 });
  await game.step(0.5);
  const clips = game.sounds.slice(before).map(({ clip }) => clip);
  return { clips, reconnectionShows: await game.visible("ReconnectPopup") };
}

/**
 * A link given up clicks twice, as the reconnection popup opens and as the disconnection popup opens, and the
 * reconnection popup stays under the other; the disconnection popup's Ok then leaves.
 */
export async function checkLostLinkClicksTwice(game, t) {
  const { clips, reconnectionShows } = await soundsUntilLost(game);
  assert.deepEqual(clips, ["click", "click"]);
  assert.equal(reconnectionShows, true, "the reconnection popup stays under the disconnection popup");
  await game.screenshot(t.shot("lost.png"));
  await game.tap("DisconnectPopup/Ok");
  await game.untilLeft();
}

/** What the message popup says of a round whose answer came but could not be read. */
export const unreadRoundText =
  "The outcome of the round could not be read. Your balance shows again once the server sends it.";

/**
 * After an answer that the server booked but that came cut in half: the player is told that the round's outcome could
 * not be read, and the balance shows no figure, neither the one from before nor one of the client's own reckoning.
 * `booked` is the server's balance before the answer, for one that moved it.
 */
export async function checkUnreadTold(game, { booked, popup = "ErrorPopup" }) {
  await game.untilVisible(`${popup}/text=${unreadRoundText}`, { within: 60 });
  if (booked !== undefined) assert.notEqual(game.server.balance, booked, "the server booked the round");
  assert.equal(await game.balanceText(), "", "a balance in doubt shows no figure");
  await game.tap(`${popup}/Ok`);
}

/**
 * Told of a round whose answer could not be read, the balance stays without a figure after the popup closes, and the one
 * that the server then pushes shows. `booked` is the server's balance before the round.
 */
export async function unreadUntilPushed(game, { booked, popup } = {}) {
  await checkUnreadTold(game, { booked, popup });
  await game.step(4);
  assert.equal(await game.balanceText(), "", "no figure stands for the server's");
  game.server.syncBalance();
  await game.step(0.5);
  await game.checkBalance();
}

/**
 * A spin that the server books but whose answer comes cut in half, twice: the balance is the server's once the next
 * spin's answer tells it, and the second time once the server pushes it (`hearsPushes` off for a game that shows no
 * pushed balance). `outcome` is a round that moves the balance.
 */
export async function unreadSpinAnswer(game, { outcome = "loss", popup, hearsPushes = true } = {}) {
  for (const word of hearsPushes ? ["answer", "push"] : ["answer"]) {
    const booked = game.server.balance;
    game.server.fault("SPIN", { malformed: true, times: 1 });
    game.server.force(outcome);
    await game.player.playRound(game, outcome);
    await checkUnreadTold(game, { booked, popup });
    await game.rest();
    if (word === "answer") await game.play("loss");
    else game.server.syncBalance();
    await game.step(0.3);
    await game.rest();
    await game.checkBalance();
  }
}

/**
 * A spin that the server books but whose answer comes cut in half, after which the server sends a message of its own
 * accord that carries a balance, and that the session takes no balance from, as no request waits for it: the balance
 * stays without a figure (the session's own, from before the round, is no figure of the server's), and the next spin's
 * answer shows the server's. `event` is the event that the message comes on.
 */
export async function unaskedMessageInDoubt(game, { outcome = "loss", popup, event = "result" } = {}) {
  const booked = game.server.balance;
  game.server.fault("SPIN", { malformed: true, times: 1 });
  game.server.force(outcome);
  await game.player.playRound(game, outcome);
  await checkUnreadTold(game, { booked, popup });
  await game.rest();
  game.server.push(event, JSON.stringify({ id: "PlayerUpdate", player: { balance: game.server.balance } }));
  await game.step(1);
  assert.equal(await game.balanceText(), "", "a figure shows that the session did not take from the server");
  await game.play("loss");
  await game.checkBalance();
}

/**
 * A pick whose answer the server books and sends cut in half: the pick ends as the game ends one that cannot be read,
 * the player is told, and the next spin's answer shows the server's balance, or a pushed one with `pushed`. `enter`
 * plays into the pick and `pick` taps an item; `request` is the pick's; `paid` off for a pick that moves no money as
 * it is booked, such as a choice of free games.
 */
export async function unreadPickAnswer(game, { enter, pick, popup, request = "BONUS", paid = true, pushed = false }) {
  await enter(game);
  const booked = paid ? game.server.balance : undefined;
  game.server.fault(request, { malformed: true, times: 1 });
  await pick(game);
  await checkUnreadTold(game, { booked, popup });
  if (pushed) {
    game.server.syncBalance();
    await game.step(0.3);
  } else {
    await game.rest();
    await game.play("loss");
  }
  await game.checkBalance();
}

/** How far, in degrees clockwise from 0 up to 360, the waiting image `image` turns in the next `seconds`. */
export async function spinnerTurned(game, { seconds = 0.25, image = "ReconnectPopup/Medallion/Icon" } = {}) {
  const angle = async () => (await game.node(image)).rotation;
  const from = await angle();
  await game.step(seconds);
  // A turn clockwise lowers the angle.
  return (((from - (await angle())) % 360) + 360) % 360;
}

/** Pings left unanswered open the reconnection popup, whose image turns clockwise a whole turn a second. */
export async function reconnectSpinnerTurns(game) {
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible("ReconnectPopup", { within: 20 });
  await game.step(0.5);
  const turned = await spinnerTurned(game);
  assert.ok(Math.abs(turned - 90) < 1, `${turned}° in a quarter of a second`);
}

/**
 * Pings left unanswered open the reconnection popup once, with the count `second`; a later miss changes only its text
 * to `third`: the card stands at its size, and nothing more is heard.
 */
export async function reconnectOpensOnce(game, [second, third], { within } = {}) {
  game.server.fault("game:ping", { silence: true });
  await game.untilVisible(`ReconnectPopup/text=${second}`, within === undefined ? {} : { within });
  await game.step(1);
  const mark = game.sounds.length;
  const scales = new Set();
  await game.until(
    async () => {
      scales.add((await game.node("ReconnectPopup")).scale.x);
      return game.visible(`ReconnectPopup/text=${third}`);
    },
    { within: 3, every: 0 },
  );
  assert.deepEqual([...scales], [1]);
  assert.deepEqual(
    game.sounds.slice(mark).map(({ clip }) => clip),
    [],
  );
}

/**
 * A sign-in elsewhere, told by the game's server, shows the error popup's `text` and logs `line` once as information;
 * the popup's button leaves the game.
 */
export async function anotherDeviceWarned(game, { text, line }) {
  game.server.anotherDevice();
  await game.untilVisible("ErrorPopup", { within: 5 });
  assert.equal(await game.text("ErrorPopup"), text);
  assert.ok(game.log.some(({ level, text }) => level === "info" && text === line));
  await game.tap("ErrorPopup/Ok");
  await game.untilLeft();
}

/**
 * Entered from the lobby, a game closed under the platform's notice of another device shows its loading popup
 * beneath the notice, which stays over it and in reach.
 */
export async function loadingUnderPlatformNotice(game) {
  assert.equal(await game.visible("LoadingPopup"), false);
  game.server.anotherDevice("features");
  await game.untilTappable("ErrorPopup/Confirm");
  await game.until(() => game.visible("LoadingPopup"), { within: 1 });
  assert.equal(await game.isInGame(), true);
  assert.ok(await game.tappable("ErrorPopup/Confirm"), "the platform's notice stays over it");
}

/** The back key's exit question, answered yes, leaves the game through the loading popup, at once. */
export async function leavesThroughLoading(game) {
  await game.back();
  await game.step(0.6);
  await game.tap("QuitPopup/Yes");
  await game.untilVisible("LoadingPopup", { within: 1 });
  await game.untilLeft();
}
