#include "programas/escritorio/notificador_systemd.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace salud::escritorio {

namespace {

long segundos_hasta(const fecha_hora& cuando) {
    std::tm t{};
    t.tm_year = cuando.dia.ano - 1900;
    t.tm_mon = cuando.dia.mes - 1;
    t.tm_mday = cuando.dia.dia;
    t.tm_hour = cuando.hora;
    t.tm_min = cuando.minuto;
    t.tm_sec = cuando.segundo;
    t.tm_isdst = -1;
    const std::time_t objetivo = std::mktime(&t);
    if (objetivo == std::time_t(-1)) return 1;
    return std::max(1L, long(objetivo - std::time(nullptr)));
}

// Doble bifurcación: el nieto queda a cargo del sistema y aquí solo se espera al hijo,
// que sale en seguida; así no quedan zombis ni se bloquea el bucle.
void lanzar_desligado(const std::vector<std::string>& argumentos) {
    std::vector<char*> argv;
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t hijo = fork();
    if (hijo < 0) return;
    if (hijo == 0) {
        setsid();
        if (fork() == 0) {
            const int nulo = open("/dev/null", O_RDWR);
            if (nulo >= 0) {
                dup2(nulo, STDIN_FILENO);
                dup2(nulo, STDOUT_FILENO);
                dup2(nulo, STDERR_FILENO);
            }
            close_range(3, ~0U, 0);
            execvp(argv[0], argv.data());
        }
        _exit(0);
    }
    int estado = 0;
    while (waitpid(hijo, &estado, 0) < 0 && errno == EINTR) {
    }
}

// El gestor de servicios sustituye $NOMBRE y ${NOMBRE} en la orden que lanza; "$$" es un
// "$" literal. Sin esto, un texto con "$" llegaría cambiado o ni llegaría.
std::string literal(std::string_view texto) {
    std::string s;
    for (const char c : texto) {
        if (c == '$') s += '$';
        s += c;
    }
    return s;
}

}  // namespace

std::vector<std::string> notificador_systemd::orden(long segundos, std::string_view titulo,
                                                    std::string_view cuerpo) {
    return {"systemd-run",
            "--user",
            "--quiet",
            "--on-active=" + std::to_string(segundos),
            "notify-send",
            "--app-name=Salud",
            "--",
            literal(titulo),
            literal(cuerpo)};
}

void notificador_systemd::programar(const fecha_hora& cuando, std::string_view titulo,
                                    std::string_view cuerpo, std::string_view) {
    lanzar_desligado(orden(segundos_hasta(cuando), titulo, cuerpo));
}

}  // namespace salud::escritorio
