#pragma once

// The run control of the result frame without its widgets: the job the frame shows, the
// boxes that limit the patterns, the depth box and the expert switch.

#include "engine/Auftrag.h"
#include "order/Laufoptionen.h"

#include <QString>
#include <QStringList>

namespace kavozr {

// A combo box: its items and the selected index (-1: none).
struct TAuswahlliste {
    QStringList Items;
    int ItemIndex = -1;
};

class TLaufsteuerung {
public:
    TAuftrag* GetAuftrag() const { return a_normal; }

    // Takes the job onto the frame and prepares its engine arrays; throws EMeldung when the
    // preparation refuses an entry.
    void InitData(TAuftrag* newa, bool NeuStart);
    // Fills "Kürzen bis" and "Ablagefächer" for the job's finished lengths; olditemIndex
    // keeps the selections, otherwise the last items are selected.
    void FillKBisBox(bool olditemIndex);
    int GetRechentiefe() const;

    void CB_KBISChange(int itemIndex);
    void cb_ablageplaetzeChange(int itemIndex);

    TAuftrag* a_normal = nullptr; // not owned

    TAuswahlliste CB_KBIS;
    TAuswahlliste cb_ablageplaetze;
    TAuswahlliste cb_rechentiefe{Rechentiefen, -1};
    bool cb_experte = false;
};

// The name a run of the job goes by: the order's designation, "-" and the machine's when it
// has one.
QString Laufname(const TAuftrag& job);

} // namespace kavozr
