// Copias del diario en la página: compartir el archivo (Web Share con archivos, donde el
// teléfono lo ofrece) o descargarlo, y elegir una copia con el selector de archivos. El
// navegador solo deja compartir o abrir el selector dentro del gesto del usuario, así que
// la pantalla de copias dice antes dónde están sus botones y qué guardarían, y aquí se
// actúa en el mismo pointerup. Lo que acaba después queda en una cola que el programa
// recoge en cada fotograma. Las notas (la última copia) van en localStorage, aparte.
Module['salud_copias'] = (function () {
  'use strict';
  const lienzo = Module['canvas'] || document.getElementById('lienzo');
  const cola = [];
  const gestos = new Map();  // número de gesto → { zona, archivos }
  let atendido = { gesto: -1, cuando: 0 };
  const GESTO_GUARDAR = 0, GESTO_TABLA = 1, GESTO_RECUPERAR = 2;

  function poner(que, texto, nombre, bytes) {
    cola.push({ que, texto, nombre: nombre || '', bytes: bytes || null });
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
    poner(0, 'Copia descargada: ' + a.nombre + '. Está en las descargas del teléfono; ' +
      'guárdala también en tu nube o en tu correo.', a.nombre);
  }
  // 0 guardada, 1 no guardada, 2 elegida, 3 no elegida (como novedad_copia::clase).
  function guardar(archivos) {
    const a = archivos[0];
    if (!a) return;
    let f = null;
    try { f = como_archivo(a); } catch (e) { f = null; }
    const puede = f && navigator.canShare && navigator.share && navigator.canShare({ files: [f] });
    if (!puede) {
      try { descargar(a); } catch (e) { poner(1, 'el navegador no deja descargar el archivo'); }
      return;
    }
    navigator.share({ files: [f], title: a.nombre }).then(
      () => poner(0, 'Copia enviada: ' + a.nombre + '.', a.nombre),
      (e) => {
        if (e && e.name === 'AbortError') poner(1, 'has cancelado el envío');
        else {
          try { descargar(a); } catch (e2) { poner(1, 'el navegador no deja compartir ni descargar'); }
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
        if (!f) return poner(3, '');
        if (f.size > MAXIMO) return poner(3, 'el archivo es demasiado grande para ser una copia del diario');
        f.arrayBuffer().then((b) => poner(2, '', f.name, new Uint8Array(b)),
          () => poner(3, 'el navegador no ha dejado leer ' + f.name));
      });
      selector.addEventListener('cancel', () => poner(3, ''));
    }
    selector.click();
  }
  let MAXIMO = 64 * 1024 * 1024;
  function dentro(z, ev) {
    const p = Module['salud'].a_logico(ev.clientX, ev.clientY);
    return p.x >= z[0] && p.x < z[2] && p.y >= z[1] && p.y < z[3];
  }
  // En el pointerup, antes que nada: aquí el navegador aún ve el gesto del usuario.
  lienzo.addEventListener('pointerup', (ev) => {
    if (!ev.isPrimary) return;
    for (const g of gestos.keys()) {
      const d = gestos.get(g);
      if (!dentro(d.zona, ev)) continue;
      atendido = { gesto: g, cuando: performance.now() };
      if (g === GESTO_RECUPERAR) elegir();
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
  return {
    preparar(g, x1, y1, x2, y2, archivos) { gestos.set(g, { zona: [x1, y1, x2, y2], archivos }); },
    olvidar() { gestos.clear(); },
    guardar(g, archivos) { if (!ya_hecho(g)) guardar(archivos); },
    elegir() { if (!ya_hecho(GESTO_RECUPERAR)) elegir(); },
    tomar() { return cola.shift() || null; },
    maximo(n) { MAXIMO = n; },
    nota(c) { try { return localStorage.getItem(nota_clave(c)); } catch (e) { return null; } },
    anotar(c, v) { try { localStorage.setItem(nota_clave(c), v); return true; } catch (e) { return false; } },
  };
})();
