// La aplicación en un Chromium de teléfono: arranque y menú principal, nitidez del lienzo,
// permiso de avisos solo al entrar, recordatorio a su hora, gesto atrás, farmacias y
// funcionamiento sin red.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import {
  entorno, llegar, entrar, esperar_fotogramas, esperar_gancho, esperar_pantalla, pantalla, tocar,
  esperar_texto, TELEFONO, fuentes_cargadas, captura, SITIO, SITIO_PRUEBA,
  LIMITE,
} from './comun.mjs';

// Las caras que el menú principal dibuja; la estrecha llega cuando se dibuja
// (primera_visita.test.mjs).
const DEJAVU = ['DejaVuSans', 'DejaVuSans-Bold', 'DejaVuSans-Oblique'];
const FARMACIAS = 'https://farmacias.prueba.invalid';

// Píxeles del lienzo en la caja (unidades lógicas) dada: cuántos colores distintos hay.
async function colores_en(pagina, caja) {
  return pagina.evaluate((c) => {
    const lienzo = document.getElementById('lienzo');
    const a = window.salud_prueba.a_cliente(c.izquierda, c.arriba);
    const b = window.salud_prueba.a_cliente(c.derecha, c.abajo);
    const dpr = window.devicePixelRatio;
    const copia = document.createElement('canvas');
    const w = Math.round((b.x - a.x) * dpr);
    const h = Math.round((b.y - a.y) * dpr);
    copia.width = w;
    copia.height = h;
    copia.getContext('2d').drawImage(lienzo, a.x * dpr, a.y * dpr, w, h, 0, 0, w, h);
    const datos = copia.getContext('2d').getImageData(0, 0, w, h).data;
    const vistos = new Set();
    for (let i = 0; i < datos.length; i += 4) vistos.add((datos[i] << 16) | (datos[i + 1] << 8) | datos[i + 2]);
    return vistos.size;
  }, caja);
}

