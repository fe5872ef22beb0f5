// El formato de base.ini con platos propios, calorías añadidas y cantidades, frente a las reglas de
// siempre. `antiguo` es una copia de cómo leía y escribía el diario cuando solo conocía
// los índices del catálogo: con ella se comprueba que un archivo nuevo le da los totales
// bien, que nunca toma un plato propio por uno del catálogo y que al reescribir el menú no
// pierde nada; y que los archivos de siempre se leen ahora exactamente igual que antes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "diario/base_entradas.h"
#include "diario/platos.h"
#include "diario/registro_peso.h"
#include "plataforma/cadenas.h"
#include "plataforma/ini.h"
#include "plataforma/numero.h"
#include "programas/prueba/prueba.h"

namespace {

using salud::documento_ini;
using salud::entrada_menu;
using salud::fecha;
using salud::plato_propio;
using salud::tipo_entrada;

// --- Las reglas de siempre, copiadas tal cual eran ---------------------------------------
namespace antiguo {

// Los números se leían con strtod, sin más: "0x10" era 16 y "1,5" era 0.
double leer_numero(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.front() == '\t'))
        texto.remove_prefix(1);
    while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t')) texto.remove_suffix(1);
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    if (texto.empty()) return 0;
    const std::string copia(texto);
    char* fin = nullptr;
    const double valor = std::strtod(copia.c_str(), &fin);
    if (fin != copia.c_str() + copia.size() || !std::isfinite(valor)) return 0;
    return valor;
}

std::string texto_numero(double valor) {
    if (!std::isfinite(valor)) return "0";
    char buf[64];
    if (valor == std::floor(valor) && std::fabs(valor) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", valor == 0 ? 0.0 : valor);
    } else {
        std::snprintf(buf, sizeof buf, "%.2f", valor);
    }
    std::string s = buf;
    if (s == "-0.00") s = "0.00";
    return s;
}

std::optional<int> indice_de_campo(std::string_view campo) {
    while (!campo.empty() && (campo.front() == ' ' || campo.front() == '\t'))
        campo.remove_prefix(1);
    while (!campo.empty() && (campo.back() == ' ' || campo.back() == '\t')) campo.remove_suffix(1);
    if (campo.empty() || campo.size() > 3) return std::nullopt;
    int valor = 0;
    for (const char c : campo) {
        if (c < '0' || c > '9') return std::nullopt;
        valor = valor * 10 + (c - '0');
    }
    // Su catálogo tenía 256 platos: de los índices nuevos no sabía nada.
    if (valor >= salud::numero_platos || !salud::calorias_plato(valor)) return std::nullopt;
    return valor;
}

std::string valor_o(const salud::seccion_ini& s, std::string_view clave, std::string_view d) {
    const std::string* v = s.valor(clave);
    return v ? *v : std::string(d);
}

double leer_calorias_dia(const documento_ini& doc, fecha f) {
    const auto* s = doc.seccion(salud::ini_fecha(f));
    return s ? leer_numero(valor_o(*s, "calorias", "0")) : 0;
}

std::vector<int> leer_menu_dia(const documento_ini& doc, fecha f) {
    std::vector<int> menu;
    const auto* s = doc.seccion(salud::ini_fecha(f));
    if (!s) return menu;
    for (const std::string& campo : salud::string_explode(valor_o(*s, "menu", ""), ','))
        if (const auto i = indice_de_campo(campo)) menu.push_back(*i);
    return menu;
}

bool dia_con_menu(const documento_ini& doc, fecha f) {
    return !leer_menu_dia(doc, f).empty();
}

void anadir_plato(documento_ini& doc, fecha f, int plato) {
    const std::string nombre = salud::ini_fecha(f);
    const auto* s = doc.seccion(nombre);
    std::string menu = s ? valor_o(*s, "menu", "") : std::string();
    const double anterior = s ? leer_numero(valor_o(*s, "calorias", "0")) : 0;
    if (!menu.empty() && menu.back() != ',') menu += ',';
    menu += std::to_string(plato) + ",";
    const std::string total = texto_numero(anterior + *salud::calorias_plato(plato));
    doc.escribir(nombre, "menu", menu);
    doc.escribir(nombre, "calorias", total);
}

