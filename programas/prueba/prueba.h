// Backend sin pantalla para las pruebas: un lienzo que graba todo lo dibujado en el
// fotograma, reloj fijo, avisos y navegador que graban, azar con semilla y almacén en
// memoria. La medida del texto es determinista: cada carácter mide medio tamaño de letra.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "plataforma/plataforma.h"

namespace salud::prueba {

enum class tipo_trazo { imagen, texto, linea, rectangulo, contorno };

struct trazo {
    tipo_trazo tipo = tipo_trazo::imagen;
    std::string nombre;  // sprite o fuente
    std::string texto;
    int fotograma = 0;
    double x = 0;
    double y = 0;
    double x2 = 0;
    double y2 = 0;
    alineacion_h ah = alineacion_h::izquierda;
    alineacion_v av = alineacion_v::arriba;
    color c;
    opacidad o = opacidad::completa;
};

class lienzo_grabador : public lienzo {
  public:
    void comenzar_fotograma() override {
        trazos.clear();
        ++dibujados;
    }
    void imagen(std::string_view sprite, int fotograma, double x, double y) override;
    void texto(std::string_view fuente, std::string_view texto, double x, double y, alineacion_h ah,
               alineacion_v av, color c) override;
    double medir(std::string_view fuente, std::string_view texto) override;
    double alto_linea(std::string_view fuente) override;
    void linea(double x1, double y1, double x2, double y2, color c, opacidad o) override;
    void rectangulo(double x1, double y1, double x2, double y2, color c, opacidad o) override;
    void contorno(double x1, double y1, double x2, double y2, double r, color c) override;

    std::vector<trazo> trazos;
    int dibujados = 0;  // fotogramas que llegaron a este lienzo
};

class reloj_fijo : public reloj {
  public:
    explicit reloj_fijo(fecha_hora h) : momento(h) {}
    fecha_hora ahora() override { return momento; }
    fecha_hora momento;
};

struct aviso {
    fecha_hora cuando;
    std::string titulo;
    std::string cuerpo;
    std::string carga;
};

class notificador_grabador : public notificador {
  public:
    void programar(const fecha_hora& cuando, std::string_view titulo, std::string_view cuerpo,
                   std::string_view carga) override {
        avisos.push_back({cuando, std::string(titulo), std::string(cuerpo), std::string(carga)});
    }
    void pedir_permiso() override { ++permisos_pedidos; }
    std::vector<aviso> avisos;
    int permisos_pedidos = 0;
};

class navegador_grabador : public navegador {
  public:
    void abrir(std::string_view direccion) override { abiertas.emplace_back(direccion); }
    std::vector<std::string> abiertas;
};

class azar_sembrado : public azar {
  public:
    explicit azar_sembrado(std::uint32_t semilla = 1) : motor_(semilla) {}
    int entero(int min, int max) override {
        return std::uniform_int_distribution<int>(min, max)(motor_);
    }

  private:
    std::mt19937 motor_;
};

// Almacén en memoria, con identidad que cambia en cada escritura. Sus fallos se
// piden a mano: escrituras, copias aparte o el cerrojo, con el motivo que se quiera.
class almacen_memoria : public almacen {
  public:
    identidad_archivo identidad() override;
    std::optional<std::string> leer() override { return contenido; }
    bool escribir(std::string_view bytes) override;
    std::optional<std::string> apartar_copia(std::string_view sufijo,
                                             std::string_view bytes) override;
    bool bloquear() override;
    void desbloquear() override { bloqueado = false; }
    std::string motivo() const override { return motivo_fallo; }
    std::size_t tamano_maximo() const override { return maximo; }

    std::optional<std::string> contenido;
    std::size_t maximo = tamano_maximo_diario;  // como el archivo: más no se escribe
    std::vector<std::pair<std::string, std::string>> copias;
    bool falla_escritura = false;
    bool falla_copia = false;
    bool falla_cerrojo = false;
    std::string motivo_fallo = "el disco está lleno";
    std::uint64_t generacion = 0;
    bool bloqueado = false;
    int escrituras_sin_cerrojo = 0;
};

// Copias en memoria: guarda lo que se le da, sin carpeta ni selector.
class copias_memoria : public copias_diario {
  public:
    void guardar(const std::vector<archivo_copia>& archivos) override {
        guardadas.insert(guardadas.end(), archivos.begin(), archivos.end());
        novedades.push_back({novedad_copia::clase::guardada, "memoria", {}});
    }
    novedad_copia leer(const copia_hallada&) override {
        return {novedad_copia::clase::no_elegida, "sin carpeta", {}};
    }
    std::optional<novedad_copia> novedad() override {
        if (novedades.empty()) return std::nullopt;
        novedad_copia n = novedades.front();
        novedades.erase(novedades.begin());
        return n;
    }
    std::optional<std::string> nota(std::string_view clave) override {
        for (const auto& [k, v] : notas)
            if (k == clave) return v;
        return std::nullopt;
    }
    bool anotar(std::string_view clave, std::string_view valor) override {
        for (auto& [k, v] : notas)
            if (k == clave) return (v = valor, true);
        notas.emplace_back(clave, valor);
        return true;
    }

    std::vector<archivo_copia> guardadas;
    std::vector<novedad_copia> novedades;
    std::vector<std::pair<std::string, std::string>> notas;
};

}  // namespace salud::prueba
