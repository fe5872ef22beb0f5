// El diario de calorías: posee base.ini y nada más. Una sección por fecha (ini_fecha)
// con las claves "menu" (las entradas del día, cada una seguida de ",") y "calorias" (el
// total), y una sección por plato propio. Las formas de cada entrada, en
// diario/entrada_menu.h.
// Cada operación deja el archivo guardado antes de volver; el archivo es la única verdad:
// lo leído se guarda en memoria y se vuelve a leer en cuanto cambia su identidad. Las
// que escriben lo hacen con el almacén bloqueado, tras volver a mirar esa identidad, así
// que otro proceso no pierde sus cambios. Lo que no llega a guardarse (o no se puede
// leer) queda en aviso(), para que la pantalla lo diga; nunca se da por guardado.
// Lo que cada parte escribe en el documento vive al lado: los platos propios en
// diario/platos_propios; recuperar y deshacer una copia, en base_entradas_copias.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diario/copia_seguridad.h"
#include "diario/entrada_menu.h"
#include "diario/peso.h"
#include "plataforma/fecha.h"
#include "plataforma/ini.h"
#include "plataforma/plataforma.h"

namespace salud {

// Las dos claves de un día.
inline constexpr std::string_view clave_menu_diario = "menu";
inline constexpr std::string_view clave_calorias_diario = "calorias";

// Nombre de la sección de una fecha: año-mes-día sin ceros a la izquierda ("2026-3-7").
std::string ini_fecha(fecha f);
// La fecha de un nombre de sección, solo si es exactamente lo que ini_fecha escribe.
std::optional<fecha> fecha_de_seccion(std::string_view nombre);
// La forma del diario, en un solo sitio: true si la sección (con clave "", la sección
// sola) es de las que el diario escribe. Quien añada secciones o claves al diario las
// añade aquí; la recuperación de copias rechaza lo que no esté.
bool pertenece_al_diario(std::string_view seccion, std::string_view clave);

// Lo que el usuario debe saber del diario; vacío si todo va bien.
struct aviso_diario {
    std::string titulo;  // "No se ha podido guardar el diario"
    std::string motivo;  // en palabras llanas
    bool fallo = true;   // false: solo una advertencia (el almacén funciona peor)
    bool hay() const { return !titulo.empty(); }
    friend bool operator==(const aviso_diario&, const aviso_diario&) = default;
};

class base_entradas {
  public:
    // `hoy` fecha la copia aparte de un archivo ilegible (base.ini.corrupto-AAAAMMDD).
    explicit base_entradas(almacen& datos, std::function<fecha()> hoy = {});
    ~base_entradas();
    base_entradas(const base_entradas&) = delete;
    base_entradas& operator=(const base_entradas&) = delete;

    double leer_calorias_dia(fecha f);
    // Los platos del catálogo del día en raciones enteras (sin los que llevan cantidad).
    std::vector<int> leer_menu_dia(fecha f);
    bool dia_con_menu(fecha f);
    // Cuántos días tienen algún plato, contando como mucho hasta `tope`: así saber si un
    // diario largo pasa de 30 días no lo recorre entero.
    int contar_dias_con_menu(int tope);
    int contar_plato(fecha f, int plato);
    double anadir_plato(fecha f, int plato);
    double quitar_plato(fecha f, int plato);

    // Todas las entradas que se entienden del menú del día, en su orden: platos del
    // catálogo, propios y calorías añadidas. leer_menu_dia da solo las del catálogo.
    std::vector<entrada_menu> leer_entradas_dia(fecha f);
    // Cuántas entradas del día tienen esa clave (clave_de_entrada).
    int contar_entrada(fecha f, std::string_view clave);
    // Añade una entrada propia o rápida con sus calorías; da el total nuevo.
    double anadir_entrada(fecha f, const entrada_menu& e);
    // Quita la primera entrada con esa clave y resta sus calorías; da el total nuevo.
    double quitar_entrada(fecha f, std::string_view clave);

