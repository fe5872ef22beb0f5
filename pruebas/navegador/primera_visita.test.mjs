// La primera visita, ligera: el servidor manda las copias con brotli o gzip que deja la
// compilación, las fuentes llevan solo las letras que la aplicación escribe (y miden lo
// mismo que las enteras), la estrecha llega la primera vez que se dibuja, y lo que baja
// en toda la primera visita (página y service worker) no llega a 800 KB.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { get } from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { servir } from '../../programas/web/servidor.mjs';
import { comprimir } from '../../programas/web/comprimir.mjs';
import {
  RAIZ, SITIO, entorno, lanzar_navegador, llegar, entrar, esperar_fotogramas, fuentes_cargadas,
  TELEFONO, LIMITE,
} from './comun.mjs';

const DEJAVU = '/usr/share/fonts/truetype/dejavu';

function pedir(url, cabeceras = {}, metodo = 'GET') {
  return new Promise((listo, fallo) => {
    const p = get(url, { headers: cabeceras, method: metodo }, (r) => {
      const trozos = [];
      r.on('data', (t) => trozos.push(t));
      r.on('end', () => listo({ estado: r.statusCode, cabeceras: r.headers, cuerpo: Buffer.concat(trozos) }));
    });
    p.on('error', fallo);
  });
}

test('servidor: manda la copia con brotli o gzip que el navegador acepta, y nunca una vieja', LIMITE, async () => {
  const carpeta = mkdtempSync(path.join(os.tmpdir(), 'salud-sitio-'));
  cpSync(path.join(SITIO, 'salud.js'), path.join(carpeta, 'salud.js'));
  cpSync(path.join(SITIO, 'salud.wasm'), path.join(carpeta, 'salud.wasm'));
  cpSync(path.join(SITIO, 'fuentes'), path.join(carpeta, 'fuentes'), { recursive: true });
  comprimir(carpeta);
  const servidor = await servir(carpeta);
  const base = `http://127.0.0.1:${servidor.address().port}/`;
  try {
    const original = readFileSync(path.join(carpeta, 'salud.wasm'));
    const casos = [
      { acepta: 'gzip, deflate, br', codificacion: 'br', abrir: brotliDecompressSync },
      { acepta: 'gzip', codificacion: 'gzip', abrir: gunzipSync },
      { acepta: 'br;q=0, gzip', codificacion: 'gzip', abrir: gunzipSync },
      { acepta: 'identity', codificacion: undefined, abrir: (b) => b },
      { acepta: undefined, codificacion: undefined, abrir: (b) => b },
    ];
    for (const c of casos) {
      const r = await pedir(base + 'salud.wasm', c.acepta ? { 'Accept-Encoding': c.acepta } : {});
      assert.equal(r.estado, 200);
      assert.equal(r.cabeceras['content-encoding'], c.codificacion, String(c.acepta));
      assert.equal(r.cabeceras['content-type'], 'application/wasm');
      assert.equal(r.cabeceras.vary, 'Accept-Encoding');
      assert.equal(Number(r.cabeceras['content-length']), r.cuerpo.length);
      assert.ok(c.abrir(r.cuerpo).equals(original), `${c.acepta}: el contenido es el del archivo`);
      if (c.codificacion) assert.ok(r.cuerpo.length < original.length / 2, `${c.acepta}: ${r.cuerpo.length} bytes`);
    }
    const cabeza = await pedir(base + 'salud.js', { 'Accept-Encoding': 'br' }, 'HEAD');
    assert.equal(cabeza.cabeceras['content-encoding'], 'br');
    // Las WOFF2 ya van comprimidas: ni copia ni Vary.
    const fuente = await pedir(base + 'fuentes/DejaVuSans.woff2', { 'Accept-Encoding': 'br, gzip' });
    assert.equal(fuente.cabeceras['content-encoding'], undefined);
    assert.equal(fuente.cabeceras.vary, undefined);
    // Un original cambiado sin rehacer sus copias (otra versión a medio publicar): va el
    // original.
    writeFileSync(path.join(carpeta, 'salud.js'), 'console.log("nuevo");\n');
    const despues = new Date(Date.now() + 2000);
    utimesSync(path.join(carpeta, 'salud.js'), despues, despues);
    const nuevo = await pedir(base + 'salud.js', { 'Accept-Encoding': 'br, gzip' });
    assert.equal(nuevo.cabeceras['content-encoding'], undefined);
    assert.equal(nuevo.cuerpo.toString(), 'console.log("nuevo");\n');
    // Y comprimir() rehace las copias del archivo cambiado.
    comprimir(carpeta);
    const rehecho = await pedir(base + 'salud.js', { 'Accept-Encoding': 'br' });
    assert.equal(rehecho.cabeceras['content-encoding'], 'br');
    assert.equal(brotliDecompressSync(rehecho.cuerpo).toString(), 'console.log("nuevo");\n');
  } finally {
    servidor.close();
    rmSync(carpeta, { recursive: true, force: true });
  }
});

