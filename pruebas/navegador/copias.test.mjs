// Copias del diario en un Chromium de teléfono: «Guardar una copia» descarga base.ini con
// su nombre (o lo comparte con Web Share cuando el teléfono lo ofrece, dentro del gesto),
// la tabla CSV como segunda opción, y «Recuperar una copia» con el selector de archivos de
// la página de verdad. El paso de un teléfono a otro: la copia de un perfil se recupera en
// un perfil nuevo y el diario que queda tiene los mismos bytes.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import {
  captura, entorno, entrar, llegar, esperar_pantalla, esperar_texto, guardado_en_indexeddb, textos, tocar,
  LIMITE, TELEFONO,
} from './comun.mjs';

// Cuarenta días hasta hoy, con dos platos al día, como los escribe el diario.
function cuarenta_dias(hoy) {
  let t = '';
  for (let d = 39; d >= 0; d--) {
    const f = new Date(hoy.getFullYear(), hoy.getMonth(), hoy.getDate() - d);
    t += `[${f.getFullYear()}-${f.getMonth() + 1}-${f.getDate()}]\nmenu=236,66,\ncalorias=383\n`;
  }
  return t;
}

function nombre_de_hoy(extension) {
  const h = new Date();
  const dos = (n) => String(n).padStart(2, '0');
  return `diario-salud-${h.getFullYear()}-${dos(h.getMonth() + 1)}-${dos(h.getDate())}.${extension}`;
}

async function sembrar(ctx, bytes) {
  await ctx.addInitScript((b) => {
    if (!localStorage.getItem('salud/base.ini')) localStorage.setItem('salud/base.ini', b);
  }, bytes);
}

async function a_copias(pagina, url) {
  await entrar(pagina, url);
  await llegar(pagina, 'rm_copia');
}

async function descargar(pagina, boton) {
  const [descarga] = await Promise.all([pagina.waitForEvent('download'), tocar(pagina, boton)]);
  return { nombre: descarga.suggestedFilename(), bytes: readFileSync(await descarga.path(), 'utf8') };
}

async function dibuja_algo_con(pagina, trozo) {
  await pagina.waitForFunction((t) => window.salud_prueba.textos().some((x) => x.texto.includes(t)),
    trozo, { timeout: 15000, polling: 50 }).catch(async () => {
    const hay = (await textos(pagina)).map((x) => x.texto);
    throw new Error(`no se dibuja nada con «${trozo}»; se ve: ${JSON.stringify(hay)}`);
  });
}

