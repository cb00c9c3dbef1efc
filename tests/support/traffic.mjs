const TAG_HEADER = "x-lockstep";

/** Nobody reads from it, so it takes in nothing more and cannot notice that the client has left. */
const isDeaf = (socket) => socket.isPaused() && !socket.destroyed;

/** A WebSocket as the server sees it. */
class Link {
  constructor(request) {
    this.socket = request.socket;
  }

  inFlight(client) {
    const { socket } = this;
    if (socket.destroyed || socket.writableEnded) return "closing";
    if (socket.writableLength > 0 || socket.bytesWritten !== client.received) return "bytes on their way to the client";
    if (isDeaf(socket)) return null;
    return client.isSending || socket.bytesRead !== client.sent ? "bytes on their way to the server" : null;
  }
}

/** An HTTP request as the server sees it, until its answer has been sent in full or given up. */
class Request {
  #written = 0;

  constructor(request, response) {
    this.request = request;
    this.response = response;
    const write = response.write;
    response.write = (chunk, ...rest) => {
      this.#written += Buffer.byteLength(chunk, typeof rest[0] === "string" ? rest[0] : undefined);
      return write.call(response, chunk, ...rest);
    };
  }

  inFlight(client) {
    const { request, response } = this;
    const { socket } = response;
    if (response.writableEnded || !socket || socket.destroyed || socket.writableEnded) return "ending";
    if (socket.writableLength > 0 || this.#written !== client.received) return "a body on its way to the client";
    return request.complete || isDeaf(socket) ? null : "a body on its way to the server";
  }
}

/** What servers have open with clients in lockstep, to be compared with what those clients have open. */
export class Traffic {
  #open = new Set();

  watch(httpServer) {
    httpServer.prependListener("request", (request, response) => {
      this.#track(request, response, () => new Request(request, response));
    });
    httpServer.prependListener("upgrade", (request, socket) => {
      this.#track(request, socket, () => new Link(request));
    });
  }

  /**
   * Names something that is still in flight, or returns null when all is quiet: every exchange is then open on both
   * sides with equal counts, so nothing more happens until the clock moves, a client sends, or the test acts.
   */
  inFlight(clientExchanges) {
    const unseen = new Set(clientExchanges.map(({ tag }) => tag));
    for (const { tag, name, socket, exchange } of this.#open) {
      const client = clientExchanges.find((candidate) => candidate.tag === tag);
      if (!client && isDeaf(socket)) continue;
      const reason = client ? exchange.inFlight(client) : "ended by the client only";
      if (reason) return `${name}: ${reason}`;
      unseen.delete(tag);
    }
    return unseen.size > 0 ? `${[...unseen]}: open on the client only` : null;
  }

  #track(request, lifetime, describe) {
    const tag = request.headers[TAG_HEADER];
    if (!tag) return;
    const name = `${request.method} ${request.url.split("?")[0]}`;
    const entry = { tag, name, socket: request.socket, exchange: describe() };
    this.#open.add(entry);
    lifetime.once("close", () => this.#open.delete(entry));
  }
}
