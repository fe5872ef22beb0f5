// El diario en un Chromium de teléfono: el camino de añadir un plato con el total de la
// cabecera, lo guardado en IndexedDB, una recarga que conserva los platos del día y
// el calendario que los muestra, y el gesto atrás que fuera del menú principal no hace nada.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  captura, entorno, llegar, entrar, esperar_fotogramas, esperar_pantalla, esperar_texto,
  guardado_en_indexeddb, pantalla, platos, textos, tocar, tocar_texto,
  LIMITE,
} from './comun.mjs';

// El texto por defecto de un número: entero sin decimales, si no con dos.
const numero = (v) => (Number.isInteger(v) ? String(v) : v.toFixed(2));

// «Bebidas» es la categoría 1; se añade su primer plato con calorías (el agua no tiene, y
// un día de total 0 abre la lista de comidas en vez del menú).
const plato = platos().find((p) => p.categoria === 1 && p.calorias > 0);

async function total_cabecera(pagina) {
  const t = (await textos(pagina)).filter((x) => x.fuente === 'fnt_naranja_big');
  return t.length === 1 ? t[0].texto : JSON.stringify(t);
}

// Del menú principal a la ficha del plato, pasando por la comida dada y «Bebidas».
async function hasta_la_ficha(pagina, comida) {
  await llegar(pagina, 'rm_menu_diario');
  await tocar_texto(pagina, comida);
  await esperar_pantalla(pagina, 'rm_menu_diario_categorias');
  await tocar_texto(pagina, 'Bebidas');
  await esperar_pantalla(pagina, 'rm_menu_platos');
  // El nombre del plato está dentro de la caja de toque de su fila.
  await tocar_texto(pagina, plato.nombre);
  await esperar_pantalla(pagina, 'rm_ficha_producto');
}

async function base_ini(pagina) {
  return guardado_en_indexeddb(pagina);
}

test('diario: añadir un plato dos veces, recargar y verlo en el calendario y en el menú del día', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await entrar(pagina, e.url);
    await hasta_la_ficha(pagina, 'Desayuno');
    await esperar_texto(pagina, `Calorías: ${numero(plato.calorias)} kcal`);
    await esperar_texto(pagina, 'En tu menú: 0');
    assert.equal(await total_cabecera(pagina), '0');

    // El gesto atrás fuera del menú principal no cambia de pantalla ni sale de la página.
    await pagina.evaluate(() => history.back());
    await esperar_fotogramas(pagina, 5);
    assert.equal(await pantalla(pagina), 'rm_ficha_producto');

    await tocar(pagina, 'bot_anadir_menu');
    await esperar_texto(pagina, 'En tu menú: 1');
    assert.equal(await total_cabecera(pagina), numero(plato.calorias));
    // Guardado en IndexedDB en cuanto su transacción se confirma.
    const una = await base_ini(pagina);
    assert.match(una, new RegExp(`^menu=${plato.indice},$`, 'm'));
    await tocar(pagina, 'bot_anadir_menu');
    await esperar_texto(pagina, 'En tu menú: 2');
    assert.equal(await total_cabecera(pagina), numero(2 * plato.calorias));
    await captura(pagina, 'ficha_plato');

    const guardado = await base_ini(pagina);
    assert.match(guardado, new RegExp(`^menu=${plato.indice},${plato.indice},$`, 'm'));
    assert.match(guardado, new RegExp(`^calorias=${numero(2 * plato.calorias)}$`, 'm'));
    const [, ano, mes, dia] = guardado.match(/^\[(\d+)-(\d+)-(\d+)\]$/m).map(Number);

    // Tras recargar la página, el calendario muestra el día con sus platos.
    await pagina.reload();
    await entrar(pagina, e.url);
    await llegar(pagina, 'rm_anadir_entrada');
    await tocar(pagina, 'bot_ver_entrada');
    await esperar_pantalla(pagina, 'rm_calendario');
    const x = 140 * (dia % 7);
    const y = 100 + 85 * Math.floor(dia / 7);
    // Las casillas aparecen 5 fotogramas después de entrar.
    const casilla = await pagina.waitForFunction(([cx, cy]) => 1 + window.salud_prueba.controles()
      .findIndex((c) => c.nombre === 'calen_dia' && c.x === cx && c.y === cy), [x, y],
    { timeout: 10000, polling: 50 }).then(async (h) => (await h.jsonValue()) - 1).catch(() => -1);
    assert.ok(casilla >= 0, `hay casilla del día ${dia}`);
    const controles = await pagina.evaluate(() => window.salud_prueba.controles());
    const dias = controles.filter((c) => c.nombre === 'calen_dia');
    const del_dia = controles[casilla];
    assert.equal(del_dia.fotograma, 2, 'el día con platos muestra su fotograma de día con menú');
    assert.ok(dias.filter((c) => c !== del_dia).every((c) => c.fotograma === 1), 'los demás días, sin menú');
    await esperar_texto(pagina, `${numero(2 * plato.calorias)} kcal`);
    const mes_visto = (await textos(pagina)).map((t) => t.texto);
    assert.ok(mes_visto.includes(String(ano)), `el calendario muestra ${ano}: ${mes_visto}`);
    assert.ok(mes_visto.includes(String(dia)));
    await captura(pagina, 'calendario');

    // Tocar el día abre su menú: el plato, dos veces.
    const orden = dias.indexOf(del_dia);
    await tocar(pagina, 'calen_dia', orden);
    await esperar_pantalla(pagina, 'rm_mi_menu');
    await esperar_texto(pagina, plato.nombre);
    const filas = (await textos(pagina)).filter((t) => t.texto === plato.nombre);
    assert.equal(filas.length, 2);
    assert.equal(await total_cabecera(pagina), numero(2 * plato.calorias));
    assert.equal((await base_ini(pagina)), guardado, 'mirar no escribe nada');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('diario: si localStorage rechaza guardar, el plato se guarda igual (en IndexedDB)', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await pagina.addInitScript(() => {
      Storage.prototype.setItem = function () { throw new DOMException('lleno', 'QuotaExceededError'); };
    });
    await entrar(pagina, e.url);
    await hasta_la_ficha(pagina, 'Cena');
    await tocar(pagina, 'bot_anadir_menu');
    await esperar_texto(pagina, 'En tu menú: 1');
    assert.equal(await total_cabecera(pagina), numero(plato.calorias));
    assert.equal(await pagina.evaluate(() => localStorage.getItem('salud/base.ini')), null, 'no llegó a localStorage');
    assert.match(await base_ini(pagina), new RegExp(`^menu=${plato.indice},$`, 'm'));
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});
