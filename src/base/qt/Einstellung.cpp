/*
 * Reads settings from two kinds of store through the same Wert call, which lets a typed key work
 * with either. User preferences go straight to QSettings, for reading and writing; a settings file
 * is read section by section and the sections are kept for later calls.
 */
#include "base/qt/Einstellung.h"

#include <QSettings>

#include <utility>

namespace kavozr {

namespace {

QString Schluessel(const char* abschnitt, const char* name) {
    return QLatin1String(abschnitt) + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

TBenutzereinstellungen::TBenutzereinstellungen()
    : FSettings(
          std::make_unique<QSettings>(QStringLiteral("Tarnwerk"), QStringLiteral("Kavo ZR"))) {}

TBenutzereinstellungen::TBenutzereinstellungen(const QString& datei)
    : FSettings(std::make_unique<QSettings>(datei, QSettings::IniFormat)) {}

// Defined here because the header only declares QSettings, and unique_ptr needs the complete type
// to delete it.
TBenutzereinstellungen::~TBenutzereinstellungen() = default;

std::optional<QVariant> TBenutzereinstellungen::Wert(const char* abschnitt,
                                                     const char* name) const {
    const QString schluessel = Schluessel(abschnitt, name);
    // Asking first keeps a missing key apart from one stored with an empty value.
    if (!FSettings->contains(schluessel))
        return std::nullopt;
    return FSettings->value(schluessel);
}

void TBenutzereinstellungen::Setze(const char* abschnitt, const char* name, const QVariant& wert) {
    FSettings->setValue(Schluessel(abschnitt, name), wert);
}

TEinstellungsdatei::TEinstellungsdatei(QString pfad) : FPfad(std::move(pfad)) {}

std::optional<QVariant> TEinstellungsdatei::Wert(const char* abschnitt, const char* name) const {
    const QString abschnittsname = QLatin1String(abschnitt);
    // An entry is built only when the section is not in the map yet; later calls get the kept one.
    const TEinstellungsabschnitt& werte =
        FAbschnitte.try_emplace(abschnittsname, FPfad, abschnittsname).first->second;
    const QString schluessel = QLatin1String(name);
    if (!werte.Enthaelt(schluessel))
        return std::nullopt;
    return werte.Wert(schluessel);
}

} // namespace kavozr
