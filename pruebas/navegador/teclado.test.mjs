// El teclado del teléfono en Chromium: tocar un campo de texto enfoca su <input> del
// espejo dentro del mismo toque (si no, el teléfono no abre su teclado), lo escrito llega al
// buscador, Retroceso borra sin ser la tecla atrás, el resultado se añade al menú, y el
// campo de calorías pide el teclado de cifras y acepta la coma decimal.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  captura, entorno, entrar, esperar_fotogramas, esperar_pantalla, esperar_texto,
  guardado_en_indexeddb, llegar, pantalla, platos, tocar, tocar_texto,
  LIMITE,
} from './comun.mjs';

const melon = platos().find((p) => p.nombre === 'Melón (tajada)');

// Lo que tenía el foco al acabar cada pointerup, visto desde window (después del lienzo).
async function vigilar_foco(pagina) {
  await pagina.evaluate(() => {
    window.foco_en_toque = [];
    window.addEventListener('pointerup', () => {
      const a = document.activeElement;
      window.foco_en_toque.push(a && a.tagName === 'INPUT' ? `${a.getAttribute('aria-label')}:${a.inputMode}` : '');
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
    const buscador = await ultimo_foco(pagina);
    assert.match(buscador, /^[^:]+:(text|search)$/, 'el <input> del buscador tiene el foco al acabar el toque');
    assert.equal(await pagina.evaluate(() => document.activeElement.closest('#espejo') !== null), true);
    assert.equal(await pagina.locator('input').count(), await pagina.locator('#espejo input').count(),
      'no hay ningún <input> fuera del espejo');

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
    assert.notEqual(await pagina.evaluate(() => document.activeElement.tagName), 'INPUT', 'sin campo, sin teclado');

    // Calorías a mano: el teclado de cifras, la coma decimal e Intro para acabar.
    await tocar(pagina, 'bot_cesta');
    await esperar_pantalla(pagina, 'rm_mi_menu');
    await tocar(pagina, 'bot_anadir_calorias');
    await esperar_pantalla(pagina, 'rm_anadir_calorias');
    await tocar(pagina, 'campo_kcal');
    assert.match(await ultimo_foco(pagina), /:decimal$/);
    await pagina.keyboard.type('250,5');
    await esperar_texto(pagina, '250,5');
    await tocar(pagina, 'campo_nombre');
    assert.match(await ultimo_foco(pagina), /:text$/);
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

// Un teclado del sistema de mentira: Chromium sin pantalla no abre ninguno, pero la página
// solo lo ve por visualViewport, que aquí se encoge a voluntad (__teclado(alto)).
function teclado_de_mentira() {
  const vv = new EventTarget();
  Object.assign(vv, { offsetTop: 0, offsetLeft: 0, scale: 1, width: innerWidth, height: innerHeight });
  Object.defineProperty(window, 'visualViewport', { value: vv, configurable: true });
  window.__teclado = (alto) => {
    vv.width = innerWidth;
    vv.height = innerHeight - alto;
    vv.dispatchEvent(new Event('resize'));
  };
}

// La caja en px CSS de la ventana de un control y de un texto dibujado.
async function en_ventana(pagina, control, texto) {
  return pagina.evaluate(([n, t]) => {
    const s = window.salud_prueba;
    const caja = (x1, y1, x2, y2) => {
      const a = s.a_cliente(x1, y1);
      const b = s.a_cliente(x2, y2);
      return { arriba: Math.min(a.y, b.y), abajo: Math.max(a.y, b.y) };
    };
    const c = s.control(n);
    const d = s.textos().find((x) => x.texto === t);
    return { campo: caja(c.izquierda, c.arriba, c.derecha, c.abajo), etiqueta: caja(d.x, d.y, d.x + d.ancho, d.y + d.alto) };
  }, [control, texto]);
}

test('teclado: con el teclado del sistema abierto, el campo enfocado y su etiqueta siguen a la vista', LIMITE, async () => {
  // [ventana, alto del teclado]: el último es un teléfono en vertical, con la aplicación girada.
  const casos = [[{ width: 844, height: 390 }, 200], [{ width: 844, height: 334 }, 200], [{ width: 390, height: 844 }, 300]];
  for (const [viewport, alto] of casos) {
    const e = await entorno({ contexto: { viewport } });
    try {
      const { pagina } = e;
      await pagina.addInitScript(teclado_de_mentira);
      await entrar(pagina, e.url);
      await llegar(pagina, 'rm_nuevo_plato');
      await tocar(pagina, 'campo_carbohidratos');
      const antes = await en_ventana(pagina, 'campo_carbohidratos', 'Carbohidratos (g)');
      await pagina.evaluate((a) => window.__teclado(a), alto);
      await esperar_fotogramas(pagina, 2);
      const visible = viewport.height - alto;
      const con = await en_ventana(pagina, 'campo_carbohidratos', 'Carbohidratos (g)');
      const caso = `${viewport.width}×${viewport.height} con ${alto} px: ${JSON.stringify({ antes, con })}`;
      assert.ok(antes.campo.abajo > visible, `sin mover, el teclado taparía el campo: ${caso}`);
      for (const z of [con.campo, con.etiqueta]) assert.ok(z.arriba >= -0.5 && z.abajo <= visible + 0.5, caso);
      // El <input> del espejo se mueve con el dibujo y sigue con el foco.
      const entrada = await pagina.locator('#espejo').getByRole('textbox', { name: 'Carbohidratos (g)' }).boundingBox();
      assert.ok(Math.abs(Math.max(entrada.y, entrada.y + entrada.height) - con.campo.abajo) < 1, caso);
      assert.equal(await pagina.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Carbohidratos (g)');
      await pagina.keyboard.type('12');
      await esperar_texto(pagina, '12');
      // Cerrado el teclado, todo vuelve a su sitio.
      await pagina.evaluate(() => window.__teclado(0));
      await esperar_fotogramas(pagina, 2);
      assert.deepEqual(await en_ventana(pagina, 'campo_carbohidratos', 'Carbohidratos (g)'), antes);
      assert.deepEqual(e.consola, []);
    } finally {
      await e.cerrar();
    }
  }
});