void quitar_plato(documento_ini& doc, fecha f, int plato) {
    const std::string nombre = salud::ini_fecha(f);
    const auto* s = doc.seccion(nombre);
    if (!s) return;
    auto campos = salud::string_explode(valor_o(*s, "menu", ""), ',');
    const double anterior = leer_numero(valor_o(*s, "calorias", "0"));
    const auto it = std::find_if(campos.begin(), campos.end(),
                                 [&](const std::string& c) { return indice_de_campo(c) == plato; });
    if (it == campos.end()) return;
    campos.erase(it);
    std::string menu;
    for (const std::string& c : campos) menu += c + ",";
    doc.escribir(nombre, "calorias", texto_numero(anterior - *salud::calorias_plato(plato)));
    doc.escribir(nombre, "menu", menu);
}

}  // namespace antiguo

const fecha dia{2026, 3, 7};
const fecha otro_dia{2026, 3, 8};

double kcal(int plato) {
    return *salud::calorias_plato(plato);
}

// Un diario en memoria con unos bytes de partida.
struct diario_en_memoria {
    explicit diario_en_memoria(std::optional<std::string> bytes = std::nullopt) {
        memoria.contenido = std::move(bytes);
    }
    std::string bytes() const { return memoria.contenido.value_or(""); }
    void poner(std::string b) {
        memoria.contenido = std::move(b);
        ++memoria.generacion;
    }
    salud::prueba::almacen_memoria memoria;
    salud::base_entradas diario{memoria};
};

plato_propio tortilla() {
    // Número 5 y nombre "12": si algo lo tomara por un índice, se vería.
    plato_propio p;
    p.nombre = "12";
    p.calorias = 350;
    p.proteinas = 12;
    p.grasas = 20.5;
    p.categoria = 8;
    return p;
}

entrada_menu rapida(double kcal, std::string nombre) {
    entrada_menu e;
    e.tipo = tipo_entrada::rapida;
    e.calorias = kcal;
    e.nombre = std::move(nombre);
    return e;
}

// El archivo que deja esta secuencia, escrito a mano: así se ve el formato.
TEST(FormatoCompatible, ElArchivoEsElDelFormatoDescrito) {
    diario_en_memoria d;
    for (int i = 0; i < 4; ++i) d.diario.crear_plato_propio(tortilla());  // números 1 a 4
    plato_propio t = tortilla();
    ASSERT_EQ(d.diario.crear_plato_propio(t), 5);
    t.numero = 5;
    d.diario.anadir_plato(dia, 5);
    d.diario.anadir_entrada(dia, salud::entrada_de_plato_propio(t));
    d.diario.anadir_entrada(dia, rapida(250, "Bar: 3,4% \"caña\""));
    d.diario.anadir_entrada(dia, rapida(80.5, ""));
    const std::string total = salud::texto_numero(kcal(5) + 350 + 250 + 80.5);
    const std::string seccion_5 =
        "[plato-propio-5]\nnombre=12\ncalorias=350\nproteinas=12\ngrasas=20.50\n"
        "carbohidratos=\ncategoria=8\n";
    const std::string esperado_dia =
        "[2026-3-7]\nmenu=5,p5:350:12:20.50::12,r:250:Bar%3A 3%2C4%25 \"caña\",r:80.50:,\n"
        "calorias=" +
        total + "\n";
    const std::string b = d.bytes();
    EXPECT_NE(b.find(seccion_5), std::string::npos) << b;
    EXPECT_TRUE(b.ends_with(esperado_dia)) << b;
}

