// The site's service worker: it keeps the site's files in a cache of this
// version's own, and answers every request from there first, so that the
// page runs without the network once it has been opened. The WebAssembly
// is inside the page, so the page is all that a run needs.
'use strict';
var CACHE = 'legnagyobb-@version@';
var FILES = ['./', @site_files@];

// The files come from the server itself, never from the browser's HTTP
// cache, which could still hold those of the version before.
self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

// A new version takes over at once and removes the caches of the others;
// the page open now is already whole, so the next visit shows the new one.
self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith('legnagyobb-') && name !== CACHE;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET')
    return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(event.request, { ignoreSearch: true });
  }).then(function (kept) { return kept || fetch(event.request); }));
});
