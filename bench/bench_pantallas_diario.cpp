// Fotogramas de las listas del diario sin pantalla: la categoría con más platos (Frutas y
// verduras, 66) y un menú del día de 200 entradas, cada fila probada y dibujada en
// cada fotograma. La meta es el 1 % de los 33 ms de un fotograma.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/tocar.h"
#include "diario/base_entradas.h"
#include "diario/resumen_dia.h"
#include "programas/prueba/arnes.h"

namespace {

void BM_fotograma_platos(benchmark::State& estado) {
    salud::prueba::arnes h;
    salud::bench::tocar(h, "entrar");
    salud::bench::tocar(h, "bot_gestionar_calorias");
    h.g().categoria_selecionada = 3;
    h.a().ir_a(salud::id_pantalla::menu_platos);
    h.fotograma();
    for (auto _ : estado) h.fotograma();
}
BENCHMARK(BM_fotograma_platos)->Unit(benchmark::kMicrosecond);

void BM_fotograma_mi_menu(benchmark::State& estado) {
    salud::prueba::arnes h;
    std::string menu;
    for (int i = 0; i < 200; ++i) menu += std::to_string((i * 37) % 256) + ",";
    h.datos().escribir("[2026-12-23]\nmenu=" + menu + "\ncalorias=40000\n");
    salud::bench::tocar(h, "entrar");
    salud::bench::tocar(h, "bot_gestionar_calorias");
    salud::bench::tocar(h, "bot_cesta");
    h.fotograma();
    for (auto _ : estado) h.fotograma();
}
BENCHMARK(BM_fotograma_mi_menu)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Un base.ini con `n` platos propios, todos de «Receta de la casa número …», escrito de
// una vez: crearlos uno a uno escribiría el archivo n veces.
std::string diario_con_propios(int n) {
    std::string bytes;
    for (int i = 1; i <= n; ++i)
        bytes += "[plato-propio-" + std::to_string(i) + "]\nnombre=Receta de la casa número " +
                 std::to_string(i) + "\ncalorias=" + std::to_string(100 + i % 700) +
                 "\nproteinas=\ngrasas=\ncarbohidratos=\ncategoria=" + std::to_string(i % 9) + "\n";
    return bytes;
}

// El buscador con «recet» escrito y `n` platos propios que casan todos.
struct buscador_lleno {
    explicit buscador_lleno(int n) {
        h.datos().escribir(diario_con_propios(n));
        salud::bench::tocar(h, "entrar");
        salud::bench::tocar(h, "bot_gestionar_calorias");
        h.a().ir_a(salud::id_pantalla::buscar);
        h.fotograma();
        h.escribir("recet");
        h.fotograma();
    }
    salud::prueba::arnes h;
};

// Un fotograma quieto del buscador con todos los propios en la lista: solo las filas que
// se ven deberían costar.
void BM_fotograma_buscar(benchmark::State& estado) {
    buscador_lleno b(int(estado.range(0)));
    for (auto _ : estado) b.h.fotograma();
}
BENCHMARK(BM_fotograma_buscar)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Lo mismo con la descripción accesible encendida (el navegador la tiene siempre): las
// filas que no se ven se describen sin dibujarlas.
void BM_fotograma_buscar_descrito(benchmark::State& estado) {
    buscador_lleno b(int(estado.range(0)));
    b.h.describir();
    for (auto _ : estado) b.h.fotograma();
}
BENCHMARK(BM_fotograma_buscar_descrito)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Una letra en el buscador con `n` platos propios que casan todos, y el fotograma siguiente
// con la lista nueva: «recet» y «receta» alternan, así que cada vuelta es una búsqueda
// entera sobre los 256 del catálogo y los n propios, con n resultados.
void BM_buscar(benchmark::State& estado) {
    buscador_lleno b(int(estado.range(0)));
    b.h.describir();  // como en el navegador, que siempre la tiene
    bool borrar = false;
    for (auto _ : estado) {
        if (borrar)
            b.h.retroceso();
        else
            b.h.escribir("a");
        borrar = !borrar;
    }
}
BENCHMARK(BM_buscar)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

// Una búsqueda que sí cambia la lista a cada vuelta: «receta 1» y «receta 2» (los números
// que empiezan por 1 o por 2, 11.111 cada uno con 20.000 propios) alternan, escritos de una
// vez como lo hace el lector de pantalla, así que cada fila dice otra cosa y cada vuelta
// vuelve a describirlas todas.
void BM_buscar_otra_lista(benchmark::State& estado) {
    buscador_lleno b(int(estado.range(0)));
    b.h.describir();
    bool corta = true;
    for (auto _ : estado) {
        b.h.a().escribir("campo_buscar", corta ? "receta 1" : "receta 2");
        b.h.fotograma();
        corta = !corta;
    }
}
BENCHMARK(BM_buscar_otra_lista)->Arg(200)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Los nutrientes de un día de 200 entradas, lo que hace el menú del día al entrar: leer
// sus entradas del diario y sumarlas. Mezcla lo que hay en un día real: raciones del
// catálogo, otras cantidades (raciones y gramos), un plato propio y calorías añadidas.
void BM_nutrientes_dia(benchmark::State& estado) {
    salud::prueba::arnes h;
    std::string menu;
    for (int i = 0; i < 200; ++i) {
        switch (i % 5) {
            case 0:
            case 1:
                menu += std::to_string((i * 37) % 256);
                break;
            case 2:
                menu += "c183:1.50:225:39:7.50:0";
                break;
            case 3:
                menu += i % 2 ? "c5:150g:225:45:4.80:0" : "p1:350:12:20.50::Tortilla";
                break;
            default:
                menu += "r:250:Menú del bar";
                break;
        }
        menu += ",";
    }
    h.datos().escribir("[2026-12-23]\nmenu=" + menu + "\ncalorias=40000\n");
    const salud::fecha dia{2026, 12, 23};
    if (h.a().diario().leer_entradas_dia(dia).size() != 200) {
        estado.SkipWithError("el día no tiene 200 entradas");
        return;
    }
    for (auto _ : estado) {
        const salud::nutrientes_dia n =
            salud::sumar_nutrientes(h.a().diario().leer_entradas_dia(dia));
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_nutrientes_dia)->Unit(benchmark::kMicrosecond);

}  // namespace
