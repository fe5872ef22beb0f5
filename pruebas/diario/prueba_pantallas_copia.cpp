// Las pantallas de copias, manejadas como una persona: guardar una copia y encontrarla en
// la lista, recuperarla en un diario vacío con los mismos bytes, rechazar lo que no es un
// diario sin cambiar nada, deshacer, que todas las pantallas enseñen lo recuperado, y el
// recordatorio del centro del diario.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "diario/base_entradas.h"
#include "diario/pantalla_anadir_entrada.h"
#include "programas/prueba/arnes.h"
#include "pruebas/diario/ayuda_diario.h"

namespace {

using salud::fecha;
using salud::prueba::arnes;

// Returns nothing because the fatal assertions of GoogleTest can only be used in void functions.
void ir_a_copias(arnes& h) {
    h.llegar("rm_copia");
    ASSERT_EQ(h.pantalla(), "rm_copia");
}

// Searches for a fragment inside each drawn text, for lines that mix fixed words with a folder
// path, a file name or an explanation that the test doesn't need to spell out whole.
bool dibuja_algo_con(const arnes& h, std::string_view trozo) {
    for (const auto& t : h.textos())
        if (t.find(trozo) != std::string::npos) return true;
    return false;
}

// Writes straight to the diary, without going through the screens, so the tests start with data
// and exercise only the backup screens.
void anadir(arnes& h, fecha f, int plato) {
    h.a().diario().anadir_plato(f, plato);
}

TEST(PantallaCopia, MuestraLoQueGuardaElDiarioYQueNoHayCopia) {
    arnes h;
    anadir(h, {2026, 12, 1}, 5);
    // The same plate twice on the same day: it counts as two plates but as one day, hence 2 days
    // and 3 plates in total.
    anadir(h, {2026, 12, 23}, 66);
    anadir(h, {2026, 12, 23}, 66);
    ir_a_copias(h);
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("2 días con platos"));
    EXPECT_TRUE(h.dibujo_texto("3 platos"));
    EXPECT_TRUE(h.dibujo_texto("desde el 1 de diciembre de 2026"));
    EXPECT_TRUE(h.dibujo_texto("hasta el 23 de diciembre de 2026"));
    EXPECT_TRUE(h.dibujo_texto("Aún no has guardado ninguna copia."));
}

TEST(PantallaCopia, GuardarDejaElDiarioYLaTablaEnLaCarpetaYLaListaLosEncuentra) {
    arnes h;
    anadir(h, {2026, 12, 23}, 66);
    ir_a_copias(h);
    ASSERT_TRUE(h.tocar("bot_guardar_copia"));
    h.fotograma();
    const auto ini = h.carpeta_copias() / "diario-salud-2026-12-23.ini";
    // The backup is an exact duplicate of base.ini, byte for byte, not a re-export; the CSV table
    // goes beside it with the same name.
    EXPECT_EQ(prueba_diario::leer_archivo(ini), h.base_ini());
    EXPECT_TRUE(std::filesystem::exists(h.carpeta_copias() / "diario-salud-2026-12-23.csv"));
    // La pantalla dice dónde ha quedado, y recuerda la fecha fuera de base.ini.
    EXPECT_TRUE(dibuja_algo_con(h, h.carpeta_copias().string()));
    EXPECT_TRUE(h.dibujo_texto("El 23 de diciembre de 2026"));
    // The date of the last backup is kept with the backup notes. Inside base.ini it would change
    // the diary just by saving it, and the copy would no longer match.
    EXPECT_EQ(h.copias().nota("ultima"), "2026-12-23");
    EXPECT_EQ(h.base_ini()->find("ultima"), std::string::npos);

    // Otro diario el mismo día no pisa la copia de la mañana.
    anadir(h, {2026, 12, 23}, 5);
    // The diary has changed since the first save, so the name for that day is taken by different
    // contents and the new copy gets the suffix -2.
    ASSERT_TRUE(h.tocar("bot_guardar_copia"));
    h.fotograma();
    EXPECT_EQ(prueba_diario::leer_archivo(h.carpeta_copias() / "diario-salud-2026-12-23-2.ini"),
              h.base_ini());
    // The first copy must still hold the diary with one plate, which no longer matches the current
    // one.
    EXPECT_NE(prueba_diario::leer_archivo(ini), h.base_ini());

    ASSERT_TRUE(h.tocar("bot_recuperar_copia"));
    ASSERT_EQ(h.pantalla(), "rm_copia_lista");
    h.fotograma();
    EXPECT_TRUE(dibuja_algo_con(h, "diario-salud-2026-12-23-2.ini · 1 día con platos, 2 platos"));
    EXPECT_TRUE(dibuja_algo_con(h, "diario-salud-2026-12-23.ini · 1 día con platos, 1 plato"));
    // La más nueva, la primera.
    const auto textos = h.textos();
    // Gives the position of the first drawn text that starts with t, or the number of texts if
    // there is none. The two names don't get confused, because after the date one continues with a
    // hyphen and the other with a point.
    const auto pos = [&](std::string_view t) {
        return std::find_if(textos.begin(), textos.end(),
                            [&](const std::string& x) { return x.starts_with(t); }) -
               textos.begin();
    };
    EXPECT_LT(pos("diario-salud-2026-12-23-2.ini"), pos("diario-salud-2026-12-23.ini"));
}

