// What the scenarios of games share about their link: the background limit that hears the host, a link lost mid-spin.
import { assert } from "../../tests/support/game.mjs";

/**
 * The host's word of lost focus through the interface's `OnFocusChanged`: focus back within the minute ends the
 * watch, so 40 s more leave the link open; a second loss closes it after 60 s of game time, not 59, with the
 * disconnection popup.
 */
export async function hostFocusWatch(game) {
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(30);
  await game.member("UIManager", "OnFocusChanged", "1");
  await game.step(40);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.member("UIManager", "OnFocusChanged", "0");
  await game.step(59);
  assert.equal(await game.visible("DisconnectPopup"), false);
  await game.step(1.5);
  assert.equal(await game.visible("DisconnectPopup"), true);
}

/**
 * A link lost for good while a spin is out: by the spin's request cutting the connection, by a spin and pings left
 * unanswered until the link is given up, and by a drop while the answered spin's reels still turn. Behind the
 * disconnection popup the balance is the server's: without the stake of a spin that it never played, and the answer's
 * for one that it did. `spin` starts a round without waiting for it, by the request `request`; `lost` tells that the
 * game shows its notice of the link lost for good, and `leave` is the notice's way out, for a game whose popup is its
 * own; `roundSeconds` is how long an answered round may still play out. A game that never gives a silent link up
 * (`givesUpSilence` false) leaves that case to its own tests.
 */
export async function lostWhileASpinIsOut(
  game,
  {
    spin = (at) => at.player.playRound(at),
    request = "SPIN",
    roundSeconds = 6,
    within = 40,
    lost = (at) => at.visible("DisconnectPopup"),
    leave = "DisconnectPopup/Ok",
    givesUpSilence = true,
  } = {},
) {
  const { server } = game;
  const cases = [
    { name: "the spin's request cuts the link", before: () => server.fault(request, { drop: true, times: 1 }) },
    {
      name: "the spin and the pings go unanswered",
      skip: !givesUpSilence,
      before() {
        server.fault(request, { silence: true, times: 1 });
        server.fault("game:ping", { silence: true });
      },
    },
    {
      // The server's balance moved on unseen, so that only the answer's is its own.
      name: "the answered spin's link drops",
      played: true,
      before: () => (server.balance += 50),
      async after(spins) {
        await game.until(() => server.requests.length > spins);
        await game.frames(2);
        server.drop();
      },
    },
  ];
  for (const { name, skip, before = () => {}, after = () => {}, played = false } of cases) {
    if (skip) continue;
    const balance = server.balance;
    const spins = server.requests.length;
    before();
    await spin(game);
    await after(spins);
    await game.until(() => lost(game), { within });
    const checkShown = async (when) => {
      const shown = await game.shownBalance();
      const held = server.balance;
      assert.ok(Math.abs(shown - held) < 0.005, `${name}, ${when}: the game shows ${shown}, the server has ${held}`);
    };
    // An answered spin may play out behind the popup first.
    if (!played) {
      assert.equal(server.balance, balance, `${name}: the server took a stake`);
      await game.step(0.2);
      await checkShown("as the popup opens");
    }
    await game.step(roundSeconds);
    await checkShown("once the round has stopped");
    server.clearFaults();
    // The answered spin's win may show in a popup of its own over it for a while.
    await game.untilTappable(leave, { within });
    await game.tap(leave);
    await game.untilLeft();
    await game.enter();
  }
}
