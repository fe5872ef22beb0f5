// Los formularios solo con el espejo accesible, como los usa un lector de pantalla: cada
// paso es un clic sobre un elemento del espejo (su doble toque), sin puntero, y lo escrito
// va al <input> enfocado. Activar un botón con un campo enfocado actúa en seguida, sin que
// el campo tenga que soltar antes el foco, y con todo lo escrito; dos activaciones seguidas actúan las dos, en su
// orden; los campos de «Nuevo plato» son cuadros de texto con su etiqueta y su valor; lo
// que se añade se dice en la región role="status".
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  abrir, activar, entorno, esperar_fotogramas, esperar_pantalla, fotogramas, guardado_en_indexeddb,
  lista_de_categoria, pantalla, LIMITE,
} from './comun.mjs';

const espejo = (pagina) => pagina.locator('#espejo');
const boton = (pagina, nombre) => espejo(pagina).getByRole('button', { name: nombre, exact: true }).first();
const campo = (pagina, nombre) => espejo(pagina).getByRole('textbox', { name: nombre, exact: true });

// Hasta el formulario de las calorías a mano, botón a botón.
async function hasta_anadir_calorias(pagina) {
  for (const [nombre, destino] of [['Entrar', 'rm_portada'], ['Diario de calorías', 'rm_anadir_entrada'],
    ['Añadir entrada', 'rm_menu_diario'], ['Comida', 'rm_menu_diario_categorias'],
    ['Añadir calorías', 'rm_anadir_calorias']]) await activar(pagina, nombre, destino);
}

// El total del día que el espejo lee en la cabecera.
async function total(pagina) {
  const t = await espejo(pagina).getByText(/^Total del día: /).first().textContent();
  const m = t.match(/^Total del día: ([\d.]+) calorías/);
  assert.ok(m, `sin total en «${t}»`);
  return Number(m[1]);
}

// El doble toque sobre un campo le da el foco (y en el teléfono el teclado); lo escrito
// llega por el teclado al <input> enfocado.
async function escribir(pagina, nombre, texto) {
  await campo(pagina, nombre).dispatchEvent('click');
  await esperar_fotogramas(pagina, 2);
  assert.equal(await pagina.evaluate(() => document.activeElement.getAttribute('aria-label')), nombre);
  await pagina.keyboard.type(texto);
}