TEST(PantallaCopia, GuardarEnUnaCarpetaImposibleLoDiceYNoAnotaLaCopia) {
    arnes h;
    anadir(h, {2026, 12, 23}, 66);
    // Un archivo donde debería ir la carpeta.
    std::ofstream(h.carpeta_copias()) << "no soy una carpeta";
    ir_a_copias(h);
    // The folder can't be created because its path is taken by a regular file, so the save has to
    // fail on disk.
    ASSERT_TRUE(h.tocar("bot_guardar_copia"));
    h.fotograma();
    EXPECT_TRUE(dibuja_algo_con(h, "No se ha guardado la copia"));
    EXPECT_TRUE(h.dibujo_texto("Aún no has guardado ninguna copia."));
    // A failed save must leave no date: the reminder relies on it, and would keep quiet about a
    // backup that doesn't exist.
    EXPECT_EQ(h.copias().nota("ultima"), std::nullopt);
}

// Un diario que se guardó en un teléfono y se recupera en otro vacío: los mismos bytes.
TEST(PantallaCopia, IdaYVueltaAUnDiarioVacioDaLosMismosBytes) {
    arnes uno;
    // Plates 6 to 25, a different one each day, so a day restored in the wrong place would change
    // the bytes.
    for (int d = 1; d <= 20; ++d) anadir(uno, {2026, 11, d}, 5 + d);
    ir_a_copias(uno);
    ASSERT_TRUE(uno.tocar("bot_guardar_copia"));
    const auto copia =
        prueba_diario::leer_archivo(uno.carpeta_copias() / "diario-salud-2026-12-23.ini");
    ASSERT_TRUE(copia);

    arnes otro;
    // This second harness has never saved a copy, so the folder has to be made before the file is
    // placed in it.
    std::filesystem::create_directories(otro.carpeta_copias());
    prueba_diario::escribir_archivo(otro.carpeta_copias() / "diario-salud-2026-12-23.ini", *copia);
    ir_a_copias(otro);
    ASSERT_TRUE(otro.tocar("bot_recuperar_copia"));
    ASSERT_TRUE(otro.tocar("fila_copia"));
    ASSERT_EQ(otro.pantalla(), "rm_copia_confirmar");
    otro.fotograma();
    // The confirmation shows both sides before anything is replaced: the 20 days of the copy and
    // the empty diary that would be lost.
    EXPECT_TRUE(otro.dibujo_texto("20 días con platos"));
    EXPECT_TRUE(otro.dibujo_texto("Ningún día con platos"));
    ASSERT_TRUE(otro.tocar("bot_confirmar_copia"));
    ASSERT_EQ(otro.pantalla(), "rm_copia");
    EXPECT_EQ(otro.base_ini(), copia);
    // Y el resto de pantallas lo enseñan: el menú del 5 de noviembre.
    otro.fotograma();
    EXPECT_TRUE(otro.dibujo_texto("20 días con platos"));
    // The calories are asked of the open diary, not of the file, which proves that the recovered
    // data is also in use without a restart.
    EXPECT_DOUBLE_EQ(otro.a().diario().leer_calorias_dia({2026, 11, 5}),
                     uno.a().diario().leer_calorias_dia({2026, 11, 5}));
}

