// Service worker: guarda todos los archivos del sitio en la primera visita y después los
// sirve desde esa copia, así que la aplicación abre y funciona sin red. Cada versión del
// sitio tiene su nombre de caché y la huella SHA-256 de cada archivo: una copia solo se
// da por buena si cada archivo es el de su versión, sea cual sea el Cache-Control del
// servidor. En la primera visita toma lo que la página acaba de descargar (cada archivo
// se descarga una vez); en una actualización pide todo al servidor saltándose la caché
// HTTP. La versión nueva espera a un momento seguro (el siguiente arranque o el menú
// principal, que lo pide la página) para no mezclar archivos de dos versiones en uso.
'use strict';
const VERSION = '@VERSION@';
const ARCHIVOS = [
@ARCHIVOS@];
// Huella SHA-256 del contenido de cada archivo.
const HUELLAS = {
@HUELLAS@};

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// El archivo tal como lo da el servidor con `modo` de caché, o null si no es el de esta
// versión.
async function traer(url, huella, modo) {
  const r = await fetch(new Request(url, { cache: modo }));
  if (!r.ok) return null;
  const cuerpo = await r.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', cuerpo)) !== huella) return null;
  return { cuerpo, tipo: r.headers.get('Content-Type') || 'application/octet-stream' };
}

async function instalar() {
  const primera = !(await caches.keys()).some((n) => n.startsWith('salud-'));
  const cache = await caches.open(VERSION);
  const vistos = new Map();  // huella → contenido: './' e './index.html' son el mismo
  for (const url of ARCHIVOS) {
    const huella = HUELLAS[url];
    let d = vistos.get(huella);
    if (!d && primera) d = await traer(url, huella, 'force-cache');
    if (!d) d = await traer(url, huella, 'reload');
    // El servidor aún no tiene esta versión entera: sin copia, se probará otra vez.
    if (!d) throw new Error('salud: ' + url + ' no es el de la versión ' + VERSION);
    vistos.set(huella, d);
    await cache.put(url, new Response(d.cuerpo, { headers: { 'Content-Type': d.tipo } }));
  }
  // En la primera visita no hay versión en uso que respetar.
  if (primera) await self.skipWaiting();
}

self.addEventListener('install', (ev) => {
  ev.waitUntil(instalar().catch(async (e) => {
    await caches.delete(VERSION);
    throw e;
  }));
});

// La página pide la versión nueva cuando no tiene nada a medias.
self.addEventListener('message', (ev) => {
  if (ev.data === 'activar') self.skipWaiting();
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
