// Una ración y media en un Chromium de teléfono: en la ficha de la merluza a la plancha,
// un toque en «+» y otro en «Añadir al menú» suben el total de la cabecera 1½ veces las
// kcal del plato, y lo guardado lleva esa cantidad con sus kcal.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  entorno, entrar, esperar_texto, guardado_en_indexeddb, llegar, platos, textos, tocar,
  LIMITE,
} from './comun.mjs';

// La ruta de la ficha llega a la merluza a la plancha.
const plato = platos().find((p) => p.nombre === 'Merluza a la plancha (ración)');

async function total_cabecera(pagina) {
  const t = (await textos(pagina)).filter((x) => x.fuente === 'fnt_naranja_big');
  return t.length === 1 ? Number(t[0].texto) : NaN;
}

test('porciones: «+» y «Añadir al menú» suben el total 1½ veces las kcal del plato', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await entrar(pagina, e.url);
    await llegar(pagina, 'rm_ficha_producto');
    await esperar_texto(pagina, 'Ración: 1');
    const antes = await total_cabecera(pagina);
    await tocar(pagina, 'bot_porcion_mas');
    await esperar_texto(pagina, 'Ración: 1½');
    await esperar_texto(pagina, `Calorías: ${1.5 * plato.calorias} kcal`);
    await tocar(pagina, 'bot_anadir_menu');
    await esperar_texto(pagina, 'En tu menú: 1½');
    assert.equal(await total_cabecera(pagina), antes + 1.5 * plato.calorias);
    const guardado = await guardado_en_indexeddb(pagina);
    assert.match(guardado, new RegExp(`^menu=c${plato.indice}:1\\.50:${1.5 * plato.calorias}:`, 'm'));
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});
