// Solo en la compilación de pruebas (gancho_prueba.cpp): deja en window.salud_prueba, solo
// para leer, lo que el programa publica tras cada fotograma. Mientras el bucle duerme, los
// fotogramas de lógica siguen pasando (su lógica no cambia nada): fotogramas() los cuenta
// con el reloj, hasta los pasos que dijo que dormiría.
mergeInto(LibraryManager.library, {
  // Crea el objeto la primera vez; después solo cambia lo que sus funciones devuelven.
  // largo 0: nada cambió desde la última vez; solo se apunta la duración.
  js_gancho_publicar: function (json, largo, fotogramas, dibujados, ejecutados, duracion, dormidos) {
    const datos = largo > 0 ? JSON.parse(UTF8ToString(json, largo)) : null;
    let g = Module.salud_gancho;
    if (!g) {
      g = Module.salud_gancho = {
        datos: null, fotogramas: 0, dibujados: 0, ejecutados: 0, duraciones: [], dormidos: 0, desde: 0,
      };
      const PASO_MS = 1000 / 30;
      // Para medir lo que cuesta cada fotograma hace falta que corran: despierto, el bucle
      // se despierta en cuanto se duerme.
      const dormir = Module.salud.dormir;
      Module.salud.dormir = (si) => {
        dormir(si);
        if (si && g.despierto) Promise.resolve().then(Module.salud.despertar);
      };
      const dormidos_ya = () => (g.dormidos > 0
        ? Math.min(g.dormidos, Math.floor((performance.now() - g.desde) / PASO_MS)) : 0);
      const copia = (v) => JSON.parse(JSON.stringify(v));
      window.salud_prueba = Object.freeze({
        pantalla: () => g.datos.pantalla,
        fotogramas: () => g.fotogramas + dormidos_ya(),
        // Fotogramas que corrieron de verdad (los dormidos no).
        ejecutados: () => g.ejecutados,
        // Fotogramas que llegaron al lienzo (los demás se veían igual).
        dibujados: () => g.dibujados,
        primer_fotograma_ms: () => g.datos.primer_fotograma_ms,
        precargando: () => g.datos.precargando,
        textos: () => copia(g.datos.textos),
        controles: () => copia(g.datos.controles),
        control: (nombre, n) => {
          const c = g.datos.controles.filter((x) => x.nombre === nombre)[n || 0];
          return c ? copia(c) : null;
        },
        duraciones: () => g.duraciones.slice(),
        mantener_despierto: (si) => { g.despierto = !!si; Module.salud.despertar(); },
        // Fotogramas que el lienzo dibujó solo en su zona, y pedir uno entero.
        parciales: () => Module.salud.lienzo.parciales(),
        redibujar: () => Module.salud.pedir_dibujo(),
        // De unidades lógicas a píxeles CSS de la ventana, para tocar.
        a_cliente: (x, y) => Module.salud.a_cliente(x, y),
      });
    }
    if (datos) g.datos = datos;
    g.fotogramas = fotogramas;
    g.dibujados = dibujados;
    g.ejecutados = ejecutados;
    g.dormidos = dormidos;
    g.desde = performance.now();
    g.duraciones.push(duracion);
    if (g.duraciones.length > 1000) g.duraciones.shift();
  },
});
