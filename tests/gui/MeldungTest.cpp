#include "widgets/Meldung.h"

#include "base/Fehler.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace kavozr {
namespace {

struct Fall {
    const char* name;
    std::function<void()> aktion;
    QStringList meldungen;
    bool durchgelaufen;
};

// A refused action shows exactly its message; a silent abort shows nothing; other errors show
// their text; only an action without error counts as run to its end.
TEST(FuehreAktionAus, ShowsOneMessagePerRefusal) {
    const Fall faelle[] = {
        {"ok", [] {}, {}, true},
        {"refused",
         [] { throw EMeldung("Sie haben keine Lagerlängen angegeben!"); },
         {QStringLiteral("Sie haben keine Lagerlängen angegeben!")},
         false},
        {"silent", [] { throw EAbort(); }, {}, false},
        {"runtime", [] { throw std::runtime_error("Datei fehlt"); }, {"Datei fehlt"}, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QStringList gezeigt;
        SetzeMeldungsantwort([&](const QString& text, QMessageBox::StandardButtons) {
            gezeigt << text;
            return QMessageBox::Ok;
        });
        EXPECT_EQ(FuehreAktionAus(nullptr, fall.aktion), fall.durchgelaufen);
        EXPECT_EQ(gezeigt, fall.meldungen);
    }
    SetzeMeldungsantwort({});
}

} // namespace
} // namespace kavozr
