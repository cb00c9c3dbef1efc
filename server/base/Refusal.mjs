/** Thrown by a handler to say no. The client gets the message in the form of the channel it asked on. */
export class Refusal extends Error {
  constructor(message, status = 400) {
    super(message);
    this.status = status;
  }
}
