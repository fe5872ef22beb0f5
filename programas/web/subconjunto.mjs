// Deja en una fuente TrueType solo los dibujos de las letras que la aplicación puede
// escribir: el resto de glifos se queda vacío y sale del cmap, así que el navegador dibuja
// esas letras con otra fuente suya en vez de un hueco. Los números de glifo no cambian:
// medidas (hmtx), kerning (kern, GPOS) y clases (GDEF) siguen valiendo tal cual, y el
// texto mide exactamente lo mismo que con la fuente entera. Las sustituciones (GSUB) se
// quedan: las ligaduras que el navegador usa sin pedirlas (fi, fl, ff…) tienen su letra
// en el cmap y entran en los rangos. Se quitan la tabla matemática y los nombres de los
// glifos.
// Uso: node subconjunto.mjs ORIGEN.ttf DESTINO.ttf [TEXTO...]
//   Cada TEXTO es un archivo cuyos caracteres se añaden a los rangos fijos de abajo.
import { readFileSync, writeFileSync } from 'node:fs';

// Español, el resto del latín de Europa occidental y central, los acentos sueltos (un
// teclado puede escribir la vocal y el acento por separado), la puntuación tipográfica y
// las ligaduras.
const RANGOS = [[0x20, 0x7e], [0xa0, 0x17f], [0x300, 0x36f], [0x2010, 0x2027], [0x2030, 0x203a],
  [0x20ac, 0x20ac], [0x2122, 0x2122], [0x2190, 0x2193], [0x2212, 0x2212], [0x27f3, 0x27f3],
  [0xfb00, 0xfb06], [0xfffd, 0xfffd]];
const QUITAR = new Set(['MATH', 'FFTM', 'hdmx', 'LTSH', 'VDMX']);

function leer_tablas(b) {
  if (b.readUInt32BE(0) !== 0x00010000) throw new Error('no es una fuente TrueType');
  const tablas = new Map();
  for (let i = 0, n = b.readUInt16BE(4); i < n; i++) {
    const o = 12 + 16 * i;
    const etiqueta = b.toString('latin1', o, o + 4);
    const desde = b.readUInt32BE(o + 8);
    tablas.set(etiqueta, b.subarray(desde, desde + b.readUInt32BE(o + 12)));
  }
  return tablas;
}

// Letra → glifo, de los subcmaps Unicode (formato 4 y 12).
function leer_cmap(cmap) {
  const mapa = new Map();
  const n = cmap.readUInt16BE(2);
  for (let i = 0; i < n; i++) {
    const plataforma = cmap.readUInt16BE(4 + 8 * i);
    const codificacion = cmap.readUInt16BE(6 + 8 * i);
    if (!(plataforma === 0 || (plataforma === 3 && (codificacion === 1 || codificacion === 10)))) continue;
    const t = cmap.subarray(cmap.readUInt32BE(8 + 8 * i));
    const formato = t.readUInt16BE(0);
    if (formato === 4) {
      const segmentos = t.readUInt16BE(6) / 2;
      const fin = 14;
      const inicio = fin + 2 * segmentos + 2;
      const delta = inicio + 2 * segmentos;
      const rango = delta + 2 * segmentos;
      for (let s = 0; s < segmentos; s++) {
        const a = t.readUInt16BE(inicio + 2 * s);
        const z = t.readUInt16BE(fin + 2 * s);
        const d = t.readUInt16BE(delta + 2 * s);
        const r = t.readUInt16BE(rango + 2 * s);
        for (let c = a; c <= z && c !== 0xffff; c++) {
          let g;
          if (r === 0) g = (c + d) & 0xffff;
          else {
            g = t.readUInt16BE(rango + 2 * s + r + 2 * (c - a));
            if (g !== 0) g = (g + d) & 0xffff;
          }
          if (g !== 0 && !mapa.has(c)) mapa.set(c, g);
        }
      }
    } else if (formato === 12) {
      for (let k = 0, grupos = t.readUInt32BE(12); k < grupos; k++) {
        const o = 16 + 12 * k;
        const a = t.readUInt32BE(o);
        const z = t.readUInt32BE(o + 4);
        const g = t.readUInt32BE(o + 8);
        for (let c = a; c <= z; c++) if (!mapa.has(c)) mapa.set(c, g + c - a);
      }
    }
  }
  return mapa;
}

// Un subcmap de formato 4 (plataforma 3, codificación 1) con las letras dadas.
function escribir_cmap(letras) {
  const orden = [...letras.keys()].filter((c) => c < 0xffff).sort((x, y) => x - y);
  const segs = [];
  for (const c of orden) {
    const g = letras.get(c);
    const ultimo = segs[segs.length - 1];
    if (ultimo && c === ultimo.z + 1 && g - c === ultimo.g - ultimo.a) ultimo.z = c;
    else segs.push({ a: c, z: c, g });
  }
  segs.push({ a: 0xffff, z: 0xffff, g: 1 });
  const n = segs.length;
  const largo = 16 + 8 * n;
  const t = Buffer.alloc(largo);
  let p = 0;
  const u16 = (v) => { t.writeUInt16BE(v & 0xffff, p); p += 2; };
  u16(4); u16(largo); u16(0); u16(2 * n);
  let potencia = 1;
  let exponente = 0;
  while (potencia * 2 <= n) { potencia *= 2; exponente++; }
  u16(2 * potencia); u16(exponente); u16(2 * n - 2 * potencia);
  for (const s of segs) u16(s.z);
  u16(0);
  for (const s of segs) u16(s.a);
  for (const s of segs) u16(s.g - s.a);
  for (let i = 0; i < n; i++) u16(0);
  const cabecera = Buffer.alloc(12);
  cabecera.writeUInt16BE(0, 0);
  cabecera.writeUInt16BE(1, 2);
  cabecera.writeUInt16BE(3, 4);
  cabecera.writeUInt16BE(1, 6);
  cabecera.writeUInt32BE(12, 8);
  return Buffer.concat([cabecera, t]);
}

