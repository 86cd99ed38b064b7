// A walk through the window as a user takes it, over every sample order: load, compute, hand
// the plan out in every form, close. Run under the sanitizer build it puts the whole path of
// each sample through AddressSanitizer and UndefinedBehaviorSanitizer.

#include "Fenster.h"
#include "Modal.h"

#include "../results/XlsxLeser.h"
#include "views/results/Rasteransicht.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace kavozr::test {
namespace {

using Rundgang = Fenster;

TEST_F(Rundgang, JedesBeispielLadenRechnenAusgebenSchliessen) {
    LegeMaschinenAn({Maschine{}});
    Starte();
    QStringList geoeffnet;
    Rahmen()->Oeffner = [&](const QUrl& url) {
        geoeffnet << url.toLocalFile();
        return true;
    };
    const QStringList beispiele =
        QDir(QStringLiteral(KAVOZR_SOURCE_DIR "/data")).entryList({"*.kza"}, QDir::Files);
    ASSERT_GE(beispiele.size(), 4);
    for (const QString& beispiel : beispiele) {
        SCOPED_TRACE(beispiel.toStdString());
        meldungen.clear();
        Aktion("a_auftragsdaten")->trigger();
        const QByteArray name = beispiel.toUtf8();
        LadeBeispiel(name.constData());
        Berechnung();
        ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();
        ImRahmen("Btn_Komb")->click();
        ASSERT_TRUE(WarteAufEnde());
        ASSERT_GT(Job()->bdisplay->tot_hl, 0);

        const QString csv = tmp.filePath(QFileInfo(beispiel).completeBaseName() + ".csv");
        SetzeDateiantwort([&](const TDateiauswahl&, bool) { return csv; });
        ImRahmen("Btn_CSVMaschine")->click();
        QFile saegedatei(csv);
        ASSERT_TRUE(saegedatei.open(QIODevice::ReadOnly));
        // Windows-1252, which agrees with Latin-1 on the umlauts of the sample names.
        EXPECT_TRUE(QString::fromLatin1(saegedatei.readLine())
                        .startsWith(QString::fromStdString(Job()->ber_abez) + ";"));

        geoeffnet.clear();
        ImRahmen("Btn_Druck")->click();
        ASSERT_EQ(geoeffnet.size(), 1);
        EXPECT_EQ(XlsxLeser(geoeffnet[0]).Namen(), (QStringList{"Optimierung", "Sägeplan"}));
        QFile::remove(geoeffnet[0]);

        EXPECT_GE(SeitenDerVorschau([&] { ImRahmen("Btn_Drucken")->click(); }), 1);
        EXPECT_GE(SeitenDerVorschau([&] { ImRahmen("Btn_Etiketten")->click(); }), 1);
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(" | ").toStdString();
    }
    EXPECT_TRUE(f->close());
}

} // namespace
} // namespace kavozr::test
