#include "Fenster.h"

#include "views/order/Eingaberaster.h"
#include "views/order/Lageransicht.h"

#include <QClipboard>
#include <QGuiApplication>

namespace kavozr::test {
namespace {

const QString Frage = "Die Tabelle enthält bereits Einträge. Sollen die Einträge aus der "
                      "Zwischenablage sie ersetzen oder an sie angehängt werden?";

class Einfuegefrage : public Fenster {
protected:
    void SetUp() override {
        Fenster::SetUp();
        Starte();
    }

    // The stock grid and group 1, each with its paste button.
    struct TRaster {
        const char* name;
        std::function<QAbstractItemView*(Einfuegefrage&)> view;
        std::function<QAbstractButton*(Einfuegefrage&)> einfuegen;
    };
    static std::vector<TRaster> Raster() {
        return {{"stock", [](Einfuegefrage& t) { return t.Auftragspanel()->Lager->g_hsl; },
                 [](Einfuegefrage& t) { return t.Auftragspanel()->Lager->btn_hlexceleinfuegen; }},
                {"finished lengths",
                 [](Einfuegefrage& t) { return t.Auftragspanel()->Gruppen[0]->G_Fixl; },
                 [](Einfuegefrage& t) { return t.Auftragspanel()->Gruppen[0]->Btn_FLEinfuegen; }}};
    }

    // Counts and lengths of the rows, longest first as the grids keep them after a paste.
    static QStringList Zeilen(const QAbstractItemView* view) {
        QStringList zeilen;
        for (int r = 0; r < view->model()->rowCount(); ++r)
            zeilen << Zelle(view, r, 0) + "x" + Zelle(view, r, 1);
        return zeilen;
    }
};

// Pasting into an empty grid asks nothing; into one with rows it asks: Ersetzen replaces them
// as pasting always did, Anhängen keeps them, Abbrechen pastes nothing.
TEST_F(Einfuegefrage, PasteIntoRowsAsksToReplaceOrAppend) {
    const struct {
        QMessageBox::StandardButton antwort;
        QStringList danach;
    } faelle[] = {
        {QMessageBox::Yes, {"5x3500"}},
        {QMessageBox::No, {"10x6000", "5x3500"}},
        {QMessageBox::Cancel, {"10x6000"}},
    };
    for (const TRaster& raster : Raster()) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(raster.name) + " / " + std::to_string(fall.antwort));
            f.reset();
            Starte();
            meldungen.clear();
            QGuiApplication::clipboard()->setText("10\t6000\n");
            raster.einfuegen(*this)->click();
            ASSERT_EQ(meldungen, QStringList());
            ASSERT_EQ(Zeilen(raster.view(*this)), QStringList{"10x6000"});
            QGuiApplication::clipboard()->setText("5\t3500\n");
            antworten = {fall.antwort};
            raster.einfuegen(*this)->click();
            EXPECT_EQ(meldungen, QStringList{Frage});
            EXPECT_EQ(Zeilen(raster.view(*this)), fall.danach);
        }
    }
}

} // namespace
} // namespace kavozr::test
