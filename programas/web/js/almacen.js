// --- Almacén: IndexedDB detrás de una copia en memoria ---------------------------------
(function (S) {
  'use strict';
  const C = S.contrato;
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
  // Los fallos van como códigos del contrato y el nombre del error; la frase que se lee
  // la escribe almacen_web.cpp.
  let motivo = { codigo: C.fallo_ninguno, nombre: '' };
  let tardio = null;
  let leido = null;
  let solo_local = false;
  const canal = typeof BroadcastChannel === 'function' ? new BroadcastChannel('salud-almacen') : null;

  function ls() {
    try { return window.localStorage; } catch (e) { return null; }
  }
  function fijar(clave, bytes) {
    if (bytes === null || bytes === undefined) memoria.delete(clave);
    else memoria.set(clave, bytes);
    generaciones.set(clave, (generaciones.get(clave) || 0) + 1);
    S.despertar();
  }
  function motivo_de(e) {
    const n = (e && e.name) || '';
    if (n === 'QuotaExceededError') return { codigo: C.fallo_lleno, nombre: n };
    if (n === 'SecurityError' || n === 'InvalidStateError') return { codigo: C.fallo_prohibido, nombre: n };
    if (n === 'OtraPestana') return { codigo: C.fallo_otra_pestana, nombre: '' };
    return { codigo: C.fallo_otro, nombre: n };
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
    solo_local = true;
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
    S.despertar();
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
    // apartada, apartada_ya_existe (hay otra con esa clave) o apartada_no.
    escribir_si_falta(clave, bytes) {
      if (memoria.has(clave)) return C.apartada_ya_existe;
      return almacen.escribir(clave, bytes) ? C.apartada : C.apartada_no;
    },
    // { codigo (fallo_*), nombre del error }.
    motivo: () => motivo,
    // El diario va en localStorage, que puede perderse.
    solo_local: () => solo_local,
    // Un guardado que no llegó a IndexedDB: su motivo, una sola vez; null si no hay.
    fallo_tardio() {
      const t = tardio;
      tardio = null;
      return t;
    },
    // Para el programa, que los pide por separado: el código de motivo() o de
    // fallo_tardio() y, después, el nombre del error de ese mismo fallo.
    codigo_motivo() { leido = motivo; return motivo.codigo; },
    codigo_tardio() {
      leido = almacen.fallo_tardio();
      return leido ? leido.codigo : C.fallo_ninguno;
    },
    nombre_leido: () => (leido ? leido.nombre : ''),
    // Cuántas escrituras esperan a IndexedDB (para las pruebas).
    pendientes: () => cola.length + (en_marcha ? 1 : 0),
    // Que el navegador no borre el diario para hacer sitio: se pide al tocar «Entrar».
    pedir_persistencia() {
      try {
        if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
      } catch (e) { /* sin persistencia */ }
    },
  };
  S.almacen = almacen;
})(Module['salud']);
