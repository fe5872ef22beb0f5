// Servidor estático mínimo para probar el sitio en un teléfono o en el navegador: solo
// GET y HEAD de archivos dentro de la carpeta, con el tipo correcto (application/wasm para
// que el navegador compile mientras descarga) y sin caché HTTP (salvo que se pida
// max-age, para probar cómo llegan las versiones nuevas), porque de la copia sin red ya se
// ocupa el service worker. Si junto al archivo está su copia comprimida (.br o .gz, de
// comprimir.mjs, con la misma fecha que él) y el navegador la acepta, manda esa con
// Content-Encoding: nada se comprime al vuelo.
// Uso: node servidor.mjs CARPETA [--puerto N] [--host 127.0.0.1] [--max-edad SEGUNDOS]
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { COMPRIMIBLES } from './comprimir.mjs';

const TIPOS = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.ini': 'text/plain; charset=utf-8',
};

// La codificación que el navegador acepta (Accept-Encoding), de las que hay en disco;
// brotli antes que gzip. q=0 es un no.
function codificaciones(cabecera) {
  const aceptadas = new Set();
  for (const parte of String(cabecera || '').split(',')) {
    const [nombre, ...params] = parte.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (q && Number(q.slice(2)) === 0) continue;
    if (nombre) aceptadas.add(nombre);
  }
  return [['br', '.br'], ['gzip', '.gz']].filter(([n]) => aceptadas.has(n));
}

// Devuelve el servidor ya escuchando; puerto 0 elige uno libre (server.address().port).
// max_edad (segundos): manda Cache-Control: max-age=N, como muchos alojamientos estáticos,
// en vez de no-cache. En servidor.peticiones queda la ruta de cada GET servido, y en
// servidor.bytes_enviados la suma de los cuerpos mandados (comprimidos si lo iban).
export function servir(carpeta, { puerto = 0, host = '127.0.0.1', max_edad = null } = {}) {
  const raiz = path.resolve(carpeta);
  const peticiones = [];
  const servidor = createServer(async (pet, res) => {
    if (pet.method !== 'GET' && pet.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let ruta;
    try {
      ruta = decodeURIComponent(new URL(pet.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (ruta.endsWith('/')) ruta += 'index.html';
    const archivo = path.join(raiz, path.normalize(ruta));
    if (archivo !== raiz && !archivo.startsWith(raiz + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    let datos;
    try {
      datos = await fs.stat(archivo);
      if (!datos.isFile()) throw new Error('no es un archivo');
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('No encontrado');
      return;
    }
    const cabeceras = {
      'Content-Type': TIPOS[path.extname(archivo)] || 'application/octet-stream',
      'Content-Length': datos.size,
      'Cache-Control': max_edad === null ? 'no-cache' : `max-age=${max_edad}`,
      'X-Content-Type-Options': 'nosniff',
    };
    let enviar = archivo;
    for (const [nombre, sufijo] of codificaciones(pet.headers['accept-encoding'])) {
      try {
        const c = await fs.stat(archivo + sufijo);
        // comprimir.mjs le da la fecha de su original: con otra, sería de otro contenido.
        if (!c.isFile() || c.mtimeMs !== datos.mtimeMs) continue;
        enviar = archivo + sufijo;
        cabeceras['Content-Encoding'] = nombre;
        cabeceras['Content-Length'] = c.size;
        break;
      } catch { /* sin esa copia */ }
    }
    // Las cachés intermedias guardan una respuesta por codificación.
    if (COMPRIMIBLES.has(path.extname(archivo))) cabeceras.Vary = 'Accept-Encoding';
    res.writeHead(200, cabeceras);
    if (pet.method === 'HEAD') {
      res.end();
      return;
    }
    peticiones.push(ruta);
    servidor.bytes_enviados += cabeceras['Content-Length'];
    createReadStream(enviar).pipe(res);
  });
  servidor.peticiones = peticiones;
  servidor.bytes_enviados = 0;
  return new Promise((listo, fallo) => {
    servidor.once('error', fallo);
    servidor.listen(puerto, host, () => listo(servidor));
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const opcion = (nombre, defecto) => {
    const i = args.indexOf(nombre);
    return i >= 0 && args[i + 1] ? args[i + 1] : defecto;
  };
  const carpeta = args.find((a, i) => !a.startsWith('--') && !(i > 0 && args[i - 1].startsWith('--')));
  if (!carpeta) {
    console.error('Uso: node servidor.mjs CARPETA [--puerto N] [--host 127.0.0.1] [--max-edad SEGUNDOS]');
    process.exit(2);
  }
  const host = opcion('--host', '127.0.0.1');
  const edad = opcion('--max-edad', null);
  const servidor = await servir(carpeta, {
    puerto: Number(opcion('--puerto', '8000')), host, max_edad: edad === null ? null : Number(edad),
  });
  const { port } = servidor.address();
  console.log(`Sirviendo ${path.resolve(carpeta)} en http://${host}:${port}/ (Ctrl+C para parar)`);
}
