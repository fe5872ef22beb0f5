// Medida (no es una prueba): cuánto trabaja la aplicación quieta. En Chromium, con el
// lienzo por software (--disable-gpu), el tiempo ocupado del hilo principal durante 10 s
// en una página estática, en el menú principal, en el centro del diario (icono de alerta
// que parpadea) y en las estadísticas (interruptor que parpadea), también con la CPU
// frenada ×4 y ×6. En el escritorio, la CPU del proceso bajo Xvfb en las mismas pantallas.
// Las posiciones de los botones se leen del sitio de pruebas; se mide el sitio publicado.
// Uso: node pruebas/navegador/medir_reposo.mjs [--sin-escritorio | --solo-escritorio]
// (o make medir-reposo)
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { setTimeout as dormir } from 'node:timers/promises';
import { servir } from '../../programas/web/servidor.mjs';
import {
  RAIZ, SITIO, SITIO_PRUEBA, TELEFONO, esperar_pantalla, lanzar_navegador, tocar,
} from './comun.mjs';

const SEGUNDOS = 10;
const ANCHO = 1136;
const ALTO = 640;

// El camino hasta cada pantalla medida: los botones que hay que tocar desde el menú.
const PANTALLAS = [
  { nombre: 'menú principal', pantalla: 'rm_portada', camino: [] },
  { nombre: 'centro del diario (alerta)', pantalla: 'rm_anadir_entrada', camino: ['bot_gestionar_calorias'] },
  { nombre: 'estadísticas (interruptor)', pantalla: 'rm_estadisticas', camino: ['bot_gestionar_calorias', 'bot_estadisticas'] },
];

// El centro (unidades lógicas) de cada control de los caminos, leído por el gancho.
async function posiciones() {
  const servidor = await servir(SITIO_PRUEBA, { puerto: 0 });
  const navegador = await lanzar_navegador();
  const centros = {};
  try {
    const pagina = await (await navegador.newContext(TELEFONO)).newPage();
    const leer = async (n) => {
      const c = await pagina.evaluate((x) => window.salud_prueba.control(x), n);
      centros[n] = [(c.izquierda + c.derecha) / 2, (c.arriba + c.abajo) / 2];
    };
    await pagina.goto(`http://127.0.0.1:${servidor.address().port}/`);
    await pagina.waitForFunction(() => window.salud_prueba && window.salud_prueba.control('entrar'));
    await leer('entrar');
    await tocar(pagina, 'entrar');
    await esperar_pantalla(pagina, 'rm_portada');
    await leer('bot_gestionar_calorias');
    await tocar(pagina, 'bot_gestionar_calorias');
    await esperar_pantalla(pagina, 'rm_anadir_entrada');
    await leer('bot_estadisticas');
  } finally {
    await navegador.close();
    servidor.close();
  }
  return centros;
}

// De unidades lógicas a píxeles CSS, con las mismas bandas que js/vista.js.
function a_cliente(x, y, ancho, alto, dpr) {
  const w = Math.round(ancho * dpr);
  const h = Math.round(alto * dpr);
  const s = Math.min(w / ANCHO, h / ALTO);
  return [(x * s + Math.floor((w - ANCHO * s) / 2)) / dpr, (y * s + Math.floor((h - ALTO * s) / 2)) / dpr];
}

// CPU (s) de cada proceso de Chromium que dibuja páginas, por pid.
async function cpu_renderizadores(cdp_navegador) {
  const { processInfo } = await cdp_navegador.send('SystemInfo.getProcessInfo');
  return new Map(processInfo.filter((p) => p.type === 'renderer').map((p) => [p.id, p.cpuTime]));
}

// Fracción de un núcleo que el hilo principal de la página pasó ocupado en `segundos`, y la
// de todos los hilos de los procesos que dibujan (el de la página; los demás, quietos).
async function ocupado(cdp, cdp_navegador, segundos) {
  const leer = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
    .map((m) => [m.name, m.value]));
  const a = await leer();
  const ra = await cpu_renderizadores(cdp_navegador);
  const t = performance.now();
  await dormir(segundos * 1000);
  const b = await leer();
  const rb = await cpu_renderizadores(cdp_navegador);
  const s = (performance.now() - t) / 1000;
  let proceso = 0;
  for (const [pid, cpu] of rb) if (ra.has(pid)) proceso += cpu - ra.get(pid);
  return [(b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp), proceso / s];
}

const porcentaje = (f) => `${(f * 100).toFixed(2)} %`;

