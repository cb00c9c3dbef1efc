import express from "express";
import { Refusal } from "../base/Refusal.mjs";

/**
 * Lets a person at the client choose the next round of the game being played, as the tests' `force` does:
 * `GET /stand-in/outcomes` names the game and its outcomes, and `POST /stand-in/force` with `{"outcome": NAME}`
 * queues one for that game; another game opened before it is dealt drops it. The server listens on the loopback
 * address alone, and only a JSON body is read, which a web page cannot send to another address without asking first.
 */
export function serveHandForcing(world) {
  const { rest, host } = world;
  const playing = () => {
    const session = [...host.sessions].at(-1);
    if (!session) throw new Refusal("No game is being played: open one in the client first.", 409);
    return session.game;
  };
  const namesOf = ({ rules }) => ({
    outcomes: Object.keys(rules.outcomes ?? {}),
    quirks: Object.keys(rules.quirks ?? {}),
  });

  const readJson = express.json({ limit: "16kb" });
  rest.serve("GET /stand-in/outcomes", (request, response) => {
    const game = playing();
    rest.send(response, { success: true, data: { game: game.code, ...namesOf(game) } });
  });
  rest.serve("POST /stand-in/force", (request, response, next) =>
    readJson(request, response, (error) => {
      try {
        if (error) throw error;
        force(request, response);
      } catch (failure) {
        next(failure);
      }
    }),
  );
  function force(request, response) {
    const game = playing();
    const { outcome } = request.body ?? {};
    const { outcomes, quirks } = namesOf(game);
    if (typeof outcome !== "string" || ![...outcomes, ...quirks].includes(outcome)) {
      throw new Refusal(`${game.code} has no outcome ${JSON.stringify(outcome)}; it has ${outcomes.join(", ")}`, 404);
    }
    host.force(outcome, undefined, game.code);
    const forced = host.forcedFor(game).map(({ name }) => name);
    rest.send(response, { success: true, data: { game: game.code, forced } });
  }
}
