/*
 * Tests the path from a collision module and its data file to an answer for one machine. Each
 * module test first sets up a TModulordner with a working, broken, truncated or absent module and
 * then calls GetCollisionFuncs, which hands out one shared object with the machine list.
 * CalcCollision on a list entry calls the module's function for that machine number, and
 * TAufzeichnung reads back what arrived there. Load problems end up in ordner.meldungen, while a
 * missing function is thrown as EMeldung.
 */
#include "geometry/CollisionFuncs.h"

#include "base/Fehler.h"
#include "../kollisionsmodul/Modulordner.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace kavozr {
namespace {

using test::TModulordner;

// Three lines carry edge cases: "12 =" has a blank before the equals sign and yields no machine,
// number 3 occurs twice and both entries stay, and the blanks around "Saw F" are trimmed.
const char* const Datendatei = "3=SawA\r\n12 =SawB\r\n5=Doppelt\r\n9=OhneFunktion\r\n"
                               "3=SawA2\r\n7=  Saw F  \r\n";

// The stand-in module's record of its last call, read through the loaded module itself.
struct TAufzeichnung {
    // RTLD_NOLOAD yields a handle only if the module is already loaded, so GetCollisionFuncs must
    // have run before. That way the record belongs to the same module instance that the machines
    // call.
    explicit TAufzeichnung(const std::filesystem::path& modul)
        : handle(dlopen(modul.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        EXPECT_NE(handle, nullptr) << "module not loaded";
        argumente = static_cast<const double*>(dlsym(handle, "kz_letzte_argumente"));
        aufrufe = static_cast<const int*>(dlsym(handle, "kz_aufrufe"));
    }
    // Even with RTLD_NOLOAD, dlopen takes a reference. Without this dlclose the module would stay
    // mapped after its owner lets go.
    ~TAufzeichnung() { dlclose(handle); }
    void* handle;
    // Both pointers lead into the module's own memory, so they show later calls without a new
    // lookup, but only while the module is loaded.
    const double* argumente;
    const int* aufrufe;
};

TEST(KollisionsExportnamen, WindowsNameUndItaniumName) {
    EXPECT_EQ(KollisionsExportName(12), "?CF12@Functions@QvtCollisionFcns@@SA_NNNN_N@Z");
    // The Itanium form puts the length before each name, so it changes with the digits: CF12 gives
    // 4CF12, CF3 gives 3CF3. The ending dddb stands for three doubles and a bool.
    EXPECT_EQ(KollisionsExportNameItanium(12), "_ZN16QvtCollisionFcns9Functions4CF12Edddb");
    EXPECT_EQ(KollisionsExportNameItanium(3), "_ZN16QvtCollisionFcns9Functions3CF3Edddb");
}

TEST(Kollisionsmodul, LaedtMaschinenlisteEinmal) {
    TModulordner ordner(TModulordner::Modul::echt, Datendatei);
    TCollisionFuncs& funcs = GetCollisionFuncs();
    EXPECT_EQ(&GetCollisionFuncs(), &funcs);
    // Calling LoadDLL again on the loaded object must not append the machines a second time; the
    // list below still has five entries.
    EXPECT_TRUE(funcs.LoadDLL());
    EXPECT_TRUE(ordner.meldungen.empty());

    std::vector<std::pair<int, std::string>> liste;
    for (const auto& m : funcs.maschinen)
        liste.emplace_back(m->CFuncNumber, m->MaschineName);
    const std::vector<std::pair<int, std::string>> erwartet = {
        {3, "SawA"}, {5, "Doppelt"}, {9, "OhneFunktion"}, {3, "SawA2"}, {7, "Saw F"}};
    EXPECT_EQ(liste, erwartet);

    // Number 3 belongs to entries 0 and 3; the lookup returns the first.
    EXPECT_EQ(funcs.GetMaschineFromNumber(3), funcs.maschinen[0].get());
    EXPECT_EQ(funcs.GetMaschineFromNumber(12), nullptr);
    EXPECT_EQ(funcs.GetMaschineFromName("Saw F"), funcs.maschinen[4].get());
    EXPECT_EQ(funcs.GetMaschineFromName("sawa"), nullptr);
}

TEST(Kollisionsmodul, UebergibtArgumenteInFesterReihenfolge) {
    TModulordner ordner(TModulordner::Modul::echt, Datendatei);
    TColMaschineData& saw = *GetCollisionFuncs().GetMaschineFromNumber(3);
    TAufzeichnung aufzeichnung(ordner.modul_datei());
    ASSERT_NE(aufzeichnung.argumente, nullptr);

    // The module receives length, angle, width and then 0, so width and angle change places on the
    // way. The angle goes in as degrees and arrives in radians: 45 becomes 0.785398.
    EXPECT_FALSE(saw.CalcCollision(1234.56L, 40.5L, 45));
    EXPECT_EQ(aufzeichnung.argumente[0], 1234.56);
    // The product is formed in long double and narrowed afterwards. The exact comparison depends
    // on the conversion under test doing the same; the next check guards the factor itself.
    EXPECT_EQ(aufzeichnung.argumente[1], static_cast<double>(45 * 0.017453292519943295769L));
    EXPECT_NEAR(aufzeichnung.argumente[1], 0.785398, 1e-6);
    EXPECT_EQ(aufzeichnung.argumente[2], 40.5);
    EXPECT_EQ(aufzeichnung.argumente[3], 0);
    // the module's answer comes back: less bar than material width collides
    EXPECT_TRUE(saw.CalcCollision(30, 40.5L, 0));
    EXPECT_EQ(*aufzeichnung.aufrufe, 2);
}

TEST(Kollisionsmodul, WindowsNameVorItaniumName) {
    TModulordner ordner(TModulordner::Modul::echt, Datendatei);
    // CF5 answers true only under its Windows name
    EXPECT_TRUE(GetCollisionFuncs().GetMaschineFromNumber(5)->CalcCollision(1000, 10, 0));
}

TEST(Kollisionsmodul, FehlendeFunktionMeldetExportnamen) {
    TModulordner ordner(TModulordner::Modul::echt, Datendatei);
    // Machine 9 is listed although its function is missing. The gap shows only when CalcCollision
    // runs, and the message quotes the Windows name alone.
    TColMaschineData& ohne = *GetCollisionFuncs().GetMaschineFromNumber(9);
    try {
        ohne.CalcCollision(1000, 10, 0);
        FAIL() << "no error";
    } catch (const EMeldung& e) {
        EXPECT_STREQ(e.what(), "Der Prozedureinsprungpunkt für die Funktion "
                               "\"?CF9@Functions@QvtCollisionFcns@@SA_NNNN_N@Z\" wurde im "
                               "Kollisionsmodul nicht gefunden");
    }
}

TEST(Kollisionsmodul, ZurueckgesetztWirdDasModulEntladen) {
    TModulordner ordner(TModulordner::Modul::echt, Datendatei);
    GetCollisionFuncs();
    void* geladen = dlopen(ordner.modul_datei().c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(geladen, nullptr);
    // The probe's reference has to go before the reset, or the module would stay loaded and the
    // last check would fail.
    dlclose(geladen);
    ResetCollisionFuncs();
    EXPECT_EQ(dlopen(ordner.modul_datei().c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr);
}

TEST(Kollisionsmodul, OhneDatendateiKeineMaschinen) {
    TModulordner ordner(TModulordner::Modul::echt);
    EXPECT_TRUE(GetCollisionFuncs().LoadDLL());
    EXPECT_TRUE(GetCollisionFuncs().maschinen.empty());
    EXPECT_TRUE(ordner.meldungen.empty());
}

TEST(Kollisionsmodul, OhneModulStillUndLeer) {
    TModulordner ordner(TModulordner::Modul::keins, Datendatei);
    // An absent module is no error for the user: LoadDLL returns false without a message, and the
    // existing data file alone yields no machines.
    EXPECT_FALSE(GetCollisionFuncs().LoadDLL());
    EXPECT_TRUE(GetCollisionFuncs().maschinen.empty());
    EXPECT_TRUE(ordner.meldungen.empty());
}

TEST(Kollisionsmodul, NichtLadbaresModulEineMeldungKeineMaschinen) {
    TModulordner ordner(TModulordner::Modul::kaputt, Datendatei);
    // Repeated access after a failed load must not repeat the message.
    GetCollisionFuncs();
    GetCollisionFuncs();
    EXPECT_TRUE(GetCollisionFuncs().maschinen.empty());
    ASSERT_EQ(ordner.meldungen.size(), 1u);
    const std::string kopf = "Fehler 0 beim Laden der Kollisionsbibliothek.\r\n";
    // Only the head of the text is fixed; what follows comes from the platform's loader.
    EXPECT_EQ(ordner.meldungen[0].substr(0, kopf.size()), kopf);
    // then the loader's own reason, naming the file
    EXPECT_NE(ordner.meldungen[0].find(ordner.modul_datei().string(), kopf.size()),
              std::string::npos);
}

// The loader would map such a file as its headers say and fault on the missing bytes.
TEST(Kollisionsmodul, AbgeschnittenesModulEineMeldungKeineMaschinen) {
    // The cuts are taken from the intact module's size, so they follow a rebuilt module. The last
    // one, a single missing byte, must be refused as well.
    const auto ganz = std::filesystem::file_size(KAVOZR_TEST_KOLLISIONSMODUL);
    for (const std::uintmax_t laenge : {std::uintmax_t{0}, std::uintmax_t{40}, std::uintmax_t{64},
                                        ganz / 4, ganz / 2, ganz - 1}) {
        SCOPED_TRACE(laenge);
        TModulordner ordner(TModulordner::Modul::abgeschnitten, Datendatei, laenge);
        EXPECT_TRUE(GetCollisionFuncs().maschinen.empty());
        ASSERT_EQ(ordner.meldungen.size(), 1u);
        // Here the whole text is compared, since the reason is fixed too.
        EXPECT_EQ(ordner.meldungen[0], "Fehler 0 beim Laden der Kollisionsbibliothek.\r\n" +
                                           ordner.modul_datei().string() + ": file too short");
    }
}

} // namespace
} // namespace kavozr
