#include "programas/escritorio/notificador_systemd.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

namespace salud::escritorio {

namespace {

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

long notificador_systemd::segundos_hasta(const fecha_hora& cuando, std::time_t ahora) {
    std::tm t{};
    if (!localtime_r(&ahora, &t)) return 1;
    const fecha_hora pared{
        {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday}, t.tm_hour, t.tm_min, t.tm_sec};
    return std::max(1L, segundos_entre(pared, cuando));
}

std::vector<std::string> notificador_systemd::orden(long segundos, std::string_view titulo,
                                                    std::string_view cuerpo) {
    return {"systemd-run",  "--user",
            "--quiet",      "--on-active=" + std::to_string(segundos),
            "notify-send",  "--app-name=Tu salud",
            "--",           literal(titulo),
            literal(cuerpo)};
}

void notificador_systemd::programar(const fecha_hora& cuando, std::string_view titulo,
                                    std::string_view cuerpo, std::string_view) {
    lanzar_desligado(orden(segundos_hasta(cuando, std::time(nullptr)), titulo, cuerpo));
}

}  // namespace salud::escritorio
