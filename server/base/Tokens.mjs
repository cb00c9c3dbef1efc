import { createHmac, timingSafeEqual } from "node:crypto";
import { Refusal } from "./Refusal.mjs";

const encode = (value) => Buffer.from(JSON.stringify(value)).toString("base64url");

/** Signs and checks JSON Web Tokens. A token is good only for the purpose it was signed for. */
export class Tokens {
  #store;
  #clock;

  constructor(store, clock) {
    this.#store = store;
    this.#clock = clock;
  }

  sign(purpose, claims, lifetimeMs) {
    const exp = Math.floor((this.#clock.now() + lifetimeMs) / 1000);
    const payload = { ...claims, aud: purpose, jti: this.#store.nextNumber(), exp };
    const body = `${encode({ alg: "HS256", typ: "JWT" })}.${encode(payload)}`;
    return `${body}.${this.#signature(body)}`;
  }

  /** Gives the token's claims, or refuses with status 401. */
  verify(purpose, token, expiredMessage = "jwt expired") {
    const [header, payload, signature = ""] = String(token).split(".");
    const given = Buffer.from(signature);
    const expected = Buffer.from(this.#signature(`${header}.${payload}`));
    const genuine = given.length === expected.length && timingSafeEqual(given, expected);
    const claims = genuine ? JSON.parse(Buffer.from(payload, "base64url")) : {};
    if (claims.aud !== purpose) throw new Refusal("Authentication failed: invalid token", 401);
    if (claims.exp * 1000 <= this.#clock.now()) throw new Refusal(expiredMessage, 401);
    return claims;
  }

  #signature(body) {
    return createHmac("sha256", this.#store.state.secret).update(body).digest("base64url");
  }
}