TEST(PantallaCopia, UnArchivoQueNoEsDiarioSeRechazaYNoCambiaNada) {
    arnes h;
    anadir(h, {2026, 12, 23}, 66);
    const auto antes = h.base_ini();
    std::filesystem::create_directories(h.carpeta_copias());
    // The name and extension are those of a backup but the contents are the CSV table, so the
    // refusal has to come from reading the file.
    prueba_diario::escribir_archivo(h.carpeta_copias() / "diario-salud-2026-12-20.ini",
                                    "fecha,platos,calorias\r\n2026-12-20,Leche,90\r\n");
    ir_a_copias(h);
    ASSERT_TRUE(h.tocar("bot_recuperar_copia"));
    ASSERT_TRUE(h.tocar("fila_copia"));
    // The refusal comes on tapping the row, before the confirmation, and the person stays on the
    // list to choose another.
    EXPECT_EQ(h.pantalla(), "rm_copia_lista");
    h.fotograma();
    EXPECT_TRUE(dibuja_algo_con(h, "no se puede recuperar. Es la tabla del diario (CSV)"));
    EXPECT_EQ(h.base_ini(), antes);
}

TEST(PantallaCopia, UnaCabeceraRiffCortadaSaleEnLaListaComoQueNoEsUnaCopia) {
    arnes h;
    std::filesystem::create_directories(h.carpeta_copias());
    // The file ends right after the four letters of the tag. Whatever recognises the format must
    // check the length before looking at later bytes.
    prueba_diario::escribir_archivo(h.carpeta_copias() / "diario-salud-2026-12-20.ini", "RIFF");
    ir_a_copias(h);
    ASSERT_TRUE(h.tocar("bot_recuperar_copia"));
    ASSERT_EQ(h.pantalla(), "rm_copia_lista");
    h.fotograma();
    EXPECT_TRUE(dibuja_algo_con(h, "No es una copia del diario"));
    // A row that isn't a backup can still be tapped, but it leads nowhere.
    ASSERT_TRUE(h.tocar("fila_copia"));
    EXPECT_EQ(h.pantalla(), "rm_copia_lista");
}

TEST(PantallaCopia, DeshacerDevuelveElDiarioDeAntesATodasLasPantallas) {
    arnes h;
    anadir(h, {2026, 12, 23}, 66);
    const auto antes = h.base_ini();
    std::filesystem::create_directories(h.carpeta_copias());
    // Has a plate on 2 November and nothing on 23 December, so today's basket tells which of the
    // two diaries is loaded.
    const std::string copia = "[2026-11-2]\nmenu=5,\ncalorias=90\n";
    prueba_diario::escribir_archivo(h.carpeta_copias() / "diario-salud-2026-11-02.ini", copia);
    ir_a_copias(h);
    ASSERT_TRUE(h.tocar("bot_recuperar_copia"));
    ASSERT_TRUE(h.tocar("fila_copia"));
    ASSERT_TRUE(h.tocar("bot_confirmar_copia"));
    // The copy goes in as it is: even the day written without a leading zero is kept, not
    // rewritten in another form.
    EXPECT_EQ(h.base_ini(), copia);
    // Lo de antes queda en la carpeta de datos.
    bool apartado = false;
    // The data folder is the parent of the backup folder. The name of the set-aside file has a
    // variable ending, so it is looked for by its beginning and then compared with the earlier
    // bytes.
    for (const auto& e : std::filesystem::directory_iterator(h.carpeta_copias().parent_path()))
        if (e.path().filename().string().starts_with("base.ini.antes-de-recuperar-"))
            apartado = prueba_diario::leer_archivo(e.path()) == antes;
    EXPECT_TRUE(apartado);
    // La cesta de hoy ya no tiene el plato.
    ASSERT_TRUE(h.tocar("bot_cesta"));
    // The basket must be recalculated from the recovered diary; a total kept from before would
    // still show plate 66.
    EXPECT_DOUBLE_EQ(h.g().calorias, 0);
    ASSERT_TRUE(h.tocar("bot_home"));
    ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
    ASSERT_TRUE(h.tocar("bot_copia_seguridad"));
    // Undo is still offered after going through the basket and the home screen, so it doesn't
    // depend on staying on the backup screen.
    ASSERT_TRUE(h.tocar("bot_deshacer_copia"));
    EXPECT_EQ(h.base_ini(), antes);
    h.fotograma();
    EXPECT_TRUE(h.dibujo_texto("Has vuelto al diario de antes de recuperar la copia."));
    // Undo works once: with the earlier diary back, the button disappears.
    EXPECT_EQ(h.control_llamado("bot_deshacer_copia"), nullptr);
    ASSERT_TRUE(h.tocar("bot_cesta"));
    EXPECT_GT(h.g().calorias, 0);
}

