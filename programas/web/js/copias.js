// Copias del diario en la página: compartir el archivo (Web Share con archivos, donde el
// teléfono lo ofrece) o descargarlo, y elegir una copia con el selector de archivos. El
// navegador solo deja compartir o abrir el selector dentro del gesto del usuario, así que
// la pantalla de copias dice antes dónde están sus botones y qué guardarían, y aquí se
// actúa en el mismo pointerup. Lo que acaba después queda en una cola que el programa
// recoge en cada fotograma, con códigos del contrato y nombres de archivo: las frases que
// se leen las escribe copias_web.cpp. Las notas (la última copia) van en localStorage.
// --- Copias ------------------------------------------------------------------------------
(function (S) {
  'use strict';
  const C = S.contrato;
  const lienzo = S.elemento_lienzo;
  const cola = [];
  const gestos = new Map();  // gesto_* → { zona, archivos }
  let atendido = { gesto: -1, cuando: 0 };
  // Los archivos que el programa pasa antes de preparar o guardar, y la novedad tomada.
  let archivos_pasados = [];
  let novedad = null;

  // que: novedad_*; detalle: detalle_*.
  function poner(que, detalle, nombre, bytes) {
    cola.push({ que, detalle, nombre: nombre || '', bytes: bytes || null });
    S.despertar();
  }
  function como_archivo(a) {
    const tipo = a.nombre.endsWith('.csv') ? 'text/csv' : 'text/plain';
    return new File([a.bytes], a.nombre, { type: tipo });
  }
  function descargar(a) {
    const url = URL.createObjectURL(new Blob([a.bytes], { type: 'application/octet-stream' }));
    const enlace = document.createElement('a');
    enlace.href = url;
    enlace.download = a.nombre;
    document.body.appendChild(enlace);
    enlace.click();
    enlace.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
    poner(C.novedad_guardada, C.detalle_descargada, a.nombre);
  }
  function guardar(archivos) {
    const a = archivos[0];
    if (!a) return;
    let f = null;
    try { f = como_archivo(a); } catch (e) { f = null; }
    const puede = f && navigator.canShare && navigator.share && navigator.canShare({ files: [f] });
    if (!puede) {
      try { descargar(a); } catch (e) { poner(C.novedad_no_guardada, C.detalle_sin_descarga); }
      return;
    }
    navigator.share({ files: [f], title: a.nombre }).then(
      () => poner(C.novedad_guardada, C.detalle_enviada, a.nombre),
      (e) => {
        if (e && e.name === 'AbortError') poner(C.novedad_no_guardada, C.detalle_envio_cancelado);
        else {
          try { descargar(a); } catch (e2) { poner(C.novedad_no_guardada, C.detalle_sin_compartir); }
        }
      });
  }
  let selector = null;
  function elegir() {
    if (!selector) {
      selector = document.createElement('input');
      selector.type = 'file';
      selector.accept = '.ini,text/plain,application/octet-stream';
      selector.hidden = true;
      document.body.appendChild(selector);
      selector.addEventListener('change', () => {
        const f = selector.files && selector.files[0];
        selector.value = '';
        if (!f) return poner(C.novedad_no_elegida, C.detalle_ninguno);
        if (f.size > MAXIMO) return poner(C.novedad_no_elegida, C.detalle_demasiado_grande, f.name);
        f.arrayBuffer().then((b) => poner(C.novedad_elegida, C.detalle_ninguno, f.name, new Uint8Array(b)),
          () => poner(C.novedad_no_elegida, C.detalle_sin_lectura, f.name));
      });
      selector.addEventListener('cancel', () => poner(C.novedad_no_elegida, C.detalle_ninguno));
    }
    selector.click();
  }
  let MAXIMO = 64 * 1024 * 1024;
  function dentro(z, ev) {
    const p = S.a_logico(ev.clientX, ev.clientY);
    return p.x >= z[0] && p.x < z[2] && p.y >= z[1] && p.y < z[3];
  }
  // En el pointerup, antes que nada: aquí el navegador aún ve el gesto del usuario.
  lienzo.addEventListener('pointerup', (ev) => {
    if (!ev.isPrimary) return;
    for (const g of gestos.keys()) {
      const d = gestos.get(g);
      if (!dentro(d.zona, ev)) continue;
      atendido = { gesto: g, cuando: performance.now() };
      if (g === C.gesto_recuperar) elegir();
      else guardar(d.archivos);
      return;
    }
  }, true);
  // El programa pide lo mismo un fotograma después: si ya se hizo en el gesto, nada.
  function ya_hecho(g) {
    const si = atendido.gesto === g && performance.now() - atendido.cuando < 2000;
    if (si) atendido = { gesto: -1, cuando: 0 };
    return si;
  }
  function nota_clave(c) { return 'salud/copias.' + c; }
  S.copias = {
    // Los archivos llegan uno a uno antes de preparar() o guardar().
    empezar_archivos() { archivos_pasados = []; },
    archivo(nombre, bytes) { archivos_pasados.push({ nombre, bytes }); },
    preparar(g, x1, y1, x2, y2) { gestos.set(g, { zona: [x1, y1, x2, y2], archivos: archivos_pasados }); },
    olvidar() { gestos.clear(); },
    guardar(g) { if (!ya_hecho(g)) guardar(archivos_pasados); },
    elegir() { if (!ya_hecho(C.gesto_recuperar)) elegir(); },
    // La siguiente novedad (novedad_* o novedad_ninguna); sus datos, en novedad_tomada().
    tomar() {
      novedad = cola.shift() || null;
      return novedad ? novedad.que : C.novedad_ninguna;
    },
    novedad_tomada: () => novedad,
    maximo(n) { MAXIMO = n; },
    nota(c) { try { return localStorage.getItem(nota_clave(c)); } catch (e) { return null; } },
    anotar(c, v) { try { localStorage.setItem(nota_clave(c), v); return true; } catch (e) { return false; } },
  };
})(Module['salud']);
