// --- Vista: la pantalla lógica encajada con bandas, en píxeles reales ------------------
// Dónde cae la pantalla lógica de 1136 × 640 dentro del lienzo, y el paso de un punto de
// la ventana a unidades lógicas y al revés. También el aviso de carga, el de girar y la
// pantalla completa en horizontal de los teléfonos.
(function (S) {
  'use strict';
  const C = S.contrato;
  const ANCHO = C.ancho_pantalla;
  const ALTO = C.alto_pantalla;
  const lienzo = Module['canvas'] || document.getElementById('lienzo');
  const inicio = performance.now();
  const ESPERA_MAXIMA_MS = 3000;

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
  const mirar_aviso = () => { tapada = !!girar && getComputedStyle(girar).display !== 'none'; };
  const marcar_vista = () => {
    vista_cambiada = true;
    redibujar = true;
    mirar_aviso();
    despertar();
  };
  mirar_aviso();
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

  Object.assign(S, {
    elemento_lienzo: lienzo,
    vista,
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
    // Bits de contrato: vista_redibujar, vista_tapada.
    estado_vista() {
      const r = (redibujar ? C.vista_redibujar : 0) | (tapada ? C.vista_tapada : 0);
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
  });
})(Module['salud']);
