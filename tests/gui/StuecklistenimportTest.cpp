#include "Fenster.h"
#include "Modal.h"

#include "base/qt/Textdatei.h"
#include "views/order/Eingaberaster.h"
#include "views/order/Stuecklistenvorschau.h"

#include <QLabel>
#include <QTableWidget>

namespace kavozr::test {
namespace {

const QString FrageDatei = "Die Tabelle enthält bereits Einträge. Sollen die Einträge aus der "
                           "Datei sie ersetzen oder an sie angehängt werden?";

class Stuecklistenimport : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        Starte();
        // Group 2, the chosen one, beside group 1.
        Auftragspanel()->btnNeueFL->click();
    }

    QString Datei(const QString& name, const QStringList& zeilen) {
        const QString pfad = tmp.filePath(name);
        SchreibeTextdatei(pfad, zeilen);
        return pfad;
    }

    // "Fixlängen importieren" of group 2 with the file; the preview is handled by bediene.
    // False when no preview was shown.
    bool Importiere(const QString& pfad,
                    const std::function<void(TStuecklistenvorschau&)>& bediene) {
        SetzeDateiantwort([pfad](const TDateiauswahl&, bool) { return pfad; });
        return ImDialog<TStuecklistenvorschau>([&] { Gruppe()->Btn_FLImport->click(); }, bediene);
    }

    static void DrueckeImportieren(TStuecklistenvorschau& v) { v.btn_importieren->click(); }

    TFixlgruppenansicht* Gruppe() const { return Auftragspanel()->Gruppen[1]; }

    // The rows of group 2 and of group 1, count x length | ID.
    QStringList Zeilen(int nr = 2) const {
        const QAbstractItemView* view = Auftragspanel()->Gruppen[nr - 1]->G_Fixl;
        QStringList zeilen;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            zeilen << Zelle(view, r, 0) + "x" + Zelle(view, r, 1) + "|" + Zelle(view, r, 2);
        return zeilen;
    }

    static QStringList Tabelle(const QTableWidget* t) {
        QStringList zeilen;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList zellen;
            for (int s = 0; s < t->columnCount(); ++s)
                zellen << t->item(r, s)->text();
            zeilen << zellen.join('|');
        }
        return zeilen;
    }
};

// Into an empty group without a question; into one with rows as the paste question answers:
// replace, append or nothing.
TEST_F(Stuecklistenimport, PiecesReplaceOrJoinTheChosenGroup) {
    const QString erste = Datei("erste.csv", {"Anzahl;Länge;ID", "5;600;A"});
    const QString zweite = Datei("zweite.csv", {"Qty,Length,Name", "2,1200,B", "1,300,C"});
    const struct {
        QMessageBox::StandardButton antwort;
        QStringList danach;
    } faelle[] = {
        {QMessageBox::Yes, {"2x1200|B", "1x300|C"}},
        {QMessageBox::No, {"2x1200|B", "5x600|A", "1x300|C"}},
        {QMessageBox::Cancel, {"5x600|A"}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.antwort);
        f.reset();
        Starte();
        Auftragspanel()->btnNeueFL->click();
        meldungen.clear();
        ASSERT_TRUE(Importiere(erste, DrueckeImportieren));
        ASSERT_EQ(meldungen, QStringList());
        ASSERT_EQ(Zeilen(), QStringList{"5x600|A"});
        antworten = {fall.antwort};
        ASSERT_TRUE(Importiere(zweite, [](TStuecklistenvorschau& v) {
            EXPECT_EQ(Tabelle(v.g_gelesen), QStringList({"2|2|1200|B|0|0|", "3|1|300|C|0|0|"}));
            EXPECT_FALSE(v.g_abgelehnt->isVisibleTo(&v));
            DrueckeImportieren(v);
        }));
        EXPECT_EQ(meldungen, QStringList{FrageDatei});
        EXPECT_EQ(Zeilen(), fall.danach);
        EXPECT_EQ(Zeilen(1), QStringList{"x|"});
    }
}

// The preview names every bad row with its number and reason; cancelled, nothing changes.
TEST_F(Stuecklistenimport, BadRowsAreShownAndCancelImportsNothing) {
    const QString pfad = Datei("teile.csv", {"Anzahl;Länge;ID", "x;600;A", "", "2;1500;B"});
    Auftragsdaten().ACHanged = false;
    ASSERT_TRUE(Importiere(pfad, [](TStuecklistenvorschau& v) {
        EXPECT_EQ(Tabelle(v.g_gelesen), QStringList{"4|2|1500|B|0|0|"});
        EXPECT_TRUE(v.g_abgelehnt->isVisibleTo(&v));
        EXPECT_EQ(Tabelle(v.g_abgelehnt),
                  QStringList{"2|Die Stückzahl in Zeile 2 muss eine ganze Zahl ab 0 sein."});
        EXPECT_TRUE(v.btn_importieren->isEnabled());
        v.reject();
    }));
    EXPECT_EQ(Zeilen(), QStringList{"x|"});
    EXPECT_FALSE(Auftragsdaten().ACHanged);
    // No step was added: undo takes back the last edit before, showing group 2.
    Kind<QAction>(Auftragspanel(), "a_rueckgaengig")->trigger();
    EXPECT_FALSE(Gruppe()->G_Fixl->isVisibleTo(Auftragspanel()));

    // Only bad rows: nothing to take.
    const QString schlecht = Datei("schlecht.csv", {"Anzahl;Länge", "1;"});
    ASSERT_TRUE(Importiere(schlecht, [](TStuecklistenvorschau& v) {
        EXPECT_FALSE(v.btn_importieren->isEnabled());
        v.reject();
    }));
}

// A file that is no piece list gets its message and no preview.
TEST_F(Stuecklistenimport, AFileThatIsNoTableIsRefused) {
    EXPECT_FALSE(Importiere(QStringLiteral(KAVOZR_SOURCE_DIR "/tests/order/stuecklisten/bild.png"),
                            DrueckeImportieren));
    EXPECT_EQ(meldungen, QStringList{"Die Datei \"bild.png\" ist weder eine CSV-Datei noch eine "
                                     "Excel-Arbeitsmappe."});
    EXPECT_EQ(Zeilen(), QStringList{"x|"});
}

// Undo takes the whole import back in one step, redo brings it again.
TEST_F(Stuecklistenimport, UndoTakesTheImportBackInOneStep) {
    const QString pfad = Datei("teile.csv", {"Anzahl;Länge;ID", "5;600;A", "2;1500;B"});
    ASSERT_TRUE(Importiere(pfad, DrueckeImportieren));
    const QStringList importiert{"2x1500|B", "5x600|A"};
    ASSERT_EQ(Zeilen(), importiert);
    QAction* zurueck = Kind<QAction>(Auftragspanel(), "a_rueckgaengig");
    zurueck->trigger();
    EXPECT_EQ(Zeilen(), QStringList{"x|"});
    EXPECT_TRUE(Gruppe()->G_Fixl->isVisibleTo(Auftragspanel()));
    Kind<QAction>(Auftragspanel(), "a_wiederholen")->trigger();
    EXPECT_EQ(Zeilen(), importiert);
}

} // namespace
} // namespace kavozr::test
