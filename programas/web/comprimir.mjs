// Deja junto a cada archivo de texto del sitio (wasm, js, html, svg, manifiesto…) su copia
// comprimida con gzip (.gz) y con brotli (.br), para que el servidor mande la que el
// navegador acepte sin comprimir nada al vuelo. Las fuentes WOFF2 y las PNG ya van
// comprimidas. Cada copia lleva la fecha de su original: el servidor solo manda una copia
// con la misma fecha que el archivo (un original cambiado después, o copiado sin sus
// fechas, va tal cual), y aquí una copia con la fecha de su original no se rehace. La de
// un archivo que ya no está se borra.
// Uso: node comprimir.mjs CARPETA
import { readdirSync, readFileSync, statSync, unlinkSync, utimesSync, writeFileSync, existsSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

export const COMPRIMIBLES = new Set(['.html', '.js', '.mjs', '.wasm', '.webmanifest', '.json', '.svg',
  '.ini', '.txt', '.css']);

function archivos(carpeta) {
  const r = [];
  for (const e of readdirSync(carpeta, { withFileTypes: true })) {
    const ruta = path.join(carpeta, e.name);
    if (e.isDirectory()) r.push(...archivos(ruta));
    else if (e.isFile()) r.push(ruta);
  }
  return r;
}

export function comprimir(carpeta) {
  for (const f of archivos(carpeta)) {
    const ext = path.extname(f);
    if (ext === '.gz' || ext === '.br') {
      if (!existsSync(f.slice(0, -ext.length))) unlinkSync(f);
      continue;
    }
    if (!COMPRIMIBLES.has(ext)) continue;
    let original = statSync(f);
    // Fechas en milisegundos enteros, que es lo que se puede copiar (utimes, cp -p): así
    // original y copias tienen exactamente la misma.
    if (!Number.isInteger(original.mtimeMs)) {
      const t = new Date(Math.floor(original.mtimeMs));
      utimesSync(f, t, t);
      original = statSync(f);
    }
    let datos = null;
    for (const [sufijo, hacer] of [
      ['.gz', (d) => gzipSync(d, { level: 9 })],
      ['.br', (d) => brotliCompressSync(d, {
        params: {
          [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
          [constants.BROTLI_PARAM_SIZE_HINT]: d.length,
          [constants.BROTLI_PARAM_MODE]: ext === '.wasm' ? constants.BROTLI_MODE_GENERIC : constants.BROTLI_MODE_TEXT,
        },
      })],
    ]) {
      const destino = f + sufijo;
      if (existsSync(destino) && statSync(destino).mtimeMs === original.mtimeMs) continue;
      datos ??= readFileSync(f);
      writeFileSync(destino, hacer(datos));
      utimesSync(destino, original.atime, original.mtime);
    }
  }
}

if (process.argv[1] && import.meta.url.endsWith(process.argv[1].split('/').pop())) {
  const carpeta = process.argv[2];
  if (!carpeta) {
    console.error('Uso: node comprimir.mjs CARPETA');
    process.exit(2);
  }
  comprimir(carpeta);
}
