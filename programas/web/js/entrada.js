// --- Puntero, tecla atrás y teclado ---------------------------------------------------
// Lo que la persona hace en la página llega al programa como sucesos en una cola, que
// él toma uno a uno en cada fotograma: el puntero sobre el lienzo, las teclas, lo escrito
// en un campo de texto (por un <input> que abre el teclado del teléfono) y el gesto atrás.
(function (S) {
  'use strict';
  const C = S.contrato;
  const lienzo = S.elemento_lienzo;
  const a_logico = S.a_logico;
  // Tipos: los suceso_* de CONTRATO (suceso_escribir: el valor nuevo de un campo;
  // suceso_teclado_cerrado: el teclado del sistema se cerró). `texto`: la clave del nodo
  // del espejo que se activa o se enfoca, o esa clave, un salto de línea y el valor.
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
    S.despertar();
  }
  let texto_tomado = '';

  // Campos de texto: cada uno es un <input> del espejo (js/espejo.js) sobre su caja, el
  // mismo para el lector de pantalla y para el teclado. Para que el teléfono abra su
  // teclado, el foco se le da dentro del gesto del toque: esta página sabe dónde están los
  // campos del último fotograma y enfoca su <input> en el mismo pointerup.
  let campos = [];
  let componiendo = false;
  let soltando = false;
  const es_campo = (el) => !!el && el.tagName === 'INPUT' && el.dataset.campo !== undefined;
  function dentro(c, p) { return p.x >= c.l && p.x < c.r && p.y >= c.t && p.y < c.b; }
  function sin_soltar(f) {
    soltando = true;
    try { f(); } finally { soltando = false; }
  }
  function enfocar_campo(el, c) {
    el.value = c.texto;
    el.valor_anterior = c.texto;
    if (document.activeElement !== el) sin_soltar(() => el.focus({ preventScroll: true }));
  }
  // Dentro de un toque: aunque ya tuviera el foco (dado sin gesto, sin teclado), se le
  // vuelve a dar, para que el teléfono abra el teclado.
  function enfocar_en_gesto(c) {
    const el = S.espejo.campo_en(c.l, c.t);
    if (!el) return;
    if (document.activeElement === el) sin_soltar(() => el.blur());
    enfocar_campo(el, c);
  }
  function soltar_campo() {
    const el = document.activeElement;
    if (!es_campo(el)) return;
    sin_soltar(() => el.blur());
    // El foco vuelve a lo que el programa tiene enfocado.
    S.espejo.reenfocar();
  }
  const texto_en_cola = () => sucesos.some((s) => s.tipo === C.suceso_escribir);
  // Lo que cada <input> de campo escribe (también al componer palabras o al corregirlas)
  // se manda entero, como el valor nuevo de su campo: `escribir` (de js/espejo.js) sabe de
  // qué campo es.
  function vincular(el, escribir) {
    el.valor_anterior = el.value;
    el.addEventListener('input', () => {
      if (el.value === el.valor_anterior) return;
      el.valor_anterior = el.value;
      escribir(el.value);
    });
    el.addEventListener('compositionstart', () => { componiendo = true; });
    el.addEventListener('compositionend', () => { componiendo = false; });
    // El teclado se cerró por fuera, o el foco se fue fuera de la aplicación: el campo
    // suelta el foco. Si se va a otro elemento del espejo, el programa ya lo sabe por él.
    el.addEventListener('blur', (ev) => {
      if (soltando) return;
      if (ev.relatedTarget && ev.relatedTarget.closest && ev.relatedTarget.closest('#espejo')) return;
      poner(C.suceso_teclado_cerrado, 0, 0);
    });
  }
  // El programa dice, tras cada fotograma en que cambian, qué campos hay y cuál tiene el
  // foco; el teclado del sistema no debe tapar ese campo ni su etiqueta, que va encima.
  function campos_texto(lista) {
    campos = lista;
    const foco = lista.find((c) => c.enfocado);
    S.mantener_visible(foco ? [foco.l, foco.t - ALTO_ETIQUETA, foco.r, foco.b + 8] : null);
    if (!foco) {
      soltar_campo();
      return;
    }
    const el = S.espejo.campo_en(foco.l, foco.t);
    if (!el) return;
    if (document.activeElement !== el) {
      enfocar_campo(el, foco);
    } else if (!componiendo && foco.texto !== el.value && !texto_en_cola()) {
      // El campo no aceptó algo (una letra en uno numérico): el <input> dice lo mismo.
      el.value = foco.texto;
      el.valor_anterior = foco.texto;
    }
  }
  // Lo que la etiqueta de un campo ocupa sobre él, en unidades lógicas.
  const ALTO_ETIQUETA = 56;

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
      if (tipo === C.suceso_subir) {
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
    if (es_campo(document.activeElement) && t !== C.tecla_tabulador &&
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

  Object.assign(S, {
    poner,
    puntero: {
      tomar() {
        const s = sucesos.shift();
        if (s) texto_tomado = s.texto === undefined ? '' : s.texto;
        return s;
      },
      texto: () => texto_tomado,
      pendientes: () => sucesos.length,
    },
    // sin_soltar: el espejo quita o mueve sus elementos sin que eso suelte el campo.
    teclado: { campos: (json) => campos_texto(JSON.parse(json)), vincular, es_campo, enfocar_en_gesto, sin_soltar,
      campo: (l, t) => campos.find((c) => Math.abs(c.l - l) < 0.5 && Math.abs(c.t - t) < 0.5) },
    salir,
    // El programa dice si la pantalla actual quiere quedarse con el gesto atrás.
    atrapar_atras(si) {
      quiere_entrada = !!si;
      ajustar_entrada();
      // El menú principal es el punto de reinicio: si espera una versión nueva, se activa
      // ya. Esta página sigue con la suya, que tiene entera en memoria; la próxima vez que
      // se abra, abre la nueva.
      if (!si) S.tomar_version_nueva();
    },
  });
})(Module['salud']);