test('fuentes: el subconjunto mide cada texto igual que la DejaVu entera; las letras que no tiene, con otra', LIMITE, async () => {
  const textos = new Set(['fi fl ffi ffl «¿Qué?» ¡Ñandú! – … € 1.234,5 kcal', 'e\u0301 n\u0303 Łódź Čeština']);
  for (const f of ['platos.txt', 'guia.txt', 'preguntas.txt', 'plantas.tsv']) {
    for (const linea of readFileSync(path.join(RAIZ, 'datos', f), 'utf8').split('\n')) {
      for (const trozo of linea.split(/[\t,=]/)) if (trozo.trim()) textos.add(trozo.trim());
    }
  }
  const navegador = await lanzar_navegador();
  try {
    const pagina = await navegador.newPage();
    await pagina.setContent('<canvas></canvas>');
    for (const cara of ['DejaVuSans', 'DejaVuSans-Bold', 'DejaVuSans-Oblique', 'DejaVuSansCondensed']) {
      const entera = readFileSync(path.join(DEJAVU, cara + '.ttf')).toString('base64');
      const recortada = readFileSync(path.join(SITIO, 'fuentes', cara + '.woff2')).toString('base64');
      const r = await pagina.evaluate(async ({ entera, recortada, textos }) => {
        const bytes = (b64) => Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)).buffer;
        const a = new FontFace('Entera', bytes(entera));
        const b = new FontFace('Recortada', bytes(recortada));
        await Promise.all([a.load(), b.load()]);
        document.fonts.add(a);
        document.fonts.add(b);
        const ctx = document.querySelector('canvas').getContext('2d');
        const ancho = (fuente, t) => {
          ctx.font = '24px ' + fuente;
          return ctx.measureText(t).width;
        };
        const distintos = textos.filter((t) => ancho('Entera', t) !== ancho('Recortada', t));
        // El griego no entra: se dibuja con la letra del navegador, no como un hueco.
        const griego = 'Ωμέγα';
        const fuera = ancho('Recortada', griego) === ancho('NoHayTal', griego);
        document.fonts.delete(a);
        document.fonts.delete(b);
        return { distintos: distintos.slice(0, 5), cuantos: distintos.length, fuera };
      }, { entera, recortada, textos: [...textos] });
      assert.equal(r.cuantos, 0, `${cara}: ${JSON.stringify(r.distintos)}`);
      assert.ok(r.fuera, `${cara}: el griego no está en el subconjunto`);
      const kb = (n) => (n / 1024).toFixed(0);
      console.log(`${cara}: ${kb(readFileSync(path.join(SITIO, 'fuentes', cara + '.woff2')).length)} KB ` +
        `(${kb(readFileSync(path.join(DEJAVU, cara + '.ttf')).length)} KB la TTF entera), ${textos.size} textos iguales`);
    }
  } finally {
    await navegador.close();
  }
});

test('fuentes: la estrecha se pide al dibujarse por primera vez, y sus textos miden con ella', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await entrar(pagina, e.url);
    assert.ok(!(await fuentes_cargadas(pagina)).includes('DejaVuSansCondensed'), 'el menú principal no la pide');
    await llegar(pagina, 'rm_calendario');
    await pagina.waitForFunction(() => [...document.fonts].some((f) => f.family.replace(/"/g, '') === 'DejaVuSansCondensed'
      && f.status === 'loaded'), null, { timeout: 15000 });
    await esperar_fotogramas(pagina, 5);
    // Lo que el programa cree que mide cada texto estrecho es lo que mide con la DejaVu
    // estrecha, no lo que medía con la letra de reserva mientras llegaba (el gancho da
    // tres decimales).
    const tamano = Number(readFileSync(path.join(RAIZ, 'ui/fuentes.cpp'), 'utf8')
      .match(/"fnt_calen_mini", "DejaVuSansCondensed\.ttf", ([\d.]+)/)[1]);
    const r = await pagina.evaluate((px) => {
      const ctx = document.createElement('canvas').getContext('2d');
      ctx.font = px + 'px "DejaVuSansCondensed"';
      const estrechos = window.salud_prueba.textos().filter((t) => t.fuente === 'fnt_calen_mini');
      return {
        cuantos: estrechos.length,
        mal: estrechos.filter((t) => Math.abs(t.ancho - ctx.measureText(t.texto).width) > 0.001).slice(0, 3),
      };
    }, tamano);
    assert.ok(r.cuantos > 0, 'el calendario escribe con la estrecha');
    assert.deepEqual(r.mal, []);
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('primera visita: el sitio publicado entero (página y service worker) baja comprimido en menos de 800 KB', LIMITE, async () => {
  const servidor = await servir(SITIO);
  const url = `http://127.0.0.1:${servidor.address().port}/`;
  const navegador = await lanzar_navegador();
  try {
    const ctx = await navegador.newContext(TELEFONO);
    const pagina = await ctx.newPage();
    const codificaciones = new Set();
    pagina.on('response', (r) => codificaciones.add(r.headers()['content-encoding'] || 'ninguna'));
    await pagina.goto(url);
    await pagina.waitForFunction(() => document.getElementById('cargando').hidden, null, { timeout: 15000 });
    // El service worker guarda su copia para abrir sin red: también cuenta.
    await pagina.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((listo) => navigator.serviceWorker.addEventListener('controllerchange', listo, { once: true }));
      }
    });
    const pagina_kb = await pagina.evaluate(() => performance.getEntriesByType('resource')
      .concat(performance.getEntriesByType('navigation')).reduce((s, r) => s + r.transferSize, 0) / 1024);
    const total = servidor.bytes_enviados;
    console.log(`primera visita: ${(total / 1024).toFixed(0)} KB enviados en ${servidor.peticiones.length} peticiones ` +
      `(la página, ${pagina_kb.toFixed(0)} KB con cabeceras según Chromium); codificaciones: ${[...codificaciones].join(', ')}`);
    assert.ok(codificaciones.has('br') || codificaciones.has('gzip'), 'llega comprimido');
    assert.ok(total < 800 * 1024, `${total} bytes`);
  } finally {
    await navegador.close();
    servidor.closeAllConnections?.();
    servidor.close();
  }
});
