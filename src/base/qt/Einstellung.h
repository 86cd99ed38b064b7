#pragma once

// Typed settings keys over the two kinds of store the programs keep settings in: the user's
// preferences and settings files. A key knows its section, name, default and clamp; every
// key of the programs is declared once (results/Einstellungen.h), and readers and writers
// reach the stores only through those declarations.

#include "base/qt/Einstellungsdatei.h"

#include <QString>
#include <QVariant>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

class QSettings;

namespace kavozr {

// The user's preferences: QSettings of "Tarnwerk"/"Kavo ZR" (on Windows the registry key
// "Software\Tarnwerk\Kavo ZR"), or an ini file in the same format (tests).
class TBenutzereinstellungen {
public:
    TBenutzereinstellungen();
    explicit TBenutzereinstellungen(const QString& datei);
    ~TBenutzereinstellungen();
    TBenutzereinstellungen(const TBenutzereinstellungen&) = delete;
    TBenutzereinstellungen& operator=(const TBenutzereinstellungen&) = delete;

    // nullopt when the key is missing.
    std::optional<QVariant> Wert(const char* abschnitt, const char* name) const;
    void Setze(const char* abschnitt, const char* name, const QVariant& wert);

private:
    std::unique_ptr<QSettings> FSettings;
};

// A settings file read like the Windows profile functions read it (TEinstellungsabschnitt).
// Each section is read once, when first asked for, so the values read through one instance
// come from one reading of the file; a new instance reads the file anew. Read only.
class TEinstellungsdatei {
public:
    explicit TEinstellungsdatei(QString pfad);

    // nullopt when the file, the section or the key is missing.
    std::optional<QVariant> Wert(const char* abschnitt, const char* name) const;

private:
    QString FPfad;
    mutable std::map<QString, TEinstellungsabschnitt> FAbschnitte; // by section name
};

template <typename T> struct TBereich {
    T Min;
    T Max;
};

// A key of type T in a store of type Speicher.
template <typename T, typename Speicher> struct TEinstellung {
    const char* Abschnitt;
    const char* Name;
    T Vorgabe;
    std::optional<TBereich<T>> Bereich = std::nullopt; // the clamp, if any

    // The default when the key is missing. A stored value converts as QVariant converts it
    // (a text that is no number gives 0), then it is clamped.
    T Lies(const Speicher& speicher) const {
        const std::optional<QVariant> wert = speicher.Wert(Abschnitt, Name);
        const T t = wert ? wert->template value<T>() : Vorgabe;
        return Bereich ? std::clamp(t, Bereich->Min, Bereich->Max) : t;
    }

    // Only stores that can be written have Setze.
    void Schreibe(Speicher& speicher, const T& wert) const {
        speicher.Setze(Abschnitt, Name, QVariant::fromValue(wert));
    }
};

} // namespace kavozr