test('formularios: con el kcal enfocado, «Añadir» suma las 650 kcal en menos de 20 fotogramas, sin soltar antes el campo', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await abrir(pagina, e.url);
    await hasta_anadir_calorias(pagina);
    const antes = await total(pagina);
    await escribir(pagina, 'Calorías (kcal)', '650');
    // El clic llega con el <input> aún enfocado (el teclado abierto), justo tras escribir.
    const desde = await pagina.evaluate(() => {
      const activo = document.activeElement;
      if (activo.getAttribute('aria-label') !== 'Calorías (kcal)') throw new Error('el campo ya no tiene el foco');
      const b = [...document.querySelectorAll('#espejo button')].find((x) => x.textContent === 'Añadir');
      b.click();
      return window.salud_prueba.fotogramas();
    });
    await pagina.waitForFunction(() => window.salud_prueba.pantalla() === 'rm_mi_menu', null, { timeout: 5000, polling: 10 });
    const tras = (await fotogramas(pagina)) - desde;
    console.log(`«Añadir» actuó y cambió de pantalla en ${tras} fotogramas`);
    assert.ok(tras <= 20, `el formulario actuó ${tras} fotogramas después`);
    await esperar_fotogramas(pagina, 2);
    assert.equal(await total(pagina), antes + 650);
    assert.match(await guardado_en_indexeddb(pagina), /^menu=r:650:,$/m);
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('formularios: «Añadir» y en seguida «Inicio»: la entrada se guarda y se queda en el menú del día; otro «Inicio» va al inicio', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await abrir(pagina, e.url);
    await hasta_anadir_calorias(pagina);
    await escribir(pagina, 'Calorías (kcal)', '65');
    // La última cifra y los dos clics en la misma tarea de la página, antes de ningún
    // fotograma: «Añadir» actúa con las tres cifras; «Inicio» se pidió sobre el
    // formulario, que ya no está, y no cae en el menú del día.
    await pagina.evaluate(() => {
      const b = (n) => [...document.querySelectorAll('#espejo button')].find((x) => x.textContent === n);
      const kcal = document.activeElement;
      kcal.value += '0';
      kcal.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: '0' }));
      b('Añadir').click();
      b('Inicio').click();
    });
    await esperar_pantalla(pagina, 'rm_mi_menu');
    await esperar_fotogramas(pagina, 10);
    assert.equal(await pantalla(pagina), 'rm_mi_menu');
    const guardado = await guardado_en_indexeddb(pagina);
    assert.match(guardado, /^menu=r:650:,$/m);
    assert.match(guardado, /^calorias=650$/m);
    await activar(pagina, 'Inicio', 'rm_portada');
    assert.equal(await guardado_en_indexeddb(pagina), guardado);
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('formularios: los campos de «Nuevo plato» son cuadros de texto con su etiqueta, su pista y su valor', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await abrir(pagina, e.url);
    for (const [nombre, destino] of [['Entrar', 'rm_portada'], ['Diario de calorías', 'rm_anadir_entrada'],
      ['Añadir entrada', 'rm_menu_diario'], ['Comida', 'rm_menu_diario_categorias'],
      ['Nuevo plato', 'rm_nuevo_plato']]) await activar(pagina, nombre, destino);
    // [etiqueta, lo que se escribe]: cada uno por su etiqueta visible, no por su pista.
    const casos = [['Nombre', 'Tortilla de prueba'], ['Calorías (kcal)', '300'], ['Proteínas (g)', '12'],
      ['Grasas (g)', '20'], ['Carbohidratos (g)', '5']];
    await escribir(pagina, 'Nombre', 'Tortilla de prueba');
    // El doble toque en «Calorías (kcal)» y lo escrito en él, en la misma tarea, con el
    // nombre aún enfocado en el programa: lo escrito es del campo de su <input>.
    await pagina.evaluate(() => {
      const kcal = [...document.querySelectorAll('#espejo input')].find((i) => i.getAttribute('aria-label') === 'Calorías (kcal)');
      kcal.click();
      kcal.value = '300';
      kcal.dispatchEvent(new InputEvent('input', { inputType: 'insertText', data: '300' }));
    });
    await esperar_fotogramas(pagina, 3);
    for (const [nombre, texto] of casos.slice(2)) {
      await escribir(pagina, nombre, texto);
      await esperar_fotogramas(pagina, 3);
    }
    // Los valores llegan al programa: el espejo los publica de vuelta en cada <input>.
    await boton(pagina, 'Volver').evaluate((b) => b.focus());
    await esperar_fotogramas(pagina, 4);
    const arbol = await espejo(pagina).ariaSnapshot();
    for (const [nombre, texto] of casos) {
      const linea = new RegExp(`^\\s*- textbox "${nombre.replace(/[()]/g, '\\$&')}": "?${texto}"?$`, 'm');
      assert.match(arbol, linea, `falta el cuadro «${nombre}» con «${texto}»`);
    }
    const nodos = await pagina.evaluate(() => [...document.querySelectorAll('#espejo input')].map((i) => ({
      nombre: i.getAttribute('aria-label'),
      valor: i.value,
      pista: i.getAttribute('aria-describedby') ? document.getElementById(i.getAttribute('aria-describedby')).textContent : '',
      teclado: i.inputMode,
    })));
    assert.deepEqual(nodos.map((n) => [n.nombre, n.valor]), casos);
    // Las cifras piden el teclado numérico; el nombre, el de letras; las pistas se leen aparte.
    assert.deepEqual(nodos.map((n) => n.teclado), ['text', 'decimal', 'decimal', 'decimal', 'decimal']);
    assert.ok(nodos.some((n) => n.pista !== ''), JSON.stringify(nodos));
    // Ni un cuadro sin nombre ni dos con el mismo: antes, los tres nutrientes se llamaban igual.
    assert.equal(new Set(nodos.map((n) => n.nombre)).size, nodos.length);
    // La categoría: sus flechas tienen nombre y el selector dice la elegida. Dos
    // activaciones seguidas de la misma flecha avanzan dos, aunque la primera cambie el espejo.
    assert.match(arbol, /button "Categoría anterior"/);
    assert.match(arbol, /button "Categoría siguiente"/);
    const categoria = espejo(pagina).getByRole('spinbutton', { name: 'Categoría', exact: true });
    const valor = () => categoria.getAttribute('aria-valuetext');
    const vistas = [await valor()];
    for (let i = 0; i < 2; i++) {
      await boton(pagina, 'Categoría siguiente').dispatchEvent('click');
      await esperar_fotogramas(pagina, 3);
      vistas.push(await valor());
    }
    await boton(pagina, 'Categoría anterior').dispatchEvent('click');
    await esperar_fotogramas(pagina, 3);
    assert.equal(await valor(), vistas[1]);
    await boton(pagina, 'Categoría anterior').dispatchEvent('click');
    await esperar_fotogramas(pagina, 3);
    assert.equal(await valor(), vistas[0]);
    assert.equal(new Set(vistas).size, 3, JSON.stringify(vistas));
    await pagina.evaluate(() => {
      const b = [...document.querySelectorAll('#espejo button')].find((x) => x.textContent === 'Categoría siguiente');
      b.click();
      b.click();
    });
    await esperar_fotogramas(pagina, 4);
    assert.equal(await valor(), vistas[2], 'las dos activaciones de la misma tarea actúan');
    assert.doesNotMatch(arbol, /button ""|- button$/m, arbol);
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('formularios: «Añadir al menú» se dice en la región role="status" con el total nuevo', LIMITE, async () => {
  const plato = lista_de_categoria(1).find((p) => p.calorias > 0);
  const e = await entorno();
  try {
    const { pagina } = e;
    await abrir(pagina, e.url);
    for (const [nombre, destino] of [['Entrar', 'rm_portada'], ['Diario de calorías', 'rm_anadir_entrada'],
      ['Añadir entrada', 'rm_menu_diario'], ['Desayuno', 'rm_menu_diario_categorias'], ['Bebidas', 'rm_menu_platos'],
      [plato.nombre, 'rm_ficha_producto']]) await activar(pagina, nombre, destino);
    const region = pagina.getByRole('status');
    assert.equal(await region.count(), 1);
    await activar(pagina, 'Añadir al menú');
    const total = Number.isInteger(plato.calorias) ? String(plato.calorias) : plato.calorias.toFixed(2);
    const esperado = `Añadido al menú: ${plato.nombre}. Total del día: ${total} calorías.`;
    await pagina.waitForFunction((t) => document.querySelector('[role="status"]').textContent === t, esperado,
      { timeout: 5000 }).catch(() => {});
    assert.equal(await region.textContent(), esperado);
    assert.equal(await pantalla(pagina), 'rm_ficha_producto');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});
