#pragma once

// The stock grid of the order panel with its caption and buttons.

#include "order/Auftragsdaten.h"

#include <QWidget>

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

    TEingaberaster* g_hsl;
    QToolButton* btn_hlneu;
    QToolButton* btn_hlentfernen;
    QToolButton* btn_hlexceleinfuegen;

signals:
    // An edit of the stock grid is complete.
    void Bearbeitet();

private:
    void g_hslEnter();
    bool g_hslKeyDown(bool rueckwaerts);

    TAuftragsdaten& daten;
    TTextmodell* FModell;
};

} // namespace kavozr
