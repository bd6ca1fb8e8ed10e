// Keeps the page's files, so that once opened it works with no network: each
// file is answered from the cache, which every visit with a network renews.
const CACHE = 'kaltrin-v1';
const FILES = ['./', 'index.html', 'style.css', 'app.js', 'kaltrin.js', 'kaltrin.wasm', 'manifest.webmanifest',
               'kaltrin.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(key => key !== CACHE).map(key => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith(caches.open(CACHE).then(async cache => {
    const cached = await cache.match(event.request, {ignoreSearch: true});
    const fresh = fetch(event.request).then(response => {
      if (response.ok)
        cache.put(event.request, response.clone());
      return response;
    });
    return cached || fresh;
  }));
});