test('arranque: primer fotograma antes de 1 s, lienzo nítido y menú principal tras entrar', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.goto(e.url);
    await esperar_gancho(pagina);
    assert.equal(await pantalla(pagina), 'rm_preportada');
    const primer = await pagina.evaluate(() => window.salud_prueba.primer_fotograma_ms());
    console.log(`primer fotograma a los ${primer.toFixed(0)} ms de empezar a cargar`);
    assert.ok(primer > 0 && primer < 1000, `primer fotograma a los ${primer} ms`);

    // Un píxel del lienzo por píxel de la pantalla, y la vista entera dentro de la ventana.
    const tam = await pagina.evaluate(() => {
      const l = document.getElementById('lienzo');
      return { w: l.width, h: l.height, cw: l.clientWidth, ch: l.clientHeight };
    });
    assert.deepEqual(tam, {
      w: TELEFONO.viewport.width * 3, h: TELEFONO.viewport.height * 3,
      cw: TELEFONO.viewport.width, ch: TELEFONO.viewport.height,
    });
    const esquina = await pagina.evaluate(() => [window.salud_prueba.a_cliente(0, 0), window.salud_prueba.a_cliente(1136, 640)]);
    assert.ok(esquina[0].y >= 0 && Math.abs(esquina[1].y - 390) < 1, JSON.stringify(esquina));
    assert.ok(Math.abs((esquina[0].x + esquina[1].x) / 2 - 422) < 1, 'la vista va centrada');

    // Las imágenes SVG se dibujan: el botón de entrar no es un rectángulo de un color.
    await esperar_fotogramas(pagina, 5);
    const entrar_boton = await pagina.evaluate(() => window.salud_prueba.control('entrar'));
    assert.ok(await colores_en(pagina, entrar_boton) > 8, 'el botón de entrar tiene su imagen');
    const cargando = await pagina.evaluate(() => document.getElementById('cargando').hidden);
    assert.ok(cargando, 'el aviso de carga se oculta al primer fotograma');

    await tocar(pagina, 'entrar');
    await esperar_pantalla(pagina, 'rm_portada');
    for (const b of ['bot_test_imc', 'bot_gestionar_calorias', 'bot_guia_plantas', 'bot_farmacias']) {
      const c = await pagina.evaluate((n) => window.salud_prueba.control(n), b);
      assert.ok(c, `el menú tiene ${b}`);
      assert.ok(await colores_en(pagina, c) > 8, `${b} se dibuja con su imagen`);
    }
    // El texto se dibuja con las DejaVu de la página, no con otra fuente.
    assert.deepEqual(await fuentes_cargadas(pagina), DEJAVU);
    await captura(pagina, 'menu_principal');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('avisos: el permiso se pide al tocar entrar, nunca al cargar, y negarlo no cambia nada', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.addInitScript(() => {
      window.__peticiones = 0;
      Notification.requestPermission = () => { window.__peticiones++; return Promise.resolve('denied'); };
    });
    await pagina.goto(e.url);
    await esperar_gancho(pagina);
    await esperar_fotogramas(pagina, 10);
    assert.equal(await pagina.evaluate(() => window.__peticiones), 0, 'al cargar no se pide');
    await tocar(pagina, 'entrar');
    await esperar_pantalla(pagina, 'rm_portada');
    await esperar_fotogramas(pagina, 5);
    assert.equal(await pagina.evaluate(() => window.__peticiones), 1, 'al entrar se pide una vez');
    assert.equal(await pantalla(pagina), 'rm_portada');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('avisos: con permiso, el recordatorio sale una hora después del arranque', LIMITE, async () => {
  const e = await entorno({ contexto: { permissions: ['notifications'] } });
  try {
    const { pagina } = e;
    await pagina.addInitScript(() => {
      window.__avisos = [];
      const guardar = (titulo, o) => window.__avisos.push({ titulo, cuerpo: o && o.body, carga: o && o.data });
      ServiceWorkerRegistration.prototype.showNotification = function (t, o) { guardar(t, o); return Promise.resolve(); };
      window.Notification = class extends window.Notification {
        constructor(t, o) { guardar(t, o); super(t, o); }
      };
    });
    await pagina.clock.install();
    await pagina.goto(e.url);
    await pagina.clock.resume();
    await esperar_gancho(pagina);
    await pagina.clock.fastForward('59:00');
    await esperar_fotogramas(pagina, 2);
    assert.deepEqual(await pagina.evaluate(() => window.__avisos), [], 'antes de la hora, nada');
    await pagina.clock.fastForward('01:30');
    await pagina.waitForFunction(() => window.__avisos.length > 0, null, { timeout: 5000 });
    const avisos = await pagina.evaluate(() => window.__avisos);
    assert.equal(avisos.length, 1);
    assert.equal(avisos[0].titulo, 'Controla tu peso');
    assert.equal(avisos[0].carga, 'Recordatorio');
    assert.ok([
      'No olvides registrar tu menú', 'Ánimo, sigue controlando tu peso',
      'Continúa tu programa de control de peso',
      'Si tomas alguna planta medicinal, díselo a tu farmacéutico',
      'Pide consejo a tu farmacéutico para perder peso con salud',
    ].includes(avisos[0].cuerpo), avisos[0].cuerpo);
  } finally {
    await e.cerrar();
  }
});

test('gesto atrás: no hace nada en la pantalla de arranque; en el menú principal sale de la página', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.goto('about:blank');
    await pagina.goto(e.url);
    await esperar_gancho(pagina);
    for (let i = 0; i < 2; i++) {
      await pagina.evaluate(() => history.back());
      await esperar_fotogramas(pagina, 5);
      assert.equal(await pantalla(pagina), 'rm_preportada');
      assert.equal(new URL(pagina.url()).origin, new URL(e.url).origin, 'sigue en la aplicación');
    }
    await pagina.keyboard.press('Backspace');
    await esperar_fotogramas(pagina, 5);
    assert.equal(await pantalla(pagina), 'rm_preportada', 'Retroceso tampoco hace nada aquí');
    await tocar(pagina, 'entrar');
    await esperar_pantalla(pagina, 'rm_portada');
    // En el menú principal la entrada propia se quita: el gesto atrás del navegador sale.
    await pagina.waitForFunction(() => !(history.state && history.state.salud), null, { timeout: 5000 });
    await pagina.goBack({ timeout: 10000 });
    assert.equal(pagina.url(), 'about:blank');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('gesto atrás: con la aplicación como primera página, en el menú principal un solo gesto sale', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    // La pestaña no tiene nada antes de la aplicación.
    await entrar(pagina, e.url);
    const atras_posible = () => pagina.evaluate(() => window.navigation.canGoBack);
    // En el menú principal no queda nada detrás: el gesto atrás del sistema sale de la
    // aplicación (cierra la pestaña o vuelve a la aplicación anterior) al primer intento.
    await pagina.waitForFunction(() => !window.navigation.canGoBack && !(history.state && history.state.salud),
      null, { timeout: 5000 });
    assert.equal(await pagina.evaluate(() => window.navigation.currentEntry.index), 0);
    // Fuera del menú principal el gesto se queda en la aplicación y no hace nada.
    await llegar(pagina, 'rm_anadir_entrada');
    await pagina.waitForFunction(() => window.navigation.canGoBack, null, { timeout: 5000 });
    await pagina.evaluate(() => history.back());
    await esperar_fotogramas(pagina, 10);
    assert.equal(await pantalla(pagina), 'rm_anadir_entrada');
    assert.ok(await atras_posible(), 'la entrada propia vuelve a estar');
    // De vuelta en el menú, otra vez un solo gesto.
    await tocar(pagina, 'volver');
    await esperar_pantalla(pagina, 'rm_portada');
    await pagina.waitForFunction(() => !window.navigation.canGoBack, null, { timeout: 5000 });
    assert.equal(await pantalla(pagina), 'rm_portada');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('gesto atrás: tras otra página, un solo gesto desde el menú principal vuelve a ella', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.goto('about:blank');
    await entrar(pagina, e.url);
    await tocar(pagina, 'bot_test_imc');
    await esperar_pantalla(pagina, 'rm_test_imc');
    await tocar(pagina, 'volver');
    await esperar_pantalla(pagina, 'rm_portada');
    await pagina.waitForFunction(() => !(history.state && history.state.salud), null, { timeout: 5000 });
    await pagina.goBack({ timeout: 10000 });
    assert.equal(pagina.url(), 'about:blank');
  } finally {
    await e.cerrar();
  }
});

test('tecla Retroceso en el menú principal: la aplicación sale de la página', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.goto('about:blank');
    await entrar(pagina, e.url);
    await Promise.all([pagina.waitForURL('about:blank', { timeout: 10000 }), pagina.keyboard.press('Backspace')]);
    assert.equal(pagina.url(), 'about:blank');
  } finally {
    await e.cerrar();
  }
});

