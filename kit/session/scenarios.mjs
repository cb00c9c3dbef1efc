// What the scenarios of games whose background limit hears the host share.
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
