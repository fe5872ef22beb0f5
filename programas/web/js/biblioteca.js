// Las funciones que el programa importa (declaradas en programas/web/puente.h): cada una
// pasa sus argumentos de la memoria del programa a Module.salud y devuelve números o
// cadenas copiadas a su montón. Aquí no hay lógica: esa está en los demás archivos de js/.
mergeInto(LibraryManager.library, {
  // Una cadena de la página copiada al montón del programa, que la libera; 0 si es null.
  $salud_cadena__deps: ['malloc'],
  $salud_cadena: function (t) {
    if (t === null || t === undefined) return 0;
    const n = lengthBytesUTF8(t) + 1;
    const p = _malloc(n);
    stringToUTF8(t, p, n);
    return p;
  },

  // --- Vista ---
  js_estado_vista: function () { return Module.salud.estado_vista(); },
  js_espera_agotada: function () { return Module.salud.espera_agotada() ? 1 : 0; },
  js_destapar: function () { Module.salud.destapar(); },
  js_dormir: function (si) { Module.salud.dormir(si); },
  js_pedir_horizontal: function () { Module.salud.pedir_horizontal(); },
  js_movimiento_reducido: function () { return Module.salud.movimiento_reducido() ? 1 : 0; },
  js_escala_texto: function () { return Module.salud.escala_texto(); },

  // --- Lienzo ---
  js_comenzar: function (r, g, b, parcial, x1, y1, x2, y2) {
    Module.salud.lienzo.comenzar(r, g, b, parcial, x1, y1, x2, y2);
  },
  js_registrar_imagen: function (id, svg, largo, ancho, alto) {
    Module.salud.lienzo.registrar_imagen(id, UTF8ToString(svg, largo), ancho, alto);
  },
  js_imagen: function (id, x, y) { Module.salud.lienzo.imagen(id, x, y); },
  js_registrar_fuente: function (id, familia, tamano) {
    Module.salud.lienzo.registrar_fuente(id, UTF8ToString(familia), tamano);
  },
  js_registrar_texto: function (id, texto, largo) {
    Module.salud.lienzo.registrar_texto(id, UTF8ToString(texto, largo));
  },
  js_olvidar_textos: function () { Module.salud.lienzo.olvidar_textos(); },
  js_texto: function (fuente, texto, x, y, ah, av, r, g, b) {
    Module.salud.lienzo.texto(fuente, texto, x, y, ah, av, r, g, b);
  },
  js_medir: function (fuente, texto, largo) {
    return Module.salud.lienzo.medir(fuente, UTF8ToString(texto, largo));
  },
  js_alto_linea: function (fuente) { return Module.salud.lienzo.alto_linea(fuente); },
  js_fuente_lista: function (fuente) { return Module.salud.lienzo.lista(fuente) ? 1 : 0; },
  js_linea: function (x1, y1, x2, y2, r, g, b, a) { Module.salud.lienzo.linea(x1, y1, x2, y2, r, g, b, a); },
  js_rectangulo: function (x1, y1, x2, y2, r, g, b, a) {
    Module.salud.lienzo.rectangulo(x1, y1, x2, y2, r, g, b, a);
  },
  js_contorno: function (x1, y1, x2, y2, radio, r, g, b) {
    Module.salud.lienzo.contorno(x1, y1, x2, y2, radio, r, g, b);
  },
  js_imagenes_pendientes: function () { return Module.salud.imagenes_pendientes(); },

  // --- Entrada ---
  // El tipo del siguiente suceso (suceso_ninguno si no queda) y sus dos números en xy.
  js_tomar_suceso: function (xy) {
    const s = Module.salud.puntero.tomar();
    if (!s) return Module.salud.contrato.suceso_ninguno;
    HEAPF64[xy >> 3] = s.x;
    HEAPF64[(xy >> 3) + 1] = s.y;
    return s.tipo;
  },
  // Sucesos en la cola que aún no se han tomado (los que llegan mientras corre un fotograma).
  js_sucesos_pendientes: function () { return Module.salud.puntero.pendientes(); },
  // El texto del último suceso tomado (lo escrito, o la clave del nodo del espejo).
  js_texto_suceso__deps: ['$salud_cadena'],
  js_texto_suceso: function () { return salud_cadena(Module.salud.puntero.texto()); },
  js_campos_texto: function (json, largo) { Module.salud.teclado.campos(UTF8ToString(json, largo)); },
  js_atrapar_atras: function (si) { Module.salud.atrapar_atras(si); },
  js_salir: function () { Module.salud.salir(); },

  // --- Espejo ---
  js_espejo: function (json, largo) { Module.salud.espejo.actualizar(JSON.parse(UTF8ToString(json, largo))); },
  js_foco: function (indice) { Module.salud.espejo.enfocar(indice); },

  // --- Almacén ---
  js_almacen_registrar: function (clave) { return Module.salud.almacen.registrar(UTF8ToString(clave)); },
  js_almacen_identidad: function (id) { return Module.salud.almacen.identidad(id); },
  js_almacen_leer__deps: ['$salud_cadena'],
  js_almacen_leer: function (clave) { return salud_cadena(Module.salud.almacen.leer(UTF8ToString(clave))); },
  js_almacen_escribir: function (clave, bytes, largo) {
    return Module.salud.almacen.escribir(UTF8ToString(clave), UTF8ToString(bytes, largo)) ? 1 : 0;
  },
  js_almacen_escribir_si_falta: function (clave, bytes, largo) {
    return Module.salud.almacen.escribir_si_falta(UTF8ToString(clave), UTF8ToString(bytes, largo));
  },
  js_almacen_motivo: function () { return Module.salud.almacen.codigo_motivo(); },
  js_almacen_fallo_tardio: function () { return Module.salud.almacen.codigo_tardio(); },
  js_almacen_nombre_error__deps: ['$salud_cadena'],
  js_almacen_nombre_error: function () { return salud_cadena(Module.salud.almacen.nombre_leido()); },
  js_almacen_solo_local: function () { return Module.salud.almacen.solo_local() ? 1 : 0; },

  // --- Avisos, enlaces y mapas ---
  js_programar: function (ano, mes, dia, hora, minuto, segundo, titulo, cuerpo, carga) {
    const cuando = new Date(ano, mes - 1, dia, hora, minuto, segundo).getTime();
    Module.salud.avisos.programar(cuando, UTF8ToString(titulo), UTF8ToString(cuerpo), UTF8ToString(carga));
  },
  js_pedir_permiso: function () { Module.salud.avisos.pedir_permiso(); },
  js_abrir: function (direccion, largo) { Module.salud.abrir(UTF8ToString(direccion, largo)); },
  js_mapas: function () { return Module.salud.mapas(); },
  // La fecha y hora locales en seis enteros: año, mes, día, hora, minuto y segundo.
  js_ahora: function (campos) {
    const d = new Date();
    const v = [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds()];
    for (let i = 0; i < 6; i++) HEAP32[(campos >> 2) + i] = v[i];
  },

  // --- Copias ---
  js_copias_empezar_archivos: function () { Module.salud.copias.empezar_archivos(); },
  // Los archivos van a la página como bytes (base.ini y su tabla son UTF-8).
  js_copias_archivo: function (nombre, bytes, largo) {
    Module.salud.copias.archivo(UTF8ToString(nombre), HEAPU8.slice(bytes, bytes + largo));
  },
  js_copias_preparar: function (g, x1, y1, x2, y2) { Module.salud.copias.preparar(g, x1, y1, x2, y2); },
  js_copias_olvidar: function () { Module.salud.copias.olvidar(); },
  js_copias_guardar: function (g) { Module.salud.copias.guardar(g); },
  js_copias_elegir: function () { Module.salud.copias.elegir(); },
  js_copias_maximo: function (n) { Module.salud.copias.maximo(n); },
  js_copias_tomar: function () { return Module.salud.copias.tomar(); },
  js_copias_detalle: function () { return Module.salud.copias.novedad_tomada().detalle; },
  js_copias_nombre__deps: ['$salud_cadena'],
  js_copias_nombre: function () { return salud_cadena(Module.salud.copias.novedad_tomada().nombre); },
  js_copias_largo_bytes: function () {
    const b = Module.salud.copias.novedad_tomada().bytes;
    return b ? b.length : 0;
  },
  js_copias_copiar_bytes: function (destino) { HEAPU8.set(Module.salud.copias.novedad_tomada().bytes, destino); },
  js_copias_nota__deps: ['$salud_cadena'],
  js_copias_nota: function (clave) { return salud_cadena(Module.salud.copias.nota(UTF8ToString(clave))); },
  js_copias_anotar: function (clave, valor) {
    return Module.salud.copias.anotar(UTF8ToString(clave), UTF8ToString(valor)) ? 1 : 0;
  },
});