TEST(PantallaCopia, LosGestosDelNavegadorSoloValenEnLaPantallaDeCopias) {
    arnes h;
    anadir(h, {2026, 12, 23}, 66);
    std::filesystem::create_directories(h.carpeta_copias());
    prueba_diario::escribir_archivo(h.carpeta_copias() / "diario-salud-2026-11-02.ini",
                                    "[2026-11-2]\nmenu=5,\ncalorias=90\n");
    ir_a_copias(h);
    h.fotograma();
    using salud::gesto_copia;
    // The backup screen offers these two gestures, in this order. They belong to that screen and
    // must go when it does, or a tap on another one could set them off.
    EXPECT_EQ(h.copias().gestos, (std::vector{gesto_copia::guardar, gesto_copia::recuperar}));
    ASSERT_TRUE(h.tocar("bot_recuperar_copia"));
    h.fotograma();
    EXPECT_TRUE(h.copias().gestos.empty());
    ASSERT_TRUE(h.tocar("fila_copia"));
    ASSERT_TRUE(h.tocar("bot_confirmar_copia"));
    h.fotograma();
    EXPECT_EQ(h.copias().gestos.size(), 2u);
    // Deshacer vuelve a empezar la pantalla: la que se va no borra los de la nueva.
    ASSERT_TRUE(h.tocar("bot_deshacer_copia"));
    // Undo restarts the same screen, so the old one closes while the new one opens. Two frames
    // give a late clean-up the chance to show itself by emptying the new list.
    h.fotogramas(2);
    EXPECT_EQ(h.pantalla(), "rm_copia");
    EXPECT_EQ(h.copias().gestos.size(), 2u);
    ASSERT_TRUE(h.tocar("volver_copia"));
    h.fotograma();
    EXPECT_TRUE(h.copias().gestos.empty());
}

TEST(PantallaCopia, LaListaYElRecordatorioSeLeenYSeManejanConElTeclado) {
    arnes h;
    // Thirty consecutive days ending on the harness's current date, the minimum for the reminder
    // to appear.
    for (int d = 0; d < 30; ++d) anadir(h, salud::sumar_dias({2026, 12, 23}, -d), 5);
    h.llegar("rm_anadir_entrada");
    const auto centro = h.describir();
    // The search is by the accessible name and the role, as a screen reader would announce them,
    // not by the control's internal name.
    const auto* aviso = centro.buscar(
        "Aún no has guardado ninguna copia del diario: guardar una copia", salud::rol::boton);
    ASSERT_NE(aviso, nullptr);
    EXPECT_NE(centro.buscar("Cerrar el recordatorio de copia", salud::rol::boton), nullptr);
    ASSERT_TRUE(h.tocar("bot_copia_seguridad"));
    ASSERT_TRUE(h.tocar("bot_guardar_copia"));
    ASSERT_TRUE(h.tocar("bot_recuperar_copia"));
    h.fotograma();
    const auto lista = h.describir();
    const auto* fila = lista.buscar(
        "Copia del 23 de diciembre de 2026: diario-salud-2026-12-23.ini, 30 días con platos, "
        "30 platos",
        salud::rol::fila);
    ASSERT_NE(fila, nullptr);
    // Tabulador hasta la fila e Intro: la confirmación.
    for (int i = 0; i < 20 && h.pantalla() == "rm_copia_lista"; ++i) {
        h.teclas({salud::tecla::tabulador});
        if (h.a().foco() && h.a().foco()->control == "fila_copia") h.teclas({salud::tecla::intro});
    }
    EXPECT_EQ(h.pantalla(), "rm_copia_confirmar");
}

TEST(PantallaCopia, CancelarNoCambiaNada) {
    arnes h;
    anadir(h, {2026, 12, 23}, 66);
    const auto antes = h.base_ini();
    std::filesystem::create_directories(h.carpeta_copias());
    prueba_diario::escribir_archivo(h.carpeta_copias() / "diario-salud-2026-11-02.ini",
                                    "[2026-11-2]\nmenu=5,\ncalorias=90\n");
    ir_a_copias(h);
    ASSERT_TRUE(h.tocar("bot_recuperar_copia"));
    ASSERT_TRUE(h.tocar("fila_copia"));
    ASSERT_TRUE(h.tocar("bot_cancelar_copia"));
    // Cancelling goes back to the backup screen, not to the list it came from.
    EXPECT_EQ(h.pantalla(), "rm_copia");
    EXPECT_EQ(h.base_ini(), antes);
}

