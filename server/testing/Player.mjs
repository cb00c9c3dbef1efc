import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { io } from "socket.io-client";
import { startServer } from "../index.mjs";

export function temporaryFolder(t) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "stand-in-"));
  t.after(() => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}

/** A stepped server that lists the fixture game, and the demo player signed in to it. A server bug fails the test. */
export async function signedIn(t, options) {
  const gamesDir = fileURLToPath(new URL("games", import.meta.url));
  const server = await startServer({ stepped: true, gamesDir, ...options });
  t.after(async () => {
    await server.close();
    assert.deepEqual(server.errors, []);
  });
  if (!options?.contentDir) server.arrange("catalogue", ["SL_TEST", "WB_CUPS"]);
  return { server, player: await new Player(server).signIn() };
}

/** A client without a screen, for testing the server and games' rules by their wire formats. */
export class Player {
  constructor(server) {
    this.server = server;
  }

  async signIn(username = this.server.demo.username, password = this.server.demo.password) {
    Object.assign(this, await this.data("POST /auth/login", { username, password }));
    return this;
  }

  /** Gives the answer's body, with the HTTP status as `code`. */
  async call(name, body) {
    const [method, route] = name.split(" ");
    const headers = { "Content-Type": "application/json", Authorization: `Bearer ${this.accessToken}` };
    const response = await fetch(`${this.server.url}/api${route}`, { method, headers, body: JSON.stringify(body) });
    return { ...(await response.json()), code: response.status };
  }

  async data(name, body) {
    const answer = await this.call(name, body);
    assert.equal(answer.code, 200, `${name}: ${answer.message}`);
    return answer.data;
  }

  /** Opens a namespace; rejects with the server's message when it is refused. */
  connect(namespace = "/features", auth = {}) {
    const all = { token: this.accessToken, deviceId: "first", intent: "login", ...auth };
    return new Link(this.server.url + namespace, all).opened;
  }

  /** Opens the game's session on the namespace that the launch hands over. */
  async launch(code, namespace = "/playground") {
    const query = new URL((await this.data(`GET /games/slug/${code}/play`)).token).searchParams;
    return this.connect(namespace, { token: query.get("token") });
  }
}

class Link {
  /** Events not yet taken, as `[name, argument]`. */
  inbox = [];
  #wake = () => {};

  constructor(address, auth) {
    this.socket = io(address, { auth, transports: ["websocket"], reconnection: false, forceNew: true });
    const arrive = (event, argument) => {
      this.inbox.push([event, argument]);
      this.#wake();
    };
    this.socket.onAny(arrive);
    this.socket.on("disconnect", (reason) => arrive("disconnect", reason));
    this.opened = new Promise((resolve, reject) => {
      this.socket.on("connect", () => resolve(this)).on("connect_error", reject);
    });
  }

  /** Takes the oldest event of that name, waiting for it if need be. */
  async next(event) {
    const find = () => this.inbox.findIndex(([name]) => name === event);
    while (find() < 0) await new Promise((resolve) => (this.#wake = resolve));
    return this.inbox.splice(find(), 1)[0][1];
  }

  /** Takes every event of that name that the server has sent up to now. */
  async drain(event) {
    this.socket.emit("ping");
    await this.next("pong");
    const taken = this.inbox.filter(([name]) => name === event);
    this.inbox = this.inbox.filter(([name]) => name !== event);
    return taken.map(([, argument]) => argument);
  }

  ask(event, ...args) {
    return this.socket.emitWithAck(event, ...args);
  }

  send(type, payload = {}) {
    this.socket.emit("request", JSON.stringify({ type, payload }));
  }

  /** Sends a game request and gives its "result". */
  async request(type, payload) {
    this.send(type, payload);
    return JSON.parse(await this.next("result"));
  }
}
