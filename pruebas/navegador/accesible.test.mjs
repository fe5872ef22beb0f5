// La aplicación sin ver el lienzo y sin puntero: el espejo accesible sobre el lienzo
// (su árbol de accesibilidad por pantalla, cada elemento sobre su caja, el foco y el
// anuncio al cambiar de pantalla, las listas que desplaza el lector), un recorrido solo
// con teclas y otro solo activando elementos del espejo, y el zoom con dos dedos.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import {
  abrir, activar, captura, entorno, esperar_fotogramas, esperar_pantalla, guardado_en_indexeddb, lista_de_categoria, llegar,
  TELEFONO,
  LIMITE,
  RAIZ, SITIO,
} from './comun.mjs';

const numero = (v) => (Number.isInteger(v) ? String(v) : v.toFixed(2));
// El primer plato de «Bebidas» con calorías, y su fila en la lista de la categoría.
const bebidas = lista_de_categoria(1);
const plato = bebidas.find((p) => p.calorias > 0);
const fila_plato = bebidas.indexOf(plato);

const arbol = (pagina) => pagina.locator('#espejo').ariaSnapshot();

async function foco(pagina) {
  return pagina.evaluate(() => ({
    etiqueta: document.activeElement.textContent,
    etiqueta_html: document.activeElement.tagName,
  }));
}

// Las teclas llegan al programa en el fotograma siguiente; activar tarda dos más.
async function pulsar(pagina, tecla, veces = 1) {
  for (let i = 0; i < veces; i++) await pagina.keyboard.press(tecla);
  await esperar_fotogramas(pagina, 3);
}

async function tabular_hasta(pagina, etiqueta) {
  for (let i = 0; i < 120; i++) {
    await pagina.keyboard.press('Tab');
    await esperar_fotogramas(pagina, 2);
    if ((await foco(pagina)).etiqueta === etiqueta) return;
  }
  throw new Error(`el tabulador no llega a «${etiqueta}»; está en «${(await foco(pagina)).etiqueta}»`);
}

async function ir(pagina, etiqueta, destino) {
  await tabular_hasta(pagina, etiqueta);
  await pulsar(pagina, 'Enter');
  await esperar_pantalla(pagina, destino);
  await esperar_fotogramas(pagina, 2);
}

// El título de la pantalla tiene el foco y se ha anunciado.
async function titulo_anunciado(pagina, titulo) {
  await pagina.waitForFunction((t) => document.getElementById('anuncio').textContent === t, titulo,
    { timeout: 5000 }).catch(() => {});
  assert.equal(await pagina.locator('#anuncio').textContent(), titulo);
  assert.deepEqual(await foco(pagina), { etiqueta: titulo, etiqueta_html: 'H1' });
}

