// Lo que comparten las pruebas del navegador: servir el sitio de pruebas en un puerto
// libre de 127.0.0.1, abrir el Chromium de Debian (el que esté en el PATH) con un teléfono
// apaisado y táctil, y manejar la aplicación por el gancho de lectura window.salud_prueba:
// esperar una pantalla, tocar un control por su nombre o un texto dibujado, llegar a una
// pantalla por su ruta (rutas.json).
// Toda espera tiene un límite; cerrar() para el navegador y el servidor.
import { accessSync, constants, mkdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { servir } from '../../programas/web/servidor.mjs';

const aqui = path.dirname(fileURLToPath(import.meta.url));
export const RAIZ = path.resolve(aqui, '../..');
export const SITIO_PRUEBA = process.env.SALUD_SITIO_PRUEBA || path.join(RAIZ, 'build-web/sitio-prueba');
export const SITIO = process.env.SALUD_SITIO || path.join(RAIZ, 'build-web/sitio');
export const CAPTURAS = process.env.SALUD_CAPTURAS || path.join(RAIZ, 'build-web/capturas');
export const ESPERA_MS = 15000;
// Ninguna prueba puede quedarse colgada: node:test la corta a los dos minutos.
export const LIMITE = { timeout: 120000 };

// Un teléfono corriente en horizontal: 844 × 390 puntos a 3 píxeles por punto.
export const TELEFONO = {
  viewport: { width: 844, height: 390 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  locale: 'es-ES',
};

export function ruta_chromium() {
  if (process.env.SALUD_CHROMIUM) return process.env.SALUD_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const nombre of ['chromium', 'chromium-browser']) {
      const ruta = path.join(dir, nombre);
      try {
        accessSync(ruta, constants.X_OK);
        return ruta;
      } catch { /* sigue buscando */ }
    }
  }
  throw new Error('No hay chromium en el PATH (apt-get install chromium, o SALUD_CHROMIUM=ruta)');
}

export async function lanzar_navegador() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Como root Chromium no arranca con su aislamiento.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: ruta_chromium(), headless: true, args, timeout: ESPERA_MS });
}

// Sirve `sitio`, abre un navegador y un contexto de teléfono. Lo que la página escribe
// en la consola como aviso o error queda en `consola`, para comprobar que no hay ninguno.
export async function entorno({ sitio = SITIO_PRUEBA, contexto = {} } = {}) {
  const servidor = await servir(sitio, { puerto: 0 });
  const url = `http://127.0.0.1:${servidor.address().port}/`;
  let navegador;
  try {
    navegador = await lanzar_navegador();
    const ctx = await navegador.newContext({ ...TELEFONO, ...contexto });
    ctx.setDefaultTimeout(ESPERA_MS);
    const consola = [];
    const vigilar = (p) => {
      p.on('console', (m) => {
        if (m.type() === 'error' || m.type() === 'warning') consola.push(`${m.type()}: ${m.text()}`);
      });
      p.on('pageerror', (e) => consola.push(`excepción: ${e.message}`));
    };
    ctx.on('page', vigilar);
    const pagina = await ctx.newPage();
    const cerrar = async () => {
      await navegador.close().catch(() => {});
      servidor.closeAllConnections?.();
      await new Promise((listo) => servidor.close(() => listo()));
    };
    return { servidor, url, navegador, ctx, pagina, consola, cerrar };
  } catch (e) {
    await navegador?.close().catch(() => {});
    servidor.close();
    throw e;
  }
}

export async function esperar_gancho(pagina) {
  await pagina.waitForFunction(() => window.salud_prueba && window.salud_prueba.primer_fotograma_ms() > 0,
    null, { timeout: ESPERA_MS });
}

export async function pantalla(pagina) {
  return pagina.evaluate(() => window.salud_prueba.pantalla());
}

