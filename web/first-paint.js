// Put after the runtime (--extern-post-js): the program is compiled only
// once the browser has drawn the page's first text, so that its heading,
// text and screen show at once, and the WebAssembly's decoding and
// compiling come after. The browser tells of that drawing by its paint
// timing; one that does not has drawn a frame by the task queued in
// requestAnimationFrame's callback (Firefox may skip drawing such a frame
// while the page loads, so it is only the fallback). A page that is not
// shown draws nothing and does not wait, nor longer than a second in any
// case. Later runs find the page drawn and start at once.
createLegnagyobb = (function (create) {
  var drawn = new Promise(function (resolve) {
    if (document.visibilityState === 'hidden')
      return resolve();
    var types = window.PerformanceObserver && PerformanceObserver.supportedEntryTypes;
    if (types && types.indexOf('paint') !== -1) {
      new PerformanceObserver(function (list, observer) {
        if (list.getEntriesByName('first-contentful-paint').length > 0) {
          observer.disconnect();
          resolve();
        }
      }).observe({ type: 'paint', buffered: true });
    } else {
      requestAnimationFrame(function () { setTimeout(resolve, 0); });
    }
    setTimeout(resolve, 1000);
  });
  return function (options) {
    return drawn.then(function () { return create(options); });
  };
})(createLegnagyobb);
