/*
 * Shows the store's rows in a grid that cannot be edited in place and runs the actions on them.
 * The grid works on Liste, a filtered view of dm.q_lager, so row numbers have to be translated
 * between the two before the table or the grid is addressed. Creating and changing go through the
 * replaceable ExecuteStammDetForm, deleting goes straight to the table, and taking back a booking
 * goes through dm.Lager() followed by a reload. Each of these runs inside FuehreAktionAus.
 */
#include "views/masterdata/Lagerfenster.h"

#include "views/masterdata/Lager_DetForm.h"
#include "views/masterdata/Lagerliste.h"
#include "base/Texte.h"
#include "order/Profilliste.h"
#include "widgets/Meldung.h"
#include "widgets/PassendeKopfzeile.h"
#include "widgets/Uebersetzt.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <string>

namespace kavozr {

// Liste is initialised before the member dm, following the order in the class. The dm in its
// initialiser is the parameter, so the reference is already usable there.
TLagerfenster::TLagerfenster(TDM& dm, QWidget* parent)
    : QDialog(parent), ExecuteStammDetForm(&TLager_DetForm::Lagerdialog),
      Liste(new TLagerliste(dm.q_lager, this)), dm(dm) {
    setObjectName(QStringLiteral("Lagerfenster"));
    setWindowTitle(Uebersetzt("Lager"));

    cb_lagerprofil = new QComboBox(this);
    cb_lagerprofil->setObjectName(QStringLiteral("cb_lagerprofil"));
    // The data 0 means no filter to SetzeProfil. As the first item it is also the one selected at
    // the start, which agrees with the list's initial state, so no call is needed before the
    // signal is connected.
    cb_lagerprofil->addItem(Uebersetzt("Alle Profile"), 0);
    for (const TProfil& p : ProfilListe())
        cb_lagerprofil->addItem(QString::fromUtf8(_(p.Name)), static_cast<int>(p.Nr));

    DBGridLager = new QTableView(this);
    DBGridLager->setObjectName(QStringLiteral("DBGridLager"));
    // The model has to be set before the resize mode below, because the header has no sections
    // without it.
    DBGridLager->setModel(Liste);
    DBGridLager->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridLager->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridLager->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridLager->verticalHeader()->hide();
    DBGridLager->verticalHeader()->setDefaultSectionSize(20);
    // The order name is the one text of any length: it takes the width the others leave.
    DBGridLager->horizontalHeader()->setSectionResizeMode(TLagerliste::Auftrag,
                                                          QHeaderView::Stretch);
    // Measures the columns by their present contents, and so runs again after each reset of the
    // model. Changing the profile filter is no reset and leaves the widths as they are.
    const auto breiten = [this] {
        DBGridLager->resizeColumnsToContents();
        SpaltenFuerTitel(*DBGridLager);
    };
    connect(Liste, &QAbstractItemModel::modelReset, this, breiten);
    breiten();

    const auto knopf = [this](const char* text, const char* name) {
        auto* k = new QPushButton(Uebersetzt(text), this);
        k->setObjectName(QLatin1String(name));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
        // one of them.
        k->setAutoDefault(false);
        return k;
    };
    Btn_LNeu = knopf("Neuer Eintrag", "Btn_LNeu");
    Btn_LChg = knopf("Eintrag ändern", "Btn_LChg");
    Btn_LLoesche = knopf("Eintrag löschen", "Btn_LLoesche");
    Btn_LZurueck = knopf("Letzte Buchung zurücknehmen", "Btn_LZurueck");
    QPushButton* schliessen = knopf("&Schließen", "Btn_LSchliessen");

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(Uebersetzt("Profil"), this));
    filter->addWidget(cb_lagerprofil);
    filter->addStretch();
    auto* knoepfe = new QHBoxLayout;
    for (QPushButton* k : {Btn_LNeu, Btn_LChg, Btn_LLoesche, Btn_LZurueck})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(DBGridLager, 1);
    layout->addLayout(knoepfe);
    resize(760, 420);