test('farmacias: abre la dirección configurada en otra pestaña, sin opener, y sigue en el menú', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina, ctx } = e;
    await ctx.route(`${FARMACIAS}/**`, (r) => r.fulfill({ contentType: 'text/html', body: '<title>Farmacias</title>' }));
    await entrar(pagina, e.url);
    const [nueva] = await Promise.all([ctx.waitForEvent('page', { timeout: 10000 }), tocar(pagina, 'bot_farmacias')]);
    await nueva.waitForLoadState('domcontentloaded');
    assert.equal(nueva.url(), `${FARMACIAS}/geodc.php`);
    assert.equal(await nueva.evaluate(() => window.opener), null);
    await esperar_fotogramas(pagina, 3);
    assert.equal(await pantalla(pagina), 'rm_portada');
  } finally {
    await e.cerrar();
  }
});

test('sin red: tras la primera visita la aplicación abre y llega al menú con el servidor parado', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.goto(e.url);
    await esperar_gancho(pagina);
    await pagina.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((listo) => navigator.serviceWorker.addEventListener('controllerchange', listo, { once: true }));
      }
    });
    e.servidor.closeAllConnections();
    await new Promise((listo) => e.servidor.close(listo));
    await pagina.reload();
    await esperar_gancho(pagina);
    await esperar_texto(pagina, 'Entrar');
    await tocar(pagina, 'entrar');
    await esperar_pantalla(pagina, 'rm_portada');
    assert.deepEqual(await fuentes_cargadas(pagina), DEJAVU);
  } finally {
    await e.cerrar();
  }
});

