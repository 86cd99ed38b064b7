#pragma once

// The stock grid of the order panel with its caption and buttons.

#include "masterdata/Lagerdatensatz.h"
#include "order/Auftragsdaten.h"

#include <QWidget>

#include <functional>
#include <vector>

class QToolButton;

namespace kavozr {

class TEingaberaster;
class TTextmodell;

class TLageransicht : public QWidget {
    Q_OBJECT

public:
    TLageransicht(TAuftragsdaten& daten, QWidget* parent = nullptr);

    // Where Tab from an empty last row goes.
    QWidget* TabZiel = nullptr;

    void ZeigeDaten();

    void btn_hlneuClick();
    void btn_hlentfernenClick();
    void btn_hlexceleinfuegenClick();
    // "Lager übernehmen": the store's bars of the order's profile as stock rows.
    void btn_hllagerClick();

    // What the store holds of a profile; the button is hidden until it is supplied.
    using TLagerbestandAbfrage = std::function<std::vector<TLagerbestand>(const TLagerprofil&)>;
    void SetzeLagerbestand(TLagerbestandAbfrage abfrage);

    TEingaberaster* g_hsl;
    QToolButton* btn_hlneu;
    QToolButton* btn_hlentfernen;
    QToolButton* btn_hlexceleinfuegen;
    QToolButton* btn_hllager;

signals:
    // An edit of the stock grid is complete.
    void Bearbeitet();

private:
    void g_hslEnter();
    bool g_hslKeyDown(bool rueckwaerts);

    TAuftragsdaten& daten;
    TTextmodell* FModell;
    TLagerbestandAbfrage FLagerbestand;
};

} // namespace kavozr
