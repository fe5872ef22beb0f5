// El almacén del diario en Chromium: un plato añadido sigue ahí tras matar el navegador
// (SIGKILL, no un cierre limpio) 300 ms después; un guardado que el navegador rechaza se
// ve y no cuenta; un diario antiguo de localStorage pasa a IndexedDB sin perderse; sin
// IndexedDB se avisa; y lo que cambia otra pestaña se ve en el fotograma siguiente.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readdirSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';
import { servir } from '../../programas/web/servidor.mjs';
import {
  entorno, llegar, entrar, esperar_gancho, esperar_pantalla, esperar_texto, guardado_en_indexeddb, platos, ruta_chromium,
  textos, tocar, tocar_texto, ESPERA_MS, LIMITE, SITIO_PRUEBA, TELEFONO,
} from './comun.mjs';

const plato = platos().find((p) => p.categoria === 1 && p.calorias > 0);
const NO_GUARDADO = 'No se ha podido guardar el diario';

async function hasta_la_ficha(pagina) {
  await llegar(pagina, 'rm_menu_diario');
  await tocar_texto(pagina, 'Desayuno');
  await esperar_pantalla(pagina, 'rm_menu_diario_categorias');
  await tocar_texto(pagina, 'Bebidas');
  await esperar_pantalla(pagina, 'rm_menu_platos');
  await tocar_texto(pagina, plato.nombre);
  await esperar_pantalla(pagina, 'rm_ficha_producto');
}

async function se_ve(pagina, texto) {
  return (await textos(pagina)).some((t) => t.texto === texto);
}

// El proceso principal del Chromium que usa ese perfil: el único sin --type= con él.
function proceso_del_perfil(perfil) {
  for (const pid of readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    let cmd = '';
    try { cmd = readFileSync(`/proc/${pid}/cmdline`, 'utf8'); } catch { continue; }
    const args = cmd.split('\0');
    if (args.includes(`--user-data-dir=${perfil}`) && !args.some((a) => a.startsWith('--type='))) return Number(pid);
  }
  return 0;
}