export async function esperar_pantalla(pagina, nombre) {
  try {
    await pagina.waitForFunction((n) => window.salud_prueba && window.salud_prueba.pantalla() === n,
      nombre, { timeout: ESPERA_MS, polling: 50 });
  } catch (e) {
    const hay = await pagina.evaluate(() => window.salud_prueba?.pantalla()).catch(() => '?');
    throw new Error(`se esperaba ${nombre} y sigue en ${hay}`);
  }
}

export async function fotogramas(pagina) {
  return pagina.evaluate(() => window.salud_prueba.fotogramas());
}

export async function esperar_fotogramas(pagina, n) {
  const hasta = (await fotogramas(pagina)) + n;
  await pagina.waitForFunction((h) => window.salud_prueba.fotogramas() >= h, hasta,
    { timeout: ESPERA_MS, polling: 20 });
}

export async function textos(pagina) {
  return pagina.evaluate(() => window.salud_prueba.textos());
}

async function tocar_logico(pagina, x, y) {
  const p = await pagina.evaluate(([a, b]) => window.salud_prueba.a_cliente(a, b), [x, y]);
  await pagina.touchscreen.tap(p.x, p.y);
  // El toque baja en un fotograma y sube en el siguiente.
  await esperar_fotogramas(pagina, 3);
}

// Toca el centro de la zona del control `nombre` (el n-ésimo con ese nombre).
export async function tocar(pagina, nombre, n = 0) {
  const c = await pagina.waitForFunction(([a, b]) => window.salud_prueba.control(a, b), [nombre, n],
    { timeout: ESPERA_MS, polling: 50 }).then((h) => h.jsonValue())
    .catch(() => { throw new Error(`no aparece el control ${nombre}`); });
  await tocar_logico(pagina, (c.izquierda + c.derecha) / 2, (c.arriba + c.abajo) / 2);
}

// Toca un texto dibujado en el último fotograma, en su centro.
export async function tocar_texto(pagina, texto) {
  const t = await pagina.waitForFunction((a) => window.salud_prueba.textos().find((x) => x.texto === a),
    texto, { timeout: ESPERA_MS, polling: 50 }).then((h) => h.jsonValue())
    .catch(() => { throw new Error(`no se dibuja el texto «${texto}»`); });
  await tocar_logico(pagina, t.x + t.ancho / 2, t.y + t.alto / 2);
}

export async function esperar_texto(pagina, texto) {
  await pagina.waitForFunction((a) => window.salud_prueba.textos().some((x) => x.texto === a), texto,
    { timeout: ESPERA_MS, polling: 50 })
    .catch(async () => {
      const hay = (await textos(pagina)).map((t) => t.texto);
      throw new Error(`no se dibuja «${texto}»; se ve: ${JSON.stringify(hay)}`);
    });
}

// Las rutas hasta cada pantalla, la misma tabla que sigue arnes::llegar en C++ (una prueba
// de CTest comprueba que este JSON y la tabla del arnés dicen lo mismo).
export const RUTAS = JSON.parse(readFileSync(path.join(aqui, 'rutas.json'), 'utf8'));

// Sigue la ruta de la tabla hasta `destino` desde la pantalla actual, que ha de estar en
// el camino (la de arranque lo está siempre), y espera cada pantalla del camino.
export async function llegar(pagina, destino) {
  const pasos = RUTAS[destino];
  if (!pasos) throw new Error(`no hay ruta a ${destino}`);
  const actual = await pantalla(pagina);
  let desde = -1;
  for (let i = 0; i <= pasos.length; ++i) {
    if ((i === 0 ? 'rm_preportada' : pasos[i - 1].llega) === actual) desde = i;
  }
  if (desde < 0) throw new Error(`la ruta a ${destino} no pasa por ${actual}`);
  for (const p of pasos.slice(desde)) {
    if (p.control) await tocar(pagina, p.control);
    else await tocar_texto(pagina, p.texto);
    await esperar_pantalla(pagina, p.llega);
  }
}