TEST(FormatoCompatible, LasReglasDeSiempreLeenBienUnArchivoNuevo) {
    diario_en_memoria d;
    for (int i = 0; i < 4; ++i) d.diario.crear_plato_propio(tortilla());
    plato_propio t = tortilla();
    t.numero = d.diario.crear_plato_propio(tortilla());
    ASSERT_EQ(t.numero, 5);
    d.diario.anadir_plato(dia, 5);
    d.diario.anadir_entrada(dia, salud::entrada_de_plato_propio(t));
    d.diario.anadir_entrada(dia, rapida(250, "7"));
    d.diario.anadir_plato(dia, 12);
    d.diario.anadir_entrada(otro_dia, rapida(400, ""));  // un día solo con calorías añadidas
    const double total = kcal(5) + 350 + 250 + kcal(12);

    documento_ini doc = documento_ini::leer(d.bytes());
    EXPECT_EQ(doc.lineas_ilegibles(), 0u);
    EXPECT_EQ(antiguo::leer_calorias_dia(doc, dia), total);
    EXPECT_EQ(antiguo::leer_calorias_dia(doc, otro_dia), 400);
    // Ni el plato propio 5 ni el llamado "12" ni la rápida "7" pasan por platos del catálogo.
    EXPECT_EQ(antiguo::leer_menu_dia(doc, dia), (std::vector<int>{5, 12}));
    EXPECT_EQ(antiguo::leer_menu_dia(doc, otro_dia), std::vector<int>{});

    // Las reglas de siempre añaden y quitan sin perder lo que no entienden.
    antiguo::anadir_plato(doc, dia, 20);
    antiguo::quitar_plato(doc, dia, 5);
    antiguo::quitar_plato(doc, dia, 12);
    d.poner(doc.texto());
    const double esperado = total + kcal(20) - kcal(5) - kcal(12);
    EXPECT_EQ(d.diario.leer_calorias_dia(dia), esperado);
    const auto entradas = d.diario.leer_entradas_dia(dia);
    ASSERT_EQ(entradas.size(), 3u);
    EXPECT_EQ(entradas[0], salud::entrada_de_plato_propio(t));
    EXPECT_EQ(entradas[1], rapida(250, "7"));
    EXPECT_EQ(entradas[2].tipo, tipo_entrada::catalogo);
    EXPECT_EQ(entradas[2].indice, 20);
    double suma = 0;
    for (const auto& e : entradas) suma += e.calorias;
    EXPECT_EQ(suma, esperado) << "el total sigue siendo la suma de las entradas";
    // Y el plato propio sigue donde estaba.
    const auto propios = d.diario.platos_propios();
    ASSERT_EQ(propios.size(), 5u);
    EXPECT_EQ(propios[4].nombre, "12");
    EXPECT_EQ(propios[4].calorias, 350);
}