    connect(cb_lagerprofil, &QComboBox::currentIndexChanged, this,
            [this] { Liste->SetzeProfil(cb_lagerprofil->currentData().toInt()); });
    connect(Btn_LNeu, &QPushButton::clicked, this, &TLagerfenster::Btn_LNeuClick);
    connect(Btn_LChg, &QPushButton::clicked, this, &TLagerfenster::Btn_LChgClick);
    connect(Btn_LLoesche, &QPushButton::clicked, this, &TLagerfenster::Btn_LLoescheClick);
    connect(Btn_LZurueck, &QPushButton::clicked, this, &TLagerfenster::Btn_LZurueckClick);
    // The handler takes no index and uses the current row, which the double click has already set.
    connect(DBGridLager, &QTableView::doubleClicked, this, &TLagerfenster::Btn_LChgClick);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    ZeigeBuchung();
}

void TLagerfenster::Lagerdialog(TDM& dm) {
    TLagerfenster fenster(dm, QApplication::activeWindow());
    fenster.exec();
}

int TLagerfenster::GewaehlteZeile() const {
    // The current index counts grid rows. With a filter on, grid row 0 may be table row 5, and the
    // table and the row form need the 5.
    const QModelIndex aktuell = DBGridLager->currentIndex();
    return aktuell.isValid() ? Liste->Quellzeile(aktuell.row()) : -1;
}

void TLagerfenster::Btn_LNeuClick() {
    TStammtabelle& q = dm.q_lager;
    FuehreAktionAus(this, [&] { ExecuteStammDetForm(q, q.NeueZeile()); });
    // A stored new row is the chosen one.
    const int zeile = Liste->Listenzeile(q.Zeile(q.NeuerSchluessel()));
    // Listenzeile gives -1 when the profile filter hides the new row; the selection then stays
    // where it was.
    if (zeile >= 0)
        DBGridLager->selectRow(zeile);
}

void TLagerfenster::Btn_LChgClick() {
    if (const int zeile = GewaehlteZeile(); zeile >= 0)
        FuehreAktionAus(this, [&] { ExecuteStammDetForm(dm.q_lager, zeile); });
}

void TLagerfenster::Btn_LLoescheClick() {
    const int zeile = GewaehlteZeile();
    // Keeps the -1 for "none chosen" from reaching Loesche as a row number.
    if (zeile < 0)
        return;
    // Deleting is not undone: Enter keeps the row.
    if (Meldung(this, Uebersetzt("Möchten Sie diesen Lagereintrag wirklich löschen?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, {},
                QMessageBox::No) == QMessageBox::Yes)
        FuehreAktionAus(this, [&] { dm.q_lager.Loesche(zeile); });
}

void TLagerfenster::Btn_LZurueckClick() {
    // The button is disabled without a booking, but the handler is public and can be called
    // without it.
    const auto buchung = dm.Lager().LetzteBuchung();
    if (!buchung)
        return;
    const std::string frage = ersetzePlatzhalter(
        ersetzePlatzhalter(_("Die Buchung des Auftrags \"%s\" vom %s zurücknehmen? Das Lager "
                             "bekommt die entnommenen Stäbe zurück, die eingelagerten Reste "
                             "werden entfernt."),
                           "%s", buchung->Auftrag.toStdString()),
        "%s", buchung->Datum.toStdString());
    // Here too No is the default button, so that Enter leaves the booking in place.
    if (Meldung(this, QString::fromStdString(frage), QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Question, {}, QMessageBox::No) != QMessageBox::Yes)
        return;
    // The booking is taken back through dm.Lager() and not through q_lager, so the table is loaded
    // anew afterwards for the grid to show the changed stock. If taking it back throws, the reload
    // is skipped.
    FuehreAktionAus(this, [this] {
        dm.Lager().NimmLetzteBuchungZurueck();
        dm.LadeLagerNeu();
    });
    // Asks again for a last booking: the button stays enabled if there is another one to take
    // back.
    ZeigeBuchung();
}

void TLagerfenster::ZeigeBuchung() {
    Btn_LZurueck->setEnabled(dm.Lager().LetzteBuchung().has_value());
}

} // namespace kavozr
