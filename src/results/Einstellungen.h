#pragma once

// Every setting the programs read or write, each declared once with its store, section, name,
// type, default and clamp. The stores:
// - TBenutzereinstellungen: the user's preferences, group "Options";
// - the user's settings file (TProgrammordner::ini_filename), section "Service";
// - the settings file beside the program (TProgrammordner::ProgrammIni), sections "Optionen"
//   and "Etiketten".

#include "base/qt/Einstellung.h"
#include "results/Laufsteuerung.h"

#include <QString>

#include <limits>

namespace kavozr::einstellung {

// The depth box's item at start (window and service); never written.
inline const TEinstellung<int, TBenutzereinstellungen> Rechentiefe{
    "Options", "Rechentiefe", 1, TBereich<int>{0, static_cast<int>(Rechentiefen.size()) - 1}};
// The result frame's expert mode: restored at start, written back when the window goes.
inline const TEinstellung<bool, TBenutzereinstellungen> Expertenmodus{"Options", "Expertenmodus",
                                                                      false};

// The service's folders (read at its start), its limits per computation in seconds and
// improvement rounds (0: none; a negative value is no limit either) and the machine name,
// which selects nothing; the last three are read again before every order.
inline const TEinstellung<QString, TEinstellungsdatei> InputDir{"Service", "InputDir", {}};
inline const TEinstellung<QString, TEinstellungsdatei> OutputDir{"Service", "OutputDir", {}};
inline const TEinstellung<int, TEinstellungsdatei> MaxTime{
    "Service", "MaxTime", 0, TBereich<int>{0, std::numeric_limits<int>::max()}};
inline const TEinstellung<int, TEinstellungsdatei> MaxIterations{
    "Service", "MaxIterations", 0, TBereich<int>{0, std::numeric_limits<int>::max()}};
inline const TEinstellung<QString, TEinstellungsdatei> Machine{"Service", "Machine", {}};
// 1: a plan that fulfils its order is booked into the store before its CSV is written; read
// again before every order.
inline const TEinstellung<int, TEinstellungsdatei> Buchen{"Service", "Buchen", 0};

// "Quendal", exactly, selects the customer layout of the saw plan; read on every export.
inline const TEinstellung<QString, TEinstellungsdatei> ExcelFormat{"Optionen", "ExcelFormat", {}};
// 1: the window offers "CSV für Maschine" for every job it builds; read at every "Berechnung".
inline const TEinstellung<int, TEinstellungsdatei> MaschinenexportImFenster{
    "Optionen", "MaschinenexportImFenster", 0};
// "klassisch" runs the classic search alone, without the LP stage; read at every run start.
inline const TEinstellung<QString, TEinstellungsdatei> Optimierung{"Optionen", "Optimierung", {}};

// The piece label sheet: the paper by name ("A4", "A5", "Letter", ...), labels across and
// down, one label's width and height and the sheet's left and top margins in mm; read at
// every print.
inline const TEinstellung<QString, TEinstellungsdatei> EtikettenSeite{"Etiketten", "Seite",
                                                                      QStringLiteral("A4")};
inline const TEinstellung<int, TEinstellungsdatei> EtikettenSpalten{"Etiketten", "Spalten", 3,
                                                                    TBereich<int>{1, 20}};
inline const TEinstellung<int, TEinstellungsdatei> EtikettenZeilen{"Etiketten", "Zeilen", 8,
                                                                   TBereich<int>{1, 40}};
inline const TEinstellung<double, TEinstellungsdatei> EtikettBreite{"Etiketten", "Breite", 70,
                                                                    TBereich<double>{20, 400}};
inline const TEinstellung<double, TEinstellungsdatei> EtikettHoehe{"Etiketten", "Hoehe", 36,
                                                                   TBereich<double>{15, 400}};
inline const TEinstellung<double, TEinstellungsdatei> EtikettenRandLinks{
    "Etiketten", "RandLinks", 0, TBereich<double>{0, 400}};
inline const TEinstellung<double, TEinstellungsdatei> EtikettenRandOben{
    "Etiketten", "RandOben", 4.5, TBereich<double>{0, 400}};

} // namespace kavozr::einstellung
