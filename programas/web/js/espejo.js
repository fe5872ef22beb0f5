// --- Espejo accesible ----------------------------------------------------------------
(function (S) {
  'use strict';
  const C = S.contrato;
  const ALTO = C.alto_pantalla;
  const vista = S.vista;
  const a_cliente = S.a_cliente;
  const poner = S.poner;
  const entrada = S.teclado.entrada;
  // La descripción de cada fotograma (espejo.cpp), reflejada en HTML sobre el lienzo:
  // título como encabezado, botones como <button>, filas como listas de botones, textos
  // como párrafos, cada uno sobre su caja para que la exploración táctil los encuentre.
  // Los elementos no reciben el puntero (el dedo sigue yendo al lienzo); un clic sobre
  // uno (el doble toque del lector de pantalla) o el foco del lector vuelven al programa.
  // Solo cambia cuando la descripción cambia, y reutiliza los elementos que siguen.
  const espejo = (function () {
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
  S.espejo = espejo || { actualizar() {}, enfocar() {}, colocar() {} };
  if (espejo) S.al_cambiar_vista(espejo.colocar);
})(Module['salud']);
