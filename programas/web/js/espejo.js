// --- Espejo accesible ----------------------------------------------------------------
// La descripción de cada fotograma (espejo.cpp), reflejada en HTML sobre el lienzo:
// título como encabezado, botones como <button>, filas como listas de botones, campos
// como <input> de verdad (nombre, pista, valor y teclado), ajustes como spinbutton,
// interruptores como switch, textos como párrafos y las listas de textos (la gráfica en
// palabras) como listas; cada elemento sobre su caja para que la exploración táctil los
// encuentre. Los elementos no reciben el puntero (el dedo sigue yendo al lienzo); un clic
// sobre uno (el doble toque del lector de pantalla) o el foco del lector vuelven al
// programa. Lo que el programa anuncia se dice en la región role="status". Solo cambia
// cuando la descripción cambia, y reutiliza los elementos que siguen. Cada elemento se
// coloca con un solo transform (y su tamaño), y solo se escribe lo que cambió; los de una
// pantalla nueva se preparan fuera del documento y se cuelgan de una vez, para que la
// página maquete una sola vez.
(function (S) {
  'use strict';
  const C = S.contrato;
  const ALTO = C.alto_pantalla;
  const vista = S.vista;
  const poner = S.poner;
  const teclado = S.teclado;
  const espejo = (function () {
    const raiz = document.getElementById('espejo');
    const anuncio = document.getElementById('anuncio');
    if (!raiz) return null;
    // Las pistas de los campos, para aria-describedby: ocultas, fuera del espejo.
    const pistas = document.createElement('div');
    pistas.hidden = true;
    document.body.appendChild(pistas);
    const ARRIBA_LISTA = 140;  // la máscara de las listas tapa lo de más arriba
    let datos = null;
    let pantalla = '';
    let elementos = new Map();
    let listas = new Map();
    let textos_en_lista = new Map();
    let enfocando = false;
    let foco = -1;
    let ultimo_anuncio = 0;
    let siguiente_pista = 0;

    function k() { return vista.s / vista.dpr; }
    // Las cajas van en px CSS del marco del lienzo: el espejo gira y sube con él.
    function caja_css(c) {
      const a = S.a_marco(c[0], c[1]);
      const b = S.a_marco(c[2], c[3]);
      return { left: a.x, top: a.y, width: b.x - a.x, height: b.y - a.y };
    }
    // Sitio y tamaño en px CSS, escritos solo si cambian: cada escritura es trabajo de
    // estilo para la página.
    function poner_caja(el, c) {
      situar(el, c.left, c.top, Math.max(1, c.width), Math.max(1, c.height));
    }
    function situar(el, x, y, ancho, alto) {
      const t = 'translate(' + x + 'px,' + y + 'px)';
      if (el.t_puesto !== t) el.style.transform = el.t_puesto = t;
      const w = ancho + 'px';
      if (el.w_puesto !== w) el.style.width = el.w_puesto = w;
      const h = alto + 'px';
      if (el.h_puesto !== h) el.style.height = el.h_puesto = h;
    }
    // Con la versión y el índice va la clave del nodo: si antes de atenderlo cambia la
    // descripción (en la misma pantalla), el programa lo encuentra por ella.
    function activar(el) {
      if (!datos) return;
      const i = Number(el.dataset.indice);
      const n = datos.nodos[i];
      if (n) poner(C.suceso_activar, datos.version, i, n.clave);
    }
    // El nodo de un control por su nombre (índice 0), para las flechas de un ajuste.
    function activar_control(nombre) {
      if (!datos || !nombre) return;
      const i = datos.nodos.findIndex((n) => n.clave === nombre + '#0');
      if (i >= 0) poner(C.suceso_activar, datos.version, i, datos.nodos[i].clave);
    }
    function crear(n) {
      let el;
      if (n.rol === 'titulo') {
        el = document.createElement('h1');
        el.tabIndex = -1;
      } else if (n.rol === 'texto' || n.rol === 'aviso') {
        el = document.createElement(n.grupo ? 'li' : 'p');
      } else if (n.rol === 'campo') {
        el = document.createElement('input');
        el.type = 'text';
        el.tabIndex = -1;
        for (const par of [['autocomplete', 'off'], ['autocorrect', 'off'], ['autocapitalize', 'off'],
          ['spellcheck', 'false'], ['enterkeyhint', 'done']]) el.setAttribute(par[0], par[1]);
        el.dataset.campo = '';
        // Su valor entero va a su campo, con su clave: aunque el programa tenga enfocado
        // otro, lo escrito aquí es de este.
        teclado.vincular(el, (valor) => {
          if (!datos) return;
          const i = Number(el.dataset.indice);
          const nodo = datos.nodos[i];
          if (nodo) poner(C.suceso_escribir, datos.version, i, nodo.clave + '\n' + valor);
        });
        // El doble toque del lector: el campo toma el foco (y, en el gesto, el teclado).
        el.addEventListener('click', () => {
          const c = el.caja && teclado.campo(el.caja[0], el.caja[1]);
          if (c) teclado.enfocar_en_gesto(c);
          activar(el);
        });
      } else if (n.rol === 'ajuste') {
        el = document.createElement('div');
        el.setAttribute('role', 'spinbutton');
        el.tabIndex = -1;
        el.addEventListener('keydown', (ev) => {
          const sube = ev.key === 'ArrowUp' || ev.key === 'ArrowRight';
          const baja = ev.key === 'ArrowDown' || ev.key === 'ArrowLeft';
          if (!sube && !baja) return;
          ev.preventDefault();
          ev.stopPropagation();
          activar_control(sube ? el.subir : el.bajar);
        });
      } else {
        el = document.createElement('button');
        el.type = 'button';
        el.tabIndex = -1;
        if (n.rol === 'interruptor') el.setAttribute('role', 'switch');
        el.addEventListener('click', (ev) => {
          ev.preventDefault();
          activar(el);
        });
      }
      el.dataset.rol = n.rol;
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
    // Una lista de textos con nombre (la gráfica en palabras): no se desplaza.
    function lista_de_textos(nombre) {
      let ul = textos_en_lista.get(nombre);
      if (!ul) {
        ul = document.createElement('ul');
        ul.className = 'textos';
        ul.setAttribute('aria-label', nombre);
        textos_en_lista.set(nombre, ul);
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
      const de_textos = new Map();
      datos.nodos.forEach((n, i) => {
        const el = elementos.get(n.clave_el);
        if (!el) return;
        if (n.lista) {
          if (!filas.has(n.lista)) filas.set(n.lista, []);
          filas.get(n.lista).push([n, el]);
        } else if (n.grupo) {
          if (!de_textos.has(n.grupo)) de_textos.set(n.grupo, []);
          de_textos.get(n.grupo).push(n.caja);
        } else {
          poner_caja(el, caja_css(n.caja));
        }
      });
      // Una lista de textos ocupa la caja de todos ellos (o una mínima si no se dibujan).
      de_textos.forEach((cajas, nombre) => {
        const c = cajas.reduce((a, b) => [Math.min(a[0], b[0]), Math.min(a[1], b[1]),
          Math.max(a[2], b[2]), Math.max(a[3], b[3])]);
        poner_caja(textos_en_lista.get(nombre), caja_css(c));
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
        const relleno = Math.max(0, (fondo - ARRIBA_LISTA) * kk) + 'px';
        if (ul.firstChild.h_puesto !== relleno) ul.firstChild.style.height = ul.firstChild.h_puesto = relleno;
        for (const par of fs) {
          const n = par[0];
          situar(par[1], 0, (n.caja[1] - offset - ARRIBA_LISTA) * kk, (n.caja[2] - n.caja[0]) * kk,
            (n.caja[3] - n.caja[1]) * kk);
        }
      });
      desplazar_listas();
    }
    // El desplazamiento de cada lista, ya en el documento (fuera de él no se guarda).
    function desplazar_listas() {
      if (!datos || !raiz.isConnected) return;
      const kk = k();
      listas.forEach((ul) => {
        if (!ul.isConnected) return;
        const arriba = Math.max(0, -datos.offset * kk);
        if (Math.abs(ul.scrollTop - arriba) > 1) {
          ul.ignorar_scroll = true;
          ul.scrollTop = arriba;
        }
      });
    }
    function enfocar_el(el) {
      if (el && el.tagName === 'LI' && el.firstChild && el.firstChild.dataset) el = el.firstChild;
      if (!el || document.activeElement === el) return;
      // Mientras se escribe en un campo, su <input> se queda el foco (y el teclado
      // abierto); cuando el campo lo suelta, el foco vuelve aquí (reenfocar).
      if (teclado.es_campo(document.activeElement)) return;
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
      if (el && (el.tagName === 'BUTTON' || el.tagName === 'INPUT' || el.getAttribute('role') === 'spinbutton')) {
        const i = Number(el.dataset.indice);
        if (datos.nodos[i]) poner(C.suceso_enfocar, datos.version, i, datos.nodos[i].clave);
      }
    });

    // La región role="status": se vacía y se llena un poco después, para que el lector
    // diga también un texto igual al anterior. Lo que llega junto se dice junto.
    let por_decir = [];
    function decir(texto) {
      if (!anuncio || !texto) return;
      if (por_decir.length === 0) {
        anuncio.textContent = '';
        setTimeout(() => {
          anuncio.textContent = por_decir.join(' ');
          por_decir = [];
        }, 50);
      }
      por_decir.push(texto);
    }
    function poner_atributo(el, nombre, valor) {
      if (valor === null || valor === undefined || valor === '') el.removeAttribute(nombre);
      else if (el.getAttribute(nombre) !== String(valor)) el.setAttribute(nombre, String(valor));
    }
    // Lo que cada papel enseña además de su nombre.
    function reflejar(el, n) {
      if (n.rol === 'campo') {
        poner_atributo(el, 'aria-label', n.etiqueta);
        const campo = teclado.campo(n.caja[0], n.caja[1]);
        el.caja = n.caja;
        el.inputMode = n.teclado || (campo && campo.numerico ? 'decimal' : 'text');
        const valor = n.valor !== undefined ? n.valor : campo ? campo.texto : el.value;
        if (document.activeElement !== el && el.value !== valor) {
          el.value = valor;
          el.valor_anterior = valor;
        }
        if (n.descripcion) {
          if (!el.pista) {
            el.pista = document.createElement('span');
            el.pista.id = 'salud-pista-' + (siguiente_pista++);
            pistas.appendChild(el.pista);
          }
          if (el.pista.textContent !== n.descripcion) el.pista.textContent = n.descripcion;
          poner_atributo(el, 'aria-describedby', el.pista.id);
        } else {
          el.removeAttribute('aria-describedby');
        }
        return;
      }
      if (n.rol === 'ajuste') {
        // El nombre va en aria-label y el valor en aria-valuetext, sin texto dentro.
        poner_atributo(el, 'aria-label', n.etiqueta);
        const numero = parseFloat(String(n.valor || '').replace(',', '.'));
        poner_atributo(el, 'aria-valuenow', Number.isFinite(numero) ? numero : null);
        poner_atributo(el, 'aria-valuetext', n.valor);
        el.subir = n.subir;
        el.bajar = n.bajar;
        return;
      }
      if (el.textContent !== n.etiqueta) el.textContent = n.etiqueta;
      if (n.rol === 'interruptor') el.setAttribute('aria-checked', n.estado === 'activado' ? 'true' : 'false');
      if (n.estado === 'actual') el.setAttribute('aria-current', 'page');
      else el.removeAttribute('aria-current');
    }
    // El elemento de cada nodo, con la etiqueta que corresponde a su papel.
    const ETIQUETAS = { titulo: 'H1', campo: 'INPUT', ajuste: 'DIV' };
    function etiqueta_html(n) {
      if (ETIQUETAS[n.rol]) return ETIQUETAS[n.rol];
      if (n.rol === 'texto' || n.rol === 'aviso') return n.grupo ? 'LI' : 'P';
      return 'BUTTON';
    }

    function actualizar(d) {
      let textos = 0;
      const nuevos = new Map();
      const arriba = [];
      const en_lista = new Map();
      const en_textos = new Map();
      d.nodos.forEach((n, i) => {
        n.grupo = n.grupo || '';
        const es_texto = n.rol === 'texto' || n.rol === 'aviso';
        n.clave_el = n.rol === 'titulo' ? 'titulo' : es_texto ? 't' + (textos++) : n.clave;
        let el = elementos.get(n.clave_el);
        const actual = el && (n.lista ? el.firstChild : el);
        if (!el || (n.lista !== '') !== (el.tagName === 'LI' && !el.dataset.rol) ||
            actual.tagName !== etiqueta_html(n) || actual.dataset.rol !== n.rol) {
          el = crear(n);
          if (n.lista) {
            const li = document.createElement('li');
            li.appendChild(el);
            el = li;
          }
        }
        nuevos.set(n.clave_el, el);
        const objetivo = n.lista ? el.firstChild : el;
        objetivo.dataset.indice = String(i);
        reflejar(objetivo, n);
        if (n.lista) {
          const ul = lista(n.lista);
          if (!en_lista.has(n.lista)) {
            en_lista.set(n.lista, []);
            arriba.push(ul);
          }
          en_lista.get(n.lista).push(el);
        } else if (n.grupo) {
          const ul = lista_de_textos(n.grupo);
          if (!en_textos.has(n.grupo)) {
            en_textos.set(n.grupo, []);
            arriba.push(ul);
          }
          en_textos.get(n.grupo).push(el);
        } else {
          arriba.push(el);
        }
      });
      const nueva = d.pantalla !== pantalla;
      // Quitar o mover el <input> enfocado le quita el foco: no es que el teclado se cierre.
      teclado.sin_soltar(() => {
        for (const nombre of [...listas.keys()]) {
          if (!en_lista.has(nombre)) listas.delete(nombre);
          else ordenar(listas.get(nombre), en_lista.get(nombre), 1);
        }
        for (const nombre of [...textos_en_lista.keys()]) {
          if (!en_textos.has(nombre)) textos_en_lista.delete(nombre);
          else ordenar(textos_en_lista.get(nombre), en_textos.get(nombre), 0);
        }
        if (!nueva) ordenar(raiz, arriba, 0);
      });
      // Las pistas de los campos que ya no están, fuera.
      const siguen = new Set(nuevos.values());
      for (const el of elementos.values()) {
        if (el.pista && !siguen.has(el)) el.pista.remove();
      }
      elementos = nuevos;
      datos = d;
      if (nueva) {
        // Pantalla nueva: sus elementos, colocados antes de entrar en el documento, entran
        // todos a la vez.
        const fuera = document.createDocumentFragment();
        teclado.sin_soltar(() => {
          for (const el of arriba) fuera.appendChild(el);
          colocar();
          raiz.replaceChildren(fuera);
        });
        desplazar_listas();
      } else {
        colocar();
      }
      const nuevo_anuncio = d.numero_anuncio && d.numero_anuncio !== ultimo_anuncio ? d.anuncio : '';
      if (d.numero_anuncio) ultimo_anuncio = d.numero_anuncio;
      if (d.pantalla !== pantalla) {
        // Pantalla nueva: el foco va a su título y se anuncia.
        pantalla = d.pantalla;
        const t = d.nodos.find((n) => n.rol === 'titulo');
        if (t) decir(t.etiqueta);
        enfocar_el(elementos.get('titulo'));
        foco = -1;
      }
      decir(nuevo_anuncio);
      if (d.foco >= 0 && d.foco !== foco) enfocar(d.foco);
    }
    // El <input> del campo cuya caja empieza en (l, t), si el espejo lo tiene.
    function campo_en(l, t) {
      for (const el of elementos.values()) {
        if (el.tagName === 'INPUT' && el.caja && Math.abs(el.caja[0] - l) < 0.5 && Math.abs(el.caja[1] - t) < 0.5) return el;
      }
      return null;
    }
    // El foco vuelve a lo que el programa tiene enfocado (tras soltar un campo).
    function reenfocar() {
      if (datos && foco >= 0) enfocar(foco);
    }
    return { actualizar, enfocar, colocar, campo_en, reenfocar };
  })();
  S.espejo = espejo || { actualizar() {}, enfocar() {}, colocar() {}, campo_en: () => null, reenfocar() {} };
  if (espejo) S.al_cambiar_vista(espejo.colocar);
})(Module['salud']);
