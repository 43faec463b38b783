// On a school's web site the page installs as an app and runs offline: its
// service worker (sw.js) keeps the site's files. A browser starts one only
// in a secure context (https, or the computer itself); without it the page
// still runs, but only online.
if ('serviceWorker' in navigator && window.isSecureContext) {
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    console.warn('legnagyobb: az oldal internet nélkül nem fog működni, ' +
                 'mert a service worker nem indult el: ' + error.message);
  });
}
