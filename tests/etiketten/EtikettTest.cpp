/*
 * Checks how a cutting plan becomes piece labels and how a settings file becomes the sheet they
 * are printed on. The label tests build a job, hand plan rows to the result view through Zeige,
 * and only then call Etiketten with the view's order, plan and numbers. The sheet tests need no
 * job: they read a temporary ini file or use a default-constructed TEtikettenbogen.
 */
#include "etiketten/Etikett.h"
#include "etiketten/Etikettenbogen.h"

#include "../results/Ergebnisrahmen.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace kavozr::test {
namespace {

// An ablage of 0 means that no tray was free for the piece; real trays count from 1.
struct Erwartet {
    const char* id;
    const char* laenge;
    int64_t stab;
    int ablage;
};

// One label per piece, bar by bar; trays as the saw plan's: two trays hold 1500 and 800 mm
// until their quantities are cut, with one tray the second length finds none.
TEST(Etikett, OnePerPieceWithBarAndTray) {
    struct Fall {
        const char* name;
        int ablagen;
        std::vector<Erwartet> etiketten;
    };
    // Each of the two bars yields A1, A1, A2, and stab runs on from 1 to 2 although both bars come
    // from one plan row. The plan cuts 4 of 6 A1 and 2 of 4 A2, so neither quantity is finished
    // and no tray becomes free. With one tray, A2 therefore gets 0 on both bars.
    const Fall faelle[] = {
        {"two trays",
         2,
         {{"A1", "1500 mm", 1, 1}, {"A1", "1500 mm", 1, 1}, {"A2", "800 mm", 1, 2},
          {"A1", "1500 mm", 2, 1}, {"A1", "1500 mm", 2, 1}, {"A2", "800 mm", 2, 2}}},
        {"one tray too few",
         1,
         {{"A1", "1500 mm", 1, 1}, {"A1", "1500 mm", 1, 1}, {"A2", "800 mm", 1, 0},
          {"A1", "1500 mm", 2, 1}, {"A1", "1500 mm", 2, 1}, {"A2", "800 mm", 2, 0}}},
    };
    for (const Fall& f : faelle) {
        auto job = Auftrag({{6000, 5}}, {{1500, 6, "A1", 45, 0}, {800, 4, "A2"}});
        job->fixbez1 = "Rahmen";
        Ergebnisrahmen r(std::move(job));
        // Job field and combo box both hold the number of trays minus one, so index 0 stands for
        // one tray.
        r.a->ber_ablageplaetze = f.ablagen - 1;
        r.lauf.cb_ablageplaetze.ItemIndex = f.ablagen - 1;
        // The second row has a bar count of 0 and must add no labels, although it lists three
        // pieces.
        r.Zeige(Liste(Stab(*r.a, 1, 2, {{1, 2}, {2, 1}})), Liste(Stab(*r.a, 1, 0, {{2, 3}})));

        const std::vector<TEtikett> etiketten =
            Etiketten(*r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen());
        // Stops here on a wrong size, because the loop below indexes the expected labels by the
        // same i.
        ASSERT_EQ(etiketten.size(), f.etiketten.size()) << f.name;
        for (std::size_t i = 0; i < etiketten.size(); ++i) {
            const TEtikett& e = etiketten[i];
            EXPECT_EQ(e.id, f.etiketten[i].id) << f.name << i;
            EXPECT_EQ(e.laenge, f.etiketten[i].laenge) << f.name << i;
            EXPECT_EQ(e.stab, f.etiketten[i].stab) << f.name << i;
            EXPECT_EQ(e.ablage, f.etiketten[i].ablage) << f.name << i;
            EXPECT_EQ(e.auftrag, "Auftrag 1");
            EXPECT_EQ(e.gruppe, "Rahmen");
            EXPECT_EQ(e.winkel, e.id == "A1" ? "45° / 0°" : "0° / 0°");
        }
    }
}

// Three pieces per bar make 90000 labels for 30000 bars, which pass, and 120000 for 40000 bars,
// which throw EMeldung. The stock of 5 bars is exceeded both times, so it does not decide the
// refusal.
TEST(Etikett, ABarCountTypedByMistakeIsRefused) {
    Ergebnisrahmen r(Auftrag({{6000, 5}}, {{1500, 6, "A1"}}));
    r.Zeige(Liste(Stab(*r.a, 1, 30000, {{1, 3}})));
    EXPECT_NO_THROW(Etiketten(*r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen()));
    r.Zeige(Liste(Stab(*r.a, 1, 40000, {{1, 3}})));
    EXPECT_THROW(Etiketten(*r.anzeige.GetAuftrag(), r.anzeige.Plan(), r.anzeige.Zahlen()),
                 EMeldung);
}

TEST(Etikettenbogen, SettingsGiveTheSheet) {
    struct Fall {
        const char* ini;
        QPageSize::PageSizeId seite;
        int spalten, zeilen;
        double breite, hoehe, links, oben;
    };
    // Missing keys keep their defaults, as the empty file shows. In the last case the unknown page
    // name falls back to A4, while numbers out of range move to the nearest limit: 0 columns to 1,
    // 99 rows to 40, width 1 to 20.
    const Fall faelle[] = {
        {"", QPageSize::A4, 3, 8, 70, 36, 0, 4.5},
        {"[Etiketten]\nSeite=letter\nSpalten=2\nZeilen=5\nBreite=101.6\nHoehe=50.8\n"
         "RandLinks=4\nRandOben=12.7\n",
         QPageSize::Letter, 2, 5, 101.6, 50.8, 4, 12.7},
        {"[Etiketten]\nSeite=Bierdeckel\nSpalten=0\nZeilen=99\nBreite=1\n", QPageSize::A4, 1, 40,
         20, 36, 0, 4.5},
    };
    for (const Fall& f : faelle) {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("kavozr.ini"));
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(f.ini);
        // Closing flushes the buffered text, so the settings reader finds it on disk.
        datei.close();
        const TEtikettenbogen b = LiesEtikettenbogen(TEinstellungsdatei(pfad));
        EXPECT_EQ(b.seite.id(), f.seite) << f.ini;
        EXPECT_EQ(b.spalten, f.spalten) << f.ini;
        EXPECT_EQ(b.zeilen, f.zeilen) << f.ini;
        EXPECT_DOUBLE_EQ(b.breite, f.breite) << f.ini;
        EXPECT_DOUBLE_EQ(b.hoehe, f.hoehe) << f.ini;
        EXPECT_DOUBLE_EQ(b.randLinks, f.links) << f.ini;
        EXPECT_DOUBLE_EQ(b.randOben, f.oben) << f.ini;
    }
}

// Fields count from 0, left to right and then down. With 3 columns, field 4 is row 1, column 1: x
// = 70, y = 4.5 + 36 = 40.5. Field 23 is row 7, column 2: y = 4.5 + 7 * 36 = 256.5.
TEST(Etikettenbogen, FieldsRunRowByRow) {
    TEtikettenbogen b;
    EXPECT_EQ(b.ProSeite(), 24);
    EXPECT_EQ(b.Feld(0), QRectF(0, 4.5, 70, 36));
    EXPECT_EQ(b.Feld(2), QRectF(140, 4.5, 70, 36));
    EXPECT_EQ(b.Feld(4), QRectF(70, 40.5, 70, 36));
    EXPECT_EQ(b.Feld(23), QRectF(140, 256.5, 70, 36));
}

} // namespace
} // namespace kavozr::test