// Entradas con cantidad (1½ raciones, 150 g, medio plato propio): quien solo conoce los
// índices las salta, suma bien el total, y al añadir o quitar platos las conserva; una
// ración entera sigue escrita como siempre.
TEST(FormatoCompatible, LasReglasDeSiempreLeenBienLasCantidades) {
    diario_en_memoria d;
    plato_propio t = tortilla();
    t.numero = d.diario.crear_plato_propio(t);
    entrada_menu merluza_y_media;
    merluza_y_media.indice = 183;
    merluza_y_media.calorias = 225;
    merluza_y_media.proteinas = "39";
    merluza_y_media.grasas = "7.50";
    merluza_y_media.carbohidratos = "0";
    merluza_y_media.cantidad = 1.5;
    entrada_menu pechuga = merluza_y_media;
    pechuga.indice = 5;
    pechuga.cantidad = 150;
    pechuga.gramos = true;
    entrada_menu media_tortilla = salud::entrada_de_plato_propio(t);
    media_tortilla.calorias = 175;
    media_tortilla.proteinas = "6";
    media_tortilla.grasas = "10.25";
    media_tortilla.cantidad = 0.5;
    d.diario.anadir_plato(dia, 5);
    d.diario.anadir_entrada(dia, merluza_y_media);
    d.diario.anadir_entrada(dia, pechuga);
    d.diario.anadir_entrada(dia, media_tortilla);
    d.diario.anadir_entrada(otro_dia, merluza_y_media);  // un día solo con una cantidad
    const double total = kcal(5) + 225 + 225 + 175;
    const std::string esperado_dia =
        "[2026-3-7]\nmenu=5,c183:1.50:225:39:7.50:0,c5:150g:225:39:7.50:0,"
        "q1:0.50:175:6:10.25::12,\ncalorias=" +
        salud::texto_numero(total) + "\n";
    EXPECT_NE(d.bytes().find(esperado_dia), std::string::npos) << d.bytes();

    documento_ini doc = documento_ini::leer(d.bytes());
    EXPECT_EQ(doc.lineas_ilegibles(), 0u);
    EXPECT_EQ(antiguo::leer_calorias_dia(doc, dia), total);
    EXPECT_EQ(antiguo::leer_calorias_dia(doc, otro_dia), 225);
    // "c5:…" no es el plato 5, ni "c183:…" el 183.
    EXPECT_EQ(antiguo::leer_menu_dia(doc, dia), std::vector<int>{5});
    EXPECT_EQ(antiguo::leer_menu_dia(doc, otro_dia), std::vector<int>{});
    EXPECT_EQ(d.diario.leer_menu_dia(dia), std::vector<int>{5});

    antiguo::anadir_plato(doc, dia, 183);
    antiguo::quitar_plato(doc, dia, 5);
    d.poner(doc.texto());
    const double esperado = total + kcal(183) - kcal(5);
    EXPECT_EQ(d.diario.leer_calorias_dia(dia), esperado);
    const auto entradas = d.diario.leer_entradas_dia(dia);
    ASSERT_EQ(entradas.size(), 4u);
    EXPECT_EQ(entradas[0], merluza_y_media);
    EXPECT_EQ(entradas[1], pechuga);
    EXPECT_EQ(entradas[2], media_tortilla);
    EXPECT_EQ(entradas[3].indice, 183);
    double suma = 0;
    for (const auto& e : entradas) suma += e.calorias;
    EXPECT_EQ(suma, esperado) << "el total sigue siendo la suma de las entradas";

    // Quitar una cantidad resta lo que sumó; una ración entera se escribe como siempre.
    EXPECT_EQ(d.diario.quitar_entrada(dia, salud::campo_de_entrada(media_tortilla)),
              esperado - 175);
    entrada_menu entera = merluza_y_media;
    entera.cantidad = 1;
    EXPECT_EQ(salud::campo_de_entrada(entera), "183");
}

// Un plato corregido tiene un índice nuevo (256 en adelante): la versión anterior lo salta,
// lo conserva al reescribir el menú y el total que lee, que ya lo incluye, cuadra.
TEST(FormatoCompatible, LasReglasDeSiempreSaltanLosIndicesNuevos) {
    diario_en_memoria d;
    d.diario.anadir_plato(dia, 5);
    d.diario.anadir_plato(dia, 256);
    d.diario.anadir_plato(dia, 150);
    documento_ini doc = documento_ini::leer(d.bytes());
    EXPECT_EQ(antiguo::leer_menu_dia(doc, dia), (std::vector<int>{5, 150}));
    EXPECT_EQ(antiguo::leer_calorias_dia(doc, dia), kcal(5) + kcal(256) + kcal(150));
    antiguo::quitar_plato(doc, dia, 5);
    antiguo::anadir_plato(doc, dia, 20);
    d.poner(doc.texto());
    EXPECT_EQ(d.diario.leer_menu_dia(dia), (std::vector<int>{256, 150, 20}));
    EXPECT_EQ(d.diario.leer_calorias_dia(dia), kcal(256) + kcal(150) + kcal(20));
    EXPECT_EQ(d.diario.quitar_plato(dia, 256), kcal(150) + kcal(20));
}

