// «Farmacias cercanas» en el sitio publicado, que se compila sin buscador de farmacias:
// abre una búsqueda de farmacias en los mapas de cada sistema (Android con geo: en la
// misma pestaña, iOS en Mapas de Apple, los demás en OpenStreetMap), siempre la misma
// dirección fija. Con buscador configurado (el sitio de pruebas), ver arranque.test.mjs.
// El sitio publicado no tiene gancho: los botones se tocan donde el de pruebas dice que están.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { setTimeout as dormir } from 'node:timers/promises';
import { SITIO, entorno, entrar, LIMITE } from './comun.mjs';

const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) '
  + 'Chrome/120.0.0.0 Mobile Safari/537.36';
const IPHONE = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 '
  + '(KHTML, like Gecko) Version/17.2 Mobile/15E148 Safari/604.1';

// Centro (unidades lógicas) de los botones de entrar y de farmacias, leídos del gancho.
async function centros() {
  const e = await entorno();
  try {
    await e.pagina.goto(e.url);
    const leer = (n) => e.pagina.waitForFunction((x) => window.salud_prueba?.control(x), n)
      .then((h) => h.jsonValue()).then((c) => [(c.izquierda + c.derecha) / 2, (c.arriba + c.abajo) / 2]);
    const entrar_en = await leer('entrar');
    await entrar(e.pagina, e.url);
    return { entrar: entrar_en, farmacias: await leer('bot_farmacias') };
  } finally {
    await e.cerrar();
  }
}

// De unidades lógicas a píxeles CSS del lienzo, con las bandas de js/vista.js.
async function tocar_en(pagina, [x, y]) {
  const p = await pagina.evaluate(([lx, ly]) => {
    const l = document.getElementById('lienzo');
    const r = l.getBoundingClientRect();
    const dpr = window.devicePixelRatio;
    const s = Math.min(l.width / 1136, l.height / 640);
    return {
      x: r.left + (lx * s + Math.floor((l.width - 1136 * s) / 2)) / dpr,
      y: r.top + (ly * s + Math.floor((l.height - 640 * s) / 2)) / dpr,
    };
  }, [x, y]);
  await pagina.touchscreen.tap(p.x, p.y);
}

test('farmacias sin buscador: la búsqueda de farmacias en los mapas de cada sistema', LIMITE, async () => {
  const c = await centros();
  const casos = [
    { sistema: 'Linux', ua: undefined, esperado: ['https://www.openstreetmap.org/search?query=farmacia', '_blank'] },
    { sistema: 'Android', ua: ANDROID, esperado: ['geo:0,0?q=farmacia', '_self'] },
    { sistema: 'iPhone', ua: IPHONE, esperado: ['https://maps.apple.com/?q=farmacia', '_blank'] },
  ];
  for (const caso of casos) {
    const e = await entorno({ sitio: SITIO, contexto: caso.ua ? { userAgent: caso.ua } : {} });
    try {
      const { pagina } = e;
      await pagina.addInitScript(() => {
        window.__abiertas = [];
        window.open = (url, destino, opciones) => { window.__abiertas.push([url, destino, opciones]); return null; };
      });
      await pagina.goto(e.url);
      await pagina.waitForFunction(() => document.getElementById('cargando').hidden, null, { timeout: 10000 });
      await tocar_en(pagina, c.entrar);
      // Hasta que el menú principal está y el toque llega al botón.
      for (let i = 0; i < 20 && !(await pagina.evaluate(() => window.__abiertas.length)); i++) {
        await dormir(300);
        await tocar_en(pagina, c.farmacias);
      }
      const abiertas = await pagina.evaluate(() => window.__abiertas);
      assert.ok(abiertas.length >= 1, `${caso.sistema}: no se abrió nada`);
      assert.deepEqual(abiertas[0], [...caso.esperado, 'noopener'], caso.sistema);
      assert.equal(new URL(pagina.url()).origin, new URL(e.url).origin, 'sigue en la aplicación');
      assert.deepEqual(e.consola, []);
    } finally {
      await e.cerrar();
    }
  }
});
