// axe-core (de npm, dependencia de las pruebas) sobre la página de cada pantalla que se
// alcanza en el navegador, con su espejo accesible: ninguna infracción. La lista de la
// carpeta de copias solo existe en el escritorio; la confirmación de una copia se alcanza
// eligiendo un archivo.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import {
  entorno, esperar_fotogramas, esperar_gancho, esperar_pantalla, llegar, tocar, LIMITE, RUTAS,
} from './comun.mjs';

const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const SOLO_ESCRITORIO = ['rm_copia_lista', 'rm_copia_confirmar'];

let e;
before(async () => { e = await entorno(); });
after(async () => { await e?.cerrar(); });

async function infracciones(pagina) {
  await esperar_fotogramas(pagina, 4);
  await pagina.addScriptTag({ path: AXE });
  return pagina.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] }))
    .violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.html).join(' | ')}`));
}

async function abrir() {
  const pagina = await e.ctx.newPage();
  await pagina.goto(e.url);
  await esperar_gancho(pagina);
  await esperar_pantalla(pagina, 'rm_preportada');
  return pagina;
}

const pantallas = ['rm_preportada', ...Object.keys(RUTAS).filter((p) => !SOLO_ESCRITORIO.includes(p))];
for (const destino of pantallas) {
  test(`axe: ninguna infracción en ${destino}`, LIMITE, async () => {
    const pagina = await abrir();
    try {
      if (destino !== 'rm_preportada') await llegar(pagina, destino);
      assert.deepEqual(await infracciones(pagina), []);
    } finally {
      await pagina.close();
    }
  });
}

test('axe: ninguna infracción en rm_copia_confirmar', LIMITE, async () => {
  const pagina = await abrir();
  try {
    await llegar(pagina, 'rm_copia');
    const [selector] = await Promise.all([pagina.waitForEvent('filechooser'), tocar(pagina, 'bot_recuperar_copia')]);
    await selector.setFiles({ name: 'base.ini', mimeType: 'text/plain',
      buffer: Buffer.from('[2026-3-7]\nmenu=5,\ncalorias=100\n') });
    await esperar_pantalla(pagina, 'rm_copia_confirmar');
    assert.deepEqual(await infracciones(pagina), []);
  } finally {
    await pagina.close();
  }
});
