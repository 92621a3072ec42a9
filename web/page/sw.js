// Offline after the first visit: the files every visit loads are kept at
// install (the build writes their list into this file), a language's
// texts and names once they are loaded, and all are answered from the cache
// first; a new build's worker replaces the old cache.
const Cache = "plenora-SITE_VERSION";
const Files = SITE_FILES;

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(Cache)
            .then((cache) => cache.addAll(Files))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((names) => Promise.all(names.filter((n) => n !== Cache).map((n) => caches.delete(n))))
            .then(() => self.clients.claim()),
    );
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET") return;
    event.respondWith(
        caches.match(event.request, { ignoreSearch: true }).then(
            (hit) =>
                hit ??
                fetch(event.request).then((response) => {
                    if (response.ok && new URL(event.request.url).origin === self.location.origin) {
                        const copy = response.clone();
                        caches.open(Cache).then((cache) => cache.put(event.request, copy));
                    }
                    return response;
                }),
        ),
    );
});