    // Cambia la primera entrada con esa clave por `nueva` (otra cantidad del mismo plato)
    // y cambia el total en lo que va de una a otra; da el total nuevo.
    double cambiar_entrada(fecha f, std::string_view clave, const entrada_menu& nueva);
    // Añade al día `destino` las entradas que se entienden del día `origen`, en su orden,
    // y lo que suman, en una sola operación; `origen` no cambia. Copiar un día en sí mismo
    // no hace nada. Da el total nuevo de `destino`.
    double copiar_dia(fecha origen, fecha destino);
    // Las fechas con alguna entrada que se entiende, de la más nueva a la más vieja.
    std::vector<fecha> dias_con_entradas();

    // Los platos propios, borrados incluidos, por número. Se leen una vez por cada cambio
    // del diario; la referencia vale hasta la próxima operación.
    const std::vector<plato_propio>& platos_propios();
    // Los nombres de la última lista de platos_propios() sin mayúsculas ni acentos
    // (normalizar, diario/busqueda.h), en su orden: se normalizan al leerlos, no en cada
    // búsqueda. No vuelve a mirar el archivo, así que casa con esa lista.
    const std::vector<std::string>& nombres_normalizados() const;
    // Guarda uno nuevo con el número siguiente al mayor que haya habido; da el número,
    // o 0 si no se pudo guardar.
    int crear_plato_propio(plato_propio p);
    // Cambia uno que existe (por p.numero); false si no está o no se pudo guardar.
    bool cambiar_plato_propio(const plato_propio& p);
    // Lo marca como borrado: los días que lo tienen lo siguen teniendo.
    bool borrar_plato_propio(int numero);

    // Claves que el diario guarda sin mirarlas (el perfil, el peso del día): las leen y
    // escriben diario/registro_peso.h y quien venga detrás. Una copia de la sección, o
    // nada si no está.
    std::optional<seccion_ini> leer_seccion(std::string_view nombre);
    // Las escribe juntas en la sección (que se crea si falta), con el almacén bloqueado;
    // false si no se pudo guardar.
    bool escribir_claves(std::string_view seccion,
                         const std::vector<std::pair<std::string, std::string>>& claves);
    // Cada día (su primera sección) que tiene esa clave con algún valor, en el orden del
    // archivo.
    std::vector<std::pair<fecha, std::string>> valores_por_dia(std::string_view clave);
    // Las pesadas de todos los días (la clave peso de cada día, si es un peso de persona),
    // por fecha. Se leen una vez por cambio del diario: cada pantalla del diario pide su
    // objetivo al crearse, y un diario de veinte años tiene 7.300.
    const std::vector<pesada>& pesadas();
    // Los bytes de base.ini tal cual, para guardar una copia o resumirlo; "" si no hay
    // diario o no se deja leer.
    std::string bytes();
    // Pone `bytes` (una copia ya examinada) en lugar del diario, tal cual, tras apartar el
    // de ahora (si existe y no es ya igual); si no se puede apartar, no cambia nada. Todo
    // con el almacén bloqueado, como cualquier otra operación que escribe.
    recuperacion recuperar(std::string_view bytes, fecha_hora ahora);
    // Vuelve al diario de antes de `r`, sin soltar el cerrojo entre leer y escribir. Si el
    // diario cambió después de recuperar, lo de ahora se aparta antes.
    recuperacion deshacer(const recuperacion& r, fecha_hora ahora);

    // true si la última operación que escribe llegó al almacén.
    bool guardado() const;
    const aviso_diario& aviso() const;
    // Sube cada vez que el diario tiene que releer lo guardado porque cambió sin él
    // (otro proceso u otra pestaña, un guardado que no llegó); la primera lectura no
    // cuenta. Mira antes si ha cambiado.
    std::uint64_t cambios_de_fuera();

  private:
    struct estado;
    // Relee el archivo si su identidad cambió desde la última vez.
    const estado& al_dia();
    // Lo leído ya no vale: la próxima operación vuelve a leer el archivo.
    void estado_olvidado();
    // Guarda lo que hay en memoria; si no llega al disco, la próxima operación relee.
    bool guardar();
    double anadir_campo(fecha f, const std::string& campo, double kcal);
    // Lo que no llegó a guardarse, con su motivo; el título por defecto es el de un guardado.
    bool no_guardado(std::string motivo, std::string_view titulo = {});

    almacen& datos_;
    std::unique_ptr<estado> estado_;
};

}  // namespace salud
