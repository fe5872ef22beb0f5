// El teclado del teléfono en Chromium: tocar un campo de texto enfoca el <input> oculto
// dentro del mismo toque (si no, el teléfono no abre su teclado), lo escrito llega al
// buscador, Retroceso borra sin ser la tecla atrás, el resultado se añade al menú, y el
// campo de calorías pide el teclado de cifras y acepta la coma decimal.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  captura, entorno, entrar, esperar_fotogramas, esperar_pantalla, esperar_texto,
  guardado_en_indexeddb, pantalla, platos, tocar, tocar_texto,
  LIMITE,
} from './comun.mjs';

const melon = platos().find((p) => p.nombre === 'Melón (tajada)');

// Lo que tenía el foco al acabar cada pointerup, visto desde window (después del lienzo).
async function vigilar_foco(pagina) {
  await pagina.evaluate(() => {
    window.foco_en_toque = [];
    window.addEventListener('pointerup', () => {
      const a = document.activeElement;
      window.foco_en_toque.push(a && a.id ? `${a.id}:${a.inputMode}` : '');
    });
  });
}

async function ultimo_foco(pagina) {
  return pagina.evaluate(() => window.foco_en_toque[window.foco_en_toque.length - 1]);
}

test('teclado: el buscador se enfoca en el toque, busca al escribir y su resultado se añade', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    assert.ok(melon, 'el catálogo tiene «Melón (tajada)»');
    await entrar(pagina, e.url);
    await tocar(pagina, 'bot_gestionar_calorias');
    await esperar_pantalla(pagina, 'rm_anadir_entrada');
    await tocar(pagina, 'bot_anadir_entrada');
    await esperar_pantalla(pagina, 'rm_menu_diario');
    await tocar_texto(pagina, 'Comida');
    await esperar_pantalla(pagina, 'rm_menu_diario_categorias');
    await vigilar_foco(pagina);

    await tocar(pagina, 'campo_buscar_categorias');
    await esperar_pantalla(pagina, 'rm_buscar');
    assert.equal(await ultimo_foco(pagina), 'salud-teclado:text', 'el <input> tiene el foco al acabar el toque');
    assert.equal(await pagina.evaluate(() => document.activeElement.id), 'salud-teclado');

    await pagina.keyboard.type('melon');
    await esperar_texto(pagina, 'melon');
    await esperar_texto(pagina, melon.nombre);
    await captura(pagina, 'buscar');
    // Retroceso con el campo enfocado borra una letra y no es la tecla atrás.
    await pagina.keyboard.press('Backspace');
    await esperar_texto(pagina, 'melo');
    await esperar_fotogramas(pagina, 3);
    assert.equal(await pantalla(pagina), 'rm_buscar');
    await pagina.keyboard.type('n');
    await esperar_texto(pagina, 'melon');

    await tocar_texto(pagina, melon.nombre);
    await esperar_pantalla(pagina, 'rm_ficha_producto');
    await tocar(pagina, 'bot_anadir_menu');
    await esperar_texto(pagina, 'En tu menú: 1');
    const guardado = await guardado_en_indexeddb(pagina);
    assert.match(guardado, new RegExp(`^menu=${melon.indice},$`, 'm'));
    assert.equal(await pagina.evaluate(() => document.activeElement.id), '', 'sin campo, sin teclado');

    // Calorías a mano: el teclado de cifras, la coma decimal e Intro para acabar.
    await tocar(pagina, 'bot_cesta');
    await esperar_pantalla(pagina, 'rm_mi_menu');
    await tocar(pagina, 'bot_anadir_calorias');
    await esperar_pantalla(pagina, 'rm_anadir_calorias');
    await tocar(pagina, 'campo_kcal');
    assert.equal(await ultimo_foco(pagina), 'salud-teclado:decimal');
    await pagina.keyboard.type('250,5');
    await esperar_texto(pagina, '250,5');
    await tocar(pagina, 'campo_nombre');
    assert.equal(await ultimo_foco(pagina), 'salud-teclado:text');
    await pagina.keyboard.type('Tapas');
    await esperar_texto(pagina, 'Tapas');
    await pagina.keyboard.press('Enter');
    await esperar_pantalla(pagina, 'rm_mi_menu');
    await esperar_texto(pagina, 'Tapas · 250.50 kcal');
    const despues = await guardado_en_indexeddb(pagina);
    assert.match(despues, new RegExp(`^menu=${melon.indice},r:250.50:Tapas,$`, 'm'));
    assert.match(despues, new RegExp(`^calorias=${(melon.calorias + 250.5).toFixed(2)}$`, 'm'));
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});
