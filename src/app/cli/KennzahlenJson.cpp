/*
 * Copies a plan's figures into one JSON object, with the lengths going through mm and one
 * stock_used element for each entry of k.lager, in the same order.
 */
#include "app/cli/KennzahlenJson.h"

#include <QJsonArray>

namespace kavozr::cli {

namespace {

double mm(long double hundertstel) {
    return static_cast<double>(InMillimeter(hundertstel));
}

} // namespace

QJsonObject SchreibeKennzahlen(const TKennzahlen& k) {
    QJsonArray lager;
    for (const TLagerverbrauch& l : k.lager)
        lager.append(QJsonObject{{"stock_length_mm", mm(l.laenge)},
                                 {"count", static_cast<qint64>(l.anzahl)},
                                 {"mm", mm(l.summe)}});
    // The yield is a percentage and the cuts are a number of cuts, so neither goes through mm.
    return {{"yield_percent", static_cast<double>(k.ausbeute)},
            {"consumed_mm", mm(k.verbrauch)},
            {"finished_mm", mm(k.fertig)},
            {"scrap_mm", mm(k.schrott)},
            {"reusable_remnants",
             QJsonObject{{"count", static_cast<qint64>(k.resteAnzahl)}, {"mm", mm(k.resteSumme)}}},
            {"cuts", k.schnitte},
            {"stock_used", lager}};
}

} // namespace kavozr::cli
