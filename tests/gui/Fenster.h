#pragma once

// The main window in temporary folders (program, application data, documents, settings),
// with message boxes and file dialogs answered by the test.

#include "widgets/Dateiauswahl.h"
#include "views/main/Mainform.h"
#include "widgets/Meldung.h"
#include "views/masterdata/Maschinenpanel.h"
#include "masterdata/DM.h"
#include "views/order/Auftragspanel.h"
#include "views/results/Berechnung_Frame.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace kavozr::test {

// Runs the event loop until the condition holds; false when it does not within a minute,
// which only guards against a hang.
inline bool WarteBis(const std::function<bool()>& bedingung) {
    const QDeadlineTimer frist(60000);
    while (!bedingung()) {
        if (frist.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The widget of that type and object name below eltern; a test that asks for one that does
// not exist fails.
template <class T> T* Kind(const QObject* eltern, const char* name) {
    T* kind = eltern->findChild<T*>(QLatin1String(name));
    if (!kind)
        throw std::logic_error(std::string("no widget ") + name);
    return kind;
}

struct Maschine {
    QString BEZ = QStringLiteral("Bandsäge");
    double SCHNITTKBREITE = 3;
    double RESTSPANNL = 30;
    int GEHVONWINKEL = -45;
    int GEHBISWINKEL = 45;
};

class Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           tmp.filePath(QStringLiteral("einstellungen")));
        QDir(tmp.path()).mkpath(QStringLiteral("programm"));
        SetzeMeldungsantwort([this](const QString& text, QMessageBox::StandardButtons) {
            meldungen << text;
            if (antworten.empty())
                return QMessageBox::Ok;
            const QMessageBox::StandardButton antwort = antworten.front();
            antworten.pop_front();
            return antwort;
        });
    }

    void TearDown() override {
        f.reset();
        SetzeMeldungsantwort({});
        SetzeDateiantwort({});
    }

    TProgrammordner Ordner() const {
        return TProgrammordner::Unter(tmp.filePath(QStringLiteral("programm")),
                                      tmp.filePath(QStringLiteral("appdata")),
                                      tmp.filePath(QStringLiteral("dokumente")));
    }

    void LegeMaschinenAn(std::initializer_list<Maschine> maschinen) {
        TDM dm(Ordner().DataBaseDir);
        auto& q = dm.q_maschinen;
        for (const Maschine& m : maschinen) {
            const int z = q.NeueZeile();
            q.Setze(z, "BEZ", m.BEZ);
            q.Setze(z, "SCHNITTKBREITE", m.SCHNITTKBREITE);
            q.Setze(z, "RESTSPANNL", m.RESTSPANNL);
            q.Setze(z, "GEHVONWINKEL", m.GEHVONWINKEL);
            q.Setze(z, "GEHBISWINKEL", m.GEHBISWINKEL);
            q.Speichere();
        }
    }

    void Starte() {
        TStartumgebung umgebung;
        umgebung.Ordner = Ordner();
        umgebung.Oeffner = [this](const QUrl& url) { return oeffner(url); };
        f = std::make_unique<TMainform>(std::move(umgebung));
        f->show();
        QObject::connect(Rahmen(), &TBerechnung_Frame::NotifyFinished, f.get(),
                         [this] { ++beendet; });
    }

    // Focus moves only inside the active window.
    void Aktiviere() {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
    }

    // "Auftragsdaten laden" with a sample order of the repository.
    void LadeBeispiel(const char* name) {
        SetzeDateiantwort([name](const TDateiauswahl&, bool) {
            return QStringLiteral(KAVOZR_SOURCE_DIR "/data/") + QLatin1String(name);
        });
        Auftragspanel()->Btn_ALoad->click();
    }

    void Berechnung() { Aktion("a_berechnung")->trigger(); }

    // The window's parts by their object names.
    QAction* Aktion(const char* name) const { return Kind<QAction>(f.get(), name); }
    QWidget* Seite(const char* name) const { return Kind<QWidget>(f.get(), name); }
    TMaschinenpanel* Maschinen() const {
        return Kind<TMaschinenpanel>(f.get(), "p_auftragdaten_maschine");
    }
    TAuftragspanel* Auftragspanel() const {
        return Kind<TAuftragspanel>(f.get(), "p_auftragdaten_auftrag");
    }
    TBerechnung_Frame* Rahmen() const { return Kind<TBerechnung_Frame>(f.get(), "Fr_Ber"); }

    bool WarteAufEnde() {
        const int vorher = beendet;
        return WarteBis([&] { return beendet > vorher; });
    }

    // A widget of the result frame by its object name.
    template <class T = QToolButton> T* ImRahmen(const char* name) const {
        return Kind<T>(Rahmen(), name);
    }
    TAuftragsdaten& Auftragsdaten() const { return f->Auftragsberechnung.daten; }
    TAuftrag* Job() const { return f->Auftragsberechnung.Auftrag(); }

    // A cell of a view's model as text.
    static QString Zelle(const QAbstractItemView* view, int zeile, int spalte) {
        return view->model()->index(zeile, spalte).data().toString();
    }

    QTemporaryDir tmp;
    QStringList meldungen;
    std::deque<QMessageBox::StandardButton> antworten;
    // The desktop's program for a file; none by default.
    std::function<bool(const QUrl&)> oeffner = [](const QUrl&) { return false; };
    std::unique_ptr<TMainform> f;
    int beendet = 0;
};

} // namespace kavozr::test
