// Sin trabajo en reposo: la lógica sigue a 30 fotogramas por segundo, pero el lienzo solo
// se dibuja cuando la imagen cambia, y el bucle duerme mientras nada puede cambiar solo.
// En el menú principal quieto no se dibuja ninguno ni corre ninguno (lo despierta un
// toque); en las pantallas que parpadean, uno por parpadeo, y despierta solo para ellos.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  entorno, llegar, entrar, esperar_fotogramas, esperar_gancho, esperar_pantalla, tocar, LIMITE,
} from './comun.mjs';

// Fotogramas de lógica y dibujos en el lienzo durante los próximos `n` fotogramas.
async function contar(pagina, n) {
  const leer = () => pagina.evaluate(() => [window.salud_prueba.fotogramas(), window.salud_prueba.dibujados(),
    window.salud_prueba.ejecutados()]);
  const [f0, d0, e0] = await leer();
  await esperar_fotogramas(pagina, n);
  const [f1, d1, e1] = await leer();
  return { fotogramas: f1 - f0, dibujados: d1 - d0, ejecutados: e1 - e0 };
}

// La pantalla ya asentada: sin imágenes por preparar que pidan dibujar otra vez.
async function asentar(pagina) {
  await pagina.waitForFunction(() => !window.salud_prueba.precargando(), null, { timeout: 30000 });
  await esperar_fotogramas(pagina, 10);
}

test('reposo: el menú principal quieto no dibuja; un toque sí', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await entrar(pagina, e.url);
    await asentar(pagina);
    const quieto = await contar(pagina, 90);
    console.log(`menú principal: ${quieto.dibujados} dibujos y ${quieto.ejecutados} despierto en ${quieto.fotogramas} fotogramas`);
    assert.ok(quieto.fotogramas >= 90, 'la lógica sigue corriendo');
    assert.equal(quieto.dibujados, 0);
    assert.equal(quieto.ejecutados, 0, 'el bucle duerme');
    // Un toque cambia la pantalla: se dibuja, y después vuelve a quedarse quieta.
    await llegar(pagina, 'rm_anadir_entrada');
    assert.ok((await pagina.evaluate(() => window.salud_prueba.dibujados())) > 0);
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

// Lo que hay en el lienzo, en píxeles reales, para compararlo dentro de la página.
// Se lee de una copia del mismo tamaño: leer varias veces el lienzo de la página le hace
// avisar en la consola.
const guardar_lienzo = (pagina, nombre) => pagina.evaluate((n) => {
  const l = document.getElementById('lienzo');
  const copia = document.createElement('canvas');
  copia.width = l.width;
  copia.height = l.height;
  const c = copia.getContext('2d', { willReadFrequently: true });
  c.drawImage(l, 0, 0);
  window[n] = c.getImageData(0, 0, l.width, l.height).data;
}, nombre);

test('reposo: un parpadeo se dibuja solo en su zona y el lienzo queda igual que dibujado entero', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await entrar(pagina, e.url);
    await llegar(pagina, 'rm_anadir_entrada');
    await asentar(pagina);
    const contadores = () => pagina.evaluate(() => [window.salud_prueba.dibujados(), window.salud_prueba.parciales()]);
    // La primera vez que se enseña la otra imagen del icono, llega después y se dibuja todo
    // otra vez; luego, cada parpadeo (cada 20 fotogramas) se dibuja solo en su zona.
    await esperar_fotogramas(pagina, 60);
    const [d_antes, p_antes] = await contadores();
    await esperar_fotogramas(pagina, 90);
    const [d_despues, p_despues] = await contadores();
    assert.ok(d_despues - d_antes >= 3, `${d_despues - d_antes} dibujos`);
    assert.equal(p_despues - p_antes, d_despues - d_antes, 'cada parpadeo, solo en su zona');
    // Lo que deja un parpadeo en el lienzo es lo mismo que el fotograma dibujado entero.
    // Entre dos lecturas puede colarse otro dibujo: esa vuelta no cuenta.
    let comparadas = 0;
    for (let intento = 0; intento < 12 && comparadas < 3; intento++) {
      const [d0, p0] = await contadores();
      await pagina.waitForFunction((p) => window.salud_prueba.parciales() > p, p0, { timeout: 5000 });
      await guardar_lienzo(pagina, 'salud_parcial');
      const [d1, p1] = await contadores();
      if (d1 !== d0 + 1 || p1 !== p0 + 1) continue;
      await pagina.evaluate(() => window.salud_prueba.redibujar());
      await pagina.waitForFunction((d) => window.salud_prueba.dibujados() > d, d1, { timeout: 5000 });
      await guardar_lienzo(pagina, 'salud_entero');
      const [d2, p2] = await contadores();
      if (d2 !== d1 + 1) continue;
      assert.equal(p2, p1, 'lo pedido se dibuja entero');
      const distintos = await pagina.evaluate(() => {
        const a = window.salud_parcial;
        const b = window.salud_entero;
        let n = a.length === b.length ? 0 : -1;
        for (let i = 0; n >= 0 && i < a.length; i++) if (a[i] !== b[i]) n++;
        return n;
      });
      assert.equal(distintos, 0, 'bytes distintos del fotograma entero');
      comparadas++;
    }
    assert.equal(comparadas, 3, 'tres parpadeos comparados con su fotograma entero');
    assert.deepEqual(e.consola, []);
  } finally {
    await e.cerrar();
  }
});

test('reposo: el interruptor de estadísticas y el icono de alerta dibujan solo al parpadear', LIMITE, async () => {
  const e = await entorno();
  try {
    const { pagina } = e;
    await entrar(pagina, e.url);
    await llegar(pagina, 'rm_anadir_entrada');
    await asentar(pagina);
    // Con el diario vacío el icono de alerta parpadea: un cambio cada 20 fotogramas.
    const alerta = await contar(pagina, 120);
    console.log(`centro del diario: ${alerta.dibujados} dibujos y ${alerta.ejecutados} despierto en ${alerta.fotogramas} fotogramas`);
    assert.ok(alerta.dibujados >= 4 && alerta.dibujados <= Math.ceil(alerta.fotogramas / 20) + 1,
      JSON.stringify(alerta));
    // Despierta para cada parpadeo (y alguno más si el plazo llega un poco antes).
    assert.ok(alerta.ejecutados <= 2 * alerta.dibujados + 2, JSON.stringify(alerta));
    await tocar(pagina, 'bot_estadisticas');
    await esperar_pantalla(pagina, 'rm_estadisticas');
    await asentar(pagina);
    // El interruptor cambia cada 15 fotogramas.
    const interruptor = await contar(pagina, 120);
    console.log(`estadísticas: ${interruptor.dibujados} dibujos y ${interruptor.ejecutados} despierto en ${interruptor.fotogramas} fotogramas`);
    assert.ok(interruptor.dibujados >= 6 && interruptor.dibujados <= Math.ceil(interruptor.fotogramas / 15) + 1,
      JSON.stringify(interruptor));
    assert.ok(interruptor.ejecutados <= 2 * interruptor.dibujados + 2, JSON.stringify(interruptor));
  } finally {
    await e.cerrar();
  }
});