test('almacén: un plato añadido sigue ahí tras matar el navegador 300 ms después, K de K veces', LIMITE, async () => {
  const K = 5;
  const servidor = await servir(SITIO_PRUEBA, { puerto: 0 });
  const url = `http://127.0.0.1:${servidor.address().port}/`;
  const perfil = mkdtempSync(path.join(tmpdir(), 'salud-perfil-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-sync'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const abrir = () => chromium.launchPersistentContext(perfil, {
    executablePath: ruta_chromium(), headless: true, args, timeout: ESPERA_MS, ...TELEFONO,
  });
  let guardados = 0;
  let ctx = null;
  try {
    for (let vez = 0; vez <= K; vez++) {
      ctx = await abrir();
      ctx.setDefaultTimeout(ESPERA_MS);
      const pagina = ctx.pages()[0] || await ctx.newPage();
      await entrar(pagina, url);
      await hasta_la_ficha(pagina);
      // Cada vez se ve lo de todas las anteriores, cada una muerta a los 300 ms.
      await esperar_texto(pagina, `En tu menú: ${vez}`);
      if (vez > 0) guardados++;
      if (vez === K) break;
      const pid = proceso_del_perfil(perfil);
      assert.ok(pid > 0, 'se encuentra el proceso del navegador');
      const antes = Date.now();
      await tocar(pagina, 'bot_anadir_menu');
      await esperar_texto(pagina, `En tu menú: ${vez + 1}`);
      await new Promise((listo) => setTimeout(listo, Math.max(0, 300 - (Date.now() - antes))));
      process.kill(pid, 'SIGKILL');
      await ctx.close().catch(() => {});
      ctx = null;
    }
    console.log(`# plato guardado tras SIGKILL a los 300 ms: ${guardados} de ${K}`);
    assert.equal(guardados, K);
  } finally {
    await ctx?.close().catch(() => {});
    servidor.closeAllConnections?.();
    await new Promise((listo) => servidor.close(() => listo()));
    rmSync(perfil, { recursive: true, force: true });
  }
});

test('almacén: si el navegador rechaza guardar, se ve el aviso y la cuenta no sube', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.addInitScript(() => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('lleno', 'QuotaExceededError'); };
    });
    await entrar(pagina, e.url);
    await hasta_la_ficha(pagina);
    await esperar_texto(pagina, 'En tu menú: 0');
    await tocar(pagina, 'bot_anadir_menu');
    await esperar_texto(pagina, NO_GUARDADO);
    // El motivo y lo que se puede hacer ocupan las dos líneas de la banda.
    await pagina.waitForFunction(() => {
      const t = window.salud_prueba.textos().map((x) => x.texto).join(' ');
      return t.includes('El navegador no deja guardar más: el espacio de esta página está lleno;')
        && t.includes('vuelve a intentarlo y, si sigue, guarda una copia del diario.');
    }, null, { timeout: ESPERA_MS, polling: 50 });
    assert.ok(await se_ve(pagina, 'En tu menú: 0'), 'la ficha no cuenta lo que no se guardó');
    const total = (await textos(pagina)).filter((t) => t.fuente === 'fnt_naranja_big').map((t) => t.texto);
    assert.deepEqual(total, ['0']);
    assert.equal(await guardado_en_indexeddb(pagina), null);
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

// Un diario de antes, en localStorage: puesto con la aplicación abierta y sin diario
// (no escribe nada en IndexedDB), y la página recargada.
async function poner_diario_antiguo(pagina, url, bytes) {
  await pagina.goto(url);
  await esperar_gancho(pagina);
  await pagina.evaluate((b) => {
    localStorage.setItem('salud/base.ini', b);
    localStorage.setItem('salud/base.ini#generacion', '7');
  }, bytes);
}

function diario_de_hoy(veces) {
  const hoy = new Date();
  const menu = `${plato.indice},`.repeat(veces);
  return `[${hoy.getFullYear()}-${hoy.getMonth() + 1}-${hoy.getDate()}]\nmenu=${menu}\ncalorias=${String(veces * plato.calorias)}\n`;
}

test('almacén: un diario de localStorage pasa a IndexedDB y la clave vieja se borra cuando está confirmado', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    const antiguo = diario_de_hoy(2);
    await poner_diario_antiguo(pagina, e.url, antiguo);
    await entrar(pagina, e.url);
    assert.equal(await guardado_en_indexeddb(pagina), antiguo);
    assert.equal(await pagina.evaluate(() => localStorage.getItem('salud/base.ini')), null);
    await hasta_la_ficha(pagina);
    await esperar_texto(pagina, 'En tu menú: 2');
    assert.ok(!(await se_ve(pagina, 'El diario puede perderse')));

    // Tras recargar, el diario sale de IndexedDB.
    await pagina.reload();
    await entrar(pagina, e.url);
    await hasta_la_ficha(pagina);
    await esperar_texto(pagina, 'En tu menú: 2');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('almacén: si IndexedDB no acepta el diario antiguo, sigue en localStorage y se avisa', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    const antiguo = diario_de_hoy(1);
    await poner_diario_antiguo(pagina, e.url, antiguo);
    await pagina.addInitScript(() => {
      IDBObjectStore.prototype.put = function () { throw new DOMException('lleno', 'QuotaExceededError'); };
    });
    await entrar(pagina, e.url);
    assert.equal(await pagina.evaluate(() => localStorage.getItem('salud/base.ini')), antiguo, 'la clave vieja sigue');
    await hasta_la_ficha(pagina);
    await esperar_texto(pagina, 'En tu menú: 1');
    await esperar_texto(pagina, 'El diario puede perderse');
    // Lo nuevo va a localStorage mientras IndexedDB no sirve.
    await tocar(pagina, 'bot_anadir_menu');
    await esperar_texto(pagina, 'En tu menú: 2');
    assert.equal(await pagina.evaluate(() => localStorage.getItem('salud/base.ini')), diario_de_hoy(2));
  } finally {
    await e.cerrar();
  }
});