test('sitio: manifiesto instalable en horizontal, iconos servidos y el service worker guarda cada archivo', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.goto(e.url);
    await esperar_gancho(pagina);
    const enlace = await pagina.evaluate(() => document.querySelector('link[rel=manifest]').href);
    const m = await (await pagina.request.get(enlace)).json();
    assert.equal(m.orientation, 'landscape');
    assert.equal(m.lang, 'es');
    assert.ok(m.name && m.short_name && m.start_url && m.display);
    const tamanos = [];
    for (const i of m.icons) {
      const r = await pagina.request.get(new URL(i.src, enlace).href);
      assert.equal(r.status(), 200, i.src);
      if (i.type === 'image/png') {
        const b = await r.body();
        const [w, h] = [b.readUInt32BE(16), b.readUInt32BE(20)];
        assert.equal(`${w}x${h}`, i.sizes, i.src);
        tamanos.push(i.sizes);
      }
    }
    assert.ok(tamanos.includes('192x192') && tamanos.includes('512x512'));

    const sw = await (await pagina.request.get(new URL('sw.js', e.url).href)).text();
    const lista = JSON.parse(sw.match(/const ARCHIVOS = (\[[^\]]*\])/)[1].replace(/'/g, '"').replace(/,\s*\]/, ']'));
    // Las copias con gzip y brotli no van: el navegador recibe el archivo descomprimido.
    const en_carpeta = readdirSync(SITIO_PRUEBA, { recursive: true })
      .filter((f) => statSync(path.join(SITIO_PRUEBA, f)).isFile() && f !== 'sw.js' && !/\.(gz|br)$/.test(f))
      .map((f) => './' + f.split(path.sep).join('/')).sort();
    assert.deepEqual(lista.filter((f) => f !== './').sort(), en_carpeta);
  } finally {
    await e.cerrar();
  }
});

// Dónde cae un punto lógico en un teléfono en vertical con la aplicación girada 90° a la
// derecha, calculado aquí aparte de la página: el marco apaisado mide alto × ancho px CSS,
// con la pantalla lógica encajada en sus píxeles reales, y su arriba es el borde derecho.
function en_vertical_girado(x, y, { ancho, alto, dpr }) {
  const s = Math.min((alto * dpr) / 1136, (ancho * dpr) / 640);
  const ox = Math.floor((alto * dpr - 1136 * s) / 2);
  const oy = Math.floor((ancho * dpr - 640 * s) / 2);
  return { x: ancho - (y * s + oy) / dpr, y: (x * s + ox) / dpr };
}

