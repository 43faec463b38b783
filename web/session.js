// The session store: every byte of the session, in order (the program's
// output, and the typed lines as a console echoes them), for Másolás and
// Mentés.

// The kept session is folded into Blobs of about this size, which the
// browser may keep outside the page's own memory.
const BLOB_BYTES = 4 << 20;

class Session {
  blobs = [];
  parts = [];
  partBytes = 0;
  bytes = 0;
  endsLine = true;   // whether the last byte kept is a line end

  add(bytes) {
    if (bytes.length === 0)
      return;
    this.parts.push(bytes);
    this.partBytes += bytes.length;
    this.bytes += bytes.length;
    this.endsLine = bytes[bytes.length - 1] === 10;
    if (this.partBytes >= BLOB_BYTES) {
      this.blobs.push(new Blob(this.parts));
      this.parts = [];
      this.partBytes = 0;
    }
  }

  blob() {
    return new Blob([...this.blobs, ...this.parts], { type: 'text/plain;charset=utf-8' });
  }
}

const session = new Session();