// Archivos de siempre, también editados a mano: lo que daban las reglas de siempre es
// lo que da ahora el diario, fecha a fecha y plato a plato.
TEST(FormatoCompatible, LosArchivosDeSiempreSeLeenIgual) {
    const std::string archivos[] = {
        "",
        "[2026-3-7]\nmenu=5,5,12,\ncalorias=412\n",
        "[2026-3-7]\nmenu=\ncalorias=0\n",
        "[2026-3-7]\nmenu=-1,300,abc,,44,0x5, 7 ,007,1000\ncalorias=12.5\n",
        "[2026-3-7]\nmenu=p1,r,r:,p:1:2,5\ncalorias=9\n[notas]\nmenu=5,\n",
        "[2026-3-7]\r\nmenu = \"5,6,\"\r\ncalorias = 80\r\n[2026-3-8]\nnotas=hola\n",
        "[2026-3-8]\nmenu=255,0,\ncalorias=abc\n[2026-3-7]\nmenu=1,\ncalorias=\n",
        // Totales editados a mano, leídos como los leía strtod.
        "[2026-3-7]\nmenu=5,\ncalorias=0x10\n[2026-3-8]\nmenu=6,\ncalorias=0X1p4\n",
        "[2026-3-7]\nmenu=5,\ncalorias= +7 \n[2026-3-8]\nmenu=6,\ncalorias=-3\n",
        "[2026-3-7]\nmenu=5,\ncalorias=1e3\n[2026-3-8]\nmenu=6,\ncalorias=.5\n",
        "[2026-3-7]\nmenu=5,\ncalorias=inf\n[2026-3-8]\nmenu=6,\ncalorias=nan\n",
        "[2026-3-7]\nmenu=5,\ncalorias=1e400\n[2026-3-8]\nmenu=6,\ncalorias=12abc\n",
    };
    for (const std::string& bytes : archivos) {
        SCOPED_TRACE(bytes);
        diario_en_memoria d(bytes);
        const documento_ini doc = documento_ini::leer(bytes);
        for (const fecha f : {dia, otro_dia}) {
            EXPECT_EQ(d.diario.leer_calorias_dia(f), antiguo::leer_calorias_dia(doc, f));
            const auto menu = antiguo::leer_menu_dia(doc, f);
            EXPECT_EQ(d.diario.leer_menu_dia(f), menu);
            EXPECT_EQ(d.diario.dia_con_menu(f), antiguo::dia_con_menu(doc, f));
            std::vector<int> de_entradas;
            for (const auto& e : d.diario.leer_entradas_dia(f)) {
                EXPECT_EQ(e.tipo, tipo_entrada::catalogo);
                de_entradas.push_back(e.indice);
            }
            EXPECT_EQ(de_entradas, menu);
            for (const int p : {0, 1, 5, 6, 7, 12, 44, 255})
                EXPECT_EQ(d.diario.contar_plato(f, p),
                          int(std::count(menu.begin(), menu.end(), p)));
        }
        EXPECT_TRUE(d.diario.platos_propios().empty());
        // Quitar y añadir escriben lo mismo que escribían.
        documento_ini viejo = doc;
        antiguo::quitar_plato(viejo, dia, 5);
        antiguo::anadir_plato(viejo, dia, 7);
        d.diario.quitar_plato(dia, 5);
        d.diario.anadir_plato(dia, 7);
        EXPECT_EQ(d.bytes(), viejo.texto());
    }
}

// Un total escrito a mano se lee como antes; lo único distinto es la coma decimal, que
// antes valía 0 y ahora es el número que se quiso escribir.
TEST(FormatoCompatible, LosTotalesEscritosAManoSeLeenComoAntesSalvoLaComaDecimal) {
    const struct {
        const char* escrito;
        double antes;
        double ahora;
    } casos[] = {
        {"412", 412, 412},   {"12.5", 12.5, 12.5},  {"0x10", 16, 16},
        {"-0x1A", -26, -26}, {"0x1p4", 16, 16},     {"1e3", 1000, 1000},
        {".5", 0.5, 0.5},    {"5.", 5, 5},          {" +7 ", 7, 7},
        {"inf", 0, 0},       {"nan", 0, 0},         {"1e400", 0, 0},
        {"", 0, 0},          {"abc", 0, 0},         {"0x", 0, 0},
        {"1,2,3", 0, 0},     {"1200,5", 0, 1200.5}, {"-3,5", 0, -3.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.escrito);
        const std::string bytes = std::string("[2026-3-7]\nmenu=5,\ncalorias=") + c.escrito + "\n";
        EXPECT_EQ(antiguo::leer_calorias_dia(documento_ini::leer(bytes), dia), c.antes);
        diario_en_memoria d(bytes);
        EXPECT_EQ(d.diario.leer_calorias_dia(dia), c.ahora);
    }
}

