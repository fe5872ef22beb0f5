// Versiones enteras: con un servidor que manda Cache-Control: max-age=600, la primera
// visita descarga cada archivo una vez; una versión nueva publicada llega a la siguiente
// apertura o a la otra, y ninguna apertura mezcla archivos de dos versiones. La versión
// B es una copia del sitio de pruebas con otra marca en index.html y en salud.js, y su
// sw.js con las huellas y la versión rehechas y sus copias comprimidas, como las hace
// sitio.cmake; se publica copiando con las fechas (como cp -p o rsync -t).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { servir } from '../../programas/web/servidor.mjs';
import { comprimir } from '../../programas/web/comprimir.mjs';
import { SITIO_PRUEBA, TELEFONO, esperar_gancho, lanzar_navegador, LIMITE, ESPERA_MS } from './comun.mjs';

const sha = (datos) => createHash('sha256').update(datos).digest('hex');

// Copia el sitio en `destino` con la marca `version` y rehace sw.js.
function version_del_sitio(destino, version) {
  cpSync(SITIO_PRUEBA, destino, { recursive: true, preserveTimestamps: true });
  const html = path.join(destino, 'index.html');
  writeFileSync(html, readFileSync(html, 'utf8')
    .replace('</head>', `<meta name="version-prueba" content="${version}">\n</head>`));
  const js = path.join(destino, 'salud.js');
  writeFileSync(js, readFileSync(js, 'utf8') + `\nwindow.__version_js = '${version}';\n`);
  const sw = path.join(destino, 'sw.js');
  let texto = readFileSync(sw, 'utf8');
  const lista = JSON.parse(texto.match(/const ARCHIVOS = (\[[^\]]*\])/)[1].replace(/'/g, '"').replace(/,\s*\]/, ']'));
  let huellas = '';
  let todas = '';
  for (const url of lista) {
    const archivo = url === './' ? 'index.html' : url.slice(2);
    const h = sha(readFileSync(path.join(destino, archivo)));
    huellas += `  '${url}': '${h}',\n`;
    if (url !== './') todas += archivo + h;
  }
  texto = texto.replace(/const HUELLAS = \{[^}]*\}/, `const HUELLAS = {\n${huellas}}`)
    .replace(/const VERSION = '[^']*'/, `const VERSION = 'salud-${sha(todas).slice(0, 16)}'`);
  writeFileSync(sw, texto);
  comprimir(destino);
}

// Qué versión tiene cada parte de la página abierta.
async function versiones(pagina) {
  await esperar_gancho(pagina);
  return pagina.evaluate(() => ({
    html: document.querySelector('meta[name=version-prueba]')?.content,
    js: window.__version_js,
  }));
}

test('actualización: con max-age, la versión nueva llega entera y sin mezclar; la primera visita baja cada archivo una vez', LIMITE, async () => {
  const tmp = mkdtempSync(path.join(os.tmpdir(), 'salud-versiones-'));
  const a = path.join(tmp, 'a');
  const b = path.join(tmp, 'b');
  const servido = path.join(tmp, 'servido');
  version_del_sitio(a, 'A');
  version_del_sitio(b, 'B');
  cpSync(a, servido, { recursive: true, preserveTimestamps: true });
  const servidor = await servir(servido, { puerto: 0, max_edad: 600 });
  const url = `http://127.0.0.1:${servidor.address().port}/`;
  const navegador = await lanzar_navegador();
  try {
    const ctx = await navegador.newContext(TELEFONO);
    ctx.setDefaultTimeout(ESPERA_MS);
    const pagina = await ctx.newPage();
    await pagina.goto(url);
    assert.deepEqual(await versiones(pagina), { html: 'A', js: 'A' });
    // La copia sin red está completa.
    await pagina.waitForFunction(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return !!(r && r.active && navigator.serviceWorker.controller);
    }, null, { timeout: ESPERA_MS, polling: 100 });
    const vistas = new Map();
    for (const p of servidor.peticiones) vistas.set(p, (vistas.get(p) || 0) + 1);
    const repetidas = [...vistas].filter(([, n]) => n > 1);
    console.log(`primera visita: ${servidor.peticiones.length} descargas de ${vistas.size} archivos`);
    assert.deepEqual(repetidas, [], 'ningún archivo se descarga dos veces');
    assert.ok(vistas.has('/salud.wasm') && vistas.has('/sw.js'));

    // Se publica la versión B. Cada apertura es entera de una versión; B llega a la
    // segunda apertura como muy tarde.
    cpSync(b, servido, { recursive: true, preserveTimestamps: true });
    const vistas_tras = [];
    for (let i = 0; i < 3; i++) {
      // La página se vuelve a abrir sola cuando la versión nueva se activa, así que su
      // «load» puede no llegar nunca: basta con que empiece, y se espera al gancho.
      await pagina.reload({ waitUntil: 'commit' });
      const v = await versiones(pagina);
      vistas_tras.push(v);
      assert.equal(v.html, v.js, `apertura ${i + 1} mezcla versiones: ${JSON.stringify(v)}`);
      if (v.html === 'B') break;
      // Que la versión nueva termine de instalarse antes de la apertura siguiente.
      const hasta = Date.now() + ESPERA_MS;
      const espera = () => pagina.evaluate(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        return !!(r && r.waiting);
      });
      while (!(await espera()) && Date.now() < hasta) await pagina.waitForTimeout(200);
    }
    console.log(`tras publicar B: ${JSON.stringify(vistas_tras)}`);
    assert.equal(vistas_tras.at(-1).html, 'B', 'la versión nueva llega');
    assert.ok(vistas_tras.length <= 2, 'a la siguiente apertura o a la otra');
    // La copia sin red es ya la de B: sin servidor abre B entera.
    servidor.closeAllConnections();
    await new Promise((listo) => servidor.close(listo));
    await pagina.reload();
    assert.deepEqual(await versiones(pagina), { html: 'B', js: 'B' });
  } finally {
    await navegador.close();
    servidor.close();
    rmSync(tmp, { recursive: true, force: true });
  }
});