function suma(b) {
  let s = 0;
  for (let i = 0; i < b.length; i += 4) {
    const v = ((b[i] << 24) | ((b[i + 1] || 0) << 16) | ((b[i + 2] || 0) << 8) | (b[i + 3] || 0)) >>> 0;
    s = (s + v) >>> 0;
  }
  return s;
}

export function subconjunto(fuente, letras_pedidas) {
  const tablas = leer_tablas(fuente);
  const head = Buffer.from(tablas.get('head'));
  const glifos = tablas.get('maxp').readUInt16BE(4);
  const loca_larga = head.readInt16BE(50) === 1;
  const loca = tablas.get('loca');
  const glyf = tablas.get('glyf');
  const posicion = (g) => (loca_larga ? loca.readUInt32BE(4 * g) : 2 * loca.readUInt16BE(2 * g));

  const cmap = leer_cmap(tablas.get('cmap'));
  const letras = new Map();
  for (const c of letras_pedidas) if (cmap.has(c)) letras.set(c, cmap.get(c));
  // El glifo 0 (la letra que falta) y los componentes de los glifos compuestos.
  const quedan = new Set([0]);
  const pendientes = [0, ...letras.values()];
  while (pendientes.length) {
    const g = pendientes.pop();
    quedan.add(g);
    const a = posicion(g);
    if (posicion(g + 1) - a < 10 || glyf.readInt16BE(a) >= 0) continue;
    for (let p = a + 10, mas = true; mas;) {
      const banderas = glyf.readUInt16BE(p);
      const componente = glyf.readUInt16BE(p + 2);
      if (!quedan.has(componente)) pendientes.push(componente);
      p += 4 + (banderas & 1 ? 4 : 2);
      if (banderas & 8) p += 2;
      else if (banderas & 0x40) p += 4;
      else if (banderas & 0x80) p += 8;
      mas = (banderas & 0x20) !== 0;
    }
  }

  const partes = [];
  const nueva_loca = Buffer.alloc(4 * (glifos + 1));
  let largo = 0;
  for (let g = 0; g < glifos; g++) {
    nueva_loca.writeUInt32BE(largo, 4 * g);
    if (!quedan.has(g)) continue;
    const datos = glyf.subarray(posicion(g), posicion(g + 1));
    const relleno = (4 - (datos.length % 4)) % 4;
    partes.push(datos, Buffer.alloc(relleno));
    largo += datos.length + relleno;
  }
  nueva_loca.writeUInt32BE(largo, 4 * glifos);
  head.writeInt16BE(1, 50);
  head.writeUInt32BE(0, 8);
  const post = Buffer.from(tablas.get('post').subarray(0, 32));
  post.writeUInt32BE(0x00030000, 0);

  const salida = new Map(tablas);
  for (const q of QUITAR) salida.delete(q);
  salida.set('head', head);
  salida.set('glyf', Buffer.concat(partes));
  salida.set('loca', nueva_loca);
  salida.set('post', post);
  salida.set('cmap', escribir_cmap(letras));

  const etiquetas = [...salida.keys()].sort();
  const n = etiquetas.length;
  let potencia = 1;
  let exponente = 0;
  while (potencia * 2 <= n) { potencia *= 2; exponente++; }
  const directorio = Buffer.alloc(12 + 16 * n);
  directorio.writeUInt32BE(0x00010000, 0);
  directorio.writeUInt16BE(n, 4);
  directorio.writeUInt16BE(16 * potencia, 6);
  directorio.writeUInt16BE(exponente, 8);
  directorio.writeUInt16BE(16 * n - 16 * potencia, 10);
  const cuerpos = [];
  let desde = directorio.length;
  etiquetas.forEach((e, i) => {
    const t = salida.get(e);
    const o = 12 + 16 * i;
    directorio.write(e, o, 4, 'latin1');
    directorio.writeUInt32BE(suma(t), o + 4);
    directorio.writeUInt32BE(desde, o + 8);
    directorio.writeUInt32BE(t.length, o + 12);
    const relleno = Buffer.alloc((4 - (t.length % 4)) % 4);
    cuerpos.push({ e, desde }, t, relleno);
    desde += t.length + relleno.length;
  });
  const archivo = Buffer.concat([directorio, ...cuerpos.filter((c) => Buffer.isBuffer(c))]);
  const de_head = cuerpos.find((c) => c.e === 'head').desde;
  archivo.writeUInt32BE((0xb1b0afba - suma(archivo)) >>> 0, de_head + 8);
  return { archivo, letras: letras.size, glifos: quedan.size };
}

export function letras_de(textos) {
  const letras = new Set();
  for (const [a, z] of RANGOS) for (let c = a; c <= z; c++) letras.add(c);
  for (const t of textos) for (const ch of t) letras.add(ch.codePointAt(0));
  return letras;
}

if (process.argv[1] && import.meta.url.endsWith(process.argv[1].split('/').pop())) {
  const [origen, destino, ...textos] = process.argv.slice(2);
  if (!origen || !destino) {
    console.error('Uso: node subconjunto.mjs ORIGEN.ttf DESTINO.ttf [TEXTO...]');
    process.exit(2);
  }
  const letras = letras_de(textos.map((t) => readFileSync(t, 'utf8')));
  const r = subconjunto(readFileSync(origen), letras);
  writeFileSync(destino, r.archivo);
}
