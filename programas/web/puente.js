// Puente entre el programa (WebAssembly) y la página: el lienzo 2D, los sucesos del
// puntero, del teclado y de la tecla atrás, el espejo accesible sobre el lienzo, el
// almacén en IndexedDB, las notificaciones y la salida. El programa lo llama con EM_JS;
// aquí no hay nada de la lógica de la aplicación.
Module['salud'] = (function () {
  'use strict';
  // El contrato con el programa: los mismos nombres y valores que programas/web/contrato.h
  // (la prueba contrato_web los compara).
  const CONTRATO = Object.freeze({
    suceso_ninguno: 0,
    suceso_bajar: 1,
    suceso_subir: 2,
    suceso_mover: 3,
    suceso_cancelar: 4,
    suceso_atras: 5,
    suceso_tecla: 6,
    suceso_activar: 7,
    suceso_enfocar: 8,
    suceso_desplazar: 9,
    suceso_texto: 10,
    suceso_teclado_cerrado: 11,
    alineacion_izquierda: 0,
    alineacion_centro: 1,
    alineacion_derecha: 2,
    alineacion_arriba: 0,
    alineacion_centro_vertical: 1,
    tecla_tabulador: 0,
    tecla_tabulador_atras: 1,
    tecla_intro: 2,
    tecla_espacio: 3,
    tecla_arriba: 4,
    tecla_abajo: 5,
    tecla_izquierda: 6,
    tecla_derecha: 7,
    tecla_escape: 8,
    tecla_borrar: 9,
    ancho_pantalla: 1136,
    alto_pantalla: 640,
  });
  const C = CONTRATO;
  const ANCHO = C.ancho_pantalla;
  const ALTO = C.alto_pantalla;
  const lienzo = Module['canvas'] || document.getElementById('lienzo');
  const ctx = lienzo.getContext('2d', { alpha: false });
  const inicio = performance.now();
  const ESPERA_MAXIMA_MS = 3000;

  // --- Vista: la pantalla lógica encajada con bandas, en píxeles reales ------------------
  const vista = { s: 1, ox: 0, oy: 0, dpr: 1, ancho: 0, alto: 0 };
  // Leer el tamaño del lienzo en cada fotograma obligaría a la página a maquetar: se lee
  // solo cuando la ventana o la densidad de píxeles cambian.
  let vista_cambiada = true;
  // El programa solo dibuja cuando la imagen cambia; esto le pide un dibujo entero aunque
  // no cambie: la ventana cambió, o llegó una imagen o una fuente que faltaba.
  let redibujar = true;
  // El aviso de girar (index.html decide cuándo se ve) tapa el lienzo: detrás no se dibuja.
  const girar = document.getElementById('girar');
  let tapada = false;
  const mirar_aviso = () => { tapada = !!girar && getComputedStyle(girar).display !== 'none'; };
  const marcar_vista = () => {
    vista_cambiada = true;
    redibujar = true;
    mirar_aviso();
  };
  mirar_aviso();
  window.addEventListener('resize', marcar_vista);
  if (window.ResizeObserver) new ResizeObserver(marcar_vista).observe(lienzo);
  if (document.fonts && document.fonts.addEventListener) {
    document.fonts.addEventListener('loadingdone', () => { redibujar = true; });
  }
  function ajustar_vista() {
    if (!vista_cambiada && vista.dpr === (window.devicePixelRatio || 1)) return;
    vista_cambiada = false;
    const dpr = window.devicePixelRatio || 1;
    const ancho = Math.max(1, Math.round(lienzo.clientWidth * dpr));
    const alto = Math.max(1, Math.round(lienzo.clientHeight * dpr));
    if (ancho === vista.ancho && alto === vista.alto && dpr === vista.dpr) return;
    if (lienzo.width !== ancho) lienzo.width = ancho;
    if (lienzo.height !== alto) lienzo.height = alto;
    const s = Math.min(ancho / ANCHO, alto / ALTO);
    Object.assign(vista, {
      s, dpr, ancho, alto,
      ox: Math.floor((ancho - ANCHO * s) / 2),
      oy: Math.floor((alto - ALTO * s) / 2),
    });
    estado_ctx.fuente = -1;
    estado_ctx.color = '';
    if (espejo) espejo.colocar();
  }
  let espejo = null;
  function a_logico(cx, cy) {
    const r = lienzo.getBoundingClientRect();
    return {
      x: ((cx - r.left) * vista.dpr - vista.ox) / vista.s,
      y: ((cy - r.top) * vista.dpr - vista.oy) / vista.s,
    };
  }
  function a_cliente(x, y) {
    const r = lienzo.getBoundingClientRect();
    return {
      x: r.left + (x * vista.s + vista.ox) / vista.dpr,
      y: r.top + (y * vista.s + vista.oy) / vista.dpr,
    };
  }

  // --- Lienzo -------------------------------------------------------------------------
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
        if (e.pedida) redibujar = true;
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

  const lienzo_js = {
    comenzar(r, g, b) {
      ajustar_vista();
      ctx.restore();
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.fillStyle = '#000';
      ctx.fillRect(0, 0, vista.ancho, vista.alto);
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
    registrar_fuente(id, familia, tamano) {
      const css = tamano + 'px "' + familia + '"';
      ctx.save();
      ctx.font = css;
      const m = ctx.measureText('Hg');
      ctx.restore();
      // DejaVu: 0,928 y 0,236 del tamaño, si el navegador no da las métricas de la fuente.
      const ascenso = m.fontBoundingBoxAscent || tamano * 0.928;
      const descenso = m.fontBoundingBoxDescent || tamano * 0.236;
      fuentes[id] = { css, familia, ascenso, alto: ascenso + descenso };
      const cargada = [...document.fonts].some((f) => f.status === 'loaded' && f.family.replace(/"/g, '') === familia);
      if (!cargada) console.warn('salud: la página no tiene la fuente ' + familia);
    },
    fuente(id) {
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
      return fuentes[id].alto;
    },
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

  // --- Puntero, tecla atrás y teclado ---------------------------------------------------
  // Tipos: los suceso_* de CONTRATO (suceso_texto: lo escrito en un campo;
  // suceso_teclado_cerrado: el teclado del sistema se cerró).
  const sucesos = [];
  const MAX_SUCESOS = 256;
  function poner(tipo, x, y, texto) {
    // Si el bucle no corre (pestaña oculta), los movimientos viejos sobran.
    if (sucesos.length >= MAX_SUCESOS) {
      const i = sucesos.findIndex((s) => s.tipo === C.suceso_mover);
      if (i < 0) return;
      sucesos.splice(i, 1);
    }
    sucesos.push({ tipo, x, y, texto });
  }
  let texto_tomado = '';

  // Campos de texto: un <input> oculto recibe el foco para que el teléfono abra su teclado.
  // El foco tiene que darse dentro del gesto del toque, así que esta página sabe dónde
  // están los campos del último fotograma y enfoca el <input> en el mismo pointerup.
  const entrada = document.createElement('input');
  entrada.id = 'salud-teclado';
  entrada.type = 'text';
  for (const [k, v] of [['autocomplete', 'off'], ['autocorrect', 'off'], ['autocapitalize', 'off'],
    ['spellcheck', 'false'], ['enterkeyhint', 'done'], ['aria-label', 'Texto del campo']]) {
    entrada.setAttribute(k, v);
  }
  Object.assign(entrada.style, {
    position: 'fixed', left: '0px', top: '0px', width: '2px', height: '2px', opacity: '0',
    border: '0', padding: '0', margin: '0', fontSize: '16px', pointerEvents: 'none',
  });
  document.body.appendChild(entrada);
  let campos = [];
  let campo_enfocado = '';
  let valor_anterior = '';
  let componiendo = false;
  let soltando = false;
  function dentro(c, p) { return p.x >= c.l && p.x < c.r && p.y >= c.t && p.y < c.b; }
  function enfocar_entrada(c) {
    entrada.inputMode = c.numerico ? 'decimal' : 'text';
    entrada.value = c.texto;
    valor_anterior = c.texto;
    const p = a_cliente(c.l, c.t);
    entrada.style.left = Math.max(0, p.x) + 'px';
    entrada.style.top = Math.max(0, p.y) + 'px';
    campo_enfocado = c.l + ',' + c.t;
    if (document.activeElement !== entrada) entrada.focus({ preventScroll: true });
  }
  // Dentro de un toque: aunque ya tuviera el foco (dado sin gesto, sin teclado), se le
  // vuelve a dar, para que el teléfono abra el teclado.
  function enfocar_en_gesto(c) {
    if (document.activeElement === entrada) {
      soltando = true;
      entrada.blur();
      soltando = false;
    }
    enfocar_entrada(c);
  }
  function soltar_entrada() {
    campo_enfocado = '';
    if (document.activeElement !== entrada) return;
    soltando = true;
    entrada.blur();
    soltando = false;
  }
  // Lo escrito llega como el valor nuevo del <input> (también al componer palabras o al
  // corregirlas): se manda como borrados del final y texto añadido.
  entrada.addEventListener('input', () => {
    const antes = Array.from(valor_anterior);
    const ahora = Array.from(entrada.value);
    let i = 0;
    while (i < antes.length && i < ahora.length && antes[i] === ahora[i]) i++;
    for (let k = i; k < antes.length; k++) poner(C.suceso_tecla, C.tecla_borrar, 0);
    if (i < ahora.length) poner(C.suceso_texto, 0, 0, ahora.slice(i).join(''));
    valor_anterior = entrada.value;
  });
  entrada.addEventListener('compositionstart', () => { componiendo = true; });
  entrada.addEventListener('compositionend', () => { componiendo = false; });
  // El teclado se cerró por fuera (o se tocó otra cosa): el campo suelta el foco.
  entrada.addEventListener('blur', () => {
    if (soltando) return;
    campo_enfocado = '';
    poner(C.suceso_teclado_cerrado, 0, 0);
  });
  // El programa dice, tras cada fotograma en que cambian, qué campos hay y cuál tiene el foco.
  function campos_texto(lista) {
    campos = lista;
    const foco = lista.find((c) => c.enfocado);
    if (!foco) {
      soltar_entrada();
      return;
    }
    if (campo_enfocado !== foco.l + ',' + foco.t || document.activeElement !== entrada) {
      enfocar_entrada(foco);
    } else if (!componiendo && foco.texto !== entrada.value &&
      !sucesos.some((s) => s.tipo === C.suceso_texto || (s.tipo === C.suceso_tecla && s.x === C.tecla_borrar))) {
      // El campo no aceptó algo (una letra en uno numérico): el <input> dice lo mismo.
      entrada.value = foco.texto;
      valor_anterior = foco.texto;
    }
  }

  let puntero_activo = null;
  function suceso_puntero(tipo) {
    return (ev) => {
      if (!ev.isPrimary) return;
      if (tipo === C.suceso_bajar) {
        if (ev.pointerType === 'mouse' && ev.button !== 0) return;
        puntero_activo = ev.pointerId;
        try { lienzo.setPointerCapture(ev.pointerId); } catch (e) { /* sin captura */ }
      } else if (ev.pointerId !== puntero_activo) {
        if (tipo !== C.suceso_mover) return;
      }
      if (tipo === C.suceso_subir || tipo === C.suceso_cancelar) puntero_activo = null;
      const p = a_logico(ev.clientX, ev.clientY);
      poner(tipo, p.x, p.y);
      // Un toque que acaba en un campo le da el foco: aquí mismo, dentro del gesto.
      if (tipo === 2) {
        const c = campos.find((k) => dentro(k, p));
        if (c) enfocar_en_gesto(c);
      }
      if (ev.cancelable) ev.preventDefault();
    };
  }
  lienzo.addEventListener('pointerdown', suceso_puntero(C.suceso_bajar));
  lienzo.addEventListener('pointerup', suceso_puntero(C.suceso_subir));
  lienzo.addEventListener('pointermove', suceso_puntero(C.suceso_mover));
  lienzo.addEventListener('pointercancel', suceso_puntero(C.suceso_cancelar));
  lienzo.addEventListener('contextmenu', (ev) => ev.preventDefault());

  // Teclas, por su número en `tecla` (plataforma.h). Retroceso es también la tecla atrás.
  // El tabulador no sale de la aplicación: la página entera es la aplicación.
  const TECLAS = { Tab: C.tecla_tabulador, Enter: C.tecla_intro, ' ': C.tecla_espacio,
    ArrowUp: C.tecla_arriba, ArrowDown: C.tecla_abajo, ArrowLeft: C.tecla_izquierda,
    ArrowRight: C.tecla_derecha, Escape: C.tecla_escape, Backspace: C.tecla_borrar };
  window.addEventListener('keydown', (ev) => {
    if (ev.altKey || ev.ctrlKey || ev.metaKey) return;
    let t = TECLAS[ev.key];
    if (t === undefined) return;
    if (t === C.tecla_tabulador && ev.shiftKey) t = C.tecla_tabulador_atras;
    // En el <input> de un campo, lo que se escribe (también Espacio, las flechas y
    // Retroceso, que llega por su suceso input) es del campo: solo salen Intro, Escape
    // y el tabulador, y Retroceso no es la tecla atrás.
    if (document.activeElement === entrada && t !== C.tecla_tabulador &&
      t !== C.tecla_tabulador_atras && t !== C.tecla_intro && t !== C.tecla_escape) return;
    ev.preventDefault();
    // Mantenidas, solo las flechas de arriba y abajo se repiten: recorren una lista.
    if (ev.repeat && t !== C.tecla_arriba && t !== C.tecla_abajo) return;
    if (t === C.tecla_borrar) poner(C.suceso_atras, 0, 0);
    poner(C.suceso_tecla, t, 0);
  });
  // Intro y Espacio ya llegaron a la aplicación: el botón reflejado no hace su clic.
  window.addEventListener('keyup', (ev) => {
    if (ev.key === 'Enter' || ev.key === ' ') ev.preventDefault();
  });

  // El gesto atrás del teléfono: en las pantallas donde la tecla atrás no saca de la
  // aplicación, una entrada propia en el historial cuyo popstate es la tecla atrás, y que
  // se vuelve a poner cada vez. En el menú principal esa entrada se quita: un solo gesto
  // atrás sale de la página, la abriera quien la abriera (si es la primera de la pestaña,
  // el sistema cierra la pestaña o vuelve a la aplicación anterior).
  let terminada = false;
  const ESTADO = { salud: true };
  let quiere_entrada = true;
  let quitando = false;  // un history.back() propio aún sin su popstate
  const en_entrada = () => !!(history.state && history.state.salud);
  function ajustar_entrada() {
    if (terminada || quitando) return;
    if (quiere_entrada && !en_entrada()) {
      history.pushState(ESTADO, '');
    } else if (!quiere_entrada && en_entrada()) {
      quitando = true;
      history.back();
    }
  }
  ajustar_entrada();
  window.addEventListener('popstate', () => {
    if (terminada) return;
    if (quitando) {
      quitando = false;
    } else if (quiere_entrada) {
      poner(C.suceso_atras, 0, 0);
    }
    ajustar_entrada();
  });
  window.addEventListener('pageshow', (ev) => {
    if (ev.persisted && terminada) location.reload();
  });

  // --- Espejo accesible ----------------------------------------------------------------
  // La descripción de cada fotograma (espejo.cpp), reflejada en HTML sobre el lienzo:
  // título como encabezado, botones como <button>, filas como listas de botones, textos
  // como párrafos, cada uno sobre su caja para que la exploración táctil los encuentre.
  // Los elementos no reciben el puntero (el dedo sigue yendo al lienzo); un clic sobre
  // uno (el doble toque del lector de pantalla) o el foco del lector vuelven al programa.
  // Solo cambia cuando la descripción cambia, y reutiliza los elementos que siguen.
  espejo = (function () {
    const raiz = document.getElementById('espejo');
    const anuncio = document.getElementById('anuncio');
    if (!raiz) return null;
    const ARRIBA_LISTA = 140;  // la máscara de las listas tapa lo de más arriba
    let datos = null;
    let pantalla = '';
    let elementos = new Map();
    let listas = new Map();
    let enfocando = false;
    let foco = -1;

    function k() { return vista.s / vista.dpr; }
    function caja_css(c) {
      const a = a_cliente(c[0], c[1]);
      const b = a_cliente(c[2], c[3]);
      return { left: a.x, top: a.y, width: b.x - a.x, height: b.y - a.y };
    }
    function poner_caja(el, c) {
      el.style.left = c.left + 'px';
      el.style.top = c.top + 'px';
      el.style.width = Math.max(1, c.width) + 'px';
      el.style.height = Math.max(1, c.height) + 'px';
    }
    function crear(n) {
      let el;
      if (n.rol === 'titulo') {
        el = document.createElement('h1');
        el.tabIndex = -1;
      } else if (n.rol === 'texto') {
        el = document.createElement('p');
      } else {
        el = document.createElement('button');
        el.type = 'button';
        el.tabIndex = -1;
        el.addEventListener('click', (ev) => {
          ev.preventDefault();
          if (datos) poner(C.suceso_activar, datos.version, Number(el.dataset.indice));
        });
      }
      return el;
    }
    function lista(nombre) {
      let ul = listas.get(nombre);
      if (!ul) {
        ul = document.createElement('ul');
        ul.className = 'lista';
        const relleno = document.createElement('div');
        relleno.className = 'relleno';
        relleno.setAttribute('aria-hidden', 'true');
        ul.appendChild(relleno);
        // El lector de pantalla desplaza la lista: la del lienzo la sigue.
        ul.addEventListener('scroll', () => {
          if (ul.ignorar_scroll) { ul.ignorar_scroll = false; return; }
          poner(C.suceso_desplazar, -ul.scrollTop / k(), 0);
        });
        listas.set(nombre, ul);
      }
      return ul;
    }
    // Pone los hijos de `padre` en el orden dado, moviendo solo los que no están en su sitio.
    function ordenar(padre, hijos, primero) {
      let i = primero;
      for (const h of hijos) {
        if (padre.children[i] !== h) padre.insertBefore(h, padre.children[i] || null);
        i++;
      }
      while (padre.children.length > i) padre.removeChild(padre.lastChild);
    }
    function colocar() {
      if (!datos) return;
      const kk = k();
      const offset = datos.offset;
      const filas = new Map();
      datos.nodos.forEach((n, i) => {
        const el = elementos.get(n.clave_el);
        if (!el) return;
        if (n.lista) {
          if (!filas.has(n.lista)) filas.set(n.lista, []);
          filas.get(n.lista).push([n, el]);
        } else {
          poner_caja(el, caja_css(n.caja));
        }
      });
      // Cada lista es una ventana que se desplaza sobre la zona visible de sus filas.
      // (Sin desestructurar en los bucles: el acorn de Emscripten 3.1.6 no lo entiende.)
      filas.forEach((fs, nombre) => {
        const ul = listas.get(nombre);
        let izq = Infinity, der = -Infinity, fondo = 0;
        for (const par of fs) {
          const n = par[0];
          izq = Math.min(izq, n.caja[0]);
          der = Math.max(der, n.caja[2]);
          fondo = Math.max(fondo, n.caja[3] - offset);
        }
        poner_caja(ul, caja_css([izq, ARRIBA_LISTA, der, ALTO]));
        ul.firstChild.style.height = Math.max(0, (fondo - ARRIBA_LISTA) * kk) + 'px';
        for (const par of fs) {
          const n = par[0];
          const li = par[1];
          li.style.left = '0px';
          li.style.top = (n.caja[1] - offset - ARRIBA_LISTA) * kk + 'px';
          li.style.width = (n.caja[2] - n.caja[0]) * kk + 'px';
          li.style.height = (n.caja[3] - n.caja[1]) * kk + 'px';
        }
        const arriba = Math.max(0, -offset * kk);
        if (Math.abs(ul.scrollTop - arriba) > 1) {
          ul.ignorar_scroll = true;
          ul.scrollTop = arriba;
        }
      });
    }
    function enfocar_el(el) {
      if (el && el.tagName === 'LI') el = el.firstChild;
      if (!el || document.activeElement === el) return;
      // Mientras se escribe en un campo, su <input> se queda el foco (y el teclado abierto).
      if (document.activeElement === entrada) return;
      enfocando = true;
      try { el.focus({ preventScroll: true }); } finally { enfocando = false; }
    }
    function enfocar(i) {
      foco = i;
      if (!datos) return;
      const n = datos.nodos[i];
      if (n) enfocar_el(elementos.get(n.clave_el));
    }
    // El foco del lector de pantalla (o de la página) sobre un elemento: el programa lo sigue.
    raiz.addEventListener('focusin', (ev) => {
      if (enfocando || !datos) return;
      const el = ev.target.closest('[data-indice]');
      if (el && el.tagName === 'BUTTON') poner(C.suceso_enfocar, datos.version, Number(el.dataset.indice));
    });

    function actualizar(d) {
      let textos = 0;
      const nuevos = new Map();
      const arriba = [];
      const en_lista = new Map();
      d.nodos.forEach((n, i) => {
        n.clave_el = n.rol === 'titulo' ? 'titulo' : n.rol === 'texto' ? 't' + (textos++) : n.clave;
        let el = elementos.get(n.clave_el);
        if (!el || (n.rol === 'titulo') !== (el.tagName === 'H1') ||
            (n.rol === 'texto') !== (el.tagName === 'P') || (n.lista !== '') !== (el.tagName === 'LI')) {
          el = crear(n);
          if (n.lista) {
            const li = document.createElement('li');
            li.appendChild(el);
            el = li;
          }
        }
        nuevos.set(n.clave_el, el);
        const objetivo = n.lista ? el.firstChild : el;
        if (objetivo.textContent !== n.etiqueta) objetivo.textContent = n.etiqueta;
        objetivo.dataset.indice = String(i);
        if (n.rol === 'interruptor') objetivo.setAttribute('aria-pressed', n.estado === 'activado' ? 'true' : 'false');
        if (n.estado === 'actual') objetivo.setAttribute('aria-current', 'page');
        else objetivo.removeAttribute('aria-current');
        if (n.lista) {
          const ul = lista(n.lista);
          if (!en_lista.has(n.lista)) {
            en_lista.set(n.lista, []);
            arriba.push(ul);
          }
          en_lista.get(n.lista).push(el);
        } else {
          arriba.push(el);
        }
      });
      for (const nombre of [...listas.keys()]) {
        if (!en_lista.has(nombre)) listas.delete(nombre);
        else ordenar(listas.get(nombre), en_lista.get(nombre), 1);
      }
      elementos = nuevos;
      datos = d;
      ordenar(raiz, arriba, 0);
      colocar();
      if (d.pantalla !== pantalla) {
        // Pantalla nueva: el foco va a su título y se anuncia.
        pantalla = d.pantalla;
        const t = d.nodos.find((n) => n.rol === 'titulo');
        if (anuncio) {
          anuncio.textContent = '';
          if (t) setTimeout(() => { anuncio.textContent = t.etiqueta; }, 50);
        }
        enfocar_el(elementos.get('titulo'));
        foco = -1;
      }
      if (d.foco >= 0 && d.foco !== foco) enfocar(d.foco);
    }
    return { actualizar, enfocar, colocar };
  })();

  // --- Almacén: IndexedDB detrás de una copia en memoria ---------------------------------
  // El programa lee y escribe la memoria, de forma síncrona; cada escritura se guarda
  // además en IndexedDB, en su propia transacción (durabilidad «strict»), una tras otra.
  // Si una no llega, la memoria vuelve a lo confirmado y el programa lo sabe por
  // fallo_tardio(). La carga (y el paso de un diario antiguo de localStorage) acaba antes
  // de que arranque el programa: `listo`. Sin IndexedDB, localStorage, con advertencia.
  // Los cambios de otra pestaña llegan por BroadcastChannel (o el suceso storage).
  const BD = 'salud';
  const TABLA = 'archivos';
  const PREFIJO = 'salud/';
  const memoria = new Map();      // clave → bytes que ve el programa
  const confirmado = new Map();   // clave → bytes que ya están en IndexedDB
  const generaciones = new Map(); // clave → contador que sube con cada cambio
  const versiones = new Map();    // clave → versión guardada en que se basa la memoria
  const version_confirmada = new Map();
  const VERSION = '#version';
  const nueva_version = () => Date.now().toString(36) + '-' + Math.random().toString(36).slice(2);
  const cola = [];
  let bd = null;
  let en_marcha = false;
  let en_vuelo = null;
  let motivo = '';
  let tardio = null;
  let advertencia = '';
  const canal = typeof BroadcastChannel === 'function' ? new BroadcastChannel('salud-almacen') : null;

  function ls() {
    try { return window.localStorage; } catch (e) { return null; }
  }
  function fijar(clave, bytes) {
    if (bytes === null || bytes === undefined) memoria.delete(clave);
    else memoria.set(clave, bytes);
    generaciones.set(clave, (generaciones.get(clave) || 0) + 1);
  }
  function motivo_de(e) {
    const n = e && e.name;
    if (n === 'QuotaExceededError') return 'el navegador no deja guardar más: el espacio de esta página está lleno';
    if (n === 'SecurityError' || n === 'InvalidStateError') return 'el navegador no deja guardar datos en esta página';
    if (n === 'OtraPestana') return 'otra pestaña ha cambiado el diario a la vez; ahora se ve lo suyo, vuelve a intentarlo';
    return 'el navegador no ha podido guardar el diario' + (n ? ' (' + n + ')' : '');
  }
  function claves_antiguas() {
    const l = ls();
    const r = [];
    try {
      for (let i = 0; l && i < l.length; i++) {
        const k = l.key(i);
        if (k && k.startsWith(PREFIJO) && !k.endsWith('#generacion')) r.push(k);
      }
    } catch (e) { /* sin localStorage */ }
    return r;
  }
  function usar_local(razon) {
    bd = null;
    cola.length = 0;
    advertencia = 'este navegador no deja usar IndexedDB, así que el diario va en localStorage ' +
      'y puede perderse si el navegador se cierra de golpe';
    if (razon) console.info('salud: sin IndexedDB (' + razon + ')');
    for (const k of claves_antiguas()) {
      try { fijar(k, ls().getItem(k)); } catch (e) { /* nada */ }
    }
  }
  function avisar_otras(clave, bytes, version) {
    try { if (canal) canal.postMessage({ clave, bytes, version }); } catch (e) { /* sin canal */ }
  }
  if (canal) {
    canal.onmessage = (ev) => {
      const d = ev.data || {};
      if (typeof d.clave !== 'string') return;
      confirmado.set(d.clave, d.bytes);
      version_confirmada.set(d.clave, d.version);
      if (cola.some((o) => o.clave === d.clave) || (en_marcha && en_vuelo === d.clave)) return;
      fijar(d.clave, d.bytes);
      versiones.set(d.clave, d.version);
    };
  }
  window.addEventListener('storage', (ev) => {
    if (bd || !ev.key || !ev.key.startsWith(PREFIJO)) return;
    fijar(ev.key, ev.newValue);
  });

  function fallar(op, e) {
    if (op.migracion) {
      // El diario sigue en localStorage: se sigue con él.
      usar_local(e && e.name);
      en_marcha = false;
      return;
    }
    const claves = new Set([op.clave].concat(cola.map((o) => o.clave)));
    cola.length = 0;
    for (const c of claves) {
      fijar(c, confirmado.has(c) ? confirmado.get(c) : null);
      versiones.set(c, version_confirmada.has(c) ? version_confirmada.get(c) : null);
    }
    motivo = motivo_de(e);
    tardio = motivo;
    en_marcha = false;
  }
  // Cada escritura lleva la versión en que se basa: si otra pestaña guardó entretanto,
  // no la pisa; falla, y esta pestaña pasa a ver lo de la otra.
  function siguiente() {
    const op = cola.shift();
    if (!op || !bd) {
      en_marcha = false;
      return;
    }
    en_marcha = true;
    en_vuelo = op.clave;
    let hecho = false;
    let error = null;
    const fin = (bien, e) => {
      if (hecho) return;
      hecho = true;
      if (!bien) return fallar(op, error || e);
      confirmado.set(op.clave, op.bytes);
      version_confirmada.set(op.clave, op.version);
      if (op.migracion) {
        try { ls().removeItem(op.clave); ls().removeItem(op.clave + '#generacion'); } catch (x) { /* queda */ }
      }
      avisar_otras(op.clave, op.bytes, op.version);
      siguiente();
    };
    try {
      const tx = bd.transaction(TABLA, 'readwrite', { durability: 'strict' });
      tx.oncomplete = () => fin(true);
      tx.onabort = () => fin(false, tx.error);
      tx.onerror = (ev) => { ev.preventDefault(); fin(false, tx.error); };
      const tabla = tx.objectStore(TABLA);
      const leida = tabla.get(op.clave + VERSION);
      leida.onsuccess = () => {
        try {
          const actual = leida.result === undefined ? null : leida.result;
          if (actual !== op.base) {
            const ajena = tabla.get(op.clave);
            ajena.onsuccess = () => {
              confirmado.set(op.clave, ajena.result === undefined ? null : ajena.result);
              version_confirmada.set(op.clave, actual);
              error = { name: 'OtraPestana' };
              tx.abort();
            };
            return;
          }
          tabla.put(op.bytes, op.clave);
          tabla.put(op.version, op.clave + VERSION);
        } catch (e) {
          error = e;
          tx.abort();
        }
      };
    } catch (e) {
      fin(false, e);
    }
  }
  function encolar(op) {
    cola.push(op);
    if (!en_marcha) siguiente();
  }

  const listo = new Promise((listo_ya) => {
    // Un IndexedDB que no contesta no deja la aplicación sin arrancar.
    let acabado = false;
    const fin = () => {
      if (!acabado) listo_ya();
      acabado = true;
    };
    setTimeout(() => {
      if (!acabado) usar_local('no contesta');
      fin();
    }, 5000);
    let pedido;
    try {
      if (typeof indexedDB === 'undefined' || !indexedDB) throw new Error('no hay indexedDB');
      pedido = indexedDB.open(BD, 1);
    } catch (e) {
      usar_local(e.name || e.message);
      return fin();
    }
    pedido.onupgradeneeded = () => pedido.result.createObjectStore(TABLA);
    pedido.onerror = () => { usar_local(pedido.error && pedido.error.name); fin(); };
    pedido.onsuccess = () => {
      if (acabado) return pedido.result.close();
      bd = pedido.result;
      try {
        const tx = bd.transaction(TABLA, 'readonly');
        const cursor = tx.objectStore(TABLA).openCursor();
        cursor.onsuccess = () => {
          const c = cursor.result;
          if (!c) return;
          const k = String(c.key);
          if (k.endsWith(VERSION)) {
            const de = k.slice(0, -VERSION.length);
            versiones.set(de, c.value);
            version_confirmada.set(de, c.value);
          } else {
            fijar(k, c.value);
            confirmado.set(k, c.value);
          }
          c.continue();
        };
        tx.oncomplete = () => {
          // Un diario de antes, en localStorage: se pasa a IndexedDB y la clave vieja
          // solo se borra cuando IndexedDB confirma que lo tiene.
          for (const k of claves_antiguas()) {
            if (memoria.has(k)) continue;
            let v = null;
            try { v = ls().getItem(k); } catch (e) { /* nada */ }
            if (v === null) continue;
            fijar(k, v);
            const version = nueva_version();
            encolar({ clave: k, bytes: v, migracion: true, base: versiones.get(k) ?? null, version });
            versiones.set(k, version);
          }
          fin();
        };
        tx.onerror = () => { usar_local(tx.error && tx.error.name); fin(); };
      } catch (e) {
        usar_local(e.name);
        fin();
      }
    };
  });

  const almacen = {
    listo,
    // Las claves se registran una vez; después se piden por número.
    claves: [],
    registrar(clave) {
      almacen.claves.push(clave);
      return almacen.claves.length - 1;
    },
    // La generación de la clave, o 0 si no existe.
    identidad(id) {
      const clave = almacen.claves[id];
      return memoria.has(clave) ? (generaciones.get(clave) || 1) : 0;
    },
    leer(clave) {
      return memoria.has(clave) ? memoria.get(clave) : null;
    },
    escribir(clave, bytes) {
      if (!bd) {
        try {
          ls().setItem(clave, bytes);
        } catch (e) {
          motivo = motivo_de(e);
          return false;
        }
        fijar(clave, bytes);
        return true;
      }
      fijar(clave, bytes);
      const version = nueva_version();
      encolar({ clave, bytes, base: versiones.has(clave) ? versiones.get(clave) : null, version });
      versiones.set(clave, version);
      return true;
    },
    // 1 guardada, 0 ya hay otra con esa clave, -1 no se pudo.
    escribir_si_falta(clave, bytes) {
      if (memoria.has(clave)) return 0;
      return almacen.escribir(clave, bytes) ? 1 : -1;
    },
    motivo: () => motivo,
    advertencia: () => advertencia,
    fallo_tardio() {
      const t = tardio;
      tardio = null;
      return t;
    },
    // Cuántas escrituras esperan a IndexedDB (para las pruebas).
    pendientes: () => cola.length + (en_marcha ? 1 : 0),
    // Que el navegador no borre el diario para hacer sitio: se pide al tocar «Entrar».
    pedir_persistencia() {
      try {
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      } catch (e) { /* sin persistencia */ }
    },
  };

  // --- Recordatorio -----------------------------------------------------------------------
  const avisos = {
    programar(cuando, titulo, cuerpo, carga) {
      const espera = Math.min(Math.max(0, cuando - Date.now()), 2147483647);
      setTimeout(() => avisos.mostrar(titulo, cuerpo, carga), espera);
    },
    mostrar(titulo, cuerpo, carga) {
      try {
        if (!('Notification' in window) || Notification.permission !== 'granted') return;
        const opciones = { body: cuerpo, data: carga, icon: 'iconos/icono-192.png' };
        const sw = navigator.serviceWorker;
        if (sw && sw.controller) {
          sw.ready.then((r) => r.showNotification(titulo, opciones)).catch(() => {});
        } else {
          new Notification(titulo, opciones);
        }
      } catch (e) { /* sin aviso */ }
    },
    pedir_permiso() {
      almacen.pedir_persistencia();
      try {
        if (!('Notification' in window) || Notification.permission !== 'default') return;
        const r = Notification.requestPermission();
        if (r && r.catch) r.catch(() => {});
      } catch (e) { /* sin aviso */ }
    },
  };

  function tomar_version_nueva() {
    try {
      const sw = navigator.serviceWorker;
      if (!sw || !sw.controller) return;
      sw.getRegistration().then((r) => {
        if (r && r.waiting) r.waiting.postMessage('activar');
      }).catch(() => {});
    } catch (e) { /* sin service worker */ }
  }

  // --- Salida -----------------------------------------------------------------------------
  function salir() {
    terminada = true;
    const despedida = document.getElementById('despedida');
    if (despedida) despedida.hidden = false;
    lienzo.hidden = true;
    // Desde la entrada propia hay que retroceder dos pasos; sin ella, uno.
    if (en_entrada()) history.go(-2);
    else history.back();
  }

  return {
    lienzo: lienzo_js,
    puntero: {
      tomar() {
        const s = sucesos.shift();
        if (s && s.tipo === C.suceso_texto) texto_tomado = s.texto;
        return s;
      },
      texto: () => texto_tomado,
    },
    teclado: { campos: (json) => campos_texto(JSON.parse(json)), entrada },
    espejo: espejo || { actualizar() {}, enfocar() {}, colocar() {} },
    // 1: dibujar aunque nada cambie; 2: el aviso de girar tapa el lienzo.
    estado_vista() {
      const r = (redibujar ? 1 : 0) | (tapada ? 2 : 0);
      redibujar = false;
      return r;
    },
    contrato: CONTRATO,
    almacen,
    avisos,
    a_cliente,
    a_logico,
    abrir(direccion) {
      const destino = direccion.startsWith('geo:') ? '_self' : '_blank';
      try { window.open(direccion, destino, 'noopener'); } catch (e) { /* nada que decir */ }
    },
    // Los mapas del sistema: 1 Android, 2 iOS (también el iPad que se presenta como Mac),
    // 0 los demás.
    mapas() {
      const ua = navigator.userAgent || '';
      if (/Android/i.test(ua)) return 1;
      if (/iPhone|iPad|iPod/.test(ua) || (/Macintosh/.test(ua) && navigator.maxTouchPoints > 1)) return 2;
      return 0;
    },
    imagenes_pendientes: () => pendientes,
    espera_agotada: () => performance.now() - inicio > ESPERA_MAXIMA_MS,
    // El aviso de carga tapa el lienzo hasta que el primer fotograma tiene sus imágenes.
    destapar() {
      const carga = document.getElementById('cargando');
      if (carga) carga.hidden = true;
    },
    salir,
    // Al tocar «Entrar» (un gesto del usuario), en un teléfono: pantalla completa y
    // horizontal fijo, para que también se vea con el giro bloqueado. Si el navegador no
    // deja, o se sale luego de la pantalla completa, la aplicación sigue igual (en vertical,
    // con el aviso de girar). Tabletas y escritorio la ven bien en cualquier sentido.
    pedir_horizontal() {
      try {
        const lado = Math.min(screen.width, screen.height);
        if (!window.matchMedia('(pointer: coarse)').matches || lado >= 682) return;
        const fijar = () => {
          const o = screen.orientation;
          if (o && o.lock) Promise.resolve(o.lock('landscape')).catch(() => {});
        };
        const raiz = document.documentElement;
        if (document.fullscreenElement || !document.fullscreenEnabled || !raiz.requestFullscreen) {
          fijar();
          return;
        }
        Promise.resolve(raiz.requestFullscreen({ navigationUI: 'hide' })).then(fijar, fijar);
      } catch (e) { /* sin pantalla completa */ }
    },
    // El programa dice si la pantalla actual quiere quedarse con el gesto atrás.
    atrapar_atras(si) {
      quiere_entrada = !!si;
      ajustar_entrada();
      // El menú principal es el punto de reinicio: si espera una versión nueva, se activa
      // ya. Esta página sigue con la suya, que tiene entera en memoria; la próxima vez que
      // se abra, abre la nueva.
      if (!si) tomar_version_nueva();
    },
  };
})();