TEST(RecordatorioCopia, CuandoToca) {
    const fecha hoy{2026, 12, 23};
    // With 400 days the diary is long enough, so those rows depend on the dates alone. The limit
    // is 30 in both counts: 30 days with plates, and 30 days since the last copy. A recent closing
    // silences it, here 22 days ago; in the last row, closed 83 days ago with an old copy, it
    // comes back.
    const struct {
        int dias;
        std::optional<fecha> ultima, cerrado;
        bool toca;
    } casos[] = {
        {30, std::nullopt, std::nullopt, true},
        {29, std::nullopt, std::nullopt, false},
        {400, fecha{2026, 11, 24}, std::nullopt, false},  // copia de hace 29 días
        {400, fecha{2026, 11, 23}, std::nullopt, true},   // de hace 30
        {400, std::nullopt, fecha{2026, 12, 1}, false},   // cerrado hace poco
        {400, fecha{2025, 1, 1}, fecha{2026, 10, 1}, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(salud::toca_recordar_copia(c.dias, c.ultima, c.cerrado, hoy), c.toca) << c.dias;
}

// Quien nunca guardó una copia no lee «hace más de un mes»; quien la guardó hace dos, sí.
TEST(RecordatorioCopia, DiceSiNuncaHuboCopiaOSiEsVieja) {
    const struct {
        std::optional<std::string> ultima;
        const char* aviso;
    } casos[] = {
        {std::nullopt, "Aún no has guardado ninguna copia del diario."},
        {"2026-10-20", "Hace más de un mes que no guardas una copia del diario."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso);
        arnes h;
        // Leaves the note that a save would have left, without making a copy. 20 October is 64
        // days before the harness's date, well past the limit.
        if (c.ultima) h.copias().anotar("ultima", *c.ultima);
        for (int d = 0; d < 30; ++d) anadir(h, salud::sumar_dias({2026, 12, 23}, -d), 5);
        h.llegar("rm_anadir_entrada");
        EXPECT_TRUE(h.dibujo_texto(c.aviso));
        // The message of the other case, which must not appear: this is what tells apart never
        // having saved and having an old copy.
        const std::string otro = c.ultima
                                     ? "Aún no has guardado ninguna copia del diario."
                                     : "Hace más de un mes que no guardas una copia del diario.";
        EXPECT_FALSE(h.dibujo_texto(otro));
    }
}

TEST(RecordatorioCopia, LlevaALaPantallaDeCopiasYSeCierraSinVolver) {
    arnes h;
    for (int d = 0; d < 30; ++d) anadir(h, salud::sumar_dias({2026, 12, 23}, -d), 5);
    h.llegar("rm_anadir_entrada");
    ASSERT_NE(h.control_llamado("recordatorio_copia"), nullptr);
    ASSERT_TRUE(h.tocar("recordatorio_copia"));
    EXPECT_EQ(h.pantalla(), "rm_copia");
    // Visiting the backup screen without saving doesn't count as dealing with the reminder: it is
    // still there on the way back, and can be closed.
    ASSERT_TRUE(h.tocar("volver_copia"));
    ASSERT_TRUE(h.tocar("cerrar_recordatorio_copia"));
    EXPECT_EQ(h.pantalla(), "rm_anadir_entrada");
    h.fotograma();
    EXPECT_EQ(h.control_llamado("recordatorio_copia"), nullptr);
    EXPECT_FALSE(h.dibujo_texto("Hace más de un mes que no guardas una copia del diario."));
    // Leaving and coming in again checks that the closing is remembered and not just hidden on the
    // open screen.
    ASSERT_TRUE(h.tocar("bot_home"));
    ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
    EXPECT_EQ(h.control_llamado("recordatorio_copia"), nullptr);
}

TEST(RecordatorioCopia, NoSaleConPocosDiasNiTrasUnaCopia) {
    arnes h;
    for (int d = 0; d < 29; ++d) anadir(h, salud::sumar_dias({2026, 12, 23}, -d), 5);
    h.llegar("rm_anadir_entrada");
    EXPECT_EQ(h.control_llamado("recordatorio_copia"), nullptr);
    // The thirtieth day is almost a year earlier. What counts is how many days have plates, not
    // whether they are consecutive or recent.
    anadir(h, {2026, 1, 1}, 5);
    ASSERT_TRUE(h.tocar("bot_home"));
    ASSERT_TRUE(h.tocar("bot_gestionar_calorias"));
    ASSERT_NE(h.control_llamado("recordatorio_copia"), nullptr);
    ASSERT_TRUE(h.tocar("bot_copia_seguridad"));
    ASSERT_TRUE(h.tocar("bot_guardar_copia"));
    ASSERT_TRUE(h.tocar("volver_copia"));
    // The new copy is enough to remove the reminder; nobody closed it here.
    EXPECT_EQ(h.control_llamado("recordatorio_copia"), nullptr);
}

}  // namespace