test('espejo: cada pantalla tiene su título, sus botones y sus textos clave en el árbol de accesibilidad', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await abrir(pagina, e.url);
    const casos = [
      [null, 'rm_preportada', ['heading "Tu salud, día a día" [level=1]', 'button "Entrar"']],
      ['Entrar', 'rm_portada', ['heading "Tu salud" [level=1]', 'button "Calcula tu IMC"',
        'button "Diario de calorías"', 'button "Guía de plantas"', 'button "Farmacias cercanas"', 'button "Test"']],
      ['Diario de calorías', 'rm_anadir_entrada', ['heading "Diario de calorías" [level=1]',
        'button "Añadir entrada"', 'button "Aviso de la semana"', 'button "Inicio"', 'button "Menú del día"',
        'button "Volver"']],
      ['Añadir entrada', 'rm_menu_diario', ['heading "Elige la comida" [level=1]', 'button "Desayuno"',
        'paragraph: "Total del día: 0 calorías.']],
      ['Desayuno', 'rm_menu_diario_categorias', ['heading "Elige qué comes" [level=1]', 'button "Bebidas"']],
      ['Bebidas', 'rm_menu_platos', ['heading "Bebidas" [level=1]', '- list:', `button "${plato.nombre}"`]],
    ];
    for (const [boton, pantalla, esperado] of casos) {
      if (boton) await activar(pagina, boton, pantalla);
      const a = await arbol(pagina);
      for (const linea of esperado) assert.ok(a.includes(linea), `${pantalla}: falta ${linea} en\n${a}`);
    }
    // Las filas de la lista son elementos de una lista.
    assert.equal(await pagina.locator('#espejo ul li button', { hasText: plato.nombre }).count(), 1);
    await pagina.locator('#espejo').getByRole('button', { name: plato.nombre }).dispatchEvent('click');
    await esperar_pantalla(pagina, 'rm_ficha_producto');
    await esperar_fotogramas(pagina, 3);
    const ficha = await arbol(pagina);
    for (const linea of [`paragraph: ${plato.nombre}`, `paragraph: "Calorías: ${numero(plato.calorias)} kcal"`,
      'paragraph: "En tu menú: 0"', 'button "Añadir al menú"'])
      assert.ok(ficha.includes(linea), `ficha: falta ${linea} en\n${ficha}`);
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('espejo: cada botón está sobre su caja del lienzo, y no quita el dedo al lienzo', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await abrir(pagina, e.url);
    await activar(pagina, 'Entrar', 'rm_portada');
    for (const [nombre, etiqueta] of [['bot_test_imc', 'Calcula tu IMC'], ['cabecera_test', 'Test'],
      ['bot_farmacias', 'Farmacias cercanas']]) {
      const c = await pagina.evaluate((n) => window.salud_prueba.control(n), nombre);
      const esperada = await pagina.evaluate(([a, b, d, f]) => [window.salud_prueba.a_cliente(a, b),
        window.salud_prueba.a_cliente(d, f)], [c.izquierda, c.arriba, c.derecha, c.abajo]);
      const caja = await pagina.locator('#espejo').getByRole('button', { name: etiqueta, exact: true }).boundingBox();
      assert.ok(Math.abs(caja.x - esperada[0].x) < 1 && Math.abs(caja.y - esperada[0].y) < 1, etiqueta);
      assert.ok(Math.abs(caja.x + caja.width - esperada[1].x) < 1 &&
        Math.abs(caja.y + caja.height - esperada[1].y) < 1, etiqueta);
    }
    // Un toque de verdad sobre el botón sigue llegando al lienzo.
    const arriba = await pagina.evaluate(() => {
      const c = window.salud_prueba.control('bot_guia_plantas');
      const p = window.salud_prueba.a_cliente((c.izquierda + c.derecha) / 2, (c.arriba + c.abajo) / 2);
      return document.elementFromPoint(p.x, p.y).id;
    });
    assert.equal(arriba, 'lienzo');
  } finally {
    await e.cerrar();
  }
});

