// What the scenarios of the arcade games check alike.
import assert from "node:assert/strict";

/** Seconds, to within a few frames. */
export const near = (actual, wanted) => assert.ok(Math.abs(actual - wanted) < 0.15, `${actual} instead of ${wanted}`);

/** What follows `start` in each line of the client's log that holds it. */
export const logged = (game, start) =>
  game.log
    .map(({ text }) => text)
    .filter((text) => text.includes(start))
    .map((text) => text.split(start)[1]);

/** The requests as they went over the wire, in the order of their keys. */
export const sentTexts = (game) => logged(game, "JSON data sent: ");
