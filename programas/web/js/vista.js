// --- Vista: la pantalla lógica encajada con bandas, en píxeles reales ------------------
// Dónde cae la pantalla lógica de 1136 × 640 dentro del lienzo, y el paso de un punto de
// la ventana a unidades lógicas y al revés. Un teléfono en vertical (con el giro
// bloqueado o sin poder fijar el horizontal) ve la aplicación girada 90°, entera: se lee
// girando el teléfono. El lienzo y el espejo se mueven juntos, también hacia arriba
// cuando el teclado del sistema taparía el campo que se escribe. Además, el aviso de
// carga, la pantalla completa en horizontal y el tamaño del texto del navegador.
(function (S) {
  'use strict';
  const C = S.contrato;
  const ANCHO = C.ancho_pantalla;
  const ALTO = C.alto_pantalla;
  const lienzo = Module['canvas'] || document.getElementById('lienzo');
  const espejo = document.getElementById('espejo');
  const inicio = performance.now();
  const ESPERA_MAXIMA_MS = 3000;
  // Un teléfono en vertical: la letra más pequeña (20 unidades de 1136) mediría menos de
  // 12 px CSS a lo ancho. Las tabletas (desde 682 px) siguen en vertical, con bandas.
  const VERTICAL_DE_TELEFONO = '(orientation: portrait) and (max-width: 681.98px) and (pointer: coarse)';

  const vista = { s: 1, ox: 0, oy: 0, dpr: 1, ancho: 0, alto: 0 };
  // El marco del lienzo y del espejo en la página: girado o no, y cuánto sube (px CSS)
  // para que el teclado no tape el campo.
  const marco = { girado: false, subida: 0, ancho: 0 };
  // Leer el tamaño del lienzo en cada fotograma obligaría a la página a maquetar: se lee
  // solo cuando la ventana o la densidad de píxeles cambian.
  let vista_cambiada = true;
  // El programa solo dibuja cuando la imagen cambia; esto le pide un dibujo entero aunque
  // no cambie: la ventana cambió, o llegó una imagen o una fuente que faltaba.
  let redibujar = true;
  // Quien dependa de la vista (el lienzo, el espejo) se entera de que cambió.
  const al_cambiar = [];
  // Cuando nada de lo que se ve puede cambiar solo, el bucle del programa duerme sin
  // temporizador (o hasta el plazo del próximo parpadeo): lo despierta todo lo que le llega
  // de la página: entrada, almacén, vista, imágenes y fuentes que llegan, copias.
  let dormido = false;
  function despertar() {
    if (!dormido) return;
    dormido = false;
    Module['_salud_despertar']();
  }
  function poner_marco() {
    const girado = window.matchMedia(VERTICAL_DE_TELEFONO).matches;
    const ancho = window.innerWidth;
    const alto = window.innerHeight;
    marco.girado = girado;
    marco.ancho = ancho;
    // Girado 90° a la derecha: arriba de la aplicación es el borde derecho del teléfono,
    // como al tenerlo en horizontal con su parte de arriba a la izquierda.
    const transformacion = (marco.subida ? 'translateY(' + -marco.subida + 'px) ' : '') +
      (girado ? 'translateX(' + ancho + 'px) rotate(90deg)' : '');
    for (const el of [lienzo, espejo]) {
      if (!el) continue;
      el.style.width = girado ? alto + 'px' : '';
      el.style.height = girado ? ancho + 'px' : '';
      el.style.right = girado ? 'auto' : '';
      el.style.bottom = girado ? 'auto' : '';
      el.style.transformOrigin = '0 0';
      el.style.transform = transformacion;
    }
  }
  const marcar_vista = () => {
    vista_cambiada = true;
    redibujar = true;
    poner_marco();
    despertar();
  };
  poner_marco();
  window.addEventListener('resize', marcar_vista);
  if (window.ResizeObserver) new ResizeObserver(marcar_vista).observe(lienzo);
  if (document.fonts && document.fonts.addEventListener) {
    document.fonts.addEventListener('loadingdone', () => {
      redibujar = true;
      despertar();
    });
  }
  // Al volver a verse, la fecha o lo de otra pestaña pueden haber cambiado.
  document.addEventListener('visibilitychange', despertar);
  function ajustar() {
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
    for (const f of al_cambiar) f();
  }
  // Unidades lógicas ↔ px CSS dentro del marco, antes de girarlo y subirlo (así coloca el
  // espejo sus elementos, que giran y suben con él).
  function a_marco(x, y) {
    return { x: (x * vista.s + vista.ox) / vista.dpr, y: (y * vista.s + vista.oy) / vista.dpr };
  }
  // Un punto de la ventana en el marco: deshace el giro y la subida.
  function de_ventana(cx, cy) {
    const r = lienzo.getBoundingClientRect();
    return marco.girado ? { x: cy - r.top, y: r.right - cx } : { x: cx - r.left, y: cy - r.top };
  }
  function a_ventana(mx, my) {
    const r = lienzo.getBoundingClientRect();
    return marco.girado ? { x: r.right - my, y: r.top + mx } : { x: r.left + mx, y: r.top + my };
  }
  function a_logico(cx, cy) {
    const m = de_ventana(cx, cy);
    return { x: (m.x * vista.dpr - vista.ox) / vista.s, y: (m.y * vista.dpr - vista.oy) / vista.s };
  }
  function a_cliente(x, y) {
    const m = a_marco(x, y);
    return a_ventana(m.x, m.y);
  }

  // El teclado del sistema: con visualViewport se sabe qué parte de la ventana queda a la
  // vista. El marco sube lo justo para que la zona del campo (en unidades lógicas, con
  // su etiqueta) quede dentro, sin que su parte de arriba salga por arriba.
  let zona_visible = null;
  function ajustar_al_teclado() {
    const vv = window.visualViewport;
    let subida = 0;
    // Con la página ampliada (dos dedos) la parte visible es la que la persona eligió.
    if (zona_visible && vv && Math.abs((vv.scale || 1) - 1) < 0.01) {
      const arriba_visible = vv.offsetTop;
      const abajo_visible = vv.offsetTop + vv.height;
      const esquinas = [[zona_visible[0], zona_visible[1]], [zona_visible[2], zona_visible[3]]]
        .map((p) => a_cliente(p[0], p[1]));
      const arriba = Math.min(esquinas[0].y, esquinas[1].y) + marco.subida;
      const abajo = Math.max(esquinas[0].y, esquinas[1].y) + marco.subida;
      if (abajo > abajo_visible) subida = Math.max(0, Math.min(abajo - abajo_visible, arriba - arriba_visible));
    }
    subida = Math.round(subida);
    if (subida === marco.subida) return;
    marco.subida = subida;
    poner_marco();
    for (const f of al_cambiar) f();
  }
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', ajustar_al_teclado);
    window.visualViewport.addEventListener('scroll', ajustar_al_teclado);
  }

  Object.assign(S, {
    elemento_lienzo: lienzo,
    vista,
    marco,
    ajustar_vista: ajustar,
    al_cambiar_vista: (f) => al_cambiar.push(f),
    pedir_dibujo: () => {
      redibujar = true;
      despertar();
    },
    // El programa dice si se va a dormir; despertar() lo despierta si duerme.
    dormir: (si) => { dormido = !!si; },
    despertar,
    a_logico,
    a_cliente,
    a_marco,
    // La zona [izquierda, arriba, derecha, abajo] (unidades lógicas) que el teclado del
    // sistema no debe tapar; null cuando no se escribe en ningún campo.
    mantener_visible(zona) {
      zona_visible = zona;
      ajustar_al_teclado();
    },
    // Bits de contrato: vista_redibujar.
    estado_vista() {
      const r = redibujar ? C.vista_redibujar : 0;
      redibujar = false;
      return r;
    },
    espera_agotada: () => performance.now() - inicio > ESPERA_MAXIMA_MS,
    // El aviso de carga tapa el lienzo hasta que el primer fotograma tiene sus imágenes.
    destapar() {
      const carga = document.getElementById('cargando');
      if (carga) carga.hidden = true;
    },
    // La preferencia del sistema al arrancar: sin parpadeos ni deslizamientos tras soltar.
    movimiento_reducido() {
      try {
        return window.matchMedia('(prefers-reduced-motion: reduce)').matches;
      } catch (e) {
        return false;
      }
    },
    // El tamaño del texto que la persona pidió al navegador o al sistema, donde se sabe
    // (1: el normal): la letra por defecto de la página (16 px), la letra dinámica de iOS
    // (17 px) y, en un ordenador, el zoom del navegador, que cambia la razón entre el ancho
    // de la ventana y el de la página (solo si cuadra con la densidad de píxeles: un panel
    // lateral también la cambia).
    escala_texto() {
      let e = 1;
      try {
        const raiz = parseFloat(getComputedStyle(document.documentElement).fontSize);
        if (raiz > 0) e = Math.max(e, raiz / 16);
        const prueba = document.createElement('span');
        prueba.style.font = '-apple-system-body';
        if (prueba.style.font) {
          document.body.appendChild(prueba);
          const ios = parseFloat(getComputedStyle(prueba).fontSize);
          prueba.remove();
          if (ios > 0) e = Math.max(e, ios / 17);
        }
        if (window.matchMedia('(pointer: fine)').matches && window.outerWidth > 0 && window.innerWidth > 0) {
          const zoom = window.outerWidth / window.innerWidth;
          const base = (window.devicePixelRatio || 1) / zoom;
          const cuadra = [1, 1.25, 1.5, 1.75, 2, 2.5, 3].some((b) => Math.abs(base - b) < 0.02 * b);
          if (zoom > 1.05 && zoom < 5 && cuadra) e = Math.max(e, zoom);
        }
      } catch (x) { /* sin medidas: el normal */ }
      return e;
    },
    // Al tocar «Entrar» (un gesto del usuario), en un teléfono: pantalla completa y
    // horizontal fijo. Si el navegador no deja (iOS, y muchos otros), o se sale luego de
    // la pantalla completa, en vertical se sigue viendo girada. Tabletas y escritorio la
    // ven bien en cualquier sentido.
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
  });
})(Module['salud']);
