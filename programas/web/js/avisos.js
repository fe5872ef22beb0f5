// --- Recordatorio, enlaces y versión nueva -------------------------------------------------
// Las notificaciones del recordatorio, abrir una dirección fuera de la aplicación, qué
// mapas tiene el sistema y el paso a una versión nueva del sitio que ya espera.
(function (S) {
  'use strict';
  const C = S.contrato;
  const avisos = {
    programar(cuando, titulo, cuerpo, carga) {
      const espera = Math.min(Math.max(0, cuando - Date.now()), 2147483647);
      setTimeout(() => avisos.mostrar(titulo, cuerpo, carga), espera);
    },
    mostrar(titulo, cuerpo, carga) {
      try {
        if (!('Notification' in window) || Notification.permission !== 'granted') return;
        const opciones = { body: cuerpo, data: carga, icon: 'iconos/icono-192.png' };
        const sw = navigator.serviceWorker;
        if (sw && sw.controller) {
          sw.ready.then((r) => r.showNotification(titulo, opciones)).catch(() => {});
        } else {
          new Notification(titulo, opciones);
        }
      } catch (e) { /* sin aviso */ }
    },
    pedir_permiso() {
      S.almacen.pedir_persistencia();
      try {
        if (!('Notification' in window) || Notification.permission !== 'default') return;
        const r = Notification.requestPermission();
        if (r && r.catch) r.catch(() => {});
      } catch (e) { /* sin aviso */ }
    },
  };

  function tomar_version_nueva() {
    try {
      const sw = navigator.serviceWorker;
      if (!sw || !sw.controller) return;
      sw.getRegistration().then((r) => {
        if (r && r.waiting) r.waiting.postMessage('activar');
      }).catch(() => {});
    } catch (e) { /* sin service worker */ }
  }

  Object.assign(S, {
    avisos,
    tomar_version_nueva,
    abrir(direccion) {
      const destino = direccion.startsWith('geo:') ? '_self' : '_blank';
      try { window.open(direccion, destino, 'noopener'); } catch (e) { /* nada que decir */ }
    },
    // Los mapas del sistema (también el iPad que se presenta como Mac es iOS).
    mapas() {
      const ua = navigator.userAgent || '';
      if (/Android/i.test(ua)) return C.mapas_android;
      if (/iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1)) return C.mapas_ios;
      return C.mapas_web;
    },
  });
})(Module['salud']);
