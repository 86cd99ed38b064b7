#pragma once

// The store of stock bars and remnants beside the machines: table and column names, the
// profile a row belongs to, and a booking as values. Every statement names the columns
// through these.

#include "base/Hundertstel.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace kavozr {

// One row per stock length or remnant of one profile.
inline constexpr const char* Lagertabelle = "LAGER";
// The last booking, so that it can be taken back: its head and one row per store row it touched.
inline constexpr const char* Buchungstabelle = "LAGERBUCHUNG";
inline constexpr const char* Buchungspostentabelle = "LAGERBUCHUNGSPOSTEN";
// Computations of orders already booked (the service's order files), so that an order computed
// again after a crash is not booked twice; LETZTE marks the one of the last booking.
inline constexpr const char* Vorgangstabelle = "LAGERVORGANG";

namespace lagerspalte {
inline constexpr const char* NR = "NR";
inline constexpr const char* PROFIL = "PROFIL"; // profile number 1..9, as the order's
inline constexpr const char* ABM1 = "ABM1";     // dimensions in mm; 0 where the profile has none
inline constexpr const char* ABM2 = "ABM2";
inline constexpr const char* ABM3 = "ABM3";
inline constexpr const char* ABM4 = "ABM4";
inline constexpr const char* LAENGE = "LAENGE";   // bar length, mm
inline constexpr const char* ANZAHL = "ANZAHL";   // bars on hand
inline constexpr const char* REST = "REST";       // 1: a remnant of an order, 0: stock
inline constexpr const char* AUFTRAG = "AUFTRAG"; // a remnant's order name
inline constexpr const char* DATUM = "DATUM";     // a remnant's date, yyyy-MM-dd
} // namespace lagerspalte

inline constexpr std::array<const char*, 4> Abmessungsspalten = {
    lagerspalte::ABM1, lagerspalte::ABM2, lagerspalte::ABM3, lagerspalte::ABM4};

// The profile a store row belongs to: number and dimensions, those the profile does not have
// set to 0, so that equal profiles compare equal.
struct TLagerprofil {
    int32_t Profil = 0;
    std::array<long double, 4> Abm{};

    bool operator==(const TLagerprofil&) const = default;
};

// What the store holds of one length and kind, summed over its rows.
struct TLagerbestand {
    Hundertstel Laenge = 0;
    int32_t Anzahl = 0;
    bool Rest = false;

    bool operator==(const TLagerbestand&) const = default;
};

// Bars a plan consumes of one stock length; Prio: the order took them as priority stock, so
// remnants of that length go first.
struct TLagerentnahme {
    Hundertstel Laenge = 0;
    int32_t Anzahl = 0;
    bool Prio = false;

    bool operator==(const TLagerentnahme&) const = default;
};

// Remnants of one length that go back to the store.
struct TLagerzugang {
    Hundertstel Laenge = 0;
    int32_t Anzahl = 0;

    bool operator==(const TLagerzugang&) const = default;
};

struct TLagerbuchung {
    TLagerprofil Profil;
    QString Auftrag; // the order's name, origin of the remnants
    QString Datum;   // yyyy-MM-dd
    std::vector<TLagerentnahme> Entnahmen;
    std::vector<TLagerzugang> Reste;
};

} // namespace kavozr
