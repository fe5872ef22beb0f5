// Solo en la compilación de pruebas (gancho_prueba.cpp): deja en window.salud_prueba, solo
// para leer, lo que el programa publica tras cada fotograma.
mergeInto(LibraryManager.library, {
  // Crea el objeto la primera vez; después solo cambia lo que sus funciones devuelven.
  // largo 0: nada cambió desde la última vez; solo se apunta la duración.
  js_gancho_publicar: function (json, largo, fotogramas, dibujados, duracion) {
    const datos = largo > 0 ? JSON.parse(UTF8ToString(json, largo)) : null;
    let g = Module.salud_gancho;
    if (!g) {
      g = Module.salud_gancho = { datos: null, fotogramas: 0, dibujados: 0, duraciones: [] };
      const copia = (v) => JSON.parse(JSON.stringify(v));
      window.salud_prueba = Object.freeze({
        pantalla: () => g.datos.pantalla,
        fotogramas: () => g.fotogramas,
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
        // De unidades lógicas a píxeles CSS de la ventana, para tocar.
        a_cliente: (x, y) => Module.salud.a_cliente(x, y),
      });
    }
    if (datos) g.datos = datos;
    g.fotogramas = fotogramas;
    g.dibujados = dibujados;
    g.duraciones.push(duracion);
    if (g.duraciones.length > 1000) g.duraciones.shift();
  },
});
