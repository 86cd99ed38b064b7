/*
 * Builds the dialog for one store row and keeps its dimension rows in step with the row's profile.
 * The constructor lays out the fields bound to DataSource1 and then listens to it. Choosing a
 * profile only writes the PROFIL field; that change calls ZeigeProfil, so the widgets follow the
 * dataset and not the click. PrePost takes over the edits and checks the dimensions against the
 * same profile entry that gave ZeigeProfil its labels.
 */
#include "app/gui/Lager_DetForm.h"

#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Texte.h"
#include "masterdata/Lagerdatensatz.h"
#include "masterdata/ui/DBCheckBox.h"
#include "masterdata/ui/DBEdit.h"
#include "order/Profilliste.h"
#include "widgets/Meldung.h"
#include "widgets/Uebersetzt.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <string>

namespace kavozr {

TLager_DetForm::TLager_DetForm(QWidget* parent) : TMyCustomStammIBDetForm(parent) {
    setObjectName(QStringLiteral("Lager_DetForm"));
    setWindowTitle(Uebersetzt("Lager - Details"));

    auto* felder = new QWidget(this);
    auto* layout = new QGridLayout(felder);
    // The grid row being filled. A label is added without moving on, and adding the field beside
    // it counts up, so both land in one row.
    int zeile = 0;
    const auto beschriftung = [&](QLabel* label) {
        layout->addWidget(label, zeile, 0, Qt::AlignRight);
        return label;
    };
    // An edit in the row of its label. A value edit has a fixed width and its unit right
    // beside it (kept in einheitLabel); a text edit (breite 0) takes the row.
    QLabel* einheitLabel = nullptr;
    const auto edit = [&](QLabel* label, const char* spalte, const std::string& name,
                          const char* einheit, int breite) {
        auto* e = new TDBEdit(*DataSource1, QLatin1String(spalte), felder);
        e->setObjectName(QString::fromStdString(name));
        beschriftung(label);
        if (breite == 0) {
            layout->addWidget(e, zeile++, 1);
            return e;
        }
        e->setFixedWidth(breite);
        auto* reihe = new QHBoxLayout;
        reihe->addWidget(e);
        // Without a unit, as for the count, einheitLabel keeps its former label. It may therefore
        // be read only right after an edit that has one.
        if (*einheit) {
            einheitLabel = new QLabel(QString::fromUtf8(einheit), felder);
            reihe->addWidget(einheitLabel);
        }
        reihe->addStretch();
        layout->addLayout(reihe, zeile++, 1);
        return e;
    };
    const auto feld = [&](const char* label, const char* spalte, const char* name,
                          const char* einheit, int breite) {
        return edit(new QLabel(Uebersetzt(label), felder), spalte, name, einheit, breite);
    };

    cb_profil = new QComboBox(felder);
    cb_profil->setObjectName(QStringLiteral("cb_profil"));
    // The item data carries the profile's number, which cb_profilChange writes to the row.
    for (const TProfil& p : ProfilListe())
        cb_profil->addItem(QString::fromUtf8(_(p.Name)), static_cast<int>(p.Nr));
    beschriftung(new QLabel(Uebersetzt("Profil"), felder));
    layout->addWidget(cb_profil, zeile++, 1, Qt::AlignLeft);
    // The labels follow the profile.
    for (std::size_t i = 0; i < nnAbm.size(); ++i) {
        LAbm[i] = new QLabel(felder);
        nnAbm[i] = edit(LAbm[i], Abmessungsspalten[i], "nnAbm" + std::to_string(i + 1), "mm", 70);
        // The call above passed the unit "mm", so einheitLabel is the label just made for this
        // dimension. ZeigeProfil hides it together with its edit.
        LEHAbm[i] = einheitLabel;
    }
    E_Laenge = feld("Länge", lagerspalte::LAENGE, "E_Laenge", "mm", 70);
    E_Anzahl = feld("Stück", lagerspalte::ANZAHL, "E_Anzahl", "", 70);
    cb_Rest = new TDBCheckBox(*DataSource1, QLatin1String(lagerspalte::REST),
                              Uebersetzt("Rest aus einem Auftrag (Prio)"), felder);
    cb_Rest->setObjectName(QStringLiteral("cb_Rest"));
    layout->addWidget(cb_Rest, zeile++, 1);
    E_Auftrag = feld("Auftrag", lagerspalte::AUFTRAG, "E_Auftrag", "", 0);
    E_Auftrag->setMaxLength(MaxNamenZeichen);
    E_Datum = feld("Datum", lagerspalte::DATUM, "E_Datum", "", 90);
    E_Datum->setPlaceholderText(Uebersetzt("JJJJ-MM-TT"));
    layout->setColumnStretch(1, 1);

    // As high as the rows the profile shows, as wide as its longest label needs.
    felder->setMinimumWidth(360);
    auto* rahmen = new QGridLayout(this);
    // The buttons are not in this layout, so the bottom margin keeps their place free: the height
    // of OKBtn plus 12 pixels.
    rahmen->setContentsMargins(0, 0, 0, OKBtn->sizeHint().height() + 12);
    rahmen->addWidget(felder);
    rahmen->setSizeConstraint(QLayout::SetFixedSize);

    connect(DataSource1, &TDatenquelle::DataChange, this, &TLager_DetForm::ZeigeProfil);
    DataSource1->BeiFeldaenderung(this, QLatin1String(lagerspalte::PROFIL),
                                  [this] { ZeigeProfil(); });
    // The signal activated comes from the user's choice and not from setCurrentIndex, so
    // ZeigeProfil can set the box without writing the profile back to the row.
    connect(cb_profil, &QComboBox::activated, this, &TLager_DetForm::cb_profilChange);
    ZeigeProfil();
}

void TLager_DetForm::ZeigeProfil() {
    const TDatenmenge* q = DataSource1->DataSet();
    // With no open dataset or no current row the number is 0.
    const int nr = q && q->Active() && q->RecNo() >= 0 ? q->Feld(lagerspalte::PROFIL).toInt() : 0;
    const TProfil* profil = ProfilEintrag(static_cast<Profilart>(nr));
    // Number n is expected at index n - 1, so ProfilListe must run 1, 2, 3 without gaps: number 3
    // selects index 2. A number without an entry leaves the box blank and hides all four dimension
    // rows.
    cb_profil->setCurrentIndex(profil ? nr - 1 : -1);
    for (std::size_t i = 0; i < nnAbm.size(); ++i) {
        const char* name = profil ? profil->Abmessungen[i] : nullptr;
        LAbm[i]->setText(name ? QString::fromUtf8(_(name)) : QString());
        LAbm[i]->setVisible(name != nullptr);
        nnAbm[i]->setVisible(name != nullptr);
        LEHAbm[i]->setVisible(name != nullptr);
    }
}

void TLager_DetForm::cb_profilChange(int index) {
    FuehreAktionAus(this, [&] {
        DataSource1->DataSet()->SetzeFeld(lagerspalte::PROFIL, cb_profil->itemData(index));
    });
}

void TLager_DetForm::PrePost() {
    if (!DataSource1->Bearbeitet())
        return;
    // The checks below read the row's fields and not the edits, so this has to come first.
    DataSource1->UpdateRecord();
    TDatenmenge& q = *DataSource1->DataSet();
    // Without a profile the row's own check refuses it.
    const TProfil* profil =
        ProfilEintrag(static_cast<Profilart>(q.Feld(lagerspalte::PROFIL).toInt()));
    if (!profil)
        return;
    // For a profile with two dimensions, 40, 20, 5, 5 becomes 40, 20, 0, 0, so nothing hidden
    // stays in the row. With 40, 0, 5, 5 the second step throws, before the last two are cleared.
    // An empty field reads as 0 and counts as missing.
    for (std::size_t i = 0; i < Abmessungsspalten.size(); ++i) {
        if (!profil->Abmessungen[i])
            q.SetzeFeld(Abmessungsspalten[i], 0.0);
        else if (q.Feld(Abmessungsspalten[i]).toDouble() == 0)
            throw EMeldung(N_("Es sind nicht alle Abmessungen zum Profil angegeben."));
    }
}

void TLager_DetForm::Lagerdialog(TDatenmenge& q_lager, bool anhaengen) {
    ExecuteStammDetForm<TLager_DetForm>(q_lager, anhaengen, QApplication::activeWindow());
}

} // namespace kavozr