test('teclado: añadir un plato, leer el calendario y abrir una planta solo con teclas', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await abrir(pagina, e.url);
    await ir(pagina, 'Entrar', 'rm_portada');
    await titulo_anunciado(pagina, 'Tu salud');
    await ir(pagina, 'Diario de calorías', 'rm_anadir_entrada');
    await ir(pagina, 'Añadir entrada', 'rm_menu_diario');
    await ir(pagina, 'Desayuno', 'rm_menu_diario_categorias');
    await ir(pagina, 'Bebidas', 'rm_menu_platos');
    await tabular_hasta(pagina, bebidas[0].nombre);
    await pulsar(pagina, 'ArrowDown', fila_plato);
    assert.equal((await foco(pagina)).etiqueta, plato.nombre, 'la flecha baja recorre las filas');
    await pulsar(pagina, 'Enter');
    await esperar_pantalla(pagina, 'rm_ficha_producto');
    await captura(pagina, 'anillo_de_foco_ficha');
    await ir(pagina, 'Añadir al menú', 'rm_ficha_producto');
    const base = await guardado_en_indexeddb(pagina);
    assert.match(base, new RegExp(`^menu=${plato.indice},$`, 'm'));
    assert.ok((await arbol(pagina)).includes('paragraph: "En tu menú: 1"'));

    await ir(pagina, 'Calendario', 'rm_calendario');
    await esperar_fotogramas(pagina, 8);
    const dia = await pagina.evaluate(() => new Date().getDate());
    const calendario = await arbol(pagina);
    assert.match(calendario, new RegExp(`button "${dia} de \\p{L}+: ${numero(plato.calorias)} calorías"`, 'u'),
      calendario);
    await tabular_hasta(pagina, 'Mes siguiente');
    await captura(pagina, 'anillo_de_foco_calendario');
    // Escape es el botón de volver: del calendario al centro del diario, y de ahí al menú.
    await pulsar(pagina, 'Escape');
    await esperar_pantalla(pagina, 'rm_anadir_entrada');
    await pulsar(pagina, 'Escape');
    await esperar_pantalla(pagina, 'rm_portada');
    await ir(pagina, 'Guía de plantas', 'rm_portada_plantas');
    await ir(pagina, 'Plantas de la A a la Z', 'rm_menu_abc');
    await ir(pagina, 'Tomillo', 'rm_planta');
    await titulo_anunciado(pagina, 'Tomillo');
    assert.ok((await arbol(pagina)).includes('paragraph: "Descripción:"'));
    await pulsar(pagina, 'Escape');
    await esperar_pantalla(pagina, 'rm_menu_abc');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('lector de pantalla: la lista se desplaza con su gesto, el foco trae la fila y el doble toque la abre', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await abrir(pagina, e.url);
    await activar(pagina, 'Entrar', 'rm_portada');
    await activar(pagina, 'Guía de plantas', 'rm_portada_plantas');
    await activar(pagina, 'Plantas de la A a la Z', 'rm_menu_abc');
    await titulo_anunciado(pagina, 'Guía de plantas medicinales: por orden alfabético');
    const y_de = (t) => pagina.evaluate((x) => window.salud_prueba.textos().find((z) => z.texto === x)?.y, t);
    // Una fila de abajo, que sigue dibujada tras subir la lista (solo se dibujan las que se ven).
    const fila = await pagina.evaluate(() => window.salud_prueba.textos()
      .filter((t) => t.x < 996 && t.y > 450 && t.y < 600)[0].texto);
    const antes = await y_de(fila);
    // El gesto de desplazar del lector mueve la lista reflejada; la del lienzo la sigue.
    await pagina.locator('#espejo ul').evaluate((ul) => { ul.scrollTop += 200; });
    await esperar_fotogramas(pagina, 4);
    const despues = await y_de(fila);
    assert.ok(despues < antes - 100, `la lista del lienzo se ha movido: ${antes} → ${despues}`);
    // Llevar el foco del lector a una fila lejana la trae a la vista en el lienzo.
    const tomillo = pagina.locator('#espejo').getByRole('button', { name: 'Tomillo', exact: true });
    await tomillo.evaluate((b) => b.focus());
    await esperar_fotogramas(pagina, 4);
    const y = await y_de('Tomillo');
    assert.ok(y > 140 && y < 640, `Tomillo se ve en el lienzo (y = ${y})`);
    await tomillo.dispatchEvent('click');
    await esperar_pantalla(pagina, 'rm_planta');
    await esperar_fotogramas(pagina, 3);
    await titulo_anunciado(pagina, 'Tomillo');
    await activar(pagina, 'Volver', 'rm_menu_abc');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('zoom: la página deja ampliar con dos dedos', LIMITE, () => {
  for (const sitio of [SITIO, path.join(RAIZ, 'programas/web/sitio')]) {
    const html = readFileSync(path.join(sitio, 'index.html'), 'utf8');
    const meta = html.match(/<meta name="viewport" content="([^"]*)"/)[1];
    assert.doesNotMatch(meta, /user-scalable\s*=\s*(no|0)/);
    assert.doesNotMatch(meta, /maximum-scale\s*=\s*1(\.0*)?\b/);
  }
});

test('zoom: ningún elemento de la página quita el pellizco; solo el lienzo se queda el arrastre de un dedo', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await abrir(pagina, e.url);
    await activar(pagina, 'Entrar', 'rm_portada');
    const estilos = await pagina.evaluate(() => [document.documentElement, document.body, ...document.body.querySelectorAll('*')]
      .map((el) => [el.id || el.tagName, getComputedStyle(el).touchAction]));
    assert.deepEqual(estilos.filter(([, t]) => t === 'none'), []);
    assert.deepEqual(estilos.filter(([id]) => id === 'lienzo'), [['lienzo', 'pinch-zoom']]);
  } finally {
    await e.cerrar();
  }
});

// El botón «Aa» de la ficha de una planta, y el tamaño (en %) que dice.
const boton_aa = (pagina) => pagina.locator('#espejo').getByRole('button', { name: /^Tamaño del texto: / });
const tamano_aa = async (pagina) => Number((await boton_aa(pagina).textContent()).match(/(\d+) %$/)[1]);

// Los tamaños que ofrece «Aa», pulsándolo hasta que se repite, empezando por el actual.
async function tamanos_aa(pagina) {
  const tamanos = [await tamano_aa(pagina)];
  for (let i = 0; i < 10; i++) {
    await boton_aa(pagina).dispatchEvent('click');
    await esperar_fotogramas(pagina, 3);
    const t = await tamano_aa(pagina);
    if (tamanos.includes(t)) break;
    tamanos.push(t);
  }
  return tamanos;
}