test('vista: un teléfono en vertical sin horizontal fijo ve la aplicación girada, sin aviso, y los toques caen en su sitio', LIMITE, async () => {
  const telefono = { ancho: 390, alto: 844, dpr: 3 };
  const e = await entorno({ contexto: { viewport: { width: 390, height: 844 } } });
  try {
    const { pagina } = e;
    // El navegador no deja fijar el horizontal (como iOS Safari).
    await pagina.addInitScript(apuntar_peticiones, true);
    await pagina.goto(e.url);
    await esperar_gancho(pagina);
    await pagina.waitForFunction(() => window.salud_prueba.dibujados() > 0, null, { timeout: 5000 });
    assert.equal(await pagina.evaluate(() => document.getElementById('girar')), null, 'no hay aviso de girar');
    // El lienzo es apaisado, en píxeles reales, y ocupa el teléfono entero.
    assert.deepEqual(await pagina.evaluate(() => [document.getElementById('lienzo').width, document.getElementById('lienzo').height]),
      [844 * 3, 390 * 3]);
    const r = await pagina.evaluate(() => document.getElementById('lienzo').getBoundingClientRect().toJSON());
    assert.ok(Math.abs(r.x) < 0.5 && Math.abs(r.y) < 0.5 && Math.abs(r.width - 390) < 0.5 && Math.abs(r.height - 844) < 0.5,
      JSON.stringify(r));
    const centro = async (nombre) => {
      const c = await pagina.evaluate((n) => window.salud_prueba.control(n), nombre);
      return en_vertical_girado((c.izquierda + c.derecha) / 2, (c.arriba + c.abajo) / 2, telefono);
    };
    let p = await centro('entrar');
    await pagina.touchscreen.tap(p.x, p.y);
    await esperar_pantalla(pagina, 'rm_portada');
    await pagina.waitForFunction(() => window.__peticiones.length >= 2, null, { timeout: 5000 });
    assert.deepEqual(await pagina.evaluate(() => window.__peticiones), ['pantalla completa', 'fijar landscape']);
    await esperar_fotogramas(pagina, 4);
    // El botón del espejo está girado con el dibujo: más alto que ancho, sobre su caja.
    const c = await pagina.evaluate(() => window.salud_prueba.control('bot_gestionar_calorias'));
    const esquina_a = en_vertical_girado(c.izquierda, c.arriba, telefono);
    const esquina_b = en_vertical_girado(c.derecha, c.abajo, telefono);
    const caja = await pagina.locator('#espejo').getByRole('button', { name: 'Diario de calorías', exact: true }).boundingBox();
    assert.ok(caja.height > caja.width, JSON.stringify(caja));
    assert.ok(Math.abs(caja.x - esquina_b.x) < 1 && Math.abs(caja.y - esquina_a.y) < 1 &&
      Math.abs(caja.x + caja.width - esquina_a.x) < 1 && Math.abs(caja.y + caja.height - esquina_b.y) < 1,
      `${JSON.stringify(caja)} frente a ${JSON.stringify([esquina_a, esquina_b])}`);
    await captura(pagina, 'vertical_girada');
    p = await centro('bot_gestionar_calorias');
    await pagina.touchscreen.tap(p.x, p.y);
    await esperar_pantalla(pagina, 'rm_anadir_entrada');
    // Girado el teléfono de verdad (o en una ventana ancha), sin giro y nítido.
    await pagina.setViewportSize({ width: 1000, height: 500 });
    await esperar_fotogramas(pagina, 3);
    const tam = await pagina.evaluate(() => [document.getElementById('lienzo').width, document.getElementById('lienzo').height]);
    assert.deepEqual(tam, [3000, 1500]);
    // 1000 × 500 es más ancho que 1136 × 640: bandas a los lados, la vista toca arriba y abajo.
    const [a, b] = await pagina.evaluate(() => [window.salud_prueba.a_cliente(0, 0), window.salud_prueba.a_cliente(1136, 640)]);
    assert.ok(Math.abs(a.y) < 0.5 && Math.abs(b.y - 500) < 0.5 && a.x > 0 && Math.abs(a.x + b.x - 1000) < 1,
      JSON.stringify([a, b]));
    await tocar(pagina, 'volver');
    await esperar_pantalla(pagina, 'rm_portada');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('vista: una tableta en vertical (820 × 1180) muestra la aplicación con bandas, sin girarla', LIMITE, async () => {
  const e = await entorno({ contexto: { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 } });
  try {
    const { pagina } = e;
    await pagina.goto(e.url);
    await esperar_gancho(pagina);
    assert.equal(await pagina.evaluate(() => getComputedStyle(document.getElementById('lienzo')).transform), 'none');
    await pagina.waitForFunction(() => window.salud_prueba.dibujados() > 0, null, { timeout: 5000 });
    // A lo ancho entero, centrada en alto: la letra de 20 unidades mide 14,4 px.
    const [a, b] = await pagina.evaluate(() => [window.salud_prueba.a_cliente(0, 0), window.salud_prueba.a_cliente(1136, 640)]);
    assert.ok(Math.abs(a.x) < 0.5 && Math.abs(b.x - 820) < 0.5 && Math.abs(a.y + b.y - 1180) < 1, JSON.stringify([a, b]));
    assert.ok((20 * (b.x - a.x)) / 1136 >= 12);
    await tocar(pagina, 'entrar');
    await esperar_pantalla(pagina, 'rm_portada');
    await captura(pagina, 'tableta_vertical');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

// Apunta las peticiones de pantalla completa y de orientación; `falla` las rechaza todas.
function apuntar_peticiones(falla) {
  window.__peticiones = [];
  const responder = () => (falla ? Promise.reject(new Error('no')) : Promise.resolve());
  Element.prototype.requestFullscreen = function () {
    window.__peticiones.push('pantalla completa');
    return responder();
  };
  if (screen.orientation) {
    screen.orientation.lock = (o) => {
      window.__peticiones.push('fijar ' + o);
      return responder();
    };
  }
}

test('vista: en un teléfono, «Entrar» pide pantalla completa y horizontal; si no se puede, sigue igual', LIMITE, async () => {
  for (const falla of [false, true]) {
    const e = await entorno();
    try {
      const { pagina } = e;
      await pagina.addInitScript(apuntar_peticiones, falla);
      await pagina.goto(e.url);
      await esperar_gancho(pagina);
      await esperar_fotogramas(pagina, 10);
      assert.deepEqual(await pagina.evaluate(() => window.__peticiones), [], 'al cargar no se pide nada');
      await tocar(pagina, 'entrar');
      await esperar_pantalla(pagina, 'rm_portada');
      await pagina.waitForFunction(() => window.__peticiones.length >= 2, null, { timeout: 5000 });
      assert.deepEqual(await pagina.evaluate(() => window.__peticiones), ['pantalla completa', 'fijar landscape']);
      await tocar(pagina, 'bot_test_imc');
      await esperar_pantalla(pagina, 'rm_test_imc');
      assert.deepEqual(e.consola, []);
    } finally {
      await e.cerrar();
    }
  }
});

test('vista: en una tableta o con ratón, «Entrar» no pide pantalla completa', LIMITE, async () => {
  const contextos = [
    { viewport: { width: 820, height: 1180 }, deviceScaleFactor: 2 },
    { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false },
  ];
  for (const contexto of contextos) {
    const e = await entorno({ contexto });
    try {
      const { pagina } = e;
      await pagina.addInitScript(apuntar_peticiones, false);
      await pagina.goto(e.url);
      await esperar_gancho(pagina);
      const c = await pagina.evaluate(() => window.salud_prueba.control('entrar'));
      const p = await pagina.evaluate(([x, y]) => window.salud_prueba.a_cliente(x, y),
        [(c.izquierda + c.derecha) / 2, (c.arriba + c.abajo) / 2]);
      if (contexto.hasTouch === false) await pagina.mouse.click(p.x, p.y);
      else await pagina.touchscreen.tap(p.x, p.y);
      await esperar_pantalla(pagina, 'rm_portada');
      await esperar_fotogramas(pagina, 10);
      assert.deepEqual(await pagina.evaluate(() => window.__peticiones), [], JSON.stringify(contexto.viewport));
    } finally {
      await e.cerrar();
    }
  }
});

test('sitio publicado: arranca y dibuja sin el gancho de pruebas', LIMITE, async () => {
  const e = await entorno({ sitio: SITIO });
  try {
    const { pagina } = e;
    await pagina.goto(e.url);
    await pagina.waitForFunction(() => document.getElementById('cargando').hidden, null, { timeout: 10000 });
    assert.equal(await pagina.evaluate(() => typeof window.salud_prueba), 'undefined');
    // Las imágenes SVG se dibujan: el fondo y el botón llenan el lienzo de matices.
    const colores = await pagina.evaluate(() => {
      const l = document.getElementById('lienzo');
      const d = l.getContext('2d').getImageData(0, 0, l.width, l.height).data;
      const vistos = new Set();
      for (let i = 0; i < d.length; i += 4 * 97) vistos.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
      return vistos.size;
    });
    // Sin sus imágenes la pantalla de arranque da menos de un centenar de colores.
    assert.ok(colores > 300, `${colores} colores en el lienzo`);
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});
