// Tamaño y rapidez en Chromium: el .wasm y el .js comprimidos del sitio publicado por
// debajo de 1 MB, y la lógica y el dibujo de cada fotograma por debajo de 4 ms (mediana y
// percentil 99 de 300 fotogramas) en el menú principal, el calendario con un diario de
// veinte años y la ficha de planta más larga.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync, brotliCompressSync } from 'node:zlib';
import {
  RAIZ, SITIO, captura, entorno, llegar, entrar, esperar_fotogramas, esperar_pantalla,
  fotogramas, mediana_y_p99, platos, textos, tocar, tocar_texto,
  LIMITE,
} from './comun.mjs';

const LIMITE_MS = 4;
const FOTOGRAMAS = 300;

test('tamaño: salud.wasm y salud.js comprimidos ocupan menos de 1 MB', LIMITE, () => {
  let gzip = 0;
  let brotli = 0;
  for (const f of ['salud.wasm', 'salud.js']) {
    const datos = readFileSync(path.join(SITIO, f));
    gzip += gzipSync(datos, { level: 9 }).length;
    brotli += brotliCompressSync(datos).length;
    console.log(`${f}: ${datos.length} bytes, ${gzipSync(datos, { level: 9 }).length} con gzip`);
  }
  console.log(`juntos: ${gzip} bytes con gzip, ${brotli} con brotli`);
  assert.ok(gzip < 1024 * 1024, `${gzip} bytes`);
});

// Un diario de veinte años hasta hoy: cada día de 3 a 6 platos, con su total.
function diario_de_veinte_anos(hoy) {
  const catalogo = platos();
  let semilla = 12345;
  const azar = (n) => {
    semilla = (semilla * 1103515245 + 12345) % 2147483648;
    return semilla % n;
  };
  const lineas = [];
  const d = new Date(hoy.getFullYear() - 20, hoy.getMonth(), hoy.getDate());
  for (; d <= hoy; d.setDate(d.getDate() + 1)) {
    const menu = Array.from({ length: 3 + azar(4) }, () => azar(catalogo.length));
    const total = menu.reduce((s, i) => s + catalogo[i].calorias, 0);
    lineas.push(`[${d.getFullYear()}-${d.getMonth() + 1}-${d.getDate()}]`, `menu=${menu.map((i) => i + ',').join('')}`,
      `calorias=${Number.isInteger(total) ? total : total.toFixed(2)}`);
  }
  return { texto: lineas.join('\n') + '\n', dias: lineas.length / 3 };
}

// Se mide la pantalla ya asentada: sin imágenes del arranque por preparar. Una tanda de
// 300 fotogramas seguidos; si otro proceso de la máquina la estorba y no cumple, se mide
// otra, hasta tres, y todas se informan.
const TANDAS = 3;
async function medir(pagina, nombre) {
  await pagina.waitForFunction(() => !window.salud_prueba.precargando(), null, { timeout: 30000 });
  // Quieta, la página duerme: para medir, que corran todos.
  await pagina.evaluate(() => window.salud_prueba.mantener_despierto(true));
  await esperar_fotogramas(pagina, 15);
  const tandas = [];
  for (let i = 0; i < TANDAS; i++) {
    const desde = await fotogramas(pagina);
    await pagina.waitForFunction((h) => window.salud_prueba.fotogramas() >= h, desde + FOTOGRAMAS,
      { timeout: 60000, polling: 100 });
    const d = (await pagina.evaluate(() => window.salud_prueba.duraciones())).slice(-FOTOGRAMAS);
    assert.equal(d.length, FOTOGRAMAS);
    const m = mediana_y_p99(d);
    tandas.push(m);
    if (process.env.SALUD_DETALLE) console.log(JSON.stringify(d.map((x) => Math.round(x * 10) / 10)));
    console.log(`${nombre}: mediana ${m.mediana.toFixed(1)} ms, p99 ${m.p99.toFixed(1)} ms, `
      + `máximo ${m.max.toFixed(1)} ms en ${FOTOGRAMAS} fotogramas`);
    if (m.mediana < LIMITE_MS && m.p99 < LIMITE_MS) return m;
  }
  assert.fail(`${nombre}: ninguna tanda bajo ${LIMITE_MS} ms: ${JSON.stringify(tandas)}`);
}

test('fotograma: menú principal', LIMITE, async () => {
  const e = await entorno();
  try {
    await entrar(e.pagina, e.url);
    await medir(e.pagina, 'menú principal');
  } finally {
    await e.cerrar();
  }
});

test('fotograma: calendario con un diario de veinte años', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    const diario = diario_de_veinte_anos(new Date());
    await pagina.addInitScript((texto) => {
      if (!localStorage.getItem('salud/base.ini')) localStorage.setItem('salud/base.ini', texto);
    }, diario.texto);
    await entrar(pagina, e.url);
    await llegar(pagina, 'rm_anadir_entrada');
    await tocar(pagina, 'bot_ver_entrada');
    await esperar_pantalla(pagina, 'rm_calendario');
    await pagina.waitForFunction(() => window.salud_prueba.controles().filter((c) => c.nombre === 'calen_dia')
      .some((c) => c.fotograma === 2), null, { timeout: 10000 });
    console.log(`diario de ${diario.dias} días (${diario.texto.length} bytes)`);
    await medir(pagina, 'calendario');
  } finally {
    await e.cerrar();
  }
});

