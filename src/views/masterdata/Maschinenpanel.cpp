#include "views/masterdata/Maschinenpanel.h"

#include "views/masterdata/Maschinenliste.h"
#include "masterdata/Maschinendatensatz.h"
#include "widgets/Meldung.h"
#include "widgets/PassendeKopfzeile.h"
#include "widgets/Uebersetzt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <string>

namespace kavozr {

TMaschinenpanel::TMaschinenpanel(TDM& dm, QWidget* parent)
    : QWidget(parent), dm(dm), FListe(new TMaschinenliste(dm.q_maschinen, this)) {
    setObjectName(QStringLiteral("p_auftragdaten_maschine"));
    // At the window's default size the panel has this height; a taller window gives it a share.
    setMinimumHeight(145);
    auto* titel = new QLabel(Uebersetzt("Maschinendaten"), this);
    QFont fett = titel->font();
    fett.setBold(true);
    titel->setFont(fett);
    Btn_MNeu = new QPushButton(Uebersetzt("Neue Maschine anlegen"), this);
    Btn_MChg = new QPushButton(Uebersetzt("Maschine ändern"), this);
    Btn_MLoesche = new QPushButton(Uebersetzt("Maschine löschen"), this);
    Btn_MNeu->setObjectName(QStringLiteral("Btn_MNeu"));
    Btn_MChg->setObjectName(QStringLiteral("Btn_MChg"));
    Btn_MLoesche->setObjectName(QStringLiteral("Btn_MLoesche"));
    Btn_Lager = new QPushButton(Uebersetzt("Lager bearbeiten"), this);
    Btn_Lager->setObjectName(QStringLiteral("Btn_Lager"));

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(FListe);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(18);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    // The name column takes what a wider window gives; the scroll bar keeps its place, so that
    // the columns stand the same with few machines and with many.
    DBGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const auto breiten = [this] {
        const int spalten = FListe->columnCount();
        // A reset keeps the sections: the name column gets its own width back to be measured.
        if (spalten > 0)
            DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
        for (int s = 0; s < spalten; ++s)
            DBGrid1->setColumnWidth(s, FListe->Spaltenbreite(s));
        SpaltenFuerTitel(*DBGrid1);
        int breite = 2 * DBGrid1->frameWidth() + DBGrid1->verticalScrollBar()->sizeHint().width();
        for (int s = 0; s < spalten; ++s)
            breite += DBGrid1->columnWidth(s);
        DBGrid1->setMinimumWidth(breite);
        if (spalten > 0)
            DBGrid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        ZeigeAktuelleZeile();
    };
    // The machines read anew after a change: the selected one stays selected.
    connect(FListe, &QAbstractItemModel::modelReset, this, [this, breiten] {
        breiten();
        emit s_maschinenDataChange();
    });
    breiten();

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(titel);
    knoepfe->addWidget(Btn_MNeu);
    knoepfe->addWidget(Btn_MChg);
    knoepfe->addWidget(Btn_MLoesche);
    knoepfe->addWidget(Btn_Lager);
    knoepfe->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(knoepfe);
    // The grid keeps its width until the window is wide enough for half the room to exceed it.
    layout->addWidget(DBGrid1, 1);
    layout->addStretch(1);

    connect(Btn_MNeu, &QPushButton::clicked, this, &TMaschinenpanel::Btn_MNeuClick);
    connect(Btn_MChg, &QPushButton::clicked, this, &TMaschinenpanel::Btn_MChgClick);
    connect(Btn_MLoesche, &QPushButton::clicked, this, &TMaschinenpanel::Btn_MLoescheClick);
    connect(Btn_Lager, &QPushButton::clicked, this, &TMaschinenpanel::Btn_LagerClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& aktuell) {
                if (!aktuell.isValid())
                    return;
                this->dm.WaehleMaschine(FListe->mapToSource(aktuell).row());
                emit s_maschinenDataChange();
            });
    connect(&dm.q_maschinen, &QAbstractItemModel::dataChanged, this,
            &TMaschinenpanel::s_maschinenDataChange);
}

void TMaschinenpanel::ZeigeAktuelleZeile() {
    const int zeile = dm.Maschinenzeile();
    if (zeile < 0 || zeile >= FListe->rowCount() || FListe->columnCount() == 0)
        return;
    const QModelIndex index = FListe->index(zeile, 0);
    if (DBGrid1->currentIndex().row() != zeile)
        DBGrid1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
}

void TMaschinenpanel::Trenne() {
    disconnect(&dm.q_maschinen, nullptr, this, nullptr);
    DBGrid1->setModel(nullptr);
    for (QPushButton* knopf : {Btn_MNeu, Btn_MChg, Btn_MLoesche, Btn_Lager})
        knopf->setEnabled(false);
}

void TMaschinenpanel::Btn_MNeuClick() {
    if (!ExecuteStammDetForm)
        return;
    TStammtabelle& q = dm.q_maschinen;
    FuehreAktionAus(this, [&] {
        ExecuteStammDetForm(q, q.NeueZeile());
        // A stored new machine is the selected one.
        if (const int neu = q.Zeile(q.NeuerSchluessel()); neu >= 0)
            dm.WaehleMaschine(neu);
        ZeigeAktuelleZeile();
    });
}

void TMaschinenpanel::Btn_MChgClick() {
    if (ExecuteStammDetForm && dm.Maschinenzeile() >= 0)
        FuehreAktionAus(this, [&] { ExecuteStammDetForm(dm.q_maschinen, dm.Maschinenzeile()); });
}

void TMaschinenpanel::Btn_MLoescheClick() {
    TStammtabelle& q = dm.q_maschinen;
    const int zeile = dm.Maschinenzeile();
    if (zeile < 0) {
        Meldung(this, Uebersetzt("Es ist keine Maschine vorhanden!"));
        return;
    }
    const std::string frage = ersetzePlatzhalter(
        _("Möchten Sie die Maschine \"%s\" wirklich löschen?"), "%s",
        q.index(zeile, q.Spalte(maschinenspalte::BEZ)).data().toString().toStdString());
    // Deleting is not undone: Enter keeps the machine.
    if (Meldung(this, QString::fromStdString(frage), QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Question, {}, QMessageBox::No) != QMessageBox::Yes)
        return;
    FuehreAktionAus(this, [&] {
        q.Loesche(zeile);
        // The next machine takes the row, or the one before when it was the last.
        if (q.rowCount() > 0)
            dm.WaehleMaschine(std::min(zeile, q.rowCount() - 1));
        ZeigeAktuelleZeile();
    });
}

void TMaschinenpanel::Btn_LagerClick() {
    if (Lagerdialog)
        FuehreAktionAus(this, [&] { Lagerdialog(dm); });
}

} // namespace kavozr
