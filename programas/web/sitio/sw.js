// Service worker: guarda todos los archivos del sitio en la primera visita y después los
// sirve desde esa copia, así que la aplicación abre y funciona sin red. Cada versión del
// sitio tiene su nombre de caché; al cambiar, la copia vieja se borra.
'use strict';
const VERSION = '@VERSION@';
const ARCHIVOS = [
@ARCHIVOS@];

self.addEventListener('install', (ev) => {
  ev.waitUntil(caches.open(VERSION).then((c) => c.addAll(ARCHIVOS)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (ev) => {
  ev.waitUntil(caches.keys()
    .then((nombres) => Promise.all(nombres
      .filter((n) => n.startsWith('salud-') && n !== VERSION)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (ev) => {
  if (ev.request.method !== 'GET') return;
  ev.respondWith(caches.open(VERSION)
    .then((c) => c.match(ev.request, { ignoreSearch: true }))
    .then((r) => r || fetch(ev.request)));
});

// Tocar el recordatorio lleva a la aplicación.
self.addEventListener('notificationclick', (ev) => {
  ev.notification.close();
  ev.waitUntil(self.clients.matchAll({ type: 'window' }).then((ventanas) => {
    for (const v of ventanas) if ('focus' in v) return v.focus();
    return self.clients.openWindow('./');
  }));
});