// Abre la aplicación y se queda en la pantalla de arranque.
export async function abrir(pagina, url) {
  await pagina.goto(url);
  await esperar_gancho(pagina);
  await esperar_pantalla(pagina, 'rm_preportada');
  await esperar_fotogramas(pagina, 2);
}

// Abre la aplicación y pasa de la pantalla de arranque al menú principal.
export async function entrar(pagina, url) {
  await pagina.goto(url);
  await esperar_gancho(pagina);
  await esperar_pantalla(pagina, 'rm_preportada');
  await llegar(pagina, 'rm_portada');
}

// Lo que hace el doble toque de un lector de pantalla: un clic sobre el botón del espejo,
// sin puntero (los elementos del espejo no lo reciben: el dedo sigue yendo al lienzo).
export async function activar(pagina, nombre, destino) {
  await pagina.locator('#espejo').getByRole('button', { name: nombre, exact: true }).first().dispatchEvent('click');
  if (destino) await esperar_pantalla(pagina, destino);
  await esperar_fotogramas(pagina, 3);
}

// Familias de @font-face ya cargadas en la página.
export async function fuentes_cargadas(pagina) {
  return pagina.evaluate(() => [...document.fonts].filter((f) => f.status === 'loaded')
    .map((f) => f.family.replace(/"/g, '')).sort());
}

export async function captura(pagina, nombre) {
  mkdirSync(CAPTURAS, { recursive: true });
  await pagina.screenshot({ path: path.join(CAPTURAS, nombre + '.png') });
}

// El catálogo de platos: índice, nombre, calorías y categoría de cada registro, y el
// índice que lo sustituye si se corrigió (noveno campo; null si no).
export function platos() {
  const lineas = readFileSync(path.join(RAIZ, 'datos/platos.txt'), 'utf8').split('\n');
  return lineas.filter((l) => l.trim() && !l.startsWith('#')).map((l, indice) => {
    const campos = l.split(',');
    return {
      indice, nombre: campos[1], calorias: Number(campos[2]), categoria: Number(campos[4]),
      sustituido_por: campos[8] ? Number(campos[8]) : null,
    };
  });
}

// Las filas de la lista de una categoría, en orden: cada sustituido deja su sitio al que
// lo sustituye, y los añadidos al final solo salen en ese sitio.
export function lista_de_categoria(categoria) {
  const todos = platos();
  const sustitutos = new Set(todos.map((p) => p.sustituido_por).filter((s) => s !== null));
  const ultimo = (p) => (p.sustituido_por === null ? p : ultimo(todos[p.sustituido_por]));
  return todos.filter((p) => !sustitutos.has(p.indice)).map(ultimo).filter((p) => p.categoria === categoria);
}

export function mediana_y_p99(valores) {
  const v = [...valores].sort((a, b) => a - b);
  const q = (p) => v[Math.min(v.length - 1, Math.ceil(p * v.length) - 1)];
  return { mediana: q(0.5), p99: q(0.99), max: v[v.length - 1] };
}

// Lo que IndexedDB tiene confirmado de una clave del diario, tras esperar a que no quede
// ninguna escritura en cola; null si no la tiene.
export async function guardado_en_indexeddb(pagina, clave = 'salud/base.ini') {
  await pagina.waitForFunction(() => window.Module?.salud?.almacen.pendientes() === 0, null,
    { timeout: ESPERA_MS, polling: 20 });
  return pagina.evaluate((k) => new Promise((listo, fallo) => {
    const p = indexedDB.open('salud', 1);
    p.onerror = () => fallo(p.error);
    p.onsuccess = () => {
      const tx = p.result.transaction('archivos', 'readonly');
      const r = tx.objectStore('archivos').get(k);
      r.onsuccess = () => { p.result.close(); listo(r.result === undefined ? null : r.result); };
      r.onerror = () => fallo(r.error);
    };
  }), clave);
}
