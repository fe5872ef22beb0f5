// --- Lienzo -------------------------------------------------------------------------
// Las órdenes de dibujo del programa sobre el Canvas 2D, en unidades lógicas: la vista
// pone la escala y las bandas. Las imágenes llegan como SVG y se guardan rasterizadas.
(function (S) {
  'use strict';
  const C = S.contrato;
  const ANCHO = C.ancho_pantalla;
  const ALTO = C.alto_pantalla;
  const vista = S.vista;
  const ctx = S.elemento_lienzo.getContext('2d', { alpha: false });
  const estado_ctx = { fuente: -1, color: '', alineacion: '' };
  const colores = new Map();
  function color(r, g, b) {
    const k = (r << 16) | (g << 8) | b;
    let c = colores.get(k);
    if (!c) colores.set(k, (c = 'rgb(' + r + ',' + g + ',' + b + ')'));
    return c;
  }
  function relleno(c) {
    if (estado_ctx.color !== c) ctx.fillStyle = estado_ctx.color = c;
  }

  const imagenes = [];
  let pendientes = 0;
  const fuentes = [];
  const textos = [];

  // Cada imagen se rasteriza al tamaño de píxeles de la vista (nítida y barata de copiar)
  // y se guarda como ImageBitmap. Ni el SVG cargado ni un lienzo por imagen se quedan
  // vivos: cada documento SVG y cada lienzo de la página añaden trabajo al final de cada
  // tarea, y con cientos de imágenes la página quieta gastaba un 3 % de CPU. Un solo
  // lienzo de paso sirve para todas. Si la vista cambia de escala, se rasteriza de nuevo
  // desde el texto SVG, y mientras tanto se copia el mapa anterior.
  const paso = document.createElement('canvas');
  const ctx_paso = paso.getContext('2d');
  function cargar(e) {
    const escala = vista.s;
    e.cargando = escala;
    pendientes++;
    const url = URL.createObjectURL(new Blob([e.svg], { type: 'image/svg+xml' }));
    let img = new Image();
    const soltar = () => {
      pendientes--;
      URL.revokeObjectURL(url);
      img.onload = img.onerror = null;
      img.removeAttribute('src');
      img = null;
    };
    img.onload = () => {
      const ancho = Math.max(1, Math.round(e.ancho * escala));
      const alto = Math.max(1, Math.round(e.alto * escala));
      if (paso.width < ancho) paso.width = ancho;
      if (paso.height < alto) paso.height = alto;
      ctx_paso.clearRect(0, 0, ancho, alto);
      ctx_paso.drawImage(img, 0, 0, ancho, alto);
      const listo = (mapa) => {
        if (e.mapa && e.mapa.close) e.mapa.close();
        e.mapa = mapa;
        e.escala = escala;
        if (e.cargando === escala) e.cargando = 0;
        if (e.pedida) S.pedir_dibujo();
      };
      if (window.createImageBitmap) {
        pendientes++;
        createImageBitmap(paso, 0, 0, ancho, alto).then(listo, () => {})
          .finally(() => { pendientes--; });
      } else {
        const c = document.createElement('canvas');
        c.width = ancho;
        c.height = alto;
        c.getContext('2d').drawImage(paso, 0, 0);
        listo(c);
      }
      soltar();
    };
    img.onerror = () => {
      soltar();
      console.warn('salud: no se puede dibujar la imagen ' + e.id);
    };
    img.src = url;
  }

  // Ascenso y alto de línea de la fuente, de sus métricas si el navegador las da.
  function medir_fuente(f) {
    ctx.save();
    ctx.font = f.css;
    const m = ctx.measureText('Hg');
    ctx.restore();
    // DejaVu: 0,928 y 0,236 del tamaño, si el navegador no da las métricas de la fuente.
    f.ascenso = m.fontBoundingBoxAscent || f.tamano * 0.928;
    f.alto = f.ascenso + (m.fontBoundingBoxDescent || f.tamano * 0.236);
  }

  let firma_vista = '';
  let parciales = 0;  // fotogramas dibujados solo en su zona (para las pruebas)

  const lienzo_js = {
    parciales: () => parciales,
    comenzar(r, g, b, parcial, x1, y1, x2, y2) {
      S.ajustar_vista();
      // El lienzo conserva lo dibujado: con la misma vista que el fotograma anterior, un
      // fotograma que cambia poco se dibuja solo en su zona.
      const firma = [vista.ancho, vista.alto, vista.s, vista.ox, vista.oy,
        S.elemento_lienzo.width, S.elemento_lienzo.height].join(',');
      const en_zona = parcial && firma === firma_vista;
      firma_vista = firma;
      ctx.restore();
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      if (en_zona) {
        // A píxeles enteros: ningún píxel del borde queda mezclado con el de antes.
        const px1 = Math.max(0, Math.floor(x1 * vista.s + vista.ox));
        const py1 = Math.max(0, Math.floor(y1 * vista.s + vista.oy));
        const px2 = Math.min(vista.ancho, Math.ceil(x2 * vista.s + vista.ox));
        const py2 = Math.min(vista.alto, Math.ceil(y2 * vista.s + vista.oy));
        ctx.beginPath();
        ctx.rect(px1, py1, Math.max(0, px2 - px1), Math.max(0, py2 - py1));
        ctx.clip();
        parciales++;
      } else {
        ctx.fillStyle = '#000';
        ctx.fillRect(0, 0, vista.ancho, vista.alto);
      }
      ctx.setTransform(vista.s, 0, 0, vista.s, vista.ox, vista.oy);
      // Nada se dibuja en las bandas.
      ctx.beginPath();
      ctx.rect(0, 0, ANCHO, ALTO);
      ctx.clip();
      ctx.fillStyle = estado_ctx.color = color(r, g, b);
      ctx.fillRect(0, 0, ANCHO, ALTO);
      ctx.textBaseline = 'alphabetic';
      estado_ctx.fuente = -1;
      estado_ctx.alineacion = '';
    },
    registrar_imagen(id, svg, ancho, alto) {
      const e = { id, svg, ancho, alto, mapa: null, escala: 0, cargando: 0, pedida: false };
      imagenes[id] = e;
      cargar(e);
    },
    imagen(id, x, y) {
      const e = imagenes[id];
      if (!e) return;
      if (e.escala !== vista.s && e.cargando !== vista.s) cargar(e);
      if (!e.mapa || e.escala !== vista.s) e.pedida = true;
      if (!e.mapa) return;
      // Esquina en la rejilla de píxeles reales, como en el escritorio.
      const px = Math.round(x * vista.s) / vista.s;
      const py = Math.round(y * vista.s) / vista.s;
      const ancho = Math.max(1, Math.round(e.ancho * vista.s)) / vista.s;
      const alto = Math.max(1, Math.round(e.alto * vista.s)) / vista.s;
      ctx.drawImage(e.mapa, px, py, ancho, alto);
    },
    // Las caras del menú principal ya están cuando el programa arranca (index.html); las
    // otras se piden la primera vez que se mide o dibuja con ellas. Hasta que
    // llegan, el navegador usa otra letra y sus medidas no valen: lista() lo dice, para
    // que el programa no las guarde, y al llegar se vuelve a dibujar todo.
    registrar_fuente(id, familia, tamano) {
      const css = tamano + 'px "' + familia + '"';
      const caras = [...document.fonts].filter((f) => f.family.replace(/"/g, '') === familia);
      if (!caras.length) console.warn('salud: la página no tiene la fuente ' + familia);
      const f = { css, familia, tamano, ascenso: tamano * 0.928, alto: tamano * 1.164, lista: false,
        pedida: !caras.length };
      fuentes[id] = f;
      // Medir con una cara que aún no está la pediría: solo las que ya llegaron.
      if (caras.some((c) => c.status === 'loaded')) {
        f.lista = true;
        medir_fuente(f);
      }
    },
    fuente(id) {
      const f = fuentes[id];
      if (!f.lista && !f.pedida) {
        f.pedida = true;
        document.fonts.load(f.css).then(() => {
          for (const otra of fuentes) {
            if (!otra || otra.familia !== f.familia) continue;
            medir_fuente(otra);
            otra.lista = otra.pedida = true;
          }
          estado_ctx.fuente = -1;
          S.pedir_dibujo();
        }, () => { f.pedida = false; });
      }
      if (estado_ctx.fuente !== id) {
        ctx.font = fuentes[id].css;
        estado_ctx.fuente = id;
      }
      return fuentes[id];
    },
    registrar_texto(id, texto) {
      textos[id] = texto;
    },
    olvidar_textos() {
      textos.length = 0;
    },
    texto(id, id_texto, x, y, ah, av, r, g, b) {
      const texto = textos[id_texto];
      const f = lienzo_js.fuente(id);
      const alineacion = ah === C.alineacion_centro ? 'center'
        : ah === C.alineacion_derecha ? 'right' : 'left';
      if (estado_ctx.alineacion !== alineacion) ctx.textAlign = estado_ctx.alineacion = alineacion;
      relleno(color(r, g, b));
      const arriba = av === C.alineacion_centro_vertical ? y - f.alto / 2 : y;
      ctx.fillText(texto, x, arriba + f.ascenso);
    },
    medir(id, texto) {
      lienzo_js.fuente(id);
      return ctx.measureText(texto).width;
    },
    alto_linea(id) {
      lienzo_js.fuente(id);
      return fuentes[id].alto;
    },
    lista: (id) => fuentes[id].lista,
    linea(x1, y1, x2, y2, r, g, b, a) {
      ctx.globalAlpha = a;
      ctx.strokeStyle = color(r, g, b);
      ctx.lineWidth = 1;
      ctx.beginPath();
      ctx.moveTo(x1, y1);
      ctx.lineTo(x2, y2);
      ctx.stroke();
      ctx.globalAlpha = 1;
    },
    rectangulo(x1, y1, x2, y2, r, g, b, a) {
      ctx.globalAlpha = a;
      relleno(color(r, g, b));
      ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
      ctx.globalAlpha = 1;
    },
    contorno(x1, y1, x2, y2, radio, r, g, b) {
      const rad = Math.min(radio, (x2 - x1) / 2, (y2 - y1) / 2);
      ctx.strokeStyle = color(r, g, b);
      ctx.lineWidth = 2;
      ctx.beginPath();
      ctx.moveTo(x1 + rad, y1);
      ctx.arcTo(x2, y1, x2, y2, rad);
      ctx.arcTo(x2, y2, x1, y2, rad);
      ctx.arcTo(x1, y2, x1, y1, rad);
      ctx.arcTo(x1, y1, x2, y1, rad);
      ctx.closePath();
      ctx.stroke();
    },
  };
  ctx.save();
  // Con otra vista el contexto vuelve a su estado inicial: nada de lo apuntado vale.
  S.al_cambiar_vista(() => {
    estado_ctx.fuente = -1;
    estado_ctx.color = '';
  });
  S.lienzo = lienzo_js;
  S.imagenes_pendientes = () => pendientes;
})(Module['salud']);