TEST(FormatoCompatible, UnPlatoPropioCambiadoOBorradoNoCambiaLosDiasQueLoTienen) {
    diario_en_memoria d;
    plato_propio p = tortilla();
    p.nombre = "Lentejas de la abuela";
    p.numero = d.diario.crear_plato_propio(p);
    ASSERT_EQ(p.numero, 1);
    d.diario.anadir_entrada(dia, salud::entrada_de_plato_propio(p));
    const auto antes = d.diario.leer_entradas_dia(dia);

    p.calorias = 500;
    p.nombre = "Lentejas";
    ASSERT_TRUE(d.diario.cambiar_plato_propio(p));
    d.diario.anadir_entrada(dia, salud::entrada_de_plato_propio(p));
    EXPECT_EQ(d.diario.leer_calorias_dia(dia), 850);
    EXPECT_EQ(d.diario.contar_entrada(dia, salud::clave_de_plato_propio(1)), 2)
        << "las dos veces son el mismo plato";

    ASSERT_TRUE(d.diario.borrar_plato_propio(1));
    const auto propios = d.diario.platos_propios();
    ASSERT_EQ(propios.size(), 1u);
    EXPECT_TRUE(propios[0].borrado);
    const auto despues = d.diario.leer_entradas_dia(dia);
    ASSERT_EQ(despues.size(), 2u);
    EXPECT_EQ(despues[0], antes[0]);
    EXPECT_EQ(salud::nombre_de_entrada(despues[0]), "Lentejas de la abuela");
    EXPECT_EQ(despues[0].calorias, 350);
    EXPECT_EQ(despues[1].calorias, 500);

    // Quitar resta lo que esa vez sumó; un número nuevo nunca reutiliza el borrado.
    EXPECT_EQ(d.diario.quitar_entrada(dia, salud::clave_de_plato_propio(1)), 500);
    EXPECT_EQ(d.diario.quitar_entrada(dia, salud::clave_de_plato_propio(1)), 0);
    EXPECT_FALSE(d.diario.dia_con_menu(dia));
    EXPECT_EQ(d.diario.crear_plato_propio(tortilla()), 2);
    EXPECT_FALSE(d.diario.cambiar_plato_propio([] {
        plato_propio x;
        x.numero = 9;
        return x;
    }()));
}

// El perfil y el peso del día, leídos y reescritos con las reglas de siempre: no los
// miran (el total y los platos del día siguen igual) y al añadir y quitar platos los
// conservan, en su sitio y con su valor.
TEST(FormatoCompatible, LasReglasDeSiempreConservanElPerfilYElPeso) {
    diario_en_memoria d;
    salud::perfil p;
    p.sexo = salud::sexo_perfil::mujer;
    p.nacimiento = fecha{1990, 4, 2};
    p.altura = 165;
    p.actividad = 2;
    p.objetivo = salud::meta_peso::perder;
    p.peso_objetivo = 64.5;
    ASSERT_TRUE(salud::guardar_perfil(d.diario, p));
    d.diario.anadir_plato(dia, 5);
    ASSERT_TRUE(salud::anotar_peso(d.diario, dia, 72.4));
    ASSERT_TRUE(salud::anotar_peso(d.diario, otro_dia, 72.1));  // un día con solo el peso
    const std::string antes = d.bytes();
    ASSERT_NE(antes.find("peso=72.4\n"), std::string::npos) << antes;

    documento_ini doc = documento_ini::leer(antes);
    EXPECT_EQ(doc.lineas_ilegibles(), 0u);
    EXPECT_EQ(antiguo::leer_calorias_dia(doc, dia), kcal(5));
    EXPECT_EQ(antiguo::leer_menu_dia(doc, dia), std::vector<int>{5});
    EXPECT_EQ(antiguo::leer_calorias_dia(doc, otro_dia), 0);
    EXPECT_FALSE(antiguo::dia_con_menu(doc, otro_dia));

    antiguo::anadir_plato(doc, dia, 12);
    antiguo::anadir_plato(doc, otro_dia, 20);
    antiguo::quitar_plato(doc, dia, 5);
    d.poner(doc.texto());
    EXPECT_EQ(salud::leer_perfil(d.diario), p);
    EXPECT_EQ(salud::leer_pesadas(d.diario),
              (std::vector<salud::pesada>{{dia, 72.4}, {otro_dia, 72.1}}));
    EXPECT_EQ(d.diario.leer_calorias_dia(otro_dia), kcal(20));
    // La sección del perfil sigue entera y antes que los días, como estaba.
    const std::string despues = d.bytes();
    const std::size_t fin_perfil = antes.find("[2026");
    EXPECT_EQ(despues.substr(0, fin_perfil), antes.substr(0, fin_perfil));
}

