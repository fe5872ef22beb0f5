// Arnés de escenarios: una app sobre el backend de prueba con fecha fija, que se maneja
// como lo haría una persona (tocar un control por su nombre, arrastrar, avanzar
// fotogramas) y deja leer la pantalla actual, lo dibujado y lo guardado.
#pragma once

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "programas/copias_carpeta.h"
#include "programas/prueba/prueba.h"
#include "ui/lista_desplazable.h"

namespace salud::prueba {

// Las copias de verdad en una carpeta, que además apuntan los gestos preparados (los
// botones que el navegador lanzaría en el propio toque).
class copias_prueba : public copias_carpeta {
  public:
    using copias_carpeta::copias_carpeta;
    void preparar_gesto(gesto_copia g, double, double, double, double,
                        const std::vector<archivo_copia>&) override {
        // Como en el navegador: preparar otra vez el mismo gesto lo sustituye.
        if (std::find(gestos.begin(), gestos.end(), g) == gestos.end()) gestos.push_back(g);
    }
    void olvidar_gestos() override { gestos.clear(); }
    std::vector<gesto_copia> gestos;
};

// Un paso de una ruta: tocar un control por su nombre o, en las listas, una fila por su
// texto; `llega` es la pantalla a la que lleva.
struct paso_ruta {
    std::string_view control;
    std::string_view texto;
    std::string_view llega;
};

// La ruta de una persona hasta una pantalla registrada, desde la pantalla de arranque y
// con un diario vacío. La comparten las pruebas y el recorrido de capturas; las pruebas
// del navegador leen la misma tabla de pruebas/navegador/rutas.json.
struct ruta {
    std::string_view pantalla;
    std::vector<paso_ruta> pasos;
};

const std::vector<ruta>& rutas();

// El botón de volver de cada pantalla que lo tiene (todas menos la de arranque y la
// portada) y la pantalla a la que lleva llegando por su ruta.
struct boton_volver {
    std::string_view pantalla;
    std::string_view boton;
    std::string_view destino;
};
const std::vector<boton_volver>& botones_volver();
// El de esa pantalla; nullptr si no tiene.
const boton_volver* boton_volver_de(std::string_view pantalla);
// La tabla en JSON, tal como la guarda pruebas/navegador/rutas.json.
std::string rutas_json();

class arnes {
  public:
    // Sin almacén propio, base.ini vive en una carpeta temporal nueva que se borra al final.
    // Las copias van siempre a su carpeta Documentos, y sus notas a copias.ini.
    explicit arnes(fecha_hora ahora = {{2026, 12, 23}, 10, 0, 0}, configuracion c = {},
                   std::unique_ptr<almacen> datos = nullptr, lienzo* pantalla = nullptr);
    ~arnes();

    // Fotogramas con el puntero quieto (sin pulsar ni soltar).
    void fotograma();
    void fotogramas(int n);
    void pulsar(double x, double y);
    void mover(double x, double y);  // con el puntero mantenido
    void soltar(double x, double y);
    void tocar_en(double x, double y);
    // Toca el centro de la zona del control. Si no existe, no se ve o en ese punto hay otro
    // control encima que se llevaría el toque, no toca nada, falla la prueba y da false.
    [[nodiscard]] bool tocar(std::string_view nombre);
    // Arrastre vertical de y0 a y1 en `pasos` fotogramas, soltando al final.
    void arrastrar(double x, double y0, double y1, int pasos);
    void atras();
    // Toca el centro de un texto dibujado en el último fotograma; falla si no se dibuja.
    void tocar_texto(std::string_view texto);
    // Toca la fila de una lista por su texto (cerca del principio del texto, donde su caja
    // de toque seguro que está); falla si no se dibujó en el último fotograma.
    void tocar_fila(std::string_view texto);
    void tocar_fila(const trazo& texto);
    // Toca la fila `fila` de la lista `m` de la pantalla, con el desplazamiento de ahora:
    // a media altura de la parte de su caja que no comparte con la fila siguiente.
    void tocar_fila(const miembro_lista& m, int fila);
    // La x del centro de las cajas de toque de las filas de `m`.
    double x_filas(const miembro_lista& m) const;
    // Toca el centro de un rectángulo (la zona de un control que no se nombra).
    void tocar_en(const rectangulo& r);
    // Sigue la ruta de la tabla hasta `pantalla` desde la pantalla actual, que ha de estar
    // en el camino (la de arranque lo está siempre); falla la prueba si no llega.
    void llegar(std::string_view pantalla);
    // Un fotograma con estas teclas pulsadas, con el puntero quieto.
    void teclas(std::initializer_list<tecla> t);
    // Un fotograma con la rueda girada `cuanto` unidades (positivo, hacia abajo).
    void rueda(double cuanto);
    // Enciende la descripción accesible y dibuja un fotograma para tenerla.
    const vista_semantica& describir();
    // Tabula hasta el control con esa etiqueta; falla la prueba si no llega.
    void tabular_hasta(std::string_view etiqueta);
    // Teclado: texto escrito en un fotograma; Retroceso (tecla atrás y borrar a la vez,
    // como en el escritorio); Intro; o cualquier serie de teclas.
    void escribir(std::string_view texto);
    void retroceso();
    void intro();

    std::string_view pantalla() const { return app_->nombre_pantalla_actual(); }
    control* control_llamado(std::string_view nombre) const { return app_->buscar(nombre); }
    const std::vector<trazo>& dibujado() const { return lienzo_.trazos; }
    // Textos dibujados en el último fotograma, en orden.
    std::vector<std::string> textos() const;
    bool dibujo_texto(std::string_view t) const;
    const trazo* trazo_de_texto(std::string_view t) const;

    app& a() { return *app_; }
    globales& g() { return app_->g(); }
    almacen& datos() { return *datos_; }
    // Los bytes de base.ini; nullopt si aún no existe.
    std::optional<std::string> base_ini() { return datos_->leer(); }
    copias_prueba& copias() { return *copias_; }
    std::filesystem::path carpeta_copias() const { return carpeta_ / "Documentos"; }

    lienzo_grabador lienzo_;
    reloj_fijo reloj_;
    notificador_grabador avisos_;
    navegador_grabador web_;
    azar_sembrado azar_;

  private:
    void paso(entrada_fotograma e);

    std::filesystem::path carpeta_;
    std::unique_ptr<almacen> datos_;
    std::unique_ptr<copias_prueba> copias_;
    std::unique_ptr<app> app_;
    estado_puntero ultimo_;
};

}  // namespace salud::prueba
