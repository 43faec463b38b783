// Put after the runtime (--extern-post-js): the program is compiled only
// once the browser has drawn the page, so that its heading, text and
// screen show at once, and the WebAssembly's decoding and compiling come
// after. A frame is drawn after requestAnimationFrame's callbacks, and a
// task queued there runs after that drawing; a page in a tab that is not
// shown draws no frame, so it goes on after a quarter of a second anyway.
// Later runs find the page drawn and start at once.
createLegnagyobb = (function (create) {
  var drawn = new Promise(function (resolve) {
    requestAnimationFrame(function () { setTimeout(resolve, 0); });
    setTimeout(resolve, 250);
  });
  return function (options) {
    return drawn.then(function () { return create(options); });
  };
})(createLegnagyobb);
