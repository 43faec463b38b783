// Standard input and output of the program in the page. The program reads
// and writes through the C library as on any platform; these two calls are
// where its reads and writes leave WebAssembly. The page (run.js) hands its
// functions to the program as readInput, unreadInput and writeOutput.
//
// Both may wait, without blocking the page, by Asyncify: the program's
// stack is put aside and taken up again when the page calls back. The
// work is done inside handleSleep's callback only, because the call is
// made a second time when the stack is taken up again.
mergeInto(LibraryManager.library, {
  // A read waits until the person has typed a line (or ended the input).
  // musl reads into two buffers at once, the caller's and its own, so the
  // bytes fill them in turn; what does not fit goes back to the front of
  // the input.
  fd_read: function (fd, iov, iovcnt, pnum) {
    if (fd !== 0)
      return 8;  // EBADF: the program reads nothing else
    return Asyncify.handleSleep(function (wakeUp) {
      Module['readInput'](function (bytes) {
        var taken = 0;
        for (var i = 0; i < iovcnt; i++) {
          var ptr = HEAPU32[(iov + i * 8) >> 2];
          var length = HEAPU32[(iov + i * 8 + 4) >> 2];
          var part = bytes.subarray(taken, taken + length);
          HEAPU8.set(part, ptr);
          taken += part.length;
        }
        Module['unreadInput'](bytes.subarray(taken));
        HEAPU32[pnum >> 2] = taken;
        wakeUp(0);
      });
    });
  },

  // Every byte goes to the page as it is written, in order, stdout and
  // stderr alike: the result line has no line end, which a console that
  // holds lines until their end would never show. The page gets a view of
  // the program's memory, which the next write fills anew, so it copies
  // what it keeps; and it says when the program may go on: at once, or
  // after the page has had its turn to draw and to hear a stop.
  fd_write: function (fd, iov, iovcnt, pnum) {
    if (fd !== 1 && fd !== 2)
      return 8;  // EBADF
    return Asyncify.handleSleep(function (wakeUp) {
      var written = 0;
      for (var i = 0; i < iovcnt; i++) {
        var ptr = HEAPU32[(iov + i * 8) >> 2];
        var length = HEAPU32[(iov + i * 8 + 4) >> 2];
        if (length > 0)
          Module['writeOutput'](fd, HEAPU8.subarray(ptr, ptr + length));
        written += length;
      }
      HEAPU32[pnum >> 2] = written;
      Module['afterWrite'](function () { wakeUp(0); });
    });
  },

  // The page has no file system: its three descriptors are the page's own
  // screen, a terminal for the program, as a console is. So isatty is true
  // for each (fd_fdstat_get), and fstat tells a character device, not a
  // pipe, as the file system of emscripten's runtime told before it was
  // left out of the page.
  fd_fdstat_get: function (fd, pbuf) {
    if (fd > 2)
      return {{{ cDefine('EBADF') }}};
    {{{ makeSetValue('pbuf', C_STRUCTS.__wasi_fdstat_t.fs_filetype, cDefine('__WASI_FILETYPE_CHARACTER_DEVICE'), 'i8') }}};
    return 0;
  },
  __syscall_fstat64: function (fd, buf) {
    if (fd > 2)
      return -{{{ cDefine('EBADF') }}};
    HEAPU8.fill(0, buf, buf + {{{ C_STRUCTS.stat.__size__ }}});
    {{{ makeSetValue('buf', C_STRUCTS.stat.st_mode, cDefine('S_IFCHR') + ' | 438', 'i32') }}};  // 0666
    return 0;
  },

  // The C++ library's time_put formats dates with strftime; the program
  // formats none, so the runtime's 7 KB of it stay out of the page.
  strftime_l: function () {
    abort('strftime');
  },
});
