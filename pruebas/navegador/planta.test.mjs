// La ficha de planta más larga en Chromium, con las fuentes del navegador: arrastrada
// hasta el fondo, su última línea se dibuja entera dentro de la pantalla.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import {
  RAIZ, entorno, entrar, esperar_fotogramas, esperar_pantalla, textos, tocar, tocar_texto, LIMITE,
} from './comun.mjs';

const ALTO_PANTALLA = 640;

function registro(nombre) {
  const filas = readFileSync(path.join(RAIZ, 'datos/plantas.tsv'), 'utf8').split('\n');
  return filas.map((l) => l.split('\t')).find((c) => c[0] === nombre);
}

// Arrastra hacia arriba fotograma a fotograma y se queda quieta antes de soltar.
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

test('ficha de planta: la última línea del sauzgatillo se lee al fondo', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    const nombre = 'Sauzgatillo';
    const cuerpo = registro(nombre)[5];
    await entrar(pagina, e.url);
    await tocar(pagina, 'bot_guia_plantas');
    await esperar_pantalla(pagina, 'rm_portada_plantas');
    await tocar(pagina, 'bot_plantas_abc');
    await esperar_pantalla(pagina, 'rm_menu_abc');
    const visible = async () => (await textos(pagina)).find((x) => x.texto === nombre && x.y > 180 && x.y < 520);
    for (let i = 0; i < 40 && !(await visible()); i++) await arrastrar(pagina, 500, 500, 300);
    assert.ok(await visible(), `se llega a ${nombre} en la lista`);
    await tocar_texto(pagina, nombre);
    await esperar_pantalla(pagina, 'rm_planta');
    for (let i = 0; i < 6; i++) await arrastrar(pagina, 300, 560, 160);
    await esperar_fotogramas(pagina, 10);
    const columna = (await textos(pagina)).filter((t) => t.fuente === 'fnt_descripcion');
    const ultima = columna.reduce((a, b) => (b.y > a.y ? b : a));
    assert.ok(cuerpo.endsWith(ultima.texto), `la línea de más abajo, «${ultima.texto}», acaba el cuerpo`);
    assert.ok(ultima.y + ultima.alto <= ALTO_PANTALLA,
      `la última línea acaba en ${ultima.y + ultima.alto}, dentro de los ${ALTO_PANTALLA} de la pantalla`);
  } finally {
    await e.cerrar();
  }
});