test('copias: de un teléfono a otro con la descarga y el selector de archivos, sin perder nada', LIMITE, async () => {
  const e = await entorno();
  try {
    const diario = cuarenta_dias(new Date());
    await sembrar(e.ctx, diario);
    const uno = e.pagina;
    await entrar(uno, e.url);
    await llegar(uno, 'rm_anadir_entrada');
    // Cuarenta días y ninguna copia: el recordatorio, que lleva a las copias.
    await esperar_texto(uno, 'Aún no has guardado ninguna copia del diario.');
    await captura(uno, 'rm_copia-recordatorio');
    await tocar(uno, 'recordatorio_copia');
    await esperar_pantalla(uno, 'rm_copia');
    await esperar_texto(uno, '40 días con platos');
    await esperar_texto(uno, 'Aún no has guardado ninguna copia.');

    const copia = await descargar(uno, 'bot_guardar_copia');
    assert.equal(copia.nombre, nombre_de_hoy('ini'));
    assert.equal(copia.bytes, diario, 'la copia son los bytes de base.ini');
    await dibuja_algo_con(uno, `Copia descargada: ${copia.nombre}`);
    await dibuja_algo_con(uno, 'El ');
    await captura(uno, 'rm_copia-descargada');
    const tabla = await descargar(uno, 'bot_guardar_tabla');
    assert.equal(tabla.nombre, nombre_de_hoy('csv'));
    assert.ok(tabla.bytes.startsWith('\uFEFFfecha,platos,calorias,proteinas,grasas,carbohidratos,peso\r\n'),
      tabla.bytes.slice(0, 60));
    assert.equal(tabla.bytes.trim().split('\r\n').length, 41);

    // El segundo teléfono: un perfil nuevo, sin nada guardado.
    const ctx2 = await e.navegador.newContext({ ...TELEFONO });
    ctx2.setDefaultTimeout(15000);
    const dos = await ctx2.newPage();
    await a_copias(dos, e.url);
    await esperar_texto(dos, 'Ningún día con platos');

    // Primero un archivo que no es un diario: se rechaza y nada cambia.
    const [selector_malo] = await Promise.all([dos.waitForEvent('filechooser'),
      tocar(dos, 'bot_recuperar_copia')]);
    await selector_malo.setFiles({ name: 'foto.png', mimeType: 'image/png',
      buffer: Buffer.from([0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10]) });
    await dibuja_algo_con(dos, 'Es una imagen, no una copia del diario.');
    await esperar_texto(dos, 'Ningún día con platos');

    const [selector] = await Promise.all([dos.waitForEvent('filechooser'),
      tocar(dos, 'bot_recuperar_copia')]);
    await selector.setFiles({ name: copia.nombre, mimeType: 'text/plain', buffer: Buffer.from(copia.bytes) });
    await esperar_pantalla(dos, 'rm_copia_confirmar');
    await esperar_texto(dos, copia.nombre);
    await esperar_texto(dos, '40 días con platos');
    await esperar_texto(dos, 'Ningún día con platos');
    await captura(dos, 'rm_copia_confirmar');
    await tocar(dos, 'bot_confirmar_copia');
    await esperar_pantalla(dos, 'rm_copia');
    await dibuja_algo_con(dos, `Diario recuperado de «${copia.nombre}»`);
    await esperar_texto(dos, '40 días con platos');

    // Lo que guarda ahora el segundo teléfono, en su almacén y sacado otra vez por
    // «Guardar una copia».
    assert.equal(await guardado_en_indexeddb(dos), diario, 'base.ini del segundo teléfono');
    const vuelta = await descargar(dos, 'bot_guardar_copia');
    assert.equal(vuelta.bytes, diario, 'el segundo teléfono tiene los mismos bytes');
    // Y se ve en el resto de pantallas: el calendario de hoy tiene platos.
    await tocar(dos, 'volver_copia');
    await esperar_pantalla(dos, 'rm_anadir_entrada');
    await tocar(dos, 'bot_cesta');
    await esperar_pantalla(dos, 'rm_mi_menu');
    await esperar_texto(dos, '383');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('copias: donde el teléfono comparte archivos, la copia va por Web Share dentro del toque', LIMITE, async () => {
  const e = await entorno();
  try {
    const diario = cuarenta_dias(new Date());
    await sembrar(e.ctx, diario);
    await e.ctx.addInitScript(() => {
      window.compartido = [];
      navigator.canShare = (d) => Boolean(d && d.files && d.files.length === 1);
      navigator.share = async (d) => {
        const activo = navigator.userActivation ? navigator.userActivation.isActive : null;
        const f = d.files[0];
        window.compartido.push({ nombre: f.name, tipo: f.type, bytes: await f.text(), activo });
      };
    });
    const p = e.pagina;
    await a_copias(p, e.url);
    await tocar(p, 'bot_guardar_copia');
    await p.waitForFunction(() => window.compartido.length > 0, null, { timeout: 15000 });
    const [c] = await p.evaluate(() => window.compartido);
    assert.equal(c.nombre, nombre_de_hoy('ini'));
    assert.equal(c.bytes, diario);
    assert.equal(c.activo, true, 'compartido dentro del gesto del usuario');
    await dibuja_algo_con(p, `Copia enviada: ${c.nombre}.`);
    // Una sola vez: el programa no lo vuelve a pedir en el fotograma siguiente.
    assert.equal((await p.evaluate(() => window.compartido)).length, 1);
    await tocar(p, 'bot_guardar_tabla');
    await p.waitForFunction(() => window.compartido.length > 1, null, { timeout: 15000 });
    const t = (await p.evaluate(() => window.compartido))[1];
    assert.equal(t.nombre, nombre_de_hoy('csv'));
    assert.equal(t.tipo, 'text/csv');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});