test('almacén: sin IndexedDB se guarda en localStorage y se dice que puede perderse', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
    });
    await entrar(pagina, e.url);
    await hasta_la_ficha(pagina);
    await esperar_texto(pagina, 'El diario puede perderse');
    await tocar(pagina, 'bot_anadir_menu');
    await esperar_texto(pagina, 'En tu menú: 1');
    assert.equal(await pagina.evaluate(() => localStorage.getItem('salud/base.ini')), diario_de_hoy(1));
  } finally {
    await e.cerrar();
  }
});

test('almacén: lo que añade otra pestaña se ve en esta sin recargar', LIMITE, async () => {
  const e = await entorno();
  try {
    const a = e.pagina;
    await entrar(a, e.url);
    await hasta_la_ficha(a);
    await esperar_texto(a, 'En tu menú: 0');
    const b = await e.ctx.newPage();
    await entrar(b, e.url);
    await hasta_la_ficha(b);
    await tocar(b, 'bot_anadir_menu');
    await esperar_texto(b, 'En tu menú: 1');
    await esperar_texto(a, 'En tu menú: 1');
    const total = (await textos(a)).filter((t) => t.fuente === 'fnt_naranja_big').map((t) => t.texto);
    assert.deepEqual(total, [String(plato.calorias)]);
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('almacén: si otra pestaña guardó entretanto, esta no la pisa: lo dice y pasa a ver lo de la otra', LIMITE, async () => {
  const e = await entorno();
  try {
    const a = e.pagina;
    // Esta pestaña no se entera de la otra: guardan las dos sobre el mismo diario.
    await a.addInitScript(() => { window.BroadcastChannel = undefined; });
    await entrar(a, e.url);
    await hasta_la_ficha(a);
    await esperar_texto(a, 'En tu menú: 0');
    const b = await e.ctx.newPage();
    await entrar(b, e.url);
    await hasta_la_ficha(b);
    await tocar(b, 'bot_anadir_menu');
    await esperar_texto(b, 'En tu menú: 1');
    assert.match(await guardado_en_indexeddb(b), new RegExp(`^menu=${plato.indice},$`, 'm'));

    await tocar(a, 'bot_anadir_menu');
    await esperar_texto(a, NO_GUARDADO);
    await a.waitForFunction(() => window.salud_prueba.textos().some((t) => t.texto.startsWith('Otra pestaña ha cambiado el diario')),
      null, { timeout: ESPERA_MS, polling: 50 });
    await esperar_texto(a, 'En tu menú: 1');
    assert.match(await guardado_en_indexeddb(a), new RegExp(`^menu=${plato.indice},$`, 'm'), 'lo de la otra sigue');
    await tocar(a, 'bot_anadir_menu');
    await esperar_texto(a, 'En tu menú: 2');
    assert.ok(!(await se_ve(a, NO_GUARDADO)));
    assert.match(await guardado_en_indexeddb(a), new RegExp(`^menu=${plato.indice},${plato.indice},$`, 'm'));
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('almacén: el almacenamiento persistente se pide al tocar «Entrar», no al cargar', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.addInitScript(() => {
      window.salud_persistencia = 0;
      navigator.storage.persist = () => { window.salud_persistencia++; return Promise.resolve(true); };
    });
    await pagina.goto(e.url);
    await esperar_gancho(pagina);
    await esperar_pantalla(pagina, 'rm_preportada');
    assert.equal(await pagina.evaluate(() => window.salud_persistencia), 0, 'cargar no la pide');
    await tocar(pagina, 'entrar');
    await esperar_pantalla(pagina, 'rm_portada');
    assert.equal(await pagina.evaluate(() => window.salud_persistencia), 1);
  } finally {
    await e.cerrar();
  }
});
