/*
 * Builds the dialog for one row of the store table and ties each control to its field through the
 * base form's Binde. The constructor lays out the rows from top to bottom and binds the profile
 * box last, because choosing a profile runs ZeigeProfil on the dimension labels and edits.
 * ZeigeProfil goes by the profile in the combo box, while PrePost goes by the profile stored in
 * the table row and corrects or refuses the row's dimensions. Lagerdialog runs the form modally.
 */
#include "views/masterdata/Lager_DetForm.h"

#include "base/Eingangspruefung.h"
#include "base/Fehler.h"
#include "base/Texte.h"
#include "masterdata/Lagerdatensatz.h"
#include "masterdata/Stammtabelle.h"
#include "order/Profilliste.h"
#include "widgets/Uebersetzt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace kavozr {

TLager_DetForm::TLager_DetForm(TStammtabelle& q_lager, int zeile, QWidget* parent)
    : TStammdialog(q_lager, zeile, parent) {
    setObjectName(QStringLiteral("Lager_DetForm"));
    setWindowTitle(Uebersetzt("Lager - Details"));

    auto* felder = new QWidget(this);
    auto* layout = new QGridLayout(felder);
    int reihe = 0;
    // Puts the label into the current row without advancing reihe. The control placed after it
    // does that with reihe++, so the label has to come first.
    const auto beschriftung = [&](QLabel* label) {
        layout->addWidget(label, reihe, 0, Qt::AlignRight);
        return label;
    };
    // An edit in the row of its label. A value edit has a fixed width and its unit right
    // beside it (kept in einheitLabel); a text edit (breite 0) takes the row.
    QLabel* einheitLabel = nullptr;
    const auto edit = [&](QLabel* label, const char* spalte, const std::string& name,
                          const char* einheit, int breite) {
        auto* e = new QLineEdit(felder);
        e->setObjectName(QString::fromStdString(name));
        Binde(e, spalte);
        beschriftung(label);
        if (breite == 0) {
            layout->addWidget(e, reihe++, 1);
            return e;
        }
        e->setFixedWidth(breite);
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(e);
        // Without a unit einheitLabel keeps its former value. The dimension loop below may read it
        // after each edit because it passes "mm" every time.
        if (*einheit) {
            einheitLabel = new QLabel(QString::fromUtf8(einheit), felder);
            zeile->addWidget(einheitLabel);
        }
        zeile->addStretch();
        layout->addLayout(zeile, reihe++, 1);
        return e;
    };
    const auto feld = [&](const char* label, const char* spalte, const char* name,
                          const char* einheit, int breite) {
        return edit(new QLabel(Uebersetzt(label), felder), spalte, name, einheit, breite);
    };

    cb_profil = new QComboBox(felder);
    cb_profil->setObjectName(QStringLiteral("cb_profil"));
    // The item's data is the profile number, which ZeigeProfil reads back, so the order of the
    // list does not matter.
    for (const TProfil& p : ProfilListe())
        cb_profil->addItem(QString::fromUtf8(_(p.Name)), static_cast<int>(p.Nr));
    beschriftung(new QLabel(Uebersetzt("Profil"), felder));
    layout->addWidget(cb_profil, reihe++, 1, Qt::AlignLeft);
    // The labels follow the profile.
    for (std::size_t i = 0; i < nnAbm.size(); ++i) {
        // The label starts without text, as its wording depends on the profile; ZeigeProfil fills
        // it in. Index 0 makes the edit nnAbm1 on the first dimension field.
        LAbm[i] = new QLabel(felder);
        nnAbm[i] = edit(LAbm[i], Abmessungsspalten[i], "nnAbm" + std::to_string(i + 1), "mm", 70);
        LEHAbm[i] = einheitLabel;
    }
    E_Laenge = feld("Länge", lagerspalte::LAENGE, "E_Laenge", "mm", 70);
    E_Anzahl = feld("Stück", lagerspalte::ANZAHL, "E_Anzahl", "", 70);
    cb_Rest = new QCheckBox(Uebersetzt("Rest aus einem Auftrag (Prio)"), felder);
    cb_Rest->setObjectName(QStringLiteral("cb_Rest"));
    Binde(cb_Rest, lagerspalte::REST);
    layout->addWidget(cb_Rest, reihe++, 1);
    E_Auftrag = feld("Auftrag", lagerspalte::AUFTRAG, "E_Auftrag", "", 0);
    E_Auftrag->setMaxLength(MaxNamenZeichen);
    E_Datum = feld("Datum", lagerspalte::DATUM, "E_Datum", "", 90);
    E_Datum->setPlaceholderText(Uebersetzt("JJJJ-MM-TT"));
    layout->setColumnStretch(1, 1);

    // As high as the rows the profile shows, as wide as its longest label needs.
    felder->setMinimumWidth(360);
    auto* rahmen = new QGridLayout(this);
    // The bottom margin keeps the layout off the base form's buttons: a button 24 pixels high
    // leaves 36 free.
    rahmen->setContentsMargins(0, 0, 0, OKBtn->sizeHint().height() + 12);
    rahmen->addWidget(felder);
    // SetFixedSize holds the dialog at the layout's size hint, so it shrinks and grows as
    // ZeigeProfil hides and shows rows.
    rahmen->setSizeConstraint(QLayout::SetFixedSize);

    // Connected only now, since ZeigeProfil needs all dimension controls to exist. The direct call
    // below covers a row whose profile is already the box's current item: the index does not
    // change then and no signal comes.
    connect(cb_profil, &QComboBox::currentIndexChanged, this, &TLager_DetForm::ZeigeProfil);
    Binde(cb_profil, lagerspalte::PROFIL);
    ZeigeProfil();
}

void TLager_DetForm::ZeigeProfil() {
    const TProfil* profil =
        ProfilEintrag(static_cast<Profilart>(cb_profil->currentData().toInt()));
    for (std::size_t i = 0; i < nnAbm.size(); ++i) {
        // A null name marks a dimension the profile does not have. Without a profile all the
        // dimension rows are hidden.
        const char* name = profil ? profil->Abmessungen[i] : nullptr;
        LAbm[i]->setText(name ? QString::fromUtf8(_(name)) : QString());
        LAbm[i]->setVisible(name != nullptr);
        nnAbm[i]->setVisible(name != nullptr);
        LEHAbm[i]->setVisible(name != nullptr);
    }
}

void TLager_DetForm::PrePost() {
    TStammtabelle& q = Tabelle();
    const int zeile = Zeile();
    // Without a profile the row's own check refuses it.
    const TProfil* profil =
        ProfilEintrag(static_cast<Profilart>(q.Wert(zeile, lagerspalte::PROFIL).toInt()));
    if (!profil)
        return;
    for (std::size_t i = 0; i < Abmessungsspalten.size(); ++i) {
        // With names for the first two dimensions only, the third and fourth fields are set to 0,
        // whatever they held under an earlier profile. A NULL in one of the first two reads as 0
        // and is refused like a typed 0.
        if (!profil->Abmessungen[i])
            q.Setze(zeile, Abmessungsspalten[i], 0.0);
        else if (q.Wert(zeile, Abmessungsspalten[i]).toDouble() == 0)
            throw EMeldung(N_("Es sind nicht alle Abmessungen zum Profil angegeben."));
    }
}

void TLager_DetForm::Lagerdialog(TStammtabelle& q_lager, int zeile) {
    TLager_DetForm(q_lager, zeile, QApplication::activeWindow()).exec();
}

} // namespace kavozr
