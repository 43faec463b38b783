// The session store: every byte of the session, in order (the program's
// output, and the typed lines as a console echoes them), for Másolás and
// Mentés.

// The session is copied into arrays of CHUNK_BYTES each, filled one after
// another: a copy into an array made once costs less than an array made
// for each write. Beyond KEPT_IN_ARRAYS bytes, the oldest arrays are
// folded into Blobs, which the browser may keep outside the page's own
// memory; a Blob costs a copy of its bytes, which at 10^7 and 10^7 (48 MB)
// was a quarter of the run's time, so a session of that size never builds
// one until Másolás or Mentés asks.
const CHUNK_BYTES = 4 << 20;
const KEPT_IN_ARRAYS = 128 << 20;

class Session {
  blobs = [];
  full = [];          // the arrays filled, oldest first
  open = null;        // the array being filled
  used = 0;           // bytes of it filled
  bytes = 0;
  endsLine = true;    // whether the last byte kept is a line end

  // Keeps a copy of `bytes`, which the caller may reuse at once, and gives
  // the copy as one view or two, where it spans two arrays.
  add(bytes) {
    const kept = [];
    for (let from = 0; from < bytes.length;) {
      if (!this.open || this.used === this.open.length)
        this.#nextArray();
      const count = Math.min(bytes.length - from, this.open.length - this.used);
      this.open.set(bytes.subarray(from, from + count), this.used);
      kept.push(this.open.subarray(this.used, this.used + count));
      this.used += count;
      from += count;
    }
    if (bytes.length > 0) {
      this.bytes += bytes.length;
      this.endsLine = bytes[bytes.length - 1] === 10;
    }
    return kept;
  }

  #nextArray() {
    if (this.open)
      this.full.push(this.open);
    if (this.full.length * CHUNK_BYTES > KEPT_IN_ARRAYS)
      this.blobs.push(new Blob([this.full.shift()]));
    this.open = new Uint8Array(CHUNK_BYTES);
    this.used = 0;
  }

  blob() {
    const open = this.open ? [this.open.subarray(0, this.used)] : [];
    return new Blob([...this.blobs, ...this.full, ...open], { type: 'text/plain;charset=utf-8' });
  }
}

const session = new Session();