TEST(FormatoCompatible, CamposDeEntradaIdaYVuelta) {
    struct caso {
        std::string campo;
        std::optional<tipo_entrada> tipo;  // nada: no se entiende
    };
    const caso casos[] = {
        {"5", tipo_entrada::catalogo},
        {" 12 ", tipo_entrada::catalogo},
        {"256", tipo_entrada::catalogo},  // un plato corregido, añadido al final
        {"999", std::nullopt},
        {"p1:350:::: Tortilla", tipo_entrada::propio},
        {"p1:350::::", std::nullopt},   // sin nombre
        {"p0:350::::x", std::nullopt},  // los números empiezan en 1
        {"p01:350::::x", std::nullopt},
        {"p1:-3::::x", std::nullopt},
        {"p1:3:a:::x", std::nullopt},
        {"p1:3:::x", std::nullopt},             // falta un campo
        {"p1:3::::a:b", tipo_entrada::propio},  // ":" de más: parte del nombre
        {"r:250:", tipo_entrada::rapida},
        {"r:250:Bar%2C tapas", tipo_entrada::rapida},
        {"r:250:%zz", std::nullopt},
        {"r:250:%2", std::nullopt},
        {"r250:x", std::nullopt},
        {"r:1e3:x", std::nullopt},
        {"q:250:x", std::nullopt},
        {"c183:1.50:225:39:7.50:0", tipo_entrada::catalogo},
        {"c5:150g:225:45:4.80:0", tipo_entrada::catalogo},
        {"c0:0.50:45:0:5:0", tipo_entrada::catalogo},
        {"c183:1.50:225:::", tipo_entrada::catalogo},  // nutrientes que no se saben
        {"c999:1.50:225:39:7.50:0", std::nullopt},     // fuera del catálogo
        {"c183:0:0:0:0:0", std::nullopt},              // cantidad 0
        {"c183:1.5kg:225:0:0:0", std::nullopt},
        {"c183:1.50:225:39:7.50", std::nullopt},  // falta un campo
        {"c183:1.50:225:39:7.50:0:x", std::nullopt},
        {"c:1.50:225:39:7.50:0", std::nullopt},
        {"q3:0.50:175:6:10.25::Tortilla", tipo_entrada::propio},
        {"q3:0.50:175:6:10.25:", std::nullopt},  // sin nombre
        {"q3:-1:175::::x", std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        const auto e = salud::entrada_de_campo(c.campo);
        ASSERT_EQ(e.has_value(), c.tipo.has_value());
        if (!e) continue;
        EXPECT_EQ(e->tipo, *c.tipo);
        EXPECT_EQ(salud::entrada_de_campo(salud::campo_de_entrada(*e)), e) << "ida y vuelta";
    }
    EXPECT_EQ(salud::entrada_de_campo("r:250:Bar%2C tapas")->nombre, "Bar, tapas");
    // Un nombre con cualquier cosa dentro vuelve igual, sin comas ni saltos en el campo.
    const entrada_menu raro = rapida(3, "a,b:c%d\ne\r\x7f ñ");
    const std::string campo = salud::campo_de_entrada(raro);
    EXPECT_EQ(campo.find_first_of(",\n\r"), std::string::npos) << campo;
    EXPECT_EQ(salud::entrada_de_campo(campo), raro);
}

}  // namespace
