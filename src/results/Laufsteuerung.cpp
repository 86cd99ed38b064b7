/*
 * Fills the boxes that limit a run's patterns from the job taken on by InitData and writes
 * selections back into that job. The job is held as a bare pointer, so it must outlive its use
 * here. Before InitData the change handlers still store the index, but no job receives it.
 */
#include "results/Laufsteuerung.h"

#include "engine/Auftragsvorbereitung.h"
#include "base/Texte.h"

#include <string>

namespace kavozr {

namespace {

// Refills a box; a kept selection that no longer exists becomes none.
void fuelle(TAuswahlliste& box, QStringList items, bool altenIndexBehalten) {
    const int alt = box.ItemIndex;
    box.Items = std::move(items);
    const int anzahl = static_cast<int>(box.Items.size());
    // An empty list gives index -1 here, which is also the mark for no selection.
    if (!altenIndexBehalten)
        box.ItemIndex = anzahl - 1;
    else
        box.ItemIndex = alt >= 0 && alt < anzahl ? alt : -1;
}

} // namespace

QString Laufname(const TAuftrag& job) {
    QString name = QString::fromStdString(job.ber_abez);
    if (!job.masch_bez.empty())
        name += QLatin1Char('-') + QString::fromStdString(job.masch_bez);
    return name;
}

void TLaufsteuerung::InitData(TAuftrag* newa, bool NeuStart) {
    a_normal = newa;
    FillArrays(*newa, NeuStart);
}

void TLaufsteuerung::FillKBisBox(bool olditemIndex) {
    if (!a_normal)
        return;
    const int n = a_normal->anzfixl;
    QStringList kbis;
    // With 4 finished lengths the entries are 1, 2 and 3, followed by the remnant entry at index
    // 3.
    for (int i = 1; i <= n - 1; ++i)
        kbis << QString::fromStdString(
            ersetzePlatzhalter(_("nur %d Fixl. pro LL"), "%d", std::to_string(i)));
    kbis << QString::fromUtf8(_("nur nach optimalem Rest"));
    fuelle(CB_KBIS, std::move(kbis), olditemIndex);
    // Setting the box's index does not run CB_KBISChange, so the job's copy is updated here.
    a_normal->ber_kbisitemindex = CB_KBIS.ItemIndex;

    QStringList faecher;
    for (int i = 1; i <= n; ++i)
        faecher << QString::number(i);
    fuelle(cb_ablageplaetze, std::move(faecher), olditemIndex);
}

int TLaufsteuerung::GetRechentiefe() const {
    return Kombinationstiefe(RechentiefeAusIndex(cb_rechentiefe.ItemIndex));
}

void TLaufsteuerung::CB_KBISChange(int itemIndex) {
    CB_KBIS.ItemIndex = itemIndex;
    if (a_normal)
        a_normal->ber_kbisitemindex = itemIndex;
}

void TLaufsteuerung::cb_ablageplaetzeChange(int itemIndex) {
    cb_ablageplaetze.ItemIndex = itemIndex;
    if (a_normal)
        a_normal->ber_ablageplaetze = itemIndex;
}

} // namespace kavozr
