import { refusalOf, tamper } from "./Faults.mjs";
import { Refusal } from "./Refusal.mjs";

/** Cuts a socket's transport without a farewell packet, as a lost network does. */
export const dropLink = (socket) => socket.conn.close();

/**
 * Opens a namespace behind the record, the faults set on "connect /name", and `authenticate`. `name` may be a function
 * that accepts namespaces, as Socket.IO's `of` takes, for those that nothing else serves.
 */
export function openNamespace(world, name, authenticate) {
  const namespace = world.io.of(name);
  namespace.use((socket, next) => {
    const target = `connect ${socket.nsp.name}`;
    world.note({ kind: "connect", name: target, auth: socket.handshake.auth });
    const fault = world.faults.take(target);
    const proceed = () => {
      try {
        const refused = refusalOf(fault);
        if (refused !== undefined) throw new Refusal(refused);
        socket.data = authenticate(socket.handshake.auth);
      } catch (error) {
        if (!(error instanceof Refusal)) world.report(error);
        return next(new Error(error.message));
      }
      next();
    };
    world.faults.admit(fault, { proceed, drop: () => dropLink(socket) });
  });
  namespace.on("connection", (socket) => {
    const target = `disconnect ${socket.nsp.name}`;
    socket.on("disconnect", (reason) => world.note({ kind: "disconnect", name: target, reason }));
  });
  return namespace;
}

/** Calls `listener(event, payload, acknowledge)` for whatever the client emits, and records it. */
export function listen(world, socket, listener) {
  socket.onAny((event, ...args) => {
    const acknowledge = typeof args.at(-1) === "function" ? args.pop() : undefined;
    world.note({ kind: "event", name: event, namespace: socket.nsp.name, payload: args[0] });
    listener(String(event), args[0], acknowledge);
  });
}

/** A platform namespace: signed-in players, events answered by acknowledgement, and pushes to an account. */
export class Channel {
  #world;
  #namespace;
  #handlers = new Map();
  #onRefusal;

  /** `onRefusal(socket, message)` tells a client that asked without an acknowledgement. */
  constructor(world, name, onRefusal = () => {}) {
    this.#world = world;
    this.#onRefusal = onRefusal;
    this.#namespace = openNamespace(world, name, ({ token, deviceId, intent }) => {
      return { ...world.auth.authenticate(token), deviceId, intent };
    });
    this.onConnect((socket) => listen(world, socket, (...message) => this.#receive(socket, ...message)));
  }

  onConnect(listener) {
    this.#namespace.on("connection", listener);
  }

  /** What `handler({account, payload, socket})` returns is the acknowledgement. */
  on(event, handler) {
    this.#handlers.set(event, handler);
  }

  /** The sockets of one account, or of everybody. */
  sockets(account) {
    return [...this.#namespace.sockets.values()].filter((socket) => !account || socket.data.account === account);
  }

  push(account, event, ...args) {
    if (this.#world.vandal && args.length === 1) return this.#world.vandal.push(this, account, event, args[0]);
    for (const socket of this.sockets(account)) socket.emit(event, ...args);
  }

  pushToAll(event, ...args) {
    this.push(undefined, event, ...args);
  }

  #receive(socket, event, payload, acknowledge) {
    const fault = this.#world.faults.take(event, `${socket.nsp.name.slice(1)}:${event}`);
    const proceed = () => {
      try {
        const refused = refusalOf(fault);
        if (refused !== undefined) throw new Refusal(refused);
        const call = { account: socket.data.account, payload: payload ?? {}, socket };
        const answer = "body" in fault ? fault.body : this.#handlers.get(event)?.(call);
        const { vandal } = this.#world;
        acknowledge?.(vandal ? vandal.answer(event, answer) : tamper(answer, fault));
      } catch (error) {
        if (!(error instanceof Refusal)) this.#world.report(error);
        if (acknowledge) acknowledge({ success: false, error: error.message, message: error.message });
        else this.#onRefusal(socket, error.message);
      }
    };
    this.#world.faults.admit(fault, { proceed, drop: () => dropLink(socket) });
  }
}
