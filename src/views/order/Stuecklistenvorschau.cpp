/*
 * Shows a piece list that has already been read, with the usable rows in one table and the refused
 * ones with their reasons in another. The constructor does all the work: it copies the texts out
 * of the list, so neither the list nor the number format is needed once it returns. The dialog
 * imports nothing itself; it ends accepted or rejected, and acting on that is left to the caller.
 */
#include "views/order/Stuecklistenvorschau.h"

#include "base/Fehler.h"
#include "widgets/Uebersetzt.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

namespace kavozr {

namespace {

// The table starts without rows and takes its column count from the headings, so the lists given
// to FuegeZeileAn must be in the order of these headings and no longer than them.
QTableWidget* Tabelle(const char* name, const QStringList& kopf, QWidget* parent) {
    auto* tabelle = new QTableWidget(0, static_cast<int>(kopf.size()), parent);
    tabelle->setObjectName(QLatin1String(name));
    tabelle->setHorizontalHeaderLabels(kopf);
    tabelle->verticalHeader()->hide();
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->horizontalHeader()->setStretchLastSection(true);
    return tabelle;
}

// Row count and new index coincide: with 3 rows present the new one gets index 3. The table takes
// ownership of the items.
void FuegeZeileAn(QTableWidget* tabelle, const QStringList& zellen) {
    const int r = tabelle->rowCount();
    tabelle->insertRow(r);
    for (int s = 0; s < zellen.size(); ++s) {
        auto* zelle = new QTableWidgetItem(zellen[s]);
        // A reason wider than the window can be read in full.
        zelle->setToolTip(zellen[s]);
        tabelle->setItem(r, s, zelle);
    }
}

// The exception object is built only to fill the arguments into the message and is never thrown.
// Its text is UTF-8, hence the conversion.
QString Text(const char* id, std::vector<std::string> argumente) {
    return QString::fromUtf8(EMeldung(id, std::move(argumente)).what());
}

} // namespace

TStuecklistenvorschau::TStuecklistenvorschau(const TStueckliste& liste, const QString& datei,
                                             const TZahlenformat& zahlen, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Stuecklistenvorschau"));
    setWindowTitle(Uebersetzt("Fixlängen importieren"));
    l_bericht = new QLabel(Text(N_("Gelesene Zeilen aus \"%s\": %d"),
                                {datei.toStdString(), std::to_string(liste.Zeilen.size())}),
                           this);
    l_bericht->setWordWrap(true);
    g_gelesen = Tabelle("g_gelesen",
                        {Uebersetzt("Zeile"), Uebersetzt("Stück"),
                         Uebersetzt("Länge") + QStringLiteral(" mm"), Uebersetzt("ID"),
                         Uebersetzt("Winkel 1"), Uebersetzt("Winkel 2"), Uebersetzt("Gruppe")},
                        this);
    // Lengths and angles go through the user's number format; row number and piece count are whole
    // numbers and are written plainly.
    for (const TStueckzeile& z : liste.Zeilen)
        FuegeZeileAn(g_gelesen,
                     {QString::number(z.Zeile), QString::number(z.Anzahl), zahlen.Kurz(z.Laenge),
                      z.ID, zahlen.Kurz(z.Winkel1), zahlen.Kurz(z.Winkel2), z.Gruppe});
    g_gelesen->resizeColumnsToContents();

    l_abgelehnt = new QLabel(Text(N_("Zeilen, die nicht übernommen werden können: %d"),
                                  {std::to_string(liste.Abgelehnt.size())}),
                             this);
    g_abgelehnt = Tabelle("g_abgelehnt", {Uebersetzt("Zeile"), Uebersetzt("Grund")}, this);
    for (const TAbgelehnteZeile& z : liste.Abgelehnt)
        FuegeZeileAn(g_abgelehnt, {QString::number(z.Zeile), z.Grund});
    // Only the row number is fitted to its content. The reason is the last column and stretches
    // over the remaining width.
    g_abgelehnt->resizeColumnToContents(0);
    // With nothing refused, label and table both disappear and the layout gives their space to the
    // rows read.
    const bool fehler = !liste.Abgelehnt.empty();
    l_abgelehnt->setVisible(fehler);
    g_abgelehnt->setVisible(fehler);

    auto* knoepfe = new QDialogButtonBox(this);
    btn_importieren = knoepfe->addButton(Uebersetzt("Importieren"), QDialogButtonBox::AcceptRole);
    btn_importieren->setObjectName(QStringLiteral("btn_importieren"));
    // A list in which no row could be read can still be looked at for the reasons, but only be
    // cancelled.
    btn_importieren->setEnabled(!liste.Zeilen.empty());
    knoepfe->addButton(Uebersetzt("Abbrechen"), QDialogButtonBox::RejectRole);
    // Enter imports; the tables only show.
    btn_importieren->setDefault(true);
    for (QTableWidget* t : {g_gelesen, g_abgelehnt})
        t->setFocusPolicy(Qt::NoFocus);
    // The button box derives these signals from the roles given to addButton, so a further button
    // needs the fitting role to close the dialog.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(l_bericht);
    spalte->addWidget(g_gelesen, 2);
    spalte->addWidget(l_abgelehnt);
    spalte->addWidget(g_abgelehnt, 1);
    spalte->addWidget(knoepfe);
    resize(640, 480);
}

} // namespace kavozr
