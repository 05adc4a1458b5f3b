// The game's service worker: keeps every file of one build in a cache named
// by their content (scripts/build-web fills in the version and the list),
// answers the page from it, so that after the first visit the game starts
// with the network off, and drops the caches of older builds once a new
// build takes over. A new build waits until no page of the old one is open:
// a running game keeps the files it started with, and the update is taken
// at the next start.
const CACHE = 'cinderfallow-@VERSION@';
const FILES = [@FILES@];

self.addEventListener('install', (event) => {
  // The page registers this worker once it runs, so these requests mostly
  // revalidate what the browser's cache holds already.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('cinderfallow-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page under any address of its folder (./, ?demo=ui) is index.html.
  const key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(key, { ignoreSearch: request.mode === 'navigate' }))
      .then((hit) => hit || fetch(request)),
  );
});
