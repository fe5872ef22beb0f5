/*
 * Lists the copies found in the folder, up to five, and opens the one touched. The constructor
 * reads each copy in chunks to describe it, completes filas and only then creates one fila_copia
 * per entry. The rows take the touches while the controller draws their text. On release a row
 * reads and examines its copy again, then either passes it on through copia_elegida to the
 * confirmation screen or leaves the reason in aviso, shown at the foot.
 */
#include "diario/pantalla_copia_lista.h"

#include "app/app.h"
#include "app/control_app.h"
#include "app/pantallas.h"
#include "diario/pantalla_copia.h"
#include "ui/paleta.h"
#include "ui/texto.h"

namespace salud {

namespace {

// Una fila: toda su anchura es zona de toque; actúa al soltar sobre ella.
class fila_copia : public con_app<control> {
  public:
    // Keeps a reference to the controller and an index, so the row depends on filas staying in the
    // same order and on the controller outliving it.
    fila_copia(controlador_copia_lista& lista, std::size_t i, double y)
        : con_app("fila_copia"), lista_(lista), indice_(i) {
        // The parameter hides the member of the same name, hence the explicit this.
        this->y = y;
        papel = rol::fila;
        const copia_en_lista& f = lista.filas[i];
        // A file name that yields no date is still announced, just without the "Copia del" part.
        const auto dia = fecha_de_copia(f.copia.nombre);
        etiqueta_accesible = (dia ? "Copia del " + texto_fecha(*dia) + ": " : std::string()) +
                             f.copia.nombre + ", " + f.detalle;
    }
    // y is the centre of the row. The first, at 170 with a height of 76, covers 132 to 208,
    // exactly where the second begins, so no gap is left between rows.
    rectangulo zona() const override {
        using namespace disposicion_copia_lista;
        return {fila_x1, y - entre_filas / 2, fila_x2, y + entre_filas / 2};
    }
    // Empty on purpose, as the controller's dibujar paints the contents of the rows.
    void dibujar(app&, lienzo&) override {}
    void al_soltar(app& a) override {
        const copia_hallada& c = lista_.filas[indice_].copia;
        // The copy is read anew because the file may have changed or gone since the list was
        // built.
        const novedad_copia n = a.sistema().copias.leer(c);
        if (n.que != novedad_copia::clase::elegida) {
            lista_.aviso = "No se puede leer «" + c.nombre + "»: " + n.texto + ".";
            return;
        }
        const examen_copia e = examinar_copia(n.archivo.bytes);
        if (!e.es_diario) {
            lista_.aviso = "«" + c.nombre + "» no se puede recuperar. " + e.motivo;
            return;
        }
        // Reached only by a copy that could be read and is a diary; the earlier returns leave
        // copia_elegida untouched.
        a.g().copia_elegida = n.archivo;
        a.ir_a(id_pantalla::copia_confirmar);
    }

  private:
    controlador_copia_lista& lista_;
    std::size_t indice_;
};

}  // namespace

void preparar_copia_lista(app& a) {
    a.crear<controlador_copia_lista>(a);
}

controlador_copia_lista::controlador_copia_lista(app& a) : con_app("controlador_copia_lista") {
    using namespace disposicion_copia_lista;
    profundidad = capa::fondo;
    copias_diario& copias = a.sistema().copias;
    carpeta = copias.carpeta();
    const auto halladas = copias.buscar();
    // Counts all the copies found, not just those shown. With 8 found and 5 listed, the foot
    // speaks of the other 3.
    total = halladas.size();
    for (std::size_t i = 0; i < halladas.size() && i < std::size_t(filas_visibles); ++i) {
        // A trozos: cinco copias grandes no se tienen nunca enteras en memoria.
        examen_a_trozos examen;
        const novedad_copia n =
            copias.leer_a_trozos(halladas[i], [&](std::string_view t) { examen.anadir(t); });
        std::string detalle;
        // A copy that cannot be read keeps its row, with the reason as its detail, and its partial
        // examination is never closed with fin.
        if (n.que != novedad_copia::clase::elegida) {
            detalle = "no se puede leer: " + n.texto;
        } else if (const examen_copia e = examen.fin(); !e.es_diario) {
            detalle = e.motivo;
        } else {
            const auto l = lineas_resumen(e.resumen);
            detalle = l.size() == 4 ? l[0] + ", " + l[1] : l[0];
        }
        filas.push_back({halladas[i], detalle});
    }
    // A separate loop, after filas is complete: each row's constructor reads its entry, and the
    // touch later finds it by the same index.
    for (std::size_t i = 0; i < filas.size(); ++i)
        a.crear<fila_copia>(*this, i, primera_fila_y + entre_filas * double(i));
    crear_marco_copia(a, id_pantalla::copia);
}

void controlador_copia_lista::dibujar(app&, lienzo& l) {
    using namespace disposicion_copia_lista;
    dibujar_marco_copia(l, "Recuperar una copia");
    if (filas.empty()) {
        dibujar_partido(l, "fnt_letras",
                        "No hay ninguna copia en " + carpeta +
                            ". «Guardar una copia» las deja ahí; una copia traída de otro "
                            "equipo también vale si la pones en esa carpeta.",
                        texto_x, 160, 880, 34, alineacion_h::izquierda, paleta::texto);
    }
    // Start and step must equal those used to create the rows, or the text would drift away from
    // the area that responds to the touch.
    double y = primera_fila_y;
    for (const copia_en_lista& f : filas) {
        const auto dia = fecha_de_copia(f.copia.nombre);
        l.texto("fnt_planta_subtitulo2", dia ? texto_fecha(*dia) : f.copia.nombre, texto_x, y - 18,
                alineacion_h::izquierda, alineacion_v::centro, paleta::texto);
        l.texto("fnt_descripcion", f.copia.nombre + " · " + f.detalle, texto_x, y + 14,
                alineacion_h::izquierda, alineacion_v::centro, paleta::texto_suave);
        l.imagen("spr_underline", 0, texto_x, y + 32);
        y += entre_filas;
    }
    // A failure takes the place of the count of older copies, since both use the same spot.
    std::string pie = aviso;
    if (pie.empty() && total > filas.size())
        pie = "Y " + std::to_string(total - filas.size()) + " copias más antiguas en " + carpeta +
              ".";
    // Un fallo al leer una copia se anuncia al aparecer; la cuenta de las demás, no.
    if (!aviso.empty()) l.marcar(marca::aviso, pie);
    if (!pie.empty())
        dibujar_partido(l, "fnt_descripcion", pie, texto_x, aviso_y, 880, 26,
                        alineacion_h::izquierda,
                        aviso.empty() ? paleta::texto : paleta::naranja_texto);
    // Same condition as the opening mark, so that the pair stays matched.
    if (!aviso.empty()) l.marcar(marca::cierre);
}

}  // namespace salud