// La planta con más texto del catálogo.
function planta_mas_larga() {
  const filas = readFileSync(path.join(RAIZ, 'datos/plantas.tsv'), 'utf8').split('\n').filter((l) => l.trim());
  return filas.reduce((a, b) => (b.length > a.length ? b : a)).split('\t')[0];
}

// Arrastra la lista hacia arriba fotograma a fotograma y se queda quieta antes de soltar,
// para que no siga deslizándose.
async function arrastrar(pagina, x, y0, y1) {
  const a = await pagina.evaluate(([px, py]) => window.salud_prueba.a_cliente(px, py), [x, y0]);
  const b = await pagina.evaluate(([px, py]) => window.salud_prueba.a_cliente(px, py), [x, y1]);
  await pagina.mouse.move(a.x, a.y);
  await pagina.mouse.down();
  await esperar_fotogramas(pagina, 1);
  for (let i = 1; i <= 8; i++) {
    await pagina.mouse.move(a.x, a.y + ((b.y - a.y) * i) / 8);
    await esperar_fotogramas(pagina, 1);
  }
  await esperar_fotogramas(pagina, 3);
  await pagina.mouse.up();
  await esperar_fotogramas(pagina, 3);
}

test('fotograma: la ficha de planta más larga', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await entrar(pagina, e.url);
    const nombre = planta_mas_larga();
    await tocar(pagina, 'bot_guia_plantas');
    await esperar_pantalla(pagina, 'rm_portada_plantas');
    await tocar(pagina, 'bot_plantas_abc');
    await esperar_pantalla(pagina, 'rm_menu_abc');
    // Baja por la lista hasta que el nombre queda a la vista, lejos de la cabecera.
    const visible = async () => (await textos(pagina)).find((x) => x.texto === nombre && x.y > 180 && x.y < 520);
    for (let i = 0; i < 40 && !(await visible()); i++) await arrastrar(pagina, 500, 500, 300);
    assert.ok(await visible(), `se llega a ${nombre} en la lista`);
    await tocar_texto(pagina, nombre);
    await esperar_pantalla(pagina, 'rm_planta');
    assert.ok((await textos(pagina)).some((x) => x.texto === nombre), 'la ficha muestra su nombre');
    await captura(pagina, 'planta');
    await medir(pagina, `ficha de ${nombre}`);
  } finally {
    await e.cerrar();
  }
});

// Lo que cuesta cada cambio de pantalla en la página, con el espejo accesible y sin él:
// el cuadro entero en que la pantalla cambia (fotograma, descripción, espejo) y la
// maquetación que deja pendiente, forzada al final del cuadro. Es una medida, no un límite.
async function cambios_de_pantalla(pagina, url, con_espejo) {
  await pagina.addInitScript(() => {
    window.__cambios = [];
    // El bucle corre en cuadros (requestAnimationFrame) o en plazos (setTimeout).
    const medido = (cb) => (...args) => {
      const antes = window.salud_prueba ? window.salud_prueba.pantalla() : '';
      const t0 = performance.now();
      cb(...args);
      document.getElementById('espejo')?.getBoundingClientRect();
      const ms = performance.now() - t0;
      const despues = window.salud_prueba ? window.salud_prueba.pantalla() : '';
      if (antes && despues !== antes) window.__cambios.push({ a: despues, ms });
    };
    const pedir = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (cb) => pedir(medido(cb));
    const plazo = window.setTimeout.bind(window);
    window.setTimeout = (cb, ...resto) => plazo(typeof cb === 'function' ? medido(cb) : cb, ...resto);
  });
  const sin = () => {
    Module.salud.espejo.actualizar = () => {};
    Module.salud.espejo.enfocar = () => {};
    document.getElementById('espejo').replaceChildren();
  };
  const cambios = [];
  for (const destino of ['rm_planta', 'rm_menu_platos']) {
    await entrar(pagina, url);
    if (!con_espejo) await pagina.evaluate(sin);
    await llegar(pagina, destino);
    await esperar_fotogramas(pagina, 3);
    // El de la pantalla de arranque al menú principal también pide pantalla completa: fuera.
    cambios.push(...await pagina.evaluate(() => window.__cambios.filter((c) => c.a !== 'rm_portada')));
    if (con_espejo) assert.ok(await pagina.locator('#espejo h1').count() > 0, 'el espejo tiene su título');
  }
  return cambios;
}

// Tres vueltas, con y sin espejo alternados, para que lo demás que corra en la máquina
// estorbe a los dos por igual.
test('espejo: lo que añade a un cambio de pantalla (medida)', { timeout: 300000 }, async () => {
  const medidas = { con: [], sin: [] };
  for (let vuelta = 0; vuelta < 3; vuelta++) {
    for (const con_espejo of [true, false]) {
      const e = await entorno();
      try {
        const cambios = await cambios_de_pantalla(e.pagina, e.url, con_espejo);
        assert.ok(cambios.length >= 6, JSON.stringify(cambios));
        medidas[con_espejo ? 'con' : 'sin'].push(...cambios.map((c) => c.ms));
      } finally {
        await e.cerrar();
      }
    }
  }
  const con = mediana_y_p99(medidas.con);
  const sin = mediana_y_p99(medidas.sin);
  console.log(`cambio de pantalla con espejo: mediana ${con.mediana.toFixed(1)} ms, máximo ${con.max.toFixed(1)} ms; ` +
    `sin espejo: mediana ${sin.mediana.toFixed(1)} ms, máximo ${sin.max.toFixed(1)} ms ` +
    `(${medidas.con.length} cambios cada uno); el espejo añade ${(con.mediana - sin.mediana).toFixed(1)} ms a la mediana`);
});
