import express from "express";
import { tamper } from "./Faults.mjs";
import { Refusal } from "./Refusal.mjs";

const SLOW_PIECES = 10;

class Whole {
  constructor(body) {
    this.body = body;
  }
}

/** Marks a handler's result as the whole answer; any other result goes out as `{success: true, data}`. */
export const whole = (body) => new Whole(body);

/** The HTTP side: every exchange is recorded, meets the faults set on it, and leaves through `send`. */
export class Rest {
  app = express().disable("x-powered-by");
  /** Exchanges whose answer waits for the clock, or will never come. */
  held = new Set();
  #routes = express.Router();
  #world;

  constructor(world) {
    this.#world = world;
    this.app.use("/api", express.json({ limit: "1mb" }));
    this.app.use("/uploads", express.raw({ type: () => true, limit: "64mb" }));
    this.app.use((request, response, next) => this.#admit(request, response, next));
    this.app.use(this.#routes);
    this.app.use((request) => {
      throw new Refusal(`Nothing is served at ${request.path}`, 404);
    });
    // Express knows an error handler by its four parameters.
    this.app.use((error, request, response, next) => this.#fail(response, error));
  }

  /** A route under "/api" for signed-in players, named like "GET /users/me". */
  route(name, handler) {
    this.openRoute(name, (call) => {
      const token = call.headers.authorization?.replace(/^Bearer /, "");
      return handler({ ...call, ...this.#world.auth.authenticate(token) });
    });
  }

  /** A route under "/api" that needs no token. */
  openRoute(name, handler) {
    this.serve(name.replace(" ", " /api"), (request, response) => {
      const { params, query, headers, body = {} } = request;
      const answer = (data) => this.send(response, data instanceof Whole ? data.body : { success: true, data });
      const result = handler({ params, query, headers, body, response });
      return result instanceof Promise ? result.then(answer) : answer(result);
    });
  }

  /** A plain Express handler, at any path. */
  serve(name, handler) {
    const [method, path] = name.split(" ");
    this.#routes[method.toLowerCase()](path, handler);
  }

  /** Sends bytes or text as they are, and anything else as JSON. */
  send(response, body, type = "json") {
    const fault = response.locals.fault ?? {};
    const sound = Buffer.isBuffer(body) ? body : tamper(body, fault);
    const { vandal } = this.#world;
    const answer = vandal && !Buffer.isBuffer(sound) ? vandal.answer(response.req.path, sound) : sound;
    const isRaw = Buffer.isBuffer(answer) || typeof answer === "string";
    let bytes = Buffer.from(isRaw ? answer : (JSON.stringify(answer) ?? ""));
    const firstHalf = bytes.subarray(0, bytes.length >> 1);
    if (fault.malformed && Buffer.isBuffer(body)) bytes = firstHalf;

    response.type(type).set("Content-Length", bytes.length);
    // As given: Express would add a charset to a text type.
    for (const [name, value] of Object.entries(fault.headers ?? {})) response.setHeader(name, value);
    // `cut: true` breaks the connection half-way, and a number of bytes after that many.
    const cutAt = fault.cut === true ? firstHalf.length : fault.cut;
    if (Number.isInteger(cutAt)) response.write(bytes.subarray(0, cutAt), () => response.destroy());
    else if (fault.slow) this.#trickle(response, bytes, fault.slow);
    else response.end(bytes);
  }

  #admit(request, response, next) {
    const { faults } = this.#world;
    const name = `${request.method} ${request.path.replace(/^\/api(?=\/)/, "")}`;
    this.#world.note({ kind: "http", name, query: { ...request.query }, headers: request.headers, body: request.body });

    const fault = faults.take(name);
    response.locals.fault = fault;
    if (fault.delay || fault.silence) this.#hold(response);
    faults.admit(fault, {
      drop: () => response.destroy(),
      proceed: () => {
        this.held.delete(response);
        if ("body" in fault) this.send(response.status(fault.status ?? 200), fault.body);
        else if (fault.status || "refuse" in fault) next(new Refusal(fault.refuse ?? "", fault.status));
        else next();
      },
    });
  }

  #hold(response) {
    this.held.add(response);
    response.once("close", () => this.held.delete(response));
  }

  #trickle(response, bytes, duration) {
    this.#hold(response);
    response.flushHeaders();
    const size = Math.ceil(bytes.length / SLOW_PIECES);
    for (let index = 0; index < SLOW_PIECES; index++) {
      this.#world.clock.after((duration * (index + 1)) / SLOW_PIECES, () => {
        response.write(bytes.subarray(index * size, (index + 1) * size));
        if (index === SLOW_PIECES - 1) response.end();
      });
    }
  }

  #fail(response, error) {
    if (!error.status) this.#world.report(error);
    const status = error.status ?? 500;
    const message = error.status ? error.message : "Internal server error";
    this.send(response.status(status), { success: false, message, error: { status, message } });
  }
}