test('tamaño del texto: la letra por defecto del navegador fija el tamaño de partida', LIMITE, async () => {
  const e = await entorno();
  // La ficha de una planta con la letra por defecto del navegador a `px`, en un perfil
  // nuevo (sin tamaño elegido) o en el de `pagina_de`.
  async function ficha(px, pagina_de = null) {
    const ctx = pagina_de ? pagina_de.context() : await e.navegador.newContext(TELEFONO);
    const pagina = await ctx.newPage();
    const cdp = await e.ctx.newCDPSession(pagina);
    await cdp.send('Page.enable');
    await cdp.send('Page.setFontSizes', { fontSizes: { standard: px } });
    await abrir(pagina, e.url);
    assert.equal(await pagina.evaluate(() => getComputedStyle(document.documentElement).fontSize), `${px}px`);
    await llegar(pagina, 'rm_planta');
    await esperar_fotogramas(pagina, 3);
    return pagina;
  }
  try {
    const normal = await ficha(16);
    const tamanos = await tamanos_aa(normal);
    await normal.context().close();
    assert.equal(tamanos[0], 100);
    assert.ok(tamanos.length >= 3, JSON.stringify(tamanos));
    // De partida, el mayor que no pasa del pedido (24 px son el 150 %, 40 px más que ninguno).
    const vistos = [];
    const esperados = [];
    for (const px of [16, 20, 22, 24, 32, 40]) {
      esperados.push([px, Math.max(...tamanos.filter((t) => t <= (px / 16) * 100 + 1))]);
      const pagina = await ficha(px);
      vistos.push([px, await tamano_aa(pagina)]);
      await pagina.context().close();
    }
    assert.deepEqual(vistos, esperados);
    assert.equal(vistos[5][1], Math.max(...tamanos));
    // Lo elegido con «Aa» gana a lo que pida el navegador, también al volver a abrir.
    const pagina = await ficha(20);
    assert.equal(await tamano_aa(pagina), 125);
    await boton_aa(pagina).dispatchEvent('click');
    await esperar_fotogramas(pagina, 3);
    assert.equal(await tamano_aa(pagina), 150);
    const otra = await ficha(32, pagina);
    assert.equal(await tamano_aa(otra), 150);
  } finally {
    await e.cerrar();
  }
});

test('tamaño del texto: en un ordenador, el zoom del navegador fija el tamaño de partida', LIMITE, async () => {
  // A 200 % de zoom, Chromium da una ventana de la mitad de px CSS (outerWidth el doble
  // que innerWidth) y el doble de devicePixelRatio; aquí se le dan esas medidas a la
  // página. [densidad, ventana / página, zoom pedido]: sin zoom en una pantalla de 2×, o
  // con un panel lateral que estrecha la página, no hay zoom que tomar.
  const casos = [[1, 1, 1], [2, 2, 2], [1.25, 1.25, 1.25], [1.5, 1.5, 1.5], [2, 1, 1], [1, 1.3, 1]];
  const vistos = [];
  const esperados = [];
  let tamanos = null;
  for (const [dpr, razon, zoom] of casos) {
    const e = await entorno({ contexto: { viewport: { width: 1136, height: 640 }, deviceScaleFactor: dpr,
      isMobile: false, hasTouch: false } });
    try {
      const { pagina } = e;
      await pagina.addInitScript((r) => {
        Object.defineProperty(window, 'outerWidth', { get: () => Math.round(window.innerWidth * r), configurable: true });
      }, razon);
      await abrir(pagina, e.url);
      // Con ratón, sin pantalla táctil: se llega por el espejo.
      for (const [boton, destino] of [['Entrar', 'rm_portada'], ['Guía de plantas', 'rm_portada_plantas'],
        ['Plantas de la A a la Z', 'rm_menu_abc'], ['Ajo', 'rm_planta']]) await activar(pagina, boton, destino);
      vistos.push([dpr, razon, await tamano_aa(pagina)]);
      if (!tamanos) tamanos = await tamanos_aa(pagina);
      esperados.push([dpr, razon, Math.max(...tamanos.filter((t) => t <= zoom * 100 + 1))]);
    } finally {
      await e.cerrar();
    }
  }
  assert.deepEqual(vistos, esperados);
  assert.ok(vistos[1][2] > 100 && vistos[1][2] === Math.max(...tamanos), JSON.stringify(vistos));
});
