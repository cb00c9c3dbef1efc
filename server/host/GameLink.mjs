import { dropLink, listen } from "../base/Channel.mjs";
import { refusalOf, tamper } from "../base/Faults.mjs";
import { Refusal } from "../base/Refusal.mjs";
import { GameSession } from "./GameSession.mjs";

const asText = (message) => (typeof message === "object" && message !== null ? JSON.stringify(message) : message);
const own = (table, key) => (table && Object.hasOwn(table, key) ? table[key] : undefined);

function parsed(payload) {
  try {
    return typeof payload === "string" ? JSON.parse(payload) : payload;
  } catch {
    return payload;
  }
}

/** The wire of one game session: turns events into calls on the game's rules, and their results into messages. */
export class GameLink {
  #world;
  #socket;
  #rules;
  #outcomeEdit;

  /** What every game server understands; a game may replace them. */
  #commonRequests = {
    EXIT: () => {},
    JACKPOT_OPEN: ({ account }, { tier }) => this.#world.jackpots.openPanel(account, tier),
  };

  constructor(world, socket) {
    this.#world = world;
    this.#socket = socket;
    this.#rules = socket.data.game.rules;
    this.session = new GameSession(world, this, socket);
  }

  start() {
    listen(this.#world, this.#socket, (...message) => this.#receive(...message));
    this.#socket.on("disconnect", () => {
      try {
        this.session.end();
      } catch (error) {
        this.#world.report(error);
      }
    });
    this.#rules.connected?.(this.session);
    const answerEvent = this.#rules.initEvent ?? "game:init";
    this.#exchange({ names: ["game:init"], answerEvent, handle: () => this.#rules.init(this.session) });
  }

  send(event, message) {
    const encode = this.#rules.sendsObjects ? (value) => value : asText;
    this.#deliver(event, message, (value) => this.#socket.emit(event, ...(value === undefined ? [] : [encode(value)])));
  }

  editNextAnswer(edit) {
    this.#outcomeEdit = edit;
  }

  #receive(event, payload, acknowledge) {
    if (event === "ping") return this.#pong();
    if (event === "request") return this.#request(parsed(payload) ?? {}, acknowledge);
    const handler = own(this.#rules.events, event);
    if (handler) this.#exchange({ names: [event], acknowledge, handle: () => this.#call(handler, parsed(payload)) });
  }

  #pong() {
    const { faults } = this.#world;
    faults.admit(faults.take("game:ping", "ping"), {
      proceed: () => this.#socket.emit("pong", ""),
      drop: () => dropLink(this.#socket),
    });
  }

  #request(request, acknowledge) {
    if (this.#world.options.recording) this.#world.host.requests.push(request);
    const type = String(request.type);
    const handler = own(this.#rules.requests, type) ?? own(this.#commonRequests, type);
    const handle = () => {
      if (!handler) throw new Refusal(`Unknown request type ${type}`);
      return this.#call(handler, request.payload);
    };
    const answerEvent = own(this.#rules.answerEvents, type);
    this.#exchange({ names: [type, "request"], request, acknowledge, handle, answerEvent });
  }

  #call(handler, payload) {
    if (this.session.isEvicted) throw new Refusal("Your account has been logged in from another device.");
    return handler(this.session, payload ?? {});
  }

  /** One question and its answer, under the fault that a test may have set on one of `names`. */
  #exchange({ names, handle, request, acknowledge, answerEvent = this.#rules.resultEvent ?? "result" }) {
    const fault = this.#world.faults.take(...names);
    const proceed = () => {
      if (!this.#socket.connected) return;
      const answer = this.#answer(handle, request, fault);
      if (answer === undefined) return;
      if (acknowledge) this.#deliver(names[0], answer, (value) => acknowledge(asText(value)), { once: true });
      else this.send(answerEvent, answer);
    };
    this.#world.faults.admit(fault, { proceed, drop: () => dropLink(this.#socket) });
  }

  #answer(handle, request, fault) {
    this.#outcomeEdit = undefined;
    try {
      const refused = refusalOf(fault);
      if (refused !== undefined) throw new Refusal(refused);
      const answer = "body" in fault ? fault.body : handle();
      return tamper(tamper(answer, { edit: this.#outcomeEdit }), fault);
    } catch (error) {
      if (error instanceof Refusal) return tamper(this.#refusal(error.message, request), fault);
      this.#world.report(error);
      this.send("internalError", "Internal server error");
      return undefined;
    }
  }

  #refusal(message, request) {
    if (this.#rules.refusal) return this.#rules.refusal(this.session, message, request);
    return { id: "ResultData", success: false, message, payload: { message }, player: this.session.player };
  }

  #deliver(event, message, write, { once = false } = {}) {
    const { vandal } = this.#world.host;
    if (!vandal) return write(message);
    vandal.deliver(event, message, {
      write,
      once,
      isOpen: () => this.#socket.connected,
      later: (ms, action) => this.session.after(ms, action),
      drop: () => dropLink(this.#socket),
    });
  }
}
