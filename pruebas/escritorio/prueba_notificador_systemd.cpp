// La orden del recordatorio: sin intérprete de órdenes, y con el título y el cuerpo
// llegando a notify-send cada uno como un solo argumento y tal cual, también después de
// la sustitución de variables que hace el gestor de servicios en la orden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "programas/escritorio/notificador_systemd.h"

namespace {

using salud::escritorio::notificador_systemd;

const std::map<std::string, std::string> entorno_servicio = {{"HOME", "/root"},
                                                             {"PATH", "/usr/bin /bin"}};

std::string valor(const std::string& nombre) {
    const auto it = entorno_servicio.find(nombre);
    return it == entorno_servicio.end() ? "" : it->second;
}

// La sustitución que el gestor de servicios aplica a cada argumento de una orden:
// "$NOMBRE" como palabra entera se cambia por su valor partido en palabras (ninguna si no
// existe), "${NOMBRE}" dentro de una palabra por su valor, y "$$" por un "$".
std::vector<std::string> sustituir(const std::vector<std::string>& orden) {
    std::vector<std::string> salida;
    for (const std::string& a : orden) {
        if (a.size() > 1 && a[0] == '$' && a[1] != '{' && a[1] != '$') {
            std::string palabra;
            for (const char c : valor(a.substr(1)) + ' ') {
                if (c != ' ') {
                    palabra += c;
                } else if (!palabra.empty()) {
                    salida.push_back(palabra);
                    palabra.clear();
                }
            }
            continue;
        }
        std::string s;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == '$' && i + 1 < a.size() && a[i + 1] == '$') {
                s += '$';
                ++i;
            } else if (a[i] == '$' && i + 1 < a.size() && a[i + 1] == '{' &&
                       a.find('}', i) != std::string::npos) {
                const std::size_t fin = a.find('}', i);
                s += valor(a.substr(i + 2, fin - i - 2));
                i = fin;
            } else {
                s += a[i];
            }
        }
        salida.push_back(s);
    }
    return salida;
}

// Lo que notify-send recibe detrás de su "--".
std::vector<std::string> textos_de_notify_send(const std::vector<std::string>& orden) {
    const auto programa = std::find(orden.begin(), orden.end(), "notify-send");
    if (programa == orden.end()) return {};
    const std::vector<std::string> recibido = sustituir({programa + 1, orden.end()});
    const auto fin_opciones = std::find(recibido.begin(), recibido.end(), "--");
    if (fin_opciones == recibido.end()) return {};
    return {fin_opciones + 1, recibido.end()};
}

TEST(NotificadorSystemd, LaOrdenEsSystemdRunConNotifySendSinInterprete) {
    const auto orden = notificador_systemd::orden(90, "Controla tu peso", "Pésate hoy");
    ASSERT_FALSE(orden.empty());
    EXPECT_EQ(orden[0], "systemd-run");
    const auto notify = std::find(orden.begin(), orden.end(), "notify-send");
    ASSERT_NE(notify, orden.end());
    // Las opciones de systemd-run van antes del programa: después serían de notify-send.
    const std::vector<std::string> opciones(orden.begin() + 1, notify);
    EXPECT_NE(std::find(opciones.begin(), opciones.end(), "--user"), opciones.end());
    EXPECT_NE(std::find(opciones.begin(), opciones.end(), "--on-active=90"), opciones.end());
    for (const std::string& a : orden) {
        EXPECT_NE(a, "sh");
        EXPECT_NE(a, "bash");
        EXPECT_NE(a, "-c");
    }
}

// El aviso vence una hora de reloj después de arrancar: 3600 s de verdad también en la
// hora que se repite al atrasar el reloj en otoño y en la que falta en primavera.
TEST(NotificadorSystemd, UnaHoraDespuesSonTresMilSeiscientosSegundosAunqueCambieLaHora) {
    const char* antes = std::getenv("TZ");
    const std::string tz_antes = antes ? antes : "";
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);  // hora peninsular, sin tzdata
    ::tzset();
    const auto utc = [](int ano, int mes, int dia, int hora, int minuto) {
        std::tm t{};
        t.tm_year = ano - 1900;
        t.tm_mon = mes - 1;
        t.tm_mday = dia;
        t.tm_hour = hora;
        t.tm_min = minuto;
        return ::timegm(&t);
    };
    struct caso_hora {
        const char* que;
        std::time_t ahora;
        salud::fecha_hora cuando;  // la hora local de ahora más una, como la pide la app
        long segundos;
    };
    const caso_hora casos[] = {
        {"un día corriente de invierno", utc(2026, 12, 23, 9, 0), {{2026, 12, 23}, 11, 0, 0}, 3600},
        {"otoño, 2:30 la primera vez", utc(2026, 10, 25, 0, 30), {{2026, 10, 25}, 3, 30, 0}, 3600},
        {"otoño, 2:30 la segunda vez", utc(2026, 10, 25, 1, 30), {{2026, 10, 25}, 3, 30, 0}, 3600},
        {"otoño, 1:30, la hora de antes",
         utc(2026, 10, 24, 23, 30),
         {{2026, 10, 25}, 2, 30, 0},
         3600},
        {"primavera, 1:30 hacia las 2:30 que no existe",
         utc(2026, 3, 29, 0, 30),
         {{2026, 3, 29}, 2, 30, 0},
         3600},
        {"fin de año", utc(2026, 12, 31, 22, 30), {{2027, 1, 1}, 0, 30, 0}, 3600},
        {"una hora ya pasada vence en seguida",
         utc(2026, 12, 23, 9, 0),
         {{2026, 12, 23}, 9, 0, 0},
         1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(notificador_systemd::segundos_hasta(c.cuando, c.ahora), c.segundos) << c.que;
    if (antes)
        ::setenv("TZ", tz_antes.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

struct caso {
    const char* nombre;
    std::string titulo;
    std::string cuerpo;
};

void PrintTo(const caso& c, std::ostream* o) {
    *o << c.nombre;
}

const caso casos[] = {
    {"acentos", "Controla tu peso", "¿Te pesas hoy? Añade el dato en «Mi diario»: ñ, á, ü."},
    {"espacios_y_comillas", "  dos  espacios  ", "comillas \"dobles\" y 'simples' y \\barra"},
    {"punto_y_coma", "fin; rm -rf ~", "a && b || c | d > e"},
    {"ordenes_incrustadas", "$(reboot)", "`id` y $(id)"},
    {"variables", "$HOME", "${PATH} y $PATH y $$ y 5 $"},
    {"guiones_delante", "-u critical", "--help"},
    {"saltos_y_porcentajes", "línea uno\nlínea dos", "tab\ty %n %s %% 100%"},
};

class NotificadorSystemdTextos : public testing::TestWithParam<caso> {};

TEST_P(NotificadorSystemdTextos, LleganANotifySendCadaUnoComoUnArgumento) {
    const caso& c = GetParam();
    const auto orden = notificador_systemd::orden(60, c.titulo, c.cuerpo);
    EXPECT_EQ(textos_de_notify_send(orden), (std::vector<std::string>{c.titulo, c.cuerpo}));
}

INSTANTIATE_TEST_SUITE_P(Textos, NotificadorSystemdTextos, testing::ValuesIn(casos),
                         [](const auto& i) { return std::string(i.param.nombre); });

}  // namespace