async function medir_navegador(centros) {
  const tmp = mkdtempSync(path.join(os.tmpdir(), 'salud-estatica-'));
  writeFileSync(path.join(tmp, 'index.html'),
    '<!doctype html><meta charset="utf-8"><title>Estática</title><p>Una página quieta.</p>');
  const estatica = await servir(tmp, { puerto: 0 });
  const sitio = await servir(SITIO, { puerto: 0 });
  const navegador = await lanzar_navegador();
  const cdp_navegador = await navegador.newBrowserCDPSession();
  const filas = [];
  try {
    for (const freno of [1, 4, 6]) {
      const ctx = await navegador.newContext(TELEFONO);
      const pagina = await ctx.newPage();
      const cdp = await ctx.newCDPSession(pagina);
      await cdp.send('Performance.enable');
      if (freno > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: freno });
      await pagina.goto(`http://127.0.0.1:${estatica.address().port}/`);
      await dormir(2000);
      filas.push([`página estática, CPU ×${freno}`, ...(await ocupado(cdp, cdp_navegador, SEGUNDOS))]);
      await pagina.goto(`http://127.0.0.1:${sitio.address().port}/`);
      await pagina.waitForFunction(() => document.getElementById('cargando').hidden, null, { timeout: 30000 });
      const tocar_en = async (n) => {
        const [x, y] = a_cliente(...centros[n], TELEFONO.viewport.width, TELEFONO.viewport.height,
          TELEFONO.deviceScaleFactor);
        await pagina.touchscreen.tap(x, y);
        await dormir(1000);
      };
      await dormir(1000);
      await tocar_en('entrar');
      for (const p of PANTALLAS) {
        if (freno > 1 && p.pantalla !== 'rm_portada') continue;
        for (const b of p.camino.slice(-1)) await tocar_en(b);
        // Que la página acabe de preparar las imágenes de la pantalla.
        await dormir(4000 * freno);
        filas.push([`${p.nombre}, CPU ×${freno}`, ...(await ocupado(cdp, cdp_navegador, SEGUNDOS))]);
      }
      await ctx.close();
    }
  } finally {
    await navegador.close();
    estatica.close();
    sitio.close();
    rmSync(tmp, { recursive: true, force: true });
  }
  return filas;
}

// Segundos de CPU (usuario + sistema) del proceso, de /proc.
function cpu_proceso(pid) {
  const campos = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return (Number(campos[11]) + Number(campos[12])) / Number(execFileSync('getconf', ['CLK_TCK']).toString());
}

async function medir_escritorio(centros) {
  const pantalla = ':' + (90 + Math.floor(Math.random() * 100));
  const datos = mkdtempSync(path.join(os.tmpdir(), 'salud-datos-'));
  const xvfb = spawn('Xvfb', [pantalla, '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
  const entorno = { ...process.env, DISPLAY: pantalla, SALUD_DATOS: datos };
  let app;
  const filas = [];
  try {
    await dormir(1500);
    app = spawn(path.join(RAIZ, 'build/salud'), [], { env: entorno, stdio: 'ignore' });
    await dormir(3000);
    // Ninguna espera sin fin: si la ventana no aparece (otro título), se dice y se acaba.
    const xdo = (...a) => execFileSync('xdotool', a, { env: entorno, timeout: 30000 }).toString().trim();
    const ventana = xdo('search', '--sync', '--name', '^Tu salud$').split('\n')[0];
    const tam = Object.fromEntries(xdo('getwindowgeometry', '--shell', ventana).split('\n')
      .map((l) => l.split('=')));
    const tocar_en = async (n) => {
      const [x, y] = a_cliente(...centros[n], Number(tam.WIDTH), Number(tam.HEIGHT), 1);
      xdo('mousemove', '--window', ventana, String(Math.round(x)), String(Math.round(y)), 'click', '1');
      await dormir(1000);
    };
    const medir = async (nombre) => {
      const a = cpu_proceso(app.pid);
      const t = performance.now();
      await dormir(SEGUNDOS * 1000);
      filas.push([`escritorio: ${nombre}`, (cpu_proceso(app.pid) - a) / ((performance.now() - t) / 1000)]);
      const pico = readFileSync(`/proc/${app.pid}/status`, 'utf8').match(/VmHWM:\s*(\d+)/);
      if (pico) console.log(`  escritorio: ${nombre}: memoria máxima ${Math.round(Number(pico[1]) / 1024)} MB`);
    };
    await medir('pantalla de arranque');
    await tocar_en('entrar');
    for (const p of PANTALLAS) {
      for (const b of p.camino.slice(-1)) await tocar_en(b);
      await dormir(1000);
      await medir(p.nombre);
    }
  } finally {
    app?.kill();
    xvfb.kill();
    rmSync(datos, { recursive: true, force: true });
  }
  return filas;
}

const centros = await posiciones();
const filas = process.argv.includes('--solo-escritorio') ? [] : await medir_navegador(centros);
if (!process.argv.includes('--sin-escritorio')) filas.push(...(await medir_escritorio(centros)));
console.log(`Ocupación en reposo, ${SEGUNDOS} s por pantalla (fracción de un núcleo;`);
console.log('en Chromium, hilo principal de la página y, detrás, el proceso que la dibuja entero):');
for (const [que, f, proceso] of filas) {
  console.log(`  ${que.padEnd(48)} ${porcentaje(f)}${proceso === undefined ? '' : '   ' + porcentaje(proceso)}`);
}
